// The table geometry: periods, groups, series, arrow moves and the places of
// the cells, each checked against the rules the window has followed so far.
#include "tablegeometry.h"

#include <QSet>
#include <QTest>

using namespace velora;

using Arrow = TableGeometry::Arrow;
Q_DECLARE_METATYPE(GroupSystem)

namespace {

QList<int> range(int first, int last) {
    QList<int> out;
    for (int z = first; z <= last; ++z) out << z;
    return out;
}

// The arrow moves as the window has written them out: the rows of one key
// are tried from the top, and at most one of them fires.
int arrowByTheOldRules(Arrow arrow, int p) {
    switch (arrow) {
        case Arrow::Up:
            if (p == 3) return 1;
            if (p >= 10 && p <= 20) return p - 8;
            if (p >= 31 && p <= 57) return p - 18;
            if (p >= 72) return p - 32;
            return 0;
        case Arrow::Down:
            if (p >= 40 && p <= 77) return p + 32;
            if (p >= 13 && p <= 39) return p + 18;
            if (p >= 2 && p <= 12) return p + 8;
            if (p == 1) return 3;
            return 0;
        case Arrow::Right: return p < 109 ? p + 1 : 0;
        case Arrow::Left: return p > 1 ? p - 1 : 0;
    }
    return 0;
}

// The places of the cells as the catalogue has computed them so far.
CellPlace placeByTheOldRules(int z) {
    auto onGrid = [](int column, int row) {
        return CellPlace{column, row, 340 + 480 * (column - 1), 300 + 510 * (row - 1)};
    };
    static constexpr int periodEnds[] = {2, 10, 18, 36, 54, 86, 109};
    if (z == 0) return onGrid(10, 7);
    if (z >= 58 && z <= 71) return {4 + (z - 58), 8, 340 + 480 * (3 + z - 58), 4080};
    if (z >= 90 && z <= 103) return {4 + (z - 90), 9, 340 + 480 * (3 + z - 90), 4605};
    int p = 1;
    while (z > periodEnds[p - 1]) ++p;
    int column = 1;
    switch (p) {
        case 1: column = z == 1 ? 1 : 18; break;
        case 2:
        case 3: {
            const int k = z - (p == 2 ? 2 : 10);
            column = k <= 2 ? k : k + 10;
            break;
        }
        case 4: column = z - 18; break;
        case 5: column = z - 36; break;
        case 6: column = z <= 57 ? z - 54 : z - 68; break;
        case 7: column = z <= 89 ? z - 86 : z - 100; break;
    }
    return onGrid(column, p);
}

// The cells a group label has lit so far.
QList<int> groupByTheOldRules(int g, bool iupac) {
    static constexpr int before[8] = {0, 0, 2, 10, 18, 36, 54, 86};
    if (g >= 8 && g <= 10 && !iupac) return {26, 27, 28, 44, 45, 46, 76, 77, 78, 108, 109};
    int first = 1, k = 0;
    bool fBlock = false;
    if (g == 1) first = 1;
    else if (g == 2) first = 2;
    else if (g == 3) first = 4;
    else if (g <= 12) first = 4, fBlock = true;
    else if (g <= 17) first = 3, k = -18;
    else first = 2, k = -18;
    QList<int> out;
    for (int r = first; r <= 7; ++r) {
        int base = before[r];
        if (fBlock && r == 6) base = 68;
        if (fBlock && r == 7) base = 100;
        const int z = base + g + k;
        if (z >= 1 && z < 110) out.append(z);
    }
    return out;
}

}  // namespace

class TestTableGeometry : public QObject {
    Q_OBJECT
private slots:
    // The label places as the window was designed, in twips.
    void labelPlaces() {
        constexpr int groups[19][3] = {
            {0, 0, 0},         {340, 5, 255},     {820, 5, 255},     {1300, 1550, 255}, {1780, 1550, 255},
            {2260, 1550, 255}, {2740, 1550, 255}, {3220, 1550, 255}, {3700, 1550, 255}, {4180, 1560, 255},
            {4660, 1560, 255}, {5140, 1550, 255}, {5575, 1550, 255}, {6100, 5, 300},    {6580, 5, 300},
            {7060, 0, 300},    {7540, 5, 300},    {8020, 5, 300},    {8500, 5, 300},
        };
        for (int g = 1; g <= 18; ++g)
            QCOMPARE(TableGeometry::groupLabelPlace(g), (LabelPlace{groups[g][0], groups[g][1], 450, groups[g][2]}));
        constexpr int periodTops[8] = {0, 405, 915, 1425, 1935, 2445, 2955, 3475};
        for (int p = 1; p <= 7; ++p) QCOMPARE(TableGeometry::periodLabelPlace(p), (LabelPlace{0, periodTops[p], 250, 300}));
        for (int outside : {0, 8, -1}) QCOMPARE(TableGeometry::periodLabelPlace(outside), LabelPlace{});
        for (int outside : {0, 19}) QCOMPARE(TableGeometry::groupLabelPlace(outside), LabelPlace{});
    }

