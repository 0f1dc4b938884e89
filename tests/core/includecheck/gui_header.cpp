// A core source that reaches for a toolkit header of the window.
#include <QColor>
