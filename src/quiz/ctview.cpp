#include "quiz/ctview.h"

#include "window/ordaxo.h"

#include <QAction>

namespace velora {

CTMode::CTMode(Ordaxo& w) : Mode(w, Stav::TestCT) {}

void CTMode::enterOwn() { item()->setEnabled(false); }

void CTMode::cellClick(int) {}

void CTMode::konec() { item()->setEnabled(true); }

}  // namespace velora
