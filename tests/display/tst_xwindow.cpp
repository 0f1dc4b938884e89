// The window on a real X server, with a window manager (openbox) and with
// none (VELORA_TEST_WM says which): full screen and back, and what the
// menu says about it; keys typed through the server (xdotool), with the
// key names that a US layout gives their releases.
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "support/testenv.h"
#include "help/helpwindow.h"
#include "zoom/zoom.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <algorithm>

using namespace velora;

namespace {

bool withWindowManager() { return qEnvironmentVariable("VELORA_TEST_WM") == QLatin1String("openbox"); }

void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, key, mods);
}

// The window shown, active and placed.
std::unique_ptr<MainWindow> placedWindow(test::TestEnv& env) {
    auto w = env.makeWindow();
    // A manager may keep the focus where it was the first time it is asked.
    bool active = false;
    for (int i = 0; i < 3 && !active; ++i) {
        w->activateWindow();
        active = QTest::qWaitForWindowActive(w.get(), 3000);
    }
    if (!active) {
        qWarning("the window did not become active");
        return nullptr;
    }

    // The window centres itself once it is shown; let every move arrive.
    QRect last;
    for (int i = 0; i < 20 && last != w->frameGeometry(); ++i) {
        last = w->frameGeometry();
        QTest::qWait(50);
    }
    return w;
}

// Keys as the keyboard gives them to the focused window ("keydown shift ...").
bool xdotool(const QString& keys) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), keys.split(u' '));
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return false;
    // Every event the server sent is in.
    QTest::qWait(300);
    return true;
}

}  // namespace

class TestXWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    // F11 and F11 again give the window back where it was, at its size (not
    // at the screen's corner with its title bar off the screen); twice, so
    // that no drift adds up.
    void fullScreenComesBackWhereItWas() {
        if (!withWindowManager()) QSKIP("needs a window manager");
        test::TestEnv env;
        auto w = placedWindow(env);
        QVERIFY(w);
        QAction* full = test::item(w, "mnuCelaObrazovka");
        QAction* in = test::item(w, "mnuZvetsit");
        // Centred, with room above it for the manager's title bar.
        const QRect inside = w->geometry();
        QVERIFY(inside.top() > 10);
        for (int round = 1; round <= 2; ++round) {
            press(w.get(), Qt::Key_F11);
            QTRY_VERIFY(full->isChecked());
            QTRY_COMPARE(w->geometry(), w->screen()->geometry());
            QVERIFY(!in->isEnabled());
            press(w.get(), Qt::Key_F11);
            QTRY_VERIFY(!full->isChecked());
            QTRY_COMPARE(w->geometry(), inside);
            QVERIFY(in->isEnabled());
        }
    }

    // The zoom leaves the window where the user put it: a larger level grows
    // it to the right and down (moved only as far as the screen needs), and
    // back at 100 %, after full screen or not, the frame is where it was.
    void zoomKeepsTheUsersPlace_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("samePlace");  // the frame where it was at the end
        QTest::newRow("Ctrl+plus") << "+" << true;
        QTest::newRow("Ctrl+plus, Ctrl+0") << "+ 0" << true;
        QTest::newRow("Ctrl+plus, F11, F11, Ctrl+0") << "+ F11 F11 0" << true;
        QTest::newRow("to 150 %, moved to fit, Ctrl+0") << "+ + 0" << true;
        QTest::newRow("to 150 %, F11, F11, Ctrl+0") << "+ + F11 F11 0" << true;
        QTest::newRow("user moves it, Ctrl+plus, Ctrl+0") << "move + 0" << true;
    }
    void zoomKeepsTheUsersPlace() {
        QFETCH(QString, steps);
        QFETCH(bool, samePlace);
        test::TestEnv env;
        auto w = placedWindow(env);
        QVERIFY(w);
        QAction* full = test::item(w, "mnuCelaObrazovka");
        auto* zoom = w->findChild<Zoom*>();
        auto settle = [&w] {
            QRect last;
            for (int i = 0; i < 40 && last != w->frameGeometry(); ++i) {
                last = w->frameGeometry();
                QTest::qWait(100);
            }
        };
        // Places of the inside, which the window system reports exactly; the
        // manager keeps its frame around it.
        QPoint user = w->geometry().topLeft();
        const QRect room = w->screen()->availableGeometry();
        for (const QString& step : steps.split(u' ')) {
            if (step == QLatin1String("move")) {
                // As a user drags it: the window system moves the frame.
                w->move(w->frameGeometry().topLeft() + QPoint(-60, -40));
                settle();
                user = w->geometry().topLeft();
            } else if (step == QLatin1String("+")) {
                const int before = zoom->level();
                press(w.get(), Qt::Key_Plus, Qt::ControlModifier);
                QTRY_VERIFY(zoom->level() > before);
                settle();
                // From the user's place, only as far as the screen needs.
                const QMargins m = w->windowHandle()->frameMargins();
                const QRect f = w->geometry().marginsAdded(m);
                QVERIFY2(room.contains(f), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height())));
                QCOMPARE(w->geometry().left(), std::min(user.x(), room.right() + 1 - f.width() + m.left()));
                QCOMPARE(w->geometry().top(), std::min(user.y(), room.bottom() + 1 - f.height() + m.top()));
            } else if (step == QLatin1String("0")) {
                press(w.get(), Qt::Key_0, Qt::ControlModifier);
                QTRY_COMPARE(zoom->level(), 100);
                settle();
            } else if (step == QLatin1String("F11")) {
                const bool on = !full->isChecked();
                press(w.get(), Qt::Key_F11);
                if (withWindowManager()) QTRY_COMPARE(full->isChecked(), on);
                settle();
            }
        }
        if (samePlace) QCOMPARE(w->geometry().topLeft(), user);
    }

    // Typed symbols find the same whichever control has the focus: Tab into
    // the Latin box, "fe" shows iron, Space copies its Latin name.
    void typedSymbolOnAValueBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typing");
        QTest::addColumn<QString>("copied");
        const QString quick = QStringLiteral("type fe");
        // Fast typing: "e" goes down before "f" is up.
        const QString rolled = QStringLiteral("keydown f keydown e keyup f keyup e");
        QTest::newRow("Latin") << "Text2" << quick << "Ferrum";
        QTest::newRow("Latin, rolled") << "Text2" << rolled << "Ferrum";
        QTest::newRow("English") << "Text3" << quick << "Iron";
        QTest::newRow("proton number, rolled") << "Text5" << rolled << "26";
    }
    void typedSymbolOnAValueBox() {
        QFETCH(QString, box);
        QFETCH(QString, typing);
        QFETCH(QString, copied);
        test::TestEnv env;
        auto w = placedWindow(env);
        QVERIFY(w);
        for (int n = 0; n < 40 && !(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == box); ++n)
            QVERIFY(xdotool(QStringLiteral("key Tab")));
        QCOMPARE(QApplication::focusWidget()->objectName(), box);
        QVERIFY(xdotool(typing));
        QTRY_COMPARE(w->model().lastElement().protonNumber, qint16(26));
        QTRY_COMPARE(test::panelBox(w)->text(), QStringLiteral("Najít: Fe"));
        QVERIFY(xdotool(QStringLiteral("keydown space")));
        QVERIFY(xdotool(QStringLiteral("keyup space")));
        QTRY_COMPARE(test::panelBox(w)->text(), copied);
        QVERIFY(test::panelFrame(w)->isVisible());
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QCOMPARE(w->model().lastElement().protonNumber, qint16(26));
    }

    // With no window manager the request changes nothing on the screen, and
    // the menu says so: not full screen, the zoom still offered and working.
    void withoutAManagerTheMenuShowsWhatIs() {
        if (withWindowManager()) QSKIP("needs no window manager");
        test::TestEnv env;
        auto w = placedWindow(env);
        QVERIFY(w);
        QAction* full = test::item(w, "mnuCelaObrazovka");
        QAction* in = test::item(w, "mnuZvetsit");
        const QRect inside = w->geometry();
        for (int round = 1; round <= 2; ++round) {
            press(w.get(), Qt::Key_F11);
            // Time for an answer that does not come.
            QTest::qWait(500);
            QCOMPARE(w->geometry(), inside);
            QVERIFY(!full->isChecked());
            QVERIFY(!w->findChild<Zoom*>()->isFullScreen());
            QVERIFY(in->isEnabled());
            QVERIFY(test::item(w, "mnuZoom150")->isEnabled());
        }
        press(w.get(), Qt::Key_Plus, Qt::ControlModifier);
        QTRY_COMPARE(test::client(w)->size(), QSize(756, 433));
        QTRY_COMPARE(w->size().width(), 756);
        press(w.get(), Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(w->geometry(), inside);
    }

    // Ctrl+Shift+= is Ctrl+plus on a US keyboard: it zooms, and none of its
    // releases (Shift up first, then "=", then Ctrl) shows ruthenium.
    void ctrlPlusTypedWithShiftOnlyZooms_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("Shift up first") << "keydown ctrl keydown shift keydown equal keyup shift keyup equal keyup ctrl";
        QTest::newRow("the key up first") << "keydown ctrl keydown shift keydown equal keyup equal keyup shift keyup ctrl";
        QTest::newRow("Ctrl up first") << "keydown ctrl keydown shift keydown equal keyup ctrl keyup shift keyup equal";
    }
    void ctrlPlusTypedWithShiftOnlyZooms() {
        QFETCH(QString, keys);
        test::TestEnv env;
        auto w = placedWindow(env);
        QVERIFY(w);
        QVERIFY(xdotool(keys));
        QTRY_COMPARE(w->findChild<Zoom*>()->level(), 125);
        QCOMPARE(w->model().lastElement().protonNumber, qint16(0));
        // A key of its own still shows it.
        QVERIFY(xdotool(QStringLiteral("key shift")));
        QTRY_COMPARE(w->model().lastElement().protonNumber, qint16(44));
    }

    // Where the zoom keys cannot zoom (the largest level, full screen) they
    // are still the shortcut's: none of their releases shows ruthenium.
    void zoomKeysThatCannotZoomShowNothing_data() {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<QString>("keys");
        const QStringList orders{
            "keydown ctrl keydown shift keydown equal keyup shift keyup equal keyup ctrl",
            "keydown ctrl keydown shift keydown equal keyup equal keyup shift keyup ctrl",
            "keydown ctrl keydown shift keydown equal keyup ctrl keyup shift keyup equal",
            "keydown ctrl keydown equal keyup ctrl keyup equal"};
        const char* names[] = {"Ctrl+Shift+=, Shift up first", "Ctrl+Shift+=, = up first", "Ctrl+Shift+=, Ctrl up first",
                               "Ctrl+=, Ctrl up first"};
        for (bool full : {false, true})
            for (int i = 0; i < orders.size(); ++i)
                QTest::newRow(qPrintable(QString::fromLatin1(full ? "full screen, " : "largest level, ") + QLatin1String(names[i])))
                    << full << orders[i];
    }
    void zoomKeysThatCannotZoomShowNothing() {
        QFETCH(bool, fullScreen);
        QFETCH(QString, keys);
        if (fullScreen && !withWindowManager()) QSKIP("full screen needs a window manager");
        test::TestEnv env;
        auto w = placedWindow(env);
        QVERIFY(w);
        auto* zoom = w->findChild<Zoom*>();
        QAction* in = test::item(w, "mnuZvetsit");
        if (fullScreen) {
            QVERIFY(xdotool(QStringLiteral("key F11")));
            QTRY_VERIFY(zoom->isFullScreen());
        } else {
            while (in->isEnabled()) in->trigger();
            QTest::qWait(300);
        }
        QVERIFY(!in->isEnabled());
        const int level = zoom->level();
        QVERIFY(xdotool(keys));
        QCOMPARE(zoom->level(), level);
        QCOMPARE(w->model().lastElement().protonNumber, qint16(0));
        // A key of its own still shows it.
        QVERIFY(xdotool(QStringLiteral("key shift")));
        QTRY_COMPARE(w->model().lastElement().protonNumber, qint16(44));
    }

    // With a full formula every key release shows the message box; the key
    // that closes it (pressed in the box, released once the window is back
    // in front) is the box's, so the box does not come back.
    void theKeyThatClosedTheBoxIsTheBoxs_data() {
        QTest::addColumn<QString>("closer");
        QTest::newRow("Enter") << "Return";
        QTest::newRow("Escape") << "Escape";
    }
    void theKeyThatClosedTheBoxIsTheBoxs() {
        QFETCH(QString, closer);
        test::TestEnv env;
        Services services = env.services();
        QPointer<MainWindow> window;
        int shown = 0;
        services.msgBox = [&](const QString& text, QMessageBox::Icon icon, const QString& title) {
            ++shown;
            showMessageBox(window, text, icon, title);
        };
        // Each box is answered by a key through the server, held as a hand
        // holds it: the press closes the box, the release comes once the
        // window is back in front. Past a few (the box coming back again and
        // again) they are closed without a key.
        QTimer answer;
        bool held = false;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (held) {
                if (QApplication::activeModalWidget() || !window || !window->isActiveWindow()) return;
                held = false;
                // Not waited for here: the release is taken in by the window's own event loop.
                QVERIFY(QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("keyup"), closer}));
                return;
            }
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isActiveWindow()) return;
            if (shown > 4) {
                box->close();
                return;
            }
            held = true;
            QVERIFY(xdotool(QStringLiteral("keydown ") + closer));
        });
        answer.start(100);
        auto w = std::make_unique<MainWindow>(services);
        window = w.get();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        test::item(w, "mnuMr")->trigger();
        // The 20th element shows the box first, then takes the last slot.
        for (int k = 0; k < 20; ++k) QTest::mouseClick(test::cell(w, k % 2 ? 8 : 1), Qt::LeftButton);
        QTRY_VERIFY(!held && !QApplication::activeModalWidget());
        QTRY_VERIFY(w->isActiveWindow());
        QTest::qWait(500);
        QCOMPARE(shown, 1);
        // A key of the window's own shows it again, and its closing key nothing more.
        QVERIFY(xdotool(QStringLiteral("key 5")));
        QTRY_VERIFY(shown >= 2);
        QTRY_VERIFY(!held && !QApplication::activeModalWidget());
        QTest::qWait(500);
        QCOMPARE(shown, 2);
    }

    // In the Mr mode "*" typed as Shift+8 stays "*" when Shift goes up first.
    void theTypedCharacterDecides_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Shift+8, Shift up first") << "keydown shift keydown 8 keyup shift keyup 8 key 5" << "CuSO4*5";
        QTest::newRow("Shift+8, 8 up first") << "keydown shift keydown 8 keyup 8 keyup shift key 5" << "CuSO4*5";
        QTest::newRow("8, then Shift before it is up") << "keydown 8 keydown shift keyup 8 keyup shift key 5"
                                                       << "CuSO485";
    }
    void theTypedCharacterDecides() {
        QFETCH(QString, keys);
        QFETCH(QString, caption);
        test::TestEnv env;
        auto w = placedWindow(env);
        QVERIFY(w);
        test::item(w, "mnuMr")->trigger();
        for (int z : {29, 16, 8}) QTest::mouseClick(test::cell(w, z), Qt::LeftButton);
        QTest::mouseClick(test::control<Button>(w.get(), QStringLiteral("Zn4")), Qt::LeftButton);
        QCOMPARE(test::label(w, "Vzorec")->caption(), QStringLiteral("CuSO4"));
        QVERIFY(xdotool(keys));
        QTRY_COMPARE(test::label(w, "Vzorec")->caption(), caption);
    }

    // The name typed in the moment-of-truth test goes on in its box after
    // the file dialog (saved or cancelled) or the help has been in front.
    void theAnswerKeepsItsFocus_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("closer");  // typed once the window in front is active
        QTest::newRow("Ctrl+S, cancelled") << "key ctrl+s" << "key Escape";
        QTest::newRow("Ctrl+S, saved") << "key ctrl+s" << "save";
        QTest::newRow("F1, then Escape") << "key F1" << "key Escape";
    }
    void theAnswerKeepsItsFocus() {
        QFETCH(QString, opener);
        QFETCH(QString, closer);
        test::TestEnv env;
        auto w = placedWindow(env);
        QVERIFY(w);
        test::item(w, "mnuCT")->trigger();
        QTest::mouseClick(test::client(w)->findChild<QWidget*>(QStringLiteral("CT_obr")), Qt::LeftButton);
        auto* name = test::client(w)->findChild<QLineEdit*>(QStringLiteral("CT_nazev"));
        QVERIFY(name);
        QTRY_COMPARE(QApplication::focusWidget(), name);
        QVERIFY(xdotool(QStringLiteral("type Bis")));
        QTRY_COMPARE(name->text(), QStringLiteral("Bis"));

        // The window in front runs an event loop of its own: it is answered from a timer.
        const QString file = QDir(env.dir.path()).filePath(QStringLiteral("tabulka.png"));
        bool answered = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* front = QApplication::activeWindow();
            if (answered || !front || front == w.get()) return;
            answered = true;
            if (closer == "save") {
                QVERIFY(xdotool(QStringLiteral("type ") + file));
                QVERIFY(xdotool(QStringLiteral("key Return")));
            } else {
                QVERIFY(xdotool(closer));
            }
        });
        poll.start(100);
        QVERIFY(xdotool(opener));
        QTRY_VERIFY(answered);
        QTRY_VERIFY(w->isActiveWindow());
        QTRY_VERIFY(!w->findChild<HelpWindow*>());
        poll.stop();
        QCOMPARE(QFile::exists(file), closer == "save");
        QVERIFY(xdotool(QStringLiteral("type mut")));
        QTRY_COMPARE(name->text(), QStringLiteral("Bismut"));
    }
};

VELORA_TEST_MAIN(TestXWindow)
#include "tst_xwindow.moc"
