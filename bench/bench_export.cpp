// Saving the table as PDF, SVG and PNG (the file written in a temporary
// folder), and the first page printed into a PDF through a printer.
#include "output/tableexport.h"
#include "window/application.h"
#include "controls/framebox.h"
#include "window/mainwindow.h"
#include "support/window.h"

#include <QAction>
#include <QApplication>
#include <QPrinter>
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

// The properties view coloured by radioactivity: every cell painted.
void runSave(benchmark::State& state, velora::ImageType type, const char* suffix) {
    QTemporaryDir dir;
    velora::MainWindow w(quietServices(dir.path()));
    w.show();
    (void)QTest::qWaitForWindowExposed(&w);
    velora::test::item(w, "mnuVl")->trigger();
    if (auto* b = velora::test::client(w)->findChild<QWidget*>(QStringLiteral("btnVl1"))) QTest::mouseClick(b, Qt::LeftButton);
    auto* ex = w.findChild<velora::TableExport*>();
    const QString file = dir.filePath(QStringLiteral("tabulka.") + QLatin1String(suffix));
    qint64 bytes = 0;
    for (auto _ : state) {
        const QString reason = ex->save(file, type);
        if (!reason.isEmpty()) state.SkipWithError(qPrintable(reason));
        bytes = QFileInfo(file).size();
    }
    state.counters["bytes"] = double(bytes);
}

void BM_SavePdf(benchmark::State& state) { runSave(state, velora::ImageType::Pdf, "pdf"); }
BENCHMARK(BM_SavePdf)->Unit(benchmark::kMillisecond);

void BM_SaveSvg(benchmark::State& state) { runSave(state, velora::ImageType::Svg, "svg"); }
BENCHMARK(BM_SaveSvg)->Unit(benchmark::kMillisecond);

void BM_SavePng(benchmark::State& state) { runSave(state, velora::ImageType::Png, "png"); }
BENCHMARK(BM_SavePng)->Unit(benchmark::kMillisecond);

void BM_PrintPageToPdfPrinter(benchmark::State& state) {
    QTemporaryDir dir;
    velora::MainWindow w(quietServices(dir.path()));
    w.show();
    (void)QTest::qWaitForWindowExposed(&w);
    auto* ex = w.findChild<velora::TableExport*>();
    for (auto _ : state) {
        QPrinter pr(QPrinter::HighResolution);
        pr.setPageOrientation(QPageLayout::Landscape);
        pr.setOutputFormat(QPrinter::PdfFormat);
        pr.setOutputFileName(dir.filePath(QStringLiteral("tisk.pdf")));
        if (!ex->paintPage(pr)) state.SkipWithError("the printer refused the page");
    }
}
BENCHMARK(BM_PrintPageToPdfPrinter)->Unit(benchmark::kMillisecond);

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
