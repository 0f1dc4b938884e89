// The main window as the modes see it. A mode builds its controls on
// clientArea(), works on the shared parts through this interface and never
// reaches into the window or into another mode.
#pragma once

#include "modes/mode.h"
#include "storedcolor.h"

#include <QString>

class QAction;
class QWidget;

namespace velora {

class BlinkTimer;
class CellGrid;
class ClipboardPanel;
class Label;
struct Settings;
struct Services;

// The element looked up last (ProtonC, Lat, Eng, Ger, Ar, E and the
// configuration text of the current click); protonNumber 0 before the first click.
struct LastElement {
    int protonNumber = 0;
    QString latin;
    QString english;
    QString german;
    double mass = 0.0;
    float electronegativity = 0.0f;
    QString configuration;
};

class ModeHost {
public:
    virtual ~ModeHost() = default;

    // --- shared parts ------------------------------------------------------
    // Parent of every mode's controls (and of the modes themselves).
    virtual QWidget* clientArea() const = 0;
    // The element cells and the hidden cell 0.
    virtual CellGrid& cells() = 0;
    // The frame "Schránka" with its box Text(8).
    virtual ClipboardPanel& clipboardPanel() = 0;
    // The settings record; a mode reads it, the choosers write it.
    virtual const Settings& settings() const = 0;
    // Message boxes, random numbers, clocks, the files' directory, the link opener.
    virtual const Services& services() const = 0;
    // The shared timer (objectName "CT_Timer") and its phase.
    virtual BlinkTimer& blinkTimer() = 0;
    // Runs the shared timer's handler once, at once.
    virtual void runTimerHandler() = 0;

    // --- shared state ------------------------------------------------------
    virtual LastElement lastElement() const = 0;
    // Makes `e` the element looked up last (the moment-of-truth test's question).
    virtual void setLastElement(const LastElement& e) = 0;
    // The selected cell and the cell the blink acts on; 0 = none.
    virtual int selectedCell() const = 0;
    virtual void setSelectedCell(int z) = 0;
    virtual int activeCell() const = 0;
    virtual void setActiveCell(int z) = 0;
    // The element a test asks (0 = none) and the last one asked.
    virtual int askedElement() const = 0;
    virtual void setAskedElement(int z) = 0;
    virtual int lastAskedElement() const = 0;
    virtual void setLastAskedElement(int z) = 0;
    // The two tests' counters Dobre and Spatne, placed by each test on its entry (lefts in twips).
    virtual Label& rightCounter() = 0;
    virtual Label& wrongCounter() = 0;
    virtual void placeCounters(int leftRight, int leftWrong) = 0;

    // --- modes and menus ---------------------------------------------------
    // The mode's menu item; disabled while the mode is current.
    virtual QAction* modeAction(ModeId mode) const = 0;
    virtual bool isCurrent(ModeId mode) const = 0;
    // Leaves the current mode in the order that entering `mode` prescribes (Mode::enter).
    virtual void leaveCurrentModeFor(ModeId mode) = 0;
    // Whether mode entries are blocked (the moment-of-truth picture shows).
    virtual bool modeEntryBlocked() const = 0;
    // The tests disable the "Barvy" submenu; the properties view its item "Políčko pozadí".
    virtual void setColoursMenuEnabled(bool on) = 0;
    virtual void setCellBackgroundColourEnabled(bool on) = 0;
    // Whether "Log testu" is checked.
    virtual bool testLogEnabled() const = 0;

    // --- procedures --------------------------------------------------------
    // The Click event of Z(z): looks the element up, then the current mode's branch.
    virtual void clickCell(int z) = 0;
    // Lit cells back to the cell background and the blink stopped.
    virtual void clearLit() = 0;
    // The focus sink Blank: takes the focus so no visible control keeps it.
    virtual void focusSink() = 0;
    virtual bool sinkHasFocus() const = 0;
    // What a pointer movement over the window background does; mode
    // controls that let it through connect their mouseMoved here.
    virtual void pointerOverBackground() = 0;
};

}  // namespace velora
