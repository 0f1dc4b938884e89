// A label that paints itself: caption, back and fore colour, optional
// border, transparent or opaque. Used for the element cells and every other
// label of the window. It repaints only when something really changes, and
// keeps style sheets off, since cells are recoloured many times a second.
#pragma once

#include "storedcolor.h"

#include <QPixmap>
#include <QWidget>

class QPainter;

namespace velora {

// The single dark line of BorderStyle 1 around r, at a zoom (1 at 100 %).
void drawBorder(QPainter& p, const QRect& r, double zoom);

class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    void setCaption(const QString& text);
    const QString& caption() const { return caption_; }

    void setBackColor(StoredColor c);
    StoredColor backColor() const { return back_; }
    void setForeColor(StoredColor c);
    StoredColor foreColor() const { return fore_; }

    // BackStyle: transparent labels show what lies beneath.
    void setTransparent(bool on);
    bool transparent() const { return transparent_; }
    // BorderStyle 1: a single dark line.
    void setBorder(bool on);
    bool border() const { return border_; }
    void setAlignment(Qt::Alignment a);
    Qt::Alignment alignment() const { return align_; }

    // Font by face, point size, bold and italic.
    void setFontFace(const QString& face, double pointSize, bool bold, bool italic = false);

    const QPixmap& picture() const { return picture_; }
    // The picture drawn from a vector file at the label's size and the
    // screen's density, and drawn again when either changes (a zoom).
    void setPictureFile(const QString& svgFile);

    // Place and size in twips.
    void setPlaceTw(int left, int top, int width, int height);
    void setLeftTw(int left);
    void setTopTw(int top);
    void setHeightTw(int height);

    QSize sizeHint() const override;

    // Whether anything handles the clicks: then assistive technology
    // presents the label as a button.
    bool reactsToClicks() const;
    // A label the keyboard reaches with Tab; Space or Enter clicks it.
    void setTabStop(bool on);

signals:
    void clicked();
    void mouseMoved(QPoint pos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void changeEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void renderPictureFile();
    QString caption_;
    QPixmap picture_;
    QString pictureFile_;
    StoredColor back_ = 0xFFFFFF;
    StoredColor fore_ = 0;
    bool transparent_ = false;
    bool border_ = false;
    bool pressed_ = false;
    bool focusFrame_ = false;
    Qt::Alignment align_ = Qt::AlignLeft;
};

}  // namespace velora
