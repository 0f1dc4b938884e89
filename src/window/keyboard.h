// Shared by the key handlers of the window and the modes.
#pragma once

namespace velora {

// Where an arrow key (Windows key code 37..40) moves from proton number p;
// 0 for no move.
int arrowTarget(int code, int p);

}  // namespace velora
