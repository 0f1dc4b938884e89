// The electron configuration mode: the element's proton number, name and
// noble-gas short form in the lower row, the box diagram above it.
#pragma once

#include "chem/konfigurace.h"
#include "window/controls/barva.h"
#include "window/mode.h"

#include <array>

namespace velora {

class Label;

class ElnMode : public Mode {
    Q_OBJECT
public:
    explicit ElnMode(Ordaxo& w);

    void konec() override;  // KonecEln
    void cellClick(int i) override;
    bool indicatorVisible() const override;
    void applyLook(Vzhled part) override;

    Label* konfig(int n) const { return Konfig[n]; }  // 1..10
    Label* konf(int n) const { return Konf[n]; }      // 1..20
    // Whether Konf(n) has the arrow face; those keep the arrow colour.
    bool maSipkovePismo(int n) const { return sipkovePismo_[n]; }

    // The face the arrows are drawn in: the first of the usual faces that
    // has both arrow characters.
    static QString sipkovyFont();

    static constexpr Barva BarvaSipek = 0x003333EE;

    Label* Pr = nullptr;
    Label* NazevCfg = nullptr;

protected:
    void enterOwn() override;

private:
    void showLayout(const KonfRozvrh& r);

    std::array<Label*, PocetKonfig + 1> Konfig{};
    std::array<Label*, PocetKonf + 1> Konf{};
    std::array<bool, PocetKonf + 1> sipkovePismo_{};
};

}  // namespace velora
