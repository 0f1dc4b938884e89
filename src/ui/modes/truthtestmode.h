// The moment-of-truth test mode: a relative atomic mass is shown, the user
// types the element's name and symbol and clicks its cell. Seven right
// answers win, two wrong ones lose; a picture stands between the games.
#pragma once

#include "storedcolor.h"
#include "modes/mode.h"
#include "truthtest.h"

#include <QPixmap>
#include <array>

class QTimer;

namespace velora {

class EntryBox;
class Label;
class MessageLabel;
class TelevisionPicture;
class TestShared;
class BoardStyler;
class CellStyler;

class TruthTestMode : public Mode {
    Q_OBJECT
public:
    explicit TruthTestMode(ModeHost& host);

    void leave() override;
    const CellStyler* styler() const override;
    void cellClick(int z) override;
    // Whether the television picture is shown; no mode can be entered meanwhile.
    bool pictureVisible() const;
    // Frame f of the win animation, drawn on first use.
    const QPixmap& atomFrame(int f);

    const TruthTest& engine() const { return game_; }

protected:
    void beforeLeave() override;
    bool guarded() const override { return false; }
    void enterOwn() override;

private:
    void showPicture(bool on);
    // Click of CT_obr or CT_stop: uncovers the first question, or after a
    // game starts the next one.
    void pictureClicked();
    // LostFocus of CT_znacka: the letter case of the symbol.
    void symbolLeft();
    void setReport(const QString& text);
    void paintBoard();
    // One frame of the win animation.
    void animationTick();
    void showCounts();
    void nextQuestion();
    void showStop(StoredColor color, const QString& text);
    void endGame(StoredColor windowColor);
    void paintSeries();

    TruthTest game_;
    TestShared& shared_;
    BoardStyler* board_ = nullptr;
    QTimer* animation_ = nullptr;  // the win animation (objectName "CT_Timer")
    int animationFrame_ = 0;       // 0 before the first frame, then 6 down to 0
    Label* mass_ = nullptr;                  // CT_Ar
    bool massShown_ = false;                 // a game is on: START! was clicked
    EntryBox* nameBox_ = nullptr;            // CT_nazev
    EntryBox* symbolBox_ = nullptr;          // CT_znacka
    MessageLabel* report_ = nullptr;         // CT_err
    TelevisionPicture* picture_ = nullptr;   // CT_obr
    Label* stop_ = nullptr;                  // CT_stop
    std::array<QPixmap, 7> frames_;          // the atom animation (AtomObr)
    bool framesPending_ = true;
    bool boxFontsSet_ = false;
};

}  // namespace velora
