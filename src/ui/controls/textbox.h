// Read-only, borderless text box whose selection stays visible without the
// focus; reports clicks and double clicks.
#pragma once

#include "storedcolor.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <functional>

namespace velora {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    void setBackColor(StoredColor c);
    StoredColor backColor() const { return back_; }
    void setForeColor(StoredColor c);
    StoredColor foreColor() const { return fore_; }
    void setPlaceTw(int left, int top, int width, int height);
    // The text as the box shows it: whole when it fits, else its start and
    // an ellipsis (a selection shows the text as the line edit scrolls it).
    QString shownText() const;

signals:
    // Also from the keyboard on a read-only box: Enter, Space or Ctrl+C.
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
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent*) override;

private:
    void applyPalette();
    // Where the line edit puts its line of text.
    QRect lineRect() const;
    StoredColor back_ = 0xFFFFFF;
    StoredColor fore_ = 0;
    bool pressed_ = false;
    bool focusFrame_ = false;
    QString tipName_;  // the accessible name taken from the tooltip
};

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
