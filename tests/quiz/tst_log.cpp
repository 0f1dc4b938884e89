// The test log: the result line's layout, its bytes in Windows-1250 with
// CR LF, appending, clearing, and a log that cannot be written.
#include "quiz/log.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

using namespace velora;

namespace {

// Reads raw bytes, without the Text flag, so CR LF is seen as stored. A missing file gives an
// empty array just as an empty one does.
QByteArray obsah(const QString& dir) {
    QFile f(cestaLogu(dir));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ZaznamLogu priklad() {
    ZaznamLogu z;
    z.kdy = QDateTime(QDate(2026, 1, 22), QTime(10, 5, 9));
    z.skore = QStringLiteral("3,65");
    z.sekundy = 60;
    z.procenta = 100;
    z.pocet = 30;
    // The score and these two counts are ready-made texts and go in as they stand, while the
    // numbers get a blank on each side: the line has a blank before and after the 30 of Počet, but
    // none around that of Dobře.
    z.dobre = QStringLiteral("30");
    z.spatne = QStringLiteral("0");
    return z;
}

}  // namespace

class TestLog : public QObject {
    Q_OBJECT
private slots:
    // Needed before each test, because one below switches the default locale to English and does
    // not switch it back.
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    // 30 right in 60 s: the line, byte for byte, as the file holds it.
    void exampleLineBytes() {
        QTemporaryDir dir;
        QVERIFY(pripisDoLogu(dir.path(), radekLogu(priklad())).isEmpty());
        // The escapes are Windows-1250 bytes, e8 for č and f8 for ř. The literal is broken after
        // some of them because a hex escape takes in every hex digit that follows: in one piece,
        // the a of čas would be read as part of the escape.
        const QByteArray expected =
            "22.1.2026 10:05:09   Sk\xf3re: 3,65    \xe8" "as: 60 sec.   100 % spr\xe1vn\xec     "
            "(Po\xe8" "et: 30 , Dob\xf8" "e:30, \x8apatn\xec:0)\r\n";
        QCOMPARE(obsah(dir.path()), expected);
        // The items stand at their columns (counted from 1).
        const QString line = radekLogu(priklad());
        // The date and time take 18 characters, so three blanks bring the next item to column 22.
        // indexOf counts from 0, hence the + 1.
        QCOMPARE(line.indexOf(QStringLiteral("Skóre")) + 1, 22);
        QCOMPARE(line.indexOf(QStringLiteral("čas:")) + 1, 37);
        QCOMPARE(line.indexOf(QStringLiteral(" 100 ")) + 1, 51);
        QCOMPARE(line.indexOf(QStringLiteral("(Počet:")) + 1, 70);
    }

    void numberItems_data() {
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 60.0 << " 60 ";
        QTest::newRow("zero") << 0.0 << " 0 ";
        QTest::newRow("a tenth") << 66.6 << " 66,6 ";
        QTest::newRow("negative") << -20.0 << "-20 ";
        QTest::newRow("no grouping") << 12345.0 << " 12345 ";
    }
    void numberItems() {
        QFETCH(double, v);
        QFETCH(QString, expected);
        QCOMPARE(cisloPolozka(v), expected);
    }

    void columns_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");
        // sloupec fills up so that the next character lands on the column: five characters belong
        // before column 6, so abc gets two blanks.
        QTest::newRow("below") << "abc" << 6 << "abc  ";
        QTest::newRow("at") << "abcde" << 6 << "abcde";
        // Seven characters have already passed column 6, so the text goes on in a new line, after
        // five blanks.
        QTest::newRow("beyond") << "abcdefg" << 6 << "abcdefg\r\n     ";
    }
    void columns() {
        QFETCH(QString, before);
        QFETCH(int, column);
        QFETCH(QString, expected);
        RadekSloupcu r;
        r.text(before);
        r.sloupec(column);
        QCOMPARE(r.vysledek(), expected);
    }

    void longDatePushesScoreToNewLine() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ZaznamLogu z = priklad();
        z.kdy = QDateTime(QDate(2026, 12, 22), QTime(22, 5, 9));
        // This date is 22 characters long and covers column 22, where the score should start, so
        // the score moves to the same column of a new line.
        const QString line = radekLogu(z);
        const QString date = QStringLiteral("12/22/2026 10:05:09 PM");
        QVERIFY2(line.startsWith(date + QStringLiteral("\r\n") + QString(21, QLatin1Char(' ')) + QStringLiteral("Skóre: ")),
                 qPrintable(line));
    }

    void czechDateWithoutLeadingZeros() {
        QCOMPARE(datumCas(QDateTime(QDate(2026, 3, 5), QTime(7, 8, 9))), QStringLiteral("5.3.2026 7:08:09"));
    }

    void appendKeepsOldLines() {
        QTemporaryDir dir;
        QVERIFY(!QFile::exists(cestaLogu(dir.path())));
        QVERIFY(pripisDoLogu(dir.path(), QStringLiteral("a\r\n")).isEmpty());  // created, no heading
        QVERIFY(pripisDoLogu(dir.path(), QStringLiteral("b\r\n")).isEmpty());
        QCOMPARE(obsah(dir.path()), QByteArray("a\r\nb\r\n"));
    }

    void clearingTwiceLeavesOneHeading() {
        QTemporaryDir dir;
        // A line is written first so that clearing has something to drop; the second clearing must
        // replace the heading, not add another.
        QVERIFY(pripisDoLogu(dir.path(), radekLogu(priklad())).isEmpty());
        QVERIFY(vymazLog(dir.path()).isEmpty());
        QVERIFY(vymazLog(dir.path()).isEmpty());
        const QByteArray heading =
            "V\xfdsledky testov\xe1n\xed znalosti um\xedst\xec" "n\xed prvk\xf9 v periodick\xe9 tabulce prvk\xf9\r\n";
        QCOMPARE(obsah(dir.path()), heading);
    }

    void unwritableLogReportsWhy() {
        // A directory that is a file: not even the superuser can write below it.
        QTemporaryFile notADir;
        // The file must be opened first, as QTemporaryFile has no name until then.
        QVERIFY(notADir.open());
        QVERIFY(!pripisDoLogu(notADir.fileName(), QStringLiteral("x\r\n")).isEmpty());
        QVERIFY(!vymazLog(notADir.fileName()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLog)
#include "tst_log.moc"
