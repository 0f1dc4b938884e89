// Places and sizes are written in twips; this is the one place that turns
// them into logical pixels (15 twips per pixel at 96 dots per inch).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace velora {

inline constexpr int TwipsNaPixel = 15;

constexpr int px(int twips) {
    // Round half away from zero, so negative places (the hidden focus sink) work too.
    return twips >= 0 ? (twips + TwipsNaPixel / 2) / TwipsNaPixel
                      : -((-twips + TwipsNaPixel / 2) / TwipsNaPixel);
}

constexpr int tw(int pixels) { return pixels * TwipsNaPixel; }

inline QRect rectTw(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

inline QPoint pointTw(int left, int top) { return QPoint(px(left), px(top)); }

inline QSize sizeTw(int width, int height) { return QSize(px(width), px(height)); }

}  // namespace velora
