#include "settingsfile.h"

#include "safefile.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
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
// face "Times"). A line without a colon, an empty one included, does nothing,
// and so does a line of MaxLineLength bytes or more. Keys are compared exactly
// ("bgrs" is no key). In the values of Bold, Italic and Log "Pravda" becomes
// the locale's word for true, then "Nepravda" its word for false; other
// values keep these words as they are.
//
//   Stav                any non-empty text the writer can write back whole
//   Font                any non-empty text of at most 255 characters
//   Size                a number above 5 and below 13 ("10", "10,5" under Czech, "10.5")
//   Bold, Italic        "True" or "Pravda" sets it; anything else leaves it
//   BgrS, BgrA, BgrT    a colour above 0
//   Bgr                 a colour above 0
//   FontColor           any colour, 0 included; the line is noted, taken or not
//   FontColorZn         any colour, 0 included
//   Log                 "True"/"Pravda" on; "False"/"Nepravda"/empty off; else nothing
//   Skupiny             "CAS", "IUPAC" or "IUPAC_old"
//   Tabulka             "2021" today's table; "2001" and anything else the 2001 one
//   Trend               any non-empty text (the window takes the names it knows)
//   Zoom                one of the zoom levels, in decimal digits only ("0150" too)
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

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QByteArrayView trimmed(QByteArrayView s) {
    while (!s.isEmpty() && isBlank(s.front())) s = s.sliced(1);
    while (!s.isEmpty() && isBlank(s.back())) s.chop(1);
    return s;
}

