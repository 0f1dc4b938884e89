// Allowed: a mode names its own id to its base, and a comment may name any.
#include "modes/mode.h"
// ModeId::Names is current here.
SomeMode::SomeMode(ModeHost& h) : Mode(h, ModeId::Oxidation) {}
