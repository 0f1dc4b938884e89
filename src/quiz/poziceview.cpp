#include "quiz/poziceview.h"

#include "window/ordaxo.h"

#include <QAction>

namespace velora {

PoziceMode::PoziceMode(Ordaxo& w) : Mode(w, Stav::TestPozice) {}

void PoziceMode::enterOwn() { item()->setEnabled(false); }

void PoziceMode::cellClick(int) {}

void PoziceMode::konec() { item()->setEnabled(true); }

}  // namespace velora
