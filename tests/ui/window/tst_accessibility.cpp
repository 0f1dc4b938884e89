// What assistive technology reads from the window: every control that shows
// something has a name and a fitting role in every mode, the values and
// counters are read as values, clickable labels can be pressed, and the focus
// sink stays out of sight.
#include "support/scenes.h"
#include "support/testenv.h"
#include "controls/accessible.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/textbox.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QCheckBox>
#include <QMenu>

using namespace velora;

namespace {

QStringList sceneNames() {
    return {"names with iron",     "configuration of thallium", "oxidation with a button",
            "oxidation with iron", "Mr with a formula",         "properties states",
            "properties radioactivity", "properties discovery", "position test",
            "moment of truth, picture", "moment of truth, question"};
}

QAccessibleInterface* iface(QWidget* wd) { return QAccessible::queryAccessibleInterface(wd); }

QAccessibleInterface* iface(const test::TablePiece& p) { return p.accessible(); }

QString text(QWidget* wd, QAccessible::Text t) { return iface(wd)->text(t); }
QString text(const test::TablePiece& p, QAccessible::Text t) { return iface(p)->text(t); }

// The object a reader gets for a control, or for a piece of the table, by its name;
// with what it shows.
struct Reached {
    QAccessibleInterface* a = nullptr;
    bool visible = false;
    QString caption;  // a label's or a piece's
};

Reached reach(MainWindow& w, const QString& name) {
    if (w.cells().pieceNamed(name) >= 0) {
        const test::TablePiece p = test::piece(w, name);
        return {p.accessible(), p.isVisible(), p.caption()};
    }
    QWidget* wd = test::client(w)->findChild<QWidget*>(name);
    if (!wd) return {};
    auto* l = qobject_cast<Label*>(wd);
    return {iface(wd), wd->isVisible(), l ? l->caption() : QString()};
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void everyShownControlIsNamed_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("today");
        for (const QString& s : sceneNames()) {
            QTest::newRow(s.toUtf8().constData()) << s << false;
            QTest::newRow((s + QStringLiteral(", today's table")).toUtf8().constData()) << s << true;
        }
    }

    void everyShownControlIsNamed() {
        QFETCH(QString, scene);
        QFETCH(bool, today);
        test::TestEnv env;
        auto w = env.makeWindow();
        if (today) test::item(w, "mnuTabulka2021")->trigger();
        test::goToScene(*w, scene);
        int checked = 0;
        for (QWidget* wd : test::client(w)->findChildren<QWidget*>()) {
            if (!wd->isVisible() || isFocusSink(wd)) continue;
            QAccessibleInterface* a = iface(wd);
            QVERIFY2(a, qPrintable(wd->objectName()));
            if (a->state().invisible) continue;
            ++checked;
            QVERIFY2(!a->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(QStringLiteral("%1 (%2) has no name").arg(wd->objectName(), wd->metaObject()->className())));
            // A role of its own, not the generic one of a bare widget.
            QVERIFY2(a->role() != QAccessible::Client, qPrintable(wd->objectName()));
        }
        TableView& view = w->cells();
        for (int i = 0; i < view.pieceCount(); ++i) {
            QAccessibleInterface* a = test::TablePiece{&view, i}.accessible();
            QVERIFY2(a, qPrintable(view.piece(i).name));
            if (a->state().invisible) continue;
            ++checked;
            QVERIFY2(!a->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(view.piece(i).name));
            QVERIFY2(a->role() == QAccessible::Button || a->role() == QAccessible::StaticText, qPrintable(view.piece(i).name));
        }
        // Every cell of the table, the 7 period and the labelled group captions at least.
        QCOMPARE(view.cellCount(), today ? 118 : 109);
        QVERIFY(checked > view.cellCount() + 7 + 10);
    }

