// Property classes: three fixed classifications of the elements (state of
// matter at room temperature, radioactivity, period of discovery). Each class
// is shown by one of the ten legend labels (lblVl0..lblVl9), whose
// caption and colour are held here too.
#pragma once

#include "storedcolor.h"

#include <span>

namespace velora {

inline constexpr int ClassificationCount = 3;  // 0 state, 1 radioactivity, 2 discovery
inline constexpr int LegendLabelCount = 10;

// Colour of every element in no listed class (that of legend label 2, "pevné").
inline constexpr StoredColor RemainderColor = 0x0080FFFF;

struct LegendLabel {
    const char* caption;  // UTF-8
    StoredColor color;    // background, the class colour
    const char* toolTip;  // UTF-8, or nullptr
};

// Legend label k, 0..9; label 2 for anything else.
const LegendLabel& legendLabel(int k);

struct PropertyClass {
    int label;                     // index of its legend label
    std::span<const int> members;  // proton numbers
};

// Classification k's listed classes in the order they are painted over the
// remainder colour: state gaseous then liquid (the solids are the
// remainder); radioactivity artificial then natural; discovery from
// "od 1950" back to "1800-1849", then "do 1800", whose colour is the
// remainder's. Empty for other k.
std::span<const PropertyClass> propertyClasses(int k);

// Legend labels of classification k, in label order (0..2, 3..4, 5..9).
std::span<const int> classificationLabels(int k);

// Colour of element z in classification k.
StoredColor propertyColor(int k, int z);

// The solids that blink in the state classification: Ga, Cs, Fr.
std::span<const int> blinkingElements();

}  // namespace velora
