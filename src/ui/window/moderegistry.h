// The modes of the main window: one row per mode (how it is made and its
// menu item), the modes built so far and the current one. Adding a mode
// means its class, its ModeId, its row in modeRow() and its stored name.
#pragma once

#include "modes/mode.h"
#include "modes/modetraits.h"

#include <array>
#include <functional>

namespace velora {

class ModeHost;
class TableModel;

// A mode's row: how it is made, its menu item (caption with its access
// key, objectName; a test's item sits in the "Test" menu) and its traits.
struct ModeRow {
    Mode* (*make)(ModeHost&);
    const char* caption;
    const char* objectName;
    ModeTraits traits;
};

// The traits of the current mode; with none current, those of no mode:
// nothing lights, keys find, nothing is tested.
ModeTraits traitsOf(std::optional<ModeId> id);

// The row of each mode; a switch, so a missing row does not compile.
ModeRow modeRow(ModeId id);

class ModeRegistry {
public:
    // `prepare` runs on each mode once it is built (the window connects it and shows the settings on its controls).
    ModeRegistry(ModeHost& host, const TableModel& model, std::function<void(Mode&)> prepare);

    // The mode's object, or nullptr while it was never entered.
    Mode* mode(ModeId id) const { return modes_[std::size_t(id)]; }
    // The mode's object, built with its controls on first use.
    Mode& ensure(ModeId id);
    // The current mode, or nullptr.
    Mode* current() const;
    // Runs `f` on every mode built so far, in the order of ModeId.
    void forEachBuilt(const std::function<void(Mode&)>& f) const;

private:
    ModeHost& host_;
    const TableModel& model_;
    std::function<void(Mode&)> prepare_;
    std::array<Mode*, ModeCount> modes_{};
};

}  // namespace velora
