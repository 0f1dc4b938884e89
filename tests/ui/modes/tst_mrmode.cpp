// The Mr mode on the real window: entry and leaving, formulas entered by
// clicks on cells and formula buttons with the Mr on the system clipboard,
// the buttons' hover and focus, the clear button, the slot limit, the font
// rule, the colour of the buttons, quick clicks on the cells (counted here,
// not in the tests), an Mr too wide for its box, and a seeded walk of clicks
// and keys.
#include "modes/mrmode.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "window/choosers.h"
#include "support/controls.h"
#include "support/testenv.h"
#include <QTimer>
#include "controls/tableview.h"

#include <QAction>
#include <QClipboard>
#include <QHelpEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolTip>
#include <QWindow>
#include <random>

using namespace velora;

namespace {

using test::control;

QString clip() { return QApplication::clipboard()->text(); }

QByteArray numbered(const char* name, int n) { return QByteArray(name) + QByteArray::number(n); }
test::TablePiece cell(const MainWindow& w, int z) { return test::cell(w, z); }
Button* formulaButton(const MainWindow& w, int n) { return control<Button>(&w, numbered("Zn", n).constData()); }
Label* formulaLabel(const MainWindow& w) { return control<Label>(&w, "Vzorec"); }
Button* clearButton(const MainWindow& w) { return control<Button>(&w, "MrCl"); }
TextBox* mrBox(const MainWindow& w) { return control<TextBox>(&w, "Text8"); }
QAction* item(const MainWindow& w, const char* name) { return control<QAction>(&w, name); }
const MrMode& mrMode(const MainWindow& w) { return *w.findChild<MrMode*>(); }

int cellOf(const QString& symbol) {
    for (int z = 1; z <= ElementCount; ++z)
        if (elementSymbol(z) == symbol) return z;
    return 0;
}

// Words: an element symbol clicks its cell, a digit, "*" or a bracket clicks
// the formula button with that caption.
void enter(MainWindow& w, const QString& script) {
    static const QString buttons = QStringLiteral("0123456789*()[]");
    for (const QString& word : script.split(u' ', Qt::SkipEmptyParts)) {
        if (word.size() == 1 && buttons.contains(word)) {
            QTest::mouseClick(formulaButton(w, int(buttons.indexOf(word))), Qt::LeftButton);
        } else {
            const int z = cellOf(word);
            QVERIFY2(z > 0, qPrintable(word));
            QTest::mouseClick(cell(w, z), Qt::LeftButton);
        }
    }
}

void keyRelease(MainWindow& w, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    QTest::keyClick(target, key, mods);
}

// n quick clicks on a cell through the window system, which turns the
// second click of each pair into a double click.
void quickClicks(MainWindow& w, const test::TablePiece& cell, int n) {
    QWindow* win = w.windowHandle();
    const QPoint at = win->mapFromGlobal(cell.mapToGlobal(cell.rect().center()));
    for (int k = 0; k + 1 < n; k += 2) QTest::mouseDClick(win, Qt::LeftButton, {}, at);
    if (n % 2) QTest::mouseClick(win, Qt::LeftButton, {}, at);
}

// Key events carrying the text, accents included.
void typeText(QWidget* wd, const QString& text) {
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, wd, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, wd, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

std::unique_ptr<MainWindow> mrWindow(test::TestEnv& env) {
    auto w = env.makeWindow();
    item(*w, "mnuMr")->trigger();
    return w;
}

}  // namespace

class TestMrMode : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    // Without the mouse: the arrows mark a cell, Enter or Insert adds it.
    void keyboardBuildsAFormula() {
        test::TestEnv env;
        auto w = mrWindow(env);
        const Settings& s = w->settings();
        w->focusSink();
        keyRelease(*w, Qt::Key_Down);  // the first arrow marks hydrogen
        QCOMPARE(cell(*w, 1)->backColor(), s.litCell);
        keyRelease(*w, Qt::Key_Down);  // lithium
        keyRelease(*w, Qt::Key_Right);  // beryllium
        QCOMPARE(cell(*w, 1)->backColor(), s.cellBackground);
        QCOMPARE(cell(*w, 4)->backColor(), s.litCell);
        keyRelease(*w, Qt::Key_Down);  // magnesium
        keyRelease(*w, Qt::Key_Return);
        keyRelease(*w, Qt::Key_Up);  // beryllium
        keyRelease(*w, Qt::Key_Right);
        keyRelease(*w, Qt::Key_Right);
        keyRelease(*w, Qt::Key_Right);
        keyRelease(*w, Qt::Key_Right);  // oxygen
        keyRelease(*w, Qt::Key_Insert);
        QCOMPARE(formulaLabel(*w)->caption(), QStringLiteral("MgO"));
        QCOMPARE(clip(), QStringLiteral("40,304400"));
        // Leaving takes the mark away (the properties mode repaints nothing itself).
        item(*w, "mnuVl")->trigger();
        QCOMPARE(cell(*w, 8)->backColor(), s.cellBackground);
    }

