// The position test mode: the symbol of an element is shown and the user
// clicks its cell in the blanked table; runs are scored and may be logged.
#pragma once

#include "quiz/pozice.h"
#include "window/mode.h"

namespace velora {

class Label;
class VstupniPole;
class ZaskrtavaciPole;

class PoziceMode : public Mode {
    Q_OBJECT
public:
    explicit PoziceMode(Ordaxo& w);

    void konec() override;  // KonecPozice
    void cellClick(int i) override;
    bool indicatorVisible() const override;
    void applyLook(Vzhled part) override;

    // LostFocus of PocetPr: false when the text was no number (it is "30" now).
    bool overPocet();
    // MouseUp of chbLant / chbAct: the count checked, the series' unanswered cells repainted.
    void natriSerii(Serie s);
    // Whether a series is included (its check box ticked).
    bool zahrnuta(Serie s) const;

    // The log menu items.
    void mnuLogClear_Click();

    const PoziceTest& engine() const { return test_; }

    Label* TestP = nullptr;
    VstupniPole* PocetPr = nullptr;
    Label* Pocet = nullptr;
    ZaskrtavaciPole* chbLant = nullptr;
    ZaskrtavaciPole* chbAct = nullptr;

protected:
    void beforeLeave() override;
    void enterOwn() override;

private:
    void paintBoard();
    void showCounts();
    void endRun(const VysledekBehu& v);
    void warnCount();

    PoziceTest test_;
};

}  // namespace velora
