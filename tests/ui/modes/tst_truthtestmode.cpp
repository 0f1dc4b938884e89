// The moment-of-truth test on the real window: the picture between games,
// the checks reported in CT_err, the win with its animation, the loss, and
// leaving the mode.
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/units.h"
#include "modes/testcontrols.h"
#include "modes/truthtestmode.h"
#include "testlog.h"
#include "support/controls.h"
#include "support/testenv.h"
#include <QTimer>
#include "controls/tableview.h"
#include "window/helpwindow.h"
#include "window/tableexport.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTimer>

using namespace velora;

namespace {

constexpr StoredColor kGreen = 0x00AAFFAA;
constexpr StoredColor kRed = 0x00AAAAFF;
constexpr StoredColor kYellow = 0x0080FFFF;

// Types any text, accents included, as key events carrying it.
void typeText(QWidget* wd, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, n);
        i += n - 1;
        QTest::sendKeyEvent(QTest::Press, wd, Qt::Key_unknown, ch, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, wd, Qt::Key_unknown, ch, Qt::NoModifier);
    }
}

struct Fixture {
    test::TestEnv env;
    std::unique_ptr<MainWindow> w;
    TruthTestMode* c = nullptr;
    Label* mass = nullptr;                // CT_Ar
    EntryBox* name = nullptr;             // CT_nazev
    EntryBox* symbol = nullptr;           // CT_znacka
    MessageLabel* report = nullptr;       // CT_err
    TelevisionPicture* picture = nullptr; // CT_obr
    Label* stop = nullptr;                // CT_stop
    Label* right = nullptr;               // Dobre
    Label* wrong = nullptr;               // Spatne
    QTimer* timer = nullptr;              // CT_Timer, the win animation

    // Enters the test and, unless told otherwise, clicks the picture to start.
    explicit Fixture(bool start = true) {
        w = env.makeWindow();
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w.get());
        item("mnuCT")->trigger();
        c = static_cast<TruthTestMode*>(w->ensureMode(ModeId::TruthTest));
        mass = test::control<Label>(w.get(), "CT_Ar");
        name = test::control<EntryBox>(w.get(), "CT_nazev");
        symbol = test::control<EntryBox>(w.get(), "CT_znacka");
        report = test::control<MessageLabel>(w.get(), "CT_err");
        picture = test::control<TelevisionPicture>(w.get(), "CT_obr");
        stop = test::control<Label>(w.get(), "CT_stop");
        right = test::control<Label>(w.get(), "Dobre");
        wrong = test::control<Label>(w.get(), "Spatne");
        timer = test::control<QTimer>(w.get(), "CT_Timer");
        if (start) QTest::mouseClick(picture, Qt::LeftButton);
    }
    QAction* item(const char* n) const { return test::control<QAction>(w.get(), n); }
    bool coloursMenuEnabled() const { return test::control<QMenu>(w.get(), "mnuBarvy0")->menuAction()->isEnabled(); }
    test::TablePiece cell(int z) const { return test::cell(w, z); }
    ClientArea* client() const { return test::control<ClientArea>(w.get(), "klient"); }
    const Settings& settings() const { return w->settings(); }
    int asked() const { return w->model().askedElement(); }
    // The animation frame the picture shows, -1 for none of them.
    int phase() const {
        for (int k = 0; k < 7; ++k)
            if (picture->frame().cacheKey() == c->atomFrame(k).cacheKey()) return k;
        return -1;
    }
    void type(const QString& nameText, const QString& symbolText) {
        name->setText(QString());
        symbol->setText(QString());
        typeText(name, nameText);
        typeText(symbol, symbolText);
    }
    void answer(const QString& nameText, const QString& symbolText, int z) {
        type(nameText, symbolText);
        QTest::mouseClick(cell(z), Qt::LeftButton);
    }
    void rightAnswer() {
        const int t = asked();
        answer(elementName(t), elementSymbol(t), t);
    }
    // Right name and symbol, a blank cell elsewhere.
    void wrongAnswer() {
        const int t = asked();
        int other = 1;
        while (other == t || c->engine().board()[other] != CellState::Open) ++other;
        answer(elementName(t), elementSymbol(t), other);
    }
};

}  // namespace

