// Hover highlighting of the period, group and series labels, the blink of
// the series cell and the shared timer's handler.
#include "controls/label.h"
#include "window/mainwindow.h"
#include "window/cellgrid.h"

#include <QAction>
#include <QTimer>

namespace velora {

namespace {
constexpr int kKonecPeriody[8] = {0, 2, 10, 18, 36, 54, 86, 109};
}

bool MainWindow::hoverGate() const {
    return (isCurrent(Stav::Nazvy) || isCurrent(Stav::Eln) || isCurrent(Stav::OxCisla)) && T == 0;
}

void MainWindow::lightCells(const QList<int>& cells) {
    cells_->light(cells);
}

QList<int> MainWindow::cellsOfGroup(int g) const {
    // P(r): the proton number that ends the period before row r.
    static constexpr int P[8] = {0, 0, 2, 10, 18, 36, 54, 86};
    QList<int> out;
    if (g >= 8 && g <= 10 && !mnuIUPAC->isChecked()) {
        // Group VIII of the Roman systems spans three columns.
        return {26, 27, 28, 44, 45, 46, 76, 77, 78, 108, 109};
    }
    int first = 1, k = 0;
    bool fBlock = false;  // the f-block rows push periods 6 and 7 further
    if (g == 1) first = 1;
    else if (g == 2) first = 2;
    else if (g == 3) first = 4;
    else if (g <= 12) first = 4, fBlock = true;
    else if (g <= 17) first = 3, k = -18;
    else first = 2, k = -18;
    for (int r = first; r <= 7; ++r) {
        int base = P[r];
        if (fBlock && r == 6) base = 68;
        if (fBlock && r == 7) base = 100;
        const int z = base + g + k;
        if (z >= 1 && z < 110) out.append(z);
    }
    return out;
}

void MainWindow::PolickaClear() {
    if (!isCurrent(Stav::Vlastnosti)) CT_Timer->stop();
    cells_->unlight();
    if (isCurrent(Stav::Nazvy) || isCurrent(Stav::Mr)) {
        for (int s = 0; s < PocetStavu; ++s)
            if (Mode* m = mode(Stav(s))) m->unlightOwn();
    }
}

void MainWindow::hoverPerioda(int p) {
    if (!hoverGate()) return;
    const QString key = QStringLiteral("Perioda %1").arg(p);
    if (strIndex != key) {
        PolickaClear();
        QList<int> cells;
        for (int z = kKonecPeriody[p - 1] + 1; z <= kKonecPeriody[p]; ++z) cells.append(z);
        lightCells(cells);
    }
    nAktivni = p;
    strIndex = key;
}

void MainWindow::hoverSkupina(int g) {
    if (!hoverGate()) return;
    const QString key = QStringLiteral("Skupina %1").arg(g);
    if (strIndex != key) {
        PolickaClear();
        lightCells(cellsOfGroup(g));
        nAktivni = g;
    }
    strIndex = key;
}

void MainWindow::hoverPopis(bool aktinoidy) {
    if (!hoverGate()) return;
    const QString key = aktinoidy ? QStringLiteral("Aktinoidy") : QStringLiteral("Lanthanoidy");
    if (strIndex != key) {
        paintCell(nAktivni, nast.BgrS);
        nAktivni = aktinoidy ? 89 : 57;
        CT_Timer_Timer();
        QList<int> cells;
        const int from = aktinoidy ? 90 : 58;
        for (int z = from; z < from + 14; ++z) cells.append(z);
        lightCells(cells);
    }
    strIndex = key;
}

void MainWindow::hoverBackground() {
    strIndex = QStringLiteral(" ");
    nAktivni = 0;
    if (!isCurrent(Stav::TestCT)) PolickaClear();
}

void MainWindow::hoverAboutBox() { paintCell(nAktivni, nast.BgrS); }

void MainWindow::hoverCell(int i) {
    // The cell under the pointer lights in the modes whose labels light, and
    // only over a plain cell, so colours a mode or a click gave stay.
    if (!hoverGate() || i == nAktivni || Z[i]->backColor() != nast.BgrS) return;
    PolickaClear();
    if (Z[nAktivni]->backColor() == nast.BgrT) paintCell(nAktivni, nast.BgrS);
    paintCell(i, nast.BgrT);
    nAktivni = i;
    strIndex = QStringLiteral(" ");
}

void MainWindow::CT_Timer_Timer() {
    if (!CT_Timer->isActive()) {
        CT_Timer->start();
        nFaze = 0;
    }
    if ((cellColor(nAktivni) != nast.BgrA && isCurrent(Stav::OxCisla)) || isCurrent(Stav::Eln) ||
        isCurrent(Stav::Nazvy)) {
        if (nFaze == 1) {
            paintCell(nAktivni, nast.BgrT);
            nFaze = 2;
        } else if (nFaze == 2) {
            paintCell(nAktivni, nast.BgrS);
            nFaze = 1;
        } else {
            CT_Timer->setInterval(350);
            nFaze = 1;
        }
    }
    // The properties view's blink and the moment-of-truth animation.
    if (Mode* m = current()) m->timerTick();
}

}  // namespace velora
