// The settings record: what shapes the program's look and start. The
// comments name each field's key in the settings file.
#pragma once

#include "modeid.h"
#include "storedcolor.h"

#include <QString>

namespace velora {

struct Settings {
    QString startMode = storedModeName(ModeId::Names);  // Stav: the mode to enter at start-up
    QString fontFamily = QStringLiteral("Arial");        // Font
    double fontSize = 10;                                // Size
    bool bold = false;                                   // Bold
    bool italic = false;                                 // Italic
    StoredColor cellBackground = 0x0080FFFF;             // BgrS
    StoredColor selectedCell = 0x008080FF;               // BgrA
    StoredColor litCell = 0x00C0C0FF;                    // BgrT
    StoredColor windowBackground = 0x00FFC0C0;           // Bgr
    StoredColor textColor = 0;                           // FontColor: other text
    StoredColor symbolColor = 0;                         // FontColorZn: element symbols
    bool testLog = false;                                // Log: the position test writes its log
    // Skupiny is the window's group system; the menus' check marks only show both.
};

}  // namespace velora
