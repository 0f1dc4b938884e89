// The oxidation numbers mode: twelve buttons that mark the elements commonly
// taking each number, and the list of a clicked element's numbers.
#pragma once

#include "storedcolor.h"
#include "oxidation.h"
#include "modes/mode.h"

#include <QList>
#include <array>

namespace velora {

class Button;
class Label;
class OxidationStyler;

class OxidationMode : public Mode {
    Q_OBJECT
public:
    explicit OxidationMode(ModeHost& host);

    void leave() override;
    void cellClick(int z) override;
    const CellStyler* styler() const override;
    void dropSelection() override;
    void applyLook(LookPart part) override;
    void describeWorksheet(WorksheetContent& content) const override;

    static constexpr StoredColor NegativeColour = 0x008080FF;  // light red
    static constexpr StoredColor PositiveColour = 0x0080FF80;  // light green
    // The colour of number n's button and of the elements it marks.
    static constexpr StoredColor colourOf(int n) { return n < 4 ? NegativeColour : PositiveColour; }

protected:
    void enterOwn() override;

private:
    // The Click event of Ox(n).
    void numberClicked(int n);
    // No number marked, no cell clicked.
    void forgetMarks();

    std::array<Button*, OxidationRowCount> buttons_{};  // Ox0..Ox11
    Label* numbers_ = nullptr;                     // lblOx
    // The uncommon list of the row listed last.
    QList<int> uncommon_;
    // The number whose elements are marked, -1 while none is, and those elements.
    int marked_ = -1;
    QList<int> markedCells_;
    // The cell clicked last, shown in the selection colour; 0 = none. It is
    // the mode's own: a click on the background leaves it.
    int clicked_ = 0;
    OxidationStyler* styler_ = nullptr;
    // The number marked last and its cells, kept for the sheet past a click.
    int sheetMarked_ = -1;
    QList<int> sheetCells_;
};

}  // namespace velora
