// The moment-of-truth engine: the question pool over many seeded draws, the
// checks of the typed input, the judging of names and symbols, the report
// in the error label (CT_err) and the end of a game.
#include "catalogue.h"
#include "truthtest.h"

#include <QLocale>
#include <QTest>
#include <deque>
#include <random>

using namespace velora;

namespace {

// A generator that gives the queued values first, then seeded ones.
struct Draws {
    std::mt19937_64 rng;
    std::deque<double> queue;
    explicit Draws(quint64 seed = 1) : rng(seed) {}
    double operator()() {
        if (!queue.empty()) {
            const double v = queue.front();
            queue.pop_front();
            return v;
        }
        return std::uniform_real_distribution<double>(0.0, 1.0)(rng);
    }
    // The draw that makes the question z.
    void question(int z) { queue.push_back((z + 0.5) / 84.0); }
};

TruthTest game(Draws& d, TableEdition edition = TableEdition::Y2001) {
    return TruthTest([&d] { return d(); }, edition);
}

}  // namespace

Q_DECLARE_METATYPE(TableEdition)

class TestTruthTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    // The pool is the same in both tables.
    void poolOverManyDraws_data() {
        QTest::addColumn<TableEdition>("edition");
        QTest::addColumn<bool>("lanthanoids");
        QTest::newRow("lanthanoids left out") << TableEdition::Y2001 << false;
        QTest::newRow("lanthanoids in") << TableEdition::Y2001 << true;
        QTest::newRow("today, lanthanoids left out") << TableEdition::Current << false;
        QTest::newRow("today, lanthanoids in") << TableEdition::Current << true;
    }
    void poolOverManyDraws() {
        QFETCH(TableEdition, edition);
        QFETCH(bool, lanthanoids);
        QSet<int> asked;
        for (quint64 seed = 1; seed <= 300; ++seed) {
            Draws d(seed);
            TruthTest h = game(d, edition);
            h.newGame();
            h.board().applySeries(Series::Lanthanoids, lanthanoids);
            h.board().applySeries(Series::Actinoids, false);
            int previous = int(seed % 110);  // whatever either test asked before
            // A whole game's questions (at most 8 answers, then the next one).
            for (int k = 0; k < 9; ++k) {
                const int before = previous;
                const int z = h.nextQuestion(previous);
                QCOMPARE(previous, z);
                QCOMPARE(h.asked(), z);
                QVERIFY2(z >= 11 && z <= 83, qPrintable(QString::number(z)));
                QVERIFY(z != 43 && z != 61);
                QVERIFY2(std::abs(z - before) >= 4, qPrintable(QStringLiteral("%1 after %2").arg(z).arg(before)));
                if (!lanthanoids) QVERIFY(z < 58 || z > 71);
                QCOMPARE(h.board()[z], CellState::Open);  // never asked twice in a game
                asked.insert(z);
                h.board().set(z, k % 2 ? CellState::Right : CellState::Wrong);
            }
        }
        // The whole pool is reached: 71 elements, 13 fewer without the lanthanoids.
        QCOMPARE(int(asked.size()), lanthanoids ? 71 : 58);
    }

    void checks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        using C = TruthTest::InputError;
        QTest::newRow("nothing typed") << "" << "" << int(C::NoName) << "\r\n  musíte zadat název prvku\r\n";
        QTest::newRow("name of two") << "Cl" << "Cl" << int(C::ShortName)
                                     << "\r\n  nejkratší název má 3 písmena\r\n";
        QTest::newRow("blanks count") << "  " << "" << int(C::ShortName) << "\r\n  nejkratší název má 3 písmena\r\n";
        QTest::newRow("three blanks pass") << "   " << "C" << int(C::None) << "";
        QTest::newRow("two emoji are two characters") << "😀😀" << "C" << int(C::ShortName)
                                                      << "\r\n  nejkratší název má 3 písmena\r\n";
        QTest::newRow("no symbol") << "Chlor" << "" << int(C::NoSymbol) << "\r\n  musíte zadat značku\r\n";
        QTest::newRow("symbol of three") << "Chlor" << "Clx" << int(C::LongSymbol)
                                         << "\r\n  značka má nejvýše 2 písmena\r\n";
        QTest::newRow("one emoji symbol") << "Chlor" << "😀" << int(C::None) << "";
        QTest::newRow("fine") << "Chlor" << "Cl" << int(C::None) << "";
    }
    void checks() {
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QFETCH(int, error);
        QFETCH(QString, message);
        const TruthTest::InputError e = TruthTest::checkInput(name, symbol);
        QCOMPARE(int(e), error);
        QCOMPARE(TruthTest::errorMessage(e), message);
    }

    void symbolCase_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("atClick");
        QTest::addColumn<QString>("onLeaving");
        QTest::newRow("small pair") << "cl" << "Cl" << "Cl";
        QTest::newRow("mixed three") << "cLx" << "Clx" << "cLx";
        QTest::newRow("one letter") << "n" << "N" << "N";
        QTest::newRow("capitals") << "FE" << "Fe" << "Fe";
        QTest::newRow("blank first") << " c" << " c" << " c";
        QTest::newRow("accented") << "čl" << "Čl" << "Čl";
        QTest::newRow("emoji and letter") << "😀A" << "😀a" << "😀a";
        QTest::newRow("empty") << "" << "" << "";
    }
    void symbolCase() {
        QFETCH(QString, typed);
        QFETCH(QString, atClick);
        QFETCH(QString, onLeaving);
        QCOMPARE(TruthTest::symbolAtClick(typed), atClick);
        QCOMPARE(TruthTest::symbolOnLeaving(typed), onLeaving);
    }

    void cutSymbol() {
        QCOMPARE(TruthTest::firstCharacters(QStringLiteral("Clx"), 2), QStringLiteral("Cl"));
        // A character outside the basic plane is not split.
        QCOMPARE(TruthTest::firstCharacters(QStringLiteral("C😀x"), 2), QStringLiteral("C😀"));
    }

    void judging_data() {
        QTest::addColumn<int>("t");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");  // as the click reads it
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("correct");
        QTest::addColumn<QString>("report");
        const QString cl = QStringLiteral(" Ar 35,453   [chlor - Cl]\r\n");
        QTest::newRow("Chlór folds ó") << 17 << "Chlór" << "Cl" << 17 << true << "";
        QTest::newRow("blanks and capitals") << 17 << "  CHLOR " << "Cl" << 17 << true << "";
        QTest::newRow("CHLÓR keeps its Ó") << 17 << "CHLÓR" << "Cl" << 17 << false
                                           << cl + "  nesprávně:   chlór\r\n";
        QTest::newRow("symbol wrong") << 17 << "Chlór" << "Cx" << 17 << false << cl + "  nesprávně:   Cx\r\n";
        QTest::newRow("both wrong") << 17 << "Chrom" << "Cr" << 17 << false
                                    << cl + "  nesprávně:   chrom - Cr\r\n";
        QTest::newRow("name typed with blanks is reported as typed") << 17 << " Brom " << "Cl" << 17 << false
                                                                     << cl + "  nesprávně:    brom \r\n";
        QTest::newRow("wrong place alone leaves no report") << 17 << "chlor" << "Cl" << 35 << false << "";
        QTest::newRow("Kremik lacks the accents") << 14 << "Kremik" << "Si" << 14 << false
                                                  << " Ar 28,0855   [křemík - Si]\r\n  nesprávně:   kremik\r\n";
        QTest::newRow("Křemík") << 14 << "Křemík" << "Si" << 14 << true << "";
        QTest::newRow("emoji name") << 14 << "😀😀😀" << "Si" << 14 << false
                                    << " Ar 28,0855   [křemík - Si]\r\n  nesprávně:   😀😀😀\r\n";
    }
    void judging() {
        QFETCH(int, t);
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QFETCH(int, cell);
        QFETCH(bool, correct);
        QFETCH(QString, report);
        Draws d;
        TruthTest h = game(d);
        h.newGame();
        d.question(t);
        int previous = 0;
        QCOMPARE(h.nextQuestion(previous), t);
        const QString mass = QLocale().toString(elementRow(t)->atomicMass, 'g', 15);
        const TruthTest::Answer a = h.answer(cell, name, symbol, mass);
        QCOMPARE(a.correct, correct);
        QCOMPARE(a.report, report);
        QCOMPARE(h.board()[t], correct ? CellState::Right : CellState::Wrong);
        QCOMPARE(h.right(), correct ? 1 : 0);
        QCOMPARE(h.wrong(), correct ? 0 : 1);
        if (cell != t) QCOMPARE(h.board()[cell], CellState::Open);  // the clicked cell is not marked
    }

    // Today's table: the answer is judged by its names, the report shows its
    // mass, and its board has the cells past meitnerium.
    void judgingToday_data() {
        QTest::addColumn<int>("t");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("correct");
        QTest::addColumn<QString>("report");
        QTest::newRow("chlorine right") << 17 << "chlor" << "Cl" << true << "";
        QTest::newRow("chlorine, a wrong name") << 17 << "brom" << "Cl" << false
                                                << " Ar 35,45   [chlor - Cl]\r\n  nesprávně:   brom\r\n";
        QTest::newRow("silicon, a wrong symbol") << 14 << "křemík" << "Sn" << false
                                                 << " Ar 28,085   [křemík - Si]\r\n  nesprávně:   Sn\r\n";
    }
    void judgingToday() {
        QFETCH(int, t);
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QFETCH(bool, correct);
        QFETCH(QString, report);
        Draws d;
        TruthTest h = game(d, TableEdition::Current);
        QCOMPARE(h.edition(), TableEdition::Current);
        h.newGame();
        QCOMPARE(h.board()[118], CellState::Open);
        d.question(t);
        int previous = 0;
        QCOMPARE(h.nextQuestion(previous), t);
        const QString mass = QLocale().toString(elementRow(t, TableEdition::Current)->atomicMass, 'g', 15);
        const TruthTest::Answer a = h.answer(t, name, symbol, mass);
        QCOMPARE(a.correct, correct);
        QCOMPARE(a.report, report);
    }

    void choosingTheTable() {
        Draws d;
        TruthTest h = game(d);
        QCOMPARE(h.board()[110], CellState::LeftOut);
        h.setEdition(TableEdition::Current);
        QCOMPARE(h.edition(), TableEdition::Current);
        QCOMPARE(h.board()[110], CellState::Open);
        h.setEdition(TableEdition::Y2001);
        QCOMPARE(h.board()[110], CellState::LeftOut);
    }

    void impossibleCells() {
        Draws d;
        TruthTest h = game(d);
        h.newGame();
        h.board().applySeries(Series::Lanthanoids, false);
        h.board().applySeries(Series::Actinoids, false);
        int p = 0;
        d.question(20);
        h.nextQuestion(p);
        QVERIFY(h.answer(62, QStringLiteral("Vápník"), QStringLiteral("Ca"), QStringLiteral("40,078")).impossible);
        d.question(30);
        h.nextQuestion(p);
        // Calcium's cell is uncovered now.
        QVERIFY(h.answer(20, QStringLiteral("Zinek"), QStringLiteral("Zn"), QStringLiteral("65,409")).impossible);
        QVERIFY(h.isLost());
        QVERIFY(h.isOver());
    }

    void sevenRightWin() {
        Draws d(4);
        TruthTest h = game(d);
        h.newGame();
        int p = 0;
        for (int k = 0; k < 7; ++k) {
            QVERIFY(!h.isOver());
            const int t = h.nextQuestion(p);
            QVERIFY(h.answer(t, elementName(t), elementSymbol(t), QString()).correct);
        }
        QVERIFY(h.isWon());
        QVERIFY(!h.isLost());
        h.newGame();
        QCOMPARE(h.right(), 0);
        QCOMPARE(h.board()[h.asked()], CellState::Open);
    }

    void stuckGeneratorStillAsks() {
        TruthTest h([] { return 0.0; });  // always 0, which is never a question
        h.newGame();
        int p = 40;
        const int z = h.nextQuestion(p);
        QVERIFY(z >= 11 && z <= 83 && std::abs(z - 40) >= 4);
    }
};

QTEST_GUILESS_MAIN(TestTruthTest)
#include "tst_truthtest.moc"
