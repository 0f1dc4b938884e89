// Layout of the configuration display: the lower row's fields and the strip
// of orbital boxes.
#include "chem/konfigurace.h"
#include "data/prvky.h"

#include <QTest>

using namespace velora;

namespace {

// Checks rozvrhKonfigurace, which turns a colon-separated configuration text into numbered field
// texts and a strip of name labels and orbital boxes. The catalogue test parses each element's
// text on its own, then walks the strip with a running label index and left edge and checks
// arrows, positions and looks. The other tests compare captions with expected lists, written by
// hand for chosen elements and for malformed texts. Layout labels and fields count from 1, while
// the split text counts from 0.
const QString nahoru = QStringLiteral(" \u2191");
// The leading blank is part of the caption, so a box compared with the bare arrows would not
// match.
const QString par = QStringLiteral(" \u2191\u2193");

// The subshells of a catalogue text, read independently of the layout.
struct Podslupka {
    QString nazev;
    int elektronu;
};

// Fields 0 and 1 describe the core, so name and count pairs start at index 2. "18:Ar:4s:2:3d:6:"
// gives 4s with 2 and 3d with 6. An empty text still splits into one empty piece, so removeLast
// has something to remove.
QList<Podslupka> podslupky(const QString& text) {
    QStringList pole = text.split(u':');
    pole.removeLast();  // after the final colon
    QList<Podslupka> out;
    for (int i = 2; i + 1 < pole.size(); i += 2) out.append({pole[i], pole[i + 1].toInt()});
    return out;
}

QStringList captions(const KonfRozvrh& r) {
    QStringList out;
    for (int n = 1; n <= PocetKonf; ++n) out << r.konf[n].caption;
    return out;
}

}  // namespace

class TestKonfigurace : public QObject {
    Q_OBJECT
private slots:
    // Every element of the catalogue: one box per orbital, as many arrows as
    // electrons, down arrows only once every box has its up arrow, the boxes
    // of a subshell in one strip, at most twenty labels.
    void wholeCatalogue_data() {
        QTest::addColumn<int>("z");
        // Rows are named by element symbol, so a failure names the element.
        for (int z = 1; z <= PocetPrvku; ++z) QTest::newRow(qPrintable(Znacka(z))) << z;
    }
    void wholeCatalogue() {
        QFETCH(int, z);
        const QString text = QString::fromUtf8(radek(z)->Konfigurace);
        const KonfRozvrh r = rozvrhKonfigurace(text);

        // The lower row shows the fields as written.
        const QStringList pole = text.split(u':');
        // The comparison is strict because the piece after the final colon is not a field:
        // "18:Ar:" splits into three pieces, but only fields 1 and 2 are filled.
        for (int n = 1; n <= PocetKonfig; ++n)
            QCOMPARE(r.konfig[n], n < pole.size() ? pole[n - 1] : QString());

        // j is the label holding the current subshell's name; its boxes follow at j + 1 to j + x.
        int j = 1;
        // Left edge of the current subshell's group; the name and the boxes are placed relative to
        // it.
        int zacatek = 1560;
        for (const Podslupka& p : podslupky(text)) {
            const int x = orbitalu(p.nazev);
            QVERIFY(x == 1 || x == 3 || x == 5 || x == 7);
            // j + x is the subshell's last box, so this check must come before the loop below
            // indexes the strip.
            QVERIFY(j + x <= PocetKonf);
            const KonfStitek& n = r.konf[j];
            QCOMPARE(n.druh, KonfDruh::Nazev);
            QCOMPARE(n.caption, p.nazev);
            QCOMPARE(n.left, std::optional<int>(zacatek + 20));
            QCOMPARE(n.align, Qt::AlignRight);
            QCOMPARE(n.barva, KonfBarva::FontColor);
            int sipek = 0, jednotlivych = 0, paru = 0;
            for (int b = 1; b <= x; ++b) {
                const KonfStitek& s = r.konf[j + b];
                QCOMPARE(s.druh, KonfDruh::Box);
                QVERIFY(s.border && s.opaque);
                // With 4s as the first subshell its box is at 1560 + 300 = 1860; the next group
                // starts at 1560 + 300 + 235 = 2095, which puts the first 3d box at 2395.
                QCOMPARE(s.left, std::optional<int>(zacatek + 300 + 235 * (b - 1)));
                QVERIFY(s.caption.isEmpty() || s.caption == nahoru || s.caption == par);
                // The arrow font and the arrow colour go with a caption; an empty box must have
                // neither.
                QCOMPARE(s.pismo == KonfPismo::Sipky, !s.caption.isEmpty());
                QCOMPARE(s.barva == KonfBarva::Sipky, !s.caption.isEmpty());
                sipek += s.sipek();
                jednotlivych += s.caption == nahoru;
                paru += s.caption == par;
                // Up arrows fill from the left: no empty box before a filled one.
                if (b > 1 && !s.caption.isEmpty()) QVERIFY(!r.konf[j + b - 1].caption.isEmpty());
            }
            QCOMPARE(sipek, p.elektronu);
            // Hund's rule: a pair only once no box is empty.
            if (paru > 0) QCOMPARE(paru + jednotlivych, x);
            // One name label plus x boxes: after 4s at label 1 the next name is at label 3.
            j += x + 1;
            zacatek += 300 + 235 * x;
        }
        // The labels past the last box stay empty.
        for (; j <= PocetKonf; ++j) {
            QCOMPARE(r.konf[j].druh, KonfDruh::Prazdny);
            QVERIFY(r.konf[j].caption.isEmpty());
            QVERIFY(!r.konf[j].border && !r.konf[j].opaque);
            QVERIFY(!r.konf[j].left.has_value());
        }
    }

