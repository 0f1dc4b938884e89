#include "controls/placement.h"

#include "controls/units.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace velora {

namespace {
constexpr char kPlaceProperty[] = "velora_twipsPlace";
constexpr char kPointsProperty[] = "velora_pointSize";
constexpr char kZoomProperty[] = "velora_zoom";
}  // namespace

double zoomOf(const QWidget* w) {
    const QWidget* window = w ? w->window() : nullptr;
    const QVariant z = window ? window->property(kZoomProperty) : QVariant();
    return z.isValid() ? z.toDouble() : 1.0;
}

void setZoomOf(QWidget* window, double factor) {
    window->setProperty(kZoomProperty, factor == 1.0 ? QVariant() : QVariant(factor));
}

void placeTw(QWidget* w, const QRect& twips) {
    w->setProperty(kPlaceProperty, twips);
    w->setGeometry(rectAt(twips, zoomOf(w)));
}

QRect placeTwOf(const QWidget* w) { return w->property(kPlaceProperty).toRect(); }

QRect currentPlaceTw(const QWidget* w) {
    const QRect r = placeTwOf(w);
    const QRect g = w->geometry();
    const double zoom = zoomOf(w);
    if (!r.isNull() && rectAt(r, zoom) == g) return r;
    const double perPixel = TwipsPerPixel / zoom;
    auto twips = [perPixel](int pixels) { return int(std::lround(pixels * perPixel)); };
    return QRect(twips(g.x()), twips(g.y()), twips(g.width()), twips(g.height()));
}

void rememberPointSize(QWidget* w, double points) { w->setProperty(kPointsProperty, points); }

void setFontPt(QWidget* w, QFont f) {
    // A font without a size of its own takes its parent's, which follows the zoom.
    const double points = (f.resolveMask() & QFont::SizeResolved) ? f.pointSizeF() : 0.0;
    rememberPointSize(w, std::max(points, 0.0));
    if (points > 0) f.setPointSizeF(points * zoomOf(w));
    if (f != w->font()) w->setFont(f);
}

double pointSizeOf(const QWidget* w) { return w->property(kPointsProperty).toDouble(); }

}  // namespace velora
