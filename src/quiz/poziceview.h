// The position test mode.
#pragma once

#include "window/mode.h"

namespace velora {

class PoziceMode : public Mode {
    Q_OBJECT
public:
    explicit PoziceMode(Ordaxo& w);

    void konec() override;  // KonecPozice
    void cellClick(int i) override;

protected:
    void enterOwn() override;
};

}  // namespace velora
