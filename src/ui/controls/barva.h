// Colours are held as the program writes them, &H00BBGGRR (blue in the
// highest of the three bytes). The toolkit's side is in colors.h.
#pragma once

#include <cstdint>

namespace velora {

using Barva = std::uint32_t;

inline constexpr Barva rgb(int r, int g, int b) {
    return Barva(r & 0xFF) | (Barva(g & 0xFF) << 8) | (Barva(b & 0xFF) << 16);
}

}  // namespace velora
