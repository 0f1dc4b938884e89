// The relative molecular mass mode: cell clicks, fifteen formula buttons and
// the keyboard build a formula, whose Mr is shown in the clipboard panel and
// put on the system clipboard at every recalculation.
#pragma once

#include "formula.h"
#include "modes/mode.h"

#include <array>

namespace velora {

class Button;
class Label;

class MrMode : public Mode {
    Q_OBJECT
public:
    // What a released key means to the formula.
    enum class KeyAction { None, Digit, Backspace, Space, Separator, Left, Up, Right, Down, Insert, Enter };
    struct FormulaKey {
        KeyAction action = KeyAction::None;
        int digit = -1;  // 0..9 for KeyAction::Digit
        bool operator==(const FormulaKey&) const = default;
    };
    // The digits of the main row and of the keypad alike, Backspace, space,
    // both separator keys (the keypad's and the main "*"), the arrows, Insert
    // and Enter; anything else means nothing.
    static FormulaKey formulaKey(int key, Qt::KeyboardModifiers mods);

    explicit MrMode(ModeHost& host);

    void leave() override;
    void cellClick(int z) override;
    void applyLook(LookPart part) override;
    void cellLookedUp() override;
    void unlightOwn() override;
    void describeWorksheet(WorksheetContent& content) const override;
    void keyReleased(Qt::Key key, Qt::KeyboardModifiers mods) override;

    const FormulaEngine& formula() const { return formula_; }

protected:
    void enterOwn() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buttonClicked(int n);
    void clearClicked();
    void showOutput(const FormulaEngine::Output& out);
    void moveMark(KeyAction arrow);
    void hoverButton(int n);

    FormulaEngine formula_;
    int markedCell_ = 0;  // the cell the arrow keys mark, 0 for none
    std::array<Button*, 15> buttons_{};  // Zn0..Zn14
    Button* litButton_ = nullptr;        // the button lit under the pointer
    Button* clearButton_ = nullptr;      // MrCl
    Label* formulaLabel_ = nullptr;      // Vzorec
};

}  // namespace velora
