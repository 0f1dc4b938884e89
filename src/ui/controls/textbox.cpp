#include "controls/textbox.h"
#include "controls/colors.h"

#include "controls/accessible.h"
#include "controls/keyactivation.h"
#include "controls/placement.h"
#include "controls/units.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace velora {

TextBox::TextBox(QWidget* parent) : QWidget(parent) {
    // As a line edit: the keyboard reaches it by Tab and by a click, the
    // pointer is a text cursor over it.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setMouseTracking(true);
    installAccessibility();
}

void TextBox::setBackColor(StoredColor c) {
    if (c == back_) return;
    back_ = c;
    update();
}

void TextBox::setForeColor(StoredColor c) {
    if (c == fore_) return;
    fore_ = c;
    update();
}

void TextBox::setPlaceTw(int left, int top, int width, int height) { placeTw(this, QRect(left, top, width, height)); }

void TextBox::setText(const QString& text) {
    if (text == text_) return;
    const QString before = text_;
    text_ = text;
    selStart_ = selLength_ = 0;
    anchor_ = -1;
    update();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, before, text_);
        QAccessible::updateAccessibility(&changed);
    }
}

void TextBox::setAlignment(Qt::Alignment a) {
    if (a == alignment_) return;
    alignment_ = a;
    update();
}

void TextBox::setSelection(int start, int length) {
    const int size = int(text_.size());
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    if (length == 0) start = 0;
    if (start == selStart_ && length == selLength_) return;
    selStart_ = start;
    selLength_ = length;
    update();
}

void TextBox::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    if (pressed_) {
        anchor_ = positionAt(e->position().toPoint().x());
        deselect();
    }
    e->accept();
    emit mousePressed(e->button());
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && e->button() == Qt::LeftButton;
    pressed_ = false;
    if (e->button() == Qt::LeftButton) anchor_ = -1;
    e->accept();
    emit mouseReleased(e->button());
    if (click) emit clicked();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* e) {
    pressed_ = false;
    anchor_ = -1;
    // The toolkit would select a word here; the handlers set the selection.
    e->accept();
    if (e->button() == Qt::LeftButton) emit doubleClicked();
}

void TextBox::mouseMoveEvent(QMouseEvent* e) {
    if ((e->buttons() & Qt::LeftButton) && anchor_ >= 0) {
        const int at = positionAt(e->position().toPoint().x());
        setSelection(std::min(anchor_, at), std::abs(at - anchor_));
    }
    e->accept();
    emit mouseMoved(e->position().toPoint());
}

void TextBox::focusInEvent(QFocusEvent* e) {
    focusFrame_ = isKeyboardFocus(e->reason());
    // Reached by the keyboard, a line edit selects its whole text.
    const Qt::FocusReason r = e->reason();
    if ((r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason) && !hasSelectedText())
        selectAll();
    update();
    QWidget::focusInEvent(e);
}

void TextBox::focusOutEvent(QFocusEvent* e) {
    // The selection stays when the focus moves away.
    focusFrame_ = false;
    update();
    QWidget::focusOutEvent(e);
}

namespace {

// The keys a read-only line edit keeps from the window's shortcuts: those
// that move its cursor or select. It uses them all (they go no further)
// except the moves to the document's start and end.
bool isDocumentKey(const QKeyEvent* e) {
    return e->matches(QKeySequence::MoveToStartOfDocument) || e->matches(QKeySequence::MoveToEndOfDocument) ||
           e->matches(QKeySequence::SelectStartOfDocument) || e->matches(QKeySequence::SelectEndOfDocument);
}

bool isCursorKey(const QKeyEvent* e) {
    for (QKeySequence::StandardKey k :
         {QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord, QKeySequence::SelectNextWord,
          QKeySequence::SelectPreviousWord})
        if (e->matches(k)) return true;
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    if (m != Qt::NoModifier && m != Qt::ShiftModifier) return false;
    switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End: return true;
        default: return false;
    }
}

bool isOwnKey(const QKeyEvent* e) {
    return e->matches(QKeySequence::Copy) || e->matches(QKeySequence::SelectAll) || isCursorKey(e) ||
           isDocumentKey(e);
}

}  // namespace

void TextBox::keyPressEvent(QKeyEvent* e) {
    if (isActivationKey(e, true) || e->matches(QKeySequence::Copy)) {
        e->accept();
        activateByKey(this, [this] { emit clicked(); });
        return;
    }
    if (e->matches(QKeySequence::SelectAll)) {
        selectAll();
        e->accept();
        return;
    }
    if (isCursorKey(e)) {
        // The cursor moves in a line edit; the selection goes.
        deselect();
        e->accept();
        return;
    }
    // Typed characters and every other key go on to the window.
    e->ignore();
}

