// The trends mode: the table repainted after a change of property, and the
// plot window opened, the first time in a process (its module and Qt Charts
// loaded) and again in a new window.
#include "table/tableview.h"
#include "support/controls.h"
#include "trends/trendplot.h"
#include "window/application.h"
#include "window/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

velora::Services quietServices(const QString& dir) {
    velora::Services s = velora::Services::real();
    s.msgBox = [](const QString&, int, const QString&) {};
    s.dir = dir;
    return s;
}

QAction* item(velora::MainWindow& w, const char* name) { return velora::test::control<QAction>(&w, name); }

QWidget* plotWindow() {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String("frmGraf")) return t;
    return nullptr;
}

// Choosing another property and painting the table with it, at once.
void BM_TrendsPropertyChangeRepaint(benchmark::State& state) {
    QTemporaryDir dir;
    velora::MainWindow w(quietServices(dir.path()));
    w.show();
    (void)QTest::qWaitForWindowExposed(&w);
    QAction* a = item(w, "mnuTrendEln");
    QAction* b = item(w, "mnuTrendHustota");
    a->trigger();
    bool flip = false;
    for (auto _ : state) {
        (flip ? a : b)->trigger();
        flip = !flip;
        w.cells().repaint();
    }
}
BENCHMARK(BM_TrendsPropertyChangeRepaint)->Unit(benchmark::kMillisecond);

// "Graf…" until the window is exposed.
void openPlot(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<velora::MainWindow>(quietServices(dir.path()));
        w->show();
        (void)QTest::qWaitForWindowExposed(w.get());
        item(*w, "mnuTrendEln")->trigger();
        state.ResumeTiming();
        item(*w, "mnuTrendGraf")->trigger();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(plotWindow()));
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

// The first run only: the module and Qt Charts are loaded once per process.
void BM_TrendsPlotFirstOpen(benchmark::State& state) { openPlot(state); }
BENCHMARK(BM_TrendsPlotFirstOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TrendsPlotOpenAgain(benchmark::State& state) { openPlot(state); }
BENCHMARK(BM_TrendsPlotOpenAgain)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    velora::initApplication(app);
    velora::setTrendPlotFolder(QStringLiteral(VELORA_TRENDPLOT_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
