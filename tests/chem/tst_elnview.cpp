// The electron configuration mode on the real window.
#include "chem/elnview.h"
#include "support/testenv.h"
#include "window/controls/label.h"
#include "window/controls/twips.h"

#include <QAction>
#include <QFontMetrics>

using namespace velora;

namespace {

// One arrow with a leading space stands for a box holding a single electron, both arrows for a
// full one. The space is part of the caption, so the comparisons need it.
const QString nahoru = QStringLiteral(" \u2191");
const QString par = QStringLiteral(" \u2191\u2193");

// Reads the labels in order, numbered from 1. The first two captions are the core's electron count
// and symbol, then come subshell name and count in turn: iron gives 18, Ar, 4s, 2, 3d, 6.
QStringList konfig(const ElnMode& m) {
    QStringList out;
    for (int n = 1; n <= PocetKonfig; ++n) out << m.konfig(n)->caption();
    return out;
}

// Trailing empty captions are cut so that expected lists can end at the last arrow. Empty ones in
// between stay, which keeps positions right: palladium's vacant 5s box is still the second entry.
QStringList konf(const ElnMode& m) {
    QStringList out;
    for (int n = 1; n <= PocetKonf; ++n) out << m.konf(n)->caption();
    while (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
}

// Counts borders because the captions cannot tell an empty box from an unused label; both are
// blank.
int boxes(const ElnMode& m) {
    int n = 0;
    for (int i = 1; i <= PocetKonf; ++i) n += m.konf(i)->border() ? 1 : 0;
    return n;
}

}  // namespace

// Each test builds its own environment and window, so no selection or colour carries over from one
// to the next. Input goes through the real menu actions and cell clicks, and results are read back
// from the labels.
class TestElnView : public QObject {
    Q_OBJECT
private slots:
    // Entering before any element was looked up shows one from 1 to 100.
    void entryShowsRandomElement_data() {
        QTest::addColumn<double>("random");
        QTest::addColumn<int>("z");
        // The expected numbers fit the whole part of draw * 100, plus 1: 0.255 gives 25 + 1 = 26,
        // and 0.99999 gives 99 + 1 = 100, so the top never reaches 101.
        QTest::newRow("lowest draw") << 0.0 << 1;
        QTest::newRow("highest draw") << 0.99999 << 100;
        QTest::newRow("middle") << 0.255 << 26;
    }
    void entryShowsRandomElement() {
        QFETCH(double, random);
        QFETCH(int, z);
        test::TestEnv env;
        // The draw has to be queued before the menu action, which is what consumes it.
        env.randomValues = {random};
        auto w = env.makeWindow();
        QCOMPARE(int(w->ProtonC), 0);
        w->mnuEln->trigger();
        ElnMode& m = *w->eln;
        QVERIFY(!w->mnuEln->isEnabled());
        QVERIFY(m.indicatorVisible());
        QVERIFY(m.NazevCfg->isVisible() && m.Pr->isVisible());
        for (int n = 1; n <= PocetKonfig; ++n) QVERIFY(m.konfig(n)->isVisible());
        for (int n = 1; n <= PocetKonf; ++n) QVERIFY(m.konf(n)->isVisible());
        QCOMPARE(int(w->ProtonC), z);
        QCOMPARE(m.Pr->caption(), QString::number(z));
        QCOMPARE(w->nVybrany, z);
        QCOMPARE(w->cellColor(z), w->nast.BgrA);
    }

