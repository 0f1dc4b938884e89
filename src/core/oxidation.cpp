#include "oxidation.h"

#include "catalogue.h"

#include <QStringList>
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

// Today's table, element by element: the common numbers, a bar, the
// uncommon ones. After the oxidation states tabulated for each element by
// N. N. Greenwood and A. Earnshaw, Chemistry of the Elements, 2nd ed.
// (Butterworth-Heinemann, 1997), the states of its principal chemistry as
// common, the others with established compounds as uncommon (xenon +2 to
// +8 in its fluorides and oxides, oxygen -1 in the peroxides, +2 in OF2),
// within -4..+8 and without 0; written down from that book's tables as
// recalled, as Debian ships no machine-readable list of them. Rutherfordium
// to hassium: the one state their single-atom chemistry has shown (RfCl4,
// DbOCl3, SgO2Cl2, BhO3Cl, HsO4); meitnerium on: none known.
constexpr const char* kTodayStates[CurrentElementCount] = {
    "-1 +1",                      // H
    "",                           // He
    "+1", "+2", "+3",             // Li Be B
    "-4 +2 +4",                   // C
    "-3 +1 +2 +3 +4 +5|-2 -1",    // N
    "-2|-1 +2",                   // O
    "-1",                         // F
    "",                           // Ne
    "+1", "+2", "+3",             // Na Mg Al
    "+4|-4",                      // Si
    "-3 +1 +3 +5|+4",             // P
    "-2 +2 +4 +6|-1 +1",          // S
    "-1 +1 +3 +4 +5 +7|+6",       // Cl
    "",                           // Ar
    "+1", "+2", "+3",             // K Ca Sc
    "+2 +3 +4",                   // Ti
    "+2 +3 +4 +5",                // V
    "+3 +6|+2 +4 +5",             // Cr
    "+2 +3 +4 +7|+5 +6",          // Mn
    "+2 +3|+6",                   // Fe
    "+2 +3",                      // Co
    "+2|+3 +4",                   // Ni
    "+1 +2|+3",                   // Cu
    "+2",                         // Zn
    "+3|+1",                      // Ga
    "+4|+2",                      // Ge
    "-3 +3 +5",                   // As
    "-2 +4 +6|+2",                // Se
    "-1 +1 +3 +5 +7",             // Br
    "|+2",                        // Kr
    "+1", "+2", "+3",             // Rb Sr Y
    "+4|+3",                      // Zr
    "+5|+3 +4",                   // Nb
    "+6|+2 +3 +4 +5",             // Mo
    "+4 +7|+5 +6",                // Tc
    "+3 +4|+2 +6 +8",             // Ru
    "+1 +3|+2 +4 +6",             // Rh
    "+2 +4",                      // Pd
    "+1|+2 +3",                   // Ag
    "+2",                         // Cd
    "+1 +3",                      // In
    "+2 +4",                      // Sn
    "-3 +3 +5",                   // Sb
    "-2 +4 +6",                   // Te
    "-1 +1 +3 +5 +7",             // I
    "+2 +4 +6 +8",                // Xe
    "+1", "+2", "+3",             // Cs Ba La
    "+3 +4",                      // Ce
    "+3|+4",                      // Pr
    "+3|+2",                      // Nd
    "+3",                         // Pm
    "+2 +3",                      // Sm
    "+2 +3",                      // Eu
    "+3",                         // Gd
    "+3|+4",                      // Tb
    "+3|+2",                      // Dy
    "+3",                         // Ho
    "+3",                         // Er
    "+3|+2",                      // Tm
    "+2 +3",                      // Yb
    "+3",                         // Lu
    "+4",                         // Hf
    "+5",                         // Ta
    "+6|+2 +3 +4 +5",             // W
    "+4 +6 +7|-1 +2 +3 +5",       // Re
    "+2 +3 +4 +6 +8",             // Os
    "+3 +4|+1 +2 +5 +6",          // Ir
    "+2 +4|+6",                   // Pt
    "+1 +3|+5",                   // Au
    "+1 +2",                      // Hg
    "+1 +3",                      // Tl
    "+2 +4",                      // Pb
    "+3 +5",                      // Bi
    "+4|-2 +2 +6",                // Po
    "-1 +1|+3 +5 +7",             // At
    "|+2",                        // Rn
    "+1", "+2", "+3",             // Fr Ra Ac
    "+4|+3",                      // Th
    "+4 +5|+3",                   // Pa
    "+3 +4 +6|+5",                // U
    "+3 +4 +5 +6|+7",             // Np
    "+3 +4 +5 +6|+7",             // Pu
    "+3|+2 +4 +5 +6",             // Am
    "+3|+4",                      // Cm
    "+3 +4",                      // Bk
    "+3|+2 +4",                   // Cf
    "+3|+2",                      // Es
    "+3|+2",                      // Fm
    "+3|+2",                      // Md
    "+2 +3",                      // No
    "+3",                         // Lr
    "+4", "+5", "+6", "+7", "+8", // Rf Db Sg Bh Hs
    "", "", "", "", "",           // Mt Ds Rg Cn Nh
    "", "", "", "", "",           // Fl Mc Lv Ts Og
};
// A text left out would shift the elements after it and leave oganesson's unset.
static_assert(kTodayStates[CurrentElementCount - 1] != nullptr, "one text per element of today's table");

