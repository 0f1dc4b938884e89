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
class ClientArea : public QWidget {
    Q_OBJECT
public:
    explicit ClientArea(QWidget* parent = nullptr);
    void setBackColor(StoredColor c);
    StoredColor backColor() const { return back_; }

signals:
    void clicked();
    void mouseMoved(QPoint pos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    StoredColor back_ = 0xFFC0C0;
    bool pressed_ = false;
};

}  // namespace velora
