// Shared by the key handlers of the window and the modes.
#pragma once

namespace velora {

// Where an arrow key (Qt::Key_Left .. Qt::Key_Down) moves from proton number p;
// 0 for no move.
int arrowTarget(int code, int p);

}  // namespace velora
