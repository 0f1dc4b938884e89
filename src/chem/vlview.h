// The properties mode: the table coloured by state of matter, radioactivity
// or period of discovery, with a legend; Ga, Cs and Fr blink in the state
// classification.
#pragma once

#include "data/vlastnosti.h"
#include "window/mode.h"

#include <QCursor>
#include <array>

namespace velora {

class Button;
class Label;

class VlMode : public Mode {
    Q_OBJECT
public:
    explicit VlMode(Ordaxo& w);

    void konec() override;  // KonecVl
    void cellClick(int i) override;
    void timerTick() override;

    // The Click events of btnVl(k) and lblVl(k).
    void btnVlClick(int k);
    void lblVlClick(int k);

    Button* btnVl(int k) const { return btn_[k]; }  // 0..2
    Label* lblVl(int k) const { return lbl_[k]; }   // 0..9

    // The pale shades of the cells outside a highlighted discovery class.
    static constexpr std::uint32_t Bleda = 0x00B0FFFF;
    static constexpr std::uint32_t BledaDo1800 = 0x00D0FFFF;

protected:
    void enterOwn() override;

private:
    std::array<Button*, PocetKlasifikaci> btn_{};
    std::array<Label*, PocetStitkuVl> lbl_{};
    QCursor cellCursor_;  // the cells' own pointer, given back on leaving
};

}  // namespace velora
