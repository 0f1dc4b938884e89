#include "keys/keyrouter.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace velora {

namespace {

// The routers alive, for swallowKeyRelease (the tests make one window after another).
QList<KeyRouter*>& routers() {
    static QList<KeyRouter*> all;
    return all;
}

QList<int> chordOf(const QKeyEvent* k) {
    QList<int> keys{k->key()};
    const Qt::KeyboardModifiers m = k->modifiers();
    if (m.testFlag(Qt::ShiftModifier)) keys << Qt::Key_Shift;
    if (m.testFlag(Qt::ControlModifier)) keys << Qt::Key_Control;
    if (m.testFlag(Qt::AltModifier)) keys << Qt::Key_Alt;
    if (m.testFlag(Qt::MetaModifier)) keys << Qt::Key_Meta;
    return keys;
}

bool isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_unknown;
}

// Whether `watched` is the first receiver of a key event: the focused
// widget, or the window itself when nothing has the focus.
bool isFirstReceiver(const QWidget* watched) {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? watched == focus : watched->isWindow();
}

}  // namespace

KeyRouter::KeyRouter(QWidget* window, Handlers handlers)
    : QObject(window), window_(window), handlers_(std::move(handlers)) {
    routers().append(this);
    qApp->installEventFilter(this);
}

KeyRouter::~KeyRouter() {
    routers().removeAll(this);
    qApp->removeEventFilter(this);
}

void KeyRouter::swallowNextRelease(int key) { swallow_ = key; }

void KeyRouter::claim(const QList<int>& keys) {
    for (int key : keys)
        if (!claimed_.contains(key)) claimed_ << key;
}

void KeyRouter::shortcutSeen(const QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Sent before every press, and again to each parent that lets it pass.
        const auto* k = static_cast<const QKeyEvent*>(event);
        chord_ = chordOf(k);
        if (k->nativeScanCode()) held_.insert(k->nativeScanCode(), {k->key(), k->modifiers()});
    } else {
        // A shortcut fired, in this window or another: its keys are its own.
        claim(chord_);
        chord_.clear();
    }
}

bool KeyRouter::isWindowShortcut(const QKeyEvent* k) const {
    if (!window_ || isModifierKey(k->key())) return false;
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    // Ctrl+Shift+= arrives as Ctrl+Shift+plus where the layout puts plus on Shift.
    const QKeyCombination asPressed(mods, Qt::Key(k->key()));
    const QKeyCombination unshifted(mods & ~Qt::ShiftModifier, Qt::Key(k->key()));
    auto matches = [&](const QList<QKeySequence>& keys) {
        for (const QKeySequence& s : keys)
            if (s.count() == 1 && (s[0] == asPressed || s[0] == unshifted)) return true;
        return false;
    };
    for (const QAction* a : window_->findChildren<QAction*>())
        if (matches(a->shortcuts())) return true;
    for (const QAction* a : window_->actions())
        if (matches(a->shortcuts())) return true;
    for (const QShortcut* s : window_->findChildren<QShortcut*>())
        if (matches(s->keys())) return true;
    return false;
}

bool KeyRouter::press(const QKeyEvent* k, bool atWindow) {
    if (swallow_) {
        // The held key repeats: neither its presses nor its releases reach anyone.
        if (k->key() == *swallow_) return k->isAutoRepeat();
        swallow_.reset();
    }
    if (!atWindow) {
        // Its release may come back to the window, once this other window has closed on it.
        if (!k->isAutoRepeat() && !elsewhere_.contains(k->key())) elsewhere_ << k->key();
        return false;
    }
    chord_.clear();
    // Known by its scan code, a key released after Shift is still the key it was pressed as.
    if (k->nativeScanCode()) held_.insert(k->nativeScanCode(), {k->key(), k->modifiers()});
    // A shortcut's keys are the shortcut's whether its item is enabled or not:
    // neither the press (a typed character) nor the releases (a move, a formula
    // key, the first key that shows ruthenium) reach the window.
    if (isWindowShortcut(k)) {
        claim(chordOf(k));
        return true;
    }
    // A new press: its release is its own, wherever the last one went.
    if (!k->isAutoRepeat()) {
        claimed_.removeAll(k->key());
        elsewhere_.removeAll(k->key());
    }
    if (handlers_.ownsKeys && handlers_.ownsKeys(QApplication::focusWidget())) return false;
    if (const QString text = k->text(); !text.isEmpty() && handlers_.typed) handlers_.typed(text.at(0).unicode());
    return false;
}

bool KeyRouter::release(const QKeyEvent* k, bool atWindow) {
    Key key{k->key(), k->modifiers()};
    if (const auto it = held_.constFind(k->nativeScanCode()); k->nativeScanCode() && it != held_.cend()) {
        key = *it;
        if (!k->isAutoRepeat()) held_.erase(it);
    }
    const QList<int> names{key.key, k->key()};
    auto named = [&names](int code) { return names.contains(code); };
    if (swallow_ && named(*swallow_)) {
        if (!k->isAutoRepeat()) swallow_.reset();
        return true;
    }
    if (!atWindow) {
        if (!k->isAutoRepeat())
            for (int code : names) elsewhere_.removeAll(code);
        return false;
    }
    for (QList<int>* ledger : {&claimed_, &elsewhere_})
        for (int code : names)
            if (ledger->contains(code)) {
                if (!k->isAutoRepeat()) ledger->removeAll(code);
                return true;
            }
    if (k->isAutoRepeat()) return false;
    if (handlers_.ownsKeys && handlers_.ownsKeys(QApplication::focusWidget())) return false;
    if (handlers_.released) handlers_.released(key.key, key.modifiers);
    return false;
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (t == QEvent::ShortcutOverride || t == QEvent::Shortcut) {
        shortcutSeen(event);
        return false;
    }
    if (t != QEvent::KeyPress && t != QEvent::KeyRelease) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // A key event travels up from the focused control; it is routed once, at its first receiver.
    if (!w || !window_ || !isFirstReceiver(w)) return false;
    const bool atWindow = w->window() == window_;
    auto* k = static_cast<QKeyEvent*>(event);
    return t == QEvent::KeyPress ? press(k, atWindow) : release(k, atWindow);
}

void swallowKeyRelease(int key) {
    for (KeyRouter* r : routers()) r->swallowNextRelease(key);
}

}  // namespace velora
