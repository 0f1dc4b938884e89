/*
 * Turns table indexes into signed oxidation numbers and finds the numbers that list a given
 * element. An index selects a row with two lists of proton numbers, common and less common, and
 * plain arithmetic on the same index gives the number itself, so row order and formula must change
 * together. The text for an element walks the indexes, fetches both lists and joins the captions
 * of the rows that contain it. Invalid indexes give 0 or an empty result.
 */
#include "data/oxcisla.h"

#include "data/prvky.h"

#include <array>

namespace velora {

namespace {

// Proton numbers, in the order the table lists them.
constexpr int kB0[] = {6};
constexpr int kB1[] = {5, 7, 15, 33, 51};
constexpr int kB2[] = {8, 16, 34, 52};
constexpr int kB3[] = {1, 9, 17, 35, 53, 85};
constexpr int kN3[] = {75};
constexpr int kB4[] = {1, 3, 7, 11, 15, 17, 19, 29, 35, 37, 47, 49, 53, 55, 79, 80, 81, 85, 87};
constexpr int kB5[] = {4,  6,  7,  12, 16, 20, 22, 25, 26, 27, 28, 29, 30,
                       38, 46, 48, 50, 56, 62, 63, 70, 76, 78, 80, 82, 88};
constexpr int kN5[] = {23, 24, 32, 34, 42, 44, 45, 74, 75, 77, 84};
constexpr int kB6[] = {5,  7,  13, 15, 17, 21, 22, 24, 25, 26, 27, 31, 33, 35, 39, 44, 45,
                       49, 51, 53, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70,
                       71, 76, 77, 79, 81, 83, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98};
constexpr int kN6[] = {23, 28, 41, 42, 74, 85};
constexpr int kB7[] = {6,  7,  14, 16, 17, 22, 25, 32, 34, 40, 44, 45, 46, 50, 52, 57,
                       58, 72, 75, 76, 77, 78, 82, 84, 90, 91, 92, 93, 94, 95, 97};
constexpr int kN7[] = {23, 42, 74};
constexpr int kB8[] = {7, 15, 17, 23, 33, 35, 41, 51, 53, 73, 83, 91, 93, 94, 95};
constexpr int kN8[] = {42, 74, 85, 92};
constexpr int kB9[] = {16, 24, 34, 42, 52, 74, 75, 76, 92, 93, 94, 95};
constexpr int kN9[] = {25, 44, 77};
constexpr int kB10[] = {17, 25, 35, 43, 53, 75};
constexpr int kN10[] = {85};
constexpr int kB11[] = {76};
constexpr int kN11[] = {44};

struct OxRadek {
    std::span<const int> bezne;
    std::span<const int> nebezne;
};

// The spans point into the arrays above, which live as long as the program. The row position is
// the index, so moving a row would give its elements another oxidation number.
const std::array<OxRadek, PocetOxCisel> kTabulka{{
    {kB0, {}},
    {kB1, {}},
    {kB2, {}},
    {kB3, kN3},
    {kB4, {}},
    {kB5, kN5},
    {kB6, kN6},
    {kB7, kN7},
    {kB8, kN8},
    {kB9, kN9},
    {kB10, kN10},
    {kB11, kN11},
}};

static_assert(std::size(kB0) == 1 && std::size(kB1) == 5 && std::size(kB2) == 4 && std::size(kB3) == 6);
static_assert(std::size(kB4) == 19 && std::size(kB5) == 26 && std::size(kB6) == 50 && std::size(kB7) == 31);
static_assert(std::size(kB8) == 15 && std::size(kB9) == 12 && std::size(kB10) == 6 && std::size(kB11) == 1);

bool platny(int n) { return n >= 0 && n < PocetOxCisel; }

}  // namespace

// The formula skips zero: index 3 gives -1 and index 4 gives +1. That leaves 0 free to mean an
// invalid index.
int oxCislo(int n) {
    if (!platny(n)) return 0;
    return n < 4 ? n - 4 : n - 3;
}

QString oxTlacitko(int n) {
    if (!platny(n)) return {};
    const int c = oxCislo(n);
    // The sign is a dash put in by hand, so the number is printed without its own: index 0 gives
    // "– 4".
    return (c < 0 ? QStringLiteral("\u2013 ") : QStringLiteral("+ ")) + QString::number(c < 0 ? -c : c);
}

QString oxText(int n) {
    if (!platny(n)) return {};
    const int c = oxCislo(n);
    return (c < 0 ? QStringLiteral("\u2013") : QStringLiteral("+")) + QString::number(c < 0 ? -c : c);
}

std::span<const int> oxBezne(int n) { return platny(n) ? kTabulka[n].bezne : std::span<const int>(); }

std::span<const int> oxNebezne(int n) { return platny(n) ? kTabulka[n].nebezne : std::span<const int>(); }

QList<int> OxSeznam(int n, QList<int>& OxNebezne) {
    if (!platny(n)) return {};
    const OxRadek& r = kTabulka[n];
    // A list holding just 0 says that the row has no less common elements. An invalid index has
    // already returned and leaves OxNebezne as it was.
    OxNebezne = r.nebezne.empty() ? QList<int>{0} : QList<int>(r.nebezne.begin(), r.nebezne.end());
    return QList<int>(r.bezne.begin(), r.bezne.end());
}

QString oxCislaPrvku(int z) {
    QList<int> nebezne;
    return oxCislaPrvku(z, nebezne);
}

QString oxCislaPrvku(int z, QList<int>& OxNebezne) {
    QString c, u;
    // 0 is the index of no element; it also stands in OxNebezne for "none".
    const bool prvek = z >= 1 && z <= PocetPrvku;
    for (int n = 0; n < PocetOxCisel; ++n) {
        // This call refills OxNebezne on each pass, so both tests must follow it. Vanadium (23) is
        // common at index 8 and less common at 5, 6 and 7, which ends as " +5  (+2, +3, +4)".
        const QList<int> bezne = OxSeznam(n, OxNebezne);
        if (prvek && bezne.contains(z)) c += QStringLiteral(", ") + oxText(n);
        if (prvek && OxNebezne.contains(z)) u += QStringLiteral(", ") + oxText(n);
    }
    if (!u.isEmpty()) u = QStringLiteral("  (") + u.mid(2) + QStringLiteral(")");
    // Dropping the comma keeps the blank after it: " +2, +3".
    QString text = c.mid(1) + u;
    if (text.isEmpty()) text = QStringLiteral("\u2013 \u2013 \u2013");
    return text;
}

}  // namespace velora
