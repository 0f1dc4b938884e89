#include "window/worksheet.h"

#include "catalogue.h"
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
#include <QSvgGenerator>
#include <QVBoxLayout>

#include <algorithm>

namespace velora {

namespace {

// The face the package depends on (fonts-liberation), named as installed so
// that no fallback search is needed.
const QString SheetFace = QStringLiteral("Liberation Sans");

constexpr qreal Margin = 120;       // 12 mm all round
constexpr qreal TitleHeight = 90;
constexpr qreal TitleGap = 60;
constexpr qreal LegendHeight = 90;  // one row of swatches under the table
constexpr qreal LegendGap = 50;
constexpr qreal Hairline = 3;       // 0.3 mm borders

// The table's extent in twips: the period numbers left of the grid and the
// group labels above it included.
constexpr qreal TableWidthTw = TableGeometry::GridLeft + TableGeometry::ColumnPitch * (TableGeometry::ColumnCount - 1) +
                               TableGeometry::CellWidth + 40;
constexpr qreal TableHeightTw = TableGeometry::ActinideRowTop + TableGeometry::CellHeight + 20;

QFont sheetFont(qreal pixels, bool bold = false) {
    QFont f(SheetFace);
    f.setPixelSize(std::max(1, qRound(pixels)));
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

void drawTable(QPainter& p, const QRectF& area, const WorksheetContent& c, WorksheetKind kind) {
    const qreal s = std::min(area.width() / TableWidthTw, area.height() / TableHeightTw);
    const QPointF origin(area.left() + (area.width() - TableWidthTw * s) / 2, area.top());
    auto rectTw = [&](qreal left, qreal top, qreal w, qreal h) {
        return QRectF(origin.x() + left * s, origin.y() + top * s, w * s, h * s);
    };
    const qreal cellW = TableGeometry::CellWidth;
    const qreal cellH = TableGeometry::CellHeight;

    p.setPen(QPen(Qt::black, Hairline));
    p.setFont(sheetFont(cellH * s * 0.42, true));
    const TableEdition e = c.edition;
    for (int z = 1; z <= elementCount(e); ++z) {
        const CellPlace place = TableGeometry::cellPlace(z, e);
        const QRectF r = rectTw(place.left, place.top, cellW, cellH);
        const std::optional<QColor> fill = c.cellFill ? c.cellFill(z) : std::nullopt;
        p.setBrush(fill.value_or(Qt::white));
        p.drawRect(r);
        const QString value = c.cellValue ? c.cellValue(z) : QString();
        const std::optional<QColor> ink = c.cellInk ? c.cellInk(z) : std::nullopt;
        if (ink) p.setPen(QPen(*ink, Hairline));
        if (kind == WorksheetKind::WithSymbols && value.isEmpty()) p.drawText(r, Qt::AlignCenter, elementSymbol(z, e));
        if (!value.isEmpty()) {
            // The symbol in the upper part, the value under it.
            const QRectF upper(r.left(), r.top(), r.width(), r.height() * 0.62);
            const QRectF lower(r.left(), r.top() + r.height() * 0.55, r.width(), r.height() * 0.42);
            if (kind == WorksheetKind::WithSymbols) p.drawText(upper, Qt::AlignCenter, elementSymbol(z, e));
            p.setFont(sheetFont(cellH * s * 0.27));
            p.drawText(lower, Qt::AlignCenter, value);
            p.setFont(sheetFont(cellH * s * 0.42, true));
        }
        if (ink) p.setPen(QPen(Qt::black, Hairline));
    }
    p.setBrush(Qt::NoBrush);

    // The period numbers and group captions where the window has them.
    auto labelRect = [&](const LabelPlace& l) { return rectTw(l.left, l.top, l.width, l.height); };
    p.setFont(sheetFont(cellH * s * 0.42, true));
    for (int period = 1; period <= TableGeometry::PeriodCount; ++period)
        p.drawText(labelRect(TableGeometry::periodLabelPlace(period)), Qt::AlignCenter, QString::number(period));
    p.setFont(sheetFont(cellH * s * 0.32, true));
    for (int g = 1; g <= TableGeometry::ColumnCount; ++g)
        p.drawText(labelRect(TableGeometry::groupLabelPlace(g)), Qt::AlignCenter,
                   groupCaption(c.groups, g));
    // The two series, named left of their rows.
    p.setFont(sheetFont(cellH * s * 0.34, true));
    for (Series series : {Series::Lanthanoids, Series::Actinoids}) {
        const CellPlace first = TableGeometry::cellPlace(TableGeometry::series(series, e).first, e);
        p.drawText(rectTw(0, first.top, first.left - 60, cellH), Qt::AlignRight | Qt::AlignVCenter,
                   series == Series::Lanthanoids ? QStringLiteral("Lanthanoidy") : QStringLiteral("Aktinoidy"));
    }
}

void drawLegend(QPainter& p, const QRectF& area, const QList<WorksheetLegendEntry>& legend) {
    if (legend.isEmpty()) return;
    const QFont f = sheetFont(area.height() * 0.42);
    p.setFont(f);
    const QFontMetricsF m(f, p.device());
    const qreal swatch = area.height() * 0.7;
    const qreal gap = area.height() * 0.35;
    qreal width = 0;
    for (const WorksheetLegendEntry& e : legend)
        width += swatch + gap / 2 + m.horizontalAdvance(e.caption) + gap * 2;
    qreal x = area.left() + std::max<qreal>(0, (area.width() - width) / 2);
    for (const WorksheetLegendEntry& e : legend) {
        const QRectF box(x, area.center().y() - swatch / 2, swatch, swatch);
        p.setPen(QPen(Qt::black, Hairline));
        p.setBrush(e.fill);
        p.drawRect(box);
        p.setBrush(Qt::NoBrush);
        x += swatch + gap / 2;
        const qreal w = m.horizontalAdvance(e.caption);
        p.drawText(QRectF(x, area.top(), w + gap, area.height()), Qt::AlignLeft | Qt::AlignVCenter, e.caption);
        x += w + gap * 2;
    }
}

}  // namespace

QString worksheetTitle(const QString& subject, const QDate& date) {
    // Czech writes a date with a blank after each dot.
    const QString when = QStringLiteral("%1. %2. %3").arg(date.day()).arg(date.month()).arg(date.year());
    return QStringLiteral("Velora — %1 — %2").arg(subject, when);
}

QPageLayout worksheetPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
}

void paintWorksheet(QPainter& p, const QRectF& page, const WorksheetContent& content, WorksheetKind kind,
                    const QDate& date) {
    p.save();
    p.translate(page.topLeft());
    p.scale(page.width() / WorksheetWidth, page.height() / WorksheetHeight);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRectF(0, 0, WorksheetWidth, WorksheetHeight), Qt::white);

