// The moment-of-truth engine: the question pool over many seeded draws, the
// checks of the typed input, the judging of names and symbols, the report
// in CT_err and the end of a game.
#include "data/prvky.h"
#include "quiz/ct.h"

#include <QLocale>
#include <QTest>
#include <deque>
#include <random>

using namespace velora;

namespace {

// A generator that gives the queued values first, then seeded ones.
struct Nahoda {
    std::mt19937_64 rng;
    // Filled through otazka with the midpoint of one of 84 equal slices between 0 and 1: for 17
    // the value is 17.5 / 84, and multiplying by 84 and cutting the fraction gives 17 again.
    // Aiming at the middle keeps a rounding error from landing in the next slice.
    std::deque<double> fronta;
    explicit Nahoda(quint64 seed = 1) : rng(seed) {}
    double operator()() {
        if (!fronta.empty()) {
            const double v = fronta.front();
            fronta.pop_front();
            return v;
        }
        return std::uniform_real_distribution<double>(0.0, 1.0)(rng);
    }
    // The draw that makes the question z.
    void otazka(int z) { fronta.push_back((z + 0.5) / 84.0); }
};

CTHra hra(Nahoda& n) {
    // The game holds a reference to n, so n must outlive it. In return, values queued after the
    // game is built still reach it at its next draw.
    return CTHra([&n] { return n(); });
}

}  // namespace

