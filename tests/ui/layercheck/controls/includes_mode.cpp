// A control that knows a mode.
#include "modes/mode.h"
