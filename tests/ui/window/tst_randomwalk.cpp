// A seeded random walk over the whole window: clicks, double clicks,
// pointer moves, keys and menu choices in every mode, the zoom keys and
// levels, full screen, find, help, saving the picture, the print preview,
// and closing and starting the window again, with the window's invariants
// checked after each step.
#include "support/testenv.h"
#include "controls/colors.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "window/choosers.h"
#include "window/helpwindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <optional>
#include <random>

using namespace velora;

namespace {

const QList<ModeId> kModes = {ModeId::Names,      ModeId::Configuration,        ModeId::Oxidation, ModeId::Mr,
                            ModeId::Properties, ModeId::PositionTest, ModeId::TruthTest};

const QList<int> kKeys = {Qt::Key_A,        Qt::Key_C,         Qt::Key_E,     Qt::Key_F,    Qt::Key_H,
                          Qt::Key_J,        Qt::Key_L,         Qt::Key_N,     Qt::Key_O,    Qt::Key_S,
                          Qt::Key_U,        Qt::Key_X,         Qt::Key_0,     Qt::Key_1,    Qt::Key_2,
                          Qt::Key_5,        Qt::Key_9,         Qt::Key_Up,    Qt::Key_Down, Qt::Key_Left,
                          Qt::Key_Right,    Qt::Key_Backspace, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape,
                          Qt::Key_Asterisk, Qt::Key_Tab};

struct Chord {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
};
const QList<Chord> kZoomKeys = {{Qt::Key_Plus, Qt::ControlModifier},
                                {Qt::Key_Equal, Qt::ControlModifier},
                                {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier},
                                {Qt::Key_Minus, Qt::ControlModifier},
                                {Qt::Key_0, Qt::ControlModifier},
                                {Qt::Key_F11, Qt::NoModifier}};

// The client area at a level: 605 x 346 pixels at 100 %.
QSize clientAt(int percent) { return QSize(qRound(605 * percent / 100.0), qRound(346 * percent / 100.0)); }

QWidget* keyTarget(QWidget* w) { return QApplication::focusWidget() ? QApplication::focusWidget() : w; }

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestRandomWalk : public QObject {
    Q_OBJECT
private slots:
    void walk_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("steps");
        QTest::newRow("seed 1") << quint64(1) << 1500;
        QTest::newRow("seed 2") << quint64(2) << 1500;
        QTest::newRow("seed 2026") << quint64(2026) << 1500;
        // Another walk on demand: VELORA_WALK_SEED=n [VELORA_WALK_STEPS=m].
        bool ok = false;
        const quint64 seed = qEnvironmentVariable("VELORA_WALK_SEED").toULongLong(&ok);
        if (ok) {
            const int steps = qEnvironmentVariableIntValue("VELORA_WALK_STEPS");
            QTest::newRow("seed from the environment") << seed << (steps > 0 ? steps : 20000);
        }
    }
    void walk() {
        QFETCH(quint64, seed);
        QFETCH(int, steps);
        test::TestEnv env;
        env.rng.seed(seed);
        std::mt19937_64 rnd(seed * 7919 + 1);
        auto pick = [&](int n) { return int(rnd() % quint64(n)); };
        QTemporaryDir pictures;
        QVERIFY(pictures.isValid());
        QString chosenFile;  // the last file the save dialog gave

        // A modal window (the About window, the print preview) is closed as
        // soon as it is in front, from its own event loop.
        auto closeModal = [] {
            QTimer::singleShot(0, [] {
                if (QWidget* m = QApplication::activeModalWidget()) {
                    (void)QTest::qWaitForWindowActive(m, 2000);
                    m->close();
                }
            });
        };

        std::unique_ptr<MainWindow> w;
        QList<QAction*> others;
        // The window as a user starts it, its outside world answered at random.
        auto start = [&] {
            w = env.makeWindow();
            w->activateWindow();
            (void)QTest::qWaitForWindowActive(w.get());
            // The choosers answer at random: a font or a colour, or a cancel.
            Choosers* choosers = w->findChild<Choosers*>();
            QVERIFY(choosers);
            choosers->setFontChooser([&](const QFont&) -> std::optional<QFont> {
                if (pick(3) == 0) return std::nullopt;
                QFont g(pick(2) ? QStringLiteral("Arial") : QStringLiteral("DejaVu Serif"));
                g.setPointSize(6 + pick(7));
                g.setBold(pick(2));
                g.setItalic(pick(2));
                return g;
            });
            choosers->setColorChooser([&](const QColor&, const std::array<StoredColor, 16>& custom) -> std::optional<QColor> {
                if (pick(3) == 0) return std::nullopt;
                // Colours of the custom set are likely to equal a colour in use, which is the hard case.
                return pick(2) ? toQColor(custom[std::size_t(pick(16))]) : QColor(pick(256), pick(256), pick(256));
            });
            // The picture goes into a folder of its own, under any of its types, or is cancelled.
            TableExport* ex = test::tableExport(w);
            QVERIFY(ex);
            ex->setSaveDialog([&](QWidget*, const SaveChoice&, const QString&) -> SaveChoice {
                chosenFile.clear();
                if (pick(4) == 0) return {};
                static const char* const kSuffixes[] = {".png", ".svg", ".pdf", ""};
                const int k = pick(4);
                chosenFile = QDir(pictures.path()).filePath(QStringLiteral("tabulka%1%2").arg(pick(3)).arg(QLatin1String(kSuffixes[k])));
                return {chosenFile, k == 3 ? QStringLiteral("PNG (*.png)") : QString()};
            });
            // Nothing is printed on paper.
            ex->setPrintDialog([](QPrinter&, QWidget*) { return false; });
            others = {test::item(w, "mnuLog"),       test::item(w, "mnuLogClear"), test::item(w, "mnuIUPAC"),
                      test::item(w, "mnuIUPAC_old"), test::item(w, "mnuCAS"),      test::item(w, "mnuPismo"),
                      test::item(w, "mnuBarvyBgr"),  test::item(w, "mnuBarvyClick"), test::item(w, "mnuBarvyTemp"),
                      test::item(w, "mnuBarvy"),     test::item(w, "mnuBarvaZn"),  test::item(w, "mnuBarvaP"),
                      test::item(w, "mnuAutor"),     test::item(w, "mnuTisk")};
        };
        start();
        if (QTest::currentTestFailed()) return;

        QSet<int> visited;
        int restarts = 0;
        for (int step = 0; step < steps; ++step) {
            QList<QWidget*> visible;
            for (QWidget* c : test::client(w)->findChildren<QWidget*>())
                if (c->isVisible() && c->width() > 0 && c->height() > 0) visible << c;
            const int action = pick(1000);
            QString what;
            if (action < 330 && !visible.isEmpty()) {
                QWidget* c = visible[pick(int(visible.size()))];
                const QPoint at(pick(c->width()), pick(c->height()));
                what = QStringLiteral("click %1").arg(c->objectName());
                if (c == test::label(w, "AboutBox")) closeModal();
                QTest::mouseClick(c, Qt::LeftButton, {}, at);
            } else if (action < 380 && !visible.isEmpty()) {
                QWidget* c = visible[pick(int(visible.size()))];
                what = QStringLiteral("double click %1").arg(c->objectName());
                if (c == test::label(w, "AboutBox")) closeModal();
                QTest::mouseClick(c, Qt::LeftButton);
                QTest::mouseDClick(c, Qt::LeftButton);
            } else if (action < 570 && !visible.isEmpty()) {
                QWidget* c = visible[pick(int(visible.size()))];
                what = QStringLiteral("move over %1").arg(c->objectName());
                test::hover(c, QPoint(pick(c->width()), pick(c->height())));
            } else if (action < 620) {
                what = QStringLiteral("move over the background");
                test::hover(test::client(w), QPoint(3, 340));
            } else if (action < 790) {
                const int key = kKeys[pick(int(kKeys.size()))];
                what = QStringLiteral("key %1").arg(key);
                QTest::keyClick(keyTarget(w.get()), Qt::Key(key));
            } else if (action < 900) {
                QAction* a = test::modeItem(w, kModes[pick(int(kModes.size()))]);
                what = QStringLiteral("menu %1").arg(a->text());
                if (a->isEnabled()) a->trigger();
            } else if (action < 930) {
                QAction* a = others[pick(int(others.size()))];
                what = QStringLiteral("menu %1").arg(a->text());
                // Only what a user can reach: an enabled item in an enabled menu.
                const bool reachable = a->isEnabled() && (!test::menu(w, "mnuBarvy0")->actions().contains(a) ||
                                                          test::menu(w, "mnuBarvy0")->menuAction()->isEnabled());
                if (a == test::item(w, "mnuAutor")) closeModal();
                if (reachable) a->trigger();
            } else if (action < 945) {
                const Chord c = kZoomKeys[pick(int(kZoomKeys.size()))];
                what = QStringLiteral("zoom key %1").arg(QKeySequence(c.key | c.mods).toString());
                const bool wasFull = test::zoom(w)->isFullScreen();
                QTest::keyClick(keyTarget(w.get()), c.key, c.mods);
                // Full screen comes when the window system makes it so (never, with no window manager).
                if (c.key == Qt::Key_F11) (void)QTest::qWaitFor([&] { return test::zoom(w)->isFullScreen() != wasFull; }, 300);
            } else if (action < 960) {
                const int p = Zoom::Levels[std::size_t(pick(int(Zoom::Levels.size())))];
                what = QStringLiteral("menu %1 %").arg(p);
                QAction* a = test::item(w, qPrintable(QStringLiteral("mnuZoom%1").arg(p)));
                const bool offered = a->isEnabled();
                if (offered) a->trigger();
                QVERIFY2(!offered || test::zoom(w)->level() == p, qPrintable(QStringLiteral("step %1 (%2)").arg(step).arg(what)));
            } else if (action < 975) {
                what = QStringLiteral("find");
                findOnce(*w, pick);
            } else if (action < 983) {
                what = QStringLiteral("help");
                helpOnce(*w);
            } else if (action < 991) {
                what = QStringLiteral("save the picture");
                chosenFile.clear();
                const qsizetype boxes = env.boxes.size();
                QTest::keyClick(keyTarget(w.get()), Qt::Key_S, Qt::ControlModifier);
                if (!chosenFile.isEmpty()) {
                    // Saved whole, under the name given or with the filter's extension.
                    const QString saved = QFileInfo(chosenFile).suffix().isEmpty() ? chosenFile + QStringLiteral(".png") : chosenFile;
                    QVERIFY2(QFileInfo(saved).size() > 0 && env.boxes.size() == boxes,
                             qPrintable(QStringLiteral("step %1: %2 not saved").arg(step).arg(saved)));
                }
            } else if (action < 995) {
                what = QStringLiteral("print preview");
                closeModal();
                test::item(w, "mnuNahled")->trigger();
                QVERIFY2(!QApplication::activeModalWidget(), qPrintable(QStringLiteral("step %1: the preview stays").arg(step)));
            } else if (action < 997) {
                what = QStringLiteral("wait");
                QTest::qWait(5);
            } else {
                what = QStringLiteral("close and start again");
                const int level = test::zoom(w)->level();
                const int mode = w->current() ? int(w->current()->id()) : -1;
                w->close();
                w.reset();
                // The settings file went round with its last line the level (none at 100 %).
                const QByteArray file = fileBytes(QDir(env.dir.path()).filePath(QStringLiteral("Ordaxo.ini")));
                QVERIFY2(level == 100 ? !file.contains("Zoom") : file.endsWith("\r\nZoom: " + QByteArray::number(level) + "\r\n"),
                         qPrintable(QStringLiteral("step %1: level %2, file %3").arg(step).arg(level).arg(QString::fromLatin1(file.right(30)))));
                start();
                if (QTest::currentTestFailed()) return;
                ++restarts;
                QVERIFY2(test::zoom(w)->level() == level,
                         qPrintable(QStringLiteral("step %1: level %2 after a restart at %3").arg(step).arg(test::zoom(w)->level()).arg(level)));
                if (mode >= 0)
                    QVERIFY2(w->current() && int(w->current()->id()) == mode,
                             qPrintable(QStringLiteral("step %1: another mode after a restart").arg(step)));
            }
            if (QTest::currentTestFailed()) return;
            QCoreApplication::processEvents();
            // The offscreen platform may take the activation from everyone
            // after a dialog closed; a user clicks the window then.
            if (!QApplication::activeWindow()) {
                w->activateWindow();
                (void)QTest::qWaitForWindowActive(w.get());
            }
            checkInvariants(*w, step, what);
            if (QTest::currentTestFailed()) return;
            if (Mode* m = w->current()) visited.insert(int(m->id()));
        }
        // The walk is only worth something if it went through every mode and
        // came back at least once.
        QCOMPARE(visited.size(), qsizetype(kModes.size()));
        QVERIFY(restarts > 0);
    }

private:
    // Ctrl+F, one to three letters, perhaps a move in the list, then Enter
    // or Escape: the field is closed afterwards.
    template <class Pick>
    static void findOnce(MainWindow& w, Pick& pick) {
        QTest::keyClick(keyTarget(&w), Qt::Key_F, Qt::ControlModifier);
        auto* field = w.findChild<QLineEdit*>(QStringLiteral("FindField"));
        if (!field || !field->isVisible()) return;  // not offered now
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        static const char kLetters[] = "aefilnorsuxz";
        for (int n = 1 + pick(3); n > 0; --n) QTest::keyClick(field, kLetters[pick(int(sizeof kLetters) - 1)]);
        if (pick(2)) QTest::keyClick(field, Qt::Key_Down);
        QTest::keyClick(field, pick(3) ? Qt::Key_Return : Qt::Key_Escape);
        // Enter with no match keeps the field open; Escape then closes it.
        if (field->isVisible()) QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!field->isVisible());
    }

    // F1 opens the help in front; Escape closes it and the table has the keys again.
    static void helpOnce(MainWindow& w) {
        QTest::keyClick(keyTarget(&w), Qt::Key_F1);
        QPointer<HelpWindow> help = w.findChild<HelpWindow*>();
        QVERIFY(help && help->isVisible());
        // In front, as the window system puts it.
        help->activateWindow();
        QTRY_VERIFY(help->isActiveWindow());
        QTest::keyClick(help->browser(), Qt::Key_Escape);
        QVERIFY(!help || !help->isVisible());
        w.activateWindow();
        (void)QTest::qWaitForWindowActive(&w);
    }

    static void checkInvariants(const MainWindow& w, int step, const QString& what) {
        const QByteArray where = QStringLiteral("step %1 (%2)").arg(step).arg(what).toUtf8();
        // At most one mode is current: the one whose item is disabled.
        int disabled = 0;
        for (ModeId s : kModes) disabled += test::modeItem(w, s)->isEnabled() ? 0 : 1;
        QVERIFY2(disabled <= 1, where.constData());
        QVERIFY2((disabled == 1) == (w.current() != nullptr), where.constData());
        for (ModeId s : kModes) {
            Mode* m = w.mode(s);
            if (!m) {
                // Never entered: its item must be enabled.
                QVERIFY2(test::modeItem(w, s)->isEnabled(), where.constData());
                continue;
            }
            if (s == ModeId::TruthTest) {
                // The question label shows only while a question can be answered.
                QVERIFY2(!test::indicatorVisible(w, s) || m->isCurrent(), where.constData());
            } else {
                QVERIFY2(test::indicatorVisible(w, s) == m->isCurrent(), where.constData());
            }
        }
        const bool inTest = w.model().isCurrent(ModeId::PositionTest) || w.model().isCurrent(ModeId::TruthTest);
        QVERIFY2(inTest || w.model().askedElement() == 0, where.constData());
        for (int z = 1; z <= 109; ++z) QVERIFY2(test::cell(w, z)->isVisible(), where.constData());
        // The find field is never offered during a test.
        if (auto* field = w.findChild<QLineEdit*>(QStringLiteral("FindField")))
            QVERIFY2(!(field->isVisible() && inTest), where.constData());

        // The zoom: at every level the client area has its size at that level
        // and the window fits the screen; in full screen the table fits the
        // window and no level is offered. The menu says which.
        const Zoom* zoom = test::zoom(w);
        const QWidget* client = test::client(w);
        QVERIFY2(test::item(w, "mnuCelaObrazovka")->isChecked() == zoom->isFullScreen(), where.constData());
        int checked = 0;
        for (int p : Zoom::Levels) {
            QAction* a = test::item(w, qPrintable(QStringLiteral("mnuZoom%1").arg(p)));
            checked += a->isChecked() ? 1 : 0;
            QVERIFY2(a->isChecked() == (p == zoom->level()), where.constData());
            QVERIFY2(!(a->isEnabled() && zoom->isFullScreen()), where.constData());
        }
        QVERIFY2(checked == 1, where.constData());
        if (!zoom->isFullScreen()) {
            QVERIFY2(client->size() == clientAt(zoom->level()),
                     (where + " client " + QByteArray::number(client->width()) + "x" + QByteArray::number(client->height()) +
                      " at " + QByteArray::number(zoom->level()) + " %").constData());
            QVERIFY2(w.screen()->availableGeometry().contains(w.frameGeometry()), where.constData());
        } else {
            QVERIFY2(w.rect().contains(QRect(client->mapTo(&w, QPoint(0, 0)), client->size())), where.constData());
            QVERIFY2(!test::item(w, "mnuZvetsit")->isEnabled() && !test::item(w, "mnuZmensit")->isEnabled(),
                     where.constData());
        }
    }
};

VELORA_TEST_MAIN(TestRandomWalk)
#include "tst_randomwalk.moc"
