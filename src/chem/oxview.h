// The oxidation numbers mode.
#pragma once

#include "window/mode.h"

namespace velora {

class OxMode : public Mode {
    Q_OBJECT
public:
    explicit OxMode(Ordaxo& w);

    void konec() override;  // KonecOx
    void cellClick(int i) override;

protected:
    void enterOwn() override;
};

}  // namespace velora
