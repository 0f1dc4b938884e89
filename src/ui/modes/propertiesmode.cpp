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
#include "controls/tableview.h"
#include "modes/cellstyler.h"

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QTimer>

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

// Each legend class's pattern on a black-and-white copy: no two alike.
constexpr Qt::BrushStyle ClassPatterns[LegendLabelCount + 1] = {
    Qt::Dense6Pattern, Qt::HorPattern,   Qt::NoBrush,      Qt::BDiagPattern, Qt::CrossPattern, Qt::NoBrush,
    Qt::Dense6Pattern, Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern,
};

}  // namespace

// The classification shown, a highlighted discovery class, and the blink of
// Ga, Cs and Fr between the liquid colour and the cell background.
class PropertiesStyler : public CellStyler {
public:
    PropertiesStyler(QObject* parent, const Settings& settings) : CellStyler(parent), settings_(settings) {}

    void show(int k, int highlighted, TableEdition e) {
        shown_ = k;
        highlighted_ = highlighted;
        edition_ = e;
        blinkLit_ = false;
        emit looksChanged();
    }
    void setBlinkLit(bool lit) {
        if (lit == blinkLit_) return;
        blinkLit_ = lit;
        emit looksChanged();
    }
    bool blinkLit() const { return blinkLit_; }
    int shown() const { return shown_; }

    CellLook steadyLook(int z) const override {
        if (shown_ < 0) return {};
        const StoredColor c = propertyColor(shown_, z, edition_);
        if (highlighted_ >= 0 && c != legendLabel(highlighted_, edition_).color)
            return {.fill = highlighted_ == Before1800 ? PropertiesMode::PalerBefore1800 : PropertiesMode::Pale};
        return {.fill = c, .pattern = ClassPatterns[labelOf(z)]};
    }
    CellLook look(int z) const override {
        CellLook l = steadyLook(z);
        if (shown_ == 0 && blinks_ && isBlinking(z))
            l.fill = blinkLit_ ? legendLabel(Liquid, edition_).color : settings_.cellBackground;
        return l;
    }
    QList<LegendEntry> legend() const override {
        QList<LegendEntry> out;
        if (shown_ < 0) return out;
        for (int s : classificationLabels(shown_, edition_))
            out.append({QString::fromUtf8(legendLabel(s, edition_).caption), legendLabel(s, edition_).color,
                        ClassPatterns[s]});
        return out;
    }
    // Ga, Cs and Fr take the cell background between their lit phases once the blink ran.
    void setBlinking(bool on) {
        if (on == blinks_) return;
        blinks_ = on;
        emit looksChanged();
    }

private:
    static bool isBlinking(int z) {
        for (int b : blinkingElements())
            if (b == z) return true;
        return false;
    }
    int labelOf(int z) const {
        const StoredColor c = propertyColor(shown_, z, edition_);
        for (int s : classificationLabels(shown_, edition_))
            if (legendLabel(s, edition_).color == c) return s;
        return Solid;
    }

    const Settings& settings_;
    int shown_ = -1;
    int highlighted_ = -1;
    TableEdition edition_ = TableEdition::Y2001;
    bool blinkLit_ = false;
    bool blinks_ = false;  // the blink ran: between its lit phases the cells show the cell background
};

PropertiesMode::PropertiesMode(ModeHost& h) : Mode(h, ModeId::Properties) {
    styler_ = new PropertiesStyler(this, host.settings());
    blink_ = new QTimer(this);
    blink_->setObjectName(QStringLiteral("blinkVlastnosti"));
    blink_->setInterval(350);
    connect(blink_, &QTimer::timeout, this, [this] {
        styler_->setBlinking(true);
        styler_->setBlinkLit(!styler_->blinkLit());
    });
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

void PropertiesMode::showClassification(int k) {
    if (k < 0 || k >= ClassificationCount) return;
    shown_ = k;
    highlighted_ = -1;
    const TableEdition e = host.model().edition();
    // The classes' colours take the selection's place.
    host.model().setSelectedCell(0);
    for (Label* l : legend_) l->hide();
    for (int s : classificationLabels(k, e)) legend_[std::size_t(s)]->show();
    styler_->setBlinking(false);
    styler_->show(k, -1, e);
    // The cells blink from the first tick on.
    if (k == 0)
        blink_->start();
    else
        blink_->stop();
    host.focusSink().setFocus(Qt::OtherFocusReason);
}

void PropertiesMode::highlightClass(int k) {
    if (k < Before1800 || k >= LegendLabelCount) return;
    showClassification(Discovery);
    highlighted_ = k;
    styler_->show(Discovery, k, host.model().edition());
}

const CellStyler* PropertiesMode::styler() const { return styler_; }

void PropertiesMode::leave() {
    for (Label* l : legend_) l->hide();
    for (Button* b : buttons_) b->hide();
    blink_->stop();
    shown_ = highlighted_ = -1;
    styler_->setBlinking(false);
    styler_->show(-1, -1, host.model().edition());
    markLeft();
}

void PropertiesMode::describeWorksheet(WorksheetContent& content) const {
    if (shown_ >= 0) content.subject += QStringLiteral(": ") + QString::fromUtf8(ButtonCaptions[shown_]);
}

}  // namespace velora
