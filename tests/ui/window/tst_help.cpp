// The help window: F1 opens it over the real window, it is not modal, keeps
// nothing between openings and closes with Escape; its document is whole
// (pictures, links) and lists every key the window answers to.
#include "support/testenv.h"
#include "help/helpwindow.h"
#include "controls/label.h"
#include "catalogue.h"
#include "formula.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>

using namespace velora;

namespace {

QWidget* focus(QWidget& w) { return QApplication::focusWidget() ? QApplication::focusWidget() : &w; }

HelpWindow* helpOf(MainWindow& w) { return w.findChild<HelpWindow*>(); }

HelpWindow* pressF1(MainWindow& w) {
    QTest::keyClick(focus(w), Qt::Key_F1);
    return helpOf(w);
}

QString documentSource() {
    QFile f(QStringLiteral(":/help/napoveda.html"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A key as the help's key table writes it.
QString helpForm(const QKeySequence& k) {
    QString s = k.toString(QKeySequence::PortableText);
    const bool keypad = s.contains(QStringLiteral("Num+"));
    s.remove(QStringLiteral("Num+"));
    if (s == QStringLiteral("+") || s.endsWith(QStringLiteral("++")))
        s = s.chopped(1) + QStringLiteral("plus");
    else if (s == QStringLiteral("-") || s.endsWith(QStringLiteral("+-")))
        s = s.chopped(1) + QStringLiteral("minus");
    if (keypad && s.endsWith(QStringLiteral("plus"))) s = QStringLiteral("plus na numerické klávesnici");
    return s;
}

}  // namespace

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void f1OpensTheHelp() {
        test::TestEnv env;
        auto w = env.makeWindow();
        HelpWindow* h = pressF1(*w);
        QVERIFY(h);
        QVERIFY(h->isVisible());
        QCOMPARE(h->windowTitle(), QStringLiteral("Nápověda"));
        QVERIFY(h->isWindow());
        // Not modal: the table still takes clicks while the help is open.
        QVERIFY(!h->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QTest::mouseClick(test::cell(w, 26), Qt::LeftButton);
        QCOMPARE(w->model().lastElement().protonNumber, 26);
        // The document itself, not an empty page.
        const QString text = h->browser()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Klávesnice")));
        QVERIFY(text.contains(QStringLiteral("Ordaxo.ini")));
        QVERIFY(text.contains(QStringLiteral("hodina pravdy")));
        // A second F1 raises the same window.
        QTest::keyClick(w.get(), Qt::Key_F1);
        QCOMPARE(w->findChildren<HelpWindow*>().size(), 1);
    }

    // The release of F1 lands on the table, which takes any key released
    // right after start as a move to ruthenium; it must not.
    void f1ChangesNothingInTheTable() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::keyClick(test::blank(w), Qt::Key_F1);
        QVERIFY(helpOf(*w));
        QCOMPARE(w->model().lastElement().protonNumber, 0);
    }

    void escapeClosesAndNothingIsKept() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QPointer<HelpWindow> h = pressF1(*w);
        QVERIFY(QTest::qWaitForWindowActive(h));
        QTRY_COMPARE(QApplication::focusWidget(), h->browser());
        QScrollBar* bar = h->browser()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QTest::keyClick(h->browser(), Qt::Key_Escape);
        QVERIFY(!h || !h->isVisible());
        QTRY_VERIFY(!h);  // deleted, with its scroll position
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        HelpWindow* again = pressF1(*w);
        QVERIFY(again);
        QCOMPARE(again->browser()->verticalScrollBar()->value(), 0);
        // The window's settings file is not touched by the help.
        QVERIFY(!QFile::exists(env.dir.filePath(QStringLiteral("Ordaxo.ini"))));
    }

    void closesWithTheWindow() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QPointer<HelpWindow> h = pressF1(*w);
        w.reset();
        QVERIFY(!h);
    }

