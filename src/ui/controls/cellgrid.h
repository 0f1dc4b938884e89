// The element cells Z(0) .. Z(ElementCount) (Z(0) is the hidden cell that stands
// for no cell): their painting, lighting a set of them, and putting back the
// colours and the Czech-name tooltips that the modes change.
#pragma once

#include "catalogue.h"
#include "settings.h"
#include "storedcolor.h"

#include <QList>
#include <QObject>
#include <QString>
#include <array>

class QWidget;

namespace velora {

class Label;

class CellGrid : public QObject {
    Q_OBJECT
public:
    static constexpr int Count = ElementCount + 1;  // cell indices 0..ElementCount, the hidden cell first

    // Builds the cells on `clientArea`; `settings` gives BgrS and BgrT.
    CellGrid(QWidget* clientArea, const Settings& settings);

    // Cell z, 0..ElementCount; nullptr outside.
    Label* cell(int z) const;
    // Paints cell z (ignored outside 0..ElementCount).
    void paint(int z, StoredColor colour);
    // Background of cell z; 0 outside 0..ElementCount.
    StoredColor colour(int z) const;

    // Lights each listed cell whose background is BgrS with BgrT.
    void light(const QList<int>& cells);
    // Every lit cell (BgrT) back to BgrS.
    void unlight();
    // Every element cell that is not BgrS becomes BgrS.
    void resetColours();

    // Tooltips of all cells back to the Czech names.
    void resetTooltips();
    // The Czech name of cell z framed by two spaces ("  Železo  "); empty for anything but an element.
    static QString czechTooltip(int z);

    // The pointer over the cells and over the controls that act like them.
    static constexpr Qt::CursorShape HandPointer = Qt::PointingHandCursor;
    // The hand over the cells, or the arrow (while the properties are shown).
    void setHandPointer(bool hand);

signals:
    void clicked(int z);
    void pointerMoved(int z);

private:
    const Settings& settings_;
    std::array<Label*, Count> cells_{};
    bool hand_ = true;
};

}  // namespace velora
