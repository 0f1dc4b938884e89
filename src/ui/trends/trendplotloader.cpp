// The program's side of the plot module: finding and loading it on first use.
#include "trends/trendplot.h"

#include "controls/moduleloader.h"

namespace velora {

namespace {

QString& extraFolder() {
    static QString folder;
    return folder;
}

// The window it made lives as long as the main window, so it stays loaded.
TrendPlotEntry entry = nullptr;

TrendPlotEntry load(QString* error) {
    const LoadedModule m = loadModule(QStringLiteral(VELORA_TRENDPLOT_MODULE_NAME),
                                      QStringLiteral("/" VELORA_TRENDPLOT_MODULE_FROM_BINDIR "/" VELORA_TRENDPLOT_MODULE_NAME), extraFolder(),
                                      "veloraTrendPlot");
    if (!m.entry && error)
        *error = m.errors.isEmpty()
                     ? QStringLiteral("Modul grafu %1 nebyl nalezen.").arg(QStringLiteral(VELORA_TRENDPLOT_MODULE_NAME))
                     : m.errors.join(QStringLiteral("; "));
    return reinterpret_cast<TrendPlotEntry>(m.entry);
}

}  // namespace

TrendPlot* makeTrendPlot(QWidget* parent, const TrendPlotHooks& hooks, QString* error) {
    if (!entry) entry = load(error);
    return entry ? entry(parent, &hooks) : nullptr;
}

bool trendPlotModuleLoaded() { return entry != nullptr; }

void setTrendPlotFolder(const QString& folder) { extraFolder() = folder; }

}  // namespace velora