// The row of an oxidation number, -1 for none of the twelve.
int rowOf(int number) {
    if (number >= -4 && number <= -1) return number + 4;
    if (number >= 1 && number <= 8) return number + 3;
    return -1;
}

struct TodayRows {
    std::array<QList<int>, OxidationRowCount> common;
    std::array<QList<int>, OxidationRowCount> uncommon;
};

// The rows of today's table, read once from the elements' texts, in table order.
const TodayRows& todayRows() {
    static const TodayRows rows = [] {
        TodayRows r;
        for (int z = 1; z <= CurrentElementCount; ++z) {
            const QStringList parts = QString::fromLatin1(kTodayStates[z - 1]).split(QLatin1Char('|'));
            for (int part = 0; part < parts.size(); ++part)
                for (const QString& t : parts[part].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    if (const int n = rowOf(t.toInt()); n >= 0) (part == 0 ? r.common : r.uncommon)[n] << z;
        }
        return r;
    }();
    return rows;
}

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

std::span<const int> commonOxidation(int n, TableEdition edition) {
    if (!isRow(n)) return {};
    if (edition == TableEdition::Current) return todayRows().common[std::size_t(n)];
    return kTable[std::size_t(n)].common;
}

std::span<const int> uncommonOxidation(int n, TableEdition edition) {
    if (!isRow(n)) return {};
    if (edition == TableEdition::Current) return todayRows().uncommon[std::size_t(n)];
    return kTable[std::size_t(n)].uncommon;
}

QList<int> oxidationRow(int n, QList<int>& uncommon, TableEdition edition) {
    if (!isRow(n)) return {};
    const std::span<const int> common = commonOxidation(n, edition);
    const std::span<const int> rare = uncommonOxidation(n, edition);
    uncommon = rare.empty() ? QList<int>{0} : QList<int>(rare.begin(), rare.end());
    return QList<int>(common.begin(), common.end());
}

QString oxidationNumbersOf(int z, TableEdition edition) {
    QList<int> uncommon;
    return oxidationNumbersOf(z, uncommon, edition);
}

QString oxidationNumbersOf(int z, QList<int>& uncommon, TableEdition edition) {
    QString common, rare;
    // 0 is the index of no element; it also stands in `uncommon` for "none".
    const bool element = isElement(z, edition);
    for (int n = 0; n < OxidationRowCount; ++n) {
        const QList<int> commonList = oxidationRow(n, uncommon, edition);
        if (element && commonList.contains(z)) common += QStringLiteral(", ") + oxidationText(n);
        if (element && uncommon.contains(z)) rare += QStringLiteral(", ") + oxidationText(n);
    }
    if (!rare.isEmpty()) rare = QStringLiteral("  (") + rare.mid(2) + QStringLiteral(")");
    // Dropping the comma keeps the blank after it: " +2, +3".
    QString text = common.mid(1) + rare;
    // An element with uncommon numbers only: " (+2)".
    if (common.isEmpty() && !rare.isEmpty()) text = QStringLiteral(" ") + rare.mid(2);
    if (text.isEmpty()) text = QStringLiteral("\u2013 \u2013 \u2013");
    return text;
}

}  // namespace velora
