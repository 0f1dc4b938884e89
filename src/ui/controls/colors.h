// Stored colours (&H00BBGGRR) to and from the toolkit's colours: the one
// place where the byte order is turned round.
#pragma once

#include "storedcolor.h"

#include <QColor>

namespace velora {

inline QColor toQColor(StoredColor b) {
    return QColor(int(b & 0xFF), int((b >> 8) & 0xFF), int((b >> 16) & 0xFF));
}

inline StoredColor fromQColor(const QColor& c) {
    return StoredColor(c.red()) | (StoredColor(c.green()) << 8) | (StoredColor(c.blue()) << 16);
}

}  // namespace velora
