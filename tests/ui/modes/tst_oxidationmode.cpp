// The oxidation numbers mode on the real window.
#include "modes/oxidationmode.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "controls/units.h"
#include "support/controls.h"
#include "support/testenv.h"

#include <QAction>

using namespace velora;
using velora::test::control;

namespace {

test::TablePiece elementCell(const MainWindow& w, int z) { return test::cell(w, z); }
Button* number(const MainWindow& w, int n) { return control<Button>(&w, ("Ox" + QByteArray::number(n)).constData()); }
Label* numbers(const MainWindow& w) { return control<Label>(&w, "lblOx"); }

QAction* item(const MainWindow& w, const char* name) { return control<QAction>(&w, name); }
void click(const MainWindow& w, int z) { QTest::mouseClick(elementCell(w, z), Qt::LeftButton); }

QList<int> cellsIn(const MainWindow& w, StoredColor c) {
    QList<int> out;
    for (int z = 1; z <= 109; ++z)
        if (elementCell(w, z)->backColor() == c) out << z;
    return out;
}

std::unique_ptr<MainWindow> oxWindow(test::TestEnv& env) {
    auto w = env.makeWindow();
    item(*w, "mnuOx")->trigger();
    return w;
}

}  // namespace

class TestOxidationMode : public QObject {
    Q_OBJECT
private slots:
    void buttonsPointWithTheHand_data() {
        QTest::addColumn<QString>("before");
        QTest::newRow("from the names") << "mnuNazvy";
        QTest::newRow("from the properties") << "mnuVl";
    }
    void buttonsPointWithTheHand() {
        QFETCH(QString, before);
        test::TestEnv env;
        auto w = env.makeWindow();
        item(*w, qPrintable(before))->trigger();
        item(*w, "mnuOx")->trigger();  // the mode is built now
        for (int n = 0; n < 12; ++n) QCOMPARE(number(*w, n)->cursor().shape(), Qt::PointingHandCursor);
        for (int z : {1, 26, 109}) QCOMPARE(elementCell(*w, z)->cursor().shape(), Qt::PointingHandCursor);
    }

    void entry() {
        test::TestEnv env;
        auto w = env.makeWindow();
        click(*w, 26);  // selected in the names mode
        item(*w, "mnuOx")->trigger();
        QVERIFY(!item(*w, "mnuOx")->isEnabled());
        QVERIFY(item(*w, "mnuNazvy")->isEnabled());
        for (int n = 0; n < 12; ++n) QVERIFY(number(*w, n)->isVisible());
        QVERIFY(numbers(*w)->isVisible());
        QCOMPARE(numbers(*w)->toolTip(), QStringLiteral(" v závorce neběžná oxidační čísla "));
        // The entry repaints nothing.
        QCOMPARE(elementCell(*w, 26)->backColor(), w->settings().selectedCell);
        // Negative numbers red, positive green, with a wider gap between them.
        QCOMPARE(number(*w, 0)->caption(), QStringLiteral("\u2013 4"));
        QCOMPARE(number(*w, 11)->caption(), QStringLiteral("+ 8"));
        QCOMPARE(number(*w, 3)->backColor(), StoredColor(0x008080FF));
        QCOMPARE(number(*w, 4)->backColor(), StoredColor(0x0080FF80));
        QCOMPARE(number(*w, 1)->x() - number(*w, 0)->x(), px(1750) - px(1300));
        QCOMPARE(number(*w, 4)->x(), px(3200));
        QCOMPARE(number(*w, 11)->x(), px(6350));
    }

