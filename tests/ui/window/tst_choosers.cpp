// The font and colour items: what the choosers are given, what they change
// and where the change shows at once; the choosers themselves, set up but
// never run modally.
#include "oxidation.h"
#include "modes/oxidationmode.h"
#include "controls/colors.h"
#include "controls/fontdialog.h"
#include "window/choosers.h"
#include "support/testenv.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "support/controls.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

using namespace velora;

namespace {

// A window whose choosers answer from a script and record what they were given.
struct Fixture {
    test::TestEnv env;
    std::unique_ptr<MainWindow> w;
    Choosers* choosers = nullptr;
    std::optional<QColor> colourAnswer;
    std::optional<QFont> fontAnswer;
    QList<QColor> colourInitial;
    QList<std::array<StoredColor, 16>> customGiven;
    QList<QFont> fontInitial;

    Fixture() {
        w = env.makeWindow();
        choosers = w->findChild<Choosers*>();
        choosers->setColorChooser([this](const QColor& initial, const std::array<StoredColor, 16>& custom) {
            colourInitial << initial;
            customGiven << custom;
            return colourAnswer;
        });
        choosers->setFontChooser([this](const QFont& initial) {
            fontInitial << initial;
            return fontAnswer;
        });
    }

    QByteArray closeAndRead() {
        w->close();
        QFile f(QDir(env.dir.path()).filePath(QStringLiteral("Ordaxo.ini")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

QList<StoredColor> cellBacks(const MainWindow& w) {
    QList<StoredColor> out;
    for (int i = 1; i <= ElementCount; ++i) out << test::cell(w, i)->backColor();
    return out;
}

}  // namespace

class TestChoosers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void windowHasItsChoosers() {
        test::TestEnv env;
        auto w = env.makeWindow(false);
        QVERIFY(w->findChild<Choosers*>() != nullptr);
    }

    void customColoursFollowTheSettings() {
        Fixture f;
        test::settings(f.w).windowBackground = 1;
        test::settings(f.w).cellBackground = 2;
        test::settings(f.w).symbolColor = 3;
        test::settings(f.w).selectedCell = 4;
        test::settings(f.w).litCell = 5;
        test::settings(f.w).textColor = 6;
        test::item(f.w, "mnuBarvaP")->trigger();
        QCOMPARE(f.customGiven.size(), 1);
        const std::array<StoredColor, 16> expected = {
            1, 2, 3, storedRgb(200, 249, 198), storedRgb(189, 194, 253), storedRgb(200, 249, 255), storedRgb(108, 213, 210), storedRgb(255, 255, 198),
            4, 5, 6, storedRgb(255, 222, 198), storedRgb(255, 206, 206), storedRgb(255, 198, 255), storedRgb(170, 213, 255), storedRgb(241, 241, 241)};
        QCOMPARE(f.customGiven[0], expected);
        // The chooser opens on the colour it changes.
        QCOMPARE(f.colourInitial[0], toQColor(6));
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
        MainWindow& w = *f.w;
        w.clickCell(26);
        const Settings before = test::settings(w);
        const QList<StoredColor> backs = cellBacks(w);
        const QFont font = test::cell(w, 1)->font();
        const StoredColor bg = test::client(w)->backColor();
        const QMap<QString, QAction*> items = {{"mnuPismo", test::item(w, "mnuPismo")},     {"mnuBarvyBgr", test::item(w, "mnuBarvyBgr")},
                                               {"mnuBarvyClick", test::item(w, "mnuBarvyClick")}, {"mnuBarvyTemp", test::item(w, "mnuBarvyTemp")},
                                               {"mnuBarvy", test::item(w, "mnuBarvy")},     {"mnuBarvaZn", test::item(w, "mnuBarvaZn")},
                                               {"mnuBarvaP", test::item(w, "mnuBarvaP")}};
        QAction* a = items.value(item);
        QVERIFY(a);
        a->trigger();
        QCOMPARE(f.colourInitial.size() + f.fontInitial.size(), 1);
        QCOMPARE(test::settings(w).fontFamily, before.fontFamily);
        QCOMPARE(test::settings(w).fontSize, before.fontSize);
        QCOMPARE(test::settings(w).bold, before.bold);
        QCOMPARE(test::settings(w).italic, before.italic);
        QCOMPARE(test::settings(w).cellBackground, before.cellBackground);
        QCOMPARE(test::settings(w).selectedCell, before.selectedCell);
        QCOMPARE(test::settings(w).litCell, before.litCell);
        QCOMPARE(test::settings(w).windowBackground, before.windowBackground);
        QCOMPARE(test::settings(w).textColor, before.textColor);
        QCOMPARE(test::settings(w).symbolColor, before.symbolColor);
        QCOMPARE(test::cell(w, 1)->font(), font);
        QCOMPARE(test::client(w)->backColor(), bg);
        // The selected cell keeps its colour when only the same background is shown again.
        if (item != QLatin1String("mnuBarvyBgr")) QCOMPARE(cellBacks(w), backs);
    }

    void cellBackgroundRepaintsEveryCell() {
        Fixture f;
        MainWindow& w = *f.w;
        w.clickCell(26);  // selected: BgrA
        QCOMPARE(test::cell(w, 26)->backColor(), test::settings(w).selectedCell);
        // Cells a mode coloured go back too.
        test::item(w, "mnuOx")->trigger();
        QTest::mouseClick(test::control<Button>(&w, QStringLiteral("Ox5")), Qt::LeftButton);
        QList<int> uncommon;
        const int marked = oxidationRow(5, uncommon).first();
        QCOMPARE(test::cell(w, marked)->backColor(), OxidationMode::colourOf(5));
        f.colourAnswer = QColor(10, 20, 30);
        test::item(w, "mnuBarvyBgr")->trigger();
        QCOMPARE(test::settings(w).cellBackground, storedRgb(10, 20, 30));
        for (int i = 1; i <= ElementCount; ++i) QCOMPARE(test::cell(w, i)->backColor(), storedRgb(10, 20, 30));
        // The Mr buttons, built on first use, take the colour as it stands.
        w.ensureMode(ModeId::Mr);
        for (int n = 0; n <= 14; ++n)
            QCOMPARE(test::control<Button>(&w, QStringLiteral("Zn%1").arg(n))->backColor(), storedRgb(10, 20, 30));
    }

    void selectedAndLitColoursShowNextTime() {
        Fixture f;
        MainWindow& w = *f.w;
        const QList<StoredColor> backs = cellBacks(w);
        f.colourAnswer = QColor(1, 2, 3);
        test::item(w, "mnuBarvyClick")->trigger();
        QCOMPARE(test::settings(w).selectedCell, storedRgb(1, 2, 3));
        f.colourAnswer = QColor(4, 5, 6);
        test::item(w, "mnuBarvyTemp")->trigger();
        QCOMPARE(test::settings(w).litCell, storedRgb(4, 5, 6));
        QCOMPARE(cellBacks(w), backs);
        // The next click selects in the new colour, the next hover lights in it.
        QTest::mouseClick(test::cell(w, 26), Qt::LeftButton);
        QCOMPARE(test::cell(w, 26)->backColor(), storedRgb(1, 2, 3));
        test::hover(test::cell(w, 8));
        QCOMPARE(test::cell(w, 8)->backColor(), storedRgb(4, 5, 6));
    }

    void windowBackground() {
        Fixture f;
        MainWindow& w = *f.w;
        f.colourAnswer = QColor(0, 128, 255);
        test::item(w, "mnuBarvy")->trigger();
        const StoredColor c = storedRgb(0, 128, 255);
        QCOMPARE(test::settings(w).windowBackground, c);
        QCOMPARE(test::client(w)->backColor(), c);
        QCOMPARE(test::panelFrame(w)->backColor(), c);
        for (int k = 1; k <= 8; ++k) QCOMPARE(test::control<TextBox>(&w, QStringLiteral("Text%1").arg(k))->backColor(), c);
        QVERIFY(f.closeAndRead().contains("\r\nBgr: 16744448\r\n"));
    }

    void symbolText() {
        Fixture f;
        MainWindow& w = *f.w;
        f.colourAnswer = QColor(255, 0, 0);
        test::item(w, "mnuBarvaZn")->trigger();
        QCOMPARE(test::settings(w).symbolColor, StoredColor(255));
        for (int i = 1; i <= ElementCount; ++i) QCOMPARE(test::cell(w, i)->foreColor(), StoredColor(255));
        QCOMPARE(test::period(w, 1)->foreColor(), StoredColor(0));
    }

    void otherText() {
        Fixture f;
        MainWindow& w = *f.w;
        f.colourAnswer = QColor(0, 0, 255);
        test::item(w, "mnuBarvaP")->trigger();
        const StoredColor c = 0x00FF0000;
        QCOMPARE(test::settings(w).textColor, c);
        for (int p = 1; p <= 7; ++p) QCOMPARE(test::period(w, p)->foreColor(), c);
        for (int g = 1; g <= 18; ++g) QCOMPARE(test::group(w, g)->foreColor(), c);
        for (Label* l : {test::label(w, "AboutBox"), static_cast<Label*>(test::panelFrame(w))}) QCOMPARE(l->foreColor(), c);
        for (const char* series : {"Popis1", "Popis2"}) QCOMPARE(test::piece(w, QString::fromLatin1(series))->foreColor(), c);
        for (int k = 1; k <= 8; ++k) QCOMPARE(test::control<TextBox>(&w, QStringLiteral("Text%1").arg(k))->foreColor(), c);
        // The symbols keep theirs.
        QCOMPARE(test::cell(w, 1)->foreColor(), StoredColor(0));
    }

    void fontChoice() {
        Fixture f;
        MainWindow& w = *f.w;
        QFont chosen(QStringLiteral("DejaVu Serif"));
        chosen.setPointSizeF(12);
        chosen.setWeight(QFont::Bold);
        chosen.setItalic(true);
        f.fontAnswer = chosen;
        test::item(w, "mnuPismo")->trigger();
        QCOMPARE(test::settings(w).fontFamily, QStringLiteral("DejaVu Serif"));
        QCOMPARE(test::settings(w).fontSize, 12.0);
        QVERIFY(test::settings(w).bold);
        QVERIFY(test::settings(w).italic);
        for (int i : {1, 57, 109}) {
            QCOMPARE(test::cell(w, i)->font().family(), QStringLiteral("DejaVu Serif"));
            QCOMPARE(test::cell(w, i)->font().pointSizeF(), 12.0);
            QVERIFY(test::cell(w, i)->font().bold() && test::cell(w, i)->font().italic());
        }
        const QByteArray file = f.closeAndRead();
        QVERIFY(file.contains("Font: DejaVu Serif\r\nSize: 12\r\nBold: Pravda\r\nItalic: Pravda\r\n"));
    }

    void fontChooserStartsFromTheSettings() {
        Fixture f;
        MainWindow& w = *f.w;
        test::settings(w).fontSize = 11.6;
        test::settings(w).bold = true;
        test::item(f.w, "mnuPismo")->trigger();
        QCOMPARE(f.fontInitial.size(), 1);
        QCOMPARE(f.fontInitial[0].family(), QStringLiteral("Arial"));
        QCOMPARE(f.fontInitial[0].pointSize(), 12);
        QCOMPARE(f.fontInitial[0].weight(), QFont::Bold);
        QVERIFY(!f.fontInitial[0].italic());
    }

    void confirmedOnTheShownFaceKeepsTheName() {
        Fixture f;
        MainWindow& w = *f.w;
        // "Arial" is listed as the face the system gives for it.
        QFont shown(listedFamily(QFont(QStringLiteral("Arial"))));
        shown.setPointSize(9);
        f.fontAnswer = shown;
        test::item(w, "mnuPismo")->trigger();
        QCOMPARE(test::settings(w).fontFamily, QStringLiteral("Arial"));
        QCOMPARE(test::settings(w).fontSize, 9.0);
    }

    void onlyWeight700IsBold_data() {
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("bold");
        QTest::newRow("normal") << int(QFont::Normal) << false;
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
        test::item(f.w, "mnuPismo")->trigger();
        QCOMPARE(test::settings(f.w).bold, bold);
    }

    void fractionalSizeSavedWhole() {
        Fixture f;
        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSizeF(10.5);
        f.fontAnswer = chosen;
        test::item(f.w, "mnuPismo")->trigger();
        QCOMPARE(test::cell(f.w, 1)->font().pointSizeF(), 10.5);
        QVERIFY(f.closeAndRead().contains("\r\nSize: 10\r\n"));
    }

    // The real font chooser, shown without running it modally.
    void fontDialogOffersSizesSixToTwelve() {
        QFont initial(QStringLiteral("DejaVu Sans"));
        initial.setPointSize(10);
        FontDialog d(initial);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.windowTitle(), QStringLiteral("Písmo"));
        QList<int> sizes;
        for (int i = 0; i < d.sizeBox()->count(); ++i) sizes << d.sizeBox()->itemText(i).toInt();
        QCOMPARE(sizes, (QList<int>{6, 7, 8, 9, 10, 11, 12}));
        QVERIFY(!d.sizeBox()->isEditable());
        QCOMPARE(d.sizeBox()->currentText(), QStringLiteral("10"));
        QCOMPARE(d.buttons()->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
        QCOMPARE(d.buttons()->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Zrušit"));
    }

    void fontDialogOutOfRangeSizeOpensAtTheNearest_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("shown");
        QTest::newRow("below") << 4.0 << 6;
        QTest::newRow("above") << 20.0 << 12;
        QTest::newRow("between sizes") << 9.75 << 10;
    }
    void fontDialogOutOfRangeSizeOpensAtTheNearest() {
        QFETCH(double, points);
        QFETCH(int, shown);
        QFont initial(QStringLiteral("DejaVu Sans"));
        initial.setPointSizeF(points);
        FontDialog d(initial);
        QCOMPARE(d.sizeBox()->currentText().toInt(), shown);
        QCOMPARE(d.chosenFont().pointSizeF(), double(shown));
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
        initial.setWeight(bold ? QFont::Bold : QFont::Normal);
        initial.setItalic(italic);
        FontDialog d(initial);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.boldBox()->isChecked(), bold);
        QCOMPARE(d.italicBox()->isChecked(), italic);
        QTest::mouseClick(d.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const QFont r = d.chosenFont();
        QCOMPARE(r.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(r.pointSizeF(), 11.0);
        QCOMPARE(r.weight(), bold ? QFont::Bold : QFont::Normal);
        QCOMPARE(r.italic(), italic);
        QVERIFY(!r.underline() && !r.strikeOut());
    }

    // What the user changes with the mouse and keys is what the dialog answers.
    void fontDialogTakesTheUsersChoice() {
        QFont initial(QStringLiteral("DejaVu Sans"));
        initial.setPointSize(8);
        FontDialog d(initial);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // On the tick box, at the left of the row.
        QTest::mouseClick(d.boldBox(), Qt::LeftButton, {}, QPoint(6, d.boldBox()->height() / 2));
        QTest::mouseClick(d.italicBox(), Qt::LeftButton, {}, QPoint(6, d.italicBox()->height() / 2));
        d.sizeBox()->setFocus();
        QTest::keyClick(d.sizeBox(), Qt::Key_Down);
        QTest::keyClick(d.sizeBox(), Qt::Key_Down);
        QTest::keyClick(d.sizeBox(), Qt::Key_End);
        QTest::keyClick(d.sizeBox(), Qt::Key_Up);
        QTest::mouseClick(d.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        const QFont r = d.chosenFont();
        QCOMPARE(r.pointSizeF(), 11.0);
        QCOMPARE(r.weight(), QFont::Bold);
        QVERIFY(r.italic());
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("sample"))->font(), r);
    }

    void fontDialogCancel() {
        FontDialog d(QFont(QStringLiteral("DejaVu Sans")));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::mouseClick(d.buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    void fontDialogOpensOnTheSubstitutedFace() {
        QFont initial(QStringLiteral("Arial"));
        initial.setPointSize(10);
        FontDialog d(initial);
        QCOMPARE(d.faceBox()->currentFont().family(), listedFamily(initial));
        QCOMPARE(d.chosenFont().family(), listedFamily(initial));
        QVERIFY(QFontDatabase::families().contains(d.faceBox()->currentFont().family()));
    }

    void colourDialogSetUp() {
        const std::array<StoredColor, 16> custom = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0x00FFFFFF};
        QColorDialog d;
        // What the user changed there last time does not carry over.
        QColorDialog::setCustomColor(3, Qt::magenta);
        prepareColourDialog(d, QColor(10, 20, 30), custom);
        // Entries 0..7 in the upper row, 8..15 in the lower; the dialog numbers its wells column by column.
        for (int col = 0; col < 8; ++col)
            for (int row = 0; row < 2; ++row)
                QCOMPARE(QColorDialog::customColor(col * 2 + row), toQColor(custom[std::size_t(row * 8 + col)]));
        QCOMPARE(d.currentColor(), QColor(10, 20, 30));
        QVERIFY(d.testOption(QColorDialog::DontUseNativeDialog));
        QVERIFY(!d.testOption(QColorDialog::ShowAlphaChannel));
    }
};

VELORA_TEST_MAIN(TestChoosers)
#include "tst_choosers.moc"
