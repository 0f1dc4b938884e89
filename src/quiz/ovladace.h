// Controls of the two tests that the shared adapter does not have: an
// editable box that reports losing the focus, a check box that reports the
// mouse release, a word-wrapped message label and the television picture.
#pragma once

#include "window/controls/label.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSvgRenderer>

namespace velora {

// An editable text box. lostFocus is the focus moving to another control of
// the window; a menu, a message box or another window taking over is not.
class VstupniPole : public QLineEdit {
    Q_OBJECT
public:
    explicit VstupniPole(QWidget* parent = nullptr);
    void setPlaceTw(int left, int top, int width, int height);

signals:
    void lostFocus();

protected:
    void focusOutEvent(QFocusEvent*) override;
};

// A check box whose repaint waits for the mouse button's release over it.
class ZaskrtavaciPole : public QCheckBox {
    Q_OBJECT
public:
    explicit ZaskrtavaciPole(const QString& text, QWidget* parent = nullptr);
    void setPlaceTw(int left, int top, int width, int height);
    void setBackColor(Barva c);
    void setForeColor(Barva c);

signals:
    void mouseUp();

protected:
    void mouseReleaseEvent(QMouseEvent*) override;
};

// A label whose caption wraps at word boundaries and may hold CR LF breaks.
class ZpravaLabel : public Label {
    Q_OBJECT
public:
    using Label::Label;

protected:
    void paintEvent(QPaintEvent*) override;
};

// The picture between two games, drawn from its vector file at the screen's
// density; a frame of the atom animation may be painted over its screen.
class Televize : public Label {
    Q_OBJECT
public:
    explicit Televize(QWidget* parent = nullptr);
    // Paints pm with its top left corner at (left, top) twips of the client
    // area; a null picture paints none.
    void setSnimek(const QPixmap& pm, int leftTw, int topTw);
    bool maSnimek() const { return !snimek_.isNull(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRect snimekRect() const;
    QSvgRenderer svg_;
    QPixmap snimek_;
    QPoint snimekTw_;
};

// A picture of the resources rendered at twice its size (or the screen's density, if more).
QPixmap svgPixmap(const QString& resource, QSize size, qreal dpr);

}  // namespace velora
