// The position test on the real window: entry, answers, the count box, the
// series boxes, the end of a run with its message and log line, leaving.
#include "quiz/log.h"
#include "quiz/ovladace.h"
#include "quiz/pozice.h"
#include "quiz/poziceview.h"
#include "support/hostilefiles.h"
#include "support/testenv.h"
#include "window/controls/framebox.h"
#include "window/controls/label.h"
#include "window/controls/twips.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <algorithm>

using namespace velora;

namespace {

// A Barva holds red in the lowest byte, then green, then blue, so 0x00AAFFAA is red 170, green
// 255, blue 170. It marks a cell that was answered rightly.
constexpr Barva kZelena = 0x00AAFFAA;
// Here the lowest byte is 255 and the other two are 170, which gives light red. Read in the usual
// web order the same number would be light blue.
constexpr Barva kCervena = 0x00AAAAFF;

// True for the cells that are left out while neither series box is ticked. Cells 57 and 89 are not
// among them, so 1 to 57 and 72 to 89 stay in play, 75 cells in all. There is no upper bound on z;
// callers stay within 1 to 109.
bool inSeries(int z) { return (z >= 58 && z <= 71) || z >= 90; }

struct Fixture {
    // Declared before the window, so it is destroyed after it: the window can still reach the test
    // environment while it closes.
    test::TestEnv env;
    std::unique_ptr<Ordaxo> w;
    PoziceMode* p = nullptr;

    // With enter false the window and the mode object exist but the test has not begun. That lets
    // a test change colours or sizes first and then trigger mnuPoz itself.
    explicit Fixture(bool enter = true) {
        w = env.makeWindow();
        // Several tests compare QApplication::focusWidget(), which is null unless the application
        // has an active window, hence the activation and the wait.
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w.get());
        // The mode is built here whether or not it is entered, so p can be used in either case.
        // The cast is unchecked and relies on ensureMode giving a PoziceMode for this state.
        p = static_cast<PoziceMode*>(w->ensureMode(Stav::TestPozice));
        if (enter) w->mnuPoz->trigger();
    }
    // Sends a real mouse click to the cell. An accepted answer moves w->T on to the next element,
    // so a test that needs the cell just asked must copy w->T before calling this.
    void click(int z) { QTest::mouseClick(w->Z[z], Qt::LeftButton); }
    // A blank cell that is not the one asked.
    int blankOther() const {
        // Takes the lowest numbered match. Whether a cell is blank is read from the engine's board
        // and not from its colour, so this also works in the tests where the colours look alike.
        // The asked cell is skipped, because clicking it would be a right answer.
        for (int z = 1; z <= 109; ++z)
            if (z != w->T && p->engine().deska()[z] == Bunka::Otevrena) return z;
        // No cell has number 0, so this means that no other blank cell is left.
        return 0;
    }
    // Replaces the whole text, since the selection is overwritten by the first key. The box still
    // has the focus afterwards: some tests go on with leaveCount, others click a cell straight
    // away, and so both ways of ending the entry are covered.
    void typeCount(const QString& text) {
        p->PocetPr->setFocus();
        p->PocetPr->selectAll();
        QTest::keyClicks(p->PocetPr, text);
    }
    // Moves the focus away from the count box, as a click elsewhere does.
    void leaveCount() {
        // The event loop is run once so that whatever the change of focus has queued is done
        // before the test looks at the box.
        w->Blank->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
    // Reads the whole log and decodes it from windows-1250. A missing file and an empty one both
    // give an empty string, so a test for absence has to ask QFile::exists instead.
    QString logText() const {
        // Opened without the Text flag, so the CR LF pairs reach the tests unchanged and can be
        // counted.
        QFile f(cestaLogu(w->sv.dir));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringDecoder dec("windows-1250");
        return dec.decode(f.readAll());
    }
    int boxesWith(const QString& text) const {
        int n = 0;
        for (const auto& b : env.boxes) n += b.text == text ? 1 : 0;
        return n;
    }
};

}  // namespace

