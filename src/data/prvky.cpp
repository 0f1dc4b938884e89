/*
 * Holds the element table and answers lookups by proton number, and works out where each element's
 * cell sits on the screen. Lookups share one bounds check that yields a null row outside the
 * table, and the text functions turn that null into an empty string. The table is constant and its
 * order is checked at compile time, because rows are found by position and not by search. Cell
 * places are computed from the period and the proton number alone, without reading the table.
 */
#include "data/prvky.h"

namespace velora {
namespace {

// Row i holds proton number i + 1. The configuration text is a run of fields, each closed by a
// colon: proton number and symbol of the noble gas core, then pairs of orbital and electron count.
// Iron reads "18:Ar:4s:2:3d:6:", and 18 + 2 + 6 gives its 26 electrons. Hydrogen and helium have
// no core but keep two blank fields in its place, so the pairs start at the same field in every
// filled text. A count may be 0, as in 5s of palladium.
constexpr std::array<PrvekRadek, PocetPrvku> kRadky{{
    PrvekRadek{1, "H", "Vodík", "Hydrogenium", "Hydrogen", "r Wasserstoff", 1.00794, " : :1s:1:", 2.15f},
    PrvekRadek{2, "He", "Helium", "Helium", "Helium", "s Helium", 4.002602, " : :1s:2:", 0.0f},
    PrvekRadek{3, "Li", "Lithium", "Lithium", "Lithium", "s Lithium", 6.941, "2:He:2s:1:", 0.95f},
    PrvekRadek{4, "Be", "Beryllium", "Beryllium", "Beryllium", "s Beryllium", 9.012182, "2:He:2s:2:", 1.45f},
    PrvekRadek{5, "B", "Bor", "Borum", "Boron", "r Bor", 10.811, "2:He:2s:2:2p:1:", 1.95f},
    PrvekRadek{6, "C", "Uhlík", "Carboneum", "Carbon", "r Kohlenstoff", 12.0107, "2:He:2s:2:2p:2:", 2.5f},
    PrvekRadek{7, "N", "Dusík", "Nitrogenium", "Nitrogen", "r Stickstoff", 14.0067, "2:He:2s:2:2p:3:", 3.0f},
    PrvekRadek{8, "O", "Kyslík", "Oxygenium", "Oxygen", "r Sauerstoff", 15.9994, "2:He:2s:2:2p:4:", 3.05f},
    PrvekRadek{9, "F", "Fluor", "Fluorum", "Fluorine", "r Fluor", 18.9984032, "2:He:2s:2:2p:5:", 4.0f},
    PrvekRadek{10, "Ne", "Neon", "Neon", "Neon", "r Neon", 20.1797, "2:He:2s:2:2p:6:", 0.0f},
    PrvekRadek{11, "Na", "Sodík", "Natrium", "Sodium", "r Natrium", 22.98977, "10:Ne:3s:1:", 0.9f},
    PrvekRadek{12, "Mg", "Hořčík", "Magnesium", "Magnesium", "r Magnesium", 24.305, "10:Ne:3s:2:", 1.25f},
    PrvekRadek{13, "Al", "Hliník", "Aluminium", "Aluminium", "r Aluminium", 26.981538, "10:Ne:3s:2:3p:1:", 1.5f},
    PrvekRadek{14, "Si", "Křemík", "Silicium", "Silicon", "r Silizium", 28.0855, "10:Ne:3s:2:3p:2:", 2.25f},
    PrvekRadek{15, "P", "Fosfor", "Phosphorum", "Phosphorus", "r Phosphor", 30.973761, "10:Ne:3s:2:3p:3:", 2.15f},
    PrvekRadek{16, "S", "Síra", "Sulfur", "Sulfur", "e Schwefel", 32.065, "10:Ne:3s:2:3p:4:", 2.6f},
    PrvekRadek{17, "Cl", "Chlor", "Chlorum", "Chlorine", "r Chlor", 35.453, "10:Ne:3s:2:3p:5:", 3.0f},
    PrvekRadek{18, "Ar", "Argon", "Argon", "Argon", "r Argon", 39.948, "10:Ne:3s:2:3p:6:", 0.0f},
    PrvekRadek{19, "K", "Draslík", "Kalium", "Potassium", "s Kalium", 39.0983, "18:Ar:4s:1:", 0.85f},
    PrvekRadek{20, "Ca", "Vápník", "Calcium", "Calcium", "r Kalzium", 40.078, "18:Ar:4s:2:", 1.0f},
    PrvekRadek{21, "Sc", "Skandium", "Scandium", "Scandium", "s Scandium", 44.95591, "18:Ar:4s:2:3d:1:", 1.35f},
    PrvekRadek{22, "Ti", "Titan", "Titanium", "Titanium", "r Titan", 47.867, "18:Ar:4s:2:3d:2:", 1.6f},
    PrvekRadek{23, "V", "Vanad", "Vanadium", "Vanadium", "r Vanadin", 50.9415, "18:Ar:4s:2:3d:3:", 1.9f},
    PrvekRadek{24, "Cr", "Chrom", "Chromium", "Chromium", "r Chrom", 51.9961, "18:Ar:4s:1:3d:5:", 2.2f},
    PrvekRadek{25, "Mn", "Mangan", "Manganum", "Manganese", "r Mangan", 54.938049, "18:Ar:4s:2:3d:5:", 2.5f},
    PrvekRadek{26, "Fe", "Železo", "Ferrum", "Iron", "s Eisen", 55.845, "18:Ar:4s:2:3d:6:", 1.8f},
    PrvekRadek{27, "Co", "Kobalt", "Cobaltum", "Cobalt", "r Kobalt", 58.9332, "18:Ar:4s:2:3d:7:", 1.8f},
    PrvekRadek{28, "Ni", "Nikl", "Niccolum", "Nickel", "r Nickel", 58.6934, "18:Ar:4s:2:3d:8:", 1.8f},
    PrvekRadek{29, "Cu", "Měď", "Cuprum", "Copper", "e Kupfer", 63.546, "18:Ar:4s:1:3d:10:", 2.0f},
    PrvekRadek{30, "Zn", "Zinek", "Zincum", "Zinc", "r Zink", 65.409, "18:Ar:4s:2:3d:10:", 1.6f},
    PrvekRadek{31, "Ga", "Gallium", "Gallium", "Gallium", "r Gallium", 69.723, "18:Ar:4s:2:3d:10:4p:1:", 1.6f},
    PrvekRadek{32, "Ge", "Germanium", "Germanium", "Germanium", "s Germanium", 72.64, "18:Ar:4s:2:3d:10:4p:2:", 2.0f},
    PrvekRadek{33, "As", "Arsen", "Arsenicum", "Arsenic", "r Arsenic", 74.9216, "18:Ar:4s:2:3d:10:4p:3:", 2.0f},
    PrvekRadek{34, "Se", "Selen", "Selenium", "Selenium", "r Selen", 78.96, "18:Ar:4s:2:3d:10:4p:4:", 2.4f},
    PrvekRadek{35, "Br", "Brom", "Bromum", "Bromine", "r Brom", 79.904, "18:Ar:4s:2:3d:10:4p:5:", 2.8f},
    PrvekRadek{36, "Kr", "Krypton", "Krypton", "Krypton", "r Krypton", 83.798, "18:Ar:4s:2:3d:10:4p:6:", 0.0f},
    PrvekRadek{37, "Rb", "Rubidium", "Rubidium", "Rubidium", "s Rubidium", 85.4678, "36:Kr:5s:1:", 0.8f},
    PrvekRadek{38, "Sr", "Stroncium", "Strontium", "Strontium", "s Strontium", 87.62, "36:Kr:5s:2:", 0.95f},
    PrvekRadek{39, "Y", "Yttrium", "Yttrium", "Yttrium", "s Yttrium", 88.90585, "36:Kr:5s:2:4d:1:", 1.25f},
    PrvekRadek{40, "Zr", "Zirkonium", "Zirconium", "Zirconium", "s Zirkonium", 91.224, "36:Kr:5s:2:4d:2:", 1.5f},
    PrvekRadek{41, "Nb", "Niob", "Niobium", "Niobium", "r Niob", 92.90638, "36:Kr:5s:1:4d:4:", 1.8f},
    PrvekRadek{42, "Mo", "Molybden", "Molybdenum", "Molybdenum", "r Molybdän", 95.94, "36:Kr:5s:1:4d:5:", 2.1f},
    PrvekRadek{43, "Tc", "Technecium", "Technetium", "Technetium", "s Technetium", 98.0, "36:Kr:5s:2:4d:5:", 2.1f},
    PrvekRadek{44, "Ru", "Ruthenium", "Ruthenium", "Ruthenium", "s Ruthenium", 101.07, "36:Kr:5s:1:4d:7:", 2.0f},
    PrvekRadek{45, "Rh", "Rhodium", "Rhodium", "Rhodium", "s Rhodium", 102.9055, "36:Kr:5s:1:4d:8:", 2.1f},
    PrvekRadek{46, "Pd", "Palladium", "Palladium", "Palladium", "s Palladium", 106.42, "36:Kr:5s:0:4d:10:", 2.1f},
    PrvekRadek{47, "Ag", "Stříbro", "Argentum", "Silver", "s Silber", 107.8682, "36:Kr:5s:1:4d:10:", 1.9f},
    PrvekRadek{48, "Cd", "Kadmium", "Cadmium", "Cadmium", "s Cadmium", 112.411, "36:Kr:5s:2:4d:10:", 1.7f},
    PrvekRadek{49, "In", "Indium", "Indium", "Indium", "s Indium", 114.818, "36:Kr:5s:2:4d:10:5p:1:", 1.7f},
    PrvekRadek{50, "Sn", "Cín", "Stannum", "Tin", "r Zinn", 118.71, "36:Kr:5s:2:4d:10:5p:2:", 1.9f},
    PrvekRadek{51, "Sb", "Antimon", "Stibium", "Antimony", "r Antimon", 121.76, "36:Kr:5s:2:4d:10:5p:3:", 2.1f},
    PrvekRadek{52, "Te", "Tellur", "Tellurium", "Tellurium", "r Tellur", 127.6, "36:Kr:5s:2:4d:10:5p:4:", 2.1f},
    PrvekRadek{53, "I", "Jod", "Iodum", "Iodine", "r Jod", 126.90447, "36:Kr:5s:2:4d:10:5p:5:", 2.45f},
    PrvekRadek{54, "Xe", "Xenon", "Xenon", "Xenon", "s Xenon", 131.293, "36:Kr:5s:2:4d:10:5p:6:", 0.0f},
    PrvekRadek{55, "Cs", "Cesium", "Cesium", "Cesium", "s Zäsium", 132.90545, "54:Xe:6s:1:", 0.75f},
    PrvekRadek{56, "Ba", "Baryum", "Baryum", "Barium", "s Barium", 137.327, "54:Xe:6s:2:", 0.9f},
    PrvekRadek{57, "La", "Lanthan", "Lanthanum", "Lanthanum", "r Lanthan", 138.9055, "54:Xe:6s:2:5d:1:", 1.2f},
    PrvekRadek{58, "Ce", "Cer", "Cerium", "Cerium", "r Zer", 140.116, "54:Xe:6s:2:4f:2:", 1.3f},
    PrvekRadek{59, "Pr", "Praseodym", "Praseodymium", "Praseodymium", "r Praseodym", 140.90765, "54:Xe:6s:2:4f:3:", 1.3f},
    PrvekRadek{60, "Nd", "Neodym", "Neodymium", "Neodymum", "r Neodym", 144.24, "54:Xe:6s:2:4f:4:", 1.3f},
    PrvekRadek{61, "Pm", "Promethium", "Promethium", "Promethium", "s Promethium", 145.0, "54:Xe:6s:2:4f:5:", 1.3f},
    PrvekRadek{62, "Sm", "Samarium", "Samarium", "Samarium", "s Samarium", 150.36, "54:Xe:6s:2:4f:6:", 1.3f},
    PrvekRadek{63, "Eu", "Europium", "Europium", "Europium", "s Europium", 151.964, "54:Xe:6s:2:4f:7:", 1.3f},
    PrvekRadek{64, "Gd", "Gadolinium", "Gadolinium", "Gadolinium", "s Gadolinium", 157.25, "54:Xe:6s:2:4f:7:5d:1:", 1.3f},
    PrvekRadek{65, "Tb", "Terbium", "Terbium", "Terbium", "s Terbium", 158.92534, "54:Xe:6s:2:4f:9:", 1.3f},
    PrvekRadek{66, "Dy", "Dysprosium", "Dysprosium", "Dysprosium", "s Dysprosium", 162.5, "54:Xe:6s:2:4f:10:", 1.3f},
    PrvekRadek{67, "Ho", "Holmium", "Holmium", "Holmium", "s Holmium", 164.93032, "54:Xe:6s:2:4f:11:", 1.3f},
    PrvekRadek{68, "Er", "Erbium", "Erbium", "Erbium", "s Erbium", 167.259, "54:Xe:6s:2:4f:12:", 1.3f},
    PrvekRadek{69, "Tm", "Thulium", "Thulium", "Thulium", "s Thulium", 168.93421, "54:Xe:6s:2:4f:13:", 1.3f},
    PrvekRadek{70, "Yb", "Ytterbium", "Ytterbium", "Ytterbium", "s Ytterbium", 173.04, "54:Xe:6s:2:4f:14:", 1.3f},
    PrvekRadek{71, "Lu", "Lutecium", "Lutecium", "Lutetium", "s Lutetium", 174.967, "54:Xe:6s:2:4f:14:5d:1:", 1.3f},
    PrvekRadek{72, "Hf", "Hafnium", "Hafnium", "Hafnium", "s Hafnium", 178.49, "54:Xe:6s:2:4f:14:5d:2:", 1.4f},
    PrvekRadek{73, "Ta", "Tantal", "Tantalum", "Tantalum", "r Tantal", 180.9479, "54:Xe:6s:2:4f:14:5d:3:", 1.7f},
    PrvekRadek{74, "W", "Wolfram", "Wolframium", "Tungsten", "r Wolfram", 183.84, "54:Xe:6s:2:4f:14:5d:4:", 2.0f},
    PrvekRadek{75, "Re", "Rhenium", "Rhenium", "Rhenium", "s Rhenium", 186.207, "54:Xe:6s:2:4f:14:5d:5:", 2.2f},
    PrvekRadek{76, "Os", "Osmium", "Osmium", "Osmium", "s Osmium", 190.23, "54:Xe:6s:2:4f:14:5d:6:", 2.1f},
    PrvekRadek{77, "Ir", "Iridium", "Iridium", "Iridium", "s Iridium", 192.217, "54:Xe:6s:2:4f:14:5d:7:", 2.1f},
    PrvekRadek{78, "Pt", "Platina", "Platinum", "Platinum", "e Platin", 195.078, "54:Xe:6s:1:4f:14:5d:9:", 2.2f},
    PrvekRadek{79, "Au", "Zlato", "Aurum", "Gold", "s Gold", 196.96655, "54:Xe:6s:1:4f:14:5d:10:", 2.3f},
    PrvekRadek{80, "Hg", "Rtuť", "Hydrargyrum", "Mercury", "e Quecksilber", 200.59, "54:Xe:6s:2:4f:14:5d:10:", 1.8f},
    PrvekRadek{81, "Tl", "Thallium", "Thallium", "Thallium", "s Thallium", 204.3833, "54:Xe:6s:2:4f:14:5d:10:6p:1:", 1.9f},
    PrvekRadek{82, "Pb", "Olovo", "Plumbum", "Lead", "s Blei", 207.2, "54:Xe:6s:2:4f:14:5d:10:6p:2:", 1.8f},
    PrvekRadek{83, "Bi", "Bismut", "Bismuthum", "Bismuth", "r Wismut", 208.98038, "54:Xe:6s:2:4f:14:5d:10:6p:3:", 1.8f},
    PrvekRadek{84, "Po", "Polonium", "Polonium", "Polonium", "s Polonium", 209.0, "54:Xe:6s:2:4f:14:5d:10:6p:4:", 2.0f},
    PrvekRadek{85, "At", "Astat", "Astatium", "Astatine", "r Astatin", 210.0, "54:Xe:6s:2:4f:14:5d:10:6p:5:", 2.2f},
    PrvekRadek{86, "Rn", "Radon", "Radon", "Radon", "r Radon", 222.0, "54:Xe:6s:2:4f:14:5d:10:6p:6:", 0.0f},
    PrvekRadek{87, "Fr", "Francium", "Francium", "Francium", "s Francium", 223.0, "86:Rn:7s:1:", 0.7f},
    PrvekRadek{88, "Ra", "Radium", "Radium", "Radium", "s Radium", 226.0, "86:Rn:7s:2:", 0.9f},
    PrvekRadek{89, "Ac", "Aktinium", "Actinium", "Actinium", "s Akinium", 227.0, "86:Rn:7s:2:6d:1:", 1.1f},
    PrvekRadek{90, "Th", "Thorium", "Thorium", "Thorium", "s Thorium", 232.0381, "86:Rn:7s:2:5f:0:6d:2:", 1.3f},
    PrvekRadek{91, "Pa", "Protaktinium", "Protactinium", "Protactinium", "s Protaktiniu", 231.03588, "86:Rn:7s:2:5f:2:6d:1:", 1.3f},
    PrvekRadek{92, "U", "Uran", "Uranium", "Uranium", "r Uran", 238.02891, "86:Rn:7s:2:5f:3:6d:1:", 1.3f},
    PrvekRadek{93, "Np", "Neptunium", "Neptunium", "Neptunium", "s Neptunium", 237.0, "86:Rn:7s:2:5f:4:6d:1:", 1.3f},
    PrvekRadek{94, "Pu", "Plutonium", "Plutonium", "Plutonium", "s Plutonium", 244.0, "86:Rn:7s:2:5f:6:", 1.3f},
    PrvekRadek{95, "Am", "Americium", "Americium", "Americium", "s Amerizium", 243.0, "86:Rn:7s:2:5f:7:", 1.3f},
    PrvekRadek{96, "Cm", "Curium", "Curium", "Curium", "s Curium", 247.0, "86:Rn:7s:2:5f:7:6d:1:", 1.3f},
    PrvekRadek{97, "Bk", "Berkelium", "Berkelium", "Berkelium", "s Berkelium", 247.0, "86:Rn:7s:2:5f:9:", 1.3f},
    PrvekRadek{98, "Cf", "Kalifornium", "Californium", "Californium", "s Californium", 251.0, "86:Rn:7s:2:5f:10:", 1.3f},
    PrvekRadek{99, "Es", "Einsteinium", "Einsteinium", "Einsteinium", "s Einsteinium", 252.0, "86:Rn:7s:2:5f:11:", 1.3f},
    PrvekRadek{100, "Fm", "Fermium", "Fermium", "Fermium", "s Fermium", 257.0, "86:Rn:7s:2:5f:12:", 1.3f},
    PrvekRadek{101, "Md", "Mendelevium", "Mendelevium", "Mendelevium", "s Mendelevium", 258.0, "86:Rn:7s:2:5f:13:", 1.3f},
    PrvekRadek{102, "No", "Nobelium", "Nobelium", "Nobelium", "s Nobelium", 259.0, "86:Rn:7s:2:5f:14:", 1.3f},
    PrvekRadek{103, "Lr", "Lawrencium", "Laurentium", "Laurentium", "s Laurentium", 262.0, "86:Rn:7s:2:5f:14:6d:1:", 0.0f},
    PrvekRadek{104, "Rf", "Rutherfordium", "Rutherfordium", "Rutherfordium", "s Rutherfordium", 261.0, "86:Rn:7s:2:5f:14:6d:2:", 0.0f},
    PrvekRadek{105, "Db", "Dubnium", "Dubnium", "Dubnium", "s Dubnium", 262.0, "", 0.0f},
    PrvekRadek{106, "Sg", "Seaborgium", "Seaborgium", "Seaborgium", "s Seaborgium", 263.0, "", 0.0f},
    PrvekRadek{107, "Bh", "Bohrium", "Bohrium", "Bohrium", "s Bohrium", 262.0, "", 0.0f},
    PrvekRadek{108, "Hs", "Hassium", "Hassium", "Hassium", "s Hassium", 265.0, "", 0.0f},
    PrvekRadek{109, "Mt", "Meitnerium", "Meitnerium", "Meitnerium", "s Meitnerium", 266.0, "", 0.0f},
}};

// Runs at compile time and compares each stored proton number with its position. A swapped,
// doubled or left-out row stops the build instead of shifting the data of the elements after it.
constexpr bool poradiSedi() {
    for (int i = 0; i < PocetPrvku; ++i)
        if (kRadky[i].ProtonC != i + 1) return false;
    return true;
}
// Pins PocetPrvku to the number that the last period end in perioda also uses. A row missing at
// the end would not change this size, since the array fills up with zeroed rows, but the order
// check below rejects a proton number of 0.
static_assert(kRadky.size() == 109);
static_assert(poradiSedi(), "rows must be ordered by proton number");

}  // namespace

// Gives the table itself, not a copy. Its positions start at 0, so element z is at z - 1, whereas
// the other functions here take z directly.
const std::array<PrvekRadek, PocetPrvku>& katalog() { return kRadky; }

// The one place where a proton number becomes a table position; the order check above is what
// makes the subtraction enough. The pointer leads into constant data that lasts as long as the
// program, so callers may keep it and must not free it.
const PrvekRadek* radek(int z) {
    // Cell index 0 is a real cell on the grid but has no row, so it ends here too, before z - 1
    // could become -1.
    if (z < 1 || z > PocetPrvku) return nullptr;
    return &kRadky[z - 1];
}

void DataPrvku(int z, Prvek& p) {
    // Set before the lookup, so that the record carries its cell index even when there is no
    // element for it, as with cell 0.
    p.ProtonC = static_cast<std::int16_t>(z);
    const PrvekRadek* r = radek(z);
    // The remaining fields keep what they held before. A record used again for cell 0 after iron
    // would still carry the iron texts, so a caller who wants them blank must pass a fresh Prvek.
    if (!r) return;
    // The table texts are UTF-8 bytes and names such as "r Molybdän" go beyond ASCII, so they are
    // decoded as UTF-8 into strings that p owns.
    p.Lat = QString::fromUtf8(r->Lat);
    p.Eng = QString::fromUtf8(r->Eng);
    p.Ger = QString::fromUtf8(r->Ger);
    p.Ar = r->Ar;
    // Becomes an empty string for 105 to 109, so whoever splits it into fields must allow for
    // there being none.
    p.Konfigurace = QString::fromUtf8(r->Konfigurace);
    p.E = r->E;
}

// Relies on radek for the range check, so cell 0 simply has an empty symbol and callers need no
// test of their own.
QString Znacka(int z) {
    const PrvekRadek* r = radek(z);
    return r ? QString::fromUtf8(r->Znacka) : QString();
}

// Returns the Czech name as stored, with its capital letter and accents. Code that compares it
// with typed text has to bring both to the same case first.
QString Nazev(int z) {
    const PrvekRadek* r = radek(z);
    return r ? QString::fromUtf8(r->Nazev) : QString();
}

// Finds the first period whose last element is not below z. For iron (26) the ends 2, 10 and 18
// are too small and 36 fits at p = 3, so the result is 4. An end belongs to its own period: 36
// gives 4 and 37 gives 5.
int perioda(int z) {
    // Last proton number of each period. The first six are noble gases; the seventh is the end of
    // the catalogue, so it has to grow with PocetPrvku.
    static constexpr int konce[] = {2, 10, 18, 36, 54, 86, 109};
    if (z < 1 || z > PocetPrvku) return 0;
    for (int p = 0; p < 7; ++p)
        if (z <= konce[p]) return p + 1;
    // Not reached while the last entry above equals PocetPrvku, because each z that passes the
    // range check then finds its period.
    return 0;
}

// Handles the cells that stand outside the regular form first: the hidden cell, then the two
// detached rows. The rest get their row from the period and their column from an offset that
// depends on the period. The valid input is 0 to 109; any other number has period 0 and would land
// in column 1 of row 0, with a top of -210 twips.
MistoBunky misto(int z) {
    // Columns and rows count from 1, hence the subtractions. The steps of 480 and 510 twips are
    // each 30 more than SirkaBunky and VyskaBunky, which leaves an even gap between cells;
    // changing a cell size means changing these steps as well.
    auto naMrizce = [](int sloupec, int radek) {
        return MistoBunky{sloupec, radek, 340 + 480 * (sloupec - 1), 300 + 510 * (radek - 1)};
    };
    // Must come before the period lookup, which has no answer for 0. Column 10 of period 7 is free
    // because the last element, 109, ends in column 9. The cell gets left 4660 and top 3360.
    if (z == 0) return naMrizce(10, 7);
    // Must be taken out before the switch: perioda puts these elements in period 6, and the
    // formula there would give 58 the column -10. The left edges follow the common grid, so 58
    // stands at 1780 under column 4 and 71 under column 17. The top is given directly because the
    // row is set apart; the regular step would put row 8 at 3870.
    if (z >= 58 && z <= 71) return MistoBunky{4 + (z - 58), 8, 340 + 480 * (3 + z - 58), 4080};
    // Same layout for the second detached row, with 90 in column 4 and 103 in column 17. It lies
    // 525 twips below the row above, slightly more than the regular 510, so its top is given
    // directly as well.
    if (z >= 90 && z <= 103) return MistoBunky{4 + (z - 90), 9, 340 + 480 * (3 + z - 90), 4605};
    const int p = perioda(z);
    int sloupec = 1;
    switch (p) {
        // Only two elements, at the opposite ends of the row.
        case 1: sloupec = (z == 1) ? 1 : 18; break;
        case 2:
        case 3: {
            // Subtracting the end of the previous period lets both short periods share one rule.
            const int k = z - (p == 2 ? 2 : 10);  // 1..8 within the period
            // The first two stay at the left edge and the other six jump over the ten middle
            // columns. Boron (5) has k = 3 and goes to column 13, neon (10) has k = 8 and goes to
            // column 18.
            sloupec = (k <= 2) ? k : k + 10;
            break;
        }
        // A full row of 18, so the distance from the previous noble gas is the column: potassium
        // (19) gives 1 and krypton (36) gives 18.
        case 4: sloupec = z - 18; break;
        case 5: sloupec = z - 36; break;
        // Up to lanthanum (57) the column is the distance from xenon. From 72 on, the 14 elements
        // moved to row 8 are subtracted too, 54 + 14 = 68, so radon (86) still reaches column 18.
        case 6: sloupec = (z <= 57) ? z - 54 : z - 68; break;   // Hf (72) in column 4
        // Built like period 6: 86 before the gap and 86 + 14 = 100 after it. Actinium (89) gets
        // column 3 and the last element, 109, gets column 9.
        case 7: sloupec = (z <= 89) ? z - 86 : z - 100; break;  // Rf (104) in column 4
        default: break;
    }
    return naMrizce(sloupec, p);
}

}  // namespace velora
