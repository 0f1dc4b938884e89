/*
 * Colours the table by one property and keeps the legend, the cells' tooltips and an optional plot
 * window in step with it. showProperty() is the one place that passes the property on to all of
 * them; choose() and enterOwn() both end there. The styler and the legend live as long as the
 * mode, while the plot is made by the first Plot command and from then on follows the property,
 * the zoom and the selected cell. leave() switches the table back but does not close the plot.
 */
#include "modes/trendsmode.h"

#include "catalogue.h"
#include "controls/colors.h"
#include "controls/placement.h"
#include "controls/savedialog.h"
#include "services/services.h"
#include "table/tableview.h"
#include "controls/units.h"
#include "table/cellstyler.h"
#include "modes/modehost.h"
#include "modes/trendcolours.h"
#include "modes/trendlegend.h"
#include "output/worksheetcontent.h"
#include "tablemodel.h"
#include "trends/trendplot.h"

#include <QDir>
#include <QLocale>
#include <QWidget>

namespace velora {

namespace {

// Where the properties view has its buttons and legend, above the d block, left of boron.
constexpr QRect LegendPlace{1700, 330, 4300, 1000};

}  // namespace

// Gives each cell the colour of its value's position in the range and its text as a second line.
// Without a property it returns default looks, which is how the mode switches its colouring off.
class TrendsStyler : public CellStyler {
public:
    using CellStyler::CellStyler;

    void show(std::optional<TrendProperty> p, TableEdition e) {
        property_ = p;
        edition_ = e;
        // The range depends on the edition too, so it is taken anew each time. Without a property
        // the old range stays, but look() and legend() test the property before they use it.
        if (p) range_ = trendRange(*p, e);
        emit looksChanged();
    }

    CellLook look(int z) const override {
        if (!property_ || !isElement(z, edition_)) return {};
        const std::optional<double> v = trendValue(*property_, z, edition_);
        const QString text = trendText(*property_, z, edition_);
        if (!v) {
            // Known since antiquity: older than every year of the scale.
            if (knownInAntiquity(z, edition_)) {
                const QColor c = viridis(0);
                return {.fill = fromQColor(c), .text = fromQColor(textOn(c)), .secondLine = QStringLiteral("starov.")};
            }
            // The hatching sets a missing value apart by more than its grey, and legend() repeats
            // it for the matching entry.
            return {.fill = NoValueColour, .text = storedRgb(0, 0, 0), .secondLine = text,
                    .pattern = Qt::BDiagPattern};
        }
        const QColor c = viridis(trendPosition(*property_, range_, *v));
        return {.fill = fromQColor(c), .text = fromQColor(textOn(c)), .secondLine = text};
    }

