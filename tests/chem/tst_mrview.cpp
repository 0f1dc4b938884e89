// The Mr mode on the real window: entry and leaving, formulas entered by
// clicks on cells and formula buttons with the Mr on the system clipboard,
// the buttons' hover and focus, the clear button, the slot limit, the font
// rule, the colour of the buttons, quick clicks on the cells (counted here,
// not in the tests), an Mr too wide for its box, and a seeded walk of clicks
// and keys.
#include "chem/mrview.h"
#include "support/testenv.h"
#include "window/controls/framebox.h"
#include "window/controls/label.h"
#include "window/controls/textbox.h"

#include "quiz/ctview.h"
#include "quiz/ovladace.h"

#include <QAction>
#include <QClipboard>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QToolTip>
#include <QWindow>
#include <random>

using namespace velora;

namespace {

QString clip() { return QApplication::clipboard()->text(); }

int cellOf(const QString& symbol) {
    for (int z = 1; z <= PocetPrvku; ++z)
        if (Znacka(z) == symbol) return z;
    return 0;
}

// Words: an element symbol clicks its cell, a digit, "*" or a bracket clicks
// the formula button with that caption.
void enter(Ordaxo& w, const QString& script) {
    static const QString buttons = QStringLiteral("0123456789*()[]");
    for (const QString& word : script.split(u' ', Qt::SkipEmptyParts)) {
        if (word.size() == 1 && buttons.contains(word)) {
            QTest::mouseClick(w.mr->zn(int(buttons.indexOf(word))), Qt::LeftButton);
        } else {
            const int z = cellOf(word);
            QVERIFY2(z > 0, qPrintable(word));
            QTest::mouseClick(w.Z[z], Qt::LeftButton);
        }
    }
}

void keyRelease(Ordaxo& w, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    QTest::keyClick(target, key, mods);
}

// n quick clicks on a cell through the window system, which turns the
// second click of each pair into a double click.
void quickClicks(Ordaxo& w, QWidget* cell, int n) {
    QWindow* win = w.windowHandle();
    const QPoint at = win->mapFromGlobal(cell->mapToGlobal(cell->rect().center()));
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

std::unique_ptr<Ordaxo> mrWindow(test::TestEnv& env) {
    auto w = env.makeWindow();
    w->mnuMr->trigger();
    return w;
}

}  // namespace

class TestMrView : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    // Without the mouse: the arrows mark a cell, Enter or Insert adds it.
    void keyboardBuildsAFormula() {
        test::TestEnv env;
        auto w = mrWindow(env);
        w->focusBlank();
        keyRelease(*w, Qt::Key_Down);  // the first arrow marks hydrogen
        QCOMPARE(w->Z[1]->backColor(), w->nast.BgrT);
        keyRelease(*w, Qt::Key_Down);  // lithium
        keyRelease(*w, Qt::Key_Right);  // beryllium
        QCOMPARE(w->Z[1]->backColor(), w->nast.BgrS);
        QCOMPARE(w->Z[4]->backColor(), w->nast.BgrT);
        keyRelease(*w, Qt::Key_Down);  // magnesium
        keyRelease(*w, Qt::Key_Return);
        keyRelease(*w, Qt::Key_Up);  // beryllium
        keyRelease(*w, Qt::Key_Right);
        keyRelease(*w, Qt::Key_Right);
        keyRelease(*w, Qt::Key_Right);
        keyRelease(*w, Qt::Key_Right);  // oxygen
        keyRelease(*w, Qt::Key_Insert);
        QCOMPARE(w->mr->Vzorec->caption(), QStringLiteral("MgO"));
        QCOMPARE(clip(), QStringLiteral("40,304400"));
        // Leaving takes the mark away (the properties mode repaints nothing itself).
        w->mnuVl->trigger();
        QCOMPARE(w->Z[8]->backColor(), w->nast.BgrS);
    }

    void enterOnAFocusedButtonPressesOnlyTheButton() {
        test::TestEnv env;
        auto w = mrWindow(env);
        w->focusBlank();
        keyRelease(*w, Qt::Key_Right);  // hydrogen marked
        keyRelease(*w, Qt::Key_Return);
        QCOMPARE(w->mr->Vzorec->caption(), QStringLiteral("H"));
        w->mr->zn(2)->setFocus(Qt::TabFocusReason);
        keyRelease(*w, Qt::Key_Return);
        QCOMPARE(w->mr->Vzorec->caption(), QStringLiteral("H2"));
    }

