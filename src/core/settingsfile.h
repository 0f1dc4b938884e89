// The settings file Ordaxo.ini: its reader, which turns the bytes into the
// effects of its lines, and its writer, which builds the thirteen lines and,
// for today's table only, a fourteenth, "Tabulka: 2021".
// Both work on bytes and know nothing of the window; the window applies the
// effects and hands the writer its current state.
#pragma once

#include "groupsystems.h"
#include "safefile.h"
#include "tableedition.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

namespace velora::settingsfile {

inline const QString& fileName() {
    static const QString n = QStringLiteral("Ordaxo.ini");
    return n;
}

// Reading stops after this many bytes: the file the program writes holds a
// few hundred, and a runaway file must not stall the start. A line that the
// limit would cut is not read at all.
inline constexpr qint64 MaxReadLength = 64 * 1024;

// The longest font face name there is; a longer Font value is ignored.
inline constexpr qsizetype MaxFaceLength = 255;

// The words for true and false: Czech under a Czech locale, else English.
struct TruthWords {
    QString trueWord;
    QString falseWord;
};
TruthWords truthWords(const QLocale& locale = QLocale());

// The keys of the file, in the order the writer writes them; each named by
// the field of the settings it sets (the file's own key in the comment).
enum class Key {
    StartMode,         // Stav
    FontFamily,        // Font
    FontSize,          // Size
    Bold,              // Bold
    Italic,            // Italic
    CellBackground,    // BgrS
    SelectedCell,      // BgrA
    LitCell,           // BgrT
    WindowBackground,  // Bgr
    TextColor,         // FontColor
    SymbolColor,       // FontColorZn
    Log,               // Log
    GroupSystem,       // Skupiny
    TableEdition       // Tabulka, optional: written for today's table only
};

// What one line of the file does. Lines whose value is not taken give no
// effect, except Bgr and FontColor lines, which apply the colour in any case
// (`accepted` false: the colour stays, but is shown again).
struct Effect {
    Key key = Key::StartMode;
    bool accepted = true;
    QString text;                                           // Stav, Font
    double number = 0;                                      // Size
    qint32 color = 0;                                       // BgrS, BgrA, BgrT, Bgr, FontColor, FontColorZn
    bool on = false;                                        // Bold, Italic, Log
    velora::GroupSystem groupSystem = velora::GroupSystem::AsDesigned;  // Skupiny
    // Tabulka: "2021" today's table, "2001" the default; any other value
    // gives the default too, with `accepted` false.
    velora::TableEdition edition = velora::TableEdition::Y2001;
};

// The effects of the file's lines, in their order.
QList<Effect> parse(const QByteArray& bytes, const QLocale& locale = QLocale());

// What the writer writes, as the window holds it at closing.
struct Record {
    QString startMode = QStringLiteral("Nazvy");
    QString fontFamily = QStringLiteral("Arial");
    double fontSize = 10;  // as the cells report it; written plus 0.25, rounded down, within 6 to 12
    bool bold = false;
    bool italic = false;
    qint32 cellBackground = 0x0080FFFF;
    qint32 selectedCell = 0x008080FF;
    qint32 litCell = 0x00C0C0FF;
    qint32 windowBackground = 0x00FFC0C0;
    qint32 textColor = 0;
    qint32 symbolColor = 0;
    bool log = false;
    QString groupSystem;  // "CAS", "IUPAC", "IUPAC_old" or empty
    velora::TableEdition edition = velora::TableEdition::Y2001;
};

// The thirteen lines, Windows-1250, each ended by CR LF; for today's table
// then "Tabulka: 2021". Readers that know no Tabulka key pass over the line,
// and a file of the 2001 table holds none, so it stays as it always was.
// Every value is one the reader takes as written: a size within 6 to 12, a
// black background as 1, a face the file cannot carry as itself as the
// default face.
QByteArray compose(const Record& record, const QLocale& locale = QLocale());

// The file's bytes up to MaxReadLength, ending with the last whole line
// there, or nothing when it is missing, is not a regular file or cannot be
// opened.
std::optional<QByteArray> load(const files::Path& path);

// Replaces the file atomically with `bytes` (files::replace); the reason on
// failure, else empty, and then the old file is as it was.
QString save(const files::Path& path, const QByteArray& bytes);

}  // namespace velora::settingsfile
