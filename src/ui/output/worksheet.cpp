/*
 * Paints the periodic table as an A4 landscape worksheet and turns it into PNG, SVG or PDF bytes
 * or a printed page. Each of these routes ends in paintWorksheet, which scales the page to units
 * of a tenth of a millimetre and places title, pupil's line, table and legend in bands. The
 * table's geometry comes in twips and is scaled to the room those bands leave. Fills, patterns,
 * values and text colours come from callbacks that may be absent, and the options decide which of
 * them are used. PDF export goes through printWorksheet, so it has the same layout as paper.
 */
#include "output/worksheet.h"

#include "catalogue.h"
#include "numbertexts.h"
#include "tablegeometry.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QSvgGenerator>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace velora {

namespace {

// The face the package depends on (fonts-liberation), named as installed so
// that no fallback search is needed.
const QString SheetFace = QStringLiteral("Liberation Sans");

// These lengths are in sheet units, ten to a millimetre, so they mean the same size on paper at
// any output resolution.
constexpr qreal Margin = 120;       // 12 mm all round
constexpr qreal TitleHeight = 90;
// Half of this, 30 units, lies between the pupil's line and the table.
constexpr qreal TitleGap = 60;
constexpr qreal LegendHeight = 90;  // one row of swatches under the table
constexpr qreal LegendGap = 50;
constexpr qreal Hairline = 3;       // 0.3 mm borders
constexpr qreal PupilHeight = 70;   // the pupil's line under the title
constexpr qreal PatternStep = 22;   // 2.2 mm between a pattern's lines

// The table's extent in twips: the period numbers left of the grid and the
// group labels above it included.
constexpr qreal TableWidthTw = TableGeometry::GridLeft + TableGeometry::ColumnPitch * (TableGeometry::ColumnCount - 1) +
                               TableGeometry::CellWidth + 40;
// The actinide row is the lowest, so the height is its bottom edge plus a small rest. drawTable
// divides the available room by both extents to find its scale.
constexpr qreal TableHeightTw = TableGeometry::ActinideRowTop + TableGeometry::CellHeight + 20;

// Sized in pixels, not points, so the text follows the painter's scale like the lines do. The size
// is rounded and kept at 1 or more, because Qt rejects a pixel size of zero.
QFont sheetFont(qreal pixels, bool bold = false) {
    QFont f(SheetFace);
    f.setPixelSize(std::max(1, qRound(pixels)));
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

// Black lines that tell a class apart without its colour, clipped to `r`.
void drawPattern(QPainter& p, const QRectF& r, Qt::BrushStyle style) {
    if (style == Qt::NoBrush || style == Qt::SolidPattern) return;
    p.save();
    // Intersecting keeps a clip the caller may have set. The diagonals below are drawn past the
    // edges and rely on this clip to be cut off.
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(QPen(QColor(110, 110, 110), Hairline));
    p.setBrush(Qt::NoBrush);
    const qreal step = PatternStep;
    const bool horizontal = style == Qt::HorPattern || style == Qt::CrossPattern;
    const bool vertical = style == Qt::VerPattern || style == Qt::CrossPattern;
    const bool rising = style == Qt::BDiagPattern || style == Qt::DiagCrossPattern;
    const bool falling = style == Qt::FDiagPattern || style == Qt::DiagCrossPattern;
    // The first line is half a step inside, away from the border: a box 66 units high gets lines
    // at 11, 33 and 55.
    if (horizontal)
        for (qreal y = r.top() + step / 2; y < r.bottom(); y += step) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    if (vertical)
        for (qreal x = r.left() + step / 2; x < r.right(); x += step) p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    // Diagonals need width plus height to reach the far corner. In a box of 100 × 60, `d` runs
    // from 11 to 143; the last rising line starts 43 units right of the box and still crosses its
    // top right corner.
    const qreal span = r.width() + r.height();
    if (rising)
        for (qreal d = step / 2; d < span; d += step)
            p.drawLine(QPointF(r.left() + d, r.bottom()), QPointF(r.left() + d - r.height(), r.top()));
    if (falling)
        for (qreal d = step / 2; d < span; d += step)
            p.drawLine(QPointF(r.left() + d - r.height(), r.bottom()), QPointF(r.left() + d, r.top()));
    if (!horizontal && !vertical && !rising && !falling) {
        // Any other style: dots.
        p.setBrush(QColor(110, 110, 110));
        p.setPen(Qt::NoPen);
        const qreal dot = step * 0.16;
        for (qreal y = r.top() + step / 2; y < r.bottom(); y += step)
            for (qreal x = r.left() + step / 2; x < r.right(); x += step) p.drawEllipse(QPointF(x, y), dot, dot);
    }
    p.restore();
}

// `text` in `r` with `font`, made smaller to fit its width down to `smallest`
// pixels; false (and nothing drawn) when even that is too wide.
bool drawFitted(QPainter& p, const QRectF& r, QFont font, qreal smallest, int flags, const QString& text) {
    for (;;) {
        // Measured for the painter's own device, because the same font can have other widths on
        // another one. A text 110 wide at 20 pixels fits a width of 100 at about 18. Only the
        // width is checked, not the height.
        const QFontMetricsF m(font, p.device());
        if (m.horizontalAdvance(text) <= r.width()) break;
        if (font.pixelSize() <= smallest) return false;
        font.setPixelSize(std::max(1, font.pixelSize() - 1));
    }
    p.setFont(font);
    p.drawText(r, flags, text);
    return true;
}

// A cell as a school table prints it: the proton number, the symbol, the
// Czech name where it fits, the relative atomic mass as the window writes it.
// Where the mode shows values (`value` given) the cell's value takes the
// place of the mass, in bold, and a cell without one has none; `ink` is the
// text's colour on the cell's fill.
void drawCellText(QPainter& p, const QRectF& r, int z, TableEdition e, const std::optional<QString>& value,
                  const QColor& ink) {
    // Positions and font sizes are fractions of the cell's height, so the cell looks alike at any
    // table scale. The bottom line, for example, covers the height from 0.75 to 0.97.
    const qreal h = r.height();
    const qreal pad = r.width() * 0.06;
    const QRectF inner = r.adjusted(pad, h * 0.02, -pad, -h * 0.03);
    p.setPen(ink);
    p.setFont(sheetFont(h * 0.2));
    p.drawText(QRectF(inner.left(), inner.top(), inner.width(), h * 0.24), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number(z));
    p.setFont(sheetFont(h * 0.34, true));
    p.drawText(QRectF(inner.left(), inner.top() + h * 0.2, inner.width(), h * 0.36), Qt::AlignCenter,
               elementSymbol(z, e));
    // The result is ignored on purpose of the layout: a name too wide even at the smallest size is
    // left out, and the other lines keep their places.
    drawFitted(p, QRectF(inner.left(), inner.top() + h * 0.55, inner.width(), h * 0.2), sheetFont(h * 0.15),
               h * 0.1, Qt::AlignCenter, elementName(z, e));
    const QRectF last(inner.left(), inner.bottom() - h * 0.22, inner.width(), h * 0.22);
    // An empty value still counts as given, so such a cell shows neither a value nor the mass.
    if (value)
        drawFitted(p, last, sheetFont(h * 0.18, true), h * 0.11, Qt::AlignCenter, *value);
    else if (const ElementRow* row = elementRow(z, e))
        drawFitted(p, last, sheetFont(h * 0.16), h * 0.11, Qt::AlignCenter, formatAr(row->atomicMass, row->massFigures ? QString::fromLatin1(row->massFigures) : QString()));
    // Puts back the border pen, so the text colour of this cell doesn't carry over to what the
    // caller draws next.
    p.setPen(QPen(Qt::black, Hairline));
}

// The place of the mode's details: the empty top centre between the second
// and the thirteenth group, above the group labels of the transition metals.
QRectF detailsPlaceTw(TableEdition e) {
    const CellPlace be = TableGeometry::cellPlace(4, e);
    const CellPlace b = TableGeometry::cellPlace(5, e);
    const CellPlace h = TableGeometry::cellPlace(1, e);
    // Starts at the top of the scandium cell and moves up to the highest label of groups 3 to 12,
    // so the details cover neither cells nor labels.
    qreal bottom = TableGeometry::cellPlace(21, e).top;
    for (int g = 3; g <= 12; ++g) bottom = std::min<qreal>(bottom, TableGeometry::groupLabelPlace(g).top);
    // Leaves 120 twips free beside beryllium and, in the width below, the same beside boron; 40
    // more stay free at the bottom.
    const qreal left = be.left + TableGeometry::CellWidth + 120;
    return QRectF(left, h.top, b.left - 120 - left, bottom - 40 - h.top);
}

void drawDetails(QPainter& p, const QRectF& area, const QString& html) {
    if (html.isEmpty()) return;
    QTextDocument doc;
    doc.setDocumentMargin(0);
    // The layout has to measure for the device it is drawn on, or the height tested below would
    // not match the drawn one.
    doc.documentLayout()->setPaintDevice(p.device());
    doc.setTextWidth(area.width());
    // As large as reads well, smaller where the mode has more to say.
    for (qreal size = area.height() / 7; size >= area.height() / 20; size -= area.height() / 80) {
        // Sizes go from a seventh of the height down in steps of an eightieth. For a height of 560
        // they are 80, 73, 66 and so on to 31, as the next, 24, is below the limit of 28. If none
        // fits, the last one stays and the clip cuts the rest.
        doc.setDefaultFont(sheetFont(size));
        doc.setHtml(html);
        doc.setTextWidth(area.width());
        if (doc.size().height() <= area.height()) break;
    }
    p.save();
    p.translate(area.topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    // Text without a colour of its own would otherwise take the application's palette, which may
    // be light on dark.
    context.palette.setColor(QPalette::Text, Qt::black);
    context.clip = QRectF(QPointF(0, 0), area.size());
    p.setClipRect(context.clip, Qt::IntersectClip);
    doc.documentLayout()->draw(&p, context);
    p.restore();
}

void drawTable(QPainter& p, const QRectF& area, const WorksheetContent& c, const WorksheetOptions& o) {
    // One scale for both directions keeps the cells' shape. If the table were 10000 × 4000 twips
    // and the area 2000 × 1000, the scale would be min(0.2, 0.25) = 0.2, leaving 200 units free at
    // the bottom.
    const qreal s = std::min(area.width() / TableWidthTw, area.height() / TableHeightTw);
    const QPointF origin(area.left() + (area.width() - TableWidthTw * s) / 2, area.top());
    auto rectTw = [&](qreal left, qreal top, qreal w, qreal h) {
        return QRectF(origin.x() + left * s, origin.y() + top * s, w * s, h * s);
    };
    const qreal cellW = TableGeometry::CellWidth;
    const qreal cellH = TableGeometry::CellHeight;
    const bool blank = o.kind == WorksheetKind::Blank;

    const TableEdition e = c.edition;
    // The edition decides both how many elements there are and where each one stands, so the same
    // `e` has to go to every lookup.
    for (int z = 1; z <= elementCount(e); ++z) {
        const CellPlace place = TableGeometry::cellPlace(z, e);
        const QRectF r = rectTw(place.left, place.top, cellW, cellH);
        // A blank sheet is for colouring in: none of the answers' colours.
        const std::optional<QColor> fill = c.cellFill && !blank ? c.cellFill(z) : std::nullopt;
        // Fill, pattern and border are painted in this order, so the border lies on top and stays
        // whole.
        p.setPen(Qt::NoPen);
        p.setBrush(fill.value_or(Qt::white));
        p.drawRect(r);
        // Patterns need the black and white option, a sheet that isn't blank and a callback that
        // supplies them.
        if (o.blackAndWhite && !blank && c.cellPattern) drawPattern(p, r, c.cellPattern(z));
        p.setPen(QPen(Qt::black, Hairline));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        if (!blank) {
            // Without a cellValue callback the optional is empty and the cell shows its atomic
            // mass. Without a text colour, from a missing callback or an empty answer, the text is
            // black.
            drawCellText(p, r, z, e, c.cellValue ? std::optional(c.cellValue(z)) : std::nullopt,
                         c.cellInk ? c.cellInk(z).value_or(Qt::black) : QColor(Qt::black));
        } else if (o.protonNumbers) {
            p.setFont(sheetFont(r.height() * 0.2));
            p.drawText(r.adjusted(r.width() * 0.06, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(z));
        }
    }
    p.setPen(QPen(Qt::black, Hairline));
    p.setBrush(Qt::NoBrush);

    // The period numbers and group captions where the window has them.
    auto labelRect = [&](const LabelPlace& l) { return rectTw(l.left, l.top, l.width, l.height); };
    // The painter is not scaled to twips, so the font size needs the factor `s` as well as the
    // cell's height.
    p.setFont(sheetFont(cellH * s * 0.36, true));
    for (int period = 1; period <= TableGeometry::PeriodCount; ++period)
        p.drawText(labelRect(TableGeometry::periodLabelPlace(period)), Qt::AlignCenter, QString::number(period));
    p.setFont(sheetFont(cellH * s * 0.28, true));
    for (int g = 1; g <= TableGeometry::ColumnCount; ++g)
        p.drawText(labelRect(TableGeometry::groupLabelPlace(g)), Qt::AlignCenter,
                   groupCaption(c.groups, g));
    // The two series, named left of their rows.
    p.setFont(sheetFont(cellH * s * 0.3, true));
    for (Series series : {Series::Lanthanoids, Series::Actinoids}) {
        // The row is found through the first element of the series in this edition. The name is
        // right-aligned and ends 60 twips before that cell.
        const CellPlace first = TableGeometry::cellPlace(TableGeometry::series(series, e).first, e);
        p.drawText(rectTw(0, first.top, first.left - 60, cellH), Qt::AlignRight | Qt::AlignVCenter,
                   series == Series::Lanthanoids ? QStringLiteral("Lanthanoidy") : QStringLiteral("Aktinoidy"));
    }
    // The details are left out on a blank sheet, like the other content of the mode.
    if (!blank) {
        const QRectF d = detailsPlaceTw(e);
        drawDetails(p, rectTw(d.left(), d.top(), d.width(), d.height()), c.details);
    }
}

// Works in two passes: the first adds up the widths of all entries so that the row can be centred,
// the second draws them. Both must advance by the same amounts, or the row would be off centre.
void drawLegend(QPainter& p, const QRectF& area, const QList<WorksheetLegendEntry>& legend, bool patterns) {
    if (legend.isEmpty()) return;
    const QFont f = sheetFont(area.height() * 0.42);
    p.setFont(f);
    const QFontMetricsF m(f, p.device());
    const qreal swatch = area.height() * 0.7;
    const qreal gap = area.height() * 0.35;
    // In a band 90 high, an entry takes 63 for the swatch, 15.75 before the caption, the caption
    // itself and 63 after it.
    qreal width = 0;
    for (const WorksheetLegendEntry& e : legend)
        width += swatch + gap / 2 + m.horizontalAdvance(e.caption) + gap * 2;
    // A row wider than the area starts at the left edge instead of left of it.
    qreal x = area.left() + std::max<qreal>(0, (area.width() - width) / 2);
    for (const WorksheetLegendEntry& e : legend) {
        const QRectF box(x, area.center().y() - swatch / 2, swatch, swatch);
        p.setPen(Qt::NoPen);
        p.setBrush(e.fill);
        p.drawRect(box);
        if (patterns) drawPattern(p, box, e.pattern);
        p.setPen(QPen(Qt::black, Hairline));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
        x += swatch + gap / 2;
        const qreal w = m.horizontalAdvance(e.caption);
        p.setFont(f);
        // The rectangle is one gap wider than the measured caption, so a small difference in
        // measuring doesn't cut off its end.
        p.drawText(QRectF(x, area.top(), w + gap, area.height()), Qt::AlignLeft | Qt::AlignVCenter, e.caption);
        x += w + gap * 2;
    }
}

}  // namespace

// The day and month get no leading zeros, so the fifth of March starts as "5. 3.".
QString worksheetTitle(const QString& subject, const QDate& date) {
    // Czech writes a date with a blank after each dot.
    const QString when = QStringLiteral("%1. %2. %3").arg(date.day()).arg(date.month()).arg(date.year());
    // Both texts go into one arg() call. In chained calls, a "%2" inside the subject would be
    // taken for the place of the date.
    return QStringLiteral("Velora — %1 — %2").arg(subject, when);
}

// No page margins, because paintWorksheet leaves its own; margins here would shrink the sheet a
// second time.
QPageLayout worksheetPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
}

QString worksheetPupilLine() { return QStringLiteral("Jméno: …… Třída: …… Datum: ……"); }

// `page` is the target in the painter's current coordinates. It should have the proportions of the
// sheet, since width and height are scaled separately and text would be stretched otherwise. The
// painter's state is restored at the end.
void paintWorksheet(QPainter& p, const QRectF& page, const WorksheetContent& content,
                    const WorksheetOptions& options, const QDate& date) {
    p.save();
    p.translate(page.topLeft());
    p.scale(page.width() / WorksheetWidth, page.height() / WorksheetHeight);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Covers the whole sheet, margins included, so the background doesn't depend on the output
    // device.
    p.fillRect(QRectF(0, 0, WorksheetWidth, WorksheetHeight), Qt::white);

    p.setPen(Qt::black);
    p.setFont(sheetFont(TitleHeight * 0.6, true));
    const QRectF title(Margin, Margin, WorksheetWidth - 2 * Margin, TitleHeight);
    p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, worksheetTitle(content.subject, date));
    p.setPen(QPen(Qt::black, Hairline));
    p.drawLine(QPointF(title.left(), title.bottom() + 10), QPointF(title.right(), title.bottom() + 10));
    // The pupil's line, in a band of its own above the table, so it covers nothing.
    const QRectF pupil(Margin, title.bottom() + 20, WorksheetWidth - 2 * Margin, PupilHeight);
    p.setFont(sheetFont(PupilHeight * 0.6));
    p.drawText(pupil, Qt::AlignRight | Qt::AlignVCenter, worksheetPupilLine());

    // A legend takes 90 + 50 = 140 units from the table's height; without one the table gets that
    // room.
    const qreal legendSpace = content.legend.isEmpty() ? 0 : LegendHeight + LegendGap;
    // From the top: the title ends at 120 + 90 = 210, the pupil's line runs from 230 to 300, and
    // the table begins at 330. On a sheet 2100 high that leaves 1510 for the table with a legend
    // and 1650 without.
    const qreal tableTop = pupil.bottom() + TitleGap / 2;
    const QRectF table(Margin, tableTop, WorksheetWidth - 2 * Margin, WorksheetHeight - Margin - legendSpace - tableTop);
    drawTable(p, table, content, options);
    // The legend is placed from the bottom margin upwards, not from the table's end. It is drawn
    // on a blank sheet too, and its patterns follow the same option as those in the cells.
    if (!content.legend.isEmpty())
        drawLegend(p, QRectF(Margin, WorksheetHeight - Margin - LegendHeight, WorksheetWidth - 2 * Margin, LegendHeight),
                   content.legend, options.blackAndWhite);
    p.restore();
}

// Adds a generic family, so a viewer without the named face still picks a sans-serif one. The
// value `Liberation Sans` becomes `'Liberation Sans', sans-serif`, an empty one becomes plain
// `sans-serif`, and one that already names sans-serif is kept.
QByteArray withGenericFontFamily(const QByteArray& svg) {
    QString text = QString::fromUtf8(svg);
    static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
    QString out;
    out.reserve(text.size() + 512);
    qsizetype last = 0;
    for (auto it = family.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Copies the text between the previous match and this one unchanged; `last` marks where
        // the previous match ended.
        out += QStringView(text).mid(last, m.capturedStart() - last);
        QString names = m.captured(1);
        if (!names.contains(QLatin1String("sans-serif"))) {
            // Names with blanks are quoted inside the attribute.
            const QString face = names.contains(QLatin1Char(' ')) && !names.contains(QLatin1Char('\''))
                                     ? QStringLiteral("'%1'").arg(names)
                                     : names;
            names = face.isEmpty() ? QStringLiteral("sans-serif") : face + QStringLiteral(", sans-serif");
        }
        out += QStringLiteral("font-family=\"%1\"").arg(names);
        last = m.capturedEnd();
    }
    // The rest after the last match. With no match at all this is the whole text.
    out += QStringView(text).mid(last);
    return out.toUtf8();
}

// Returns an empty array when painting or encoding fails, which TableExport::saveWorksheet turns
// into a message. Despite its name, `kind` carries all the options.
QByteArray renderWorksheet(ImageType t, const WorksheetContent& content, const WorksheetOptions& kind,
                           const QDate& date) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    switch (t) {
        case ImageType::Png: {
            const QSizeF inches = QSizeF(WorksheetWidth, WorksheetHeight) / 254.0;
            // The size is rounded to whole pixels: at 300 dots per inch, for example, 2970 × 2100
            // units give 3508 × 2480.
            const QSize pixels = (inches * WorksheetPngDpi).toSize();
            QImage image(pixels, QImage::Format_RGB32);
            const int dpm = qRound(WorksheetPngDpi / 0.0254);
            image.setDotsPerMeterX(dpm);
            image.setDotsPerMeterY(dpm);
            image.fill(Qt::white);
            QPainter p(&image);
            paintWorksheet(p, QRectF(QPointF(0, 0), QSizeF(pixels)), content, kind, date);
            // The painter is ended before saving, so nothing is still painting on the image when
            // it is encoded.
            p.end();
            if (!image.save(&buffer, "PNG")) return {};
            return buffer.data();
        }
        case ImageType::Svg: {
            QSvgGenerator svg;
            svg.setOutputDevice(&buffer);
            // 254 units an inch: the sheet's tenths of a millimetre, so the
            // file says 297 × 210 mm.
            svg.setResolution(254);
            // Size and view box use the same numbers, so one SVG unit is one sheet unit and
            // paintWorksheet scales by 1.
            svg.setSize(QSize(int(WorksheetWidth), int(WorksheetHeight)));
            svg.setViewBox(QRectF(0, 0, WorksheetWidth, WorksheetHeight));
            svg.setTitle(QStringLiteral("Velora"));
            svg.setDescription(worksheetTitle(content.subject, date));
            QPainter p;
            if (!p.begin(&svg)) return {};
            paintWorksheet(p, QRectF(0, 0, WorksheetWidth, WorksheetHeight), content, kind, date);
            // The generator writes the document when the painter ends, so the buffer may be read
            // only after this.
            if (!p.end()) return {};
            return withGenericFontFamily(buffer.data());
        }
        case ImageType::Pdf: {
            QPdfWriter pdf(&buffer);
            pdf.setCreator(QStringLiteral("Velora"));
            pdf.setTitle(worksheetTitle(content.subject, date));
            // Set before painting begins, since the layout has to be known when the first page is
            // started.
            pdf.setPageLayout(worksheetPageLayout());
            // printWorksheet ends its painter before it returns, which completes the PDF in the
            // buffer.
            if (!printWorksheet(pdf, content, kind, date)) return {};
            return buffer.data();
        }
    }
    return {};
}

