// What the window needs to know of a mode, declared once in the mode's row
// of the registry (window/moderegistry.cpp) and read wherever the window
// would otherwise ask which mode is current.
#pragma once

#include <QStringList>
#include <span>

namespace velora {

// Whether the cell under a series caption blinks while the caption is pointed at.
enum class SeriesBlink {
    None,
    Always,
    OverPlainCell  // only while the cell has no colour of the mode's own and is not selected
};

// An item of a mode's own menu.
struct ModeMenuItem {
    const char* caption;
    const char* objectName;
    // A choice's word in the settings file; none for a command.
    const char* storedName = nullptr;
};

struct ModeTraits {
    // The pointer over a cell, a period, a group or a series caption lights cells.
    bool hoverLights = false;
    SeriesBlink seriesBlink = SeriesBlink::None;
    // The arrow keys move the selection; with nothing looked up yet any key shows ruthenium.
    bool arrowsMove = false;
    // Typed letters find an element by its symbol ("f", "e" → Fe).
    bool typedSymbolsFind = true;
    // A test is running: no find, no colour choice, no change of table; its
    // menu item sits in "Test", its worksheet title says "Test: " and its
    // board stays off the paper.
    bool test = false;
    // The cells point with the hand.
    bool handPointer = true;
    // "Políčko pozadí" may be chosen (the mode does not colour every cell itself).
    bool cellBackgroundChoosable = true;
    // Taking back the lit cells takes back the modes' own lit controls too (the Mr buttons).
    bool unlightsOwnControls = false;
    // A copy from the clipboard panel that gives nothing leaves the panel as it is
    // (the panel shows the formula).
    bool panelKeepsItsText = false;
    // Built with the window, not on first entry: start-up colours its controls.
    bool builtAtStart = false;
    // The boxes a chosen element fills: the find field opens below those shown.
    QStringList findKeepsClear{};
    // The pointer and the labels light the cells the mode colours too.
    bool lightsColouredCells = false;
    // A mode with choices of its own: its item on the bar is a menu of
    // exclusive choices (each enters the mode or changes what it shows,
    // Mode::choose), then commands (Mode::runCommand).
    std::span<const ModeMenuItem> choices{};
    std::span<const ModeMenuItem> commands{};
};

}  // namespace velora
