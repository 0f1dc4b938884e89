// The settings file's reader and writer, on bytes and on files.
#include "settingsfile.h"
#include "safefile.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <random>

#include "support/hostilefiles.h"

#include <optional>
#include <cmath>

#include <csignal>
#include <sys/wait.h>

using namespace velora;
using namespace velora::settingsfile;

namespace {

QByteArray cp1250(const QString& s) {
    QStringEncoder e("windows-1250");
    return e.encode(s);
}

QString keyName(Key k) {
    static const char* const n[] = {"Stav",   "Font", "Size", "Bold",      "Italic",      "BgrS", "BgrA",
                                    "BgrT",   "Bgr",  "FontColor", "FontColorZn", "Log", "Skupiny", "Tabulka"};
    return QString::fromLatin1(n[int(k)]);
}

// One effect as a short text: "Size=10.5", "Bgr!" for a colour shown again but not taken.
QString describe(const Effect& u) {
    const QString k = keyName(u.key);
    switch (u.key) {
        case Key::StartMode:
        case Key::FontFamily: return k + QLatin1Char('=') + u.text;
        case Key::FontSize: return k + QLatin1Char('=') + QString::number(u.number);
        case Key::Bold:
        case Key::Italic:
        case Key::Log: return k + QLatin1Char('=') + QString::number(int(u.on));
        case Key::GroupSystem: return k + QLatin1Char('=') + storedGroupSystemName(u.groupSystem);
        // "Tabulka!=2001": a value it does not know, read as the default.
        case Key::TableEdition:
            return k + (u.accepted ? QStringLiteral("=") : QStringLiteral("!=")) +
                   (u.edition == TableEdition::Current ? QStringLiteral("2021") : QStringLiteral("2001"));
        default: return u.accepted ? k + QLatin1Char('=') + QString::number(u.color) : k + QLatin1Char('!');
    }
}

QStringList describeAll(const QList<Effect>& l) {
    QStringList out;
    for (const Effect& u : l) out << describe(u);
    return out;
}

// The record `r` becomes when the effects act on it.
Record recordOf(const QList<Effect>& effects, Record r) {
    for (const Effect& u : effects) {
        switch (u.key) {
            case Key::StartMode: r.startMode = u.text; break;
            case Key::FontFamily: r.fontFamily = u.text; break;
            case Key::FontSize: r.fontSize = u.number; break;
            case Key::Bold: r.bold = u.on; break;
            case Key::Italic: r.italic = u.on; break;
            case Key::CellBackground: r.cellBackground = u.color; break;
            case Key::SelectedCell: r.selectedCell = u.color; break;
            case Key::LitCell: r.litCell = u.color; break;
            case Key::WindowBackground: r.windowBackground = u.color; break;
            case Key::TextColor: r.textColor = u.color; break;
            case Key::SymbolColor: r.symbolColor = u.color; break;
            case Key::Log: r.log = u.on; break;
            case Key::GroupSystem: r.groupSystem = storedGroupSystemName(u.groupSystem); break;
            case Key::TableEdition: r.edition = u.edition; break;
        }
    }
    return r;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    // A file-size limit must fail the write, as the program has it, not end the test.
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }

