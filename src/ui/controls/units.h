// Places and sizes are written in twips; this is the one place that turns
// them into logical pixels: 15 twips per pixel at 96 dots per inch, times a
// zoom (1 at 100 %) that the caller passes in. Each window keeps its own zoom
// (placement.h: zoomOf); there is none for the whole program.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace velora {

inline constexpr int TwipsPerPixel = 15;

// Twips to pixels at a given zoom.
constexpr int pxAt(int twips, double zoom) {
    if (zoom == 1.0) {
        // Round half away from zero, so negative places (the hidden focus sink) work too.
        return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                          : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
    }
    const double v = twips * zoom / TwipsPerPixel;
    return v >= 0 ? int(v + 0.5) : -int(-v + 0.5);
}

// Twips to pixels at 100 %, the size a window was designed at.
inline int px(int twips) { return pxAt(twips, 1.0); }

// A place in twips as pixels at a given zoom.
inline QRect rectAt(const QRect& twips, double zoom) {
    return QRect(pxAt(twips.x(), zoom), pxAt(twips.y(), zoom), pxAt(twips.width(), zoom), pxAt(twips.height(), zoom));
}

// Pixels at 100 % to twips.
constexpr int tw(int pixels) { return pixels * TwipsPerPixel; }

// At 100 %.
inline QRect rectTw(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

inline QSize sizeTw(int width, int height) { return QSize(px(width), px(height)); }

}  // namespace velora
