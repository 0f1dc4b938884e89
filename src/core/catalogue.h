// The element catalogue: the fixed data of the elements from hydrogen to
// meitnerium, one row each, in proton-number order.
//
// Sources: names as used in Czech schools; relative atomic masses are the
// IUPAC standard atomic weights of 2001 (whole numbers are mass numbers of
// long-lived isotopes); electronegativities are the catalogue's own values.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace velora {

// Hydrogen to meitnerium. Every other count of cells and elements derives from it.
inline constexpr int ElementCount = 109;

constexpr bool isElement(int z) { return z >= 1 && z <= ElementCount; }

// One row of the catalogue. Texts are UTF-8.
struct ElementRow {
    const char* symbol;
    const char* name;           // Czech
    const char* latinName;
    const char* englishName;
    const char* germanName;     // article letter, a blank, the noun: "r Wasserstoff"
    double atomicMass;          // relative atomic mass, Ar
    const char* configuration;  // compact text, "18:Ar:4s:2:3d:6:"; empty for dubnium on
    float electronegativity;    // 0 = none given
    std::int16_t protonNumber = 0;  // set from the row's place
};

// The record an element lookup fills: the element looked up last.
struct Element {
    std::int16_t protonNumber = 0;
    QString latinName;
    QString englishName;
    QString germanName;
    double atomicMass = 0.0;
    QString configuration;
    float electronegativity = 0.0f;
};

const std::array<ElementRow, ElementCount>& catalogue();

// Row of proton number z; nullptr for anything but an element.
const ElementRow* elementRow(int z);

// Sets element.protonNumber to the cell index z and, for an element, every
// other field from its row. For any other z (0 is the hidden cell) the other
// fields keep what they held, as the window's last lookup relies on.
void lookUpElement(int z, Element& element);

QString elementSymbol(int z);  // empty for anything but an element
QString elementName(int z);    // Czech; empty for anything but an element

}  // namespace velora
