// The moment-of-truth test mode.
#pragma once

#include "window/mode.h"

namespace velora {

class CTMode : public Mode {
    Q_OBJECT
public:
    explicit CTMode(Ordaxo& w);

    void konec() override;  // KonecCT
    void cellClick(int i) override;

    // Whether the television picture is shown (no mode can be entered then).
    bool pictureVisible() const { return false; }

protected:
    void enterOwn() override;
};

}  // namespace velora
