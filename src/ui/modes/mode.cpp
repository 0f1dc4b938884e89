#include "modes/mode.h"

#include "modes/modehost.h"
#include "tablemodel.h"

#include <QWidget>

namespace velora {

Mode::Mode(ModeHost& h, ModeId id) : QObject(h.clientArea()), host(h), id_(id) {}

Mode::~Mode() = default;

bool Mode::isCurrent() const { return host.model().isCurrent(id_); }

void Mode::enter() {
    if (guarded() && host.model().modeEntryBlocked()) return;
    beforeLeave();
    emit entering();
    enterOwn();
}

void Mode::markCurrent() { host.model().setCurrentMode(id_); }

void Mode::markLeft() {
    if (isCurrent()) host.model().setCurrentMode(std::nullopt);
}

}  // namespace velora
