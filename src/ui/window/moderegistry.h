// The modes of the main window: one row per mode (its id and how it is
// made), the modes built so far, the current one, and the leave protocol
// every entry follows. Adding a mode means adding its row to the table.
#pragma once

#include "modes/mode.h"

#include <array>
#include <functional>

namespace velora {

class ModeHost;

class ModeRegistry {
public:
    // `prepare` runs on each mode once it is built (the settings shown on its controls).
    ModeRegistry(ModeHost& host, std::function<void(Mode&)> prepare);

    // The mode's object, or nullptr while it was never entered.
    Mode* mode(ModeId id) const { return modes_[std::size_t(id)]; }
    // The mode's object, built with its controls on first use.
    Mode& ensure(ModeId id);
    // The mode whose menu item is disabled, or nullptr.
    Mode* current() const;
    // Leaves the current mode in the order that entering `id` prescribes.
    void leaveFor(ModeId id);
    // Runs `f` on every mode built so far, in the order of ModeId.
    void forEachBuilt(const std::function<void(Mode&)>& f) const;

private:
    ModeHost& host_;
    std::function<void(Mode&)> prepare_;
    std::array<Mode*, ModeCount> modes_{};
};

}  // namespace velora
