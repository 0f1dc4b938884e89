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
constexpr ElementRange seriesRange(Series s) { return TableGeometry::testSeries(s); }
constexpr bool inSeries(Series s, int z) { return seriesRange(s).contains(z); }

class Board {
public:
    Board() { openAll(); }

    // State of cell z; the hidden cell and anything but an element read as left out.
    CellState operator[](int z) const { return isElement(z) ? cells_[std::size_t(z)] : CellState::LeftOut; }
    void set(int z, CellState state) {
        if (isElement(z)) cells_[std::size_t(z)] = state;
    }
    bool isAnswered(int z) const { return (*this)[z] == CellState::Right || (*this)[z] == CellState::Wrong; }

    void openAll() {
        cells_.fill(CellState::Open);
        cells_[TableGeometry::HiddenCell] = CellState::LeftOut;
    }

    // The unanswered cells of a series become open or left out; answered
    // cells keep their look.
    void applySeries(Series s, bool included) {
        for (int z = seriesRange(s).first; z <= seriesRange(s).last; ++z)
            if (!isAnswered(z)) set(z, included ? CellState::Open : CellState::LeftOut);
    }

    // Every cell of a series takes its series' state, answered ones too.
    void resetSeries(Series s, bool included) {
        for (int z = seriesRange(s).first; z <= seriesRange(s).last; ++z)
            set(z, included ? CellState::Open : CellState::LeftOut);
    }

private:
    std::array<CellState, ElementCount + 1> cells_{};
};

}  // namespace velora
