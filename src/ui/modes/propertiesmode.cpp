/*
 * Colours the table by state of matter, radioactivity or time of discovery and shows the legend
 * that goes with it. A button calls showClassification, which repaints the elements; a click on a
 * discovery label calls highlightClass, which starts from that picture and pales the other
 * elements. While the states are shown, timerTick makes some cells blink, steered by the phase
 * kept in the host's timer. shown_ and highlighted_ record what is on view, with -1 for nothing,
 * and describeWorksheet works out the same colours from them.
 */
#include "modes/propertiesmode.h"

#include "controls/colors.h"
#include "controls/controldecl.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "catalogue.h"
#include "modes/modehost.h"
#include "modes/worksheetcontent.h"
#include "tablemodel.h"
#include "settings.h"
#include "controls/blinktimer.h"
#include "controls/tableview.h"

#include <QAction>
#include <QApplication>
#include <QPalette>

namespace velora {

namespace {

// The index is the number of the classification, not the order on the screen: discovery, number 2,
// stands at the top.
constexpr QRect ButtonPlaces[ClassificationCount] = {
    {1700, 680, 1200, 300},   // "Skupenství"
    {1700, 1030, 1200, 300},  // "Radioaktivita"
    {1700, 330, 1200, 300},   // "Doba objevu"
};
// In the order of ButtonPlaces; the captions also serve as the worksheet's subject.
const char* const ButtonCaptions[ClassificationCount] = {"Skupenství", "Radioaktivita", "Doba objevu"};

// Each legend row stands right of its button. The unknown state's label
// has no room right of "pevné" (boron's cell is there): it stands under
// "plynné", where the radioactivity legend, hidden with the states, goes.
constexpr QRect LegendPlaces[LegendLabelCount + 1] = {
    {3000, 700, 800, 270},   {3900, 700, 800, 270}, {4800, 700, 800, 270}, {3000, 1050, 1000, 270},
    {4100, 1050, 1005, 270}, {3000, 350, 900, 270}, {4000, 350, 900, 270}, {5000, 350, 900, 270},
    {6000, 350, 900, 270},   {7000, 350, 900, 270}, {3000, 1050, 800, 270},
};

// These constants index two different lists. Liquid, Solid and Before1800 are legend labels,
// Discovery is a classification, so Solid and Discovery may both be 2.
constexpr int Liquid = 1;
constexpr int Solid = 2;
constexpr int Discovery = 2;
constexpr int Before1800 = 5;

const ControlFont LegendFont{QStringLiteral("Arial"), 8.25};

std::vector<ControlDecl> controls() {
    const QPalette palette = QApplication::palette();
    std::vector<ControlDecl> decls;
    for (int k = 0; k < ClassificationCount; ++k)
        decls.push_back({.name = QStringLiteral("btnVl%1").arg(k),
                         .kind = ControlKind::Button,
                         .place = ButtonPlaces[k],
                         .font = LegendFont,
                         .flags = ControlFlag::Hidden,
                         .caption = QString::fromUtf8(ButtonCaptions[k]),
                         .backColor = fromQColor(palette.color(QPalette::Button))});
    // The unknown state's label is built for both tables; only today's shows it.
    for (int k = 0; k < legendLabelCount(TableEdition::Current); ++k) {
        const LegendLabel& s = legendLabel(k, TableEdition::Current);
        // Labels 5 to 9 are the discovery classes. The unknown state's label comes after them as
        // number 10 and does not react.
        const bool clickable = k >= Before1800 && k < LegendLabelCount;
        ControlFlags flags = ControlFlag::Border | ControlFlag::Hidden;
        // Only the discovery classes react; the keyboard reaches them with Tab.
        if (clickable) flags |= ControlFlag::TabStop;
        decls.push_back({.name = QStringLiteral("lblVl%1").arg(k),
                         .place = LegendPlaces[k],
                         .font = LegendFont,
                         .flags = flags,
                         .alignment = Qt::AlignHCenter,
                         .caption = QString::fromUtf8(s.caption),
                         .toolTip = s.toolTip ? QString::fromUtf8(s.toolTip) : QString(),
                         .accessibleDescription =
                             clickable ? QStringLiteral("zvýrazní prvky objevené v tomto období") : QString(),
                         .backColor = s.color,
                         .foreColor = fromQColor(palette.color(QPalette::WindowText)),
                         // The clickable ones take the cells' pointer after building.
                         .cursor = k == Liquid ? Qt::WhatsThisCursor : Qt::ArrowCursor});
    }
    return decls;
}

}  // namespace

PropertiesMode::PropertiesMode(ModeHost& h) : Mode(h, ModeId::Properties) {
    const ControlSet set = buildControls(host.clientArea(), controls());
    for (int k = 0; k < ClassificationCount; ++k) {
        Button* b = set.get<Button>(QStringLiteral("btnVl%1").arg(k));
        b->setCursor(TableView::HandPointer);
        connect(b, &Button::clicked, this, [this, k] { showClassification(k); });
        connect(b, &Button::mouseMoved, this, &Mode::pointerOverBackground);
        buttons_[std::size_t(k)] = b;
    }
    for (int k = 0; k < legendLabelCount(TableEdition::Current); ++k) {
        Label* l = set.get<Label>(QStringLiteral("lblVl%1").arg(k));
        if (k >= Before1800 && k < LegendLabelCount) {
            l->setCursor(TableView::HandPointer);
            connect(l, &Label::clicked, this, [this, k] { highlightClass(k); });
        }
        connect(l, &Label::mouseMoved, this, &Mode::pointerOverBackground);
        legend_[std::size_t(k)] = l;
    }
    // Tab runs from the top: the discovery button and its legend, then the other two buttons.
    QWidget* prev = buttons_[Discovery];
    for (int k = Before1800; k < LegendLabelCount; ++k) {
        // Each label is linked to the one before it, so prev has to move on with every pass; after
        // the loop it is the last label, from which Tab goes on to the other buttons.
        QWidget::setTabOrder(prev, legend_[std::size_t(k)]);
        prev = legend_[std::size_t(k)];
    }
    QWidget::setTabOrder(prev, buttons_[0]);
    QWidget::setTabOrder(buttons_[0], buttons_[1]);
}

void PropertiesMode::enterOwn() {
    // A series blink left running by the mode before would otherwise drive
    // the blink of Ga, Cs and Fr before any classification is chosen.
    host.clearLit();
    markCurrent();
    // Nothing is chosen on entry: only the buttons show, and the legend waits for the first click.
    shown_ = highlighted_ = -1;
    for (Label* l : legend_) l->hide();
    for (Button* b : buttons_) b->show();
}

// Paints in two passes: first every element in one common colour, then the members of each class
// over it. Numbers outside the known classifications are ignored.
void PropertiesMode::showClassification(int k) {
    if (k < 0 || k >= ClassificationCount) return;
    shown_ = k;
    highlighted_ = -1;
    TableView& cells = host.cells();
    const TableEdition e = host.model().edition();
    // The colour of the solid state serves as the common colour in all three classifications, so
    // an element in no class keeps it.
    const StoredColor rest = legendLabel(Solid, e).color;
    for (int z = 1; z <= elementCount(e); ++z) cells.paint(z, rest);
    // The classes' colours take the selection's place.
    host.model().setSelectedCell(0);
    for (Label* l : legend_) l->hide();
    for (int s : classificationLabels(k, e)) legend_[std::size_t(s)]->show();
    // Ticks that went on would paint the blinking elements over the new colours.
    if (k != 0) host.blinkTimer().stop();
    for (const PropertyClass& t : propertyClasses(k, e)) {
        const StoredColor c = legendLabel(t.label, e).color;
        for (int z : t.members) cells.paint(z, c);
    }
    // Sets the pace; the cells blink from the first tick on.
    if (k == 0) host.blinkTimer().tickNow();
    host.focusSink().setFocus(Qt::OtherFocusReason);
}

// Keeps the colour of one discovery class and pales all other cells. Label 6, for example, leaves
// its own elements as they are, while those of 5 and 7 to 9 turn pale.
void PropertiesMode::highlightClass(int k) {
    if (k < Before1800 || k >= LegendLabelCount) return;
    showClassification(Discovery);
    // Set after the call above, which puts highlighted_ back to -1.
    highlighted_ = k;
    TableView& cells = host.cells();
    const TableEdition e = host.model().edition();
    const StoredColor kept = legendLabel(k, e).color;
    const StoredColor pale = k == Before1800 ? PalerBefore1800 : Pale;
    // Membership is decided by colour: a cell stays as it is when its discovery colour equals that
    // of the clicked label.
    for (int z = 1; z <= cells.cellCount(); ++z)
        if (propertyColor(Discovery, z, e) != kept) cells.paint(z, pale);
}

// Phase 1 paints the blinking elements in the liquid colour and moves to 2; phase 2 paints them in
// the cell background and moves back to 1, so a full blink takes two ticks. Any other phase paints
// nothing: it sets the interval and starts the cycle.
void PropertiesMode::timerTick() {
    BlinkTimer& timer = host.blinkTimer();
    TableView& cells = host.cells();
    if (timer.phase() == 1) {
        const StoredColor c = legendLabel(Liquid).color;
        for (int z : blinkingElements()) cells.paint(z, c);
        timer.setPhase(2);
    } else if (timer.phase() == 2) {
        for (int z : blinkingElements()) cells.paint(z, host.settings().cellBackground);
        timer.setPhase(1);
    } else {
        timer.setInterval(350);
        timer.setPhase(1);
    }
}

void PropertiesMode::leave() {
    for (Label* l : legend_) l->hide();
    for (Button* b : buttons_) b->hide();
    host.cells().resetColours();
    // Without the stop, a later tick would paint the blinking elements again in the table of the
    // next mode.
    host.blinkTimer().stop();
    shown_ = highlighted_ = -1;
    markLeft();
}

// Adds the classification's name, a colour for each cell and the legend. Before a button has been
// pressed it leaves the content unchanged.
void PropertiesMode::describeWorksheet(WorksheetContent& content) const {
    if (shown_ < 0) return;
    const int k = shown_;
    content.subject += QStringLiteral(": ") + QString::fromUtf8(ButtonCaptions[k]);
    const int kept = highlighted_;
    const TableEdition e = host.model().edition();
    // Everything needed is copied in, so the colours hold even if another classification is chosen
    // later. They come from the classification and not from the screen, so a blinking cell gets a
    // steady colour.
    content.cellFill = [k, kept, e](int z) -> std::optional<QColor> {
        const StoredColor c = propertyColor(k, z, e);
        // The same rule as in highlightClass, so a highlighted class stands out on the worksheet
        // as it does in the table.
        if (kept >= 0 && c != legendLabel(kept, e).color) return toQColor(kept == Before1800 ? PalerBefore1800 : Pale);
        return toQColor(c);
    };
    for (int s : classificationLabels(k, e))
        content.legend.append({QString::fromUtf8(legendLabel(s, e).caption), toQColor(legendLabel(s, e).color)});
}

}  // namespace velora
