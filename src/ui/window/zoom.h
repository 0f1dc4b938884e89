// The zoom of the main window for a projector: the levels 100 % to 300 %
// (menu "Zobrazení", Ctrl+plus, Ctrl+minus, Ctrl+0), full screen on F11, and
// the level kept in the settings file for the next start.
#pragma once

#include "settings.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <optional>

class QAction;
class QActionGroup;
class QKeyEvent;
class QMainWindow;
class QMenu;
class QWidget;

namespace velora {

class ZoomBackdrop;

// The zoom is the one main window's: the conversions of units.h follow it,
// and another main window made while it is not 100 % would be built zoomed.
class Zoom : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<int, 7> Levels = ZoomLevels;

    // `area` is the central widget of `window`, `designTw` its size in twips
    // at 100 %. The items go into the window's "Zobrazení" menu.
    Zoom(QMainWindow* window, QWidget* area, QSize designTw);
    ~Zoom() override;

    // The level in percent; in full screen, the level the window returns to.
    int level() const { return level_; }
    // Shows the window at `percent`: a level that fits the screen, outside
    // full screen. False, and nothing changes, for any other.
    bool setLevel(int percent);
    // Whether the window at that level fits the screen's available area.
    bool fits(int percent) const;
    void zoomIn();
    void zoomOut();

    // Whether the window system shows the window full screen: the area as
    // large as it fits, centred on its background.
    bool isFullScreen() const { return fullScreen_; }
    // Asks the window system for full screen or back. isFullScreen() and the
    // menu follow when it answers; without an answer (no window manager)
    // nothing changes.
    void setFullScreen(bool on);

    // Takes the level the settings file keeps, or the largest one below it
    // that fits the screen.
    void restore(int stored);
    // The level the settings file keeps: the one the user chose last, or the
    // one stored until another is chosen, also where a smaller screen shows a
    // smaller one.
    int chosenLevel() const { return chosen_; }

    QAction* levelAction(int percent) const;

signals:
    void levelChanged(int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool showLevel(int percent);
    void layOut(double factor);
    // Lays the window out for the state the window system reported.
    void followState(bool full);
    void zoomMenus(double factor);
    void fitToScreen();
    void centreArea();
    void keepOnScreen();
    void updateActions();
    bool isZoomKey(const QKeyEvent* k) const;
    int barHeightAt(int percent) const;
    // fits() with the menu bar's height at 100 % given (0: asked of the bar).
    bool fits(int percent, int barHeight) const;

    QMainWindow* window_;
    QWidget* area_;
    ZoomBackdrop* backdrop_;
    QSize design_;  // twips
    int level_ = 100;
    int chosen_ = 100;
    int menusLevel_ = 100;  // the level the menus are shown at
    // Where the user put the window, and where the zoom last moved it to
    // keep it on the screen: a smaller level brings it back.
    std::optional<QPoint> userPos_;
    std::optional<QPoint> movedTo_;
    bool fullScreen_ = false;
    // The window's place before full screen (its inside, in screen
    // coordinates): a manager that answers before it has put the window back
    // would otherwise see it sized at the screen's corner.
    std::optional<QRect> normalPlace_;
    QAction* in_;
    QAction* out_;
    QAction* reset_;
    QActionGroup* levels_;
    QAction* full_;
    QMenu* menu_;
    // Keys of a zoom chord whose releases belong to it.
    QList<int> swallow_;
    // The key (and Ctrl) of the last shortcut override, until an item takes it.
    std::array<int, 2> shortcutKeys_{};
};

}  // namespace velora
