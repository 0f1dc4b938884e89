// Zooming the main window from 100 % to 300 % and back, each step with the
// repaint it causes (a grab of the window), in the names mode and with the
// controls of every mode built.
#include "window/application.h"
#include "window/mainwindow.h"
#include "zoom/zoom.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

velora::Services quietServices(const QString& dir) {
    velora::Services s = velora::Services::real();
    s.msgBox = [](const QString&, int, const QString&) {};
    s.dir = dir;
    return s;
}

void zoomThereAndBack(benchmark::State& state, const QStringList& modes) {
    QTemporaryDir dir;
    velora::MainWindow w(quietServices(dir.path()));
    w.show();
    (void)QTest::qWaitForWindowExposed(&w);
    // Every mode built once, then the one to measure in (the last).
    for (const QString& caption : modes)
        for (QAction* a : w.findChildren<QAction*>())
            if (a->text() == caption) a->trigger();
    auto* zoom = w.findChild<velora::Zoom*>(QStringLiteral("zoom"));
    if (!zoom || !zoom->fits(300)) {
        state.SkipWithError("the screen is too small for 300 %");
        return;
    }
    for (auto _ : state) {
        zoom->setLevel(300);
        benchmark::DoNotOptimize(w.grab());
        zoom->setLevel(100);
        benchmark::DoNotOptimize(w.grab());
    }
}

void BM_Zoom100To300AndBack_Names(benchmark::State& state) { zoomThereAndBack(state, {}); }
BENCHMARK(BM_Zoom100To300AndBack_Names)->Unit(benchmark::kMillisecond);

void BM_Zoom100To300AndBack_AllModesBuilt(benchmark::State& state) {
    zoomThereAndBack(state, {QStringLiteral("&Elektronová konfigurace"), QStringLiteral("&Ox. čísla"),
                             QStringLiteral("&Vlastnosti"), QStringLiteral("umístění v tabulce"),
                             QStringLiteral("hodina pravdy (ČT)"), QStringLiteral("&Mr")});
}
BENCHMARK(BM_Zoom100To300AndBack_AllModesBuilt)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform with a screen that holds the window at 300 %.
    QTemporaryFile config(QDir::tempPath() + QStringLiteral("/velora-screen-XXXXXX.json"));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && config.open()) {
        config.write(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1920, "height": 1200,)"
                     R"( "logicalDpi": 96, "logicalBaseDpi": 96}]})");
        config.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    }
    QApplication app(argc, argv);
    velora::initApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
