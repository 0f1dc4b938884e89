#include "testlog.h"

#include "safefile.h"

#include <QDir>
#include <QStringEncoder>

#include <cmath>

namespace velora {

QString numberText(double v, const QLocale& locale) {
    QLocale l(locale);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'g', 15);
}

QString logDateTime(const QDateTime& when, const QLocale& locale) {
    if (locale.language() == QLocale::Czech) return locale.toString(when, QStringLiteral("d.M.yyyy H:mm:ss"));
    QString date = locale.dateFormat(QLocale::ShortFormat);
    if (!date.contains(QLatin1String("yyyy"))) date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    QString time = locale.timeFormat(QLocale::ShortFormat);
    if (!time.contains(QLatin1Char('s'))) {
        const int mm = int(time.indexOf(QLatin1String("mm")));
        time = mm >= 0 ? time.insert(mm + 2, QLatin1String(":ss")) : locale.timeFormat(QLocale::LongFormat);
    }
    return locale.toString(when.date(), date) + QLatin1Char(' ') + locale.toString(when.time(), time);
}

QString numberItem(double v, const QLocale& locale) {
    const QString sign = v < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    return sign + numberText(std::fabs(v), locale) + QLatin1Char(' ');
}

void ColumnLine::text(const QString& s) {
    out_ += s;
    pos_ += int(s.size());
}

void ColumnLine::column(int n) {
    if (pos_ < n) {
        text(QString(n - pos_, QLatin1Char(' ')));
    } else if (pos_ > n) {
        out_ += QLatin1String("\r\n");
        pos_ = 1;
        text(QString(n - 1, QLatin1Char(' ')));
    }
}

QString logLine(const LogEntry& entry, const QLocale& locale) {
    ColumnLine r;
    r.text(logDateTime(entry.when, locale));
    r.column(22);
    r.text(QStringLiteral("Skóre: "));
    r.text(entry.score);
    r.column(37);
    r.text(QStringLiteral("čas:"));
    r.text(numberItem(double(entry.seconds), locale));
    r.text(QStringLiteral("sec."));
    r.column(51);
    r.text(numberItem(entry.percent, locale));
    r.text(QStringLiteral("% správně"));
    r.column(70);
    r.text(QStringLiteral("(Počet:"));
    r.text(numberItem(double(entry.answered), locale));
    r.text(QStringLiteral(", Dobře:"));
    r.text(entry.right);
    r.text(QStringLiteral(", Špatně:"));
    r.text(entry.wrong);
    r.text(QStringLiteral(")\r\n"));
    return r.result();
}

files::Path logFilePath(const files::Path& dir) { return dir.file(QStringLiteral("Ordaxo.log")); }

namespace {

QByteArray encoded(const QString& text) {
    QStringEncoder enc("windows-1250");
    return enc.isValid() ? QByteArray(enc.encode(text)) : text.toLatin1();
}

}  // namespace

QString appendToLog(const files::Path& dir, const QString& line) { return files::append(logFilePath(dir), encoded(line)); }

QString clearLog(const files::Path& dir) {
    // A new file in the old one's place: a failure keeps the old log whole.
    return files::replace(logFilePath(dir), encoded(logHeading() + QLatin1String("\r\n")));
}

}  // namespace velora