void TextBox::contextMenuEvent(QContextMenuEvent* e) {
    // The toolkit's own menu (Copy, Select All) works on a real line edit,
    // made for the menu with this box's text and selection.
    auto* editor = new QLineEdit(text_, this);
    editor->hide();
    editor->setReadOnly(true);
    editor->setAccessibleName(accessibleName());
    if (hasSelectedText()) editor->setSelection(selStart_, selLength_);
    // The menu hides before it runs the item chosen: the box follows the
    // line edit's selection (Select All) while the menu lives.
    connect(editor, &QLineEdit::selectionChanged, this, [this, editor] {
        setSelection(editor->selectionStart(), int(editor->selectedText().size()));
    });
    QMenu* menu = editor->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &QObject::destroyed, editor, &QObject::deleteLater);
    menu->popup(e->globalPos());
    e->accept();
}

QRect TextBox::lineRect() const {
    // As a frameless line edit lays out its single line: 2 pixels in from
    // the sides, centred vertically.
    const QRect r = rect();
    const int h = fontMetrics().height();
    return QRect(r.x() + 2, r.y() + (r.height() - h + 1) / 2, r.width() - 4, h);
}

void TextBox::layOut(QTextLayout& layout) const {
    layout.setText(text_);
    layout.setFont(font());
    QTextOption option = layout.textOption();
    option.setTextDirection(layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

std::optional<int> TextBox::fittingScroll() const {
    const int room = lineRect().width();
    // The text and the cursor's pixel.
    const int used = qRound(QFontMetricsF(font()).horizontalAdvance(text_)) + 1;
    if (used > room) return std::nullopt;
    const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment_) & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignRight) return used - room + 1;
    if (a & Qt::AlignHCenter) return (used - room) / 2;
    return 0;
}

int TextBox::positionAt(int x) const {
    if (text_.isEmpty()) return 0;
    QTextLayout layout;
    layOut(layout);
    const int start = lineRect().x() - fittingScroll().value_or(0);
    return layout.lineAt(0).xToCursor(x - start);
}

QString TextBox::shownText() const {
    if (text_.isEmpty() || hasSelectedText() || fittingScroll()) return text_;
    return fontMetrics().elidedText(text_, Qt::ElideRight, lineRect().width());
}

void TextBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A frameless line edit's panel: its base colour edge to edge.
    // The colours are the box's own, not a palette of its own: setting one
    // costs more than the box's whole paint.
    p.fillRect(rect(), toQColor(back_));
    const QRect line = lineRect();
    p.setPen(toQColor(fore_));
    p.setFont(font());
    if (!text_.isEmpty()) {
        const std::optional<int> scroll = fittingScroll();
        if (!scroll && !hasSelectedText()) {
            // Too long a text would show its end, the line edit scrolling to
            // the cursor; the start with an ellipsis reads better (a huge Mr).
            p.drawText(line, int(alignment_ & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine,
                       shownText());
        } else {
            QTextLayout layout;
            layOut(layout);
            const QTextLine l = layout.lineAt(0);
            const QPoint topLeft = line.topLeft() - QPoint(scroll.value_or(0), qRound(l.ascent()) - fontMetrics().ascent());
            QList<QTextLayout::FormatRange> selections;
            if (hasSelectedText()) {
                QTextLayout::FormatRange range;
                range.start = selStart_;
                range.length = selLength_;
                // The selection shows as when the window is active, also when it is not.
                range.format.setBackground(palette().brush(QPalette::Active, QPalette::Highlight));
                range.format.setForeground(palette().brush(QPalette::Active, QPalette::HighlightedText));
                selections.append(range);
            }
            p.setClipRect(rect());
            layout.draw(&p, topLeft, selections, QRectF(rect()));
        }
    }
    if (focusFrame_ && hasFocus()) drawFocusFrame(p, rect());
}

bool TextBox::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::ShortcutOverride:
            // As a line edit, the box keeps its own keys from the window's shortcuts.
            if (isOwnKey(static_cast<QKeyEvent*>(e))) {
                e->accept();
                return true;
            }
            break;
        case QEvent::ToolTip:
            // A cut text shows whole under the pointer, unless the box has a
            // tooltip of its own.
            if (toolTip().isEmpty() && shownText() != text_) {
                QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text_, this);
                return true;
            }
            break;
        case QEvent::ToolTipChange:
            // Without a name of its own the box is called by its tooltip.
            if (accessibleName().isEmpty() || accessibleName() == tipName_) {
                tipName_ = accessibleTip(this);
                setAccessibleName(tipName_);
            }
            break;
        default: break;
    }
    return QWidget::event(e);
}

namespace {

// A read-only editable text, as assistive technology knows a line edit.
class TextBoxAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit TextBoxAccessible(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}
    TextBox* box() const { return static_cast<TextBox*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return box()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }
    QString text(int start, int end) const override { return box()->text().mid(start, end - start); }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = box()->hasSelectedText() ? box()->selectionStart() : 0;
        *endOffset = *startOffset + int(box()->selectedText().size());
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
};

}  // namespace

QAccessibleInterface* textBoxAccessible(QObject* o) {
    if (auto* t = qobject_cast<TextBox*>(o)) return new TextBoxAccessible(t);
    return nullptr;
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