class TestTruthTestMode : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void entryShowsThePicture() {
        Fixture f(false);
        QVERIFY(f.w->model().isCurrent(ModeId::TruthTest));
        QVERIFY(f.c->pictureVisible());
        QVERIFY(f.stop->isVisible());
        QCOMPARE(f.stop->caption(), QStringLiteral("START!"));
        QCOMPARE(f.stop->foreColor(), StoredColor(0x00A00000));
        QVERIFY(f.mass->isHidden());
        QVERIFY(f.name->isVisible());
        QCOMPARE(f.report->caption(), QStringLiteral(" pro uvedenou Ar doplňte název\r\n  prvku, jeho značku a "
                                                     "klikněte\r\n  na jeho umístění v tabulce."));
        QCOMPARE(f.report->backColor(), kYellow);
        QVERIFY(!f.coloursMenuEnabled());
        QVERIFY(f.asked() >= 11 && f.asked() <= 83);
        // The picture blocks every other mode, and cell clicks count nothing.
        f.item("mnuNazvy")->trigger();
        f.item("mnuOx")->trigger();
        QVERIFY(f.w->model().isCurrent(ModeId::TruthTest));
        QTest::mouseClick(f.cell(f.asked()), Qt::LeftButton);
        QCOMPARE(f.right->caption(), QStringLiteral("0"));
        QCOMPARE(f.c->engine().board()[f.asked()], CellState::Open);
    }

    // The series are those the position test's boxes include, whether or not that test was entered before.
    void seriesFollowThePositionTestsBoxes_data() {
        QTest::addColumn<bool>("visitPositionTest");
        QTest::addColumn<bool>("lanthanoids");
        QTest::addColumn<bool>("actinoids");
        QTest::newRow("never in the position test") << false << false << false;
        QTest::newRow("no box ticked") << true << false << false;
        QTest::newRow("lanthanoids") << true << true << false;
        QTest::newRow("actinoids") << true << false << true;
        QTest::newRow("both") << true << true << true;
    }
    void seriesFollowThePositionTestsBoxes() {
        QFETCH(bool, visitPositionTest);
        QFETCH(bool, lanthanoids);
        QFETCH(bool, actinoids);
        test::TestEnv env;
        auto w = env.makeWindow();
        if (visitPositionTest) {
            test::control<QAction>(w.get(), "mnuPoz")->trigger();
            if (lanthanoids) QTest::mouseClick(test::control<QCheckBox>(w.get(), "chbLant"), Qt::LeftButton);
            if (actinoids) QTest::mouseClick(test::control<QCheckBox>(w.get(), "chbAct"), Qt::LeftButton);
        }
        test::control<QAction>(w.get(), "mnuCT")->trigger();
        QVERIFY(w->model().isCurrent(ModeId::TruthTest));
        const StoredColor window = test::control<ClientArea>(w.get(), "klient")->backColor();
        for (int z = 1; z <= 109; ++z) {
            const bool shown = (z < 58 || (z > 71 && z < 90)) || (z <= 71 ? lanthanoids : actinoids);
            const test::TablePiece c = test::cell(w, z);
            QCOMPARE(c->backColor(), shown ? w->settings().cellBackground : window);
            QCOMPARE(c->border(), shown);
        }
        // The counters stand at this test's places on its first entry too.
        QCOMPARE(test::control<Label>(w.get(), "Dobre")->x(), px(1860));
        QCOMPARE(test::control<Label>(w.get(), "Spatne")->x(), px(2200));
    }

    void pictureUncoversTheQuestion() {
        Fixture f(false);
        const int t = f.asked();
        QTest::mouseClick(f.stop, Qt::LeftButton);  // its caption works as the picture does
        QVERIFY(!f.c->pictureVisible());
        QVERIFY(f.mass->isVisible());
        QCOMPARE(f.asked(), t);
        QCOMPARE(f.mass->caption(), numberText(elementRow(t)->atomicMass));
        QCOMPARE(f.w->model().lastElement().atomicMass, elementRow(t)->atomicMass);
        QCOMPARE(f.w->model().lastElement().protonNumber, t);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.name));
    }

    // A window of the program that opens over the test and closes gives the
    // focus back where it was: the name typed goes on in its box.
    void theAnswerKeepsItsFocus_data() {
        QTest::addColumn<QString>("between");
        QTest::newRow("Ctrl+S, saved") << "save";
        QTest::newRow("Ctrl+S, cancelled") << "cancel";
        QTest::newRow("F1, then Escape") << "help";
    }
    void theAnswerKeepsItsFocus() {
        QFETCH(QString, between);
        Fixture f;
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.name));
        typeText(QApplication::focusWidget(), QStringLiteral("Bis"));
        // The dialog is a modal window of its own that takes the activation, as the file dialog does.
        const QString file = QDir(f.env.dir.path()).filePath(QStringLiteral("tabulka.png"));
        f.w->findChild<TableExport*>()->setSaveDialog([&](QWidget* parent, const SaveChoice&, const QString&) {
            QDialog d(parent);
            QTimer::singleShot(0, &d, [&d] {
                if (QTest::qWaitForWindowActive(&d)) d.accept();
                else d.reject();
            });
            const bool shown = d.exec() == QDialog::Accepted;
            return shown && between == "save" ? SaveChoice{file, QString()} : SaveChoice{};
        });
        if (between == "help") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            QPointer<HelpWindow> help = f.w->findChild<HelpWindow*>();
            QVERIFY(help);
            help->activateWindow();
            QTRY_VERIFY(help->isActiveWindow());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!help);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        }
        // The window system gives the activation back to the table.
        f.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        QCOMPARE(QFile::exists(file), between == "save");
        QCoreApplication::processEvents();
        typeText(QApplication::focusWidget(), QStringLiteral("mut"));
        QCOMPARE(f.name->text(), QStringLiteral("Bismut"));
    }

    void inputChecks_data() {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("znacka");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("symbolAfter");
        QTest::addColumn<bool>("focusName");
        QTest::newRow("missing name") << "" << "Cl" << "\r\n  musíte zadat název prvku\r\n" << "Cl" << true;
        QTest::newRow("short name") << "Ch" << "Cl" << "\r\n  nejkratší název má 3 písmena\r\n" << "Cl" << true;
        QTest::newRow("missing symbol") << "Chlor" << "" << "\r\n  musíte zadat značku\r\n" << "" << false;
        QTest::newRow("symbol of three") << "Chlor" << "cLx" << "\r\n  značka má nejvýše 2 písmena\r\n" << "Cl"
                                         << false;
    }
    void inputChecks() {
        QFETCH(QString, nazev);
        QFETCH(QString, znacka);
        QFETCH(QString, report);
        QFETCH(QString, symbolAfter);
        QFETCH(bool, focusName);
        Fixture f;
        const int t = f.asked();
        f.answer(nazev, znacka, t);
        QCOMPARE(f.report->caption(), report);
        QCOMPARE(f.report->backColor(), kRed);
        QCOMPARE(f.symbol->text(), symbolAfter);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(focusName ? f.name : f.symbol));
        QCOMPARE(f.right->caption(), QStringLiteral("0"));
        QCOMPARE(f.wrong->caption(), QStringLiteral("0"));
        QCOMPARE(f.asked(), t);
    }

    void symbolCaseOnLeavingTheBox() {
        Fixture f;
        f.symbol->setFocus();
        QTest::keyClicks(f.symbol, QStringLiteral("cl"));
        f.name->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.symbol->text(), QStringLiteral("Cl"));
    }

    void rightAnswer() {
        Fixture f;
        const int t = f.asked();
        f.rightAnswer();
        QCOMPARE(f.right->caption(), QStringLiteral("1"));
        QCOMPARE(f.cell(t)->backColor(), kGreen);
        QCOMPARE(f.cell(t)->foreColor(), f.settings().symbolColor);
        QCOMPARE(f.cell(t)->toolTip(), QLatin1Char(' ') + f.w->cells().czechTooltip(t) + QLatin1Char(' '));
        QVERIFY(f.report->caption().isEmpty());
        QCOMPARE(f.report->backColor(), f.client()->backColor());
        QVERIFY(std::abs(f.asked() - t) >= 4);
        QVERIFY(f.name->text().isEmpty() && f.symbol->text().isEmpty());
    }

    void wrongPlaceAloneLeavesNoReport() {
        Fixture f;
        const int t = f.asked();
        f.wrongAnswer();
        QCOMPARE(f.cell(t)->backColor(), kRed);
        QCOMPARE(f.wrong->caption(), QStringLiteral("1"));
        QVERIFY(f.report->caption().isEmpty());
        QVERIFY(f.env.boxes.isEmpty());
    }

    void wrongNameIsReported() {
        Fixture f;
        const int t = f.asked();
        const QString ar = f.mass->caption();
        f.answer(QStringLiteral("Xenonium"), elementSymbol(t), t);
        QCOMPARE(f.report->caption(), QStringLiteral(" Ar ") + ar + QStringLiteral("   [") + elementName(t).toLower() +
                                          QStringLiteral(" - ") + elementSymbol(t) +
                                          QStringLiteral("]\r\n  nesprávně:   xenonium\r\n"));
        QCOMPARE(f.report->backColor(), kRed);
    }

    void leftOutCellIsImpossible() {
        Fixture f;
        const int t = f.asked();
        f.answer(elementName(t), elementSymbol(t), 62);
        QCOMPARE(f.env.boxes.size(), 1);
        QCOMPARE(f.env.boxes[0].text, QStringLiteral(" Tak tenthle to přece být nemůže! "));
        QCOMPARE(f.env.boxes[0].style, int(QMessageBox::Critical));
        QCOMPARE(f.wrong->caption(), QStringLiteral("1"));
    }

    void twoWrongLose() {
        Fixture f;
        f.wrongAnswer();
        f.wrongAnswer();
        QCOMPARE(f.client()->backColor(), kRed);
        QVERIFY(f.c->pictureVisible());
        QVERIFY(f.stop->isVisible());
        QCOMPARE(f.stop->caption(), QStringLiteral("STOP!"));
        QCOMPARE(f.stop->foreColor(), StoredColor(0x000000FF));
        QVERIFY(f.name->isHidden() && f.symbol->isHidden() && f.mass->isHidden());
        QCOMPARE(f.report->backColor(), kRed);
        // Left-out cells take the new window colour.
        QCOMPARE(f.cell(60)->backColor(), kRed);
        // Nothing counts now, and no mode can be entered.
        QTest::mouseClick(f.cell(f.asked()), Qt::LeftButton);
        QCOMPARE(f.wrong->caption(), QStringLiteral("2"));
        f.item("mnuPoz")->trigger();
        QVERIFY(f.w->model().isCurrent(ModeId::TruthTest));
        // The picture starts a new game on the window colour.
        QTest::mouseClick(f.picture, Qt::LeftButton);
        QCOMPARE(f.client()->backColor(), f.settings().windowBackground);
        QCOMPARE(f.wrong->caption(), QStringLiteral("0"));
        QVERIFY(f.mass->isVisible());
        QVERIFY(!f.c->pictureVisible());
        for (int z = 1; z <= 83; ++z)
            if (z < 58 || z > 71) QCOMPARE(f.cell(z)->backColor(), f.settings().cellBackground);
    }

    // A picture saved during the win animation holds none of its frames.
    void picturesLeaveTheWinAnimationOut() {
        Fixture f;
        for (int k = 0; k < 7; ++k) f.rightAnswer();
        QVERIFY(f.timer->isActive());
        auto* ex = f.w->findChild<TableExport*>();
        QVERIFY(ex);
        const QImage first = QImage::fromData(ex->render(ImageType::Png));
        const int frame = f.phase();
        test::tick(f.timer);
        QVERIFY(f.phase() != frame);
        QCOMPARE(QImage::fromData(ex->render(ImageType::Png)), first);
        QVERIFY(f.picture->hasFrame());
    }

    void sevenRightWinWithAnimation() {
        Fixture f;
        for (int k = 0; k < 7; ++k) f.rightAnswer();
        QCOMPARE(f.client()->backColor(), kGreen);
        QVERIFY(f.c->pictureVisible());
        QVERIFY(f.stop->isHidden());
        QVERIFY(f.timer->isActive());
        QCOMPARE(f.timer->interval(), 70);
        QVERIFY(f.picture->hasFrame());
        QCOMPARE(f.phase(), 6);
        QList<int> frames;
        for (int k = 0; k < 8; ++k) {
            test::tick(f.timer);
            frames << f.phase();
        }
        QCOMPARE(frames, (QList<int>{5, 4, 3, 2, 1, 0, 6, 5}));
        for (int k = 0; k < 7; ++k) QCOMPARE(f.c->atomFrame(k).deviceIndependentSize().toSize(), QSize(32, 28));
        // Moving over the background keeps it going; cell clicks count nothing.
        test::hover(f.client(), QPoint(3, 340));
        QVERIFY(f.timer->isActive());
        QTest::mouseClick(f.cell(f.asked()), Qt::LeftButton);
        QCOMPARE(f.right->caption(), QStringLiteral("7"));
        QTest::mouseClick(f.picture, Qt::LeftButton);
        QVERIFY(!f.timer->isActive());
        QVERIFY(!f.picture->hasFrame());
        QCOMPARE(f.client()->backColor(), f.settings().windowBackground);
        QCOMPARE(f.right->caption(), QStringLiteral("0"));
    }

    void leavingRestoresEveryCell() {
        Fixture f;
        f.rightAnswer();
        f.wrongAnswer();
        f.item("mnuNazvy")->trigger();
        QVERIFY(f.w->model().isCurrent(ModeId::Names));
        QVERIFY(!f.w->model().isCurrent(ModeId::TruthTest));
        QCOMPARE(f.asked(), 0);
        QCOMPARE(f.client()->backColor(), f.settings().windowBackground);
        QCOMPARE(f.right->caption(), QStringLiteral("0"));
        QCOMPARE(f.wrong->caption(), QStringLiteral("0"));
        QVERIFY(f.right->isHidden() && f.report->isHidden() && f.mass->isHidden());
        QVERIFY(!f.c->pictureVisible());
        QVERIFY(f.coloursMenuEnabled());
        for (int z = 1; z <= 109; ++z) {
            QCOMPARE(f.cell(z)->foreColor(), f.settings().symbolColor);
            QCOMPARE(f.cell(z)->backColor(), z == f.w->model().selectedCell() ? f.settings().selectedCell : f.settings().cellBackground);
            QCOMPARE(f.cell(z)->toolTip(), f.w->cells().czechTooltip(z));
            QVERIFY(f.cell(z)->border());
        }
        // The question prepared on leaving waits for the position test.
        const int pending = f.w->model().lastAskedElement();
        f.item("mnuPoz")->trigger();
        QCOMPARE(f.asked(), pending);
    }

    void logIsNeverTouched() {
        Fixture f;
        f.item("mnuLog")->trigger();
        f.wrongAnswer();
        f.wrongAnswer();
        QVERIFY(!QFile::exists(logFilePath(f.w->services().dir)));
    }
};

VELORA_TEST_MAIN(TestTruthTestMode)
#include "tst_truthtestmode.moc"
