#include "chem/oxview.h"

#include "window/ordaxo.h"

#include <QAction>

namespace velora {

OxMode::OxMode(Ordaxo& w) : Mode(w, Stav::OxCisla) {}

void OxMode::enterOwn() { item()->setEnabled(false); }

void OxMode::cellClick(int) {}

void OxMode::konec() { item()->setEnabled(true); }

}  // namespace velora
