// What a mode puts on a worksheet: the subject of its title line, the
// colours of the cells it marks and its legend. The modes fill it in; the
// window draws the sheet from it (output/worksheet.h).
#pragma once

#include "groupsystems.h"
#include "tableedition.h"

#include <QColor>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace velora {

struct WorksheetLegendEntry {
    QString caption;
    QColor fill;
    // What tells the class apart on a black-and-white copy.
    Qt::BrushStyle pattern = Qt::NoBrush;
};

// What the current mode puts on a worksheet.
struct WorksheetContent {
    // The mode and what it shows: "Vlastnosti: Skupenství".
    QString subject;
    // A cell's colour where the mode marks it; white where it returns none.
    std::function<std::optional<QColor>(int z)> cellFill;
    // The value the mode shows in a cell (empty: the cell has none; no
    // function: the mode shows no values), and the colour of the cell's
    // text on its fill (none: black).
    std::function<QString(int z)> cellValue;
    std::function<std::optional<QColor>(int z)> cellInk;
    // A cell's pattern for black-and-white copies; none where it returns Qt::NoBrush.
    std::function<Qt::BrushStyle(int z)> cellPattern;
    QList<WorksheetLegendEntry> legend;
    // What the mode shows besides the cells (the selected element's names, a
    // formula), as rich text for the empty top centre of the table; empty: nothing.
    QString details;
    GroupSystem groups = GroupSystem::Cas;
    // The table on the sheet: 109 or 118 cells.
    TableEdition edition = TableEdition::Y2001;
};

}  // namespace velora
