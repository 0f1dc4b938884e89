// The colour scale of the trends' map: viridis (van der Walt and Smith,
// matplotlib), perceptually even and readable with the common colour-vision
// deficiencies, lightness rising from its dark end. Nine of its colours,
// at 0, 1/8 ... 1, joined linearly.
#pragma once

#include "storedcolor.h"

#include <QColor>
#include <algorithm>
#include <array>
#include <cmath>

namespace velora {

// Cells without a value: a neutral grey, which the scale never takes.
inline constexpr StoredColor NoValueColour = storedRgb(0xC0, 0xC0, 0xC0);

inline QColor viridis(double t) {
    static constexpr std::array<unsigned, 9> stops = {0x440154, 0x472c7a, 0x3b518b, 0x2c718e, 0x21908d,
                                                      0x27ad81, 0x5cc863, 0xaadc32, 0xfde725};
    t = std::clamp(std::isnan(t) ? 0.0 : t, 0.0, 1.0);
    const double x = t * double(stops.size() - 1);
    const std::size_t i = std::min(std::size_t(x), stops.size() - 2);
    const double f = x - double(i);
    const auto channel = [&](int shift) {
        const double a = double((stops[i] >> shift) & 0xFF), b = double((stops[i + 1] >> shift) & 0xFF);
        return int(std::lround(a + (b - a) * f));
    };
    return QColor(channel(16), channel(8), channel(0));
}

// Text on a colour of the scale: white on its dark half, black on its light one.
inline QColor textOn(const QColor& fill) { return fill.lightnessF() < 0.45 ? Qt::white : Qt::black; }

}  // namespace velora
