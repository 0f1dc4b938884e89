// The names mode and the clipboard panel, on the real clipboard.
#include "support/testenv.h"
#include "window/controls/framebox.h"
#include "window/controls/label.h"
#include "window/controls/textbox.h"
#include "window/nazvy.h"

#include <QAction>
#include <QClipboard>

using namespace velora;

namespace {
// Reads the system clipboard, which is shared with other programs: one that writes to it during a
// run changes what these tests see.
QString clip() { return QApplication::clipboard()->text(); }
}  // namespace

class TestNazvy : public QObject {
    Q_OBJECT
private slots:
    // Also undoes the locale that numberTexts() sets for its own row, so the tests after it see
    // decimal commas again.
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void startShowsPlaceholdersAndEmptiesClipboard() {
        // Foreign text has to be there before the window exists; otherwise an empty clipboard at
        // the end would not show that starting the window emptied it.
        QApplication::clipboard()->setText(QStringLiteral("from another program"));
        test::TestEnv env;
        auto w = env.makeWindow();
        NazvyMode* n = w->nazvy;
        // The item of the current mode is disabled, which shows that the window starts in the
        // names mode.
        QVERIFY(!w->mnuNazvy->isEnabled());
        QCOMPARE(n->text(1)->text(), QStringLiteral("  Český název"));
        QCOMPARE(n->text(2)->text(), QStringLiteral("  Latinský název"));
        QCOMPARE(n->text(3)->text(), QStringLiteral("  Anglický název"));
        QCOMPARE(n->text(4)->text(), QStringLiteral("  Německý název"));
        for (int k = 5; k <= 8; ++k) QVERIFY(n->text(k)->text().isEmpty());
        // Box 8 is empty but must not be hidden, and the text check above would not notice the
        // difference.
        QVERIFY(!n->text(8)->isHidden());
        QVERIFY(w->Frame->isHidden());
        QVERIFY(clip().isEmpty());
        QVERIFY(n->Czech->isVisible());
    }

    void clickShowsElement() {
        test::TestEnv env;
        auto w = env.makeWindow();
        NazvyMode* n = w->nazvy;
        // Fluorine is selected first so that the click on iron has something to undo: cell 9 must
        // return from BgrA to BgrS.
        QTest::mouseClick(w->Z[9], Qt::LeftButton);
        QCOMPARE(w->Z[9]->backColor(), w->nast.BgrA);
        QTest::mouseClick(w->Z[26], Qt::LeftButton);
        QCOMPARE(w->Z[9]->backColor(), w->nast.BgrS);
        QCOMPARE(w->Z[26]->backColor(), w->nast.BgrA);
        QCOMPARE(w->nVybrany, 26);
        // The Czech name has two spaces on both sides, the other names just in front. Copying has
        // to strip them, as the rows of copyValue() show.
        QCOMPARE(n->text(1)->text(), QStringLiteral("  Železo  "));
        QCOMPARE(n->text(2)->text(), QStringLiteral("  Ferrum"));
        QCOMPARE(n->text(3)->text(), QStringLiteral("  Iron"));
        QCOMPARE(n->text(4)->text(), QStringLiteral("  s Eisen"));
        QCOMPARE(n->text(5)->text(), QStringLiteral("26"));
        QCOMPARE(n->text(6)->text(), QStringLiteral("55,845"));
        QCOMPARE(n->text(7)->text(), QStringLiteral("1,8"));
    }

