// The position-test engine: score and share, the count box, the choice of
// elements over many seeded draws, and the course of a run.
#include "quiz/pozice.h"

#include <QLocale>
#include <QTest>
#include <random>

using namespace velora;

namespace {

// A seeded generator and a clock the test moves by hand.
struct Svet {
    std::mt19937_64 rng;
    qint64 ms = 0;
    explicit Svet(quint64 seed) : rng(seed) {}
    // Both functions keep a pointer to this Svet, so it must outlive the returned test and stay
    // where it is. In return, a change of ms is seen at the next reading.
    PoziceTest test() {
        return PoziceTest([this] { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); },
                          [this] { return ms; });
    }
};

}  // namespace

class TestPozice : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void result_data() {
        QTest::addColumn<int>("sekundy");
        QTest::addColumn<int>("dobre");
        QTest::addColumn<int>("spatne");
        QTest::addColumn<QString>("zprava");
        // Two of three is 66,666 %, cut to 66,6 and not rounded up. A lower score is better: all
        // right in 60 s gives 3,65, all wrong in 9 s gives 67,32.
        QTest::newRow("3 with one wrong in 20 s") << 20 << 2 << 1 << "66,6 % správně\r\n20 sec.\r\nSkóre: 48,11";
        QTest::newRow("30 all right in 60 s") << 60 << 30 << 0 << "100 % správně\r\n60 sec.\r\nSkóre: 3,65";
        QTest::newRow("all wrong") << 9 << 0 << 3 << "0 % správně\r\n9 sec.\r\nSkóre: 67,32";
        // A share computed a hair below 70 in binary would be cut to 69,9; an exact value must
        // survive the cut.
        QTest::newRow("7 of 10 is 70, not 69,9") << 10 << 7 << 3 << "70 % správně\r\n10 sec.\r\nSkóre: 11,38";
    }
    void result() {
        QFETCH(int, sekundy);
        QFETCH(int, dobre);
        QFETCH(int, spatne);
        QFETCH(QString, zprava);
        VysledekBehu v{sekundy, dobre, spatne, dobre + spatne, dobre + spatne};
        QCOMPARE(zpravaVysledku(v), zprava);
    }

    void scoreUnderEnglish() {
        // The arguments are seconds, wrong answers and all answers, so this is the first row of
        // result_data with a decimal point instead of the comma.
        QLocale::setDefault(QLocale(QLocale::English));
        QCOMPARE(skoreText(skore(20, 1, 3)), QStringLiteral("48.11"));
        // No grouping, so a long run keeps its columns in the log.
        QCOMPARE(skoreText(skore(20000, 0, 3)), QStringLiteral("38490.02"));
    }

    void countOnLeaving_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("expected");  // -1: no number
        QTest::newRow("letters") << "abc" << 75 << -1;
        QTest::newRow("empty") << "" << 75 << -1;
        QTest::newRow("blanks only") << "   " << 75 << -1;
        QTest::newRow("point is no decimal sign under Czech") << "12.7" << 75 << -1;
        // Too large for a double, so it is no number, while 1e300 below still is one and is held
        // to the limit.
        QTest::newRow("overflowing exponent") << "1e999" << 75 << -1;
        // Refused before any conversion, as turning an infinity or a NaN into an int is undefined
        // in C++.
        QTest::newRow("infinity") << "inf" << 75 << -1;
        QTest::newRow("not a number") << "nan" << 75 << -1;
        // A count lies between 3 and the limit m; numbers outside are moved to the nearer end.
        QTest::newRow("two becomes three") << "2" << 75 << 3;
        QTest::newRow("negative") << "-40" << 75 << 3;
        QTest::newRow("decimal comma rounds down") << "12,7" << 75 << 12;
        QTest::newRow("blanks around") << " 40 " << 75 << 40;
        QTest::newRow("above the limit") << "80" << 75 << 75;
        QTest::newRow("lanthanoids raise the limit") << "80" << 89 << 80;
        QTest::newRow("huge") << "1e300" << 109 << 109;
        // In 16 bits 40000 would wrap to -25536 and end as 3 instead of the limit.
        QTest::newRow("beyond a 16-bit integer") << "40000" << 95 << 95;
    }
    void countOnLeaving() {
        QFETCH(QString, text);
        QFETCH(int, m);
        QFETCH(int, expected);
        const auto n = opravenyPocet(text, m);
        QCOMPARE(n.has_value(), expected >= 0);
        if (n) QCOMPARE(*n, expected);
    }

    void countAtAnswer_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("nBody");
        QTest::addColumn<bool>("cislo");
        QTest::addColumn<int>("nPr");
        QTest::addColumn<bool>("prepsat");
        QTest::newRow("no number") << "x" << 0 << false << 0 << false;
        QTest::newRow("as typed") << "30" << 0 << true << 30 << false;
        // The run takes 12, but the box keeps 12,7: it is rewritten only when the bounds have
        // changed the count, as in the rows below.
        QTest::newRow("fraction kept in the box") << "12,7" << 0 << true << 12 << false;
        QTest::newRow("below three") << "1" << 0 << true << 3 << true;
        // Seven answers are in and the one being given is the eighth, so the run can be no shorter
        // than 8.
        QTest::newRow("lowered below the answers") << "5" << 7 << true << 8 << true;
        QTest::newRow("equal to the answers") << "7" << 7 << true << 8 << true;
        QTest::newRow("any size ends as the limit") << "99999999999999" << 0 << true << 75 << true;
    }
    void countAtAnswer() {
        QFETCH(QString, text);
        QFETCH(int, nBody);
        QFETCH(bool, cislo);
        QFETCH(int, nPr);
        QFETCH(bool, prepsat);
        const PocetBehu p = pocetProOdpoved(text, nBody, 75);
        QCOMPARE(p.cislo, cislo);
        if (!cislo) return;
        QCOMPARE(p.nPr, nPr);
        QCOMPARE(p.prepsat, prepsat);
    }

    void limit() {
        Svet s(1);
        PoziceTest t = s.test();
        // Of 109 elements, the 14 lanthanoids (58 to 71) and the 20 actinoids (90 to 109) are out
        // at first: 109 - 34 = 75.
        QCOMPARE(t.limit(), 75);
        t.setZahrnuta(Serie::Lanthanoidy, true);
        QCOMPARE(t.limit(), 89);
        t.setZahrnuta(Serie::Aktinoidy, true);
        QCOMPARE(t.limit(), 109);
        t.setZahrnuta(Serie::Lanthanoidy, false);
        QCOMPARE(t.limit(), 95);
    }

    // Whole runs over many seeds: what is asked, and that a run never asks twice.
    void poolOverManyRuns_data() {
        QTest::addColumn<bool>("lant");
        QTest::addColumn<bool>("act");
        QTest::newRow("both left out") << false << false;
        QTest::newRow("lanthanoids in") << true << false;
        QTest::newRow("actinoids in") << false << true;
        QTest::newRow("both in") << true << true;
    }
    void poolOverManyRuns() {
        QFETCH(bool, lant);
        QFETCH(bool, act);
        QSet<int> asked;
        for (quint64 seed = 1; seed <= 40; ++seed) {
            Svet s(seed);
            PoziceTest t = s.test();
            t.setZahrnuta(Serie::Lanthanoidy, lant);
            t.setZahrnuta(Serie::Aktinoidy, act);
            t.otevriDesku();
            // setZahrnuta only notes the choice; natriSerii brings it onto the board, so it has to
            // come after the choice is made.
            t.natriSerii(Serie::Lanthanoidy);
            t.natriSerii(Serie::Aktinoidy);
            // 0 means that no element is waiting, so one is drawn, and the first one must come
            // from 1 to 56.
            const int first = t.prvniPrvek(0);
            QVERIFY(first >= 1 && first <= 56);
            const int nPr = t.limit();  // a run through every element on offer
            QSet<int> run;
            for (int k = 0; k < nPr; ++k) {
                const int z = k == 0 ? first : t.dalsiPrvek();
                QVERIFY2(!run.contains(z), qPrintable(QStringLiteral("asked twice: %1").arg(z)));
                run.insert(z);
                asked.insert(z);
                if (!lant) QVERIFY(z < 58 || z > 71);
                if (!act) QVERIFY(z < 90);
                const auto o = t.odpovez(z, nPr);
                QCOMPARE(o.konec, k == nPr - 1);
            }
            // Repeats are barred above, so a size equal to the limit means that the run asked
            // every element on offer once.
            QCOMPARE(int(run.size()), t.limit());
            t.vycisti();
            t.dalsiPrvek();  // the next run starts on a cleared board
        }
        QCOMPARE(int(asked.size()), 75 + (lant ? 14 : 0) + (act ? 20 : 0));
    }

    void pendingElementComesFirst() {
        Svet s(3);
        PoziceTest t = s.test();
        // A waiting element is taken as it is, even 92, which lies beyond 56 and in a series that
        // is not included.
        QCOMPARE(t.prvniPrvek(92), 92);
    }

    void answersAndBoard() {
        Svet s(5);
        PoziceTest t = s.test();
        t.otevriDesku();
        t.natriSerii(Serie::Lanthanoidy);
        t.natriSerii(Serie::Aktinoidy);
        const int a = t.prvniPrvek(26);  // iron
        QCOMPARE(a, 26);
        // The time runs from the first answer: 21500 - 1000 is 20500 ms, which is 20 whole
        // seconds. Counted from the start at 0 it would be 21.
        s.ms = 1000;
        auto o = t.odpovez(26, 3);
        QVERIFY(o.spravne && !o.nemozne && !o.konec);
        QCOMPARE(t.deska()[26], Bunka::Dobre);

        t.dalsiPrvek();
        const int b = t.T();
        // A blank wrong cell: no complaint, and the asked cell turns red, not the clicked one.
        const int blank = b == 1 ? 2 : 1;
        o = t.odpovez(blank, 3);
        QVERIFY(!o.spravne && !o.nemozne);
        QCOMPARE(t.deska()[b], Bunka::Spatne);
        QCOMPARE(t.deska()[blank], Bunka::Otevrena);

        t.dalsiPrvek();
        // An answered cell: a complaint, and it counts wrong.
        s.ms = 21500;
        o = t.odpovez(26, 3);
        QVERIFY(o.nemozne);
        // This is the third answer of three. The impossible one counts like the wrong one before
        // it, which makes one right and two wrong.
        QVERIFY(o.konec);
        QCOMPARE(o.vysledek.sekundy, qint64(20));  // from the first answer, whole seconds
        QCOMPARE(o.vysledek.dobre, 1);
        QCOMPARE(o.vysledek.spatne, 2);
        QCOMPARE(o.vysledek.pocet, 3);

        t.vycisti();
        QCOMPARE(t.nBody(), 0);
        // Clearing opens the answered cells again but keeps both series left out, since neither
        // was included.
        for (int z = 1; z <= 109; ++z)
            QCOMPARE(t.deska()[z], (z >= 58 && z <= 71) || z >= 90 ? Bunka::Vynechana : Bunka::Otevrena);
    }

    void leftOutCellIsImpossible() {
        Svet s(7);
        PoziceTest t = s.test();
        t.otevriDesku();
        t.natriSerii(Serie::Lanthanoidy);
        t.prvniPrvek(8);
        QVERIFY(t.odpovez(60, 30).nemozne);
    }

    // The tick alone does not repaint; answered cells keep their look when it does.
    void seriesRepaint() {
        Svet s(9);
        PoziceTest t = s.test();
        t.setZahrnuta(Serie::Lanthanoidy, true);
        t.otevriDesku();
        t.prvniPrvek(60);
        t.odpovez(60, 30);
        t.setZahrnuta(Serie::Lanthanoidy, false);
        QCOMPARE(t.deska()[59], Bunka::Otevrena);
        t.natriSerii(Serie::Lanthanoidy);
        QCOMPARE(t.deska()[59], Bunka::Vynechana);
        QCOMPARE(t.deska()[60], Bunka::Dobre);
        // The end of the run paints the series whole.
        t.vycisti();
        QCOMPARE(t.deska()[60], Bunka::Vynechana);
    }

    // Answers given with both series in, then both left out: more answers than
    // the limit. The run ends at the next answer instead of searching forever.
    void runEndsWhenAnswersPassTheLimit() {
        Svet s(11);
        PoziceTest t = s.test();
        t.setZahrnuta(Serie::Lanthanoidy, true);
        t.setZahrnuta(Serie::Aktinoidy, true);
        t.otevriDesku();
        t.prvniPrvek(0);
        for (int k = 0; k < 80; ++k) {
            // These 80 answers stay below the planned 109, so none of them ends the run, yet they
            // exceed the later limit of 75.
            QVERIFY(!t.odpovez(t.T(), 109).konec);
            t.dalsiPrvek();
        }
        t.setZahrnuta(Serie::Lanthanoidy, false);
        t.setZahrnuta(Serie::Aktinoidy, false);
        // Two rules collide here: 80 answers call for a length of at least 81, but the limit of 75
        // wins, so the planned end is already behind.
        const PocetBehu p = pocetProOdpoved(QStringLiteral("109"), t.nBody(), t.limit());
        QCOMPARE(p.nPr, 75);
        const auto o = t.odpovez(t.T(), p.nPr);
        // A test for equality would miss the end here, since the 81st answer has already passed
        // 75.
        QVERIFY(o.konec);
        QCOMPARE(o.vysledek.pocet, 81);
        t.vycisti();
        QVERIFY(t.dalsiPrvek() >= 1);
    }

    // A generator stuck on one value still yields a fitting element.
    void stuckGenerator() {
        qint64 ms = 0;
        PoziceTest t([] { return 0.6; }, [&] { return ms; });  // always 66, a left-out lanthanoid
        t.otevriDesku();
        t.natriSerii(Serie::Lanthanoidy);
        const int z = t.dalsiPrvek();
        QVERIFY(z < 58 || z > 71);
        // Only the lanthanoids were painted, yet the actinoids must not come up either, as they
        // are not included by default.
        QVERIFY(z <= 89);
    }
};

QTEST_GUILESS_MAIN(TestPozice)
#include "tst_pozice.moc"
