// The electron configuration mode on the real window.
#include "modes/configurationmode.h"
#include "controls/colors.h"
#include "controls/label.h"
#include "controls/units.h"
#include "support/controls.h"
#include "support/testenv.h"
#include "controls/tableview.h"
#include "window/choosers.h"

#include <QAction>
#include <QFontMetrics>

using namespace velora;
using velora::test::control;

namespace {

const QString upArrow = QStringLiteral(" \u2191");
const QString par = QStringLiteral(" \u2191\u2193");

Label* label(const MainWindow& w, const char* name, int n = -1) {
    const QByteArray full = n < 0 ? QByteArray(name) : name + QByteArray::number(n);
    return control<Label>(&w, full.constData());
}

test::TablePiece cell(const MainWindow& w, int z) { return test::cell(w, z); }
Label* field(const MainWindow& w, int n) { return label(w, "Konfig", n); }  // 1..10
Label* box(const MainWindow& w, int n) { return label(w, "Konf", n); }      // 1..20

QAction* item(const MainWindow& w, const char* name) { return control<QAction>(&w, name); }

void enter(const MainWindow& w) { item(w, "mnuEln")->trigger(); }
void click(const MainWindow& w, int z) { QTest::mouseClick(cell(w, z), Qt::LeftButton); }

const ConfigurationMode& mode(const MainWindow& w) { return *w.findChild<ConfigurationMode*>(); }

QStringList fields(const MainWindow& w) {
    QStringList out;
    for (int n = 1; n <= ConfigFieldCount; ++n) out << field(w, n)->caption();
    return out;
}

QStringList strip(const MainWindow& w) {
    QStringList out;
    for (int n = 1; n <= BoxLabelCount; ++n) out << box(w, n)->caption();
    while (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
}

int boxes(const MainWindow& w) {
    int n = 0;
    for (int i = 1; i <= BoxLabelCount; ++i) n += box(w, i)->border() ? 1 : 0;
    return n;
}

// Picks the other-text colour through "Písmo ostatní" (mnuBarvaP), the chooser answering `c`.
void chooseTextColour(MainWindow& w, StoredColor c) {
    auto* choosers = w.findChild<Choosers*>();
    QVERIFY(choosers);
    choosers->setColorChooser([c](const QColor&, const std::array<StoredColor, 16>&) { return toQColor(c); });
    item(w, "mnuBarvaP")->trigger();
}

}  // namespace

class TestConfigurationMode : public QObject {
    Q_OBJECT
private slots:
    // Entering before any element was looked up shows one from 1 to 100.
    void entryShowsRandomElement_data() {
        QTest::addColumn<double>("random");
        QTest::addColumn<int>("z");
        QTest::newRow("lowest draw") << 0.0 << 1;
        QTest::newRow("highest draw") << 0.99999 << 100;
        QTest::newRow("middle") << 0.255 << 26;
    }
    void entryShowsRandomElement() {
        QFETCH(double, random);
        QFETCH(int, z);
        test::TestEnv env;
        env.randomValues = {random};
        auto w = env.makeWindow();
        QCOMPARE(w->model().lastElement().protonNumber, 0);
        enter(*w);
        QVERIFY(!item(*w, "mnuEln")->isEnabled());
        QVERIFY(test::indicatorVisible(*w, ModeId::Configuration));
        QVERIFY(label(*w, "NazevCfg")->isVisible() && label(*w, "Pr")->isVisible());
        for (int n = 1; n <= ConfigFieldCount; ++n) QVERIFY(field(*w, n)->isVisible());
        for (int n = 1; n <= BoxLabelCount; ++n) QVERIFY(box(*w, n)->isVisible());
        QCOMPARE(w->model().lastElement().protonNumber, z);
        QCOMPARE(label(*w, "Pr")->caption(), QString::number(z));
        QCOMPARE(w->model().selectedCell(), z);
        QCOMPARE(cell(*w, z)->backColor(), w->settings().selectedCell);
    }

