#include "support/testenv.h"
#include "window/controls/label.h"

#include <QAction>

using namespace velora;

class TestOrdaxo : public QObject {
    Q_OBJECT
private slots:
    void startsInNamesMode() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QVERIFY(!w->mnuNazvy->isEnabled());
        QCOMPARE(w->windowTitle(), QStringLiteral("Velora   verze 1.00"));
        QCOMPARE(w->Z[26]->caption(), QStringLiteral("Fe"));
    }
};

VELORA_TEST_MAIN(TestOrdaxo)
#include "tst_ordaxo.moc"
