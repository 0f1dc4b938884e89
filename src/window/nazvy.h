// The names mode: a clicked element's names, proton number, mass and
// electronegativity, each copyable to the clipboard.
#pragma once

#include "window/mode.h"

#include <array>

namespace velora {

class Label;
class TextBox;

class NazvyMode : public Mode {
    Q_OBJECT
public:
    explicit NazvyMode(Ordaxo& w);

    void konec() override;  // KonecNazvy
    void cellClick(int i) override;
    bool indicatorVisible() const override;
    void applyLook(Vzhled part) override;

    // Click (or double click) on Text(k), k = 1..8.
    void copyValue(int k);

    TextBox* text(int k) const { return Text[k]; }  // 1..8
    Label* data(int j) const { return Data[j]; }    // 1..3
    Label* Czech = nullptr;
    Label* Latin = nullptr;
    Label* English = nullptr;
    Label* German = nullptr;

protected:
    void enterOwn() override;

private:
    std::array<TextBox*, 9> Text{};  // Text[8] is the window's clipboard box
    std::array<Label*, 4> Data{};
};

// Number texts of the names mode: at most 15 (double) or 7 (single)
// significant digits, no trailing zeros, the locale's decimal separator.
QString formatAr(double ar);
QString formatE(float e);

}  // namespace velora
