// The moment-of-truth test on the real window: the picture between games,
// the checks reported in CT_err, the win with its animation, the loss, and
// leaving the mode.
#include "quiz/ctview.h"
#include "quiz/log.h"
#include "quiz/ovladace.h"
#include "quiz/poziceview.h"
#include "support/testenv.h"
#include "window/controls/framebox.h"
#include "window/controls/label.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

using namespace velora;

namespace {

// The colours the window must show: this one on a rightly answered cell and on the window after a
// win, kCervena on a wrong cell, an error report and a lost window, kZluta on the hint between
// games.
constexpr Barva kZelena = 0x00AAFFAA;
constexpr Barva kCervena = 0x00AAAAFF;
constexpr Barva kZluta = 0x0080FFFF;

// Types any text, accents included, as key events carrying it.
void typeText(QWidget* wd, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane is a surrogate pair and must go out in one event, as
        // two events would each carry half a character. A high surrogate at the very end of the
        // text is sent alone.
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, n);
        i += n - 1;
        // The widget takes the input from the event's text, so the key code can stay unknown and
        // accents need no keyboard layout.
        QTest::sendKeyEvent(QTest::Press, wd, Qt::Key_unknown, ch, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, wd, Qt::Key_unknown, ch, Qt::NoModifier);
    }
}

// Gives each test a window of its own. Members are destroyed in reverse order, so the window goes
// before the environment that made it; c is a plain pointer and is not deleted here.
struct Fixture {
    test::TestEnv env;
    std::unique_ptr<Ordaxo> w;
    CTMode* c = nullptr;

    // Enters the test and, unless told otherwise, clicks the picture to start.
    explicit Fixture(bool start = true) {
        w = env.makeWindow();
        // The focus checks need an active window, since QApplication::focusWidget() returns null
        // when no widget of the application has the focus.
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w.get());
        c = static_cast<CTMode*>(w->ensureMode(Stav::TestCT));
        // The menu leads to the picture with the first question already drawn but hidden; the
        // click below uncovers that same question and starts the game.
        w->mnuCT->trigger();
        if (start) QTest::mouseClick(c->CT_obr, Qt::LeftButton);
    }
    void type(const QString& nazev, const QString& znacka) {
        // Both boxes are emptied first, because key events add to what is there and a refused
        // answer leaves its text behind.
        c->CT_nazev->setText(QString());
        c->CT_znacka->setText(QString());
        typeText(c->CT_nazev, nazev);
        typeText(c->CT_znacka, znacka);
    }
    void answer(const QString& nazev, const QString& znacka, int cell) {
        type(nazev, znacka);
        QTest::mouseClick(w->Z[cell], Qt::LeftButton);
    }
    void right() {
        // T moves to the next question while the answer is handled, so it is read afresh in each
        // call and kept in t.
        const int t = w->T;
        answer(Nazev(t), Znacka(t), t);
    }
    // Right name and symbol, a blank cell elsewhere.
    void wrong() {
        const int t = w->T;
        // Left-out and answered cells are passed over, since clicking one is an impossible answer
        // with a message box. Questions begin at 11, so the search stops at cell 1.
        int other = 1;
        while (other == t || c->engine().deska()[other] != Bunka::Otevrena) ++other;
        answer(Nazev(t), Znacka(t), other);
    }
};

}  // namespace