    void clickShowsElement_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QStringList>("konfig");
        QTest::addColumn<QStringList>("konf");
        QTest::addColumn<int>("boxes");
        const QString e;
        // Hydrogen has no core, and its two core labels hold a single space rather than nothing.
        QTest::newRow("hydrogen") << 1 << "Vodík:" << QStringList{" ", " ", "1s", "1", e, e, e, e, e, e}
                                  << QStringList{"1s", nahoru} << 1;
        // The counts add up to the atomic number: 18 + 2 + 6 = 26. Six electrons in five 3d boxes
        // make one pair and four singles, and with the 4s box that is 6 boxes.
        QTest::newRow("iron") << 26 << "Železo:" << QStringList{"18", "Ar", "4s", "2", "3d", "6", e, e, e, e}
                              << QStringList{"4s", par, "3d", par, nahoru, nahoru, nahoru, nahoru} << 6;
        QTest::newRow("palladium") << 46 << "Palladium:" << QStringList{"36", "Kr", "5s", "0", "4d", "10", e, e, e, e}
                                   << QStringList{"5s", e, "4d", par, par, par, par, par} << 6;
        // A subshell with no electrons still gets its boxes: 1 for 7s, 7 for 5f and 5 for 6d make
        // 13. The last three 6d boxes are empty, so they are missing from the caption list but
        // counted here.
        QTest::newRow("thorium") << 90 << "Thorium:" << QStringList{"86", "Rn", "7s", "2", "5f", "0", "6d", "2", e, e}
                                 << QStringList{"7s", par, "5f", e, e, e, e, e, e, e, "6d", nahoru, nahoru} << 13;
        QTest::newRow("thallium") << 81 << "Thallium:"
                                  << QStringList{"54", "Xe", "6s", "2", "4f", "14", "5d", "10", "6p", "1"}
                                  << QStringList{"6s", par, "4f", par, par, par, par, par, par, par,
                                                 "5d", par, par, par, par, par, "6p", nahoru}
                                  << 16;
        // From here only the name is expected: no configuration and no boxes.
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
        w->mnuEln->trigger();
        // Entering the mode has already selected a drawn element, so its cell is noted before the
        // click moves the selection.
        const int predtim = w->nVybrany;
        QTest::mouseClick(w->Z[z], Qt::LeftButton);
        ElnMode& m = *w->eln;
        QCOMPARE(m.Pr->caption(), QString::number(z));
        QCOMPARE(m.NazevCfg->caption(), nazev);
        // The fetched locals hide the helpers of the same name; the leading :: reaches the
        // helpers.
        QCOMPARE(::konfig(m), konfig);
        QCOMPARE(::konf(m), konf);
        QCOMPARE(::boxes(m), boxes);
        // The clicked cell is selected alone.
        QCOMPARE(w->nVybrany, z);
        QCOMPARE(w->nAktivni, 0);
        QCOMPARE(w->cellColor(z), w->nast.BgrA);
        // If the draw happened to pick the clicked element, its cell rightly stays highlighted and
        // there is nothing to check.
        if (predtim != z) QCOMPARE(w->cellColor(predtim), w->nast.BgrS);
    }

    // Boxes overlap into one strip after the name label; arrows are drawn in
    // a face that has them, in the arrow colour.
    void stripLooks() {
        test::TestEnv env;
        auto w = env.makeWindow();
        w->mnuEln->trigger();
        QTest::mouseClick(w->Z[26], Qt::LeftButton);
        ElnMode& m = *w->eln;
        // 4s: name at 1580, its box at 1860; 3d: name at 2115, boxes from 2395 by 235.
        QCOMPARE(m.konf(1)->x(), px(1580));
        QCOMPARE(m.konf(2)->x(), px(1860));
        QCOMPARE(m.konf(3)->x(), px(2115));
        // Each position is converted from twips as a whole, so rounding does not add up along the
        // strip. The fifth box is at 2395 + 940 = 3335.
        for (int b = 0; b < 5; ++b) QCOMPARE(m.konf(4 + b)->x(), px(2395 + 235 * b));
        QVERIFY(m.konf(4)->x() + m.konf(4)->width() > m.konf(5)->x());
        QVERIFY(!m.konf(4)->transparent());
        QVERIFY(m.konf(3)->transparent());
        // The 4s box, then the first, second and last of the 3d boxes.
        for (int n : {2, 4, 5, 8}) {
            QVERIFY(m.maSipkovePismo(n));
            QCOMPARE(m.konf(n)->foreColor(), ElnMode::BarvaSipek);
            const QFontMetrics fm(m.konf(n)->font());
            // Asks the font itself for both glyphs.
            QVERIFY(fm.inFontUcs4(0x2191) && fm.inFontUcs4(0x2193));
        }
        QVERIFY(!m.maSipkovePismo(3));
        QCOMPARE(m.konf(3)->font().pointSizeF(), 9.0);
        QVERIFY(m.konf(3)->font().bold());
        // Raised counts stand above the subshell names, the lowered numbers below them.
        QVERIFY(m.konfig(4)->y() < m.konfig(3)->y());
        QVERIFY(m.konfig(1)->y() > m.konfig(2)->y());
        QVERIFY(m.Pr->y() > m.NazevCfg->y());
    }

