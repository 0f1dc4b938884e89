// A core source that includes a control of the window.
#include "controls/label.h"
