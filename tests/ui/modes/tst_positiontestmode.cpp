// The position test on the real window: entry, answers, the count box, the
// series boxes, the end of a run with its message and log line, leaving.
#include "controls/colors.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/units.h"
#include "modes/positiontestmode.h"
#include "modes/testcontrols.h"
#include "testlog.h"
#include "positiontest.h"
#include "support/controls.h"
#include "support/hostilefiles.h"
#include "support/testenv.h"
#include "controls/tableview.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <algorithm>

using namespace velora;

namespace {

constexpr StoredColor kGreen = 0x00AAFFAA;
constexpr StoredColor kRed = 0x00AAAAFF;

bool inSeries(int z) { return (z >= 58 && z <= 71) || z >= 90; }

struct Fixture {
    test::TestEnv env;
    std::unique_ptr<MainWindow> w;
    PositionTestMode* p = nullptr;
    Label* asked = nullptr;       // TestP
    EntryBox* count = nullptr;    // PocetPr
    Label* countLabel = nullptr;  // Pocet
    CheckBox* lanthanoids = nullptr;  // chbLant
    CheckBox* act = nullptr;          // chbAct
    Label* right = nullptr;       // Dobre
    Label* wrong = nullptr;       // Spatne

    // `dir` in place of the fixture's own directory for the window's files.
    explicit Fixture(bool enter = true, const QString& dir = QString()) {
        Services sv = env.services();
        if (!dir.isEmpty()) sv.dir = dir;
        w = std::make_unique<MainWindow>(sv);
        w->show();
        (void)QTest::qWaitForWindowExposed(w.get());
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w.get());
        p = static_cast<PositionTestMode*>(w->ensureMode(ModeId::PositionTest));
        asked = test::control<Label>(w.get(), "TestP");
        count = test::control<EntryBox>(w.get(), "PocetPr");
        countLabel = test::control<Label>(w.get(), "Pocet");
        lanthanoids = test::control<CheckBox>(w.get(), "chbLant");
        act = test::control<CheckBox>(w.get(), "chbAct");
        right = test::control<Label>(w.get(), "Dobre");
        wrong = test::control<Label>(w.get(), "Spatne");
        if (enter) item("mnuPoz")->trigger();
    }
    QAction* item(const char* name) const { return test::control<QAction>(w.get(), name); }
    bool coloursMenuEnabled() const { return test::control<QMenu>(w.get(), "mnuBarvy0")->menuAction()->isEnabled(); }
    test::TablePiece cell(int z) const { return test::cell(w, z); }
    StoredColor windowColour() const { return test::control<ClientArea>(w.get(), "klient")->backColor(); }
    const Settings& settings() const { return w->settings(); }
    int askedNow() const { return w->model().askedElement(); }
    QString logPath() const { return logFilePath(w->services().dir); }
    void click(int z) { QTest::mouseClick(cell(z), Qt::LeftButton); }
    // A blank cell that is not the one asked.
    int blankOther() const {
        for (int z = 1; z <= 109; ++z)
            if (z != askedNow() && p->engine().board()[z] == CellState::Open) return z;
        return 0;
    }
    void typeCount(const QString& text) {
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, text);
    }
    // Moves the focus away from the count box, as a click elsewhere does.
    void leaveCount() {
        test::control<QWidget>(w.get(), "Blank")->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
    QString logText() const {
        QFile f(logPath());
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringDecoder dec("windows-1250");
        return dec.decode(f.readAll());
    }
};

}  // namespace