    void periods() {
        const int ends[] = {2, 10, 18, 36, 54, 86, 109};
        int p = 1;
        for (int z = 1; z <= 109; ++z) {
            QCOMPARE(TableGeometry::period(z), p);
            if (z == ends[p - 1]) ++p;
        }
        QCOMPARE(TableGeometry::period(0), 0);
        QCOMPARE(TableGeometry::period(110), 0);
        QCOMPARE(TableGeometry::period(-1), 0);
    }

    void periodMembers_data() {
        QTest::addColumn<int>("p");
        QTest::addColumn<QList<int>>("members");
        QTest::newRow("period 1") << 1 << QList<int>{1, 2};
        QTest::newRow("period 2") << 2 << range(3, 10);
        QTest::newRow("period 4") << 4 << range(19, 36);
        QTest::newRow("period 6 with the lanthanides") << 6 << range(55, 86);
        QTest::newRow("period 7 to meitnerium") << 7 << range(87, 109);
        QTest::newRow("no period 0") << 0 << QList<int>{};
        QTest::newRow("no period 8") << 8 << QList<int>{};
    }
    void periodMembers() {
        QFETCH(int, p);
        QFETCH(QList<int>, members);
        QCOMPARE(TableGeometry::periodMembers(p), members);
    }

    void groupMembers_data() {
        QTest::addColumn<int>("g");
        QTest::addColumn<GroupSystem>("system");
        QTest::addColumn<QList<int>>("members");
        QTest::newRow("group 1") << 1 << GroupSystem::Cas << QList<int>{1, 3, 11, 19, 37, 55, 87};
        QTest::newRow("group 2") << 2 << GroupSystem::Iupac << QList<int>{4, 12, 20, 38, 56, 88};
        QTest::newRow("group 3 without the series") << 3 << GroupSystem::Cas << QList<int>{21, 39, 57, 89};
        QTest::newRow("group 4") << 4 << GroupSystem::Cas << QList<int>{22, 40, 72, 104};
        QTest::newRow("group 9 IUPAC") << 9 << GroupSystem::Iupac << QList<int>{27, 45, 77, 109};
        QTest::newRow("group 10 IUPAC, not the hidden cell") << 10 << GroupSystem::Iupac << QList<int>{28, 46, 78};
        const QList<int> eight = {26, 27, 28, 44, 45, 46, 76, 77, 78, 108, 109};
        QTest::newRow("group VIII of CAS spans three columns") << 9 << GroupSystem::Cas << eight;
        QTest::newRow("group VIII of old IUPAC") << 8 << GroupSystem::OldIupac << eight;
        QTest::newRow("group VIII as designed") << 10 << GroupSystem::AsDesigned << eight;
        QTest::newRow("group 12") << 12 << GroupSystem::Cas << QList<int>{30, 48, 80};
        QTest::newRow("group 13") << 13 << GroupSystem::Cas << QList<int>{5, 13, 31, 49, 81};
        QTest::newRow("group 17") << 17 << GroupSystem::Cas << QList<int>{9, 17, 35, 53, 85};
        QTest::newRow("group 18") << 18 << GroupSystem::Cas << QList<int>{2, 10, 18, 36, 54, 86};
        QTest::newRow("no group 0") << 0 << GroupSystem::Iupac << QList<int>{};
        QTest::newRow("no group 19") << 19 << GroupSystem::Cas << QList<int>{};
    }
    void groupMembers() {
        QFETCH(int, g);
        QFETCH(GroupSystem, system);
        QFETCH(QList<int>, members);
        QCOMPARE(TableGeometry::groupMembers(g, system), members);
    }

    // Every group in both kinds of system lights what it has lit so far.
    void groupsAsBefore() {
        for (int g = 1; g <= 18; ++g) {
            QCOMPARE(TableGeometry::groupMembers(g, GroupSystem::Iupac), groupByTheOldRules(g, true));
            QCOMPARE(TableGeometry::groupMembers(g, GroupSystem::Cas), groupByTheOldRules(g, false));
        }
    }

