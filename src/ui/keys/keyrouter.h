// The one way in for the main window's keys. Every key event of the
// application passes here first, and here alone it is decided whether a
// press is a typed character of the window and a release a key of the
// window. A release is not always the key that was pressed: Shift+8 typed
// as "*" comes back as "8" when Shift goes up first; the keys of a shortcut
// (Ctrl+Shift+=) come back one by one after the shortcut has done its work,
// or after it did nothing because its item was disabled; the key that closed
// a message box comes back to the window the box leaves behind.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <Qt>
#include <functional>
#include <optional>

class QEvent;
class QKeyEvent;
class QWidget;

namespace velora {

class KeyRouter : public QObject {
public:
    struct Handlers {
        // A press with text, at the window (the character's code).
        std::function<void(int c)> typed;
        // A release, at the window, with the key and modifiers its press had.
        std::function<void(int key, Qt::KeyboardModifiers modifiers)> released;
        // Whether a focused control takes its keys for itself alone (the find field).
        std::function<bool(const QWidget* focus)> ownsKeys;
    };

    // Filters the application's events for the keys of `window`.
    KeyRouter(QWidget* window, Handlers handlers);
    ~KeyRouter() override;

    // The next release of `key` reaches no one, and until then its repeats
    // neither; a press of another key first cancels this, so a release never
    // goes missing for a key pressed later.
    void swallowNextRelease(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Key {
        int key = 0;
        Qt::KeyboardModifiers modifiers;
    };
    bool press(const QKeyEvent* k, bool atWindow);
    bool release(const QKeyEvent* k, bool atWindow);
    void shortcutSeen(const QEvent* event);
    // Whether the press is the key sequence of one of the window's items or
    // shortcuts, enabled or not.
    bool isWindowShortcut(const QKeyEvent* k) const;
    void claim(const QList<int>& keys);

    QPointer<QWidget> window_;
    Handlers handlers_;
    QHash<quint32, Key> held_;  // the pressed keys by scan code, where the platform gives one
    QList<int> chord_;          // the keys of the last ShortcutOverride
    QList<int> claimed_;        // keys of a shortcut, until released or pressed anew
    QList<int> elsewhere_;      // keys pressed in another window, until released
    std::optional<int> swallow_;
};

// The next release of `key` reaches no window's handler (see
// KeyRouter::swallowNextRelease): for a part that closes on a key press
// and moves the focus.
void swallowKeyRelease(int key);

}  // namespace velora
