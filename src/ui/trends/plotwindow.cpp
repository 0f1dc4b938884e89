// The plot window of the trends, built into the module velora_trendplot:
// the property against the proton number with Qt Charts (points joined by
// lines, a gap where there is no value, the periods marked), and beside it
// a table of the values that sorts by column.
#include "trends/trendplot.h"

#include "catalogue.h"
#include "controls/savedialog.h"

#include <QAction>
#include <QBuffer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTableWidget>
#include <QToolTip>
#include <QWidget>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <cmath>

namespace velora {

namespace {

// The last element of each period, the noble gases; the first, the alkali metals.
constexpr int NobleGases[] = {2, 10, 18, 36, 54, 86, 118};
// One entry fewer than the noble gases: period 1 opens with hydrogen, which is not an alkali
// metal.
constexpr int AlkaliMetals[] = {3, 11, 19, 37, 55, 87};

// Size and font at zoom 1.0. setZoom() multiplies both: 1.5 gives a window of 1350 × 780 and a
// font of 13.5 points.
constexpr QSize DesignSize{900, 520};
constexpr double BasePoints = 9.0;

// A number for the table: sorts as a number, reads as the cells write it.
class ValueItem : public QTableWidgetItem {
public:
    ValueItem(const QString& text, double value, bool known) : QTableWidgetItem(text), value_(value), known_(known) {}
    // QTableWidget sorts through this operator. Compared as text, "10" would come before "9"; here
    // the numbers decide.
    bool operator<(const QTableWidgetItem& other) const override {
        const auto* o = dynamic_cast<const ValueItem*>(&other);
        if (!o) return QTableWidgetItem::operator<(other);
        // No value sorts below every value.
        if (known_ != o->known_) return !known_;
        // Two items without a value both hold 0 from fillTable(), so neither is less than the
        // other, as a sort requires.
        return value_ < o->value_;
    }

private:
    double value_;
    bool known_;
};

// Widget and module interface in one object: the program holds it as a TrendPlot and reaches the
// widget through window(). showProperty() has to come before markElement(), because the series for
// the mark is created in rebuild().
class PlotWindow : public QWidget, public TrendPlot {
public:
    PlotWindow(QWidget* parent, const TrendPlotHooks& hooks) : QWidget(parent, Qt::Window), hooks_(hooks) {
        setObjectName(QStringLiteral("frmGraf"));
        chart_ = new QChart;
        chart_->legend()->setAlignment(Qt::AlignBottom);
        // The view takes ownership of the chart, and the chart in turn owns the series and axes
        // added to it.
        view_ = new QChartView(chart_, this);
        view_->setObjectName(QStringLiteral("grafTrendu"));
        view_->setRenderHint(QPainter::Antialiasing);
        view_->setAccessibleName(QStringLiteral("Graf"));
        table_ = new QTableWidget(this);
        table_->setObjectName(QStringLiteral("tabHodnoty"));
        table_->setAccessibleName(QStringLiteral("Hodnoty"));
        table_->setColumnCount(3);
        table_->verticalHeader()->hide();
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->setSelectionBehavior(QAbstractItemView::SelectRows);
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        table_->setSortingEnabled(true);
        auto* layout = new QHBoxLayout(this);
        layout->addWidget(view_, 3);
        layout->addWidget(table_, 1);
        connect(table_, &QTableWidget::itemActivated, this, [this](QTableWidgetItem* item) {
            // Sorting moves the rows, so the element is read from the Z column of the activated
            // row and not worked out from the row number.
            const int z = table_->item(item->row(), 1)->data(Qt::UserRole).toInt();
            if (z > 0 && hooks_.elementClicked) hooks_.elementClicked(z);
        });
        auto* save = new QAction(QStringLiteral("Uložit graf…"), this);
        save->setObjectName(QStringLiteral("mnuUlozitGraf"));
        save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        save->setShortcutContext(Qt::WindowShortcut);
        connect(save, &QAction::triggered, this, [this] { saveAs(); });
        addAction(save);
        // Comes last because it needs the chart and the table. There are no axes yet;
        // showProperty() calls it again once they exist.
        setZoom(1.0);
    }

    QWidget* window() override { return this; }

    void setZoom(double factor) override {
        zoom_ = factor;
        QFont f = font();
        f.setPointSizeF(BasePoints * factor);
        setFont(f);
        chart_->setFont(f);
        chart_->legend()->setFont(f);
        // Axes keep fonts of their own and rebuild() makes new ones, so fonts set here last only
        // until the next rebuild.
        for (QAbstractAxis* a : chart_->axes()) {
            a->setLabelsFont(f);
            QFont t = f;
            t.setBold(true);
            a->setTitleFont(t);
        }
        QFont title = f;
        // A fifth larger than the rest: 10.8 points at zoom 1.0.
        title.setPointSizeF(f.pointSizeF() * 1.2);
        title.setBold(true);
        chart_->setTitleFont(title);
        // The table takes its font from the window, so its rows and columns are measured after
        // setFont().
        fitTable();
        resize(DesignSize * factor);
    }