    void entryShowsTheCalculator() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(w->Z[26], Qt::LeftButton);  // iron selected in the names mode
        QCOMPARE(w->Z[26]->backColor(), w->nast.BgrA);
        w->mnuMr->trigger();
        MrMode* m = w->mr;
        QVERIFY(!w->mnuMr->isEnabled());
        QVERIFY(m->Vzorec->isVisible());
        QCOMPARE(m->Vzorec->caption(), QString());
        QVERIFY(w->Frame->isVisible());
        QVERIFY(w->Text8->isVisible());
        QCOMPARE(w->Text8->text(), QStringLiteral("0"));
        QCOMPARE(w->Text8->toolTip(), QString());
        QVERIFY(m->MrCl->isVisible());
        const QString captions = QStringLiteral("0123456789*()[]");
        for (int n = 0; n < 15; ++n) {
            QVERIFY(m->zn(n)->isVisible());
            QCOMPARE(m->zn(n)->caption(), QString(captions[n]));
            QCOMPARE(m->zn(n)->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(m->zn(n)->backColor(), w->nast.BgrS);
        }
        QCOMPARE(w->Z[26]->backColor(), w->nast.BgrS);
        QCOMPARE(w->ProtonC, qint16(26));  // entry looks nothing up for the window
        QCOMPARE(w->Z[1]->toolTip(), QStringLiteral("  Vodík   - 1,00794 "));
        QCOMPARE(w->Z[43]->toolTip(), QStringLiteral("  Technecium   - 98 "));
        // The click does not colour the cell in this mode.
        QTest::mouseClick(w->Z[8], Qt::LeftButton);
        QCOMPARE(w->Z[8]->backColor(), w->nast.BgrS);
    }

    void leavingEmptiesTheFormula() {
        test::TestEnv env;
        auto w = mrWindow(env);
        enter(*w, QStringLiteral("Ca ( O H ) 2"));
        QCOMPARE(w->mr->Vzorec->caption(), QStringLiteral("Ca(OH)2"));
        w->mnuEln->trigger();
        MrMode* m = w->mr;
        QVERIFY(m->Vzorec->isHidden());
        QVERIFY(m->MrCl->isHidden());
        for (int n = 0; n < 15; ++n) QVERIFY(m->zn(n)->isHidden());
        QVERIFY(w->Text8->isHidden());
        QCOMPARE(w->Z[1]->toolTip(), QStringLiteral("  Vodík  "));
        QCOMPARE(m->formula().mr(), 0);
        w->mnuMr->trigger();
        QCOMPARE(m->Vzorec->caption(), QString());
        QCOMPARE(w->Text8->text(), QStringLiteral("0"));
        enter(*w, QStringLiteral("O"));
        QCOMPARE(m->Vzorec->caption(), QStringLiteral("O"));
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
        QCOMPARE(w->mr->Vzorec->caption(), caption);
        QCOMPARE(w->Text8->text(), mr);
        QCOMPARE(clip(), mr);
        // A click on the panel copies the Mr again and keeps it shown.
        QApplication::clipboard()->setText(QStringLiteral("elsewhere"));
        QTest::mouseClick(w->Text8, Qt::LeftButton);
        QCOMPARE(clip(), mr);
        QCOMPARE(w->Text8->text(), mr);
        QVERIFY(w->Frame->isVisible());
    }

    void bracketOnlyAppends() {
        test::TestEnv env;
        auto w = mrWindow(env);
        enter(*w, QStringLiteral("H 1"));
        QCOMPARE(clip(), QStringLiteral("1,007940"));
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        enter(*w, QStringLiteral("("));
        QCOMPARE(w->mr->Vzorec->caption(), QStringLiteral("H1("));
        QCOMPARE(clip(), QStringLiteral("kept"));
        enter(*w, QStringLiteral("O"));
        QCOMPARE(w->mr->Vzorec->caption(), QStringLiteral("H(O"));
    }

    void buttonsLightUnderThePointer() {
        test::TestEnv env;
        auto w = mrWindow(env);
        MrMode* m = w->mr;
        test::hover(m->zn(3));
        QCOMPARE(m->zn(3)->backColor(), w->nast.BgrT);
        test::hover(m->zn(12));
        QCOMPARE(m->zn(3)->backColor(), w->nast.BgrS);
        QCOMPARE(m->zn(12)->backColor(), w->nast.BgrT);
        test::hover(w->klient, QPoint(3, 340));
        QCOMPARE(m->zn(12)->backColor(), w->nast.BgrS);
        // Onto a cell straight from a button: nothing lights, the button goes back.
        test::hover(m->zn(5));
        test::hover(w->Z[26]);
        QCOMPARE(m->zn(5)->backColor(), w->nast.BgrS);
        QCOMPARE(w->Z[26]->backColor(), w->nast.BgrS);
        // Period and group labels light nothing in this mode.
        test::hover(w->Perioda[2]);
        for (int z = 3; z <= 10; ++z) QCOMPARE(w->Z[z]->backColor(), w->nast.BgrS);
    }

