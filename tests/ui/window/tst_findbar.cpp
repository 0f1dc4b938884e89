// The find field of the window, driven with real key and mouse events: what
// it finds, what Enter and Escape do in each mode, that the window's own key
// handlers never see what is typed into it, where it lies, and what
// assistive technology reads from it.
#include "support/scenes.h"
#include "support/testenv.h"
#include "find/findbar.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/textbox.h"

#include <QAccessible>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

using namespace velora;

namespace {

QWidget* focus(MainWindow& w) { return QApplication::focusWidget() ? QApplication::focusWidget() : &w; }

// Every key goes where the keyboard sends it: to the control that has the focus.
void key(MainWindow& w, Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(focus(w), k, mods); }

// Types text as a keyboard does, letters outside Latin-1 included.
void type(MainWindow& w, const QString& text) {
    for (QChar c : text) {
        const int k = c.isLetter() ? c.toUpper().unicode() : c.unicode();
        QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier, QString(c));
        QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier, QString(c));
        QWidget* to = focus(w);
        QApplication::sendEvent(to, &down);
        QApplication::sendEvent(focus(w), &up);
    }
}

FindBar* bar(MainWindow& w) { return test::client(w)->findChild<FindBar*>(); }

FindBar* openFind(MainWindow& w) {
    key(w, Qt::Key_F, Qt::ControlModifier);
    return bar(w);
}

QString listText(FindBar* b) {
    QStringList rows;
    for (int i = 0; i < b->list()->count(); ++i) rows << b->list()->item(i)->text();
    return rows.join(QLatin1Char('|'));
}

QList<int> selectedCells(const MainWindow& w) {
    QList<int> out;
    for (int z = 1; z <= 109; ++z)
        if (test::cell(w, z)->backColor() == test::settings(w).selectedCell) out << z;
    return out;
}

TextBox* box(MainWindow& w, int k) { return test::client(w)->findChild<TextBox*>(QStringLiteral("Text%1").arg(k)); }

QString formula(MainWindow& w) { return test::client(w)->findChild<Label*>(QStringLiteral("Vzorec"))->caption(); }

}  // namespace

