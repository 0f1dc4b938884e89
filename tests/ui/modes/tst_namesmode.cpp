// The names mode and the clipboard panel, on the real clipboard.
#include "support/testenv.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "support/controls.h"

#include <QAction>
#include <QClipboard>

using namespace velora;

namespace {
QString clip() { return QApplication::clipboard()->text(); }
TextBox* text(const QWidget* w, int k) { return test::control<TextBox>(w, QStringLiteral("Text%1").arg(k)); }
Label* data(const QWidget* w, int j) { return test::control<Label>(w, QStringLiteral("Data%1").arg(j)); }
test::TablePiece cell(const MainWindow* w, int z) { return test::cell(w, z); }
QAction* item(const QWidget* w, const char* name) { return test::control<QAction>(w, QString::fromLatin1(name)); }
FrameBox* panelFrame(const QWidget* w) { return test::control<FrameBox>(w, QStringLiteral("Frame")); }
TextBox* panelBox(const QWidget* w) { return test::control<TextBox>(w, QStringLiteral("Text8")); }
}  // namespace

class TestNamesMode : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void startShowsPlaceholdersAndEmptiesClipboard() {
        QApplication::clipboard()->setText(QStringLiteral("from another program"));
        test::TestEnv env;
        auto w = env.makeWindow();
        QVERIFY(!item(w.get(), "mnuNazvy")->isEnabled());
        QCOMPARE(text(w.get(), 1)->text(), QStringLiteral("  Český název"));
        QCOMPARE(text(w.get(), 2)->text(), QStringLiteral("  Latinský název"));
        QCOMPARE(text(w.get(), 3)->text(), QStringLiteral("  Anglický název"));
        QCOMPARE(text(w.get(), 4)->text(), QStringLiteral("  Německý název"));
        for (int k = 5; k <= 8; ++k) QVERIFY(text(w.get(), k)->text().isEmpty());
        QVERIFY(!text(w.get(), 8)->isHidden());
        QVERIFY(panelFrame(w.get())->isHidden());
        QVERIFY(clip().isEmpty());
        QVERIFY(test::control<Label>(w.get(), QStringLiteral("Czech"))->isVisible());
    }

    void clickShowsElement() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(cell(w.get(), 9), Qt::LeftButton);
        QCOMPARE(cell(w.get(), 9)->backColor(), w->settings().selectedCell);
        QTest::mouseClick(cell(w.get(), 26), Qt::LeftButton);
        QCOMPARE(cell(w.get(), 9)->backColor(), w->settings().cellBackground);
        QCOMPARE(cell(w.get(), 26)->backColor(), w->settings().selectedCell);
        QCOMPARE(w->model().selectedCell(), 26);
        QCOMPARE(text(w.get(), 1)->text(), QStringLiteral("  Železo  "));
        QCOMPARE(text(w.get(), 2)->text(), QStringLiteral("  Ferrum"));
        QCOMPARE(text(w.get(), 3)->text(), QStringLiteral("  Iron"));
        QCOMPARE(text(w.get(), 4)->text(), QStringLiteral("  s Eisen"));
        QCOMPARE(text(w.get(), 5)->text(), QStringLiteral("26"));
        QCOMPARE(text(w.get(), 6)->text(), QStringLiteral("55,845"));
        QCOMPARE(text(w.get(), 7)->text(), QStringLiteral("1,8"));
    }

    void numberTexts_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("ar");
        QTest::addColumn<QString>("e");
        QTest::newRow("hydrogen cs") << "cs_CZ" << 1 << "1,00794" << "2,15";
        QTest::newRow("hydrogen en") << "en_US" << 1 << "1.00794" << "2.15";
        QTest::newRow("fluorine many digits") << "en_US" << 9 << "18.9984032" << "4";
        QTest::newRow("technetium whole mass") << "cs_CZ" << 43 << "98" << "2,1";
        QTest::newRow("neon no electronegativity") << "cs_CZ" << 10 << "20,1797" << "0";
        QTest::newRow("meitnerium") << "en_US" << 109 << "266" << "0";
    }
    void numberTexts() {
        QFETCH(QString, locale);
        QFETCH(int, z);
        QFETCH(QString, ar);
        QFETCH(QString, e);
        QLocale::setDefault(QLocale(locale));
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(cell(w.get(), z), Qt::LeftButton);
        QCOMPARE(text(w.get(), 6)->text(), ar);
        QCOMPARE(text(w.get(), 7)->text(), e);
    }

    void copyValue_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("copied");
        QTest::newRow("Czech name without its frame") << 1 << "Železo";
        QTest::newRow("Latin") << 2 << "Ferrum";
        QTest::newRow("English") << 3 << "Iron";
        QTest::newRow("German with its article") << 4 << "s Eisen";
        QTest::newRow("proton number") << 5 << "26";
        QTest::newRow("mass with a decimal comma") << 6 << "55,845";
        QTest::newRow("electronegativity") << 7 << "1,8";
    }
    void copyValue() {
        QFETCH(int, k);
        QFETCH(QString, copied);
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(cell(w.get(), 26), Qt::LeftButton);
        QTest::mouseClick(text(w.get(), k), Qt::LeftButton);
        QCOMPARE(clip(), copied);
        QVERIFY(panelFrame(w.get())->isVisible());
        QCOMPARE(panelBox(w.get())->text(), copied);
        QVERIFY(!text(w.get(), k)->hasSelectedText());
        QCOMPARE(QApplication::focusWidget(), test::blank(w));
    }

    void dataLabelCopiesItsValue_data() {
        QTest::addColumn<int>("j");
        QTest::addColumn<QString>("copied");
        QTest::newRow("Z") << 1 << "26";
        QTest::newRow("Ar") << 2 << "55,845";
        QTest::newRow("E") << 3 << "1,8";
    }
    void dataLabelCopiesItsValue() {
        QFETCH(int, j);
        QFETCH(QString, copied);
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(cell(w.get(), 26), Qt::LeftButton);
        QTest::mouseClick(data(w.get(), j), Qt::LeftButton);
        QCOMPARE(clip(), copied);
        QCOMPARE(panelBox(w.get())->text(), copied);
    }

    void emptyValueHidesPanel() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(text(w.get(), 2), Qt::LeftButton);  // placeholder: copies "Latinský název"
        QVERIFY(panelFrame(w.get())->isVisible());
        QTest::mouseClick(text(w.get(), 5), Qt::LeftButton);  // empty: nothing to copy
        QVERIFY(clip().isEmpty());
        QVERIFY(panelFrame(w.get())->isHidden());
        QVERIFY(panelBox(w.get())->text().isEmpty());
    }

    void panelClickEmptiesClipboard() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(cell(w.get(), 26), Qt::LeftButton);
        QTest::mouseClick(text(w.get(), 3), Qt::LeftButton);
        QCOMPARE(clip(), QStringLiteral("Iron"));
        QTest::mouseClick(panelBox(w.get()), Qt::LeftButton);
        QVERIFY(clip().isEmpty());
        QVERIFY(panelFrame(w.get())->isHidden());
        QVERIFY(panelBox(w.get())->text().isEmpty());
        // A click on the empty panel shows it again, empty.
        QTest::mouseClick(panelBox(w.get()), Qt::LeftButton);
        QVERIFY(panelFrame(w.get())->isVisible());
        QVERIFY(panelBox(w.get())->text().isEmpty());
    }

    void panelDoubleClickHidesThenShowsEmpty() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(cell(w.get(), 26), Qt::LeftButton);
        QTest::mouseClick(text(w.get(), 3), Qt::LeftButton);
        // A real double click arrives as a click followed by a double-click event.
        QTest::mouseClick(panelBox(w.get()), Qt::LeftButton);
        QTest::mouseDClick(panelBox(w.get()), Qt::LeftButton);
        QVERIFY(clip().isEmpty());
        QVERIFY(panelFrame(w.get())->isVisible());
        QVERIFY(panelBox(w.get())->text().isEmpty());
    }

    void clipboardTextColour_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("no file: as designed") << QByteArray() << quint32(0x003333AA);
        QTest::newRow("file without the colour") << QByteArray("Stav: Nazvy\r\n") << quint32(0x003333AA);
        QTest::newRow("file naming the other-text colour") << QByteArray("FontColor: 255\r\n") << quint32(255);
    }
    void clipboardTextColour() {
        QFETCH(QByteArray, file);
        QFETCH(quint32, colour);
        test::TestEnv env;
        if (!file.isEmpty()) env.writeFile(QStringLiteral("Ordaxo.ini"), file);
        auto w = env.makeWindow(false);
        QCOMPARE(panelBox(w.get())->foreColor(), StoredColor(colour));
    }

    void reenteringShowsLastElement() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(cell(w.get(), 26), Qt::LeftButton);
        QTest::mouseClick(text(w.get(), 3), Qt::LeftButton);
        item(w.get(), "mnuVl")->trigger();
        QVERIFY(text(w.get(), 1)->isHidden());
        QVERIFY(panelFrame(w.get())->isHidden());
        QTest::mouseClick(cell(w.get(), 79), Qt::LeftButton);  // looked up in another mode
        QApplication::clipboard()->setText(QStringLiteral("foreign"));
        item(w.get(), "mnuNazvy")->trigger();
        QCOMPARE(text(w.get(), 1)->text(), QStringLiteral("  Zlato  "));
        QCOMPARE(cell(w.get(), 79)->backColor(), w->settings().selectedCell);
        QVERIFY(clip().isEmpty());
        QVERIFY(panelFrame(w.get())->isHidden());
    }
};

VELORA_TEST_MAIN(TestNamesMode)
#include "tst_namesmode.moc"
