// The property data of the "Trendy" mode against their sources (bodr's
// elements.xml and periodictable's density table), the conversions, the
// scale and the CSV for a spreadsheet.
#include "catalogue.h"
#include "trends.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>

using namespace velora;

namespace {

// bodr's raw values by proton number and dictRef, as written (eV, K, angstrom).
QHash<int, QHash<QString, QString>> readBodr() {
    // A file that cannot be opened gives an empty table rather than an error; initTestCase turns
    // that into a failure before other tests use the data.
    QHash<int, QHash<QString, QString>> out;
    QFile f(QStringLiteral(VELORA_BODR_ELEMENTS));
    if (!f.open(QIODevice::ReadOnly)) return out;
    QXmlStreamReader x(&f);
    QHash<QString, QString> atom;
    // Until an atom states its number, -1 marks it as unknown. The z > 0 test at the closing tag
    // then drops an atom without a number, with an unreadable one (toInt gives 0) or with 0
    // itself.
    int z = -1;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("atom")) {
            atom.clear();
            z = -1;
        } else if (x.isStartElement()) {
            const QString ref = x.attributes().value(QLatin1String("dictRef")).toString();
            if (ref.isEmpty()) continue;
            const QString value = x.attributes().value(QLatin1String("value")).toString();
            // Some entries hold their value in an attribute, others as text between the tags.
            // readElementText moves the reader on to the entry's own closing tag, so the loop goes
            // on with whatever follows it.
            const QString text = value.isEmpty() ? x.readElementText().trimmed() : value;
            if (ref == QLatin1String("bo:atomicNumber")) z = text.toInt();
            atom.insert(ref, text);
        } else if (x.isEndElement() && x.name() == QLatin1String("atom") && z > 0) {
            // The atom is stored at its closing tag because its number and values arrive one by
            // one as nested entries, and the number need not come first.
            out.insert(z, atom);
        }
    }
    return out;
}

// The file is parsed on the first call and kept for the rest of the run. The table is const, so
// indexing it with an absent number yields an empty inner hash without adding one, and a missing
// key reads as an empty string.
const QHash<int, QHash<QString, QString>>& bodr() {
    static const auto atoms = readBodr();
    return atoms;
}

// periodictable's density table: "    Fe=7.874," or "    H=(0.0708, ...".
QHash<QString, double> readDensities() {
    QHash<QString, double> out;
    QFile f(QStringLiteral(VELORA_PERIODICTABLE_DENSITY));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    // The first group is the symbol, the second the number, with an optional bracket between them:
    // "    H=(0.0708, ..." gives H and 0.0708. A line whose value is not a plain number followed
    // by a comma or bracket does not match, so its element stays out of the result, which
    // everyDensity reads as no density.
    static const QRegularExpression line(QStringLiteral(R"(^\s+([A-Z][a-z]?)=\(?([0-9.]+)[,)])"));
    bool inTable = false;
    while (!f.atEnd()) {
        const QString l = QString::fromUtf8(f.readLine());
        // Lines before the table's opening are skipped, so similar assignments elsewhere in the
        // file cannot get in. A closing bracket in the first column ends the table; the entries
        // themselves are indented.
        if (l.startsWith(QLatin1String("element_densities"))) inTable = true;
        if (!inTable) continue;
        const auto m = line.match(l);
        if (m.hasMatch()) out.insert(m.captured(1), m.captured(2).toDouble());
        if (l.startsWith(QLatin1Char(')'))) break;
    }
    return out;
}

// Turns electronvolts per atom into kilojoules per mole: 24.5874 eV becomes 2372.32 kJ/mol, the
// figure csvCzech expects for helium.
constexpr double EvKjPerMol = 96.485332;

}  // namespace

