// Controls of the two tests that the shared adapter does not have: an
// editable box that reports losing the focus, a check box that reports the
// mouse release, a word-wrapped message label and the television picture.
#pragma once

#include "controls/label.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSvgRenderer>

namespace velora {

// An editable text box. lostFocus is the focus moving to another control of
// the window; a menu, a message box or another window taking over is not.
class EntryBox : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryBox(QWidget* parent = nullptr);

signals:
    void lostFocus();

protected:
    void focusOutEvent(QFocusEvent*) override;
};

// A check box whose repaint waits for the mouse button's release over it.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& text, QWidget* parent = nullptr);
    void setBackColor(StoredColor c);
    void setForeColor(StoredColor c);

signals:
    void mouseUp();

protected:
    void mouseReleaseEvent(QMouseEvent*) override;
};

// A label whose caption wraps at word boundaries and may hold CR LF breaks.
class MessageLabel : public Label {
    Q_OBJECT
public:
    using Label::Label;

protected:
    void paintEvent(QPaintEvent*) override;
};

// The picture between two games, drawn from its vector file at the screen's
// density; a frame of the atom animation may be painted over its screen.
class TelevisionPicture : public Label {
    Q_OBJECT
public:
    explicit TelevisionPicture(QWidget* parent = nullptr);
    // Paints pm with its top left corner at (left, top) twips of the client
    // area; a null picture paints none.
    void setFrame(const QPixmap& pm, int leftTw, int topTw);
    bool hasFrame() const { return !frame_.isNull(); }
    const QPixmap& frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRect frameRect() const;
    QSvgRenderer svg_;
    QPixmap frame_;
    QPoint frameTw_;
};

// A picture of the resources rendered at twice its size (or the screen's density, if more).
QPixmap svgPixmap(const QString& resource, QSize size, qreal dpr);

}  // namespace velora
