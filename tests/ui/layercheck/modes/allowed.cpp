// What a mode may include: its own folder, the controls and the core.
#include "controls/control.h"
#include "element.h"
#include "mode.h"
#include "modes/mode.h"
#include <QWidget>
