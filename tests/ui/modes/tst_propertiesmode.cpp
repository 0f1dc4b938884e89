// The properties mode on the real window.
#include "modes/propertiesmode.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "support/controls.h"
#include "support/testenv.h"
#include <QTimer>
#include "controls/tableview.h"

#include <QAction>

using namespace velora;

namespace {

using test::control;

QByteArray numbered(const char* name, int n) { return QByteArray(name) + QByteArray::number(n); }
test::TablePiece cell(const MainWindow& w, int z) { return test::cell(w, z); }
Button* classButton(const MainWindow& w, int k) { return control<Button>(&w, numbered("btnVl", k).constData()); }
Label* legend(const MainWindow& w, int k) { return control<Label>(&w, numbered("lblVl", k).constData()); }
QAction* item(const MainWindow& w, const char* name) { return control<QAction>(&w, name); }
// The blink of Ga, Cs and Fr.
QTimer* blinkTimer(MainWindow& w) { return test::control<QTimer>(&w, "blinkVlastnosti"); }
StoredColor colourOf(MainWindow& w, int z) { return w.cells().colour(z); }

QMap<StoredColor, int> colourCounts(MainWindow& w) {
    QMap<StoredColor, int> out;
    for (int z = 1; z <= 109; ++z) ++out[colourOf(w, z)];
    return out;
}

std::unique_ptr<MainWindow> propertiesWindow(test::TestEnv& env) {
    auto w = env.makeWindow();
    item(*w, "mnuVl")->trigger();
    return w;
}

QList<int> visibleLegend(const MainWindow& w) {
    QList<int> out;
    for (int k = 0; k < 10; ++k)
        if (legend(w, k)->isVisible()) out << k;
    return out;
}

}  // namespace

class TestPropertiesMode : public QObject {
    Q_OBJECT
private slots:
    void entry() {
        test::TestEnv env;
        auto w = env.makeWindow();
        const Settings& s = w->settings();
        QTest::mouseClick(cell(*w, 26), Qt::LeftButton);  // selected in the names mode
        item(*w, "mnuVl")->trigger();
        QVERIFY(!item(*w, "mnuVl")->isEnabled());
        QVERIFY(!item(*w, "mnuBarvyBgr")->isEnabled());
        for (int k = 0; k < 3; ++k) QVERIFY(classButton(*w, k)->isVisible());
        QVERIFY(visibleLegend(*w).isEmpty());
        QCOMPARE(classButton(*w, 0)->caption(), QStringLiteral("Skupenství"));
        QCOMPARE(classButton(*w, 1)->caption(), QStringLiteral("Radioaktivita"));
        QCOMPARE(classButton(*w, 2)->caption(), QStringLiteral("Doba objevu"));
        // No classification yet: the cells look as before, under the arrow pointer.
        QCOMPARE(colourOf(*w, 26), s.selectedCell);
        for (int z = 1; z <= 109; ++z) QCOMPARE(cell(*w, z)->cursor().shape(), Qt::ArrowCursor);
        // A cell click changes nothing.
        QTest::mouseClick(cell(*w, 1), Qt::LeftButton);
        QCOMPARE(colourOf(*w, 1), s.cellBackground);
        QCOMPARE(colourOf(*w, 26), s.selectedCell);
    }