    void reader_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("effects");
        const QString cs = QStringLiteral("cs");
        const QString en = QStringLiteral("en");
        auto row = [&](const char* name, const QByteArray& b, const QStringList& e, const QString& loc = QString()) {
            QTest::newRow(name) << b << (loc.isEmpty() ? cs : loc) << e;
        };
        row("size 6 taken", "Size: 6", {"Size=6"});
        row("size 12 taken", "Size: 12", {"Size=12"});
        row("size 5 ignored", "Size: 5", {});
        row("size 13 ignored", "Size: 13", {});
        row("size a word ignored", "Size: deset", {});
        row("size with a Czech comma", "Size: 10,5", {"Size=10.5"});
        row("size with a point under Czech", "Size: 10.5", {"Size=10.5"});
        row("size with a comma under English", "Size: 10,5", {}, en);
        row("size empty is zero", "Size: ", {});
        row("size infinite", "Size: inf", {});
        row("BgrS 0 ignored", "BgrS: 0", {});
        row("BgrS negative ignored", "BgrS: -5", {});
        row("BgrS empty ignored", "BgrS:", {});
        row("BgrA taken", "BgrA: 255", {"BgrA=255"});
        row("FontColor 0 taken", "FontColor: 0", {"FontColor=0"});
        row("FontColor empty gives black", "FontColor: ", {"FontColor=0"});
        row("FontColor negative taken", "FontColor: -1", {"FontColor=-1"});
        row("FontColor word shown again", "FontColor: red", {"FontColor!"});
        row("Bgr 0 shown again", "Bgr: 0", {"Bgr!"});
        row("two Bgr lines act in turn", "Bgr: 1\r\nBgr: 2\r\n", {"Bgr=1", "Bgr=2"});
        row("FontColorZn 0 taken", "FontColorZn: 0", {"FontColorZn=0"});
        row("key in other case ignored", "bgrs: 5\r\nSIZE: 8\r\nfont: Times", {});
        row("blanks before the colon", "Size   :8", {"Size=8"});
        row("blanks and tabs all round", "  \tSize \t:  \t 8 \t ", {"Size=8"});
        row("font cut at a further colon", "Font: Times: New", {"Font=Times"});
        row("font empty ignored", "Font:   ", {});
        row("font keeps inner blanks", "Font: Times New Roman", {"Font=Times New Roman"});
        row("stav empty ignored", "Stav: ", {});
        row("stav unknown kept", "Stav: Periodicka", {"Stav=Periodicka"});
        row("stav in Windows-1250", cp1250(QStringLiteral("Stav: Test ČT")), {QStringLiteral("Stav=Test ČT")});
        row("colour half down to even", "BgrA: 2.5", {"BgrA=2"});
        row("colour half up to even", "BgrA: 3.5", {"BgrA=4"});
        row("colour odd half up", "BgrT: 8454142.5", {"BgrT=8454142"});
        row("colour above half", "BgrT: 8454142.51", {"BgrT=8454143"});
        row("colour at the top of the range", "BgrS: 2147483647", {"BgrS=2147483647"});
        row("colour above the range", "BgrS: 2147483648", {});
        row("colour rounding out of the range", "BgrS: 2147483647.5", {});
        row("colour at the bottom of the range", "FontColorZn: -2147483648", {"FontColorZn=-2147483648"});
        row("colour below the range", "FontColorZn: -2147483649", {});
        row("bold True", "Bold: True", {"Bold=1"});
        row("bold Pravda under English", "Bold: Pravda", {"Bold=1"}, en);
        row("bold True under Czech", "Bold: True", {"Bold=1"});
        row("bold False leaves it", "Bold: False\r\nItalic: Nepravda", {});
        row("bold lower case leaves it", "Bold: true", {});
        row("italic Pravda", "Italic: Pravda", {"Italic=1"});
        row("log on", "Log: Pravda", {"Log=1"});
        row("log off", "Log: Nepravda", {"Log=0"});
        row("log False", "Log: False", {"Log=0"});
        row("log empty is off", "Log:", {"Log=0"});
        row("log other word ignored", "Log: ano", {});
        row("log zero ignored", "Log: 0", {});
        row("groups IUPAC_old", "Skupiny: IUPAC_old", {"Skupiny=IUPAC_old"});
        row("groups CAS", "Skupiny: CAS", {"Skupiny=CAS"});
        row("groups in other case ignored", "Skupiny: iupac", {});
        row("groups empty ignored", "Skupiny: ", {});
        row("table of today", "Tabulka: 2021", {"Tabulka=2021"});
        row("table of 2001", "Tabulka: 2001", {"Tabulka=2001"});
        row("table with blanks and a further colon", " Tabulka \t:\t2021 : 2001", {"Tabulka=2021"});
        row("table of another year is the default", "Tabulka: 2016", {"Tabulka!=2001"});
        row("table as a word is the default", QStringLiteral("Tabulka: Současná").toUtf8(), {"Tabulka!=2001"});
        row("table empty is the default", "Tabulka:", {"Tabulka!=2001"});
        row("table with a digit more is the default", "Tabulka: 20210", {"Tabulka!=2001"});
        row("table key in other case ignored", "tabulka: 2021", {});
        row("table with a huge value is the default", "Tabulka: 2021" + QByteArray(1 << 16, '1'), {"Tabulka!=2001"});
        row("an unknown later table line resets it", "Tabulka: 2021\r\nTabulka: x",
            {"Tabulka=2021", "Tabulka!=2001"});
        row("a key of the window ignored", "Zoom: 150\r\nSize: 8", {"Size=8"});
        row("line without a colon ignored", "Size 8\r\n\r\nSize: 7", {"Size=7"});
        row("true word replaced in a face under English", "Font: Pravda Sans", {"Font=True Sans"}, en);
        row("true word kept in a face under Czech", "Font: Pravda Sans", {"Font=Pravda Sans"});
        row("bare LF and CR end lines", "Size: 8\nBgrS: 5\rBgrA: 6", {"Size=8", "BgrS=5", "BgrA=6"});
        row("CR LF CR is two line ends", "Size: 8\r\n\rSize: 9", {"Size=8", "Size=9"});
        row("NUL in a value", QByteArray("Size: 8\0\r\nBgrS: 7", 17), {"BgrS=7"});
        row("NUL before a key", QByteArray("\0Size: 8", 8), {});
        row("group separator rejected", "BgrS: 1,000", {}, en);
        const QByteArray face255(MaxFaceLength, 'f');
        row("face of 255 characters taken", "Font: " + face255, {"Font=" + QString::fromLatin1(face255)});
        row("face of 255 characters and blanks taken", "Font:  " + face255 + " \t",
            {"Font=" + QString::fromLatin1(face255)});
        row("face of 256 characters ignored", "Font: Verdana\r\nFont: " + face255 + "g", {"Font=Verdana"});
        row("stav of 256 characters kept", "Stav: " + face255 + "g", {"Stav=" + QString::fromLatin1(face255 + "g")});
    }
    void reader() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, locale);
        QFETCH(QStringList, effects);
        QCOMPARE(describeAll(parse(bytes, QLocale(locale))), effects);
    }

    void megabyteLineAndNoLineEnd() {
        QByteArray b = "Stav: " + QByteArray(1 << 20, 'x');
        const QList<Effect> e = parse(b, QLocale(QLocale::Czech));
        QCOMPARE(e.size(), 1);
        QCOMPARE(e[0].text.size(), 1 << 20);
        // No face is that long.
        QVERIFY(parse("Font: " + QByteArray(1 << 20, 'x'), QLocale(QLocale::Czech)).isEmpty());
        b = QByteArray(1 << 20, 'x') + "\r\nSize: 8";
        QCOMPARE(describeAll(parse(b, QLocale(QLocale::Czech))), QStringList{"Size=8"});
    }

    void writerBytes_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("current");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray tail =
            "BgrS: 8454143\r\nBgrA: 8421631\r\nBgrT: 12632319\r\nBgr: 16761024\r\nFontColor: 0\r\nFontColorZn: 0\r\n";
        const QByteArray czech = "Stav: Nazvy\r\nFont: Arial\r\nSize: 10\r\nBold: Nepravda\r\nItalic: Nepravda\r\n" +
                                 tail + "Log: Nepravda\r\nSkupiny: CAS\r\n";
        const QByteArray english = "Stav: Nazvy\r\nFont: Arial\r\nSize: 10\r\nBold: False\r\nItalic: False\r\n" +
                                   tail + "Log: False\r\nSkupiny: CAS\r\n";
        // The 2001 table writes the thirteen lines and nothing more.
        QTest::newRow("Czech") << "cs" << false << czech;
        QTest::newRow("English") << "en" << false << english;
        QTest::newRow("C") << "C" << false << english;
        QTest::newRow("Czech, today's table") << "cs" << true << czech + "Tabulka: 2021\r\n";
        QTest::newRow("English, today's table") << "en" << true << english + "Tabulka: 2021\r\n";
    }
    void writerBytes() {
        QFETCH(QString, locale);
        QFETCH(bool, current);
        QFETCH(QByteArray, bytes);
        Record z;
        z.groupSystem = QStringLiteral("CAS");
        if (current) z.edition = TableEdition::Current;
        QCOMPARE(compose(z, QLocale(locale)), bytes);
    }

    // The Tabulka line changes nothing else the file says, and a value the
    // reader does not know is not written back.
    void tableLineLeavesTheRest_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("current");
        QTest::newRow("today's table") << QByteArray("Tabulka: 2021\r\n") << true;
        QTest::newRow("the 2001 table named") << QByteArray("Tabulka: 2001\r\n") << false;
        QTest::newRow("another year") << QByteArray("Tabulka: 1999\r\n") << false;
        QTest::newRow("garbage") << QByteArray("Tabulka: \xFF\xFE::\r\n") << false;
    }
    void tableLineLeavesTheRest() {
        QFETCH(QByteArray, line);
        QFETCH(bool, current);
        const QLocale cs(QLocale::Czech);
        Record z;
        z.startMode = QStringLiteral("Vlastnosti");
        z.fontSize = 12;
        z.log = true;
        z.groupSystem = QStringLiteral("IUPAC");
        const QByteArray plain = compose(z, cs);
        // Where the writer puts it, after Skupiny, and where a window line may follow it.
        for (const QByteArray& file : {plain + line, plain + line + "Zoom: 150\r\n", line + plain}) {
            QList<Effect> effects = parse(file, cs);
            Record back;
            back.groupSystem.clear();
            int tableLines = 0;
            for (const Effect& u : effects) {
                if (u.key == Key::TableEdition) {
                    back.edition = u.edition;
                    ++tableLines;
                }
            }
            QCOMPARE(tableLines, 1);
            effects.removeIf([](const Effect& u) { return u.key == Key::TableEdition; });
            QCOMPARE(describeAll(effects), describeAll(parse(plain, cs)));
            QCOMPARE(back.edition == TableEdition::Current, current);
            // Written again, the file holds the line only for today's table.
            Record again = z;
            again.edition = back.edition;
            QCOMPARE(compose(again, cs), current ? plain + "Tabulka: 2021\r\n" : plain);
        }
    }

    void writerValues() {
        Record z;
        z.startMode = QStringLiteral("Test ČT");
        z.fontFamily = QStringLiteral("Times New Roman");
        z.bold = true;
        z.symbolColor = -1;
        z.log = true;
        z.groupSystem.clear();
        const QByteArray b = compose(z, QLocale(QLocale::Czech));
        QVERIFY(b.startsWith("Stav: Test \xC8T\r\nFont: Times New Roman\r\n"));
        QVERIFY(b.contains("\r\nBold: Pravda\r\nItalic: Nepravda\r\n"));
        QVERIFY(b.contains("\r\nFontColorZn: -1\r\nLog: Pravda\r\n"));
        QVERIFY(b.endsWith("\r\nSkupiny: \r\n"));
        QCOMPARE(b.count("\r\n"), 13);
    }

    void sizeWritten_data() {
        QTest::addColumn<double>("size");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("reported 9.75 for 10") << 9.75 << QByteArray("Size: 10\r\n");
        QTest::newRow("reported 11.25 for 11") << 11.25 << QByteArray("Size: 11\r\n");
        QTest::newRow("reported 8.25 for 8") << 8.25 << QByteArray("Size: 8\r\n");
        QTest::newRow("chosen 10.5") << 10.5 << QByteArray("Size: 10\r\n");
        QTest::newRow("10.75 reaches 11") << 10.75 << QByteArray("Size: 11\r\n");
        QTest::newRow("whole 12") << 12.0 << QByteArray("Size: 12\r\n");
    }
    void sizeWritten() {
        QFETCH(double, size);
        QFETCH(QByteArray, line);
        Record z;
        z.fontSize = size;
        QVERIFY2(compose(z).contains("\r\n" + line), compose(z).constData());
    }

    // Every member written and read back, for seeded random values.
    void roundTrip() {
        std::mt19937 rng(2026);
        auto number = [&rng](qint64 lo, qint64 hi) { return std::uniform_int_distribution<qint64>(lo, hi)(rng); };
        const QStringList modes = {"Nazvy", "Eln", "OxCisla", "Mr", "Vlastnosti", "Test Pozice",
                                   QStringLiteral("Test ČT"), QStringLiteral("Něco jiného")};
        const QStringList faces = {"Arial", "Times New Roman", "Verdana", QStringLiteral("Písmo Šťáva"), "MS Sans Serif"};
        const QStringList groupSystems = {"CAS", "IUPAC", "IUPAC_old"};
        for (const char* loc : {"cs", "en"}) {
            const QLocale l{QString::fromLatin1(loc)};
            for (int n = 0; n < 200; ++n) {
                Record z;
                z.startMode = modes[number(0, modes.size() - 1)];
                z.fontFamily = faces[number(0, faces.size() - 1)];
                z.fontSize = double(number(6, 12));
                z.bold = number(0, 1);
                z.italic = number(0, 1);
                z.cellBackground = qint32(number(1, 0x7FFFFFFF));
                z.selectedCell = qint32(number(1, 0xFFFFFF));
                z.litCell = qint32(number(1, 0xFFFFFF));
                z.windowBackground = qint32(number(1, 0xFFFFFF));
                z.textColor = qint32(number(INT32_MIN, INT32_MAX));
                z.symbolColor = qint32(number(INT32_MIN, INT32_MAX));
                z.log = number(0, 1);
                z.groupSystem = groupSystems[number(0, 2)];
                z.edition = number(0, 1) ? TableEdition::Current : TableEdition::Y2001;

                Record r;
                r.startMode.clear();
                r.fontFamily.clear();
                r.fontSize = 0;
                r.cellBackground = r.selectedCell = r.litCell = r.windowBackground = r.textColor = r.symbolColor = 0;
                const QList<Effect> effects = parse(compose(z, l), l);
                for (const Effect& u : effects)
                    if (u.key == Key::TableEdition) QVERIFY(u.accepted);
                r = recordOf(effects, r);
                QCOMPARE(r.startMode, z.startMode);
                QCOMPARE(r.fontFamily, z.fontFamily);
                QCOMPARE(r.fontSize, z.fontSize);
                QCOMPARE(r.bold, z.bold);
                QCOMPARE(r.italic, z.italic);
                QCOMPARE(r.cellBackground, z.cellBackground);
                QCOMPARE(r.selectedCell, z.selectedCell);
                QCOMPARE(r.litCell, z.litCell);
                QCOMPARE(r.windowBackground, z.windowBackground);
                QCOMPARE(r.textColor, z.textColor);
                QCOMPARE(r.symbolColor, z.symbolColor);
                QCOMPARE(r.log, z.log);
                QCOMPARE(r.groupSystem, z.groupSystem);
                QCOMPARE(r.edition, z.edition);
            }
        }
    }

    // Whatever the writer writes, the reader takes as it is: every line of a
    // written file has its effect, and the record read from it is written
    // again byte for byte, for odd values too.
    void writtenIsReadBack_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("line");  // as written, "" for the defaults' line
        QTest::newRow("defaults") << "" << QVariant() << QByteArray("Size: 10\r\n");
        QTest::newRow("size 12.9") << "size" << QVariant(12.9) << QByteArray("Size: 12\r\n");
        QTest::newRow("size 12.75") << "size" << QVariant(12.75) << QByteArray("Size: 12\r\n");
        QTest::newRow("size 5.5") << "size" << QVariant(5.5) << QByteArray("Size: 6\r\n");
        QTest::newRow("size 5.75") << "size" << QVariant(5.75) << QByteArray("Size: 6\r\n");
        QTest::newRow("size 1000") << "size" << QVariant(1000.0) << QByteArray("Size: 12\r\n");
        QTest::newRow("size 0") << "size" << QVariant(0.0) << QByteArray("Size: 6\r\n");
        QTest::newRow("size not a number") << "size" << QVariant(std::nan("")) << QByteArray("Size: 10\r\n");
        QTest::newRow("size infinite") << "size" << QVariant(HUGE_VAL) << QByteArray("Size: 10\r\n");
        QTest::newRow("black cell background") << "cell" << QVariant(0) << QByteArray("BgrS: 1\r\n");
        QTest::newRow("black window") << "window" << QVariant(0) << QByteArray("Bgr: 1\r\n");
        QTest::newRow("black lit cell") << "lit" << QVariant(0) << QByteArray("BgrT: 1\r\n");
        QTest::newRow("black selected cell") << "selected" << QVariant(0) << QByteArray("BgrA: 1\r\n");
        QTest::newRow("face outside Windows-1250") << "face" << QVariant(QStringLiteral("文泉驿正黑"))
                                                    << QByteArray("Font: Arial\r\n");
        QTest::newRow("face with a colon") << "face" << QVariant(QStringLiteral("Times: New"))
                                           << QByteArray("Font: Arial\r\n");
        QTest::newRow("face with blanks around") << "face" << QVariant(QStringLiteral(" Verdana "))
                                                 << QByteArray("Font: Arial\r\n");
        QTest::newRow("face too long") << "face" << QVariant(QString(300, QLatin1Char('f')))
                                       << QByteArray("Font: Arial\r\n");
        QTest::newRow("face with a truth word") << "face" << QVariant(QStringLiteral("Pravda Sans"))
                                                << QByteArray("Font: Arial\r\n");
        QTest::newRow("face in Windows-1250") << "face" << QVariant(QStringLiteral("Písmo Šťáva"))
                                              << cp1250(QStringLiteral("Font: Písmo Šťáva\r\n"));
    }
    void writtenIsReadBack() {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, line);
        for (const char* loc : {"cs", "en"}) {
            const QLocale l{QString::fromLatin1(loc)};
            Record z;
            z.groupSystem = QStringLiteral("CAS");
            if (field == QLatin1String("size")) z.fontSize = value.toDouble();
            else if (field == QLatin1String("cell")) z.cellBackground = value.toInt();
            else if (field == QLatin1String("window")) z.windowBackground = value.toInt();
            else if (field == QLatin1String("lit")) z.litCell = value.toInt();
            else if (field == QLatin1String("selected")) z.selectedCell = value.toInt();
            else if (field == QLatin1String("face")) z.fontFamily = value.toString();
            const QByteArray written = compose(z, l);
            // Under Czech the truth words stay as they are, and so does such a face.
            const bool czechFace = loc == QByteArray("cs") && value.toString() == QLatin1String("Pravda Sans");
            const QByteArray expected = czechFace ? QByteArray("Font: Pravda Sans\r\n") : line;
            QVERIFY2(written.contains("\r\n" + expected), written.constData());
            const QList<Effect> effects = parse(written, l);
            // Bold and Italic lines act only when true.
            QCOMPARE(effects.size(), 13 - int(!z.bold) - int(!z.italic));
            for (const Effect& u : effects) QVERIFY2(u.accepted, qPrintable(describe(u)));
            const Record r = recordOf(effects, Record{});
            QCOMPARE(compose(r, l), written);
        }
    }

    // Seeded random files: whatever the bytes, every effect keeps its key's rules.
    void fuzz() {
        std::mt19937 rng(1250);
        const QList<QByteArray> pieces = {"Stav", "Font", "Size", "Bold", "Italic", "BgrS", "BgrA", "BgrT", "Bgr",
                                        "FontColor", "FontColorZn", "Log", "Skupiny", "Tabulka", "2021", "2001",
                                        ":", ": ", " ", "\t", "\r\n",
                                        "\n", "\r", QByteArray(1, '\0'), "Pravda", "Nepravda", "True", "False", "CAS",
                                        "IUPAC", "IUPAC_old", "-", ".", ",", "e", "5", "6", "12", "13", "0.5", "inf",
                                        "\xC8", "\x81", "\xFF"};
        auto n = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        for (int attempt = 0; attempt < 2000; ++attempt) {
            QByteArray b;
            const int length = n(0, 60);
            for (int i = 0; i < length; ++i) {
                if (n(0, 3) == 0) {
                    for (int j = n(1, 8); j > 0; --j) b.append(char(n(0, 255)));
                } else {
                    b.append(pieces[n(0, pieces.size() - 1)]);
                }
            }
            const QLocale l(attempt % 2 ? QLocale::Czech : QLocale::English);
            const QList<Effect> e = parse(b, l);
            QCOMPARE(describeAll(parse(b, l)), describeAll(e));
            for (const Effect& u : e) {
                const QByteArray ctx = b.toHex();
                switch (u.key) {
                    case Key::StartMode:
                    case Key::FontFamily:
                        QVERIFY2(!u.text.isEmpty(), ctx);
                        QVERIFY2(!u.text.contains(QLatin1Char(':')) && !u.text.contains(QLatin1Char('\r')) &&
                                     !u.text.contains(QLatin1Char('\n')),
                                 ctx);
                        for (QChar c : {u.text.front(), u.text.back()})
                            QVERIFY2(c != QLatin1Char(' ') && c != QLatin1Char('\t'), ctx);
                        break;
                    case Key::FontSize: QVERIFY2(u.number > 5 && u.number < 13, ctx); break;
                    case Key::CellBackground:
                    case Key::SelectedCell:
                    case Key::LitCell: QVERIFY2(u.color > 0, ctx); break;
                    case Key::WindowBackground: QVERIFY2(!u.accepted || u.color > 0, ctx); break;
                    case Key::Bold:
                    case Key::Italic: QVERIFY2(u.on, ctx); break;
                    case Key::GroupSystem: QVERIFY2(u.groupSystem != GroupSystem::AsDesigned, ctx); break;
                    // Only a known value gives today's table.
                    case Key::TableEdition: QVERIFY2(u.accepted || u.edition == TableEdition::Y2001, ctx); break;
                    default: break;
                }
            }
        }
    }

    void readsOnlyRegularFiles() {
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("Ordaxo.ini"));
        QVERIFY(!load(p).has_value());
        QVERIFY(QDir(d.path()).mkdir(QStringLiteral("Ordaxo.ini")));
        QVERIFY(!load(p).has_value());
        QVERIFY(QDir(d.path()).rmdir(QStringLiteral("Ordaxo.ini")));