    void series() {
        QCOMPARE(TableGeometry::series(Series::Lanthanoids), (ElementRange{58, 71}));
        QCOMPARE(TableGeometry::series(Series::Actinoids), (ElementRange{90, 103}));
        // A test's check box for the actinoids covers every element after them.
        QCOMPARE(TableGeometry::testSeries(Series::Lanthanoids), (ElementRange{58, 71}));
        QCOMPARE(TableGeometry::testSeries(Series::Actinoids), (ElementRange{90, 109}));
        QCOMPARE(TableGeometry::seriesLeader(Series::Lanthanoids), 57);
        QCOMPARE(TableGeometry::seriesLeader(Series::Actinoids), 89);
        for (int z = 58; z <= 71; ++z) QCOMPARE(TableGeometry::place(z).row, TableGeometry::LanthanideRow);
        for (int z = 90; z <= 103; ++z) QCOMPARE(TableGeometry::place(z).row, TableGeometry::ActinideRow);
    }

    void elementAt() {
        QCOMPARE(TableGeometry::elementAt(1, 1), 1);
        QCOMPARE(TableGeometry::elementAt(1, 18), 2);
        QCOMPARE(TableGeometry::elementAt(4, 8), 26);
        QCOMPARE(TableGeometry::elementAt(8, 4), 58);
        QCOMPARE(TableGeometry::elementAt(9, 17), 103);
        QCOMPARE(TableGeometry::elementAt(7, 9), 109);
        QCOMPARE(TableGeometry::elementAt(1, 2), 0);
        QCOMPARE(TableGeometry::elementAt(7, 10), 0);  // the hidden cell is no element
        QCOMPARE(TableGeometry::elementAt(8, 3), 0);
        QCOMPARE(TableGeometry::elementAt(0, 0), 0);
        for (int z = 1; z <= 109; ++z) {
            const GridPlace p = TableGeometry::place(z);
            QCOMPARE(TableGeometry::elementAt(p.row, p.column), z);
        }
    }

    // Every key from every cell, the hidden one included (nothing looked up
    // yet), moves where it has moved so far.
    void arrowMovesAsBefore() {
        int moves = 0;
        for (const Arrow a : {Arrow::Left, Arrow::Up, Arrow::Right, Arrow::Down}) {
            for (int z = 0; z <= 109; ++z) {
                const int expected = arrowByTheOldRules(a, z);
                QVERIFY2(TableGeometry::arrowMove(a, z) == expected,
                         qPrintable(QStringLiteral("key %1 from %2: %3 instead of %4")
                                        .arg(int(a))
                                        .arg(z)
                                        .arg(TableGeometry::arrowMove(a, z))
                                        .arg(expected)));
                moves += expected != 0;
            }
        }
        QCOMPARE(moves, 108 + 109 + 77 + 77);  // left, right (from 0 too), up, down
    }

    void arrowMoves_data() {
        QTest::addColumn<int>("arrow");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("up from lithium to hydrogen") << int(Arrow::Up) << 3 << 1;
        QTest::newRow("up from beryllium: nothing above") << int(Arrow::Up) << 4 << 0;
        QTest::newRow("up from hafnium to zirconium") << int(Arrow::Up) << 72 << 40;
        QTest::newRow("up from thorium to cerium") << int(Arrow::Up) << 90 << 58;
        QTest::newRow("up from cerium: the series stay apart") << int(Arrow::Up) << 58 << 0;
        QTest::newRow("down from lanthanum to actinium") << int(Arrow::Down) << 57 << 89;
        QTest::newRow("down from platinum: the hidden cell") << int(Arrow::Down) << 78 << 0;
        QTest::newRow("down from rutherfordium: the series stay apart") << int(Arrow::Down) << 104 << 0;
        QTest::newRow("right from meitnerium") << int(Arrow::Right) << 109 << 0;
        QTest::newRow("right from nothing is hydrogen") << int(Arrow::Right) << 0 << 1;
        QTest::newRow("left from hydrogen") << int(Arrow::Left) << 1 << 0;
        QTest::newRow("up from beyond the table") << int(Arrow::Up) << 200 << 0;
    }
    void arrowMoves() {
        QFETCH(int, arrow);
        QFETCH(int, from);
        QFETCH(int, to);
        QCOMPARE(TableGeometry::arrowMove(Arrow(arrow), from), to);
    }

