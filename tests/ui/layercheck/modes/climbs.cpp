// A mode that climbs out of the folders.
#include "../window/window.h"
