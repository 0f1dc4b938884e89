// The board of the two tests: one state per element cell, held apart from
// the colours the window paints, so that no choice of colours (a black cell
// background, one equal to the window's) can change what a cell means.
#pragma once

#include "tablegeometry.h"

#include <array>
#include <cstdint>

namespace velora {

enum class CellState : std::uint8_t {
    Open,     // included, not yet answered: a blank cell
    LeftOut,  // its series is left out: no cell visible
    Right,    // answered right
    Wrong     // answered wrong
};

// The elements a series' check box covers.
constexpr ElementRange seriesRange(Series s, TableEdition edition = TableEdition::Y2001) {
    return TableGeometry::testSeries(s, edition);
}
constexpr bool inSeries(Series s, int z, TableEdition edition = TableEdition::Y2001) {
    return seriesRange(s, edition).contains(z);
}

class Board {
public:
    explicit Board(TableEdition edition = TableEdition::Y2001) : edition_(edition) { openAll(); }

    // The table whose cells the board holds.
    TableEdition edition() const { return edition_; }

    // State of cell z; the hidden cell and anything but an element of the
    // board's table read as left out.
    CellState operator[](int z) const {
        return isElement(z, edition_) ? cells_[std::size_t(z)] : CellState::LeftOut;
    }
    void set(int z, CellState state) {
        if (isElement(z, edition_)) cells_[std::size_t(z)] = state;
    }
    bool isAnswered(int z) const { return (*this)[z] == CellState::Right || (*this)[z] == CellState::Wrong; }

    void openAll() {
        cells_.fill(CellState::Open);
        cells_[TableGeometry::HiddenCell] = CellState::LeftOut;
    }

    // The unanswered cells of a series become open or left out; answered
    // cells keep their look.
    void applySeries(Series s, bool included) {
        const ElementRange r = seriesRange(s, edition_);
        for (int z = r.first; z <= r.last; ++z)
            if (!isAnswered(z)) set(z, included ? CellState::Open : CellState::LeftOut);
    }

    // Every cell of a series takes its series' state, answered ones too.
    void resetSeries(Series s, bool included) {
        const ElementRange r = seriesRange(s, edition_);
        for (int z = r.first; z <= r.last; ++z) set(z, included ? CellState::Open : CellState::LeftOut);
    }

private:
    TableEdition edition_;
    std::array<CellState, MaxElementCount + 1> cells_{};
};

}  // namespace velora
