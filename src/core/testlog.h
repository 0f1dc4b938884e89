// The test log: one line per completed position-test run, appended to
// Ordaxo.log in the program's directory, in Windows-1250 with CR LF line ends.
#pragma once

#include "safefile.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace velora {

// One result line's values.
struct LogEntry {
    QDateTime when;        // present date and time
    QString score;         // the score's two-decimal text, as the result message shows it
    qint64 seconds = 0;    // elapsed whole seconds
    double percent = 0;    // share of right answers
    int answered = 0;      // elements answered in the run
    QString right;         // the count of right answers as the counter Dobre shows it
    QString wrong;         // the count of wrong answers as the counter Spatne shows it
};

inline const QString& logHeading() {
    static const QString h = QStringLiteral("Výsledky testování znalosti umístění prvků v periodické tabulce prvků");
    return h;
}

// A number in the regional format: the locale's decimal separator, no
// grouping, as few decimals as the value needs.
QString numberText(double v, const QLocale& locale = QLocale());

// Date and time as the log writes them: under Czech "d.M.yyyy H:mm:ss",
// elsewhere the locale's short date with a four-digit year and its time with seconds.
QString logDateTime(const QDateTime& when, const QLocale& locale = QLocale());

// A number item: a sign place (blank, or "-" for a negative value), the
// digits, and one trailing blank.
QString numberItem(double v, const QLocale& locale = QLocale());

// Lays items out left to right; a column item moves the writing position.
class ColumnLine {
public:
    void text(const QString& s);
    // To column n (from 1): blanks up to n - 1; at n nothing; beyond n a new
    // line with n - 1 blanks.
    void column(int n);
    const QString& result() const { return out_; }

private:
    QString out_;
    int pos_ = 1;
};

// The result line, CR LF included.
QString logLine(const LogEntry& entry, const QLocale& locale = QLocale());

// Path of the log in directory dir.
files::Path logFilePath(const files::Path& dir);

// Both return an empty text on success, else the reason it failed, and then
// the log is as it was: a line is appended whole or not at all, and clearing
// replaces the file only once the heading is safely written. Only a regular
// file is written (or one that does not exist yet), and through a symbolic
// link only the user's own.
QString appendToLog(const files::Path& dir, const QString& line);
QString clearLog(const files::Path& dir);

}  // namespace velora
