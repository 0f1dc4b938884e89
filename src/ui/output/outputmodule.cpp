// The program's side of the output module: finding and loading it on first
// use, and the worksheet's functions, which go through it.
#include "output/outputmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <cstdlib>
#include <memory>

namespace velora {

namespace {

QString& extraFolder() {
    static QString folder;
    return folder;
}

OutputModule*& loaded() {
    static OutputModule* module = nullptr;
    return module;
}

// Never unloaded: the printer and the dialogs it made may outlive any owner.
QLibrary* library = nullptr;

OutputModule* load() {
    const QString appDir = QCoreApplication::applicationDirPath();
    const QStringList candidates = {
        // The build tree: the module next to the program.
        appDir + QStringLiteral("/" VELORA_OUTPUT_MODULE_NAME),
        // Installed: its own folder under the library folder.
        QDir::cleanPath(appDir + QStringLiteral("/" VELORA_OUTPUT_MODULE_FROM_BINDIR "/" VELORA_OUTPUT_MODULE_NAME)),
    };
    QStringList paths = candidates;
    if (!extraFolder().isEmpty()) paths << extraFolder() + QStringLiteral("/" VELORA_OUTPUT_MODULE_NAME);
    QStringList errors;
    for (const QString& path : paths) {
        if (!QFileInfo::exists(path)) continue;
        auto lib = std::make_unique<QLibrary>(path);
        using Entry = OutputModule* (*)();
        if (auto entry = reinterpret_cast<Entry>(lib->resolve("veloraOutputModule"))) {
            if (OutputModule* m = entry()) {
                library = lib.release();
                return m;
            }
        }
        errors << lib->errorString();
    }
    qFatal("Velora cannot print, export or draw pictures: its module %s was not found or not loaded (%s)",
           VELORA_OUTPUT_MODULE_NAME, qPrintable(errors.isEmpty() ? paths.join(QStringLiteral(", ")) : errors.join(QStringLiteral("; "))));
    std::abort();
}

}  // namespace

OutputModule& outputModule() {
    if (!loaded()) loaded() = load();
    return *loaded();
}

bool outputModuleLoaded() { return loaded() != nullptr; }

void setOutputModuleFolder(const QString& folder) { extraFolder() = folder; }

QString worksheetTitle(const QString& subject, const QDate& date) {
    return outputModule().worksheetTitle(subject, date);
}

QPageLayout worksheetPageLayout() { return outputModule().worksheetPageLayout(); }

void paintWorksheet(QPainter& p, const QRectF& page, const WorksheetContent& content, const WorksheetOptions& options,
                    const QDate& date) {
    outputModule().paintWorksheet(p, page, content, options, date);
}

QByteArray renderWorksheet(ImageType t, const WorksheetContent& content, const WorksheetOptions& options, const QDate& date) {
    return outputModule().renderWorksheet(t, content, options, date);
}

bool printWorksheet(QPagedPaintDevice& device, const WorksheetContent& content, const WorksheetOptions& options,
                    const QDate& date) {
    return outputModule().printWorksheet(device, content, options, date);
}

QByteArray withGenericFontFamily(const QByteArray& svg) { return outputModule().withGenericFontFamily(svg); }

std::optional<WorksheetOptions> askWorksheetOptions(QWidget* parent, const WorksheetOptions& last) {
    return outputModule().askWorksheetOptions(parent, last);
}

}  // namespace velora
