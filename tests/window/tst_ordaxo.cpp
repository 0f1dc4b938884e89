// The main window: caption, size, grid, menu, start-up and the mode machine.
#include "quiz/ctview.h"
#include "quiz/ovladace.h"
#include "support/testenv.h"
#include "window/controls/framebox.h"
#include "window/controls/label.h"
#include "window/controls/twips.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

using namespace velora;

namespace {

// Both the count of disabled menu items and the table of mode switches are built from this list,
// so a mode left out of it would be neither counted nor paired with the others.
QList<Stav> allModes() {
    return {Stav::Nazvy, Stav::Eln, Stav::OxCisla, Stav::Mr, Stav::Vlastnosti, Stav::TestPozice, Stav::TestCT};
}

// Turns the rule of one current mode into a number. The current mode's item is greyed out and the
// others stay enabled, so 1 is the expected result after a switch.
int disabledModeItems(const Ordaxo& w) {
    int n = 0;
    for (Stav s : allModes()) n += w.item(s)->isEnabled() ? 0 : 1;
    return n;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name. Each test that needs a window declares its TestEnv first, so the window is
// destroyed before the environment it came from.
class TestOrdaxo : public QObject {
    Q_OBJECT
private slots:
    void caption_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("expected");
        QTest::newRow("this version") << 1 << 0 << 0 << "Velora   verze 1.00";
        // Only the major number is followed by a dot: 2, 8 and 4 give 2.84, not 2.8.4.
        QTest::newRow("digits run together") << 2 << 8 << 4 << "Velora   verze 2.84";
    }
    void caption() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, expected);
        QCOMPARE(Ordaxo::caption(major, minor, revision), expected);
    }

    void windowTitleAndFixedClientArea() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("Velora   verze 1.00"));
        QCOMPARE(w->klient->size(), QSize(605, 346));
        const QSize before = w->size();
        // Asks for a window 200 by 150 larger. Events are processed before measuring, so that a
        // resize handled late would still be caught.
        w->resize(before + QSize(200, 150));
        QCoreApplication::processEvents();
        QCOMPARE(w->size(), before);
        QCOMPARE(w->klient->size(), QSize(605, 346));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void cellsOnTheGrid_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("hydrogen") << 1 << 340 << 300;
        // Left edges follow 340 + 480 * (column - 1), so column 18 starts at 8500. Tops in the
        // main block follow 300 + 510 * (row - 1), which puts boron in row 2 at 810.
        QTest::newRow("helium column 18") << 2 << 340 + 480 * 17 << 300;
        QTest::newRow("boron column 13") << 5 << 340 + 480 * 12 << 810;
        QTest::newRow("iron") << 26 << 340 + 480 * 7 << 300 + 510 * 3;
        QTest::newRow("lanthanum column 3") << 57 << 340 + 480 * 2 << 300 + 510 * 5;
        QTest::newRow("hafnium column 4") << 72 << 340 + 480 * 3 << 300 + 510 * 5;
        // The two separate rows keep the column pitch but not the row pitch. Cerium sits under
        // column 4, as 340 + 480 * 3 is 1780, and lutetium is 13 steps further at 8020. Their
        // tops, 4080 and 4605, are 525 apart instead of 510.
        QTest::newRow("cerium starts the row") << 58 << 1780 << 4080;
        QTest::newRow("lutetium ends the row") << 71 << 8020 << 4080;
        QTest::newRow("thorium") << 90 << 1780 << 4605;
        QTest::newRow("lawrencium") << 103 << 8020 << 4605;
        QTest::newRow("actinium column 3") << 89 << 340 + 480 * 2 << 300 + 510 * 6;
        QTest::newRow("meitnerium column 9") << 109 << 340 + 480 * 8 << 300 + 510 * 6;
        QTest::newRow("hidden cell") << 0 << 4660 << 3360;
    }
    void cellsOnTheGrid() {
        QFETCH(int, z);
        QFETCH(int, left);
        QFETCH(int, top);
        test::TestEnv env;
        auto w = env.makeWindow(false);
        // A cell of 450 by 480 on a pitch of 480 by 510 leaves a gap of 30 units both ways.
        QCOMPARE(w->Z[z]->geometry(), rectTw(left, top, 450, 480));
        // isHidden reports a child's own hidden state, so the check does not depend on the window
        // being on screen.
        QCOMPARE(w->Z[z]->isHidden(), z == 0);
    }

    void cellsLookAndNames() {
        test::TestEnv env;
        auto w = env.makeWindow();
        // Starts at 1 because index 0 is the hidden cell, which stands for no element.
        for (int z = 1; z <= 109; ++z) {
            QCOMPARE(w->Z[z]->caption(), Znacka(z));
            QCOMPARE(w->Z[z]->toolTip(), QStringLiteral("  ") + Nazev(z) + QStringLiteral("  "));
            QCOMPARE(w->strNazvy[z], w->Z[z]->toolTip());
            // The selected cell has the clicked colour from the settings, so it must be left out
            // of the check for the common background.
            QCOMPARE(w->Z[z]->backColor(), z == w->nVybrany ? w->nast.BgrA : Barva(0x0080FFFF));
            QCOMPARE(w->Z[z]->font().family(), QStringLiteral("Arial"));
            QVERIFY(!w->Z[z]->font().bold());  // the default overrides the bold design
            QCOMPARE(w->Z[z]->cursor().shape(), Qt::PointingHandCursor);
        }
        // No two cells overlap.
        for (int a = 1; a <= 109; ++a)
            for (int b = a + 1; b <= 109; ++b) QVERIFY(!w->Z[a]->geometry().intersects(w->Z[b]->geometry()));
        QCOMPARE(w->klient->backColor(), Barva(0x00FFC0C0));
    }

    void labels() {
        test::TestEnv env;
        auto w = env.makeWindow(false);
        // Period labels step by 520, not by the 510 of the cells, so their tops cannot be worked
        // out from the cell formula.
        QCOMPARE(w->Perioda[7]->geometry(), rectTw(0, 3475, 250, 300));
        QCOMPARE(w->Perioda[6]->geometry(), rectTw(0, 2955, 250, 300));
        QCOMPARE(w->Skupina[15]->geometry(), rectTw(7060, 0, 450, 300));
        // Group 9 has its heading inside the table, directly over its first cell: 1560 + 255 ends
        // at 1815, and row 4 starts at 1830.
        QCOMPARE(w->Skupina[9]->geometry(), rectTw(4180, 1560, 450, 255));
        QCOMPARE(w->Skupina[17]->toolTip(), QStringLiteral(" Halogeny "));
        QVERIFY(w->Skupina[5]->toolTip().isEmpty());
        QCOMPARE(w->Popis1->toolTip(), QStringLiteral(" prvky následující za Lanthanem "));
        QCOMPARE(w->Popis2->caption(), QStringLiteral("Aktinoidy"));
        QCOMPARE(w->AboutBox->toolTip(), QStringLiteral(" About "));
        QVERIFY(w->AboutBox->caption().contains(QStringLiteral("©")));
        // The focus sink lies above the client area, where nobody sees it.
        QVERIFY(w->Blank->geometry().bottom() < 0);
    }

    void menuCaptions() {
        test::TestEnv env;
        auto w = env.makeWindow(false);
        QStringList top;
        for (QAction* a : w->menuBar()->actions()) top << a->text();
        // Comparing the whole list fixes the order, the number of entries and the access keys
        // marked by the ampersands.
        QCOMPARE(top, QStringList({"&Názvy prvků", "&Elektronová konfigurace", "&Ox. čísla", "&Mr", "&Vlastnosti",
                                   "&Test", "Na&stavení", "O &autorovi"}));
        QStringList options;
        for (QAction* a : w->mnuOptions->actions()) options << a->text();
        QCOMPARE(options, QStringList({"Písmo", "Barvy", "&Log testu", "&Vymazat log", "O&značení skupin"}));
        QStringList colours;
        for (QAction* a : w->mnuBarvy0->actions()) colours << a->text();
        QCOMPARE(colours, QStringList({"Políčko pozadí", "Políčko po kliknutí", "Políčko průběžně", "Pozadí",
                                       "Písmo značky", "Písmo ostatní"}));
        QStringList groups;
        for (QAction* a : w->mnuGr->actions()) groups << a->text();
        QCOMPARE(groups, QStringList({"IUPAC", "IUPAC starý", "CAS"}));
        QCOMPARE(w->mnuPoz->text(), QStringLiteral("umístění v tabulce"));
        QCOMPARE(w->mnuCT->text(), QStringLiteral("hodina pravdy (ČT)"));
        QVERIFY(w->mnuLog->isCheckable());
        QVERIFY(!w->mnuLog->isChecked());  // the defaults take the designed mark off
        QVERIFY(w->mnuCAS->isChecked());   // no settings file
    }

    void accessKeyEntersMode() {
        test::TestEnv env;
        auto w = env.makeWindow();
        // Shortcuts are delivered only to an active window, so it is activated before the key is
        // sent.
        w->activateWindow();
        QTest::keyClick(w.get(), Qt::Key_O, Qt::AltModifier);
        // Keeps running the event loop until the item is disabled, since the key may take effect
        // only after keyClick returns.
        QTRY_VERIFY(!w->mnuOx->isEnabled());
        QVERIFY(w->mnuNazvy->isEnabled());
    }

    // Every entry leaves the mode before it, and exactly one item is disabled afterwards.
    void switchEveryPair_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Seven modes give 49 ordered pairs, less the 7 that pair a mode with itself: 42 rows,
        // with both directions of each switch.
        for (Stav a : allModes())
            for (Stav b : allModes())
                if (a != b)
                    QTest::newRow(qPrintable(jmenoStavu(a) + " -> " + jmenoStavu(b))) << int(a) << int(b);
    }
    void switchEveryPair() {
        QFETCH(int, from);
        QFETCH(int, to);
        test::TestEnv env;
        auto w = env.makeWindow();
        w->item(Stav(from))->trigger();
        QVERIFY(w->isCurrent(Stav(from)));
        QCOMPARE(disabledModeItems(*w), 1);
        // The moment-of-truth test opens on its picture, which blocks every entry until clicked.
        if (Stav(from) == Stav::TestCT) QTest::mouseClick(w->ct->CT_obr, Qt::LeftButton);
        w->item(Stav(to))->trigger();
        QVERIFY(w->isCurrent(Stav(to)));
        QCOMPARE(disabledModeItems(*w), 1);
        QVERIFY(!w->mode(Stav(from))->indicatorVisible());
        // Compares pointers: the current mode must be the very object that mode() returns for the
        // target.
        QCOMPARE(w->current(), w->mode(Stav(to)));
    }

    void leavingNamesHidesItsPanel() {
        test::TestEnv env;
        auto w = env.makeWindow();
        // Gives the names mode a cell to react to before it is left.
        QTest::mouseClick(w->Z[26], Qt::LeftButton);
        w->mnuOx->trigger();
        QVERIFY(w->mnuNazvy->isEnabled());
        QVERIFY(!w->mnuOx->isEnabled());
        QVERIFY(!w->mode(Stav::Nazvy)->indicatorVisible());
        QVERIFY(w->Frame->isHidden());
    }

    void cellClickLooksUp() {
        test::TestEnv env;
        auto w = env.makeWindow();
        w->mnuVl->trigger();  // a mode whose branch shows nothing
        QTest::mouseClick(w->Z[79], Qt::LeftButton);
        // QCOMPARE wants both sides to have the same type, hence the qint16 here and the float
        // suffix on 2.3f below.
        QCOMPARE(w->ProtonC, qint16(79));
        QCOMPARE(w->Lat, QStringLiteral("Aurum"));
        QCOMPARE(w->Ger, QStringLiteral("s Gold"));
        QCOMPARE(w->Ar, 196.96655);
        QCOMPARE(w->E, 2.3f);
        // After the core, 54:Xe, come pairs of subshell and electron count. The numbers add up to
        // the atomic number: 54 + 1 + 14 + 10 = 79.
        QCOMPARE(w->Konfigurace, QStringLiteral("54:Xe:6s:1:4f:14:5d:10:"));
    }

    void backgroundClick_data() {
        QTest::addColumn<int>("question");
        QTest::addColumn<bool>("kept");
        QTest::newRow("no question waits") << 0 << false;
        QTest::newRow("a question waits") << 8 << true;
    }
    void backgroundClick() {
        QFETCH(int, question);
        QFETCH(bool, kept);
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(w->Z[26], Qt::LeftButton);
        // Confirms that the cell is marked first; otherwise the row that expects the mark to be
        // kept would prove little.
        QCOMPARE(w->Z[26]->backColor(), w->nast.BgrA);
        // Sets the question number directly, so no test has to be started. Zero means that none is
        // waiting.
        w->T = question;
        // The point lies just inside the lower left corner of the 605 by 346 client area.
        QTest::mouseClick(w->klient, Qt::LeftButton, {}, QPoint(3, 340));
        QCOMPARE(w->Z[26]->backColor(), kept ? w->nast.BgrA : w->nast.BgrS);
        // Focus must go to the off-screen sink in both rows, whether or not the mark was kept.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Blank));
    }
};

// The moc include that follows is needed because a Q_OBJECT class is defined in this source file
// rather than in a header.
VELORA_TEST_MAIN(TestOrdaxo)
#include "tst_ordaxo.moc"
