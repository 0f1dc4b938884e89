// The electron configuration mode: the element's proton number, name and
// noble-gas short form in the lower row, the box diagram above it.
#pragma once

#include "chem/konfigurace.h"
#include "controls/barva.h"
#include "modes/mode.h"

#include <array>

namespace velora {

class Label;

class ConfigurationMode : public Mode {
    Q_OBJECT
public:
    explicit ConfigurationMode(ModeHost& host);

    void konec() override;  // KonecEln
    void cellClick(int z) override;
    bool indicatorVisible() const override;
    void applyLook(Vzhled part) override;

    // Whether box-strip label n (1..20, Konf<n>) has the arrow face; those
    // keep the arrow colour when the text colour changes.
    bool hasArrowFace(int n) const { return n >= 1 && n <= PocetKonf && arrowFace_[std::size_t(n)]; }

    // The face the arrows are drawn in: the first of the usual faces that
    // has both arrow characters.
    static QString arrowFaceName();

    static constexpr Barva ArrowColour = 0x003333EE;

protected:
    void enterOwn() override;

private:
    void showLayout(const KonfRozvrh& layout);

    Label* protonNumber_ = nullptr;  // Pr
    Label* name_ = nullptr;          // NazevCfg
    std::array<Label*, PocetKonfig + 1> fields_{};  // Konfig1..10: the short form
    std::array<Label*, PocetKonf + 1> strip_{};     // Konf1..20: the box diagram
    std::array<bool, PocetKonf + 1> arrowFace_{};
};

}  // namespace velora
