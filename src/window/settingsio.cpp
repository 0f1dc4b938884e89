// Reading the settings file at start-up and writing it at closing.
#include "window/ordaxo.h"

#include <QAction>

namespace velora {

void Ordaxo::readSettingsFile() {
    // No file: the group labels keep their designed captions, CAS carries the mark.
    mnuCAS->setChecked(true);
}

void Ordaxo::writeSettingsFile() {}

}  // namespace velora