// Qt Test runs each private slot as a test, feeds it row by row from the slot of the same name
// ending in _data, and calls init before every run. Each test builds its own Fixture, so no
// window, counter or log carries over from one to the next.
class TestPoziceView : public QObject {
    Q_OBJECT
private slots:
    // The Czech locale writes a decimal comma, as the expected texts "66,6" and "48,11" and the
    // typed "12,7" do. It is set before the test creates its window.
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void entryBlanksTheTable() {
        Fixture f;
        Ordaxo& w = *f.w;
        QVERIFY(w.isCurrent(Stav::TestPozice));
        QVERIFY(!w.mnuBarvy0->menuAction()->isEnabled());
        QVERIFY(f.p->indicatorVisible());
        // On the first entry the asked element is expected within 1 to 56, a narrower range than
        // the 1 to 89 checked after a finished run.
        QVERIFY(w.T >= 1 && w.T <= 56);
        QCOMPARE(f.p->TestP->caption(), Znacka(w.T));
        QCOMPARE(w.Dobre->caption(), QStringLiteral("0"));
        QCOMPARE(w.Spatne->caption(), QStringLiteral("0"));
        QCOMPARE(w.Dobre->x(), px(2280));
        QCOMPARE(w.Spatne->x(), px(2620));
        for (QWidget* c : {static_cast<QWidget*>(w.Dobre), static_cast<QWidget*>(f.p->PocetPr),
                           static_cast<QWidget*>(f.p->chbLant), static_cast<QWidget*>(f.p->chbAct),
                           static_cast<QWidget*>(f.p->Pocet)})
            QVERIFY(c->isVisible());
        // The left-out cells take the colour of the window behind them, while the others take the
        // cell background.
        const Barva okno = w.klient->backColor();
        for (int z = 1; z <= 109; ++z) {
            const Barva c = inSeries(z) ? okno : w.nast.BgrS;
            // Text and background share one colour, which is what hides the symbol; the caption
            // itself need not change.
            QCOMPARE(w.Z[z]->foreColor(), c);
            QCOMPARE(w.Z[z]->backColor(), c);
            QCOMPARE(w.Z[z]->border(), !inSeries(z));  // a left-out cell vanishes
            // Outside the test the tooltip holds the element's name, which would give the answer
            // away.
            QVERIFY(w.Z[z]->toolTip().isEmpty());
        }
    }

    // A right answer uncovers the clicked cell in green. A wrong one uncovers the asked cell in
    // red and leaves the clicked one blank, so that it can still be asked later.
    void answersUncoverTheAskedCell() {
        Fixture f;
        Ordaxo& w = *f.w;
        const int a = w.T;
        f.click(a);
        QCOMPARE(w.Z[a]->backColor(), kZelena);
        QCOMPARE(w.Z[a]->foreColor(), Barva(0));
        QCOMPARE(w.Dobre->caption(), QStringLiteral("1"));
        // The click has already drawn the next element, so w.T now differs from a.
        const int b = w.T;
        QVERIFY(b != a);
        QCOMPARE(f.p->TestP->caption(), Znacka(b));
        const int blank = f.blankOther();
        f.click(blank);
        QCOMPARE(w.Z[b]->backColor(), kCervena);
        QCOMPARE(w.Z[b]->foreColor(), Barva(0));
        QCOMPARE(w.Z[blank]->backColor(), w.nast.BgrS);  // the clicked cell is not marked
        QCOMPARE(w.Spatne->caption(), QStringLiteral("1"));
        // The same blank cell again: wrong, without a complaint.
        f.click(blank);
        QCOMPARE(w.Spatne->caption(), QStringLiteral("2"));
        QVERIFY(f.env.boxes.isEmpty());
        // After a click the focus rests on Blank, not on the cell or in the count box.
        QCOMPARE(QApplication::focusWidget(), w.Blank);
    }

