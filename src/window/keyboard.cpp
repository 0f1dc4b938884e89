// The window's own key handlers: the character handler (find by symbol) and
// the key-release handler (arrow keys, formula entry).
#include "chem/mrview.h"
#include "window/ordaxo.h"

namespace velora {

void Ordaxo::Form_KeyPress(int) {}

void Ordaxo::Form_KeyUp(int key, Qt::KeyboardModifiers mods) {
    if (isCurrent(Stav::Mr)) mr->keyUp(key, mods);
}

}  // namespace velora
