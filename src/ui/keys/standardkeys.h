// The keys of a command: the program's own, then those the platform gives
// the same command (QKeySequence's standard keys), each once.
#pragma once

#include <QKeySequence>
#include <QList>

namespace velora {

inline QList<QKeySequence> withStandardKeys(QList<QKeySequence> own, QKeySequence::StandardKey command) {
    for (const QKeySequence& k : QKeySequence::keyBindings(command))
        if (!k.isEmpty() && !own.contains(k)) own.append(k);
    return own;
}

}  // namespace velora
