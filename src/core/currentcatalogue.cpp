// Today's table: the 118 named elements.
//
// Sources, column by column:
// - symbol and the four names: the IUPAC names of 2016 for 113, 115, 117 and
//   118, and for every element the forms in use today: the Czech names of
//   Czech chemical nomenclature, the Latin names of the Czech school tables,
//   the English names as IUPAC spells them ("Caesium", "Aluminium",
//   "Sulfur"), the German names with the article letter as German grammar
//   has it (der for the "-stoff" elements, Phosphor and Schwefel, das for all
//   others);
// - relative atomic mass: the CIAAW standard atomic weights 2021, abridged to
//   five significant figures (Prohaska et al., Pure Appl. Chem. 94 (2022)
//   573), written as that table prints them, trailing zeros included
//   ("20.180"); for the elements CIAAW gives as an interval, its conventional
//   value (H 1.008, C 12.011, Cl 35.45, ...). Elements without a standard
//   atomic weight carry the mass number of their longest-lived known
//   isotope, a whole number, after the NUBASE2020 evaluation (Kondev et al.,
//   Chin. Phys. C 45 (2021) 030001), for hassium 271Hs as measured since;
// - configuration: hydrogen to lawrencium, the ground states of the NIST
//   Atomic Spectra Database (Kramida et al., NIST ASD, "Ground levels and
//   ionization energies for the neutral atoms"), written in the order of the
//   2001 table (ns, (n-2)f, (n-1)d, np); the Blue Obelisk data repository
//   (Debian's bodr, bo:electronicConfiguration) agrees but for its misprints
//   of niobium and technetium. Rutherfordium to oganesson by the filling rule
//   of the regular rows, a prediction, as none has been measured;
// - electronegativity: the Pauling values of the Blue Obelisk data
//   repository (Debian's bodr, elements.xml, bo:electronegativityPauling);
//   0 where it has none.
#include "cataloguerows.h"

#include <string_view>

