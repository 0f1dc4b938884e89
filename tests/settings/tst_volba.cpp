// The font and colour items: what the choosers are given, what they change
// and where the change shows at once; the choosers themselves, set up but
// never run modally.
#include "chem/mrview.h"
#include "settings/volba.h"
#include "support/testenv.h"
#include "window/controls/framebox.h"
#include "window/controls/label.h"
#include "window/controls/textbox.h"
#include "window/nazvy.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardPaths>

using namespace velora;

namespace {

// A window whose choosers answer from a script and record what they were given.
struct Fixture {
    // Declared before the window and so destroyed after it; closeAndRead also finds the settings
    // file through its directory.
    test::TestEnv env;
    std::unique_ptr<Ordaxo> w;
    Volba* volba = nullptr;
    // Left empty, this and fontAnswer stand for a cancelled chooser, which is the state each
    // Fixture starts in.
    std::optional<QColor> colourAnswer;
    std::optional<QFont> fontAnswer;
    QList<QColor> colourInitial;
    QList<std::array<Barva, 16>> customGiven;
    QList<QFont> fontInitial;

    Fixture() {
        w = env.makeWindow();
        volba = w->findChild<Volba*>();
        // The function captures this and reads colourAnswer only when a menu item calls it, so a
        // test may set or change the answer at any time before the trigger. For the same reason
        // the Fixture must stay where it was built.
        volba->setColorChooser([this](const QColor& initial, const std::array<Barva, 16>& custom) {
            colourInitial << initial;
            customGiven << custom;
            return colourAnswer;
        });
        volba->setFontChooser([this](const QFont& initial) {
            fontInitial << initial;
            return fontAnswer;
        });
    }

