// The program's side of the output module: finding and loading it on first
// use, and the worksheet's functions, which go through it.
#include "output/outputmodule.h"

#include "controls/moduleloader.h"

#include <cstdlib>

namespace velora {

namespace {

// Read only when load() runs, so a folder set after the module is loaded changes nothing. The
// local static is built on first use, whichever caller comes first.
QString& extraFolder() {
    static QString folder;
    return folder;
}

// Hands out the pointer by reference so that outputModule() can store into it; null means not
// loaded yet.
OutputModule*& loaded() {
    static OutputModule* module = nullptr;
    return module;
}

// The printer and the dialogs the module made may outlive any owner, so it stays loaded.
OutputModule* load() {
    const LoadedModule m = loadModule(QStringLiteral(VELORA_OUTPUT_MODULE_NAME),
                                      QStringLiteral("/" VELORA_OUTPUT_MODULE_FROM_BINDIR "/" VELORA_OUTPUT_MODULE_NAME), extraFolder(),
                                      "veloraOutputModule");
    using Entry = OutputModule* (*)();
    // The entry is an untyped address, so Entry must match the signature of the exported
    // veloraOutputModule(). A null module falls through to the fatal message, like a missing
    // entry.
    if (m.entry)
        if (OutputModule* module = reinterpret_cast<Entry>(m.entry)()) return module;
    // Loader errors are reported if there are any, otherwise the places tried.
    qFatal("Velora cannot print, export or draw pictures: its module %s was not found or not loaded (%s)",
           VELORA_OUTPUT_MODULE_NAME,
           qPrintable(m.errors.isEmpty() ? m.tried.join(QStringLiteral(", ")) : m.errors.join(QStringLiteral("; "))));
    // Keeps load() from ever returning null, which outputModule() relies on when it dereferences.
    std::abort();
}

}  // namespace

OutputModule& outputModule() {
    if (!loaded()) loaded() = load();
    return *loaded();
}

// Asks without triggering a load, unlike outputModule().
bool outputModuleLoaded() { return loaded() != nullptr; }

void setOutputModuleFolder(const QString& folder) { extraFolder() = folder; }

// The module's override calls a velora function of this same name, which must bind to the module's
// own definition: bound to this forwarder, the two would call each other without end. The same
// holds for the forwarders below.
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