namespace velora {
namespace {

// A row as the sources print it; the mass is a text, so that its figures stay.
struct SourceRow {
    const char* symbol;
    const char* name;
    const char* latinName;
    const char* englishName;
    const char* germanName;
    const char* mass;
    const char* configuration;
    float electronegativity;
};

// The value of a plain decimal text ("20.180", "97"): the digits as a whole
// number divided by a power of ten, both exact in a double, so the quotient
// is the double nearest the text, as the literal would give.
constexpr double decimalValue(const char* text) {
    double digits = 0.0;
    double scale = 1.0;
    bool fraction = false;
    for (const char* c = text; *c; ++c) {
        if (*c == '.') {
            fraction = true;
            continue;
        }
        digits = digits * 10.0 + double(*c - '0');
        if (fraction) scale *= 10.0;
    }
    return digits / scale;
}

constexpr bool isDecimal(const char* text) {
    int dots = 0, digits = 0;
    for (const char* c = text; *c; ++c) {
        if (*c == '.')
            ++dots;
        else if (*c >= '0' && *c <= '9')
            ++digits;
        else
            return false;
    }
    return dots <= 1 && digits > 0 && text[0] != '.';
}

template <std::size_t N>
constexpr std::array<ElementRow, N> fromSource(const std::array<SourceRow, N>& rows) {
    std::array<ElementRow, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        const SourceRow& r = rows[i];
        out[i] = ElementRow{r.symbol, r.name, r.latinName, r.englishName, r.germanName, decimalValue(r.mass),
                            r.configuration, r.electronegativity, 0, r.mass};
    }
    return out;
}

template <std::size_t N>
constexpr bool everyMassDecimal(const std::array<SourceRow, N>& rows) {
    for (const SourceRow& r : rows)
        if (!r.mass || !isDecimal(r.mass)) return false;
    return true;
}

constexpr std::array<SourceRow, CurrentElementCount> kSourceRows{{
    // period 1
    {"H", "Vodík", "Hydrogenium", "Hydrogen", "r Wasserstoff", "1.008", " : :1s:1:", 2.2f},
    {"He", "Helium", "Helium", "Helium", "s Helium", "4.0026", " : :1s:2:", 0.0f},
    // period 2
    {"Li", "Lithium", "Lithium", "Lithium", "s Lithium", "6.94", "2:He:2s:1:", 0.98f},
    {"Be", "Beryllium", "Beryllium", "Beryllium", "s Beryllium", "9.0122", "2:He:2s:2:", 1.57f},
    {"B", "Bor", "Borum", "Boron", "s Bor", "10.81", "2:He:2s:2:2p:1:", 2.04f},
    {"C", "Uhlík", "Carboneum", "Carbon", "r Kohlenstoff", "12.011", "2:He:2s:2:2p:2:", 2.55f},
    {"N", "Dusík", "Nitrogenium", "Nitrogen", "r Stickstoff", "14.007", "2:He:2s:2:2p:3:", 3.04f},
    {"O", "Kyslík", "Oxygenium", "Oxygen", "r Sauerstoff", "15.999", "2:He:2s:2:2p:4:", 3.44f},
    {"F", "Fluor", "Fluorum", "Fluorine", "s Fluor", "18.998", "2:He:2s:2:2p:5:", 3.98f},
    {"Ne", "Neon", "Neon", "Neon", "s Neon", "20.180", "2:He:2s:2:2p:6:", 0.0f},
    // period 3
    {"Na", "Sodík", "Natrium", "Sodium", "s Natrium", "22.990", "10:Ne:3s:1:", 0.93f},
    {"Mg", "Hořčík", "Magnesium", "Magnesium", "s Magnesium", "24.305", "10:Ne:3s:2:", 1.31f},
    {"Al", "Hliník", "Aluminium", "Aluminium", "s Aluminium", "26.982", "10:Ne:3s:2:3p:1:", 1.61f},
    {"Si", "Křemík", "Silicium", "Silicon", "s Silizium", "28.085", "10:Ne:3s:2:3p:2:", 1.9f},
    {"P", "Fosfor", "Phosphorum", "Phosphorus", "r Phosphor", "30.974", "10:Ne:3s:2:3p:3:", 2.19f},
    {"S", "Síra", "Sulfur", "Sulfur", "r Schwefel", "32.06", "10:Ne:3s:2:3p:4:", 2.58f},
    {"Cl", "Chlor", "Chlorum", "Chlorine", "s Chlor", "35.45", "10:Ne:3s:2:3p:5:", 3.16f},
    {"Ar", "Argon", "Argon", "Argon", "s Argon", "39.95", "10:Ne:3s:2:3p:6:", 0.0f},
    // period 4
    {"K", "Draslík", "Kalium", "Potassium", "s Kalium", "39.098", "18:Ar:4s:1:", 0.82f},
    {"Ca", "Vápník", "Calcium", "Calcium", "s Kalzium", "40.078", "18:Ar:4s:2:", 1.0f},
    {"Sc", "Skandium", "Scandium", "Scandium", "s Scandium", "44.956", "18:Ar:4s:2:3d:1:", 1.36f},
    {"Ti", "Titan", "Titanium", "Titanium", "s Titan", "47.867", "18:Ar:4s:2:3d:2:", 1.54f},
    {"V", "Vanad", "Vanadium", "Vanadium", "s Vanadium", "50.942", "18:Ar:4s:2:3d:3:", 1.63f},
    {"Cr", "Chrom", "Chromium", "Chromium", "s Chrom", "51.996", "18:Ar:4s:1:3d:5:", 1.66f},
    {"Mn", "Mangan", "Manganum", "Manganese", "s Mangan", "54.938", "18:Ar:4s:2:3d:5:", 1.55f},
    {"Fe", "Železo", "Ferrum", "Iron", "s Eisen", "55.845", "18:Ar:4s:2:3d:6:", 1.83f},
    {"Co", "Kobalt", "Cobaltum", "Cobalt", "s Kobalt", "58.933", "18:Ar:4s:2:3d:7:", 1.88f},
    {"Ni", "Nikl", "Niccolum", "Nickel", "s Nickel", "58.693", "18:Ar:4s:2:3d:8:", 1.91f},
    {"Cu", "Měď", "Cuprum", "Copper", "s Kupfer", "63.546", "18:Ar:4s:1:3d:10:", 1.9f},
    {"Zn", "Zinek", "Zincum", "Zinc", "s Zink", "65.38", "18:Ar:4s:2:3d:10:", 1.65f},
    {"Ga", "Gallium", "Gallium", "Gallium", "s Gallium", "69.723", "18:Ar:4s:2:3d:10:4p:1:", 1.81f},
    {"Ge", "Germanium", "Germanium", "Germanium", "s Germanium", "72.630", "18:Ar:4s:2:3d:10:4p:2:", 2.01f},
    {"As", "Arsen", "Arsenicum", "Arsenic", "s Arsen", "74.922", "18:Ar:4s:2:3d:10:4p:3:", 2.18f},
    {"Se", "Selen", "Selenium", "Selenium", "s Selen", "78.971", "18:Ar:4s:2:3d:10:4p:4:", 2.55f},
    {"Br", "Brom", "Bromum", "Bromine", "s Brom", "79.904", "18:Ar:4s:2:3d:10:4p:5:", 2.96f},
    {"Kr", "Krypton", "Krypton", "Krypton", "s Krypton", "83.798", "18:Ar:4s:2:3d:10:4p:6:", 3.0f},
    // period 5
    {"Rb", "Rubidium", "Rubidium", "Rubidium", "s Rubidium", "85.468", "36:Kr:5s:1:", 0.82f},
    {"Sr", "Stroncium", "Strontium", "Strontium", "s Strontium", "87.62", "36:Kr:5s:2:", 0.95f},
    {"Y", "Yttrium", "Yttrium", "Yttrium", "s Yttrium", "88.906", "36:Kr:5s:2:4d:1:", 1.22f},
    {"Zr", "Zirkonium", "Zirconium", "Zirconium", "s Zirkonium", "91.224", "36:Kr:5s:2:4d:2:", 1.33f},
    {"Nb", "Niob", "Niobium", "Niobium", "s Niob", "92.906", "36:Kr:5s:1:4d:4:", 1.6f},
    {"Mo", "Molybden", "Molybdenum", "Molybdenum", "s Molybdän", "95.95", "36:Kr:5s:1:4d:5:", 2.16f},
    {"Tc", "Technecium", "Technetium", "Technetium", "s Technetium", "97", "36:Kr:5s:2:4d:5:", 1.9f},
    {"Ru", "Ruthenium", "Ruthenium", "Ruthenium", "s Ruthenium", "101.07", "36:Kr:5s:1:4d:7:", 2.2f},
    {"Rh", "Rhodium", "Rhodium", "Rhodium", "s Rhodium", "102.91", "36:Kr:5s:1:4d:8:", 2.28f},
    {"Pd", "Palladium", "Palladium", "Palladium", "s Palladium", "106.42", "36:Kr:5s:0:4d:10:", 2.2f},
    {"Ag", "Stříbro", "Argentum", "Silver", "s Silber", "107.87", "36:Kr:5s:1:4d:10:", 1.93f},
    {"Cd", "Kadmium", "Cadmium", "Cadmium", "s Cadmium", "112.41", "36:Kr:5s:2:4d:10:", 1.69f},
    {"In", "Indium", "Indium", "Indium", "s Indium", "114.82", "36:Kr:5s:2:4d:10:5p:1:", 1.78f},
    {"Sn", "Cín", "Stannum", "Tin", "s Zinn", "118.71", "36:Kr:5s:2:4d:10:5p:2:", 1.96f},
    {"Sb", "Antimon", "Stibium", "Antimony", "s Antimon", "121.76", "36:Kr:5s:2:4d:10:5p:3:", 2.05f},
    {"Te", "Tellur", "Tellurium", "Tellurium", "s Tellur", "127.60", "36:Kr:5s:2:4d:10:5p:4:", 2.1f},
    {"I", "Jod", "Iodum", "Iodine", "s Jod", "126.90", "36:Kr:5s:2:4d:10:5p:5:", 2.66f},
    {"Xe", "Xenon", "Xenon", "Xenon", "s Xenon", "131.29", "36:Kr:5s:2:4d:10:5p:6:", 2.6f},
    // period 6
    {"Cs", "Cesium", "Caesium", "Caesium", "s Cäsium", "132.91", "54:Xe:6s:1:", 0.79f},
    {"Ba", "Baryum", "Barium", "Barium", "s Barium", "137.33", "54:Xe:6s:2:", 0.89f},
    {"La", "Lanthan", "Lanthanum", "Lanthanum", "s Lanthan", "138.91", "54:Xe:6s:2:5d:1:", 1.1f},
    {"Ce", "Cer", "Cerium", "Cerium", "s Cer", "140.12", "54:Xe:6s:2:4f:1:5d:1:", 1.12f},
    {"Pr", "Praseodym", "Praseodymium", "Praseodymium", "s Praseodym", "140.91", "54:Xe:6s:2:4f:3:", 1.13f},
    {"Nd", "Neodym", "Neodymium", "Neodymium", "s Neodym", "144.24", "54:Xe:6s:2:4f:4:", 1.14f},
    {"Pm", "Promethium", "Promethium", "Promethium", "s Promethium", "145", "54:Xe:6s:2:4f:5:", 0.0f},
    {"Sm", "Samarium", "Samarium", "Samarium", "s Samarium", "150.36", "54:Xe:6s:2:4f:6:", 1.17f},
    {"Eu", "Europium", "Europium", "Europium", "s Europium", "151.96", "54:Xe:6s:2:4f:7:", 0.0f},
    {"Gd", "Gadolinium", "Gadolinium", "Gadolinium", "s Gadolinium", "157.25", "54:Xe:6s:2:4f:7:5d:1:", 1.2f},
    {"Tb", "Terbium", "Terbium", "Terbium", "s Terbium", "158.93", "54:Xe:6s:2:4f:9:", 0.0f},
    {"Dy", "Dysprosium", "Dysprosium", "Dysprosium", "s Dysprosium", "162.50", "54:Xe:6s:2:4f:10:", 1.22f},
    {"Ho", "Holmium", "Holmium", "Holmium", "s Holmium", "164.93", "54:Xe:6s:2:4f:11:", 1.23f},
    {"Er", "Erbium", "Erbium", "Erbium", "s Erbium", "167.26", "54:Xe:6s:2:4f:12:", 1.24f},
    {"Tm", "Thulium", "Thulium", "Thulium", "s Thulium", "168.93", "54:Xe:6s:2:4f:13:", 1.25f},
    {"Yb", "Ytterbium", "Ytterbium", "Ytterbium", "s Ytterbium", "173.05", "54:Xe:6s:2:4f:14:", 0.0f},
    {"Lu", "Lutecium", "Lutetium", "Lutetium", "s Lutetium", "174.97", "54:Xe:6s:2:4f:14:5d:1:", 1.27f},
    {"Hf", "Hafnium", "Hafnium", "Hafnium", "s Hafnium", "178.49", "54:Xe:6s:2:4f:14:5d:2:", 1.3f},
    {"Ta", "Tantal", "Tantalum", "Tantalum", "s Tantal", "180.95", "54:Xe:6s:2:4f:14:5d:3:", 1.5f},
    {"W", "Wolfram", "Wolframium", "Tungsten", "s Wolfram", "183.84", "54:Xe:6s:2:4f:14:5d:4:", 2.36f},
    {"Re", "Rhenium", "Rhenium", "Rhenium", "s Rhenium", "186.21", "54:Xe:6s:2:4f:14:5d:5:", 1.9f},
    {"Os", "Osmium", "Osmium", "Osmium", "s Osmium", "190.23", "54:Xe:6s:2:4f:14:5d:6:", 2.2f},
    {"Ir", "Iridium", "Iridium", "Iridium", "s Iridium", "192.22", "54:Xe:6s:2:4f:14:5d:7:", 2.2f},
    {"Pt", "Platina", "Platinum", "Platinum", "s Platin", "195.08", "54:Xe:6s:1:4f:14:5d:9:", 2.28f},
    {"Au", "Zlato", "Aurum", "Gold", "s Gold", "196.97", "54:Xe:6s:1:4f:14:5d:10:", 2.54f},
    {"Hg", "Rtuť", "Hydrargyrum", "Mercury", "s Quecksilber", "200.59", "54:Xe:6s:2:4f:14:5d:10:", 2.0f},
    {"Tl", "Thallium", "Thallium", "Thallium", "s Thallium", "204.38", "54:Xe:6s:2:4f:14:5d:10:6p:1:", 1.62f},
    {"Pb", "Olovo", "Plumbum", "Lead", "s Blei", "207.2", "54:Xe:6s:2:4f:14:5d:10:6p:2:", 2.33f},
    {"Bi", "Bismut", "Bismuthum", "Bismuth", "s Bismut", "208.98", "54:Xe:6s:2:4f:14:5d:10:6p:3:", 2.02f},
    {"Po", "Polonium", "Polonium", "Polonium", "s Polonium", "209", "54:Xe:6s:2:4f:14:5d:10:6p:4:", 2.0f},
    {"At", "Astat", "Astatium", "Astatine", "s Astat", "210", "54:Xe:6s:2:4f:14:5d:10:6p:5:", 2.2f},
    {"Rn", "Radon", "Radon", "Radon", "s Radon", "222", "54:Xe:6s:2:4f:14:5d:10:6p:6:", 0.0f},
    // period 7
    {"Fr", "Francium", "Francium", "Francium", "s Francium", "223", "86:Rn:7s:1:", 0.7f},
    {"Ra", "Radium", "Radium", "Radium", "s Radium", "226", "86:Rn:7s:2:", 0.9f},
    {"Ac", "Aktinium", "Actinium", "Actinium", "s Actinium", "227", "86:Rn:7s:2:6d:1:", 1.1f},
    {"Th", "Thorium", "Thorium", "Thorium", "s Thorium", "232.04", "86:Rn:7s:2:5f:0:6d:2:", 1.3f},
    {"Pa", "Protaktinium", "Protactinium", "Protactinium", "s Protactinium", "231.04", "86:Rn:7s:2:5f:2:6d:1:", 1.5f},
    {"U", "Uran", "Uranium", "Uranium", "s Uran", "238.03", "86:Rn:7s:2:5f:3:6d:1:", 1.38f},
    {"Np", "Neptunium", "Neptunium", "Neptunium", "s Neptunium", "237", "86:Rn:7s:2:5f:4:6d:1:", 1.36f},
    {"Pu", "Plutonium", "Plutonium", "Plutonium", "s Plutonium", "244", "86:Rn:7s:2:5f:6:", 1.28f},
    {"Am", "Americium", "Americium", "Americium", "s Americium", "243", "86:Rn:7s:2:5f:7:", 1.3f},
    {"Cm", "Curium", "Curium", "Curium", "s Curium", "247", "86:Rn:7s:2:5f:7:6d:1:", 1.3f},
    {"Bk", "Berkelium", "Berkelium", "Berkelium", "s Berkelium", "247", "86:Rn:7s:2:5f:9:", 1.3f},
    {"Cf", "Kalifornium", "Californium", "Californium", "s Californium", "251", "86:Rn:7s:2:5f:10:", 1.3f},
    {"Es", "Einsteinium", "Einsteinium", "Einsteinium", "s Einsteinium", "252", "86:Rn:7s:2:5f:11:", 1.3f},
    {"Fm", "Fermium", "Fermium", "Fermium", "s Fermium", "257", "86:Rn:7s:2:5f:12:", 1.3f},
    {"Md", "Mendelevium", "Mendelevium", "Mendelevium", "s Mendelevium", "258", "86:Rn:7s:2:5f:13:", 1.3f},
    {"No", "Nobelium", "Nobelium", "Nobelium", "s Nobelium", "259", "86:Rn:7s:2:5f:14:", 1.3f},
    {"Lr", "Lawrencium", "Lawrencium", "Lawrencium", "s Lawrencium", "266", "86:Rn:7s:2:5f:14:7p:1:", 0.0f},
    {"Rf", "Rutherfordium", "Rutherfordium", "Rutherfordium", "s Rutherfordium", "267", "86:Rn:7s:2:5f:14:6d:2:", 0.0f},
    {"Db", "Dubnium", "Dubnium", "Dubnium", "s Dubnium", "268", "86:Rn:7s:2:5f:14:6d:3:", 0.0f},
    {"Sg", "Seaborgium", "Seaborgium", "Seaborgium", "s Seaborgium", "269", "86:Rn:7s:2:5f:14:6d:4:", 0.0f},
    {"Bh", "Bohrium", "Bohrium", "Bohrium", "s Bohrium", "270", "86:Rn:7s:2:5f:14:6d:5:", 0.0f},
    {"Hs", "Hassium", "Hassium", "Hassium", "s Hassium", "271", "86:Rn:7s:2:5f:14:6d:6:", 0.0f},
    {"Mt", "Meitnerium", "Meitnerium", "Meitnerium", "s Meitnerium", "278", "86:Rn:7s:2:5f:14:6d:7:", 0.0f},
    {"Ds", "Darmstadtium", "Darmstadtium", "Darmstadtium", "s Darmstadtium", "281", "86:Rn:7s:2:5f:14:6d:8:", 0.0f},
    {"Rg", "Roentgenium", "Roentgenium", "Roentgenium", "s Roentgenium", "282", "86:Rn:7s:2:5f:14:6d:9:", 0.0f},
    {"Cn", "Kopernicium", "Copernicium", "Copernicium", "s Copernicium", "285", "86:Rn:7s:2:5f:14:6d:10:", 0.0f},
    {"Nh", "Nihonium", "Nihonium", "Nihonium", "s Nihonium", "286", "86:Rn:7s:2:5f:14:6d:10:7p:1:", 0.0f},
    {"Fl", "Flerovium", "Flerovium", "Flerovium", "s Flerovium", "289", "86:Rn:7s:2:5f:14:6d:10:7p:2:", 0.0f},
    {"Mc", "Moscovium", "Moscovium", "Moscovium", "s Moscovium", "290", "86:Rn:7s:2:5f:14:6d:10:7p:3:", 0.0f},
    {"Lv", "Livermorium", "Livermorium", "Livermorium", "s Livermorium", "293", "86:Rn:7s:2:5f:14:6d:10:7p:4:", 0.0f},
    {"Ts", "Tennessin", "Tennessinum", "Tennessine", "s Tenness", "294", "86:Rn:7s:2:5f:14:6d:10:7p:5:", 0.0f},
    {"Og", "Oganesson", "Oganesson", "Oganesson", "s Oganesson", "294", "86:Rn:7s:2:5f:14:6d:10:7p:6:", 0.0f},
}};

static_assert(everyMassDecimal(kSourceRows), "a mass is written as a plain decimal");

constexpr std::array<ElementRow, CurrentElementCount> kCurrentRows =
    detail::numbered<std::size_t(CurrentElementCount)>(fromSource(kSourceRows));

static_assert(decimalValue("20.180") == 20.180 && decimalValue("162.50") == 162.50 && decimalValue("97") == 97.0);
static_assert(detail::everyRowFilled(kCurrentRows), "today's table must have one row per element");
static_assert(std::string_view(kCurrentRows.front().symbol) == "H");
static_assert(std::string_view(kCurrentRows[ElementCount - 1].symbol) == "Mt");
static_assert(std::string_view(kCurrentRows.back().symbol) == "Og");
static_assert(kCurrentRows.back().protonNumber == CurrentElementCount);

}  // namespace

const std::array<ElementRow, CurrentElementCount>& detail::currentRows() { return kCurrentRows; }

}  // namespace velora