class TestCT : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row. The expected texts hold
    // decimal commas, as in 35,453, so the locale must not depend on the machine.
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void poolOverManyDraws_data() {
        QTest::addColumn<bool>("lant");
        QTest::newRow("lanthanoids left out") << false;
        QTest::newRow("lanthanoids in") << true;
    }
    void poolOverManyDraws() {
        QFETCH(bool, lant);
        QSet<int> asked;
        // At nine questions a game, 300 seeds give 2700 questions, about 38 for each of the 71
        // elements, which is plenty for the coverage check at the end. Fixed seeds make the
        // outcome repeatable.
        for (quint64 seed = 1; seed <= 300; ++seed) {
            Nahoda n(seed);
            CTHra h = hra(n);
            h.novaHra();
            h.deska().natriSerii(Serie::Lanthanoidy, lant);
            h.deska().natriSerii(Serie::Aktinoidy, false);
            int predchozi = int(seed % 110);  // whatever either test asked before
            // A whole game's questions (at most 8 answers, then the next one).
            for (int k = 0; k < 9; ++k) {
                // CT overwrites its argument with the new question, so the old value is kept here
                // for the distance check.
                const int before = predchozi;
                const int z = h.CT(predchozi);
                QCOMPARE(predchozi, z);
                QCOMPARE(h.T(), z);
                QVERIFY2(z >= 11 && z <= 83, qPrintable(QString::number(z)));
                // From 11 to 83 there are 73 numbers, and without 43 and 61 there are 71. The
                // lanthanoids span 58 to 71, 14 numbers, but 61 is gone already, so leaving them
                // out removes 13 and gives 58.
                QVERIFY(z != 43 && z != 61);
                QVERIFY2(std::abs(z - before) >= 4, qPrintable(QStringLiteral("%1 after %2").arg(z).arg(before)));
                if (!lant) QVERIFY(z < 58 || z > 71);
                QCOMPARE(h.deska()[z], Bunka::Otevrena);  // never asked twice in a game
                asked.insert(z);
                // Marks the board directly instead of answering, and alternates the marks: a cell
                // answered rightly and one answered wrongly must both be kept out of later draws.
                h.deska().nastav(z, k % 2 ? Bunka::Dobre : Bunka::Spatne);
            }
        }
        // The whole pool is reached: 71 elements, 13 fewer without the lanthanoids.
        QCOMPARE(int(asked.size()), lant ? 71 : 58);
    }

    void checks_data() {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("znacka");
        QTest::addColumn<int>("chyba");
        QTest::addColumn<QString>("zprava");
        using C = CTHra::Chyba;
        // Both boxes are empty, yet only the name is reported, because it is checked first.
        QTest::newRow("nothing typed") << "" << "" << int(C::ChybiNazev) << "\r\n  musíte zadat název prvku\r\n";
        QTest::newRow("name of two") << "Cl" << "Cl" << int(C::KratkyNazev)
                                     << "\r\n  nejkratší název má 3 písmena\r\n";
        QTest::newRow("blanks count") << "  " << "" << int(C::KratkyNazev) << "\r\n  nejkratší název má 3 písmena\r\n";
        // The length check does not trim, so three blanks get through here; whether they name the
        // element is for odpovez to judge.
        QTest::newRow("three blanks pass") << "   " << "C" << int(C::Zadna) << "";
        // Each emoji takes two UTF-16 units, so QString::size() gives 4 here; the check must count
        // characters, 2, to refuse the name.
        QTest::newRow("two emoji are two characters") << "😀😀" << "C" << int(C::KratkyNazev)
                                                      << "\r\n  nejkratší název má 3 písmena\r\n";
        QTest::newRow("no symbol") << "Chlor" << "" << int(C::ChybiZnacka) << "\r\n  musíte zadat značku\r\n";
        QTest::newRow("symbol of three") << "Chlor" << "Clx" << int(C::DlouhaZnacka)
                                         << "\r\n  značka má nejvýše 2 písmena\r\n";
        QTest::newRow("one emoji symbol") << "Chlor" << "😀" << int(C::Zadna) << "";
        QTest::newRow("fine") << "Chlor" << "Cl" << int(C::Zadna) << "";
    }
    void checks() {
        QFETCH(QString, nazev);
        QFETCH(QString, znacka);
        QFETCH(int, chyba);
        QFETCH(QString, zprava);
        const CTHra::Chyba c = CTHra::zkontroluj(nazev, znacka);
        QCOMPARE(int(c), chyba);
        QCOMPARE(CTHra::zprava(c), zprava);
    }

    void symbolCase_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("atClick");
        QTest::addColumn<QString>("onLeaving");
        QTest::newRow("small pair") << "cl" << "Cl" << "Cl";
        // This row tells the two functions apart: at the click three letters get their case
        // corrected, on leaving the box they stay as typed.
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
        QCOMPARE(CTHra::velikostZnacky(typed), atClick);
        QCOMPARE(CTHra::znackaPriOdchodu(typed), onLeaving);
    }

    void cutSymbol() {
        QCOMPARE(CTHra::zacatek(QStringLiteral("Clx"), 2), QStringLiteral("Cl"));
        // A character outside the basic plane is not split.
        QCOMPARE(CTHra::zacatek(QStringLiteral("C😀x"), 2), QStringLiteral("C😀"));
    }

    void judging_data() {
        QTest::addColumn<int>("t");
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("znacka");  // as the click reads it
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("spravne");
        QTest::addColumn<QString>("chyba");
        const QString cl = QStringLiteral(" Ar 35,453   [chlor - Cl]\r\n");
        QTest::newRow("Chlór folds ó") << 17 << "Chlór" << "Cl" << 17 << true << "";
        QTest::newRow("blanks and capitals") << 17 << "  CHLOR " << "Cl" << 17 << true << "";
        // Only the small ó is accepted for o. The capital keeps its accent and fails, although the
        // report prints the name in small letters.
        QTest::newRow("CHLÓR keeps its Ó") << 17 << "CHLÓR" << "Cl" << 17 << false
                                           << cl + "  nesprávně:   chlór\r\n";
        QTest::newRow("symbol wrong") << 17 << "Chlór" << "Cx" << 17 << false << cl + "  nesprávně:   Cx\r\n";
        QTest::newRow("both wrong") << 17 << "Chrom" << "Cr" << 17 << false
                                    << cl + "  nesprávně:   chrom - Cr\r\n";
        QTest::newRow("name typed with blanks is reported as typed") << 17 << " Brom " << "Cl" << 17 << false
                                                                     << cl + "  nesprávně:    brom \r\n";
        // Name and symbol are right and only the cell is not, so the answer counts as wrong but
        // there is no text to correct.
        QTest::newRow("wrong place alone leaves no report") << 17 << "chlor" << "Cl" << 35 << false << "";
        QTest::newRow("Kremik lacks the accents") << 14 << "Kremik" << "Si" << 14 << false
                                                  << " Ar 28,0855   [křemík - Si]\r\n  nesprávně:   kremik\r\n";
        QTest::newRow("Křemík") << 14 << "Křemík" << "Si" << 14 << true << "";
        QTest::newRow("emoji name") << 14 << "😀😀😀" << "Si" << 14 << false
                                    << " Ar 28,0855   [křemík - Si]\r\n  nesprávně:   😀😀😀\r\n";
    }
    void judging() {
        QFETCH(int, t);
        QFETCH(QString, nazev);
        QFETCH(QString, znacka);
        QFETCH(int, cell);
        QFETCH(bool, spravne);
        QFETCH(QString, chyba);
        Nahoda n;
        CTHra h = hra(n);
        h.novaHra();
        n.otazka(t);
        // Queued right before CT so that no other draw can take it. With 0 as the previous
        // question, 17 and 14 are far enough away; a value closer than 4 would be turned down and
        // a seeded one used instead.
        int predchozi = 0;
        QCOMPARE(h.CT(predchozi), t);
        const QString ar = QLocale().toString(radek(t)->Ar, 'g', 15);
        const CTHra::Odpoved o = h.odpovez(cell, nazev, znacka, ar);
        QCOMPARE(o.spravne, spravne);
        QCOMPARE(o.chyba, chyba);
        QCOMPARE(h.deska()[t], spravne ? Bunka::Dobre : Bunka::Spatne);
        QCOMPARE(h.dobre(), spravne ? 1 : 0);
        QCOMPARE(h.spatne(), spravne ? 0 : 1);
        if (cell != t) QCOMPARE(h.deska()[cell], Bunka::Otevrena);  // the clicked cell is not marked
    }

    void impossibleCells() {
        Nahoda n;
        CTHra h = hra(n);
        h.novaHra();
        h.deska().natriSerii(Serie::Lanthanoidy, false);
        h.deska().natriSerii(Serie::Aktinoidy, false);
        int p = 0;
        n.otazka(20);
        h.CT(p);
        QVERIFY(h.odpovez(62, QStringLiteral("Vápník"), QStringLiteral("Ca"), QStringLiteral("40,078")).nemozne);
        n.otazka(30);
        h.CT(p);
        // Calcium's cell is uncovered now.
        QVERIFY(h.odpovez(20, QStringLiteral("Zinek"), QStringLiteral("Zn"), QStringLiteral("65,409")).nemozne);
        // Two impossible answers lose the game, so each of them has counted as wrong although its
        // name and symbol were right.
        QVERIFY(h.prohra());
        QVERIFY(h.skoncila());
    }

    void sevenRightWin() {
        Nahoda n(4);
        CTHra h = hra(n);
        h.novaHra();
        int p = 0;
        for (int k = 0; k < 7; ++k) {
            // Checked before each answer, so the game must still be open after six right ones.
            // With two wrong ones losing, a game has at most 8 answers: six right, one wrong and
            // the deciding one.
            QVERIFY(!h.skoncila());
            const int t = h.CT(p);
            QVERIFY(h.odpovez(t, Nazev(t), Znacka(t), QString()).spravne);
        }
        QVERIFY(h.vyhra());
        QVERIFY(!h.prohra());
        h.novaHra();
        QCOMPARE(h.dobre(), 0);
        QCOMPARE(h.deska()[h.T()], Bunka::Otevrena);
    }

    void stuckGeneratorStillAsks() {
        CTHra h([] { return 0.0; });  // always 0, which is never a question
        h.novaHra();
        int p = 40;
        const int z = h.CT(p);
        // Drawing again would never end with this generator, so CT must find a question another
        // way. Around 40 the numbers 37 to 43 are barred, which leaves 11 to 36 and 44 to 83 for
        // this check.
        QVERIFY(z >= 11 && z <= 83 && std::abs(z - 40) >= 4);
    }
};

QTEST_GUILESS_MAIN(TestCT)
#include "tst_ct.moc"
