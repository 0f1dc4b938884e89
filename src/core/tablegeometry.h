// Where each element stands in the long-period form of the table, and what
// follows from it: the members of each period and group, the two series,
// the arrow-key moves and the places of the cells in twips.
//
// The table has 18 columns and nine rows: the seven periods, then the
// lanthanide row (8) and the actinide row (9) under them. Periods 6 and 7
// leave their fourteen f-block elements to those rows, which stand under
// columns 4 to 17. The elements fill the places in proton-number order, so
// each edition's geometry follows from its count alone: the 2001 table ends
// at meitnerium in period 7, column 9, and its hidden cell 0 takes the free
// place after it (column 10); today's table fills period 7 to column 18 with
// darmstadtium to oganesson under platinum to radon, and leaves no free place
// for the hidden cell, which then has none (all 0).
//
// Every function takes the edition last and defaults to the 2001 table.
#pragma once

#include "catalogue.h"
#include "groupsystems.h"

#include <QList>
#include <array>

namespace velora {

// The two series below the table.
enum class Series { Lanthanoids, Actinoids };

// Where a cell stands; all 0 for a proton number that has no cell.
struct GridPlace {
    int period = 0;  // 1..7; 0 for the hidden cell
    int column = 0;  // 1..18
    int row = 0;     // 1..7 as the period, 8 lanthanide row, 9 actinide row
    constexpr bool operator==(const GridPlace&) const = default;
};

// A cell's place on the grid and its top left corner in twips.
struct CellPlace {
    int column = 0;
    int row = 0;
    int left = 0;
    int top = 0;
    constexpr bool operator==(const CellPlace&) const = default;
};

// A label's place in twips.
struct LabelPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr bool operator==(const LabelPlace&) const = default;
};

// Proton numbers first..last; empty when last < first.
struct ElementRange {
    int first = 0;
    int last = -1;
    constexpr bool contains(int z) const { return z >= first && z <= last; }
    constexpr int size() const { return last < first ? 0 : last - first + 1; }
    constexpr bool operator==(const ElementRange&) const = default;
};

namespace detail {

inline constexpr int LanthanideRow = 8;
inline constexpr int ActinideRow = 9;

// One stretch of a period's cells, left to right, in one row.
struct TableRun {
    int period;
    int row;
    int firstColumn;
    int lastColumn;
};

// The long-period form, period by period; the elements fill it in
// proton-number order.
inline constexpr TableRun kTableRuns[] = {
    {1, 1, 1, 1}, {1, 1, 18, 18},
    {2, 2, 1, 2}, {2, 2, 13, 18},
    {3, 3, 1, 2}, {3, 3, 13, 18},
    {4, 4, 1, 18},
    {5, 5, 1, 18},
    {6, 6, 1, 3}, {6, LanthanideRow, 4, 17}, {6, 6, 4, 18},
    {7, 7, 1, 3}, {7, ActinideRow, 4, 17}, {7, 7, 4, 18},
};

using Places = std::array<GridPlace, MaxElementCount + 1>;

constexpr Places placesOfCells(int count) {
    Places places{};
    int z = 1;
    for (const TableRun& run : kTableRuns)
        for (int c = run.firstColumn; c <= run.lastColumn && z <= count; ++c, ++z)
            places[std::size_t(z)] = GridPlace{run.period, c, run.row};
    // The hidden cell: the free place after the last element, where there is one.
    const GridPlace last = places[std::size_t(count)];
    if (last.column < GroupCount) places[0] = GridPlace{0, last.column + 1, last.row};
    return places;
}

inline constexpr Places kPlaces = placesOfCells(ElementCount);
inline constexpr Places kCurrentPlaces = placesOfCells(CurrentElementCount);

constexpr const Places& placesOf(TableEdition edition) {
    return edition == TableEdition::Current ? kCurrentPlaces : kPlaces;
}

}  // namespace detail

