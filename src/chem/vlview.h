// The properties mode.
#pragma once

#include "window/mode.h"

namespace velora {

class VlMode : public Mode {
    Q_OBJECT
public:
    explicit VlMode(Ordaxo& w);

    void konec() override;  // KonecVl
    void cellClick(int i) override;

protected:
    void enterOwn() override;
};

}  // namespace velora
