// A frame with a caption in its top border, as the clipboard panel uses.
#pragma once

#include "controls/label.h"

namespace velora {

class FrameBox : public Label {
    Q_OBJECT
public:
    explicit FrameBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

// The window's client area: paints the window colour and reports clicks and
// pointer movements that reach no control.
class Pozadi : public QWidget {
    Q_OBJECT
public:
    explicit Pozadi(QWidget* parent = nullptr);
    void setBackColor(Barva c);
    Barva backColor() const { return back_; }

signals:
    void clicked();
    void mouseMoved(QPoint pos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    Barva back_ = 0xFFC0C0;
    bool pressed_ = false;
};

}  // namespace velora
