// Hover highlighting of the period, group and series labels, the blink of
// the series cell and the shared timer's handler.
#include "controls/label.h"
#include "window/mainwindow.h"
#include "controls/cellgrid.h"
#include "tablegeometry.h"

#include <QTimer>

namespace velora {

bool MainWindow::hoverGate() const {
    return (isCurrent(ModeId::Names) || isCurrent(ModeId::Configuration) || isCurrent(ModeId::Oxidation)) && askedElement_ == 0;
}

void MainWindow::lightCells(const QList<int>& cells) {
    cells_->light(cells);
}

void MainWindow::unlightCells() {
    if (!isCurrent(ModeId::Properties)) sharedTimer_->stop();
    cells_->unlight();
    if (isCurrent(ModeId::Names) || isCurrent(ModeId::Mr)) {
        for (int s = 0; s < ModeCount; ++s)
            if (Mode* m = mode(ModeId(s))) m->unlightOwn();
    }
}

void MainWindow::hoverPeriodLabel(int p) {
    if (!hoverGate()) return;
    const QString key = QStringLiteral("Perioda %1").arg(p);
    if (litLabelKey_ != key) {
        unlightCells();
        lightCells(TableGeometry::periodMembers(p));
    }
    activeCell_ = p;
    litLabelKey_ = key;
}

void MainWindow::hoverGroupLabel(int g) {
    if (!hoverGate()) return;
    const QString key = QStringLiteral("Skupina %1").arg(g);
    if (litLabelKey_ != key) {
        unlightCells();
        lightCells(TableGeometry::groupMembers(g, groupSystem()));
        activeCell_ = g;
    }
    litLabelKey_ = key;
}

void MainWindow::hoverSeriesLabel(bool actinoids) {
    if (!hoverGate()) return;
    const QString key = actinoids ? QStringLiteral("Aktinoidy") : QStringLiteral("Lanthanoidy");
    if (litLabelKey_ != key) {
        paintCell(activeCell_, settings_.cellBackground);
        const Series s = actinoids ? Series::Actinoids : Series::Lanthanoids;
        activeCell_ = TableGeometry::seriesLeader(s);
        onTimerTick();
        QList<int> cells;
        for (int z = TableGeometry::series(s).first; z <= TableGeometry::series(s).last; ++z) cells.append(z);
        lightCells(cells);
    }
    litLabelKey_ = key;
}

void MainWindow::hoverBackground() {
    litLabelKey_ = QStringLiteral(" ");
    activeCell_ = 0;
    if (!isCurrent(ModeId::TruthTest)) unlightCells();
}

void MainWindow::hoverAboutBox() { paintCell(activeCell_, settings_.cellBackground); }

void MainWindow::hoverCell(int i) {
    // The cell under the pointer lights in the modes whose labels light, and
    // only over a plain cell, so colours a mode or a click gave stay.
    if (!hoverGate() || i == activeCell_ || cellLabels_[i]->backColor() != settings_.cellBackground) return;
    unlightCells();
    if (cellLabels_[activeCell_]->backColor() == settings_.litCell) paintCell(activeCell_, settings_.cellBackground);
    paintCell(i, settings_.litCell);
    activeCell_ = i;
    litLabelKey_ = QStringLiteral(" ");
}

void MainWindow::onTimerTick() {
    if (!sharedTimer_->isActive()) {
        sharedTimer_->start();
        blinkPhase_ = 0;
    }
    if ((cellColor(activeCell_) != settings_.selectedCell && isCurrent(ModeId::Oxidation)) || isCurrent(ModeId::Configuration) ||
        isCurrent(ModeId::Names)) {
        if (blinkPhase_ == 1) {
            paintCell(activeCell_, settings_.litCell);
            blinkPhase_ = 2;
        } else if (blinkPhase_ == 2) {
            paintCell(activeCell_, settings_.cellBackground);
            blinkPhase_ = 1;
        } else {
            sharedTimer_->setInterval(350);
            blinkPhase_ = 1;
        }
    }
    // The properties view's blink and the moment-of-truth animation.
    if (Mode* m = current()) m->timerTick();
}

}  // namespace velora
