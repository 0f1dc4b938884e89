// The window's keyboard: the find by symbol, the arrow keys of the names and
// configuration modes, and the formula keys of the Mr mode.
#include "chem/mrview.h"
#include "support/testenv.h"
#include "window/controls/framebox.h"
#include "window/controls/label.h"
#include "window/controls/textbox.h"
#include "window/nazvy.h"

#include <QAction>
#include <QClipboard>
#include <QKeyEvent>

using namespace velora;

namespace {

// The window itself stands in when no widget has the focus. Callers ask again for every event,
// because handling one key may move the focus and the next event has to follow it.
QWidget* target(Ordaxo& w) { return QApplication::focusWidget() ? QApplication::focusWidget() : &w; }

// Sends one press and release. Latin-1 keys and the special keys, which start at Key_Escape, go
// through QTest; a key between the two ranges, such as 0x011A, takes the path by hand below.
void press(Ordaxo& w, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    if (key <= 0xFF || key >= Qt::Key_Escape) {
        QTest::keyClick(target(w), key, mods);
        return;
    }
    // A letter outside Latin-1 (the Czech main row): the events by hand.
    const QString text(QChar(char16_t(key)).toLower());
    // Both events can live on the stack because sendEvent() delivers at once and takes no
    // ownership. postEvent() would need them on the heap.
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target(w), &down);
    // The target is looked up anew here: if the press moved the focus, the release goes to the new
    // holder, as with a real keyboard.
    QApplication::sendEvent(target(w), &up);
}

// Types characters as the keyboard does: a press with the text, then the release.
void type(Ordaxo& w, const QString& text) {
    // toLatin1() turns a character outside Latin-1 into 0, so the text must stay within Latin-1.
    // Letters such as the Czech ones need press() instead.
    for (QChar c : text) QTest::keyClick(target(w), c.toLatin1());
}

