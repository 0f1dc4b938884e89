#include "window/keyrelease.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace velora {

namespace {

class ReleaseSwallower : public QObject {
public:
    explicit ReleaseSwallower(int key) : QObject(QCoreApplication::instance()), key_(key) {
        // Filters installed later run first: this one sees the release before the window's.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (done_ || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != key_) {
            if (e->type() == QEvent::KeyPress) finish();
            return false;
        }
        if (e->type() == QEvent::KeyRelease && !k->isAutoRepeat()) {
            finish();
            return true;
        }
        // The held key repeats: neither its presses nor its releases reach anyone.
        return k->isAutoRepeat();
    }

private:
    void finish() {
        done_ = true;
        deleteLater();
    }

    int key_;
    bool done_ = false;
};

}  // namespace

void swallowKeyRelease(int key) {
    if (QCoreApplication::instance()) new ReleaseSwallower(key);
}

}  // namespace velora