    void enterOnAFocusedButtonPressesOnlyTheButton() {
        test::TestEnv env;
        auto w = mrWindow(env);
        w->focusSink();
        keyRelease(*w, Qt::Key_Right);  // hydrogen marked
        keyRelease(*w, Qt::Key_Return);
        QCOMPARE(formulaLabel(*w)->caption(), QStringLiteral("H"));
        formulaButton(*w, 2)->setFocus(Qt::TabFocusReason);
        keyRelease(*w, Qt::Key_Return);
        QCOMPARE(formulaLabel(*w)->caption(), QStringLiteral("H2"));
    }

    void entryShowsTheCalculator() {
        test::TestEnv env;
        auto w = env.makeWindow();
        const Settings& s = w->settings();
        QTest::mouseClick(cell(*w, 26), Qt::LeftButton);  // iron selected in the names mode
        QCOMPARE(cell(*w, 26)->backColor(), s.selectedCell);
        item(*w, "mnuMr")->trigger();
        QVERIFY(!item(*w, "mnuMr")->isEnabled());
        QVERIFY(formulaLabel(*w)->isVisible());
        QCOMPARE(formulaLabel(*w)->caption(), QString());
        QVERIFY(control<FrameBox>(w.get(), "Frame")->isVisible());
        QVERIFY(mrBox(*w)->isVisible());
        QCOMPARE(mrBox(*w)->text(), QStringLiteral("0"));
        QCOMPARE(mrBox(*w)->toolTip(), QString());
        QVERIFY(clearButton(*w)->isVisible());
        const QString captions = QStringLiteral("0123456789*()[]");
        for (int n = 0; n < 15; ++n) {
            QVERIFY(formulaButton(*w, n)->isVisible());
            QCOMPARE(formulaButton(*w, n)->caption(), QString(captions[n]));
            QCOMPARE(formulaButton(*w, n)->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(formulaButton(*w, n)->backColor(), s.cellBackground);
        }
        QCOMPARE(cell(*w, 26)->backColor(), s.cellBackground);
        QCOMPARE(w->model().lastElement().protonNumber, 26);  // entry looks nothing up for the window
        QCOMPARE(cell(*w, 1)->toolTip(), QStringLiteral("  Vodík   - 1,00794 "));
        QCOMPARE(cell(*w, 43)->toolTip(), QStringLiteral("  Technecium   - 98 "));
        // The click does not colour the cell in this mode.
        QTest::mouseClick(cell(*w, 8), Qt::LeftButton);
        QCOMPARE(cell(*w, 8)->backColor(), s.cellBackground);
    }

    void leavingEmptiesTheFormula() {
        test::TestEnv env;
        auto w = mrWindow(env);
        enter(*w, QStringLiteral("Ca ( O H ) 2"));
        QCOMPARE(formulaLabel(*w)->caption(), QStringLiteral("Ca(OH)2"));
        item(*w, "mnuEln")->trigger();
        QVERIFY(formulaLabel(*w)->isHidden());
        QVERIFY(clearButton(*w)->isHidden());
        for (int n = 0; n < 15; ++n) QVERIFY(formulaButton(*w, n)->isHidden());
        QVERIFY(mrBox(*w)->isHidden());
        QCOMPARE(cell(*w, 1)->toolTip(), QStringLiteral("  Vodík  "));
        QCOMPARE(mrMode(*w).formula().slotsInUse(), 0);
        item(*w, "mnuMr")->trigger();
        QCOMPARE(formulaLabel(*w)->caption(), QString());
        QCOMPARE(mrBox(*w)->text(), QStringLiteral("0"));
        enter(*w, QStringLiteral("O"));
        QCOMPARE(formulaLabel(*w)->caption(), QStringLiteral("O"));
        QCOMPARE(clip(), QStringLiteral("15,999400"));
    }

    void formulasOnTheClipboard_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("mr");
        QTest::newRow("Ca(OH)2 cs") << "cs_CZ" << "Ca ( O H ) 2" << "Ca(OH)2" << "74,092680";
        QTest::newRow("Ca(OH)2 en") << "en_US" << "Ca ( O H ) 2" << "Ca(OH)2" << "74.092680";
        QTest::newRow("(NH4)2SO4 cs") << "cs_CZ" << "( N H H H H ) 2 S O 4" << "(NH4)2SO4" << "132,139520";
        QTest::newRow("Al2(SO4)3 en") << "en_US" << "Al 2 ( S O 4 ) 3" << "Al2(SO4)3" << "342.150876";
        QTest::newRow("Ca3(PO4)2 cs") << "cs_CZ" << "Ca 3 ( P O 4 ) 2" << "Ca3(PO4)2" << "310,176722";
        QTest::newRow("MgSO4*7H2O en") << "en_US" << "Mg S O 4 * 7 H 2 O" << "MgSO4*7H2O" << "246.474560";
        QTest::newRow("2H2O cs") << "cs_CZ" << "2 H 2 O" << "2H2O" << "36,030560";
        QTest::newRow("K3[Fe(CN)6] en") << "en_US" << "K 3 [ Fe ( C N ) 6 ]" << "K3[Fe(CN)6]" << "329.244300";
        QTest::newRow("thousands cs") << "cs_CZ" << "U 5" << "U5" << QStringLiteral("1\u00A0190,144550");
        QTest::newRow("thousands en") << "en_US" << "U 5" << "U5" << "1,190.144550";
    }
    void formulasOnTheClipboard() {
        QFETCH(QString, locale);
        QFETCH(QString, script);
        QFETCH(QString, caption);
        QFETCH(QString, mr);
        QLocale::setDefault(QLocale(locale));
        test::TestEnv env;
        auto w = mrWindow(env);
        enter(*w, script);
        QCOMPARE(formulaLabel(*w)->caption(), caption);
        QCOMPARE(mrBox(*w)->text(), mr);
        QCOMPARE(clip(), mr);
        // A click on the panel copies the Mr again and keeps it shown.
        QApplication::clipboard()->setText(QStringLiteral("elsewhere"));
        QTest::mouseClick(mrBox(*w), Qt::LeftButton);
        QCOMPARE(clip(), mr);
        QCOMPARE(mrBox(*w)->text(), mr);
        QVERIFY(control<FrameBox>(w.get(), "Frame")->isVisible());
    }

