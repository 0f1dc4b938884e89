#include "window/zoom.h"
#include "window/standardkeys.h"
#include "controls/colors.h"

#include "controls/applyzoom.h"
#include "controls/choiceitem.h"
#include "window/viewmenu.h"
#include "controls/framebox.h"
#include "controls/placement.h"
#include "controls/units.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>

namespace velora {

// What lies around the area in full screen: the area's background colour,
// and pointer events passed on to the area as if they had reached its
// background. The window's layout centres the area over it.
class ZoomBackdrop : public QWidget {
public:
    ZoomBackdrop(QWidget* parent, QWidget* area) : QWidget(parent), area_(area) {
        setObjectName(QStringLiteral("zoomBackdrop"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        hide();
    }

    QColor colour() const {
        if (auto* p = qobject_cast<const ClientArea*>(area_)) return toQColor(p->backColor());
        return area_->palette().color(QPalette::Window);
    }
    QColor painted() const { return painted_; }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        painted_ = colour();
        p.fillRect(e->rect(), painted_);
    }
    void mousePressEvent(QMouseEvent* e) override { forward(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { forward(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { forward(e); }
    void mouseMoveEvent(QMouseEvent* e) override { forward(e); }

private:
    void forward(QMouseEvent* e) {
        // The two are siblings: through the window they share.
        const QPointF at = area_->mapFrom(window(), mapTo(window(), e->position()));
        QMouseEvent copy(e->type(), at, e->globalPosition(), e->button(), e->buttons(),
                         e->modifiers(), e->pointingDevice());
        QCoreApplication::sendEvent(area_, &copy);
        e->setAccepted(copy.isAccepted());
    }

    QWidget* area_;
    QColor painted_;
};

namespace {

// Set on a menu bar or menu while it carries a zoomed font.
constexpr char kZoomedFont[] = "velora_zoomedFont";

QSize pixelsAt(QSize tw, double factor) { return QSize(pxAt(tw.width(), factor), pxAt(tw.height(), factor)); }

}  // namespace

Zoom::Zoom(QMainWindow* window, QWidget* area, QSize designTw)
    : QObject(window), window_(window), area_(area), design_(designTw) {
    setObjectName(QStringLiteral("zoom"));

    backdrop_ = new ZoomBackdrop(window, area);
    area->installEventFilter(this);
    window->installEventFilter(this);

    menu_ = viewMenu(window->menuBar());
    if (!menu_->isEmpty()) menu_->addSeparator();
    auto item = [this](const QString& caption, const char* name, const QList<QKeySequence>& keys) {
        QAction* a = menu_->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcuts(keys);
        // The keys work also while the menu bar is hidden or a menu disabled.
        window_->addAction(a);
        return a;
    };
    in_ = item(QStringLiteral("&Zvětšit"), "mnuZvetsit",
               withStandardKeys({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, QKeySequence::ZoomIn));
    out_ = item(QStringLiteral("Zmenš&it"), "mnuZmensit", withStandardKeys({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, QKeySequence::ZoomOut));
    reset_ = item(QStringLiteral("&Původní velikost"), "mnuPuvodniVelikost", {QKeySequence(Qt::CTRL | Qt::Key_0)});
    menu_->addSeparator();
    levels_ = new QActionGroup(this);
    levels_->setExclusive(true);
    // A choice of one, also to a screen reader.
    installChoiceItemAccessibility();
    for (int p : Levels) {
        QAction* a = menu_->addAction(QStringLiteral("%1 %").arg(p));
        a->setObjectName(QStringLiteral("mnuZoom%1").arg(p));
        a->setCheckable(true);
        a->setChecked(p == level_);
        a->setData(p);
        levels_->addAction(a);
        connect(a, &QAction::triggered, this, [this, p] { setLevel(p); });
    }
    menu_->addSeparator();
    full_ = item(QStringLiteral("&Celá obrazovka"), "mnuCelaObrazovka", withStandardKeys({QKeySequence(Qt::Key_F11)}, QKeySequence::FullScreen));
    full_->setCheckable(true);

    // A key that reached an item as its shortcut keeps its release, whatever
    // the keyboard layout called it.
    for (QAction* a : {in_, out_, reset_, full_})
        connect(a, &QAction::triggered, this, [this] {
            for (int key : shortcutKeys_)
                if (key && !swallow_.contains(key)) swallow_.append(key);
            shortcutKeys_ = {};
        });
    connect(in_, &QAction::triggered, this, &Zoom::zoomIn);
    connect(out_, &QAction::triggered, this, &Zoom::zoomOut);
    connect(reset_, &QAction::triggered, this, [this] { setLevel(100); });
    connect(full_, &QAction::triggered, this,
            [this] { setFullScreen(!window_->windowState().testFlag(Qt::WindowFullScreen)); });
    // Whether a level fits depends on the screen, which may have changed since.
    connect(menu_, &QMenu::aboutToShow, this, &Zoom::updateActions);
    // Which levels fit is asked when the window is shown (the bar's height is
    // known then for free); before that only what holds at 100 %.
    out_->setEnabled(false);
    reset_->setEnabled(false);
}

Zoom::~Zoom() {
    // The zoom is the window's own: nothing to give back.
}

QAction* Zoom::levelAction(int percent) const {
    for (QAction* a : levels_->actions())
        if (a->data().toInt() == percent) return a;
    return nullptr;
}

int Zoom::barHeightAt(int percent) const {
    QMenuBar* bar = window_->menuBar();
    QFont f = QApplication::font(bar);
    f.setPointSizeF(f.pointSizeF() * percent / 100.0);
    return bar->sizeHint().height() - QFontMetrics(bar->font()).height() + QFontMetrics(f).height();
}

bool Zoom::fits(int percent) const { return fits(percent, 0); }

bool Zoom::fits(int percent, int barHeight) const {
    if (percent == 100) return true;  // the window as it always was
    const QScreen* s = window_->screen();
    if (!s) return true;
    const QRect room = s->availableGeometry();
    const QSize client = pixelsAt(design_, percent / 100.0);
    const QSize frame = window_->isVisible() ? window_->frameGeometry().size() - window_->size() : QSize();
    if (client.width() + frame.width() > room.width()) return false;
    const int spare = room.height() - client.height() - frame.height();
    if (spare < 0) return false;
    // The exact height needs the bar's font at that size, a font engine of
    // its own: it is asked only when a generous bound leaves the answer open
    // (the font's height grows at most a quarter faster than the level, plus rounding).
    if (barHeight <= 0) barHeight = window_->menuBar()->sizeHint().height();
    if (barHeight * percent / 80 + 4 <= spare) return true;
    return barHeightAt(percent) <= spare;
}

bool Zoom::setLevel(int percent) {
    if (!showLevel(percent)) return false;
    chosen_ = percent;
    return true;
}

bool Zoom::showLevel(int percent) {
    if (fullScreen_ || std::find(Levels.begin(), Levels.end(), percent) == Levels.end() || !fits(percent)) {
        updateActions();
        return false;
    }
    if (percent != level_ || zoomOf(area_) != percent / 100.0) {
        level_ = percent;
        zoomMenus(percent / 100.0);
        layOut(percent / 100.0);
        // The window takes its new fixed size now, not at the next layout pass.
        if (QLayout* l = window_->layout()) l->activate();
        keepOnScreen();
        emit levelChanged(percent);
    }
    updateActions();
    return true;
}

void Zoom::zoomIn() {
    for (int p : Levels)
        if (p > level_) {
            setLevel(p);
            return;
        }
}

void Zoom::zoomOut() {
    for (auto it = Levels.rbegin(); it != Levels.rend(); ++it)
        if (*it < level_) {
            setLevel(*it);
            return;
        }
}

void Zoom::layOut(double factor) {
    applyZoom(area_, factor);
    // The window's layout fits the window to it, or, in full screen, centres it.
    area_->setFixedSize(pixelsAt(design_, factor));
}

void Zoom::zoomMenus(double factor) {
    menusLevel_ = int(std::lround(factor * 100));
    QMenuBar* bar = window_->menuBar();
    QList<QWidget*> all{bar};
    for (QMenu* m : bar->findChildren<QMenu*>()) all.append(m);
    for (QWidget* w : all) {
        if (factor == 1.0) {
            if (!w->property(kZoomedFont).toBool()) continue;
            w->setFont(QFont());
            w->setProperty(kZoomedFont, QVariant());
        } else {
            QFont f = QApplication::font(w);
            f.setPointSizeF(f.pointSizeF() * factor);
            w->setFont(f);
            w->setProperty(kZoomedFont, true);
        }
    }
}

void Zoom::fitToScreen() {
    if (!fullScreen_) return;
    QMenuBar* bar = window_->menuBar();
    QRect room;
    double f = 0;
    auto fit = [&] {
        const int top = bar->isVisible() ? bar->geometry().bottom() + 1 : 0;
        room = QRect(0, top, window_->width(), window_->height() - top);
        f = std::min(room.width() * double(TwipsPerPixel) / design_.width(),
                     room.height() * double(TwipsPerPixel) / design_.height());
        // Rounding must not carry the area past the room by a pixel.
        while (f > 0.05 && (pxAt(design_.width(), f) > room.width() || pxAt(design_.height(), f) > room.height()))
            f -= 0.0005;
    };
    fit();
    // The menus grow with the table: at the largest level it reaches. Once,
    // with the room the bar leaves at that size, so the two cannot chase each other.
    int menus = Levels.front();
    for (int p : Levels)
        if (p <= f * 100 + 1e-9) menus = p;
    if (menus != menusLevel_) {
        zoomMenus(menus / 100.0);
        if (QLayout* l = window_->layout()) l->activate();
        fit();
    }
    backdrop_->setGeometry(room);
    backdrop_->stackUnder(area_);
    backdrop_->show();
    if (f > 0.05 && f != zoomOf(area_)) layOut(f);
    centreArea();
}

void Zoom::centreArea() {
    const QRect room = backdrop_->geometry();
    const QPoint at = room.topLeft() + QPoint((room.width() - area_->width()) / 2, (room.height() - area_->height()) / 2);
    if (area_->pos() != at) area_->move(at);
}

void Zoom::setFullScreen(bool on) {
    const Qt::WindowStates s = window_->windowState();
    if (on != s.testFlag(Qt::WindowFullScreen)) {
        if (on && !fullScreen_ && window_->isVisible()) normalPlace_ = window_->geometry();
        window_->setWindowState(on ? s | Qt::WindowFullScreen : s & ~Qt::WindowFullScreen);
    }
    // The check mark shows what the window is, not what was asked.
    updateActions();
}

void Zoom::followState(bool full) {
    if (full != fullScreen_) {
        fullScreen_ = full;
        QLayout* l = window_->layout();
        if (full) {
            l->setSizeConstraint(QLayout::SetDefaultConstraint);
            window_->setMinimumSize(0, 0);
            window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            fitToScreen();
        } else {
            backdrop_->hide();
            if (menusLevel_ != level_) zoomMenus(level_ / 100.0);
            layOut(level_ / 100.0);
            l->setSizeConstraint(QLayout::SetFixedSize);
            // Back at its place before, which was on the screen at this
            // level; the frame's margins are not known again yet, so a move
            // of the frame now would land beside it.
            const bool placed = normalPlace_.has_value();
            if (placed) window_->setGeometry(QRect(normalPlace_->topLeft(), l->totalSizeHint()));
            normalPlace_.reset();
            l->activate();
            if (!placed) keepOnScreen();
        }
    }
    updateActions();
}

void Zoom::keepOnScreen() {
    if (!window_->isVisible() || (window_->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))) return;
    const QScreen* s = window_->screen();
    if (!s) return;
    const QRect room = s->availableGeometry();
    const QRect frame(window_->pos(), window_->frameGeometry().size());
    // From where the user put the window, as near to it as the screen allows.
    QPoint at = userPos_.value_or(frame.topLeft());
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - frame.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - frame.height())));
    if (!userPos_) userPos_ = frame.topLeft();
    if (at != frame.topLeft()) {
        movedTo_ = at;
        window_->move(at);
    }
}

void Zoom::updateActions() {
    // A bar laid out at this level or above is at least as high as at 100 %,
    // which is all the bound in fits() needs.
    QMenuBar* bar = window_->menuBar();
    const int barHeight = bar->isVisible() && bar->height() > 0 ? bar->height() : bar->sizeHint().height();
    for (QAction* a : levels_->actions()) {
        const int p = a->data().toInt();
        a->setEnabled(!fullScreen_ && fits(p, barHeight));
        a->setChecked(p == level_);
    }
    const auto up = std::find_if(Levels.begin(), Levels.end(), [this](int p) { return p > level_; });
    in_->setEnabled(!fullScreen_ && up != Levels.end() && fits(*up, barHeight));
    out_->setEnabled(!fullScreen_ && level_ > Levels.front());
    reset_->setEnabled(!fullScreen_ && level_ != 100);
    full_->setChecked(fullScreen_);
}

bool Zoom::isZoomKey(const QKeyEvent* k) const {
    const Qt::KeyboardModifiers mods = k->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int key = k->key();
    if (key == Qt::Key_F11) return (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return mods == Qt::ControlModifier &&
           (key == Qt::Key_Plus || key == Qt::Key_Equal || key == Qt::Key_Minus || key == Qt::Key_0);
}

bool Zoom::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (watched == window_) {
        if (t == QEvent::Show) {
            // In front of the window's own key handling, which is installed after this object is made.
            qApp->removeEventFilter(this);
            qApp->installEventFilter(this);
            // The frame is known now: a level restored before may not fit with it.
            QTimer::singleShot(0, this, [this] {
                if (!fullScreen_ && !fits(level_)) {
                    int best = 100;
                    for (int p : Levels)
                        if (p < level_ && fits(p)) best = p;
                    showLevel(best);
                }
                updateActions();
            });
        } else if (t == QEvent::Resize) {
            fitToScreen();
        } else if (t == QEvent::Move) {
            // A move that is not the zoom's own is the user's (or the window system's) choice.
            if (!fullScreen_ && !(window_->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) &&
                window_->isVisible() && window_->pos() != movedTo_)
                userPos_ = window_->pos();
        } else if (t == QEvent::ScreenChangeInternal) {
            updateActions();
        }
        return false;
    }
    if (t == QEvent::WindowStateChange && event->spontaneous() && watched == window_->windowHandle()) {
        // The window system's report, asked for or not (seen here through the
        // application's filter). The widget's own state changes as soon as it
        // is asked for, whether or not a window manager does anything.
        const bool full = window_->windowHandle()->windowStates().testFlag(Qt::WindowFullScreen);
        // Laid out once the window system has delivered the change.
        QTimer::singleShot(0, this, [this, full] { followState(full); });
        return false;
    }
    if (watched == area_) {
        // The background may have changed colour: the backdrop shows it around the area.
        if (t == QEvent::Paint && fullScreen_ && backdrop_->colour() != backdrop_->painted()) backdrop_->update();
        // The window's layout puts its central widget in the top left corner.
        if ((t == QEvent::Move || t == QEvent::Resize) && fullScreen_) centreArea();
        return false;
    }
    if (t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::ShortcutOverride) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != window_) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    // The zoom keys are the zoom's alone, whether their item is enabled or not:
    // neither the press (a typed character) nor the release (the formula's
    // digit, the selection's move) reaches the window. A key the zoom took
    // keeps its release, and so does Ctrl pressed with it.
    auto claim = [this, k] {
        for (int key : {k->key(), k->modifiers().testFlag(Qt::ControlModifier) ? int(Qt::Key_Control) : 0})
            if (key && !swallow_.contains(key)) swallow_.append(key);
    };
    switch (t) {
        case QEvent::ShortcutOverride:
            // The shortcut, if any, is triggered right after this.
            shortcutKeys_ = {k->key(), k->modifiers().testFlag(Qt::ControlModifier) ? int(Qt::Key_Control) : 0};
            if (isZoomKey(k)) claim();
            return false;
        case QEvent::KeyPress:
            shortcutKeys_ = {};  // no shortcut took it
            if (isZoomKey(k)) {
                claim();
                return true;
            }
            if (swallow_.contains(k->key())) {
                if (k->isAutoRepeat()) return true;
                swallow_.removeAll(k->key());  // its release went elsewhere; this press is a new one
            }
            return false;
        case QEvent::KeyRelease:
            if (!swallow_.contains(k->key())) return false;
            if (!k->isAutoRepeat()) swallow_.removeAll(k->key());
            return true;
        default: return false;
    }
}

void Zoom::restore(int stored) {
    // The window starts at 100 %; no other number is a level.
    if (stored == 100 || std::find(Levels.begin(), Levels.end(), stored) == Levels.end()) return;
    int best = 100;
    for (int p : Levels)
        if (p <= stored && fits(p)) best = p;
    showLevel(best);
    chosen_ = stored;
}

}  // namespace velora
