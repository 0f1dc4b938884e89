// Qt Charts is loaded when the plot is first opened, not with the window:
// this test program, unlike the mode's own, does not link it.
#include "support/controls.h"
#include "support/testenv.h"
#include "trends/trendplot.h"

#include <QAction>
#include <QFile>

using namespace velora;

namespace {

bool loadedInProcess(const char* library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

}  // namespace

class TestTrendPlotLoad : public QObject {
    Q_OBJECT
private slots:
    void chartsLoadedOnFirstPlot() {
        setTrendPlotFolder(QStringLiteral(VELORA_TRENDPLOT_DIR));
        test::TestEnv env;
        env.writeFile(QStringLiteral("Ordaxo.ini"), "Stav: Trendy\r\n");
        auto w = env.makeWindow();
        QVERIFY(w->model().isCurrent(ModeId::Trends));
        QVERIFY(!trendPlotModuleLoaded());
        QVERIFY(!loadedInProcess("libQt6Charts"));
        test::control<QAction>(w.get(), "mnuTrendGraf")->trigger();
        QVERIFY(env.boxes.isEmpty());
        QVERIFY(trendPlotModuleLoaded());
        QVERIFY(loadedInProcess("libQt6Charts"));
        bool shown = false;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("frmGraf")) shown = t->isVisible();
        QVERIFY(shown);
    }
};

VELORA_TEST_MAIN(TestTrendPlotLoad)
#include "tst_trendplotload.moc"