// Paints one page, centred in both directions, and returns false if painting can't begin or end on
// the device.
bool printWorksheet(QPagedPaintDevice& device, const WorksheetContent& content, const WorksheetOptions& kind,
                    const QDate& date) {
    // The sheet keeps its proportions on any page; a portrait page turns it.
    const QSizeF page(device.width(), device.height());
    QPainter p;
    if (!p.begin(&device)) return false;
    if (page.height() > page.width()) {
        // The shift has to come before the turn. On a page of 2000 × 3000 the sheet's top left
        // corner lands at the page's top right, (2000, 0), and its bottom right corner at (0,
        // 3000).
        p.translate(page.width(), 0);
        p.rotate(90);
    }
    // After the turn the sheet sees the page with its sides swapped, so the scale and the centring
    // below use the swapped size.
    const QSizeF sheet = page.height() > page.width() ? page.transposed() : page;
    const qreal s = std::min(sheet.width() / WorksheetWidth, sheet.height() / WorksheetHeight);
    const QSizeF size(WorksheetWidth * s, WorksheetHeight * s);
    paintWorksheet(p, QRectF(QPointF((sheet.width() - size.width()) / 2, (sheet.height() - size.height()) / 2), size),
                   content, kind, date);
    return p.end();
}

// Starts from the choices in `last` and returns the new ones, or nothing on cancel, so the
// caller's stored options stay as they were.
std::optional<WorksheetOptions> askWorksheetOptions(QWidget* parent, const WorksheetOptions& last) {
    QDialog d(parent);
    d.setObjectName(QStringLiteral("dlgPracovniList"));
    d.setWindowTitle(QStringLiteral("Pracovní list"));
    auto* layout = new QVBoxLayout(&d);
    layout->addWidget(new QLabel(QStringLiteral("Pracovní list bude:"), &d));
    // The three radio buttons share the dialog as parent, which makes them exclude each other
    // without a button group.
    auto* full = new QRadioButton(QStringLiteral("s &tabulkou prvků"), &d);
    full->setObjectName(QStringLiteral("optTabulka"));
    auto* blank = new QRadioButton(QStringLiteral("&prázdná tabulka"), &d);
    blank->setObjectName(QStringLiteral("optPrazdna"));
    auto* protons = new QCheckBox(QStringLiteral("s p&rotonovými čísly"), &d);
    protons->setObjectName(QStringLiteral("chbProtonovaCisla"));
    auto* shown = new QRadioButton(QStringLiteral("jako na &obrazovce"), &d);
    shown->setObjectName(QStringLiteral("optObrazovka"));
    auto* grey = new QCheckBox(QStringLiteral("pro černo&bílý tisk"), &d);
    grey->setObjectName(QStringLiteral("chbCernobily"));
    (last.kind == WorksheetKind::Blank ? blank : last.kind == WorksheetKind::AsShown ? shown : full)->setChecked(true);
    protons->setChecked(last.protonNumbers);
    grey->setChecked(last.blackAndWhite);
    // The proton numbers help on a blank sheet only.
    protons->setEnabled(blank->isChecked());
    // The signal comes only with later changes, so the state at opening has to be set separately
    // above.
    QObject::connect(blank, &QRadioButton::toggled, protons, &QCheckBox::setEnabled);
    layout->addWidget(full);
    layout->addWidget(blank);
    // Created without a parent; addLayout hands it to the outer layout, which then owns it.
    auto* indented = new QHBoxLayout;
    indented->addSpacing(24);
    indented->addWidget(protons);
    layout->addLayout(indented);
    layout->addWidget(shown);
    layout->addWidget(grey);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Pokračovat"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušit"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    (blank->isChecked() ? blank : shown->isChecked() ? shown : full)->setFocus();
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    WorksheetOptions o;
    o.kind = blank->isChecked() ? WorksheetKind::Blank : shown->isChecked() ? WorksheetKind::AsShown : WorksheetKind::WithSymbols;
    // A disabled box keeps its tick, so this can be true for other kinds as well. drawTable reads
    // it for blank sheets only, and the tick is still there when the dialog opens with these
    // options again.
    o.protonNumbers = protons->isChecked();
    o.blackAndWhite = grey->isChecked();
    return o;
}

}  // namespace velora
