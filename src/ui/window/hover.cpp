// Hover highlighting of the cells, the period, group and series labels and
// the blink of the series cell. What the pointer is over and which cells are
// lit are the model's; the view only shows them. What lights in which mode
// is the current mode's traits.
#include "controls/label.h"
#include "window/mainwindow.h"
#include "window/moderegistry.h"
#include "table/tableview.h"
#include "tablegeometry.h"

#include <QTimer>

namespace velora {

ModeTraits MainWindow::currentTraits() const { return traitsOf(model_->currentMode()); }

bool MainWindow::hoverGate() const { return currentTraits().hoverLights && model_->askedElement() == 0; }

bool MainWindow::plainCell(int z) const {
    const Mode* m = current();
    const CellStyler* s = m ? m->styler() : nullptr;
    return z != model_->selectedCell() && !(s && s->ownColour(z) && !currentTraits().lightsColouredCells);
}

void MainWindow::lightCells(const QList<int>& cells) {
    QList<int> lit;
    for (int z : cells)
        if (cells_->isCell(z) && plainCell(z)) lit.append(z);
    model_->setLitCells(lit);
}

void MainWindow::unlightCells() {
    seriesBlink_->stop();
    model_->setLitCells({});
    model_->setActiveCell(0);
    if (currentTraits().unlightsOwnControls) {
        for (int s = 0; s < ModeCount; ++s)
            if (Mode* m = mode(ModeId(s))) m->unlightOwn();
    }
}

void MainWindow::hoverPeriodLabel(int p) {
    if (!hoverGate()) return;
    const PointerTarget target = PointerTarget::period(p);
    if (model_->pointer() != target) {
        unlightCells();
        lightCells(TableGeometry::periodMembers(p, model_->edition()));
    }
    model_->setPointer(target);
}

void MainWindow::hoverGroupLabel(int g) {
    if (!hoverGate()) return;
    const PointerTarget target = PointerTarget::group(g);
    if (model_->pointer() != target) {
        unlightCells();
        lightCells(TableGeometry::groupMembers(g, groupSystem(), model_->edition()));
    }
    model_->setPointer(target);
}

void MainWindow::hoverSeriesLabel(bool actinoids) {
    if (!hoverGate()) return;
    const PointerTarget target{actinoids ? PointerTarget::Kind::Actinoids : PointerTarget::Kind::Lanthanoids, 0};
    if (model_->pointer() != target) {
        model_->setLit(model_->activeCell(), false);
        const Series s = actinoids ? Series::Actinoids : Series::Lanthanoids;
        model_->setActiveCell(TableGeometry::seriesLeader(s, model_->edition()));
        startSeriesBlink();
        QList<int> cells;
        const ElementRange r = TableGeometry::series(s, model_->edition());
        for (int z = r.first; z <= r.last; ++z) cells.append(z);
        lightCells(cells);
    }
    model_->setPointer(target);
}

void MainWindow::hoverBackground() {
    model_->setPointer({});
    model_->setActiveCell(0);
    unlightCells();
}

void MainWindow::pointerLeft() {
    // Leaving the window straight from a cell or label is a move over the background.
    if (model_->pointer() != PointerTarget{}) hoverBackground();
}

void MainWindow::hoverCell(int i) {
    // The cell under the pointer lights in the modes whose labels light, and
    // only over a plain cell, so colours a mode or a click gave stay.
    const PointerTarget target = PointerTarget::cell(i);
    if (!hoverGate() || model_->pointer() == target || !plainCell(i)) return;
    unlightCells();
    model_->setLitCells({i});
    model_->setActiveCell(i);
    model_->setPointer(target);
}

void MainWindow::startSeriesBlink() {
    // The first tick comes after a full interval: the cell starts unlit.
    seriesBlinkLit_ = false;
    seriesBlink_->start();
}

void MainWindow::seriesBlinkTick() {
    const int active = model_->activeCell();
    const SeriesBlink blink = currentTraits().seriesBlink;
    if (blink == SeriesBlink::None || (blink == SeriesBlink::OverPlainCell && !plainCell(active))) return;
    seriesBlinkLit_ = !seriesBlinkLit_;
    model_->setLit(active, seriesBlinkLit_);
}

}  // namespace velora
