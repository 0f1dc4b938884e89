#include "window/keychords.h"

#include <QKeyEvent>

namespace velora {

namespace {

QList<int> chordOf(const QKeyEvent* k) {
    QList<int> keys{k->key()};
    const Qt::KeyboardModifiers m = k->modifiers();
    if (m.testFlag(Qt::ShiftModifier)) keys << Qt::Key_Shift;
    if (m.testFlag(Qt::ControlModifier)) keys << Qt::Key_Control;
    if (m.testFlag(Qt::AltModifier)) keys << Qt::Key_Alt;
    if (m.testFlag(Qt::MetaModifier)) keys << Qt::Key_Meta;
    return keys;
}

}  // namespace

void KeyChords::seen(const QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Sent before every press, and again to each parent that lets it pass.
        const auto* k = static_cast<const QKeyEvent*>(event);
        chord_ = chordOf(k);
        if (k->nativeScanCode()) held_.insert(k->nativeScanCode(), {k->key(), k->modifiers()});
    } else if (event->type() == QEvent::Shortcut) {
        for (int key : std::as_const(chord_))
            if (!shortcutKeys_.contains(key)) shortcutKeys_ << key;
        chord_.clear();
    }
}

void KeyChords::pressed(const QKeyEvent* k) {
    chord_.clear();
    // A new press: its release is its own, wherever the last one went.
    if (!k->isAutoRepeat()) shortcutKeys_.removeAll(k->key());
    if (k->nativeScanCode()) held_.insert(k->nativeScanCode(), {k->key(), k->modifiers()});
}

std::optional<KeyChords::Key> KeyChords::released(const QKeyEvent* k) {
    Key key{k->key(), k->modifiers()};
    if (const auto it = held_.constFind(k->nativeScanCode()); k->nativeScanCode() && it != held_.cend()) {
        key = *it;
        if (!k->isAutoRepeat()) held_.erase(it);
    }
    for (int code : {key.key, k->key()})
        if (shortcutKeys_.contains(code)) {
            if (!k->isAutoRepeat()) shortcutKeys_.removeAll(code);
            return std::nullopt;
        }
    return key;
}

}  // namespace velora