    void picturesAndLinksAreWhole() {
        const QString html = documentSource();
        QVERIFY(!html.isEmpty());
        static const QRegularExpression img(QStringLiteral("<img src=\"([^\"]+)\"[^>]*alt=\"([^\"]+)\""));
        int pictures = 0;
        qint64 bytes = 0;
        for (const auto& m : img.globalMatch(html)) {
            const QString path = QStringLiteral(":/help/") + m.captured(1);
            QImage im(path);
            QVERIFY2(!im.isNull(), qPrintable(path));
            // Small enough to read beside the text, large enough to see the controls.
            QVERIFY2(im.width() >= 300 && im.width() <= 620, qPrintable(path));
            bytes += QFile(path).size();
            ++pictures;
        }
        // One picture of each mode and of the two tests, and one of the find field; each with a text for those who cannot see it.
        QCOMPARE(pictures, 8);
        QCOMPARE(html.count(QStringLiteral("<img ")), pictures);
        QVERIFY2(bytes < 400 * 1024, qPrintable(QString::number(bytes)));
        static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
        int links = 0;
        for (const auto& m : link.globalMatch(html)) {
            QVERIFY2(html.contains(QStringLiteral("name=\"%1\"").arg(m.captured(1))), qPrintable(m.captured(1)));
            ++links;
        }
        QVERIFY(links >= 10);
    }