    // Every cell has its own place; the places follow the long-period form.
    void gridPlaces() {
        QCOMPARE(TableGeometry::CellWidth, 450);
        QCOMPARE(TableGeometry::CellHeight, 480);
        QSet<QPair<int, int>> taken;
        for (int z = 0; z <= 109; ++z) {
            const CellPlace m = TableGeometry::cellPlace(z);
            QVERIFY2(!taken.contains({m.left, m.top}), qPrintable(QString::number(z)));
            taken.insert({m.left, m.top});
            if (m.row <= 7) {
                QCOMPARE(m.left, 340 + 480 * (m.column - 1));
                QCOMPARE(m.top, 300 + 510 * (m.row - 1));
                if (z > 0) QCOMPARE(m.row, TableGeometry::period(z));
            }
            QCOMPARE(m, placeByTheOldRules(z));
        }
        // Columns along each period.
        QCOMPARE(TableGeometry::cellPlace(1).column, 1);
        QCOMPARE(TableGeometry::cellPlace(2).column, 18);
        QCOMPARE(TableGeometry::cellPlace(4).column, 2);
        QCOMPARE(TableGeometry::cellPlace(5).column, 13);
        QCOMPARE(TableGeometry::cellPlace(18).column, 18);
        QCOMPARE(TableGeometry::cellPlace(19).column, 1);
        QCOMPARE(TableGeometry::cellPlace(54).column, 18);
        QCOMPARE(TableGeometry::cellPlace(57).column, 3);
        QCOMPARE(TableGeometry::cellPlace(72).column, 4);
        QCOMPARE(TableGeometry::cellPlace(86).column, 18);
        QCOMPARE(TableGeometry::cellPlace(89).column, 3);
        QCOMPARE(TableGeometry::cellPlace(104).column, 4);
        QCOMPARE(TableGeometry::cellPlace(109).column, 9);
        // The series rows start under column 4.
        for (int k = 0; k < 14; ++k) {
            QCOMPARE(TableGeometry::cellPlace(58 + k).left, 1780 + 480 * k);
            QCOMPARE(TableGeometry::cellPlace(58 + k).top, 4080);
            QCOMPARE(TableGeometry::cellPlace(90 + k).left, 1780 + 480 * k);
            QCOMPARE(TableGeometry::cellPlace(90 + k).top, 4605);
        }
        // The hidden cell stands in the free place of period 7, column 10.
        QCOMPARE(TableGeometry::cellPlace(0).left, 4660);
        QCOMPARE(TableGeometry::cellPlace(0).top, 3360);
        QCOMPARE(TableGeometry::place(0), (GridPlace{0, 10, 7}));
        // No cell, no place.
        QCOMPARE(TableGeometry::cellPlace(110), CellPlace{});
        QCOMPARE(TableGeometry::cellPlace(-1), CellPlace{});
    }

