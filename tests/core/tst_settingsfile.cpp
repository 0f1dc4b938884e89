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

// How a record differs from the defaults, in the file's order: "Size=10.5",
// "Bold=1", "FontColor=-1"; "FontColor line" where the file held one.
QStringList describe(const Settings& s) {
    const Settings d;
    QStringList out;
    auto color = [&out](const char* key, StoredColor v, StoredColor def) {
        if (v != def) out << QString::fromLatin1(key) + QLatin1Char('=') + QString::number(qint32(v));
    };
    if (s.startMode != d.startMode) out << QStringLiteral("Stav=") + s.startMode;
    if (s.fontFamily != d.fontFamily) out << QStringLiteral("Font=") + s.fontFamily;
    if (s.fontSize != d.fontSize) out << QStringLiteral("Size=") + QString::number(s.fontSize);
    if (s.bold) out << QStringLiteral("Bold=1");
    if (s.italic) out << QStringLiteral("Italic=1");
    color("BgrS", s.cellBackground, d.cellBackground);
    color("BgrA", s.selectedCell, d.selectedCell);
    color("BgrT", s.litCell, d.litCell);
    color("Bgr", s.windowBackground, d.windowBackground);
    color("FontColor", s.textColor, d.textColor);
    if (s.textColorRead) out << QStringLiteral("FontColor line");
    color("FontColorZn", s.symbolColor, d.symbolColor);
    if (s.testLog) out << QStringLiteral("Log=1");
    if (s.groupSystem != d.groupSystem) out << QStringLiteral("Skupiny=") + storedGroupSystemName(s.groupSystem);
    if (s.edition != d.edition) out << QStringLiteral("Tabulka=2021");
    if (s.zoomLevel != d.zoomLevel) out << QStringLiteral("Zoom=") + QString::number(s.zoomLevel);
    return out;
}