    void classification_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<int>>("legend");
        QTest::addColumn<QList<uint>>("colours");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("state") << 0 << QList<int>{0, 1, 2} << QList<uint>{0x00FFA0A0, 0x0090EE90, 0x0080FFFF}
                               << QList<int>{11, 2, 96};
        QTest::newRow("radioactivity") << 1 << QList<int>{3, 4} << QList<uint>{0x00FF80FF, 0x00FFA0A0, 0x0080FFFF}
                                       << QList<int>{9, 19, 81};
        QTest::newRow("discovery") << 2 << QList<int>{5, 6, 7, 8, 9}
                                   << QList<uint>{0x0080FFFF, 0x0080C0FF, 0x00A0A0FF, 0x00FF80FF, 0x00FFA0A0}
                                   << QList<int>{39, 22, 23, 12, 13};
    }
    void classification() {
        QFETCH(int, k);
        QFETCH(QList<int>, legend);
        QFETCH(QList<uint>, colours);
        QFETCH(QList<int>, counts);
        test::TestEnv env;
        auto w = propertiesWindow(env);
        // Another classification first, so that this one repaints from scratch.
        QTest::mouseClick(classButton(*w, (k + 1) % 3), Qt::LeftButton);
        QTest::mouseClick(classButton(*w, k), Qt::LeftButton);
        QCOMPARE(visibleLegend(*w), legend);
        const QMap<StoredColor, int> c = colourCounts(*w);
        int total = 0;
        for (int i = 0; i < colours.size(); ++i) {
            QCOMPARE(c.value(colours[i]), counts[i]);
            total += counts[i];
        }
        QCOMPARE(total, 109);
        // Only backgrounds change.
        QCOMPARE(cell(*w, 1)->caption(), QStringLiteral("H"));
        QCOMPARE(cell(*w, 1)->toolTip(), w->cells().czechTooltip(1));
        QCOMPARE(blinkTimer(*w)->isActive(), k == 0);
    }

    // A discovery legend click keeps its class and fades every other cell.
    void highlight_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<uint>("colour");
        QTest::addColumn<int>("kept");
        QTest::addColumn<uint>("pale");
        QTest::newRow("do 1800 paler") << 5 << 0x0080FFFFu << 39 << 0x00D0FFFFu;
        QTest::newRow("1800-1849") << 6 << 0x0080C0FFu << 22 << 0x00B0FFFFu;
        QTest::newRow("1850-1899") << 7 << 0x00A0A0FFu << 23 << 0x00B0FFFFu;
        QTest::newRow("1900-1949") << 8 << 0x00FF80FFu << 12 << 0x00B0FFFFu;
        QTest::newRow("od 1950") << 9 << 0x00FFA0A0u << 13 << 0x00B0FFFFu;
    }
    void highlight() {
        QFETCH(int, k);
        QFETCH(uint, colour);
        QFETCH(int, kept);
        QFETCH(uint, pale);
        test::TestEnv env;
        auto w = propertiesWindow(env);
        QTest::mouseClick(classButton(*w, 2), Qt::LeftButton);
        // Another class first: the second click starts from the full classification.
        QTest::mouseClick(legend(*w, k == 9 ? 5 : 9), Qt::LeftButton);
        QTest::mouseClick(legend(*w, k), Qt::LeftButton);
        const QMap<StoredColor, int> c = colourCounts(*w);
        QCOMPARE(c.size(), 2);
        QCOMPARE(c.value(colour), kept);
        QCOMPARE(c.value(pale), 109 - kept);
    }

    // The legend labels of the other classifications do nothing.
    void otherLegendsDoNothing() {
        test::TestEnv env;
        auto w = propertiesWindow(env);
        QTest::mouseClick(classButton(*w, 1), Qt::LeftButton);
        const QMap<StoredColor, int> before = colourCounts(*w);
        for (int k : {3, 4}) QTest::mouseClick(legend(*w, k), Qt::LeftButton);
        QCOMPARE(colourCounts(*w), before);
        QCOMPARE(legend(*w, 1)->cursor().shape(), Qt::WhatsThisCursor);
        QVERIFY(legend(*w, 1)->toolTip().contains(QStringLiteral("28-30°C")));
    }

    // Ga, Cs and Fr blink on their own timer; radioactivity stops it.
    void blinkAndStop() {
        test::TestEnv env;
        auto w = propertiesWindow(env);
        QTest::mouseClick(classButton(*w, 0), Qt::LeftButton);
        QVERIFY(blinkTimer(*w)->isActive());
        const StoredColor liquid = legend(*w, 1)->backColor();
        QTRY_COMPARE(colourOf(*w, 55), liquid);
        QCOMPARE(colourOf(*w, 31), liquid);
        QCOMPARE(colourOf(*w, 87), liquid);
        QTRY_COMPARE(colourOf(*w, 55), w->settings().cellBackground);
        QTRY_COMPARE(colourOf(*w, 55), liquid);
        QTest::mouseClick(classButton(*w, 1), Qt::LeftButton);
        QVERIFY(!blinkTimer(*w)->isActive());
        for (int z : {31, 55}) QCOMPARE(colourOf(*w, z), StoredColor(0x0080FFFF));
        QCOMPARE(colourOf(*w, 87), StoredColor(0x00FF80FF));  // francium is naturally radioactive
        QTest::qWait(800);
        QCOMPARE(colourOf(*w, 55), StoredColor(0x0080FFFF));
    }

    // Leaving while the cells blink puts every cell back.
    void leaveWhileBlinking() {
        test::TestEnv env;
        auto w = propertiesWindow(env);
        QTest::mouseClick(classButton(*w, 0), Qt::LeftButton);
        QTRY_COMPARE(colourOf(*w, 31), legend(*w, 1)->backColor());
        item(*w, "mnuOx")->trigger();
        QVERIFY(item(*w, "mnuVl")->isEnabled());
        QVERIFY(item(*w, "mnuBarvyBgr")->isEnabled());
        QVERIFY(!blinkTimer(*w)->isActive());
        for (int k = 0; k < 3; ++k) QVERIFY(classButton(*w, k)->isHidden());
        for (int k = 0; k < 10; ++k) QVERIFY(legend(*w, k)->isHidden());
        QCOMPARE(colourCounts(*w).value(w->settings().cellBackground), 109);
        for (int z = 1; z <= 109; ++z) QCOMPARE(cell(*w, z)->cursor().shape(), Qt::PointingHandCursor);
    }

    // A series blink running when the mode starts does not go on in it.
    void entryStopsASeriesBlink() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::hover(test::piece(w, QStringLiteral("Popis1")));
        QVERIFY(test::timer(w)->isActive());
        item(*w, "mnuVl")->trigger();
        QVERIFY(!test::timer(w)->isActive());
        QCOMPARE(colourCounts(*w).value(w->settings().cellBackground), 109);
    }

    void hiddenPanelTakesNoClick() {
        test::TestEnv env;
        auto w = propertiesWindow(env);
        QTest::mouseClick(classButton(*w, 2), Qt::LeftButton);  // "Doba objevu" and its legend
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("fe"));
        QCOMPARE(test::panelBox(w)->text(), QStringLiteral("Najít: Fe"));
        QTest::mouseClick(test::panelBox(w), Qt::LeftButton);
        QVERIFY(test::panelFrame(w)->isHidden());
        QVERIFY(!test::panelBox(w)->isVisible());
        // The lower part of "od 1950", where the box stood, takes the click itself.
        Label* latest = legend(*w, 9);
        const QPoint at(latest->width() / 2, latest->height() - 3);
        QCOMPARE(test::client(w)->childAt(latest->mapTo(test::client(w), at)), static_cast<QWidget*>(latest));
        const StoredColor iron = colourOf(*w, 26);
        QTest::mouseClick(latest, Qt::LeftButton, {}, at);
        QVERIFY(colourOf(*w, 26) != iron);                          // made pale
        QCOMPARE(colourOf(*w, 109), latest->backColor());  // meitnerium keeps its class
    }
};

VELORA_TEST_MAIN(TestPropertiesMode)
#include "tst_propertiesmode.moc"
