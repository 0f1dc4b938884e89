// The element catalogue: its rows and the lookup.
#include "catalogue.h"
#include "tablegeometry.h"

#include <QHash>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace velora;

namespace {

// The configuration that the filling rule gives: the preceding noble gas as
// the core, then ns up to 2, (n-2)f up to 14, (n-1)d up to 10, np up to 6.
QString byTheRule(int z) {
    static constexpr int cores[] = {0, 2, 10, 18, 36, 54, 86};
    static const char* const coreSymbols[] = {" ", "He", "Ne", "Ar", "Kr", "Xe", "Rn"};
    const int n = TableGeometry::period(z);
    if (n < 1) return {};
    const int core = cores[n - 1];
    QString s = n == 1 ? QStringLiteral(" : :") : QStringLiteral("%1:%2:").arg(core).arg(coreSymbols[n - 1]);
    int left = z - core;
    auto add = [&](int shell, char kind, int max) {
        const int e = std::min(left, max);
        if (e <= 0) return;
        s += QStringLiteral("%1%2:%3:").arg(shell).arg(QLatin1Char(kind)).arg(e);
        left -= e;
    };
    add(n, 's', 2);
    if (n >= 6) add(n - 2, 'f', 14);
    if (n >= 4) add(n - 1, 'd', 10);
    if (n >= 2) add(n, 'p', 6);
    return s;
}

const QHash<int, QString>& exceptions() {
    static const QHash<int, QString> v = {
        {24, "18:Ar:4s:1:3d:5:"},       {29, "18:Ar:4s:1:3d:10:"},       {41, "36:Kr:5s:1:4d:4:"},
        {42, "36:Kr:5s:1:4d:5:"},       {44, "36:Kr:5s:1:4d:7:"},        {45, "36:Kr:5s:1:4d:8:"},
        {46, "36:Kr:5s:0:4d:10:"},      {47, "36:Kr:5s:1:4d:10:"},       {57, "54:Xe:6s:2:5d:1:"},
        {64, "54:Xe:6s:2:4f:7:5d:1:"},  {78, "54:Xe:6s:1:4f:14:5d:9:"},  {79, "54:Xe:6s:1:4f:14:5d:10:"},
        {89, "86:Rn:7s:2:6d:1:"},       {90, "86:Rn:7s:2:5f:0:6d:2:"},   {91, "86:Rn:7s:2:5f:2:6d:1:"},
        {92, "86:Rn:7s:2:5f:3:6d:1:"},  {93, "86:Rn:7s:2:5f:4:6d:1:"},   {96, "86:Rn:7s:2:5f:7:6d:1:"},
        {105, ""}, {106, ""}, {107, ""}, {108, ""}, {109, ""},
    };
    return v;
}

}  // namespace

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void rowsAreInProtonOrder() {
        QCOMPARE(ElementCount, 109);
        QCOMPARE(int(catalogue().size()), 109);
        for (int z = 1; z <= 109; ++z) {
            QCOMPARE(int(catalogue()[z - 1].protonNumber), z);
            QCOMPARE(elementRow(z), &catalogue()[z - 1]);
        }
        QCOMPARE(elementRow(0), nullptr);
        QCOMPARE(elementRow(110), nullptr);
        QCOMPARE(elementRow(-1), nullptr);
    }

    // Every configuration follows the filling rule but the listed exceptions.
    void configurationsFollowTheRule() {
        for (int z = 1; z <= 109; ++z) {
            const QString have = QString::fromUtf8(elementRow(z)->configuration);
            const QString expected = exceptions().contains(z) ? exceptions().value(z) : byTheRule(z);
            QVERIFY2(have == expected, qPrintable(QStringLiteral("%1: %2 instead of %3").arg(z).arg(have, expected)));
        }
        QCOMPARE(byTheRule(58), QStringLiteral("54:Xe:6s:2:4f:2:"));
        QCOMPARE(byTheRule(71), QStringLiteral("54:Xe:6s:2:4f:14:5d:1:"));
        QCOMPARE(byTheRule(103), QStringLiteral("86:Rn:7s:2:5f:14:6d:1:"));
        QCOMPARE(byTheRule(104), QStringLiteral("86:Rn:7s:2:5f:14:6d:2:"));
    }

    void lookup_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::addColumn<double>("mass");
        QTest::addColumn<QString>("configuration");
        QTest::addColumn<float>("electronegativity");
        QTest::newRow("hydrogen blank core") << 1 << "Hydrogenium" << "Hydrogen" << "r Wasserstoff" << 1.00794
                                             << " : :1s:1:" << 2.15f;
        QTest::newRow("helium no electronegativity") << 2 << "Helium" << "Helium" << "s Helium" << 4.002602
                                                     << " : :1s:2:" << 0.0f;
        QTest::newRow("iron") << 26 << "Ferrum" << "Iron" << "s Eisen" << 55.845 << "18:Ar:4s:2:3d:6:" << 1.8f;
        QTest::newRow("palladium empty 5s") << 46 << "Palladium" << "Palladium" << "s Palladium" << 106.42
                                            << "36:Kr:5s:0:4d:10:" << 2.1f;
        QTest::newRow("caesium") << 55 << "Cesium" << "Cesium" << "s Zäsium" << 132.90545 << "54:Xe:6s:1:" << 0.75f;
        QTest::newRow("thallium four subshells") << 81 << "Thallium" << "Thallium" << "s Thallium" << 204.3833
                                                 << "54:Xe:6s:2:4f:14:5d:10:6p:1:" << 1.9f;
        QTest::newRow("thorium empty 5f") << 90 << "Thorium" << "Thorium" << "s Thorium" << 232.0381
                                          << "86:Rn:7s:2:5f:0:6d:2:" << 1.3f;
        QTest::newRow("lawrencium") << 103 << "Laurentium" << "Laurentium" << "s Laurentium" << 262.0
                                    << "86:Rn:7s:2:5f:14:6d:1:" << 0.0f;
        QTest::newRow("dubnium") << 105 << "Dubnium" << "Dubnium" << "s Dubnium" << 262.0 << "" << 0.0f;
        QTest::newRow("seaborgium") << 106 << "Seaborgium" << "Seaborgium" << "s Seaborgium" << 263.0 << "" << 0.0f;
        QTest::newRow("bohrium") << 107 << "Bohrium" << "Bohrium" << "s Bohrium" << 262.0 << "" << 0.0f;
        QTest::newRow("hassium") << 108 << "Hassium" << "Hassium" << "s Hassium" << 265.0 << "" << 0.0f;
        QTest::newRow("meitnerium") << 109 << "Meitnerium" << "Meitnerium" << "s Meitnerium" << 266.0 << "" << 0.0f;
    }
    void lookup() {
        QFETCH(int, z);
        QFETCH(QString, latin);
        QFETCH(QString, english);
        QFETCH(QString, german);
        QFETCH(double, mass);
        QFETCH(QString, configuration);
        QFETCH(float, electronegativity);
        Element e;
        lookUpElement(z, e);
        QCOMPARE(int(e.protonNumber), z);
        QCOMPARE(e.latinName, latin);
        QCOMPARE(e.englishName, english);
        QCOMPARE(e.germanName, german);
        QCOMPARE(e.atomicMass, mass);
        QCOMPARE(e.configuration, configuration);
        QCOMPARE(e.electronegativity, electronegativity);
    }

    // Symbols and Czech names come from the table directly.
    void symbolsAndNames() {
        QCOMPARE(elementSymbol(1), QStringLiteral("H"));
        QCOMPARE(elementName(26), QStringLiteral("Železo"));
        QCOMPARE(elementSymbol(109), QStringLiteral("Mt"));
        QCOMPARE(elementName(71), QStringLiteral("Lutecium"));
        QVERIFY(elementSymbol(0).isEmpty());
        QVERIFY(elementName(110).isEmpty());
        for (int z = 1; z <= 109; ++z) {
            const QString s = elementSymbol(z);
            QVERIFY(s.size() == 1 || s.size() == 2);
            QVERIFY(s[0].isUpper());
            QVERIFY(s.size() == 1 || s[1].isLower());
            const QString german = QString::fromUtf8(elementRow(z)->germanName);
            QVERIFY2(german.startsWith(QLatin1String("r ")) || german.startsWith(QLatin1String("s ")) ||
                         german.startsWith(QLatin1String("e ")),
                     qPrintable(german));
        }
    }

    // Electronegativity is missing exactly for the noble gases and 103..109;
    // the 25 whole-number masses are the mass numbers of the unstable elements.
    void missingValuesAndWholeMasses() {
        const QList<int> withoutElectronegativity = {2, 10, 18, 36, 54, 86, 103, 104, 105, 106, 107, 108, 109};
        QList<int> whole;
        for (int z = 1; z <= 109; ++z) {
            const ElementRow* r = elementRow(z);
            QCOMPARE(r->electronegativity == 0.0f, withoutElectronegativity.contains(z));
            if (r->atomicMass == std::floor(r->atomicMass)) whole << z;
        }
        QList<int> expected = {43, 61};
        for (int z = 84; z <= 89; ++z) expected << z;
        for (int z = 93; z <= 109; ++z) expected << z;
        QCOMPARE(whole, expected);
    }

    // Looking up 0 sets only the proton number.
    void lookupOfZero() {
        Element e;
        lookUpElement(26, e);
        lookUpElement(0, e);
        QCOMPARE(int(e.protonNumber), 0);
        QCOMPARE(e.englishName, QStringLiteral("Iron"));
        QCOMPARE(e.atomicMass, 55.845);
        QCOMPARE(e.configuration, QStringLiteral("18:Ar:4s:2:3d:6:"));
        QCOMPARE(e.electronegativity, 1.8f);
    }
};

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
