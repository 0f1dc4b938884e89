// A key whose press closed a window part and moved the focus still has its
// release to come, and the release would land on the control that has the
// focus now (the main window's key handlers act on releases).
#pragma once

namespace velora {

// The next release of `key` is delivered to no one. A press of another key
// first cancels this, so a release never goes missing for a key pressed later.
void swallowKeyRelease(int key);

}  // namespace velora
