// The oxidation-number table, the rows with their uncommon lists and the list of an element's numbers.
#include "catalogue.h"
#include "oxidation.h"

#include <QSet>
#include <QTest>

using namespace velora;

class TestOxidation : public QObject {
    Q_OBJECT
private slots:
    void rows_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("common");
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
        QFETCH(int, number);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(int, common);
        QCOMPARE(oxidationNumber(n), number);
        QCOMPARE(oxidationCaption(n), caption);
        QCOMPARE(oxidationText(n), text);
        QList<int> uncommon = {-7};
        const QList<int> b = oxidationRow(n, uncommon);
        QCOMPARE(int(b.size()), common);
        QVERIFY(!uncommon.isEmpty());
        // Table order is ascending; no element twice, none in both lists.
        QVERIFY(std::is_sorted(b.begin(), b.end()));
        QCOMPARE(int(QSet<int>(b.begin(), b.end()).size()), common);
        for (int z : uncommon) QVERIFY(!b.contains(z));
        for (int z : b) QVERIFY(z >= 1 && z <= 109);
        if (uncommonOxidation(n).empty())
            QCOMPARE(uncommon, QList<int>{0});
        else
            QCOMPARE(uncommon, QList<int>(uncommonOxidation(n).begin(), uncommonOxidation(n).end()));
    }

    // The elements only today's table has take no oxidation number.
    void nothingBeyondMeitnerium() {
        for (int z = 110; z <= 118; ++z) {
            QCOMPARE(oxidationNumbersOf(z), QStringLiteral("\u2013 \u2013 \u2013"));
            for (int n = 0; n < OxidationRowCount; ++n) {
                QVERIFY(!QList<int>(commonOxidation(n).begin(), commonOxidation(n).end()).contains(z));
                QVERIFY(!QList<int>(uncommonOxidation(n).begin(), uncommonOxidation(n).end()).contains(z));
            }
        }
    }

    void edgeRows() {
        QList<int> uncommon;
        QCOMPARE(oxidationRow(0, uncommon), QList<int>{6});
        QCOMPARE(uncommon, QList<int>{0});
        QCOMPARE(oxidationRow(11, uncommon), QList<int>{76});
        QCOMPARE(uncommon, QList<int>{44});
        // Outside 0..11: nothing, and the uncommon list as it was.
        QVERIFY(oxidationRow(12, uncommon).isEmpty());
        QVERIFY(oxidationRow(-1, uncommon).isEmpty());
        QCOMPARE(uncommon, QList<int>{44});
        QVERIFY(oxidationCaption(12).isEmpty());
        QCOMPARE(oxidationNumber(-1), 0);
    }

    // Noble gases and 99..109 stand in no list; every other element has a
    // common number.
    void coverage() {
        QSet<int> common, uncommon;
        for (int n = 0; n < OxidationRowCount; ++n) {
            for (int z : commonOxidation(n)) common.insert(z);
            for (int z : uncommonOxidation(n)) uncommon.insert(z);
        }
        for (int z = 1; z <= 109; ++z) {
            const bool none = QList<int>{2, 10, 18, 36, 54, 86}.contains(z) || z >= 99;
            QVERIFY2(common.contains(z) != none, qPrintable(elementSymbol(z)));
            if (none) QVERIFY(!uncommon.contains(z));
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
        QCOMPARE(oxidationNumbersOf(z), caption);
    }

    // Today's table: its own source, the 2001 table untouched.
    void todayCaption_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("in2001");
        QTest::newRow("xenon") << 54 << " +2, +4, +6, +8" << "\u2013 \u2013 \u2013";
        QTest::newRow("oxygen, peroxides") << 8 << " \u20132  (\u20131, +2)" << " \u20132";
        QTest::newRow("krypton, uncommon only") << 36 << " (+2)" << "\u2013 \u2013 \u2013";
        QTest::newRow("iron, ferrates") << 26 << " +2, +3  (+6)" << " +2, +3";
        QTest::newRow("lanthanum") << 57 << " +3" << " +3, +4";
        QTest::newRow("manganese") << 25 << " +2, +3, +4, +7  (+5, +6)" << " +2, +3, +4, +7  (+6)";
        QTest::newRow("nobelium") << 102 << " +2, +3" << "\u2013 \u2013 \u2013";
        QTest::newRow("hassium, HsO4") << 108 << " +8" << "\u2013 \u2013 \u2013";
        QTest::newRow("helium") << 2 << "\u2013 \u2013 \u2013" << "\u2013 \u2013 \u2013";
        QTest::newRow("meitnerium") << 109 << "\u2013 \u2013 \u2013" << "\u2013 \u2013 \u2013";
        QTest::newRow("oganesson") << 118 << "\u2013 \u2013 \u2013" << "\u2013 \u2013 \u2013";
    }
    void todayCaption() {
        QFETCH(int, z);
        QFETCH(QString, today);
        QFETCH(QString, in2001);
        QCOMPARE(oxidationNumbersOf(z, TableEdition::Current), today);
        QCOMPARE(oxidationNumbersOf(z), in2001);
    }

    // Today's rows: in table order, each element once, in one list of a row.
    void todayRows() {
        QSet<int> taking;
        for (int n = 0; n < OxidationRowCount; ++n) {
            QList<int> uncommon = {-7};
            const QList<int> common = oxidationRow(n, uncommon, TableEdition::Current);
            QVERIFY(std::is_sorted(common.begin(), common.end()));
            QVERIFY(std::is_sorted(uncommon.begin(), uncommon.end()));
            QCOMPARE(int(QSet<int>(common.begin(), common.end()).size()), int(common.size()));
            for (int z : uncommon) QVERIFY(!common.contains(z));
            for (int z : common) QVERIFY(z >= 1 && z <= 118);
            if (uncommonOxidation(n, TableEdition::Current).empty()) QCOMPARE(uncommon, QList<int>{0});
            taking.unite(QSet<int>(common.begin(), common.end()));
            for (int z : uncommon) taking.insert(z);
        }
        // Every element takes a number but helium, neon, argon and meitnerium on.
        for (int z = 1; z <= 118; ++z) {
            const bool none = QList<int>{2, 10, 18}.contains(z) || z >= 109;
            QVERIFY2(taking.contains(z) != none, qPrintable(elementSymbol(z, TableEdition::Current)));
        }
        QList<int> uncommon;
        QCOMPARE(oxidationRow(11, uncommon, TableEdition::Current), (QList<int>{54, 76, 108}));
        QCOMPARE(uncommon, QList<int>{44});
        QVERIFY(oxidationRow(3, uncommon, TableEdition::Current).contains(1));
        QVERIFY(uncommon.contains(8));
        QVERIFY(oxidationRow(12, uncommon, TableEdition::Current).isEmpty());
    }

    // The caption leaves the uncommon list of the last row.
    void captionLeavesLastRow() {
        QList<int> uncommon;
        oxidationNumbersOf(26, uncommon);
        QCOMPARE(uncommon, QList<int>{44});
    }
};

QTEST_APPLESS_MAIN(TestOxidation)
#include "tst_oxidation.moc"
