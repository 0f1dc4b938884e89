// Pictures drawn at build time: the same pixels as drawing the vector file
// now, found for the sizes the first window shows, and not used where the
// size or the pixel ratio differs.
#include "controls/picture.h"
#include "window/application.h"

#include <QApplication>
#include <QDirIterator>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

using namespace velora;

namespace {

// Drawn from the vector file, without anything drawn beforehand.
QImage drawnNow(const QString& file, QSize size) {
    QSvgRenderer svg(file);
    if (!svg.isValid()) return {};
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    svg.render(&p);
    p.end();
    return pm.toImage();
}

}  // namespace

class TestPicture : public QObject {
    Q_OBJECT
private slots:
    void sameAsDrawnNow() {
        const QRegularExpression name(QStringLiteral("^:/prerendered/(.+)-(\\d+)x(\\d+)\\.argb$"));
        int count = 0;
        for (QDirIterator it(QStringLiteral(":/prerendered"), QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            if (it.fileInfo().isDir()) continue;
            const QRegularExpressionMatch m = name.match(path);
            QVERIFY2(m.hasMatch(), qPrintable(path));
            const QString svg = QStringLiteral(":/%1.svg").arg(m.captured(1));
            const QSize size(m.captured(2).toInt(), m.captured(3).toInt());
            const QImage now = drawnNow(svg, size);
            QVERIFY2(!now.isNull(), qPrintable(svg));
            const QImage stored = prerendered(svg, size).toImage();
            QCOMPARE(stored.size(), size);
            QCOMPARE(stored.convertToFormat(now.format()), now);
            // What the controls ask for at a ratio of 1.
            QCOMPARE(svgPicture(svg, size, 1.0).toImage().convertToFormat(now.format()), now);
            ++count;
        }
        QVERIFY(count > 0);
    }

    void firstWindowFindsItsPictures_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        for (int s : {16, 32, 48, 64}) QTest::addRow("icon %d", s) << ":/icons/velora.svg" << QSize(s, s);
        QTest::newRow("Czech flag") << ":/flags/cz.svg" << QSize(15, 9);
        QTest::newRow("Latin flag") << ":/flags/lat.svg" << QSize(15, 9);
        QTest::newRow("English flag") << ":/flags/gb.svg" << QSize(15, 9);
        QTest::newRow("German flag") << ":/flags/de.svg" << QSize(15, 10);
    }
    void firstWindowFindsItsPictures() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QVERIFY(!prerendered(file, size).isNull());
    }

    void otherSizesAreDrawn_data() {
        QTest::addColumn<QSize>("logical");
        QTest::addColumn<double>("dpr");
        QTest::newRow("zoomed") << QSize(22, 14) << 1.0;
        QTest::newRow("ratio 2") << QSize(15, 9) << 2.0;
        QTest::newRow("ratio 1.5") << QSize(15, 9) << 1.5;
    }
    void otherSizesAreDrawn() {
        QFETCH(QSize, logical);
        QFETCH(double, dpr);
        const QString file = QStringLiteral(":/flags/cz.svg");
        const QSize device = (QSizeF(logical) * dpr).toSize();
        if (dpr == 1.0) QVERIFY(prerendered(file, device).isNull());
        const QPixmap pm = svgPicture(file, logical, dpr);
        QCOMPARE(pm.size(), device);
        QCOMPARE(pm.devicePixelRatio(), dpr);
        QImage shown = pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        shown.setDevicePixelRatio(1.0);
        QCOMPARE(shown, drawnNow(file, device).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void iconHoldsEverySize() {
        const QIcon icon = svgIcon(QStringLiteral(":/icons/velora.svg"), {16, 32, 48, 64});
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
        for (int s : {16, 64})
            QCOMPARE(icon.pixmap(s, s).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     drawnNow(QStringLiteral(":/icons/velora.svg"), QSize(s, s)));
        QVERIFY(svgIcon(QStringLiteral(":/no/such.svg"), {16}).isNull());
    }
};

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initApplication(app);
    TestPicture tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_picture.moc"