    void showProperty(TrendProperty p, TableEdition e) override {
        property_ = p;
        edition_ = e;
        setWindowTitle(QStringLiteral("Graf – ") + trendCaption(p));
        rebuild();
        fillTable();
        // Gives the new axes the current fonts. It also sets the window's size again from the
        // zoom.
        setZoom(zoom_);
    }

    void markElement(int z) override {
        marked_ = z;
        mark_->clear();
        // Without a value for the element the series stays empty and no ring is drawn, though the
        // table row can still be selected.
        if (const auto v = trendValue(property_, z, edition_)) mark_->append(z, *v);
        for (int r = 0; r < table_->rowCount(); ++r)
            if (table_->item(r, 1)->data(Qt::UserRole).toInt() == z) {
                // The row was found by its stored number, since after sorting element z need not
                // be in row z - 1.
                table_->selectRow(r);
                return;
            }
        table_->clearSelection();
    }

    QByteArray render(const QString& type) const override {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const QSize size = view_->size();
        if (type == QLatin1String("png")) {
            // Two pixels per unit each way: a view of 600 × 500 gives an image of 1200 × 1000.
            QImage image(size * 2, QImage::Format_ARGB32);
            image.setDevicePixelRatio(2);
            // A new QImage has undefined contents, so it must be filled before painting.
            image.fill(Qt::white);
            QPainter p(&image);
            view_->render(&p);
            p.end();
            image.save(&buffer, "PNG");
        } else if (type == QLatin1String("svg")) {
            QSvgGenerator svg;
            svg.setOutputDevice(&buffer);
            svg.setSize(size);
            // The view box equals the size, so one unit of the drawing is one pixel of the view.
            svg.setViewBox(QRect(QPoint(), size));
            svg.setTitle(windowTitle());
            svg.setDescription(trendTitle(property_));
            QPainter p;
            if (!p.begin(&svg)) return {};
            view_->render(&p);
            // The generator completes the document when painting ends, so this must precede
            // reading the buffer.
            p.end();
        } else if (type == QLatin1String("pdf")) {
            QPdfWriter pdf(&buffer);
            pdf.setCreator(QStringLiteral("Velora"));
            pdf.setTitle(windowTitle());
            // Page size and orientation have to be set before the painter begins, or the first
            // page would not have them.
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageOrientation(QPageLayout::Landscape);
            QPainter p;
            if (!p.begin(&pdf)) return {};
            view_->render(&p);
            p.end();
        } else {
            // The type is matched exactly and in lower case; anything else gives empty bytes, as
            // does a painter that cannot start.
            return {};
        }
        return buffer.data();
    }

private:
    void rebuild() {
        // This deletes the series, the one behind mark_ included. Until mark_ is assigned again
        // further down, markElement() must not run.
        chart_->removeAllSeries();
        for (QAbstractAxis* a : chart_->axes()) {
            chart_->removeAxis(a);
            // removeAxis() gives the axis back to the caller, so it has to be deleted here. The
            // loop runs over a copy of the list.
            delete a;
        }
        chart_->setTitle(trendTitle(property_));
        const int n = elementCount(edition_);
        auto* x = new QValueAxis;
        x->setTitleText(QStringLiteral("Protonové číslo Z"));
        // One unit free at either end keeps the first and last points off the frame.
        x->setRange(0, n + 1);
        x->setLabelFormat(QStringLiteral("%d"));
        // Ticks are counted from the anchor, at 0, 10, 20 and so on, whatever the range; a fixed
        // number of ticks would divide n + 1 into odd steps.
        x->setTickType(QValueAxis::TicksDynamic);
        x->setTickAnchor(0);
        x->setTickInterval(10);
        chart_->addAxis(x, Qt::AlignBottom);
        // The periods: a boundary after each noble gas, named at the top.
        auto* periods = new QCategoryAxis;
        periods->setTitleText(QStringLiteral("Perioda"));
        periods->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
        periods->setStartValue(0.5);
        // No series is attached to this axis, so nothing ties it to the lower one: both must be
        // given the same range for the boundaries to fall between the right elements.
        periods->setRange(0, n + 1);
        periods->setGridLineVisible(true);
        periods->setGridLinePen(QPen(Qt::gray, 1, Qt::DashLine));
        // Boundaries lie halfway between elements: period 1 runs from 0.5 to 2.5, period 2 to
        // 10.5. The last is cut to the edition: with 109 elements period 7 ends at 109.5, not
        // 118.5.
        for (int i = 0; i < 7; ++i)
            periods->append(QStringLiteral("%1.").arg(i + 1), std::min<double>(NobleGases[i] + 0.5, n + 0.5));
        chart_->addAxis(periods, Qt::AlignTop);

        QAbstractAxis* y;
        if (trendInfo(property_).logarithmic) {
            auto* log = new QLogValueAxis;
            log->setBase(10);
            log->setLabelFormat(QStringLiteral("%g"));
            // Minus one lets Qt choose the number of minor ticks.
            log->setMinorTickCount(-1);
            y = log;
        } else {
            auto* lin = new QValueAxis;
            // Electronegativities differ by tenths, which whole-number labels would hide.
            lin->setLabelFormat(property_ == TrendProperty::Electronegativity ? QStringLiteral("%.1f")
                                                                             : QStringLiteral("%d"));
            y = lin;
        }
        y->setTitleText(trendTitle(property_));
        chart_->addAxis(y, Qt::AlignLeft);

        // Points joined by lines, a new line after each gap.
        QLineSeries* run = nullptr;
        auto* points = new QScatterSeries;
        points->setName(trendCaption(property_));
        points->setMarkerSize(6);
        auto* noble = new QScatterSeries;
        noble->setName(QStringLiteral("vzácné plyny"));
        noble->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        noble->setMarkerSize(10);
        auto* alkali = new QScatterSeries;
        alkali->setName(QStringLiteral("alkalické kovy"));
        alkali->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        alkali->setMarkerSize(10);
        QList<QLineSeries*> runs;
        for (int z = 1; z <= n; ++z) {
            const std::optional<double> v = trendValue(property_, z, edition_);
            // A logarithmic axis cannot show zero or less, so such a value makes a gap like a
            // missing one. If element 2 has none, element 1 stays a line of one point and element
            // 3 starts the next.
            if (!v || (trendInfo(property_).logarithmic && *v <= 0)) {
                run = nullptr;
                continue;
            }
            if (!run) {
                run = new QLineSeries;
                runs.append(run);
            }
            run->append(z, *v);
            points->append(z, *v);
            // Noble gases and alkali metals are in the general series as well; their larger
            // squares are laid over its points.
            if (std::find(std::begin(NobleGases), std::end(NobleGases), z) != std::end(NobleGases)) noble->append(z, *v);
            if (std::find(std::begin(AlkaliMetals), std::end(AlkaliMetals), z) != std::end(AlkaliMetals))
                alkali->append(z, *v);
        }
        const QColor line(0x3b, 0x51, 0x8b);
        for (QLineSeries* r : runs) {
            r->setPen(QPen(line, 1.5));
            // A series must be in the chart before axes can be attached to it. The lines go in
            // first so that the points are painted over them.
            chart_->addSeries(r);
            r->attachAxis(x);
            r->attachAxis(y);
        }
        points->setColor(line);
        noble->setColor(QColor(0x5c, 0xc8, 0x63));
        alkali->setColor(QColor(0xfd, 0xae, 0x25));
        mark_ = new QScatterSeries;
        mark_->setName(QStringLiteral("vybraný prvek"));
        mark_->setMarkerSize(14);
        // With no fill and a size of 14, the mark is a ring around the point, whose own marker of
        // 6 or 10 stays visible.
        mark_->setColor(Qt::transparent);
        mark_->setBorderColor(Qt::red);
        mark_->setPen(QPen(Qt::red, 2.5));
        for (QScatterSeries* s : {points, noble, alkali, mark_}) {
            chart_->addSeries(s);
            s->attachAxis(x);
            s->attachAxis(y);
            // The ring is connected too, as it lies over the marked point. Connections end with
            // their series, so a rebuild does not double them.
            connect(s, &QScatterSeries::hovered, this, [this](const QPointF& pt, bool on) {
                if (on) QToolTip::showText(QCursor::pos(), tip(int(std::lround(pt.x()))), view_);
                else QToolTip::hideText();
            });
            connect(s, &QScatterSeries::clicked, this, [this](const QPointF& pt) {
                // The x of a point is its proton number, so rounding gives the element back.
                const int z = int(std::lround(pt.x()));
                if (hooks_.elementClicked) hooks_.elementClicked(z);
            });
        }
        // Only the marked series are named in the legend.
        for (QLegendMarker* m : chart_->legend()->markers())
            if (m->series()->type() == QAbstractSeries::SeriesTypeLine) m->setVisible(false);
        if (y->type() == QAbstractAxis::AxisTypeValue) {
            const TrendRange r = trendRange(property_, edition_);
            // A twentieth of the span is left free above and below: 0.7 to 4.0 becomes 0.535 to
            // 4.165, which applyNiceNumbers() then widens to round labels. A logarithmic axis
            // keeps the range the chart gives it.
            const double pad = (r.max - r.min) * 0.05;
            static_cast<QValueAxis*>(y)->setRange(r.min - pad, r.max + pad);
            static_cast<QValueAxis*>(y)->applyNiceNumbers();
        }
        // The ring was deleted with the old series, so the remembered element is marked anew for
        // the new property.
        markElement(marked_);
    }

