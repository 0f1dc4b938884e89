/*
 * Adds to Qt's edit box, check box and the shared label the signals and painting the tests need.
 * Places come in twips and are converted to pixels here, and colours go through qbarva. Televize
 * draws its vector picture first and then the frame handed to setSnimek, which svgPixmap can
 * supply.
 */
#include "quiz/ovladace.h"

#include "window/controls/twips.h"

#include <QFocusEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace velora {

VstupniPole::VstupniPole(QWidget* parent) : QLineEdit(parent) {}

void VstupniPole::setPlaceTw(int left, int top, int width, int height) {
    setGeometry(rectTw(left, top, width, height));
}

void VstupniPole::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) emit lostFocus();
}

ZaskrtavaciPole::ZaskrtavaciPole(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    // Buttons fill with the button colour; this one stands on the window.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

void ZaskrtavaciPole::setPlaceTw(int left, int top, int width, int height) {
    setGeometry(rectTw(left, top, width, height));
}

void ZaskrtavaciPole::setBackColor(Barva c) {
    QPalette p = palette();
    // Setting an equal colour ends here, which spares a palette change and the repaint it brings.
    if (p.color(QPalette::Window) == qbarva(c)) return;
    p.setColor(QPalette::Window, qbarva(c));
    setPalette(p);
}

void ZaskrtavaciPole::setForeColor(Barva c) {
    QPalette p = palette();
    if (p.color(QPalette::WindowText) == qbarva(c)) return;
    p.setColor(QPalette::WindowText, qbarva(c));
    setPalette(p);
}

void ZaskrtavaciPole::mouseReleaseEvent(QMouseEvent* e) {
    QCheckBox::mouseReleaseEvent(e);
    // The base class goes first, so a receiver already finds the new check state.
    if (e->button() == Qt::LeftButton) emit mouseUp();
}

void ZpravaLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!transparent()) p.fillRect(rect(), qbarva(backColor()));
    if (caption().isEmpty()) return;
    QString t = caption();
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    p.setPen(qbarva(foreColor()));
    p.setFont(font());
    p.drawText(rect(), int(alignment()) | Qt::AlignTop | Qt::TextWordWrap, t);
}

Televize::Televize(QWidget* parent) : Label(parent), svg_(QStringLiteral(":/quiz/televize.svg")) {}

void Televize::setSnimek(const QPixmap& pm, int leftTw, int topTw) {
    if (pm.isNull() && snimek_.isNull()) return;
    // Taken before the members change, since snimekRect reads them; the union then repaints both
    // the old frame's place and the new one's.
    const QRect pred = snimekRect();
    snimek_ = pm;
    snimekTw_ = QPoint(leftTw, topTw);
    update(pred.united(snimekRect()));
}

QRect Televize::snimekRect() const {
    if (snimek_.isNull()) return {};
    // Client coordinates become the picture's own by subtracting pos(): a frame at 4350 twips in a
    // picture at 3740 lies about 610 twips from its left edge.
    const QPoint at = pointTw(snimekTw_.x(), snimekTw_.y()) - pos();
    return QRect(at, snimek_.deviceIndependentSize().toSize());
}

void Televize::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (svg_.isValid()) svg_.render(&p, QRectF(rect()));
    if (!snimek_.isNull()) p.drawPixmap(snimekRect().topLeft(), snimek_);
}

QPixmap svgPixmap(const QString& resource, QSize size, qreal dpr) {
    // At density 1 a 32 x 28 picture is rendered as 64 x 56 pixels; the ratio set on the image
    // below keeps its drawn size at 32 x 28.
    dpr = std::max<qreal>(dpr, 2.0);
    QSvgRenderer r(resource);
    QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    // An unreadable resource yields a fully transparent picture of the same size.
    if (r.isValid()) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        r.render(&p);
    }
    img.setDevicePixelRatio(dpr);
    return QPixmap::fromImage(img);
}

}  // namespace velora
