// The window's keyboard: the find by symbol, the arrow keys of the names and
// configuration modes, and the formula keys of the Mr mode.
#include "modes/mrmode.h"
#include "support/testenv.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "support/controls.h"
#include "window/helpwindow.h"
#include "window/tableexport.h"
#include "window/worksheet.h"
#include "window/zoom.h"

#include <QAction>
#include <QClipboard>
#include <QKeyEvent>

using namespace velora;

namespace {

QWidget* target(MainWindow& w) { return QApplication::focusWidget() ? QApplication::focusWidget() : &w; }

void press(MainWindow& w, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    if (key <= 0xFF || key >= Qt::Key_Escape) {
        QTest::keyClick(target(w), key, mods);
        return;
    }
    // A letter outside Latin-1 (the Czech main row): the events by hand.
    const QString text(QChar(char16_t(key)).toLower());
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target(w), &down);
    QApplication::sendEvent(target(w), &up);
}

// Types characters as the keyboard does: a press with the text, then the release.
void type(MainWindow& w, const QString& text) {
    for (QChar c : text) QTest::keyClick(target(w), c.toLatin1());
}

Qt::KeyboardModifiers modifierOf(int key) {
    switch (key) {
        case Qt::Key_Shift: return Qt::ShiftModifier;
        case Qt::Key_Control: return Qt::ControlModifier;
        case Qt::Key_Alt: return Qt::AltModifier;
        default: return {};
    }
}

// Presses the keys in their order and releases them in theirs, each event
// through the shortcuts as the keyboard delivers it, the modifiers held so
// far on each event.
void chord(QWidget* to, const QList<int>& presses, const QList<int>& releases) {
    Qt::KeyboardModifiers held;
    auto textOf = [&held](int key) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return QString(QChar(held.testFlag(Qt::ControlModifier) ? key - Qt::Key_A + 1 : key - Qt::Key_A + 'a'));
        return key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde ? QString(QChar(key)) : QString();
    };
    for (int k : presses) {
        held |= modifierOf(k);
        QTest::simulateEvent(to, true, k, held, textOf(k), false);
    }
    for (int k : releases) {
        QTest::simulateEvent(to, false, k, held, textOf(k), false);
        held &= ~modifierOf(k);
    }
}

// A key event as a platform that names its keys' scan codes sends it.
void sendKey(MainWindow& w, QEvent::Type type, int key, Qt::KeyboardModifiers mods, quint32 scanCode, const QString& text) {
    QKeyEvent e(type, key, mods, scanCode, 0, 0, text);
    QApplication::sendEvent(target(w), &e);
}

