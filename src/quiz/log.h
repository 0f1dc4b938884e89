// The test log: one line per completed position-test run, appended to
// Ordaxo.log in the program's directory, in Windows-1250 with CR LF line ends.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace velora {

// One result line's values.
struct ZaznamLogu {
    QDateTime kdy;       // present date and time
    QString skore;       // the score's two-decimal text, as the result message shows it
    qint64 sekundy = 0;  // elapsed whole seconds
    double procenta = 0; // share of right answers
    int pocet = 0;       // elements answered in the run
    QString dobre;       // caption of Dobre
    QString spatne;      // caption of Spatne
};

inline const QString& hlavickaLogu() {
    static const QString h = QStringLiteral("Výsledky testování znalosti umístění prvků v periodické tabulce prvků");
    return h;
}

// A number in the regional format: the locale's decimal separator, no
// grouping, as few decimals as the value needs.
QString cisloText(double v, const QLocale& loc = QLocale());

// Date and time as the log writes them: under Czech "d.M.yyyy H:mm:ss",
// elsewhere the locale's short date with a four-digit year and its time with seconds.
QString datumCas(const QDateTime& kdy, const QLocale& loc = QLocale());

// A number item: a sign place (blank, or "-" for a negative value), the
// digits, and one trailing blank.
QString cisloPolozka(double v, const QLocale& loc = QLocale());

// Lays items out left to right; a column item moves the writing position.
class RadekSloupcu {
public:
    void text(const QString& s);
    // To column n (from 1): blanks up to n - 1; at n nothing; beyond n a new
    // line with n - 1 blanks.
    void sloupec(int n);
    const QString& vysledek() const { return out_; }

private:
    QString out_;
    int pos_ = 1;
};

// The result line, CR LF included.
QString radekLogu(const ZaznamLogu& z, const QLocale& loc = QLocale());

// Path of the log in directory dir.
QString cestaLogu(const QString& dir);

// Both return an empty text on success, else the reason it failed, and then
// the log is as it was: a line is appended whole or not at all, and clearing
// replaces the file only once the heading is safely written. Only a regular
// file is written (or one that does not exist yet), and through a symbolic
// link only the user's own.
QString pripisDoLogu(const QString& dir, const QString& radek);
QString vymazLog(const QString& dir);

}  // namespace velora