#ifdef Q_OS_UNIX
        // A pipe would block the start until something wrote to it.
        QVERIFY(::mkfifo(QFile::encodeName(p).constData(), 0600) == 0);
        QVERIFY(!load(p).has_value());
        QVERIFY(QFile::remove(p));
#endif
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Size: 8\r\n");
        f.close();
        QCOMPARE(load(p).value(), QByteArray("Size: 8\r\n"));
    }

    // What the reader takes of a file longer than it reads: whole lines only.
    void readingStopsAtTheLimit_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("taken");
        // `n` bytes of lines that do nothing, the last ended by CR LF.
        auto lines = [](qsizetype n) {
            QByteArray b;
            while (b.size() + 9 <= n - 4) b += "Size 8\r\n";
            return b + QByteArray(n - b.size() - 2, 'x') + "\r\n";
        };
        QTest::newRow("the limit exactly") << lines(MaxReadLength) << lines(MaxReadLength);
        // The limit falls after "BgrS: 25", which is no value the file holds.
        QTest::newRow("a line cut by the limit") << lines(MaxReadLength - 8) + "BgrS: 2551\r\n" << lines(MaxReadLength - 8);
        QTest::newRow("CR within the limit, LF past it")
            << lines(MaxReadLength - 9) + "Size: 12\r\n" << lines(MaxReadLength - 9) + "Size: 12\r";
        QTest::newRow("no line end before the limit") << QByteArray(MaxReadLength + 4096, '\0') << QByteArray();
    }
    void readingStopsAtTheLimit() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, taken);
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("Ordaxo.ini"));
        QVERIFY(test::writeBytes(p, file));
        const QByteArray got = load(p).value();
        QCOMPARE(got.size(), taken.size());
        QCOMPARE(got, taken);
        QVERIFY(!describeAll(parse(got, QLocale(QLocale::Czech))).contains(QStringLiteral("BgrS=25")));
    }

    void saveReplacesTheFileWhole() {
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("Ordaxo.ini"));
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'x'));
        f.close();
        QVERIFY(::chmod(QFile::encodeName(p).constData(), 0640) == 0);
        QCOMPARE(save(p, "Size: 8\r\n"), QString());
        QCOMPARE(fileBytes(p), QByteArray("Size: 8\r\n"));
        QCOMPARE(QDir(d.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"Ordaxo.ini"});
        // The new file has the old one's permissions.
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(p).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
    }

    // A replaced file keeps its owner and group as well as its permissions.
    // Where the program may not give them to the new file, it does not take
    // the file from its owner: the save is refused, the file stays.
    void replacedFileKeepsItsOwner_data() {
        QTest::addColumn<bool>("mayChown");
        QTest::newRow("owner can be kept") << true;
        QTest::newRow("owner cannot be kept") << false;
    }
    void replacedFileKeepsItsOwner() {
        QFETCH(bool, mayChown);
        VELORA_NEED_SUPERUSER();
        QTemporaryDir d;
        QVERIFY(::chmod(QFile::encodeName(d.path()).constData(), 0777) == 0);
        const QString p = d.filePath(QStringLiteral("Ordaxo.ini"));
        const QByteArray path = QFile::encodeName(p);
        const QByteArray old = compose(Record{});
        QVERIFY(test::writeBytes(p, old));
        QVERIFY(::chown(path.constData(), test::kOtherUser, gid_t(test::kOtherUser)) == 0);
        QVERIFY(::chmod(path.constData(), mayChown ? 0640 : 0666) == 0);
        // Saved by the superuser, or by a third user who may write the file and the folder.
        const uid_t saver = 65533;
        if (!mayChown) QVERIFY(::seteuid(saver) == 0);
        const QString reason = save(p, "Size: 8\r\n");
        if (!mayChown) QVERIFY(::seteuid(0) == 0);
        struct stat st {};
        QVERIFY(::stat(path.constData(), &st) == 0);
        QCOMPARE(st.st_uid, uid_t(test::kOtherUser));
        QCOMPARE(st.st_gid, gid_t(test::kOtherUser));
        QCOMPARE(st.st_mode & 07777, mode_t(mayChown ? 0640 : 0666));
        if (mayChown) {
            QCOMPARE(reason, QString());
            QCOMPARE(fileBytes(p), QByteArray("Size: 8\r\n"));
        } else {
            QCOMPARE(reason, QStringLiteral("Soubor patří jinému uživateli nebo skupině a nový soubor by jim už "
                                            "nepatřil; program jej proto nenahradí."));
            QCOMPARE(fileBytes(p), old);
        }
        QCOMPARE(test::entries(d.path()), QStringList{"Ordaxo.ini"});
    }

    // A save that runs out of room or into the file-size limit keeps the old
    // file byte for byte, whether it writes a new file beside it or, in a
    // folder that admits none, rewrites it in place.
    void failedSaveKeepsTheOldFile_data() {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("full disk") << true << false;
        QTest::newRow("file-size limit") << false << false;
        QTest::newRow("full disk, rewritten in place") << true << true;
        QTest::newRow("file-size limit, rewritten in place") << false << true;
    }
    void failedSaveKeepsTheOldFile() {
        QFETCH(bool, fullDisk);
        QFETCH(bool, inPlace);
        test::SmallDisk disk;
        VELORA_NEED_SMALL_DISK(disk);
        const QString p = disk.filePath(QStringLiteral("Ordaxo.ini"));
        const QByteArray old = compose(Record{});
        QVERIFY(test::writeBytes(p, old));
        // More than the page the old file has, and more than the limit.
        const QByteArray bytes = compose(Record{}).repeated(40);
        std::optional<test::FileSizeLimit> limit;
        if (fullDisk) QVERIFY(disk.fill());
        else limit.emplace(old.size());
        QVERIFY(fullDisk || limit->ok());
        QString reason;
        {
            test::InReadOnlyFolder ro(disk.path(), p, inPlace);
            QVERIFY(ro.ok());
            reason = save(p, bytes);
        }
        limit.reset();
        QVERIFY2(!reason.isEmpty(), "the save reported success");
        QCOMPARE(fileBytes(p), old);
        QCOMPARE(test::entries(disk.path()), QStringList{"Ordaxo.ini"});
    }

    // A folder the user cannot add to, holding a file the user can write: a
    // rewrite in place could be cut off half-way, so the save is refused
    // with the reason and the file stays as it was.
    void saveInAReadOnlyFolderIsRefused() {
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("Ordaxo.ini"));
        const QByteArray old(5000, 'x');
        QVERIFY(test::writeBytes(p, old));
        struct stat before {}, after {};
        QVERIFY(::stat(QFile::encodeName(p).constData(), &before) == 0);
        QString reason;
        {
            test::InReadOnlyFolder ro(d.path(), p, true);
            QVERIFY(ro.ok());
            reason = save(p, "Size: 8\r\n");
        }
        QCOMPARE(reason, QStringLiteral("Do složky nelze přidat nový soubor a přepsat tento soubor na jeho místě "
                                        "by mohlo při přerušení zanechat poškozený soubor."));
        QCOMPARE(fileBytes(p), old);
        QVERIFY(::stat(QFile::encodeName(p).constData(), &after) == 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(test::entries(d.path()), QStringList{"Ordaxo.ini"});
    }

    // A save killed at any moment leaves the old file or the new one, never
    // a mix of the two, whether the folder admits a new file or not.
    void killedSaveLeavesOldOrNew_data() {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("new file beside") << false;
        QTest::newRow("folder that admits no new file") << true;
    }
    void killedSaveLeavesOldOrNew() {
        QFETCH(bool, readOnlyFolder);
        if (readOnlyFolder) VELORA_NEED_SUPERUSER();
        QTemporaryDir d;
        QVERIFY(::chmod(QFile::encodeName(d.path()).constData(), 0755) == 0);
        const QString p = d.filePath(QStringLiteral("Ordaxo.ini"));
        // Large, and of other lengths, so that a cut write shows.
        const QByteArray old(1 << 20, 'o');
        const QByteArray fresh((1 << 20) - 4096, 'n');
        std::mt19937 rng(18);
        int sawNew = 0;
        for (int round = 0; round < 80; ++round) {
            QVERIFY(test::writeBytes(p, old));
            if (readOnlyFolder)
                QVERIFY(::chown(QFile::encodeName(p).constData(), test::kOtherUser, gid_t(test::kOtherUser)) == 0);
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                if (readOnlyFolder && ::seteuid(test::kOtherUser) != 0) ::_exit(2);
                (void)save(p, fresh);
                ::_exit(0);
            }
            ::usleep(useconds_t(std::uniform_int_distribution<int>(0, 4000)(rng)));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            const QByteArray now = fileBytes(p);
            QVERIFY2(now == old || now == fresh,
                     qPrintable(QStringLiteral("round %1: %2 bytes, neither file").arg(round).arg(now.size())));
            if (now == fresh) ++sawNew;
            // What the kill left is at most the program's own temporary file, which the next start removes.
            files::removeLeftovers(d.path());
            QCOMPARE(test::entries(d.path()), QStringList{"Ordaxo.ini"});
        }
        if (readOnlyFolder) QCOMPARE(sawNew, 0);
    }

    // Only the program's own temporary files are removed: regular files of
    // the user, with one name, named exactly as a save names them. The
    // user's own files, whatever their names, stay.
    void leftoversRemoved_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");
        QTest::newRow("temporary file") << ".velora-tmp-Ab3dE9xY" << "file" << true;
        QTest::newRow("digits only") << ".velora-tmp-01234567" << "file" << true;
        QTest::newRow("seven characters") << ".velora-tmp-Ab3dE9x" << "file" << false;
        QTest::newRow("nine characters") << ".velora-tmp-Ab3dE9xYz" << "file" << false;
        QTest::newRow("other character") << ".velora-tmp-Ab-dE9xY" << "file" << false;
        QTest::newRow("more after it") << ".velora-tmp-Ab3dE9xY.bak" << "file" << false;
        QTest::newRow("other case") << ".Velora-tmp-Ab3dE9xY" << "file" << false;
        QTest::newRow("not hidden") << "velora-tmp-Ab3dE9xY" << "file" << false;
        QTest::newRow("user's backup") << "Ordaxo.ini.backup" << "file" << false;
        QTest::newRow("user's six characters") << "Ordaxo.ini.orig12" << "file" << false;
        QTest::newRow("user's log copy") << "Ordaxo.log.202401" << "file" << false;
        QTest::newRow("folder") << ".velora-tmp-Ab3dE9xY" << "folder" << false;
        QTest::newRow("own link") << ".velora-tmp-Ab3dE9xY" << "link" << false;
        QTest::newRow("FIFO") << ".velora-tmp-Ab3dE9xY" << "fifo" << false;
        QTest::newRow("hard link") << ".velora-tmp-Ab3dE9xY" << "hard link" << false;
        QTest::newRow("another user's file") << ".velora-tmp-Ab3dE9xY" << "other user" << false;
    }
    void leftoversRemoved() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        if (kind == QLatin1String("other user")) VELORA_NEED_SUPERUSER();
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("Ordaxo.ini"));
        const QString keep = d.filePath(QStringLiteral("mine.txt"));
        QVERIFY(test::writeBytes(p, "Size: 8\r\n"));
        QVERIFY(test::writeBytes(keep, "mine\n"));
        const QString e = d.filePath(name);
        const QByteArray en = QFile::encodeName(e);
        if (kind == QLatin1String("folder")) QVERIFY(QDir(d.path()).mkdir(name));
        else if (kind == QLatin1String("link")) QVERIFY(test::plantLink(keep, e, ::geteuid()));
        else if (kind == QLatin1String("fifo")) QVERIFY(test::makeFifo(e));
        else if (kind == QLatin1String("hard link")) QCOMPARE(::link(QFile::encodeName(keep).constData(), en.constData()), 0);
        else QVERIFY(test::writeBytes(e, "Size: 9\r\n"));
        if (kind == QLatin1String("other user")) QCOMPARE(::chown(en.constData(), test::kOtherUser, gid_t(test::kOtherUser)), 0);
        files::removeLeftovers(d.path());
        struct stat st {};
        QCOMPARE(::lstat(en.constData(), &st) != 0, removed);
        QCOMPARE(fileBytes(p), QByteArray("Size: 8\r\n"));
        QCOMPARE(fileBytes(keep), QByteArray("mine\n"));
    }

    // The clean-up stays in the folder it is given: neither the target folder
    // of a file's link nor a folder that a link stands for is touched.
    void noLeftoversRemovedThroughALink_data() {
        QTest::addColumn<bool>("folderLink");
        QTest::newRow("the settings file is a link") << false;
        QTest::newRow("the folder is a link") << true;
    }
    void noLeftoversRemovedThroughALink() {
        QFETCH(bool, folderLink);
        QTemporaryDir d;
        QVERIFY(QDir(d.path()).mkdir(QStringLiteral("real")));
        QVERIFY(test::writeBytes(d.filePath(QStringLiteral("real/velora.conf")), "Size: 8\r\n"));
        const QStringList there{".velora-tmp-Zz0zZ0aa", "velora.conf", "velora.conf.backup", "velora.conf.Zz0zZ0"};
        for (const QString& n : there)
            if (n != QLatin1String("velora.conf")) QVERIFY(test::writeBytes(d.filePath(QStringLiteral("real/") + n), "x"));
        QString folder = d.path();
        if (folderLink) {
            folder = d.filePath(QStringLiteral("linked"));
            QVERIFY(test::plantLink(d.filePath(QStringLiteral("real")), folder, ::geteuid()));
        } else {
            QVERIFY(test::plantLink(QStringLiteral("real/velora.conf"), d.filePath(QStringLiteral("Ordaxo.ini")), ::geteuid()));
        }
        files::removeLeftovers(folder);
        QCOMPARE(test::entries(d.filePath(QStringLiteral("real"))), there);
    }

    // A FIFO in the file's place blocks neither the reading nor the saving.
    void fifoBlocksNothing() {
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("Ordaxo.ini"));
        QVERIFY(test::makeFifo(p));
        {
            test::FifoWatch watch(p);
            QVERIFY(!load(p).has_value());
            QVERIFY2(!watch.blocked(), "reading blocked on the FIFO");
        }
        {
            test::FifoWatch watch(p);
            QVERIFY(!save(p, "Size: 8\r\n").isEmpty());
            QVERIFY2(!watch.blocked(), "saving blocked on the FIFO");
        }
        QVERIFY(test::isFifo(p));
        QCOMPARE(test::entries(d.path()), QStringList{"Ordaxo.ini"});
    }

    // Saving through a symbolic link: only through the user's own, and then
    // the file it points at is replaced, the link stays.
    void saveThroughLinks_data() {
        QTest::addColumn<QString>("link");    // where Ordaxo.ini points
        QTest::addColumn<bool>("foreign");    // the link belongs to another user
        QTest::addColumn<QString>("via");     // a second link on the way, "" for none, "other" another user's
        QTest::addColumn<bool>("written");
        QTest::newRow("own link") << "mine.txt" << false << "" << true;
        QTest::newRow("own link into a folder") << "sub/mine.txt" << false << "" << true;
        QTest::newRow("own link, absolute") << "/ABS/mine.txt" << false << "" << true;
        QTest::newRow("own link to an own link") << "hop" << false << "own" << true;
        QTest::newRow("another user's link") << "mine.txt" << true << "" << false;
        QTest::newRow("own link to another user's link") << "hop" << false << "other" << false;
    }
    void saveThroughLinks() {
        QFETCH(QString, link);
        QFETCH(bool, foreign);
        QFETCH(QString, via);
        QFETCH(bool, written);
        if (foreign || via == QLatin1String("other")) VELORA_NEED_SUPERUSER();
        QTemporaryDir d;
        QVERIFY(QDir(d.path()).mkdir(QStringLiteral("sub")));
        link.replace(QStringLiteral("/ABS"), d.path());
        const QString mine = link.endsWith(QLatin1String("mine.txt")) ? QDir(d.path()).absoluteFilePath(link)
                                                                       : d.filePath(QStringLiteral("mine.txt"));
        const QByteArray old = "my own file\n";
        QVERIFY(test::writeBytes(mine, old));
        if (!via.isEmpty())
            QVERIFY(test::plantLink(QStringLiteral("mine.txt"), d.filePath(QStringLiteral("hop")),
                                    via == QLatin1String("other") ? test::kOtherUser : ::geteuid()));
        const QString p = d.filePath(QStringLiteral("Ordaxo.ini"));
        QVERIFY(test::plantLink(link, p, foreign ? test::kOtherUser : ::geteuid()));
        const QString pointsAt = QFileInfo(p).symLinkTarget();
        const QStringList before = test::entries(d.path()) + test::entries(d.filePath(QStringLiteral("sub")));

        const QString reason = save(p, "Size: 8\r\n");
        QCOMPARE(reason.isEmpty(), written);
        QCOMPARE(fileBytes(mine), written ? QByteArray("Size: 8\r\n") : old);
        QVERIFY(QFileInfo(p).isSymLink());
        QCOMPARE(QFileInfo(p).symLinkTarget(), pointsAt);
        QCOMPARE(test::entries(d.path()) + test::entries(d.filePath(QStringLiteral("sub"))), before);
    }

    void saveThroughAnOwnDanglingLinkMakesTheFile() {
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("Ordaxo.ini"));
        QVERIFY(test::plantLink(QStringLiteral("later.ini"), p, ::geteuid()));
        QCOMPARE(save(p, "Size: 8\r\n"), QString());
        QCOMPARE(fileBytes(d.filePath(QStringLiteral("later.ini"))), QByteArray("Size: 8\r\n"));
        QVERIFY(QFileInfo(p).isSymLink());
    }

    // A failed save says why in Czech, in words of its own for each cause
    // the system gives, never the system's English text.
    void failedSaveGivesTheReasonInCzech_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << "full disk" << files::errorText(ENOSPC);
        QTest::newRow("file-size limit") << "file-size limit" << files::errorText(EFBIG);
        QTest::newRow("read-only disk") << "read-only disk" << files::errorText(EROFS);
        QTest::newRow("missing folder") << "missing folder" << files::errorText(ENOENT);
        QTest::newRow("link to itself") << "link to itself" << files::errorText(ELOOP);
    }
    void failedSaveGivesTheReasonInCzech() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        test::SmallDisk disk;
        VELORA_NEED_SMALL_DISK(disk);
        QString p = disk.filePath(QStringLiteral("Ordaxo.ini"));
        QVERIFY(test::writeBytes(p, compose(Record{})));
        std::optional<test::FileSizeLimit> limit;
        if (kind == QLatin1String("full disk")) {
            QVERIFY(disk.fill());
        } else if (kind == QLatin1String("file-size limit")) {
            limit.emplace(10);
            QVERIFY(limit->ok());
        } else if (kind == QLatin1String("read-only disk")) {
            QCOMPARE(::mount(nullptr, QFile::encodeName(disk.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                             nullptr), 0);
        } else if (kind == QLatin1String("missing folder")) {
            p = disk.filePath(QStringLiteral("chybi/Ordaxo.ini"));
        } else {
            QVERIFY(QFile::remove(p));
            QVERIFY(test::plantLink(QStringLiteral("Ordaxo.ini"), p, ::geteuid()));
        }
        const QString got = save(p, compose(Record{}).repeated(8));
        limit.reset();
        QCOMPARE(got, reason);
    }

    void errorTexts_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("ENOSPC") << ENOSPC << QStringLiteral("Na disku už není místo.");
        QTest::newRow("EFBIG") << EFBIG << QStringLiteral("Soubor by přesáhl největší velikost, kterou systém dovoluje.");
        QTest::newRow("EPERM") << EPERM << QStringLiteral("Systém tuto změnu souboru nedovolí.");
        QTest::newRow("EACCES") << EACCES << QStringLiteral("Chybí oprávnění k zápisu.");
        QTest::newRow("EROFS") << EROFS << QStringLiteral("Disk je připojen jen pro čtení.");
        QTest::newRow("EDQUOT") << EDQUOT << QStringLiteral("Byla překročena disková kvóta.");
        QTest::newRow("EIO") << EIO << QStringLiteral("Chyba čtení nebo zápisu na disku.");
        QTest::newRow("ENOENT") << ENOENT << QStringLiteral("Složka souboru neexistuje.");
        QTest::newRow("ELOOP") << ELOOP << QStringLiteral("Příliš mnoho symbolických odkazů za sebou.");
        QTest::newRow("EISDIR") << EISDIR << QStringLiteral("Na místě souboru je složka.");
        QTest::newRow("ENOTDIR") << ENOTDIR << QStringLiteral("Část cesty k souboru není složka.");
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << QStringLiteral("Jméno souboru je příliš dlouhé.");
        QTest::newRow("other") << EXDEV << QStringLiteral("Soubor nelze zapsat (chyba systému číslo %1).").arg(EXDEV);
    }
    void errorTexts() {
        QFETCH(int, error);
        QFETCH(QString, text);
        QCOMPARE(files::errorText(error), text);
    }

    void saveFailureNamesTheReason() {
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("Ordaxo.ini"));
        QVERIFY(QDir(d.path()).mkdir(QStringLiteral("Ordaxo.ini")));
        const QString reason = save(p, "Size: 8\r\n");
        QVERIFY(!reason.isEmpty());
        QVERIFY(QFileInfo(p).isDir());
        // No temporary file is left behind.
        QCOMPARE(QDir(d.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"Ordaxo.ini"});
        QVERIFY(!save(d.filePath(QStringLiteral("missing/Ordaxo.ini")), "x").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