    void numberTexts_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("ar");
        QTest::addColumn<QString>("e");
        QTest::newRow("hydrogen cs") << "cs_CZ" << 1 << "1,00794" << "2,15";
        QTest::newRow("hydrogen en") << "en_US" << 1 << "1.00794" << "2.15";
        // The mass keeps all its digits and is not rounded to a fixed number of places; likewise a
        // whole mass such as 98 gets no decimals. An element without an electronegativity shows
        // "0".
        QTest::newRow("fluorine many digits") << "en_US" << 9 << "18.9984032" << "4";
        QTest::newRow("technetium whole mass") << "cs_CZ" << 43 << "98" << "2,1";
        QTest::newRow("neon no electronegativity") << "cs_CZ" << 10 << "20,1797" << "0";
        QTest::newRow("meitnerium") << "en_US" << 109 << "266" << "0";
    }
    void numberTexts() {
        QFETCH(QString, locale);
        QFETCH(int, z);
        QFETCH(QString, ar);
        QFETCH(QString, e);
        // Replaces the Czech locale from init(), and does so before the window is made, so that
        // every text of the window is formed under the row's locale.
        QLocale::setDefault(QLocale(locale));
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(w->Z[z], Qt::LeftButton);
        QCOMPARE(w->nazvy->text(6)->text(), ar);
        QCOMPARE(w->nazvy->text(7)->text(), e);
    }

    void copyValue_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("copied");
        QTest::newRow("Czech name without its frame") << 1 << "Železo";
        QTest::newRow("Latin") << 2 << "Ferrum";
        QTest::newRow("English") << 3 << "Iron";
        QTest::newRow("German with its article") << 4 << "s Eisen";
        QTest::newRow("proton number") << 5 << "26";
        QTest::newRow("mass with a decimal comma") << 6 << "55,845";
        QTest::newRow("electronegativity") << 7 << "1,8";
    }
    void copyValue() {
        QFETCH(int, k);
        QFETCH(QString, copied);
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(w->Z[26], Qt::LeftButton);
        // Clicking a value box copies its text without the framing spaces and shows the copy in
        // the panel, so the clipboard and Text8 must agree.
        QTest::mouseClick(w->nazvy->text(k), Qt::LeftButton);
        QCOMPARE(clip(), copied);
        QVERIFY(w->Frame->isVisible());
        QCOMPARE(w->Text8->text(), copied);
        QVERIFY(!w->nazvy->text(k)->hasSelectedText());
        // The click must leave neither a selection nor the focus in the box; the focus moves on to
        // Blank. The cast gives both sides of QCOMPARE the same pointer type.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Blank));
    }

    // Labels 1 to 3 belong to value boxes 5 to 7, so the expected texts equal those of the
    // matching rows in copyValue_data().
    void dataLabelCopiesItsValue_data() {
        QTest::addColumn<int>("j");
        QTest::addColumn<QString>("copied");
        QTest::newRow("Z") << 1 << "26";
        QTest::newRow("Ar") << 2 << "55,845";
        QTest::newRow("E") << 3 << "1,8";
    }
    void dataLabelCopiesItsValue() {
        QFETCH(int, j);
        QFETCH(QString, copied);
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(w->Z[26], Qt::LeftButton);
        QTest::mouseClick(w->nazvy->data(j), Qt::LeftButton);
        QCOMPARE(clip(), copied);
        QCOMPARE(w->Text8->text(), copied);
    }

    void emptyValueHidesPanel() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(w->nazvy->text(2), Qt::LeftButton);  // placeholder: copies "Latinský název"
        // The panel has to be open at this point, or its being hidden after the next click would
        // prove nothing. A placeholder counts as text and is copied like a name.
        QVERIFY(w->Frame->isVisible());
        QTest::mouseClick(w->nazvy->text(5), Qt::LeftButton);  // empty: nothing to copy
        QVERIFY(clip().isEmpty());
        QVERIFY(w->Frame->isHidden());
        QVERIFY(w->Text8->text().isEmpty());
    }

    void panelClickEmptiesClipboard() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(w->Z[26], Qt::LeftButton);
        QTest::mouseClick(w->nazvy->text(3), Qt::LeftButton);
        QCOMPARE(clip(), QStringLiteral("Iron"));
        // A click on the filled panel clears the clipboard, the panel's text and the panel itself
        // in one go.
        QTest::mouseClick(w->Text8, Qt::LeftButton);
        QVERIFY(clip().isEmpty());
        QVERIFY(w->Frame->isHidden());
        QVERIFY(w->Text8->text().isEmpty());
        // A click on the empty panel shows it again, empty.
        QTest::mouseClick(w->Text8, Qt::LeftButton);
        QVERIFY(w->Frame->isVisible());
        QVERIFY(w->Text8->text().isEmpty());
    }

    void panelDoubleClickHidesThenShowsEmpty() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(w->Z[26], Qt::LeftButton);
        QTest::mouseClick(w->nazvy->text(3), Qt::LeftButton);
        // A real double click arrives as a click followed by a double-click event.
        QTest::mouseClick(w->Text8, Qt::LeftButton);
        // The first click has already emptied and hidden the panel, so the second one meets an
        // empty panel and shows it again. The end state is visible and blank, not hidden.
        QTest::mouseDClick(w->Text8, Qt::LeftButton);
        QVERIFY(clip().isEmpty());
        QVERIFY(w->Frame->isVisible());
        QVERIFY(w->Text8->text().isEmpty());
    }

    // An empty byte array stands for no settings file at all. The colour changes only when the
    // file has a FontColor line; a file with other settings leaves the designed one.
    void clipboardTextColour_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("no file: as designed") << QByteArray() << quint32(0x003333AA);
        QTest::newRow("file without the colour") << QByteArray("Stav: Nazvy\r\n") << quint32(0x003333AA);
        QTest::newRow("file naming the other-text colour") << QByteArray("FontColor: 255\r\n") << quint32(255);
    }
    void clipboardTextColour() {
        QFETCH(QByteArray, file);
        QFETCH(quint32, colour);
        test::TestEnv env;
        // Must come before makeWindow(), because the colour is checked straight after the window
        // is made and nothing reads the file again in between.
        if (!file.isEmpty()) env.writeFile(QStringLiteral("Ordaxo.ini"), file);
        auto w = env.makeWindow(false);
        QCOMPARE(w->Text8->foreColor(), Barva(colour));
    }

    void reenteringShowsLastElement() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(w->Z[26], Qt::LeftButton);
        QTest::mouseClick(w->nazvy->text(3), Qt::LeftButton);
        // Leaving the names mode has to hide both its text boxes and the panel opened by the copy.
        w->mnuVl->trigger();
        QVERIFY(w->nazvy->text(1)->isHidden());
        QVERIFY(w->Frame->isHidden());
        // The names mode must come back with the element chosen last in whichever mode, here gold,
        // and not with the iron it showed when it was left.
        QTest::mouseClick(w->Z[79], Qt::LeftButton);  // looked up in another mode
        // The copied "Iron" could have been cleared on leaving the mode. New text placed now shows
        // that entering the names mode empties the clipboard itself.
        QApplication::clipboard()->setText(QStringLiteral("foreign"));
        w->mnuNazvy->trigger();
        QCOMPARE(w->nazvy->text(1)->text(), QStringLiteral("  Zlato  "));
        QCOMPARE(w->Z[79]->backColor(), w->nast.BgrA);
        QVERIFY(clip().isEmpty());
        QVERIFY(w->Frame->isHidden());
    }
};

VELORA_TEST_MAIN(TestNazvy)
#include "tst_nazvy.moc"
