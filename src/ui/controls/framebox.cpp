#include "controls/framebox.h"
#include "controls/colors.h"

#include <QMouseEvent>
#include <QPainter>

namespace velora {

FrameBox::FrameBox(QWidget* parent) : Label(parent) {}

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    if (!transparent()) p.fillRect(r, toQColor(backColor()));
    const QFontMetrics fm(font());
    const int mid = fm.height() / 2;
    const QRect box = r.adjusted(0, mid, -1, -1);
    // Etched border: a dark line with a light one inside.
    p.setPen(QColor(128, 128, 128));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(QColor(255, 255, 255));
    p.drawRect(box.adjusted(1, 1, 0, 0));
    if (!caption().isEmpty()) {
        const int w = fm.horizontalAdvance(caption()) + 4;
        const QRect title(6, 0, w, fm.height());
        if (!transparent()) p.fillRect(title, toQColor(backColor()));
        p.setPen(toQColor(foreColor()));
        p.setFont(font());
        p.drawText(title, Qt::AlignCenter, caption());
    }
}

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::setBackColor(StoredColor c) {
    if (c == back_) return;
    back_ = c;
    update();
}

void ClientArea::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), toQColor(back_));
}

void ClientArea::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void ClientArea::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && e->button() == Qt::LeftButton;
    pressed_ = false;
    e->accept();
    if (click) emit clicked();
}

void ClientArea::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved(e->position().toPoint());
    e->accept();
}

}  // namespace velora
