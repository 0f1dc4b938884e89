// The frame of a cell or label: on the screen it is filled as bands, on
// pages and in vector files it is stroked; both must cover the same pixels.
#include "controls/label.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTest>

using namespace velora;

namespace {

QImage blank(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Straight onto the image: the raster engine.
QImage drawnOnImage(QSize size, QPoint offset, const QRect& r, double zoom) {
    QImage image = blank(size);
    QPainter p(&image);
    p.translate(offset);
    drawBorder(p, r, zoom);
    return image;
}

// Recorded first, as a vector file or a page records it, then played onto the image.
QImage strokedThroughPicture(QSize size, QPoint offset, const QRect& r, double zoom) {
    QPicture picture;
    {
        QPainter rec(&picture);
        drawBorder(rec, r, zoom);
    }
    QImage image = blank(size);
    QPainter p(&image);
    p.translate(offset);
    picture.play(&p);
    return image;
}

}  // namespace

class TestDrawBorder : public QObject {
    Q_OBJECT
private slots:
    void bandsCoverWhatTheStrokeCovers_data() {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("width");  // of the frame, in pixels
        QTest::newRow("cell at 100 %") << QRect(0, 0, 30, 32) << QPoint(0, 0) << 1.0 << 1;
        QTest::newRow("cell moved") << QRect(2, 3, 30, 32) << QPoint(17, 41) << 1.0 << 1;
        QTest::newRow("cell at 150 %") << QRect(0, 0, 45, 48) << QPoint(5, 5) << 1.5 << 1;
        QTest::newRow("cell at 200 %") << QRect(0, 0, 60, 64) << QPoint(3, 9) << 2.0 << 2;
        QTest::newRow("cell at 300 %") << QRect(1, 1, 90, 96) << QPoint(0, 0) << 3.0 << 3;
        QTest::newRow("thin label") << QRect(0, 0, 40, 3) << QPoint(4, 4) << 1.0 << 1;
        QTest::newRow("narrow at 200 %") << QRect(0, 0, 4, 20) << QPoint(4, 4) << 2.0 << 2;
    }
    void bandsCoverWhatTheStrokeCovers() {
        QFETCH(QRect, rect);
        QFETCH(QPoint, offset);
        QFETCH(double, zoom);
        QFETCH(int, width);
        const QSize size(110, 120);
        const QImage bands = drawnOnImage(size, offset, rect, zoom);
        QCOMPARE(bands, strokedThroughPicture(size, offset, rect, zoom));
        // And it is the frame itself: black bands of that width, white inside and out.
        const QRect outer = rect.translated(offset);
        const QRect inner = outer.adjusted(width, width, -width, -width);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const bool frame = outer.contains(x, y) && !inner.contains(x, y);
                QCOMPARE(bands.pixel(x, y), frame ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            }
    }
};

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestDrawBorder tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_drawborder.moc"
