// The element catalogue: its rows and the lookup.
#include "catalogue.h"
#include "configlayout.h"
#include "tablegeometry.h"

#include <QHash>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace velora;

namespace {

// The configuration that the filling rule gives: the preceding noble gas as
// the core, then ns up to 2, (n-2)f up to 14, (n-1)d up to 10, np up to 6.
QString byTheRule(int z, TableEdition edition = TableEdition::Y2001) {
    static constexpr int cores[] = {0, 2, 10, 18, 36, 54, 86};
    static const char* const coreSymbols[] = {" ", "He", "Ne", "Ar", "Kr", "Xe", "Rn"};
    const int n = TableGeometry::period(z, edition);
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

// How many significant figures a mass is written with, as the shortest text
// that gives the same double ("1.008" 4, "9.0122" 5, "294" 3).
int significantFigures(double v) {
    QString t = QString::number(v, 'g', QLocale::FloatingPointShortest);
    t.remove(QLatin1Char('.'));
    while (t.startsWith(QLatin1Char('0'))) t.remove(0, 1);
    return int(t.size());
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

    // Today's table: 118 rows in proton order; the default and the 2001
    // edition are the same rows.
    void currentRowsAreInProtonOrder() {
        const std::span<const ElementRow> rows = catalogue(TableEdition::Current);
        QCOMPARE(int(rows.size()), 118);
        for (int z = 1; z <= 118; ++z) {
            QCOMPARE(int(rows[std::size_t(z - 1)].protonNumber), z);
            QCOMPARE(elementRow(z, TableEdition::Current), &rows[std::size_t(z - 1)]);
        }
        QCOMPARE(elementRow(0, TableEdition::Current), nullptr);
        QCOMPARE(elementRow(119, TableEdition::Current), nullptr);
        QCOMPARE(catalogue(TableEdition::Y2001).data(), catalogue().data());
        QCOMPARE(int(catalogue(TableEdition::Y2001).size()), 109);
        // Beyond meitnerium only today's table has an element.
        QCOMPARE(elementRow(110), nullptr);
        QCOMPARE(elementSymbol(118), QString());
        QCOMPARE(elementSymbol(118, TableEdition::Current), QStringLiteral("Og"));
        // The symbols and Czech names of 1..109 are the same in both tables.
        for (int z = 1; z <= 109; ++z) {
            QCOMPARE(elementSymbol(z, TableEdition::Current), elementSymbol(z));
            QCOMPARE(elementName(z, TableEdition::Current), elementName(z));
        }
    }

    void newElements_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("czech");
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("110") << 110 << "Ds" << "Darmstadtium" << "Darmstadtium" << "Darmstadtium" << "s Darmstadtium";
        QTest::newRow("111") << 111 << "Rg" << "Roentgenium" << "Roentgenium" << "Roentgenium" << "s Roentgenium";
        QTest::newRow("112") << 112 << "Cn" << "Kopernicium" << "Copernicium" << "Copernicium" << "s Copernicium";
        QTest::newRow("113") << 113 << "Nh" << "Nihonium" << "Nihonium" << "Nihonium" << "s Nihonium";
        QTest::newRow("114") << 114 << "Fl" << "Flerovium" << "Flerovium" << "Flerovium" << "s Flerovium";
        QTest::newRow("115") << 115 << "Mc" << "Moscovium" << "Moscovium" << "Moscovium" << "s Moscovium";
        QTest::newRow("116") << 116 << "Lv" << "Livermorium" << "Livermorium" << "Livermorium" << "s Livermorium";
        QTest::newRow("117") << 117 << "Ts" << "Tennessin" << "Tennessinum" << "Tennessine" << "s Tenness";
        QTest::newRow("118") << 118 << "Og" << "Oganesson" << "Oganesson" << "Oganesson" << "s Oganesson";
    }
    void newElements() {
        QFETCH(int, z);
        QFETCH(QString, symbol);
        QFETCH(QString, czech);
        QFETCH(QString, latin);
        QFETCH(QString, english);
        QFETCH(QString, german);
        QCOMPARE(elementSymbol(z, TableEdition::Current), symbol);
        QCOMPARE(elementName(z, TableEdition::Current), czech);
        Element e;
        lookUpElement(z, e, TableEdition::Current);
        QCOMPARE(int(e.protonNumber), z);
        QCOMPARE(e.latinName, latin);
        QCOMPARE(e.englishName, english);
        QCOMPARE(e.germanName, german);
        // No standard atomic weight: a mass number; no electronegativity known.
        QCOMPARE(e.atomicMass, std::floor(e.atomicMass));
        QVERIFY(e.atomicMass >= 281 && e.atomicMass <= 294);
        QCOMPARE(e.electronegativity, 0.0f);
        // Looked up in the 2001 table, the same index changes nothing but the number.
        Element old;
        lookUpElement(26, old);
        lookUpElement(z, old);
        QCOMPARE(old.englishName, QStringLiteral("Iron"));
    }

    // The CIAAW 2021 values, and for the interval elements the conventional ones.
    void currentAtomicWeights_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<double>("mass");
        QTest::newRow("H conventional") << 1 << 1.008;
        QTest::newRow("He") << 2 << 4.0026;
        QTest::newRow("Li conventional") << 3 << 6.94;
        QTest::newRow("B conventional") << 5 << 10.81;
        QTest::newRow("C conventional") << 6 << 12.011;
        QTest::newRow("N conventional") << 7 << 14.007;
        QTest::newRow("O conventional") << 8 << 15.999;
        QTest::newRow("Mg conventional") << 12 << 24.305;
        QTest::newRow("Si conventional") << 14 << 28.085;
        QTest::newRow("S conventional") << 16 << 32.06;
        QTest::newRow("Cl conventional") << 17 << 35.45;
        QTest::newRow("Ar conventional") << 18 << 39.95;
        QTest::newRow("Fe") << 26 << 55.845;
        QTest::newRow("Zn") << 30 << 65.38;
        QTest::newRow("Se revised 2013") << 34 << 78.971;
        QTest::newRow("Br conventional") << 35 << 79.904;
        QTest::newRow("Mo revised 2013") << 42 << 95.95;
        QTest::newRow("Tc mass number") << 43 << 97.0;
        QTest::newRow("Yb revised 2015") << 70 << 173.05;
        QTest::newRow("Hf revised 2019") << 72 << 178.49;
        QTest::newRow("Ir revised 2017") << 77 << 192.22;
        QTest::newRow("Tl conventional") << 81 << 204.38;
        QTest::newRow("Pb interval since 2020") << 82 << 207.2;
        QTest::newRow("U") << 92 << 238.03;
        QTest::newRow("Lr mass number") << 103 << 266.0;
        QTest::newRow("Og mass number") << 118 << 294.0;
    }
    void currentAtomicWeights() {
        QFETCH(int, z);
        QFETCH(double, mass);
        QCOMPARE(elementRow(z, TableEdition::Current)->atomicMass, mass);
    }