    // Each button colours exactly its common list.
    void button_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("uncommon");
        QTest::newRow("-4 carbon alone") << 0 << 1 << 6 << 0;
        QTest::newRow("-3") << 1 << 5 << 51 << 0;
        QTest::newRow("-2") << 2 << 4 << 8 << 0;
        QTest::newRow("-1 not rhenium") << 3 << 6 << 85 << 75;
        QTest::newRow("+1") << 4 << 19 << 87 << 0;
        QTest::newRow("+2 not vanadium") << 5 << 26 << 26 << 23;
        QTest::newRow("+3 fifty cells") << 6 << 50 << 98 << 85;
        QTest::newRow("+4 lanthanum") << 7 << 31 << 57 << 42;
        QTest::newRow("+5") << 8 << 15 << 73 << 92;
        QTest::newRow("+6") << 9 << 12 << 92 << 25;
        QTest::newRow("+7") << 10 << 6 << 43 << 85;
        QTest::newRow("+8 osmium alone") << 11 << 1 << 76 << 44;
    }
    void button() {
        QFETCH(int, n);
        QFETCH(int, count);
        QFETCH(int, member);
        QFETCH(int, uncommon);
        test::TestEnv env;
        auto w = oxWindow(env);
        click(*w, 1);  // a selection and a caption to replace
        QTest::mouseClick(number(*w, n), Qt::LeftButton);
        const StoredColor c = number(*w, n)->backColor();
        const QList<int> coloured = cellsIn(*w, c);
        QCOMPARE(int(coloured.size()), count);
        QVERIFY(coloured.contains(member));
        if (uncommon) QCOMPARE(elementCell(*w, uncommon)->backColor(), w->settings().cellBackground);
        QCOMPARE(int(cellsIn(*w, w->settings().cellBackground).size()), 109 - count);
        QVERIFY(numbers(*w)->caption().isEmpty());
        QVERIFY(w->focusSink().hasFocus());
    }

    // A cell click selects that cell alone and lists its numbers.
    void cell_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("caption");
        QTest::newRow("carbon") << 6 << " \u20134, +2, +4";
        QTest::newRow("iron") << 26 << " +2, +3";
        QTest::newRow("manganese") << 25 << " +2, +3, +4, +7  (+6)";
        QTest::newRow("ruthenium") << 44 << " +3, +4  (+2, +6, +8)";
        QTest::newRow("neon") << 10 << "\u2013 \u2013 \u2013";
        QTest::newRow("meitnerium") << 109 << "\u2013 \u2013 \u2013";
    }
    void cell() {
        QFETCH(int, z);
        QFETCH(QString, caption);
        test::TestEnv env;
        auto w = oxWindow(env);
        QTest::mouseClick(number(*w, 0), Qt::LeftButton);  // carbon coloured
        click(*w, z);
        QCOMPARE(numbers(*w)->caption(), caption);
        QCOMPARE(cellsIn(*w, w->settings().selectedCell), QList<int>{z});
        QCOMPARE(int(cellsIn(*w, w->settings().cellBackground).size()), 108);
        // A second click moves the selection.
        const int other = z == 1 ? 2 : 1;
        click(*w, other);
        QCOMPARE(cellsIn(*w, w->settings().selectedCell), QList<int>{other});
    }

    // Period hovers light only the cells the mode left plain.
    void hoverSparesColouredCells() {
        test::TestEnv env;
        auto w = oxWindow(env);
        QTest::mouseClick(number(*w, 11), Qt::LeftButton);
        test::hover(test::piece(w, QStringLiteral("Perioda6")));
        QCOMPARE(elementCell(*w, 76)->backColor(), OxidationMode::PositiveColour);
        QCOMPARE(elementCell(*w, 77)->backColor(), w->settings().litCell);
        test::hover(w->clientArea(), QPoint(3, 340));
        QCOMPARE(elementCell(*w, 77)->backColor(), w->settings().cellBackground);
        QCOMPARE(elementCell(*w, 76)->backColor(), OxidationMode::PositiveColour);
    }

    // A marked lanthanum neither lights nor blinks under the series caption,
    // and keeps its row's colour when the pointer goes.
    void seriesBlinkSparesTheRow() {
        test::TestEnv env;
        auto w = oxWindow(env);
        int n = 0;
        QList<int> uncommon;
        while (!oxidationRow(n, uncommon).contains(57)) ++n;
        QTest::mouseClick(number(*w, n), Qt::LeftButton);
        const StoredColor row = OxidationMode::colourOf(n);
        test::hover(test::piece(w, QStringLiteral("Popis1")));
        for (int tick = 0; tick < 3; ++tick) {
            test::tick(test::timer(w));
            QCOMPARE(elementCell(*w, 57)->backColor(), row);
        }
        test::hover(w->clientArea(), QPoint(3, 340));
        QCOMPARE(elementCell(*w, 57)->backColor(), row);
    }

    // Leaving puts every cell back; coming back shows the last caption.
    void leaveAndReturn() {
        test::TestEnv env;
        auto w = oxWindow(env);
        click(*w, 92);
        QTest::mouseClick(number(*w, 6), Qt::LeftButton);
        click(*w, 92);
        item(*w, "mnuVl")->trigger();
        QVERIFY(item(*w, "mnuOx")->isEnabled());
        for (int n = 0; n < 12; ++n) QVERIFY(number(*w, n)->isHidden());
        QVERIFY(numbers(*w)->isHidden());
        QCOMPARE(int(cellsIn(*w, w->settings().cellBackground).size()), 109);
        item(*w, "mnuOx")->trigger();
        QCOMPARE(numbers(*w)->caption(), QStringLiteral(" +3, +4, +6  (+5)"));
        QCOMPARE(int(cellsIn(*w, w->settings().cellBackground).size()), 109);
        // A colour set by a button goes too.
        QTest::mouseClick(number(*w, 5), Qt::LeftButton);
        item(*w, "mnuVl")->trigger();
        QCOMPARE(int(cellsIn(*w, w->settings().cellBackground).size()), 109);
    }
};

VELORA_TEST_MAIN(TestOxidationMode)
#include "tst_oxidationmode.moc"
