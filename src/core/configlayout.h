// Layout of the electron configuration display, as plain arithmetic over the
// compact configuration text of the catalogue ("18:Ar:4s:2:3d:6:").
//
// The text is a run of colon-terminated fields: the proton number of the
// noble-gas core, its symbol (a single blank each for H and He), then up to
// four pairs of subshell name and electron count. The lower row shows the
// first ten fields as they are, in ten field labels (Konfig1..10). The
// upper row is a strip of orbital boxes drawn in twenty box labels
// (Konf1..20): for each subshell a name label, then one box per orbital
// ("s" 1, "p" 3, "d" 5, "f" 7), filled by Hund's rule: one up arrow in each
// box from the left, then the down arrows from the left.
//
// Examples:
//   " : :1s:1:"          -> name "1s", one box " ↑"
//   "36:Kr:5s:0:4d:10:"  -> "5s" with an empty box, "4d" with five pairs
//   "18:Ar:4s:2:3d:6:"   -> "3d": " ↑↓", " ↑", " ↑", " ↑", " ↑"
//
// Any text lays out: missing fields leave their labels empty, a count that is
// no number counts as 0, a subshell whose last letter is not s, p, d or f
// draws nothing but still uses up its name label, and boxes that would need a
// label beyond the twentieth are left out.
#pragma once

#include <QString>
#include <qnamespace.h>
#include <array>
#include <optional>

namespace velora {

inline constexpr int ConfigFieldCount = 10;  // fields shown in the lower row
inline constexpr int BoxLabelCount = 20;     // labels of the box strip

// Arrow captions: a blank and the up arrow for one electron, the down arrow
// appended for the second.
inline constexpr char16_t UpArrow = u'\u2191';
inline constexpr char16_t DownArrow = u'\u2193';

// The face a box label takes for a display.
enum class BoxFace {
    Keep,    // keep the face it has
    Arial,   // subshell name
    Arrows   // the arrow face (the view picks one that has the arrows)
};

// Text colour a box label takes for a display.
enum class BoxColor {
    Keep,       // keep the colour it has
    OtherText,  // the other-text colour of the settings (FontColor)
    Arrows      // the arrow colour
};

enum class BoxLabelKind { Empty, Name, Box };

// One box label after a display. Sizes and places are in twips and points.
struct BoxLabel {
    BoxLabelKind kind = BoxLabelKind::Empty;
    QString caption;
    std::optional<int> left;  // unset: the label stays where it was
    int top = 460;
    int height = 200;
    BoxFace face = BoxFace::Keep;
    double size = 7;
    bool bold = false;
    BoxColor color = BoxColor::Keep;
    bool border = false;
    bool opaque = false;
    Qt::Alignment align = Qt::AlignLeft;

    int arrowCount() const;  // arrows in the caption
};

// The whole display. Indexed as the labels are: fields[1..10], boxes[1..20];
// entry 0 is unused.
struct ConfigLayout {
    std::array<QString, ConfigFieldCount + 1> fields{};
    std::array<BoxLabel, BoxLabelCount + 1> boxes{};
};

// Lays out the configuration text of one element.
ConfigLayout layOutConfiguration(const QString& configuration);

// Orbitals of a subshell by the last letter of its name; 0 for any other.
int orbitalCount(const QString& subshell);

}  // namespace velora