QString decoded(QByteArrayView bytes) {
    // Windows-1250 is ASCII below 0x80; most values are, and need no decoder.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(bytes);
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

std::optional<StoredColor> colorOf(const QString& v, const QLocale& locale) {
    const std::optional<double> d = numberOf(v, locale);
    if (!d) return std::nullopt;
    double r = std::floor(*d);
    const double fraction = *d - r;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    if (r < double(std::numeric_limits<qint32>::min()) || r > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return StoredColor(qint32(r));
}

// The four background colours: above 0 as the file's signed numbers go.
std::optional<StoredColor> backgroundOf(const QString& v, const QLocale& locale) {
    const std::optional<StoredColor> c = colorOf(v, locale);
    if (!c || qint32(*c) <= 0) return std::nullopt;
    return c;
}

struct Context {
    QLocale locale;
    TruthWords words;
};

// The value of a truth-valued key, its Czech words put into the locale's first.
std::optional<bool> truthOf(QString v, const Context& c) {
    v.replace(kCzechTrue, c.words.trueWord);
    v.replace(kCzechFalse, c.words.falseWord);
    if (v == kTrue || v == kCzechTrue) return true;
    if (v.isEmpty() || v == kFalse || v == kCzechFalse) return false;
    return std::nullopt;
}

QString truthWord(bool b, const Context& c) { return b ? c.words.trueWord : c.words.falseWord; }

// What the writer writes is what the reader takes: values that the reader
// would refuse or read as others are written as the nearest it takes.

// The size the cells report (9.75 for a chosen 10 on some systems) back to
// the chosen whole size, within the sizes the reader takes (above 5, below 13).
qint64 writtenSize(double reported) {
    const double s = std::floor(reported + 0.25);
    if (!std::isfinite(s)) return qint64(Settings{}.fontSize);
    return qint64(qBound(6.0, s, 12.0));
}

// The reader takes no background colour of 0: black is kept as the nearest
// colour it takes, red 1 of 255.
QString writtenBackground(StoredColor c) { return QString::number(qint32(c) > 0 ? qint32(c) : 1); }

QString writtenColor(StoredColor c) { return QString::number(qint32(c)); }

// A face that Windows-1250 cannot hold, or that the reader would cut or trim,
// would come back as another name: the default face is written instead.
QString writtenFace(const QString& face) {
    const bool readBack = !face.isEmpty() && face.size() <= MaxFaceLength && !isBlank(face.front()) &&
                          !isBlank(face.back()) && !face.contains(QLatin1Char(':')) &&
                          !face.contains(QLatin1Char('\r')) && !face.contains(QLatin1Char('\n')) &&
                          decoded(encoded(face)) == face;
    return readBack ? face : Settings{}.fontFamily;
}

// The longest Stav value whose line ("Stav: " and it) the reader takes.
constexpr qsizetype MaxStartModeLength = MaxLineLength - 7;

// One line of the file: its key, what its value does to the record, and the
// value the writer gives it (none: the line is not written). The writer
// writes the lines in this order. An optional line is one more row here,
// after the thirteen, that writes nothing at its field's default.
struct Line {
    const char* key;
    void (*read)(Settings& s, const QString& value, const Context& c);
    std::optional<QString> (*write)(const Settings& s, const Context& c);
};

const Line kLines[] = {
    {"Stav",
     [](Settings& s, const QString& v, const Context&) {
         if (!v.isEmpty() && v.size() <= MaxStartModeLength) s.startMode = v;
     },
     [](const Settings& s, const Context&) -> std::optional<QString> { return s.startMode; }},
    {"Font",
     [](Settings& s, const QString& v, const Context&) {
         // No face has a longer name; the cells given one would stall the start.
         if (!v.isEmpty() && v.size() <= MaxFaceLength) s.fontFamily = v;
     },
     [](const Settings& s, const Context&) -> std::optional<QString> { return writtenFace(s.fontFamily); }},
    {"Size",
     [](Settings& s, const QString& v, const Context& c) {
         if (const std::optional<double> d = numberOf(v, c.locale); d && *d > 5 && *d < 13) s.fontSize = *d;
     },
     [](const Settings& s, const Context&) -> std::optional<QString> {
         return QString::number(writtenSize(s.fontSize));
     }},
    {"Bold",
     [](Settings& s, const QString& v, const Context& c) {
         if (truthOf(v, c) == true) s.bold = true;
     },
     [](const Settings& s, const Context& c) -> std::optional<QString> { return truthWord(s.bold, c); }},
    {"Italic",
     [](Settings& s, const QString& v, const Context& c) {
         if (truthOf(v, c) == true) s.italic = true;
     },
     [](const Settings& s, const Context& c) -> std::optional<QString> { return truthWord(s.italic, c); }},
    {"BgrS",
     [](Settings& s, const QString& v, const Context& c) {
         if (const auto b = backgroundOf(v, c.locale)) s.cellBackground = *b;
     },
     [](const Settings& s, const Context&) -> std::optional<QString> { return writtenBackground(s.cellBackground); }},
    {"BgrA",
     [](Settings& s, const QString& v, const Context& c) {
         if (const auto b = backgroundOf(v, c.locale)) s.selectedCell = *b;
     },
     [](const Settings& s, const Context&) -> std::optional<QString> { return writtenBackground(s.selectedCell); }},
    {"BgrT",
     [](Settings& s, const QString& v, const Context& c) {
         if (const auto b = backgroundOf(v, c.locale)) s.litCell = *b;
     },
     [](const Settings& s, const Context&) -> std::optional<QString> { return writtenBackground(s.litCell); }},
    {"Bgr",
     [](Settings& s, const QString& v, const Context& c) {
         if (const auto b = backgroundOf(v, c.locale)) s.windowBackground = *b;
     },
     [](const Settings& s, const Context&) -> std::optional<QString> {
         return writtenBackground(s.windowBackground);
     }},
    {"FontColor",
     [](Settings& s, const QString& v, const Context& c) {
         s.textColorRead = true;
         if (const auto t = colorOf(v, c.locale)) s.textColor = *t;
     },
     [](const Settings& s, const Context&) -> std::optional<QString> { return writtenColor(s.textColor); }},
    {"FontColorZn",
     [](Settings& s, const QString& v, const Context& c) {
         if (const auto t = colorOf(v, c.locale)) s.symbolColor = *t;
     },
     [](const Settings& s, const Context&) -> std::optional<QString> { return writtenColor(s.symbolColor); }},
    {"Log",
     [](Settings& s, const QString& v, const Context& c) {
         if (const std::optional<bool> b = truthOf(v, c)) s.testLog = *b;
     },
     [](const Settings& s, const Context& c) -> std::optional<QString> { return truthWord(s.testLog, c); }},
    {"Skupiny",
     [](Settings& s, const QString& v, const Context&) {
         for (GroupSystem g : {GroupSystem::Cas, GroupSystem::Iupac, GroupSystem::OldIupac})
             if (v == storedGroupSystemName(g)) s.groupSystem = g;
     },
     [](const Settings& s, const Context&) -> std::optional<QString> {
         return storedGroupSystemName(s.groupSystem);
     }},
    {"Tabulka",
     [](Settings& s, const QString& v, const Context&) {
         s.edition = v == kCurrentEdition ? TableEdition::Current : TableEdition::Y2001;
     },
     [](const Settings& s, const Context&) -> std::optional<QString> {
         if (s.edition != TableEdition::Current) return std::nullopt;
         return kCurrentEdition;
     }},
    {"Trend",
     [](Settings& s, const QString& v, const Context&) {
         if (!v.isEmpty() && v.size() <= MaxStartModeLength) s.trend = v;
     },
     [](const Settings& s, const Context&) -> std::optional<QString> {
         if (s.trend.isEmpty() || s.startMode != storedModeName(ModeId::Trends)) return std::nullopt;
         return s.trend;
     }},
    {"Zoom",
     [](Settings& s, const QString& v, const Context&) {
         const auto digit = [](QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); };
         if (v.isEmpty() || !std::all_of(v.begin(), v.end(), digit)) return;
         bool ok = false;
         const int p = v.toInt(&ok);
         if (ok && std::find(ZoomLevels.begin(), ZoomLevels.end(), p) != ZoomLevels.end()) s.zoomLevel = p;
     },
     [](const Settings& s, const Context&) -> std::optional<QString> {
         const bool level = std::find(ZoomLevels.begin(), ZoomLevels.end(), s.zoomLevel) != ZoomLevels.end();
         if (!level || s.zoomLevel == 100) return std::nullopt;
         return QString::number(s.zoomLevel);
     }},
};

const Line* lineOf(QByteArrayView key) {
    for (const Line& l : kLines)
        if (key == QByteArrayView(l.key)) return &l;
    return nullptr;
}

// One line, its end not included. Key and colons are ASCII, which
// Windows-1250 keeps as they are, so the line is split before it is decoded,
// and only a known key's value is.
void readLine(Settings& s, QByteArrayView line, const Context& c) {
    const qsizetype c1 = line.indexOf(':');
    if (c1 < 0) return;
    const Line* l = lineOf(trimmed(line.first(c1)));
    if (!l) return;
    QByteArrayView rest = line.sliced(c1 + 1);
    if (const qsizetype c2 = rest.indexOf(':'); c2 >= 0) rest = rest.first(c2);
    l->read(s, decoded(trimmed(rest)), c);
}

}  // namespace

