// The choice between the 2001 table and today's, as a user makes it in
// "Nastavení > Tabulka": the cells 110 to 118 come and go in every mode, the
// lookups, the find field, the tests and the worksheet follow the table
// chosen, and the settings file keeps the choice.
#include "support/tools.h"
#include "support/testenv.h"
#include "support/window.h"

#include "catalogue.h"
#include "properties.h"
#include "settingsfile.h"
#include "modes/positiontestmode.h"
#include "modes/truthtestmode.h"
#include "window/findbar.h"
#include "window/worksheet.h"
#include "modes/testcontrols.h"
#include "controls/colors.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace velora;

namespace {

// Alt+S opens "Nastavení", T its "Tabulka", then 2 or S chooses the table.
void chooseFromMenu(MainWindow* w, TableEdition e) {
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QTRY_VERIFY(w->isActiveWindow());
    QTest::keyClick(w, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), test::menu(w, "mnuOptions"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_T);
    QTRY_COMPARE(QApplication::activePopupWidget(), test::menu(w, "mnuTabulka"));
    QTest::keyClick(QApplication::activePopupWidget(), e == TableEdition::Current ? Qt::Key_S : Qt::Key_2);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

int accessibleChildCount(MainWindow* w) {
    QAccessibleInterface* v = QAccessible::queryAccessibleInterface(&w->cells());
    return v ? v->childCount() : -1;
}

using test::runTool;

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestTableEdition : public QObject {
    Q_OBJECT
private slots:
    void cellsFollowTheChoiceInEveryMode_data() {
        QTest::addColumn<QString>("mode");
        for (const char* m : {"mnuNazvy", "mnuEln", "mnuOx", "mnuMr", "mnuVl"}) QTest::newRow(m) << QString::fromLatin1(m);
    }
    void cellsFollowTheChoiceInEveryMode() {
        QFETCH(QString, mode);
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, mode.toLatin1().constData())->trigger();
        const Mode* before = w->current();
        QVERIFY(before);
        const int children2001 = accessibleChildCount(w.get());
        QCOMPARE(w->cells().pieceNamed(QStringLiteral("Z110")), -1);

        chooseFromMenu(w.get(), TableEdition::Current);
        if (QTest::currentTestFailed()) return;
        QVERIFY(test::item(w, "mnuTabulka2021")->isChecked());
        QVERIFY(!test::item(w, "mnuTabulka2001")->isChecked());
        QCOMPARE(w->cells().cellCount(), 118);
        QCOMPARE(accessibleChildCount(w.get()), children2001 + 9);
        for (int z = 110; z <= 118; ++z) {
            const test::TablePiece c = test::cell(w, z);
            QCOMPARE(c.caption(), elementSymbol(z, TableEdition::Current));
            QVERIFY(c.accessible());
            QVERIFY2(c.accessible()->text(QAccessible::Description).contains(elementName(z, TableEdition::Current)),
                     qPrintable(c.accessible()->text(QAccessible::Description)));
            // In the seventh period under platinum to radon.
            QCOMPARE(c.geometry().top(), test::cell(w, 87).geometry().top());
            QCOMPARE(c.geometry().left(), test::cell(w, z - 32).geometry().left());
        }
        // The labels after the cells are still themselves for assistive technology.
        QCOMPARE(test::group(w, 18).accessible()->text(QAccessible::Name).left(10), QStringLiteral("Skupina 18"));
        // The mode stays and shows itself on the new cells.
        QCOMPARE(w->current(), before);
        QVERIFY(test::indicatorVisible(w, before->id()));
        // Where the period label lights its row, it lights the new cells too.
        test::hover(test::period(w, 7));
        if (mode == QLatin1String("mnuNazvy")) QTRY_COMPARE(test::cell(w, 87).backColor(), test::settings(w).litCell);
        QCOMPARE(test::cell(w, 118).backColor(), test::cell(w, 87).backColor());
        QCOMPARE(test::cell(w, 113).backColor(), test::cell(w, 87).backColor());
        test::hover(test::group(w, 17));
        if (mode == QLatin1String("mnuNazvy")) QTRY_COMPARE(test::cell(w, 85).backColor(), test::settings(w).litCell);
        QCOMPARE(test::cell(w, 117).backColor(), test::cell(w, 85).backColor());
        if (mode == QLatin1String("mnuNazvy")) QCOMPARE(test::cell(w, 118).backColor(), test::settings(w).cellBackground);

        chooseFromMenu(w.get(), TableEdition::Y2001);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(w->cells().cellCount(), 109);
        QCOMPARE(w->cells().pieceNamed(QStringLiteral("Z110")), -1);
        QCOMPARE(accessibleChildCount(w.get()), children2001);
        QCOMPARE(w->current(), before);
    }

    void oganessonLookedUpInTheNamesMode() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuNazvy")->trigger();
        chooseFromMenu(w.get(), TableEdition::Current);
        if (QTest::currentTestFailed()) return;
        QTest::mouseClick(test::cell(w, 118), Qt::LeftButton);
        auto text = [&](int k) { return test::control<TextBox>(w.get(), QStringLiteral("Text%1").arg(k))->text().trimmed(); };
        QCOMPARE(text(1), QStringLiteral("Oganesson"));
        QCOMPARE(text(2), QStringLiteral("Oganesson"));
        QCOMPARE(text(3), QStringLiteral("Oganesson"));
        QVERIFY2(text(4).endsWith(QStringLiteral("Oganesson")), qPrintable(text(4)));
        QCOMPARE(text(5), QStringLiteral("118"));
        QCOMPARE(text(6), QStringLiteral("294"));
        // The arrow keys walk today's table: left of Og is Ts.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTRY_COMPARE(w->model().lastElement().protonNumber, 117);
        QCOMPARE(text(1), QStringLiteral("Tennessin"));
        // Back in the 2001 table the boxes no longer show an element it lacks.
        chooseFromMenu(w.get(), TableEdition::Y2001);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(w->model().lastElement().protonNumber, 0);
        QCOMPARE(w->model().selectedCell(), 0);
        QCOMPARE(text(1), QStringLiteral("Český název"));
        QCOMPARE(text(2), QStringLiteral("Latinský název"));
        for (int k = 5; k <= 7; ++k) QVERIFY2(text(k).isEmpty(), qPrintable(text(k)));
        QTest::mouseClick(test::cell(w, 109), Qt::LeftButton);
        QCOMPARE(text(2), QStringLiteral("Meitnerium"));
    }

