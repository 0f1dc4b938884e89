// The settings record: what shapes the program's look and start.
#pragma once

#include <QString>
#include <cstdint>

namespace velora {

struct Nastaveni {
    QString strStav = QStringLiteral("Nazvy");  // mode to enter at start-up
    QString Font = QStringLiteral("Arial");
    double Size = 10;
    bool Bold = false;
    bool Italic = false;
    std::uint32_t BgrS = 0x0080FFFF;   // cell background
    std::uint32_t BgrA = 0x008080FF;   // selected cell
    std::uint32_t BgrT = 0x00C0C0FF;   // lit cell
    std::uint32_t Bgr = 0x00FFC0C0;    // window background
    std::uint32_t FontColor = 0;       // other text
    std::uint32_t FontColorZn = 0;     // element symbols
    // Log and Skupiny are held in the check marks of their menu items.
};

}  // namespace velora