    // Today's table: darmstadtium to oganesson in the free places of period
    // 7, under platinum to radon; every other cell where it stands in 2001.
    void currentPlaces_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("under");
        const char* const names[] = {"Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"};
        for (int k = 0; k < 9; ++k) QTest::newRow(names[k]) << 110 + k << 10 + k << 78 + k;
    }
    void currentPlaces() {
        QFETCH(int, z);
        QFETCH(int, column);
        QFETCH(int, under);
        constexpr TableEdition today = TableEdition::Current;
        QCOMPARE(TableGeometry::place(z, today), (GridPlace{7, column, 7}));
        QCOMPARE(TableGeometry::cellPlace(z, today), (CellPlace{column, 7, 340 + 480 * (column - 1), 3360}));
        QCOMPARE(TableGeometry::period(z, today), 7);
        QCOMPARE(TableGeometry::elementAt(6, column, today), under);
        QCOMPARE(TableGeometry::elementAt(7, column, today), z);
        // The 2001 table has no such cell.
        QCOMPARE(TableGeometry::place(z), GridPlace{});
        QCOMPARE(TableGeometry::period(z), 0);
    }

    void currentGrid() {
        constexpr TableEdition today = TableEdition::Current;
        QSet<QPair<int, int>> taken;
        for (int z = 1; z <= 118; ++z) {
            const CellPlace m = TableGeometry::cellPlace(z, today);
            QVERIFY2(m.row != 0 && !taken.contains({m.left, m.top}), qPrintable(QString::number(z)));
            taken.insert({m.left, m.top});
            if (z <= 109) QCOMPARE(m, TableGeometry::cellPlace(z));
            const GridPlace p = TableGeometry::place(z, today);
            QCOMPARE(TableGeometry::elementAt(p.row, p.column, today), z);
        }
        // Period 7 is full: the hidden cell has no free place left.
        QCOMPARE(TableGeometry::place(0, today), GridPlace{});
        QCOMPARE(TableGeometry::cellPlace(0, today), CellPlace{});
        QCOMPARE(TableGeometry::cellPlace(119, today), CellPlace{});
        QCOMPARE(TableGeometry::periodMembers(7, today), range(87, 118));
        QCOMPARE(TableGeometry::periodRange(6, today), (ElementRange{55, 86}));
        QCOMPARE(TableGeometry::series(Series::Lanthanoids, today), (ElementRange{58, 71}));
        QCOMPARE(TableGeometry::series(Series::Actinoids, today), (ElementRange{90, 103}));
        QCOMPARE(TableGeometry::seriesLeader(Series::Actinoids, today), 89);
        // The actinoids' check box takes everything after actinium: to oganesson.
        QCOMPARE(TableGeometry::testSeries(Series::Actinoids, today), (ElementRange{90, 118}));
    }

    void currentGroupMembers_data() {
        QTest::addColumn<int>("g");
        QTest::addColumn<GroupSystem>("system");
        QTest::addColumn<QList<int>>("members");
        QTest::newRow("group 10 IUPAC") << 10 << GroupSystem::Iupac << QList<int>{28, 46, 78, 110};
        QTest::newRow("group 11") << 11 << GroupSystem::Cas << QList<int>{29, 47, 79, 111};
        QTest::newRow("group 13") << 13 << GroupSystem::Cas << QList<int>{5, 13, 31, 49, 81, 113};
        QTest::newRow("group 17") << 17 << GroupSystem::Iupac << QList<int>{9, 17, 35, 53, 85, 117};
        QTest::newRow("group 18") << 18 << GroupSystem::Cas << QList<int>{2, 10, 18, 36, 54, 86, 118};
        QTest::newRow("group VIII of CAS with darmstadtium")
            << 8 << GroupSystem::Cas << QList<int>{26, 27, 28, 44, 45, 46, 76, 77, 78, 108, 109, 110};
        QTest::newRow("group 1 as in 2001") << 1 << GroupSystem::Cas << QList<int>{1, 3, 11, 19, 37, 55, 87};
    }
    void currentGroupMembers() {
        QFETCH(int, g);
        QFETCH(GroupSystem, system);
        QFETCH(QList<int>, members);
        QCOMPARE(TableGeometry::groupMembers(g, system, TableEdition::Current), members);
    }

    // The arrow keys in period 7 of today's table.
    void currentArrowMoves_data() {
        QTest::addColumn<int>("arrow");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("in2001");
        QTest::newRow("down from platinum to darmstadtium") << int(Arrow::Down) << 78 << 110 << 0;
        QTest::newRow("down from radon to oganesson") << int(Arrow::Down) << 86 << 118 << 0;
        QTest::newRow("up from oganesson to radon") << int(Arrow::Up) << 118 << 86 << 0;
        QTest::newRow("up from nihonium to thallium") << int(Arrow::Up) << 113 << 81 << 0;
        QTest::newRow("right from meitnerium to darmstadtium") << int(Arrow::Right) << 109 << 110 << 0;
        QTest::newRow("left from darmstadtium to meitnerium") << int(Arrow::Left) << 110 << 109 << 109;
        QTest::newRow("right from oganesson: the end") << int(Arrow::Right) << 118 << 0 << 0;
        QTest::newRow("down from tennessine: nothing below") << int(Arrow::Down) << 117 << 0 << 0;
        QTest::newRow("down from hafnium as before") << int(Arrow::Down) << 72 << 104 << 104;
        QTest::newRow("up from thorium as before") << int(Arrow::Up) << 90 << 58 << 58;
        QTest::newRow("right from nothing is hydrogen") << int(Arrow::Right) << 0 << 1 << 1;
    }
    void currentArrowMoves() {
        QFETCH(int, arrow);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, in2001);
        QCOMPARE(TableGeometry::arrowMove(Arrow(arrow), from, TableEdition::Current), to);
        QCOMPARE(TableGeometry::arrowMove(Arrow(arrow), from), in2001);
    }
};

QTEST_APPLESS_MAIN(TestTableGeometry)
#include "tst_tablegeometry.moc"