    void impossibleCells_data() {
        QTest::addColumn<bool>("leftOut");
        QTest::newRow("left-out cell") << true;
        QTest::newRow("answered cell") << false;
    }
    // Both rows click a cell that cannot be the answer. The complaint appears, yet the click still
    // counts as wrong, and the asked cell is uncovered in red as after any other wrong answer.
    void impossibleCells() {
        QFETCH(bool, leftOut);
        Fixture f;
        Ordaxo& w = *f.w;
        // Cell 60 lies in 58 to 71, which is left out because neither series box is ticked.
        int target = 60;
        if (!leftOut) {
            target = w.T;
            f.click(target);
        }
        // Read only now, because in the answered row the click above has moved w.T on.
        const int asked = w.T;
        f.click(target);
        QCOMPARE(f.env.boxes.size(), 1);
        QCOMPARE(f.env.boxes[0].text, QStringLiteral(" Tak tenthle to přece být nemůže! "));
        QCOMPARE(f.env.boxes[0].style, int(MsgError));
        QVERIFY(f.env.boxes[0].title.isEmpty());  // the application's title
        QCOMPARE(w.Spatne->caption(), QStringLiteral("1"));
        QCOMPARE(w.Z[asked]->backColor(), kCervena);
    }

    // Three elements, one wrong, with the log on: the message, and one line
    // whose items stand at their columns and agree with each other.
    void runOfThreeWithLog() {
        Fixture f;
        Ordaxo& w = *f.w;
        // The log is off in a new window, so triggering the item turns it on.
        w.mnuLog->trigger();
        QVERIFY(w.mnuLog->isChecked());
        f.typeCount(QStringLiteral("3"));
        f.leaveCount();
        // The wall clock supplies the date and time printed in the log line; the duration comes
        // from the monotonic value alone.
        f.env.now = QDateTime(QDate(2026, 12, 22), QTime(9, 41, 7));
        // Timing starts with the first answer: 25999 - 5000 = 20999 ms, which is cut to 20 whole
        // seconds and not rounded to 21. The 9000 at the second answer has no effect on the
        // result.
        f.env.monotonic = 5000;
        f.click(w.T);
        f.env.monotonic = 9000;
        f.click(f.blankOther());
        f.env.monotonic = 25999;
        f.click(w.T);

        QCOMPARE(f.env.boxes.size(), 1);
        QCOMPARE(f.env.boxes[0].title, QStringLiteral("Výsledek"));
        QCOMPARE(f.env.boxes[0].style, int(MsgInfo));
        // Two right answers out of three are 66.666 per cent, shown cut to one decimal as 66,6 and
        // not rounded to 66,7.
        QCOMPARE(f.env.boxes[0].text, QStringLiteral("66,6 % správně\r\n20 sec.\r\nSkóre: 48,11"));

        const QString log = f.logText();
        QVERIFY(log.endsWith(QStringLiteral("\r\n")));
        QCOMPARE(log.count(QStringLiteral("\r\n")), 1);
        // indexOf counts from 0 and the columns from 1, hence the + 1 in these checks.
        QCOMPARE(log.indexOf(QStringLiteral("Skóre: ")) + 1, 22);
        QCOMPARE(log.indexOf(QStringLiteral("čas:")) + 1, 37);
        // From column 51 come a space, the four characters of "66,6" and another space, six in
        // all, so the per cent sign stands at column 57.
        QCOMPARE(log.indexOf(QStringLiteral("% správně")) + 1, 51 + 6);
        QCOMPARE(log.indexOf(QStringLiteral("(Počet:")) + 1, 70);
        // The hour is written without a leading zero.
        QVERIFY(log.startsWith(QStringLiteral("22.12.2026 9:41:07")));
        static const QRegularExpression re(QStringLiteral(
            R"(Skóre: (\S+) +čas: (\d+) sec\. + (\S+) % správně +\(Počet: (\d+) , Dobře:(\d+), Špatně:(\d+)\)\r\n$)"));
        const auto m = re.match(log);
        QVERIFY2(m.hasMatch(), qPrintable(log));
        const int t = m.captured(2).toInt(), n = m.captured(4).toInt();
        const int d = m.captured(5).toInt(), s = m.captured(6).toInt();
        QCOMPARE(d + s, n);
        // The score and the percentage are worked out again from the seconds and counts read back
        // from the line, so an item taken from before or after the reset would show up.
        QCOMPARE(m.captured(1), skoreText(skore(t, s, n)));
        QCOMPARE(m.captured(3), cisloText(procenta(d, n)));

        // The next run waits on a cleared board with its element shown.
        QCOMPARE(w.Dobre->caption(), QStringLiteral("0"));
        QCOMPARE(w.Spatne->caption(), QStringLiteral("0"));
        QVERIFY(w.T >= 1 && w.T <= 89);
        QCOMPARE(f.p->TestP->caption(), Znacka(w.T));
        // This covers the three cells uncovered during the run as well, which have to be blank
        // again.
        for (int z = 1; z <= 109; ++z) QCOMPARE(w.Z[z]->backColor(), inSeries(z) ? w.klient->backColor() : w.nast.BgrS);
    }

