// A worksheet for the classroom: the table as the current mode shows it,
// drawn for paper rather than copied from the screen. An A4 landscape page,
// white, black text and cell borders, a title line with the program, the
// mode, what it shows and the date, the legend where the mode has one, and
// none of the window's passing parts (clipboard panel, find field, a test's
// controls or typed answers). Everything is drawn as vectors and text.
#pragma once

#include "modes/worksheetcontent.h"
#include "window/tableexport.h"

#include <QByteArray>
#include <QDate>
#include <QRectF>
#include <QString>
#include <optional>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace velora {

enum class WorksheetKind {
    WithSymbols,  // the table with the elements' symbols
    Blank,        // empty cells, to practise the places of the elements
    AsShown       // the window as it is shown, not a sheet
};

// What the worksheet dialog chose; the window keeps it while the program runs.
struct WorksheetOptions {
    WorksheetKind kind = WorksheetKind::WithSymbols;
    // A blank sheet keeps the proton numbers as a help.
    bool protonNumbers = false;
    // Each class gets a pattern as well as its colour.
    bool blackAndWhite = false;

    WorksheetOptions() = default;
    // A kind alone: no proton numbers, in colour.
    WorksheetOptions(WorksheetKind k) : kind(k) {}
    bool operator==(const WorksheetOptions&) const = default;
};

// The pupil's line on every sheet.
QString worksheetPupilLine();

// "Velora — Vlastnosti: Skupenství — 25. 12. 2026".
QString worksheetTitle(const QString& subject, const QDate& date);

// A4 landscape without margins: the sheet's own margins are drawn in.
QPageLayout worksheetPageLayout();

// The sheet's coordinates: tenths of a millimetre on an A4 landscape page.
inline constexpr qreal WorksheetWidth = 2970;
inline constexpr qreal WorksheetHeight = 2100;
// PNG worksheets are drawn at this resolution.
inline constexpr int WorksheetPngDpi = 300;

// Paints the sheet into `page` (any rectangle of the A4 proportions).
void paintWorksheet(QPainter& p, const QRectF& page, const WorksheetContent& content,
                    const WorksheetOptions& options, const QDate& date);

// The sheet as the bytes of a file of type `t`; empty on failure.
QByteArray renderWorksheet(ImageType t, const WorksheetContent& content, const WorksheetOptions& options,
                           const QDate& date);

// Paints the sheet onto the first page of a printer or PDF writer, fitted to
// its page whatever its orientation; false when the device refused.
bool printWorksheet(QPagedPaintDevice& device, const WorksheetContent& content, const WorksheetOptions& options,
                    const QDate& date);

// SVG text elements name the face they were drawn with only; a reader that
// lacks it falls back to its default serif face, with other widths. Each
// font-family gets the generic sans-serif after it.
QByteArray withGenericFontFamily(const QByteArray& svg);

// The small dialog before a worksheet is saved: "s tabulkou prvků" (the
// default), "prázdná tabulka" (with or without the proton numbers) or
// "jako na obrazovce", and "pro černobílý tisk"; it opens on `last`.
// Nothing when cancelled.
std::optional<WorksheetOptions> askWorksheetOptions(QWidget* parent, const WorksheetOptions& last = {});

}  // namespace velora
