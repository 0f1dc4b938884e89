// The About window, made afresh for each opening and shown modally.
#pragma once

#include "window/controls/services.h"

class QWidget;

namespace velora {

void showAbout(QWidget* parent, const Services& sv);

}  // namespace velora
