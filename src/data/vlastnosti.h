// Property classes: three fixed classifications of the 109 elements (state
// of matter at room temperature, radioactivity, period of discovery). Each
// class is shown by one of the ten legend labels lblVl(0..9), whose caption
// and colour are held here too. Colours are &H00BBGGRR values.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace velora {

inline constexpr int PocetKlasifikaci = 3;  // 0 state, 1 radioactivity, 2 discovery
inline constexpr int PocetStitkuVl = 10;

// Colour of every element in no listed class (that of lblVl(2), "pevné").
inline constexpr std::uint32_t BarvaZbytku = 0x0080FFFF;

struct StitekVl {
    const char* popis;    // caption, UTF-8
    std::uint32_t barva;  // background, the class colour
    const char* tip;      // tooltip, UTF-8, or nullptr
};

// Legend label k, 0..9; label 2 for anything else.
const StitekVl& stitekVl(int k);

struct TridaVl {
    int stitek;                 // index of its legend label
    std::span<const int> cleny; // proton numbers
};

// Classification k's listed classes in the order they are painted over the
// remainder colour: state gaseous then liquid (the 96 solids are the
// remainder); radioactivity artificial then natural; discovery from
// "od 1950" back to "1800-1849", then "do 1800", whose colour is the
// remainder's. Empty for other k.
std::span<const TridaVl> tridyVl(int k);

// Legend labels of classification k, in label order (0..2, 3..4, 5..9).
std::span<const int> stitkyKlasifikace(int k);

// Colour of element z in classification k.
std::uint32_t barvaVl(int k, int z);

// The solids that blink in the state classification: Ga, Cs, Fr.
std::span<const int> blikajiciVl();

}  // namespace velora
