// The oxidation-number table, OxSeznam and the list of an element's numbers.
#include "data/oxcisla.h"
#include "data/prvky.h"

#include <QSet>
#include <QTest>

using namespace velora;

class TestOxCisla : public QObject {
    Q_OBJECT
private slots:
    void rows_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("cislo");
        QTest::addColumn<QString>("tlacitko");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bezne");
        QTest::newRow("-4") << 0 << -4 << "\u2013 4" << "\u20134" << 1;
        QTest::newRow("-3") << 1 << -3 << "\u2013 3" << "\u20133" << 5;
        QTest::newRow("-2") << 2 << -2 << "\u2013 2" << "\u20132" << 4;
        QTest::newRow("-1") << 3 << -1 << "\u2013 1" << "\u20131" << 6;
        QTest::newRow("+1") << 4 << 1 << "+ 1" << "+1" << 19;
        QTest::newRow("+2") << 5 << 2 << "+ 2" << "+2" << 26;
        QTest::newRow("+3") << 6 << 3 << "+ 3" << "+3" << 50;
        QTest::newRow("+4") << 7 << 4 << "+ 4" << "+4" << 31;
        QTest::newRow("+5") << 8 << 5 << "+ 5" << "+5" << 15;
        QTest::newRow("+6") << 9 << 6 << "+ 6" << "+6" << 12;
        QTest::newRow("+7") << 10 << 7 << "+ 7" << "+7" << 6;
        QTest::newRow("+8") << 11 << 8 << "+ 8" << "+8" << 1;
    }
    void rows() {
        QFETCH(int, n);
        QFETCH(int, cislo);
        QFETCH(QString, tlacitko);
        QFETCH(QString, text);
        QFETCH(int, bezne);
        QCOMPARE(oxCislo(n), cislo);
        QCOMPARE(oxTlacitko(n), tlacitko);
        QCOMPARE(oxText(n), text);
        QList<int> nebezne = {-7};
        const QList<int> b = OxSeznam(n, nebezne);
        QCOMPARE(int(b.size()), bezne);
        QVERIFY(!nebezne.isEmpty());
        // Table order is ascending; no element twice, none in both lists.
        QVERIFY(std::is_sorted(b.begin(), b.end()));
        QCOMPARE(int(QSet<int>(b.begin(), b.end()).size()), bezne);
        for (int z : nebezne) QVERIFY(!b.contains(z));
        for (int z : b) QVERIFY(z >= 1 && z <= 109);
        if (oxNebezne(n).empty())
            QCOMPARE(nebezne, QList<int>{0});
        else
            QCOMPARE(nebezne, QList<int>(oxNebezne(n).begin(), oxNebezne(n).end()));
    }

    void edgeRows() {
        QList<int> nebezne;
        QCOMPARE(OxSeznam(0, nebezne), QList<int>{6});
        QCOMPARE(nebezne, QList<int>{0});
        QCOMPARE(OxSeznam(11, nebezne), QList<int>{76});
        QCOMPARE(nebezne, QList<int>{44});
        // Outside 0..11: nothing, and OxNebezne as it was.
        QVERIFY(OxSeznam(12, nebezne).isEmpty());
        QVERIFY(OxSeznam(-1, nebezne).isEmpty());
        QCOMPARE(nebezne, QList<int>{44});
        QVERIFY(oxTlacitko(12).isEmpty());
        QCOMPARE(oxCislo(-1), 0);
    }

    // Noble gases and 99..109 stand in no list; every other element has a
    // common number.
    void coverage() {
        QSet<int> bezne, nebezne;
        for (int n = 0; n < PocetOxCisel; ++n) {
            for (int z : oxBezne(n)) bezne.insert(z);
            for (int z : oxNebezne(n)) nebezne.insert(z);
        }
        for (int z = 1; z <= 109; ++z) {
            const bool zadne = QList<int>{2, 10, 18, 36, 54, 86}.contains(z) || z >= 99;
            QVERIFY2(bezne.contains(z) != zadne, qPrintable(Znacka(z)));
            if (zadne) QVERIFY(!nebezne.contains(z));
        }
    }

    void caption_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("caption");
        QTest::newRow("hydrogen") << 1 << " \u20131, +1";
        QTest::newRow("carbon") << 6 << " \u20134, +2, +4";
        QTest::newRow("iron") << 26 << " +2, +3";
        QTest::newRow("manganese") << 25 << " +2, +3, +4, +7  (+6)";
        QTest::newRow("vanadium") << 23 << " +5  (+2, +3, +4)";
        QTest::newRow("rhenium") << 75 << " +4, +6, +7  (\u20131, +2)";
        QTest::newRow("ruthenium") << 44 << " +3, +4  (+2, +6, +8)";
        QTest::newRow("lanthanum") << 57 << " +3, +4";
        QTest::newRow("astatine") << 85 << " \u20131, +1  (+3, +5, +7)";
        QTest::newRow("uranium") << 92 << " +3, +4, +6  (+5)";
        QTest::newRow("osmium") << 76 << " +2, +3, +4, +6, +8";
        QTest::newRow("neon") << 10 << "\u2013 \u2013 \u2013";
        QTest::newRow("helium") << 2 << "\u2013 \u2013 \u2013";
        QTest::newRow("einsteinium") << 99 << "\u2013 \u2013 \u2013";
        QTest::newRow("meitnerium") << 109 << "\u2013 \u2013 \u2013";
        QTest::newRow("no element") << 0 << "\u2013 \u2013 \u2013";
    }
    void caption() {
        QFETCH(int, z);
        QFETCH(QString, caption);
        QCOMPARE(oxCislaPrvku(z), caption);
    }

    // The caption leaves OxNebezne with the last row's uncommon list.
    void captionLeavesLastRow() {
        QList<int> nebezne;
        oxCislaPrvku(26, nebezne);
        QCOMPARE(nebezne, QList<int>{44});
    }
};

QTEST_APPLESS_MAIN(TestOxCisla)
#include "tst_oxcisla.moc"
