// Property classes: three fixed classifications of the elements (state of
// matter at room temperature, radioactivity, period of discovery). Each class
// is shown by one of the legend labels (lblVl0..), whose
// caption and colour are held here too.
//
// Today's table adds darmstadtium to oganesson: artificial, discovered since
// 1950, and of a state of matter nobody has seen, which an eleventh legend
// label, "neznámé", stands for in place of gaseous, liquid or solid. Every
// function takes the edition last and defaults to the 2001 table.
#pragma once

#include "storedcolor.h"
#include "tableedition.h"

#include <span>

namespace velora {

inline constexpr int ClassificationCount = 3;  // 0 state, 1 radioactivity, 2 discovery
inline constexpr int LegendLabelCount = 10;  // labels of the 2001 table
// The label of an unknown state of matter, in today's table only.
inline constexpr int UnknownStateLabel = LegendLabelCount;
constexpr int legendLabelCount(TableEdition edition) {
    return edition == TableEdition::Current ? LegendLabelCount + 1 : LegendLabelCount;
}

// Colour of every element in no listed class (that of legend label 2, "pevné").
inline constexpr StoredColor RemainderColor = 0x0080FFFF;

struct LegendLabel {
    const char* caption;  // UTF-8
    StoredColor color;    // background, the class colour
    const char* toolTip;  // UTF-8, or nullptr
};

// Legend label k, 0..legendLabelCount(edition) - 1; label 2 for anything else.
const LegendLabel& legendLabel(int k, TableEdition edition = TableEdition::Y2001);

struct PropertyClass {
    int label;                     // index of its legend label
    std::span<const int> members;  // proton numbers
};

// Classification k's listed classes in the order they are painted over the
// remainder colour: state gaseous then liquid (the solids are the
// remainder), then in today's table the unknown state; radioactivity
// artificial then natural; discovery from "od 1950" back to "1800-1849",
// then "do 1800", whose colour is the remainder's. Empty for other k.
std::span<const PropertyClass> propertyClasses(int k, TableEdition edition = TableEdition::Y2001);

// Legend labels of classification k, in label order (0..2, 3..4, 5..9);
// today's table shows 0..2 and 10 for the state.
std::span<const int> classificationLabels(int k, TableEdition edition = TableEdition::Y2001);

// Colour of element z in classification k.
StoredColor propertyColor(int k, int z, TableEdition edition = TableEdition::Y2001);

// The solids that blink in the state classification: Ga, Cs, Fr.
std::span<const int> blinkingElements();

// The year today's table classes element z's discovery by (0: known since
// antiquity); -1 for anything but an element of today's table. The 2001
// table keeps its own classes, which name no years.
int discoveryYear(int z);

}  // namespace velora
