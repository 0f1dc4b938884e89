// Oxidation-number table: for each of the twelve oxidation numbers -4..-1
// and +1..+8, the elements that commonly take it and those that take it only
// uncommonly. Fixed data, one table per edition (the 2001 table's, and
// today's with its source named beside it); rows are indexed 0..11 like the
// mode's buttons Ox0..Ox11. Every function taking lists takes the edition
// last and defaults to the 2001 table.
#pragma once

#include "tableedition.h"

#include <QList>
#include <QString>
#include <span>

namespace velora {

inline constexpr int OxidationRowCount = 12;

// Oxidation number of row n: n - 4 for 0..3, n - 3 for 4..11; 0 outside.
int oxidationNumber(int n);

// Button caption of row n: "– 4" … "– 1", "+ 1" … "+ 8" (en dash, blank, digit).
QString oxidationCaption(int n);

// Text of row n in an element's list: "–4" … "–1", "+1" … "+8" (no blank).
QString oxidationText(int n);

// The two lists of row n in table order; empty outside 0..11.
std::span<const int> commonOxidation(int n, TableEdition edition = TableEdition::Y2001);
std::span<const int> uncommonOxidation(int n, TableEdition edition = TableEdition::Y2001);

// Returns the common list of row n and replaces `uncommon` with its uncommon
// list, or with the single entry 0 (no element) when the row has none. For n
// outside 0..11 it returns nothing and leaves `uncommon` as it was; the
// caller keeps the uncommon list for the cell clicks that follow.
QList<int> oxidationRow(int n, QList<int>& uncommon, TableEdition edition = TableEdition::Y2001);

// All oxidation numbers of element z, ascending: the common ones after a
// leading blank, then two blanks and the uncommon ones in brackets; "– – –"
// when it takes none. Iron: " +2, +3"; manganese: " +2, +3, +4, +7  (+6)";
// an element with uncommon numbers only, krypton today: " (+2)".
// `uncommon` is left holding the uncommon list of the last row.
QString oxidationNumbersOf(int z, QList<int>& uncommon, TableEdition edition = TableEdition::Y2001);
QString oxidationNumbersOf(int z, TableEdition edition = TableEdition::Y2001);

}  // namespace velora
