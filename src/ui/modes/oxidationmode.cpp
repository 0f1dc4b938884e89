/*
 * Builds a row of oxidation number buttons with a label below, and shows either the cells of one
 * number or the numbers of one clicked element. Clicks set the mode's fields, which are then
 * handed to the styler; it answers for each cell's look and signals when the looks change. What is
 * on the screen and what goes on the sheet are held apart: a cell click clears the marked row from
 * the first but not from the second. Entering the mode or changing the cell background resets
 * both.
 */
#include "modes/oxidationmode.h"

#include "controls/controldecl.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "catalogue.h"
#include "tablemodel.h"
#include "modes/modehost.h"
#include "output/worksheetcontent.h"
#include "controls/colors.h"
#include "settings.h"
#include "table/tableview.h"
#include "table/cellstyler.h"

#include <QAction>
#include <vector>

namespace velora {

namespace {

// Ox0..Ox11, then lblOx.
std::vector<ControlDecl> controls() {
    std::vector<ControlDecl> decls;
    // Buttons are 380 wide and 450 apart, which leaves 70 twips between neighbours. Ox3 ends at
    // 2650 + 380 = 3030 and Ox4 starts at 3200, so the gap between the signs is 170.
    for (int n = 0; n < OxidationRowCount; ++n) {
        // The negative numbers stand apart, 550 twips before "+ 1".
        const int left = n < 4 ? 1300 + 450 * n : 3200 + 450 * (n - 4);
        decls.push_back({.name = QStringLiteral("Ox%1").arg(n),
                         .kind = ControlKind::Button,
                         .place = {left, 350, 380, 300},
                         .font = {QStringLiteral("Arial"), 9},
                         .flags = ControlFlag::Hidden,
                         .caption = oxidationCaption(n),
                         .accessibleName = QStringLiteral("Oxidační číslo %1").arg(oxidationText(n)),
                         .backColor = n < 4 ? OxidationMode::NegativeColour : OxidationMode::PositiveColour});
    }
    decls.push_back({.name = QStringLiteral("lblOx"),
                     .place = {2700, 1000, 2000, 250},
                     .font = {QStringLiteral("Arial"), 9.75, true},
                     .flags = ControlFlag::Transparent | ControlFlag::Hidden,
                     .alignment = Qt::AlignHCenter,
                     .toolTip = QStringLiteral(" v závorce neběžná oxidační čísla "),
                     .accessibleName = QStringLiteral("Oxidační čísla prvku"),
                     .cursor = Qt::ArrowCursor});
    return decls;
}

}  // namespace

// The marked number's cells in its button's colour, and the cell clicked
// last in the selection colour it had when clicked.
class OxidationStyler : public CellStyler {
public:
    using CellStyler::CellStyler;

    // Replaces the whole screen state at once: a caller passes an empty list or a clicked cell of
    // 0 for the part that is to disappear.
    void show(const QList<int>& marked, StoredColor markColour, int clicked, StoredColor clickColour) {
        marked_ = marked;
        markColour_ = markColour;
        clicked_ = clicked;
        clickColour_ = clickColour;
        emit looksChanged();
    }

    // The row marked last stays on the sheet after a click takes it off the screen.
    void keepOnPaper(const QList<int>& marked, StoredColor colour) {
        // No looksChanged here, because look() reads neither paper field and the screen stays as
        // it is.
        paperMarked_ = marked;
        paperColour_ = colour;
    }

    CellLook paperLook(int z) const override {
        if (paperMarked_.contains(z)) return {.fill = paperColour_, .pattern = Qt::BDiagPattern};
        return {};
    }