    // The menu "Nápověda" beside "O autorovi", by its access keys as a
    // keyboard user opens it: each item does what it says, and nothing
    // changes in the table.
    void theHelpMenuByKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opens");
        QTest::newRow("Nápověda") << int(Qt::Key_N) << "help";
        QTest::newRow("Najít prvek…") << int(Qt::Key_J) << "find";
        QTest::newRow("Klávesové zkratky") << int(Qt::Key_K) << "keys";
    }

    void theHelpMenuByKeys() {
        QFETCH(int, key);
        QFETCH(QString, opens);
        test::TestEnv env;
        auto w = env.makeWindow();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QMenuBar* bar = w->menuBar();
        const QList<QAction*> top = bar->actions();
        QMenu* menu = test::menu(w, "mnuNapoveda");
        QVERIFY(menu);
        // Beside "O autorovi", last on the bar.
        QCOMPARE(top.indexOf(menu->menuAction()), top.indexOf(test::item(w, "mnuAutor")) + 1);
        QCOMPARE(top.last(), menu->menuAction());
        // Its access key is none of the bar's others, its items' keys differ from each other.
        QSet<QChar> barKeys, itemKeys;
        for (QAction* a : top) {
            const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0, qPrintable(a->text()));
            QVERIFY2(!barKeys.contains(a->text().at(amp + 1).toLower()), qPrintable(a->text()));
            barKeys.insert(a->text().at(amp + 1).toLower());
        }
        for (QAction* a : menu->actions()) {
            const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0, qPrintable(a->text()));
            QVERIFY2(!itemKeys.contains(a->text().at(amp + 1).toLower()), qPrintable(a->text()));
            itemKeys.insert(a->text().at(amp + 1).toLower());
        }
        QCOMPARE(itemKeys.size(), 3);

        QTest::keyClick(focus(*w), Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key(key));
        QTRY_VERIFY(!menu->isVisible());
        if (opens == QLatin1String("find")) {
            auto* bar = test::client(w)->findChild<QWidget*>(QStringLiteral("FindBar"));
            QTRY_VERIFY(bar && bar->isVisible());
            QVERIFY(!helpOf(*w));
        } else {
            HelpWindow* h = nullptr;
            QTRY_VERIFY((h = helpOf(*w)) && h->isVisible());
            QTextBrowser* b = h->browser();
            QScrollBar* scroll = b->verticalScrollBar();
            if (opens == QLatin1String("help")) {
                QCOMPARE(scroll->value(), 0);
            } else {
                // The table of keys at the top of the view: its heading is the first line shown.
                QTRY_VERIFY(scroll->value() > 0);
                const QTextCursor at = b->cursorForPosition(QPoint(4, 4));
                QVERIFY2(at.block().text().contains(QStringLiteral("Klávesnice")), qPrintable(at.block().text()));
            }
        }
        // The key's release reached nothing of the table (a release after start would show ruthenium).
        QCOMPARE(w->model().lastElement().protonNumber, 0);
        QVERIFY(env.boxes.isEmpty());
    }

    // The help's text grows with the window's zoom, when it opens and while it is open.
    void theTextFollowsTheZoom() {
        test::TestEnv env;
        auto w = env.makeWindow();
        HelpWindow plain;
        const double base = plain.browser()->font().pointSizeF();
        QVERIFY(base > 0);
        // The largest level the test's screen holds.
        int asked = 0;
        QAction* level = nullptr;
        for (int p : {300, 250, 200, 175, 150, 125})
            if (!level && test::item(w, qPrintable(QStringLiteral("mnuZoom%1").arg(p)))->isEnabled()) {
                asked = p;
                level = test::item(w, qPrintable(QStringLiteral("mnuZoom%1").arg(p)));
            }
        QVERIFY(level);
        level->trigger();
        HelpWindow* h = pressF1(*w);
        QVERIFY(h);
        QCOMPARE(h->browser()->font().pointSizeF(), base * asked / 100.0);
        const int lineZoomed = h->browser()->fontMetrics().height();
        QTest::keyClick(focus(*w), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(h->browser()->font().pointSizeF(), base);
        QVERIFY(h->browser()->fontMetrics().height() < lineZoomed);
    }

    // To assistive technology the help is a document: its text reads by
    // words and lines, its links are followed when pressed, its pictures are
    // named by their text alternatives.
    void assistiveTechnologyReadsADocument() {
        test::TestEnv env;
        auto w = env.makeWindow();
        HelpWindow* h = pressF1(*w);
        QVERIFY(h);
        QAccessibleInterface* doc = QAccessible::queryAccessibleInterface(h->browser());
        QVERIFY(doc);
        QCOMPARE(doc->role(), QAccessible::Document);
        QCOMPARE(doc->text(QAccessible::Name), QStringLiteral("Text nápovědy"));
        QVERIFY(doc->state().readOnly);
        QAccessibleTextInterface* text = doc->textInterface();
        QVERIFY(text);
        const QString all = text->text(0, text->characterCount());
        QCOMPARE(all.section(QLatin1Char('\n'), 0, 0).trimmed(), QStringLiteral("Velora – nápověda"));
        QVERIFY(all.contains(QStringLiteral("Ordaxo.ini")));
        int start = -1, end = -1;
        QCOMPARE(text->textAtOffset(2, QAccessible::WordBoundary, &start, &end), QStringLiteral("Velora"));
        QCOMPARE(start, 0);
        QCOMPARE(text->textAtOffset(2, QAccessible::ParagraphBoundary, &start, &end).trimmed(),
                 QStringLiteral("Velora – nápověda"));
        QVERIFY(!text->textAfterOffset(2, QAccessible::LineBoundary, &start, &end).isEmpty());
        QVERIFY2(start > 2, qPrintable(QStringLiteral("%1..%2").arg(start).arg(end)));

        QMap<QString, QAccessibleInterface*> links;
        QStringList pictures;
        for (int i = 0; i < doc->childCount(); ++i) {
            QAccessibleInterface* c = doc->child(i);
            QVERIFY(c);
            QCOMPARE(c->parent(), doc);
            QCOMPARE(doc->indexOfChild(c), i);
            if (c->role() == QAccessible::Link) {
                QVERIFY(c->actionInterface());
                QCOMPARE(c->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
                links.insert(c->text(QAccessible::Name), c);
            } else if (c->role() == QAccessible::Graphic) {
                pictures << c->text(QAccessible::Name);
            }
        }
        for (const char* name : {"Názvy prvků", "Hledání prvku", "Pro učitele", "Klávesnice"})
            QVERIFY2(links.contains(QString::fromUtf8(name)), name);
        // Each picture by the alt of its <img>, in the order of the text.
        static const QRegularExpression alt(QStringLiteral("<img [^>]*alt=\"([^\"]+)\""));
        QStringList alts;
        for (const auto& m : alt.globalMatch(documentSource())) alts << m.captured(1);
        QCOMPARE(alts.size(), 8);
        QCOMPARE(pictures, alts);
        // Pressing a link follows it: the table of keys comes into view.
        QScrollBar* scroll = h->browser()->verticalScrollBar();
        QCOMPARE(scroll->value(), 0);
        // The contents at the top are in view, the pictures further down are not.
        QVERIFY(!links.value(QStringLiteral("Klávesnice"))->state().offscreen);
        QVERIFY(doc->child(doc->childCount() - 1)->state().offscreen);
        links.value(QStringLiteral("Klávesnice"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(scroll->value() > 0);
        const QTextCursor at = h->browser()->cursorForPosition(QPoint(4, 4));
        QVERIFY2(at.block().text().contains(QStringLiteral("Klávesnice")), qPrintable(at.block().text()));
        // The contents went out of view above.
        QVERIFY(links.value(QStringLiteral("Klávesnice"))->state().offscreen);
    }

    // Each key the window answers to stands in the key table, so the help
    // cannot fall behind a new shortcut.
    // The help's hydrate example gives the Mr each table computes: the
    // 2001 weights and today's CIAAW 2021 ones.
    void hydrateExampleGivesEachTablesMr_data() {
        QTest::addColumn<TableEdition>("edition");
        QTest::addColumn<QString>("said");
        QTest::newRow("2001") << TableEdition::Y2001 << "CuSO4*5H2O dá Mr 249,685";
        QTest::newRow("today") << TableEdition::Current << "CIAAW 2021 249,677)";
    }
    void hydrateExampleGivesEachTablesMr() {
        QFETCH(TableEdition, edition);
        QFETCH(QString, said);
        FormulaEngine f;
        auto add = [&](int z) {
            const ElementRow* r = elementRow(z, edition);
            return f.addElement(z, QString::fromUtf8(r->symbol), r->atomicMass);
        };
        add(29), add(16);
        for (int i = 0; i < 4; ++i) add(8);
        f.keyStar();
        f.keyDigit(5);
        add(1), add(1);
        const FormulaEngine::Output out = add(8);
        QVERIFY(out.result);
        // The help rounds to three decimals what the Schránka shows with six.
        const QString mr = out.result->left(out.result->indexOf(QLocale().decimalPoint()) + 4);
        QVERIFY2(said.endsWith(mr) || said.endsWith(mr + QLatin1Char(')')), qPrintable(*out.result));
        QVERIFY2(documentSource().simplified().contains(said), qPrintable(said));
    }

    void everyKeyIsListed() {
        test::TestEnv env;
        auto w = env.makeWindow();
        HelpWindow h;
        const QString text = h.browser()->toPlainText();
        QStringList keys;
        for (QShortcut* s : w->findChildren<QShortcut*>())
            for (const QKeySequence& k : s->keys()) keys << helpForm(k);
        for (QAction* a : w->findChildren<QAction*>())
            for (const QKeySequence& k : a->shortcuts()) keys << helpForm(k);
        // The menus' access keys.
        for (QAction* a : w->menuBar()->actions()) {
            const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
            if (amp >= 0) keys << QStringLiteral("Alt+") + a->text().at(amp + 1).toUpper();
        }
        QVERIFY(keys.contains(QStringLiteral("Ctrl+F")));
        QVERIFY(keys.contains(QStringLiteral("F1")));
        QVERIFY(keys.contains(QStringLiteral("Alt+N")));
        for (const QString& k : keys) QVERIFY2(text.contains(k), qPrintable(k + " is not in the help"));
    }
};

VELORA_TEST_MAIN(TestHelp)
#include "tst_help.moc"
