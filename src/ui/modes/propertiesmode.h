// The properties mode: the table coloured by state of matter, radioactivity
// or period of discovery, with a legend; Ga, Cs and Fr blink in the state
// classification.
#pragma once

#include "properties.h"
#include "modes/mode.h"

#include <QCursor>

class QTimer;
#include <array>
#include <cstdint>

namespace velora {

class Button;
class Label;
class PropertiesStyler;

class PropertiesMode : public Mode {
    Q_OBJECT
public:
    explicit PropertiesMode(ModeHost& host);

    void leave() override;
    const CellStyler* styler() const override;

    // The pale shades of the cells outside a highlighted discovery class.
    static constexpr std::uint32_t Pale = 0x00B0FFFF;
    static constexpr std::uint32_t PalerBefore1800 = 0x00D0FFFF;

protected:
    void enterOwn() override;

private:
    // The Click events of btnVl(k) and lblVl(k).
    void showClassification(int k);
    void highlightClass(int k);

public:
    void describeWorksheet(WorksheetContent& content) const override;

private:
    int shown_ = -1;        // the classification shown, -1 before a button is pressed
    int highlighted_ = -1;  // the discovery class highlighted, -1 for none
    PropertiesStyler* styler_ = nullptr;
    // The blink of Ga, Cs and Fr (objectName "blinkVlastnosti").
    QTimer* blink_ = nullptr;

    std::array<Button*, ClassificationCount> buttons_{};  // btnVl0..btnVl2
    std::array<Label*, LegendLabelCount + 1> legend_{};   // lblVl0..lblVl10, the last in today's table only
};

}  // namespace velora