class TestFindBar : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void enterShowsTheElement_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("z");
        QTest::newRow("Czech without diacritics") << "zelezo" << 26;
        QTest::newRow("Czech in capitals") << "KYSLÍK" << 8;
        QTest::newRow("Czech capitals with háček") << "ŽELEZO" << 26;
        QTest::newRow("Latin") << "ferrum" << 26;
        QTest::newRow("English") << "Gold" << 79;
        QTest::newRow("German") << "eisen" << 26;
        QTest::newRow("symbol") << "Hg" << 80;
        QTest::newRow("prefix") << "wolfr" << 74;
        QTest::newRow("one letter") << "c" << 6;
        QTest::newRow("proton number") << "26" << 26;
        QTest::newRow("proton number of one digit") << "8" << 8;
        QTest::newRow("a letter missing") << "zelzo" << 26;
        QTest::newRow("two letters swapped") << "kylsík" << 8;
        QTest::newRow("a letter wrong, in capitals") << "ŽELEZA" << 26;
        QTest::newRow("two letters off") << "alumnum" << 13;
    }

    void enterShowsTheElement() {
        QFETCH(QString, query);
        QFETCH(int, z);
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(test::cell(w, 1), Qt::LeftButton);  // hydrogen selected before
        FindBar* b = openFind(*w);
        QVERIFY(b && b->isVisible());
        QCOMPARE(QApplication::focusWidget(), b->field());
        type(*w, query);
        QCOMPARE(b->field()->text(), query);
        QCOMPARE(b->list()->item(0)->text(), NameSearch::label(z));
        // Nothing happens in the table while the user types.
        QCOMPARE(selectedCells(*w), QList<int>{1});
        QVERIFY(!test::panelFrame(w)->isVisible());
        key(*w, Qt::Key_Return);
        QVERIFY(!b->isVisible());
        QCOMPARE(selectedCells(*w), QList<int>{z});
        QCOMPARE(box(*w, 1)->text(), test::czechName(w, z));
        QCOMPARE(w->model().lastElement().protonNumber, z);
        // The focus is back where it was, on the window's focus sink.
        QCOMPARE(QApplication::focusWidget(), test::blank(w));
    }

    void escapeChangesNothing_data() {
        QTest::addColumn<bool>("elementShown");
        QTest::newRow("right after start") << false;
        QTest::newRow("iron shown") << true;
    }

    void escapeChangesNothing() {
        QFETCH(bool, elementShown);
        test::TestEnv env;
        auto w = env.makeWindow();
        if (elementShown) QTest::mouseClick(test::cell(w, 26), Qt::LeftButton);
        const QList<int> before = selectedCells(*w);
        const int proton = w->model().lastElement().protonNumber;
        FindBar* b = openFind(*w);
        type(*w, QStringLiteral("co"));
        key(*w, Qt::Key_Escape);
        QVERIFY(!b->isVisible());
        // Neither the typed letters (find by symbol) nor the release of
        // Escape (which, right after start, would show ruthenium) reached the table.
        QCOMPARE(selectedCells(*w), before);
        QCOMPARE(w->model().lastElement().protonNumber, proton);
        QVERIFY(!test::panelFrame(w)->isVisible());
        QCOMPARE(QApplication::focusWidget(), test::blank(w));
        // Opened again, the field is empty.
        openFind(*w);
        QVERIFY(b->field()->text().isEmpty());
        QVERIFY(!b->list()->isVisible());
    }

    void mrModeAddsTheElement() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuMr")->trigger();
        QTest::mouseClick(test::cell(w, 1), Qt::LeftButton);
        QCOMPARE(formula(*w), QStringLiteral("H"));
        openFind(*w);
        // A digit and Backspace are the formula's keys outside the field: here they only edit the query.
        type(*w, QStringLiteral("kysl2"));
        QCOMPARE(formula(*w), QStringLiteral("H"));
        key(*w, Qt::Key_Backspace);
        type(*w, QStringLiteral("ik"));
        QCOMPARE(formula(*w), QStringLiteral("H"));
        key(*w, Qt::Key_Return);
        QCOMPARE(formula(*w), QStringLiteral("HO"));
        // A second time raises the count, as a second click does.
        openFind(*w);
        type(*w, QStringLiteral("oxygen"));
        key(*w, Qt::Key_Enter);
        QCOMPARE(formula(*w), QStringLiteral("HO2"));
        QCOMPARE(test::panelBox(w)->text(), QLocale().toString(1.00794 + 2 * 15.9994, 'f', 6));
    }

    void otherModesDoWhatAClickDoes() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuOx")->trigger();
        openFind(*w);
        type(*w, QStringLiteral("mangan"));
        key(*w, Qt::Key_Return);
        QCOMPARE(selectedCells(*w), QList<int>{25});
        QCOMPARE(test::client(w)->findChild<Label*>(QStringLiteral("lblOx"))->caption(), QStringLiteral(" +2, +3, +4, +7  (+6)"));

        test::item(w, "mnuEln")->trigger();
        openFind(*w);
        type(*w, QStringLiteral("thallium"));
        key(*w, Qt::Key_Return);
        QCOMPARE(test::client(w)->findChild<Label*>(QStringLiteral("NazevCfg"))->caption(), QStringLiteral("Thallium:"));
    }

    void notOfferedInTheTests_data() {
        QTest::addColumn<QString>("scene");
        QTest::newRow("position test") << "position test";
        QTest::newRow("moment of truth, picture") << "moment of truth, picture";
        QTest::newRow("moment of truth, question") << "moment of truth, question";
    }

    void notOfferedInTheTests() {
        QFETCH(QString, scene);
        test::TestEnv env;
        auto w = env.makeWindow();
        // Made and closed before the test, so that it is there to refuse.
        FindBar* b = openFind(*w);
        QVERIFY(b && b->isVisible());
        key(*w, Qt::Key_Escape);
        QAction* item = test::item(w, "mnuNajit");
        QVERIFY(item->isEnabled());
        test::goToScene(*w, scene);
        QVERIFY(!item->isEnabled());
        QWidget* before = QApplication::focusWidget();
        QCOMPARE(openFind(*w), b);
        QVERIFY(!b->isVisible());
        QCOMPARE(QApplication::focusWidget(), before);
        QVERIFY(!b->open());
        // Nor through the menu.
        item->trigger();
        QVERIFY(!b->isVisible());
        // After the test it is offered again (the start picture of the moment of truth holds the mode until clicked).
        if (scene == QLatin1String("moment of truth, picture")) {
            auto* picture = test::client(w)->findChild<QWidget*>(QStringLiteral("CT_obr"));
            QTest::mouseClick(picture, Qt::LeftButton, {}, test::centre(picture));
        }
        test::item(w, "mnuNazvy")->trigger();
        QVERIFY(!test::item(w, "mnuNazvy")->isEnabled());
        QVERIFY(item->isEnabled());
    }

    // Start-up does not build the field; the first Ctrl+F builds and opens it, later ones reuse it.
    void madeOnFirstUse() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QVERIFY(!bar(*w));
        FindBar* b = openFind(*w);
        QVERIFY(b);
        QVERIFY(b->isVisible());
        QCOMPARE(QApplication::focusWidget(), b->field());
        type(*w, QStringLiteral("zlato"));
        key(*w, Qt::Key_Return);
        QCOMPARE(w->model().lastElement().protonNumber, 79);
        QCOMPARE(openFind(*w), b);
        QCOMPARE(test::client(*w)->findChildren<FindBar*>().size(), 1);
    }

    // A test entered while the field is open closes it, and Enter no longer answers.
    void closesWhenATestBegins() {
        test::TestEnv env;
        auto w = env.makeWindow();
        FindBar* b = openFind(*w);
        type(*w, QStringLiteral("fe"));
        test::item(w, "mnuPoz")->trigger();
        QVERIFY(!b->isVisible());
        const int asked = w->model().askedElement();
        key(*w, Qt::Key_Return);
        QCOMPARE(w->model().askedElement(), asked);
        QCOMPARE(test::label(w, "Dobre")->caption(), QStringLiteral("0"));
        QCOMPARE(test::label(w, "Spatne")->caption(), QStringLiteral("0"));
        // Back in the names mode it is offered again.
        test::item(w, "mnuNazvy")->trigger();
        QVERIFY(openFind(*w)->isVisible());
    }

    void arrowsAndMouseChooseInTheList() {
        test::TestEnv env;
        auto w = env.makeWindow();
        FindBar* b = openFind(*w);
        type(*w, QStringLiteral("ka"));
        // Cadmium and californium begin so in Czech; potassium (Kalium) only in Latin, after them.
        QVERIFY(listText(b).startsWith(QStringLiteral("Kadmium — Cd|Kalifornium — Cf|")));
        QVERIFY(listText(b).indexOf(QStringLiteral("Draslík — K")) > 0);
        key(*w, Qt::Key_Down);
        QCOMPARE(b->marked(), 98);
        key(*w, Qt::Key_Up);
        key(*w, Qt::Key_Up);  // stays on the first
        QCOMPARE(b->marked(), 48);
        key(*w, Qt::Key_Down);
        key(*w, Qt::Key_Return);
        QCOMPARE(selectedCells(*w), QList<int>{98});

        openFind(*w);
        type(*w, QStringLiteral("zl"));
        QListWidget* l = b->list();
        QCOMPARE(l->item(0)->text(), QStringLiteral("Zlato — Au"));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
        QVERIFY(!b->isVisible());
        QCOMPARE(selectedCells(*w), QList<int>{79});
    }

    void nothingFound() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(test::cell(w, 26), Qt::LeftButton);
        FindBar* b = openFind(*w);
        type(*w, QStringLiteral("xyz"));
        QCOMPARE(listText(b), QStringLiteral("nic nenalezeno"));
        QCOMPARE(b->marked(), 0);
        key(*w, Qt::Key_Return);
        // Enter with nothing found leaves the field open and the table as it was.
        QVERIFY(b->isVisible());
        QCOMPARE(selectedCells(*w), QList<int>{26});
    }

    // Today's table forgives a typo in its own names too.
    void typoInTodaysTable() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuTabulka2021")->trigger();
        FindBar* b = openFind(*w);
        type(*w, QStringLiteral("oganeson"));
        QCOMPARE(b->list()->item(0)->text(), NameSearch::label(118, TableEdition::Current));
        key(*w, Qt::Key_Return);
        QVERIFY(!b->isVisible());
        QCOMPARE(w->model().lastElement().protonNumber, 118);
    }

    void ctrlFAgainSelectsTheQuery() {
        test::TestEnv env;
        auto w = env.makeWindow();
        FindBar* b = openFind(*w);
        type(*w, QStringLiteral("fe"));
        openFind(*w);
        type(*w, QStringLiteral("o"));
        QCOMPARE(b->field()->text(), QStringLiteral("o"));
    }

    void aClickElsewhereClosesIt() {
        test::TestEnv env;
        auto w = env.makeWindow();
        FindBar* b = openFind(*w);
        type(*w, QStringLiteral("fe"));
        QTest::mouseClick(test::client(w), Qt::LeftButton, {}, QPoint(5, test::client(w)->height() - 5));
        QVERIFY(!b->isVisible());
        QVERIFY(selectedCells(*w).isEmpty());
    }

    // However long the list, the field and its list cover no cell, where no
    // box of the mode's values stands in their way.
    void coversNoCell_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("longList");
        for (const char* scene : {"configuration of thallium", "oxidation with a button", "properties states"}) {
            QTest::addRow("%s, empty", scene) << scene << "" << false;
            QTest::addRow("%s, a long list", scene) << scene << "a" << true;
            QTest::addRow("%s, nothing found", scene) << scene << "qq" << false;
        }
    }

    void coversNoCell() {
        QFETCH(QString, scene);
        QFETCH(QString, query);
        QFETCH(bool, longList);
        test::TestEnv env;
        auto w = env.makeWindow();
        test::goToScene(*w, scene);
        FindBar* b = openFind(*w);
        type(*w, query);
        if (longList) {
            // More matches than rows shown: the list scrolls instead of growing over the table.
            QVERIFY(b->list()->count() > 5);
            QVERIFY(b->list()->verticalScrollBar()->maximum() > 0);
            QVERIFY(b->list()->height() >= 3 * b->list()->sizeHintForRow(0));
        }
        const QRect r = b->geometry();
        QVERIFY(test::client(w)->rect().contains(r));
        for (int z = 1; z <= 109; ++z)
            QVERIFY2(!r.intersects(test::cell(w, z)->geometry()), qPrintable(elementSymbol(z)));
        // The field shows the whole query and a few letters more.
        QVERIFY(b->field()->width() > b->field()->fontMetrics().horizontalAdvance(QStringLiteral("Praseodym — Pr")));
    }

    // The boxes the chosen element fills stay in sight: the names mode's
    // values and the Mr formula. The field itself still covers no cell.
    void keepsTheValuesInSight_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("boxes");
        const QStringList names{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};
        for (const char* q : {"", "a", "26", "qq"}) {
            QTest::addRow("names, '%s'", q) << "names with iron" << q << names;
            QTest::addRow("Mr, '%s'", q) << "Mr with a formula" << q << QStringList{"Vzorec"};
        }
    }

    void keepsTheValuesInSight() {
        QFETCH(QString, scene);
        QFETCH(QString, query);
        QFETCH(QStringList, boxes);
        test::TestEnv env;
        auto w = env.makeWindow();
        test::goToScene(*w, scene);
        FindBar* b = openFind(*w);
        QVERIFY(b && b->isVisible());
        type(*w, query);
        const QRect r = b->geometry();
        QVERIFY(test::client(w)->rect().contains(r));
        for (const QString& name : boxes) {
            auto* box = test::client(w)->findChild<QWidget*>(name);
            QVERIFY(box && box->isVisible());
            QVERIFY2(!r.intersects(box->geometry()), qPrintable(name));
        }
        const QRect field(b->field()->mapTo(test::client(w), QPoint()), b->field()->size());
        for (int z = 1; z <= 109; ++z)
            QVERIFY2(!field.intersects(test::cell(w, z)->geometry()), qPrintable(elementSymbol(z)));
        if (!query.isEmpty()) QVERIFY(b->list()->isVisible());
        if (query == QLatin1String("a")) QVERIFY(b->list()->height() >= 3 * b->list()->sizeHintForRow(0));
        // Still the field of the find: Enter shows the first match.
        if (query == QLatin1String("26")) {
            key(*w, Qt::Key_Return);
            QCOMPARE(w->model().lastElement().protonNumber, 26);
        }
    }

    void assistiveTechnologyReadsIt() {
        test::TestEnv env;
        auto w = env.makeWindow();
        FindBar* b = openFind(*w);
        type(*w, QStringLiteral("zel"));
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(b);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Hledání prvku"));
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(b->field());
        QCOMPARE(field->role(), QAccessible::EditableText);
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Najít prvek"));
        QVERIFY(field->state().focused);
        QCOMPARE(field->text(QAccessible::Value), QStringLiteral("zel"));
        // The visible caption is tied to the field as its label.
        const auto labels = field->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Najít:"));

        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(b->list());
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Nalezené prvky"));
        QVERIFY(list->childCount() >= 1);
        QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("Železo — Fe"));

        // The marked match is the selected item of the list.
        b->field()->selectAll();
        type(*w, QStringLiteral("ka"));
        key(*w, Qt::Key_Down);
        QVERIFY(!list->child(0)->state().selected);
        QVERIFY(list->child(1)->state().selected);
        QCOMPARE(list->child(1)->text(QAccessible::Name), QStringLiteral("Kalifornium — Cf"));
    }
};

VELORA_TEST_MAIN(TestFindBar)
#include "tst_findbar.moc"