    void controls_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");  // "*" for any; "…: *" for the name and the caption
        QTest::addColumn<QString>("description");  // "*" for any
        QTest::addColumn<QString>("value");        // "*" for any
        const int button = QAccessible::Button, text = QAccessible::StaticText, edit = QAccessible::EditableText;
        const QString any = QStringLiteral("*");
        QTest::newRow("cell of iron") << "names with iron" << "Z26" << button << "Fe"
                                      << "Železo, Fe, protonové číslo 26" << "";
        QTest::newRow("English name box") << "names with iron" << "Text3" << edit << "Anglický název" << any
                                          << "  Iron";
        QTest::newRow("mass box") << "names with iron" << "Text6" << edit << "Atomová relativní hmotnost" << any
                                  << "55,845";
        QTest::newRow("clipboard panel") << "names with iron" << "Text8" << edit << "Schránka" << any << "Iron";
        QTest::newRow("clipboard frame") << "names with iron" << "Frame" << text << "Schránka"
                                         << "Kliknutím zde se vymaže obsah schránky!" << "";
        QTest::newRow("Czech flag") << "names with iron" << "Czech" << int(QAccessible::Graphic) << "Český název"
                                    << "" << "";
        QTest::newRow("label Ar copies") << "names with iron" << "Data2" << button
                                         << "Atomová relativní hmotnost (IUPAC 1995)" << "" << "Ar";
        QTest::newRow("period") << "names with iron" << "Perioda4" << text << "Perioda 4" << "" << "4";
        QTest::newRow("halogens") << "names with iron" << "Skupina17" << text << "Skupina 17: VIIA" << "Halogeny" << any;
        QTest::newRow("lanthanides") << "names with iron" << "Popis1" << text << "Lanthanoidy"
                                     << "prvky následující za Lanthanem" << "";
        QTest::newRow("about box") << "names with iron" << "AboutBox" << button << "© 2026 autoři programu Velora"
                                   << "About" << "";
        QTest::newRow("proton number of thallium") << "configuration of thallium" << "Pr" << text
                                                   << "Protonové číslo: 81" << "" << "81";
        QTest::newRow("name of thallium") << "configuration of thallium" << "NazevCfg" << text << "Thallium:" << ""
                                          << "";
        QTest::newRow("oxidation button") << "oxidation with a button" << "Ox0" << button << "Oxidační číslo –4"
                                          << "" << "";
        QTest::newRow("oxidation numbers of iron") << "oxidation with iron" << "lblOx" << text
                                                   << "Oxidační čísla prvku: +2, +3"
                                                   << "v závorce neběžná oxidační čísla" << "+2, +3";
        QTest::newRow("bracket") << "Mr with a formula" << "Zn13" << button << "Levá hranatá závorka" << "" << "";
        QTest::newRow("digit") << "Mr with a formula" << "Zn7" << button << "7" << "" << "";
        QTest::newRow("clear") << "Mr with a formula" << "MrCl" << button << "Vymazat vzorec" << "" << "";
        QTest::newRow("formula") << "Mr with a formula" << "Vzorec" << text << "Vzorec: CuSO4" << "" << "CuSO4";
        QTest::newRow("state button") << "properties states" << "btnVl0" << button << "Skupenství" << "" << "";
        QTest::newRow("liquid legend") << "properties states" << "lblVl1" << text << any << any << "";
        QTest::newRow("discovery legend") << "properties discovery" << "lblVl9" << button << any
                                          << "zvýrazní prvky objevené v tomto období" << "";
        QTest::newRow("asked symbol") << "position test" << "TestP" << text << "Hledaný prvek: *"
                                      << "Značka prvku, který máte najít v tabulce" << any;
        QTest::newRow("right answers") << "position test" << "Dobre" << text << "správně: 0" << "správné odpovědi"
                                       << "0";
        QTest::newRow("wrong answers") << "position test" << "Spatne" << text << "špatně: 0" << "špatné odpovědi"
                                       << "0";
        QTest::newRow("lanthanides box") << "position test" << "chbLant" << int(QAccessible::CheckBox)
                                         << "včetně Lanthanoidů" << any << any;
        QTest::newRow("count box") << "position test" << "PocetPr" << edit << "počet zkoušených prvků" << any
                                   << "30";
        QTest::newRow("television") << "moment of truth, picture" << "CT_obr" << button << "pokračovat" << ""
                                    << "";
        QTest::newRow("name entry") << "moment of truth, question" << "CT_nazev" << edit << "vložte název prvku"
                                    << any << "";
        QTest::newRow("asked mass") << "moment of truth, question" << "CT_Ar" << text
                                    << "Atomová relativní hmotnost hledaného prvku: *"
                                    << "atomová relativní hmotnost (IUPAC 2001)" << any;
        QTest::newRow("report") << "moment of truth, question" << "CT_err" << text
                                << "Hlášení: pro uvedenou Ar doplňte název prvku, jeho značku a klikněte na jeho "
                                   "umístění v tabulce."
                                << any << "pro uvedenou Ar";
    }

    void controls() {
        QFETCH(QString, scene);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, value);
        test::TestEnv env;
        auto w = env.makeWindow();
        test::goToScene(*w, scene);
        const Reached r = reach(*w, control);
        QVERIFY(r.a);
        QVERIFY(r.visible);
        QCOMPARE(int(r.a->role()), role);
        const QString n = r.a->text(QAccessible::Name);
        if (name == "*") {
            QVERIFY(!n.isEmpty());
        } else if (name.endsWith(QLatin1String(": *"))) {
            // A name of its own, then what the label shows.
            QVERIFY(!r.caption.trimmed().isEmpty());
            QCOMPARE(n, name.chopped(1) + r.caption.simplified());
        } else {
            QCOMPARE(n, name);
        }
        if (description != "*") QCOMPARE(r.a->text(QAccessible::Description).trimmed(), description);
        const QString v = r.a->text(QAccessible::Value);
        if (value.isEmpty())
            QCOMPARE(v, QString());
        else if (value != "*")
            QVERIFY2(v.contains(value), qPrintable(v));
    }

    void nameFollowsTheCaption() {
        test::TestEnv env;
        auto w = env.makeWindow();
        w->setGroupSystem(GroupSystem::Iupac);
        QCOMPARE(text(test::group(w, 17), QAccessible::Value), QStringLiteral("17"));
        test::item(w, "mnuOx")->trigger();
        auto* lbl = test::client(w)->findChild<Label*>("lblOx");
        QTest::mouseClick(test::cell(w, 10), Qt::LeftButton);
        QCOMPARE(text(lbl, QAccessible::Value), QStringLiteral("– – –"));
        QTest::mouseClick(test::cell(w, 1), Qt::LeftButton);
        QCOMPARE(text(lbl, QAccessible::Value), QStringLiteral("–1, +1"));
        // A label whose name comes from its caption and tooltip.
        Label plain;
        plain.setToolTip(QStringLiteral(" nápověda "));
        QCOMPARE(text(&plain, QAccessible::Name), QStringLiteral("nápověda"));
        QCOMPARE(text(&plain, QAccessible::Description), QString());
        plain.setCaption(QStringLiteral("  Hg "));
        QCOMPARE(text(&plain, QAccessible::Name), QStringLiteral("Hg"));
        QCOMPARE(text(&plain, QAccessible::Description), QStringLiteral("nápověda"));
    }

    void textBoxIsNamedByItsTooltip() {
        TextBox t;
        t.setToolTip(QStringLiteral(" Send Email to Author "));
        QCOMPARE(text(&t, QAccessible::Name), QStringLiteral("Send Email to Author"));
        t.setToolTip(QStringLiteral(" jiný "));
        QCOMPARE(text(&t, QAccessible::Name), QStringLiteral("jiný"));
        TextBox named;
        named.setAccessibleName(QStringLiteral("Schránka"));
        named.setToolTip(QStringLiteral(" tip "));
        QCOMPARE(text(&named, QAccessible::Name), QStringLiteral("Schránka"));
    }

    void pressingThroughAccessibility() {
        test::TestEnv env;
        auto w = env.makeWindow();
        // A cell pressed by assistive technology is a click on it.
        QAccessibleActionInterface* a = iface(test::cell(w, 26))->actionInterface();
        QVERIFY(a);
        QVERIFY(a->actionNames().contains(QAccessibleActionInterface::pressAction()));
        a->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(test::client(w)->findChild<TextBox*>("Text1")->text(), QStringLiteral("  Železo  "));
        // A legend label of the discovery classes fades the other cells.
        test::item(w, "mnuVl")->trigger();
        auto* after1950Legend = test::client(w)->findChild<Label*>("lblVl9");
        iface(after1950Legend)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(test::cell(w, 1)->backColor(), StoredColor(0x00B0FFFF));
        QCOMPARE(test::cell(w, 109)->backColor(), after1950Legend->backColor());
        // The state legend reacts to nothing, so it offers no press.
        auto* liquidLegend = test::client(w)->findChild<Label*>("lblVl1");
        QVERIFY(!iface(liquidLegend)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // A button.
        test::item(w, "mnuOx")->trigger();
        auto* plus8 = test::client(w)->findChild<QWidget*>("Ox11");
        iface(plus8)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Qt presses a button the way a user sees it pressed: the click follows a moment later.
        QTRY_COMPARE(test::cell(w, 76)->backColor(), StoredColor(0x0080FF80));
    }

    // A reader reads a label's caption as its text, character by character,
    // and finds each character where it is drawn.
    void labelTextIsTheCaption() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QVERIFY(!iface(test::client(w)->findChild<QWidget*>("Czech"))->textInterface());  // a picture only

        test::goToScene(*w, "Mr with a formula");
        auto* formulaLabel = test::client(w)->findChild<Label*>("Vzorec");
        QAccessibleTextInterface* t = iface(formulaLabel)->textInterface();
        QVERIFY(t);
        QCOMPARE(t->characterCount(), 5);
        QCOMPARE(t->text(0, -1), QStringLiteral("CuSO4"));
        QCOMPARE(t->text(2, 4), QStringLiteral("SO"));
        const QRect place(formulaLabel->mapToGlobal(QPoint(0, 0)), formulaLabel->size());
        int right = place.left();
        for (int i = 0; i < 5; ++i) {
            const QRect r = t->characterRect(i);
            QVERIFY2(place.contains(r.center()), qPrintable(QString::number(i)));
            QVERIFY(r.left() >= right - 1);  // left to right
            right = r.right();
            QCOMPARE(t->offsetAtPoint(r.center()), i);
        }
        QVERIFY(place.right() - right <= 3);  // the formula stands at the right
        QCOMPARE(t->characterRect(5), QRect());
        QCOMPARE(t->offsetAtPoint(place.topLeft() + QPoint(1, 1)), -1);  // before the text
        QCOMPARE(t->offsetAtPoint(place.bottomRight() + QPoint(5, 5)), -1);

        // A message of three lines reads as three lines, each drawn below the last.
        test::goToScene(*w, "moment of truth, question");
        auto* err = test::client(w)->findChild<Label*>("CT_err");
        t = iface(err)->textInterface();
        QVERIFY(t);
        const QString text = t->text(0, t->characterCount());
        QCOMPARE(text.count(QLatin1Char('\n')), 2);
        QVERIFY(!text.contains(QLatin1Char('\r')));
        QVERIFY(iface(err)->state().multiLine);
        const int second = int(text.indexOf(QLatin1Char('\n'))) + 3;
        const int third = int(text.lastIndexOf(QLatin1Char('\n'))) + 3;
        QVERIFY(t->characterRect(second).top() >= t->characterRect(0).bottom());
        QVERIFY(t->characterRect(third).top() >= t->characterRect(second).bottom());
        QCOMPARE(t->offsetAtPoint(t->characterRect(third).center()), third);
    }

    // The boxes of the configuration say in words what their arrows draw.
    void orbitalBoxesAreNamedInWords() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuEln")->trigger();
        QTest::mouseClick(test::cell(w, 26), Qt::LeftButton);
        auto box = [&w](int n) { return test::client(w)->findChild<QWidget*>(QStringLiteral("Konf%1").arg(n)); };
        QStringList names;
        for (int n = 1; n <= 8; ++n) names << text(box(n), QAccessible::Name);
        QCOMPARE(names, (QStringList{"4s", "orbital 4s se dvěma elektrony", "3d", "orbital 3d se dvěma elektrony",
                                     "orbital 3d s jedním elektronem", "orbital 3d s jedním elektronem",
                                     "orbital 3d s jedním elektronem", "orbital 3d s jedním elektronem"}));
        // Palladium after iron: the empty 5s box, and no box keeps iron's words.
        QTest::mouseClick(test::cell(w, 46), Qt::LeftButton);
        QCOMPARE(text(box(2), QAccessible::Name), QStringLiteral("prázdný orbital 5s"));
        QCOMPARE(text(box(5), QAccessible::Name), QStringLiteral("orbital 4d se dvěma elektrony"));
        QCOMPARE(text(box(9), QAccessible::Name), QString());
        QVERIFY(iface(box(9))->state().invisible);
    }

    // The table view holds the keyboard: the cell an arrow or a typed symbol
    // moves to is its focused child, and the selected one.
    void theCurrentCellHasTheFocus_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("heard");
        QTest::newRow("Right from Fe") << "right" << "Co";
        QTest::newRow("Down from Fe") << "down" << "Ru";
        QTest::newRow("typed c then a") << "ca" << "Ca";
        QTest::newRow("Left twice") << "left left" << "Cr";
    }
    void theCurrentCellHasTheFocus() {
        QFETCH(QString, keys);
        QFETCH(QString, heard);
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(test::cell(w, 26), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&w->cells()));
        QVERIFY(isFocusSink(QApplication::focusWidget()));
        for (const QString& k : keys.split(u' ')) {
            QWidget* to = QApplication::focusWidget();
            if (k == "right") QTest::keyClick(to, Qt::Key_Right);
            else if (k == "left") QTest::keyClick(to, Qt::Key_Left);
            else if (k == "down") QTest::keyClick(to, Qt::Key_Down);
            else QTest::keyClicks(to, k);
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&w->cells()));
        // The events a reader hears are checked over AT-SPI (tst_atspi).
        // Asked, the view says which cell has the focus.
        QAccessibleInterface* view = iface(&w->cells());
        QVERIFY(view->focusChild());
        QCOMPARE(view->focusChild()->text(QAccessible::Name), heard);
        QVERIFY(view->focusChild()->state().focused);
        QVERIFY(view->focusChild()->state().selected);
        QVERIFY(!iface(test::cell(w, 26))->state().focused);
    }

    // A cell of today's table that the 2001 table lacks is no current cell
    // once the 2001 table is shown: the view has no focused child then.
    void theCurrentCellOfTheOtherTable() {
        test::TestEnv env;
        auto w = env.makeWindow();
        w->showEdition(TableEdition::Current);
        QTest::mouseClick(test::cell(w, 115), Qt::LeftButton);
        test::blank(w)->setFocus(Qt::OtherFocusReason);
        QCOMPARE(w->cells().currentCell(), 115);
        QVERIFY(iface(&w->cells())->focusChild());
        QCOMPARE(iface(&w->cells())->focusChild()->text(QAccessible::Name), QStringLiteral("Mc"));
        w->showEdition(TableEdition::Y2001);
        QCOMPARE(w->cells().currentCell(), 0);
        QVERIFY(!iface(&w->cells())->focusChild() || iface(&w->cells())->focusChild()->object() == &w->cells());
    }
};

VELORA_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
