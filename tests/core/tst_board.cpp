// The board of the two tests: the cells' states, the hidden cell and what
// lies outside the table, and the painting of the series.
#include "board.h"

#include <QTest>

using namespace velora;

class TestBoard : public QObject {
    Q_OBJECT
private slots:
    void startsOpen() {
        const Board b;
        for (int z = 1; z <= 109; ++z) QCOMPARE(b[z], CellState::Open);
        // The hidden cell and anything outside the table read as left out.
        QCOMPARE(b[0], CellState::LeftOut);
        QCOMPARE(b[110], CellState::LeftOut);
        QCOMPARE(b[-1], CellState::LeftOut);
    }

    void setOnlyTakesElements() {
        Board b;
        b.set(0, CellState::Right);
        b.set(110, CellState::Right);
        QCOMPARE(b[0], CellState::LeftOut);
        QVERIFY(!b.isAnswered(110));
        b.set(109, CellState::Wrong);
        QVERIFY(b.isAnswered(109));
        b.openAll();
        QCOMPARE(b[109], CellState::Open);
    }

    // A board of today's table holds 118 cells; the actinoids' box takes 90..118.
    void todaysBoard() {
        Board b(TableEdition::Current);
        QCOMPARE(b.edition(), TableEdition::Current);
        for (int z = 1; z <= 118; ++z) QCOMPARE(b[z], CellState::Open);
        QCOMPARE(b[0], CellState::LeftOut);
        QCOMPARE(b[119], CellState::LeftOut);
        b.set(118, CellState::Right);
        QVERIFY(b.isAnswered(118));
        b.applySeries(Series::Actinoids, false);
        QCOMPARE(b[118], CellState::Right);
        QCOMPARE(b[117], CellState::LeftOut);
        QCOMPARE(b[90], CellState::LeftOut);
        QCOMPARE(b[89], CellState::Open);
        b.resetSeries(Series::Actinoids, true);
        for (int z = 90; z <= 118; ++z) QCOMPARE(b[z], CellState::Open);
        QVERIFY(inSeries(Series::Actinoids, 118, TableEdition::Current));
        QVERIFY(!inSeries(Series::Actinoids, 118));
    }

    void seriesRanges_data() {
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("lanthanoids") << int(Series::Lanthanoids) << 58 << 71;
        QTest::newRow("actinoids with every element after them") << int(Series::Actinoids) << 90 << 109;
    }
    void seriesRanges() {
        QFETCH(int, series);
        QFETCH(int, first);
        QFETCH(int, last);
        const Series s = Series(series);
        for (int z = 0; z <= 110; ++z) QCOMPARE(inSeries(s, z), z >= first && z <= last);
        Board b;
        b.set(first + 1, CellState::Right);
        // Leaving a series out keeps its answered cells.
        b.applySeries(s, false);
        for (int z = 1; z <= 109; ++z) {
            const CellState expected = z == first + 1                 ? CellState::Right
                                       : (z >= first && z <= last) ? CellState::LeftOut
                                                                     : CellState::Open;
            QCOMPARE(b[z], expected);
        }
        // Resetting it takes the answered cells too.
        b.resetSeries(s, true);
        for (int z = 1; z <= 109; ++z) QCOMPARE(b[z], CellState::Open);
        b.resetSeries(s, false);
        QCOMPARE(b[first - 1], CellState::Open);
        QCOMPARE(b[last], CellState::LeftOut);
    }
};

QTEST_APPLESS_MAIN(TestBoard)
#include "tst_board.moc"
