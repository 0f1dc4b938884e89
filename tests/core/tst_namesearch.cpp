// Finding an element by a typed name or symbol: folding of case and
// diacritics, the German article, and the order of the matches.
#include "catalogue.h"
#include "namesearch.h"

#include <QSet>
#include <QTest>

using namespace velora;

using Rank = NameSearch::Rank;
Q_DECLARE_METATYPE(NameSearch::Rank)
Q_DECLARE_METATYPE(TableEdition)

class TestNameSearch : public QObject {
    Q_OBJECT
private slots:
    void best_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("z");
        QTest::addColumn<Rank>("rank");
        QTest::newRow("Czech without diacritics") << "zelezo" << 26 << Rank::Name;
        QTest::newRow("Czech in capitals with diacritics") << "ŽELEZO" << 26 << Rank::Name;
        QTest::newRow("Latin") << "ferrum" << 26 << Rank::Name;
        QTest::newRow("English") << "iron" << 26 << Rank::Name;
        QTest::newRow("German without the article") << "eisen" << 26 << Rank::Name;
        QTest::newRow("German with the article written out") << "das Eisen" << 26 << Rank::Name;
        QTest::newRow("German as the catalogue shows it") << "s Eisen" << 26 << Rank::Name;
        QTest::newRow("German umlaut left out") << "molybdan" << 42 << Rank::Name;
        QTest::newRow("German umlaut typed") << "Zäsium" << 55 << Rank::Name;
        QTest::newRow("symbol") << "Fe" << 26 << Rank::Symbol;
        QTest::newRow("symbol in small letters") << "hg" << 80 << Rank::Symbol;
        QTest::newRow("symbol in capitals") << "HG" << 80 << Rank::Symbol;
        QTest::newRow("oxygen in capitals") << "KYSLÍK" << 8 << Rank::Name;
        QTest::newRow("oxygen without the accent") << "kyslik" << 8 << Rank::Name;
        QTest::newRow("gold in English") << "Gold" << 79 << Rank::Name;
        QTest::newRow("mercury by its Czech name") << "rtuť" << 80 << Rank::Name;
        QTest::newRow("mercury by its Latin name") << "Hydrargyrum" << 80 << Rank::Name;
        QTest::newRow("Czech prefix") << "wolfr" << 74 << Rank::CzechPrefix;
        QTest::newRow("English prefix") << "tung" << 74 << Rank::OtherPrefix;
        QTest::newRow("German prefix") << "quecks" << 80 << Rank::OtherPrefix;
        QTest::newRow("blanks around") << "  iron " << 26 << Rank::Name;
        // A one-letter symbol beats the names that begin with that letter.
        QTest::newRow("lone s is sulphur") << "s" << 16 << Rank::Symbol;
        QTest::newRow("k is potassium, not kyslík") << "k" << 19 << Rank::Symbol;
        // Two letters that are a symbol and begin other names.
        QTest::newRow("co is cobalt") << "co" << 27 << Rank::Symbol;
        // Within one rank the lighter element comes first.
        QTest::newRow("ka: cadmium before californium") << "ka" << 48 << Rank::CzechPrefix;
        // A proton number, whole and alone.
        QTest::newRow("26 is iron") << "26" << 26 << Rank::ProtonNumber;
        QTest::newRow("1 is hydrogen") << "1" << 1 << Rank::ProtonNumber;
        QTest::newRow("2 is helium, not zinc") << "2" << 2 << Rank::ProtonNumber;
        QTest::newRow("leading zero") << "026" << 26 << Rank::ProtonNumber;
        QTest::newRow("blanks around a number") << " 79 " << 79 << Rank::ProtonNumber;
        QTest::newRow("the last element") << QString::number(ElementCount) << ElementCount << Rank::ProtonNumber;
    }

    // A number finds that one element, no other.
    void protonNumberFindsOne() {
        NameSearch s;
        for (int z = 1; z <= ElementCount; ++z)
            QCOMPARE(s.find(QString::number(z)), (QList<NameSearch::Match>{{z, Rank::ProtonNumber}}));
    }

    void best() {
        QFETCH(QString, query);
        QFETCH(int, z);
        QFETCH(Rank, rank);
        NameSearch s;
        QCOMPARE(s.best(query), z);
        const QList<NameSearch::Match> m = s.find(query);
        QVERIFY(!m.isEmpty());
        QCOMPARE(m.first(), (NameSearch::Match{z, rank}));
    }

    // Today's table: the new elements in all four languages and by symbol,
    // and the names spelled as they are today.
    void currentBest_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("z");
        QTest::addColumn<Rank>("rank");
        QTest::newRow("oganesson") << "oganesson" << 118 << Rank::Name;
        QTest::newRow("Og") << "Og" << 118 << Rank::Symbol;
        QTest::newRow("tennessine in English") << "tennessine" << 117 << Rank::Name;
        QTest::newRow("Tennessin in Czech") << "Tennessin" << 117 << Rank::Name;
        QTest::newRow("Tennessinum in Latin") << "TENNESSINUM" << 117 << Rank::Name;
        QTest::newRow("das Tenness in German") << "das Tenness" << 117 << Rank::Name;
        QTest::newRow("kopernicium in Czech") << "kopernicium" << 112 << Rank::Name;
        QTest::newRow("copernicium in English") << "copernicium" << 112 << Rank::Name;
        QTest::newRow("Ds") << "ds" << 110 << Rank::Symbol;
        QTest::newRow("nihonium") << "Nihonium" << 113 << Rank::Name;
        QTest::newRow("moscovium by its first letters") << "moscov" << 115 << Rank::CzechPrefix;
        QTest::newRow("livermorium") << "livermorium" << 116 << Rank::Name;
        QTest::newRow("flerovium") << "flerovium" << 114 << Rank::Name;
        QTest::newRow("caesium in English today") << "caesium" << 55 << Rank::Name;
        QTest::newRow("Cäsium in German today") << "Cäsium" << 55 << Rank::Name;
        QTest::newRow("iron as in 2001") << "iron" << 26 << Rank::Name;
        QTest::newRow("lone s is still sulphur") << "s" << 16 << Rank::Symbol;
    }
    void currentBest() {
        QFETCH(QString, query);
        QFETCH(int, z);
        QFETCH(Rank, rank);
        const NameSearch s(TableEdition::Current);
        QCOMPARE(s.edition(), TableEdition::Current);
        const QList<NameSearch::Match> m = s.find(query);
        QVERIFY(!m.isEmpty());
        QCOMPARE(m.first(), (NameSearch::Match{z, rank}));
        QCOMPARE(s.best(query), z);
    }

    // The 2001 table knows nothing beyond meitnerium: at most a near name
    // of its own ("nihonium" is two letters off niobium).
    void currentNamesNotIn2001_data() {
        QTest::addColumn<QString>("query");
        QTest::newRow("oganesson") << "oganesson";
        QTest::newRow("tennessine") << "tennessine";
        QTest::newRow("Og") << "Og";
        QTest::newRow("nihonium") << "nihonium";
    }
    void currentNamesNotIn2001() {
        QFETCH(QString, query);
        for (const NameSearch::Match& m : NameSearch().find(query)) {
            QCOMPARE(m.rank, Rank::Near);
            QVERIFY(m.z <= 109);
        }
        QVERIFY(NameSearch(TableEdition::Current).best(query) > 109);
        QVERIFY(NameSearch(TableEdition::Current).find(query).first().rank < Rank::Near);
    }

    // No name begins with the query: the names a letter or two off, the
    // nearest first, in either table.
    void nearNames_data() {
        QTest::addColumn<TableEdition>("edition");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("distance");
        QTest::newRow("a letter missing") << TableEdition::Y2001 << "zelzo" << 26 << 1;
        QTest::newRow("in capitals with diacritics") << TableEdition::Y2001 << "ŽELZO" << 26 << 1;
        QTest::newRow("two neighbours swapped") << TableEdition::Y2001 << "kylsik" << 8 << 1;
        QTest::newRow("a letter extra") << TableEdition::Y2001 << "vodiik" << 1 << 1;
        QTest::newRow("a letter wrong") << TableEdition::Y2001 << "oxigen" << 8 << 1;
        QTest::newRow("two letters off") << TableEdition::Y2001 << "alumnum" << 13 << 2;
        QTest::newRow("four letters, one off") << TableEdition::Y2001 << "uhlk" << 6 << 1;
        QTest::newRow("German") << TableEdition::Y2001 << "eissen" << 26 << 1;
        QTest::newRow("oganesson today") << TableEdition::Current << "oganeson" << 118 << 1;
        QTest::newRow("tennessine today") << TableEdition::Current << "tenesine" << 117 << 2;
    }
    void nearNames() {
        QFETCH(TableEdition, edition);
        QFETCH(QString, query);
        QFETCH(int, z);
        QFETCH(int, distance);
        const QList<NameSearch::Match> m = NameSearch(edition).find(query);
        QVERIFY(!m.isEmpty());
        QCOMPARE(m.first(), (NameSearch::Match{z, Rank::Near, distance}));
        for (int i = 1; i < m.size(); ++i) {
            QCOMPARE(m[i].rank, Rank::Near);
            QVERIFY(m[i - 1].distance < m[i].distance || (m[i - 1].distance == m[i].distance && m[i - 1].z < m[i].z));
            QVERIFY(m[i].distance <= 2);
        }
    }

    // An exact name or a beginning is never pushed aside by a near name.
    void exactAndPrefixComeFirst_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("z");
        QTest::newRow("cer is cerium, not a letter off anything") << "cer" << 58;
        QTest::newRow("neon, not xenon") << "neon" << 10;
        QTest::newRow("zinek") << "zinek" << 30;
        QTest::newRow("a beginning") << "zel" << 26;
    }
    void exactAndPrefixComeFirst() {
        QFETCH(QString, query);
        QFETCH(int, z);
        const QList<NameSearch::Match> m = NameSearch().find(query);
        QCOMPARE(m.first().z, z);
        for (const NameSearch::Match& x : m) QVERIFY(x.rank != Rank::Near);
    }

    // Too far or too short to guess at: three letters may be one off, a
    // two-letter query none, a four-letter one not two.
    void notNear_data() {
        QTest::addColumn<QString>("query");
        QTest::newRow("four letters two off") << "zlzo";
        QTest::newRow("two letters") << "qx";
        QTest::newRow("three off") << "zolozu";
        QTest::newRow("a symbol one off is no near name") << "fx";
    }
    void notNear() {
        QFETCH(QString, query);
        QVERIFY2(NameSearch().find(query).isEmpty(), qPrintable(NameSearch::label(NameSearch().best(query))));
    }

    void lettersOff_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("off");
        QTest::newRow("same") << "zelezo" << "zelezo" << 2 << 0;
        QTest::newRow("missing") << "zelzo" << "zelezo" << 2 << 1;
        QTest::newRow("extra") << "zeleezo" << "zelezo" << 2 << 1;
        QTest::newRow("wrong") << "zelexo" << "zelezo" << 2 << 1;
        QTest::newRow("swapped") << "zeelzo" << "zelezo" << 2 << 1;
        QTest::newRow("swapped at the start") << "ezlezo" << "zelezo" << 2 << 1;
        QTest::newRow("two") << "zlezp" << "zelezo" << 2 << 2;
        QTest::newRow("three") << "zolozu" << "zelezo" << 3 << 3;
        QTest::newRow("past the limit") << "abc" << "xyz" << 2 << 3;
        QTest::newRow("length alone past it") << "ab" << "abcdef" << 2 << 3;
        QTest::newRow("empty") << "" << "ab" << 2 << 2;
    }
    void lettersOff() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, limit);
        QFETCH(int, off);
        QCOMPARE(NameSearch::lettersOff(a, b, limit), off);
        QCOMPARE(NameSearch::lettersOff(b, a, limit), off);
    }

    void nothing_data() {
        QTest::addColumn<QString>("query");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("no such name") << "unobtainium";
        QTest::newRow("an article alone before nothing") << "das ";
        QTest::newRow("letters inside a name") << "sen";  // in Eisen, but not its beginning
        QTest::newRow("zero") << "0";
        QTest::newRow("past the last element") << QString::number(ElementCount + 1);
        QTest::newRow("a huge number") << "99999999999999999999";
        QTest::newRow("digits and letters") << "26fe";
        QTest::newRow("a negative number") << "-26";
    }

    void nothing() {
        QFETCH(QString, query);
        NameSearch s;
        QVERIFY(s.find(query).isEmpty());
        QCOMPARE(s.best(query), 0);
    }

    // Each name of each element, in any case, finds that element and no other first.
    void everyNameFindsItsElement_data() {
        QTest::addColumn<TableEdition>("edition");
        QTest::addColumn<int>("count");
        QTest::newRow("2001") << TableEdition::Y2001 << 109;
        QTest::newRow("today") << TableEdition::Current << 118;
    }
    void everyNameFindsItsElement() {
        QFETCH(TableEdition, edition);
        QFETCH(int, count);
        const NameSearch s(edition);
        int checked = 0;
        for (const ElementRow& r : catalogue(edition)) {
            const QString german = QString::fromUtf8(r.germanName);
            const QStringList names = {QString::fromUtf8(r.symbol),      QString::fromUtf8(r.name),
                                       QString::fromUtf8(r.latinName),   QString::fromUtf8(r.englishName),
                                       german,                           NameSearch::germanNoun(german)};
            for (const QString& n : names) {
                for (const QString& q : {n, n.toUpper(), n.toLower()}) {
                    QVERIFY2(s.best(q) == r.protonNumber,
                             qPrintable(QStringLiteral("%1 finds %2, not %3").arg(q).arg(s.best(q)).arg(r.protonNumber)));
                    ++checked;
                }
            }
        }
        QCOMPARE(checked, count * 6 * 3);
    }

    // For every one- and two-letter query: each element at most once, ranks
    // in order, and the lighter element first within a rank.
    void orderOfTheList() {
        NameSearch s;
        QStringList queries;
        for (char a = 'a'; a <= 'z'; ++a) {
            queries << QString(QChar(a));
            for (char b = 'a'; b <= 'z'; ++b) queries << QString(QChar(a)) + QChar(b);
        }
        int nonEmpty = 0;
        for (const QString& q : queries) {
            const QList<NameSearch::Match> m = s.find(q);
            if (!m.isEmpty()) ++nonEmpty;
            QSet<int> seen;
            for (int i = 0; i < m.size(); ++i) {
                QVERIFY2(!seen.contains(m[i].z), qPrintable(q));
                seen.insert(m[i].z);
                if (i == 0) continue;
                QVERIFY2(m[i - 1].rank <= m[i].rank, qPrintable(q));
                if (m[i - 1].rank == m[i].rank) QVERIFY2(m[i - 1].z < m[i].z, qPrintable(q));
            }
        }
        QVERIFY(nonEmpty > 100);
    }

    void listOfAPrefix() {
        // "ni": nickel by its symbol, then the Czech names that begin so, then the others.
        NameSearch s;
        const QList<NameSearch::Match> m = s.find(QStringLiteral("ni"));
        QList<int> zs;
        for (const auto& x : m) zs << x.z;
        QCOMPARE(zs.first(), 28);                                 // Ni
        QVERIFY(zs.indexOf(41) > 0);                              // Niob
        QVERIFY(zs.indexOf(7) > zs.indexOf(41));                  // Nitrogenium, Nitrogen: Latin and English
        QCOMPARE(m[zs.indexOf(7)].rank, Rank::OtherPrefix);
    }

    void fold_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("Czech capitals") << "ŽELEZO" << "zelezo";
        QTest::newRow("háček and kroužek") << "Řeřicha růže" << "rericha ruze";
        QTest::newRow("German sharp s") << "Straße" << "strasse";
        QTest::newRow("umlaut") << "Molybdän" << "molybdan";
        QTest::newRow("blanks") << "  a   b " << "a b";
    }

    void fold() {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(NameSearch::fold(text), folded);
    }

    void germanNoun_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("noun");
        QTest::newRow("das") << "s Eisen" << "Eisen";
        QTest::newRow("der") << "r Wasserstoff" << "Wasserstoff";
        QTest::newRow("die") << "e Kupfer" << "Kupfer";
        QTest::newRow("no article") << "Eisen" << "Eisen";
        QTest::newRow("a word that is no article") << "Roter Phosphor" << "Roter Phosphor";
    }

    void germanNoun() {
        QFETCH(QString, display);
        QFETCH(QString, noun);
        QCOMPARE(NameSearch::germanNoun(display), noun);
    }

    void label_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("label");
        QTest::newRow("iron") << 26 << "Železo — Fe";
        QTest::newRow("meitnerium") << 109 << "Meitnerium — Mt";
        QTest::newRow("the hidden cell") << 0 << "";
        QTest::newRow("past the catalogue") << 110 << "";
    }

    void label() {
        QFETCH(int, z);
        QFETCH(QString, label);
        QCOMPARE(NameSearch::label(z), label);
    }

    void currentLabel() {
        QCOMPARE(NameSearch::label(118, TableEdition::Current), QStringLiteral("Oganesson — Og"));
        QCOMPARE(NameSearch::label(117, TableEdition::Current), QStringLiteral("Tennessin — Ts"));
        QCOMPARE(NameSearch::label(118), QString());
        QCOMPARE(NameSearch::label(119, TableEdition::Current), QString());
    }
};

QTEST_GUILESS_MAIN(TestNameSearch)
#include "tst_namesearch.moc"
