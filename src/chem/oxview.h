// The oxidation numbers mode: twelve buttons that mark the elements commonly
// taking each number, and the list of a clicked element's numbers.
#pragma once

#include "data/oxcisla.h"
#include "window/controls/barva.h"
#include "window/mode.h"

#include <QList>
#include <array>

namespace velora {

class Button;
class Label;

class OxMode : public Mode {
    Q_OBJECT
public:
    explicit OxMode(Ordaxo& w);

    void konec() override;  // KonecOx
    void cellClick(int i) override;

    // The Click event of Ox(n).
    void oxClick(int n);

    Button* ox(int n) const { return Ox[n]; }  // 0..11
    Label* lblOx = nullptr;

    static constexpr Barva BarvaZaporna = 0x008080FF;  // light red
    static constexpr Barva BarvaKladna = 0x0080FF80;   // light green

    // The uncommon list of the row listed last.
    QList<int> OxNebezne;

protected:
    void enterOwn() override;

private:
    std::array<Button*, PocetOxCisel> Ox{};
};

}  // namespace velora
