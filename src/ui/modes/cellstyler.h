// How a mode's cells look, said once: the table view paints it on screen
// (and so the saved picture and the print), the worksheet draws it on paper.
// The model's marks (the selected cell, the lit ones) are drawn over it by
// the view; a styler knows nothing of them. A styler that changes a look
// says so by looksChanged(); whoever shows it reads it again.
#pragma once

#include "storedcolor.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

namespace velora {

struct CellLook {
    // None: a plain cell, in the cell background on screen and white on paper.
    std::optional<StoredColor> fill{};
    // None: the symbols' colour. A symbol in its own fill's colour is not drawn.
    std::optional<StoredColor> text{};
    // A second, smaller line under the symbol (a value the mode shows); empty: none.
    QString secondLine{};
    // What tells the cell's class apart on a black-and-white copy, besides its fill.
    Qt::BrushStyle pattern = Qt::NoBrush;
    bool border = true;
    // The fill marks the cell the user picked, not a class: shown on screen
    // like the selection, left white on paper.
    bool pick = false;

    bool operator==(const CellLook&) const = default;
};

struct LegendEntry {
    QString caption;
    StoredColor fill = 0;
    Qt::BrushStyle pattern = Qt::NoBrush;

    bool operator==(const LegendEntry&) const = default;
};

class CellStyler : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The look of cell z as it is now, an animation's frame included.
    virtual CellLook look(int z) const = 0;
    // The look with every animation at rest, for pictures and prints.
    virtual CellLook steadyLook(int z) const { return look(z); }
    // The look on a worksheet: at rest, and where the mode keeps more for the
    // sheet than the screen shows now (a marked row past a click), that too.
    virtual CellLook paperLook(int z) const { return steadyLook(z); }
    // What the colours mean, in the order shown; empty when they need no key.
    virtual QList<LegendEntry> legend() const { return {}; }

    // Whether cell z has a colour of its own: lit labels and the pointer leave such a cell as it is.
    bool ownColour(int z) const { return look(z).fill.has_value(); }

signals:
    void looksChanged();
};

}  // namespace velora
