// A mode that reaches up into the window through the include path.
#include <window/window.h>
