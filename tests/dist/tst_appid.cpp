// The running program names itself by the id of its desktop entry, and its
// window icon comes from the same scalable picture as the installed one.
#include "support/testenv.h"

#include <QIcon>
#include <QImage>
#include <QSvgRenderer>
#include <QPainter>

class TestAppId : public QObject {
    Q_OBJECT
private slots:
    void desktopFileName() { QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(VELORA_APP_ID)); }

    void windowIconIsTheThemeIcon_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("16 px") << 16 << 1.0;
        QTest::newRow("16 px at scale 2") << 16 << 2.0;
        QTest::newRow("32 px at scale 2") << 32 << 2.0;
        QTest::newRow("24 px at scale 2") << 24 << 2.0;
    }
    void windowIconIsTheThemeIcon() {
        QFETCH(int, size);
        QFETCH(qreal, ratio);
        const QPixmap pm = QApplication::windowIcon().pixmap(QSize(size, size), ratio);
        const int device = qRound(size * ratio);
        QCOMPARE(pm.width(), device);
        QCOMPARE(pm.height(), device);
        // Same pixels as the picture the icon theme installs.
        QSvgRenderer svg(QStringLiteral(":/icons/velora.svg"));
        QVERIFY(svg.isValid());
        QImage expected(device, device, QImage::Format_ARGB32_Premultiplied);
        expected.setDevicePixelRatio(ratio);
        expected.fill(Qt::transparent);
        QPainter p(&expected);
        svg.render(&p, QRectF(0, 0, size, size));
        p.end();
        QCOMPARE(pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    }
};

VELORA_TEST_MAIN(TestAppId)
#include "tst_appid.moc"