    void bracketOnlyAppends() {
        test::TestEnv env;
        auto w = mrWindow(env);
        enter(*w, QStringLiteral("H 1"));
        QCOMPARE(clip(), QStringLiteral("1,007940"));
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        enter(*w, QStringLiteral("("));
        QCOMPARE(formulaLabel(*w)->caption(), QStringLiteral("H1("));
        QCOMPARE(clip(), QStringLiteral("kept"));
        enter(*w, QStringLiteral("O"));
        QCOMPARE(formulaLabel(*w)->caption(), QStringLiteral("H(O"));
    }

    void buttonsLightUnderThePointer() {
        test::TestEnv env;
        auto w = mrWindow(env);
        const Settings& s = w->settings();
        test::hover(formulaButton(*w, 3));
        QCOMPARE(formulaButton(*w, 3)->backColor(), s.litCell);
        test::hover(formulaButton(*w, 12));
        QCOMPARE(formulaButton(*w, 3)->backColor(), s.cellBackground);
        QCOMPARE(formulaButton(*w, 12)->backColor(), s.litCell);
        test::hover(w->clientArea(), QPoint(3, 340));
        QCOMPARE(formulaButton(*w, 12)->backColor(), s.cellBackground);
        // Onto a cell straight from a button: nothing lights, the button goes back.
        test::hover(formulaButton(*w, 5));
        test::hover(cell(*w, 26));
        QCOMPARE(formulaButton(*w, 5)->backColor(), s.cellBackground);
        QCOMPARE(cell(*w, 26)->backColor(), s.cellBackground);
        // Period and group labels light nothing in this mode.
        test::hover(test::piece(w, QStringLiteral("Perioda2")));
        for (int z = 3; z <= 10; ++z) QCOMPARE(cell(*w, z)->backColor(), s.cellBackground);
    }

