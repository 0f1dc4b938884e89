// A seeded random walk over the whole window: clicks, double clicks,
// pointer moves, keys and menu choices in every mode, with the window's
// invariants checked after each step.
#include "support/testenv.h"
#include "controls/colors.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "window/choosers.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QTimer>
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
        auto w = env.makeWindow();
        std::mt19937_64 rnd(seed * 7919 + 1);
        auto pick = [&](int n) { return int(rnd() % quint64(n)); };

        // The choosers answer at random: a font or a colour, or a cancel.
        Choosers* choosers = w->findChild<Choosers*>();
        QVERIFY(choosers);
        choosers->setFontChooser([&](const QFont& f) -> std::optional<QFont> {
            if (pick(3) == 0) return std::nullopt;
            QFont g(pick(2) ? QStringLiteral("Arial") : QStringLiteral("DejaVu Serif"));
            g.setPointSize(6 + pick(7));
            g.setBold(pick(2));
            g.setItalic(pick(2));
            (void)f;
            return g;
        });
        choosers->setColorChooser([&](const QColor&, const std::array<StoredColor, 16>& custom) -> std::optional<QColor> {
            if (pick(3) == 0) return std::nullopt;
            // Colours of the custom set are likely to equal a colour in use, which is the hard case.
            return pick(2) ? toQColor(custom[std::size_t(pick(16))]) : QColor(pick(256), pick(256), pick(256));
        });
        // A modal window (the About window) is closed as soon as it opens.
        auto closeModal = [] {
            QTimer::singleShot(0, [] {
                if (QWidget* m = QApplication::activeModalWidget()) m->close();
            });
        };
        QList<QAction*> others = {test::item(w, "mnuLog"),      test::item(w, "mnuLogClear"),   test::item(w, "mnuIUPAC"),     test::item(w, "mnuIUPAC_old"),
                                  test::item(w, "mnuCAS"),      test::item(w, "mnuPismo"),      test::item(w, "mnuBarvyBgr"),  test::item(w, "mnuBarvyClick"),
                                  test::item(w, "mnuBarvyTemp"), test::item(w, "mnuBarvy"),     test::item(w, "mnuBarvaZn"),   test::item(w, "mnuBarvaP"),
                                  test::item(w, "mnuAutor")};
        QSet<int> visited;
        for (int step = 0; step < steps; ++step) {
            QList<QWidget*> visible;
            for (QWidget* c : test::client(w)->findChildren<QWidget*>())
                if (c->isVisible() && c->width() > 0 && c->height() > 0) visible << c;
            const int action = pick(100);
            QString what;
            if (action < 35 && !visible.isEmpty()) {
                QWidget* c = visible[pick(int(visible.size()))];
                const QPoint at(pick(c->width()), pick(c->height()));
                what = QStringLiteral("click %1").arg(c->objectName());
                if (c == test::label(w, "AboutBox")) closeModal();
                QTest::mouseClick(c, Qt::LeftButton, {}, at);
            } else if (action < 40 && !visible.isEmpty()) {
                QWidget* c = visible[pick(int(visible.size()))];
                what = QStringLiteral("double click %1").arg(c->objectName());
                if (c == test::label(w, "AboutBox")) closeModal();
                QTest::mouseClick(c, Qt::LeftButton);
                QTest::mouseDClick(c, Qt::LeftButton);
            } else if (action < 60 && !visible.isEmpty()) {
                QWidget* c = visible[pick(int(visible.size()))];
                what = QStringLiteral("move over %1").arg(c->objectName());
                test::hover(c, QPoint(pick(c->width()), pick(c->height())));
            } else if (action < 65) {
                what = QStringLiteral("move over the background");
                test::hover(test::client(w), QPoint(3, 340));
            } else if (action < 83) {
                const int key = kKeys[pick(int(kKeys.size()))];
                what = QStringLiteral("key %1").arg(key);
                QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
                QTest::keyClick(target, Qt::Key(key));
            } else if (action < 95) {
                QAction* a = w->modeAction(kModes[pick(int(kModes.size()))]);
                what = QStringLiteral("menu %1").arg(a->text());
                if (a->isEnabled()) a->trigger();
            } else if (action < 98) {
                QAction* a = others[pick(int(others.size()))];
                what = QStringLiteral("menu %1").arg(a->text());
                // Only what a user can reach: an enabled item in an enabled menu.
                const bool reachable = a->isEnabled() && (!test::menu(w, "mnuBarvy0")->actions().contains(a) ||
                                                          test::menu(w, "mnuBarvy0")->menuAction()->isEnabled());
                if (a == test::item(w, "mnuAutor")) closeModal();
                if (reachable) a->trigger();
            } else {
                what = QStringLiteral("wait");
                QTest::qWait(5);
            }
            QCoreApplication::processEvents();
            checkInvariants(*w, step, what);
            if (QTest::currentTestFailed()) return;
            if (Mode* m = w->current()) visited.insert(int(m->id()));
        }
        // The walk is only worth something if it went through every mode.
        QCOMPARE(visited.size(), qsizetype(kModes.size()));
    }

private:
    static void checkInvariants(const MainWindow& w, int step, const QString& what) {
        const QByteArray where = QStringLiteral("step %1 (%2)").arg(step).arg(what).toUtf8();
        int disabled = 0;
        for (ModeId s : kModes) disabled += w.modeAction(s)->isEnabled() ? 0 : 1;
        QVERIFY2(disabled <= 1, where.constData());
        for (ModeId s : kModes) {
            Mode* m = w.mode(s);
            if (!m) {
                // Never entered: its item must be enabled.
                QVERIFY2(w.modeAction(s)->isEnabled(), where.constData());
                continue;
            }
            if (s == ModeId::TruthTest) {
                // The question label shows only while a question can be answered.
                QVERIFY2(!m->indicatorVisible() || m->isCurrent(), where.constData());
            } else {
                QVERIFY2(m->indicatorVisible() == m->isCurrent(), where.constData());
            }
        }
        const bool inTest = w.isCurrent(ModeId::PositionTest) || w.isCurrent(ModeId::TruthTest);
        QVERIFY2(inTest || w.model().askedElement() == 0, where.constData());
        for (int z = 1; z <= 109; ++z) QVERIFY2(test::cell(w, z)->isVisible(), where.constData());
    }
};

VELORA_TEST_MAIN(TestRandomWalk)
#include "tst_randomwalk.moc"
