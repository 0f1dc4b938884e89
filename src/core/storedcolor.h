// A colour as the program stores and compares it: the &H00BBGGRR value the
// settings file writes, blue in the highest of the three bytes. The toolkit's
// colour type is converted to and from it in the window only.
#pragma once

#include <cstdint>

namespace velora {

using StoredColor = std::uint32_t;

// The stored value of red, green and blue (each 0..255; higher bits dropped).
constexpr StoredColor storedRgb(int red, int green, int blue) {
    return StoredColor(red & 0xFF) | (StoredColor(green & 0xFF) << 8) | (StoredColor(blue & 0xFF) << 16);
}

constexpr int redOf(StoredColor c) { return int(c & 0xFF); }
constexpr int greenOf(StoredColor c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(StoredColor c) { return int((c >> 16) & 0xFF); }

}  // namespace velora
