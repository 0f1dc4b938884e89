/*
 * Turns a run's values into one line of text laid out in columns and writes it to the log file.
 * radekLogu formats the numbers and the date by locale and places them through RadekSloupcu;
 * pripisDoLogu and vymazLog then encode the text to bytes and leave the file work to safefile.
 */
#include "quiz/log.h"

#include "settings/safefile.h"

#include <QDir>
#include <QStringEncoder>

#include <cmath>

namespace velora {

QString cisloText(double v, const QLocale& loc) {
    QLocale l(loc);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 comes out as 0.3, not
    // 0.30000000000000004.
    return l.toString(v, 'g', 15);
}

QString datumCas(const QDateTime& kdy, const QLocale& loc) {
    if (loc.language() == QLocale::Czech) return loc.toString(kdy, QStringLiteral("d.M.yyyy H:mm:ss"));
    QString datum = loc.dateFormat(QLocale::ShortFormat);
    // The test for "yyyy" is needed because replacing "yy" inside it would double the year to
    // eight letters.
    if (!datum.contains(QLatin1String("yyyy"))) datum.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    QString cas = loc.timeFormat(QLocale::ShortFormat);
    if (!cas.contains(QLatin1Char('s'))) {
        const int mm = int(cas.indexOf(QLatin1String("mm")));
        // "H:mm" becomes "H:mm:ss"; a format without "mm" gives way to the locale's long one.
        cas = mm >= 0 ? cas.insert(mm + 2, QLatin1String(":ss")) : loc.timeFormat(QLocale::LongFormat);
    }
    return loc.toString(kdy.date(), datum) + QLatin1Char(' ') + loc.toString(kdy.time(), cas);
}

QString cisloPolozka(double v, const QLocale& loc) {
    const QString znamenko = v < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    return znamenko + cisloText(std::fabs(v), loc) + QLatin1Char(' ');
}

void RadekSloupcu::text(const QString& s) {
    out_ += s;
    pos_ += int(s.size());
}

// Example: at position 25, column 22 starts a new line, writes 21 blanks and ends at position 22.
void RadekSloupcu::sloupec(int n) {
    if (pos_ < n) {
        text(QString(n - pos_, QLatin1Char(' ')));
    } else if (pos_ > n) {
        out_ += QLatin1String("\r\n");
        pos_ = 1;
        text(QString(n - 1, QLatin1Char(' ')));
    }
}

QString radekLogu(const ZaznamLogu& z, const QLocale& loc) {
    RadekSloupcu r;
    r.text(datumCas(z.kdy, loc));
    r.sloupec(22);
    r.text(QStringLiteral("Skóre: "));
    r.text(z.skore);
    r.sloupec(37);
    r.text(QStringLiteral("čas:"));
    r.text(cisloPolozka(double(z.sekundy), loc));
    r.text(QStringLiteral("sec."));
    r.sloupec(51);
    r.text(cisloPolozka(z.procenta, loc));
    r.text(QStringLiteral("% správně"));
    r.sloupec(70);
    r.text(QStringLiteral("(Počet:"));
    r.text(cisloPolozka(double(z.pocet), loc));
    r.text(QStringLiteral(", Dobře:"));
    r.text(z.dobre);
    r.text(QStringLiteral(", Špatně:"));
    r.text(z.spatne);
    r.text(QStringLiteral(")\r\n"));
    return r.vysledek();
}

QString cestaLogu(const QString& dir) { return QDir(dir).filePath(QStringLiteral("Ordaxo.log")); }

namespace {

QByteArray bajty(const QString& text) {
    QStringEncoder enc("windows-1250");
    // Latin-1 is the fallback when the encoder is unavailable; it has no letters such as "ě" or
    // "ř".
    return enc.isValid() ? QByteArray(enc.encode(text)) : text.toLatin1();
}

}  // namespace

QString pripisDoLogu(const QString& dir, const QString& radek) {
    return safefile::append(cestaLogu(dir), bajty(radek));
}

QString vymazLog(const QString& dir) {
    // A new file in the old one's place: a failure keeps the old log whole.
    return safefile::replace(cestaLogu(dir), bajty(hlavickaLogu() + QLatin1String("\r\n")));
}

}  // namespace velora
