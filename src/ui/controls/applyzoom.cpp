#include "controls/applyzoom.h"

#include "controls/placement.h"
#include "controls/units.h"

#include <QApplication>
#include <QFont>
#include <QVariant>
#include <QWidget>

#include <cmath>
#include <optional>
#include <vector>

namespace velora {

namespace {

// Set on the root while it carries the inherited font at a zoom.
constexpr char kZoomedInheritedFont[] = "velora_zoomedInheritedFont";

// The control's font size at 100 %; 0 when it takes its parent's font.
double pointsOf(const QWidget* w, double zoom, bool direct) {
    if (!w->testAttribute(Qt::WA_SetFont)) return 0;
    const double shown = w->font().pointSizeF();
    if (shown <= 0) return 0;
    const double remembered = pointSizeOf(w);
    if (remembered > 0 && std::abs(remembered * zoom - shown) < 1e-6) return remembered;
    // Given a font directly: the size it shows is the size at the zoom it was given at.
    return direct || remembered > 0 ? shown / zoom : 0;
}

void zoomInheritedFont(QWidget* root, double factor) {
    const bool ours = root->property(kZoomedInheritedFont).toBool();
    if (root->testAttribute(Qt::WA_SetFont) && !ours) return;  // a font of its own: a control like the others
    if (factor == 1.0) {
        if (ours) {
            root->setFont(QFont());
            root->setProperty(kZoomedInheritedFont, QVariant());
        }
        return;
    }
    QFont f = root->parentWidget() ? root->parentWidget()->font() : QApplication::font();
    f.setPointSizeF(f.pointSizeF() * factor);
    root->setFont(f);
    root->setProperty(kZoomedInheritedFont, true);
}

}  // namespace

void applyZoom(QWidget* root, double factor) {
    const double old = zoomOf(root);
    struct Control {
        QWidget* widget;
        std::optional<QRect> place;
        double points;
    };
    std::vector<Control> controls;
    const QList<QWidget*> all = root->findChildren<QWidget*>();
    controls.reserve(std::size_t(all.size()));
    for (QWidget* w : all) {
        // Windows of their own (a text box's menu) are sized by themselves.
        if (w->window() != root->window()) continue;
        const bool direct = w->parentWidget() == root;
        Control c{w, std::nullopt, pointsOf(w, old, direct)};
        // Deeper children stand where their parent's layout or code puts them.
        if (direct || !placeTwOf(w).isNull()) c.place = currentPlaceTw(w);
        if (c.place || c.points > 0) controls.push_back(c);
    }
    if (root->testAttribute(Qt::WA_SetFont) && !root->property(kZoomedInheritedFont).toBool()) {
        if (const double p = pointsOf(root, old, true); p > 0) controls.push_back({root, std::nullopt, p});
    }

    setZoomOf(root->window(), factor);
    zoomInheritedFont(root, factor);
    for (const Control& c : controls) {
        if (c.points > 0) {
            QFont f = c.widget->font();
            f.setPointSizeF(c.points * factor);
            rememberPointSize(c.widget, c.points);
            if (f != c.widget->font()) c.widget->setFont(f);
        }
        if (c.place) placeTw(c.widget, *c.place);
    }
}

}  // namespace velora
