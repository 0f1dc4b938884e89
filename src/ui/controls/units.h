// Places and sizes are written in twips; this is the one place that turns
// them into logical pixels: 15 twips per pixel at 96 dots per inch, times the
// zoom of the main window's contents (1 at 100 %).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace velora {

inline constexpr int TwipsPerPixel = 15;

namespace detail {
inline double& zoomFactorStore() {
    static double factor = 1.0;
    return factor;
}
}  // namespace detail

// The zoom every conversion below multiplies by. Only applyZoom
// (controls/applyzoom.h) changes it, together with the controls it lays out
// again, and ScopedZoom for a window of its own.
inline double zoomFactor() { return detail::zoomFactorStore(); }
inline void setZoomFactor(double factor) { detail::zoomFactorStore() = factor; }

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

inline int px(int twips) { return pxAt(twips, zoomFactor()); }

// A font size in points as shown at the zoom.
inline double zoomedPoints(double points) { return points * zoomFactor(); }

// Holds another zoom for the time of a scope: a window of its own (the About
// window) is built at its own size, whatever the main window's zoom.
class ScopedZoom {
public:
    explicit ScopedZoom(double factor) : saved_(zoomFactor()) { setZoomFactor(factor); }
    ~ScopedZoom() { setZoomFactor(saved_); }
    ScopedZoom(const ScopedZoom&) = delete;
    ScopedZoom& operator=(const ScopedZoom&) = delete;

private:
    double saved_;
};

// Pixels at 100 % to twips.
constexpr int tw(int pixels) { return pixels * TwipsPerPixel; }

inline QRect rectTw(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

inline QPoint pointTw(int left, int top) { return QPoint(px(left), px(top)); }

inline QSize sizeTw(int width, int height) { return QSize(px(width), px(height)); }

}  // namespace velora
