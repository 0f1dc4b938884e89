#include "chem/mrview.h"

#include "window/ordaxo.h"

#include <QAction>

namespace velora {

MrMode::MrMode(Ordaxo& w) : Mode(w, Stav::Mr) {}

void MrMode::enterOwn() { item()->setEnabled(false); }

void MrMode::cellClick(int) {}

void MrMode::konec() { item()->setEnabled(true); }

}  // namespace velora