// The thirteen settings away from their defaults, and two optional ones.
Settings nonDefault() {
    Settings z;
    z.startMode = QStringLiteral("Test ČT");
    z.fontFamily = QStringLiteral("Verdana");
    z.fontSize = 12;
    z.bold = z.italic = true;
    z.cellBackground = 13158600;
    z.selectedCell = 255;
    z.litCell = 65535;
    z.windowBackground = 14745568;
    z.textColor = 8388608;
    z.symbolColor = 128;
    z.testLog = true;
    z.groupSystem = GroupSystem::OldIupac;
    z.edition = TableEdition::Current;
    z.zoomLevel = 175;
    return z;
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
        row("FontColor 0 taken", "FontColor: 5\r\nFontColor: 0", {"FontColor line"});
        row("FontColor empty gives black", "FontColor: 5\r\nFontColor: ", {"FontColor line"});
        row("FontColor negative taken", "FontColor: -1", {"FontColor=-1", "FontColor line"});
        row("FontColor word noted, not taken", "FontColor: 5\r\nFontColor: red", {"FontColor=5", "FontColor line"});
        row("FontColor word alone noted", "FontColor: red", {"FontColor line"});
        row("Bgr 0 ignored", "Bgr: 5\r\nBgr: 0", {"Bgr=5"});
        row("two Bgr lines: the second wins", "Bgr: 1\r\nBgr: 2\r\n", {"Bgr=2"});
        row("FontColorZn 0 taken", "FontColorZn: 5\r\nFontColorZn: 0", {});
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
        row("log off", "Log: Pravda\r\nLog: Nepravda", {});
        row("log False", "Log: True\r\nLog: False", {});
        row("log empty is off", "Log: Pravda\r\nLog:", {});
        row("log other word ignored", "Log: Pravda\r\nLog: ano", {"Log=1"});
        row("log zero ignored", "Log: Pravda\r\nLog: 0", {"Log=1"});
        row("groups IUPAC_old", "Skupiny: IUPAC_old", {"Skupiny=IUPAC_old"});
        row("groups CAS", "Skupiny: CAS", {"Skupiny=CAS"});
        row("groups in other case ignored", "Skupiny: iupac", {});
        row("groups empty ignored", "Skupiny: ", {});
        row("table of today", "Tabulka: 2021", {"Tabulka=2021"});
        row("table of 2001", "Tabulka: 2021\r\nTabulka: 2001", {});
        row("table with blanks and a further colon", " Tabulka \t:\t2021 : 2001", {"Tabulka=2021"});
        row("table of another year is the default", "Tabulka: 2021\r\nTabulka: 2016", {});
        row("table as a word is the default", QStringLiteral("Tabulka: 2021\r\nTabulka: Současná").toUtf8(), {});
        row("table empty is the default", "Tabulka: 2021\r\nTabulka:", {});
        row("table with a digit more is the default", "Tabulka: 2021\r\nTabulka: 20210", {});
        row("table key in other case ignored", "tabulka: 2021", {});
        row("table with a long value is the default", "Tabulka: 2021\r\nTabulka: 2021" + QByteArray(1 << 15, '1'), {});
        row("an unknown later table line resets it", "Tabulka: 2021\r\nTabulka: x", {});
        row("the zoom level", "Zoom: 150\r\nSize: 8", {"Size=8", "Zoom=150"});
        row("zoom with blanks and tabs", " Zoom \t:\t 175  ", {"Zoom=175"});
        row("zoom without a blank", "Zoom:200", {"Zoom=200"});
        row("zoom cut at a second colon", "Zoom: 250: 300", {"Zoom=250"});
        row("zoom between other line ends", "Bgr: 1\nZoom: 125\rLog: Pravda", {"Bgr=1", "Log=1", "Zoom=125"});
        row("the last valid zoom wins", "Zoom: 300\r\nZoom: 125", {"Zoom=125"});
        row("an invalid later zoom is ignored", "Zoom: 250\r\nZoom: 999", {"Zoom=250"});
        row("zoom key in other case", "zoom: 150", {});
        row("zoom not a level", "Zoom: 130", {});
        row("zoom a fraction", "Zoom: 12.5", {});
        row("zoom with a sign", "Zoom: +150", {});
        row("zoom a huge number", "Zoom: 99999999999999999999150", {});
        row("zoom with leading zeros", "Zoom: 0150", {"Zoom=150"});
        row("zoom with a percent sign", "Zoom: 150 %", {});
        row("zoom empty", "Zoom: ", {});
        row("zoom in another key's value", "Font: Zoom: 150", {"Font=Zoom"});
        row("line without a colon ignored", "Size 8\r\n\r\nSize: 7", {"Size=7"});
        row("true word kept in a face under English", "Font: Pravda Sans", {"Font=Pravda Sans"}, en);
        row("false word kept in a face under English", "Font: Nepravda Sans", {"Font=Nepravda Sans"}, en);
        row("false word kept in a face under C", "Font: Nepravda Sans", {"Font=Nepravda Sans"}, QStringLiteral("C"));
        row("truth words kept in a mode name under English", "Stav: Pravda Nepravda", {"Stav=Pravda Nepravda"}, en);
        row("false word kept in a face under Czech", "Font: False Sans", {"Font=False Sans"});
        row("truth words of bold and log under English", "Bold: Pravda\r\nLog: Pravda\r\nLog: Nepravda\r\nItalic: Pravda",
            {"Bold=1", "Italic=1"}, en);
        row("true word kept in a face under Czech", "Font: Pravda Sans", {"Font=Pravda Sans"});
        row("bare LF and CR end lines", "Size: 8\nBgrS: 5\rBgrA: 6", {"Size=8", "BgrS=5", "BgrA=6"});
        row("CR LF CR is two line ends", "Size: 8\r\n\rBgrS: 9", {"Size=8", "BgrS=9"});
        row("NUL in a value", QByteArray("Size: 8\0\r\nBgrS: 7", 17), {"BgrS=7"});
        row("NUL before a key", QByteArray("\0Size: 8", 8), {});
        row("group separator rejected", "BgrS: 1,000", {}, en);
        const QByteArray face255(MaxFaceLength, 'f');
        row("face of 255 characters taken", "Font: " + face255, {"Font=" + QString::fromLatin1(face255)});
        row("face of 255 characters and blanks taken", "Font:  " + face255 + " \t",
            {"Font=" + QString::fromLatin1(face255)});
        row("face of 256 characters ignored", "Font: Verdana\r\nFont: " + face255 + "g", {"Font=Verdana"});
        row("stav of 256 characters kept", "Stav: " + face255 + "g", {"Stav=" + QString::fromLatin1(face255 + "g")});
        // Over-long lines: skipped whole, and the lines after them count.
        const QByteArray longest(MaxLineLength - 7, 'x');
        row("the longest line taken", "Stav: " + longest + "\r\nSize: 8", {"Stav=" + QString::fromLatin1(longest), "Size=8"});
        row("a line of the limit skipped", "Stav: " + longest + "x\r\nSize: 8", {"Size=8"});
        row("a mode name the writer could not write back ignored", "Stav:" + longest + "x\r\nSize: 8", {"Size=8"});
        row("a megabyte of x skipped", "Tabulka: " + QByteArray(1 << 20, 'x') + "\r\nSize: 8", {"Size=8"});
        row("65,527 digits of zoom, then a line", "Zoom: " + QByteArray(65527, '1') + "\r\nSize: 8", {"Size=8"});
        row("a megabyte of NUL bytes skipped", QByteArray(1 << 20, '\0') + "\nSize: 8\rBgrS: 5", {"Size=8", "BgrS=5"});
        row("an over-long line ended by CR", "Font: " + QByteArray(MaxLineLength, 'f') + "\rFont: Verdana", {"Font=Verdana"});
    }
    void reader() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, locale);
        QFETCH(QStringList, effects);
        QCOMPARE(describe(read(bytes, QLocale(locale))), effects);
    }

    void megabyteLineAndNoLineEnd() {
        const QLocale cs(QLocale::Czech);
        // Too long to be any value: skipped like any over-long line.
        QCOMPARE(describe(read("Stav: " + QByteArray(1 << 20, 'x'), cs)), QStringList{});
        QCOMPARE(describe(read("Font: " + QByteArray(1 << 20, 'x'), cs)), QStringList{});
        QCOMPARE(describe(read(QByteArray(1 << 20, 'x') + "\r\nSize: 8", cs)), QStringList{"Size=8"});
        // The last line needs no end.
        QCOMPARE(describe(read("Size: 8\r\nBgrS: 5", cs)), (QStringList{"Size=8", "BgrS=5"}));
    }

    // One over-long first line in the file, then the thirteen settings and
    // the optional lines: the start takes every one of them.
    void longFirstLineKeepsTheRest_data() {
        QTest::addColumn<QByteArray>("first");
        QTest::newRow("Tabulka and a megabyte of x") << "Tabulka: " + QByteArray(1 << 20, 'x');
        QTest::newRow("Zoom and 65,527 digits") << "Zoom: " + QByteArray(65527, '7');
        QTest::newRow("a megabyte of NUL bytes") << QByteArray(1 << 20, '\0');
        QTest::newRow("Font and 4 MB less a kilobyte") << "Font: " + QByteArray((4 << 20) - 1024, 'f');
        // Longer than the reader keeps: the line is dropped as it is read.
        QTest::newRow("Tabulka and 5 MB of x") << "Tabulka: " + QByteArray(5 << 20, 'x');
        QTest::newRow("16 MB of NUL bytes") << QByteArray(16 << 20, '\0');
        QTest::newRow("two lines of 4 MB") << QByteArray(4 << 20, 'a') + "\r\n" + QByteArray(4 << 20, 'b');
    }
    void longFirstLineKeepsTheRest() {
        QFETCH(QByteArray, first);
        const QLocale cs(QLocale::Czech);
        const QByteArray thirteen = compose(nonDefault(), cs);
        QCOMPARE(thirteen.count("\r\n"), 15);
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("Ordaxo.ini"));
        QVERIFY(test::writeBytes(p, first + "\r\n" + thirteen));
        const std::optional<QByteArray> loaded = load(p);
        QVERIFY(loaded.has_value());
        QVERIFY(loaded->endsWith(thirteen));
        Settings expected = nonDefault();
        expected.textColorRead = true;
        QCOMPARE(describe(read(*loaded, cs)), describe(expected));
        QCOMPARE(compose(read(*loaded, cs), cs), thirteen);
    }

    // What the reader keeps of a file is bounded: an over-long line is
    // dropped as it is read, at most MaxReadLength bytes of the other lines
    // are kept, and past MaxScanLength nothing is read, however the lines run.
    void readIsBounded_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<qsizetype>("kept");  // at most this many bytes
        const QByteArray size8 = "\r\nSize: 8\r\n";
        QTest::newRow("an over-long line past the limit, then a setting")
            << QByteArray(MaxReadLength + 100, 'x') + size8 << QStringList{"Size=8"} << qsizetype(size8.size());
        QTest::newRow("a setting past the scan limit")
            << QByteArray(MaxScanLength, 'x') + size8 << QStringList{} << qsizetype(0);
        QTest::newRow("a setting within the scan limit")
            << QByteArray(MaxScanLength - size8.size(), 'x') + size8 << QStringList{"Size=8"} << qsizetype(size8.size());
    }
    void readIsBounded() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, taken);
        QFETCH(qsizetype, kept);
        QTemporaryDir d;
        const QString p = d.filePath(QStringLiteral("Ordaxo.ini"));
        QVERIFY(test::writeBytes(p, file));
        file.clear();
        const QByteArray loaded = load(p).value();
        QVERIFY(loaded.size() <= kept);
        QCOMPARE(describe(read(loaded, QLocale(QLocale::Czech))), taken);
    }

    void writerBytes_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("current");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray tail =
            "BgrS: 8454143\r\nBgrA: 8421631\r\nBgrT: 12632319\r\nBgr: 16761024\r\nFontColor: 0\r\nFontColorZn: 0\r\n";
        const QByteArray czech = "Stav: Nazvy\r\nFont: Arial\r\nSize: 10\r\nBold: Nepravda\r\nItalic: Nepravda\r\n" +
                                 tail + "Log: Nepravda\r\nSkupiny: CAS\r\n";
        const QByteArray english = "Stav: Nazvy\r\nFont: Arial\r\nSize: 10\r\nBold: False\r\nItalic: False\r\n" +
                                   tail + "Log: False\r\nSkupiny: CAS\r\n";
        // The 2001 table at 100 % writes the thirteen lines and nothing more.
        QTest::newRow("Czech") << "cs" << false << 100 << czech;
        QTest::newRow("English") << "en" << false << 100 << english;
        QTest::newRow("C") << "C" << false << 100 << english;
        QTest::newRow("Czech, today's table") << "cs" << true << 100 << czech + "Tabulka: 2021\r\n";
        QTest::newRow("English, today's table") << "en" << true << 100 << english + "Tabulka: 2021\r\n";
        QTest::newRow("Czech, zoomed") << "cs" << false << 150 << czech + "Zoom: 150\r\n";
        QTest::newRow("today's table, zoomed") << "cs" << true << 300 << czech + "Tabulka: 2021\r\nZoom: 300\r\n";
        // A number that is no level is not written: the reader would not take it.
        QTest::newRow("no level") << "cs" << false << 130 << czech;
    }
    void writerBytes() {
        QFETCH(QString, locale);
        QFETCH(bool, current);
        QFETCH(int, zoom);
        QFETCH(QByteArray, bytes);
        Settings z;
        z.groupSystem = GroupSystem::Cas;
        if (current) z.edition = TableEdition::Current;
        z.zoomLevel = zoom;
        QCOMPARE(compose(z, QLocale(locale)), bytes);
    }

    // The Tabulka line changes nothing else the file says, and a value the
    // reader does not know is not written back.
    // The trends' property: read from its own line, written only while the
    // trends mode is the start mode, between Tabulka and Zoom.
    void trendLine_data() {
        QTest::addColumn<QString>("stav");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("trend");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("trends") << "Trendy" << QByteArray("Stav: Trendy\r\nTrend: Hustota\r\n") << "Hustota"
                                << QByteArray("Trend: Hustota\r\n");
        QTest::newRow("another mode: not written") << "Vlastnosti" << QByteArray("Trend: Hustota\r\n") << "Hustota"
                                                   << QByteArray();
        QTest::newRow("empty value ignored") << "Trendy" << QByteArray("Trend: \r\n") << "" << QByteArray();
        QTest::newRow("a word the window does not know is kept")
            << "Trendy" << QByteArray("Trend: Barva : x\r\n") << "Barva" << QByteArray("Trend: Barva\r\n");
    }
    void trendLine() {
        QFETCH(QString, stav);
        QFETCH(QByteArray, file);
        QFETCH(QString, trend);
        QFETCH(QByteArray, written);
        const QLocale cs(QLocale::Czech);
        Settings s = read(file, cs);
        QCOMPARE(s.trend, trend);
        s.startMode = stav;
        s.edition = TableEdition::Current;
        s.zoomLevel = 150;
        const QByteArray out = compose(s, cs);
        QVERIFY2(out.endsWith("Tabulka: 2021\r\n" + written + "Zoom: 150\r\n"), out.constData());
        // A default record stays as it was.
        Settings plain;
        plain.trend = trend;
        QVERIFY(!compose(plain, cs).contains("Trend"));
    }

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
        Settings z;
        z.startMode = QStringLiteral("Vlastnosti");
        z.fontSize = 12;
        z.testLog = true;
        z.groupSystem = GroupSystem::Iupac;
        const QByteArray plain = compose(z, cs);
        // Where the writer puts it, after Skupiny, before the zoom line, and first.
        for (const QByteArray& file : {plain + line, plain + line + "Zoom: 150\r\n", line + plain}) {
            Settings back = read(file, cs);
            QCOMPARE(back.edition == TableEdition::Current, current);
            // Written again, the file holds the line only for today's table.
            back.zoomLevel = 100;
            QCOMPARE(compose(back, cs), current ? plain + "Tabulka: 2021\r\n" : plain);
            back.edition = TableEdition::Y2001;
            QCOMPARE(describe(back), describe(read(plain, cs)));
        }
    }

    void writerValues() {
        Settings z;
        z.startMode = QStringLiteral("Test ČT");
        z.fontFamily = QStringLiteral("Times New Roman");
        z.bold = true;
        z.symbolColor = StoredColor(-1);
        z.testLog = true;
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
        Settings z;
        z.fontSize = size;
        QVERIFY2(compose(z).contains("\r\n" + line), compose(z).constData());
    }

    // Every member written and read back, for seeded random values.
    void roundTrip() {
        std::mt19937 rng(2026);
        auto number = [&rng](qint64 lo, qint64 hi) { return std::uniform_int_distribution<qint64>(lo, hi)(rng); };
        const QStringList modes = {"Nazvy", "Eln", "OxCisla", "Mr", "Vlastnosti", "Test Pozice",
                                   QStringLiteral("Test ČT"), QStringLiteral("Něco jiného")};
        const QStringList faces = {"Arial", "Times New Roman", "Verdana", QStringLiteral("Písmo Šťáva"), "MS Sans Serif",
                                   "Nepravda Sans", "Pravda Serif"};
        const GroupSystem groupSystems[] = {GroupSystem::Cas, GroupSystem::Iupac, GroupSystem::OldIupac};
        for (const char* loc : {"cs", "en", "C"}) {
            const QLocale l{QString::fromLatin1(loc)};
            for (int n = 0; n < 200; ++n) {
                Settings z;
                z.startMode = modes[number(0, modes.size() - 1)];
                z.fontFamily = faces[number(0, faces.size() - 1)];
                z.fontSize = double(number(6, 12));
                z.bold = number(0, 1);
                z.italic = number(0, 1);
                z.cellBackground = StoredColor(number(1, 0x7FFFFFFF));
                z.selectedCell = StoredColor(number(1, 0xFFFFFF));
                z.litCell = StoredColor(number(1, 0xFFFFFF));
                z.windowBackground = StoredColor(number(1, 0xFFFFFF));
                z.textColor = StoredColor(qint32(number(INT32_MIN, INT32_MAX)));
                z.symbolColor = StoredColor(qint32(number(INT32_MIN, INT32_MAX)));
                z.testLog = number(0, 1);
                z.groupSystem = groupSystems[number(0, 2)];
                z.edition = number(0, 1) ? TableEdition::Current : TableEdition::Y2001;
                z.zoomLevel = ZoomLevels[number(0, ZoomLevels.size() - 1)];

                const Settings r = read(compose(z, l), l);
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
                QCOMPARE(r.testLog, z.testLog);
                QCOMPARE(r.groupSystem, z.groupSystem);
                QCOMPARE(r.edition, z.edition);
                QCOMPARE(r.zoomLevel, z.zoomLevel);
            }
        }
    }

    // Whatever the writer writes, the reader takes as it is: the record read
    // from a written file is written again byte for byte, for odd values too.
    void writtenIsReadBack_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("line");  // as written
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
        // Truth words are words of the truth-valued keys only.
        QTest::newRow("face with the true word") << "face" << QVariant(QStringLiteral("Pravda Sans"))
                                                 << QByteArray("Font: Pravda Sans\r\n");
        QTest::newRow("face with the false word") << "face" << QVariant(QStringLiteral("Nepravda Sans"))
                                                  << QByteArray("Font: Nepravda Sans\r\n");
        QTest::newRow("face with an English truth word") << "face" << QVariant(QStringLiteral("True Type"))
                                                         << QByteArray("Font: True Type\r\n");
        QTest::newRow("face in Windows-1250") << "face" << QVariant(QStringLiteral("Písmo Šťáva"))
                                              << cp1250(QStringLiteral("Font: Písmo Šťáva\r\n"));
        QTest::newRow("zoom 250") << "zoom" << QVariant(250) << QByteArray("Zoom: 250\r\n");
    }
    void writtenIsReadBack() {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, line);
        for (const char* loc : {"cs", "en", "C"}) {
            const QLocale l{QString::fromLatin1(loc)};
            Settings z;
            z.groupSystem = GroupSystem::Cas;
            if (field == QLatin1String("size")) z.fontSize = value.toDouble();
            else if (field == QLatin1String("cell")) z.cellBackground = StoredColor(value.toInt());
            else if (field == QLatin1String("window")) z.windowBackground = StoredColor(value.toInt());
            else if (field == QLatin1String("lit")) z.litCell = StoredColor(value.toInt());
            else if (field == QLatin1String("selected")) z.selectedCell = StoredColor(value.toInt());
            else if (field == QLatin1String("face")) z.fontFamily = value.toString();
            else if (field == QLatin1String("zoom")) z.zoomLevel = value.toInt();
            const QByteArray written = compose(z, l);
            QVERIFY2(written.contains("\r\n" + line), written.constData());
            const Settings r = read(written, l);
            if (field == QLatin1String("face"))
                QCOMPARE(cp1250(QStringLiteral("Font: ") + r.fontFamily + QStringLiteral("\r\n")), line);
            QCOMPARE(compose(r, l), written);
            // And once more: a second start reads what the first wrote.
            QCOMPARE(compose(read(compose(r, l), l), l), written);
        }
    }

    // Seeded random files: whatever the bytes, the record keeps its keys'
    // rules, and what the writer makes of it, it reads back as written.
    void fuzz() {
        std::mt19937 rng(1250);
        const QList<QByteArray> pieces = {"Stav", "Font", "Size", "Bold", "Italic", "BgrS", "BgrA", "BgrT", "Bgr",
                                        "FontColor", "FontColorZn", "Log", "Skupiny", "Tabulka", "Zoom", "2021", "2001",
                                        "150", ":", ": ", " ", "\t", "\r\n",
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
            const QByteArray ctx = b.toHex();
            Settings s = read(b, l);
            QCOMPARE(describe(read(b, l)), describe(s));
            for (const QString& t : {s.startMode, s.fontFamily}) {
                QVERIFY2(!t.isEmpty(), ctx);
                QVERIFY2(!t.contains(QLatin1Char(':')) && !t.contains(QLatin1Char('\r')) && !t.contains(QLatin1Char('\n')),
                         ctx);
                for (QChar c : {t.front(), t.back()}) QVERIFY2(c != QLatin1Char(' ') && c != QLatin1Char('\t'), ctx);
            }
            QVERIFY2(s.fontFamily.size() <= MaxFaceLength, ctx);
            QVERIFY2(s.fontSize > 5 && s.fontSize < 13, ctx);
            for (StoredColor c : {s.cellBackground, s.selectedCell, s.litCell, s.windowBackground})
                QVERIFY2(qint32(c) > 0, ctx);
            QVERIFY2(std::find(ZoomLevels.begin(), ZoomLevels.end(), s.zoomLevel) != ZoomLevels.end(), ctx);
            // The whole size a cell reports is what the writer writes.
            s.fontSize = std::floor(s.fontSize + 0.25);
            const QByteArray written = compose(s, l);
            QCOMPARE(compose(read(written, l), l), written);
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
        QVERIFY(!describe(read(got, QLocale(QLocale::Czech))).contains(QStringLiteral("BgrS=25")));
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
        const QByteArray old = compose(Settings{});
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
        const QByteArray old = compose(Settings{});
        QVERIFY(test::writeBytes(p, old));
        // More than the page the old file has, and more than the limit.
        const QByteArray bytes = compose(Settings{}).repeated(40);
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
    // the user, with one name, named exactly as a save names them, at start
    // as by a save into the folder. The user's own files, whatever their names, stay.
    void leftoversRemoved_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("bySave");
        const struct {
            const char* row;
            const char* name;
            const char* kind;
            bool removed;
        } cases[] = {
            {"temporary file", ".velora-tmp-Ab3dE9xY", "file", true},
            {"digits only", ".velora-tmp-01234567", "file", true},
            {"seven characters", ".velora-tmp-Ab3dE9x", "file", false},
            {"nine characters", ".velora-tmp-Ab3dE9xYz", "file", false},
            {"other character", ".velora-tmp-Ab-dE9xY", "file", false},
            {"more after it", ".velora-tmp-Ab3dE9xY.bak", "file", false},
            {"other case", ".Velora-tmp-Ab3dE9xY", "file", false},
            {"not hidden", "velora-tmp-Ab3dE9xY", "file", false},
            {"user's backup", "Ordaxo.ini.backup", "file", false},
            {"user's six characters", "Ordaxo.ini.orig12", "file", false},
            {"user's log copy", "Ordaxo.log.202401", "file", false},
            {"folder", ".velora-tmp-Ab3dE9xY", "folder", false},
            {"own link", ".velora-tmp-Ab3dE9xY", "link", false},
            {"FIFO", ".velora-tmp-Ab3dE9xY", "fifo", false},
            {"hard link", ".velora-tmp-Ab3dE9xY", "hard link", false},
            {"another user's file", ".velora-tmp-Ab3dE9xY", "other user", false},
        };
        for (const bool bySave : {false, true})
            for (const auto& c : cases)
                QTest::addRow("%s, %s", c.row, bySave ? "by a save" : "at start")
                    << QString::fromUtf8(c.name) << QString::fromUtf8(c.kind) << c.removed << bySave;
    }
    void leftoversRemoved() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        QFETCH(bool, bySave);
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
        if (bySave) QCOMPARE(files::replace(d.filePath(QStringLiteral("table.png")), "png"), QString());
        else files::removeLeftovers(d.path());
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
        QVERIFY(test::writeBytes(p, compose(Settings{})));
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
        const QString got = save(p, compose(Settings{}).repeated(8));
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
