#include "settingsfile.h"

#include "safefile.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cmath>
#include <limits>

namespace velora::settingsfile {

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
//   Tabulka             "2021" today's table; "2001" and anything else the 2001 one
//
// An empty value is the number 0 (but an empty Stav or Font is ignored). A
// colour is a number rounded to a whole one, halves to the even neighbour,
// that fits a signed 32-bit integer: "8454143.5" gives 8454144, "2.5" gives 2.

namespace {

const QString kCzechTrue = QStringLiteral("Pravda");
const QString kCzechFalse = QStringLiteral("Nepravda");
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");
const QString kCurrentEdition = QStringLiteral("2021");
const QString kDefaultEdition = QStringLiteral("2001");

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QStringView trimmed(QStringView s) {
    qsizetype a = 0, b = s.size();
    while (a < b && isBlank(s[a])) ++a;
    while (b > a && isBlank(s[b - 1])) --b;
    return s.mid(a, b - a);
}

QString decoded(const QByteArray& bytes) {
    QStringDecoder d("windows-1250");
    if (!d.isValid()) return QString::fromLatin1(bytes);
    return d.decode(bytes);
}

QByteArray encoded(const QString& text) {
    QStringEncoder e("windows-1250");
    if (!e.isValid()) return text.toLatin1();
    return e.encode(text);
}

// A number in the locale's form or the C form, without group separators.
std::optional<double> numberOf(const QString& v, const QLocale& locale) {
    if (v.isEmpty()) return 0.0;
    for (QLocale l : {locale, QLocale::c()}) {
        l.setNumberOptions(QLocale::RejectGroupSeparator);
        bool ok = false;
        const double d = l.toDouble(v, &ok);
        if (ok && std::isfinite(d)) return d;
    }
    return std::nullopt;
}

std::optional<qint32> colorOf(const QString& v, const QLocale& locale) {
    const std::optional<double> d = numberOf(v, locale);
    if (!d) return std::nullopt;
    double r = std::floor(*d);
    const double fraction = *d - r;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    if (r < double(std::numeric_limits<qint32>::min()) || r > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(r);
}

std::optional<Key> keyOf(QStringView k) {
    static const struct {
        const char* name;
        Key key;
    } keys[] = {
        {"Stav", Key::StartMode},      {"Font", Key::FontFamily},       {"Size", Key::FontSize},
        {"Bold", Key::Bold},           {"Italic", Key::Italic},         {"BgrS", Key::CellBackground},
        {"BgrA", Key::SelectedCell},   {"BgrT", Key::LitCell},          {"Bgr", Key::WindowBackground},
        {"FontColor", Key::TextColor}, {"FontColorZn", Key::SymbolColor}, {"Log", Key::Log},
        {"Skupiny", Key::GroupSystem}, {"Tabulka", Key::TableEdition},
    };
    for (const auto& e : keys)
        if (k == QLatin1String(e.name)) return e.key;
    return std::nullopt;
}

// The effect of one line, if it has one.
std::optional<Effect> effectOfLine(QStringView line, const QLocale& locale, const TruthWords& words) {
    const qsizetype c1 = line.indexOf(QLatin1Char(':'));
    if (c1 < 0) return std::nullopt;
    const std::optional<Key> k = keyOf(trimmed(line.left(c1)));
    if (!k) return std::nullopt;
    QStringView rest = line.mid(c1 + 1);
    const qsizetype c2 = rest.indexOf(QLatin1Char(':'));
    if (c2 >= 0) rest = rest.left(c2);
    QString v = trimmed(rest).toString();
    v.replace(kCzechTrue, words.trueWord);
    v.replace(kCzechFalse, words.falseWord);

    Effect e;
    e.key = *k;
    const bool yes = v == kTrue || v == kCzechTrue;
    switch (*k) {
        case Key::StartMode:
        case Key::FontFamily:
            if (v.isEmpty()) return std::nullopt;
            // No face has a longer name; the cells given one would stall the start.
            if (*k == Key::FontFamily && v.size() > MaxFaceLength) return std::nullopt;
            e.text = v;
            return e;
        case Key::FontSize: {
            const std::optional<double> d = numberOf(v, locale);
            if (!d || !(*d > 5 && *d < 13)) return std::nullopt;
            e.number = *d;
            return e;
        }
        case Key::Bold:
        case Key::Italic:
            if (!yes) return std::nullopt;
            e.on = true;
            return e;
        case Key::CellBackground:
        case Key::SelectedCell:
        case Key::LitCell:
        case Key::SymbolColor: {
            const std::optional<qint32> c = colorOf(v, locale);
            if (!c || (*k != Key::SymbolColor && *c <= 0)) return std::nullopt;
            e.color = *c;
            return e;
        }
        case Key::WindowBackground:
        case Key::TextColor: {
            const std::optional<qint32> c = colorOf(v, locale);
            e.accepted = c && (*k == Key::TextColor || *c > 0);
            if (e.accepted) e.color = *c;
            return e;
        }
        case Key::Log:
            if (yes) {
                e.on = true;
                return e;
            }
            if (v.isEmpty() || v == kFalse || v == kCzechFalse) return e;
            return std::nullopt;
        case Key::GroupSystem:
            for (velora::GroupSystem s : {velora::GroupSystem::Cas, velora::GroupSystem::Iupac,
                                          velora::GroupSystem::OldIupac}) {
                if (v == storedGroupSystemName(s)) {
                    e.groupSystem = s;
                    return e;
                }
            }
            return std::nullopt;
        case Key::TableEdition:
            e.accepted = v == kCurrentEdition || v == kDefaultEdition;
            e.edition = v == kCurrentEdition ? velora::TableEdition::Current : velora::TableEdition::Y2001;
            return e;
    }
    return std::nullopt;
}

}  // namespace

TruthWords truthWords(const QLocale& locale) {
    if (locale.language() == QLocale::Czech) return {kCzechTrue, kCzechFalse};
    return {kTrue, kFalse};
}

QList<Effect> parse(const QByteArray& bytes, const QLocale& locale) {
    const QString text = decoded(bytes);
    const TruthWords words = truthWords(locale);
    QList<Effect> out;
    const QStringView t(text);
    qsizetype start = 0;
    while (start < t.size()) {
        qsizetype end = start;
        while (end < t.size() && t[end] != QLatin1Char('\r') && t[end] != QLatin1Char('\n')) ++end;
        if (std::optional<Effect> e = effectOfLine(t.mid(start, end - start), locale, words))
            out.append(std::move(*e));
        if (end < t.size() && t[end] == QLatin1Char('\r') && end + 1 < t.size() && t[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
    return out;
}

namespace {

// What the writer writes is what the reader takes: values that the reader
// would refuse or read as others are written as the nearest it takes.

// The size the cells report (9.75 for a chosen 10 on some systems) back to
// the chosen whole size, within the sizes the reader takes (above 5, below 13).
qint64 writtenSize(double reported) {
    const double s = std::floor(reported + 0.25);
    if (!std::isfinite(s)) return qint64(Record{}.fontSize);
    return qint64(qBound(6.0, s, 12.0));
}

// The reader takes no background colour of 0: black is kept as the nearest
// colour it takes, red 1 of 255.
qint32 writtenBackground(qint32 c) { return c > 0 ? c : 1; }

// A face that Windows-1250 cannot hold, or that the reader would cut, trim or
// give other truth words, would come back as another name: the default face
// is written instead.
QString writtenFace(const QString& face, const TruthWords& words) {
    const bool wordsKept = words.trueWord == kCzechTrue || !face.contains(kCzechTrue);
    const bool readBack = wordsKept && !face.isEmpty() && face.size() <= MaxFaceLength && trimmed(face) == face &&
                          !face.contains(QLatin1Char(':')) && !face.contains(QLatin1Char('\r')) &&
                          !face.contains(QLatin1Char('\n')) && decoded(encoded(face)) == face;
    return readBack ? face : Record{}.fontFamily;
}

}  // namespace

QByteArray compose(const Record& record, const QLocale& locale) {
    const TruthWords words = truthWords(locale);
    auto word = [&words](bool b) { return b ? words.trueWord : words.falseWord; };
    const QString crlf = QStringLiteral("\r\n");
    QString t;
    t += QStringLiteral("Stav: ") + record.startMode + crlf;
    t += QStringLiteral("Font: ") + writtenFace(record.fontFamily, words) + crlf;
    t += QStringLiteral("Size: ") + QString::number(writtenSize(record.fontSize)) + crlf;
    t += QStringLiteral("Bold: ") + word(record.bold) + crlf;
    t += QStringLiteral("Italic: ") + word(record.italic) + crlf;
    t += QStringLiteral("BgrS: ") + QString::number(writtenBackground(record.cellBackground)) + crlf;
    t += QStringLiteral("BgrA: ") + QString::number(writtenBackground(record.selectedCell)) + crlf;
    t += QStringLiteral("BgrT: ") + QString::number(writtenBackground(record.litCell)) + crlf;
    t += QStringLiteral("Bgr: ") + QString::number(writtenBackground(record.windowBackground)) + crlf;
    t += QStringLiteral("FontColor: ") + QString::number(record.textColor) + crlf;
    t += QStringLiteral("FontColorZn: ") + QString::number(record.symbolColor) + crlf;
    t += QStringLiteral("Log: ") + word(record.log) + crlf;
    t += QStringLiteral("Skupiny: ") + record.groupSystem + crlf;
    if (record.edition == velora::TableEdition::Current) t += QStringLiteral("Tabulka: ") + kCurrentEdition + crlf;
    return encoded(t);
}

std::optional<QByteArray> load(const files::Path& path) {
    std::optional<files::Content> c = files::readRegular(path, MaxReadLength);
    if (!c) return std::nullopt;
    if (c->more) {
        // The limit cuts the file: a value cut with it could be taken as another one.
        qsizetype end = c->bytes.size();
        while (end > 0 && c->bytes[end - 1] != '\n' && c->bytes[end - 1] != '\r') --end;
        c->bytes.truncate(end);
    }
    return std::move(c->bytes);
}

QString save(const files::Path& path, const QByteArray& bytes) { return files::replace(path, bytes); }

}  // namespace velora::settingsfile
