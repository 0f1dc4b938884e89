// Today's table against the Blue Obelisk data repository (Debian's bodr):
// electronegativities, symbols and English names, configurations, years of
// discovery, and the atomic weights as far as both sources agree on the
// facts.
#include "catalogue.h"
#include "properties.h"

#include <QFile>
#include <QHash>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>
#include <optional>

using namespace velora;

namespace {

struct BodrAtom {
    QString symbol;
    QString name;
    double mass = 0;
    std::optional<double> pauling;
    QString configuration;  // "Xe 4f1 5d1 6s2"; empty where bodr has none
    std::optional<int> discoveryYear;
};

QHash<int, BodrAtom> readBodr(const QString& path) {
    QHash<int, BodrAtom> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return out;
    QXmlStreamReader x(&f);
    BodrAtom atom;
    int z = -1;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("atom")) {
            atom = {};
            z = -1;
        } else if (x.isStartElement()) {
            const QString ref = x.attributes().value(QLatin1String("dictRef")).toString();
            const QString value = x.attributes().value(QLatin1String("value")).toString();
            if (ref == QLatin1String("bo:symbol")) atom.symbol = value;
            if (ref == QLatin1String("bo:name")) atom.name = value;
            if (ref == QLatin1String("bo:atomicNumber")) z = x.readElementText().toInt();
            if (ref == QLatin1String("bo:mass")) atom.mass = x.readElementText().toDouble();
            if (ref == QLatin1String("bo:electronegativityPauling")) atom.pauling = x.readElementText().toDouble();
            if (ref == QLatin1String("bo:electronicConfiguration")) atom.configuration = x.readElementText();
            if (ref == QLatin1String("bo:discoveryDate")) atom.discoveryYear = x.readElementText().toInt();
        } else if (x.isEndElement() && x.name() == QLatin1String("atom") && z > 0) {
            out.insert(z, atom);
        }
    }
    return x.hasError() ? QHash<int, BodrAtom>() : out;
}

const QHash<int, BodrAtom>& bodr() {
    static const QHash<int, BodrAtom> atoms = readBodr(QStringLiteral(VELORA_BODR_ELEMENTS));
    return atoms;
}

// bodr's mass rounded to the digits the table writes its own with.
double roundedLike(double bodrMass, double ours) {
    const QString t = QString::number(ours, 'f', 6);
    int decimals = 6;
    while (decimals > 0 && t[t.size() - 7 + decimals] == QLatin1Char('0')) --decimals;
    const double scale = std::pow(10.0, decimals);
    return std::round(bodrMass * scale) / scale;
}

// A configuration as a set: the core's symbol, then each occupied subshell
// with its count, in one order. "54:Xe:6s:2:4f:1:5d:1:" and bodr's
// "Xe 4f1 5d1 6s2" both give "Xe 4f1 5d1 6s2"; an empty subshell ("5s:0")
// drops out.
QString canonical(const QString& core, QStringList shells) {
    shells.sort();
    return (core + QLatin1Char(' ') + shells.join(QLatin1Char(' '))).trimmed();
}

QString canonicalOurs(const QString& compact) {
    const QStringList f = compact.split(QLatin1Char(':'));
    QStringList shells;
    for (int i = 2; i + 1 < f.size(); i += 2)
        if (f[i + 1].toInt() > 0) shells << f[i] + f[i + 1];
    return canonical(f.value(1).trimmed(), shells);
}

QString canonicalBodr(const QString& text) {
    QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString core = !parts.isEmpty() && !parts.first()[0].isDigit() ? parts.takeFirst() : QString();
    return canonical(core, parts);
}

}  // namespace

