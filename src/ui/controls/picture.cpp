#include "controls/picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace velora {

namespace {

QPixmap render(QSvgRenderer& svg, QSize device) {
    QPixmap pm(device);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    svg.render(&p);
    return pm;
}

}  // namespace

QPixmap svgPicture(const QString& file, QSize logical, qreal dpr) {
    QSvgRenderer svg(file);
    if (!svg.isValid() || logical.isEmpty()) return {};
    QPixmap pm = render(svg, (QSizeF(logical) * dpr).toSize());
    pm.setDevicePixelRatio(dpr);
    return pm;
}

QIcon svgIcon(const QString& file, std::initializer_list<int> sizes) {
    QSvgRenderer svg(file);
    QIcon icon;
    if (!svg.isValid()) return icon;
    for (int s : sizes) icon.addPixmap(render(svg, QSize(s, s)));
    return icon;
}

}  // namespace velora
