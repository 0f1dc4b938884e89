#include "properties.h"

#include "catalogue.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace velora {

namespace {

const std::array<LegendLabel, LegendLabelCount + 1> kLegend{{
    {"plynné", 0x00FFA0A0, nullptr},
    {"kapalné", 0x0090EE90,
     " označené prvky jsou kapalné za normálních podmínek při 20°C, blikající mají bod tání při 28-30°C "},
    {"pevné", 0x0080FFFF, nullptr},
    {"radioaktivní", 0x00FF80FF, nullptr},
    {"umělé", 0x00FFA0A0, nullptr},
    {"do 1800", 0x0080FFFF, nullptr},
    {"1800-1849", 0x0080C0FF, nullptr},
    {"1850-1899", 0x00A0A0FF, nullptr},
    {"1900-1949", 0x00FF80FF, nullptr},
    {"od 1950", 0x00FFA0A0, nullptr},
    {"neznámé", 0x00C0C0C0, " skupenství těchto prvků nikdo nepozoroval: vznikly jen po několika atomech "},
}};

// Every element from `From` to `To`.
template <int From, int To = ElementCount>
constexpr std::array<int, std::size_t(To - From + 1)> toTheLast() {
    std::array<int, std::size_t(To - From + 1)> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = From + int(i);
    return out;
}

template <std::size_t N, std::size_t M>
constexpr std::array<int, N + M> joined(const std::array<int, N>& a, const std::array<int, M>& b) {
    std::array<int, N + M> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = a[i];
    for (std::size_t i = 0; i < M; ++i) out[N + i] = b[i];
    return out;
}

// State of matter at 20 °C.
constexpr int kGaseous[] = {1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
constexpr int kLiquid[] = {35, 80};
constexpr int kBlinking[] = {31, 55, 87};

// Radioactivity: natural, and artificial (technetium, promethium and every
// element from neptunium on).
constexpr int kNatural[] = {84, 85, 86, 87, 88, 89, 90, 91, 92};
constexpr auto kArtificial = joined(std::array{43, 61}, toTheLast<93>());

// The 2001 table, period of discovery; since 1950: every element from berkelium on.
constexpr int kBefore1800[] = {1,  4,  5,  6,  7,  8,  9,  12, 13, 15, 16, 17, 20, 22, 24, 25, 26, 27, 28, 29,
                               30, 33, 38, 39, 40, 42, 47, 50, 51, 52, 56, 71, 74, 78, 79, 80, 82, 83, 92};
constexpr int k1800s[] = {3, 11, 14, 19, 23, 34, 35, 41, 44, 45, 46, 48, 53, 57, 58, 60, 65, 68, 73, 76, 77, 90};
constexpr int k1850s[] = {2,  10, 18, 21, 31, 32, 36, 37, 49, 54, 55, 59,
                          62, 63, 64, 66, 67, 69, 70, 81, 84, 88, 89};
constexpr int k1900s[] = {43, 61, 72, 75, 85, 86, 87, 91, 93, 94, 95, 96};
constexpr auto kSince1950 = toTheLast<97>();

// Today's table: darmstadtium to oganesson are artificial and of a state of
// matter nobody has seen.
constexpr auto kUnknownState = toTheLast<ElementCount + 1, CurrentElementCount>();
constexpr auto kCurrentArtificial = joined(std::array{43, 61}, toTheLast<93, CurrentElementCount>());

// Today's table, period of discovery: the year the element was first
// isolated, as a substance of its own or, for the metals long not reduced
// (the rare earths, zirconium, uranium ...), as its pure oxide; for the
// artificial elements the year they were first made. The years are those
// of the Blue Obelisk data repository (Debian's bodr, elements.xml,
// bo:discoveryDate), 0 for the elements known since antiquity; tennessine,
// which bodr has no year for, 2010 (Oganessian et al., Phys. Rev. Lett. 104
// (2010) 142502).
constexpr std::array<std::int16_t, CurrentElementCount> kDiscoveryYear{{
    1766, 1895, 1817, 1797, 1808, 0,    1772, 1774, 1886, 1898,  // 1-10
    1807, 1808, 1825, 1823, 1669, 0,    1774, 1894, 1807, 1808,  // 11-20
    1879, 1791, 1830, 1797, 1774, 0,    1737, 1751, 0,    1746,  // 21-30
    1875, 1886, 0,    1817, 1826, 1898, 1861, 1790, 1794, 1789,  // 31-40
    1801, 1778, 1937, 1844, 1803, 1803, 0,    1817, 1863, 0,     // 41-50
    0,    1782, 1811, 1898, 1860, 1808, 1839, 1803, 1885, 1885,  // 51-60
    1945, 1879, 1901, 1880, 1843, 1886, 1878, 1843, 1879, 1878,  // 61-70
    1907, 1923, 1802, 1783, 1925, 1804, 1804, 1735, 0,    0,     // 71-80
    1861, 0,    0,    1898, 1940, 1898, 1939, 1898, 1899, 1828,  // 81-90
    1917, 1789, 1940, 1940, 1945, 1944, 1949, 1950, 1952, 1953,  // 91-100
    1955, 1958, 1961, 1964, 1967, 1974, 1981, 1984, 1982, 1994,  // 101-110
    1994, 1996, 2003, 1998, 2004, 2000, 2010, 2002,              // 111-118
}};

// The discovery label of a year: "do 1800" 5 ... "od 1950" 9.
constexpr int discoveryLabel(int year) {
    return year < 1800 ? 5 : year < 1850 ? 6 : year < 1900 ? 7 : year < 1950 ? 8 : 9;
}

constexpr std::size_t discoveredCount(int label) {
    std::size_t n = 0;
    for (std::int16_t y : kDiscoveryYear) n += discoveryLabel(y) == label ? 1 : 0;
    return n;
}

template <int Label>
constexpr std::array<int, discoveredCount(Label)> discoveredIn() {
    std::array<int, discoveredCount(Label)> out{};
    std::size_t i = 0;
    for (std::size_t z = 1; z <= kDiscoveryYear.size(); ++z)
        if (discoveryLabel(kDiscoveryYear[z - 1]) == Label) out[i++] = int(z);
    return out;
}

constexpr auto kCurrentBefore1800 = discoveredIn<5>();
constexpr auto kCurrent1800s = discoveredIn<6>();
constexpr auto kCurrent1850s = discoveredIn<7>();
constexpr auto kCurrent1900s = discoveredIn<8>();
constexpr auto kCurrentSince1950 = discoveredIn<9>();

static_assert(std::size(kGaseous) + std::size(kLiquid) == 13);
static_assert(std::size(kNatural) == 9 && std::size(kArtificial) == 19);
static_assert(std::size(kBefore1800) + std::size(k1800s) + std::size(k1850s) + std::size(k1900s) +
                  std::size(kSince1950) ==
              ElementCount);
static_assert(kCurrentBefore1800.size() + kCurrent1800s.size() + kCurrent1850s.size() + kCurrent1900s.size() +
                  kCurrentSince1950.size() ==
              CurrentElementCount);

const PropertyClass kState[] = {{0, kGaseous}, {1, kLiquid}};
const PropertyClass kRadioactivity[] = {{4, kArtificial}, {3, kNatural}};
const PropertyClass kDiscovery[] = {{9, kSince1950}, {8, k1900s}, {7, k1850s}, {6, k1800s}, {5, kBefore1800}};
const PropertyClass kCurrentState[] = {{0, kGaseous}, {1, kLiquid}, {UnknownStateLabel, kUnknownState}};
const PropertyClass kCurrentRadioactivity[] = {{4, kCurrentArtificial}, {3, kNatural}};
const PropertyClass kCurrentDiscovery[] = {
    {9, kCurrentSince1950}, {8, kCurrent1900s}, {7, kCurrent1850s}, {6, kCurrent1800s}, {5, kCurrentBefore1800}};

constexpr int kStateLabels[] = {0, 1, 2};
constexpr int kCurrentStateLabels[] = {0, 1, 2, UnknownStateLabel};
constexpr int kRadioactivityLabels[] = {3, 4};
constexpr int kDiscoveryLabels[] = {5, 6, 7, 8, 9};

}  // namespace

const LegendLabel& legendLabel(int k, TableEdition edition) {
    return kLegend[std::size_t((k >= 0 && k < legendLabelCount(edition)) ? k : 2)];
}

std::span<const PropertyClass> propertyClasses(int k, TableEdition edition) {
    const bool current = edition == TableEdition::Current;
    switch (k) {
        case 0: return current ? std::span<const PropertyClass>(kCurrentState) : kState;
        case 1: return current ? kCurrentRadioactivity : kRadioactivity;
        case 2: return current ? kCurrentDiscovery : kDiscovery;
        default: return {};
    }
}

std::span<const int> classificationLabels(int k, TableEdition edition) {
    switch (k) {
        case 0: return edition == TableEdition::Current ? std::span<const int>(kCurrentStateLabels) : kStateLabels;
        case 1: return kRadioactivityLabels;
        case 2: return kDiscoveryLabels;
        default: return {};
    }
}

StoredColor propertyColor(int k, int z, TableEdition edition) {
    for (const PropertyClass& c : propertyClasses(k, edition))
        if (std::find(c.members.begin(), c.members.end(), z) != c.members.end())
            return legendLabel(c.label, edition).color;
    return RemainderColor;
}

std::span<const int> blinkingElements() { return kBlinking; }

int discoveryYear(int z) { return z >= 1 && z <= CurrentElementCount ? kDiscoveryYear[std::size_t(z - 1)] : -1; }

}  // namespace velora
