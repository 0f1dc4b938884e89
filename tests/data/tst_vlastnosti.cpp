// The three property classifications.
#include "data/vlastnosti.h"

#include <QSet>
#include <QTest>

using namespace velora;

namespace {

// Members per legend label in classification k; label 2 (or -1 in the
// radioactivity classification) takes the remainder.
QHash<int, int> pocty(int k) {
    QHash<int, int> out;
    for (int z = 1; z <= 109; ++z) {
        int trida = -1;
        for (const TridaVl& t : tridyVl(k))
            if (std::find(t.cleny.begin(), t.cleny.end(), z) != t.cleny.end()) {
                if (trida != -1) return {};  // in two classes
                trida = t.stitek;
            }
        if (trida == -1 && k == 0) trida = 2;
        ++out[trida];
    }
    return out;
}

}  // namespace

class TestVlastnosti : public QObject {
    Q_OBJECT
private slots:
    void counts_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<int>>("stitky");
        QTest::addColumn<QList<int>>("cekame");
        QTest::newRow("state") << 0 << QList<int>{0, 1, 2} << QList<int>{11, 2, 96};
        QTest::newRow("radioactivity") << 1 << QList<int>{3, 4, -1} << QList<int>{9, 19, 81};
        QTest::newRow("discovery") << 2 << QList<int>{5, 6, 7, 8, 9, -1} << QList<int>{39, 22, 23, 12, 13, 0};
    }
    void counts() {
        QFETCH(int, k);
        QFETCH(QList<int>, stitky);
        QFETCH(QList<int>, cekame);
        const QHash<int, int> p = pocty(k);
        QVERIFY2(!p.isEmpty(), "an element in two classes");
        int soucet = 0;
        for (int i = 0; i < stitky.size(); ++i) {
            QCOMPARE(p.value(stitky[i]), cekame[i]);
            soucet += cekame[i];
        }
        QCOMPARE(soucet, 109);
    }

    void paintingOrder() {
        auto poradi = [](int k) {
            QList<int> out;
            for (const TridaVl& t : tridyVl(k)) out << t.stitek;
            return out;
        };
        QCOMPARE(poradi(0), (QList<int>{0, 1}));
        QCOMPARE(poradi(1), (QList<int>{4, 3}));
        QCOMPARE(poradi(2), (QList<int>{9, 8, 7, 6, 5}));
        QVERIFY(tridyVl(3).empty());
    }

    void legend_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("popis");
        QTest::addColumn<uint>("barva");
        QTest::newRow("gaseous") << 0 << "plynné" << 0x00FFA0A0u;
        QTest::newRow("liquid") << 1 << "kapalné" << 0x0090EE90u;
        QTest::newRow("solid") << 2 << "pevné" << 0x0080FFFFu;
        QTest::newRow("natural") << 3 << "radioaktivní" << 0x00FF80FFu;
        QTest::newRow("artificial") << 4 << "umělé" << 0x00FFA0A0u;
        QTest::newRow("before 1800") << 5 << "do 1800" << 0x0080FFFFu;
        QTest::newRow("1800-1849") << 6 << "1800-1849" << 0x0080C0FFu;
        QTest::newRow("1850-1899") << 7 << "1850-1899" << 0x00A0A0FFu;
        QTest::newRow("1900-1949") << 8 << "1900-1949" << 0x00FF80FFu;
        QTest::newRow("since 1950") << 9 << "od 1950" << 0x00FFA0A0u;
    }
    void legend() {
        QFETCH(int, k);
        QFETCH(QString, popis);
        QFETCH(uint, barva);
        QCOMPARE(QString::fromUtf8(stitekVl(k).popis), popis);
        QCOMPARE(uint(stitekVl(k).barva), barva);
        QCOMPARE(stitekVl(k).tip != nullptr, k == 1);
    }

    void crossChecks_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<uint>("skupenstvi");
        QTest::addColumn<uint>("radioaktivita");
        QTest::addColumn<uint>("objev");
        QTest::newRow("radon") << 86 << 0x00FFA0A0u << 0x00FF80FFu << 0x00FF80FFu;
        QTest::newRow("technetium") << 43 << 0x0080FFFFu << 0x00FFA0A0u << 0x00FF80FFu;
        QTest::newRow("gallium") << 31 << 0x0080FFFFu << 0x0080FFFFu << 0x00A0A0FFu;
        QTest::newRow("caesium") << 55 << 0x0080FFFFu << 0x0080FFFFu << 0x00A0A0FFu;
        QTest::newRow("mercury") << 80 << 0x0090EE90u << 0x0080FFFFu << 0x0080FFFFu;
        QTest::newRow("meitnerium") << 109 << 0x0080FFFFu << 0x00FFA0A0u << 0x00FFA0A0u;
    }
    void crossChecks() {
        QFETCH(int, z);
        QFETCH(uint, skupenstvi);
        QFETCH(uint, radioaktivita);
        QFETCH(uint, objev);
        QCOMPARE(uint(barvaVl(0, z)), skupenstvi);
        QCOMPARE(uint(barvaVl(1, z)), radioaktivita);
        QCOMPARE(uint(barvaVl(2, z)), objev);
    }

    void blinkers() {
        const auto b = blikajiciVl();
        QCOMPARE(QList<int>(b.begin(), b.end()), (QList<int>{31, 55, 87}));
        for (int z : b) QCOMPARE(uint(barvaVl(0, z)), uint(BarvaZbytku));
    }
};

QTEST_APPLESS_MAIN(TestVlastnosti)
#include "tst_vlastnosti.moc"
