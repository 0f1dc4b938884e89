// The test log: the result line's layout, its bytes in Windows-1250 with
// CR LF, appending, clearing, and a log that cannot be written.
#include "testlog.h"

#include "support/hostilefiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <optional>

using namespace velora;

namespace {

QByteArray contentOf(const QString& dir) {
    QFile f(logFilePath(dir).name());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

LogEntry example() {
    LogEntry z;
    z.when = QDateTime(QDate(2026, 1, 22), QTime(10, 5, 9));
    z.score = QStringLiteral("3,65");
    z.seconds = 60;
    z.percent = 100;
    z.answered = 30;
    z.right = QStringLiteral("30");
    z.wrong = QStringLiteral("0");
    return z;
}

}  // namespace

class TestTestLog : public QObject {
    Q_OBJECT
private slots:
    // A file-size limit must fail the write, as the program has it, not end the test.
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    // 30 right in 60 s: the line, byte for byte, as the file holds it.
    void exampleLineBytes() {
        QTemporaryDir dir;
        QVERIFY(appendToLog(dir.path(), logLine(example())).isEmpty());
        const QByteArray expected =
            "22.1.2026 10:05:09   Sk\xf3re: 3,65    \xe8" "as: 60 sec.   100 % spr\xe1vn\xec     "
            "(Po\xe8" "et: 30 , Dob\xf8" "e:30, \x8apatn\xec:0)\r\n";
        QCOMPARE(contentOf(dir.path()), expected);
        // The items stand at their columns (counted from 1).
        const QString line = logLine(example());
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
        QCOMPARE(numberItem(v), expected);
    }

    void columns_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");
        QTest::newRow("below") << "abc" << 6 << "abc  ";
        QTest::newRow("at") << "abcde" << 6 << "abcde";
        QTest::newRow("beyond") << "abcdefg" << 6 << "abcdefg\r\n     ";
    }
    void columns() {
        QFETCH(QString, before);
        QFETCH(int, column);
        QFETCH(QString, expected);
        ColumnLine r;
        r.text(before);
        r.column(column);
        QCOMPARE(r.result(), expected);
    }

