#include "modes/mode.h"

#include "modes/modehost.h"

#include <QAction>
#include <QWidget>

namespace velora {

QString jmenoStavu(Stav s) {
    switch (s) {
        case Stav::Nazvy: return QStringLiteral("Nazvy");
        case Stav::Eln: return QStringLiteral("Eln");
        case Stav::OxCisla: return QStringLiteral("OxCisla");
        case Stav::Mr: return QStringLiteral("Mr");
        case Stav::Vlastnosti: return QStringLiteral("Vlastnosti");
        case Stav::TestPozice: return QStringLiteral("Test Pozice");
        case Stav::TestCT: return QStringLiteral("Test ČT");
    }
    return {};
}

Mode::Mode(ModeHost& h, Stav stav) : QObject(h.clientArea()), host(h), stav_(stav) {}

Mode::~Mode() = default;

QAction* Mode::item() const { return host.modeAction(stav_); }

bool Mode::isCurrent() const {
    QAction* a = item();
    return a && !a->isEnabled();
}

void Mode::enter() {
    if (guarded() && host.modeEntryBlocked()) return;
    beforeLeave();
    host.leaveCurrentModeFor(stav_);
    enterOwn();
}

}  // namespace velora