class TableGeometry {
public:
    static constexpr int PeriodCount = 7;
    static constexpr int ColumnCount = GroupCount;
    static constexpr int LanthanideRow = detail::LanthanideRow;
    static constexpr int ActinideRow = detail::ActinideRow;
    static constexpr int RowCount = ActinideRow;
    static constexpr int HiddenCell = 0;

    // Cell size and the grid the cells stand on, in twips.
    static constexpr int CellWidth = 450;
    static constexpr int CellHeight = 480;
    static constexpr int GridLeft = 340;
    static constexpr int GridTop = 300;
    static constexpr int ColumnPitch = 480;
    static constexpr int RowPitch = 510;
    static constexpr int LanthanideRowTop = 4080;  // the series rows stand apart from the periods
    static constexpr int ActinideRowTop = 4605;

    enum class Arrow { Left, Up, Right, Down };

    // Place of cell z, 0..the edition's element count.
    static constexpr GridPlace place(int z, TableEdition edition = TableEdition::Y2001) {
        return z >= 0 && z <= elementCount(edition) ? detail::placesOf(edition)[std::size_t(z)] : GridPlace{};
    }
    // Period 1..7 of an element; 0 for anything else, the hidden cell too.
    static constexpr int period(int z, TableEdition edition = TableEdition::Y2001) {
        return isElement(z, edition) ? place(z, edition).period : 0;
    }

    // The element standing at a row and column; 0 where none does.
    static constexpr int elementAt(int row, int column, TableEdition edition = TableEdition::Y2001) {
        for (int z = 1; z <= elementCount(edition); ++z) {
            const GridPlace& p = detail::placesOf(edition)[std::size_t(z)];
            if (p.row == row && p.column == column) return z;
        }
        return 0;
    }

    // The elements of period p, series included; empty outside 1..7.
    static constexpr ElementRange periodRange(int p, TableEdition edition = TableEdition::Y2001) {
        ElementRange r{};
        for (int z = 1; z <= elementCount(edition); ++z) {
            if (period(z, edition) != p) continue;
            if (r.size() == 0) r.first = z;
            r.last = z;
        }
        return r;
    }
    static QList<int> periodMembers(int p, TableEdition edition = TableEdition::Y2001);

    // The elements a group label stands for, by period: column g of the
    // seven period rows (the series rows belong to no group). Where the
    // system numbers groups in Roman, 8, 9 and 10 each stand for all three
    // columns. Empty outside 1..18.
    static QList<int> groupMembers(int g, GroupSystem system, TableEdition edition = TableEdition::Y2001);

    // The fourteen elements of a series row: 58..71 and 90..103.
    static constexpr ElementRange series(Series s, TableEdition edition = TableEdition::Y2001) {
        ElementRange r{};
        const int row = s == Series::Lanthanoids ? LanthanideRow : ActinideRow;
        for (int z = 1; z <= elementCount(edition); ++z) {
            if (place(z, edition).row != row) continue;
            if (r.size() == 0) r.first = z;
            r.last = z;
        }
        return r;
    }
    // The element of the main table whose cell stands for a series: La, Ac.
    static constexpr int seriesLeader(Series s, TableEdition edition = TableEdition::Y2001) {
        return series(s, edition).first - 1;
    }
    // What a test's series check box covers: the lanthanoids, or the
    // actinoids with every element after them (to meitnerium or oganesson).
    static constexpr ElementRange testSeries(Series s, TableEdition edition = TableEdition::Y2001) {
        return s == Series::Lanthanoids ? series(s, edition)
                                        : ElementRange{series(s, edition).first, elementCount(edition)};
    }

