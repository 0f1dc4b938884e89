// The painted text box beside a real read-only, frameless line edit: the
// same pixels, the same selection under the mouse, the same keys kept or
// passed on; its context menu and what assistive technology reads.
#include "support/testenv.h"
#include "controls/colors.h"
#include "controls/textbox.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

using namespace velora;

namespace {

// A window with the box under test, and which keys and shortcuts reached it.
struct Host : QWidget {
    // Filled by keys the focused child did not accept, since Qt then passes the event to the
    // parent widget. A key the child keeps for itself does not appear here.
    QStringList keysSeen;
    // Raised by the test's own QAction. A key that runs a shortcut is not delivered as a key
    // press, so it counts here and not in keysSeen.
    int shortcutsRun = 0;
    void keyPressEvent(QKeyEvent* e) override {
        // A modifier pressed alone reaches the window from a line edit too.
        const int k = e->key();
        if (k != Qt::Key_Control && k != Qt::Key_Shift && k != Qt::Key_Alt && k != Qt::Key_Meta)
            keysSeen << QKeySequence(e->keyCombination()).toString();
    }
};

// Copies the box's look but not its text or selection, so the box must have its font, colours,
// alignment and geometry before the call. The edit lands exactly on top of the box; a caller that
// shows both moves it. The parent owns it.
QLineEdit* lineEditLike(QWidget* parent, const TextBox& box) {
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setFrame(false);
    e->setTextMargins(0, 0, 0, 0);
    // A line edit shows the box's colours through its palette, its
    // selection alike with the window active or not.
    QPalette p = box.palette();
    p.setColor(QPalette::Base, toQColor(box.backColor()));
    p.setColor(QPalette::Text, toQColor(box.foreColor()));
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    e->setPalette(p);
    e->setFont(box.font());
    e->setAlignment(box.alignment());
    e->setGeometry(box.geometry());
    return e;
}

// The toolkit writes an item's key after a tab in its text.
QAction* actionFor(QMenu* menu, QKeySequence::StandardKey key) {
    // For Copy this is a tab and "Ctrl+C" where the platform writes it so. The tab is part of the
    // match, so a longer key such as "Ctrl+Shift+C" does not fit.
    const QString shown = u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    for (QAction* a : menu->actions())
        if (a->text().endsWith(shown)) return a;
    return nullptr;
}

// The popup is read right after sendEvent() returns, which needs a menu that opens without
// blocking; one run with exec() would hold the call until it closed. The result is null when no
// menu is open.
QMenu* openContextMenu(TextBox& box) {
    const QPoint at = box.rect().center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, box.mapToGlobal(at));
    QApplication::sendEvent(&box, &e);
    // activePopupWidget() may be a popup of another kind; the cast turns that into null as well.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

}  // namespace

