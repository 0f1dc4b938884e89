// The settings file as the window reads it at start-up and writes it at closing.
#include "controls/fontfamily.h"
#include "settingsfile.h"
#include "support/hostilefiles.h"
#include "support/testenv.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "support/controls.h"
#include "modes/truthtestmode.h"
#include "catalogue.h"
#include "window/choosers.h"
#include "board.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QStringEncoder>
#include <optional>
#include <random>

using namespace velora;

namespace {

const char* const kKeys[] = {"Stav", "Font",      "Size",        "Bold", "Italic",  "BgrS", "BgrA",
                              "BgrT", "Bgr",       "FontColor",   "FontColorZn", "Log", "Skupiny"};

QByteArray cp1250(const QString& s) {
    QStringEncoder e("windows-1250");
    return e.encode(s);
}

// The thirteen lines with the defaults, some values replaced; Czech truth words.
QByteArray lines(const QList<std::pair<QString, QString>>& changes, const QString& groupSystem = QString()) {
    QList<std::pair<QString, QString>> v = {
        {"Stav", "Nazvy"},       {"Font", "Arial"},        {"Size", "10"},          {"Bold", "Nepravda"},
        {"Italic", "Nepravda"},  {"BgrS", "8454143"},      {"BgrA", "8421631"},     {"BgrT", "12632319"},
        {"Bgr", "16761024"},     {"FontColor", "0"},       {"FontColorZn", "0"},    {"Log", "Nepravda"},
        {"Skupiny", groupSystem},
    };
    for (const auto& [k, val] : changes)
        for (auto& e : v)
            if (e.first == k) e.second = val;
    QString t;
    for (const auto& [k, val] : v) t += k + QStringLiteral(": ") + val + QStringLiteral("\r\n");
    return cp1250(t);
}

// The thirteen lines, each away from its default.
QByteArray everyMember() {
    return cp1250(QStringLiteral(
        "Stav: Eln\r\nFont: Verdana\r\nSize: 12\r\nBold: Pravda\r\nItalic: Pravda\r\nBgrS: 13158600\r\n"
        "BgrA: 255\r\nBgrT: 65535\r\nBgr: 14745568\r\nFontColor: 8388608\r\nFontColorZn: 128\r\n"
        "Log: Pravda\r\nSkupiny: IUPAC_old\r\n"));
}

QByteArray fileOf(test::TestEnv& env) {
    QFile f(QDir(env.dir.path()).filePath(QStringLiteral("Ordaxo.ini")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

QByteArray startAndClose(test::TestEnv& env) {
    auto w = env.makeWindow();
    w->close();
    return fileOf(env);
}

}  // namespace

class TestSettingsIo : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void noFileStartsWithDefaults() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QVERIFY(w->model().isCurrent(ModeId::Names));
        for (int i : {1, 26, 109}) {
            QCOMPARE(test::cell(w, i)->font().family(), installedFamily(QStringLiteral("Arial")));
            QCOMPARE(test::cell(w, i)->font().pointSizeF(), 10.0);
            QVERIFY(!test::cell(w, i)->font().bold());
            QCOMPARE(test::cell(w, i)->backColor(), StoredColor(0x0080FFFF));
        }
        QCOMPARE(test::client(w)->backColor(), StoredColor(0x00FFC0C0));
        QVERIFY(test::item(w, "mnuCAS")->isChecked());
        QVERIFY(!test::item(w, "mnuIUPAC")->isChecked() && !test::item(w, "mnuIUPAC_old")->isChecked());
        QVERIFY(!test::item(w, "mnuLog")->isChecked());
        // The check mark alone: the designed captions stay.
        QCOMPARE(test::group(w, 8)->caption(), QString());
        QCOMPARE(test::group(w, 10)->caption(), QString());
        QCOMPARE(test::group(w, 3)->caption(), QStringLiteral("IIIB"));
    }

    void noFileWritesTheDefaults_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Czech") << "cs" << lines({}, "CAS");
        const QByteArray en = lines({{"Bold", "False"}, {"Italic", "False"}, {"Log", "False"}}, "CAS");
        QTest::newRow("English") << "en" << en;
        QTest::newRow("C") << "C" << en;
    }
    void noFileWritesTheDefaults() {
        QFETCH(QString, locale);
        QFETCH(QByteArray, bytes);
        QLocale::setDefault(QLocale(locale));
        test::TestEnv env;
        QCOMPARE(startAndClose(env), bytes);
        QVERIFY(env.boxes.isEmpty());
    }