    CellLook look(int z) const override {
        // 0 stands for no clicked cell, so a query for cell 0 must not match it. The clicked cell
        // is tested first and would win over a marked row.
        if (z != 0 && z == clicked_) return {.fill = clickColour_, .pick = true};
        // Hatched as well, so the marked cells stand out on a black-and-white copy.
        if (marked_.contains(z)) return {.fill = markColour_, .pattern = Qt::BDiagPattern};
        return {};
    }

private:
    QList<int> marked_;
    StoredColor markColour_ = 0;
    int clicked_ = 0;
    StoredColor clickColour_ = 0;
    QList<int> paperMarked_;
    StoredColor paperColour_ = 0;
};

OxidationMode::OxidationMode(ModeHost& h) : Mode(h, ModeId::Oxidation) {
    styler_ = new OxidationStyler(this);
    const ControlSet set = buildControls(host.clientArea(), controls());
    // The buttons point with the hand of the element cells.
    for (int n = 0; n < OxidationRowCount; ++n) {
        Button* b = set.get<Button>(QStringLiteral("Ox%1").arg(n));
        b->setCursor(TableView::HandPointer);
        // n is captured by value, so each button keeps its own number after the loop has ended.
        connect(b, &Button::clicked, this, [this, n] { numberClicked(n); });
        connect(b, &Button::mouseMoved, this, &Mode::pointerOverBackground);
        buttons_[std::size_t(n)] = b;
    }
    numbers_ = set.get<Label>(QStringLiteral("lblOx"));
    connect(numbers_, &Label::mouseMoved, this, &Mode::pointerOverBackground);
}

void OxidationMode::enterOwn() {
    for (Button* b : buttons_) b->show();
    forgetMarks();
    // forgetMarks() leaves the sheet's fields alone, so the row kept from an earlier visit is
    // cleared separately here.
    sheetMarked_ = -1;
    sheetCells_.clear();
    styler_->keepOnPaper({}, 0);
    markCurrent();
    numbers_->show();
}

void OxidationMode::numberClicked(int n) {
    // The row's colours take the selection's place.
    host.model().setSelectedCell(0);
    marked_ = n;
    clicked_ = 0;
    markedCells_ = oxidationRow(n, uncommon_, host.model().edition());
    sheetMarked_ = n;
    // The sheet gets its own copy of the cells, since the next cell click empties markedCells_.
    sheetCells_ = markedCells_;
    styler_->keepOnPaper(sheetCells_, colourOf(n));
    styler_->show(markedCells_, colourOf(n), 0, 0);
    // Takes away the numbers of an element clicked before, which no longer belong to what is
    // marked.
    numbers_->setCaption(QString());
    // Keys go on to the window's find, not to the pressed button.
    host.focusSink().setFocus(Qt::OtherFocusReason);
}

void OxidationMode::cellClick(int z) {
    if (!isCurrent() || !isElement(z, host.model().edition())) return;
    // Must come before clicked_ is set, because it resets clicked_ to 0. The sheet's row survives
    // it.
    forgetMarks();
    host.model().setSelectedCell(0);
    clicked_ = z;
    styler_->show({}, 0, z, host.settings().selectedCell);
    numbers_->setCaption(oxidationNumbersOf(z, uncommon_, host.model().edition()));
}

void OxidationMode::dropSelection() {
    clicked_ = 0;
    // Brings a marked row back without the clicked cell. With no row marked the colour is 0, since
    // colourOf(-1) would give the negative colour.
    styler_->show(markedCells_, marked_ >= 0 ? colourOf(marked_) : 0, 0, 0);
}

const CellStyler* OxidationMode::styler() const { return styler_; }

void OxidationMode::applyLook(LookPart part) {
    // The window repaints every cell in the new background: nothing stays marked.
    if (part == LookPart::CellBackground) {
        forgetMarks();
        sheetMarked_ = -1;
        sheetCells_.clear();
        styler_->keepOnPaper({}, 0);
    }
}

void OxidationMode::forgetMarks() {
    marked_ = -1;
    markedCells_.clear();
    clicked_ = 0;
    // The zero colours are never used: with an empty list and no clicked cell, look() returns
    // before reading them.
    styler_->show({}, 0, 0, 0);
}

void OxidationMode::leave() {
    for (Button* b : buttons_) b->hide();
    numbers_->hide();
    // The sheet's row is not cleared here; enterOwn() does that at the next entry.
    forgetMarks();
    markLeft();
}

void OxidationMode::describeWorksheet(WorksheetContent& content) const {
    // A click takes the row off the screen, not off the sheet.
    if (sheetMarked_ >= 0) content.subject += QStringLiteral(": ") + oxidationCaption(sheetMarked_);
    const TableEdition edition = host.model().edition();
    QString details;
    if (sheetMarked_ >= 0) {
        QStringList symbols;
        for (int z : sheetCells_)
            if (isElement(z, edition)) symbols << elementSymbol(z, edition);
        // Both texts are escaped because they go between HTML tags. The two-argument arg() fills
        // both places in one pass, so a percent sign in one text cannot be taken for a place
        // marker.
        details += QStringLiteral("<p><b>Oxidační číslo %1:</b> %2</p>")
                       .arg(oxidationText(sheetMarked_).toHtmlEscaped(), symbols.join(QStringLiteral(", ")).toHtmlEscaped());
    }
    if (isElement(clicked_, edition)) {
        // A local list stands in for uncommon_, so describing the sheet leaves the mode's state
        // untouched.
        QList<int> uncommon;
        details += QStringLiteral("<p><b>%1:</b> %2</p>")
                       .arg(elementName(clicked_, edition).toHtmlEscaped(),
                            oxidationNumbersOf(clicked_, uncommon, edition).trimmed().toHtmlEscaped());
    }
    content.details = details;
}

}  // namespace velora
