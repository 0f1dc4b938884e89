// The position test mode: the symbol of an element is shown and the user
// clicks its cell in the blanked table; runs are scored and may be logged.
#pragma once

#include "modes/mode.h"
#include "positiontest.h"

namespace velora {

class CheckBox;
class EntryBox;
class Label;
class TestShared;
class BoardStyler;
class CellStyler;

class PositionTestMode : public Mode {
    Q_OBJECT
public:
    explicit PositionTestMode(ModeHost& host);

    void leave() override;
    const CellStyler* styler() const override;
    void cellClick(int z) override;
    void applyLook(LookPart part) override;

    // The run's board, asked element and counts.
    const PositionTest& engine() const { return test_; }

protected:
    void beforeLeave() override;
    void enterOwn() override;

private:
    // LostFocus of PocetPr: false when the text was no number (it is "30" now).
    bool checkCount();
    // MouseUp of chbLant / chbAct: the count checked, the series' unanswered cells repainted.
    void paintSeries(Series s);
    void paintBoard();
    void showCounts();
    void endRun(const RunResult& result);
    void warnCount();
    void askNext(int z);

    PositionTest test_;
    TestShared& shared_;
    BoardStyler* board_ = nullptr;
    Label* asked_ = nullptr;          // TestP
    EntryBox* countBox_ = nullptr;    // PocetPr
    Label* countLabel_ = nullptr;     // Pocet
    CheckBox* lanthanoids_ = nullptr; // chbLant
    CheckBox* actinoids_ = nullptr;   // chbAct
};

}  // namespace velora
