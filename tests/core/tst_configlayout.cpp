// Layout of the configuration display: the lower row's fields and the strip
// of orbital boxes.
#include "catalogue.h"
#include "configlayout.h"

#include <QTest>

using namespace velora;

namespace {

const QString up = QStringLiteral(" \u2191");
const QString pair = QStringLiteral(" \u2191\u2193");

// The subshells of a catalogue text, read independently of the layout.
struct Subshell {
    QString name;
    int electrons;
};

QList<Subshell> subshells(const QString& text) {
    QStringList fields = text.split(u':');
    fields.removeLast();  // after the final colon
    QList<Subshell> out;
    for (int i = 2; i + 1 < fields.size(); i += 2) out.append({fields[i], fields[i + 1].toInt()});
    return out;
}

QStringList captions(const ConfigLayout& r) {
    QStringList out;
    for (int n = 1; n <= BoxLabelCount; ++n) out << r.boxes[n].caption;
    return out;
}

}  // namespace

class TestConfigLayout : public QObject {
    Q_OBJECT
private slots:
    // Every element of the catalogue: one box per orbital, as many arrows as
    // electrons, down arrows only once every box has its up arrow, the boxes
    // of a subshell in one strip, at most twenty labels.
    void wholeCatalogue_data() {
        QTest::addColumn<int>("z");
        for (int z = 1; z <= 109; ++z) QTest::newRow(qPrintable(elementSymbol(z))) << z;
    }
    void wholeCatalogue() {
        QFETCH(int, z);
        const QString text = QString::fromUtf8(elementRow(z)->configuration);
        const ConfigLayout r = layOutConfiguration(text);

        // The lower row shows the fields as written.
        const QStringList fields = text.split(u':');
        for (int n = 1; n <= ConfigFieldCount; ++n)
            QCOMPARE(r.fields[n], n < fields.size() ? fields[n - 1] : QString());

        int j = 1;
        int start = 1560;
        for (const Subshell& p : subshells(text)) {
            const int x = orbitalCount(p.name);
            QVERIFY(x == 1 || x == 3 || x == 5 || x == 7);
            QVERIFY(j + x <= BoxLabelCount);
            const BoxLabel& n = r.boxes[j];
            QCOMPARE(n.kind, BoxLabelKind::Name);
            QCOMPARE(n.caption, p.name);
            QCOMPARE(n.left, std::optional<int>(start + 20));
            QCOMPARE(n.align, Qt::AlignRight);
            QCOMPARE(n.color, BoxColor::OtherText);
            int arrows = 0, singles = 0, pairs = 0;
            for (int b = 1; b <= x; ++b) {
                const BoxLabel& s = r.boxes[j + b];
                QCOMPARE(s.kind, BoxLabelKind::Box);
                QVERIFY(s.border && s.opaque);
                QCOMPARE(s.left, std::optional<int>(start + 300 + 235 * (b - 1)));
                QVERIFY(s.caption.isEmpty() || s.caption == up || s.caption == pair);
                QCOMPARE(s.face == BoxFace::Arrows, !s.caption.isEmpty());
                QCOMPARE(s.color == BoxColor::Arrows, !s.caption.isEmpty());
                arrows += s.arrowCount();
                singles += s.caption == up;
                pairs += s.caption == pair;
                // Up arrows fill from the left: no empty box before a filled one.
                if (b > 1 && !s.caption.isEmpty()) QVERIFY(!r.boxes[j + b - 1].caption.isEmpty());
            }
            QCOMPARE(arrows, p.electrons);
            // Hund's rule: a pair only once no box is empty.
            if (pairs > 0) QCOMPARE(pairs + singles, x);
            j += x + 1;
            start += 300 + 235 * x;
        }
        // The labels past the last box stay empty.
        for (; j <= BoxLabelCount; ++j) {
            QCOMPARE(r.boxes[j].kind, BoxLabelKind::Empty);
            QVERIFY(r.boxes[j].caption.isEmpty());
            QVERIFY(!r.boxes[j].border && !r.boxes[j].opaque);
            QVERIFY(!r.boxes[j].left.has_value());
        }
    }

