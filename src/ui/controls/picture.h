// Pictures drawn from the vector files of the resources at the screen's
// pixel density, so they stay sharp at any scale. They are drawn by the
// drawer the program sets (the output module, loaded on the first picture
// that was not drawn at build time); not through QIcon, which would load the
// icon-engine plugin.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <initializer_list>

namespace velora {

// What draws a vector file at a size in device pixels; null when it is no picture.
using SvgDrawer = QPixmap (*)(const QString& file, QSize device);
// Set once at start-up; without one only the pictures drawn at build time are there.
void setSvgDrawer(SvgDrawer drawer);

// The picture at a logical size for a device pixel ratio; null if the file is no picture.
QPixmap svgPicture(const QString& file, QSize logical, qreal dpr);

// The pictures the first window shows at their usual size are drawn at build
// time (assets/prerender.cpp) into the resources under :/prerendered/, as the
// pixels of this format, one file for each picture and size.
inline constexpr QImage::Format PrerenderedFormat = QImage::Format_ARGB32_Premultiplied;
// "flags/cz.svg" at 15 x 9: "flags/cz-15x9.argb".
QString prerenderedName(const QString& path, QSize size);
// The picture drawn at build time for `file` at that size in device pixels; null when there is none.
QPixmap prerendered(const QString& file, QSize device);

// An icon holding the picture at each of the given square sizes.
QIcon svgIcon(const QString& file, std::initializer_list<int> sizes);

}  // namespace velora