    void clickShowsElement_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QStringList>("konfig");
        QTest::addColumn<QStringList>("konf");
        QTest::addColumn<int>("boxes");
        const QString e;
        QTest::newRow("hydrogen") << 1 << "Vodík:" << QStringList{" ", " ", "1s", "1", e, e, e, e, e, e}
                                  << QStringList{"1s", upArrow} << 1;
        QTest::newRow("iron") << 26 << "Železo:" << QStringList{"18", "Ar", "4s", "2", "3d", "6", e, e, e, e}
                              << QStringList{"4s", par, "3d", par, upArrow, upArrow, upArrow, upArrow} << 6;
        QTest::newRow("palladium") << 46 << "Palladium:" << QStringList{"36", "Kr", "5s", "0", "4d", "10", e, e, e, e}
                                   << QStringList{"5s", e, "4d", par, par, par, par, par} << 6;
        QTest::newRow("thorium") << 90 << "Thorium:" << QStringList{"86", "Rn", "7s", "2", "5f", "0", "6d", "2", e, e}
                                 << QStringList{"7s", par, "5f", e, e, e, e, e, e, e, "6d", upArrow, upArrow} << 13;
        QTest::newRow("thallium") << 81 << "Thallium:"
                                  << QStringList{"54", "Xe", "6s", "2", "4f", "14", "5d", "10", "6p", "1"}
                                  << QStringList{"6s", par, "4f", par, par, par, par, par, par, par,
                                                 "5d", par, par, par, par, par, "6p", upArrow}
                                  << 16;
        QTest::newRow("dubnium") << 105 << "Dubnium:" << QStringList{e, e, e, e, e, e, e, e, e, e} << QStringList{}
                                 << 0;
    }
    void clickShowsElement() {
        QFETCH(int, z);
        QFETCH(QString, nazev);
        QFETCH(QStringList, konfig);
        QFETCH(QStringList, konf);
        QFETCH(int, boxes);
        test::TestEnv env;
        auto w = env.makeWindow();
        enter(*w);
        const int previous = w->model().selectedCell();
        click(*w, z);
        QCOMPARE(label(*w, "Pr")->caption(), QString::number(z));
        QCOMPARE(label(*w, "NazevCfg")->caption(), nazev);
        QCOMPARE(fields(*w), konfig);
        QCOMPARE(strip(*w), konf);
        QCOMPARE(::boxes(*w), boxes);
        // The clicked cell is selected alone.
        QCOMPARE(w->model().selectedCell(), z);
        QCOMPARE(w->model().activeCell(), 0);
        QCOMPARE(cell(*w, z)->backColor(), w->settings().selectedCell);
        if (previous != z) QCOMPARE(cell(*w, previous)->backColor(), w->settings().cellBackground);
    }

    // Boxes overlap into one strip after the name label; arrows are drawn in
    // a face that has them, in the arrow colour.
    void stripLooks() {
        test::TestEnv env;
        auto w = env.makeWindow();
        enter(*w);
        click(*w, 26);
        const ConfigurationMode& m = mode(*w);
        // 4s: name at 1580, its box at 1860; 3d: name at 2115, boxes from 2395 by 235.
        QCOMPARE(box(*w, 1)->x(), px(1580));
        QCOMPARE(box(*w, 2)->x(), px(1860));
        QCOMPARE(box(*w, 3)->x(), px(2115));
        for (int b = 0; b < 5; ++b) QCOMPARE(box(*w, 4 + b)->x(), px(2395 + 235 * b));
        QVERIFY(box(*w, 4)->x() + box(*w, 4)->width() > box(*w, 5)->x());
        QVERIFY(!box(*w, 4)->transparent());
        QVERIFY(box(*w, 3)->transparent());
        for (int n : {2, 4, 5, 8}) {
            QVERIFY(m.hasArrowFace(n));
            QCOMPARE(box(*w, n)->foreColor(), ConfigurationMode::ArrowColour);
            const QFontMetrics fm(box(*w, n)->font());
            QVERIFY(fm.inFontUcs4(0x2191) && fm.inFontUcs4(0x2193));
        }
        QVERIFY(!m.hasArrowFace(3));
        QCOMPARE(box(*w, 3)->font().pointSizeF(), 9.0);
        QVERIFY(box(*w, 3)->font().bold());
        // Raised counts stand above the subshell names, the lowered numbers below them.
        QVERIFY(field(*w, 4)->y() < field(*w, 3)->y());
        QVERIFY(field(*w, 1)->y() > field(*w, 2)->y());
        QVERIFY(label(*w, "Pr")->y() > label(*w, "NazevCfg")->y());
    }

