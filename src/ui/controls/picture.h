// Pictures drawn from the vector files of the resources at the screen's
// pixel density, so they stay sharp at any scale. QSvgRenderer is used
// directly: going through QIcon would load the icon-engine plugin at start-up.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <initializer_list>

namespace velora {

// The picture at a logical size for a device pixel ratio; null if the file is no picture.
QPixmap svgPicture(const QString& file, QSize logical, qreal dpr);

// An icon holding the picture at each of the given square sizes.
QIcon svgIcon(const QString& file, std::initializer_list<int> sizes);

}  // namespace velora