    QList<LegendEntry> legend() const override {
        QList<LegendEntry> out;
        if (!property_ || range_.empty()) return out;
        const TrendProperty p = *property_;
        const QString unit = trendUnit(p).isEmpty() ? QString() : QLatin1Char(' ') + trendUnit(p);
        // The two ends go around the ticks, so the printed legend names the least and the greatest
        // value even where no tick falls on them.
        QList<double> stops = {range_.min};
        stops << trendTicks(p, range_);
        stops << range_.max;
        for (double v : stops)
            out.append({scaleText(p, v) + unit, fromQColor(viridis(trendPosition(p, range_, v)))});
        // Antiquity is no value within the range, so its entry is added by hand, in the colour
        // that look() gives such cells.
        if (p == TrendProperty::DiscoveryYear) out.prepend({QStringLiteral("starověk"), fromQColor(viridis(0))});
        out.append({QStringLiteral("bez údaje"), NoValueColour, Qt::BDiagPattern});
        return out;
    }

private:
    std::optional<TrendProperty> property_;
    TableEdition edition_ = TableEdition::Y2001;
    TrendRange range_{};
};

TrendsMode::TrendsMode(ModeHost& host) : Mode(host, ModeId::Trends) {
    styler_ = new TrendsStyler(this);
    legend_ = new TrendLegend(host.clientArea());
    placeTw(legend_, LegendPlace);
    legend_->setGeometry(rectAt(LegendPlace, zoomOf(host.clientArea())));
    legend_->hide();
    connect(legend_, &TrendLegend::zoomChanged, this, [this](double z) {
        if (plot_) plot_->setZoom(z);
    });
    // A cell chosen in the table marks its point in the plot.
    connect(&host.model(), &TableModel::selectionChanged, this, [this] {
        // There is no plot until the first Plot command, so the marking is skipped until then;
        // openPlot() marks the selected cell itself.
        if (plot_) plot_->markElement(this->host.model().selectedCell());
    });
}

TrendsMode::~TrendsMode() {
    // The plot's window has no parent that would delete it, so it has to go here. Its hooks hold
    // this mode and must not outlive it.
    if (plot_) delete plot_->window();
}

const CellStyler* TrendsMode::styler() const { return styler_; }

// Outside the current mode the choice is only remembered, and enterOwn() shows it later. A number
// outside 0 to TrendPropertyCount - 1 changes nothing.
void TrendsMode::choose(int choice) {
    if (choice < 0 || choice >= TrendPropertyCount) return;
    property_ = TrendProperty(choice);
    if (isCurrent()) showProperty();
}

void TrendsMode::enterOwn() {
    host.clearLit();
    markCurrent();
    legend_->raise();
    showProperty();
}

// Brings the views to property_ and the model's edition. A tooltip reads "name: value unit"; the
// unit is left out where the property has none or the text is the word for antiquity, and an empty
// text becomes "bez údaje".
void TrendsMode::showProperty() {
    const TableEdition e = host.model().edition();
    styler_->show(property_, e);
    legend_->show(property_, e);
    TableView& cells = host.cells();
    for (int z = 1; z <= cells.cellCount(); ++z) {
        const QString text = trendText(property_, z, e);
        cells.setToolTip(z, QStringLiteral("  %1: %2  ").arg(elementName(z, e),
                                                             text.isEmpty() ? QStringLiteral("bez údaje")
                                                                            : (trendUnit(property_).isEmpty() || text == QStringLiteral("starověk")
                                                                                   ? text
                                                                                   : text + QLatin1Char(' ') + trendUnit(property_))));
    }
    if (plot_) {
        plot_->showProperty(property_, e);
        plot_->markElement(host.model().selectedCell());
    }
}

void TrendsMode::leave() {
    legend_->hide();
    // No property means default looks, so the colours go while the styler itself remains for the
    // next entry.
    styler_->show(std::nullopt, host.model().edition());
    host.cells().resetTooltips();
    markLeft();
}

// The selection's change signal then marks the point in the plot, so nothing more is needed here.
void TrendsMode::cellClick(int z) { host.model().setSelectedCell(z); }

void TrendsMode::describeWorksheet(WorksheetContent& content) const {
    content.subject += QStringLiteral(": ") + trendTitle(property_);
}

void TrendsMode::runCommand(int command) {
    if (command == Plot) openPlot();
    if (command == SaveData) saveData();
}

void TrendsMode::warn(const QString& text) const { host.services().msgBox(text, QMessageBox::Warning, QString()); }

void TrendsMode::openPlot() {
    if (!plot_) {
        TrendPlotHooks hooks;
        // The plot can still be open after leave(), so the click goes to the host instead of
        // straight to this mode's cellClick().
        hooks.elementClicked = [this](int z) { host.clickCell(z); };
        hooks.warn = [this](const QString& text) { warn(text); };
        QString error;
        // A window of its own, not the main window's child, so that its Ctrl+S is its own.
        plot_ = makeTrendPlot(nullptr, hooks, &error);
        // plot_ stays null after a failure, so the next Plot command tries again.
        if (!plot_) {
            warn(QStringLiteral("Graf nelze otevřít.\n\n%1").arg(error));
            return;
        }
    }
    // Done for a new plot and for one already open alike; raising and activating below brings an
    // open one back to the front.
    plot_->setZoom(zoomOf(host.clientArea()));
    plot_->showProperty(property_, host.model().edition());
    plot_->markElement(host.model().selectedCell());
    QWidget* w = plot_->window();
    w->show();
    w->raise();
    w->activateWindow();
}

void TrendsMode::saveData() {
    const TableEdition e = host.model().edition();
    // The first suggestion is trendy.csv in the services' folder, later ones the name chosen last.
    const QString suggestion =
        lastData_.isEmpty() ? host.services().dir.file(QStringLiteral("trendy.csv")).name() : lastData_;
    const auto warnBox = [this](const QString& text) { warn(text); };
    const QString name = askSaveName(host.clientArea()->window(),
                                     {QStringLiteral("Uložit data"), QStringLiteral("Tabulka CSV (*.csv)"), suggestion,
                                      QStringLiteral("data")},
                                     warnBox);
    if (name.isEmpty()) return;
    // Remembered before writing, so a failed save offers the same name again. The property is not
    // passed on below: the data do not depend on the one chosen.
    lastData_ = name;
    saveBytes(name, trendCsv(e, QLocale()), QStringLiteral("data"), warnBox);
}

}  // namespace velora
