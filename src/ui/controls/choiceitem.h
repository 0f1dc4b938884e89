// The items of an exclusive group of menu items (the zoom levels) as
// assistive technology meets them: radio buttons of their menu, checked or
// not, so that a screen reader reads the group as a choice of one rather
// than as plain commands.
#pragma once

namespace velora {

// Installs the interface for every checkable item of an exclusive action
// group shown in a menu; safe to call often.
void installChoiceItemAccessibility();

}  // namespace velora