    void elements_data() {
        QTest::addColumn<int>("z");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("boxes");
        const QString e;
        QTest::newRow("hydrogen blank core")
            << 1 << QStringList{" ", " ", "1s", "1", e, e, e, e, e, e} << QStringList{"1s", up};
        QTest::newRow("helium one pair") << 2 << QStringList{" ", " ", "1s", "2", e, e, e, e, e, e}
                                         << QStringList{"1s", pair};
        QTest::newRow("iron one pair and four single")
            << 26 << QStringList{"18", "Ar", "4s", "2", "3d", "6", e, e, e, e}
            << QStringList{"4s", pair, "3d", pair, up, up, up, up};
        QTest::newRow("palladium empty 5s")
            << 46 << QStringList{"36", "Kr", "5s", "0", "4d", "10", e, e, e, e}
            << QStringList{"5s", e, "4d", pair, pair, pair, pair, pair};
        QTest::newRow("thorium empty 5f")
            << 90 << QStringList{"86", "Rn", "7s", "2", "5f", "0", "6d", "2", e, e}
            << QStringList{"7s", pair, "5f", e, e, e, e, e, e, e, "6d", up, up, e, e, e};
        QTest::newRow("thallium all twenty labels")
            << 81 << QStringList{"54", "Xe", "6s", "2", "4f", "14", "5d", "10", "6p", "1"}
            << QStringList{"6s", pair, "4f", pair, pair, pair, pair, pair, pair, pair,
                           "5d", pair, pair, pair, pair, pair, "6p", up, e, e};
        QTest::newRow("dubnium nothing") << 105 << QStringList{e, e, e, e, e, e, e, e, e, e} << QStringList{};
    }
    void elements() {
        QFETCH(int, z);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, boxes);
        const ConfigLayout r = layOutConfiguration(QString::fromUtf8(elementRow(z)->configuration));
        QStringList have;
        for (int n = 1; n <= ConfigFieldCount; ++n) have << r.fields[n];
        QCOMPARE(have, fields);
        while (boxes.size() < BoxLabelCount) boxes << QString();
        QCOMPARE(captions(r), boxes);
    }

    // Thallium to radon take the name labels 1, 3, 11 and 17.
    void fourSubshellNames() {
        const ConfigLayout r = layOutConfiguration(QStringLiteral("54:Xe:6s:2:4f:14:5d:10:6p:6:"));
        QList<int> names;
        for (int n = 1; n <= BoxLabelCount; ++n)
            if (r.boxes[n].kind == BoxLabelKind::Name) names << n;
        QCOMPARE(names, (QList<int>{1, 3, 11, 17}));
        QCOMPARE(r.boxes[20].caption, pair);
        QCOMPARE(*r.boxes[20].left, 1560 + 4 * 300 + 16 * 235 - 235);
    }

    void looks() {
        const ConfigLayout r = layOutConfiguration(QStringLiteral("2:He:2s:2:2p:1:"));
        const BoxLabel& n = r.boxes[1];
        QCOMPARE(n.face, BoxFace::Arial);
        QCOMPARE(n.size, 9.0);
        QVERIFY(n.bold);
        QCOMPARE(n.top, 450);
        QCOMPARE(n.height, 210);
        QVERIFY(!n.border && !n.opaque);
        const BoxLabel& empty = r.boxes[5];  // third 2p box
        QCOMPARE(empty.kind, BoxLabelKind::Box);
        QCOMPARE(empty.face, BoxFace::Keep);
        QCOMPARE(empty.color, BoxColor::Keep);
        QCOMPARE(empty.size, 7.0);
        QVERIFY(!empty.bold);
        QCOMPARE(empty.top, 460);
        QCOMPARE(empty.height, 200);
        QCOMPARE(empty.align, Qt::AlignLeft);
    }

    // Texts of any shape lay out and never reach past their fields.
    void oddTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("boxes");
        const QString e;
        QTest::newRow("empty") << "" << QStringList{} << QStringList{};
        QTest::newRow("no colon") << "18" << QStringList{} << QStringList{};
        QTest::newRow("core only") << "18:Ar:" << QStringList{"18", "Ar"} << QStringList{};
        QTest::newRow("last field unterminated")
            << "18:Ar:4s:2:3d:6" << QStringList{"18", "Ar", "4s", "2", "3d"} << QStringList{"4s", pair, "3d", e, e, e, e, e};
        QTest::newRow("count missing") << "18:Ar:4s:" << QStringList{"18", "Ar", "4s"} << QStringList{"4s", e};
        QTest::newRow("count not a number")
            << "18:Ar:4s:x:" << QStringList{"18", "Ar", "4s", "x"} << QStringList{"4s", e};
        QTest::newRow("count with blanks")
            << "18:Ar:4s: 1:" << QStringList{"18", "Ar", "4s", " 1"} << QStringList{"4s", up};
        QTest::newRow("negative count")
            << "18:Ar:4s:-2:" << QStringList{"18", "Ar", "4s", "-2"} << QStringList{"4s", e};
        // An unknown letter draws nothing but uses up its name label.
        QTest::newRow("unknown letter")
            << "18:Ar:4g:2:3d:1:" << QStringList{"18", "Ar", "4g", "2", "3d", "1"}
            << QStringList{e, "3d", up, e, e, e, e};
        QTest::newRow("empty subshell name")
            << "18:Ar::2:4p:1:" << QStringList{"18", "Ar", "", "2", "4p", "1"} << QStringList{e, "4p", up, e, e};
        QTest::newRow("upper-case letter is unknown")
            << "2:He:2S:2:" << QStringList{"2", "He", "2S", "2"} << QStringList{};
        QTest::newRow("more electrons than places")
            << "2:He:2s:5:" << QStringList{"2", "He", "2s", "5"} << QStringList{"2s", pair};
        QTest::newRow("fields past the tenth ignored")
            << "2:He:1s:1:2s:1:3s:1:4s:1:5s:1:" << QStringList{"2", "He", "1s", "1", "2s", "1", "3s", "1", "4s", "1"}
            << QStringList{"1s", up, "2s", up, "3s", up, "4s", up};
        // Four f subshells need 32 labels: the boxes past the twentieth are left out.
        QTest::newRow("more than twenty labels")
            << "2:He:4f:14:5f:14:6f:1:7f:1:"
            << QStringList{"2", "He", "4f", "14", "5f", "14", "6f", "1", "7f", "1"}
            << QStringList{"4f", pair, pair, pair, pair, pair, pair, pair, "5f", pair, pair, pair, pair, pair, pair, pair,
                           "6f", up, e, e};
    }
    void oddTexts() {
        QFETCH(QString, text);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, boxes);
        const ConfigLayout r = layOutConfiguration(text);
        while (fields.size() < ConfigFieldCount) fields << QString();
        while (boxes.size() < BoxLabelCount) boxes << QString();
        QStringList have;
        for (int n = 1; n <= ConfigFieldCount; ++n) have << r.fields[n];
        QCOMPARE(have, fields);
        QCOMPARE(captions(r), boxes);
    }
};

QTEST_APPLESS_MAIN(TestConfigLayout)
#include "tst_configlayout.moc"
