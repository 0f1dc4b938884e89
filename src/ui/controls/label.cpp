#include "controls/label.h"
#include "controls/colors.h"

#include "controls/accessible.h"
#include "controls/fontfamily.h"
#include "controls/keyactivation.h"
#include "controls/picture.h"
#include "controls/placement.h"
#include "controls/units.h"

#include <QAccessible>
#include <QMetaMethod>

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velora {

void drawBorder(QPainter& p, const QRect& r, double zoom) {
    // Whole device pixels, the same on all four sides at any scale: the
    // screen's, or that of an image or page the window is painted onto.
    const qreal dpr = std::sqrt(std::abs(p.deviceTransform().determinant()));
    // The zoom widens it too: 2 device pixels from 200 %.
    const qreal devicePixels = std::max(1.0, std::floor(dpr * zoom + 1e-6));
    // On the screen (device pixels moved by whole pixels, no smoothing) the
    // frame is four filled bands, the pixels the stroke would cover: a
    // stroked rectangle costs as much as drawing a caption. Pages and
    // vector files keep the stroke.
    const QTransform& t = p.deviceTransform();
    if (p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster && t.type() <= QTransform::TxTranslate &&
        t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy()) && !p.testRenderHint(QPainter::Antialiasing)) {
        const int w = int(devicePixels);
        const QColor black(0, 0, 0);
        if (r.width() <= 2 * w || r.height() <= 2 * w) {
            p.fillRect(r, black);
            return;
        }
        p.fillRect(QRect(r.left(), r.top(), r.width(), w), black);
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), black);
        p.fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), black);
        p.fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), black);
        return;
    }
    // Given in logical units: a page shown smaller (a print preview) shows it thinner.
    QPen pen(QColor(0, 0, 0), devicePixels / dpr);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const qreal in = pen.widthF() / 2;
    p.drawRect(QRectF(r).adjusted(in, in, -in, -in));
}

Label::Label(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    installAccessibility();
}

void Label::setCaption(const QString& text) {
    if (text == caption_) return;
    const QString before = caption_;
    caption_ = text;
    // The accessible name and text follow the caption.
    if (QAccessible::isActive()) announceCaption(this, before);
    update();
}

void Label::setBackColor(StoredColor c) {
    if (c == back_) return;
    back_ = c;
    if (!transparent_) update();
}

void Label::setForeColor(StoredColor c) {
    if (c == fore_) return;
    fore_ = c;
    update();
}

void Label::setTransparent(bool on) {
    if (on == transparent_) return;
    transparent_ = on;
    update();
}

void Label::setBorder(bool on) {
    if (on == border_) return;
    border_ = on;
    update();
}

void Label::setAlignment(Qt::Alignment a) {
    if (a == align_) return;
    align_ = a;
    update();
}

void Label::setFontFace(const QString& face, double pointSize, bool bold, bool italic) {
    QFont f(installedFamily(face));
    if (pointSize > 0) f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    setFontPt(this, f);
}

void Label::setPictureFile(const QString& svgFile) {
    pictureFile_ = svgFile;
    renderPictureFile();
}

void Label::renderPictureFile() {
    if (pictureFile_.isEmpty()) return;
    picture_ = svgPicture(pictureFile_, size(), devicePixelRatioF());
    update();
}

void Label::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!pictureFile_.isEmpty() && picture_.deviceIndependentSize() != QSizeF(size())) renderPictureFile();
}

void Label::setPlaceTw(int left, int top, int width, int height) { placeTw(this, QRect(left, top, width, height)); }

void Label::setLeftTw(int left) { placeTw(this, currentPlaceTw(this).translated(left - currentPlaceTw(this).x(), 0)); }
void Label::setTopTw(int top) { placeTw(this, currentPlaceTw(this).translated(0, top - currentPlaceTw(this).y())); }
void Label::setHeightTw(int height) {
    QRect r = currentPlaceTw(this);
    r.setHeight(height);
    placeTw(this, r);
}

QSize Label::sizeHint() const { return size(); }

bool Label::reactsToClicks() const { return isSignalConnected(QMetaMethod::fromSignal(&Label::clicked)); }

void Label::setTabStop(bool on) { setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus); }

void Label::keyPressEvent(QKeyEvent* e) {
    if (focusPolicy() != Qt::NoFocus && isActivationKey(e, true)) {
        e->accept();
        activateByKey(this, [this] { emit clicked(); });
        return;
    }
    QWidget::keyPressEvent(e);
}

void Label::focusInEvent(QFocusEvent* e) {
    focusFrame_ = isKeyboardFocus(e->reason());
    update();
    QWidget::focusInEvent(e);
}

void Label::focusOutEvent(QFocusEvent* e) {
    focusFrame_ = false;
    update();
    QWidget::focusOutEvent(e);
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    if (!transparent_) p.fillRect(r, toQColor(back_));
    if (!pictureFile_.isEmpty() && !qFuzzyCompare(picture_.devicePixelRatio(), devicePixelRatioF())) renderPictureFile();
    if (!picture_.isNull()) {
        p.drawPixmap(r, picture_);
    }
    // A caption in its own background's colour is not drawn: a test board
    // saved or printed then holds no hidden answers as text.
    if (!caption_.isEmpty() && (transparent_ || !picture_.isNull() || fore_ != back_ || !isEnabled())) {
        QColor c = isEnabled() ? toQColor(fore_) : palette().color(QPalette::Disabled, QPalette::WindowText);
        p.setPen(c);
        p.setFont(font());
        const int inset = border_ ? 1 : 0;
        p.drawText(r.adjusted(inset, inset, -inset, -inset),
                   int(align_) | Qt::AlignTop | Qt::TextSingleLine, caption_);
    }
    if (border_) drawBorder(p, r, zoomOf(this));
    if (focusFrame_ && hasFocus()) drawFocusFrame(p, r);
}

void Label::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
    e->accept();
}

void Label::mouseDoubleClickEvent(QMouseEvent* e) {
    // Press, release (a click), double click, release: the second release is
    // no click of its own.
    pressed_ = false;
    e->accept();
}

void Label::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved(e->position().toPoint());
    e->accept();
}

void Label::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange) update();
    QWidget::changeEvent(e);
}

}  // namespace velora
