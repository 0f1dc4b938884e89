// The modes and the names the settings file stores for them.
#include "modeid.h"

#include <QSet>
#include <QTest>

using namespace velora;

class TestModeId : public QObject {
    Q_OBJECT
private slots:
    void storedNames_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::newRow("names") << int(ModeId::Names) << "Nazvy";
        QTest::newRow("configuration") << int(ModeId::Configuration) << "Eln";
        QTest::newRow("oxidation") << int(ModeId::Oxidation) << "OxCisla";
        QTest::newRow("Mr") << int(ModeId::Mr) << "Mr";
        QTest::newRow("properties") << int(ModeId::Properties) << "Vlastnosti";
        QTest::newRow("trends") << int(ModeId::Trends) << "Trendy";
        QTest::newRow("position test") << int(ModeId::PositionTest) << "Test Pozice";
        QTest::newRow("truth test") << int(ModeId::TruthTest) << "Test ČT";
    }
    void storedNames() {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QVERIFY(mode >= 0 && mode < ModeCount);
        QCOMPARE(storedModeName(ModeId(mode)), name);
    }

    void everyModeHasItsOwnName() {
        QSet<QString> names;
        for (int m = 0; m < ModeCount; ++m) names.insert(storedModeName(ModeId(m)));
        QCOMPARE(int(names.size()), 8);
        QVERIFY(!names.contains(QString()));
    }
};

QTEST_APPLESS_MAIN(TestModeId)
#include "tst_modeid.moc"
