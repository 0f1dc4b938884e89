// The menu bar's "Zobrazení" menu: how the table is shown, saved and printed.
// Whoever adds an item to it asks for it here, so it is made once, in one place.
#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace velora {

// The bar's "&Zobrazení" menu (objectName "mnuZobrazeni"). The first call
// makes it and puts it before `before` (at the end when null); every later
// call returns that menu and ignores `before`.
QMenu* viewMenu(QMenuBar* bar, QAction* before = nullptr);

}  // namespace velora