    // Where an arrow key moves from proton number z; 0 for no move. Up and
    // down keep the column and go to the row above or below; the actinide
    // row lies below the lanthanide row, and neither joins the periods.
    // Left and right step through the proton numbers, so Right from no
    // element (0) reaches hydrogen.
    static constexpr int arrowMove(Arrow arrow, int z, TableEdition edition = TableEdition::Y2001) {
        switch (arrow) {
            case Arrow::Left: return isElement(z - 1, edition) ? z - 1 : 0;
            case Arrow::Right: return isElement(z + 1, edition) ? z + 1 : 0;
            case Arrow::Up:
            case Arrow::Down: break;
        }
        if (!isElement(z, edition)) return 0;
        const GridPlace p = place(z, edition);
        const int target = arrow == Arrow::Up ? rowAbove(p.row) : rowBelow(p.row);
        return target ? elementAt(target, p.column, edition) : 0;
    }

    // Place of cell z on the window in twips; all 0 outside 0..the edition's
    // element count, and for a cell without a place.
    static constexpr CellPlace cellPlace(int z, TableEdition edition = TableEdition::Y2001) {
        const GridPlace p = place(z, edition);
        if (p.row == 0) return {};
        return {p.column, p.row, GridLeft + ColumnPitch * (p.column - 1), rowTop(p.row)};
    }

    // The number of period p (1..7) left of its row; all 0 outside.
    static constexpr LabelPlace periodLabelPlace(int p) {
        if (p < 1 || p > PeriodCount) return {};
        // Period 7 stands a little lower than its row.
        return {0, rowTop(p) + 105 + (p == PeriodCount ? 10 : 0), 250, 300};
    }

    // The caption of group g (1..18) above its column: above the first row
    // for the groups that have a cell there, above the fourth for the others;
    // all 0 outside.
    static constexpr LabelPlace groupLabelPlace(int g) {
        if (g < 1 || g > GroupCount) return {};
        // Placed by hand where the captions would crowd their neighbours.
        int left = GridLeft + ColumnPitch * (g - 1), nudge = 0;
        if (g == 12) left -= 45;
        if (g == 9 || g == 10) nudge = 10;
        if (g == 15) nudge = -5;
        const bool overFirstRow = g <= 2 || g >= 13;
        const int top = (overFirstRow ? 5 : rowTop(4) - 280) + nudge;
        return {left, top, CellWidth, g <= 12 ? 255 : 300};
    }

private:
    static constexpr int rowTop(int row) {
        if (row == LanthanideRow) return LanthanideRowTop;
        if (row == ActinideRow) return ActinideRowTop;
        return GridTop + RowPitch * (row - 1);
    }
    static constexpr int rowAbove(int row) {
        if (row == ActinideRow) return LanthanideRow;
        return row >= 2 && row <= PeriodCount ? row - 1 : 0;
    }
    static constexpr int rowBelow(int row) {
        if (row == LanthanideRow) return ActinideRow;
        return row >= 1 && row < PeriodCount ? row + 1 : 0;
    }
};

static_assert(TableGeometry::place(TableGeometry::HiddenCell) == GridPlace{0, 10, 7});
static_assert(TableGeometry::series(Series::Lanthanoids).size() == 14);
static_assert(TableGeometry::series(Series::Actinoids).size() == 14);
static_assert(TableGeometry::periodRange(TableGeometry::PeriodCount).last == ElementCount);
// Today's table: darmstadtium under platinum, oganesson under radon, the
// series as in 2001, and no free place for the hidden cell.
static_assert(TableGeometry::place(110, TableEdition::Current) == GridPlace{7, 10, 7});
static_assert(TableGeometry::place(118, TableEdition::Current) == GridPlace{7, 18, 7});
static_assert(TableGeometry::place(TableGeometry::HiddenCell, TableEdition::Current) == GridPlace{});
static_assert(TableGeometry::series(Series::Actinoids, TableEdition::Current) ==
              TableGeometry::series(Series::Actinoids));
static_assert(TableGeometry::periodRange(TableGeometry::PeriodCount, TableEdition::Current).last ==
              CurrentElementCount);

}  // namespace velora