class TestPositionTestMode : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void entryBlanksTheTable() {
        Fixture f;
        QVERIFY(f.w->model().isCurrent(ModeId::PositionTest));
        QVERIFY(!f.coloursMenuEnabled());
        QVERIFY(test::indicatorVisible(f.w, ModeId::PositionTest));
        QVERIFY(f.askedNow() >= 1 && f.askedNow() <= 56);
        QCOMPARE(f.asked->caption(), elementSymbol(f.askedNow()));
        QCOMPARE(f.right->caption(), QStringLiteral("0"));
        QCOMPARE(f.wrong->caption(), QStringLiteral("0"));
        QCOMPARE(f.right->x(), px(2280));
        QCOMPARE(f.wrong->x(), px(2620));
        for (QWidget* c : std::initializer_list<QWidget*>{f.right, f.count, f.lanthanoids, f.act, f.countLabel})
            QVERIFY(c->isVisible());
        const StoredColor background = f.windowColour();
        for (int z = 1; z <= 109; ++z) {
            const StoredColor c = inSeries(z) ? background : f.settings().cellBackground;
            QCOMPARE(f.cell(z)->foreColor(), c);
            QCOMPARE(f.cell(z)->backColor(), c);
            QCOMPARE(f.cell(z)->border(), !inSeries(z));  // a left-out cell vanishes
            QVERIFY(f.cell(z)->toolTip().isEmpty());
        }
    }

    void answersUncoverTheAskedCell() {
        Fixture f;
        const int a = f.askedNow();
        f.click(a);
        QCOMPARE(f.cell(a)->backColor(), kGreen);
        QCOMPARE(f.cell(a)->foreColor(), StoredColor(0));
        QCOMPARE(f.right->caption(), QStringLiteral("1"));
        const int b = f.askedNow();
        QVERIFY(b != a);
        QCOMPARE(f.asked->caption(), elementSymbol(b));
        const int blank = f.blankOther();
        f.click(blank);
        QCOMPARE(f.cell(b)->backColor(), kRed);
        QCOMPARE(f.cell(b)->foreColor(), StoredColor(0));
        QCOMPARE(f.cell(blank)->backColor(), f.settings().cellBackground);  // the clicked cell is not marked
        QCOMPARE(f.wrong->caption(), QStringLiteral("1"));
        // The same blank cell again: wrong, without a complaint.
        f.click(blank);
        QCOMPARE(f.wrong->caption(), QStringLiteral("2"));
        QVERIFY(f.env.boxes.isEmpty());
        QVERIFY(f.w->focusSink().hasFocus());
    }

    void impossibleCells_data() {
        QTest::addColumn<bool>("leftOut");
        QTest::newRow("left-out cell") << true;
        QTest::newRow("answered cell") << false;
    }
    void impossibleCells() {
        QFETCH(bool, leftOut);
        Fixture f;
        int target = 60;
        if (!leftOut) {
            target = f.askedNow();
            f.click(target);
        }
        const int asked = f.askedNow();
        f.click(target);
        QCOMPARE(f.env.boxes.size(), 1);
        QCOMPARE(f.env.boxes[0].text, QStringLiteral(" Tak tenthle to přece být nemůže! "));
        QCOMPARE(f.env.boxes[0].style, int(QMessageBox::Critical));
        QVERIFY(f.env.boxes[0].title.isEmpty());  // the application's title
        QCOMPARE(f.wrong->caption(), QStringLiteral("1"));
        QCOMPARE(f.cell(asked)->backColor(), kRed);
    }

    // Three elements, one wrong, with the log on: the message, and one line
    // whose items stand at their columns and agree with each other.
    void runOfThreeWithLog() {
        Fixture f;
        f.item("mnuLog")->trigger();
        QVERIFY(f.item("mnuLog")->isChecked());
        f.typeCount(QStringLiteral("3"));
        f.leaveCount();
        f.env.now = QDateTime(QDate(2026, 12, 22), QTime(9, 41, 7));
        f.env.monotonic = 5000;
        f.click(f.askedNow());
        f.env.monotonic = 9000;
        f.click(f.blankOther());
        f.env.monotonic = 25999;
        f.click(f.askedNow());

        QCOMPARE(f.env.boxes.size(), 1);
        QCOMPARE(f.env.boxes[0].title, QStringLiteral("Výsledek"));
        QCOMPARE(f.env.boxes[0].style, int(QMessageBox::Information));
        QCOMPARE(f.env.boxes[0].text, QStringLiteral("66,6 % správně\r\n20 sec.\r\nSkóre: 48,11"));

        const QString log = f.logText();
        QVERIFY(log.endsWith(QStringLiteral("\r\n")));
        QCOMPARE(log.count(QStringLiteral("\r\n")), 1);
        QCOMPARE(log.indexOf(QStringLiteral("Skóre: ")) + 1, 22);
        QCOMPARE(log.indexOf(QStringLiteral("čas:")) + 1, 37);
        QCOMPARE(log.indexOf(QStringLiteral("% správně")) + 1, 51 + 6);
        QCOMPARE(log.indexOf(QStringLiteral("(Počet:")) + 1, 70);
        QVERIFY(log.startsWith(QStringLiteral("22.12.2026 9:41:07")));
        static const QRegularExpression re(QStringLiteral(
            R"(Skóre: (\S+) +čas: (\d+) sec\. + (\S+) % správně +\(Počet: (\d+) , Dobře:(\d+), Špatně:(\d+)\)\r\n$)"));
        const auto m = re.match(log);
        QVERIFY2(m.hasMatch(), qPrintable(log));
        const int t = m.captured(2).toInt(), n = m.captured(4).toInt();
        const int d = m.captured(5).toInt(), s = m.captured(6).toInt();
        QCOMPARE(d + s, n);
        QCOMPARE(m.captured(1), scoreText(score(t, s, n)));
        QCOMPARE(m.captured(3), numberText(rightPercent(d, n)));

        // The next run waits on a cleared board with its element shown.
        QCOMPARE(f.right->caption(), QStringLiteral("0"));
        QCOMPARE(f.wrong->caption(), QStringLiteral("0"));
        QVERIFY(f.askedNow() >= 1 && f.askedNow() <= 89);
        QCOMPARE(f.asked->caption(), elementSymbol(f.askedNow()));
        for (int z = 1; z <= 109; ++z)
            QCOMPARE(f.cell(z)->backColor(), inSeries(z) ? f.windowColour() : f.settings().cellBackground);
    }

    void logOffWritesNothing() {
        Fixture f;
        f.typeCount(QStringLiteral("3"));
        for (int k = 0; k < 3; ++k) f.click(f.askedNow());
        QCOMPARE(f.env.boxes.size(), 1);
        QVERIFY(!QFile::exists(f.logPath()));
    }

    // Elapsed time comes from the monotonic clock: a run across midnight is 20 s.
    void runAcrossMidnight() {
        Fixture f;
        f.item("mnuLog")->trigger();
        f.typeCount(QStringLiteral("3"));
        f.env.now = QDateTime(QDate(2026, 12, 22), QTime(23, 59, 55));
        f.env.monotonic = 1000;
        f.click(f.askedNow());
        f.click(f.askedNow());
        f.env.now = QDateTime(QDate(2026, 12, 23), QTime(0, 0, 15));
        f.env.monotonic = 21000;
        f.click(f.askedNow());
        QVERIFY(f.logText().startsWith(QStringLiteral("23.12.2026 0:00:15")));
        QVERIFY(f.logText().contains(QStringLiteral("čas: 20 sec.")));
    }

    void unwritableLogStillEndsTheRun() {
        QTemporaryFile notADir;
        QVERIFY(notADir.open());
        Fixture f(true, notADir.fileName());
        f.item("mnuLog")->trigger();
        f.typeCount(QStringLiteral("3"));
        for (int k = 0; k < 3; ++k) f.click(f.askedNow());
        QCOMPARE(f.env.boxes.size(), 2);
        QCOMPARE(f.env.boxes[0].title, QStringLiteral("Výsledek"));
        QCOMPARE(f.env.boxes[1].style, int(QMessageBox::Warning));
        QCOMPARE(f.env.boxes[1].title, QStringLiteral("Upozornění"));
        QVERIFY(f.env.boxes[1].text.contains(QStringLiteral("Ordaxo.log")));
        QCOMPARE(f.right->caption(), QStringLiteral("0"));
        QCOMPARE(f.p->engine().board()[f.askedNow()], CellState::Open);
        QCOMPARE(f.asked->caption(), elementSymbol(f.askedNow()));
    }

    // A log that must not or cannot be written: a FIFO, another user's link
    // to a file of ours, a hard link (a second name of another file), a full disk. Nothing blocks, the warning box comes,
    // the run still ends, and what was there stays as it was.
    void logThatCannotBeWritten_data() {
        QTest::addColumn<QString>("trap");
        QTest::addColumn<bool>("clear");
        for (const char* trap : {"FIFO", "another user's link", "full disk"}) {
            QTest::addRow("%s, end of a run", trap) << QString::fromLatin1(trap) << false;
            QTest::addRow("%s, clearing", trap) << QString::fromLatin1(trap) << true;
        }
        // Clearing puts a new file in the hard link's place, which is harmless.
        QTest::addRow("hard link, end of a run") << QStringLiteral("hard link") << false;
    }
    void logThatCannotBeWritten() {
        QFETCH(QString, trap);
        QFETCH(bool, clear);
        if (trap == QLatin1String("another user's link")) VELORA_NEED_SUPERUSER();
        test::SmallDisk disk;
        VELORA_NEED_SMALL_DISK(disk);
        Fixture f(true, disk.path());
        const QString log = logFilePath(disk.path());
        const QString mine = disk.filePath(QStringLiteral("results.txt"));
        const QByteArray old = "my own results\r\n";
        if (trap == QLatin1String("FIFO")) {
            QVERIFY(test::makeFifo(log));
        } else {
            QVERIFY(test::writeBytes(mine, old));
            if (trap == QLatin1String("full disk"))
                QVERIFY(test::writeBytes(log, QByteArray(4094, 'o') + "\r\n") && disk.fill());
            else if (trap == QLatin1String("hard link"))
                QCOMPARE(::link(QFile::encodeName(mine).constData(), QFile::encodeName(log).constData()), 0);
            else
                QVERIFY(test::plantLink(mine, log, test::kOtherUser));
        }
        const QByteArray before = trap == QLatin1String("FIFO") ? QByteArray() : test::fileBytes(log);
        f.item("mnuLog")->trigger();
        f.typeCount(QStringLiteral("3"));
        f.click(f.askedNow());
        f.click(f.askedNow());
        {
            test::FifoWatch watch(log);
            if (clear) f.item("mnuLogClear")->trigger();
            else f.click(f.askedNow());
            QVERIFY2(!watch.blocked(), "the window blocked on the log");
        }
        const int warnings = int(std::count_if(f.env.boxes.begin(), f.env.boxes.end(),
                                               [](const test::MsgRecord& b) { return b.style == QMessageBox::Warning; }));
        QCOMPARE(warnings, 1);
        const test::MsgRecord& box = f.env.boxes.last();
        QCOMPARE(box.style, int(QMessageBox::Warning));
        QCOMPARE(box.title, QStringLiteral("Upozornění"));
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(log)), qPrintable(box.text));
        if (!clear) {
            // The run ended: the result came first, the board is cleared, a new element is asked.
            QCOMPARE(f.env.boxes.first().title, QStringLiteral("Výsledek"));
            QCOMPARE(f.right->caption(), QStringLiteral("0"));
            QCOMPARE(f.p->engine().board()[f.askedNow()], CellState::Open);
        }
        if (trap == QLatin1String("FIFO")) QVERIFY(test::isFifo(log));
        else QCOMPARE(test::fileBytes(log), before);
        if (trap != QLatin1String("FIFO")) QCOMPARE(test::fileBytes(mine), old);
    }

    void clearingTheLogTwice() {
        Fixture f;
        f.item("mnuLog")->trigger();
        f.typeCount(QStringLiteral("3"));
        for (int k = 0; k < 3; ++k) f.click(f.askedNow());
        QCOMPARE(f.logText().count(QStringLiteral("\r\n")), 1);
        f.item("mnuLogClear")->trigger();
        f.item("mnuLogClear")->trigger();
        QCOMPARE(f.logText(), logHeading() + QStringLiteral("\r\n"));
    }

    void countBoxOnLeaving_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("warned");
        QTest::newRow("two") << "2" << "3" << false;
        QTest::newRow("decimal comma") << "12,7" << "12" << false;
        QTest::newRow("negative") << "-8" << "3" << false;
        QTest::newRow("huge") << "123456789012" << "75" << false;
        QTest::newRow("letters") << "abc" << "30" << true;
        QTest::newRow("empty") << "" << "30" << true;
    }
    void countBoxOnLeaving() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, warned);
        Fixture f;
        f.count->setFocus();
        f.count->clear();
        QTest::keyClicks(f.count, typed);
        f.leaveCount();
        QCOMPARE(f.count->text(), shown);
        QCOMPARE(f.env.boxes.size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(f.env.boxes[0].text, QStringLiteral("Počet musí být číslo!"));
            QCOMPARE(f.env.boxes[0].style, int(QMessageBox::Warning));
            QCOMPARE(f.env.boxes[0].title, QStringLiteral("Upozornění"));
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.count));
        }
    }

    void noNumberAtAClickDoesNotCount() {
        Fixture f;
        f.typeCount(QStringLiteral("abc"));
        const int asked = f.askedNow();
        f.click(asked);
        QCOMPARE(f.env.boxes.size(), 1);
        QCOMPARE(f.env.boxes[0].text, QStringLiteral("Počet musí být číslo!"));
        QCOMPARE(f.count->text(), QStringLiteral("30"));
        QCOMPARE(f.right->caption(), QStringLiteral("0"));
        QCOMPARE(f.wrong->caption(), QStringLiteral("0"));
        QCOMPARE(f.askedNow(), asked);
        QCOMPARE(f.cell(asked)->backColor(), f.settings().cellBackground);
    }

    void loweringTheCountEndsTheRun() {
        Fixture f;
        for (int k = 0; k < 7; ++k) f.click(f.askedNow());
        f.typeCount(QStringLiteral("5"));
        f.click(f.askedNow());
        QCOMPARE(f.count->text(), QStringLiteral("8"));
        QCOMPARE(f.env.boxes.size(), 1);
        QCOMPARE(f.env.boxes[0].title, QStringLiteral("Výsledek"));
    }

    // A mouse tick repaints the series at once; one from the keyboard changes
    // what is asked and the limit, and the board only at the end of the run.
    void seriesBoxes() {
        Fixture f;
        QTest::mouseClick(f.lanthanoids, Qt::LeftButton);
        QVERIFY(f.lanthanoids->isChecked());
        for (int z = 58; z <= 71; ++z) QCOMPARE(f.cell(z)->backColor(), f.settings().cellBackground);
        for (int z = 90; z <= 109; ++z) QCOMPARE(f.cell(z)->backColor(), f.windowColour());

        f.act->setFocus();
        QTest::keyClick(f.act, Qt::Key_Space);
        QVERIFY(f.act->isChecked());
        QCOMPARE(f.cell(95)->backColor(), f.windowColour());
        f.typeCount(QStringLiteral("200"));
        f.leaveCount();
        QCOMPARE(f.count->text(), QStringLiteral("109"));

        // An answered lanthanoid keeps its look when the series is left out again.
        while (f.askedNow() < 58 || f.askedNow() > 71) f.click(f.askedNow());
        const int lanthanide = f.askedNow();
        f.click(lanthanide);
        QTest::mouseClick(f.lanthanoids, Qt::LeftButton);
        QCOMPARE(f.cell(lanthanide)->backColor(), kGreen);
        for (int z = 58; z <= 71; ++z)
            if (z != lanthanide && !f.p->engine().board().isAnswered(z)) QCOMPARE(f.cell(z)->backColor(), f.windowColour());
    }

    void leavingRestoresAndKeepsThePendingElement() {
        Fixture f;
        f.click(f.askedNow());
        f.click(f.blankOther());
        const int pending = f.askedNow();
        f.item("mnuNazvy")->trigger();
        QVERIFY(!f.w->model().isCurrent(ModeId::PositionTest));
        QCOMPARE(f.askedNow(), 0);
        QCOMPARE(f.w->model().lastAskedElement(), pending);
        QVERIFY(f.coloursMenuEnabled());
        QVERIFY(f.asked->isHidden());
        QVERIFY(f.right->isHidden());
        for (int z = 1; z <= 109; ++z) {
            QCOMPARE(f.cell(z)->foreColor(), f.settings().symbolColor);
            QVERIFY(f.cell(z)->border());
            QCOMPARE(f.cell(z)->toolTip(), f.w->cells().czechTooltip(z));
        }
        f.item("mnuPoz")->trigger();
        QCOMPARE(f.askedNow(), pending);
        QCOMPARE(f.right->caption(), QStringLiteral("0"));
        QCOMPARE(f.wrong->caption(), QStringLiteral("0"));
    }

    // Colours that cannot tell the states apart do not stop the test.
    void coloursThatLookAlike_data() {
        QTest::addColumn<StoredColor>("bgrS");
        QTest::addColumn<StoredColor>("bgr");
        QTest::newRow("black cells") << StoredColor(0) << StoredColor(0x00FFC0C0);
        QTest::newRow("cells in the window colour") << StoredColor(0x00FFC0C0) << StoredColor(0x00FFC0C0);
    }
    void coloursThatLookAlike() {
        QFETCH(StoredColor, bgrS);
        QFETCH(StoredColor, bgr);
        Fixture f(false);
        // The colour chooser can give black cells, which the settings file refuses.
        test::settings(f.w).cellBackground = bgrS;
        test::settings(f.w).windowBackground = bgr;
        f.w->applyAllLooks();
        f.item("mnuPoz")->trigger();
        f.typeCount(QStringLiteral("3"));
        f.click(f.askedNow());
        f.click(f.blankOther());  // a blank cell: no complaint, whatever its colour
        QVERIFY(f.env.boxes.isEmpty());
        f.click(f.askedNow());
        QCOMPARE(f.env.boxes.size(), 1);
        QCOMPARE(f.env.boxes[0].title, QStringLiteral("Výsledek"));
        QVERIFY(f.askedNow() >= 1);
        QCOMPARE(f.p->engine().board()[f.askedNow()], CellState::Open);
    }

    // Settings changed while the mode's controls stand reach them.
    void lookOfTheControls() {
        Fixture f(false);
        MainWindow& w = *f.w;
        test::settings(w).fontSize = 10;
        test::settings(w).symbolColor = 0x00123456;
        test::settings(w).textColor = 0x00654321;
        test::settings(w).windowBackground = 0x00DDEEFF;
        w.applyAllLooks();
        QCOMPARE(f.asked->font().pointSizeF(), 13.0);
        QCOMPARE(f.asked->foreColor(), StoredColor(0x00123456));
        QCOMPARE(f.lanthanoids->palette().color(f.lanthanoids->backgroundRole()), toQColor(0x00DDEEFF));
        QCOMPARE(f.act->palette().color(QPalette::WindowText), toQColor(0x00654321));
        QCOMPARE(f.countLabel->foreColor(), StoredColor(0x00654321));
        QCOMPARE(f.act->toolTip(),
                 QStringLiteral("Vynechány jsou všechny prvky ležící za Aktiniem! (navíc tedy i Rutherdfordium až Meitnerium)"));
    }
};

VELORA_TEST_MAIN(TestPositionTestMode)
#include "tst_positiontestmode.moc"