    void logOffWritesNothing() {
        Fixture f;
        f.typeCount(QStringLiteral("3"));
        for (int k = 0; k < 3; ++k) f.click(f.w->T);
        QCOMPARE(f.env.boxes.size(), 1);
        // Tested by existence, since logText cannot tell a missing file from an empty one.
        QVERIFY(!QFile::exists(cestaLogu(f.w->sv.dir)));
    }

    // Elapsed time comes from the monotonic clock: a run across midnight is 20 s.
    void runAcrossMidnight() {
        Fixture f;
        f.w->mnuLog->trigger();
        f.typeCount(QStringLiteral("3"));
        // The times of day alone would give 15 - 86395 = -86380 seconds here, while the monotonic
        // values give 21000 - 1000 = 20000 ms.
        f.env.now = QDateTime(QDate(2026, 12, 22), QTime(23, 59, 55));
        f.env.monotonic = 1000;
        f.click(f.w->T);
        f.click(f.w->T);
        f.env.now = QDateTime(QDate(2026, 12, 23), QTime(0, 0, 15));
        f.env.monotonic = 21000;
        f.click(f.w->T);
        // The line carries the moment the run ended, so the date is already that of the next day.
        QVERIFY(f.logText().startsWith(QStringLiteral("23.12.2026 0:00:15")));
        QVERIFY(f.logText().contains(QStringLiteral("čas: 20 sec.")));
    }

    void unwritableLogStillEndsTheRun() {
        Fixture f;
        // A regular file used as the directory makes every path below it impossible to open, even
        // for root, whom permission bits would not stop.
        QTemporaryFile notADir;
        QVERIFY(notADir.open());
        f.w->sv.dir = notADir.fileName();
        f.w->mnuLog->trigger();
        f.typeCount(QStringLiteral("3"));
        for (int k = 0; k < 3; ++k) f.click(f.w->T);
        QCOMPARE(f.env.boxes.size(), 2);
        // The result is shown before the log is attempted, so the player sees it even when the
        // writing fails.
        QCOMPARE(f.env.boxes[0].title, QStringLiteral("Výsledek"));
        QCOMPARE(f.env.boxes[1].style, int(MsgWarning));
        QCOMPARE(f.env.boxes[1].title, QStringLiteral("Upozornění"));
        QVERIFY(f.env.boxes[1].text.contains(QStringLiteral("Ordaxo.log")));
        QCOMPARE(f.w->Dobre->caption(), QStringLiteral("0"));
        QCOMPARE(f.p->engine().deska()[f.w->T], Bunka::Otevrena);
        QCOMPARE(f.p->TestP->caption(), Znacka(f.w->T));
    }

