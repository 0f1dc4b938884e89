#include "modes/testshared.h"

#include "tablemodel.h"

#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/services.h"
#include "modes/modehost.h"
#include "settings.h"
#include "controls/tableview.h"

#include <QWidget>

namespace velora {

TestShared::TestShared(QObject* parent) : QObject(parent) {}

TestShared& TestShared::of(ModeHost& host) {
    QWidget* client = host.clientArea();
    if (auto* s = client->findChild<TestShared*>(QString(), Qt::FindDirectChildrenOnly)) return *s;
    return *new TestShared(client);
}

void showCounts(ModeHost& host, int right, int wrong) {
    host.counters().right.setCaption(QString::number(right));
    host.counters().wrong.setCaption(QString::number(wrong));
}

void placeCounters(ModeHost& host, int leftRight, int leftWrong) {
    const Counters c = host.counters();
    c.right.setPlaceTw(leftRight, 900, 315, 225);
    c.wrong.setPlaceTw(leftWrong, 900, 315, 225);
}

void setCountersVisible(ModeHost& host, bool visible) {
    host.counters().right.setVisible(visible);
    host.counters().wrong.setVisible(visible);
}

StoredColor windowColour(ModeHost& host) {
    auto* client = qobject_cast<ClientArea*>(host.clientArea());
    return client ? client->backColor() : host.settings().windowBackground;
}

void setWindowColour(ModeHost& host, StoredColor colour) {
    if (auto* client = qobject_cast<ClientArea*>(host.clientArea())) client->setBackColor(colour);
}

void paintBoard(ModeHost& host, const Board& board, StoredColor answeredText) {
    const StoredColor window = windowColour(host);
    const StoredColor cell = host.settings().cellBackground;
    TableView& cells = host.cells();
    // The board is all the cells show.
    host.model().setSelectedCell(0);
    host.model().setLitCells({});
    for (int z = 1; z <= cells.cellCount(); ++z) {
        StoredColor text = cell, back = cell;
        switch (board[z]) {
            case CellState::Open: break;
            case CellState::LeftOut: text = back = window; break;
            case CellState::Right: text = answeredText, back = RightColour; break;
            case CellState::Wrong: text = answeredText, back = WrongColour; break;
        }
        cells.setForeColor(z, text);
        cells.paint(z, back);
        cells.setBorder(z, board[z] != CellState::LeftOut);
        // Only an answered cell shows its symbol, to the eye and to a reader.
        cells.setConcealed(z, board[z] == CellState::Open || board[z] == CellState::LeftOut);
    }
}

void restoreCells(ModeHost& host) {
    const Settings& n = host.settings();
    TableView& cells = host.cells();
    for (int z = 1; z <= cells.cellCount(); ++z) {
        cells.setForeColor(z, n.symbolColor);
        cells.paint(z, n.cellBackground);
        cells.setBorder(z, true);
        cells.setConcealed(z, false);
        cells.setToolTip(z, TableView::czechTooltip(z, cells.edition()));
    }
}

void reportImpossibleCell(ModeHost& host) {
    host.services().msgBox(QStringLiteral(" Tak tenthle to přece být nemůže! "), QMessageBox::Critical, QString());
}

}  // namespace velora
