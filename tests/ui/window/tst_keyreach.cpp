// What the mouse does in the names, oxidation, properties and Mr modes, done
// from the keyboard: Tab and Shift+Tab move the focus through the mode's
// controls, Enter (and Space where it is no key of its own) presses the
// focused one, Ctrl+C copies a value; the window's own keys keep working.
#include "support/testenv.h"
#include "controls/accessible.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/textbox.h"

#include <QAction>
#include <QClipboard>

using namespace velora;

namespace {

QWidget* focused(MainWindow& w) { return QApplication::focusWidget() ? QApplication::focusWidget() : &w; }

void key(MainWindow& w, Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(focused(w), k, mods); }

// Tabs until the named control has the focus; fails after a whole round.
bool tabTo(MainWindow& w, const QString& name) {
    for (int n = 0; n < 60; ++n) {
        if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == name) return true;
        key(w, Qt::Key_Tab);
    }
    return false;
}

template <class T = QWidget>
T* child(MainWindow& w, const char* name) {
    return test::client(w)->findChild<T*>(QString::fromLatin1(name));
}

QString clipboard() { return QApplication::clipboard()->text(); }

}  // namespace

class TestKeyReach : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void valueBoxesCopy_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("copied");
        QTest::newRow("Enter on the Czech name") << "Text1" << int(Qt::Key_Return) << 0 << "Železo";
        QTest::newRow("Space on the Latin name") << "Text2" << int(Qt::Key_Space) << 0 << "Ferrum";
        QTest::newRow("Ctrl+C on the German name") << "Text4" << int(Qt::Key_C) << int(Qt::ControlModifier)
                                                   << "s Eisen";
        QTest::newRow("keypad Enter on the mass") << "Text6" << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                                  << "55,845";
        QTest::newRow("Ctrl+C on the electronegativity") << "Text7" << int(Qt::Key_C) << int(Qt::ControlModifier)
                                                         << "1,8";
    }

    void valueBoxesCopy() {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(QString, copied);
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(test::cell(w, 26), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), test::blank(w));
        QVERIFY(tabTo(*w, box));
        ::key(*w, Qt::Key(key), Qt::KeyboardModifiers(mods));
        QCOMPARE(clipboard(), copied);
        QVERIFY(test::panelFrame(w)->isVisible());
        QCOMPARE(test::panelBox(w)->text(), copied);
        // The copy did not change the element, and the focus stays for the next Tab.
        QCOMPARE(w->model().lastElement().protonNumber, qint16(26));
        QCOMPARE(QApplication::focusWidget()->objectName(), box);
    }

    void tabRunsDownTheValuesThenToThePanel() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(test::cell(w, 26), Qt::LeftButton);
        QVERIFY(tabTo(*w, "Text1"));
        QStringList seen;
        for (int n = 0; n < 7; ++n) {
            key(*w, Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        // The panel is hidden, so Tab skips it and comes round again.
        QCOMPARE(seen.mid(0, 6), QStringList({"Text2", "Text3", "Text4", "Text5", "Text6", "Text7"}));
        QVERIFY(tabTo(*w, "Text3"));
        key(*w, Qt::Key_Return);
        key(*w, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text2"));
        // With the panel shown, Tab reaches it after the last value; Enter
        // there empties the clipboard and hides the panel, as a click does.
        QVERIFY(tabTo(*w, "Text7"));
        key(*w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(test::panelBox(w)));
        key(*w, Qt::Key_Return);
        QVERIFY(clipboard().isEmpty());
        QVERIFY(!test::panelFrame(w)->isVisible());
        QVERIFY(!test::panelBox(w)->isVisible());
    }

    void windowKeysStillWorkOnAFocusedBox() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(test::cell(w, 1), Qt::LeftButton);
        QVERIFY(tabTo(*w, "Text5"));
        key(*w, Qt::Key_Down);
        QCOMPARE(w->model().lastElement().protonNumber, qint16(3));
        QTest::keyClick(focused(*w), 'f');
        QTest::keyClick(focused(*w), 'e');
        QCOMPARE(w->model().lastElement().protonNumber, qint16(26));
        QCOMPARE(test::panelBox(w)->text(), QStringLiteral("Najít: Fe"));
        // Tab types nothing: the search and its panel stay.
        key(*w, Qt::Key_Tab);
        QVERIFY(test::panelBox(w)->isVisible());
        QCOMPARE(test::panelBox(w)->text(), QStringLiteral("Najít: Fe"));
        QCOMPARE(w->model().lastElement().protonNumber, qint16(26));
    }

    // Typed symbols find the same whichever control has the focus: in the
    // Latin box "fe" shows iron there, and Space then copies it.
    void typedSymbolThenSpaceOnAValueBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("lookedUpBefore");
        QTest::addColumn<QString>("copied");
        QTest::newRow("Latin box at start") << "Text2" << false << "Ferrum";
        QTest::newRow("Latin box after hydrogen") << "Text2" << true << "Ferrum";
        QTest::newRow("English box after hydrogen") << "Text3" << true << "Iron";
        QTest::newRow("proton number box") << "Text5" << true << "26";
    }
    void typedSymbolThenSpaceOnAValueBox() {
        QFETCH(QString, box);
        QFETCH(bool, lookedUpBefore);
        QFETCH(QString, copied);
        test::TestEnv env;
        auto w = env.makeWindow();
        if (lookedUpBefore) QTest::mouseClick(test::cell(w, 1), Qt::LeftButton);
        QVERIFY(tabTo(*w, box));
        QTest::keyClick(focused(*w), 'f');
        QTest::keyClick(focused(*w), 'e');
        QCOMPARE(w->model().lastElement().protonNumber, qint16(26));
        QCOMPARE(test::panelBox(w)->text(), QStringLiteral("Najít: Fe"));
        key(*w, Qt::Key_Space);
        QCOMPARE(w->model().lastElement().protonNumber, qint16(26));
        QCOMPARE(clipboard(), copied);
        QVERIFY(test::panelFrame(w)->isVisible());
        QCOMPARE(test::panelBox(w)->text(), copied);
    }

    void tabDoesNotShowRutheniumAtStart() {
        test::TestEnv env;
        auto w = env.makeWindow();
        key(*w, Qt::Key_Tab);
        QCOMPARE(w->model().lastElement().protonNumber, qint16(0));
        // Any other key still does.
        key(*w, Qt::Key_Down);
        QCOMPARE(w->model().lastElement().protonNumber, qint16(44));
    }

    void oxidationButtons() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuOx")->trigger();
        QVERIFY(tabTo(*w, "Ox0"));
        key(*w, Qt::Key_Space);
        QCOMPARE(test::cell(w, 6)->backColor(), StoredColor(0x008080FF));  // carbon, –4
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Ox0"));
        for (int n = 1; n < 12; ++n) key(*w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Ox11"));
        key(*w, Qt::Key_Return);
        QCOMPARE(test::cell(w, 76)->backColor(), StoredColor(0x0080FF80));  // osmium, +8
        QCOMPARE(test::cell(w, 6)->backColor(), test::settings(w).cellBackground);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Ox11"));
    }

    void propertiesButtonsAndLegend() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuVl")->trigger();
        // From the top: the discovery button, then its legend.
        QVERIFY(tabTo(*w, "btnVl2"));
        key(*w, Qt::Key_Return);
        auto* before1800Legend = child<Label>(*w, "lblVl5");
        QVERIFY(before1800Legend->isVisible());
        key(*w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(before1800Legend));
        key(*w, Qt::Key_Space);
        QCOMPARE(test::cell(w, 2)->backColor(), StoredColor(0x00D0FFFF));  // helium, 1868
        QCOMPARE(test::cell(w, 26)->backColor(), before1800Legend->backColor());
        key(*w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lblVl6"));
        // On past the legend to the state button, which hides the legend.
        for (int n = 0; n < 4; ++n) key(*w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnVl0"));
        key(*w, Qt::Key_Return);
        QVERIFY(child<Label>(*w, "lblVl1")->isVisible());
        QVERIFY(!before1800Legend->isVisible());
        key(*w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnVl1"));
        // The state legend reacts to nothing and is no stop.
        for (int n = 0; n < 30; ++n) {
            key(*w, Qt::Key_Tab);
            QVERIFY(!QApplication::focusWidget()->objectName().startsWith(QStringLiteral("lblVl")));
        }
    }

    void mrButtons() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuMr")->trigger();
        auto* formulaLabel = child<Label>(*w, "Vzorec");
        QVERIFY(tabTo(*w, "Zn11"));
        key(*w, Qt::Key_Return);
        QCOMPARE(formulaLabel->caption(), QStringLiteral("("));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Zn11"));
        QTest::mouseClick(test::cell(w, 1), Qt::LeftButton);
        // Back to the focused button: Space is the formula's key, not a press.
        QVERIFY(tabTo(*w, "Zn12"));
        key(*w, Qt::Key_Space);
        QCOMPARE(formulaLabel->caption().count(QLatin1Char(')')), 0);
        key(*w, Qt::Key_Return);
        QVERIFY(formulaLabel->caption().endsWith(QLatin1Char(')')));
        // Digits typed while a button has the focus are the formula's digits.
        key(*w, Qt::Key_2);
        QVERIFY2(formulaLabel->caption().contains(QLatin1Char('2')), qPrintable(formulaLabel->caption()));
        QVERIFY(tabTo(*w, "MrCl"));
        key(*w, Qt::Key_Return);
        QCOMPARE(formulaLabel->caption(), QString());
        QCOMPARE(test::panelBox(w)->text(), QStringLiteral("0"));
        QVERIFY(env.boxes.isEmpty());
    }

    void clickStillLeavesTheFocusToTheSink() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::item(w, "mnuOx")->trigger();
        QTest::mouseClick(child(*w, "Ox3"), Qt::LeftButton);
        QVERIFY(isFocusSink(QApplication::focusWidget()));
        test::item(w, "mnuNazvy")->trigger();
        QTest::mouseClick(test::cell(w, 26), Qt::LeftButton);
        QTest::mouseClick(child(*w, "Text3"), Qt::LeftButton);
        QVERIFY(isFocusSink(QApplication::focusWidget()));
        QCOMPARE(clipboard(), QStringLiteral("Iron"));
    }
};

VELORA_TEST_MAIN(TestKeyReach)
#include "tst_keyreach.moc"
