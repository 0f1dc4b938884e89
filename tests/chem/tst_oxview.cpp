// The oxidation numbers mode on the real window.
#include "chem/oxview.h"
#include "support/testenv.h"
#include "window/controls/framebox.h"
#include "window/controls/label.h"
#include "window/controls/textbox.h"
#include "window/controls/twips.h"

#include <QAction>

using namespace velora;

namespace {

QList<int> cellsIn(const Ordaxo& w, Barva c) {
    QList<int> out;
    for (int z = 1; z <= 109; ++z)
        if (w.cellColor(z) == c) out << z;
    return out;
}

std::unique_ptr<Ordaxo> oxWindow(test::TestEnv& env) {
    auto w = env.makeWindow();
    w->mnuOx->trigger();
    return w;
}

}  // namespace

class TestOxView : public QObject {
    Q_OBJECT
private slots:
    void entry() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(w->Z[26], Qt::LeftButton);  // selected in the names mode
        w->mnuOx->trigger();
        QVERIFY(!w->mnuOx->isEnabled());
        QVERIFY(w->mnuNazvy->isEnabled());
        OxMode& m = *w->ox;
        for (int n = 0; n < 12; ++n) QVERIFY(m.ox(n)->isVisible());
        QVERIFY(m.lblOx->isVisible());
        QCOMPARE(m.lblOx->toolTip(), QStringLiteral(" v závorce neběžná oxidační čísla "));
        // The entry repaints nothing.
        QCOMPARE(w->cellColor(26), w->nast.BgrA);
        // Negative numbers red, positive green, with a wider gap between them.
        QCOMPARE(m.ox(0)->caption(), QStringLiteral("\u2013 4"));
        QCOMPARE(m.ox(11)->caption(), QStringLiteral("+ 8"));
        QCOMPARE(m.ox(3)->backColor(), Barva(0x008080FF));
        QCOMPARE(m.ox(4)->backColor(), Barva(0x0080FF80));
        QCOMPARE(m.ox(1)->x() - m.ox(0)->x(), px(1750) - px(1300));
        QCOMPARE(m.ox(4)->x(), px(3200));
        QCOMPARE(m.ox(11)->x(), px(6350));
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
        OxMode& m = *w->ox;
        QTest::mouseClick(w->Z[1], Qt::LeftButton);  // a selection and a caption to replace
        QTest::mouseClick(m.ox(n), Qt::LeftButton);
        const Barva c = m.ox(n)->backColor();
        const QList<int> coloured = cellsIn(*w, c);
        QCOMPARE(int(coloured.size()), count);
        QVERIFY(coloured.contains(member));
        if (uncommon) QCOMPARE(w->cellColor(uncommon), w->nast.BgrS);
        QCOMPARE(int(cellsIn(*w, w->nast.BgrS).size()), 109 - count);
        QVERIFY(m.lblOx->caption().isEmpty());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Blank));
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
        OxMode& m = *w->ox;
        QTest::mouseClick(m.ox(0), Qt::LeftButton);   // carbon coloured
        QTest::mouseClick(w->Z[z], Qt::LeftButton);
        QCOMPARE(m.lblOx->caption(), caption);
        QCOMPARE(cellsIn(*w, w->nast.BgrA), QList<int>{z});
        QCOMPARE(int(cellsIn(*w, w->nast.BgrS).size()), 108);
        // A second click moves the selection.
        const int druhy = z == 1 ? 2 : 1;
        QTest::mouseClick(w->Z[druhy], Qt::LeftButton);
        QCOMPARE(cellsIn(*w, w->nast.BgrA), QList<int>{druhy});
    }

    // Period hovers light only the cells the mode left plain.
    void hoverSparesColouredCells() {
        test::TestEnv env;
        auto w = oxWindow(env);
        QTest::mouseClick(w->ox->ox(11), Qt::LeftButton);
        test::hover(w->Perioda[6]);
        QCOMPARE(w->cellColor(76), OxMode::BarvaKladna);
        QCOMPARE(w->cellColor(77), w->nast.BgrT);
        test::hover(w->klient, QPoint(3, 340));
        QCOMPARE(w->cellColor(77), w->nast.BgrS);
        QCOMPARE(w->cellColor(76), OxMode::BarvaKladna);
    }

    // Leaving puts every cell back; coming back shows the last caption.
    void leaveAndReturn() {
        test::TestEnv env;
        auto w = oxWindow(env);
        OxMode& m = *w->ox;
        QTest::mouseClick(w->Z[92], Qt::LeftButton);
        QTest::mouseClick(m.ox(6), Qt::LeftButton);
        QTest::mouseClick(w->Z[92], Qt::LeftButton);
        w->mnuVl->trigger();
        QVERIFY(w->mnuOx->isEnabled());
        for (int n = 0; n < 12; ++n) QVERIFY(m.ox(n)->isHidden());
        QVERIFY(m.lblOx->isHidden());
        QCOMPARE(int(cellsIn(*w, w->nast.BgrS).size()), 109);
        w->mnuOx->trigger();
        QCOMPARE(m.lblOx->caption(), QStringLiteral(" +3, +4, +6  (+5)"));
        QCOMPARE(int(cellsIn(*w, w->nast.BgrS).size()), 109);
        // A colour set by a button goes too.
        QTest::mouseClick(m.ox(5), Qt::LeftButton);
        w->mnuVl->trigger();
        QCOMPARE(int(cellsIn(*w, w->nast.BgrS).size()), 109);
    }
};

VELORA_TEST_MAIN(TestOxView)
#include "tst_oxview.moc"
