#include "controls/picture.h"

#include <QResource>

#include <cstring>

namespace velora {

namespace {

SvgDrawer& drawer() {
    static SvgDrawer d = nullptr;
    return d;
}

QPixmap drawSvg(const QString& file, QSize device) { return drawer() ? drawer()(file, device) : QPixmap(); }

}  // namespace

void setSvgDrawer(SvgDrawer d) { drawer() = d; }

QString prerenderedName(const QString& path, QSize size) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString base = dot > slash + 1 ? path.left(dot) : path;
    return base + QLatin1Char('-') + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height()) +
           QLatin1String(".argb");
}

QPixmap prerendered(const QString& file, QSize device) {
    if (!file.startsWith(QLatin1String(":/")) || device.isEmpty()) return {};
    // Straight from the resource: a QFile would look for a file engine first.
    const QResource stored(QLatin1String(":/prerendered/") + prerenderedName(file.mid(2), device));
    if (!stored.isValid()) return {};
    const QByteArray bytes = stored.uncompressedData();
    QImage image(device, PrerenderedFormat);
    if (bytes.size() != image.sizeInBytes()) return {};
    std::memcpy(image.bits(), bytes.constData(), std::size_t(bytes.size()));
    return QPixmap::fromImage(std::move(image));
}

QPixmap svgPicture(const QString& file, QSize logical, qreal dpr) {
    // Drawing a vector file costs more than the rest of a small control.
    if (dpr == 1.0)
        if (QPixmap pm = prerendered(file, logical); !pm.isNull()) return pm;
    if (logical.isEmpty()) return {};
    QPixmap pm = drawSvg(file, (QSizeF(logical) * dpr).toSize());
    if (!pm.isNull()) pm.setDevicePixelRatio(dpr);
    return pm;
}

QIcon svgIcon(const QString& file, std::initializer_list<int> sizes) {
    QIcon icon;
    for (int s : sizes) {
        QPixmap pm = prerendered(file, QSize(s, s));
        if (pm.isNull()) pm = drawSvg(file, QSize(s, s));
        if (pm.isNull()) return {};
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace velora
