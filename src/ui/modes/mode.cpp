#include "modes/mode.h"

#include "modes/modehost.h"

#include <QAction>
#include <QWidget>

namespace velora {

Mode::Mode(ModeHost& h, ModeId id) : QObject(h.clientArea()), host(h), id_(id) {}

Mode::~Mode() = default;

QAction* Mode::item() const { return host.modeAction(id_); }

bool Mode::isCurrent() const {
    QAction* a = item();
    return a && !a->isEnabled();
}

void Mode::enter() {
    if (guarded() && host.modeEntryBlocked()) return;
    beforeLeave();
    host.leaveCurrentModeFor(id_);
    enterOwn();
}

}  // namespace velora
