// The moment-of-truth test mode: a relative atomic mass is shown, the user
// types the element's name and symbol and clicks its cell. Seven right
// answers win, two wrong ones lose; a picture stands between the games.
#pragma once

#include "quiz/ct.h"
#include "window/controls/barva.h"
#include "window/mode.h"

namespace velora {

class Label;
class PoziceMode;
class Televize;
class VstupniPole;
class ZpravaLabel;

class CTMode : public Mode {
    Q_OBJECT
public:
    explicit CTMode(Ordaxo& w);

    void konec() override;  // KonecCT
    void cellClick(int i) override;
    bool indicatorVisible() const override;
    void timerTick() override;

    // Whether the television picture is shown (no mode can be entered then).
    bool pictureVisible() const;
    // Click of CT_obr or CT_stop: uncovers the first question, or after a
    // game starts the next one.
    void CT_obr_Click();
    // LostFocus of CT_znacka: the letter case of the symbol.
    void CT_znacka_LostFocus();
    // Frame f of the win animation, drawn on first use.
    const QPixmap& atomFrame(int f);

    const CTHra& engine() const { return hra_; }

    Label* CT_Ar = nullptr;
    VstupniPole* CT_nazev = nullptr;
    VstupniPole* CT_znacka = nullptr;
    ZpravaLabel* CT_err = nullptr;
    Televize* CT_obr = nullptr;
    Label* CT_stop = nullptr;

protected:
    void beforeLeave() override;
    bool guarded() const override { return false; }
    void enterOwn() override;

private:
    PoziceMode& pozice() const;
    bool framesPending_ = true;
    bool boxFontsSet_ = false;
    void setErr(const QString& text);
    void paintBoard();
    void showCounts();
    void nextQuestion();
    void showStop(Barva color, const QString& text);
    void endGame(Barva windowColor);

    CTHra hra_;
};

}  // namespace velora