    // A log that must not or cannot be written: a FIFO, another user's link
    // to a file of ours, a full disk. Nothing blocks, the warning box comes,
    // the run still ends, and what was there stays as it was.
    void logThatCannotBeWritten_data() {
        QTest::addColumn<QString>("trap");
        QTest::addColumn<bool>("clear");
        // Three traps, each met in two ways, give six rows.
        for (const char* trap : {"FIFO", "another user's link", "full disk"}) {
            QTest::addRow("%s, end of a run", trap) << QString::fromLatin1(trap) << false;
            QTest::addRow("%s, clearing", trap) << QString::fromLatin1(trap) << true;
        }
    }
    void logThatCannotBeWritten() {
        QFETCH(QString, trap);
        QFETCH(bool, clear);
        // Only root can give a link to another owner.
        if (trap == QLatin1String("another user's link")) VELORA_NEED_SUPERUSER();
        // Declared before the Fixture, so the disk outlives the window whose directory it
        // provides.
        test::SmallDisk disk;
        VELORA_NEED_SMALL_DISK(disk);
        Fixture f;
        f.w->sv.dir = disk.path();
        const QString log = cestaLogu(disk.path());
        const QString mine = disk.filePath(QStringLiteral("results.txt"));
        const QByteArray old = "my own results\r\n";
        if (trap == QLatin1String("FIFO")) {
            QVERIFY(test::makeFifo(log));
        } else {
            QVERIFY(test::writeBytes(mine, old));
            // The log is 4094 + 2 = 4096 bytes long and has to exist before the disk is filled, as
            // there would be no room to write it afterwards.
            if (trap == QLatin1String("full disk"))
                QVERIFY(test::writeBytes(log, QByteArray(4094, 'o') + "\r\n") && disk.fill());
            else
                QVERIFY(test::plantLink(mine, log, test::kOtherUser));
        }
        // Opening a FIFO for reading waits for a writer, so its contents are not read; its type is
        // checked at the end instead.
        const QByteArray before = trap == QLatin1String("FIFO") ? QByteArray() : test::fileBytes(log);
        f.w->mnuLog->trigger();
        f.typeCount(QStringLiteral("3"));
        f.click(f.w->T);
        f.click(f.w->T);
        {
            // The watch covers only the one step that touches the log, and its scope ends before
            // the file is examined below.
            test::FifoWatch watch(log);
            // Clearing happens after two of three answers, so the run is still open and no result
            // box comes; otherwise the third answer ends the run.
            if (clear) f.w->mnuLogClear->trigger();
            else f.click(f.w->T);
            QVERIFY2(!watch.blocked(), "the window blocked on the log");
        }
        // The end of a run also brings the result box, so the warnings are counted by style and
        // not by the number of boxes.
        const int warnings = int(std::count_if(f.env.boxes.begin(), f.env.boxes.end(),
                                               [](const test::MsgRecord& b) { return b.style == MsgWarning; }));
        QCOMPARE(warnings, 1);
        const test::MsgRecord& box = f.env.boxes.last();
        QCOMPARE(box.style, int(MsgWarning));
        QCOMPARE(box.title, QStringLiteral("Upozornění"));
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(log)), qPrintable(box.text));
        if (!clear) {
            // The run ended: the result came first, the board is cleared, a new element is asked.
            QCOMPARE(f.env.boxes.first().title, QStringLiteral("Výsledek"));
            QCOMPARE(f.w->Dobre->caption(), QStringLiteral("0"));
            QCOMPARE(f.p->engine().deska()[f.w->T], Bunka::Otevrena);
        }
        // The FIFO must still be one, not replaced by a regular file. For the planted link,
        // reading the log goes through to results.txt, so both comparisons show that the target
        // was not written.
        if (trap == QLatin1String("FIFO")) QVERIFY(test::isFifo(log));
        else QCOMPARE(test::fileBytes(log), before);
        if (trap != QLatin1String("FIFO")) QCOMPARE(test::fileBytes(mine), old);
    }

    void clearingTheLogTwice() {
        Fixture f;
        f.w->mnuLog->trigger();
        f.typeCount(QStringLiteral("3"));
        for (int k = 0; k < 3; ++k) f.click(f.w->T);
        QCOMPARE(f.logText().count(QStringLiteral("\r\n")), 1);
        f.w->mnuLogClear->trigger();
        f.w->mnuLogClear->trigger();
        // Clearing replaces the contents with the heading alone. Were the heading appended, it
        // would stand here twice after the second trigger.
        QCOMPARE(f.logText(), hlavickaLogu() + QStringLiteral("\r\n"));
    }

    void countBoxOnLeaving_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("warned");
        // The lowest count is 3, so both 2 and -8 are raised to it.
        QTest::newRow("two") << "2" << "3" << false;
        QTest::newRow("decimal comma") << "12,7" << "12" << false;
        QTest::newRow("negative") << "-8" << "3" << false;
        // The number does not fit in 32 bits, yet it is cut down to the limit like any number that
        // is too large. The limit is 109 - 14 - 20 = 75 while both series are left out.
        QTest::newRow("huge") << "123456789012" << "75" << false;
        QTest::newRow("letters") << "abc" << "30" << true;
        // Text that is no number goes back to 30 with a warning, whereas a number out of range is
        // corrected silently.
        QTest::newRow("empty") << "" << "30" << true;
    }
    void countBoxOnLeaving() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, warned);
        Fixture f;
        f.p->PocetPr->setFocus();
        f.p->PocetPr->clear();
        QTest::keyClicks(f.p->PocetPr, typed);
        f.leaveCount();
        QCOMPARE(f.p->PocetPr->text(), shown);
        QCOMPARE(f.env.boxes.size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(f.env.boxes[0].text, QStringLiteral("Počet musí být číslo!"));
            QCOMPARE(f.env.boxes[0].style, int(MsgWarning));
            QCOMPARE(f.env.boxes[0].title, QStringLiteral("Upozornění"));
            // Retried for a while, because the focus may come back to the box only after further
            // events have run.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.p->PocetPr));
        }
    }

    // Clicks the right cell, so a counted answer would show as 1. The click is used up by the
    // warning instead: the same element stays asked, its cell stays covered, and the box holds 30
    // again.
    void noNumberAtAClickDoesNotCount() {
        Fixture f;
        f.typeCount(QStringLiteral("abc"));
        const int asked = f.w->T;
        f.click(asked);
        QCOMPARE(f.env.boxes.size(), 1);
        QCOMPARE(f.env.boxes[0].text, QStringLiteral("Počet musí být číslo!"));
        QCOMPARE(f.p->PocetPr->text(), QStringLiteral("30"));
        QCOMPARE(f.w->Dobre->caption(), QStringLiteral("0"));
        QCOMPARE(f.w->Spatne->caption(), QStringLiteral("0"));
        QCOMPARE(f.w->T, asked);
        QCOMPARE(f.w->Z[asked]->backColor(), f.w->nast.BgrS);
    }

    // Seven answers are already given when the count drops to 5. The next click is the eighth, so
    // the count is corrected to 8 and the run ends with that answer.
    void loweringTheCountEndsTheRun() {
        Fixture f;
        for (int k = 0; k < 7; ++k) f.click(f.w->T);
        f.typeCount(QStringLiteral("5"));
        f.click(f.w->T);
        QCOMPARE(f.p->PocetPr->text(), QStringLiteral("8"));
        QCOMPARE(f.env.boxes.size(), 1);
        QCOMPARE(f.env.boxes[0].title, QStringLiteral("Výsledek"));
    }

    // A mouse tick repaints the series at once; one from the keyboard changes
    // what is asked and the limit, and the board only at the end of the run.
    void seriesBoxes() {
        Fixture f;
        Ordaxo& w = *f.w;
        QTest::mouseClick(f.p->chbLant, Qt::LeftButton);
        QVERIFY(f.p->chbLant->isChecked());
        for (int z = 58; z <= 71; ++z) QCOMPARE(w.Z[z]->backColor(), w.nast.BgrS);
        for (int z = 90; z <= 109; ++z) QCOMPARE(w.Z[z]->backColor(), w.klient->backColor());

        f.p->chbAct->setFocus();
        QTest::keyClick(f.p->chbAct, Qt::Key_Space);
        QVERIFY(f.p->chbAct->isChecked());
        // The box is ticked, but cell 95 still has the window colour, since a tick from the
        // keyboard does not repaint.
        QCOMPARE(w.Z[95]->backColor(), w.klient->backColor());
        // Both series now count, so the limit is 75 + 14 + 20 = 109. The high limit also keeps the
        // run going while the loop below answers until a lanthanoid is asked.
        f.typeCount(QStringLiteral("200"));
        f.leaveCount();
        QCOMPARE(f.p->PocetPr->text(), QStringLiteral("109"));

        // An answered lanthanoid keeps its look when the series is left out again.
        while (w.T < 58 || w.T > 71) f.click(w.T);
        const int lant = w.T;
        f.click(lant);
        QTest::mouseClick(f.p->chbLant, Qt::LeftButton);
        QCOMPARE(w.Z[lant]->backColor(), kZelena);
        for (int z = 58; z <= 71; ++z)
            if (z != lant && !f.p->engine().deska().zodpovezena(z)) QCOMPARE(w.Z[z]->backColor(), w.klient->backColor());
    }

    // Leaving gives every cell its colour, border and name back and sets w.T to 0, but keeps the
    // asked element in tmpTestZn. Entering again asks that same element, while both counters start
    // from 0.
    void leavingRestoresAndKeepsThePendingElement() {
        Fixture f;
        Ordaxo& w = *f.w;
        f.click(w.T);
        f.click(f.blankOther());
        // Read after the two answers, because each of them draws a new element.
        const int pending = w.T;
        w.mnuNazvy->trigger();
        QVERIFY(!w.isCurrent(Stav::TestPozice));
        QCOMPARE(w.T, 0);
        QCOMPARE(w.tmpTestZn, pending);
        QVERIFY(w.mnuBarvy0->menuAction()->isEnabled());
        QVERIFY(f.p->TestP->isHidden());
        QVERIFY(w.Dobre->isHidden());
        for (int z = 1; z <= 109; ++z) {
            QCOMPARE(w.Z[z]->foreColor(), w.nast.FontColorZn);
            QVERIFY(w.Z[z]->border());
            QCOMPARE(w.Z[z]->toolTip(), w.strNazvy[z]);
        }
        w.mnuPoz->trigger();
        QCOMPARE(w.T, pending);
        QCOMPARE(w.Dobre->caption(), QStringLiteral("0"));
        QCOMPARE(w.Spatne->caption(), QStringLiteral("0"));
    }

    // Colours that cannot tell the states apart do not stop the test.
    void coloursThatLookAlike_data() {
        QTest::addColumn<Barva>("bgrS");
        QTest::addColumn<Barva>("bgr");
        // Answered cells have black text, and a blank cell has its text in the cell background, so
        // with black cells the text colour is the same in both states.
        QTest::newRow("black cells") << Barva(0) << Barva(0x00FFC0C0);
        // Here blank cells look just like left-out ones, which take the window colour.
        QTest::newRow("cells in the window colour") << Barva(0x00FFC0C0) << Barva(0x00FFC0C0);
    }
    void coloursThatLookAlike() {
        QFETCH(Barva, bgrS);
        QFETCH(Barva, bgr);
        // Not entered yet, so the colours below are in force before the board is first painted.
        Fixture f(false);
        f.w->nast.BgrS = bgrS;
        f.w->nast.Bgr = bgr;
        f.w->applyAllLooks();
        f.w->mnuPoz->trigger();
        f.typeCount(QStringLiteral("3"));
        f.click(f.w->T);
        f.click(f.blankOther());  // a blank cell: no complaint, whatever its colour
        QVERIFY(f.env.boxes.isEmpty());
        f.click(f.w->T);
        QCOMPARE(f.env.boxes.size(), 1);
        QCOMPARE(f.env.boxes[0].title, QStringLiteral("Výsledek"));
        QVERIFY(f.w->T >= 1);
        // The board's state, not the colour, says that the newly asked cell is blank.
        QCOMPARE(f.p->engine().deska()[f.w->T], Bunka::Otevrena);
    }

    void lookOfTheControls() {
        // The looks are applied while the test is not entered, and its controls must take them all
        // the same.
        Fixture f(false);
        Ordaxo& w = *f.w;
        w.nast.Size = 10;
        w.nast.FontColorZn = 0x00123456;
        w.nast.FontColor = 0x00654321;
        w.nast.Bgr = 0x00DDEEFF;
        w.applyAllLooks();
        // The asked symbol is shown larger than the set size: 10 gives 13.
        QCOMPARE(f.p->TestP->font().pointSizeF(), 13.0);
        // The asked symbol follows FontColorZn like the cells, while the boxes and the Pocet label
        // follow FontColor.
        QCOMPARE(f.p->TestP->foreColor(), Barva(0x00123456));
        QCOMPARE(f.p->chbLant->palette().color(f.p->chbLant->backgroundRole()), qbarva(0x00DDEEFF));
        QCOMPARE(f.p->chbAct->palette().color(QPalette::WindowText), qbarva(0x00654321));
        QCOMPARE(f.p->Pocet->foreColor(), Barva(0x00654321));
        QCOMPARE(f.p->chbAct->toolTip(),
                 QStringLiteral("Vynechány jsou všechny prvky ležící za Aktiniem! (navíc tedy i Rutherdfordium až Meitnerium)"));
    }
};

VELORA_TEST_MAIN(TestPoziceView)
#include "tst_poziceview.moc"