    // Abridged: at most five significant figures; whole numbers exactly for
    // the elements without a standard atomic weight.
    void currentMassesAreAbridged() {
        QList<int> whole;
        for (const ElementRow& r : catalogue(TableEdition::Current)) {
            QVERIFY2(significantFigures(r.atomicMass) <= 5, r.symbol);
            if (r.atomicMass == std::floor(r.atomicMass)) whole << r.protonNumber;
        }
        QList<int> expected = {43, 61};
        for (int z = 84; z <= 89; ++z) expected << z;
        for (int z = 93; z <= 118; ++z) expected << z;
        QCOMPARE(whole, expected);
        QCOMPARE(significantFigures(9.0122), 5);
        QCOMPARE(significantFigures(1.008), 4);
    }

    // A mass keeps the figures the abridged table prints, trailing zeros
    // too; the text and the number are the same value. The 2001 table keeps
    // no figures: its masses are written from the number.
    void currentMassFigures_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("figures");
        QTest::newRow("hydrogen") << 1 << "1.008";
        QTest::newRow("neon") << 10 << "20.180";
        QTest::newRow("sodium") << 11 << "22.990";
        QTest::newRow("argon, interval") << 18 << "39.95";
        QTest::newRow("germanium") << 32 << "72.630";
        QTest::newRow("technetium, mass number") << 43 << "97";
        QTest::newRow("tellurium") << 52 << "127.60";
        QTest::newRow("dysprosium") << 66 << "162.50";
        QTest::newRow("lead") << 82 << "207.2";
        QTest::newRow("oganesson") << 118 << "294";
    }
    void currentMassFigures() {
        QFETCH(int, z);
        QFETCH(QString, figures);
        const ElementRow* r = elementRow(z, TableEdition::Current);
        QCOMPARE(QString::fromLatin1(r->massFigures), figures);
        Element e;
        lookUpElement(z, e, TableEdition::Current);
        QCOMPARE(e.massFigures, figures);
        QCOMPARE(e.atomicMass, figures.toDouble());
        if (const ElementRow* old = elementRow(z)) {
            QCOMPARE(old->massFigures, nullptr);
            lookUpElement(z, e);
            QVERIFY(e.massFigures.isEmpty());
        }
    }
    void everyMassFigureIsItsValue() {
        for (const ElementRow& r : catalogue(TableEdition::Current)) {
            QVERIFY2(r.massFigures, r.symbol);
            bool ok = false;
            QCOMPARE(QString::fromLatin1(r.massFigures).toDouble(&ok), r.atomicMass);
            QVERIFY(ok);
            QString digits = QString::fromLatin1(r.massFigures).remove(QLatin1Char('.'));
            QVERIFY2(digits.size() <= 5 && !digits.startsWith(QLatin1Char('0')), r.symbol);
        }
    }

    // The names the 2001 table keeps in their old or mistaken forms, today.
    void currentSpellings_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("arsenic") << 33 << "Arsenicum" << "Arsenic" << "s Arsen";
        QTest::newRow("caesium") << 55 << "Caesium" << "Caesium" << "s Cäsium";
        QTest::newRow("barium") << 56 << "Barium" << "Barium" << "s Barium";
        QTest::newRow("cerium") << 58 << "Cerium" << "Cerium" << "s Cer";
        QTest::newRow("neodymium") << 60 << "Neodymium" << "Neodymium" << "s Neodym";
        QTest::newRow("lutetium") << 71 << "Lutetium" << "Lutetium" << "s Lutetium";
        QTest::newRow("mercury") << 80 << "Hydrargyrum" << "Mercury" << "s Quecksilber";
        QTest::newRow("actinium") << 89 << "Actinium" << "Actinium" << "s Actinium";
        QTest::newRow("protactinium") << 91 << "Protactinium" << "Protactinium" << "s Protactinium";
        QTest::newRow("americium") << 95 << "Americium" << "Americium" << "s Americium";
        QTest::newRow("lawrencium") << 103 << "Lawrencium" << "Lawrencium" << "s Lawrencium";
        QTest::newRow("sulfur der Schwefel") << 16 << "Sulfur" << "Sulfur" << "r Schwefel";
        QTest::newRow("sodium das Natrium") << 11 << "Natrium" << "Sodium" << "s Natrium";
    }
    void currentSpellings() {
        QFETCH(int, z);
        QFETCH(QString, latin);
        QFETCH(QString, english);
        QFETCH(QString, german);
        Element e;
        lookUpElement(z, e, TableEdition::Current);
        QCOMPARE(e.latinName, latin);
        QCOMPARE(e.englishName, english);
        QCOMPARE(e.germanName, german);
    }

    // German takes der for the "-stoff" elements, Phosphor and Schwefel, das for all others.
    void currentGermanArticles() {
        const QList<int> masculine = {1, 6, 7, 8, 15, 16};
        for (const ElementRow& r : catalogue(TableEdition::Current)) {
            const QString german = QString::fromUtf8(r.germanName);
            const QString article = masculine.contains(r.protonNumber) ? QStringLiteral("r ") : QStringLiteral("s ");
            QVERIFY2(german.startsWith(article) && german.size() > 3, qPrintable(german));
        }
    }

    // Configurations: the measured ground states, which break the rule where
    // the 2001 table does and for cerium (4f1 5d1) and lawrencium (7p1 in
    // place of 6d1), and dubnium to oganesson by the rule.
    void currentConfigurationsFollowTheRule() {
        QHash<int, QString> measured = exceptions();
        measured.insert(58, QStringLiteral("54:Xe:6s:2:4f:1:5d:1:"));
        measured.insert(103, QStringLiteral("86:Rn:7s:2:5f:14:7p:1:"));
        for (int z = 1; z <= 118; ++z) {
            const QString have = QString::fromUtf8(elementRow(z, TableEdition::Current)->configuration);
            const QString expected =
                z <= 104 && measured.contains(z) ? measured.value(z) : byTheRule(z, TableEdition::Current);
            QVERIFY2(have == expected, qPrintable(QStringLiteral("%1: %2 instead of %3").arg(z).arg(have, expected)));
        }
        QCOMPARE(QString::fromUtf8(elementRow(118, TableEdition::Current)->configuration),
                 QStringLiteral("86:Rn:7s:2:5f:14:6d:10:7p:6:"));
    }

    // Every predicted configuration fits the display: one arrow per electron
    // beyond the radon core, in the twenty box labels.
    void predictedConfigurationsLayOut() {
        for (int z = 104; z <= 118; ++z) {
            const ConfigLayout l =
                layOutConfiguration(QString::fromUtf8(elementRow(z, TableEdition::Current)->configuration));
            int arrows = 0;
            for (int k = 1; k <= BoxLabelCount; ++k) arrows += l.boxes[std::size_t(k)].arrowCount();
            QCOMPARE(arrows, z - 86);
            QCOMPARE(l.fields[1], QStringLiteral("86"));
        }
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
