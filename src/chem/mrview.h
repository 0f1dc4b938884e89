// The relative molecular mass mode: cell clicks, fifteen formula buttons and
// the keyboard build a formula, whose Mr is shown in the clipboard panel and
// put on the system clipboard at every recalculation.
#pragma once

#include "chem/vzorec.h"
#include "window/mode.h"

#include <array>

namespace velora {

class Button;
class Label;

// The Windows virtual-key code of a released key, for the keys the window
// handles (the digits of the main row and of the keypad, Backspace, space,
// the separator keys and the arrows); 0 for any other key.
int windowsKeyCode(int qtKey, Qt::KeyboardModifiers mods);

namespace vk {
inline constexpr int Back = 8, Return = 13, Space = 32, Insert = 45, Left = 37, Up = 38, Right = 39, Down = 40, Star = 42, Digit0 = 48,
                     Digit9 = 57, Numpad0 = 96, Numpad9 = 105, Multiply = 106;
}

class MrMode : public Mode {
    Q_OBJECT
public:
    explicit MrMode(Ordaxo& w);

    void konec() override;  // KonecMr
    void cellClick(int i) override;
    bool indicatorVisible() const override;
    void applyLook(Vzhled part) override;

    // The digit-entry state is cleared by every cell click.
    void clearKey() { formula_.clearKey(); }
    // Key released: the formula keys while the mode is current and the
    // formula has room, else the message when it is full.
    void keyUp(int key, Qt::KeyboardModifiers mods);
    // Mr buttons lit by the pointer go back to the cell background.
    void clearLitButtons();

    // The clicks of the buttons.
    void ZnClick(int n);
    void MrClClick();

    const Formula& formula() const { return formula_; }
    Button* zn(int n) const { return Zn[std::size_t(n)]; }  // 0..14
    Button* MrCl = nullptr;
    Label* Vzorec = nullptr;

protected:
    void enterOwn() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showOutput(const Formula::Vystup& out);
    void moveCursor(int code);
    void hoverButton(int n);

    Formula formula_;
    int kurzor_ = 0;  // the cell the arrow keys mark, 0 for none
    std::array<Button*, 15> Zn{};
};

}  // namespace velora
