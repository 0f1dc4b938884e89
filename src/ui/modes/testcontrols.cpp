#include "modes/testcontrols.h"

#include "controls/colors.h"
#include "controls/placement.h"
#include "controls/steadypaint.h"
#include "controls/units.h"

#include <QApplication>

#include <QFocusEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

#include <cmath>

namespace velora {

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {}

void EntryBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) emit lostFocus();
}

namespace {

// The application's style with the check box's indicator and the gap after
// it as large as the box's font is against its size at 100 %: the zoom
// grows the mark with the text.
class ZoomedIndicatorStyle : public QProxyStyle {
public:
    ZoomedIndicatorStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        const int base = QProxyStyle::pixelMetric(m, o, w);
        if (!w || (m != PM_IndicatorWidth && m != PM_IndicatorHeight && m != PM_CheckBoxLabelSpacing)) return base;
        const double at100 = pointSizeOf(w);
        const double factor = at100 > 0 ? w->font().pointSizeF() / at100 : zoomOf(w);
        return factor > 0 ? int(std::lround(base * factor)) : base;
    }
};

QStyle* zoomedIndicatorStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new ZoomedIndicatorStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

}  // namespace

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    // Buttons fill with the button colour; this one stands on the window.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    setStyle(zoomedIndicatorStyle());
}

void CheckBox::setBackColor(StoredColor c) {
    QPalette p = palette();
    if (p.color(QPalette::Window) == toQColor(c)) return;
    p.setColor(QPalette::Window, toQColor(c));
    setPalette(p);
}

void CheckBox::setForeColor(StoredColor c) {
    QPalette p = palette();
    if (p.color(QPalette::WindowText) == toQColor(c)) return;
    p.setColor(QPalette::WindowText, toQColor(c));
    setPalette(p);
}

void CheckBox::mouseReleaseEvent(QMouseEvent* e) {
    QCheckBox::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) emit mouseUp();
}

void MessageLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!transparent()) p.fillRect(rect(), toQColor(backColor()));
    if (caption().isEmpty()) return;
    QString t = caption();
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    p.setPen(toQColor(foreColor()));
    p.setFont(font());
    p.drawText(rect(), int(alignment()) | Qt::AlignTop | Qt::TextWordWrap, t);
}

TelevisionPicture::TelevisionPicture(QWidget* parent) : Label(parent), svg_(QStringLiteral(":/quiz/televize.svg")) {}

void TelevisionPicture::setFrame(const QPixmap& pm, int leftTw, int topTw) {
    if (pm.isNull() && frame_.isNull()) return;
    const QRect before = frameRect();
    frame_ = pm;
    frameTw_ = QPoint(leftTw, topTw);
    update(before.united(frameRect()));
}

QRect TelevisionPicture::frameRect() const {
    if (frame_.isNull()) return {};
    const QPoint at = rectAt(QRect(frameTw_, QSize()), zoomOf(this)).topLeft() - pos();
    return QRect(at, frame_.deviceIndependentSize().toSize());
}

void TelevisionPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (svg_.isValid()) svg_.render(&p, QRectF(rect()));
    // A picture or a print shows the screen without the animation's passing frame.
    if (!frame_.isNull() && !SteadyPaint::active()) p.drawPixmap(frameRect().topLeft(), frame_);
}

QPixmap svgPixmap(const QString& resource, QSize size, qreal dpr) {
    dpr = std::max<qreal>(dpr, 2.0);
    QSvgRenderer r(resource);
    QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    if (r.isValid()) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        r.render(&p);
    }
    img.setDevicePixelRatio(dpr);
    return QPixmap::fromImage(img);
}

}  // namespace velora
