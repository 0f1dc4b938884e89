// The main window as the modes see it. A mode builds its controls on
// clientArea(), keeps what the window knows in model(), works on the shared
// parts through this interface and never reaches into the window or into
// another mode.
#pragma once

#include "modes/mode.h"
#include "modes/modetraits.h"

class QWidget;

namespace velora {

class TableView;
class ClipboardPanel;
class Label;
class TableModel;
struct Settings;
struct Services;

// The two tests' counters of right and wrong answers.
struct Counters {
    Label& right;
    Label& wrong;
};

class ModeHost {
public:
    virtual ~ModeHost() = default;

    // Parent of every mode's controls (and of the modes themselves).
    virtual QWidget* clientArea() const = 0;
    // The current mode, the selection, the pointer, the element looked up last, the question.
    virtual TableModel& model() = 0;
    // The element cells.
    virtual TableView& cells() = 0;
    // The frame "Schránka" with its box.
    virtual ClipboardPanel& clipboardPanel() = 0;
    // The settings record; a mode reads it, the choosers write it.
    virtual const Settings& settings() const = 0;
    // Message boxes, random numbers, clocks, the files' directory, the link opener.
    virtual const Services& services() const = 0;
    // The traits of the current mode (those of none while no mode is current).
    virtual ModeTraits currentTraits() const = 0;
    // The counters of both tests, styled on first use.
    virtual Counters counters() = 0;

    // The cell click: looks the element up, then the current mode's branch.
    virtual void clickCell(int z) = 0;
    // Lit cells back to the cell background and the blink stopped.
    virtual void clearLit() = 0;
    // The focus sink: takes the focus so no visible control keeps it.
    virtual QWidget& focusSink() = 0;
};

}  // namespace velora