TruthWords truthWords(const QLocale& locale) {
    if (locale.language() == QLocale::Czech) return {kCzechTrue, kCzechFalse};
    return {kTrue, kFalse};
}

Settings read(const QByteArray& bytes, const QLocale& locale) {
    const Context c{locale, truthWords(locale)};
    Settings s;
    const char* const begin = bytes.constData();
    const char* const end = begin + bytes.size();
    const char* start = begin;
    while (start < end) {
        const char* stop = std::find_if(start, end, [](char ch) { return ch == '\r' || ch == '\n'; });
        if (stop - start < MaxLineLength) readLine(s, QByteArrayView(start, stop - start), c);
        if (stop < end && *stop == '\r' && stop + 1 < end && stop[1] == '\n') ++stop;
        start = stop + 1;
    }
    return s;
}

QByteArray compose(const Settings& settings, const QLocale& locale) {
    const Context c{locale, truthWords(locale)};
    QString t;
    for (const Line& l : kLines)
        if (const std::optional<QString> v = l.write(settings, c))
            t += QLatin1String(l.key) + QStringLiteral(": ") + *v + QStringLiteral("\r\n");
    return encoded(t);
}

std::optional<QByteArray> load(const files::Path& path) {
    // The file's bytes as they are, but for over-long lines, which are
    // dropped as they are read so that the lines after them still count.
    QByteArray kept;
    QByteArray line;        // the line read so far, its end not yet met
    bool overlong = false;  // it has reached MaxLineLength and is dropped
    bool full = false;      // the next line would not fit within MaxReadLength
    const auto take = [&](QByteArrayView piece) {
        while (!piece.isEmpty()) {
            const auto* stop = std::find_if(piece.begin(), piece.end(), [](char ch) { return ch == '\r' || ch == '\n'; });
            const qsizetype n = stop - piece.begin();
            if (!overlong && line.size() + n >= MaxLineLength) {
                overlong = true;
                line.clear();
            }
            if (!overlong) line += piece.first(n);
            if (stop == piece.end()) return true;
            // Each line goes with the character that ends it, so that CR LF stays one end.
            if (!overlong) {
                if (kept.size() + line.size() + 1 > MaxReadLength) {
                    full = true;
                    return false;
                }
                kept += line;
                kept += *stop;
            }
            line.clear();
            overlong = false;
            piece = piece.sliced(n + 1);
        }
        return true;
    };
    bool more = false;
    if (!files::readRegularPieces(path, MaxScanLength, take, &more)) return std::nullopt;
    // A last line without an end is whole only where the file ends; one the
    // limit cut could be taken as another value.
    if (!full && !more && !overlong && kept.size() + line.size() <= MaxReadLength) kept += line;
    return kept;
}

QString save(const files::Path& path, const QByteArray& bytes) { return files::replace(path, bytes); }

}  // namespace velora::settingsfile
