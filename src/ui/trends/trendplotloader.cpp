// The program's side of the plot module: finding and loading it on first use.
#include "trends/trendplot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <memory>

namespace velora {

namespace {

QString& extraFolder() {
    static QString folder;
    return folder;
}

// Never unloaded: the window it made lives as long as the main window.
QLibrary* library = nullptr;
TrendPlotEntry entry = nullptr;

TrendPlotEntry load(QString* error) {
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList paths = {
        appDir + QStringLiteral("/" VELORA_TRENDPLOT_MODULE_NAME),
        QDir::cleanPath(appDir + QStringLiteral("/" VELORA_TRENDPLOT_MODULE_FROM_BINDIR "/" VELORA_TRENDPLOT_MODULE_NAME)),
    };
    if (!extraFolder().isEmpty()) paths << extraFolder() + QStringLiteral("/" VELORA_TRENDPLOT_MODULE_NAME);
    QStringList errors;
    for (const QString& path : paths) {
        if (!QFileInfo::exists(path)) continue;
        auto lib = std::make_unique<QLibrary>(path);
        if (auto e = reinterpret_cast<TrendPlotEntry>(lib->resolve("veloraTrendPlot"))) {
            library = lib.release();
            return e;
        }
        errors << lib->errorString();
    }
    if (error) *error = errors.isEmpty() ? QStringLiteral("Modul grafu %1 nebyl nalezen.").arg(QStringLiteral(VELORA_TRENDPLOT_MODULE_NAME))
                                         : errors.join(QStringLiteral("; "));
    return nullptr;
}

}  // namespace

TrendPlot* makeTrendPlot(QWidget* parent, const TrendPlotHooks& hooks, QString* error) {
    if (!entry) entry = load(error);
    return entry ? entry(parent, &hooks) : nullptr;
}

bool trendPlotModuleLoaded() { return entry != nullptr; }

void setTrendPlotFolder(const QString& folder) { extraFolder() = folder; }

}  // namespace velora
