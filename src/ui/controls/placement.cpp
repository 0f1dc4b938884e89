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
}  // namespace

void placeTw(QWidget* w, const QRect& twips) {
    w->setProperty(kPlaceProperty, twips);
    w->setGeometry(rectTw(twips.x(), twips.y(), twips.width(), twips.height()));
}

QRect placeTwOf(const QWidget* w) { return w->property(kPlaceProperty).toRect(); }

QRect currentPlaceTw(const QWidget* w) {
    const QRect r = placeTwOf(w);
    const QRect g = w->geometry();
    if (!r.isNull() && rectTw(r.x(), r.y(), r.width(), r.height()) == g) return r;
    const double perPixel = TwipsPerPixel / zoomFactor();
    auto twips = [perPixel](int pixels) { return int(std::lround(pixels * perPixel)); };
    return QRect(twips(g.x()), twips(g.y()), twips(g.width()), twips(g.height()));
}

void rememberPointSize(QWidget* w, double points) { w->setProperty(kPointsProperty, points); }

void setFontPt(QWidget* w, QFont f) {
    // A font without a size of its own takes its parent's, which follows the zoom.
    const double points = (f.resolveMask() & QFont::SizeResolved) ? f.pointSizeF() : 0.0;
    rememberPointSize(w, std::max(points, 0.0));
    if (points > 0) f.setPointSizeF(zoomedPoints(points));
    if (f != w->font()) w->setFont(f);
}

double pointSizeOf(const QWidget* w) { return w->property(kPointsProperty).toDouble(); }

}  // namespace velora
