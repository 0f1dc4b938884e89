// A worksheet for the classroom: the table as the current mode shows it,
// drawn for paper rather than copied from the screen. An A4 landscape page,
// white, black text and cell borders, a title line with the program, the
// mode, what it shows and the date, the legend where the mode has one, and
// none of the window's passing parts (clipboard panel, find field, a test's
// controls or typed answers). Everything is drawn as vectors and text.
#pragma once

#include "modes/worksheetcontent.h"
#include "output/tableexport.h"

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
    Blank         // empty cells, to practise the places of the elements
};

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
void paintWorksheet(QPainter& p, const QRectF& page, const WorksheetContent& content, WorksheetKind kind,
                    const QDate& date);

// The sheet as the bytes of a file of type `t`; empty on failure.
QByteArray renderWorksheet(ImageType t, const WorksheetContent& content, WorksheetKind kind, const QDate& date);

// Paints the sheet onto the first page of a printer or PDF writer, fitted to
// its page whatever its orientation; false when the device refused.
bool printWorksheet(QPagedPaintDevice& device, const WorksheetContent& content, WorksheetKind kind,
                    const QDate& date);

// SVG text elements name the face they were drawn with only; a reader that
// lacks it falls back to its default serif face, with other widths. Each
// font-family gets the generic sans-serif after it.
QByteArray withGenericFontFamily(const QByteArray& svg);

// The small dialog before a worksheet is saved: "s tabulkou prvků" (the
// default) or "prázdná tabulka"; nothing when cancelled.
std::optional<WorksheetKind> askWorksheetKind(QWidget* parent);

}  // namespace velora
