// The element catalogue: the fixed data of the elements, one row each, in
// proton-number order, for each edition of the table: the 2001 table from
// hydrogen to meitnerium, and today's from hydrogen to oganesson. The sources
// of each table's columns are named beside its rows.
#pragma once

#include "tableedition.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>

namespace velora {

// One row of the catalogue. Texts are UTF-8.
struct ElementRow {
    const char* symbol;
    const char* name;           // Czech
    const char* latinName;
    const char* englishName;
    const char* germanName;     // article letter, a blank, the noun: "r Wasserstoff"
    double atomicMass;          // relative atomic mass, Ar
    const char* configuration;  // compact text, "18:Ar:4s:2:3d:6:"; empty for 105..109 of 2001
    float electronegativity;    // 0 = none given
    std::int16_t protonNumber = 0;  // set from the row's place
    // The mass as its source prints it, significant trailing zeros kept
    // ("20.180"); nullptr in the 2001 table, whose masses are written from
    // the number.
    const char* massFigures = nullptr;
};

// The record an element lookup fills: the element looked up last.
struct Element {
    std::int16_t protonNumber = 0;
    QString latinName;
    QString englishName;
    QString germanName;
    double atomicMass = 0.0;
    QString massFigures;  // empty where the table keeps none
    QString configuration;
    float electronegativity = 0.0f;
};

// The rows of the 2001 table.
const std::array<ElementRow, ElementCount>& catalogue();
// The rows of an edition: 109 or 118.
std::span<const ElementRow> catalogue(TableEdition edition);

// Row of proton number z; nullptr for anything but an element of the edition.
const ElementRow* elementRow(int z, TableEdition edition = TableEdition::Y2001);

// Sets element.protonNumber to the cell index z and, for an element, every
// other field from its row. For any other z (0 is the hidden cell) the other
// fields keep what they held, as the window's last lookup relies on.
void lookUpElement(int z, Element& element, TableEdition edition = TableEdition::Y2001);

// Empty for anything but an element of the edition.
QString elementSymbol(int z, TableEdition edition = TableEdition::Y2001);
QString elementName(int z, TableEdition edition = TableEdition::Y2001);  // Czech

namespace detail {
// Today's rows, kept in a file of their own.
const std::array<ElementRow, CurrentElementCount>& currentRows();
}  // namespace detail

}  // namespace velora
