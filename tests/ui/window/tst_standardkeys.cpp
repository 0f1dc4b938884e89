// The platform's standard keys of the zoom, saving, printing, find, help and
// full screen work beside the program's own.
#include "support/testenv.h"

#include <QAction>
#include <QShortcut>

using namespace velora;

namespace {

// Every key that starts `command` in the window: the item's or the shortcut's.
QList<QKeySequence> keysFor(const MainWindow& w, const QString& item, const QKeySequence& own) {
    if (!item.isEmpty()) return test::item(w, qPrintable(item))->shortcuts();
    for (const QShortcut* s : w.findChildren<QShortcut*>())
        if (s->keys().contains(own)) return s->keys();
    return {};
}

}  // namespace

class TestStandardKeys : public QObject {
    Q_OBJECT
private slots:
    void standardBesideOwn_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("item");  // empty: a shortcut of the window
        QTest::addColumn<QKeySequence>("own");
        QTest::newRow("zoom in") << int(QKeySequence::ZoomIn) << "mnuZvetsit" << QKeySequence(Qt::CTRL | Qt::Key_Equal);
        QTest::newRow("zoom out") << int(QKeySequence::ZoomOut) << "mnuZmensit" << QKeySequence(Qt::CTRL | Qt::Key_Minus);
        QTest::newRow("save") << int(QKeySequence::Save) << "mnuUlozit" << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("print") << int(QKeySequence::Print) << "mnuTisk" << QKeySequence(Qt::CTRL | Qt::Key_P);
        QTest::newRow("full screen") << int(QKeySequence::FullScreen) << "mnuCelaObrazovka" << QKeySequence(Qt::Key_F11);
        QTest::newRow("find") << int(QKeySequence::Find) << "mnuNajit" << QKeySequence(Qt::CTRL | Qt::Key_F);
        QTest::newRow("help") << int(QKeySequence::HelpContents) << "mnuNapovedaText" << QKeySequence(Qt::Key_F1);
    }
    void standardBesideOwn() {
        QFETCH(int, command);
        QFETCH(QString, item);
        QFETCH(QKeySequence, own);
        test::TestEnv env;
        auto w = env.makeWindow();
        const QList<QKeySequence> keys = keysFor(*w, item, own);
        QVERIFY(keys.contains(own));
        for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::StandardKey(command)))
            QVERIFY2(keys.contains(k), qPrintable(k.toString()));
        QCOMPARE(QSet<QKeySequence>(keys.begin(), keys.end()).size(), keys.size());  // none twice
    }

    void standardZoomInWorks() {
        const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::ZoomIn);
        if (keys.isEmpty()) QSKIP("the platform has no zoom-in key");
        test::TestEnv env;
        auto w = env.makeWindow();
        const int before = w->width();
        const QKeyCombination k = keys.first()[0];
        QTest::keyClick(w.get(), k.key(), k.keyboardModifiers());
        QVERIFY(w->width() > before);
    }
};

VELORA_TEST_MAIN(TestStandardKeys)
#include "tst_standardkeys.moc"
