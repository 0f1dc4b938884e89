#include "window/mode.h"

#include "window/ordaxo.h"

#include <QAction>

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

Mode::Mode(Ordaxo& window, Stav stav) : QObject(&window), w(window), stav_(stav) {}

Mode::~Mode() = default;

QAction* Mode::item() const { return w.item(stav_); }

bool Mode::isCurrent() const {
    QAction* a = item();
    return a && !a->isEnabled();
}

void Mode::enter() {
    if (guarded() && w.ctPictureVisible()) return;
    beforeLeave();
    w.leaveFor(stav_);
    enterOwn();
}

}  // namespace velora
