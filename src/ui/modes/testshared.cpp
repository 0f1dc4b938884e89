#include "modes/testshared.h"

#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/services.h"
#include "modes/modehost.h"
#include "settings/nastaveni.h"
#include "window/cellgrid.h"

#include <QWidget>

namespace velora {

TestShared::TestShared(QObject* parent) : QObject(parent) {}

TestShared& TestShared::of(ModeHost& host) {
    QWidget* client = host.clientArea();
    if (auto* s = client->findChild<TestShared*>(QString(), Qt::FindDirectChildrenOnly)) return *s;
    return *new TestShared(client);
}

void showCounts(ModeHost& host, int right, int wrong) {
    host.rightCounter().setCaption(QString::number(right));
    host.wrongCounter().setCaption(QString::number(wrong));
}

void setCountersVisible(ModeHost& host, bool visible) {
    host.rightCounter().setVisible(visible);
    host.wrongCounter().setVisible(visible);
}

Barva windowColour(ModeHost& host) {
    auto* client = qobject_cast<Pozadi*>(host.clientArea());
    return client ? client->backColor() : host.settings().Bgr;
}

void setWindowColour(ModeHost& host, Barva colour) {
    if (auto* client = qobject_cast<Pozadi*>(host.clientArea())) client->setBackColor(colour);
}

void paintBoard(ModeHost& host, const Deska& board, Barva answeredText) {
    const Barva window = windowColour(host);
    const Barva cell = host.settings().BgrS;
    for (int z = 1; z <= 109; ++z) {
        Label* c = host.cells().cell(z);
        Barva text = cell, back = cell;
        switch (board[z]) {
            case Bunka::Otevrena: break;
            case Bunka::Vynechana: text = back = window; break;
            case Bunka::Dobre: text = answeredText, back = RightColour; break;
            case Bunka::Spatne: text = answeredText, back = WrongColour; break;
        }
        c->setForeColor(text);
        c->setBackColor(back);
        c->setBorder(board[z] != Bunka::Vynechana);
    }
}

void restoreCells(ModeHost& host) {
    const Nastaveni& n = host.settings();
    for (int z = 1; z <= 109; ++z) {
        Label* c = host.cells().cell(z);
        c->setForeColor(n.FontColorZn);
        c->setBackColor(n.BgrS);
        c->setBorder(true);
        c->setToolTip(host.cells().czechTooltip(z));
    }
}

void reportImpossibleCell(ModeHost& host) {
    host.services().msgBox(QStringLiteral(" Tak tenthle to přece být nemůže! "), MsgError, QString());
}

}  // namespace velora
