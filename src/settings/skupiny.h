// Captions of the eighteen group labels in the three labelling systems.
#pragma once

#include <QString>

namespace velora {

enum class Skupiny { Navrh, CAS, IUPAC_old, IUPAC };

// Caption of group label i (1..18) in system s; Navrh is the window as designed.
QString popisSkupiny(Skupiny s, int i);

// The settings-file names of the systems: "CAS", "IUPAC", "IUPAC_old".
QString jmenoSkupin(Skupiny s);

}  // namespace velora
