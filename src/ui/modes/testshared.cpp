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

BoardStyler::BoardStyler(ModeHost& host, QObject* parent) : CellStyler(parent), host_(host) {}

void BoardStyler::show(const Board& board, StoredColor answeredText) {
    const StoredColor window = windowColour(host_);
    const StoredColor cell = host_.settings().cellBackground;
    // The board is all the cells show.
    host_.model().setSelectedCell(0);
    host_.model().setLitCells({});
    const int cells = host_.cells().cellCount();
    looks_.assign(std::size_t(cells + 1), CellLook{});
    for (int z = 1; z <= cells; ++z) {
        CellLook& l = looks_[std::size_t(z)];
        switch (board[z]) {
            case CellState::Open: l.fill = l.text = cell; break;
            case CellState::LeftOut: l.fill = l.text = window; break;
            case CellState::Right: l.text = answeredText, l.fill = RightColour; break;
            case CellState::Wrong: l.text = answeredText, l.fill = WrongColour; break;
        }
        l.border = board[z] != CellState::LeftOut;
    }
    emit looksChanged();
}

void BoardStyler::uncover(int z, StoredColor text) {
    if (z <= 0 || std::size_t(z) >= looks_.size()) return;
    looks_[std::size_t(z)].text = text;
    emit looksChanged();
}

CellLook BoardStyler::look(int z) const {
    return z > 0 && std::size_t(z) < looks_.size() ? looks_[std::size_t(z)] : CellLook{};
}

void restoreTooltips(ModeHost& host) {
    TableView& cells = host.cells();
    for (int z = 1; z <= cells.cellCount(); ++z) cells.setToolTip(z, TableView::czechTooltip(z, cells.edition()));
}

void reportImpossibleCell(ModeHost& host) {
    host.services().msgBox(QStringLiteral(" Tak tenthle to přece být nemůže! "), QMessageBox::Critical, QString());
}

}  // namespace velora
