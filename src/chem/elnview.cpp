#include "chem/elnview.h"

#include "window/ordaxo.h"

#include <QAction>

namespace velora {

ElnMode::ElnMode(Ordaxo& w) : Mode(w, Stav::Eln) {}

void ElnMode::enterOwn() { item()->setEnabled(false); }

void ElnMode::cellClick(int) {}

void ElnMode::konec() { item()->setEnabled(true); }

}  // namespace velora