    // The space belongs to the unit: "126" with "pm" reads "126 pm", and a property without a unit
    // ends right after the value.
    QString tip(int z) const {
        const QString value = trendText(property_, z, edition_);
        const QString unit = trendUnit(property_);
        return QStringLiteral("%1 (%2, Z = %3): %4%5")
            .arg(elementName(z, edition_), elementSymbol(z, edition_))
            .arg(z)
            .arg(value, unit.isEmpty() ? QString() : QLatin1Char(' ') + unit);
    }

    void fillTable() {
        // With sorting on, a row would move as soon as its sorted cell was set, and the next
        // setItem(z - 1, …) would hit another element's row.
        table_->setSortingEnabled(false);
        table_->clearContents();
        const int n = elementCount(edition_);
        table_->setRowCount(n);
        table_->setHorizontalHeaderLabels({QStringLiteral("Prvek"), QStringLiteral("Z"), trendTitle(property_)});
        for (int z = 1; z <= n; ++z) {
            auto* name = new QTableWidgetItem(elementName(z, edition_));
            auto* number = new ValueItem(QString::number(z), z, true);
            // markElement() and the activation handler both find the element by this number.
            number->setData(Qt::UserRole, z);
            const std::optional<double> v = trendValue(property_, z, edition_);
            QString text = trendText(property_, z, edition_);
            if (text.isEmpty()) text = QStringLiteral("bez údaje");
            // The 0 for a missing value is never compared with a real one, because the known flag
            // decides first.
            auto* value = new ValueItem(text, v.value_or(0), v.has_value());
            table_->setItem(z - 1, 0, name);
            table_->setItem(z - 1, 1, number);
            table_->setItem(z - 1, 2, value);
        }
        table_->setSortingEnabled(true);
        // A refill always starts in order of Z, whichever column was sorted before.
        table_->sortByColumn(1, Qt::AscendingOrder);
        fitTable();
    }

