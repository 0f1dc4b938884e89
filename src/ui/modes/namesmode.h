// The names mode: a clicked element's Czech, Latin, English and German
// names, proton number, mass and electronegativity, each copyable to the
// clipboard through the clipboard panel.
#pragma once

#include "modes/mode.h"

#include <array>

namespace velora {

class Label;
class TextBox;

class NamesMode : public Mode {
    Q_OBJECT
public:
    explicit NamesMode(ModeHost& host);

    void leave() override;
    void describeWorksheet(WorksheetContent& content) const override;
    void cellClick(int z) override;
    void applyLook(LookPart part) override;

protected:
    void enterOwn() override;

private:
    // Click (or double click) on Text(k), k = 1..8, or on a value's label.
    void copyValue(int k);

    std::array<TextBox*, 9> texts_{};   // Text1..Text7; [8] is the clipboard panel's box
    std::array<Label*, 4> dataLabels_{};  // Data1..Data3
    std::array<Label*, 4> flags_{};     // Czech, Latin, English, German
};

}  // namespace velora
