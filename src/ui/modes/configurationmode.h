// The electron configuration mode: the element's proton number, name and
// noble-gas short form in the lower row, the box diagram above it.
#pragma once

#include "configlayout.h"
#include "storedcolor.h"
#include "modes/mode.h"

#include <array>

namespace velora {

class Label;

class ConfigurationMode : public Mode {
    Q_OBJECT
public:
    explicit ConfigurationMode(ModeHost& host);

    void leave() override;
    void cellClick(int z) override;
    void applyLook(LookPart part) override;
    void describeWorksheet(WorksheetContent& content) const override;

    // Whether box-strip label n (1..20, Konf<n>) has the arrow face; those
    // keep the arrow colour when the text colour changes.
    bool hasArrowFace(int n) const { return n >= 1 && n <= BoxLabelCount && arrowFace_[std::size_t(n)]; }

    // The face the arrows are drawn in: the first of the usual faces that
    // has both arrow characters.
    static QString arrowFaceName();

    static constexpr StoredColor ArrowColour = 0x003333EE;

protected:
    void enterOwn() override;

private:
    void showLayout(const ConfigLayout& layout);

    Label* protonNumber_ = nullptr;  // Pr
    Label* name_ = nullptr;          // NazevCfg
    std::array<Label*, ConfigFieldCount + 1> fields_{};  // Konfig1..10: the short form
    std::array<Label*, BoxLabelCount + 1> strip_{};     // Konf1..20: the box diagram
    std::array<bool, BoxLabelCount + 1> arrowFace_{};
};

}  // namespace velora
