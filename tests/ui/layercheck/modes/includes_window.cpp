// A mode that reaches up into the window.
#include "window/window.h"
