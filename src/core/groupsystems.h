// The systems that label the eighteen groups of the table, and each group
// label's caption in them.
#pragma once

#include <QString>

namespace velora {

enum class GroupSystem {
    AsDesigned,  // the captions the window starts with, before a system is applied
    Cas,         // Roman numerals with A for the main groups, B for the transition groups
    OldIupac,    // Roman numerals, A and B exchanged from group 3 on
    Iupac        // the numbers 1..18
};

inline constexpr int GroupCount = 18;

// Caption of group label g (1..GroupCount) in a system; empty for any other g.
QString groupCaption(GroupSystem system, int g);

// The name a system is stored under in the settings file: "CAS", "IUPAC",
// "IUPAC_old"; empty for AsDesigned.
QString storedGroupSystemName(GroupSystem system);

// Whether groups 8, 9 and 10 make one group VIII of three columns, as in
// every system that numbers groups in Roman.
constexpr bool hasTripleGroupEight(GroupSystem system) { return system != GroupSystem::Iupac; }

}  // namespace velora