    void focusGoesBackToBlank() {
        test::TestEnv env;
        auto w = mrWindow(env);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* blank = control<QLineEdit>(w.get(), "Blank");
        for (QWidget* b : {static_cast<QWidget*>(formulaButton(*w, 4)), static_cast<QWidget*>(formulaButton(*w, 11)),
                           static_cast<QWidget*>(clearButton(*w))}) {
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(blank));
        }
    }

    void clearButtonEmptiesTheFormula() {
        test::TestEnv env;
        auto w = mrWindow(env);
        QCOMPARE(clearButton(*w)->backColor(), StoredColor(0x00C0C0FF));
        enter(*w, QStringLiteral("Cu S O 4"));
        QTest::mouseClick(clearButton(*w), Qt::LeftButton);
        QCOMPARE(formulaLabel(*w)->caption(), QString());
        QCOMPARE(mrBox(*w)->text(), QStringLiteral("0"));
        QCOMPARE(mrMode(*w).formula().slotsInUse(), 0);
        enter(*w, QStringLiteral("H"));
        QCOMPARE(formulaLabel(*w)->caption(), QStringLiteral("H"));
    }

    void fontShrinksPast35Characters() {
        test::TestEnv env;
        auto w = mrWindow(env);
        Label* formulaBox = formulaLabel(*w);
        const double normal = formulaBox->font().pointSizeF();
        // H with eleven ones, three times: 36 characters.
        const QString ones = QStringLiteral(" 1 1 1 1 1 1 1 1 1 1 1");
        enter(*w, QStringLiteral("H") + ones + QStringLiteral(" O") + ones + QStringLiteral(" H") + ones);
        QCOMPARE(formulaBox->caption().size(), 36);
        QCOMPARE(formulaBox->font().pointSizeF(), normal);
        enter(*w, QStringLiteral("N"));
        QCOMPARE(formulaBox->font().pointSizeF(), 8.0);
        // Backspace shortens the text but not the font back.
        keyRelease(*w, Qt::Key_Backspace);
        QCOMPARE(formulaBox->font().pointSizeF(), 8.0);
        QTest::mouseClick(clearButton(*w), Qt::LeftButton);
        QCOMPARE(formulaBox->font().pointSizeF(), 10.0);
        enter(*w, QStringLiteral("H") + ones + QStringLiteral(" O") + ones + QStringLiteral(" H") + ones + " 1 N");
        QCOMPARE(formulaBox->font().pointSizeF(), 8.0);
        item(*w, "mnuNazvy")->trigger();
        QCOMPARE(formulaBox->font().pointSizeF(), 10.0);
    }

    void twentySlots() {
        test::TestEnv env;
        auto w = mrWindow(env);
        const MrMode& m = mrMode(*w);
        Label* formulaBox = formulaLabel(*w);
        for (int k = 0; k < 19; ++k) enter(*w, k % 2 ? QStringLiteral("O") : QStringLiteral("H"));
        QCOMPARE(m.formula().slotsInUse(), 19);
        QVERIFY(env.boxes.isEmpty());
        // The click on the 20th element shows the message first, then adds it.
        QString captionWhenShown;
        env.onBox = [&](const test::MsgRecord&) { captionWhenShown = formulaBox->caption(); };
        enter(*w, QStringLiteral("N"));
        QCOMPARE(env.boxes.size(), 1);
        QCOMPARE(env.boxes[0].text, QStringLiteral(" Vzorec nemůže být delší! "));
        QCOMPARE(env.boxes[0].style, 0);
        QCOMPARE(env.boxes[0].title, QString());
        QVERIFY(!captionWhenShown.endsWith(u'N'));
        QCOMPARE(m.formula().slotsInUse(), 20);
        const QString full = formulaBox->caption();
        const QString mr = clip();
        // A further click changes nothing and brings no message.
        enter(*w, QStringLiteral("Fe"));
        QCOMPARE(env.boxes.size(), 1);
        QCOMPARE(formulaBox->caption(), full);
        // Every key release brings the message; Backspace too, and nothing changes.
        keyRelease(*w, Qt::Key_Backspace);
        keyRelease(*w, Qt::Key_5);
        QCOMPARE(env.boxes.size(), 3);
        QCOMPARE(formulaBox->caption(), full);
        QCOMPARE(clip(), mr);
        // The other buttons do nothing; digits still act on the last slot.
        enter(*w, QStringLiteral("( *"));
        QCOMPARE(formulaBox->caption(), full);
        enter(*w, QStringLiteral("3"));
        QCOMPARE(formulaBox->caption(), full + QStringLiteral("3"));
        QCOMPARE(clip(), QStringLiteral("%1").arg(FormulaEngine::formatMr(m.formula().molecularMass())));
        // Only the clear button empties it.
        QTest::mouseClick(clearButton(*w), Qt::LeftButton);
        QCOMPARE(m.formula().slotsInUse(), 0);
    }

    void buttonsTakeTheCellBackground() {
        test::TestEnv env;
        auto w = mrWindow(env);
        // The colour chooser answers a light green.
        w->findChild<Choosers*>()->setColorChooser(
            [](const QColor&, const std::array<StoredColor, 16>&) { return std::optional<QColor>(QColor(0xD0, 0xF0, 0xD0)); });
        item(*w, "mnuBarvyBgr")->trigger();
        QCOMPARE(w->settings().cellBackground, StoredColor(0x00D0F0D0));
        for (int n = 0; n < 15; ++n) QCOMPARE(formulaButton(*w, n)->backColor(), StoredColor(0x00D0F0D0));
        test::hover(formulaButton(*w, 7));
        test::hover(w->clientArea(), QPoint(3, 340));
        QCOMPARE(formulaButton(*w, 7)->backColor(), StoredColor(0x00D0F0D0));
    }

    // Words "symbol:n": n quick clicks on the element's cell.
    void everyQuickClickCounts_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("mr");
        QTest::newRow("three on hydrogen") << "H:3" << "H3" << "3,023820";
        QTest::newRow("six on carbon") << "C:6" << "C6" << "72,064200";
        QTest::newRow("a pair on each of two cells") << "H:2 O:2" << "H2O2" << "34,014680";
        QTest::newRow("a pair on curium, one on berkelium") << "Cm:2 Bk:1" << "Cm2Bk" << "741,000000";
    }
    void everyQuickClickCounts() {
        QFETCH(QString, clicks);
        QFETCH(QString, caption);
        QFETCH(QString, mr);
        test::TestEnv env;
        auto w = mrWindow(env);
        for (const QString& word : clicks.split(u' ')) {
            const QStringList parts = word.split(u':');
            quickClicks(*w, cell(*w, cellOf(parts[0])), parts[1].toInt());
        }
        QCOMPARE(formulaLabel(*w)->caption(), caption);
        QCOMPARE(mrBox(*w)->text(), mr);
        QCOMPARE(clip(), mr);
    }

    // In the two tests a quick pair of clicks answers one question only.
    void doubleClickAnswersOnce_data() {
        QTest::addColumn<ModeId>("mode");
        QTest::newRow("position test") << ModeId::PositionTest;
        QTest::newRow("moment of truth") << ModeId::TruthTest;
    }
    void doubleClickAnswersOnce() {
        QFETCH(ModeId, mode);
        test::TestEnv env;
        auto w = env.makeWindow();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        item(*w, "mnuMr")->trigger();  // the test comes after the Mr mode
        if (mode == ModeId::TruthTest) {
            item(*w, "mnuCT")->trigger();
            QTest::mouseClick(control<Label>(w.get(), "CT_obr"), Qt::LeftButton);
            typeText(control<QLineEdit>(w.get(), "CT_nazev"), elementName(w->model().askedElement()));
            typeText(control<QLineEdit>(w.get(), "CT_znacka"), elementSymbol(w->model().askedElement()));
        } else {
            item(*w, "mnuPoz")->trigger();
        }
        QVERIFY(w->model().isCurrent(mode));
        const int asked = w->model().askedElement();
        QVERIFY(asked >= 1 && asked <= ElementCount);
        quickClicks(*w, cell(*w, asked), 2);
        QCOMPARE(w->counters().right.caption(), QStringLiteral("1"));
        QCOMPARE(w->counters().wrong.caption(), QStringLiteral("0"));
        QVERIFY(w->model().askedElement() != asked);
        QVERIFY(env.boxes.isEmpty());  // the answered cell was not clicked again
        if (mode == ModeId::TruthTest) QVERIFY(control<Label>(w.get(), "CT_err")->caption().isEmpty());
    }

    // An Mr too wide for its box shows its start with an ellipsis; the box
    // and the clipboard keep the whole value, which the pointer shows too.
    void wideMrShowsItsStart_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("cut");
        QTest::newRow("fits") << "U 5" << false;
        QTest::newRow("eleven nines") << "H 9 9 9 9 9 9 9 9 9 9 9" << true;
        QString huge = QStringLiteral("H 9 9 9 9 9 9 9 9 9 9 9 9");
        for (int k = 0; k < 10; ++k) huge += QStringLiteral(" ) 9 9 9 9 9 9 9 9 9 9 9 9");
        QTest::newRow("stacked brackets") << huge << true;
    }
    void wideMrShowsItsStart() {
        QFETCH(QString, script);
        QFETCH(bool, cut);
        test::TestEnv env;
        auto w = mrWindow(env);
        enter(*w, script);
        TextBox* box = mrBox(*w);
        const QString whole = FormulaEngine::formatMr(mrMode(*w).formula().molecularMass());
        QCOMPARE(box->text(), whole);
        QCOMPARE(clip(), whole);
        const QString shown = box->shownText();
        QCOMPARE(shown.endsWith(u'…'), cut);
        if (!cut) {
            QCOMPARE(shown, whole);
        } else {
            QVERIFY(shown.size() > 4);
            QVERIFY2(whole.startsWith(shown.chopped(1)), qPrintable(shown));
        }
        // Drawn exactly as a box that holds just the shown text.
        TextBox same(w->clientArea());
        same.setGeometry(box->geometry());
        same.setFont(box->font());
        same.setBackColor(box->backColor());
        same.setForeColor(box->foreColor());
        same.setText(shown);
        same.setCursorPosition(0);  // unscrolled, also when the text just fits
        QCOMPARE(same.shownText(), shown);
        same.show();
        QCOMPARE(box->grab().toImage(), same.grab().toImage());
        // Hovering shows the whole value when it is cut.
        QToolTip::hideText();
        const QPoint at = box->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &help);
        QCOMPARE(QToolTip::isVisible(), cut);
        if (cut) QCOMPARE(QToolTip::text(), whole);
        QToolTip::hideText();
        QCOMPARE(box->toolTip(), QString());
    }

    void walkOfClicksAndKeys() {
        // Whatever is clicked and typed, the label shows the engine's text and
        // the box its Mr (or 0), never NaN or infinity.
        test::TestEnv env;
        auto w = mrWindow(env);
        const MrMode& m = mrMode(*w);
        Label* formulaBox = formulaLabel(*w);
        TextBox* box = mrBox(*w);
        std::array<Button*, 15> buttons{};
        for (int n = 0; n < 15; ++n) buttons[std::size_t(n)] = formulaButton(*w, n);
        std::mt19937_64 rnd(7);
        auto pick = [&](int n) { return int(rnd() % quint64(n)); };
        static const QList<Qt::Key> keys = {Qt::Key_0, Qt::Key_1, Qt::Key_7, Qt::Key_9, Qt::Key_Backspace,
                                            Qt::Key_Space, Qt::Key_Asterisk, Qt::Key_A, Qt::Key_H};
        static const QRegularExpression number(QStringLiteral("^(0|\\d{1,3}(\u00A0\\d{3})*,\\d{6})$"));
        for (int step = 0; step < 1500; ++step) {
            const int a = pick(10);
            if (a < 4) QTest::mouseClick(test::cell(w, 1 + pick(4) * pick(30)), Qt::LeftButton);
            else if (a < 7) QTest::mouseClick(buttons[std::size_t(pick(15))], Qt::LeftButton);
            else if (a < 9) keyRelease(*w, keys[pick(int(keys.size()))], pick(3) ? Qt::NoModifier : Qt::KeypadModifier);
            else if (pick(8) == 0) QTest::mouseClick(clearButton(*w), Qt::LeftButton);
            const QByteArray where = QByteArray::number(step);
            QVERIFY2(formulaBox->caption() == m.formula().caption(), where.constData());
            const QString shown = box->text();
            QVERIFY2(number.match(shown).hasMatch(), (where + " " + shown.toUtf8()).constData());
            QVERIFY2(shown == u"0" || shown == FormulaEngine::formatMr(m.formula().molecularMass()), where.constData());
            if (QTest::currentTestFailed()) return;
        }
    }
};

VELORA_TEST_MAIN(TestMrMode)
#include "tst_mrmode.moc"
