// Building the main window up to its first exposure, beside a bare window
// of 110 labels and a menu bar, and the pointer-move handlers.
#include "window/application.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "table/tableview.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QMainWindow>
#include <QMenuBar>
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

void BM_VeloraWindowToFirstExposure(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        velora::MainWindow w(quietServices(dir.path()));
        w.show();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&w));
    }
}
BENCHMARK(BM_VeloraWindowToFirstExposure)->Unit(benchmark::kMillisecond);

void BM_BareWindowToFirstExposure(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow w;
        auto* c = new QWidget(&w);
        c->setFixedSize(605, 346);
        w.setCentralWidget(c);
        for (const char* m : {"Názvy", "Konfigurace", "Ox", "Mr", "Vlastnosti", "Test", "Nastavení", "O autorovi"})
            w.menuBar()->addAction(QString::fromUtf8(m));
        for (int i = 0; i < 110; ++i) {
            auto* l = new QLabel(QString::number(i), c);
            l->setGeometry((i % 18) * 32 + 22, (i / 18) * 34 + 20, 30, 32);
        }
        w.show();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&w));
    }
}
BENCHMARK(BM_BareWindowToFirstExposure)->Unit(benchmark::kMillisecond);

// The pointer moving over a label, as the label reports it to the window.
// A real pointer movement onto the piece of the table of that name.
void moveOver(velora::MainWindow& w, const QString& name) {
    velora::TableView& view = w.cells();
    const int i = view.pieceNamed(name);
    if (i < 0) return;
    const QPoint at = view.pieceRect(i).topLeft() + QPoint(5, 5);
    QMouseEvent e(QEvent::MouseMove, QPointF(at), view.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &e);
}

// A movement over the table's background, where no piece is.
void moveOverBackground(velora::MainWindow& w) {
    velora::TableView& view = w.cells();
    const QPoint at(3, 340);
    QMouseEvent e(QEvent::MouseMove, QPointF(at), view.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &e);
}

// One pointer movement: what the handler does, then the repaint it caused.
template <typename Move>
void runMoves(benchmark::State& state, Move move) {
    QTemporaryDir dir;
    velora::MainWindow w(quietServices(dir.path()));
    w.show();
    (void)QTest::qWaitForWindowExposed(&w);
    for (auto _ : state) {
        move(w);
        QCoreApplication::processEvents();
    }
}

void BM_MoveOverBackground(benchmark::State& state) {
    runMoves(state, [](velora::MainWindow& w) { moveOverBackground(w); });
}
BENCHMARK(BM_MoveOverBackground)->Unit(benchmark::kMicrosecond);

void BM_MoveOntoPeriodLabel(benchmark::State& state) {
    // Background first, so that each step lights period 6 afresh (32 cells).
    runMoves(state, [](velora::MainWindow& w) {
        moveOverBackground(w);
        moveOver(w, QStringLiteral("Perioda6"));
    });
}
BENCHMARK(BM_MoveOntoPeriodLabel)->Unit(benchmark::kMicrosecond);

void BM_MoveWithinPeriodLabel(benchmark::State& state) {
    runMoves(state, [](velora::MainWindow& w) { moveOver(w, QStringLiteral("Perioda6")); });
}
BENCHMARK(BM_MoveWithinPeriodLabel)->Unit(benchmark::kMicrosecond);

void BM_MoveOntoGroupLabel(benchmark::State& state) {
    runMoves(state, [](velora::MainWindow& w) {
        moveOverBackground(w);
        moveOver(w, QStringLiteral("Skupina9"));
    });
}
BENCHMARK(BM_MoveOntoGroupLabel)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? qgetenv("QT_QPA_PLATFORM") : "offscreen");
    QApplication app(argc, argv);
    velora::initApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