    // The table as wide as its columns, its rows as high as a line of text.
    void fitTable() {
        table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
        table_->resizeColumnsToContents();
        // Room for the vertical scroll bar is counted even when it is hidden, so its appearing
        // does not cover the last column.
        int width = table_->frameWidth() * 2 + table_->verticalScrollBar()->sizeHint().width();
        for (int c = 0; c < table_->columnCount(); ++c) width += table_->columnWidth(c);
        // A minimum, not a fixed width: the 3 to 1 layout may give the table more but cannot
        // squeeze its columns.
        table_->setMinimumWidth(width);
    }

    void saveAs() {
        const auto warn = [this](const QString& t) {
            // Calling an empty std::function throws, so the hook is tested first.
            if (hooks_.warn) hooks_.warn(t);
        };
        const QString name = askSaveName(
            this,
            {QStringLiteral("Uložit graf"),
             QStringLiteral("Obrázek PNG (*.png);;Obrázek SVG (*.svg);;Dokument PDF (*.pdf)"), last_,
             QStringLiteral("graf")},
            warn);
        // Without a name nothing is written, and last_ keeps the name to be offered next time.
        if (name.isEmpty()) return;
        last_ = name;
        // The suffix picks the format, in lower case as render() expects: "graf.PNG" gives "png".
        const QString type = QFileInfo(name).suffix().toLower();
        saveBytes(name, render(type), QStringLiteral("graf"), warn);
    }

    // A copy, so the structure passed by the caller need not outlive the constructor.
    TrendPlotHooks hooks_;
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QTableWidget* table_ = nullptr;
    // Owned by the chart and replaced at each rebuild; null until the first showProperty().
    QScatterSeries* mark_ = nullptr;
    TrendProperty property_ = TrendProperty::Electronegativity;
    TableEdition edition_ = TableEdition::Y2001;
    // Kept apart from the series so that the mark survives a rebuild; 0 means none.
    int marked_ = 0;
    double zoom_ = 1.0;
    QString last_;
};

}  // namespace

}  // namespace velora

// C linkage keeps the symbol's name plain, so it can be looked up in the loaded module. The
// signature has to match TrendPlotEntry, as a lookup by name checks no types, and hooks must not
// be null.
extern "C" Q_DECL_EXPORT velora::TrendPlot* veloraTrendPlot(QWidget* parent, const velora::TrendPlotHooks* hooks) {
    return new velora::PlotWindow(parent, *hooks);
}