    void elements_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<QStringList>("konfig");
        QTest::addColumn<QStringList>("konf");
        // A null string compares equal to an empty one, so e stands for a blank field as well as
        // an empty box.
        const QString e;
        // The core fields hold one blank each, which is different from an empty field.
        QTest::newRow("hydrogen blank core")
            << 1 << QStringList{" ", " ", "1s", "1", e, e, e, e, e, e} << QStringList{"1s", nahoru};
        QTest::newRow("helium one pair") << 2 << QStringList{" ", " ", "1s", "2", e, e, e, e, e, e}
                                         << QStringList{"1s", par};
        QTest::newRow("iron one pair and four single")
            << 26 << QStringList{"18", "Ar", "4s", "2", "3d", "6", e, e, e, e}
            << QStringList{"4s", par, "3d", par, nahoru, nahoru, nahoru, nahoru};
        QTest::newRow("palladium empty 5s")
            << 46 << QStringList{"36", "Kr", "5s", "0", "4d", "10", e, e, e, e}
            << QStringList{"5s", e, "4d", par, par, par, par, par};
        // A subshell with no electrons still draws all its boxes: 2 + 8 + 6 = 16 labels, and the
        // last four stay empty.
        QTest::newRow("thorium empty 5f")
            << 90 << QStringList{"86", "Rn", "7s", "2", "5f", "0", "6d", "2", e, e}
            << QStringList{"7s", par, "5f", e, e, e, e, e, e, e, "6d", nahoru, nahoru, e, e, e};
        // Four names and 1 + 7 + 5 + 3 boxes make exactly twenty labels.
        QTest::newRow("thallium all twenty labels")
            << 81 << QStringList{"54", "Xe", "6s", "2", "4f", "14", "5d", "10", "6p", "1"}
            << QStringList{"6s", par, "4f", par, par, par, par, par, par, par,
                           "5d", par, par, par, par, par, "6p", nahoru, e, e};
        QTest::newRow("dubnium nothing") << 105 << QStringList{e, e, e, e, e, e, e, e, e, e} << QStringList{};
    }
    void elements() {
        QFETCH(int, z);
        QFETCH(QStringList, konfig);
        QFETCH(QStringList, konf);
        const KonfRozvrh r = rozvrhKonfigurace(QString::fromUtf8(radek(z)->Konfigurace));
        QStringList mame;
        for (int n = 1; n <= PocetKonfig; ++n) mame << r.konfig[n];
        // Field lists are not padded here, so each row must spell out all the fields; only the
        // strip captions are filled up below.
        QCOMPARE(mame, konfig);
        while (konf.size() < PocetKonf) konf << QString();
        QCOMPARE(captions(r), konf);
    }

    // Thallium to radon take the name labels 1, 3, 11 and 17.
    void fourSubshellNames() {
        const KonfRozvrh r = rozvrhKonfigurace(QStringLiteral("54:Xe:6s:2:4f:14:5d:10:6p:6:"));
        QList<int> nazvy;
        for (int n = 1; n <= PocetKonf; ++n)
            if (r.konf[n].druh == KonfDruh::Nazev) nazvy << n;
        // Each name follows the previous subshell's boxes: 1 + 2 = 3, 3 + 8 = 11, 11 + 6 = 17.
        QCOMPARE(nazvy, (QList<int>{1, 3, 11, 17}));
        QCOMPARE(r.konf[20].caption, par);
        // Four name gaps and the fifteen boxes before this one: 1560 + 1200 + 3525 = 6285.
        QCOMPARE(*r.konf[20].left, 1560 + 4 * 300 + 16 * 235 - 235);
    }

    void looks() {
        // The strip is the 2s name, its box, the 2p name and three boxes. The single 2p electron
        // is in label 4, so label 5 is an empty box.
        const KonfRozvrh r = rozvrhKonfigurace(QStringLiteral("2:He:2s:2:2p:1:"));
        const KonfStitek& n = r.konf[1];
        QCOMPARE(n.pismo, KonfPismo::Arial);
        QCOMPARE(n.size, 9.0);
        QVERIFY(n.bold);
        QCOMPARE(n.top, 450);
        QCOMPARE(n.height, 210);
        QVERIFY(!n.border && !n.opaque);
        const KonfStitek& empty = r.konf[5];  // third 2p box
        QCOMPARE(empty.druh, KonfDruh::Box);
        // Ponechat in both font and colour marks a box without arrows.
        QCOMPARE(empty.pismo, KonfPismo::Ponechat);
        QCOMPARE(empty.barva, KonfBarva::Ponechat);
        QCOMPARE(empty.size, 7.0);
        QVERIFY(!empty.bold);
        QCOMPARE(empty.top, 460);
        QCOMPARE(empty.height, 200);
        QCOMPARE(empty.align, Qt::AlignLeft);
    }

    // Texts of any shape lay out and never reach past their fields.
    void oddTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("konfig");
        QTest::addColumn<QStringList>("konf");
        const QString e;
        QTest::newRow("empty") << "" << QStringList{} << QStringList{};
        QTest::newRow("no colon") << "18" << QStringList{} << QStringList{};
        // A core without subshells fills two fields and draws no labels.
        QTest::newRow("core only") << "18:Ar:" << QStringList{"18", "Ar"} << QStringList{};
        QTest::newRow("last field unterminated")
            << "18:Ar:4s:2:3d:6" << QStringList{"18", "Ar", "4s", "2", "3d"} << QStringList{"4s", par, "3d", e, e, e, e, e};
        // The name alone is enough to draw the box; a missing count acts as zero.
        QTest::newRow("count missing") << "18:Ar:4s:" << QStringList{"18", "Ar", "4s"} << QStringList{"4s", e};
        QTest::newRow("count not a number")
            << "18:Ar:4s:x:" << QStringList{"18", "Ar", "4s", "x"} << QStringList{"4s", e};
        // The field keeps its blank as written, while the count is still read as 1.
        QTest::newRow("count with blanks")
            << "18:Ar:4s: 1:" << QStringList{"18", "Ar", "4s", " 1"} << QStringList{"4s", nahoru};
        QTest::newRow("negative count")
            << "18:Ar:4s:-2:" << QStringList{"18", "Ar", "4s", "-2"} << QStringList{"4s", e};
        // An unknown letter draws nothing but uses up its name label.
        QTest::newRow("unknown letter")
            << "18:Ar:4g:2:3d:1:" << QStringList{"18", "Ar", "4g", "2", "3d", "1"}
            << QStringList{e, "3d", nahoru, e, e, e, e};
        QTest::newRow("empty subshell name")
            << "18:Ar::2:4p:1:" << QStringList{"18", "Ar", "", "2", "4p", "1"} << QStringList{e, "4p", nahoru, e, e};
        QTest::newRow("upper-case letter is unknown")
            << "2:He:2S:2:" << QStringList{"2", "He", "2S", "2"} << QStringList{};
        // One s box holds at most a pair, so the three surplus electrons are not drawn.
        QTest::newRow("more electrons than places")
            << "2:He:2s:5:" << QStringList{"2", "He", "2s", "5"} << QStringList{"2s", par};
        // Ten fields are the two core fields and four name and count pairs, so 5s never reaches
        // the strip.
        QTest::newRow("fields past the tenth ignored")
            << "2:He:1s:1:2s:1:3s:1:4s:1:5s:1:" << QStringList{"2", "He", "1s", "1", "2s", "1", "3s", "1", "4s", "1"}
            << QStringList{"1s", nahoru, "2s", nahoru, "3s", nahoru, "4s", nahoru};
        // Four f subshells need 32 labels: the boxes past the twentieth are left out.
        QTest::newRow("more than twenty labels")
            << "2:He:4f:14:5f:14:6f:1:7f:1:"
            << QStringList{"2", "He", "4f", "14", "5f", "14", "6f", "1", "7f", "1"}
            << QStringList{"4f", par, par, par, par, par, par, par, "5f", par, par, par, par, par, par, par,
                           "6f", nahoru, e, e};
    }
    // Rows list only the leading entries. Padding both lists to full length also checks that
    // everything after them is empty.
    void oddTexts() {
        QFETCH(QString, text);
        QFETCH(QStringList, konfig);
        QFETCH(QStringList, konf);
        const KonfRozvrh r = rozvrhKonfigurace(text);
        while (konfig.size() < PocetKonfig) konfig << QString();
        while (konf.size() < PocetKonf) konf << QString();
        QStringList mame;
        for (int n = 1; n <= PocetKonfig; ++n) mame << r.konfig[n];
        QCOMPARE(mame, konfig);
        QCOMPARE(captions(r), konf);
    }
};

// The layout is plain data with no widgets, so the test runs without an application object.
QTEST_APPLESS_MAIN(TestKonfigurace)
#include "tst_konfigurace.moc"