// Returns the proton numbers in ascending order. Comparing the result with a one-element list
// therefore checks two things at once: that the expected cell has the colour, and that no other
// cell has it.
QList<int> cellsIn(const Ordaxo& w, Barva colour) {
    QList<int> out;
    for (int z = 1; z <= 109; ++z)
        if (w.Z[z]->backColor() == colour) out << z;
    return out;
}

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row too, ahead of the window's creation, so that masses are written
    // with the decimal comma the expected texts use.
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void arrowKeys_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");  // the same as from: no move
        // The columns hold int, and QtTest checks the type of each streamed value against its
        // column when the table is built. Plain Qt::Key values would not match, hence the int
        // constants here and the int() casts in the other tables.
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
        // Subtracting a period's length would be wrong here: 21 - 18 is lithium and 30 - 18 is
        // magnesium, yet neither stands above the starting cell. The same holds for cerium, where
        // 58 - 18 would give zirconium.
        QTest::newRow("up from scandium stays") << 21 << up << 21;
        QTest::newRow("up from zinc stays") << 30 << up << 30;
        QTest::newRow("up from cerium stays") << 58 << up << 58;
        QTest::newRow("up from lutetium stays") << 71 << up << 71;
        QTest::newRow("down from hydrogen to lithium") << 1 << down << 3;
        QTest::newRow("down from helium to neon") << 2 << down << 10;
        QTest::newRow("down from magnesium to calcium") << 12 << down << 20;
        QTest::newRow("down from aluminium to gallium") << 13 << down << 31;
        // Down keeps to the column, so the step varies: 26 to 44 is 18, while 40 to 72 and 77 to
        // 109 are 32, because the lanthanides lie between. Yttrium still moves by 18, to
        // lanthanum.
        QTest::newRow("down from iron to ruthenium") << 26 << down << 44;
        QTest::newRow("down from yttrium to lanthanum") << 39 << down << 57;
        QTest::newRow("down from zirconium to hafnium") << 40 << down << 72;
        QTest::newRow("down from lanthanum to actinium") << 57 << down << 89;
        QTest::newRow("down from cerium to thorium") << 58 << down << 90;
        QTest::newRow("down from iridium to meitnerium") << 77 << down << 109;
        // 78 + 32 would be 110 and 88 + 32 would be 120, both past the last cell, 109, so the
        // selection stays.
        QTest::newRow("down from platinum stays") << 78 << down << 78;
        QTest::newRow("down from radium stays") << 88 << down << 88;
        // Left and right follow the proton number and not the row of the table: 2 goes to 3
        // although lithium starts a new period. They stop at 1 and 109 without wrapping round.
        QTest::newRow("right through the numbers") << 2 << right << 3;
        QTest::newRow("right from meitnerium stays") << 109 << right << 109;
        QTest::newRow("left through the numbers") << 57 << left << 56;
        QTest::newRow("left from hydrogen stays") << 1 << left << 1;
    }
    void arrowKeys() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        // Every row runs in both modes that take arrow keys, each time with a new window, so no
        // selection carries over from the first mode to the second.
        for (Stav mode : {Stav::Nazvy, Stav::Eln}) {
            test::TestEnv env;
            auto w = env.makeWindow();
            w->item(mode)->trigger();
            QTest::mouseClick(w->Z[from], Qt::LeftButton);
            press(*w, Qt::Key(key));
            // QCOMPARE wants both sides of the same type, hence the cast to the qint16 of ProtonC.
            QCOMPARE(w->ProtonC, qint16(to));
            // The colour is compared in the names mode alone. There the destination must be the
            // one cell in BgrA, which also catches an old cell left coloured after a move, or a
            // colour lost when the key does not move.
            if (mode == Stav::Nazvy) QCOMPARE(cellsIn(*w, w->nast.BgrA), QList<int>{to});
        }
    }

    void keypadArrowsMoveToo() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(w->Z[1], Qt::LeftButton);
        // Qt marks arrows from the numeric pad with KeypadModifier, and the move must not depend
        // on it. The plain Up that follows takes the selection back from 3 to 1.
        press(*w, Qt::Key_Down, Qt::KeypadModifier);
        QCOMPARE(w->ProtonC, qint16(3));
        press(*w, Qt::Key_Up);
        QCOMPARE(w->ProtonC, qint16(1));
    }

    // With nothing shown yet, a key brings up ruthenium, whether it is an arrow, a digit or a bare
    // Shift. Right is the exception: from 0 it lands on 1, hydrogen.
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
        // The rows hold for the state before a first element, so this is checked before the key is
        // sent.
        QCOMPARE(w->ProtonC, qint16(0));
        press(*w, Qt::Key(key));
        QCOMPARE(w->ProtonC, qint16(shown));
        QCOMPARE(w->nazvy->text(1)->text(), w->strNazvy[shown]);
    }

    // One window passes through all three modes, so the 26 must survive both the keys and each
    // change of mode.
    void arrowsOnlyInNamesAndConfiguration() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(w->Z[26], Qt::LeftButton);
        for (QAction* a : {w->mnuOx, w->mnuMr, w->mnuVl}) {
            a->trigger();
            press(*w, Qt::Key_Down);
            press(*w, Qt::Key_Right);
            QCOMPARE(w->ProtonC, qint16(26));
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
        // A symbol has at most two letters. After "Fe" the "x" opens a new search, which matches
        // nothing, and the iron found a key earlier must lose its colour.
        QTest::newRow("a third letter starts again") << "Fex" << 0 << "Najít: X";
        QTest::newRow("no such symbol") << "Cx" << 0 << "Najít: Cx";
        QTest::newRow("digits are ignored") << "F5e" << 26 << "Najít: Fe";
        // The same restart with a match: "Na" is complete, so "H" stands alone and selects
        // hydrogen.
        QTest::newRow("H finds hydrogen") << "NaH" << 1 << "Najít: H";
    }
    void find() {
        QFETCH(QString, typed);
        QFETCH(int, selected);
        QFETCH(QString, panel);
        test::TestEnv env;
        auto w = env.makeWindow();
        // Mercury serves two purposes. Rows without a match prove that the old selection is
        // cleared, and since an element has been shown, the key release does not bring up
        // ruthenium, which would colour cell 44.
        QTest::mouseClick(w->Z[80], Qt::LeftButton);  // something selected before
        type(*w, typed);
        QCOMPARE(cellsIn(*w, w->nast.BgrA), selected ? QList<int>{selected} : QList<int>{});
        // Without a match only the colours and the panel are compared; what ProtonC then holds is
        // left open.
        if (selected) QCOMPARE(w->ProtonC, qint16(selected));
        QVERIFY(w->Frame->isVisible());
        QVERIFY(w->Text8->isVisible());
        QCOMPARE(w->Text8->text(), panel);
    }

    void findClearsLitCells() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::hover(w->Perioda[4]);
        // Proves that hovering lit some cells; otherwise the last check would hold even if the
        // search cleared nothing. "J" is no symbol, so the clearing does not depend on a match.
        QVERIFY(!cellsIn(*w, w->nast.BgrT).isEmpty());
        type(*w, QStringLiteral("J"));
        QVERIFY(cellsIn(*w, w->nast.BgrT).isEmpty());
    }

    void findRightAfterStart() {
        // No element shown yet: "J" finds nothing, its release shows ruthenium.
        test::TestEnv env;
        auto w = env.makeWindow();
        type(*w, QStringLiteral("J"));
        QCOMPARE(w->Text8->text(), QStringLiteral("Najít: J"));
        QCOMPARE(w->ProtonC, qint16(44));
        QCOMPARE(cellsIn(*w, w->nast.BgrA), QList<int>{44});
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
        QVERIFY(w->Frame->isVisible());
        // The four keys of the table end the search alike, and both the frame and its text box
        // must be hidden explicitly: isHidden() is not true merely because a parent is hidden.
        press(*w, Qt::Key(key));
        QVERIFY(w->Frame->isHidden());
        QVERIFY(w->Text8->isHidden());
        // The letters are forgotten: "e" starts a new search.
        type(*w, QStringLiteral("e"));
        QCOMPARE(w->Text8->text(), QStringLiteral("Najít: E"));
    }

    void findInOtherModes() {
        test::TestEnv env;
        auto w = env.makeWindow();
        w->mnuVl->trigger();
        type(*w, QStringLiteral("Au"));
        QCOMPARE(w->ProtonC, qint16(79));
        QCOMPARE(w->Text8->text(), QStringLiteral("Najít: Au"));
    }

    // The Mr mode leaves letters without effect, so the formula, the sum in Text8 and ProtonC keep
    // their starting values. Not even ruthenium appears on a key release there.
    void noFindInTheMrModeOrWhileAQuestionWaits() {
        test::TestEnv env;
        auto w = env.makeWindow();
        w->mnuMr->trigger();
        type(*w, QStringLiteral("Fe"));
        QCOMPARE(w->mr->formula().mr(), 0);
        QCOMPARE(w->Text8->text(), QStringLiteral("0"));
        QCOMPARE(w->ProtonC, qint16(0));
        // Back in the names mode a search would work, so the nonzero T set next is what holds it
        // off. The key release still acts, which is why ruthenium gets selected.
        w->mnuNazvy->trigger();
        w->T = 5;
        type(*w, QStringLiteral("Fe"));
        QVERIFY(w->Frame->isHidden());
        QCOMPARE(cellsIn(*w, w->nast.BgrA), QList<int>{44});  // the release's ruthenium
        w->T = 0;
    }

    void menuAccessKeysFindNothing() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(w->Z[26], Qt::LeftButton);
        // A plain F would open the panel and select fluorine. With Alt the letter belongs to the
        // menu, so iron stays selected and the panel stays hidden.
        press(*w, Qt::Key_F, Qt::AltModifier);
        QVERIFY(w->Frame->isHidden());
        QCOMPARE(w->ProtonC, qint16(26));
    }

    // The words in "before" are separated by spaces: a lone digit, star or bracket is a formula
    // button, the rest are element symbols. The keypad flag applies to all keys of its row.
    void formulaKeys_data() {
        QTest::addColumn<QString>("before");  // cells and formula buttons clicked first
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("mr");
        const QList<int> digit2 = {Qt::Key_2};
        QTest::newRow("main-row digit") << "H" << digit2 << false << "H2" << "2,015880";
        QTest::newRow("keypad digit") << "H" << digit2 << true << "H2" << "2,015880";
        // 0x011A is the Czech letter on the key of 2. It lies above Latin-1, so press() builds its
        // events by hand, and the result must equal that of a plain 2.
        QTest::newRow("Czech main row: the key of 2") << "H" << QList<int>{0x011A} << false << "H2" << "2,015880";
        QTest::newRow("keyboard 0 is a count of 0") << "H" << QList<int>{Qt::Key_0} << false << "H0" << "0,000000";
        // The zero stays in the caption but the count reads as 2, giving 2 x 1,007940 = 2,015880.
        QTest::newRow("keyboard 0 then 2") << "H" << QList<int>{Qt::Key_0, Qt::Key_2} << false << "H02" << "2,015880";
        QTest::newRow("typed factor 0") << "( H )" << QList<int>{Qt::Key_0, Qt::Key_0} << true << "(H)00"
                                        << "0,000000";
        // One Backspace takes the whole factor together with its closing bracket, so "(H)00"
        // becomes "(H" and the mass goes from zero back to that of one hydrogen.
        QTest::newRow("its Backspace restores") << "( H )" << QList<int>{Qt::Key_0, Qt::Key_0, Qt::Key_Backspace}
                                                << false << "(H" << "1,007940";
        // Three clicks on hydrogen are gathered into a count of 3, and Backspace removes that
        // count as a whole, not one atom at a time.
        QTest::newRow("Backspace over H3") << "H H H" << QList<int>{Qt::Key_Backspace} << false << "H"
                                           << "1,007940";
        QTest::newRow("Backspace on an empty formula") << "" << QList<int>{Qt::Key_Backspace} << false << ""
                                                      << "0";
        // The 5 after the separator multiplies what is still to come, so the sum remains that of
        // CuSO4 alone.
        QTest::newRow("keypad separator") << "Cu S O 4" << QList<int>{Qt::Key_Asterisk, Qt::Key_5} << true
                                          << "CuSO4*5" << "159,608600";
        QTest::newRow("main separator key") << "Cu S O 4" << QList<int>{Qt::Key_Asterisk, Qt::Key_5} << false
                                            << "CuSO4*5" << "159,608600";
        // The second space in a row is dropped: two presses leave one blank in the caption.
        QTest::newRow("space") << "H" << QList<int>{Qt::Key_Space, Qt::Key_Space} << false << "H " << "1,007940";
        QTest::newRow("letters do nothing") << "H" << QList<int>{Qt::Key_A, Qt::Key_Z, Qt::Key_Up} << false << "H"
                                            << "1,007940";
        // The digit adds nothing to the caption, yet the sum is rewritten as "0,000000". Backspace
        // on an empty formula, above, leaves the initial "0" alone.
        QTest::newRow("digits on an empty formula") << "" << QList<int>{Qt::Key_3} << false << "" << "0,000000";
    }
    void formulaKeys() {
        QFETCH(QString, before);
        QFETCH(QList<int>, keys);
        QFETCH(bool, keypad);
        QFETCH(QString, caption);
        QFETCH(QString, mr);
        // The position in this string is the number of the formula button: digits stand at their
        // own value, then the star at 10, the round brackets at 11 and 12 and the square ones at
        // 13 and 14. Reordering it would click the wrong buttons.
        static const QString buttons = QStringLiteral("0123456789*()[]");
        test::TestEnv env;
        auto w = env.makeWindow();
        w->mnuMr->trigger();
        for (const QString& word : before.split(u' ', Qt::SkipEmptyParts)) {
            // The length alone does not decide, since "H" or "S" is one character too; it must
            // also be found among the buttons. Otherwise the cell whose symbol equals the word is
            // clicked.
            if (word.size() == 1 && buttons.contains(word))
                QTest::mouseClick(w->mr->zn(int(buttons.indexOf(word))), Qt::LeftButton);
            else
                for (int z = 1; z <= 109; ++z)
                    if (Znacka(z) == word) QTest::mouseClick(w->Z[z], Qt::LeftButton);
        }
        for (int k : keys) press(*w, Qt::Key(k), keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(w->mr->Vzorec->caption(), caption);
        QCOMPARE(w->Text8->text(), mr);
        QVERIFY(env.boxes.isEmpty());
    }

    // The expected values are Windows virtual-key codes where one exists for the key, and 0 marks
    // a key the function does not map. Digits differ by origin, 48 to 57 on the main row and 96 to
    // 105 on the keypad, while an arrow has one code with or without the keypad flag.
    void keyCodes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("code");
        QTest::newRow("0") << int(Qt::Key_0) << false << 48;
        QTest::newRow("9") << int(Qt::Key_9) << false << 57;
        QTest::newRow("keypad 0") << int(Qt::Key_0) << true << 96;
        QTest::newRow("keypad 9") << int(Qt::Key_9) << true << 105;
        QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << true << 106;
        QTest::newRow("*") << int(Qt::Key_Asterisk) << false << 42;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << false << 8;
        QTest::newRow("space") << int(Qt::Key_Space) << false << 32;
        QTest::newRow("left") << int(Qt::Key_Left) << false << 37;
        QTest::newRow("up") << int(Qt::Key_Up) << false << 38;
        QTest::newRow("right") << int(Qt::Key_Right) << true << 39;
        QTest::newRow("down") << int(Qt::Key_Down) << false << 40;
        // On the Czech main row this letter sits on the key of 0, so it yields the same 48 as
        // Key_0.
        QTest::newRow("Czech row 0") << int(Qt::Key_Eacute) << false << 48;
        QTest::newRow("letter") << int(Qt::Key_A) << false << 0;
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << true << 0;
    }
    void keyCodes() {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(int, code);
        QCOMPARE(windowsKeyCode(key, keypad ? Qt::KeypadModifier : Qt::NoModifier), code);
    }
};

VELORA_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