    void longDatePushesScoreToNewLine() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        LogEntry z = example();
        z.when = QDateTime(QDate(2026, 12, 22), QTime(22, 5, 9));
        const QString line = logLine(z);
        const QString date = QStringLiteral("12/22/2026 10:05:09 PM");
        QVERIFY2(line.startsWith(date + QStringLiteral("\r\n") + QString(21, QLatin1Char(' ')) + QStringLiteral("Skóre: ")),
                 qPrintable(line));
    }

    void czechDateWithoutLeadingZeros() {
        QCOMPARE(logDateTime(QDateTime(QDate(2026, 3, 5), QTime(7, 8, 9))), QStringLiteral("5.3.2026 7:08:09"));
    }

    void appendKeepsOldLines() {
        QTemporaryDir dir;
        QVERIFY(!QFile::exists(logFilePath(dir.path()).name()));
        QVERIFY(appendToLog(dir.path(), QStringLiteral("a\r\n")).isEmpty());  // created, no heading
        QVERIFY(appendToLog(dir.path(), QStringLiteral("b\r\n")).isEmpty());
        QCOMPARE(contentOf(dir.path()), QByteArray("a\r\nb\r\n"));
    }

    void clearingTwiceLeavesOneHeading() {
        QTemporaryDir dir;
        QVERIFY(appendToLog(dir.path(), logLine(example())).isEmpty());
        QVERIFY(clearLog(dir.path()).isEmpty());
        QVERIFY(clearLog(dir.path()).isEmpty());
        const QByteArray heading =
            "V\xfdsledky testov\xe1n\xed znalosti um\xedst\xec" "n\xed prvk\xf9 v periodick\xe9 tabulce prvk\xf9\r\n";
        QCOMPARE(contentOf(dir.path()), heading);
    }

    void unwritableLogReportsWhy() {
        // A directory that is a file: not even the superuser can write below it.
        QTemporaryFile notADir;
        QVERIFY(notADir.open());
        QVERIFY(!appendToLog(notADir.fileName(), QStringLiteral("x\r\n")).isEmpty());
        QVERIFY(!clearLog(notADir.fileName()).isEmpty());
    }

    // A line that does not fit leaves the log as it was: an old log keeps its
    // length, a log the line would have started is not left behind.
    void failedAppendLeavesTheLog_data() {
        QTest::addColumn<int>("oldLength");  // -1: no log yet
        QTest::addColumn<bool>("fullDisk");  // else the file-size limit
        QTest::addColumn<int>("room");       // bytes of the line that still fit
        QTest::newRow("full disk") << 4096 << true << 0;
        QTest::newRow("full disk, part of the line fits") << 4096 - 10 << true << 10;
        QTest::newRow("full disk, no log yet") << -1 << true << 0;
        QTest::newRow("file-size limit") << 3000 << false << 0;
        QTest::newRow("file-size limit, part of the line fits") << 3000 << false << 10;
        QTest::newRow("file-size limit, no log yet") << -1 << false << 10;
    }
    void failedAppendLeavesTheLog() {
        QFETCH(int, oldLength);
        QFETCH(bool, fullDisk);
        QFETCH(int, room);
        test::SmallDisk disk;
        VELORA_NEED_SMALL_DISK(disk);
        const QString log = logFilePath(disk.path()).name();
        QByteArray old;
        if (oldLength >= 0) {
            old = QByteArray(oldLength - 2, 'o') + "\r\n";
            QVERIFY(test::writeBytes(log, old));
        }
        std::optional<test::FileSizeLimit> limit;
        if (fullDisk) {
            QVERIFY(disk.fill());
        } else {
            limit.emplace(rlim_t(qMax(oldLength, 0) + room));
            QVERIFY(limit->ok());
        }
        const QString reason = appendToLog(disk.path(), logLine(example()));
        limit.reset();
        QVERIFY2(!reason.isEmpty(), "the append reported success");
        QCOMPARE(test::fileBytes(log), oldLength >= 0 ? old : QByteArray("<no file>"));
        QCOMPARE(test::entries(disk.path()), oldLength >= 0 ? QStringList{"Ordaxo.log"} : QStringList{});
    }

    // Clearing that fails keeps the whole old log.
    void failedClearKeepsTheLog_data() {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("full disk") << true;
        QTest::newRow("file-size limit") << false;
    }
    void failedClearKeepsTheLog() {
        QFETCH(bool, fullDisk);
        test::SmallDisk disk;
        VELORA_NEED_SMALL_DISK(disk);
        const QString log = logFilePath(disk.path()).name();
        const QByteArray old = logLine(example()).toLatin1().repeated(3);
        QVERIFY(test::writeBytes(log, old));
        std::optional<test::FileSizeLimit> limit;
        if (fullDisk) QVERIFY(disk.fill());
        else limit.emplace(10);
        QVERIFY(fullDisk || limit->ok());
        const QString reason = clearLog(disk.path());
        limit.reset();
        QVERIFY2(!reason.isEmpty(), "clearing reported success");
        QCOMPARE(test::fileBytes(log), old);
        QCOMPARE(test::entries(disk.path()), QStringList{"Ordaxo.log"});
    }

    // Neither appending nor clearing opens a FIFO in the log's place, so neither waits for one.
    void fifoBlocksNothing_data() {
        QTest::addColumn<bool>("clear");
        QTest::newRow("append") << false;
        QTest::newRow("clear") << true;
    }
    void fifoBlocksNothing() {
        QFETCH(bool, clear);
        QTemporaryDir dir;
        QVERIFY(test::makeFifo(logFilePath(dir.path()).name()));
        test::FifoWatch watch(logFilePath(dir.path()).name());
        const QString reason = clear ? clearLog(dir.path()) : appendToLog(dir.path(), logLine(example()));
        QVERIFY2(!watch.blocked(), "the log blocked on a FIFO");
        QVERIFY(!reason.isEmpty());
        QVERIFY(test::isFifo(logFilePath(dir.path()).name()));
    }

    // Through the user's own link the file it points at is written; another
    // user's link is not followed, and the file it points at stays.
    void links_data() {
        QTest::addColumn<bool>("clear");
        QTest::addColumn<bool>("foreign");
        QTest::newRow("append, own link") << false << false;
        QTest::newRow("clear, own link") << true << false;
        QTest::newRow("append, another user's link") << false << true;
        QTest::newRow("clear, another user's link") << true << true;
    }
    void links() {
        QFETCH(bool, clear);
        QFETCH(bool, foreign);
        if (foreign) VELORA_NEED_SUPERUSER();
        QTemporaryDir dir;
        const QString mine = dir.filePath(QStringLiteral("results.txt"));
        const QByteArray old = "my own results\r\n";
        QVERIFY(test::writeBytes(mine, old));
        QVERIFY(test::plantLink(mine, logFilePath(dir.path()).name(), foreign ? test::kOtherUser : ::geteuid()));
        const QString line = logLine(example());
        const QString reason = clear ? clearLog(dir.path()) : appendToLog(dir.path(), line);
        QCOMPARE(reason.isEmpty(), !foreign);
        QByteArray expected = old;
        if (!foreign) {
            QTemporaryDir plain;
            QVERIFY(test::writeBytes(logFilePath(plain.path()).name(), old));
            QVERIFY((clear ? clearLog(plain.path()) : appendToLog(plain.path(), line)).isEmpty());
            expected = contentOf(plain.path());
        }
        QCOMPARE(test::fileBytes(mine), expected);
        QVERIFY(QFileInfo(logFilePath(dir.path()).name()).isSymLink());
        QCOMPARE(test::entries(dir.path()), (QStringList{"Ordaxo.log", "results.txt"}));
    }

    // A log that is a hard link shares its bytes with another name, which
    // may be anyone's file: a line is not appended through it. Clearing
    // puts a new file in the log's place and leaves the other name as it was.
    void hardLinkIsNotAppendedTo_data() {
        QTest::addColumn<bool>("clear");
        QTest::newRow("append") << false;
        QTest::newRow("clear") << true;
    }
    void hardLinkIsNotAppendedTo() {
        QFETCH(bool, clear);
        QTemporaryDir dir;
        const QString other = dir.filePath(QStringLiteral("results.txt"));
        const QByteArray old = "someone's results\r\n";
        QVERIFY(test::writeBytes(other, old));
        QCOMPARE(::link(QFile::encodeName(other).constData(), QFile::encodeName(logFilePath(dir.path()).name()).constData()), 0);
        const QString reason = clear ? clearLog(dir.path()) : appendToLog(dir.path(), logLine(example()));
        QCOMPARE(test::fileBytes(other), old);
        if (clear) {
            QCOMPARE(reason, QString());
            QVERIFY(contentOf(dir.path()).startsWith("V\xfdsledky"));
        } else {
            QCOMPARE(reason, QStringLiteral("Soubor má ještě jiné jméno (pevný odkaz); program do něj nezapisuje."));
            QCOMPARE(contentOf(dir.path()), old);
        }
    }
};

QTEST_GUILESS_MAIN(TestTestLog)
#include "tst_testlog.moc"
