/*
 * Sorts the elements into classes and gives each class its colour and legend label. A class pairs
 * a label index with a list of proton numbers, so the colour is stored once, in the label. A
 * colour lookup searches the classes of one classification in their order and falls back to the
 * remainder colour.
 */
#include "data/vlastnosti.h"

#include <algorithm>
#include <array>

namespace velora {

namespace {

// The position is the label index that the class tables and label lists below refer to, so entries
// cannot be reordered alone.
const std::array<StitekVl, PocetStitkuVl> kStitky{{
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
}};

// State of matter at 20 °C.
constexpr int kPlynne[] = {1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
constexpr int kKapalne[] = {35, 80};
// These are in neither list above, so they take the colour of solids.
constexpr int kBlikajici[] = {31, 55, 87};

// Radioactivity.
constexpr int kPrirodni[] = {84, 85, 86, 87, 88, 89, 90, 91, 92};
constexpr int kUmele[] = {43, 61, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109};

// Period of discovery.
constexpr int kDo1800[] = {1,  4,  5,  6,  7,  8,  9,  12, 13, 15, 16, 17, 20, 22, 24, 25, 26, 27, 28, 29,
                           30, 33, 38, 39, 40, 42, 47, 50, 51, 52, 56, 71, 74, 78, 79, 80, 82, 83, 92};
constexpr int k1800[] = {3, 11, 14, 19, 23, 34, 35, 41, 44, 45, 46, 48, 53, 57, 58, 60, 65, 68, 73, 76, 77, 90};
constexpr int k1850[] = {2,  10, 18, 21, 31, 32, 36, 37, 49, 54, 55, 59,
                         62, 63, 64, 66, 67, 69, 70, 81, 84, 88, 89};
constexpr int k1900[] = {43, 61, 72, 75, 85, 86, 87, 91, 93, 94, 95, 96};
constexpr int kOd1950[] = {97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109};

static_assert(std::size(kPlynne) + std::size(kKapalne) == 13);
static_assert(std::size(kPrirodni) == 9 && std::size(kUmele) == 19);
// Checks the total only: a number moved to another period passes, a lost one does not.
static_assert(std::size(kDo1800) + std::size(k1800) + std::size(k1850) + std::size(k1900) + std::size(kOd1950) ==
              109);

// The solids have no entry; label 2 appears just in the legend list.
const TridaVl kSkupenstvi[] = {{0, kPlynne}, {1, kKapalne}};
const TridaVl kRadioaktivita[] = {{4, kUmele}, {3, kPrirodni}};
const TridaVl kObjev[] = {{9, kOd1950}, {8, k1900}, {7, k1850}, {6, k1800}, {5, kDo1800}};

constexpr int kStitky0[] = {0, 1, 2};
constexpr int kStitky1[] = {3, 4};
constexpr int kStitky2[] = {5, 6, 7, 8, 9};

}  // namespace

const StitekVl& stitekVl(int k) { return kStitky[(k >= 0 && k < PocetStitkuVl) ? k : 2]; }

std::span<const TridaVl> tridyVl(int k) {
    switch (k) {
        case 0: return kSkupenstvi;
        case 1: return kRadioaktivita;
        case 2: return kObjev;
        default: return {};
    }
}

std::span<const int> stitkyKlasifikace(int k) {
    switch (k) {
        case 0: return kStitky0;
        case 1: return kStitky1;
        case 2: return kStitky2;
        default: return {};
    }
}

// The first class containing z decides. In classification 1, element 43 is in kUmele and gets the
// colour of label 4, while iron (26) is in neither list and gets BarvaZbytku. An unknown k has no
// classes and ends there too.
std::uint32_t barvaVl(int k, int z) {
    for (const TridaVl& t : tridyVl(k))
        if (std::find(t.cleny.begin(), t.cleny.end(), z) != t.cleny.end()) return stitekVl(t.stitek).barva;
    return BarvaZbytku;
}

std::span<const int> blikajiciVl() { return kBlikajici; }

}  // namespace velora
