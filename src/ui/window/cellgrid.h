// The 110 element cells Z(0) .. Z(109) (Z(0) is the hidden cell that stands
// for no cell): their painting, lighting a set of them, and putting back the
// colours and the Czech-name tooltips that the modes change.
#pragma once

#include "settings/nastaveni.h"
#include "controls/barva.h"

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
    static constexpr int Count = 110;  // cell indices 0..109

    // Builds the cells on `clientArea`; `settings` gives BgrS and BgrT.
    CellGrid(QWidget* clientArea, const Nastaveni& settings);

    // Cell z, 0..109; nullptr outside.
    Label* cell(int z) const;
    // Paints cell z (ignored outside 0..109).
    void paint(int z, Barva colour);
    // Background of cell z; 0 outside 0..109.
    Barva colour(int z) const;

    // Lights each listed cell whose background is BgrS with BgrT.
    void light(const QList<int>& cells);
    // Every lit cell (BgrT) back to BgrS.
    void unlight();
    // Every cell 1..109 that is not BgrS becomes BgrS.
    void resetColours();

    // Keeps the cells' current tooltips as their Czech names (start-up).
    void storeTooltips();
    // Tooltips of all cells back to the Czech names.
    void resetTooltips();
    // The Czech name of cell z framed by two spaces ("  Železo  "); empty outside 1..109.
    const QString& czechTooltip(int z) const;

signals:
    void clicked(int z);
    void pointerMoved(int z);

private:
    const Nastaveni& settings_;
    std::array<Label*, Count> cells_{};
    std::array<QString, Count + 1> tooltips_;
};

}  // namespace velora
