// Stored colours (&H00BBGGRR) to and from the toolkit's colours: the one
// place where the byte order is turned round.
#pragma once

#include "controls/barva.h"

#include <QColor>

namespace velora {

inline QColor qbarva(Barva b) {
    return QColor(int(b & 0xFF), int((b >> 8) & 0xFF), int((b >> 16) & 0xFF));
}

inline Barva zQColor(const QColor& c) {
    return Barva(c.red()) | (Barva(c.green()) << 8) | (Barva(c.blue()) << 16);
}

}  // namespace velora
