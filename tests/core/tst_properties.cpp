// The three property classifications.
#include "properties.h"

#include <QSet>
#include <QTest>

using namespace velora;

namespace {

// Members per legend label in classification k; label 2 (or -1 in the
// radioactivity classification) takes the remainder.
QHash<int, int> membersPerLabel(int k, TableEdition edition = TableEdition::Y2001) {
    QHash<int, int> out;
    for (int z = 1; z <= elementCount(edition); ++z) {
        int label = -1;
        for (const PropertyClass& c : propertyClasses(k, edition))
            if (std::find(c.members.begin(), c.members.end(), z) != c.members.end()) {
                if (label != -1) return {};  // in two classes
                label = c.label;
            }
        if (label == -1 && k == 0) label = 2;
        ++out[label];
    }
    return out;
}

}  // namespace

class TestProperties : public QObject {
    Q_OBJECT
private slots:
    void counts_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<int>>("labels");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("state") << 0 << QList<int>{0, 1, 2} << QList<int>{11, 2, 96};
        QTest::newRow("radioactivity") << 1 << QList<int>{3, 4, -1} << QList<int>{9, 19, 81};
        QTest::newRow("discovery") << 2 << QList<int>{5, 6, 7, 8, 9, -1} << QList<int>{39, 22, 23, 12, 13, 0};
    }
    void counts() {
        QFETCH(int, k);
        QFETCH(QList<int>, labels);
        QFETCH(QList<int>, expected);
        const QHash<int, int> c = membersPerLabel(k);
        QVERIFY2(!c.isEmpty(), "an element in two classes");
        int sum = 0;
        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(c.value(labels[i]), expected[i]);
            sum += expected[i];
        }
        QCOMPARE(sum, 109);
    }

    // Today's table: darmstadtium to oganesson are of an unknown state and
    // artificial, all others as in 2001; the discovery goes by the years of
    // its source.
    void currentCounts_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<int>>("labels");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("state") << 0 << QList<int>{0, 1, 2, UnknownStateLabel} << QList<int>{11, 2, 96, 9};
        QTest::newRow("radioactivity") << 1 << QList<int>{3, 4, -1} << QList<int>{9, 28, 81};
        QTest::newRow("discovery") << 2 << QList<int>{5, 6, 7, 8, 9, -1} << QList<int>{32, 26, 25, 14, 21, 0};
    }
    void currentCounts() {
        QFETCH(int, k);
        QFETCH(QList<int>, labels);
        QFETCH(QList<int>, expected);
        const QHash<int, int> c = membersPerLabel(k, TableEdition::Current);
        QVERIFY2(!c.isEmpty(), "an element in two classes");
        int sum = 0;
        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(c.value(labels[i]), expected[i]);
            sum += expected[i];
        }
        QCOMPARE(sum, 118);
        if (k == 2) return;
        for (int z = 1; z <= 109; ++z)
            QCOMPARE(propertyColor(k, z, TableEdition::Current), propertyColor(k, z));
    }

    // Today's period of discovery by the year the element was first
    // isolated; the 2001 table keeps its own classes.
    void currentDiscovery_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("today");
        QTest::addColumn<int>("in2001");
        QTest::newRow("iron, antiquity") << 26 << 5 << 5;
        QTest::newRow("phosphorus 1669") << 15 << 5 << 5;
        QTest::newRow("boron 1808") << 5 << 6 << 5;
        QTest::newRow("calcium 1808") << 20 << 6 << 5;
        QTest::newRow("aluminium 1825") << 13 << 6 << 5;
        QTest::newRow("fluorine 1886") << 9 << 7 << 5;
        QTest::newRow("neodymium 1885") << 60 << 7 << 6;
        QTest::newRow("radon 1898") << 86 << 7 << 8;
        QTest::newRow("helium 1895") << 2 << 7 << 7;
        QTest::newRow("europium 1901") << 63 << 8 << 7;
        QTest::newRow("lutetium 1907") << 71 << 8 << 5;
        QTest::newRow("berkelium 1949") << 97 << 8 << 9;
        QTest::newRow("californium 1950") << 98 << 9 << 9;
        QTest::newRow("oganesson 2002") << 118 << 9 << -1;
    }
    void currentDiscovery() {
        QFETCH(int, z);
        QFETCH(int, today);
        QFETCH(int, in2001);
        QCOMPARE(propertyColor(2, z, TableEdition::Current), legendLabel(today, TableEdition::Current).color);
        if (in2001 >= 0) QCOMPARE(propertyColor(2, z), legendLabel(in2001).color);
        const int y = discoveryYear(z);
        const int boundary[] = {0, 1800, 1850, 1900, 1950};
        QVERIFY(y >= 0);
        QCOMPARE(today == 5 ? y < 1800 : y >= boundary[today - 5], true);
        if (today < 9) QVERIFY(y < boundary[today - 4]);
    }

    void unknownState() {
        constexpr TableEdition today = TableEdition::Current;
        QCOMPARE(legendLabelCount(today), 11);
        QCOMPARE(legendLabelCount(TableEdition::Y2001), 10);
        const LegendLabel& unknown = legendLabel(UnknownStateLabel, today);
        QCOMPARE(QString::fromUtf8(unknown.caption), QStringLiteral("neznámé"));
        QVERIFY(unknown.toolTip != nullptr);
        // A colour of its own, neither a state's nor the remainder's.
        for (int k = 0; k < LegendLabelCount; ++k) QVERIFY(unknown.color != legendLabel(k).color);
        QCOMPARE(QList<int>(classificationLabels(0, today).begin(), classificationLabels(0, today).end()),
                 (QList<int>{0, 1, 2, UnknownStateLabel}));
        QCOMPARE(QList<int>(classificationLabels(2, today).begin(), classificationLabels(2, today).end()),
                 (QList<int>{5, 6, 7, 8, 9}));
        for (int z = 110; z <= 118; ++z) {
            QCOMPARE(propertyColor(0, z, today), unknown.color);
            QCOMPARE(propertyColor(1, z, today), legendLabel(4).color);  // artificial
            QCOMPARE(propertyColor(2, z, today), legendLabel(9).color);  // since 1950
        }
        // Meitnerium stays a solid, the remainder.
        QCOMPARE(propertyColor(0, 109, today), RemainderColor);
        // The 2001 table has no such label and no such class.
        QCOMPARE(QString::fromUtf8(legendLabel(UnknownStateLabel).caption), QStringLiteral("pevné"));
        QCOMPARE(QString::fromUtf8(legendLabel(11, today).caption), QStringLiteral("pevné"));
        QCOMPARE(propertyClasses(0).size(), std::size_t(2));
    }

    void paintingOrder() {
        auto order = [](int k) {
            QList<int> out;
            for (const PropertyClass& c : propertyClasses(k)) out << c.label;
            return out;
        };
        QCOMPARE(order(0), (QList<int>{0, 1}));
        QCOMPARE(order(1), (QList<int>{4, 3}));
        QCOMPARE(order(2), (QList<int>{9, 8, 7, 6, 5}));
        QVERIFY(propertyClasses(3).empty());
        QCOMPARE(QList<int>(classificationLabels(0).begin(), classificationLabels(0).end()), (QList<int>{0, 1, 2}));
        QCOMPARE(QList<int>(classificationLabels(1).begin(), classificationLabels(1).end()), (QList<int>{3, 4}));
        QCOMPARE(QList<int>(classificationLabels(2).begin(), classificationLabels(2).end()),
                 (QList<int>{5, 6, 7, 8, 9}));
        QVERIFY(classificationLabels(3).empty());
    }

    void legend_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<uint>("color");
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
        QFETCH(QString, caption);
        QFETCH(uint, color);
        QCOMPARE(QString::fromUtf8(legendLabel(k).caption), caption);
        QCOMPARE(uint(legendLabel(k).color), color);
        QCOMPARE(legendLabel(k).toolTip != nullptr, k == 1);
    }

    // A label index outside the legend reads as the remainder's label.
    void legendOutside() {
        QCOMPARE(QString::fromUtf8(legendLabel(-1).caption), QStringLiteral("pevné"));
        QCOMPARE(QString::fromUtf8(legendLabel(10).caption), QStringLiteral("pevné"));
        QCOMPARE(uint(legendLabel(10).color), uint(RemainderColor));
    }

    void crossChecks_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<uint>("state");
        QTest::addColumn<uint>("radioactivity");
        QTest::addColumn<uint>("discovery");
        QTest::newRow("radon") << 86 << 0x00FFA0A0u << 0x00FF80FFu << 0x00FF80FFu;
        QTest::newRow("technetium") << 43 << 0x0080FFFFu << 0x00FFA0A0u << 0x00FF80FFu;
        QTest::newRow("gallium") << 31 << 0x0080FFFFu << 0x0080FFFFu << 0x00A0A0FFu;
        QTest::newRow("caesium") << 55 << 0x0080FFFFu << 0x0080FFFFu << 0x00A0A0FFu;
        QTest::newRow("mercury") << 80 << 0x0090EE90u << 0x0080FFFFu << 0x0080FFFFu;
        QTest::newRow("meitnerium") << 109 << 0x0080FFFFu << 0x00FFA0A0u << 0x00FFA0A0u;
    }
    void crossChecks() {
        QFETCH(int, z);
        QFETCH(uint, state);
        QFETCH(uint, radioactivity);
        QFETCH(uint, discovery);
        QCOMPARE(uint(propertyColor(0, z)), state);
        QCOMPARE(uint(propertyColor(1, z)), radioactivity);
        QCOMPARE(uint(propertyColor(2, z)), discovery);
    }

    void blinkers() {
        const auto b = blinkingElements();
        QCOMPARE(QList<int>(b.begin(), b.end()), (QList<int>{31, 55, 87}));
        for (int z : b) QCOMPARE(uint(propertyColor(0, z)), uint(RemainderColor));
    }
};

QTEST_APPLESS_MAIN(TestProperties)
#include "tst_properties.moc"
