// The relative molecular mass mode.
#pragma once

#include "window/mode.h"

namespace velora {

class MrMode : public Mode {
    Q_OBJECT
public:
    explicit MrMode(Ordaxo& w);

    void konec() override;  // KonecMr
    void cellClick(int i) override;

    // The digit-entry state is cleared by every cell click.
    void clearKey() {}
    // Key released while the mode is current.
    void keyUp(int /*key*/, Qt::KeyboardModifiers /*mods*/) {}
    // Mr buttons lit by the pointer go back to the cell background.
    void clearLitButtons() {}

protected:
    void enterOwn() override;
};

}  // namespace velora
