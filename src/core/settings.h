// The settings record: what shapes the program's look and start, as the
// settings file carries it from one run to the next. The comments name each
// field's key in the file.
#pragma once

#include "groupsystems.h"
#include "modeid.h"
#include "storedcolor.h"
#include "tableedition.h"

#include <QString>
#include <array>

namespace velora {

// The zoom levels in percent, 100 the window as designed.
inline constexpr std::array<int, 7> ZoomLevels{100, 125, 150, 175, 200, 250, 300};

struct Settings {
    QString startMode = storedModeName(ModeId::Names);  // Stav: the mode to enter at start-up
    QString fontFamily = QStringLiteral("Arial");        // Font
    double fontSize = 10;                                // Size: written plus 0.25, rounded down, within 6 to 12
    bool bold = false;                                   // Bold
    bool italic = false;                                 // Italic
    StoredColor cellBackground = 0x0080FFFF;             // BgrS
    StoredColor selectedCell = 0x008080FF;               // BgrA
    StoredColor litCell = 0x00C0C0FF;                    // BgrT
    StoredColor windowBackground = 0x00FFC0C0;           // Bgr
    StoredColor textColor = 0;                           // FontColor: other text
    StoredColor symbolColor = 0;                         // FontColorZn: element symbols
    bool testLog = false;                                // Log: the position test writes its log
    GroupSystem groupSystem = GroupSystem::AsDesigned;   // Skupiny: AsDesigned, none checked, an empty value

    // Optional lines, written only away from their defaults, so that a file
    // of the 2001 table at 100 % stays what it was before they existed.
    TableEdition edition = TableEdition::Y2001;          // Tabulka
    int zoomLevel = 100;                                 // Zoom: one of ZoomLevels
    // Trend: the property the trends mode shows, its stored name
    // ("Hustota"); written only while the trends mode is the start mode.
    QString trend;

    // Read, never written: the file held a FontColor line, its value taken
    // or not. The clipboard text then shows the other-text colour from the start.
    bool textColorRead = false;

    // While the window runs, the table and the zoom level are its model's
    // and its zoom's; the window collects them into the record it writes.
};

}  // namespace velora
