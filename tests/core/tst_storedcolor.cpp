// The stored colour: red in the lowest byte, blue in the highest of three.
#include "storedcolor.h"

#include <QTest>

using namespace velora;

class TestStoredColor : public QObject {
    Q_OBJECT
private slots:
    void channels_data() {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<uint>("stored");
        QTest::newRow("cell background") << 255 << 255 << 128 << 0x0080FFFFu;
        QTest::newRow("window background") << 192 << 192 << 255 << 0x00FFC0C0u;
        QTest::newRow("orange is blue last") << 0 << 128 << 255 << 0x00FF8000u;
        QTest::newRow("black") << 0 << 0 << 0 << 0u;
    }
    void channels() {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(uint, stored);
        QCOMPARE(uint(storedRgb(red, green, blue)), stored);
        QCOMPARE(redOf(stored), red);
        QCOMPARE(greenOf(stored), green);
        QCOMPARE(blueOf(stored), blue);
    }

    // A channel beyond 255 keeps its low byte and spills into no other.
    void channelsStayInTheirByte() {
        QCOMPARE(uint(storedRgb(0x1FF, 0, 0)), 0x000000FFu);
        QCOMPARE(uint(storedRgb(0, 0, 0x101)), 0x00010000u);
        QCOMPARE(redOf(0xFF000000u), 0);
    }
};

QTEST_APPLESS_MAIN(TestStoredColor)
#include "tst_storedcolor.moc"