    // The other-text colour reaches every label but the arrows.
    void colourChangeKeepsArrows() {
        test::TestEnv env;
        auto w = env.makeWindow();
        w->mnuEln->trigger();
        // Thallium fills the strip up to its last label, so boxes past the eighth have worn the
        // arrow face before iron blanks them.
        QTest::mouseClick(w->Z[81], Qt::LeftButton);
        QTest::mouseClick(w->Z[26], Qt::LeftButton);  // Konf(9..20) keep the arrow face, empty
        ElnMode& m = *w->eln;
        const Barva modra = 0x00FF0000;
        w->nast.FontColor = modra;
        w->applyLook(Vzhled::OtherText);
        QCOMPARE(m.NazevCfg->foreColor(), modra);
        QCOMPARE(m.Pr->foreColor(), modra);
        for (int n = 1; n <= PocetKonfig; ++n) QCOMPARE(m.konfig(n)->foreColor(), modra);
        for (int n = 1; n <= PocetKonf; ++n)
            QCOMPARE(m.konf(n)->foreColor(), m.maSipkovePismo(n) ? ElnMode::BarvaSipek : modra);
        // The loop takes its expected colour from maSipkovePismo, so one name and one box are also
        // pinned outright.
        QCOMPARE(m.konf(1)->foreColor(), modra);
        QCOMPARE(m.konf(2)->foreColor(), ElnMode::BarvaSipek);
        // The next display draws the names in the new colour.
        QTest::mouseClick(w->Z[5], Qt::LeftButton);
        QCOMPARE(m.konf(3)->caption(), QStringLiteral("2p"));
        QCOMPARE(m.konf(3)->foreColor(), modra);
    }

    // After four subshells, two leave the labels past the last box blank.
    void shorterDisplayClearsTheRest() {
        test::TestEnv env;
        auto w = env.makeWindow();
        w->mnuEln->trigger();
        // Radon's four subshells take 1 + 7 + 5 + 3 = 16 boxes.
        QTest::mouseClick(w->Z[86], Qt::LeftButton);
        ElnMode& m = *w->eln;
        QCOMPARE(boxes(m), 16);
        QTest::mouseClick(w->Z[26], Qt::LeftButton);
        // Iron uses eight labels: two names, one 4s box and five 3d boxes.
        for (int n = 9; n <= PocetKonf; ++n) {
            QVERIFY(m.konf(n)->caption().isEmpty());
            QVERIFY(!m.konf(n)->border());
            QVERIFY(m.konf(n)->transparent());
        }
        QTest::mouseClick(w->Z[107], Qt::LeftButton);
        QCOMPARE(boxes(m), 0);
        QCOMPARE(konf(m), QStringList{});
        QCOMPARE(m.NazevCfg->caption(), QStringLiteral("Bohrium:"));
    }

    // Leaving hides the display but keeps the selection; coming back shows
    // the last element again.
    void leaveAndReturn() {
        test::TestEnv env;
        auto w = env.makeWindow();
        w->mnuEln->trigger();
        QTest::mouseClick(w->Z[46], Qt::LeftButton);
        ElnMode& m = *w->eln;
        w->mnuOx->trigger();
        QVERIFY(w->mnuEln->isEnabled());
        QVERIFY(!m.indicatorVisible());
        // isHidden is true only for a widget hidden itself, whereas isVisible is also false when a
        // parent is not shown.
        QVERIFY(m.NazevCfg->isHidden() && m.Pr->isHidden());
        for (int n = 1; n <= PocetKonfig; ++n) QVERIFY(m.konfig(n)->isHidden() && !m.konfig(n)->isEnabled());
        for (int n = 1; n <= PocetKonf; ++n) QVERIFY(m.konf(n)->isHidden() && !m.konf(n)->isEnabled());
        QCOMPARE(m.NazevCfg->caption(), QStringLiteral("Palladium:"));
        // A click in another mode does not reach the display.
        QTest::mouseClick(w->Z[26], Qt::LeftButton);
        QCOMPARE(m.NazevCfg->caption(), QStringLiteral("Palladium:"));
        w->mnuEln->trigger();
        // The click on iron in the other mode changed the shared selection, so the return shows
        // iron, not palladium and not a new draw.
        QCOMPARE(m.NazevCfg->caption(), QStringLiteral("Železo:"));
        QCOMPARE(w->cellColor(26), w->nast.BgrA);
    }
};

// The moc include must follow because the Q_OBJECT class is defined in this source file.
VELORA_TEST_MAIN(TestElnView)
#include "tst_elnview.moc"
