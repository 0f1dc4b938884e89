// Printing, PDF, print preview and SVG live in a module of their own
// (libvelora_output.so), loaded on first use: the print-support and SVG
// libraries cost the start of the program more than it draws. The program
// reaches the module only through this interface; the module calls nothing
// of the program.
#pragma once

#include "output/tableexport.h"
#include "output/worksheet.h"

#include <QByteArray>
#include <QPageLayout>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace velora {

// What the print commands need of the program.
struct PrintHooks {
    TableExport::PrintDialog dialog;                            // false when cancelled
    std::function<bool(QPagedPaintDevice&)> page;              // paints the chosen page
    std::function<QString(const QString&, const QByteArray&)> write;  // the reason on failure
    TableExport::Warn warn;
};

class OutputModule {
public:
    virtual ~OutputModule() = default;

    // The area drawn by `draw` onto a target rectangle, as an SVG or PDF file
    // of its design size at 96 dpi; empty on failure.
    virtual QByteArray renderArea(ImageType t, QSize design,
                                  const std::function<void(QPainter&, const QRectF&)>& draw) = 0;

    // A vector file drawn at `device` pixels; null when it is no picture.
    virtual QPixmap drawSvg(const QString& file, QSize device) = 0;
    // A vector file drawn into `target` (a null one: the whole device); false
    // when it is no picture.
    virtual bool paintSvg(QPainter& p, const QString& file, const QRectF& target) = 0;

    // The worksheet (output/worksheet.h).
    virtual QString worksheetTitle(const QString& subject, const QDate& date) = 0;
    virtual QPageLayout worksheetPageLayout() = 0;
    virtual void paintWorksheet(QPainter& p, const QRectF& page, const WorksheetContent& content,
                                const WorksheetOptions& options, const QDate& date) = 0;
    virtual QByteArray renderWorksheet(ImageType t, const WorksheetContent& content, const WorksheetOptions& options,
                                       const QDate& date) = 0;
    virtual bool printWorksheet(QPagedPaintDevice& device, const WorksheetContent& content, const WorksheetOptions& options,
                                const QDate& date) = 0;
    virtual QByteArray withGenericFontFamily(const QByteArray& svg) = 0;
    virtual std::optional<WorksheetOptions> askWorksheetOptions(QWidget* parent, const WorksheetOptions& last) = 0;

    // Printing: A4 landscape, in colour.
    virtual QPrinter* newPrinter() = 0;
    virtual void deletePrinter(QPrinter* printer) = 0;
    // The print dialog with the tab of the print style; false when cancelled.
    virtual bool askPrinter(QPrinter& printer, QWidget* parent, const TableExport::Warn& warn, PrintStyle& style,
                            bool& blackAndWhite) = 0;
    // The dialog, then the page onto the printer or, through `write`, into a
    // PDF file; false when the dialog was cancelled.
    virtual bool printChosen(QPrinter& printer, QWidget* parent, const PrintHooks& hooks) = 0;
    virtual void preview(QPrinter& printer, QWidget* window, const PrintHooks& hooks) = 0;
};

// The module, loaded on the first call: from the program's folder, else from
// where it is installed beside the program, else from the folder set below.
// A program without its module cannot go on and says so.
OutputModule& outputModule();
// True once the module has been loaded.
bool outputModuleLoaded();
// A further folder to look in (the build tree, for the tests).
void setOutputModuleFolder(const QString& folder);

}  // namespace velora

// The module's one exported symbol.
extern "C" velora::OutputModule* veloraOutputModule();