    // The other-text colour reaches every label but the arrows.
    void colourChangeKeepsArrows() {
        test::TestEnv env;
        auto w = env.makeWindow();
        enter(*w);
        click(*w, 81);
        click(*w, 26);  // Konf(9..20) keep the arrow face, empty
        const ConfigurationMode& m = mode(*w);
        const StoredColor blue = 0x00FF0000;
        chooseTextColour(*w, blue);
        QCOMPARE(w->settings().textColor, blue);
        QCOMPARE(label(*w, "NazevCfg")->foreColor(), blue);
        QCOMPARE(label(*w, "Pr")->foreColor(), blue);
        for (int n = 1; n <= ConfigFieldCount; ++n) QCOMPARE(field(*w, n)->foreColor(), blue);
        for (int n = 1; n <= BoxLabelCount; ++n)
            QCOMPARE(box(*w, n)->foreColor(), m.hasArrowFace(n) ? ConfigurationMode::ArrowColour : blue);
        QCOMPARE(box(*w, 1)->foreColor(), blue);
        QCOMPARE(box(*w, 2)->foreColor(), ConfigurationMode::ArrowColour);
        // The next display draws the names in the new colour.
        click(*w, 5);
        QCOMPARE(box(*w, 3)->caption(), QStringLiteral("2p"));
        QCOMPARE(box(*w, 3)->foreColor(), blue);
    }

    // After four subshells, two leave the labels past the last box blank.
    void shorterDisplayClearsTheRest() {
        test::TestEnv env;
        auto w = env.makeWindow();
        enter(*w);
        click(*w, 86);
        QCOMPARE(boxes(*w), 16);
        click(*w, 26);
        for (int n = 9; n <= BoxLabelCount; ++n) {
            QVERIFY(box(*w, n)->caption().isEmpty());
            QVERIFY(!box(*w, n)->border());
            QVERIFY(box(*w, n)->transparent());
        }
        click(*w, 107);
        QCOMPARE(boxes(*w), 0);
        QCOMPARE(strip(*w), QStringList{});
        QCOMPARE(label(*w, "NazevCfg")->caption(), QStringLiteral("Bohrium:"));
    }

    // Leaving hides the display but keeps the selection; coming back shows
    // the last element again.
    void leaveAndReturn() {
        test::TestEnv env;
        auto w = env.makeWindow();
        enter(*w);
        click(*w, 46);
        item(*w, "mnuOx")->trigger();
        QVERIFY(item(*w, "mnuEln")->isEnabled());
        QVERIFY(!test::indicatorVisible(*w, ModeId::Configuration));
        QVERIFY(label(*w, "NazevCfg")->isHidden() && label(*w, "Pr")->isHidden());
        for (int n = 1; n <= ConfigFieldCount; ++n) QVERIFY(field(*w, n)->isHidden() && !field(*w, n)->isEnabled());
        for (int n = 1; n <= BoxLabelCount; ++n) QVERIFY(box(*w, n)->isHidden() && !box(*w, n)->isEnabled());
        QCOMPARE(label(*w, "NazevCfg")->caption(), QStringLiteral("Palladium:"));
        // A click in another mode does not reach the display.
        click(*w, 26);
        QCOMPARE(label(*w, "NazevCfg")->caption(), QStringLiteral("Palladium:"));
        enter(*w);
        QCOMPARE(label(*w, "NazevCfg")->caption(), QStringLiteral("Železo:"));
        QCOMPARE(cell(*w, 26)->backColor(), w->settings().selectedCell);
    }
};

VELORA_TEST_MAIN(TestConfigurationMode)
#include "tst_configurationmode.moc"
