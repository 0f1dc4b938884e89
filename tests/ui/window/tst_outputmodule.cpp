// Printing, PDF, print preview and SVG drawing wait in the output module
// until first used: a window that is up and painted has loaded neither the
// module nor the print-support, CUPS and SVG libraries; the first export
// loads them, and each kind of output then works through the module.
#include "support/testenv.h"
#include "support/window.h"

#include "controls/picture.h"
#include "output/outputmodule.h"
#include "output/tableexport.h"
#include "output/worksheet.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

using namespace velora;

namespace {

// The libraries of the process whose file names match `pattern`.
QStringList mapped(const QString& pattern) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("(no /proc/self/maps)")};
    const QRegularExpression re(pattern);
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        if (line.contains('/') && re.match(name).hasMatch() && !found.contains(name)) found << name;
    }
    return found;
}

const QString kOutputLibraries = QStringLiteral("^lib(Qt6PrintSupport|Qt6Svg|cups|velora_output)\\b");

bool opaquePixel(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) return true;
    return false;
}

}  // namespace

class TestOutputModule : public QObject {
    Q_OBJECT
private slots:
    // Runs first: nothing has used the module in this process yet.
    void windowStartsWithoutIt() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::qWait(50);  // the first paint and what follows it
        QVERIFY(w->isVisible());
        QVERIFY(!outputModuleLoaded());
        QCOMPARE(mapped(kOutputLibraries), QStringList());
    }

    void firstExportLoadsIt() {
        test::TestEnv env;
        auto w = env.makeWindow();
        TableExport* ex = w->findChild<TableExport*>();
        QVERIFY(ex);
        const QByteArray svg = ex->render(ImageType::Svg);
        QVERIFY(outputModuleLoaded());
        QVERIFY(svg.contains("<svg"));
        const QStringList now = mapped(kOutputLibraries);
        QVERIFY2(now.contains(QStringLiteral("libvelora_output.so")), qPrintable(now.join(QLatin1Char(' '))));
        QVERIFY2(!now.filter(QStringLiteral("libQt6Svg")).isEmpty(), qPrintable(now.join(QLatin1Char(' '))));
        QVERIFY2(!now.filter(QStringLiteral("libQt6PrintSupport")).isEmpty(), qPrintable(now.join(QLatin1Char(' '))));
    }

    // Each kind of output the module makes, from the program's side.
    void outputsThroughIt_data() {
        QTest::addColumn<int>("what");
        QTest::addColumn<QByteArray>("starts");
        QTest::newRow("table as PDF") << 0 << QByteArray("%PDF-");
        QTest::newRow("table as SVG") << 1 << QByteArray("<?xml");
        QTest::newRow("worksheet as PDF") << 2 << QByteArray("%PDF-");
        QTest::newRow("worksheet as SVG") << 3 << QByteArray("<?xml");
    }
    void outputsThroughIt() {
        QFETCH(int, what);
        QFETCH(QByteArray, starts);
        test::TestEnv env;
        auto w = env.makeWindow();
        TableExport* ex = w->findChild<TableExport*>();
        QVERIFY(ex);
        const QByteArray bytes = what < 2 ? ex->render(what == 0 ? ImageType::Pdf : ImageType::Svg)
                                          : ex->renderWorksheet(what == 2 ? ImageType::Pdf : ImageType::Svg,
                                                                WorksheetKind::WithSymbols);
        QVERIFY2(bytes.startsWith(starts), bytes.left(40).constData());
        QVERIFY(bytes.size() > 1000);
        if (what == 3) QVERIFY(bytes.contains("sans-serif"));  // withGenericFontFamily ran on it
    }

    // Pictures not drawn at build time come from the vector files through the module.
    void picturesThroughIt_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("logical");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("flag at 200 %") << QStringLiteral(":/flags/cz.svg") << QSize(30, 18) << 1.0 << true;
        QTest::newRow("flag on a dense screen") << QStringLiteral(":/flags/gb.svg") << QSize(15, 9) << 2.0 << true;
        QTest::newRow("no such file") << QStringLiteral(":/no/such.svg") << QSize(16, 16) << 1.0 << false;
    }
    void picturesThroughIt() {
        QFETCH(QString, file);
        QFETCH(QSize, logical);
        QFETCH(qreal, dpr);
        QFETCH(bool, drawn);
        const QPixmap pm = svgPicture(file, logical, dpr);
        QCOMPARE(!pm.isNull(), drawn);
        if (!drawn) return;
        QCOMPARE(pm.size(), (QSizeF(logical) * dpr).toSize());
        QCOMPARE(pm.devicePixelRatio(), dpr);
        QVERIFY(opaquePixel(pm.toImage()));
    }
};

VELORA_TEST_MAIN(TestOutputModule)
#include "tst_outputmodule.moc"