    // The window is closed first, so that the settings it saves are in the file when it is read.
    // If the file cannot be opened the result is empty, and the contains checks of the callers
    // fail.
    QByteArray closeAndRead() {
        w->close();
        QFile f(QDir(env.dir.path()).filePath(QStringLiteral("Ordaxo.ini")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Cells are numbered from 1, so entry 0 of the list is cell 1. Tests compare two such lists to
// show that no cell was repainted.
QList<Barva> cellBacks(const Ordaxo& w) {
    QList<Barva> out;
    for (int i = 1; i <= PocetPrvku; ++i) out << w.Z[i]->backColor();
    return out;
}

}  // namespace

// The tests trigger the real menu items while the Fixture's scripted choosers answer in place of
// the dialogs. The last tests build the dialogs themselves and show or inspect them without exec,
// which would wait for a user.
class TestVolba : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all tests and points QStandardPaths at test locations, away from the user's
    // own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every Fixture uses this child without checking the pointer, so its presence is tested here
    // on its own.
    void windowHasItsChoosers() {
        test::TestEnv env;
        auto w = env.makeWindow(false);
        QVERIFY(w->findChild<Volba*>() != nullptr);
    }

    void customColoursFollowTheSettings() {
        Fixture f;
        // Six different small numbers, so that each setting can be recognised by its place among
        // the custom colours: entries 0 to 2 and 8 to 10. The other ten entries are fixed.
        f.w->nast.Bgr = 1;
        f.w->nast.BgrS = 2;
        f.w->nast.FontColorZn = 3;
        f.w->nast.BgrA = 4;
        f.w->nast.BgrT = 5;
        f.w->nast.FontColor = 6;
        f.w->mnuBarvaP->trigger();
        QCOMPARE(f.customGiven.size(), 1);
        const std::array<Barva, 16> expected = {
            1, 2, 3, rgb(200, 249, 198), rgb(189, 194, 253), rgb(200, 249, 255), rgb(108, 213, 210), rgb(255, 255, 198),
            4, 5, 6, rgb(255, 222, 198), rgb(255, 206, 206), rgb(255, 198, 255), rgb(170, 213, 255), rgb(241, 241, 241)};
        QCOMPARE(f.customGiven[0], expected);
        // The chooser opens on the colour it changes.
        QCOMPARE(f.colourInitial[0], qbarva(6));
    }

    void cancelChangesNothing_data() {
        QTest::addColumn<QString>("item");
        for (const char* n : {"mnuPismo", "mnuBarvyBgr", "mnuBarvyClick", "mnuBarvyTemp", "mnuBarvy", "mnuBarvaZn",
                              "mnuBarvaP"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void cancelChangesNothing() {
        QFETCH(QString, item);
        Fixture f;
        Ordaxo& w = *f.w;
        // Selecting a cell gives it a colour of its own, so a needless repaint after a cancel
        // would show in the comparison of the cells.
        w.ZClick(26);
        const Nastaveni before = w.nast;
        const QList<Barva> backs = cellBacks(w);
        const QFont font = w.Z[1]->font();
        const Barva bg = w.klient->backColor();
        const QMap<QString, QAction*> items = {{"mnuPismo", w.mnuPismo},     {"mnuBarvyBgr", w.mnuBarvyBgr},
                                               {"mnuBarvyClick", w.mnuBarvyClick}, {"mnuBarvyTemp", w.mnuBarvyTemp},
                                               {"mnuBarvy", w.mnuBarvy},     {"mnuBarvaZn", w.mnuBarvaZn},
                                               {"mnuBarvaP", w.mnuBarvaP}};
        // An item name that is not in the map gives a null pointer, caught by the check before the
        // trigger.
        QAction* a = items.value(item);
        QVERIFY(a);
        a->trigger();
        // Each item opens one chooser, either for a colour or for a font, so the two records
        // together must hold one entry.
        QCOMPARE(f.colourInitial.size() + f.fontInitial.size(), 1);
        QCOMPARE(w.nast.Font, before.Font);
        QCOMPARE(w.nast.Size, before.Size);
        QCOMPARE(w.nast.Bold, before.Bold);
        QCOMPARE(w.nast.Italic, before.Italic);
        QCOMPARE(w.nast.BgrS, before.BgrS);
        QCOMPARE(w.nast.BgrA, before.BgrA);
        QCOMPARE(w.nast.BgrT, before.BgrT);
        QCOMPARE(w.nast.Bgr, before.Bgr);
        QCOMPARE(w.nast.FontColor, before.FontColor);
        QCOMPARE(w.nast.FontColorZn, before.FontColorZn);
        QCOMPARE(w.Z[1]->font(), font);
        QCOMPARE(w.klient->backColor(), bg);
        // The selected cell keeps its colour when only the same background is shown again.
        if (item != QLatin1String("mnuBarvyBgr")) QCOMPARE(cellBacks(w), backs);
    }

    void cellBackgroundRepaintsEveryCell() {
        Fixture f;
        Ordaxo& w = *f.w;
        w.ZClick(26);  // selected: BgrA
        QCOMPARE(w.Z[26]->backColor(), w.nast.BgrA);
        // Cells 26 and 80 now both differ from the plain background, and both have to lose their
        // colour when a new one is chosen.
        w.paintCell(80, 0x00123456);  // as a view or a test colours one
        f.colourAnswer = QColor(10, 20, 30);
        w.mnuBarvyBgr->trigger();
        QCOMPARE(w.nast.BgrS, rgb(10, 20, 30));
        for (int i = 1; i <= PocetPrvku; ++i) QCOMPARE(w.Z[i]->backColor(), rgb(10, 20, 30));
        // The Mr buttons, built on first use, take the colour as it stands.
        auto* mr = static_cast<MrMode*>(w.ensureMode(Stav::Mr));
        // The mode is first asked for after the choice, so its fifteen buttons, 0 to 14, must
        // start in the new colour and not in the one the window began with.
        for (int n = 0; n <= 14; ++n) QCOMPARE(mr->zn(n)->backColor(), rgb(10, 20, 30));
    }

    // Choosing the selected or the lit colour only changes the setting. No cell is repainted until
    // the next click or hover uses it.
    void selectedAndLitColoursShowNextTime() {
        Fixture f;
        Ordaxo& w = *f.w;
        const QList<Barva> backs = cellBacks(w);
        f.colourAnswer = QColor(1, 2, 3);
        w.mnuBarvyClick->trigger();
        QCOMPARE(w.nast.BgrA, rgb(1, 2, 3));
        f.colourAnswer = QColor(4, 5, 6);
        w.mnuBarvyTemp->trigger();
        QCOMPARE(w.nast.BgrT, rgb(4, 5, 6));
        // Compared with the list taken before either choice, so this covers both.
        QCOMPARE(cellBacks(w), backs);
        // The next click selects in the new colour, the next hover lights in it.
        QTest::mouseClick(w.Z[26], Qt::LeftButton);
        QCOMPARE(w.Z[26]->backColor(), rgb(1, 2, 3));
        test::hover(w.Z[8]);
        QCOMPARE(w.Z[8]->backColor(), rgb(4, 5, 6));
    }

    void windowBackground() {
        Fixture f;
        Ordaxo& w = *f.w;
        f.colourAnswer = QColor(0, 128, 255);
        w.mnuBarvy->trigger();
        const Barva c = rgb(0, 128, 255);
        QCOMPARE(w.nast.Bgr, c);
        QCOMPARE(w.klient->backColor(), c);
        QCOMPARE(w.Frame->backColor(), c);
        for (int k = 1; k <= 8; ++k) QCOMPARE(w.nazvy->text(k)->backColor(), c);
        // The file holds the colour as one decimal number with red lowest: 0 + 128 * 256 + 255 *
        // 65536 = 16744448. The leading CR LF ties the match to the start of a line.
        QVERIFY(f.closeAndRead().contains("\r\nBgr: 16744448\r\n"));
    }

    void symbolText() {
        Fixture f;
        Ordaxo& w = *f.w;
        f.colourAnswer = QColor(255, 0, 0);
        w.mnuBarvaZn->trigger();
        // Pure red is 255, as red is the lowest byte of a Barva.
        QCOMPARE(w.nast.FontColorZn, Barva(255));
        for (int i = 1; i <= PocetPrvku; ++i) QCOMPARE(w.Z[i]->foreColor(), Barva(255));
        // The period labels belong to the other text colour and stay black.
        QCOMPARE(w.Perioda[1]->foreColor(), Barva(0));
    }

    void otherText() {
        Fixture f;
        Ordaxo& w = *f.w;
        f.colourAnswer = QColor(0, 0, 255);
        w.mnuBarvaP->trigger();
        // Pure blue is the third byte, so QColor(0, 0, 255) becomes 0x00FF0000.
        const Barva c = 0x00FF0000;
        QCOMPARE(w.nast.FontColor, c);
        for (int p = 1; p <= 7; ++p) QCOMPARE(w.Perioda[p]->foreColor(), c);
        for (int g = 1; g <= 18; ++g) QCOMPARE(w.Skupina[g]->foreColor(), c);
        // The cast gives the list one element type; without it the differing pointer types would
        // not deduce to a common one.
        for (Label* l : {w.AboutBox, static_cast<Label*>(w.Frame), w.Popis1, w.Popis2}) QCOMPARE(l->foreColor(), c);
        for (int k = 1; k <= 8; ++k) QCOMPARE(w.nazvy->text(k)->foreColor(), c);
        // The symbols keep theirs.
        QCOMPARE(w.Z[1]->foreColor(), Barva(0));
    }

    void fontChoice() {
        Fixture f;
        Ordaxo& w = *f.w;
        QFont chosen(QStringLiteral("DejaVu Serif"));
        chosen.setPointSizeF(12);
        chosen.setWeight(QFont::Bold);
        chosen.setItalic(true);
        // Family, size, weight and slant all differ from what the Fixture's window starts with, so
        // each of them has to travel from the chooser into the settings.
        f.fontAnswer = chosen;
        w.mnuPismo->trigger();
        QCOMPARE(w.nast.Font, QStringLiteral("DejaVu Serif"));
        QCOMPARE(w.nast.Size, 12.0);
        QVERIFY(w.nast.Bold);
        QVERIFY(w.nast.Italic);
        // The first cell, one from the middle and the last stand for the whole table.
        for (int i : {1, 57, 109}) {
            QCOMPARE(w.Z[i]->font().family(), QStringLiteral("DejaVu Serif"));
            QCOMPARE(w.Z[i]->font().pointSizeF(), 12.0);
            QVERIFY(w.Z[i]->font().bold() && w.Z[i]->font().italic());
        }
        const QByteArray file = f.closeAndRead();
        // The four lines must follow each other in this order. Truth values are written as the
        // Czech word Pravda, and a whole size has no decimals.
        QVERIFY(file.contains("Font: DejaVu Serif\r\nSize: 12\r\nBold: Pravda\r\nItalic: Pravda\r\n"));
    }

    void fontChooserStartsFromTheSettings() {
        Fixture f;
        Ordaxo& w = *f.w;
        w.nast.Size = 11.6;
        w.nast.Bold = true;
        f.w->mnuPismo->trigger();
        QCOMPARE(f.fontInitial.size(), 1);
        QCOMPARE(f.fontInitial[0].family(), QStringLiteral("Arial"));
        // QFont::pointSize gives a whole number, so the set 11.6 reads as 12 here.
        QCOMPARE(f.fontInitial[0].pointSize(), 12);
        QCOMPARE(f.fontInitial[0].weight(), QFont::Bold);
        QVERIFY(!f.fontInitial[0].italic());
    }

    void confirmedOnTheShownFaceKeepsTheName() {
        Fixture f;
        Ordaxo& w = *f.w;
        // "Arial" is listed as the face the system gives for it.
        QFont shown(vypsanaRodina(QFont(QStringLiteral("Arial"))));
        // The size differs on purpose: the family name has to stay while the rest of the choice is
        // taken over.
        shown.setPointSize(9);
        f.fontAnswer = shown;
        w.mnuPismo->trigger();
        // The chooser gave back the substituted face, but the setting keeps the name it had.
        // Otherwise merely confirming the dialog would replace "Arial" by whatever face this
        // system uses for it.
        QCOMPARE(w.nast.Font, QStringLiteral("Arial"));
        QCOMPARE(w.nast.Size, 9.0);
    }

    void onlyWeight700IsBold_data() {
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("bold");
        QTest::newRow("normal") << int(QFont::Normal) << false;
        // QFont::bold() is true for any weight above Medium, so it would also accept 600, 800 and
        // 900. These rows require that only 700 itself is stored as bold.
        QTest::newRow("semibold") << int(QFont::DemiBold) << false;
        QTest::newRow("bold") << int(QFont::Bold) << true;
        QTest::newRow("extra bold") << int(QFont::ExtraBold) << false;
        QTest::newRow("black") << int(QFont::Black) << false;
    }
    void onlyWeight700IsBold() {
        QFETCH(int, weight);
        QFETCH(bool, bold);
        Fixture f;
        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSize(10);
        chosen.setWeight(QFont::Weight(weight));
        f.fontAnswer = chosen;
        f.w->mnuPismo->trigger();
        QCOMPARE(f.w->nast.Bold, bold);
    }

    void fractionalSizeSavedWhole() {
        Fixture f;
        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSizeF(10.5);
        f.fontAnswer = chosen;
        f.w->mnuPismo->trigger();
        // The cells use the half point at once, while the file gets the whole number 10.
        QCOMPARE(f.w->Z[1]->font().pointSizeF(), 10.5);
        QVERIFY(f.closeAndRead().contains("\r\nSize: 10\r\n"));
    }

    // The real font chooser, shown without running it modally.
    void fontDialogOffersSizesSixToTwelve() {
        QFont initial(QStringLiteral("DejaVu Sans"));
        initial.setPointSize(10);
        PismoDialog d(initial);
        d.show();
        // The dialog has to be on screen before the checks below, because isVisible is false for
        // the children of a window not yet shown and they would pass without proving anything.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.windowTitle(), QStringLiteral("Písmo"));
        // Check boxes and combo boxes that the dialog has are hidden rather than removed, so a
        // search for children may still find them.
        for (QCheckBox* c : d.findChildren<QCheckBox*>()) QVERIFY(!c->isVisible());
        for (QComboBox* c : d.findChildren<QComboBox*>()) QVERIFY(!c->isVisible());
        QVERIFY(d.sizeList() && d.sizeEdit());

        // Sizes out of range may still be in the list as hidden rows, so hidden rows are skipped.
        // The model is read afresh at each call, because choosing another face refills it.
        auto visibleSizes = [&d] {
            QList<int> out;
            const QAbstractItemModel* m = d.sizeList()->model();
            for (int r = 0; r < m->rowCount(); ++r)
                if (!d.sizeList()->isRowHidden(r)) out << m->index(r, 0).data().toString().toInt();
            return out;
        };
        QCOMPARE(visibleSizes(), (QList<int>{6, 7, 8, 9, 10, 11, 12}));
        // Another face refills the list; it stays within the range.
        QListView* families = nullptr;
        // The family list has no name to look for here, so it is found as a list other than the
        // sizes with more than three rows; the last match wins.
        for (QListView* v : d.findChildren<QListView*>())
            if (v != d.sizeList() && v->model()->rowCount() > 3) families = v;
        QVERIFY(families);
        // Takes a row that is not the current one, as choosing the same row again would change
        // nothing and refill nothing.
        const int other = families->currentIndex().row() == 0 ? 1 : 0;
        families->setCurrentIndex(families->model()->index(other, 0));
        // Another face may offer different sizes, so only the limits are checked and not the exact
        // list.
        for (int s : visibleSizes()) QVERIFY(s >= 6 && s <= 12);

        int pos = 0;
        QString t = QStringLiteral("13");
        // A validator may call 13 invalid or merely unfinished; either will do, as long as it is
        // not accepted. The text and the position are variables because validate takes both by
        // reference.
        QVERIFY(d.sizeEdit()->validator()->validate(t, pos) != QValidator::Acceptable);
        t = QStringLiteral("12");
        QCOMPARE(d.sizeEdit()->validator()->validate(t, pos), QValidator::Acceptable);
    }

    void fontDialogAnswer_data() {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("regular") << false << false;
        QTest::newRow("bold") << true << false;
        QTest::newRow("italic") << false << true;
        QTest::newRow("bold italic") << true << true;
    }
    void fontDialogAnswer() {
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFont initial(QStringLiteral("DejaVu Sans"));
        initial.setPointSize(11);
        // The weight is given explicitly in both cases, so the answer can be compared with the
        // same value below.
        initial.setWeight(bold ? QFont::Bold : QFont::Normal);
        initial.setItalic(italic);
        PismoDialog d(initial);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* box = d.findChild<QDialogButtonBox*>();
        QVERIFY(box);
        // Presses the real OK button, so the dialog's own way of accepting is tested and not just
        // a call to accept.
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const QFont r = d.chosenFont();
        QCOMPARE(r.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(r.pointSizeF(), 11.0);
        QCOMPARE(r.weight(), bold ? QFont::Bold : QFont::Normal);
        QCOMPARE(r.italic(), italic);
        // The plain face of that weight, not a narrow cousin.
        QVERIFY2(!r.styleName().contains(QLatin1String("Condensed")), qPrintable(r.styleName()));
        // The answer must carry no decoration, since the settings keep only name, size, bold and
        // italic.
        QVERIFY(!r.underline() && !r.strikeOut());
    }

    void fontDialogOpensOnTheSubstitutedFace() {
        QFont initial(QStringLiteral("Arial"));
        initial.setPointSize(10);
        // The dialog is not shown; the face must already be selected once the constructor is done.
        PismoDialog d(initial);
        QCOMPARE(d.currentFont().family(), vypsanaRodina(initial));
        // The name "Arial" itself need not be installed, but the face the dialog stands on has to
        // be a family the font database lists.
        QVERIFY(QFontDatabase::families().contains(d.currentFont().family()));
    }

    void colourDialogSetUp() {
        // Sixteen different values, so an entry put in the wrong well cannot go unnoticed.
        const std::array<Barva, 16> custom = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0x00FFFFFF};
        QColorDialog d;
        // What the user changed there last time does not carry over.
        QColorDialog::setCustomColor(3, Qt::magenta);
        // Custom colours are static in QColorDialog and shared by all its dialogs, so all sixteen
        // have to be written each time. Well 3 is column 1, row 1, which takes custom[1 * 8 + 1] =
        // 10, and the magenta set above must be gone.
        pripravBarvy(d, QColor(10, 20, 30), custom);
        // Entries 0..7 in the upper row, 8..15 in the lower; the dialog numbers its wells column by column.
        for (int col = 0; col < 8; ++col)
            for (int row = 0; row < 2; ++row)
                QCOMPARE(QColorDialog::customColor(col * 2 + row), qbarva(custom[std::size_t(row * 8 + col)]));
        QCOMPARE(d.currentColor(), QColor(10, 20, 30));
        QVERIFY(d.testOption(QColorDialog::DontUseNativeDialog));
        QVERIFY(!d.testOption(QColorDialog::ShowAlphaChannel));
    }
};

VELORA_TEST_MAIN(TestVolba)
#include "tst_volba.moc"