QList<int> cellsIn(const MainWindow& w, StoredColor colour) {
    QList<int> out;
    for (int z = 1; z <= 109; ++z)
        if (test::cell(w, z)->backColor() == colour) out << z;
    return out;
}

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void arrowKeys_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");  // the same as from: no move
        const int up = Qt::Key_Up, down = Qt::Key_Down, right = Qt::Key_Right, left = Qt::Key_Left;
        QTest::newRow("up from lithium to hydrogen") << 3 << up << 1;
        QTest::newRow("up from neon to helium") << 10 << up << 2;
        QTest::newRow("up from calcium to magnesium") << 20 << up << 12;
        QTest::newRow("up from gallium to aluminium") << 31 << up << 13;
        QTest::newRow("up from lanthanum to yttrium") << 57 << up << 39;
        QTest::newRow("up from hafnium to zirconium") << 72 << up << 40;
        QTest::newRow("up from meitnerium to iridium") << 109 << up << 77;
        QTest::newRow("up from thorium to cerium") << 90 << up << 58;
        QTest::newRow("up from lawrencium to lutetium") << 103 << up << 71;
        QTest::newRow("up from hydrogen stays") << 1 << up << 1;
        QTest::newRow("up from helium stays") << 2 << up << 2;
        QTest::newRow("up from beryllium stays") << 4 << up << 4;
        QTest::newRow("up from fluorine stays") << 9 << up << 9;
        QTest::newRow("up from scandium stays") << 21 << up << 21;
        QTest::newRow("up from zinc stays") << 30 << up << 30;
        QTest::newRow("up from cerium stays") << 58 << up << 58;
        QTest::newRow("up from lutetium stays") << 71 << up << 71;
        QTest::newRow("down from hydrogen to lithium") << 1 << down << 3;
        QTest::newRow("down from helium to neon") << 2 << down << 10;
        QTest::newRow("down from magnesium to calcium") << 12 << down << 20;
        QTest::newRow("down from aluminium to gallium") << 13 << down << 31;
        QTest::newRow("down from iron to ruthenium") << 26 << down << 44;
        QTest::newRow("down from yttrium to lanthanum") << 39 << down << 57;
        QTest::newRow("down from zirconium to hafnium") << 40 << down << 72;
        QTest::newRow("down from lanthanum to actinium") << 57 << down << 89;
        QTest::newRow("down from cerium to thorium") << 58 << down << 90;
        QTest::newRow("down from iridium to meitnerium") << 77 << down << 109;
        QTest::newRow("down from platinum stays") << 78 << down << 78;
        QTest::newRow("down from radium stays") << 88 << down << 88;
        QTest::newRow("right through the numbers") << 2 << right << 3;
        QTest::newRow("right from meitnerium stays") << 109 << right << 109;
        QTest::newRow("left through the numbers") << 57 << left << 56;
        QTest::newRow("left from hydrogen stays") << 1 << left << 1;
    }
    void arrowKeys() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        for (ModeId mode : {ModeId::Names, ModeId::Configuration}) {
            test::TestEnv env;
            auto w = env.makeWindow();
            test::modeItem(w, mode)->trigger();
            QTest::mouseClick(test::cell(w, from), Qt::LeftButton);
            press(*w, Qt::Key(key));
            QCOMPARE(w->model().lastElement().protonNumber, qint16(to));
            if (mode == ModeId::Names) QCOMPARE(cellsIn(*w, test::settings(w).selectedCell), QList<int>{to});
        }
    }

    void keypadArrowsMoveToo() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(test::cell(w, 1), Qt::LeftButton);
        press(*w, Qt::Key_Down, Qt::KeypadModifier);
        QCOMPARE(w->model().lastElement().protonNumber, qint16(3));
        press(*w, Qt::Key_Up);
        QCOMPARE(w->model().lastElement().protonNumber, qint16(1));
    }

    void firstKeyShowsRuthenium_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("shown");
        QTest::newRow("up") << int(Qt::Key_Up) << 44;
        QTest::newRow("down") << int(Qt::Key_Down) << 44;
        QTest::newRow("left") << int(Qt::Key_Left) << 44;
        QTest::newRow("right is hydrogen") << int(Qt::Key_Right) << 1;
        QTest::newRow("a digit") << int(Qt::Key_7) << 44;
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << 44;
    }
    void firstKeyShowsRuthenium() {
        QFETCH(int, key);
        QFETCH(int, shown);
        test::TestEnv env;
        auto w = env.makeWindow();
        QCOMPARE(w->model().lastElement().protonNumber, qint16(0));
        press(*w, Qt::Key(key));
        QCOMPARE(w->model().lastElement().protonNumber, qint16(shown));
        QCOMPARE(test::control<TextBox>(w.get(), QStringLiteral("Text1"))->text(), test::czechName(w, shown));
    }

    void arrowsOnlyInNamesAndConfiguration() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(test::cell(w, 26), Qt::LeftButton);
        for (QAction* a : {test::item(w, "mnuOx"), test::item(w, "mnuMr"), test::item(w, "mnuVl")}) {
            a->trigger();
            press(*w, Qt::Key_Down);
            press(*w, Qt::Key_Right);
            QCOMPARE(w->model().lastElement().protonNumber, qint16(26));
        }
    }

    void find_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("selected");  // 0: none
        QTest::addColumn<QString>("panel");
        QTest::newRow("F is fluorine") << "F" << 9 << "Najít: F";
        QTest::newRow("Fe is iron") << "Fe" << 26 << "Najít: Fe";
        QTest::newRow("small letters are made a symbol") << "fe" << 26 << "Najít: Fe";
        QTest::newRow("c alone is carbon") << "c" << 6 << "Najít: C";
        QTest::newRow("Ca refines it to calcium") << "cA" << 20 << "Najít: Ca";
        QTest::newRow("a third letter starts again") << "Fex" << 0 << "Najít: X";
        QTest::newRow("no such symbol") << "Cx" << 0 << "Najít: Cx";
        QTest::newRow("digits are ignored") << "F5e" << 26 << "Najít: Fe";
        QTest::newRow("H finds hydrogen") << "NaH" << 1 << "Najít: H";
    }
    void find() {
        QFETCH(QString, typed);
        QFETCH(int, selected);
        QFETCH(QString, panel);
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(test::cell(w, 80), Qt::LeftButton);  // something selected before
        type(*w, typed);
        QCOMPARE(cellsIn(*w, test::settings(w).selectedCell), selected ? QList<int>{selected} : QList<int>{});
        if (selected) QCOMPARE(w->model().lastElement().protonNumber, qint16(selected));
        QVERIFY(test::panelFrame(w)->isVisible());
        QVERIFY(test::panelBox(w)->isVisible());
        QCOMPARE(test::panelBox(w)->text(), panel);
    }

    void findClearsLitCells() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::hover(test::period(w, 4));
        QVERIFY(!cellsIn(*w, test::settings(w).litCell).isEmpty());
        type(*w, QStringLiteral("J"));
        QVERIFY(cellsIn(*w, test::settings(w).litCell).isEmpty());
    }

    // A selection colour that happens to be a class's colour: a search that
    // finds nothing yet clears the selection, not the classification.
    void findLeavesColoursThatLookSelected() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::modeItem(w, ModeId::Properties)->trigger();
        QTest::mouseClick(test::control<Button>(w.get(), "btnVl2"), Qt::LeftButton);  // "Doba objevu"
        QList<StoredColor> before;
        for (int z = 1; z <= 109; ++z) before << test::cell(w, z)->backColor();
        QVERIFY(before[25] != before[42]);
        test::settings(w).selectedCell = before[25];  // iron's class
        test::settings(w).litCell = before[42];       // technetium's
        type(*w, QStringLiteral("J"));
        for (int z = 1; z <= 109; ++z) QCOMPARE(test::cell(w, z)->backColor(), before[z - 1]);
    }

    void findRightAfterStart() {
        // No element shown yet: "J" finds nothing, its release shows ruthenium.
        test::TestEnv env;
        auto w = env.makeWindow();
        type(*w, QStringLiteral("J"));
        QCOMPARE(test::panelBox(w)->text(), QStringLiteral("Najít: J"));
        QCOMPARE(w->model().lastElement().protonNumber, qint16(44));
        QCOMPARE(cellsIn(*w, test::settings(w).selectedCell), QList<int>{44});
    }

    void spaceAndEnterEndTheSearch_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("escape") << int(Qt::Key_Escape);
        QTest::newRow("backspace") << int(Qt::Key_Backspace);
    }
    void spaceAndEnterEndTheSearch() {
        QFETCH(int, key);
        test::TestEnv env;
        auto w = env.makeWindow();
        type(*w, QStringLiteral("F"));
        QVERIFY(test::panelFrame(w)->isVisible());
        press(*w, Qt::Key(key));
        QVERIFY(test::panelFrame(w)->isHidden());
        QVERIFY(test::panelBox(w)->isHidden());
        // The letters are forgotten: "e" starts a new search.
        type(*w, QStringLiteral("e"));
        QCOMPARE(test::panelBox(w)->text(), QStringLiteral("Najít: E"));
    }

    void findInOtherModes() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuVl")->trigger();
        type(*w, QStringLiteral("Au"));
        QCOMPARE(w->model().lastElement().protonNumber, qint16(79));
        QCOMPARE(test::panelBox(w)->text(), QStringLiteral("Najít: Au"));
    }

    void noFindInTheMrModeOrWhileAQuestionWaits() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuMr")->trigger();
        type(*w, QStringLiteral("Fe"));
        QCOMPARE(w->findChild<MrMode*>()->formula().slotsInUse(), 0);
        QCOMPARE(test::panelBox(w)->text(), QStringLiteral("0"));
        QCOMPARE(w->model().lastElement().protonNumber, qint16(0));
        test::item(w, "mnuNazvy")->trigger();
        w->model().setAskedElement(5);
        type(*w, QStringLiteral("Fe"));
        QVERIFY(test::panelFrame(w)->isHidden());
        QCOMPARE(cellsIn(*w, test::settings(w).selectedCell), QList<int>{44});  // the release's ruthenium
        w->model().setAskedElement(0);
    }

    void menuAccessKeysFindNothing() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(test::cell(w, 26), Qt::LeftButton);
        press(*w, Qt::Key_F, Qt::AltModifier);
        QVERIFY(test::panelFrame(w)->isHidden());
        QCOMPARE(w->model().lastElement().protonNumber, qint16(26));
    }

    void formulaKeys_data() {
        QTest::addColumn<QString>("before");  // cells and formula buttons clicked first
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("mr");
        const QList<int> digit2 = {Qt::Key_2};
        QTest::newRow("main-row digit") << "H" << digit2 << false << "H2" << "2,015880";
        QTest::newRow("keypad digit") << "H" << digit2 << true << "H2" << "2,015880";
        QTest::newRow("Czech main row: the key of 2") << "H" << QList<int>{0x011A} << false << "H2" << "2,015880";
        QTest::newRow("keyboard 0 is a count of 0") << "H" << QList<int>{Qt::Key_0} << false << "H0" << "0,000000";
        QTest::newRow("keyboard 0 then 2") << "H" << QList<int>{Qt::Key_0, Qt::Key_2} << false << "H02" << "2,015880";
        QTest::newRow("typed factor 0") << "( H )" << QList<int>{Qt::Key_0, Qt::Key_0} << true << "(H)00"
                                        << "0,000000";
        QTest::newRow("its Backspace restores") << "( H )" << QList<int>{Qt::Key_0, Qt::Key_0, Qt::Key_Backspace}
                                                << false << "(H" << "1,007940";
        QTest::newRow("Backspace over H3") << "H H H" << QList<int>{Qt::Key_Backspace} << false << "H"
                                           << "1,007940";
        QTest::newRow("Backspace on an empty formula") << "" << QList<int>{Qt::Key_Backspace} << false << ""
                                                      << "0";
        QTest::newRow("keypad separator") << "Cu S O 4" << QList<int>{Qt::Key_Asterisk, Qt::Key_5} << true
                                          << "CuSO4*5" << "159,608600";
        QTest::newRow("main separator key") << "Cu S O 4" << QList<int>{Qt::Key_Asterisk, Qt::Key_5} << false
                                            << "CuSO4*5" << "159,608600";
        QTest::newRow("space") << "H" << QList<int>{Qt::Key_Space, Qt::Key_Space} << false << "H " << "1,007940";
        QTest::newRow("letters do nothing") << "H" << QList<int>{Qt::Key_A, Qt::Key_Z, Qt::Key_Up} << false << "H"
                                            << "1,007940";
        QTest::newRow("digits on an empty formula") << "" << QList<int>{Qt::Key_3} << false << "" << "0,000000";
    }
    void formulaKeys() {
        QFETCH(QString, before);
        QFETCH(QList<int>, keys);
        QFETCH(bool, keypad);
        QFETCH(QString, caption);
        QFETCH(QString, mr);
        static const QString buttons = QStringLiteral("0123456789*()[]");
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuMr")->trigger();
        for (const QString& word : before.split(u' ', Qt::SkipEmptyParts)) {
            if (word.size() == 1 && buttons.contains(word))
                QTest::mouseClick(test::control<Button>(w.get(), qPrintable(QStringLiteral("Zn%1").arg(buttons.indexOf(word)))),
                                  Qt::LeftButton);
            else
                for (int z = 1; z <= 109; ++z)
                    if (elementSymbol(z) == word) QTest::mouseClick(test::cell(w, z), Qt::LeftButton);
        }
        for (int k : keys) press(*w, Qt::Key(k), keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(test::control<Label>(w.get(), "Vzorec")->caption(), caption);
        QCOMPARE(test::panelBox(w)->text(), mr);
        QVERIFY(env.boxes.isEmpty());
    }

    // The keys of a shortcut are the shortcut's: at a fresh start in the
    // names mode, no release of theirs, in any order, shows ruthenium.
    void shortcutReleasesShowNothing_data() {
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<QList<int>>("releases");
        QTest::addColumn<QString>("effect");
        const int ctrl = Qt::Key_Control;
        // Ctrl+Shift+= (Ctrl+plus on a US keyboard) is a shortcut only where the
        // platform knows the layout: tst_xwindow types it on a real X server.
        QTest::newRow("Ctrl+plus, the key up first") << QList<int>{ctrl, Qt::Key_Plus} << QList<int>{Qt::Key_Plus, ctrl}
                                                     << "zoom 125";
        QTest::newRow("Ctrl+plus, Ctrl up first") << QList<int>{ctrl, Qt::Key_Plus} << QList<int>{ctrl, Qt::Key_Plus}
                                                  << "zoom 125";
        QTest::newRow("Ctrl+=") << QList<int>{ctrl, Qt::Key_Equal} << QList<int>{ctrl, Qt::Key_Equal} << "zoom 125";
        QTest::newRow("Ctrl+minus at 100 %") << QList<int>{ctrl, Qt::Key_Minus} << QList<int>{Qt::Key_Minus, ctrl}
                                             << "zoom 100";
        QTest::newRow("Ctrl+S, cancelled") << QList<int>{ctrl, Qt::Key_S} << QList<int>{Qt::Key_S, ctrl} << "save asked";
        QTest::newRow("Ctrl+P, cancelled") << QList<int>{ctrl, Qt::Key_P} << QList<int>{ctrl, Qt::Key_P} << "print asked";
        QTest::newRow("Ctrl+Shift+S, cancelled, Shift up last")
            << QList<int>{ctrl, Qt::Key_Shift, Qt::Key_S} << QList<int>{Qt::Key_S, ctrl, Qt::Key_Shift}
            << "worksheet asked";
        QTest::newRow("F1") << QList<int>{Qt::Key_F1} << QList<int>{Qt::Key_F1} << "help shown";
    }
    void shortcutReleasesShowNothing() {
        QFETCH(QList<int>, presses);
        QFETCH(QList<int>, releases);
        QFETCH(QString, effect);
        test::TestEnv env;
        auto w = env.makeWindow();
        auto* ex = w->findChild<TableExport*>();
        int saves = 0, prints = 0;
        ex->setSaveDialog([&saves](QWidget*, const SaveChoice&, const QString&) {
            ++saves;
            return SaveChoice{};
        });
        ex->setPrintDialog([&prints](QPrinter&, QWidget*) {
            ++prints;
            return false;
        });
        int sheets = 0;
        ex->setWorksheetDialog([&sheets](QWidget*) {
            ++sheets;
            return std::optional<WorksheetKind>();
        });
        const QString czech = test::control<TextBox>(w.get(), "Text1")->text();
        chord(target(*w), presses, releases);
        QCoreApplication::processEvents();
        if (effect.startsWith(QLatin1String("zoom ")))
            QCOMPARE(w->findChild<Zoom*>()->level(), effect.mid(5).toInt());
        QCOMPARE(saves, effect == "save asked" ? 1 : 0);
        QCOMPARE(prints, effect == "print asked" ? 1 : 0);
        QCOMPARE(sheets, effect == "worksheet asked" ? 1 : 0);
        auto* help = w->findChild<HelpWindow*>();
        QCOMPARE(help != nullptr, effect == "help shown");
        delete help;
        QCOMPARE(w->model().lastElement().protonNumber, qint16(0));
        QCOMPARE(test::control<TextBox>(w.get(), "Text1")->text(), czech);
        // A key of its own afterwards still shows ruthenium; so does a lone modifier.
        w->activateWindow();
        press(*w, Qt::Key_Shift);
        QCOMPARE(w->model().lastElement().protonNumber, qint16(44));
    }

    // What the key typed decides, not the key that is released: Shift+8
    // gives "*" whichever goes up first, and 8 gives 8 though Shift is held
    // by the time it is released.
    void theTypedKeyDecides_data() {
        QTest::addColumn<bool>("shiftFirst");
        QTest::addColumn<bool>("shiftedPress");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Shift+8, Shift up first") << true << true << "CuSO4*5";
        QTest::newRow("Shift+8, 8 up first") << false << true << "CuSO4*5";
        QTest::newRow("8, Shift pressed before it is up") << false << false << "CuSO485";
    }
    void theTypedKeyDecides() {
        QFETCH(bool, shiftFirst);
        QFETCH(bool, shiftedPress);
        QFETCH(QString, caption);
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuMr")->trigger();
        for (int z : {29, 16, 8}) QTest::mouseClick(test::cell(w, z), Qt::LeftButton);
        QTest::mouseClick(test::control<Button>(w.get(), "Zn4"), Qt::LeftButton);
        // The scan codes of a PC keyboard under X: Shift 50, 8 17, 5 14.
        const quint32 shift = 50, eight = 17, five = 14;
        const Qt::KeyboardModifiers s = Qt::ShiftModifier;
        if (shiftedPress) {
            sendKey(*w, QEvent::KeyPress, Qt::Key_Shift, s, shift, {});
            sendKey(*w, QEvent::KeyPress, Qt::Key_Asterisk, s, eight, QStringLiteral("*"));
            if (shiftFirst) {
                sendKey(*w, QEvent::KeyRelease, Qt::Key_Shift, {}, shift, {});
                sendKey(*w, QEvent::KeyRelease, Qt::Key_8, {}, eight, QStringLiteral("8"));
            } else {
                sendKey(*w, QEvent::KeyRelease, Qt::Key_Asterisk, s, eight, QStringLiteral("*"));
                sendKey(*w, QEvent::KeyRelease, Qt::Key_Shift, {}, shift, {});
            }
        } else {
            sendKey(*w, QEvent::KeyPress, Qt::Key_8, {}, eight, QStringLiteral("8"));
            sendKey(*w, QEvent::KeyPress, Qt::Key_Shift, s, shift, {});
            sendKey(*w, QEvent::KeyRelease, Qt::Key_Asterisk, s, eight, QStringLiteral("*"));
            sendKey(*w, QEvent::KeyRelease, Qt::Key_Shift, {}, shift, {});
        }
        sendKey(*w, QEvent::KeyPress, Qt::Key_5, {}, five, QStringLiteral("5"));
        sendKey(*w, QEvent::KeyRelease, Qt::Key_5, {}, five, QStringLiteral("5"));
        QCOMPARE(test::control<Label>(w.get(), "Vzorec")->caption(), caption);
    }

    // What each key means to the formula: the main-row and keypad digits
    // alike, the Czech main row's letters as its digits, both separator keys.
    void formulaKeyMeanings_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("0") << int(Qt::Key_0) << false << "digit 0";
        QTest::newRow("9") << int(Qt::Key_9) << false << "digit 9";
        QTest::newRow("keypad 0") << int(Qt::Key_0) << true << "digit 0";
        QTest::newRow("keypad 9") << int(Qt::Key_9) << true << "digit 9";
        QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << true << "separator";
        QTest::newRow("*") << int(Qt::Key_Asterisk) << false << "separator";
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << false << "backspace";
        QTest::newRow("space") << int(Qt::Key_Space) << false << "space";
        QTest::newRow("left") << int(Qt::Key_Left) << false << "left";
        QTest::newRow("up") << int(Qt::Key_Up) << false << "up";
        QTest::newRow("right") << int(Qt::Key_Right) << true << "right";
        QTest::newRow("down") << int(Qt::Key_Down) << false << "down";
        QTest::newRow("Czech row 0") << int(Qt::Key_Eacute) << false << "digit 0";
        QTest::newRow("Czech row 1") << int(Qt::Key_Plus) << false << "digit 1";
        QTest::newRow("Czech row 5") << 0x0158 << false << "digit 5";
        QTest::newRow("Czech row 9") << int(Qt::Key_Iacute) << false << "digit 9";
        QTest::newRow("letter") << int(Qt::Key_A) << false << "";
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << true << "";
    }
    void formulaKeyMeanings() {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(QString, meaning);
        using A = MrMode::KeyAction;
        const MrMode::FormulaKey k = MrMode::formulaKey(key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QString got;
        switch (k.action) {
            case A::Digit: got = QStringLiteral("digit %1").arg(k.digit); break;
            case A::Separator: got = QStringLiteral("separator"); break;
            case A::Backspace: got = QStringLiteral("backspace"); break;
            case A::Space: got = QStringLiteral("space"); break;
            case A::Left: got = QStringLiteral("left"); break;
            case A::Up: got = QStringLiteral("up"); break;
            case A::Right: got = QStringLiteral("right"); break;
            case A::Down: got = QStringLiteral("down"); break;
            case A::Insert: got = QStringLiteral("insert"); break;
            case A::Enter: got = QStringLiteral("enter"); break;
            case A::None: break;
        }
        QCOMPARE(got, meaning);
    }
};

VELORA_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
