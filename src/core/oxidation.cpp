#include "oxidation.h"

#include "catalogue.h"

#include <array>

namespace velora {

namespace {

// Proton numbers, in the order the table lists them: kCommonN and
// kUncommonN for row N.
constexpr int kCommon0[] = {6};
constexpr int kCommon1[] = {5, 7, 15, 33, 51};
constexpr int kCommon2[] = {8, 16, 34, 52};
constexpr int kCommon3[] = {1, 9, 17, 35, 53, 85};
constexpr int kUncommon3[] = {75};
constexpr int kCommon4[] = {1, 3, 7, 11, 15, 17, 19, 29, 35, 37, 47, 49, 53, 55, 79, 80, 81, 85, 87};
constexpr int kCommon5[] = {4,  6,  7,  12, 16, 20, 22, 25, 26, 27, 28, 29, 30,
                            38, 46, 48, 50, 56, 62, 63, 70, 76, 78, 80, 82, 88};
constexpr int kUncommon5[] = {23, 24, 32, 34, 42, 44, 45, 74, 75, 77, 84};
constexpr int kCommon6[] = {5,  7,  13, 15, 17, 21, 22, 24, 25, 26, 27, 31, 33, 35, 39, 44, 45,
                            49, 51, 53, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70,
                            71, 76, 77, 79, 81, 83, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98};
constexpr int kUncommon6[] = {23, 28, 41, 42, 74, 85};
constexpr int kCommon7[] = {6,  7,  14, 16, 17, 22, 25, 32, 34, 40, 44, 45, 46, 50, 52, 57,
                            58, 72, 75, 76, 77, 78, 82, 84, 90, 91, 92, 93, 94, 95, 97};
constexpr int kUncommon7[] = {23, 42, 74};
constexpr int kCommon8[] = {7, 15, 17, 23, 33, 35, 41, 51, 53, 73, 83, 91, 93, 94, 95};
constexpr int kUncommon8[] = {42, 74, 85, 92};
constexpr int kCommon9[] = {16, 24, 34, 42, 52, 74, 75, 76, 92, 93, 94, 95};
constexpr int kUncommon9[] = {25, 44, 77};
constexpr int kCommon10[] = {17, 25, 35, 43, 53, 75};
constexpr int kUncommon10[] = {85};
constexpr int kCommon11[] = {76};
constexpr int kUncommon11[] = {44};

struct OxidationLists {
    std::span<const int> common;
    std::span<const int> uncommon;
};

const std::array<OxidationLists, OxidationRowCount> kTable{{
    {kCommon0, {}},
    {kCommon1, {}},
    {kCommon2, {}},
    {kCommon3, kUncommon3},
    {kCommon4, {}},
    {kCommon5, kUncommon5},
    {kCommon6, kUncommon6},
    {kCommon7, kUncommon7},
    {kCommon8, kUncommon8},
    {kCommon9, kUncommon9},
    {kCommon10, kUncommon10},
    {kCommon11, kUncommon11},
}};

static_assert(std::size(kCommon0) == 1 && std::size(kCommon1) == 5 && std::size(kCommon2) == 4 &&
              std::size(kCommon3) == 6);
static_assert(std::size(kCommon4) == 19 && std::size(kCommon5) == 26 && std::size(kCommon6) == 50 &&
              std::size(kCommon7) == 31);
static_assert(std::size(kCommon8) == 15 && std::size(kCommon9) == 12 && std::size(kCommon10) == 6 &&
              std::size(kCommon11) == 1);

bool isRow(int n) { return n >= 0 && n < OxidationRowCount; }

QString signedText(int n, const QString& afterSign) {
    const int c = oxidationNumber(n);
    return (c < 0 ? QStringLiteral("\u2013") : QStringLiteral("+")) + afterSign + QString::number(c < 0 ? -c : c);
}

}  // namespace

int oxidationNumber(int n) {
    if (!isRow(n)) return 0;
    return n < 4 ? n - 4 : n - 3;
}

QString oxidationCaption(int n) { return isRow(n) ? signedText(n, QStringLiteral(" ")) : QString(); }

QString oxidationText(int n) { return isRow(n) ? signedText(n, QString()) : QString(); }

std::span<const int> commonOxidation(int n) { return isRow(n) ? kTable[n].common : std::span<const int>(); }

std::span<const int> uncommonOxidation(int n) { return isRow(n) ? kTable[n].uncommon : std::span<const int>(); }

QList<int> oxidationRow(int n, QList<int>& uncommon) {
    if (!isRow(n)) return {};
    const OxidationLists& r = kTable[n];
    uncommon = r.uncommon.empty() ? QList<int>{0} : QList<int>(r.uncommon.begin(), r.uncommon.end());
    return QList<int>(r.common.begin(), r.common.end());
}

QString oxidationNumbersOf(int z) {
    QList<int> uncommon;
    return oxidationNumbersOf(z, uncommon);
}

QString oxidationNumbersOf(int z, QList<int>& uncommon) {
    QString common, rare;
    // 0 is the index of no element; it also stands in `uncommon` for "none".
    const bool element = isElement(z);
    for (int n = 0; n < OxidationRowCount; ++n) {
        const QList<int> commonList = oxidationRow(n, uncommon);
        if (element && commonList.contains(z)) common += QStringLiteral(", ") + oxidationText(n);
        if (element && uncommon.contains(z)) rare += QStringLiteral(", ") + oxidationText(n);
    }
    if (!rare.isEmpty()) rare = QStringLiteral("  (") + rare.mid(2) + QStringLiteral(")");
    // Dropping the comma keeps the blank after it: " +2, +3".
    QString text = common.mid(1) + rare;
    if (text.isEmpty()) text = QStringLiteral("\u2013 \u2013 \u2013");
    return text;
}

}  // namespace velora
