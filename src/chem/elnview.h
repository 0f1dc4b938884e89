// The electron configuration mode.
#pragma once

#include "window/mode.h"

namespace velora {

class ElnMode : public Mode {
    Q_OBJECT
public:
    explicit ElnMode(Ordaxo& w);

    void konec() override;  // KonecEln
    void cellClick(int i) override;

protected:
    void enterOwn() override;
};

}  // namespace velora
