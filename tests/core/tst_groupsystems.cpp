// The captions of the group labels in each system and the names the
// settings file stores for the systems.
#include "groupsystems.h"

#include <QTest>

using namespace velora;

Q_DECLARE_METATYPE(GroupSystem)

class TestGroupSystems : public QObject {
    Q_OBJECT
private slots:
    void captions_data() {
        QTest::addColumn<GroupSystem>("system");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("designed") << GroupSystem::AsDesigned
                                  << QStringList{"IA",  "IIA", "IIIB", "IVB", "VB",   "VIB", "VIIB", "",   "VIIIB",
                                                 "",    "IB",  "IIB",  "IIIA", "IVA", "VA",  "VIA",  "VIIA", "VIIIA"};
        QTest::newRow("CAS") << GroupSystem::Cas
                             << QStringList{"IA", "IIA", "IIIB", "IVB", "VB",  "VIB", "VIIB", "––",  "VIIIB",
                                            "––", "IB",  "IIB",  "IIIA", "IVA", "VA",  "VIA",  "VIIA", "VIIIA"};
        QTest::newRow("old IUPAC") << GroupSystem::OldIupac
                                   << QStringList{"IA", "IIA", "IIIA", "IVA", "VA",  "VIA", "VIIA", "––",  "VIIIA",
                                                  "––", "IB",  "IIB",  "IIIB", "IVB", "VB",  "VIB",  "VIIB", "VIIIB"};
        QStringList numbers;
        for (int i = 1; i <= 18; ++i) numbers << QString::number(i);
        QTest::newRow("IUPAC") << GroupSystem::Iupac << numbers;
    }
    void captions() {
        QFETCH(GroupSystem, system);
        QFETCH(QStringList, captions);
        QStringList got;
        for (int g = 1; g <= 18; ++g) got << groupCaption(system, g);
        QCOMPARE(got, captions);
        // No label outside the eighteen.
        QVERIFY(groupCaption(system, 0).isEmpty());
        QVERIFY(groupCaption(system, 19).isEmpty());
    }

    void storedNames_data() {
        QTest::addColumn<GroupSystem>("system");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("tripleEight");
        QTest::newRow("designed") << GroupSystem::AsDesigned << "" << true;
        QTest::newRow("CAS") << GroupSystem::Cas << "CAS" << true;
        QTest::newRow("old IUPAC") << GroupSystem::OldIupac << "IUPAC_old" << true;
        QTest::newRow("IUPAC") << GroupSystem::Iupac << "IUPAC" << false;
    }
    void storedNames() {
        QFETCH(GroupSystem, system);
        QFETCH(QString, name);
        QFETCH(bool, tripleEight);
        QCOMPARE(storedGroupSystemName(system), name);
        QCOMPARE(hasTripleGroupEight(system), tripleEight);
    }
};

QTEST_APPLESS_MAIN(TestGroupSystems)
#include "tst_groupsystems.moc"
