// The properties mode on the real window.
#include "chem/vlview.h"
#include "support/testenv.h"
#include "window/controls/label.h"
#include "window/controls/textbox.h"

#include <QAction>
#include <QTimer>

using namespace velora;

namespace {

QMap<Barva, int> colourCounts(const Ordaxo& w) {
    QMap<Barva, int> out;
    for (int z = 1; z <= 109; ++z) ++out[w.cellColor(z)];
    return out;
}

std::unique_ptr<Ordaxo> vlWindow(test::TestEnv& env) {
    auto w = env.makeWindow();
    w->mnuVl->trigger();
    return w;
}

QList<int> visibleLegend(const VlMode& m) {
    QList<int> out;
    for (int k = 0; k < 10; ++k)
        if (m.lblVl(k)->isVisible()) out << k;
    return out;
}

}  // namespace

class TestVlView : public QObject {
    Q_OBJECT
private slots:
    void entry() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(w->Z[26], Qt::LeftButton);  // selected in the names mode
        w->mnuVl->trigger();
        VlMode& m = *w->vl;
        QVERIFY(!w->mnuVl->isEnabled());
        QVERIFY(!w->mnuBarvyBgr->isEnabled());
        for (int k = 0; k < 3; ++k) QVERIFY(m.btnVl(k)->isVisible());
        QVERIFY(visibleLegend(m).isEmpty());
        QCOMPARE(m.btnVl(0)->caption(), QStringLiteral("Skupenství"));
        QCOMPARE(m.btnVl(1)->caption(), QStringLiteral("Radioaktivita"));
        QCOMPARE(m.btnVl(2)->caption(), QStringLiteral("Doba objevu"));
        // No classification yet: the cells look as before, under the arrow pointer.
        QCOMPARE(w->cellColor(26), w->nast.BgrA);
        for (int z = 1; z <= 109; ++z) QCOMPARE(w->Z[z]->cursor().shape(), Qt::ArrowCursor);
        // A cell click changes nothing.
        QTest::mouseClick(w->Z[1], Qt::LeftButton);
        QCOMPARE(w->cellColor(1), w->nast.BgrS);
        QCOMPARE(w->cellColor(26), w->nast.BgrA);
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
        auto w = vlWindow(env);
        VlMode& m = *w->vl;
        // Another classification first, so that this one repaints from scratch.
        QTest::mouseClick(m.btnVl((k + 1) % 3), Qt::LeftButton);
        QTest::mouseClick(m.btnVl(k), Qt::LeftButton);
        QCOMPARE(visibleLegend(m), legend);
        const QMap<Barva, int> c = colourCounts(*w);
        int total = 0;
        for (int i = 0; i < colours.size(); ++i) {
            QCOMPARE(c.value(colours[i]), counts[i]);
            total += counts[i];
        }
        QCOMPARE(total, 109);
        // Only backgrounds change.
        QCOMPARE(w->Z[1]->caption(), QStringLiteral("H"));
        QCOMPARE(w->Z[1]->toolTip(), w->strNazvy[1]);
        QCOMPARE(w->CT_Timer->isActive(), k == 0);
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
        auto w = vlWindow(env);
        VlMode& m = *w->vl;
        QTest::mouseClick(m.btnVl(2), Qt::LeftButton);
        // Another class first: the second click starts from the full classification.
        QTest::mouseClick(m.lblVl(k == 9 ? 5 : 9), Qt::LeftButton);
        QTest::mouseClick(m.lblVl(k), Qt::LeftButton);
        const QMap<Barva, int> c = colourCounts(*w);
        QCOMPARE(c.size(), 2);
        QCOMPARE(c.value(colour), kept);
        QCOMPARE(c.value(pale), 109 - kept);
    }

    // The legend labels of the other classifications do nothing.
    void otherLegendsDoNothing() {
        test::TestEnv env;
        auto w = vlWindow(env);
        VlMode& m = *w->vl;
        QTest::mouseClick(m.btnVl(1), Qt::LeftButton);
        const QMap<Barva, int> before = colourCounts(*w);
        for (int k : {3, 4}) QTest::mouseClick(m.lblVl(k), Qt::LeftButton);
        QCOMPARE(colourCounts(*w), before);
        QCOMPARE(m.lblVl(1)->cursor().shape(), Qt::WhatsThisCursor);
        QVERIFY(m.lblVl(1)->toolTip().contains(QStringLiteral("28-30°C")));
    }

    // Ga, Cs and Fr blink on the shared timer; radioactivity stops it.
    void blinkAndStop() {
        test::TestEnv env;
        auto w = vlWindow(env);
        VlMode& m = *w->vl;
        QTest::mouseClick(m.btnVl(0), Qt::LeftButton);
        QVERIFY(w->CT_Timer->isActive());
        const Barva kapalne = m.lblVl(1)->backColor();
        QTRY_COMPARE(w->cellColor(55), kapalne);
        QCOMPARE(w->cellColor(31), kapalne);
        QCOMPARE(w->cellColor(87), kapalne);
        QTRY_COMPARE(w->cellColor(55), w->nast.BgrS);
        QTRY_COMPARE(w->cellColor(55), kapalne);
        QTest::mouseClick(m.btnVl(1), Qt::LeftButton);
        QVERIFY(!w->CT_Timer->isActive());
        for (int z : {31, 55}) QCOMPARE(w->cellColor(z), Barva(0x0080FFFF));
        QCOMPARE(w->cellColor(87), Barva(0x00FF80FF));  // francium is naturally radioactive
        QTest::qWait(800);
        QCOMPARE(w->cellColor(55), Barva(0x0080FFFF));
    }

    // Leaving while the cells blink puts every cell back.
    void leaveWhileBlinking() {
        test::TestEnv env;
        auto w = vlWindow(env);
        VlMode& m = *w->vl;
        QTest::mouseClick(m.btnVl(0), Qt::LeftButton);
        QTRY_COMPARE(w->cellColor(31), m.lblVl(1)->backColor());
        w->mnuOx->trigger();
        QVERIFY(w->mnuVl->isEnabled());
        QVERIFY(w->mnuBarvyBgr->isEnabled());
        QVERIFY(!w->CT_Timer->isActive());
        for (int k = 0; k < 3; ++k) QVERIFY(m.btnVl(k)->isHidden());
        for (int k = 0; k < 10; ++k) QVERIFY(m.lblVl(k)->isHidden());
        QCOMPARE(colourCounts(*w).value(w->nast.BgrS), 109);
        for (int z = 1; z <= 109; ++z) QCOMPARE(w->Z[z]->cursor().shape(), Qt::PointingHandCursor);
    }

    // A series blink running when the mode starts does not go on in it.
    void entryStopsASeriesBlink() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::hover(w->Popis1);
        QVERIFY(w->CT_Timer->isActive());
        w->mnuVl->trigger();
        QVERIFY(!w->CT_Timer->isActive());
        QCOMPARE(colourCounts(*w).value(w->nast.BgrS), 109);
    }
};

VELORA_TEST_MAIN(TestVlView)
#include "tst_vlview.moc"
