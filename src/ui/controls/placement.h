// Every control remembers the place it was given in twips and its font size
// in points, so that the window can be laid out again at another scale.
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

namespace velora {

// The zoom of the window `w` is in (1 at 100 %); each window has its own, which
// applyZoom sets; a window never zoomed is at 100 %.
double zoomOf(const QWidget* w);
void setZoomOf(QWidget* window, double factor);

// Places `w` at the rectangle given in twips, at its window's zoom, and remembers that rectangle.
void placeTw(QWidget* w, const QRect& twips);
// The rectangle last given in twips; a null rectangle when none was.
QRect placeTwOf(const QWidget* w);

// Where `w` stands, in twips: the rectangle it was given while it still
// stands there, else the twips of where it stands now (it was moved in pixels).
QRect currentPlaceTw(const QWidget* w);

// Remembers the point size a control's font was given in (0: none given).
void rememberPointSize(QWidget* w, double points);
double pointSizeOf(const QWidget* w);

// Gives `w` the font `f`, its point size taken as the size at 100 %: `w`
// remembers it and shows it at its window's zoom.
void setFontPt(QWidget* w, QFont f);

}  // namespace velora
