// What a key release stands for. The window acts on releases, and a release
// is not always the key that was pressed: Shift+8 typed as "*" comes back as
// "8" when Shift goes up first, and the keys of a shortcut (Ctrl+Shift+=)
// come back one by one after the shortcut has done its work.
#pragma once

#include <QHash>
#include <QList>
#include <Qt>
#include <optional>

class QEvent;
class QKeyEvent;

namespace velora {

class KeyChords {
public:
    struct Key {
        int key = 0;
        Qt::KeyboardModifiers modifiers;
    };

    // Every ShortcutOverride and Shortcut event of the application, whoever
    // receives it: a shortcut's key and the modifiers held with it are its own.
    void seen(const QEvent* event);
    // A press that reached the window (no shortcut took it).
    void pressed(const QKeyEvent* k);
    // A release that reached the window: the key as it was pressed, or none
    // when it belongs to a shortcut.
    std::optional<Key> released(const QKeyEvent* k);

private:
    QHash<quint32, Key> held_;  // the pressed keys by scan code, where the platform gives one
    QList<int> chord_;          // the keys of the last ShortcutOverride
    QList<int> shortcutKeys_;   // keys of a shortcut that fired, until released or pressed anew
};

}  // namespace velora
