// What the two tables of the catalogue are built with; for its own files only.
#pragma once

#include "catalogue.h"

#include <array>
#include <cstddef>

namespace velora::detail {

// Numbers the rows by their place, so that a table cannot disagree with the
// proton numbers.
template <std::size_t N>
constexpr std::array<ElementRow, N> numbered(std::array<ElementRow, N> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].protonNumber = std::int16_t(i + 1);
    return rows;
}

// A row left out would leave the last rows blank; a row too many does not compile.
template <std::size_t N>
constexpr bool everyRowFilled(const std::array<ElementRow, N>& rows) {
    for (const ElementRow& r : rows)
        if (!r.symbol || !r.name || !r.latinName || !r.englishName || !r.germanName || !r.configuration)
            return false;
    return true;
}

}  // namespace velora::detail
