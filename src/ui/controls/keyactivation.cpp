#include "controls/keyactivation.h"

#include "controls/accessible.h"

#include <QApplication>
#include <QPointer>

namespace velora {

bool isActivationKey(const QKeyEvent* e, bool withSpace) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const int k = e->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter || (withSpace && k == Qt::Key_Space);
}

bool isKeyboardFocus(Qt::FocusReason r) {
    return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason;
}

void activateByKey(QWidget* control, const std::function<void()>& click) {
    QPointer<QWidget> c(control);
    click();
    if (!c || !c->isVisible() || !c->isEnabled()) return;
    if (QWidget* f = QApplication::focusWidget(); f && isFocusSink(f) && f->window() == c->window())
        c->setFocus(Qt::ShortcutFocusReason);
}

void drawFocusFrame(QPainter& p, const QRect& r) {
    p.save();
    QPen pen(QColor(0, 0, 0));
    pen.setStyle(Qt::DotLine);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(1, 1, -2, -2));
    p.restore();
}

}  // namespace velora
