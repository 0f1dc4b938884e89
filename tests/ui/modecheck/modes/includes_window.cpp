// Rejected: a mode reaches up into the window.
#include "modes/mode.h"
#include "window/mainwindow.h"