class TestCTView : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void entryShowsThePicture() {
        Fixture f(false);
        Ordaxo& w = *f.w;
        QVERIFY(w.isCurrent(Stav::TestCT));
        QVERIFY(f.c->pictureVisible());
        QVERIFY(f.c->CT_stop->isVisible());
        QCOMPARE(f.c->CT_stop->caption(), QStringLiteral("START!"));
        QCOMPARE(f.c->CT_stop->foreColor(), Barva(0x00A00000));
        QVERIFY(f.c->CT_Ar->isHidden());
        QVERIFY(f.c->CT_nazev->isVisible());
        QCOMPARE(f.c->CT_err->caption(), QStringLiteral(" pro uvedenou Ar doplňte název\r\n  prvku, jeho značku a "
                                                        "klikněte\r\n  na jeho umístění v tabulce."));
        QCOMPARE(f.c->CT_err->backColor(), kZluta);
        QVERIFY(!w.mnuBarvy0->menuAction()->isEnabled());
        QVERIFY(w.T >= 11 && w.T <= 83);
        // The picture blocks every other mode, and cell clicks count nothing.
        w.mnuNazvy->trigger();
        w.mnuOx->trigger();
        QVERIFY(w.isCurrent(Stav::TestCT));
        QTest::mouseClick(w.Z[w.T], Qt::LeftButton);
        QCOMPARE(w.Dobre->caption(), QStringLiteral("0"));
        QCOMPARE(f.c->engine().deska()[w.T], Bunka::Otevrena);
    }

    void pictureUncoversTheQuestion() {
        Fixture f(false);
        const int t = f.w->T;
        QTest::mouseClick(f.c->CT_stop, Qt::LeftButton);  // its caption works as the picture does
        QVERIFY(!f.c->pictureVisible());
        QVERIFY(f.c->CT_Ar->isVisible());
        QCOMPARE(f.w->T, t);
        QCOMPARE(f.c->CT_Ar->caption(), cisloText(radek(t)->Ar));
        QCOMPARE(f.w->Ar, radek(t)->Ar);
        QCOMPARE(f.w->ProtonC, qint16(t));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.c->CT_nazev));
    }

    void inputChecks_data() {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("znacka");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("symbolAfter");
        QTest::addColumn<bool>("focusName");
        QTest::newRow("missing name") << "" << "Cl" << "\r\n  musíte zadat název prvku\r\n" << "Cl" << true;
        QTest::newRow("short name") << "Ch" << "Cl" << "\r\n  nejkratší název má 3 písmena\r\n" << "Cl" << true;
        QTest::newRow("missing symbol") << "Chlor" << "" << "\r\n  musíte zadat značku\r\n" << "" << false;
        // The box ends with both corrections: the case turns cLx into Clx, and the cut to two
        // characters leaves Cl.
        QTest::newRow("symbol of three") << "Chlor" << "cLx" << "\r\n  značka má nejvýše 2 písmena\r\n" << "Cl"
                                         << false;
    }
    void inputChecks() {
        QFETCH(QString, nazev);
        QFETCH(QString, znacka);
        QFETCH(QString, report);
        QFETCH(QString, symbolAfter);
        QFETCH(bool, focusName);
        Fixture f;
        const int t = f.w->T;
        // The right cell is clicked, so only the texts can be at fault. After a refusal neither
        // count moves and the same question stays.
        f.answer(nazev, znacka, t);
        QCOMPARE(f.c->CT_err->caption(), report);
        QCOMPARE(f.c->CT_err->backColor(), kCervena);
        QCOMPARE(f.c->CT_znacka->text(), symbolAfter);
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(focusName ? f.c->CT_nazev : f.c->CT_znacka));
        QCOMPARE(f.w->Dobre->caption(), QStringLiteral("0"));
        QCOMPARE(f.w->Spatne->caption(), QStringLiteral("0"));
        QCOMPARE(f.w->T, t);
    }

    void symbolCaseOnLeavingTheBox() {
        Fixture f;
        // The box must hold the focus first: the correction runs when the focus leaves it, without
        // a click on a cell.
        f.c->CT_znacka->setFocus();
        QTest::keyClicks(f.c->CT_znacka, QStringLiteral("cl"));
        f.c->CT_nazev->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.c->CT_znacka->text(), QStringLiteral("Cl"));
    }

    void rightAnswer() {
        Fixture f;
        Ordaxo& w = *f.w;
        // By the time of the checks w.T is already the next question, so the answered one is kept
        // here.
        const int t = w.T;
        f.right();
        QCOMPARE(w.Dobre->caption(), QStringLiteral("1"));
        QCOMPARE(w.Z[t]->backColor(), kZelena);
        QCOMPARE(w.Z[t]->foreColor(), w.nast.FontColorZn);
        // The blanks on either side belong to the tooltip of an answered cell; leaving the mode
        // puts the plain name back.
        QCOMPARE(w.Z[t]->toolTip(), QLatin1Char(' ') + w.strNazvy[t] + QLatin1Char(' '));
        QVERIFY(f.c->CT_err->caption().isEmpty());
        QCOMPARE(f.c->CT_err->backColor(), w.klient->backColor());
        QVERIFY(std::abs(w.T - t) >= 4);
        QVERIFY(f.c->CT_nazev->text().isEmpty() && f.c->CT_znacka->text().isEmpty());
    }

    void wrongPlaceAloneLeavesNoReport() {
        Fixture f;
        const int t = f.w->T;
        f.wrong();
        QCOMPARE(f.w->Z[t]->backColor(), kCervena);
        QCOMPARE(f.w->Spatne->caption(), QStringLiteral("1"));
        QVERIFY(f.c->CT_err->caption().isEmpty());
        // A wrong but still open cell is a plain mistake; the message box is kept for cells that
        // cannot be the answer.
        QVERIFY(f.env.boxes.isEmpty());
    }

    void wrongNameIsReported() {
        Fixture f;
        const int t = f.w->T;
        // Read before the answer, because the caption then changes to the Ar of the next question.
        const QString ar = f.c->CT_Ar->caption();
        f.answer(QStringLiteral("Xenonium"), Znacka(t), t);
        QCOMPARE(f.c->CT_err->caption(), QStringLiteral(" Ar ") + ar + QStringLiteral("   [") + Nazev(t).toLower() +
                                             QStringLiteral(" - ") + Znacka(t) +
                                             QStringLiteral("]\r\n  nesprávně:   xenonium\r\n"));
        QCOMPARE(f.c->CT_err->backColor(), kCervena);
    }

    void leftOutCellIsImpossible() {
        Fixture f;
        const int t = f.w->T;
        // 62 is a lanthanoid, left out in a fresh window, so it cannot be the question. Name and
        // symbol are right; the place alone brings up the box, and the answer still counts as
        // wrong.
        f.answer(Nazev(t), Znacka(t), 62);
        QCOMPARE(f.env.boxes.size(), 1);
        QCOMPARE(f.env.boxes[0].text, QStringLiteral(" Tak tenthle to přece být nemůže! "));
        QCOMPARE(f.env.boxes[0].style, int(MsgError));
        QCOMPARE(f.w->Spatne->caption(), QStringLiteral("1"));
    }

    void twoWrongLose() {
        Fixture f;
        Ordaxo& w = *f.w;
        f.wrong();
        f.wrong();
        QCOMPARE(w.klient->backColor(), kCervena);
        QVERIFY(f.c->pictureVisible());
        QVERIFY(f.c->CT_stop->isVisible());
        QCOMPARE(f.c->CT_stop->caption(), QStringLiteral("STOP!"));
        QCOMPARE(f.c->CT_stop->foreColor(), Barva(0x000000FF));
        QVERIFY(f.c->CT_nazev->isHidden() && f.c->CT_znacka->isHidden() && f.c->CT_Ar->isHidden());
        QCOMPARE(f.c->CT_err->backColor(), kCervena);
        // Left-out cells take the new window colour.
        QCOMPARE(w.Z[60]->backColor(), kCervena);
        // Nothing counts now, and no mode can be entered.
        QTest::mouseClick(w.Z[w.T], Qt::LeftButton);
        QCOMPARE(w.Spatne->caption(), QStringLiteral("2"));
        w.mnuPoz->trigger();
        QVERIFY(w.isCurrent(Stav::TestCT));
        // The picture starts a new game on the window colour.
        QTest::mouseClick(f.c->CT_obr, Qt::LeftButton);
        QCOMPARE(w.klient->backColor(), w.nast.Bgr);
        QCOMPARE(w.Spatne->caption(), QStringLiteral("0"));
        QVERIFY(f.c->CT_Ar->isVisible());
        QVERIFY(!f.c->pictureVisible());
        // Cells 58 to 71 are skipped because left-out cells take the window colour and not BgrS.
        for (int z = 1; z <= 83; ++z)
            if (z < 58 || z > 71) QCOMPARE(w.Z[z]->backColor(), w.nast.BgrS);
    }

    void sevenRightWinWithAnimation() {
        Fixture f;
        Ordaxo& w = *f.w;
        for (int k = 0; k < 7; ++k) f.right();
        QCOMPARE(w.klient->backColor(), kZelena);
        QVERIFY(f.c->pictureVisible());
        QVERIFY(f.c->CT_stop->isHidden());
        QVERIFY(w.CT_Timer->isActive());
        QCOMPARE(w.CT_Timer->interval(), 70);
        QVERIFY(f.c->CT_obr->maSnimek());
        QCOMPARE(w.nFaze, 6);
        QList<int> frames;
        for (int k = 0; k < 8; ++k) {
            // Calls the tick by hand, without going back to the event loop, so the real 70 ms
            // timer cannot add frames and the sequence is exact.
            w.CT_Timer_Timer();
            frames << w.nFaze;
        }
        // The phase counts down from 6 to 0 and wraps to 6, so seven phases repeat.
        QCOMPARE(frames, (QList<int>{5, 4, 3, 2, 1, 0, 6, 5}));
        // Measured in device-independent pixels, so the size holds at any screen scaling: at a
        // factor of 2 the pixmap has 64 by 56 real pixels.
        for (const QPixmap& pm : w.AtomObr) QCOMPARE(pm.deviceIndependentSize().toSize(), QSize(32, 28));
        // Moving over the background keeps it going; cell clicks count nothing.
        test::hover(w.klient, QPoint(3, 340));
        QVERIFY(w.CT_Timer->isActive());
        QTest::mouseClick(w.Z[w.T], Qt::LeftButton);
        QCOMPARE(w.Dobre->caption(), QStringLiteral("7"));
        QTest::mouseClick(f.c->CT_obr, Qt::LeftButton);
        QVERIFY(!w.CT_Timer->isActive());
        QVERIFY(!f.c->CT_obr->maSnimek());
        QCOMPARE(w.klient->backColor(), w.nast.Bgr);
        QCOMPARE(w.Dobre->caption(), QStringLiteral("0"));
    }

    void leavingRestoresEveryCell() {
        Fixture f;
        Ordaxo& w = *f.w;
        f.right();
        // One wrong answer, not two: a second would end the game, and the picture would then keep
        // the other modes out. Together with the right answer it leaves a cell of each colour to
        // restore.
        f.wrong();
        w.mnuNazvy->trigger();
        QVERIFY(w.isCurrent(Stav::Nazvy));
        QVERIFY(!w.isCurrent(Stav::TestCT));
        QCOMPARE(w.T, 0);
        QCOMPARE(w.klient->backColor(), w.nast.Bgr);
        QCOMPARE(w.Dobre->caption(), QStringLiteral("0"));
        QCOMPARE(w.Spatne->caption(), QStringLiteral("0"));
        QVERIFY(w.Dobre->isHidden() && f.c->CT_err->isHidden() && f.c->CT_Ar->isHidden());
        QVERIFY(!f.c->pictureVisible());
        QVERIFY(w.mnuBarvy0->menuAction()->isEnabled());
        for (int z = 1; z <= 109; ++z) {
            QCOMPARE(w.Z[z]->foreColor(), w.nast.FontColorZn);
            QCOMPARE(w.Z[z]->backColor(), z == w.nVybrany ? w.nast.BgrA : w.nast.BgrS);
            QCOMPARE(w.Z[z]->toolTip(), w.strNazvy[z]);
            QVERIFY(w.Z[z]->border());
        }
        // The question prepared on leaving waits for the position test.
        const int pending = w.tmpTestZn;
        // pending is read before this call, since entering the position test takes that element as
        // its first question.
        w.mnuPoz->trigger();
        QCOMPARE(w.T, pending);
    }

    void logIsNeverTouched() {
        Fixture f;
        f.w->mnuLog->trigger();
        // The game is played to its end, where a result is ready, and even then no log file may
        // exist.
        f.wrong();
        f.wrong();
        QVERIFY(!QFile::exists(cestaLogu(f.w->sv.dir)));
    }
};

VELORA_TEST_MAIN(TestCTView)
#include "tst_ctview.moc"
