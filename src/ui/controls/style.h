// The program's style: Fusion, with the standard icons that widgets ask for
// when they are made (the menu bar's extension arrow) read only when first
// drawn. Reading one goes through QImageReader, which loads every image
// format plugin installed, the SVG one and its library among them.
#pragma once

class QStyle;

namespace velora {

// A new instance; the caller owns it (or gives it to QApplication::setStyle).
QStyle* newApplicationStyle();

}  // namespace velora
