// The element catalogue: its rows, the lookup and the places on the grid.
#include "data/prvky.h"

#include <QHash>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace velora;

namespace {

// The configuration that the filling rule gives: the preceding noble gas as
// the core, then ns up to 2, (n-2)f up to 14, (n-1)d up to 10, np up to 6.
QString podlePravidla(int z) {
    static constexpr int jadra[] = {0, 2, 10, 18, 36, 54, 86};
    static const char* const symboly[] = {" ", "He", "Ne", "Ar", "Kr", "Xe", "Rn"};
    const int n = perioda(z);
    const int jadro = jadra[n - 1];
    QString s = n == 1 ? QStringLiteral(" : :") : QStringLiteral("%1:%2:").arg(jadro).arg(symboly[n - 1]);
    int zbyva = z - jadro;
    auto pridej = [&](int hlavni, char typ, int max) {
        const int e = std::min(zbyva, max);
        if (e <= 0) return;
        s += QStringLiteral("%1%2:%3:").arg(hlavni).arg(QLatin1Char(typ)).arg(e);
        zbyva -= e;
    };
    pridej(n, 's', 2);
    if (n >= 6) pridej(n - 2, 'f', 14);
    if (n >= 4) pridej(n - 1, 'd', 10);
    if (n >= 2) pridej(n, 'p', 6);
    return s;
}

const QHash<int, QString>& vyjimky() {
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

class TestPrvky : public QObject {
    Q_OBJECT
private slots:
    void rowsAreInProtonOrder() {
        QCOMPARE(int(katalog().size()), 109);
        for (int z = 1; z <= 109; ++z) {
            QCOMPARE(int(katalog()[z - 1].ProtonC), z);
            QCOMPARE(radek(z), &katalog()[z - 1]);
        }
        QCOMPARE(radek(0), nullptr);
        QCOMPARE(radek(110), nullptr);
        QCOMPARE(radek(-1), nullptr);
    }

    // Every configuration follows the filling rule but the listed exceptions.
    void configurationsFollowTheRule() {
        for (int z = 1; z <= 109; ++z) {
            const QString mame = QString::fromUtf8(radek(z)->Konfigurace);
            const QString cekame = vyjimky().contains(z) ? vyjimky().value(z) : podlePravidla(z);
            QVERIFY2(mame == cekame, qPrintable(QStringLiteral("%1: %2 instead of %3").arg(z).arg(mame, cekame)));
        }
        QCOMPARE(podlePravidla(58), QStringLiteral("54:Xe:6s:2:4f:2:"));
        QCOMPARE(podlePravidla(71), QStringLiteral("54:Xe:6s:2:4f:14:5d:1:"));
        QCOMPARE(podlePravidla(103), QStringLiteral("86:Rn:7s:2:5f:14:6d:1:"));
        QCOMPARE(podlePravidla(104), QStringLiteral("86:Rn:7s:2:5f:14:6d:2:"));
    }

    void lookup_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("eng");
        QTest::addColumn<QString>("ger");
        QTest::addColumn<double>("ar");
        QTest::addColumn<QString>("konfigurace");
        QTest::addColumn<float>("e");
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
        QFETCH(QString, lat);
        QFETCH(QString, eng);
        QFETCH(QString, ger);
        QFETCH(double, ar);
        QFETCH(QString, konfigurace);
        QFETCH(float, e);
        Prvek p;
        DataPrvku(z, p);
        QCOMPARE(int(p.ProtonC), z);
        QCOMPARE(p.Lat, lat);
        QCOMPARE(p.Eng, eng);
        QCOMPARE(p.Ger, ger);
        QCOMPARE(p.Ar, ar);
        QCOMPARE(p.Konfigurace, konfigurace);
        QCOMPARE(p.E, e);
    }

    // Symbols and Czech names come from the table directly.
    void symbolsAndNames() {
        QCOMPARE(Znacka(1), QStringLiteral("H"));
        QCOMPARE(Nazev(26), QStringLiteral("Železo"));
        QCOMPARE(Znacka(109), QStringLiteral("Mt"));
        QCOMPARE(Nazev(71), QStringLiteral("Lutecium"));
        QVERIFY(Znacka(0).isEmpty());
        QVERIFY(Nazev(110).isEmpty());
        for (int z = 1; z <= 109; ++z) {
            const QString s = Znacka(z);
            QVERIFY(s.size() == 1 || s.size() == 2);
            QVERIFY(s[0].isUpper());
            QVERIFY(s.size() == 1 || s[1].isLower());
            const QString ger = QString::fromUtf8(radek(z)->Ger);
            QVERIFY2(ger.startsWith(QLatin1String("r ")) || ger.startsWith(QLatin1String("s ")) ||
                         ger.startsWith(QLatin1String("e ")),
                     qPrintable(ger));
        }
    }

    // Electronegativity is missing exactly for the noble gases and 103..109;
    // the 25 whole-number masses are the mass numbers of the unstable elements.
    void missingValuesAndWholeMasses() {
        const QList<int> bezE = {2, 10, 18, 36, 54, 86, 103, 104, 105, 106, 107, 108, 109};
        QList<int> cela;
        for (int z = 1; z <= 109; ++z) {
            const PrvekRadek* r = radek(z);
            QCOMPARE(r->E == 0.0f, bezE.contains(z));
            if (r->Ar == std::floor(r->Ar)) cela << z;
        }
        QList<int> cekame = {43, 61};
        for (int z = 84; z <= 89; ++z) cekame << z;
        for (int z = 93; z <= 109; ++z) cekame << z;
        QCOMPARE(cela, cekame);
    }

    // Looking up 0 sets only the proton number.
    void lookupOfZero() {
        Prvek p;
        DataPrvku(26, p);
        DataPrvku(0, p);
        QCOMPARE(int(p.ProtonC), 0);
        QCOMPARE(p.Eng, QStringLiteral("Iron"));
        QCOMPARE(p.Ar, 55.845);
        QCOMPARE(p.Konfigurace, QStringLiteral("18:Ar:4s:2:3d:6:"));
        QCOMPARE(p.E, 1.8f);
    }

    void periods() {
        const int konce[] = {2, 10, 18, 36, 54, 86, 109};
        int p = 1;
        for (int z = 1; z <= 109; ++z) {
            QCOMPARE(perioda(z), p);
            if (z == konce[p - 1]) ++p;
        }
        QCOMPARE(perioda(0), 0);
        QCOMPARE(perioda(110), 0);
    }

    // Every cell has its own place; the places follow the long-period form.
    void gridPlaces() {
        QSet<QPair<int, int>> obsazeno;
        for (int z = 0; z <= 109; ++z) {
            const MistoBunky m = misto(z);
            QVERIFY2(!obsazeno.contains({m.left, m.top}), qPrintable(QString::number(z)));
            obsazeno.insert({m.left, m.top});
            if (m.radek <= 7) {
                QCOMPARE(m.left, 340 + 480 * (m.sloupec - 1));
                QCOMPARE(m.top, 300 + 510 * (m.radek - 1));
                if (z > 0) QCOMPARE(m.radek, perioda(z));
            }
        }
        // Columns along each period.
        QCOMPARE(misto(1).sloupec, 1);
        QCOMPARE(misto(2).sloupec, 18);
        QCOMPARE(misto(4).sloupec, 2);
        QCOMPARE(misto(5).sloupec, 13);
        QCOMPARE(misto(18).sloupec, 18);
        QCOMPARE(misto(19).sloupec, 1);
        QCOMPARE(misto(54).sloupec, 18);
        QCOMPARE(misto(57).sloupec, 3);
        QCOMPARE(misto(72).sloupec, 4);
        QCOMPARE(misto(86).sloupec, 18);
        QCOMPARE(misto(89).sloupec, 3);
        QCOMPARE(misto(104).sloupec, 4);
        QCOMPARE(misto(109).sloupec, 9);
        // The series rows start under column 4.
        for (int k = 0; k < 14; ++k) {
            QCOMPARE(misto(58 + k).left, 1780 + 480 * k);
            QCOMPARE(misto(58 + k).top, 4080);
            QCOMPARE(misto(90 + k).left, 1780 + 480 * k);
            QCOMPARE(misto(90 + k).top, 4605);
        }
        // The hidden cell stands in the free place of period 7, column 10.
        QCOMPARE(misto(0).left, 4660);
        QCOMPARE(misto(0).top, 3360);
    }
};

QTEST_APPLESS_MAIN(TestPrvky)
#include "tst_prvky.moc"