class TestTextBox : public QObject {
    Q_OBJECT
private slots:
    void drawnAsLineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        // Alignments travel as int because the column is declared so; drawnAsLineEdit() turns them
        // back into Qt::Alignment.
        const int left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
        const QString sans = QStringLiteral("MS Sans Serif"), arial = QStringLiteral("Arial");
        QTest::newRow("name framed by blanks") << "  Železo  " << left << sans << 8.25 << 0 << 0;
        QTest::newRow("placeholder") << "  Německý název" << left << sans << 8.25 << 0 << 0;
        QTest::newRow("number on the right") << "55,845" << right << sans << 8.25 << 0 << 0;
        QTest::newRow("centred") << "1,8" << int(Qt::AlignHCenter | Qt::AlignVCenter) << arial << 10.0 << 0 << 0;
        // Start 2 and length 6 skip the two blanks and select "Ferrum", so the highlight begins
        // inside the text.
        QTest::newRow("selected inside") << "  Ferrum" << left << sans << 8.25 << 2 << 6;
        // The first four characters, "18,9", in a text set to the right: the highlight has to
        // follow the shifted text, not the left edge.
        QTest::newRow("selected on the right") << "18,9984032" << right << sans << 8.25 << 0 << 4;
        QTest::newRow("small face, accents") << "Schránka" << left << arial << 6.75 << 0 << 0;
        QTest::newRow("empty") << "" << left << sans << 8.25 << 0 << 0;
    }
    void drawnAsLineEdit() {
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QWidget window;
        window.resize(300, 60);
        auto* box = new TextBox(&window);
        box->setGeometry(10, 10, 107, 13);
        box->setBackColor(0xFFC0C0);
        box->setForeColor(0x003333AA);
        QFont font(face);
        font.setPointSizeF(points);
        box->setFont(font);
        box->setAlignment(Qt::Alignment(alignment));
        box->setText(text);
        // Created after the box has its colours, font and alignment, because lineEditLike() copies
        // them once and later changes to the box would not follow.
        QLineEdit* edit = lineEditLike(&window, *box);
        edit->move(10, 30);
        edit->setText(text);
        // Skipped for rows without a selection, so both widgets stay as setText() left them.
        if (selLength > 0) {
            box->setSelection(selStart, selLength);
            edit->setSelection(selStart, selLength);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(box->shownText(), text);
        // Each widget is rendered by itself, so their different places in the window do not
        // matter. The images must agree in size and in every pixel.
        QCOMPARE(box->grab().toImage(), edit->grab().toImage());
    }

    void dragSelectsAsLineEdit_data() {
        // Fractions of the 140 pixel width: 0.05 to 0.45 is a drag from x = 7 to x = 63, and 0.99
        // gives 139, the last pixel still inside.
        QTest::addColumn<double>("from");  // of the box's width
        QTest::addColumn<double>("to");
        QTest::newRow("rightwards from the start") << 0.05 << 0.45;
        QTest::newRow("leftwards to the start") << 0.6 << 0.0;
        QTest::newRow("past the end") << 0.2 << 0.99;
        QTest::newRow("no movement") << 0.3 << 0.3;
    }
    void dragSelectsAsLineEdit() {
        QFETCH(double, from);
        QFETCH(double, to);
        QWidget window;
        window.resize(300, 60);
        auto* box = new TextBox(&window);
        box->setGeometry(10, 10, 140, 13);
        box->setText(QStringLiteral("  Latinský název"));
        QLineEdit* edit = lineEditLike(&window, *box);
        edit->move(10, 30);
        edit->setText(box->text());
        // setText() leaves a line edit's cursor at the end, which can scroll a long text. From
        // position 0 both widgets start with the beginning of the text in view.
        edit->setCursorPosition(0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList selected;
        // The same gesture goes to both in turn. The casts give the braced list a single element
        // type, which the loop needs.
        for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(edit)}) {
            const int y = w->height() / 2;
            const QPoint a(qRound(from * w->width()), y), b(qRound(to * w->width()), y);
            QTest::mousePress(w, Qt::LeftButton, {}, a);
            // A stop halfway, so that the drag arrives as movement with the button held and not
            // just as a jump to the end point.
            QTest::mouseMove(w, (a + b) / 2);
            QTest::mouseMove(w, b);
            QTest::mouseRelease(w, Qt::LeftButton, {}, b);
        }
        QCOMPARE(box->selectedText(), edit->selectedText());
        // The row without movement has the same number twice and must select nothing; the others
        // must select something. Without this check two empty selections would pass as equal.
        QCOMPARE(box->hasSelectedText(), from != to);
        QCOMPARE(box->grab().toImage(), edit->grab().toImage());
    }

    void keysAsFromLineEdit_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("letter") << int(Qt::Key_F) << 0;
        QTest::newRow("capital") << int(Qt::Key_F) << int(Qt::ShiftModifier);
        QTest::newRow("digit") << int(Qt::Key_3) << 0;
        QTest::newRow("left") << int(Qt::Key_Left) << 0;
        QTest::newRow("right with shift") << int(Qt::Key_Right) << int(Qt::ShiftModifier);
        QTest::newRow("home") << int(Qt::Key_Home) << 0;
        QTest::newRow("end") << int(Qt::Key_End) << 0;
        QTest::newRow("up") << int(Qt::Key_Up) << 0;
        QTest::newRow("down") << int(Qt::Key_Down) << 0;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << 0;
        QTest::newRow("escape") << int(Qt::Key_Escape) << 0;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << int(Qt::ControlModifier);
        QTest::newRow("plus") << int(Qt::Key_Plus) << 0;
        const int ctrl = int(Qt::ControlModifier), shift = int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << ctrl;
        QTest::newRow("Ctrl+Shift+Left") << int(Qt::Key_Left) << (ctrl | shift);
        QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << ctrl;
        QTest::newRow("Ctrl+End") << int(Qt::Key_End) << ctrl;
        QTest::newRow("Ctrl+Shift+Home") << int(Qt::Key_Home) << (ctrl | shift);
        QTest::newRow("Ctrl+Shift+Right") << int(Qt::Key_Right) << (ctrl | shift);
        QTest::newRow("Shift+End") << int(Qt::Key_End) << shift;
        // From here on most keys would edit a writable field. What a read-only line edit does with
        // them is not written down here; the real one is asked in the test.
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0;
        QTest::newRow("delete") << int(Qt::Key_Delete) << 0;
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl;
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl;
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << ctrl;
        QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << ctrl;
        QTest::newRow("Insert") << int(Qt::Key_Insert) << 0;
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << shift;
        QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << ctrl;
    }
    // No expected value is stored per key: the line edit's own behaviour in the same window is the
    // reference, so the test follows the toolkit if that changes.
    void keysAsFromLineEdit() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const QKeySequence pressed{QKeyCombination(Qt::KeyboardModifiers(modifiers), Qt::Key(key))};
        // What the window sees of the key, with the box or with a line edit focused.
        auto seen = [&](bool painted) {
            Host window;
            window.resize(300, 60);
            auto* shortcut = new QAction(&window);
            // The window claims the very key being pressed. Qt first offers it to the focused
            // widget as a shortcut override; if the widget accepts, the shortcut does not run and
            // the widget gets the key press.
            shortcut->setShortcut(pressed);
            window.addAction(shortcut);
            connect(shortcut, &QAction::triggered, &window, [&window] { ++window.shortcutsRun; });
            auto* box = new TextBox(&window);
            box->setGeometry(10, 10, 140, 13);
            box->setText(QStringLiteral("  Ferrum"));
            QWidget* focused = box;
            // The box is made in both runs because the line edit takes its look from it. Here it
            // is hidden, leaving the edit as the one to receive the key.
            if (!painted) {
                QLineEdit* edit = lineEditLike(&window, *box);
                edit->setText(box->text());
                box->hide();
                focused = edit;
            }
            window.show();
            window.activateWindow();
            // Unequal for the two, so the comparison fails.
            if (!QTest::qWaitForWindowActive(&window)) return QStringLiteral("inactive window %1").arg(painted);
            focused->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            return QStringLiteral("%1 key, %2 shortcut").arg(window.keysSeen.size()).arg(window.shortcutsRun);
        };
        QCOMPARE(seen(true), seen(false));
    }

    void activationKeysClick_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0;
        // The keypad's Enter is a different key code from Return and carries a modifier, so a box
        // that tests for Key_Return without modifiers would miss it.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << 0;
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
    }
    void activationKeysClick() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Host window;
        auto* box = new TextBox(&window);
        box->setText(QStringLiteral("26"));
        int clicks = 0;
        connect(box, &TextBox::clicked, &window, [&clicks] { ++clicks; });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // keyClick() sends a press and a release, so a box that acted on both would count 2.
        QCOMPARE(clicks, 1);
        // The box must also keep the key; otherwise the window would act on Enter or Space a
        // second time.
        QVERIFY(window.keysSeen.isEmpty());
    }

    void contextMenuCopiesAndSelectsAll() {
        QWidget window;
        auto* box = new TextBox(&window);
        box->setGeometry(10, 10, 140, 13);
        box->setText(QStringLiteral("  Ferrum"));
        // Leaves out the two leading blanks, so a copy of the selection, "Ferrum", can be told
        // from a copy of the whole text.
        box->setSelection(2, 6);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The clipboard outlives a test, so it is emptied first; text left there earlier could
        // otherwise pass for the copied one.
        QApplication::clipboard()->clear();
        // Chosen by a click, as a user chooses it: the menu hides first, then runs the item.
        auto choose = [&](QKeySequence::StandardKey key) {
            QMenu* menu = openContextMenu(*box);
            if (!menu) return false;
            QAction* a = actionFor(menu, key);
            if (!a || !a->isEnabled()) return false;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return QApplication::activePopupWidget() == nullptr;
        };
        QVERIFY(choose(QKeySequence::Copy));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Ferrum"));
        // Copying must leave the selection as it was, though the menu took the focus in between.
        QCOMPARE(box->selectedText(), QStringLiteral("Ferrum"));
        QVERIFY(choose(QKeySequence::SelectAll));
        // Select All takes in the leading blanks as well, unlike the selection made above.
        QCOMPARE(box->selectedText(), box->text());
        // The line edit made for the menu goes with it.
        QTRY_VERIFY(!box->findChild<QLineEdit*>());
    }

    void readAsReadOnlyText() {
        QWidget window;
        auto* box = new TextBox(&window);
        box->setAccessibleName(QStringLiteral("Latinský název"));
        box->setText(QStringLiteral("  Ferrum"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Qt keeps and owns this interface, so the test does not delete it.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
        QVERIFY(a);
        // The role is the one for text fields in general; that the text cannot be changed is told
        // by the readOnly state below.
        QCOMPARE(a->role(), QAccessible::EditableText);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Latinský název"));
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral("  Ferrum"));
        QVERIFY(a->state().readOnly);
        QVERIFY(a->state().focusable);
        QAccessibleTextInterface* t = a->textInterface();
        QVERIFY(t);
        QCOMPARE(t->characterCount(), 8);
        // The end offset is exclusive: 2 to 8 gives the six letters after the two blanks.
        QCOMPARE(t->text(2, 8), QStringLiteral("Ferrum"));
        QCOMPARE(t->selectionCount(), 0);
        box->setSelection(2, 3);
        QCOMPARE(t->selectionCount(), 1);
        // Started at -1, which is no valid offset, so a call that left them untouched would fail
        // the checks.
        int start = -1, end = -1;
        t->selection(0, &start, &end);
        QCOMPARE(start, 2);
        // The end comes from start plus length, 2 + 3 = 5, and is one past the last selected
        // character.
        QCOMPARE(end, 5);
        // A new text reads at once, without a selection left from the old one.
        box->setText(QStringLiteral("  Iron"));
        // Read through the interface fetched before the change, so it must look at the box anew
        // and not hold a copy of the old text.
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral("  Iron"));
        QCOMPARE(t->selectionCount(), 0);
    }
};

VELORA_TEST_MAIN(TestTextBox)
#include "tst_textbox.moc"
