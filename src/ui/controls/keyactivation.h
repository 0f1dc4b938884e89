// Pressing a control from the keyboard. The handlers of a click give the
// focus back to the focus sink; a control pressed from the keyboard takes it
// back, so that Tab goes on from where the user is.
#pragma once

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include <functional>

namespace velora {

// Enter or Return, and Space when withSpace; no Ctrl, Alt or Meta.
bool isActivationKey(const QKeyEvent* e, bool withSpace);

// Whether a focus reason is the keyboard's (Tab, Shift+Tab, or taken back after a press).
bool isKeyboardFocus(Qt::FocusReason r);

// Runs the click, then, if it handed the focus to the focus sink and the
// control is still there, gives the focus back to the control.
void activateByKey(QWidget* control, const std::function<void()>& click);

// The dotted focus frame, inside r.
void drawFocusFrame(QPainter& p, const QRect& r);

}  // namespace velora