class TestBodrData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(bodr().size() >= 118, VELORA_BODR_ELEMENTS); }

    // A sample across the table, with what bodr holds for each.
    void sampleRows_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("english");
        QTest::addColumn<float>("pauling");
        QTest::newRow("hydrogen") << 1 << "H" << "Hydrogen" << 2.20f;
        QTest::newRow("helium, none") << 2 << "He" << "Helium" << 0.0f;
        QTest::newRow("carbon") << 6 << "C" << "Carbon" << 2.55f;
        QTest::newRow("oxygen") << 8 << "O" << "Oxygen" << 3.44f;
        QTest::newRow("fluorine") << 9 << "F" << "Fluorine" << 3.98f;
        QTest::newRow("iron") << 26 << "Fe" << "Iron" << 1.83f;
        QTest::newRow("krypton") << 36 << "Kr" << "Krypton" << 3.0f;
        QTest::newRow("caesium") << 55 << "Cs" << "Caesium" << 0.79f;
        QTest::newRow("europium, none") << 63 << "Eu" << "Europium" << 0.0f;
        QTest::newRow("tungsten") << 74 << "W" << "Tungsten" << 2.36f;
        QTest::newRow("gold") << 79 << "Au" << "Gold" << 2.54f;
        QTest::newRow("uranium") << 92 << "U" << "Uranium" << 1.38f;
        QTest::newRow("lawrencium, none") << 103 << "Lr" << "Lawrencium" << 0.0f;
        QTest::newRow("copernicium") << 112 << "Cn" << "Copernicium" << 0.0f;
    }
    void sampleRows() {
        QFETCH(int, z);
        QFETCH(QString, symbol);
        QFETCH(QString, english);
        QFETCH(float, pauling);
        const BodrAtom& b = bodr()[z];
        QCOMPARE(b.symbol, symbol);
        QCOMPARE(b.name, english);
        QCOMPARE(float(b.pauling.value_or(0.0)), pauling);
        const ElementRow* r = elementRow(z, TableEdition::Current);
        QCOMPARE(QString::fromUtf8(r->symbol), symbol);
        QCOMPARE(QString::fromUtf8(r->englishName), english);
        QCOMPARE(r->electronegativity, pauling);
    }

    // The electronegativity column is bodr's Pauling scale, row for row.
    void everyElectronegativity() {
        for (const ElementRow& r : catalogue(TableEdition::Current)) {
            const BodrAtom& b = bodr()[r.protonNumber];
            QVERIFY2(r.electronegativity == float(b.pauling.value_or(0.0)), r.symbol);
        }
    }

    // Symbols and English names agree wherever bodr has the final IUPAC
    // name; its data predate the names of 113, 115, 117 and 118.
    void everySymbolAndEnglishName() {
        int compared = 0;
        for (const ElementRow& r : catalogue(TableEdition::Current)) {
            const BodrAtom& b = bodr()[r.protonNumber];
            if (b.name.startsWith(QLatin1String("Unun"))) continue;
            QCOMPARE(QString::fromUtf8(r.symbol), b.symbol);
            QCOMPARE(QString::fromUtf8(r.englishName), b.name);
            ++compared;
        }
        QCOMPARE(compared, 114);
    }

    // Atomic weights: bodr's, rounded to the digits of the abridged table,
    // give every value but those CIAAW has revised since bodr's data (Se
    // and Mo in 2013). Mass numbers agree but where a longer-lived isotope
    // has been found since.
    void atomicWeights() {
        const QList<int> revisedSince = {34, 42};
        const QList<int> longerLivedSince = {103, 105, 106, 108, 109, 113, 115};
        QList<int> differing, differingWhole;
        for (const ElementRow& r : catalogue(TableEdition::Current)) {
            const double b = bodr()[r.protonNumber].mass;
            const bool whole = r.atomicMass == std::floor(r.atomicMass);
            if (whole ? r.atomicMass != b : roundedLike(b, r.atomicMass) != r.atomicMass)
                (whole ? differingWhole : differing) << r.protonNumber;
        }
        QCOMPARE(differing, revisedSince);
        QCOMPARE(differingWhole, longerLivedSince);
        QCOMPARE(roundedLike(55.845, 55.845), 55.845);
        QCOMPARE(roundedLike(20.1797, 20.18), 20.18);
        QCOMPARE(roundedLike(1.00794, 1.008), 1.008);
    }

    // Hydrogen to lawrencium: the measured ground states. bodr agrees but
    // for two misprints, where the NIST Atomic Spectra Database's ground
    // states stand in the table: niobium 4d4 5s1 (bodr drops the 5s),
    // technetium 4d5 5s2 (bodr has ruthenium's pattern, 4d6 5s1).
    void configurationsUpToLawrencium_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("groundState");
        for (int z = 1; z <= 103; ++z) {
            const QString b = bodr()[z].configuration;
            const QString nist = z == 41 ? QStringLiteral("Kr 4d4 5s1") : z == 43 ? QStringLiteral("Kr 4d5 5s2") : b;
            QTest::newRow(qPrintable(bodr()[z].symbol)) << z << nist;
        }
    }
    void configurationsUpToLawrencium() {
        QFETCH(int, z);
        QFETCH(QString, groundState);
        QVERIFY(!groundState.isEmpty());
        const ElementRow* r = elementRow(z, TableEdition::Current);
        QCOMPARE(canonicalOurs(QString::fromUtf8(r->configuration)), canonicalBodr(groundState));
    }

    // The misprints stood in for above are still bodr's, and the comparison
    // tells a wrong configuration from a right one.
    void configurationComparison() {
        QCOMPARE(bodr()[41].configuration, QStringLiteral("Kr 4d4"));
        QCOMPARE(bodr()[43].configuration, QStringLiteral("Kr 4d6 5s1"));
        QCOMPARE(canonicalOurs(QStringLiteral("54:Xe:6s:2:4f:1:5d:1:")), canonicalBodr(bodr()[58].configuration));
        QVERIFY(canonicalOurs(QStringLiteral("54:Xe:6s:2:4f:2:")) != canonicalBodr(bodr()[58].configuration));
        QVERIFY(canonicalOurs(QStringLiteral("86:Rn:7s:2:5f:14:6d:1:")) != canonicalBodr(bodr()[103].configuration));
        QCOMPARE(canonicalOurs(QStringLiteral("36:Kr:5s:0:4d:10:")), canonicalBodr(QStringLiteral("Kr 4d10")));
        QCOMPARE(canonicalOurs(QStringLiteral(" : :1s:2:")), canonicalBodr(QStringLiteral("1s2")));
    }

    // The years the discovery classes go by are bodr's, but for tennessine,
    // which bodr has no year for.
    void discoveryYears() {
        QList<int> differing;
        for (int z = 1; z <= 118; ++z)
            if (discoveryYear(z) != bodr()[z].discoveryYear.value_or(-1)) differing << z;
        QCOMPARE(differing, QList<int>{117});
        QCOMPARE(bodr()[117].discoveryYear.value_or(-1), 0);
        QCOMPARE(discoveryYear(117), 2010);
        QCOMPARE(discoveryYear(71), 1907);
        QCOMPARE(discoveryYear(26), 0);
        QCOMPARE(discoveryYear(0), -1);
        QCOMPARE(discoveryYear(119), -1);
    }
};

QTEST_APPLESS_MAIN(TestBodrData)
#include "tst_bodrdata.moc"
