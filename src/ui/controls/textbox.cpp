#include "controls/textbox.h"
#include "controls/colors.h"

#include "controls/accessible.h"
#include "controls/keyactivation.h"
#include "controls/placement.h"
#include "controls/units.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace velora {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setFrame(false);
    setMouseTracking(true);
    setTextMargins(0, 0, 0, 0);
    applyPalette();
}

void TextBox::applyPalette() {
    QPalette p = palette();
    p.setColor(QPalette::Base, toQColor(back_));
    p.setColor(QPalette::Window, toQColor(back_));
    p.setColor(QPalette::Text, toQColor(fore_));
    // The selection stays visible when the box has no focus.
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
}

void TextBox::setBackColor(StoredColor c) {
    if (c == back_) return;
    back_ = c;
    applyPalette();
}

void TextBox::setForeColor(StoredColor c) {
    if (c == fore_) return;
    fore_ = c;
    applyPalette();
}

void TextBox::setPlaceTw(int left, int top, int width, int height) { placeTw(this, QRect(left, top, width, height)); }

void TextBox::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(e);
    emit mousePressed(e->button());
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && e->button() == Qt::LeftButton;
    pressed_ = false;
    QLineEdit::mouseReleaseEvent(e);
    emit mouseReleased(e->button());
    if (click) emit clicked();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* e) {
    pressed_ = false;
    // The toolkit would select a word here; the handlers set the selection.
    e->accept();
    if (e->button() == Qt::LeftButton) emit doubleClicked();
}

void TextBox::mouseMoveEvent(QMouseEvent* e) {
    if (e->buttons() == Qt::NoButton) {
        emit mouseMoved(e->position().toPoint());
        e->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(e);
    emit mouseMoved(e->position().toPoint());
}

void TextBox::focusInEvent(QFocusEvent* e) {
    focusFrame_ = isKeyboardFocus(e->reason());
    QLineEdit::focusInEvent(e);
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    if (isReadOnly() && (isActivationKey(e, true) || e->matches(QKeySequence::Copy))) {
        e->accept();
        activateByKey(this, [this] { emit clicked(); });
        return;
    }
    QLineEdit::keyPressEvent(e);
}

QRect TextBox::lineRect() const {
    // As QLineEdit lays out its single line: the contents without the text
    // margins, 2 pixels in from the sides, centred vertically.
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).marginsRemoved(textMargins());
    const int h = fontMetrics().height();
    return QRect(r.x() + 2, r.y() + (r.height() - h + 1) / 2, r.width() - 4, h);
}

QString TextBox::shownText() const {
    const QString t = text();
    if (t.isEmpty() || hasSelectedText()) return t;
    const int room = lineRect().width();
    // The line edit scrolls once the text and its cursor pass the room.
    if (qRound(QFontMetricsF(font()).horizontalAdvance(t)) + 1 <= room) return t;
    return fontMetrics().elidedText(t, Qt::ElideRight, room);
}

void TextBox::paintEvent(QPaintEvent* e) {
    // Too long a text would show its end, the line edit scrolling to the
    // cursor; the start with an ellipsis reads better (a huge Mr).
    const QString shown = shownText();
    if (shown == text()) {
        QLineEdit::paintEvent(e);
    } else {
        QPainter p(this);
        QStyleOptionFrame opt;
        initStyleOption(&opt);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
        p.setPen(palette().color(QPalette::Text));
        p.setFont(font());
        p.drawText(lineRect(), int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine, shown);
    }
    if (focusFrame_ && hasFocus()) {
        QPainter p(this);
        drawFocusFrame(p, rect());
    }
}

bool TextBox::event(QEvent* e) {
    // A cut text shows whole under the pointer, unless the box has a
    // tooltip of its own.
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty() && shownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
        return true;
    }
    // Without a name of its own the box is called by its tooltip.
    if (e->type() == QEvent::ToolTipChange && (accessibleName().isEmpty() || accessibleName() == tipName_)) {
        tipName_ = accessibleTip(this);
        setAccessibleName(tipName_);
    }
    return QLineEdit::event(e);
}

void TextBox::focusOutEvent(QFocusEvent* e) {
    focusFrame_ = false;
    // Keep the selection when the focus moves away.
    const int start = selectionStart();
    const int length = selectedText().size();
    QLineEdit::focusOutEvent(e);
    if (start >= 0 && length > 0) setSelection(start, length);
}

Button::Button(QWidget* parent) : QAbstractButton(parent) {
    setMouseTracking(true);
    // The keyboard reaches it with Tab; a click leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ArrowCursor);
}

void Button::setBackColor(StoredColor c) {
    if (c == back_) return;
    back_ = c;
    update();
}

void Button::setForeColor(StoredColor c) {
    if (c == fore_) return;
    fore_ = c;
    update();
}

void Button::setPlaceTw(int left, int top, int width, int height) { placeTw(this, QRect(left, top, width, height)); }

void Button::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const QColor face = toQColor(back_);
    const bool sunken = isDown();
    p.fillRect(r, face);
    // Raised (or, while pressed, sunken) 3-D edge.
    const QColor light = face.lighter(150), dark = face.darker(170);
    const QColor tl = sunken ? dark : light, br = sunken ? light : dark;
    p.setPen(tl);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(br);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(QColor(0, 0, 0));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(isEnabled() ? toQColor(fore_) : palette().color(QPalette::Disabled, QPalette::ButtonText));
    p.setFont(font());
    p.drawText(r.translated(sunken ? 1 : 0, sunken ? 1 : 0), Qt::AlignCenter | Qt::TextSingleLine, text());
    if (hasFocus()) drawFocusFrame(p, r.adjusted(2, 2, -2, -2));
}

void Button::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved(e->position().toPoint());
    QAbstractButton::mouseMoveEvent(e);
    // The movement was the button's, pressed or not: the background must not see it too.
    e->accept();
}

void Button::keyClick(const std::function<void()>& press) { activateByKey(this, press); }

void Button::keyPressEvent(QKeyEvent* e) {
    const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        e->accept();
        keyClick([this] { click(); });
        return;
    }
    // Where Space is a key of its own, it goes on to the window.
    if (e->key() == Qt::Key_Space && !spaceActivates_) {
        e->ignore();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void Button::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space && !spaceActivates_) {
        e->ignore();
        return;
    }
    // Qt clicks on the release of Space.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && isDown()) {
        keyClick([this, e] { QAbstractButton::keyReleaseEvent(e); });
        return;
    }
    QAbstractButton::keyReleaseEvent(e);
}

}  // namespace velora
