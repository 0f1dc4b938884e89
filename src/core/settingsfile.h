// The settings file Ordaxo.ini: one reader, which turns the bytes into the
// settings record, and one writer, which turns the record into the bytes:
// the thirteen lines, then the optional ones ("Tabulka: 2021" for today's
// table, "Zoom: 150" for a level other than 100 %).
// Both work on bytes and know nothing of the window; the window applies the
// record it reads and collects the one it writes.
#pragma once

#include "settings.h"

#include <QByteArray>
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
// limit would cut is not read at all. Lines after an over-long one are.
inline constexpr qint64 MaxReadLength = 4 * 1024 * 1024;

// A line of this many bytes or more (its end not counted) is skipped as a
// whole: no value of the file is near as long, and the lines after it count.
inline constexpr qsizetype MaxLineLength = 64 * 1024;

// The longest font face name there is; a longer Font value is ignored.
inline constexpr qsizetype MaxFaceLength = 255;

// The words for true and false: Czech under a Czech locale, else English.
struct TruthWords {
    QString trueWord;
    QString falseWord;
};
TruthWords truthWords(const QLocale& locale = QLocale());

// The record the file's lines make of the defaults, each line acting in its
// turn; lines it does not take leave the record as it was.
Settings read(const QByteArray& bytes, const QLocale& locale = QLocale());

// The thirteen lines, Windows-1250, each ended by CR LF, then the optional
// lines. Readers that know no optional key pass over its line, and a file of
// the defaults holds none, so it stays as it always was. Every value is one
// the reader takes as written: a size within 6 to 12, a black background as
// 1, a face the file cannot carry as itself as the default face.
QByteArray compose(const Settings& settings, const QLocale& locale = QLocale());

// The file's bytes up to MaxReadLength, ending with the last whole line
// there, or nothing when it is missing, is not a regular file or cannot be
// opened.
std::optional<QByteArray> load(const QString& path);

// Replaces the file atomically with `bytes` (files::replace); the reason on
// failure, else empty, and then the old file is as it was.
QString save(const QString& path, const QByteArray& bytes);

}  // namespace velora::settingsfile
