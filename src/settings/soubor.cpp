#include "settings/soubor.h"

#include "settings/safefile.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cmath>
#include <limits>

namespace velora::soubor {

// The file, as the reader takes it:
//
//   file  := line*                  lines end in CR LF, CR or LF; the last may lack one
//   line  := key ":" value [":" rest]
//
// Text is Windows-1250. The key is what stands before the first colon, the
// value what stands between the first and the second colon (or the line's
// end); blanks and tabs around each are dropped ("Font: Times: New" gives the
// face "Times"). A line without a colon, an empty one included, does nothing.
// Keys are compared exactly ("bgrs" is no key). In a value "Pravda" becomes
// the locale's word for true, then "Nepravda" its word for false.
//
//   Stav                any non-empty text
//   Font                any non-empty text of at most 255 characters
//   Size                a number above 5 and below 13 ("10", "10,5" under Czech, "10.5")
//   Bold, Italic        "True" or "Pravda" sets it; anything else leaves it
//   BgrS, BgrA, BgrT    a colour above 0
//   Bgr                 a colour above 0; the colour is shown again in any case
//   FontColor           any colour, 0 included; shown again in any case
//   FontColorZn         any colour, 0 included
//   Log                 "True"/"Pravda" on; "False"/"Nepravda"/empty off; else nothing
//   Skupiny             "CAS", "IUPAC" or "IUPAC_old"
//
// An empty value is the number 0 (but an empty Stav or Font is ignored). A
// colour is a number rounded to a whole one, halves to the even neighbour,
// that fits a signed 32-bit integer: "8454143.5" gives 8454144, "2.5" gives 2.

namespace {

const QString kPravda = QStringLiteral("Pravda");
const QString kNepravda = QStringLiteral("Nepravda");
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

bool jeMezera(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QStringView orez(QStringView s) {
    qsizetype a = 0, b = s.size();
    while (a < b && jeMezera(s[a])) ++a;
    while (b > a && jeMezera(s[b - 1])) --b;
    return s.mid(a, b - a);
}

QString dekoduj(const QByteArray& bytes) {
    QStringDecoder d("windows-1250");
    if (!d.isValid()) return QString::fromLatin1(bytes);
    return d.decode(bytes);
}

QByteArray koduj(const QString& text) {
    QStringEncoder e("windows-1250");
    if (!e.isValid()) return text.toLatin1();
    return e.encode(text);
}

// A number in the locale's form or the C form, without group separators.
std::optional<double> cislo(const QString& v, const QLocale& locale) {
    if (v.isEmpty()) return 0.0;
    for (QLocale l : {locale, QLocale::c()}) {
        l.setNumberOptions(QLocale::RejectGroupSeparator);
        bool ok = false;
        const double d = l.toDouble(v, &ok);
        if (ok && std::isfinite(d)) return d;
    }
    return std::nullopt;
}

std::optional<qint32> barva(const QString& v, const QLocale& locale) {
    const std::optional<double> d = cislo(v, locale);
    if (!d) return std::nullopt;
    double r = std::floor(*d);
    const double zbytek = *d - r;
    if (zbytek > 0.5 || (zbytek == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    if (r < double(std::numeric_limits<qint32>::min()) || r > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(r);
}

std::optional<Klic> klic(QStringView k) {
    static const struct {
        const char* jmeno;
        Klic klic;
    } klice[] = {
        {"Stav", Klic::Stav},   {"Font", Klic::Font},   {"Size", Klic::Size},           {"Bold", Klic::Bold},
        {"Italic", Klic::Italic}, {"BgrS", Klic::BgrS}, {"BgrA", Klic::BgrA},           {"BgrT", Klic::BgrT},
        {"Bgr", Klic::Bgr},     {"FontColor", Klic::FontColor}, {"FontColorZn", Klic::FontColorZn},
        {"Log", Klic::Log},     {"Skupiny", Klic::Skupiny},
    };
    for (const auto& e : klice)
        if (k == QLatin1String(e.jmeno)) return e.klic;
    return std::nullopt;
}

// The effect of one line, if it has one.
std::optional<Ucinek> radek(QStringView line, const QLocale& locale, const PravdivostniSlova& sl) {
    const qsizetype c1 = line.indexOf(QLatin1Char(':'));
    if (c1 < 0) return std::nullopt;
    const std::optional<Klic> k = klic(orez(line.left(c1)));
    if (!k) return std::nullopt;
    QStringView zbytek = line.mid(c1 + 1);
    const qsizetype c2 = zbytek.indexOf(QLatin1Char(':'));
    if (c2 >= 0) zbytek = zbytek.left(c2);
    QString v = orez(zbytek).toString();
    v.replace(kPravda, sl.pravda);
    v.replace(kNepravda, sl.nepravda);

    Ucinek u;
    u.klic = *k;
    const bool ano = v == kTrue || v == kPravda;
    switch (*k) {
        case Klic::Stav:
        case Klic::Font:
            if (v.isEmpty()) return std::nullopt;
            // No face has a longer name; the cells given one would stall the start.
            if (*k == Klic::Font && v.size() > MaxFaceLength) return std::nullopt;
            u.text = v;
            return u;
        case Klic::Size: {
            const std::optional<double> d = cislo(v, locale);
            if (!d || !(*d > 5 && *d < 13)) return std::nullopt;
            u.cislo = *d;
            return u;
        }
        case Klic::Bold:
        case Klic::Italic:
            if (!ano) return std::nullopt;
            u.pravda = true;
            return u;
        case Klic::BgrS:
        case Klic::BgrA:
        case Klic::BgrT:
        case Klic::FontColorZn: {
            const std::optional<qint32> b = barva(v, locale);
            if (!b || (*k != Klic::FontColorZn && *b <= 0)) return std::nullopt;
            u.barva = *b;
            return u;
        }
        case Klic::Bgr:
        case Klic::FontColor: {
            const std::optional<qint32> b = barva(v, locale);
            u.prijato = b && (*k == Klic::FontColor || *b > 0);
            if (u.prijato) u.barva = *b;
            return u;
        }
        case Klic::Log:
            if (ano) {
                u.pravda = true;
                return u;
            }
            if (v.isEmpty() || v == kFalse || v == kNepravda) return u;
            return std::nullopt;
        case Klic::Skupiny:
            for (Skupiny s : {Skupiny::CAS, Skupiny::IUPAC, Skupiny::IUPAC_old}) {
                if (v == jmenoSkupin(s)) {
                    u.skupiny = s;
                    return u;
                }
            }
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

PravdivostniSlova slova(const QLocale& locale) {
    if (locale.language() == QLocale::Czech) return {kPravda, kNepravda};
    return {kTrue, kFalse};
}

QList<Ucinek> cti(const QByteArray& bytes, const QLocale& locale) {
    const QString text = dekoduj(bytes);
    const PravdivostniSlova sl = slova(locale);
    QList<Ucinek> out;
    const QStringView t(text);
    qsizetype start = 0;
    while (start < t.size()) {
        qsizetype end = start;
        while (end < t.size() && t[end] != QLatin1Char('\r') && t[end] != QLatin1Char('\n')) ++end;
        if (std::optional<Ucinek> u = radek(t.mid(start, end - start), locale, sl)) out.append(std::move(*u));
        if (end < t.size() && t[end] == QLatin1Char('\r') && end + 1 < t.size() && t[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
    return out;
}

QByteArray zapis(const Zaznam& z, const QLocale& locale) {
    const PravdivostniSlova sl = slova(locale);
    auto slovo = [&sl](bool b) { return b ? sl.pravda : sl.nepravda; };
    // The size the cells report (9.75 for a chosen 10 on some systems) back to the chosen whole size.
    const double s = std::floor(z.size + 0.25);
    const qint64 size = std::isfinite(s) ? qint64(qBound(-1e15, s, 1e15)) : 0;
    const QString crlf = QStringLiteral("\r\n");
    QString t;
    t += QStringLiteral("Stav: ") + z.stav + crlf;
    t += QStringLiteral("Font: ") + z.font + crlf;
    t += QStringLiteral("Size: ") + QString::number(size) + crlf;
    t += QStringLiteral("Bold: ") + slovo(z.bold) + crlf;
    t += QStringLiteral("Italic: ") + slovo(z.italic) + crlf;
    t += QStringLiteral("BgrS: ") + QString::number(z.bgrS) + crlf;
    t += QStringLiteral("BgrA: ") + QString::number(z.bgrA) + crlf;
    t += QStringLiteral("BgrT: ") + QString::number(z.bgrT) + crlf;
    t += QStringLiteral("Bgr: ") + QString::number(z.bgr) + crlf;
    t += QStringLiteral("FontColor: ") + QString::number(z.fontColor) + crlf;
    t += QStringLiteral("FontColorZn: ") + QString::number(z.fontColorZn) + crlf;
    t += QStringLiteral("Log: ") + slovo(z.log) + crlf;
    t += QStringLiteral("Skupiny: ") + z.skupiny + crlf;
    return koduj(t);
}

std::optional<QByteArray> nacti(const QString& path) {
    std::optional<safefile::Content> c = safefile::readRegular(path, MaxDelka);
    if (!c) return std::nullopt;
    if (c->more) {
        // The limit cuts the file: a value cut with it could be taken as another one.
        qsizetype end = c->bytes.size();
        while (end > 0 && c->bytes[end - 1] != '\n' && c->bytes[end - 1] != '\r') --end;
        c->bytes.truncate(end);
    }
    return std::move(c->bytes);
}

QString uloz(const QString& path, const QByteArray& bytes) { return safefile::replace(path, bytes); }

}  // namespace velora::soubor