    p.setPen(Qt::black);
    p.setFont(sheetFont(TitleHeight * 0.6, true));
    const QRectF title(Margin, Margin, WorksheetWidth - 2 * Margin, TitleHeight);
    p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, worksheetTitle(content.subject, date));
    p.setPen(QPen(Qt::black, Hairline));
    p.drawLine(QPointF(title.left(), title.bottom() + 10), QPointF(title.right(), title.bottom() + 10));

    const qreal legendSpace = content.legend.isEmpty() ? 0 : LegendHeight + LegendGap;
    const QRectF table(Margin, title.bottom() + TitleGap, WorksheetWidth - 2 * Margin,
                       WorksheetHeight - Margin - legendSpace - (title.bottom() + TitleGap));
    drawTable(p, table, content, kind);
    if (!content.legend.isEmpty())
        drawLegend(p, QRectF(Margin, WorksheetHeight - Margin - LegendHeight, WorksheetWidth - 2 * Margin, LegendHeight),
                   content.legend);
    p.restore();
}

QByteArray withGenericFontFamily(const QByteArray& svg) {
    QString text = QString::fromUtf8(svg);
    static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
    QString out;
    out.reserve(text.size() + 512);
    qsizetype last = 0;
    for (auto it = family.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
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
    out += QStringView(text).mid(last);
    return out.toUtf8();
}

QByteArray renderWorksheet(ImageType t, const WorksheetContent& content, WorksheetKind kind, const QDate& date) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    switch (t) {
        case ImageType::Png: {
            const QSizeF inches = QSizeF(WorksheetWidth, WorksheetHeight) / 254.0;
            const QSize pixels = (inches * WorksheetPngDpi).toSize();
            QImage image(pixels, QImage::Format_RGB32);
            const int dpm = qRound(WorksheetPngDpi / 0.0254);
            image.setDotsPerMeterX(dpm);
            image.setDotsPerMeterY(dpm);
            image.fill(Qt::white);
            QPainter p(&image);
            paintWorksheet(p, QRectF(QPointF(0, 0), QSizeF(pixels)), content, kind, date);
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
            svg.setSize(QSize(int(WorksheetWidth), int(WorksheetHeight)));
            svg.setViewBox(QRectF(0, 0, WorksheetWidth, WorksheetHeight));
            svg.setTitle(QStringLiteral("Velora"));
            svg.setDescription(worksheetTitle(content.subject, date));
            QPainter p;
            if (!p.begin(&svg)) return {};
            paintWorksheet(p, QRectF(0, 0, WorksheetWidth, WorksheetHeight), content, kind, date);
            if (!p.end()) return {};
            return withGenericFontFamily(buffer.data());
        }
        case ImageType::Pdf: {
            QPdfWriter pdf(&buffer);
            pdf.setCreator(QStringLiteral("Velora"));
            pdf.setTitle(worksheetTitle(content.subject, date));
            pdf.setPageLayout(worksheetPageLayout());
            if (!printWorksheet(pdf, content, kind, date)) return {};
            return buffer.data();
        }
    }
    return {};
}

