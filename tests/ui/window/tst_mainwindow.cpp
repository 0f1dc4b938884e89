// The main window: caption, size, grid, menu, start-up and the mode machine.
#include "controls/accessible.h"
#include "controls/fontfamily.h"
#include "support/controls.h"
#include "support/testenv.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/placement.h"
#include "controls/units.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <optional>

using namespace velora;

namespace {

QList<ModeId> allModes() {
    return {ModeId::Names, ModeId::Configuration, ModeId::Oxidation, ModeId::Mr, ModeId::Properties, ModeId::PositionTest, ModeId::TruthTest};
}

int disabledModeItems(const MainWindow& w) {
    int n = 0;
    for (ModeId s : allModes()) n += test::modeItem(w, s)->isEnabled() ? 0 : 1;
    return n;
}

// A control a mode shows, with its place in twips from the client area's top
// left; -1 where the mode sets that part at run time (a picture's own size,
// a caption that sizes its label, the configuration laid out per element).
struct Shown {
    QString name;
    int left = -1, top = -1, width = -1, height = -1;
};

// Every control that a mode shows; none of them is seen while its mode is not current.
QStringList modeControls() {
    QStringList n = {"Czech", "Latin", "English", "German", "Frame", "NazevCfg", "Pr", "lblOx", "Vzorec", "MrCl",
                     "TestP", "PocetPr", "Pocet", "chbLant", "chbAct", "Dobre", "Spatne", "CT_Ar", "CT_nazev",
                     "CT_znacka", "CT_err", "CT_obr", "CT_stop"};
    for (int i = 1; i <= 8; ++i) n << QStringLiteral("Text%1").arg(i);
    for (int i = 1; i <= 3; ++i) n << QStringLiteral("Data%1").arg(i);
    for (int i = 1; i <= 20; ++i) n << QStringLiteral("Konf%1").arg(i);
    for (int i = 1; i <= 10; ++i) n << QStringLiteral("Konfig%1").arg(i);
    for (int i = 0; i <= 11; ++i) n << QStringLiteral("Ox%1").arg(i);
    for (int i = 0; i <= 14; ++i) n << QStringLiteral("Zn%1").arg(i);
    for (int i = 0; i <= 2; ++i) n << QStringLiteral("btnVl%1").arg(i);
    for (int i = 0; i <= 9; ++i) n << QStringLiteral("lblVl%1").arg(i);
    n << QStringLiteral("lgdTrendy");
    return n;
}

// What a mode shows right after its entry (none without a mode); for the
// moment-of-truth test also after the picture was clicked and the first
// question is up.
QList<Shown> shownBy(std::optional<ModeId> s, bool question) {
    QList<Shown> v;
    if (!s) return v;
    switch (*s) {
        case ModeId::Names: {
            const int flagTops[] = {495, 690, 885, 1080};
            const char* flags[] = {"Czech", "Latin", "English", "German"};
            for (int i = 0; i < 4; ++i) v << Shown{flags[i], 1850, flagTops[i]};
            const int tops[] = {0, 485, 680, 875, 1085, 480, 720, 940};
            for (int i = 1; i <= 7; ++i)
                v << Shown{QStringLiteral("Text%1").arg(i), i <= 4 ? 2270 : 4555, tops[i], i <= 4 ? 1605 : 1200, 200};
            for (int j = 1; j <= 3; ++j) v << Shown{QStringLiteral("Data%1").arg(j), 3895, tops[j + 4], 495, 200};
            // The panel's box is shown empty; its frame waits for the first copy.
            v << Shown{"Text8", 6680, 445, 1250, 200};
            break;
        }
        case ModeId::Configuration:
            v << Shown{"NazevCfg", 1750, 870, 1395, 255} << Shown{"Pr", 1500, 950, 250, 180};
            for (int i = 1; i <= 20; ++i) v << Shown{QStringLiteral("Konf%1").arg(i)};
            for (int i = 1; i <= 10; ++i) v << Shown{QStringLiteral("Konfig%1").arg(i)};
            break;
        case ModeId::Oxidation:
            for (int n = 0; n <= 11; ++n)
                v << Shown{QStringLiteral("Ox%1").arg(n), n < 4 ? 1300 + 450 * n : 3200 + 450 * (n - 4), 350, 380, 300};
            v << Shown{"lblOx", 2700, 1000, 2000, 250};
            break;
        case ModeId::Mr: {
            const int lefts[] = {1400, 1700, 2000, 2300, 2600, 2900, 3200, 3500,
                                 3800, 4100, 4550, 4850, 5150, 5450, 5750};
            for (int n = 0; n <= 14; ++n) v << Shown{QStringLiteral("Zn%1").arg(n), lefts[n], 910, 250, 300};
            v << Shown{"MrCl", 8120, 390, 290, 300} << Shown{"Vzorec", 1150, 430, 4800, 250}
              << Shown{"Text8", 6680, 445, 1250, 200} << Shown{"Frame", 6560, 300, 1450, 400};
            break;
        }
        case ModeId::Properties:
            // The legend waits for a classification.
            v << Shown{"btnVl0", 1700, 680, 1200, 300} << Shown{"btnVl1", 1700, 1030, 1200, 300}
              << Shown{"btnVl2", 1700, 330, 1200, 300};
            break;
        case ModeId::Trends:
            // The legend, where the properties view has its own.
            v << Shown{"lgdTrendy", 1700, 330, 4300, 1000};
            break;
        case ModeId::PositionTest:
            v << Shown{"TestP", 2340, 240, 555, 600} << Shown{"PocetPr", 3480, 240, 405, 300}
              << Shown{"Pocet", 3960, 270, 1900, 250} << Shown{"chbLant", 3480, 550, 1800, 300}
              << Shown{"chbAct", 3480, 850, 1800} << Shown{"Dobre", 2280, 900, 315, 225}
              << Shown{"Spatne", 2620, 900, 315, 225};
            break;
        case ModeId::TruthTest:
            v << Shown{"CT_nazev", 3100, 300, 2000, 390} << Shown{"CT_znacka", 5300, 300, 600, 390}
              << Shown{"CT_err", 3105, 795, 2805, 630} << Shown{"Dobre", 1860, 900, 315, 225}
              << Shown{"Spatne", 2200, 900, 315, 225};
            if (question)
                v << Shown{"CT_Ar", 1600, 350, 1200, 390};
            else
                v << Shown{"CT_obr", 3740, 1700, 1935, 1620} << Shown{"CT_stop", 4260, 2450};
            break;
    }
    return v;
}

int pixels(int twips) { return qRound(twips / 15.0); }

// The controls of every mode: those of `s` shown at their places, all others hidden.
void checkControls(MainWindow& w, std::optional<ModeId> s, bool question = false) {
    const QList<Shown> shown = shownBy(s, question);
    QStringList names;
    for (const Shown& c : shown) names << c.name;
    for (const QString& name : modeControls()) {
        auto* wd = test::client(w)->findChild<QWidget*>(name);
        if (names.contains(name)) {
            QVERIFY2(wd && wd->isVisible(), qPrintable(name + " is not shown"));
        } else {
            // A mode never entered has no controls yet.
            QVERIFY2(!wd || !wd->isVisible(), qPrintable(name + " is shown"));
        }
    }
    for (const Shown& c : shown) {
        auto* wd = test::client(w)->findChild<QWidget*>(c.name);
        const QRect r(wd->mapTo(test::client(w), QPoint(0, 0)), wd->size());
        const QString where = c.name + QStringLiteral(" at ") + QString::number(r.x()) + "," +
                              QString::number(r.y()) + " " + QString::number(r.width()) + "x" +
                              QString::number(r.height());
        if (c.left >= 0) QVERIFY2(r.x() == pixels(c.left), qPrintable(where));
        if (c.top >= 0) QVERIFY2(r.y() == pixels(c.top), qPrintable(where));
        if (c.width >= 0) QVERIFY2(r.width() == pixels(c.width), qPrintable(where));
        if (c.height >= 0) QVERIFY2(r.height() == pixels(c.height), qPrintable(where));
    }
}

// Ends the test at the first control out of place.
#define CHECK_CONTROLS(...)                     \
    do {                                        \
        checkControls(__VA_ARGS__);             \
        if (QTest::currentTestFailed()) return; \
    } while (0)

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void caption_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("expected");
        QTest::newRow("this version") << 1 << 0 << 0 << "Velora   verze 1.00";
        QTest::newRow("digits run together") << 2 << 8 << 4 << "Velora   verze 2.84";
    }
    // A press on one cell released on another is no click, in every mode that takes clicks.
    void pressOnOneCellReleasedOnAnotherSelectsNeither_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("names") << int(ModeId::Names);
        QTest::newRow("configuration") << int(ModeId::Configuration);
        QTest::newRow("oxidation") << int(ModeId::Oxidation);
    }
    void pressOnOneCellReleasedOnAnotherSelectsNeither() {
        QFETCH(int, mode);
        test::TestEnv env;
        auto w = env.makeWindow();
        test::modeItem(w, ModeId(mode))->trigger();
        // The configuration mode shows an element of its own on entry: that one stays.
        const int selected = w->model().selectedCell();
        const int looked = w->model().lastElement().protonNumber;
        QVERIFY(selected != 26 && selected != 27 && looked != 26 && looked != 27);
        QTest::mousePress(test::cell(w, 26), Qt::LeftButton);
        test::hover(test::cell(w, 27));
        QTest::mouseRelease(test::cell(w, 27), Qt::LeftButton);
        QCOMPARE(w->model().selectedCell(), selected);
        QCOMPARE(w->model().lastElement().protonNumber, looked);
        QVERIFY(test::cell(w, 26)->backColor() != test::settings(w).selectedCell);
        QVERIFY(test::cell(w, 27)->backColor() != test::settings(w).selectedCell);
        // A click on Co, for comparison, is one.
        QTest::mouseClick(test::cell(w, 27), Qt::LeftButton);
        QCOMPARE(w->model().lastElement().protonNumber, 27);
    }

    void caption() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, expected);
        QCOMPARE(MainWindow::caption(major, minor, revision), expected);
    }

    void windowTitleAndFixedClientArea() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("Velora   verze 1.00"));
        QCOMPARE(test::client(w)->size(), QSize(605, 346));
        const QSize before = w->size();
        w->resize(before + QSize(200, 150));
        QCoreApplication::processEvents();
        QCOMPARE(w->size(), before);
        QCOMPARE(test::client(w)->size(), QSize(605, 346));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // A window manager that ignores the size hints, or a tool that sizes the
    // window directly, resizes the platform window; the window returns to the
    // client area with the menu bar above it.
    void outsideResizeSnapsBack_data() {
        QTest::addColumn<QSize>("forced");
        QTest::newRow("larger") << QSize(900, 600);
        QTest::newRow("smaller") << QSize(300, 200);
        QTest::newRow("wider only") << QSize(700, 0);
        QTest::newRow("taller only") << QSize(0, 500);
    }
    void outsideResizeSnapsBack() {
        QFETCH(QSize, forced);
        test::TestEnv env;
        auto w = env.makeWindow();
        const int menu = w->menuBar()->height();
        QVERIFY(menu > 0);
        const QSize own(605, 346 + menu);
        QCOMPARE(w->size(), own);
        QWindow* win = w->windowHandle();
        const QSize target(forced.width() ? forced.width() : own.width(), forced.height() ? forced.height() : own.height());
        QList<QSize> taken;
        for (auto changed : {&QWindow::widthChanged, &QWindow::heightChanged})
            connect(win, changed, w.get(), [&taken, win] { taken << win->size(); });
        win->resize(target);
        // The forced size did arrive before the window took its own back.
        QTRY_VERIFY(taken.contains(target));
        QTRY_COMPARE(w->size(), own);
        QCOMPARE(win->size(), own);
        QCOMPARE(test::client(w)->geometry(), QRect(0, menu, 605, 346));
        QCOMPARE(w->menuBar()->width(), 605);
    }

    void minimiseAndRestoreKeepTheSize() {
        test::TestEnv env;
        auto w = env.makeWindow();
        const QSize own = w->size();
        w->showMinimized();
        QTRY_VERIFY(w->windowState() & Qt::WindowMinimized);
        QTest::qWait(20);
        QVERIFY(w->windowState() & Qt::WindowMinimized);  // not undone by the size check
        w->showNormal();
        QTRY_VERIFY(!(w->windowState() & Qt::WindowMinimized));
        QCOMPARE(w->size(), own);
        QCOMPARE(test::client(w)->size(), QSize(605, 346));
    }

    void cellsOnTheGrid_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("hydrogen") << 1 << 340 << 300;
        QTest::newRow("helium column 18") << 2 << 340 + 480 * 17 << 300;
        QTest::newRow("boron column 13") << 5 << 340 + 480 * 12 << 810;
        QTest::newRow("iron") << 26 << 340 + 480 * 7 << 300 + 510 * 3;
        QTest::newRow("lanthanum column 3") << 57 << 340 + 480 * 2 << 300 + 510 * 5;
        QTest::newRow("hafnium column 4") << 72 << 340 + 480 * 3 << 300 + 510 * 5;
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
        if (z == 0) {
            // The place that stands for no cell shows none.
            QCOMPARE(w->cells().cellPiece(0), -1);
            QCOMPARE(w->cells().pieceAt(rectTw(left, top, 450, 480).center()), -1);
            return;
        }
        QCOMPARE(test::cell(w, z)->geometry(), rectTw(left, top, 450, 480));
        QVERIFY(!test::cell(w, z)->isHidden());
    }

    void cellsLookAndNames() {
        test::TestEnv env;
        auto w = env.makeWindow();
        for (int z = 1; z <= 109; ++z) {
            QCOMPARE(test::cell(w, z)->caption(), elementSymbol(z));
            QCOMPARE(test::cell(w, z)->toolTip(), QStringLiteral("  ") + elementName(z) + QStringLiteral("  "));
            QCOMPARE(test::czechName(w, z), test::cell(w, z)->toolTip());
            QCOMPARE(test::cell(w, z)->backColor(), z == w->model().selectedCell() ? test::settings(w).selectedCell : StoredColor(0x0080FFFF));
            QCOMPARE(test::cell(w, z)->font().family(), installedFamily(QStringLiteral("Arial")));
            QVERIFY(!test::cell(w, z)->font().bold());  // the default overrides the bold design
            QCOMPARE(test::cell(w, z)->cursor().shape(), Qt::PointingHandCursor);
        }
        // No two cells overlap.
        for (int a = 1; a <= 109; ++a)
            for (int b = a + 1; b <= 109; ++b) QVERIFY(!test::cell(w, a)->geometry().intersects(test::cell(w, b)->geometry()));
        QCOMPARE(test::client(w)->backColor(), StoredColor(0x00FFC0C0));
    }

    void labels() {
        test::TestEnv env;
        auto w = env.makeWindow(false);
        QCOMPARE(test::period(w, 7)->geometry(), rectTw(0, 3475, 250, 300));
        QCOMPARE(test::period(w, 6)->geometry(), rectTw(0, 2955, 250, 300));
        QCOMPARE(test::group(w, 15)->geometry(), rectTw(7060, 0, 450, 300));
        QCOMPARE(test::group(w, 9)->geometry(), rectTw(4180, 1560, 450, 255));
        QCOMPARE(test::group(w, 17)->toolTip(), QStringLiteral(" Halogeny "));
        QVERIFY(test::group(w, 5)->toolTip().isEmpty());
        QCOMPARE(test::piece(w, QStringLiteral("Popis1"))->toolTip(), QStringLiteral(" prvky následující za Lanthanem "));
        QCOMPARE(test::piece(w, QStringLiteral("Popis2"))->caption(), QStringLiteral("Aktinoidy"));
        QCOMPARE(test::label(w, "AboutBox")->toolTip(), QStringLiteral(" About "));
        QVERIFY(test::label(w, "AboutBox")->caption().contains(QStringLiteral("©")));
        // The focus sink is the table view.
        QVERIFY(isFocusSink(test::blank(w)));
        QCOMPARE(test::blank(w)->objectName(), QStringLiteral("tabulka"));
    }

    void menuCaptions() {
        test::TestEnv env;
        auto w = env.makeWindow(false);
        QStringList top;
        for (QAction* a : w->menuBar()->actions()) top << a->text();
        QCOMPARE(top, QStringList({"&Názvy prvků", "&Elektronová konfigurace", "&Ox. čísla", "&Mr", "&Vlastnosti",
                                   "T&rendy", "&Test", "Na&stavení", "&Zobrazení", "O &autorovi",
                                   "Nápově&da"}));
        QList<QPair<QString, QKeySequence>> help;
        for (QAction* a : test::menu(w, "mnuNapoveda")->actions()) help << qMakePair(a->text(), a->shortcut());
        QCOMPARE(help, (QList<QPair<QString, QKeySequence>>{{"&Nápověda", QKeySequence(Qt::Key_F1)},
                                                            {"Na&jít prvek…", QKeySequence(Qt::CTRL | Qt::Key_F)},
                                                            {"&Klávesové zkratky", QKeySequence()}}));
        QStringList options;
        for (QAction* a : test::menu(w, "mnuOptions")->actions()) options << a->text();
        QCOMPARE(options, QStringList({"Písmo", "Barvy", "&Log testu", "&Vymazat log", "O&značení skupin", "&Tabulka"}));
        QStringList editions;
        for (QAction* a : test::menu(w, "mnuTabulka")->actions()) editions << a->text();
        QCOMPARE(editions, QStringList({"&2001 (109 prvků)", "&Současná (118 prvků, IUPAC 2021)"}));
        QVERIFY(test::item(w, "mnuTabulka2001")->isChecked());  // the default table
        QVERIFY(!test::item(w, "mnuTabulka2021")->isChecked());
        QVERIFY(test::item(w, "mnuTabulka2021")->actionGroup()->isExclusive());
        QStringList colours;
        for (QAction* a : test::menu(w, "mnuBarvy0")->actions()) colours << a->text();
        QCOMPARE(colours, QStringList({"Políčko pozadí", "Políčko po kliknutí", "Políčko průběžně", "Pozadí",
                                       "Písmo značky", "Písmo ostatní"}));
        QStringList groups;
        for (QAction* a : test::menu(w, "mnuGr")->actions()) groups << a->text();
        QCOMPARE(groups, QStringList({"IUPAC", "IUPAC starý", "CAS"}));
        QCOMPARE(test::item(w, "mnuPoz")->text(), QStringLiteral("umístění v tabulce"));
        QCOMPARE(test::item(w, "mnuCT")->text(), QStringLiteral("hodina pravdy (ČT)"));
        QVERIFY(test::item(w, "mnuLog")->isCheckable());
        QVERIFY(!test::item(w, "mnuLog")->isChecked());  // the defaults take the designed mark off
        QVERIFY(test::item(w, "mnuCAS")->isChecked());   // no settings file
    }

    void accessKeyEntersMode() {
        test::TestEnv env;
        auto w = env.makeWindow();
        w->activateWindow();
        QTest::keyClick(w.get(), Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(!test::item(w, "mnuOx")->isEnabled());
        QVERIFY(test::item(w, "mnuNazvy")->isEnabled());
    }

    // Every entry leaves the mode before it, and exactly one item is disabled
    // afterwards; each mode shows its own controls at their places, and only
    // those, whether it is entered first or after another.
    void switchEveryPair_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        for (ModeId a : allModes())
            for (ModeId b : allModes())
                if (a != b)
                    QTest::newRow(qPrintable(storedModeName(a) + " -> " + storedModeName(b))) << int(a) << int(b);
    }
    void switchEveryPair() {
        QFETCH(int, from);
        QFETCH(int, to);
        test::TestEnv env;
        env.writeFile(QStringLiteral("Ordaxo.ini"), "Stav: Periodicka\r\n");  // no mode at start
        auto w = env.makeWindow();
        QCOMPARE(disabledModeItems(*w), 0);
        CHECK_CONTROLS(*w, std::nullopt);
        test::modeItem(w, ModeId(from))->trigger();
        QVERIFY(w->model().isCurrent(ModeId(from)));
        QCOMPARE(disabledModeItems(*w), 1);
        CHECK_CONTROLS(*w, ModeId(from));
        // The moment-of-truth test opens on its picture, which blocks every entry until clicked.
        if (ModeId(from) == ModeId::TruthTest) {
            QTest::mouseClick(test::control<Label>(w.get(), "CT_obr"), Qt::LeftButton);
            CHECK_CONTROLS(*w, ModeId::TruthTest, true);
        }
        test::modeItem(w, ModeId(to))->trigger();
        QVERIFY(w->model().isCurrent(ModeId(to)));
        QCOMPARE(disabledModeItems(*w), 1);
        QVERIFY(!test::indicatorVisible(w, ModeId(from)));
        QCOMPARE(w->current(), w->mode(ModeId(to)));
        CHECK_CONTROLS(*w, ModeId(to));
        if (ModeId(to) == ModeId::TruthTest) {
            QTest::mouseClick(test::control<Label>(w.get(), "CT_obr"), Qt::LeftButton);
            CHECK_CONTROLS(*w, ModeId::TruthTest, true);
        }
    }

    void modeItemsAreOneExclusiveGroup() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QActionGroup* group = test::modeItem(w, ModeId::Names)->actionGroup();
        QVERIFY(group);
        QVERIFY(group->isExclusive());
        for (ModeId s : allModes()) QCOMPARE(test::modeItem(w, s)->actionGroup(), group);
        QCOMPARE(group->actions().size(), int(allModes().size()));
        for (ModeId entered : allModes()) {
            test::modeItem(w, entered)->trigger();
            if (entered == ModeId::TruthTest) QTest::mouseClick(test::control<Label>(w.get(), "CT_obr"), Qt::LeftButton);
            QCOMPARE(w->model().currentMode(), std::optional<ModeId>(entered));
            QCOMPARE(group->checkedAction(), test::modeItem(w, entered));
            for (ModeId s : allModes()) QCOMPARE(test::modeItem(w, s)->isEnabled(), s != entered);
        }
    }

    void blockedEntryKeepsTheMark() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::modeItem(w, ModeId::TruthTest)->trigger();  // opens on its picture, which holds every entry
        QVERIFY(w->model().modeEntryBlocked());
        test::modeItem(w, ModeId::Oxidation)->trigger();
        QVERIFY(w->model().isCurrent(ModeId::TruthTest));
        QVERIFY(!test::modeItem(w, ModeId::Oxidation)->isChecked());
        QVERIFY(test::modeItem(w, ModeId::TruthTest)->isChecked());
    }

    void leavingNamesHidesItsPanel() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(test::cell(w, 26), Qt::LeftButton);
        test::item(w, "mnuOx")->trigger();
        QVERIFY(test::item(w, "mnuNazvy")->isEnabled());
        QVERIFY(!test::item(w, "mnuOx")->isEnabled());
        QVERIFY(!test::indicatorVisible(w, ModeId::Names));
        QVERIFY(test::panelFrame(w)->isHidden());
    }

    void cellClickLooksUp() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuVl")->trigger();  // a mode whose branch shows nothing
        QTest::mouseClick(test::cell(w, 79), Qt::LeftButton);
        QCOMPARE(w->model().lastElement().protonNumber, qint16(79));
        QCOMPARE(w->model().lastElement().latinName, QStringLiteral("Aurum"));
        QCOMPARE(w->model().lastElement().germanName, QStringLiteral("s Gold"));
        QCOMPARE(w->model().lastElement().atomicMass, 196.96655);
        QCOMPARE(w->model().lastElement().electronegativity, 2.3f);
        QCOMPARE(w->model().lastElement().configuration, QStringLiteral("54:Xe:6s:1:4f:14:5d:10:"));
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
        QTest::mouseClick(test::cell(w, 26), Qt::LeftButton);
        QCOMPARE(test::cell(w, 26)->backColor(), test::settings(w).selectedCell);
        w->model().setAskedElement(question);
        QTest::mouseClick(test::client(w), Qt::LeftButton, {}, QPoint(3, 340));
        QCOMPARE(test::cell(w, 26)->backColor(), kept ? test::settings(w).selectedCell : test::settings(w).cellBackground);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(test::blank(w)));
    }

    // The zoom belongs to its window: a second window, and one built while
    // the first is zoomed, stand at 100 %.
    void zoomIsTheWindowsOwn() {
        test::TestEnv env;
        auto first = env.makeWindow();
        auto second = env.makeWindow();
        test::item(first, "mnuZvetsit")->trigger();
        QCOMPARE(zoomOf(first.get()), 1.25);
        auto third = env.makeWindow();
        const CellPlace iron = TableGeometry::cellPlace(26);
        const QRect at100 = rectTw(iron.left, iron.top, 450, 480);
        QCOMPARE(test::cell(first, 26)->geometry(), rectAt(QRect(iron.left, iron.top, 450, 480), 1.25));
        for (MainWindow* w : {second.get(), third.get()}) {
            QCOMPARE(zoomOf(w), 1.0);
            QCOMPARE(test::cell(w, 26)->geometry(), at100);
            QCOMPARE(test::label(w, "AboutBox")->geometry(), rectTw(5880, 3465, 2760, 240));
        }
    }

    void backgroundClickKeepsAViewsColours_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("z");
        QTest::newRow("oxygen as a gas") << "mnuVl" << "btnVl0" << 8;
        QTest::newRow("meitnerium by discovery") << "mnuVl" << "btnVl2" << 109;
        QTest::newRow("carbon at - 4") << "mnuOx" << "Ox0" << 6;
    }
    void backgroundClickKeepsAViewsColours() {
        QFETCH(QString, item);
        QFETCH(QString, button);
        QFETCH(int, z);
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(test::cell(w, z), Qt::LeftButton);  // selected in the names mode
        test::item(w, qPrintable(item))->trigger();
        QTest::mouseClick(test::control<QWidget>(w.get(), button), Qt::LeftButton);
        const StoredColor shown = test::cell(w, z)->backColor();
        QVERIFY(shown != test::settings(w).cellBackground);
        QTest::mouseClick(test::client(w), Qt::LeftButton, {}, QPoint(3, 340));
        QCOMPARE(test::cell(w, z)->backColor(), shown);
    }
};

VELORA_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