    void mrTakesTheMassOfTodaysTable() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuMr")->trigger();
        chooseFromMenu(w.get(), TableEdition::Current);
        if (QTest::currentTestFailed()) return;
        QTest::mouseClick(test::cell(w, 118), Qt::LeftButton);
        QCOMPARE(w->model().lastElement().atomicMass, 294.0);
        QVERIFY2(test::cell(w, 118).toolTip().contains(QStringLiteral("294")), qPrintable(test::cell(w, 118).toolTip()));
        // An element whose weight IUPAC has changed since 2001 weighs as in the table shown.
        int changed = 0;
        for (int z = 1; z <= ElementCount && !changed; ++z)
            if (elementRow(z)->atomicMass != elementRow(z, TableEdition::Current)->atomicMass) changed = z;
        QVERIFY(changed);
        QTest::mouseClick(test::cell(w, changed), Qt::LeftButton);
        QCOMPARE(w->model().lastElement().atomicMass, elementRow(changed, TableEdition::Current)->atomicMass);
        chooseFromMenu(w.get(), TableEdition::Y2001);
        if (QTest::currentTestFailed()) return;
        QTest::mouseClick(test::cell(w, changed), Qt::LeftButton);
        QCOMPARE(w->model().lastElement().atomicMass, elementRow(changed)->atomicMass);
    }

    void findBarFindsTodaysNames_data() {
        QTest::addColumn<bool>("today");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("found");
        QTest::newRow("oganesson, today") << true << QStringLiteral("oganesson") << 118;
        QTest::newRow("Ts, today") << true << QStringLiteral("Ts") << 117;
        QTest::newRow("tennessine, today") << true << QStringLiteral("tennessine") << 117;
        QTest::newRow("oganesson, 2001") << false << QStringLiteral("oganesson") << 0;
        QTest::newRow("Mt, 2001") << false << QStringLiteral("Mt") << 109;
    }
    void findBarFindsTodaysNames() {
        QFETCH(bool, today);
        QFETCH(QString, typed);
        QFETCH(int, found);
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuNazvy")->trigger();
        if (today) chooseFromMenu(w.get(), TableEdition::Current);
        if (QTest::currentTestFailed()) return;
        QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
        FindBar* bar = w->findChild<FindBar*>();
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible());
        QTest::keyClicks(bar->field(), typed);
        QCOMPARE(bar->marked(), found);
        if (!found) return;
        QTest::keyClick(bar->field(), Qt::Key_Return);
        QTRY_COMPARE(w->model().lastElement().protonNumber, found);
    }

    void choiceSurvivesARestart() {
        test::TestEnv env;
        const QString path = env.dir.filePath(settingsfile::fileName());
        {
            auto w = env.makeWindow();
            chooseFromMenu(w.get(), TableEdition::Current);
            if (QTest::currentTestFailed()) return;
            w->close();
        }
        QVERIFY(fileBytes(path).endsWith("Tabulka: 2021\r\n") || fileBytes(path).contains("Tabulka: 2021\r\n"));
        {
            auto w = env.makeWindow();
            QVERIFY(test::item(w, "mnuTabulka2021")->isChecked());
            QCOMPARE(w->cells().cellCount(), 118);
            QCOMPARE(test::cell(w, 118).caption(), QStringLiteral("Og"));
            chooseFromMenu(w.get(), TableEdition::Y2001);
            if (QTest::currentTestFailed()) return;
            w->close();
        }
        QVERIFY(!fileBytes(path).contains("Tabulka"));
        auto w = env.makeWindow();
        QVERIFY(test::item(w, "mnuTabulka2001")->isChecked());
        QCOMPARE(w->cells().cellCount(), 109);
    }

    void unknownValueReadsAsTheDefault_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("1999") << QByteArray("Tabulka: 1999\r\n");
        QTest::newRow("empty") << QByteArray("Tabulka: \r\n");
        QTest::newRow("huge") << QByteArray("Tabulka: ") + QByteArray(100000, '9') + "\r\n";
    }
    void unknownValueReadsAsTheDefault() {
        QFETCH(QByteArray, line);
        test::TestEnv env;
        const QString path = env.dir.filePath(settingsfile::fileName());
        const QByteArray written = settingsfile::compose(Settings{});
        env.writeFile(settingsfile::fileName(), written + line);
        auto w = env.makeWindow();
        QVERIFY(test::item(w, "mnuTabulka2001")->isChecked());
        QCOMPARE(w->cells().cellCount(), 109);
        w->close();
        QVERIFY(!fileBytes(path).contains("Tabulka"));
    }

    void defaultFileStaysByteForByte() {
        test::TestEnv env;
        const QString path = env.dir.filePath(settingsfile::fileName());
        {
            auto w = env.makeWindow();
            w->close();
        }
        const QByteArray first = fileBytes(path);
        QVERIFY(!first.isEmpty());
        QVERIFY(!first.contains("Tabulka"));
        {
            auto w = env.makeWindow();
            w->close();
        }
        QCOMPARE(fileBytes(path), first);
    }

    void choiceDisabledDuringATest_data() {
        QTest::addColumn<QString>("test");
        QTest::newRow("position test") << QStringLiteral("mnuPoz");
        QTest::newRow("moment of truth") << QStringLiteral("mnuCT");
    }
    void choiceDisabledDuringATest() {
        QFETCH(QString, test);
        test::TestEnv env;
        auto w = env.makeWindow();
        chooseFromMenu(w.get(), TableEdition::Current);
        if (QTest::currentTestFailed()) return;
        test::item(w, test.toLatin1().constData())->trigger();
        const bool truth = test == QLatin1String("mnuCT");
        // The moment of truth starts on a click on its picture.
        if (truth) QTest::mouseClick(test::control<QWidget>(w.get(), QStringLiteral("CT_obr")), Qt::LeftButton);
        const TableEdition engine = truth ? qobject_cast<TruthTestMode*>(w->current())->engine().edition()
                                          : qobject_cast<PositionTestMode*>(w->current())->engine().edition();
        QCOMPARE(engine, TableEdition::Current);
        QVERIFY(!test::item(w, "mnuTabulka2021")->isEnabled());
        QVERIFY(!test::item(w, "mnuTabulka2001")->isEnabled());
        QVERIFY(!test::menu(w, "mnuTabulka")->menuAction()->isEnabled());
        test::item(w, "mnuTabulka2001")->trigger();
        QCOMPARE(w->cells().cellCount(), 118);
        QVERIFY(test::item(w, "mnuTabulka2021")->isChecked());
        test::item(w, "mnuNazvy")->trigger();
        QVERIFY(w->model().isCurrent(ModeId::Names));
        QVERIFY(test::item(w, "mnuTabulka2001")->isEnabled());
        QVERIFY(test::menu(w, "mnuTabulka")->menuAction()->isEnabled());
    }

    void positionTestAsksTheChosenTable_data() {
        QTest::addColumn<bool>("today");
        QTest::addColumn<bool>("actinoids");
        QTest::addColumn<int>("asked");
        QTest::newRow("today") << true << true << 118;
        QTest::newRow("2001") << false << true << 109;
        // Today's actinoid box leaves out everything after actinium, Nh to Og too.
        QTest::newRow("today, no actinoids") << true << false << 89;
    }
    void positionTestAsksTheChosenTable() {
        QFETCH(bool, today);
        QFETCH(bool, actinoids);
        QFETCH(int, asked);
        test::TestEnv env;
        // The first question draws 29; then every draw comes from the top of the table.
        env.randomValues = {0.5, 0.9999};
        auto w = env.makeWindow();
        if (today) chooseFromMenu(w.get(), TableEdition::Current);
        if (QTest::currentTestFailed()) return;
        test::item(w, "mnuPoz")->trigger();
        auto* mode = qobject_cast<PositionTestMode*>(w->current());
        QVERIFY(mode);
        QCOMPARE(mode->engine().edition(), today ? TableEdition::Current : TableEdition::Y2001);
        auto* box = test::control<CheckBox>(w.get(), QStringLiteral("chbAct"));
        QCOMPARE(box->toolTip().contains(QStringLiteral("až Oganesson")), today);
        if (box->isChecked() != actinoids) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QCOMPARE(box->isChecked(), actinoids);
        QCOMPARE(mode->engine().asked(), 29);
        QTest::mouseClick(test::cell(w, 29), Qt::LeftButton);
        if (actinoids) {
            QCOMPARE(mode->engine().asked(), asked);
            QCOMPARE(test::label(w, "TestP")->caption().trimmed(), elementSymbol(asked, mode->engine().edition()));
        } else {
            // The draws from the top miss; the direct choice takes the last that fits.
            QVERIFY2(mode->engine().asked() <= asked, qPrintable(QString::number(mode->engine().asked())));
        }
    }

    void worksheetOfTodaysTable_data() {
        QTest::addColumn<bool>("today");
        QTest::newRow("today") << true;
        QTest::newRow("2001") << false;
    }
    void worksheetOfTodaysTable() {
        QFETCH(bool, today);
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuNazvy")->trigger();
        if (today) chooseFromMenu(w.get(), TableEdition::Current);
        if (QTest::currentTestFailed()) return;
        const WorksheetContent c = w->worksheetContent();
        QCOMPARE(c.edition, today ? TableEdition::Current : TableEdition::Y2001);
        const QString path = env.dir.filePath(QStringLiteral("list.pdf"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(renderWorksheet(ImageType::Pdf, c, WorksheetKind::WithSymbols, QDate(2026, 12, 25)));
        }
        const QStringList words =
            runTool("pdftotext", {path, QStringLiteral("-")}).split(QRegularExpression(QStringLiteral("\\s+")));
        QVERIFY(words.contains(QStringLiteral("Mt")));
        for (const char* s : {"Ds", "Nh", "Ts", "Og"}) QCOMPARE(words.contains(QString::fromLatin1(s)), today);
        // The states' sheet has the unknown state in its legend and colours in today's table.
        test::item(w, "mnuVl")->trigger();
        QTest::mouseClick(test::control<QWidget>(w.get(), QStringLiteral("btnVl0")), Qt::LeftButton);
        const WorksheetContent states = w->worksheetContent();
        QStringList legend;
        for (const WorksheetLegendEntry& l : states.legend) legend << l.caption;
        QCOMPARE(legend.contains(QStringLiteral("neznámé")), today);
        QVERIFY(states.cellFill);
        if (today) QCOMPARE(*states.cellFill(113), toQColor(propertyColor(0, 113, TableEdition::Current)));
    }

    void propertiesShowTheUnknownState() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuVl")->trigger();
        chooseFromMenu(w.get(), TableEdition::Current);
        if (QTest::currentTestFailed()) return;
        QTest::mouseClick(test::control<QWidget>(w.get(), QStringLiteral("btnVl0")), Qt::LeftButton);
        Label* unknown = test::label(w, "lblVl10");
        QVERIFY(unknown->isVisible());
        QCOMPARE(unknown->caption(), QStringLiteral("neznámé"));
        for (int z : {1, 80, 109, 110, 118})
            QCOMPARE(test::cell(w, z).backColor(), propertyColor(0, z, TableEdition::Current));
        chooseFromMenu(w.get(), TableEdition::Y2001);
        if (QTest::currentTestFailed()) return;
        QTest::mouseClick(test::control<QWidget>(w.get(), QStringLiteral("btnVl0")), Qt::LeftButton);
        QVERIFY(!unknown->isVisible());
        QCOMPARE(test::cell(w, 109).backColor(), propertyColor(0, 109));
    }

    void noticeAndLegendClearOfTheCells_data() {
        QTest::addColumn<bool>("today");
        QTest::addColumn<QString>("zoom");
        QTest::newRow("today") << true << QString();
        QTest::newRow("2001") << false << QString();
        QTest::newRow("today at 125 %") << true << QStringLiteral("mnuZoom125");
    }
    void noticeAndLegendClearOfTheCells() {
        QFETCH(bool, today);
        QFETCH(QString, zoom);
        test::TestEnv env;
        auto w = env.makeWindow();
        if (!zoom.isEmpty()) test::item(w, zoom.toLatin1().constData())->trigger();
        test::item(w, "mnuVl")->trigger();
        QCOMPARE(test::cell(w, 1).width() > 30, !zoom.isEmpty());
        if (today) chooseFromMenu(w.get(), TableEdition::Current);
        if (QTest::currentTestFailed()) return;
        QTest::mouseClick(test::control<QWidget>(w.get(), QStringLiteral("btnVl0")), Qt::LeftButton);
        QList<QWidget*> shown{test::label(w, "AboutBox")};
        for (int k = 0; k <= UnknownStateLabel; ++k)
            if (Label* l = test::label(w, QStringLiteral("lblVl%1").arg(k).toLatin1().constData()); l->isVisible()) shown << l;
        QCOMPARE(shown.size(), today ? 5 : 4);
        // The notice stands in the band between the seventh period and the lanthanoids.
        if (today) {
            QVERIFY(test::label(w, "AboutBox")->geometry().top() >= test::cell(w, 118).geometry().bottom());
            QVERIFY(test::label(w, "AboutBox")->geometry().bottom() < test::cell(w, 71).geometry().top());
        }
        for (QWidget* c : shown) {
            for (int z = 1; z <= w->cells().cellCount(); ++z)
                QVERIFY2(!c->geometry().intersects(test::cell(w, z).geometry()),
                         qPrintable(c->objectName() + QStringLiteral(" over Z%1").arg(z)));
            for (QWidget* other : shown)
                if (other != c) QVERIFY2(!c->geometry().intersects(other->geometry()), qPrintable(c->objectName()));
        }
    }

    void typedSymbolAndConfigurationOfTodaysElements_data() {
        QTest::addColumn<bool>("today");
        QTest::newRow("today") << true;
        QTest::newRow("2001") << false;
    }
    void typedSymbolAndConfigurationOfTodaysElements() {
        QFETCH(bool, today);
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuEln")->trigger();
        if (today) chooseFromMenu(w.get(), TableEdition::Current);
        if (QTest::currentTestFailed()) return;
        QTest::mouseClick(test::cell(w, 26), Qt::LeftButton);
        QCOMPARE(w->model().lastElement().protonNumber, 26);
        // Typing a symbol chooses its cell; Ts is no symbol in the 2001 table.
        for (QChar c : QStringLiteral("Ts")) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QCOMPARE(w->model().lastElement().protonNumber, today ? 117 : 26);
        if (!today) return;
        QCOMPARE(test::label(w, "NazevCfg")->caption(), QStringLiteral("Tennessin:"));
        QTest::mouseClick(test::cell(w, 118), Qt::LeftButton);
        QCOMPARE(test::label(w, "NazevCfg")->caption(), QStringLiteral("Oganesson:"));
    }

    void oxidationShowsNoNumberBeyondMeitnerium() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuOx")->trigger();
        chooseFromMenu(w.get(), TableEdition::Current);
        if (QTest::currentTestFailed()) return;
        Label* numbers = test::label(w, "lblOx");
        QTest::mouseClick(test::cell(w, 26), Qt::LeftButton);
        QVERIFY(numbers->caption().contains(QStringLiteral("+3")));
        for (int z = 110; z <= 118; ++z) {
            QTest::mouseClick(test::cell(w, z), Qt::LeftButton);
            QCOMPARE(w->model().lastElement().protonNumber, z);
            QVERIFY2(!numbers->caption().contains(QRegularExpression(QStringLiteral("\\d"))), qPrintable(numbers->caption()));
            QCOMPARE(test::cell(w, z).backColor(), test::settings(w).selectedCell);
        }
    }
};

VELORA_TEST_MAIN(TestTableEdition)
#include "tst_tableedition.moc"