bool printWorksheet(QPagedPaintDevice& device, const WorksheetContent& content, WorksheetKind kind,
                    const QDate& date) {
    // The sheet keeps its proportions on any page; a portrait page turns it.
    const QSizeF page(device.width(), device.height());
    QPainter p;
    if (!p.begin(&device)) return false;
    if (page.height() > page.width()) {
        p.translate(page.width(), 0);
        p.rotate(90);
    }
    const QSizeF sheet = page.height() > page.width() ? page.transposed() : page;
    const qreal s = std::min(sheet.width() / WorksheetWidth, sheet.height() / WorksheetHeight);
    const QSizeF size(WorksheetWidth * s, WorksheetHeight * s);
    paintWorksheet(p, QRectF(QPointF((sheet.width() - size.width()) / 2, (sheet.height() - size.height()) / 2), size),
                   content, kind, date);
    return p.end();
}

std::optional<WorksheetKind> askWorksheetKind(QWidget* parent) {
    QDialog d(parent);
    d.setObjectName(QStringLiteral("dlgPracovniList"));
    d.setWindowTitle(QStringLiteral("Pracovní list"));
    auto* layout = new QVBoxLayout(&d);
    layout->addWidget(new QLabel(QStringLiteral("Pracovní list bude:"), &d));
    auto* full = new QRadioButton(QStringLiteral("s &tabulkou prvků"), &d);
    full->setObjectName(QStringLiteral("optTabulka"));
    auto* blank = new QRadioButton(QStringLiteral("&prázdná tabulka"), &d);
    blank->setObjectName(QStringLiteral("optPrazdna"));
    full->setChecked(true);
    layout->addWidget(full);
    layout->addWidget(blank);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Pokračovat"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušit"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    full->setFocus();
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return blank->isChecked() ? WorksheetKind::Blank : WorksheetKind::WithSymbols;
}

}  // namespace velora