// The tests fall into two groups. The first compares trendValue with the source files, read here
// by separate small parsers, so that a slip in the program's data or conversion shows up. The
// second takes the values as given and checks what is built on them: ranges and positions on the
// scale, ticks, cell texts, stored names and the CSV. Properties and editions travel through the
// data rows as plain ints and are cast back in the test.
class TestTrends : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row. It is needed because
    // cellTexts leaves an English default locale behind, while the texts expected elsewhere are
    // Czech.
    void init() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic)); }

    // Runs once, ahead of the tests; when it fails, Qt Test runs none of them. Without it an
    // unreadable source would show up as many misleading mismatches.
    void initTestCase() { QVERIFY(bodr().size() >= 118); }

    // Samples across the table, converted from what bodr holds for each.
    void againstBodr_data() {
        QTest::addColumn<int>("property");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("z");
        // The expected value is raw * scale + offset. Energies use only the scale, temperatures
        // only the offset (1808 K - 273.15 = 1534.85 °C), and radii go from angstrom to picometres
        // by 100 (1.25 becomes 125).
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("offset");
        const int ie = int(TrendProperty::IonisationEnergy), ea = int(TrendProperty::ElectronAffinity);
        const int mp = int(TrendProperty::MeltingPoint), bp = int(TrendProperty::BoilingPoint);
        const int r = int(TrendProperty::CovalentRadius);
        QTest::newRow("ionisation hydrogen") << ie << "bo:ionization" << 1 << EvKjPerMol << 0.0;
        QTest::newRow("ionisation helium") << ie << "bo:ionization" << 2 << EvKjPerMol << 0.0;
        QTest::newRow("ionisation caesium") << ie << "bo:ionization" << 55 << EvKjPerMol << 0.0;
        QTest::newRow("ionisation lawrencium") << ie << "bo:ionization" << 103 << EvKjPerMol << 0.0;
        QTest::newRow("affinity chlorine") << ea << "bo:electronAffinity" << 17 << EvKjPerMol << 0.0;
        QTest::newRow("affinity nitrogen, negative") << ea << "bo:electronAffinity" << 7 << EvKjPerMol << 0.0;
        QTest::newRow("melting iron") << mp << "bo:meltingpoint" << 26 << 1.0 << -273.15;
        QTest::newRow("melting mercury") << mp << "bo:meltingpoint" << 80 << 1.0 << -273.15;
        QTest::newRow("melting tungsten") << mp << "bo:meltingpoint" << 74 << 1.0 << -273.15;
        QTest::newRow("boiling oxygen") << bp << "bo:boilingpoint" << 8 << 1.0 << -273.15;
        QTest::newRow("boiling gold") << bp << "bo:boilingpoint" << 79 << 1.0 << -273.15;
        QTest::newRow("radius carbon") << r << "bo:radiusCovalent" << 6 << 100.0 << 0.0;
        QTest::newRow("radius caesium") << r << "bo:radiusCovalent" << 55 << 100.0 << 0.0;
    }
    void againstBodr() {
        QFETCH(int, property);
        QFETCH(QString, key);
        QFETCH(int, z);
        QFETCH(double, scale);
        QFETCH(double, offset);
        const QString raw = bodr()[z].value(key);
        // Must come before the conversion: an empty string converts to 0, and a mistyped key would
        // then be compared as if the source held a zero.
        QVERIFY(!raw.isEmpty());
        const auto v = trendValue(TrendProperty(property), z, TableEdition::Current);
        QVERIFY(v);
        // The margin of 0.01 lets through a value rounded to two decimals, which is off by 0.005
        // at most, but not a wrong conversion factor or a neighbour's value.
        QVERIFY2(std::abs(*v - (raw.toDouble() * scale + offset)) < 0.01, qPrintable(QString::number(*v)));
    }

    // Every value of every element is bodr's, converted; none where bodr has none.
    void everyBodrValue_data() {
        QTest::addColumn<int>("property");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("offset");
        // Ionisation energy has no row here. Astatine's raw text is "0" while the program gives no
        // value, so the rule that a value exists exactly when the raw text does would fail for it;
        // astatineHasNoIonisationEnergy covers that case.
        QTest::newRow("covalent radius") << int(TrendProperty::CovalentRadius) << "bo:radiusCovalent" << 100.0 << 0.0;
        QTest::newRow("affinity") << int(TrendProperty::ElectronAffinity) << "bo:electronAffinity" << EvKjPerMol << 0.0;
        QTest::newRow("melting") << int(TrendProperty::MeltingPoint) << "bo:meltingpoint" << 1.0 << -273.15;
        QTest::newRow("boiling") << int(TrendProperty::BoilingPoint) << "bo:boilingpoint" << 1.0 << -273.15;
    }
    void everyBodrValue() {
        QFETCH(int, property);
        QFETCH(QString, key);
        QFETCH(double, scale);
        QFETCH(double, offset);
        for (int z = 1; z <= CurrentElementCount; ++z) {
            const auto v = trendValue(TrendProperty(property), z, TableEdition::Current);
            const QString raw = bodr()[z].value(key);
            // Checked in both directions: a value the source lacks fails just as a missing one
            // does. The symbol in the message tells which element broke the loop.
            QVERIFY2(bool(v) == !raw.isEmpty(), qPrintable(elementSymbol(z, TableEdition::Current)));
            if (v) QVERIFY2(std::abs(*v - (raw.toDouble() * scale + offset)) < 0.01, qPrintable(elementSymbol(z)));
        }
    }

    // bodr's 0 for astatine's ionisation energy is no value, not a zero.
    void astatineHasNoIonisationEnergy() {
        // Pins the source first. Should a newer bodr hold a real figure, this line fails and shows
        // that the exception below has lost its ground.
        QCOMPARE(bodr()[85].value(QStringLiteral("bo:ionization")), QStringLiteral("0"));
        QVERIFY(!trendValue(TrendProperty::IonisationEnergy, 85, TableEdition::Current));
        QVERIFY(trendText(TrendProperty::IonisationEnergy, 85, TableEdition::Current).isEmpty());
    }

    void years_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("text");
        QTest::newRow("hydrogen") << 1 << "1766";
        QTest::newRow("iron, antiquity") << 26 << "starověk";
        QTest::newRow("gold, antiquity") << 79 << "starověk";
        QTest::newRow("technetium") << 43 << "1937";
        QTest::newRow("tennessine, none in bodr") << 117 << "";
        QTest::newRow("oganesson") << 118 << "2002";
    }
    void years() {
        QFETCH(int, z);
        QFETCH(QString, text);
        QCOMPARE(trendText(TrendProperty::DiscoveryYear, z, TableEdition::Current), text);
        const QString raw = bodr()[z].value(QStringLiteral("bo:discoveryDate"));
        // A raw "0" is not compared as a year; iron and gold are judged by their text, "starověk".
        // For an element with no date the raw text is empty and converts to 0, which agrees with
        // value_or(0), so such a row still passes.
        if (raw != QLatin1String("0"))
            QCOMPARE(trendValue(TrendProperty::DiscoveryYear, z, TableEdition::Current).value_or(0), raw.toDouble());
    }

    // Densities are periodictable's, for every element it has one for.
    void everyDensity() {
        const QHash<QString, double> densities = readDensities();
        // Guards the parser: if the table's layout changed and few lines matched, the loop below
        // would blame the program's data. Iron's known figure then confirms that the right number
        // is captured.
        QVERIFY(densities.size() > 90);
        QCOMPARE(densities.value(QStringLiteral("Fe")), 7.874);
        for (const ElementRow& r : catalogue(TableEdition::Current)) {
            const auto v = trendValue(TrendProperty::Density, r.protonNumber, TableEdition::Current);
            const QString symbol = QString::fromUtf8(r.symbol);
            QVERIFY2(bool(v) == densities.contains(symbol), r.symbol);
            // No conversion takes place for densities, so the wide margin used for the bodr values
            // is not needed.
            if (v) QCOMPARE(*v, densities.value(symbol));
        }
    }

    // The electronegativity is the catalogue's column of the table shown; 0 there is none.
    void electronegativityIsTheTablesOwn() {
        for (TableEdition e : {TableEdition::Y2001, TableEdition::Current})
            for (const ElementRow& r : catalogue(e)) {
                const auto v = trendValue(TrendProperty::Electronegativity, r.protonNumber, e);
                QCOMPARE(bool(v), r.electronegativity != 0.0f);
                // The catalogue holds floats. Comparing as float avoids a false mismatch between a
                // widened value and its decimal form.
                if (v) QCOMPARE(float(*v), r.electronegativity);
            }
        // Numbers just outside a table give no value: the 2001 edition ends at 109, the current
        // one runs from 1 to 118.
        QVERIFY(!trendValue(TrendProperty::Electronegativity, 110, TableEdition::Y2001));
        QVERIFY(!trendValue(TrendProperty::Density, 0, TableEdition::Current));
        QVERIFY(!trendValue(TrendProperty::Density, 119, TableEdition::Current));
    }

    void ends_data() {
        QTest::addColumn<int>("property");
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("minZ");
        QTest::addColumn<int>("maxZ");
        // Francium's 0.7 is an estimate below caesium's 0.79; both sit at the low end.
        QTest::newRow("electronegativity today: Fr to F")
            << int(TrendProperty::Electronegativity) << int(TableEdition::Current) << 87 << 9;
        QTest::newRow("ionisation: Cs to He") << int(TrendProperty::IonisationEnergy) << int(TableEdition::Current) << 55 << 2;
        QTest::newRow("melting: He to C") << int(TrendProperty::MeltingPoint) << int(TableEdition::Current) << 2 << 6;
        QTest::newRow("density: H to Os") << int(TrendProperty::Density) << int(TableEdition::Y2001) << 1 << 76;
    }
    void ends() {
        QFETCH(int, property);
        QFETCH(int, edition);
        QFETCH(int, minZ);
        QFETCH(int, maxZ);
        const TrendRange r = trendRange(TrendProperty(property), TableEdition(edition));
        QCOMPARE(r.minZ, minZ);
        QCOMPARE(r.maxZ, maxZ);
        // QCOMPARE allows no tolerance against 0.0, so the low end must map to exactly 0. This
        // holds for the logarithmic density row as well as for the linear ones.
        QCOMPARE(trendPosition(TrendProperty(property), r, r.min), 0.0);
        QCOMPARE(trendPosition(TrendProperty(property), r, r.max), 1.0);
    }

    void caesiumAtTheLowEnd() {
        const TrendRange r = trendRange(TrendProperty::Electronegativity, TableEdition::Current);
        const double cs = *trendValue(TrendProperty::Electronegativity, 55, TableEdition::Current);
        // With the ends at 0.7 and 3.98, caesium's 0.79 lies at 0.09 / 3.28, about 0.03.
        QVERIFY(trendPosition(TrendProperty::Electronegativity, r, cs) < 0.05);
    }

    // Density spans orders of magnitude: its scale is logarithmic, so 1 g/cm3
    // lies far above the linear place; the inverse gives the value back.
    void densityScaleIsLogarithmic() {
        const TrendRange r = trendRange(TrendProperty::Density, TableEdition::Current);
        const double t = trendPosition(TrendProperty::Density, r, 1.0);
        const double linear = (1.0 - r.min) / (r.max - r.min);
        // With a range from 0.0708 to about 22.6, 1 g/cm3 sits near 0.46 on the logarithmic scale
        // and near 0.04 on a linear one, so the factor 3 separates the two clearly.
        QVERIFY(t > 3 * linear);
        // Going through a logarithm and back is not exact in floating point, hence the small
        // margin.
        QVERIFY(std::abs(trendValueAt(TrendProperty::Density, r, t) - 1.0) < 1e-9);
        const QList<double> ticks = trendTicks(TrendProperty::Density, r);
        QCOMPARE(ticks, (QList<double>{0.1, 1.0, 10.0}));
        // Ticks lie strictly between the ends, so none falls on an end of the scale.
        for (double v : ticks) QVERIFY(v > r.min && v < r.max);
    }

    // A logarithmic range within one decade takes 2 and 5 times its powers of ten.
    void logTicksWithinADecade() {
        // The range is made by hand so that 10 is the only power of ten inside it. Of the added
        // steps 2 and 5 fit, while 1 lies below 1.5 and 20 above 12. Density is passed because it
        // selects the logarithmic scale.
        const TrendRange r{.min = 1.5, .max = 12.0, .minZ = 1, .maxZ = 2};
        QCOMPARE(trendTicks(TrendProperty::Density, r), (QList<double>{2.0, 5.0, 10.0}));
    }

    void linearTicks() {
        const TrendRange r = trendRange(TrendProperty::Electronegativity, TableEdition::Current);
        const QList<double> ticks = trendTicks(TrendProperty::Electronegativity, r);
        // Between 0.7 and 3.98 the step is 1, and the ticks fall on whole numbers rather than
        // being counted from the lower end.
        QCOMPARE(ticks, (QList<double>{1.0, 2.0, 3.0}));
    }

    void cellTexts_data() {
        QTest::addColumn<int>("property");
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("czech");
        QTest::addColumn<QString>("english");
        QTest::newRow("electronegativity F") << int(TrendProperty::Electronegativity) << 9 << "3,98" << "3.98";
        QTest::newRow("electronegativity Si, two decimals") << int(TrendProperty::Electronegativity) << 14 << "1,90" << "1.90";
        QTest::newRow("electronegativity He, none") << int(TrendProperty::Electronegativity) << 2 << "" << "";
        QTest::newRow("ionisation Fe, whole") << int(TrendProperty::IonisationEnergy) << 26 << "762" << "762";
        QTest::newRow("ionisation He, no group separator") << int(TrendProperty::IonisationEnergy) << 2 << "2372" << "2372";
        QTest::newRow("melting Fe") << int(TrendProperty::MeltingPoint) << 26 << "1535" << "1535";
        QTest::newRow("melting H, below zero") << int(TrendProperty::MeltingPoint) << 1 << "-259" << "-259";
        // A real zero is written as "0", unlike the empty text of an element without a value, such
        // as helium's electronegativity above.
        QTest::newRow("affinity He, zero") << int(TrendProperty::ElectronAffinity) << 2 << "0" << "0";
        QTest::newRow("density Fe") << int(TrendProperty::Density) << 26 << "7,87" << "7.87";
        // Small densities get a third decimal, 0.0708 becoming 0,071, where iron's 7.874 is cut to
        // two.
        QTest::newRow("density H, small") << int(TrendProperty::Density) << 1 << "0,071" << "0.071";
        QTest::newRow("radius Eu, none") << int(TrendProperty::CovalentRadius) << 63 << "" << "";
    }
    void cellTexts() {
        QFETCH(int, property);
        QFETCH(int, z);
        QFETCH(QString, czech);
        QFETCH(QString, english);
        QCOMPARE(trendText(TrendProperty(property), z, TableEdition::Current), czech);
        // The same values are asked for again after the switch, so trendText must follow the
        // default locale of the moment and not keep an earlier text.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QCOMPARE(trendText(TrendProperty(property), z, TableEdition::Current), english);
    }

    void storedNames() {
        for (int i = 0; i < TrendPropertyCount; ++i) {
            const QString name = storedTrendName(TrendProperty(i));
            // Each property must come back from its own name, so two properties sharing one name
            // would fail here. The loop relies on the enumerators running from 0 without gaps.
            QCOMPARE(trendOfStoredName(name), std::optional(TrendProperty(i)));
            for (QChar c : name) QVERIFY(c.unicode() < 128);
        }
        // An unknown or empty name yields no property instead of falling back on some default.
        QVERIFY(!trendOfStoredName(QStringLiteral("Barva")));
        QVERIFY(!trendOfStoredName(QString()));
    }

    void csvCzech() {
        const QByteArray csv = trendCsv(TableEdition::Current, QLocale(QLocale::Czech));
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        // The three bytes of the UTF-8 mark are cut off before splitting. As the last row also
        // ends in CR LF, the split leaves an empty piece at the end: heading, 118 elements and
        // that piece.
        const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 1 + 118 + 1);
        QCOMPARE(lines.last(), QString());
        QCOMPARE(lines[0],
                 QStringLiteral("Z;Značka;Název;Relativní atomová hmotnost;Elektronegativita;Atomový poloměr (pm);"
                                "První ionizační energie (kJ/mol);Elektronová afinita (kJ/mol);Teplota tání (°C);"
                                "Teplota varu (°C);Hustota (g/cm³);Rok objevu"));
        QCOMPARE(lines[26], QStringLiteral("26;Fe;Železo;55,845;1,83;125;762,47;14,57;1534,85;2749,85;7,874;starověk"));
        // Helium shows both cases side by side: no electronegativity leaves an empty field between
        // two semicolons, while its affinity of 0 is written out.
        QCOMPARE(lines[2], QStringLiteral("2;He;Helium;4,0026;;32;2372,32;0;-272,2;-268,93;0,122;1895"));
        QCOMPARE(lines[118].section(QLatin1Char(';'), 0, 2), QStringLiteral("118;Og;Oganesson"));
        // Eleven separators make twelve columns in every row. A missing value must keep its
        // separator, or the later columns would shift to the left.
        for (int i = 1; i <= 118; ++i) QCOMPARE(lines[i].count(QLatin1Char(';')), 11);
    }

    // The 2001 table keeps its own masses and electronegativities.
    void csvEnglish2001() {
        const QByteArray csv = trendCsv(TableEdition::Y2001, QLocale(QLocale::English));
        const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 1 + 109 + 1);
        // The locale handed over decides the format, not the default one, which init has set to
        // Czech. English writes a decimal point and can separate with commas; Czech needs the
        // comma for decimals and so separates with semicolons. The headings stay Czech in both.
        QVERIFY(lines[0].startsWith(QStringLiteral("Z,Značka,Název,Relativní atomová hmotnost,Elektronegativita,")));
        // Iron's electronegativity is 1.8 in this edition against 1.83 in the current one, while
        // radius and ionisation energy are the same in both.
        QCOMPARE(lines[26].section(QLatin1Char(','), 0, 6), QStringLiteral("26,Fe,Železo,55.845,1.8,125,762.47"));
        for (int i = 1; i <= 109; ++i) QCOMPARE(lines[i].count(QLatin1Char(',')), 11);
    }
};

// No application object is created, so code reached from these tests must not depend on one or on
// an event loop.
QTEST_APPLESS_MAIN(TestTrends)
#include "tst_trends.moc"
