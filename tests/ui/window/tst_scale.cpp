// The window at a high-density scale (the test runs at QT_SCALE_FACTOR 2 and
// 1.5): cell borders of whole device pixels, the same on every side, and
// pictures drawn at the device resolution rather than enlarged.
#include "support/testenv.h"
#include "controls/framebox.h"
#include "controls/label.h"

#include <QImage>
#include <cmath>

using namespace velora;

namespace {

bool dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 64; }

// Length of the run of dark pixels met first when walking from (x, y) by (dx, dy).
int darkRun(const QImage& img, int x, int y, int dx, int dy, int limit) {
    int steps = 0;
    while (steps < limit && !dark(img, x, y)) x += dx, y += dy, ++steps;
    int run = 0;
    while (steps + run < limit && dark(img, x, y)) x += dx, y += dy, ++run;
    return run;
}

}  // namespace

class TestScale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(qEnvironmentVariableIsSet("QT_SCALE_FACTOR")); }

    void cellBordersAreEven() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QImage img = test::client(w)->grab().toImage();
        const qreal dpr = img.devicePixelRatio();
        QCOMPARE(dpr, qgetenv("QT_SCALE_FACTOR").toDouble());
        const int expected = std::max(1, int(std::floor(dpr)));
        for (int z = 1; z <= ElementCount; ++z) {
            const QRect g = test::cell(w, z)->geometry();
            // Device rectangle of the cell, widened by two pixels to start outside it.
            const int x0 = int(std::floor(g.left() * dpr)) - 2, x1 = int(std::ceil((g.right() + 1) * dpr)) + 1;
            const int y0 = int(std::floor(g.top() * dpr)) - 2, y1 = int(std::ceil((g.bottom() + 1) * dpr)) + 1;
            // Near the far corner, clear of the symbol.
            const int row = int((g.top() + g.height() * 0.85) * dpr), col = int((g.left() + g.width() * 0.85) * dpr);
            const int span = x1 - x0, height = y1 - y0;
            const int left = darkRun(img, x0, row, 1, 0, span / 2), right = darkRun(img, x1, row, -1, 0, span / 2);
            const int top = darkRun(img, col, y0, 0, 1, height / 2), bottom = darkRun(img, col, y1, 0, -1, height / 2);
            const QString where = QStringLiteral("cell %1: left %2, right %3, top %4, bottom %5")
                                      .arg(z).arg(left).arg(right).arg(top).arg(bottom);
            QVERIFY2(left == expected && right == expected && top == expected && bottom == expected,
                     qPrintable(where));
        }
    }

    void flagsAtDeviceResolution() {
        test::TestEnv env;
        auto w = env.makeWindow(false);
        const qreal dpr = w->devicePixelRatioF();
        for (const char* name : {"Czech", "Latin", "English", "German"}) {
            auto* flag = w->findChild<Label*>(QString::fromLatin1(name));
            QVERIFY2(flag, name);
            const QPixmap& pm = flag->picture();
            QVERIFY2(!pm.isNull(), name);
            QCOMPARE(pm.devicePixelRatio(), dpr);
            QCOMPARE(pm.size(), (QSizeF(flag->size()) * dpr).toSize());
        }
    }
};

VELORA_TEST_MAIN(TestScale)
#include "tst_scale.moc"
