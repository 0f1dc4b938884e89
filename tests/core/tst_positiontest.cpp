// The position-test engine: score and share, the count box, the choice of
// elements over many seeded draws, and the course of a run.
#include "positiontest.h"

#include <QLocale>
#include <QTest>
#include <random>

using namespace velora;

namespace {

// A seeded generator and a clock the test moves by hand.
struct World {
    std::mt19937_64 rng;
    qint64 ms = 0;
    explicit World(quint64 seed) : rng(seed) {}
    PositionTest test(TableEdition edition = TableEdition::Y2001) {
        return PositionTest([this] { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); },
                          [this] { return ms; }, edition);
    }
};

}  // namespace

Q_DECLARE_METATYPE(TableEdition)

class TestPositionTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void result_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("message");
        QTest::newRow("3 with one wrong in 20 s") << 20 << 2 << 1 << "66,6 % správně\r\n20 sec.\r\nSkóre: 48,11";
        QTest::newRow("30 all right in 60 s") << 60 << 30 << 0 << "100 % správně\r\n60 sec.\r\nSkóre: 3,65";
        QTest::newRow("all wrong") << 9 << 0 << 3 << "0 % správně\r\n9 sec.\r\nSkóre: 67,32";
        QTest::newRow("7 of 10 is 70, not 69,9") << 10 << 7 << 3 << "70 % správně\r\n10 sec.\r\nSkóre: 11,38";
    }
    void result() {
        QFETCH(int, seconds);
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(QString, message);
        RunResult v{seconds, right, wrong, right + wrong, right + wrong};
        QCOMPARE(resultMessage(v), message);
    }

    void scoreUnderEnglish() {
        QLocale::setDefault(QLocale(QLocale::English));
        QCOMPARE(scoreText(score(20, 1, 3)), QStringLiteral("48.11"));
        // No grouping, so a long run keeps its columns in the log.
        QCOMPARE(scoreText(score(20000, 0, 3)), QStringLiteral("38490.02"));
    }

    void countOnLeaving_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("expected");  // -1: no number
        QTest::newRow("letters") << "abc" << 75 << -1;
        QTest::newRow("empty") << "" << 75 << -1;
        QTest::newRow("blanks only") << "   " << 75 << -1;
        QTest::newRow("point is no decimal sign under Czech") << "12.7" << 75 << -1;
        QTest::newRow("overflowing exponent") << "1e999" << 75 << -1;
        QTest::newRow("infinity") << "inf" << 75 << -1;
        QTest::newRow("not a number") << "nan" << 75 << -1;
        QTest::newRow("two becomes three") << "2" << 75 << 3;
        QTest::newRow("negative") << "-40" << 75 << 3;
        QTest::newRow("decimal comma rounds down") << "12,7" << 75 << 12;
        QTest::newRow("blanks around") << " 40 " << 75 << 40;
        QTest::newRow("above the limit") << "80" << 75 << 75;
        QTest::newRow("lanthanoids raise the limit") << "80" << 89 << 80;
        QTest::newRow("huge") << "1e300" << 109 << 109;
        QTest::newRow("beyond a 16-bit integer") << "40000" << 95 << 95;
    }
    void countOnLeaving() {
        QFETCH(QString, text);
        QFETCH(int, m);
        QFETCH(int, expected);
        const auto n = correctedCount(text, m);
        QCOMPARE(n.has_value(), expected >= 0);
        if (n) QCOMPARE(*n, expected);
    }

    void countAtAnswer_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("answered");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("rewrite");
        QTest::newRow("no number") << "x" << 0 << false << 0 << false;
        QTest::newRow("as typed") << "30" << 0 << true << 30 << false;
        QTest::newRow("fraction kept in the box") << "12,7" << 0 << true << 12 << false;
        QTest::newRow("below three") << "1" << 0 << true << 3 << true;
        QTest::newRow("lowered below the answers") << "5" << 7 << true << 8 << true;
        QTest::newRow("equal to the answers") << "7" << 7 << true << 8 << true;
        QTest::newRow("any size ends as the limit") << "99999999999999" << 0 << true << 75 << true;
    }
    void countAtAnswer() {
        QFETCH(QString, text);
        QFETCH(int, answered);
        QFETCH(bool, isNumber);
        QFETCH(int, count);
        QFETCH(bool, rewrite);
        const AnswerCount p = countForAnswer(text, answered, 75);
        QCOMPARE(p.isNumber, isNumber);
        if (!isNumber) return;
        QCOMPARE(p.count, count);
        QCOMPARE(p.rewrite, rewrite);
    }

    // The actinoids' box takes every element after actinium: 20 in 2001, 29 today.
    void limit_data() {
        QTest::addColumn<TableEdition>("edition");
        QTest::addColumn<int>("all");
        QTest::newRow("2001") << TableEdition::Y2001 << 109;
        QTest::newRow("today") << TableEdition::Current << 118;
    }
    void limit() {
        QFETCH(TableEdition, edition);
        QFETCH(int, all);
        World s(1);
        PositionTest t = s.test(edition);
        QCOMPARE(t.edition(), edition);
        QCOMPARE(t.limit(), 75);
        t.setIncluded(Series::Lanthanoids, true);
        QCOMPARE(t.limit(), 89);
        t.setIncluded(Series::Actinoids, true);
        QCOMPARE(t.limit(), all);
        t.setIncluded(Series::Lanthanoids, false);
        QCOMPARE(t.limit(), all - 14);
    }

    // Whole runs over many seeds: what is asked, and that a run never asks twice.
    void poolOverManyRuns_data() {
        QTest::addColumn<TableEdition>("edition");
        QTest::addColumn<bool>("lanthanoids");
        QTest::addColumn<bool>("actinoids");
        for (const TableEdition e : {TableEdition::Y2001, TableEdition::Current}) {
            const char* const table = e == TableEdition::Current ? "today" : "2001";
            QTest::addRow("%s, both left out", table) << e << false << false;
            QTest::addRow("%s, lanthanoids in", table) << e << true << false;
            QTest::addRow("%s, actinoids in", table) << e << false << true;
            QTest::addRow("%s, both in", table) << e << true << true;
        }
    }
    void poolOverManyRuns() {
        QFETCH(TableEdition, edition);
        QFETCH(bool, lanthanoids);
        QFETCH(bool, actinoids);
        const int afterActinium = elementCount(edition) - 89;
        QSet<int> asked;
        for (quint64 seed = 1; seed <= 40; ++seed) {
            World s(seed);
            PositionTest t = s.test(edition);
            t.setIncluded(Series::Lanthanoids, lanthanoids);
            t.setIncluded(Series::Actinoids, actinoids);
            t.openBoard();
            t.applySeries(Series::Lanthanoids);
            t.applySeries(Series::Actinoids);
            const int first = t.firstElement(0);
            QVERIFY(first >= 1 && first <= 56);
            const int count = t.limit();  // a run through every element on offer
            QSet<int> run;
            for (int k = 0; k < count; ++k) {
                const int z = k == 0 ? first : t.nextElement();
                QVERIFY2(!run.contains(z), qPrintable(QStringLiteral("asked twice: %1").arg(z)));
                run.insert(z);
                asked.insert(z);
                if (!lanthanoids) QVERIFY(z < 58 || z > 71);
                if (!actinoids) QVERIFY(z < 90);
                const auto o = t.answer(z, count);
                QCOMPARE(o.complete, k == count - 1);
            }
            QCOMPARE(int(run.size()), t.limit());
            t.endRun();
            t.nextElement();  // the next run starts on a cleared board
        }
        QCOMPARE(int(asked.size()), 75 + (lanthanoids ? 14 : 0) + (actinoids ? afterActinium : 0));
        for (const int z : asked) QVERIFY(isElement(z, edition));
    }

    // Choosing the table opens a board of its cells and clears the score.
    void choosingTheTable() {
        World s(7);
        PositionTest t = s.test();
        t.setIncluded(Series::Actinoids, true);
        t.firstElement(0);
        t.answer(t.asked(), 30);
        QCOMPARE(t.right(), 1);
        QCOMPARE(t.board()[118], CellState::LeftOut);
        t.setEdition(TableEdition::Current);
        QCOMPARE(t.edition(), TableEdition::Current);
        QCOMPARE(t.right(), 0);
        QVERIFY(t.isIncluded(Series::Actinoids));
        for (int z = 1; z <= 118; ++z) QCOMPARE(t.board()[z], CellState::Open);
        QCOMPARE(t.board()[0], CellState::LeftOut);
        QCOMPARE(t.board()[119], CellState::LeftOut);
        QCOMPARE(t.limit(), 104);
        // A pending element past meitnerium is asked first in today's table only.
        QCOMPARE(t.firstElement(118), 118);
        t.setEdition(TableEdition::Y2001);
        QVERIFY(t.firstElement(118) <= 56);
    }

    void pendingElementComesFirst() {
        World s(3);
        PositionTest t = s.test();
        QCOMPARE(t.firstElement(92), 92);
    }

    void answersAndBoard() {
        World s(5);
        PositionTest t = s.test();
        t.openBoard();
        t.applySeries(Series::Lanthanoids);
        t.applySeries(Series::Actinoids);
        const int a = t.firstElement(26);  // iron
        QCOMPARE(a, 26);
        s.ms = 1000;
        auto o = t.answer(26, 3);
        QVERIFY(o.correct && !o.impossible && !o.complete);
        QCOMPARE(t.board()[26], CellState::Right);

        t.nextElement();
        const int b = t.asked();
        // A blank wrong cell: no complaint, and the asked cell turns red, not the clicked one.
        const int blank = b == 1 ? 2 : 1;
        o = t.answer(blank, 3);
        QVERIFY(!o.correct && !o.impossible);
        QCOMPARE(t.board()[b], CellState::Wrong);
        QCOMPARE(t.board()[blank], CellState::Open);

        t.nextElement();
        // An answered cell: a complaint, and it counts wrong.
        s.ms = 21500;
        o = t.answer(26, 3);
        QVERIFY(o.impossible);
        QVERIFY(o.complete);
        QCOMPARE(o.result.seconds, qint64(20));  // from the first answer, whole seconds
        QCOMPARE(o.result.right, 1);
        QCOMPARE(o.result.wrong, 2);
        QCOMPARE(o.result.answered, 3);

        t.endRun();
        QCOMPARE(t.answered(), 0);
        for (int z = 1; z <= 109; ++z)
            QCOMPARE(t.board()[z], (z >= 58 && z <= 71) || z >= 90 ? CellState::LeftOut : CellState::Open);
    }

    void leftOutCellIsImpossible() {
        World s(7);
        PositionTest t = s.test();
        t.openBoard();
        t.applySeries(Series::Lanthanoids);
        t.firstElement(8);
        QVERIFY(t.answer(60, 30).impossible);
    }

    // The tick alone does not repaint; answered cells keep their look when it does.
    void seriesRepaint() {
        World s(9);
        PositionTest t = s.test();
        t.setIncluded(Series::Lanthanoids, true);
        t.openBoard();
        t.firstElement(60);
        t.answer(60, 30);
        t.setIncluded(Series::Lanthanoids, false);
        QCOMPARE(t.board()[59], CellState::Open);
        t.applySeries(Series::Lanthanoids);
        QCOMPARE(t.board()[59], CellState::LeftOut);
        QCOMPARE(t.board()[60], CellState::Right);
        // The end of the run paints the series whole.
        t.endRun();
        QCOMPARE(t.board()[60], CellState::LeftOut);
    }

    // Answers given with both series in, then both left out: more answers than
    // the limit. The run ends at the next answer instead of searching forever.
    void runEndsWhenAnswersPassTheLimit() {
        World s(11);
        PositionTest t = s.test();
        t.setIncluded(Series::Lanthanoids, true);
        t.setIncluded(Series::Actinoids, true);
        t.openBoard();
        t.firstElement(0);
        for (int k = 0; k < 80; ++k) {
            QVERIFY(!t.answer(t.asked(), 109).complete);
            t.nextElement();
        }
        t.setIncluded(Series::Lanthanoids, false);
        t.setIncluded(Series::Actinoids, false);
        const AnswerCount p = countForAnswer(QStringLiteral("109"), t.answered(), t.limit());
        QCOMPARE(p.count, 75);
        const auto o = t.answer(t.asked(), p.count);
        QVERIFY(o.complete);
        QCOMPARE(o.result.answered, 81);
        t.endRun();
        QVERIFY(t.nextElement() >= 1);
    }

    // A generator stuck on one value still yields a fitting element.
    void stuckGenerator() {
        qint64 ms = 0;
        PositionTest t([] { return 0.6; }, [&] { return ms; });  // always 66, a left-out lanthanoid
        t.openBoard();
        t.applySeries(Series::Lanthanoids);
        const int z = t.nextElement();
        QVERIFY(z < 58 || z > 71);
        QVERIFY(z <= 89);
    }
};

QTEST_GUILESS_MAIN(TestPositionTest)
#include "tst_positiontest.moc"
