#include "catalogue.h"

#include "cataloguerows.h"

#include <string_view>

namespace velora {
namespace {

// The table of 2001. Sources: names as used in Czech schools, kept as the
// table has always shown them, odd forms included ("Baryum" in Latin, "s
// Zäsium"); relative atomic masses are the IUPAC standard atomic weights of
// 2001 (whole numbers are mass numbers of long-lived isotopes);
// electronegativities are the catalogue's own values.
constexpr std::array<ElementRow, ElementCount> kRows = detail::numbered<std::size_t(ElementCount)>({{
    // period 1
    {"H", "Vodík", "Hydrogenium", "Hydrogen", "r Wasserstoff", 1.00794, " : :1s:1:", 2.15f},
    {"He", "Helium", "Helium", "Helium", "s Helium", 4.002602, " : :1s:2:", 0.0f},
    // period 2
    {"Li", "Lithium", "Lithium", "Lithium", "s Lithium", 6.941, "2:He:2s:1:", 0.95f},
    {"Be", "Beryllium", "Beryllium", "Beryllium", "s Beryllium", 9.012182, "2:He:2s:2:", 1.45f},
    {"B", "Bor", "Borum", "Boron", "r Bor", 10.811, "2:He:2s:2:2p:1:", 1.95f},
    {"C", "Uhlík", "Carboneum", "Carbon", "r Kohlenstoff", 12.0107, "2:He:2s:2:2p:2:", 2.5f},
    {"N", "Dusík", "Nitrogenium", "Nitrogen", "r Stickstoff", 14.0067, "2:He:2s:2:2p:3:", 3.0f},
    {"O", "Kyslík", "Oxygenium", "Oxygen", "r Sauerstoff", 15.9994, "2:He:2s:2:2p:4:", 3.05f},
    {"F", "Fluor", "Fluorum", "Fluorine", "r Fluor", 18.9984032, "2:He:2s:2:2p:5:", 4.0f},
    {"Ne", "Neon", "Neon", "Neon", "r Neon", 20.1797, "2:He:2s:2:2p:6:", 0.0f},
    // period 3
    {"Na", "Sodík", "Natrium", "Sodium", "r Natrium", 22.98977, "10:Ne:3s:1:", 0.9f},
    {"Mg", "Hořčík", "Magnesium", "Magnesium", "r Magnesium", 24.305, "10:Ne:3s:2:", 1.25f},
    {"Al", "Hliník", "Aluminium", "Aluminium", "r Aluminium", 26.981538, "10:Ne:3s:2:3p:1:", 1.5f},
    {"Si", "Křemík", "Silicium", "Silicon", "r Silizium", 28.0855, "10:Ne:3s:2:3p:2:", 2.25f},
    {"P", "Fosfor", "Phosphorum", "Phosphorus", "r Phosphor", 30.973761, "10:Ne:3s:2:3p:3:", 2.15f},
    {"S", "Síra", "Sulfur", "Sulfur", "e Schwefel", 32.065, "10:Ne:3s:2:3p:4:", 2.6f},
    {"Cl", "Chlor", "Chlorum", "Chlorine", "r Chlor", 35.453, "10:Ne:3s:2:3p:5:", 3.0f},
    {"Ar", "Argon", "Argon", "Argon", "r Argon", 39.948, "10:Ne:3s:2:3p:6:", 0.0f},
    // period 4
    {"K", "Draslík", "Kalium", "Potassium", "s Kalium", 39.0983, "18:Ar:4s:1:", 0.85f},
    {"Ca", "Vápník", "Calcium", "Calcium", "r Kalzium", 40.078, "18:Ar:4s:2:", 1.0f},
    {"Sc", "Skandium", "Scandium", "Scandium", "s Scandium", 44.95591, "18:Ar:4s:2:3d:1:", 1.35f},
    {"Ti", "Titan", "Titanium", "Titanium", "r Titan", 47.867, "18:Ar:4s:2:3d:2:", 1.6f},
    {"V", "Vanad", "Vanadium", "Vanadium", "r Vanadin", 50.9415, "18:Ar:4s:2:3d:3:", 1.9f},
    {"Cr", "Chrom", "Chromium", "Chromium", "r Chrom", 51.9961, "18:Ar:4s:1:3d:5:", 2.2f},
    {"Mn", "Mangan", "Manganum", "Manganese", "r Mangan", 54.938049, "18:Ar:4s:2:3d:5:", 2.5f},
    {"Fe", "Železo", "Ferrum", "Iron", "s Eisen", 55.845, "18:Ar:4s:2:3d:6:", 1.8f},
    {"Co", "Kobalt", "Cobaltum", "Cobalt", "r Kobalt", 58.9332, "18:Ar:4s:2:3d:7:", 1.8f},
    {"Ni", "Nikl", "Niccolum", "Nickel", "r Nickel", 58.6934, "18:Ar:4s:2:3d:8:", 1.8f},
    {"Cu", "Měď", "Cuprum", "Copper", "e Kupfer", 63.546, "18:Ar:4s:1:3d:10:", 2.0f},
    {"Zn", "Zinek", "Zincum", "Zinc", "r Zink", 65.409, "18:Ar:4s:2:3d:10:", 1.6f},
    {"Ga", "Gallium", "Gallium", "Gallium", "r Gallium", 69.723, "18:Ar:4s:2:3d:10:4p:1:", 1.6f},
    {"Ge", "Germanium", "Germanium", "Germanium", "s Germanium", 72.64, "18:Ar:4s:2:3d:10:4p:2:", 2.0f},
    {"As", "Arsen", "Arsenicum", "Arsenic", "r Arsenic", 74.9216, "18:Ar:4s:2:3d:10:4p:3:", 2.0f},
    {"Se", "Selen", "Selenium", "Selenium", "r Selen", 78.96, "18:Ar:4s:2:3d:10:4p:4:", 2.4f},
    {"Br", "Brom", "Bromum", "Bromine", "r Brom", 79.904, "18:Ar:4s:2:3d:10:4p:5:", 2.8f},
    {"Kr", "Krypton", "Krypton", "Krypton", "r Krypton", 83.798, "18:Ar:4s:2:3d:10:4p:6:", 0.0f},
    // period 5
    {"Rb", "Rubidium", "Rubidium", "Rubidium", "s Rubidium", 85.4678, "36:Kr:5s:1:", 0.8f},
    {"Sr", "Stroncium", "Strontium", "Strontium", "s Strontium", 87.62, "36:Kr:5s:2:", 0.95f},
    {"Y", "Yttrium", "Yttrium", "Yttrium", "s Yttrium", 88.90585, "36:Kr:5s:2:4d:1:", 1.25f},
    {"Zr", "Zirkonium", "Zirconium", "Zirconium", "s Zirkonium", 91.224, "36:Kr:5s:2:4d:2:", 1.5f},
    {"Nb", "Niob", "Niobium", "Niobium", "r Niob", 92.90638, "36:Kr:5s:1:4d:4:", 1.8f},
    {"Mo", "Molybden", "Molybdenum", "Molybdenum", "r Molybdän", 95.94, "36:Kr:5s:1:4d:5:", 2.1f},
    {"Tc", "Technecium", "Technetium", "Technetium", "s Technetium", 98.0, "36:Kr:5s:2:4d:5:", 2.1f},
    {"Ru", "Ruthenium", "Ruthenium", "Ruthenium", "s Ruthenium", 101.07, "36:Kr:5s:1:4d:7:", 2.0f},
    {"Rh", "Rhodium", "Rhodium", "Rhodium", "s Rhodium", 102.9055, "36:Kr:5s:1:4d:8:", 2.1f},
    {"Pd", "Palladium", "Palladium", "Palladium", "s Palladium", 106.42, "36:Kr:5s:0:4d:10:", 2.1f},
    {"Ag", "Stříbro", "Argentum", "Silver", "s Silber", 107.8682, "36:Kr:5s:1:4d:10:", 1.9f},
    {"Cd", "Kadmium", "Cadmium", "Cadmium", "s Cadmium", 112.411, "36:Kr:5s:2:4d:10:", 1.7f},
    {"In", "Indium", "Indium", "Indium", "s Indium", 114.818, "36:Kr:5s:2:4d:10:5p:1:", 1.7f},
    {"Sn", "Cín", "Stannum", "Tin", "r Zinn", 118.71, "36:Kr:5s:2:4d:10:5p:2:", 1.9f},
    {"Sb", "Antimon", "Stibium", "Antimony", "r Antimon", 121.76, "36:Kr:5s:2:4d:10:5p:3:", 2.1f},
    {"Te", "Tellur", "Tellurium", "Tellurium", "r Tellur", 127.6, "36:Kr:5s:2:4d:10:5p:4:", 2.1f},
    {"I", "Jod", "Iodum", "Iodine", "r Jod", 126.90447, "36:Kr:5s:2:4d:10:5p:5:", 2.45f},
    {"Xe", "Xenon", "Xenon", "Xenon", "s Xenon", 131.293, "36:Kr:5s:2:4d:10:5p:6:", 0.0f},
    // period 6
    {"Cs", "Cesium", "Cesium", "Cesium", "s Zäsium", 132.90545, "54:Xe:6s:1:", 0.75f},
    {"Ba", "Baryum", "Baryum", "Barium", "s Barium", 137.327, "54:Xe:6s:2:", 0.9f},
    {"La", "Lanthan", "Lanthanum", "Lanthanum", "r Lanthan", 138.9055, "54:Xe:6s:2:5d:1:", 1.2f},
    {"Ce", "Cer", "Cerium", "Cerium", "r Zer", 140.116, "54:Xe:6s:2:4f:2:", 1.3f},
    {"Pr", "Praseodym", "Praseodymium", "Praseodymium", "r Praseodym", 140.90765, "54:Xe:6s:2:4f:3:", 1.3f},
    {"Nd", "Neodym", "Neodymium", "Neodymum", "r Neodym", 144.24, "54:Xe:6s:2:4f:4:", 1.3f},
    {"Pm", "Promethium", "Promethium", "Promethium", "s Promethium", 145.0, "54:Xe:6s:2:4f:5:", 1.3f},
    {"Sm", "Samarium", "Samarium", "Samarium", "s Samarium", 150.36, "54:Xe:6s:2:4f:6:", 1.3f},
    {"Eu", "Europium", "Europium", "Europium", "s Europium", 151.964, "54:Xe:6s:2:4f:7:", 1.3f},
    {"Gd", "Gadolinium", "Gadolinium", "Gadolinium", "s Gadolinium", 157.25, "54:Xe:6s:2:4f:7:5d:1:", 1.3f},
    {"Tb", "Terbium", "Terbium", "Terbium", "s Terbium", 158.92534, "54:Xe:6s:2:4f:9:", 1.3f},
    {"Dy", "Dysprosium", "Dysprosium", "Dysprosium", "s Dysprosium", 162.5, "54:Xe:6s:2:4f:10:", 1.3f},
    {"Ho", "Holmium", "Holmium", "Holmium", "s Holmium", 164.93032, "54:Xe:6s:2:4f:11:", 1.3f},
    {"Er", "Erbium", "Erbium", "Erbium", "s Erbium", 167.259, "54:Xe:6s:2:4f:12:", 1.3f},
    {"Tm", "Thulium", "Thulium", "Thulium", "s Thulium", 168.93421, "54:Xe:6s:2:4f:13:", 1.3f},
    {"Yb", "Ytterbium", "Ytterbium", "Ytterbium", "s Ytterbium", 173.04, "54:Xe:6s:2:4f:14:", 1.3f},
    {"Lu", "Lutecium", "Lutecium", "Lutetium", "s Lutetium", 174.967, "54:Xe:6s:2:4f:14:5d:1:", 1.3f},
    {"Hf", "Hafnium", "Hafnium", "Hafnium", "s Hafnium", 178.49, "54:Xe:6s:2:4f:14:5d:2:", 1.4f},
    {"Ta", "Tantal", "Tantalum", "Tantalum", "r Tantal", 180.9479, "54:Xe:6s:2:4f:14:5d:3:", 1.7f},
    {"W", "Wolfram", "Wolframium", "Tungsten", "r Wolfram", 183.84, "54:Xe:6s:2:4f:14:5d:4:", 2.0f},
    {"Re", "Rhenium", "Rhenium", "Rhenium", "s Rhenium", 186.207, "54:Xe:6s:2:4f:14:5d:5:", 2.2f},
    {"Os", "Osmium", "Osmium", "Osmium", "s Osmium", 190.23, "54:Xe:6s:2:4f:14:5d:6:", 2.1f},
    {"Ir", "Iridium", "Iridium", "Iridium", "s Iridium", 192.217, "54:Xe:6s:2:4f:14:5d:7:", 2.1f},
    {"Pt", "Platina", "Platinum", "Platinum", "e Platin", 195.078, "54:Xe:6s:1:4f:14:5d:9:", 2.2f},
    {"Au", "Zlato", "Aurum", "Gold", "s Gold", 196.96655, "54:Xe:6s:1:4f:14:5d:10:", 2.3f},
    {"Hg", "Rtuť", "Hydrargyrum", "Mercury", "e Quecksilber", 200.59, "54:Xe:6s:2:4f:14:5d:10:", 1.8f},
    {"Tl", "Thallium", "Thallium", "Thallium", "s Thallium", 204.3833, "54:Xe:6s:2:4f:14:5d:10:6p:1:", 1.9f},
    {"Pb", "Olovo", "Plumbum", "Lead", "s Blei", 207.2, "54:Xe:6s:2:4f:14:5d:10:6p:2:", 1.8f},
    {"Bi", "Bismut", "Bismuthum", "Bismuth", "r Wismut", 208.98038, "54:Xe:6s:2:4f:14:5d:10:6p:3:", 1.8f},
    {"Po", "Polonium", "Polonium", "Polonium", "s Polonium", 209.0, "54:Xe:6s:2:4f:14:5d:10:6p:4:", 2.0f},
    {"At", "Astat", "Astatium", "Astatine", "r Astatin", 210.0, "54:Xe:6s:2:4f:14:5d:10:6p:5:", 2.2f},
    {"Rn", "Radon", "Radon", "Radon", "r Radon", 222.0, "54:Xe:6s:2:4f:14:5d:10:6p:6:", 0.0f},
    // period 7
    {"Fr", "Francium", "Francium", "Francium", "s Francium", 223.0, "86:Rn:7s:1:", 0.7f},
    {"Ra", "Radium", "Radium", "Radium", "s Radium", 226.0, "86:Rn:7s:2:", 0.9f},
    {"Ac", "Aktinium", "Actinium", "Actinium", "s Akinium", 227.0, "86:Rn:7s:2:6d:1:", 1.1f},
    {"Th", "Thorium", "Thorium", "Thorium", "s Thorium", 232.0381, "86:Rn:7s:2:5f:0:6d:2:", 1.3f},
    {"Pa", "Protaktinium", "Protactinium", "Protactinium", "s Protaktiniu", 231.03588, "86:Rn:7s:2:5f:2:6d:1:", 1.3f},
    {"U", "Uran", "Uranium", "Uranium", "r Uran", 238.02891, "86:Rn:7s:2:5f:3:6d:1:", 1.3f},
    {"Np", "Neptunium", "Neptunium", "Neptunium", "s Neptunium", 237.0, "86:Rn:7s:2:5f:4:6d:1:", 1.3f},
    {"Pu", "Plutonium", "Plutonium", "Plutonium", "s Plutonium", 244.0, "86:Rn:7s:2:5f:6:", 1.3f},
    {"Am", "Americium", "Americium", "Americium", "s Amerizium", 243.0, "86:Rn:7s:2:5f:7:", 1.3f},
    {"Cm", "Curium", "Curium", "Curium", "s Curium", 247.0, "86:Rn:7s:2:5f:7:6d:1:", 1.3f},
    {"Bk", "Berkelium", "Berkelium", "Berkelium", "s Berkelium", 247.0, "86:Rn:7s:2:5f:9:", 1.3f},
    {"Cf", "Kalifornium", "Californium", "Californium", "s Californium", 251.0, "86:Rn:7s:2:5f:10:", 1.3f},
    {"Es", "Einsteinium", "Einsteinium", "Einsteinium", "s Einsteinium", 252.0, "86:Rn:7s:2:5f:11:", 1.3f},
    {"Fm", "Fermium", "Fermium", "Fermium", "s Fermium", 257.0, "86:Rn:7s:2:5f:12:", 1.3f},
    {"Md", "Mendelevium", "Mendelevium", "Mendelevium", "s Mendelevium", 258.0, "86:Rn:7s:2:5f:13:", 1.3f},
    {"No", "Nobelium", "Nobelium", "Nobelium", "s Nobelium", 259.0, "86:Rn:7s:2:5f:14:", 1.3f},
    {"Lr", "Lawrencium", "Laurentium", "Laurentium", "s Laurentium", 262.0, "86:Rn:7s:2:5f:14:6d:1:", 0.0f},
    {"Rf", "Rutherfordium", "Rutherfordium", "Rutherfordium", "s Rutherfordium", 261.0, "86:Rn:7s:2:5f:14:6d:2:", 0.0f},
    {"Db", "Dubnium", "Dubnium", "Dubnium", "s Dubnium", 262.0, "", 0.0f},
    {"Sg", "Seaborgium", "Seaborgium", "Seaborgium", "s Seaborgium", 263.0, "", 0.0f},
    {"Bh", "Bohrium", "Bohrium", "Bohrium", "s Bohrium", 262.0, "", 0.0f},
    {"Hs", "Hassium", "Hassium", "Hassium", "s Hassium", 265.0, "", 0.0f},
    {"Mt", "Meitnerium", "Meitnerium", "Meitnerium", "s Meitnerium", 266.0, "", 0.0f},
}});

static_assert(detail::everyRowFilled(kRows), "the catalogue must have one row per element");
static_assert(std::string_view(kRows.front().symbol) == "H");
static_assert(std::string_view(kRows.back().symbol) == "Mt");
static_assert(kRows.back().protonNumber == ElementCount);

}  // namespace

const std::array<ElementRow, ElementCount>& catalogue() { return kRows; }

std::span<const ElementRow> catalogue(TableEdition edition) {
    if (edition == TableEdition::Current) return detail::currentRows();
    return kRows;
}

const ElementRow* elementRow(int z, TableEdition edition) {
    return isElement(z, edition) ? &catalogue(edition)[std::size_t(z - 1)] : nullptr;
}

void lookUpElement(int z, Element& element, TableEdition edition) {
    element.protonNumber = static_cast<std::int16_t>(z);
    const ElementRow* r = elementRow(z, edition);
    if (!r) return;
    element.latinName = QString::fromUtf8(r->latinName);
    element.englishName = QString::fromUtf8(r->englishName);
    element.germanName = QString::fromUtf8(r->germanName);
    element.atomicMass = r->atomicMass;
    element.massFigures = r->massFigures ? QString::fromLatin1(r->massFigures) : QString();
    element.configuration = QString::fromUtf8(r->configuration);
    element.electronegativity = r->electronegativity;
}

QString elementSymbol(int z, TableEdition edition) {
    const ElementRow* r = elementRow(z, edition);
    return r ? QString::fromUtf8(r->symbol) : QString();
}

QString elementName(int z, TableEdition edition) {
    const ElementRow* r = elementRow(z, edition);
    return r ? QString::fromUtf8(r->name) : QString();
}

}  // namespace velora