    void focusGoesBackToBlank() {
        test::TestEnv env;
        auto w = mrWindow(env);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        for (QWidget* b : {static_cast<QWidget*>(w->mr->zn(4)), static_cast<QWidget*>(w->mr->zn(11)),
                           static_cast<QWidget*>(w->mr->MrCl)}) {
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Blank));
        }
    }

    void clearButton() {
        test::TestEnv env;
        auto w = mrWindow(env);
        MrMode* m = w->mr;
        QCOMPARE(m->MrCl->backColor(), Barva(0x00C0C0FF));
        enter(*w, QStringLiteral("Cu S O 4"));
        QTest::mouseClick(m->MrCl, Qt::LeftButton);
        QCOMPARE(m->Vzorec->caption(), QString());
        QCOMPARE(w->Text8->text(), QStringLiteral("0"));
        QCOMPARE(m->formula().mr(), 0);
        enter(*w, QStringLiteral("H"));
        QCOMPARE(m->Vzorec->caption(), QStringLiteral("H"));
    }

    void fontShrinksPast35Characters() {
        test::TestEnv env;
        auto w = mrWindow(env);
        MrMode* m = w->mr;
        const double normal = m->Vzorec->font().pointSizeF();
        // H with eleven ones, three times: 36 characters.
        const QString ones = QStringLiteral(" 1 1 1 1 1 1 1 1 1 1 1");
        enter(*w, QStringLiteral("H") + ones + QStringLiteral(" O") + ones + QStringLiteral(" H") + ones);
        QCOMPARE(m->Vzorec->caption().size(), 36);
        QCOMPARE(m->Vzorec->font().pointSizeF(), normal);
        enter(*w, QStringLiteral("N"));
        QCOMPARE(m->Vzorec->font().pointSizeF(), 8.0);
        // Backspace shortens the text but not the font back.
        keyRelease(*w, Qt::Key_Backspace);
        QCOMPARE(m->Vzorec->font().pointSizeF(), 8.0);
        QTest::mouseClick(m->MrCl, Qt::LeftButton);
        QCOMPARE(m->Vzorec->font().pointSizeF(), 10.0);
        enter(*w, QStringLiteral("H") + ones + QStringLiteral(" O") + ones + QStringLiteral(" H") + ones + " 1 N");
        QCOMPARE(m->Vzorec->font().pointSizeF(), 8.0);
        w->mnuNazvy->trigger();
        QCOMPARE(m->Vzorec->font().pointSizeF(), 10.0);
    }

    void twentySlots() {
        test::TestEnv env;
        auto w = mrWindow(env);
        MrMode* m = w->mr;
        for (int k = 0; k < 19; ++k) enter(*w, k % 2 ? QStringLiteral("O") : QStringLiteral("H"));
        QCOMPARE(m->formula().mr(), 19);
        QVERIFY(env.boxes.isEmpty());
        // The click on the 20th element shows the message first, then adds it.
        QString captionWhenShown;
        env.onBox = [&](const test::MsgRecord&) { captionWhenShown = m->Vzorec->caption(); };
        enter(*w, QStringLiteral("N"));
        QCOMPARE(env.boxes.size(), 1);
        QCOMPARE(env.boxes[0].text, QStringLiteral(" Vzorec nemůže být delší! "));
        QCOMPARE(env.boxes[0].style, 0);
        QCOMPARE(env.boxes[0].title, QString());
        QVERIFY(!captionWhenShown.endsWith(u'N'));
        QCOMPARE(m->formula().mr(), 20);
        const QString full = m->Vzorec->caption();
        const QString mr = clip();
        // A further click changes nothing and brings no message.
        enter(*w, QStringLiteral("Fe"));
        QCOMPARE(env.boxes.size(), 1);
        QCOMPARE(m->Vzorec->caption(), full);
        // Every key release brings the message; Backspace too, and nothing changes.
        keyRelease(*w, Qt::Key_Backspace);
        keyRelease(*w, Qt::Key_5);
        QCOMPARE(env.boxes.size(), 3);
        QCOMPARE(m->Vzorec->caption(), full);
        QCOMPARE(clip(), mr);
        // The other buttons do nothing; digits still act on the last slot.
        enter(*w, QStringLiteral("( *"));
        QCOMPARE(m->Vzorec->caption(), full);
        enter(*w, QStringLiteral("3"));
        QCOMPARE(m->Vzorec->caption(), full + QStringLiteral("3"));
        QCOMPARE(clip(), QStringLiteral("%1").arg(Formula::formatMr(m->formula().hodnota())));
        // Only the clear button empties it.
        QTest::mouseClick(m->MrCl, Qt::LeftButton);
        QCOMPARE(m->formula().mr(), 0);
    }

    void buttonsTakeTheCellBackground() {
        test::TestEnv env;
        auto w = mrWindow(env);
        w->nast.BgrS = 0x00D0F0D0;
        w->applyLook(Vzhled::CellBackground);
        for (int n = 0; n < 15; ++n) QCOMPARE(w->mr->zn(n)->backColor(), Barva(0x00D0F0D0));
        test::hover(w->mr->zn(7));
        test::hover(w->klient, QPoint(3, 340));
        QCOMPARE(w->mr->zn(7)->backColor(), Barva(0x00D0F0D0));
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
            quickClicks(*w, w->Z[cellOf(parts[0])], parts[1].toInt());
        }
        QCOMPARE(w->mr->Vzorec->caption(), caption);
        QCOMPARE(w->Text8->text(), mr);
        QCOMPARE(clip(), mr);
    }

    // In the two tests a quick pair of clicks answers one question only.
    void doubleClickAnswersOnce_data() {
        QTest::addColumn<Stav>("mode");
        QTest::newRow("position test") << Stav::TestPozice;
        QTest::newRow("moment of truth") << Stav::TestCT;
    }
    void doubleClickAnswersOnce() {
        QFETCH(Stav, mode);
        test::TestEnv env;
        auto w = env.makeWindow();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->mnuMr->trigger();  // the test comes after the Mr mode
        auto* ct = static_cast<CTMode*>(w->ensureMode(Stav::TestCT));
        if (mode == Stav::TestCT) {
            w->mnuCT->trigger();
            QTest::mouseClick(ct->CT_obr, Qt::LeftButton);
            typeText(ct->CT_nazev, Nazev(w->T));
            typeText(ct->CT_znacka, Znacka(w->T));
        } else {
            w->mnuPoz->trigger();
        }
        QVERIFY(w->isCurrent(mode));
        const int asked = w->T;
        QVERIFY(asked >= 1 && asked <= PocetPrvku);
        quickClicks(*w, w->Z[asked], 2);
        QCOMPARE(w->Dobre->caption(), QStringLiteral("1"));
        QCOMPARE(w->Spatne->caption(), QStringLiteral("0"));
        QVERIFY(w->T != asked);
        QVERIFY(env.boxes.isEmpty());  // the answered cell was not clicked again
        if (mode == Stav::TestCT) QVERIFY(ct->CT_err->caption().isEmpty());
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
        TextBox* box = w->Text8;
        const QString whole = Formula::formatMr(w->mr->formula().hodnota());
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
        TextBox same(w->klient);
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
        MrMode* m = w->mr;
        std::mt19937_64 rnd(7);
        auto pick = [&](int n) { return int(rnd() % quint64(n)); };
        static const QList<Qt::Key> keys = {Qt::Key_0, Qt::Key_1, Qt::Key_7, Qt::Key_9, Qt::Key_Backspace,
                                            Qt::Key_Space, Qt::Key_Asterisk, Qt::Key_A, Qt::Key_H};
        static const QRegularExpression number(QStringLiteral("^(0|\\d{1,3}(\u00A0\\d{3})*,\\d{6})$"));
        for (int step = 0; step < 1500; ++step) {
            const int a = pick(10);
            if (a < 4) QTest::mouseClick(w->Z[1 + pick(4) * pick(30)], Qt::LeftButton);
            else if (a < 7) QTest::mouseClick(m->zn(pick(15)), Qt::LeftButton);
            else if (a < 9) keyRelease(*w, keys[pick(int(keys.size()))], pick(3) ? Qt::NoModifier : Qt::KeypadModifier);
            else if (pick(8) == 0) QTest::mouseClick(m->MrCl, Qt::LeftButton);
            const QByteArray where = QByteArray::number(step);
            QVERIFY2(m->Vzorec->caption() == m->formula().caption(), where.constData());
            const QString shown = w->Text8->text();
            QVERIFY2(number.match(shown).hasMatch(), (where + " " + shown.toUtf8()).constData());
            QVERIFY2(shown == u"0" || shown == Formula::formatMr(m->formula().hodnota()), where.constData());
            if (QTest::currentTestFailed()) return;
        }
    }
};

VELORA_TEST_MAIN(TestMrView)
#include "tst_mrview.moc"
