#include "about/about.h"

namespace velora {

void showAbout(QWidget*, const Services&) {}

}  // namespace velora