    // A file as a user might have edited it, and what closing writes back.
    void readAndWrittenBack_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("no Skupiny line") << QByteArray("Stav: Nazvy\r\n") << lines({});
        QTest::newRow("system not in the list") << QByteArray("Skupiny: ABC\r\n") << lines({});
        QTest::newRow("group system IUPAC") << QByteArray("Skupiny: IUPAC\r\n") << lines({}, "IUPAC");
        QTest::newRow("group system IUPAC_old") << QByteArray("Skupiny: IUPAC_old\r\n") << lines({}, "IUPAC_old");
        QTest::newRow("size 5") << QByteArray("Size: 5\r\n") << lines({});
        QTest::newRow("size 6") << QByteArray("Size: 6\r\n") << lines({{"Size", "6"}});
        QTest::newRow("size 12") << QByteArray("Size: 12\r\n") << lines({{"Size", "12"}});
        QTest::newRow("size 13") << QByteArray("Size: 13\r\n") << lines({});
        QTest::newRow("size a word") << QByteArray("Size: velké\r\n") << lines({});
        QTest::newRow("size with a fraction") << QByteArray("Size: 11,6\r\n") << lines({{"Size", "11"}});
        // Written back as a size the next start takes, not as 13 or 5.
        QTest::newRow("size 12,9") << QByteArray("Size: 12,9\r\n") << lines({{"Size", "12"}});
        QTest::newRow("size 12.75") << QByteArray("Size: 12.75\r\n") << lines({{"Size", "12"}});
        QTest::newRow("size 5,5") << QByteArray("Size: 5,5\r\n") << lines({{"Size", "6"}});
        QTest::newRow("BgrS 0") << QByteArray("BgrS: 0\r\n") << lines({});
        QTest::newRow("key in other case") << QByteArray("bgrs: 255\r\nSTAV: Mr\r\n") << lines({});
        QTest::newRow("blanks around the colon")
            << QByteArray("BgrA   :    255   \r\nBgrT:65280\r\n") << lines({{"BgrA", "255"}, {"BgrT", "65280"}});
        QTest::newRow("font with a colon") << QByteArray("Font: Times: New\r\n") << lines({{"Font", "Times"}});
        QTest::newRow("two Bgr lines") << QByteArray("Bgr: 255\r\nBgr: 65280\r\n") << lines({{"Bgr", "65280"}});
        QTest::newRow("Bgr 0 keeps the default") << QByteArray("Bgr: 0\r\n") << lines({});
        QTest::newRow("empty FontColor") << QByteArray("FontColor: 255\r\nFontColor: \r\n") << lines({});
        QTest::newRow("FontColor red") << QByteArray("FontColor: 255\r\n") << lines({{"FontColor", "255"}});
        QTest::newRow("unknown Stav") << QByteArray("Stav: Periodicka\r\n") << lines({{"Stav", "Periodicka"}});
        QTest::newRow("bold and italic") << QByteArray("Bold: True\r\nItalic: Pravda\r\n")
                                         << lines({{"Bold", "Pravda"}, {"Italic", "Pravda"}});
        QTest::newRow("log on") << QByteArray("Log: Pravda\r\n") << lines({{"Log", "Pravda"}});
        QTest::newRow("log on then off") << QByteArray("Log: Pravda\r\nLog: \r\n") << lines({});
        QTest::newRow("colour half to even") << QByteArray("BgrS: 8454142.5\r\n") << lines({{"BgrS", "8454142"}});
        QTest::newRow("colour too big") << QByteArray("BgrS: 99999999999\r\n") << lines({});
        QTest::newRow("line ends of another system")
            << QByteArray("Size: 8\nBgrS: 255\n") << lines({{"Size", "8"}, {"BgrS", "255"}});
        QTest::newRow("empty file") << QByteArray() << lines({});
    }
    void readAndWrittenBack() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, written);
        test::TestEnv env;
        env.writeFile(QStringLiteral("Ordaxo.ini"), file);
        QCOMPARE(startAndClose(env), written);
    }

    // Every member away from its default: applied at start, and written back byte for byte.
    void everyMemberRoundTrip() {
        const QByteArray file = everyMember();
        test::TestEnv env;
        env.writeFile(QStringLiteral("Ordaxo.ini"), file);
        auto w = env.makeWindow();
        QVERIFY(w->model().isCurrent(ModeId::Configuration));
        const QFont f = test::cell(w, 26)->font();
        QCOMPARE(f.family(), installedFamily(QStringLiteral("Verdana")));
        QCOMPARE(f.pointSizeF(), 12.0);
        QVERIFY(f.bold() && f.italic());
        QCOMPARE(test::cell(w, 26)->backColor(), StoredColor(13158600));
        QCOMPARE(test::cell(w, 26)->foreColor(), StoredColor(128));
        QCOMPARE(test::client(w)->backColor(), StoredColor(14745568));
        QCOMPARE(test::period(w, 3)->foreColor(), StoredColor(8388608));
        QCOMPARE(test::label(w, "AboutBox")->foreColor(), StoredColor(8388608));
        QVERIFY(test::item(w, "mnuLog")->isChecked());
        QVERIFY(test::item(w, "mnuIUPAC_old")->isChecked() && !test::item(w, "mnuCAS")->isChecked());
        QCOMPARE(test::group(w, 3)->caption(), QStringLiteral("IIIA"));
        QCOMPARE(test::settings(w).selectedCell, StoredColor(255));
        QCOMPARE(test::settings(w).litCell, StoredColor(65535));
        w->close();
        QCOMPARE(fileOf(env), file);
    }

    // One over-long first line does not cost the settings after it: they are
    // applied, and closing writes them back, not the defaults.
    void longFirstLineKeepsTheSettings_data() {
        QTest::addColumn<QByteArray>("first");
        QTest::newRow("Tabulka and a megabyte of x") << "Tabulka: " + QByteArray(1 << 20, 'x');
        QTest::newRow("Zoom and 65,527 digits") << "Zoom: " + QByteArray(65527, '5');
        QTest::newRow("a megabyte of NUL bytes") << QByteArray(1 << 20, '\0');
        QTest::newRow("Tabulka and 5 MB of x") << "Tabulka: " + QByteArray(5 << 20, 'x');
    }
    void longFirstLineKeepsTheSettings() {
        QFETCH(QByteArray, first);
        test::TestEnv env;
        env.writeFile(QStringLiteral("Ordaxo.ini"), first + "\r\n" + everyMember());
        auto w = env.makeWindow();
        QVERIFY(w->model().isCurrent(ModeId::Configuration));
        QCOMPARE(test::cell(w, 26)->font().pointSizeF(), 12.0);
        QCOMPARE(test::client(w)->backColor(), StoredColor(14745568));
        QVERIFY(test::item(w, "mnuLog")->isChecked());
        QVERIFY(test::item(w, "mnuIUPAC_old")->isChecked());
        w->close();
        QCOMPARE(fileOf(env), everyMember());
        QVERIFY(env.boxes.isEmpty());
    }

    // A face whose name holds a truth word is a face like any other: under
    // English or C truth words, chosen, saved and read at the next starts as itself.
    void faceNamedLikeATruthWord_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("face");
        QTest::newRow("false word under C") << "C" << "Nepravda Sans";
        QTest::newRow("true word under C") << "C" << "Pravda Serif";
        QTest::newRow("false word under English") << "en" << "Nepravda Sans";
        QTest::newRow("false word under Czech") << "cs" << "Nepravda Sans";
        QTest::newRow("English word under Czech") << "cs" << "False Sans";
    }
    void faceNamedLikeATruthWord() {
        QFETCH(QString, locale);
        QFETCH(QString, face);
        QLocale::setDefault(QLocale(locale));
        test::TestEnv env;
        const QByteArray line = "\r\nFont: " + face.toLatin1() + "\r\n";
        {
            auto w = env.makeWindow();
            auto* choosers = w->findChild<Choosers*>();
            QVERIFY(choosers);
            choosers->setFontChooser([&face](const QFont&) { return std::optional<QFont>(QFont(face)); });
            test::item(w, "mnuPismo")->trigger();
            QCOMPARE(test::settings(w).fontFamily, face);
            w->close();
        }
        QVERIFY2(fileOf(env).contains(line), fileOf(env).constData());
        for (int start = 2; start <= 3; ++start) {
            auto w = env.makeWindow();
            QCOMPARE(test::settings(w).fontFamily, face);
            QCOMPARE(test::cell(w, 26)->font().family(), installedFamily(face));
            w->close();
            QVERIFY2(fileOf(env).contains(line), fileOf(env).constData());
        }
    }

    void savedModeIsEntered_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("stav");
        QTest::newRow("Nazvy") << "Nazvy" << int(ModeId::Names);
        QTest::newRow("Eln") << "Eln" << int(ModeId::Configuration);
        QTest::newRow("OxCisla") << "OxCisla" << int(ModeId::Oxidation);
        QTest::newRow("Mr") << "Mr" << int(ModeId::Mr);
        QTest::newRow("Vlastnosti") << "Vlastnosti" << int(ModeId::Properties);
        QTest::newRow("Trendy") << "Trendy" << int(ModeId::Trends);
        QTest::newRow("Test Pozice") << "Test Pozice" << int(ModeId::PositionTest);
        QTest::newRow("Test ČT in Windows-1250") << QStringLiteral("Test ČT") << int(ModeId::TruthTest);
    }
    void savedModeIsEntered() {
        QFETCH(QString, name);
        QFETCH(int, stav);
        test::TestEnv env;
        env.writeFile(QStringLiteral("Ordaxo.ini"), cp1250(QStringLiteral("Stav: ") + name + QStringLiteral("\r\n")));
        auto w = env.makeWindow();
        QVERIFY(w->model().isCurrent(ModeId(stav)));
        w->close();
        QVERIFY(fileOf(env).startsWith(cp1250(QStringLiteral("Stav: ") + name + QStringLiteral("\r\n"))));
    }

    // The trends mode comes back with its property; its line is written only in that mode.
    void trendsModeAndItsProperty_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("density") << QByteArray("Stav: Trendy\r\nTrend: Hustota\r\n") << "mnuTrendHustota"
                                 << QByteArray("Trend: Hustota\r\n");
        QTest::newRow("no line: electronegativity") << QByteArray("Stav: Trendy\r\n") << "mnuTrendEln"
                                                    << QByteArray("Trend: Elektronegativita\r\n");
        QTest::newRow("an unknown word: electronegativity")
            << QByteArray("Stav: Trendy\r\nTrend: hustota\r\n") << "mnuTrendEln"
            << QByteArray("Trend: Elektronegativita\r\n");
    }
    void trendsModeAndItsProperty() {
        QFETCH(QByteArray, file);
        QFETCH(QString, checked);
        QFETCH(QByteArray, written);
        test::TestEnv env;
        env.writeFile(QStringLiteral("Ordaxo.ini"), file);
        auto w = env.makeWindow();
        QVERIFY(w->model().isCurrent(ModeId::Trends));
        QVERIFY(test::item(w, checked.toLatin1().constData())->isChecked());
        w->close();
        const QByteArray back = fileOf(env);
        QVERIFY2(back.startsWith("Stav: Trendy\r\n"), back.constData());
        QVERIFY2(back.endsWith(written), back.constData());
    }
    void trendLineOnlyInTheTrendsMode() {
        test::TestEnv env;
        env.writeFile(QStringLiteral("Ordaxo.ini"), "Stav: Trendy\r\nTrend: Var\r\n");
        auto w = env.makeWindow();
        test::item(w, "mnuVl")->trigger();
        w->close();
        QVERIFY(!fileOf(env).contains("Trend"));
        QVERIFY(fileOf(env).startsWith("Stav: Vlastnosti\r\n"));
    }

    void unknownModeEntersNone() {
        test::TestEnv env;
        env.writeFile(QStringLiteral("Ordaxo.ini"), "Stav: nazvy\r\n");
        auto w = env.makeWindow();
        QCOMPARE(w->current(), nullptr);
        QVERIFY(!test::item(w, "mnuCAS")->isChecked() && !test::item(w, "mnuIUPAC")->isChecked() && !test::item(w, "mnuIUPAC_old")->isChecked());
        QCOMPARE(test::group(w, 8)->caption(), QString());
        QCOMPARE(test::group(w, 1)->caption(), QStringLiteral("IA"));
    }

    void modeAtClosingIsWritten() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuMr")->trigger();
        QVERIFY(w->model().isCurrent(ModeId::Mr));
        w->close();
        QVERIFY(fileOf(env).startsWith("Stav: Mr\r\n"));
    }

    void coloursApplyWhileReading() {
        test::TestEnv env;
        env.writeFile(QStringLiteral("Ordaxo.ini"), "Bgr: 255\r\nFontColor: 65280\r\n");
        auto w = env.makeWindow();
        QCOMPARE(test::client(w)->backColor(), StoredColor(255));
        QCOMPARE(test::panelBox(w)->backColor(), StoredColor(255));
        QCOMPARE(test::panelFrame(w)->backColor(), StoredColor(255));
        QCOMPARE(test::control<TextBox>(w.get(), QStringLiteral("Text1"))->backColor(), StoredColor(255));
        for (const test::TablePiece& l : {test::period(w, 1), test::group(w, 18), test::piece(w, QStringLiteral("Popis1")), test::piece(w, QStringLiteral("Popis2"))})
            QCOMPARE(l->foreColor(), StoredColor(65280));
        QCOMPARE(test::label(w, "AboutBox")->foreColor(), StoredColor(65280));
    }

    void garbageStillStartsAndWritesThirteenLines() {
        std::mt19937 rng(9075);
        for (int attempt = 0; attempt < 12; ++attempt) {
            QByteArray b;
            const int length = std::uniform_int_distribution<int>(0, 3000)(rng);
            for (int i = 0; i < length; ++i) b.append(char(std::uniform_int_distribution<int>(0, 255)(rng)));
            if (attempt == 0) b = QByteArray(1 << 20, '\0');
            if (attempt == 1) b = "Font: " + QByteArray(1 << 20, 'x');
            test::TestEnv env;
            env.writeFile(QStringLiteral("Ordaxo.ini"), b);
            auto w = env.makeWindow(false);
            w->close();
            const QList<QByteArray> fileLines = fileOf(env).split('\n');
            QCOMPARE(fileLines.size(), 14);
            QVERIFY(fileLines.last().isEmpty());
            for (int i = 0; i < 13; ++i) {
                QVERIFY2(fileLines[i].startsWith(QByteArray(kKeys[i]) + ": "), fileLines[i].left(40).constData());
                QVERIFY(fileLines[i].endsWith('\r'));
            }
        }
    }

    void directoryInPlaceOfTheFile() {
        test::TestEnv env;
        QVERIFY(QDir(env.dir.path()).mkdir(QStringLiteral("Ordaxo.ini")));
        auto w = env.makeWindow();
        // Read as no file at all.
        QVERIFY(test::item(w, "mnuCAS")->isChecked());
        QVERIFY(w->model().isCurrent(ModeId::Names));
        QVERIFY(w->close());
        QVERIFY(!w->isVisible());
        QCOMPARE(env.boxes.size(), 1);
        QCOMPARE(env.boxes[0].style, int(QMessageBox::Warning));
        QVERIFY2(env.boxes[0].text.contains(QDir::toNativeSeparators(env.dir.filePath(QStringLiteral("Ordaxo.ini")))),
                 qPrintable(env.boxes[0].text));
        // The reason follows the name.
        const QStringList parts = env.boxes[0].text.split(QStringLiteral("\n\n"));
        QCOMPARE(parts.size(), 2);
        QVERIFY(!parts[1].trimmed().isEmpty());
        QVERIFY(QFileInfo(env.dir.filePath(QStringLiteral("Ordaxo.ini"))).isDir());
    }

    // Closing on a full disk or against the file-size limit: the warning box
    // names the file and the reason, the window closes, the old file stays
    // byte for byte. The limit fails the write only because the program's
    // start-up has the signal it raises ignored.
    void closingThatCannotSaveKeepsTheFile_data() {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("full disk") << true;
        QTest::newRow("file-size limit") << false;
    }
    void closingThatCannotSaveKeepsTheFile() {
        QFETCH(bool, fullDisk);
        test::SmallDisk disk;
        VELORA_NEED_SMALL_DISK(disk);
        const QString p = disk.filePath(QStringLiteral("Ordaxo.ini"));
        const QByteArray old = lines({{"Stav", "Eln"}, {"BgrS", "255"}}, "IUPAC");
        QVERIFY(test::writeBytes(p, old));
        test::TestEnv env;
        Services s = env.services();
        s.dir = disk.path();
        auto w = std::make_unique<MainWindow>(s);
        w->show();
        QVERIFY(w->model().isCurrent(ModeId::Configuration));
        test::item(w, "mnuMr")->trigger();
        std::optional<test::FileSizeLimit> limit;
        if (fullDisk) QVERIFY(disk.fill());
        else limit.emplace(10);
        QVERIFY(fullDisk || limit->ok());
        QVERIFY(w->close());
        limit.reset();
        QVERIFY(!w->isVisible());
        QCOMPARE(env.boxes.size(), 1);
        QCOMPARE(env.boxes[0].style, int(QMessageBox::Warning));
        QVERIFY2(env.boxes[0].text.contains(QDir::toNativeSeparators(p)), qPrintable(env.boxes[0].text));
        QVERIFY(!env.boxes[0].text.split(QStringLiteral("\n\n")).value(1).trimmed().isEmpty());
        QCOMPARE(test::fileBytes(p), old);
        QCOMPARE(test::entries(disk.path()), QStringList{"Ordaxo.ini"});
    }

    // A folder that admits no new file: closing does not rewrite the file in
    // place, where a kill could leave half of each; the box says why.
    void closingInAReadOnlyFolderWarns() {
        test::TestEnv env;
        const QString p = env.dir.filePath(QStringLiteral("Ordaxo.ini"));
        const QByteArray old = lines({{"Stav", "Eln"}});
        QVERIFY(test::writeBytes(p, old));
        auto w = env.makeWindow();
        test::item(w, "mnuMr")->trigger();
        {
            test::InReadOnlyFolder ro(env.dir.path(), p);
            QVERIFY(ro.ok());
            QVERIFY(w->close());
        }
        QCOMPARE(env.boxes.size(), 1);
        QCOMPARE(env.boxes[0].style, int(QMessageBox::Warning));
        QVERIFY(env.boxes[0].text.contains(QDir::toNativeSeparators(p)));
        QVERIFY2(env.boxes[0].text.contains(QStringLiteral("nelze přidat nový soubor")), qPrintable(env.boxes[0].text));
        QCOMPARE(test::fileBytes(p), old);
        QCOMPARE(test::entries(env.dir.path()), QStringList{"Ordaxo.ini"});
    }

    // The program's own temporary files that a kill left in the folder are
    // removed at start; the user's files stay, whatever their names, also
    // beside the target of the user's own link Ordaxo.ini.
    void onlyOwnLeftoversAreRemoved_data() {
        QTest::addColumn<bool>("linked");
        QTest::newRow("Ordaxo.ini a file") << false;
        QTest::newRow("Ordaxo.ini the user's link") << true;
    }
    void onlyOwnLeftoversAreRemoved() {
        QFETCH(bool, linked);
        test::TestEnv env;
        const QStringList leftovers{".velora-tmp-Ab3dE9xY", ".velora-tmp-00000000"};
        QStringList kept{"Ordaxo.ini.backup", "Ordaxo.ini.orig12", "Ordaxo.log.202401", "Ordaxo.ini.Ab3dE9",
                         "notes.txt.Ab3dE9", ".velora-tmp-Ab3dE9x"};
        for (const QString& n : leftovers + kept) QVERIFY(test::writeBytes(env.dir.filePath(n), "Stav: Eln\r\n"));
        QVERIFY(QDir(env.dir.path()).mkdir(QStringLiteral("real")));
        const QStringList inReal{"velora.conf", "velora.conf.Ab3dE9", "velora.conf.backup"};
        for (const QString& n : inReal) QVERIFY(test::writeBytes(env.dir.filePath(QStringLiteral("real/") + n), "x"));
        const QString ini = env.dir.filePath(QStringLiteral("Ordaxo.ini"));
        if (linked) {
            QVERIFY(test::writeBytes(env.dir.filePath(QStringLiteral("real/velora.conf")), "Stav: Mr\r\n"));
            QVERIFY(test::plantLink(QStringLiteral("real/velora.conf"), ini, ::geteuid()));
        } else {
            QVERIFY(test::writeBytes(ini, "Stav: Mr\r\n"));
        }
        auto w = env.makeWindow();
        QVERIFY(w->model().isCurrent(ModeId::Mr));
        kept << "Ordaxo.ini" << "real";
        kept.sort(Qt::CaseInsensitive);
        QCOMPARE(test::entries(env.dir.path()), kept);
        QCOMPARE(test::entries(env.dir.filePath(QStringLiteral("real"))), inReal);
        QVERIFY(env.boxes.isEmpty());
    }

    // A current folder whose name is not UTF-8 (Latin-1 here): the settings
    // are read from it and saved into it, with no warning; a save that fails
    // there names the folder readably.
    void folderNamedInLatin1_data() {
        QTest::addColumn<bool>("saveFails");
        QTest::newRow("read and saved") << false;
        QTest::newRow("save refused") << true;
    }
    void folderNamedInLatin1() {
        QFETCH(bool, saveFails);
        if (saveFails) VELORA_NEED_SUPERUSER();
        test::TestEnv env;
        const QByteArray folder = QFile::encodeName(env.dir.path()) + "/\xe9" "cole";
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        const QByteArray ini = folder + "/Ordaxo.ini";
        const QByteArray old = lines({{"Stav", "Mr"}, {"BgrS", "255"}});
        {
            const int fd = ::open(ini.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, old.constData(), size_t(old.size())), ssize_t(old.size()));
            ::close(fd);
        }
        Services s = env.services();
        s.dir = files::Path::fromNative(folder);
        auto w = std::make_unique<MainWindow>(s);
        w->show();
        QVERIFY(w->model().isCurrent(ModeId::Mr));
        test::item(w, "mnuEln")->trigger();
        // Another user's link in the file's place: the program will not write through it.
        if (saveFails) {
            QCOMPARE(::unlink(ini.constData()), 0);
            QCOMPARE(::symlink("elsewhere.ini", ini.constData()), 0);
            QCOMPARE(::lchown(ini.constData(), test::kOtherUser, gid_t(test::kOtherUser)), 0);
        }
        QVERIFY(w->close());
        if (saveFails) {
            QCOMPARE(env.boxes.size(), 1);
            QVERIFY2(env.boxes[0].text.contains(QDir::toNativeSeparators(env.dir.path() + QStringLiteral("/école/Ordaxo.ini"))),
                     qPrintable(env.boxes[0].text));
            QVERIFY(!env.boxes[0].text.contains(QChar(QChar::ReplacementCharacter)));
            return;
        }
        QVERIFY2(env.boxes.isEmpty(), qPrintable(env.boxes.value(0).text));
        QFile f;
        const int fd = ::open(ini.constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        QVERIFY(f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        QCOMPARE(f.readAll(), lines({{"Stav", "Eln"}, {"BgrS", "255"}}));
    }

    // A FIFO named Ordaxo.ini blocks neither the start nor the closing.
    void fifoInPlaceOfTheFile() {
        test::TestEnv env;
        const QString p = env.dir.filePath(QStringLiteral("Ordaxo.ini"));
        QVERIFY(test::makeFifo(p));
        std::unique_ptr<MainWindow> w;
        {
            test::FifoWatch watch(p);
            w = env.makeWindow();
            QVERIFY2(!watch.blocked(), "the start blocked on the FIFO");
        }
        QVERIFY(w->model().isCurrent(ModeId::Names));
        QVERIFY(test::item(w, "mnuCAS")->isChecked());
        {
            test::FifoWatch watch(p);
            QVERIFY(w->close());
            QVERIFY2(!watch.blocked(), "closing blocked on the FIFO");
        }
        QVERIFY(!w->isVisible());
        QCOMPARE(env.boxes.size(), 1);
        QCOMPARE(env.boxes[0].style, int(QMessageBox::Warning));
        QVERIFY(env.boxes[0].text.contains(QDir::toNativeSeparators(p)));
        QVERIFY(test::isFifo(p));
    }

    // Ordaxo.ini as a link to a file of the user's. Planted by another user it
    // is not written through: the box, and the file stays. The user's own link
    // works as before, and the file it points at is what is replaced.
    void linkInPlaceOfTheFile_data() {
        QTest::addColumn<bool>("foreign");
        QTest::newRow("another user's link") << true;
        QTest::newRow("own link") << false;
    }
    void linkInPlaceOfTheFile() {
        QFETCH(bool, foreign);
        if (foreign) VELORA_NEED_SUPERUSER();
        test::TestEnv env;
        const QString mine = env.dir.filePath(QStringLiteral("mine.ini"));
        const QByteArray old = lines({{"Stav", "Mr"}});
        QVERIFY(test::writeBytes(mine, old));
        const QString p = env.dir.filePath(QStringLiteral("Ordaxo.ini"));
        QVERIFY(test::plantLink(QStringLiteral("mine.ini"), p, foreign ? test::kOtherUser : ::geteuid()));
        auto w = env.makeWindow();
        QVERIFY(w->model().isCurrent(ModeId::Mr));
        test::item(w, "mnuEln")->trigger();
        QVERIFY(w->close());
        QVERIFY(!w->isVisible());
        QCOMPARE(env.boxes.size(), foreign ? 1 : 0);
        if (foreign) {
            QCOMPARE(env.boxes[0].style, int(QMessageBox::Warning));
            QVERIFY(env.boxes[0].text.contains(QDir::toNativeSeparators(p)));
        }
        QCOMPARE(test::fileBytes(mine), foreign ? old : lines({{"Stav", "Eln"}}));
        QVERIFY(QFileInfo(p).isSymLink());
        QCOMPARE(test::entries(env.dir.path()), (QStringList{"mine.ini", "Ordaxo.ini"}));
    }

    // A Font value that cannot be a face name is ignored: the cells keep the
    // face before it, and closing does not write it back.
    void faceNameTooLong_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("face");
        const QByteArray face255(settingsfile::MaxFaceLength, 'f');
        QTest::newRow("4 MB") << "Font: " + QByteArray(4 << 20, 'x') + "\r\n" << "Arial";
        QTest::newRow("256 characters") << "Font: Verdana\r\nFont: " + face255 + "g\r\n" << "Verdana";
        QTest::newRow("255 characters") << "Font: " + face255 + "\r\n" << QString::fromLatin1(face255);
    }
    void faceNameTooLong() {
        QFETCH(QByteArray, file);
        QFETCH(QString, face);
        test::TestEnv env;
        env.writeFile(QStringLiteral("Ordaxo.ini"), file);
        auto w = env.makeWindow();
        QCOMPARE(test::cell(w, 26)->font().family(), installedFamily(face));  // as the file names it, shown in an installed face
        w->close();
        QCOMPARE(fileOf(env), lines({{"Font", face}}));
    }

    // The moment-of-truth test paints the window red when lost and green when
    // won; closing then keeps the colour the user chose, not the game's.
    void gameColourIsNotSaved_data() {
        QTest::addColumn<bool>("won");
        QTest::newRow("lost") << false;
        QTest::newRow("won") << true;
    }
    void gameColourIsNotSaved() {
        QFETCH(bool, won);
        const StoredColor chosen = 14745568;
        test::TestEnv env;
        env.writeFile(QStringLiteral("Ordaxo.ini"), lines({{"Stav", QStringLiteral("Test ČT")}, {"Bgr", "14745568"}}));
        auto w = env.makeWindow();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(w->model().isCurrent(ModeId::TruthTest));
        auto* mode = static_cast<TruthTestMode*>(w->ensureMode(ModeId::TruthTest));
        QTest::mouseClick(test::control<QWidget>(w.get(), QStringLiteral("CT_obr")), Qt::LeftButton);
        auto* name = test::control<QLineEdit>(w.get(), QStringLiteral("CT_nazev"));
        auto* symbol = test::control<QLineEdit>(w.get(), QStringLiteral("CT_znacka"));
        for (int k = 0; k < (won ? 7 : 2); ++k) {
            const int asked = w->model().askedElement();
            QVERIFY(asked > 0);
            int z = asked;
            if (!won)
                for (z = 1; z == asked || mode->engine().board()[z] != CellState::Open;) ++z;
            name->setText(elementName(asked));
            symbol->setText(elementSymbol(asked));
            QTest::mouseClick(test::cell(w, z), Qt::LeftButton);
        }
        QVERIFY(mode->pictureVisible());
        QCOMPARE(test::client(w)->backColor(), StoredColor(won ? 0x00AAFFAA : 0x00AAAAFF));
        w->close();
        QCOMPARE(fileOf(env), lines({{"Stav", QStringLiteral("Test ČT")}, {"Bgr", QString::number(chosen)}}));
    }
};

VELORA_TEST_MAIN(TestSettingsIo)
#include "tst_settingsio.moc"
