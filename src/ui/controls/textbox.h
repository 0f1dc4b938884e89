// Read-only, borderless text box whose selection stays visible without the
// focus; reports clicks and double clicks. It paints its text as a frameless
// read-only line edit would, pixel for pixel, without being one: a line edit
// costs far more to make and lay out, and the first window shows eight of
// them. A real line edit is made only for the context menu (Copy, Select
// All), while that menu is open.
#pragma once

#include "storedcolor.h"

#include <QAbstractButton>
#include <QWidget>
#include <functional>
#include <optional>

class QAccessibleInterface;
class QTextLayout;

namespace velora {

class TextBox : public QWidget {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment a);
    // The box is never edited; it says so to assistive technology.
    bool isReadOnly() const { return true; }

    // One selection, in characters, as a line edit keeps it.
    void setSelection(int start, int length);
    void selectAll() { setSelection(0, int(text_.size())); }
    void deselect() { setSelection(0, 0); }
    bool hasSelectedText() const { return selLength_ > 0; }
    QString selectedText() const { return text_.mid(selStart_, selLength_); }
    // -1 without a selection.
    int selectionStart() const { return hasSelectedText() ? selStart_ : -1; }
    // The box shows its text from the start; the cursor is not drawn.
    void setCursorPosition(int) {}

    void setBackColor(StoredColor c);
    StoredColor backColor() const { return back_; }
    void setForeColor(StoredColor c);
    StoredColor foreColor() const { return fore_; }
    void setPlaceTw(int left, int top, int width, int height);
    // The text as the box shows it: whole when it fits, else its start and
    // an ellipsis (a selection shows the text whole).
    QString shownText() const;

signals:
    // Also from the keyboard: Enter, Space or Ctrl+C.
    void clicked();
    void doubleClicked();
    void mouseMoved(QPoint pos);
    void mousePressed(Qt::MouseButton button);
    void mouseReleased(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent*) override;

private:
    // Where a line edit puts its line of text.
    QRect lineRect() const;
    // How far left of the line's start the text begins when it fits (a
    // line edit's horizontal scroll), or nothing when it does not fit.
    std::optional<int> fittingScroll() const;
    void layOut(QTextLayout& layout) const;
    // The character position under x (in the box's pixels).
    int positionAt(int x) const;

    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    int selStart_ = 0;
    int selLength_ = 0;
    int anchor_ = -1;  // where a drag with the left button began
    StoredColor back_ = 0xFFFFFF;
    StoredColor fore_ = 0;
    bool pressed_ = false;
    bool focusFrame_ = false;
    QString tipName_;  // the accessible name taken from the tooltip
};

// The interface of a TextBox for assistive technology; nullptr for anything else.
QAccessibleInterface* textBoxAccessible(QObject* o);

// Command button whose face shows its back colour. Qt gives it its
// keyboard activation (Space; Enter is added) and its accessibility.
class Button : public QAbstractButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);
    void setCaption(const QString& text) { setText(text); }
    QString caption() const { return text(); }
    void setBackColor(StoredColor c);
    StoredColor backColor() const { return back_; }
    void setForeColor(StoredColor c);
    StoredColor foreColor() const { return fore_; }
    void setPlaceTw(int left, int top, int width, int height);
    QSize sizeHint() const override { return size(); }
    // Whether Space presses the focused button as Enter does (not where
    // Space is a key of its own).
    void setSpaceActivates(bool on) { spaceActivates_ = on; }

signals:
    void mouseMoved(QPoint pos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;

private:
    // Runs a press from the keyboard; the focus comes back from the focus sink.
    void keyClick(const std::function<void()>& press);

    StoredColor back_ = 0xC0C0C0;
    StoredColor fore_ = 0;
    bool spaceActivates_ = true;
};

}  // namespace velora
