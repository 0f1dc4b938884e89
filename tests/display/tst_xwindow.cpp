// The window on a real X server, with a window manager (openbox) and with
// none (VELORA_TEST_WM says which): full screen and back, and what the
// menu says about it.
#include "support/testenv.h"
#include "window/zoom.h"

#include <QAction>
#include <QScreen>

using namespace velora;

namespace {

bool withWindowManager() { return qEnvironmentVariable("VELORA_TEST_WM") == QLatin1String("openbox"); }

void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, key, mods);
}

// The window shown, active and placed (by the manager, with its frame).
std::unique_ptr<MainWindow> placedWindow(test::TestEnv& env) {
    auto w = env.makeWindow();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) return nullptr;
    if (withWindowManager() && !QTest::qWaitFor([&] { return w->frameGeometry() != w->geometry(); })) return nullptr;
    // The window centres itself once it is shown; let every move arrive.
    QRect last;
    for (int i = 0; i < 20 && last != w->frameGeometry(); ++i) {
        last = w->frameGeometry();
        QTest::qWait(50);
    }
    return w;
}

}  // namespace

class TestXWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    // F11 and F11 again give the window back where it was, at its size, its
    // title bar on the screen; twice, so that no drift adds up.
    void fullScreenComesBackWhereItWas() {
        if (!withWindowManager()) QSKIP("needs a window manager");
        test::TestEnv env;
        auto w = placedWindow(env);
        QVERIFY(w);
        QAction* full = test::item(w, "mnuCelaObrazovka");
        QAction* in = test::item(w, "mnuZvetsit");
        const QRect frame = w->frameGeometry(), inside = w->geometry();
        QVERIFY(frame.top() >= 0 && inside.top() > frame.top());
        for (int round = 1; round <= 2; ++round) {
            press(w.get(), Qt::Key_F11);
            QTRY_VERIFY(full->isChecked());
            QTRY_COMPARE(w->geometry(), w->screen()->geometry());
            QVERIFY(!in->isEnabled());
            press(w.get(), Qt::Key_F11);
            QTRY_VERIFY(!full->isChecked());
            QTRY_COMPARE(w->frameGeometry(), frame);
            QCOMPARE(w->geometry(), inside);
            QVERIFY(in->isEnabled());
        }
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
};

VELORA_TEST_MAIN(TestXWindow)
#include "tst_xwindow.moc"
