#include "chem/vlview.h"

#include "window/ordaxo.h"

#include <QAction>

namespace velora {

VlMode::VlMode(Ordaxo& w) : Mode(w, Stav::Vlastnosti) {}

void VlMode::enterOwn() { item()->setEnabled(false); }

void VlMode::cellClick(int) {}

void VlMode::konec() { item()->setEnabled(true); }

}  // namespace velora
