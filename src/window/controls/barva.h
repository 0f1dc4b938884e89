// Colours are held as the program writes them, &H00BBGGRR (blue in the
// highest of the three bytes); this converts them for the toolkit.
#pragma once

#include <QColor>
#include <cstdint>

namespace velora {

using Barva = std::uint32_t;

inline QColor qbarva(Barva b) {
    return QColor(int(b & 0xFF), int((b >> 8) & 0xFF), int((b >> 16) & 0xFF));
}

inline Barva zQColor(const QColor& c) {
    return Barva(c.red()) | (Barva(c.green()) << 8) | (Barva(c.blue()) << 16);
}

inline constexpr Barva rgb(int r, int g, int b) {
    return Barva(r & 0xFF) | (Barva(g & 0xFF) << 8) | (Barva(b & 0xFF) << 16);
}

}  // namespace velora
