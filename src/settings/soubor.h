// The settings file Ordaxo.ini: its reader, which turns the bytes into the
// effects of its lines, and its writer, which builds the thirteen lines.
// Both work on bytes and know nothing of the window; the window applies the
// effects and hands the writer its current state.
#pragma once

#include "settings/skupiny.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

namespace velora::soubor {

inline const QString& JmenoSouboru() {
    static const QString n = QStringLiteral("Ordaxo.ini");
    return n;
}

// Reading stops after this many bytes: the file the program writes holds a
// few hundred, and a runaway file must not stall the start. A line that the
// limit would cut is not read at all.
inline constexpr qint64 MaxDelka = 64 * 1024;

// The longest font face name there is; a longer Font value is ignored.
inline constexpr qsizetype MaxFaceLength = 255;

// The words for true and false: Czech under a Czech locale, else English.
struct PravdivostniSlova {
    QString pravda;
    QString nepravda;
};
PravdivostniSlova slova(const QLocale& locale = QLocale());

enum class Klic { Stav, Font, Size, Bold, Italic, BgrS, BgrA, BgrT, Bgr, FontColor, FontColorZn, Log, Skupiny };

// What one line of the file does. Lines whose value is not taken give no
// effect, except Bgr and FontColor lines, which apply the colour in any case
// (`prijato` false: the colour stays, but is shown again).
struct Ucinek {
    Klic klic = Klic::Stav;
    bool prijato = true;
    QString text;                      // Stav, Font
    double cislo = 0;                  // Size
    qint32 barva = 0;                  // BgrS, BgrA, BgrT, Bgr, FontColor, FontColorZn
    bool pravda = false;               // Bold, Italic, Log
    Skupiny skupiny = Skupiny::Navrh;  // Skupiny
};

// The effects of the file's lines, in their order.
QList<Ucinek> cti(const QByteArray& bytes, const QLocale& locale = QLocale());

// What the writer writes, as the window holds it at closing.
struct Zaznam {
    QString stav = QStringLiteral("Nazvy");
    QString font = QStringLiteral("Arial");
    double size = 10;  // as the cells report it; written plus 0.25, rounded down
    bool bold = false;
    bool italic = false;
    qint32 bgrS = 0x0080FFFF;
    qint32 bgrA = 0x008080FF;
    qint32 bgrT = 0x00C0C0FF;
    qint32 bgr = 0x00FFC0C0;
    qint32 fontColor = 0;
    qint32 fontColorZn = 0;
    bool log = false;
    QString skupiny;  // "CAS", "IUPAC", "IUPAC_old" or empty
};

// The thirteen lines, Windows-1250, each ended by CR LF.
QByteArray zapis(const Zaznam& z, const QLocale& locale = QLocale());

// The file's bytes up to MaxDelka, ending with the last whole line there,
// or nothing when it is missing, is not a regular file or cannot be opened.
std::optional<QByteArray> nacti(const QString& path);

// Replaces the file atomically with `bytes` (safefile::replace); the reason
// on failure, else empty, and then the old file is as it was.
QString uloz(const QString& path, const QByteArray& bytes);

}  // namespace velora::soubor
