// The two tables the program can show: that of 2001, hydrogen to meitnerium
// with the atomic weights of 2001, and today's, the 118 named elements with
// the atomic weights of 2021. Every count of cells and elements derives from
// the edition; the 2001 table is the default everywhere.
#pragma once

namespace velora {

enum class TableEdition { Y2001, Current };

// Hydrogen to meitnerium: the elements of the 2001 table.
inline constexpr int ElementCount = 109;
// Hydrogen to oganesson: the elements of today's table.
inline constexpr int CurrentElementCount = 118;
// The most elements any table has; arrays indexed by proton number take this.
inline constexpr int MaxElementCount = CurrentElementCount;

constexpr int elementCount(TableEdition edition) {
    return edition == TableEdition::Current ? CurrentElementCount : ElementCount;
}

constexpr bool isElement(int z, TableEdition edition = TableEdition::Y2001) {
    return z >= 1 && z <= elementCount(edition);
}

}  // namespace velora
