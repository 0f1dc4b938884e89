// Worksheets: an A4 landscape page of vectors and text with a title, the
// legend when there is one, the symbols or none, in PDF, SVG and PNG, and
// the small dialog that asks which.
#include "output/worksheet.h"

#include "support/tools.h"
#include "support/scenes.h"
#include "support/testenv.h"
#include "output/tableexport.h"

#include "catalogue.h"
#include "oxidation.h"
#include "modes/oxidationmode.h"
#include "properties.h"
#include "controls/colors.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QCheckBox>
#include <QImage>
#include <QTabWidget>
#include <QGroupBox>
#include <QAbstractButton>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace velora;

namespace {

using test::runTool;

using test::words;

// The state classification as the properties view shows it.
WorksheetContent stateContent() {
    WorksheetContent c;
    c.subject = QStringLiteral("Vlastnosti: Skupenství");
    c.cellFill = [](int z) -> std::optional<QColor> { return toQColor(propertyColor(0, z)); };
    for (int k : classificationLabels(0))
        c.legend.append({QString::fromUtf8(legendLabel(k).caption), toQColor(legendLabel(k).color)});
    return c;
}

const QDate kDay(2026, 12, 25);

QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
    return path;
}

// A window whose worksheet and file dialogs answer as a user would.
struct SheetFixture {
    test::TestEnv env;
    std::unique_ptr<MainWindow> w;
    TableExport* ex = nullptr;
    std::optional<WorksheetKind> kind = WorksheetKind::WithSymbols;
    QString file;  // what the file dialog answers
    int kindAsked = 0;
    int fileAsked = 0;
    QString fileTitle;

    SheetFixture() {
        w = env.makeWindow();
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w.get());
        ex = w->findChild<TableExport*>();
        if (!ex) return;
        ex->setToday([] { return kDay; });
        ex->setWorksheetDialog([this](QWidget*) {
            ++kindAsked;
            return kind;
        });
        ex->setWorksheetSaveDialog([this](QWidget*, const SaveChoice&, const QString&) {
            ++fileAsked;
            return SaveChoice{file, QStringLiteral("Dokument PDF (*.pdf)")};
        });
    }
    void pressCtrlShiftS() {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    }
    void pressCtrlP() {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
    }
};

using test::whenModal;

}  // namespace

class WorksheetTest : public QObject {
    Q_OBJECT
private slots:
    void titleNamesProgramModeAndDate_data();
    void titleNamesProgramModeAndDate();
    void pdfIsAnA4PageOfTextAndVectors();
    void blankSheetHasNoSymbol_data();
    void blankSheetHasNoSymbol();
    void svgNamesAGenericFamily();
    void pngIsAtLeast300Dpi();
    void genericFamilyIsAddedOnce_data();
    void genericFamilyIsAddedOnce();
    void dialogAsksWithOrWithoutSymbols_data();
    void dialogAsksWithOrWithoutSymbols();
    void windowSavesTheWorksheetOfItsMode_data();
    void windowSavesTheWorksheetOfItsMode();
    void cancelledWorksheetAsksNoFile();
    void sheetCarriesWhatTheModeShows_data();
    void sheetCarriesWhatTheModeShows();
    void mrSheetWritesTodaysMassesWithTheirFigures();
    void blankSheetIsForColouringIn_data();
    void blankSheetIsForColouringIn();
    void blackAndWhiteGivesEachClassAPattern_data();
    void blackAndWhiteGivesEachClassAPattern();
    void markedRowIsHatched();
    void clickKeepsTheMarkedRowOnTheSheet();
    void dialogRemembersBlackAndWhite();
    void printTabOffersTheWorksheetChoices();
    void blankPrintHasNoSymbols();
    void worksheetAsShownIsTheWindow();
    void printDialogSpeaksCzech();
    void sheetCellsAreTheScreensAtRest_data();
    void sheetCellsAreTheScreensAtRest();
    void modesDescribeTheirWorksheet_data();
    void modesDescribeTheirWorksheet();
    void printingGivesAWorksheetUnlessAsShown_data();
    void printingGivesAWorksheetUnlessAsShown();
    void printDialogOffersAsShown();
};

void WorksheetTest::titleNamesProgramModeAndDate_data() {
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("title");
    QTest::newRow("properties at Christmas") << QStringLiteral("Vlastnosti: Skupenství") << kDay
                                             << QStringLiteral("Velora — Vlastnosti: Skupenství — 25. 12. 2026");
    QTest::newRow("single-digit day and month") << QStringLiteral("Ox. čísla: + 8") << QDate(2027, 1, 5)
                                                << QStringLiteral("Velora — Ox. čísla: + 8 — 5. 1. 2027");
}

void WorksheetTest::titleNamesProgramModeAndDate() {
    QFETCH(QString, subject);
    QFETCH(QDate, date);
    QFETCH(QString, title);
    QCOMPARE(worksheetTitle(subject, date), title);
}

void WorksheetTest::pdfIsAnA4PageOfTextAndVectors() {
    QTemporaryDir dir;
    const QString file = writeFile(dir, "list.pdf", renderWorksheet(ImageType::Pdf, stateContent(),
                                                                    WorksheetKind::WithSymbols, kDay));
    QVERIFY(!file.isEmpty());
    const QString info = runTool("pdfinfo", {file});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)"))),
             qPrintable(info));
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    // pdfimages lists a heading of two lines and then one line per image.
    const QStringList images = runTool("pdfimages", {QStringLiteral("-list"), file}).split(
        QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(images.size(), 2);
    const QString text = runTool("pdftotext", {file, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Velora — Vlastnosti: Skupenství — 25. 12. 2026")), qPrintable(text));
    const QSet<QString> w = words(text);
    for (const char* legend : {"plynné", "kapalné", "pevné"}) QVERIFY2(w.contains(QString::fromUtf8(legend)), legend);
    for (const char* symbol : {"H", "Fe", "Mt", "Lu", "Lr"}) QVERIFY2(w.contains(QString::fromLatin1(symbol)), symbol);
    QVERIFY(!text.contains(QStringLiteral("Schránka")));
}

void WorksheetTest::blankSheetHasNoSymbol_data() {
    QTest::addColumn<QString>("subject");
    QTest::newRow("position test") << QStringLiteral("Test: umístění v tabulce");
    QTest::newRow("properties") << QStringLiteral("Vlastnosti: Skupenství");
}

void WorksheetTest::blankSheetHasNoSymbol() {
    QFETCH(QString, subject);
    WorksheetContent c = stateContent();
    c.subject = subject;
    QTemporaryDir dir;
    const QString file = writeFile(dir, "prazdny.pdf", renderWorksheet(ImageType::Pdf, c, WorksheetKind::Blank, kDay));
    QVERIFY(!file.isEmpty());
    const QString text = runTool("pdftotext", {file, QStringLiteral("-")});
    QVERIFY(text.contains(QStringLiteral("Velora")));
    QVERIFY(text.contains(QStringLiteral("Lanthanoidy")));
    const QSet<QString> w = words(text);
    for (int z = 1; z <= ElementCount; ++z) QVERIFY2(!w.contains(elementSymbol(z)), qPrintable(elementSymbol(z)));
}

void WorksheetTest::svgNamesAGenericFamily() {
    const QByteArray svg = renderWorksheet(ImageType::Svg, stateContent(), WorksheetKind::WithSymbols, kDay);
    QVERIFY(!svg.isEmpty());
    const QString s = QString::fromUtf8(svg);
    QVERIFY(s.contains(QStringLiteral("width=\"297mm\"")) || s.contains(QStringLiteral("width=\"296.")));
    static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
    int families = 0;
    for (auto it = family.globalMatch(s); it.hasNext(); ++families)
        QVERIFY2(it.next().captured(1).endsWith(QStringLiteral("sans-serif")), "a family without a generic one");
    QVERIFY(families > 0);
    QVERIFY(s.contains(QStringLiteral(">Fe<")));
    QVERIFY(s.contains(QStringLiteral("<image")) == false);
}

void WorksheetTest::pngIsAtLeast300Dpi() {
    QImage image;
    QVERIFY(image.loadFromData(renderWorksheet(ImageType::Png, stateContent(), WorksheetKind::WithSymbols, kDay),
                               "PNG"));
    QVERIFY2(image.width() >= 3507 && image.height() >= 2480, qPrintable(QStringLiteral("%1x%2").arg(image.width()).arg(image.height())));
    QVERIFY(image.dotsPerMeterX() >= qRound(300 / 0.0254) - 1);
    // White paper, and the table drawn on it: the corner is white, the
    // middle of the page has black borders and coloured cells.
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
    QSet<QRgb> colours;
    for (int x = 0; x < image.width(); x += 7) colours.insert(image.pixel(x, image.height() / 2));
    QVERIFY(colours.contains(qRgb(0, 0, 0)));
    QVERIFY(colours.contains(toQColor(legendLabel(2).color).rgb()));
}

void WorksheetTest::genericFamilyIsAddedOnce_data() {
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("face with a blank") << QByteArray("<text font-family=\"Liberation Sans\">Fe</text>")
                                       << QByteArray("<text font-family=\"'Liberation Sans', sans-serif\">Fe</text>");
    QTest::newRow("face without") << QByteArray("<g font-family=\"Arial\" ><g font-family=\"DejaVu\">")
                                  << QByteArray("<g font-family=\"Arial, sans-serif\" ><g font-family=\"DejaVu, sans-serif\">");
    QTest::newRow("already generic") << QByteArray("<g font-family=\"Arial, sans-serif\">")
                                     << QByteArray("<g font-family=\"Arial, sans-serif\">");
    QTest::newRow("no family") << QByteArray("<rect x=\"1\"/>") << QByteArray("<rect x=\"1\"/>");
}

void WorksheetTest::genericFamilyIsAddedOnce() {
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);
    QCOMPARE(withGenericFontFamily(in), out);
}

void WorksheetTest::dialogAsksWithOrWithoutSymbols_data() {
    QTest::addColumn<QString>("keys");  // what the user does in the dialog
    QTest::addColumn<int>("result");    // -1 cancelled, else a WorksheetKind
    QTest::newRow("Enter takes the default") << QStringLiteral("enter") << int(WorksheetKind::WithSymbols);
    QTest::newRow("Alt+P then Enter") << QStringLiteral("alt-p enter") << int(WorksheetKind::Blank);
    QTest::newRow("Alt+O then Enter") << QStringLiteral("alt-o enter") << int(WorksheetKind::AsShown);
    QTest::newRow("Escape cancels") << QStringLiteral("escape") << -1;
}

void WorksheetTest::dialogAsksWithOrWithoutSymbols() {
    QFETCH(QString, keys);
    QFETCH(int, result);
    bool seen = false;
    bool left = false;  // the keys did not close the dialog
    QTimer::singleShot(0, this, [&] {
        QPointer<QWidget> d = QApplication::activeModalWidget();
        if (!d) return;
        seen = d->objectName() == QStringLiteral("dlgPracovniList");
        // A mnemonic is a shortcut of the active window.
        d->activateWindow();
        if (QTest::qWaitForWindowActive(d)) {
            for (const QString& k : keys.split(QLatin1Char(' '))) {
                QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : d.data();
                if (k == QLatin1String("enter")) QTest::keyClick(focus, Qt::Key_Return);
                if (k == QLatin1String("escape")) QTest::keyClick(focus, Qt::Key_Escape);
                if (k == QLatin1String("alt-o")) {
                    QTest::keyClick(focus, Qt::Key_O, Qt::AltModifier);
                    auto* shown = d->findChild<QRadioButton*>(QStringLiteral("optObrazovka"));
                    if (!QTest::qWaitFor([&] { return shown->isChecked(); }, 2000)) break;
                }
                if (k == QLatin1String("alt-p")) {
                    // A mnemonic clicks its button a moment later, as a click is shown.
                    QTest::keyClick(focus, Qt::Key_P, Qt::AltModifier);
                    auto* blank = d->findChild<QRadioButton*>(QStringLiteral("optPrazdna"));
                    if (!QTest::qWaitFor([&] { return blank->isChecked(); }, 2000)) break;
                }
            }
        }
        // Never left open when a key went astray: the result then says so.
        if (d && d->isVisible()) {
            left = true;
            static_cast<QDialog*>(d.data())->reject();
        }
    });
    const std::optional<WorksheetOptions> options = askWorksheetOptions(nullptr);
    QVERIFY(seen);
    QVERIFY(!left);
    QCOMPARE(options ? int(options->kind) : -1, result);
}

void WorksheetTest::windowSavesTheWorksheetOfItsMode_data() {
    QTest::addColumn<QString>("scene");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QString>("title");
    QTest::newRow("names with iron, the panel showing")
        << QStringLiteral("names with iron") << false << QStringLiteral("Velora — Názvy prvků — 25. 12. 2026");
    QTest::newRow("names, blank") << QStringLiteral("names with iron") << true
                                  << QStringLiteral("Velora — Názvy prvků — 25. 12. 2026");
    QTest::newRow("position test, blank") << QStringLiteral("position test") << true
                                          << QStringLiteral("Velora — Test: umístění v tabulce — 25. 12. 2026");
}

void WorksheetTest::windowSavesTheWorksheetOfItsMode() {
    QFETCH(QString, scene);
    QFETCH(bool, blank);
    QFETCH(QString, title);
    SheetFixture t;
    QVERIFY(t.ex);
    test::goToScene(*t.w, scene);
    t.kind = blank ? WorksheetKind::Blank : WorksheetKind::WithSymbols;
    // No extension: the chosen filter's is added.
    t.file = t.env.dir.filePath(QStringLiteral("list"));
    t.pressCtrlShiftS();
    QCOMPARE(t.kindAsked, 1);
    QCOMPARE(t.fileAsked, 1);
    QVERIFY2(t.env.boxes.isEmpty(), qPrintable(t.env.boxes.value(0).text));
    const QString pdf = t.file + QStringLiteral(".pdf");
    QVERIFY(QFileInfo::exists(pdf));
    QVERIFY(runTool("pdfinfo", {pdf}).contains(QStringLiteral("(A4)")));
    const QString text = runTool("pdftotext", {pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(title), qPrintable(text));
    for (const char* transient : {"Schránka", "Najít", "správně", "Pravda"})
        QVERIFY2(!text.contains(QString::fromUtf8(transient)), transient);
    QCOMPARE(words(text).contains(QStringLiteral("Fe")), !blank);
    // The names of the selected element are the names sheet's content; a blank sheet has none.
    QCOMPARE(text.contains(QStringLiteral("Ferrum")), scene == QLatin1String("names with iron") && !blank);
}

// Steps a user takes before saving: a scene, then clicks on cells and controls.
void act(MainWindow& w, const QString& steps) {
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step.startsWith(QLatin1String("mnu"))) {
            test::item(w, step.toLatin1().constData())->trigger();
        } else if (step.startsWith(QLatin1Char('Z')) && step.mid(1).toInt() > 0) {
            QTest::mouseClick(test::cell(w, step.mid(1).toInt()), Qt::LeftButton);
        } else if (step == QLatin1String("today")) {
            test::item(w, "mnuTabulka2021")->trigger();
        } else if (step.startsWith(QLatin1String("ox"))) {
            // An oxidation button by its caption: "ox+7" is "+ 7".
            const QString caption = step.mid(2, 1) + QLatin1Char(' ') + step.mid(3);
            int n = 0;
            while (n < OxidationRowCount && oxidationCaption(n) != caption) ++n;
            QVERIFY2(n < OxidationRowCount, qPrintable(step));
            QTest::mouseClick(test::control<QWidget>(&w, QStringLiteral("Ox%1").arg(n)), Qt::LeftButton);
        } else {
            QWidget* c = test::client(w)->findChild<QWidget*>(step);
            QVERIFY2(c, qPrintable(step));
            QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
        }
    }
}

// Each mode's sheet carries what the mode shows, and every cell what a
// school table prints: the proton number, the symbol, the mass as the
// window writes it (a decimal comma), the Czech name; and the pupil's line.
void WorksheetTest::sheetCarriesWhatTheModeShows_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("names of iron, 2001") << QStringLiteral("Z26")
                                         << QStringList{"26", "55,845", "Ferrum", "Iron", "Eisen", "Železo", "Jméno",
                                                        "Třída", "Datum", "Kobalt", "58,9332"};
    QTest::newRow("names of iron, today") << QStringLiteral("today Z26")
                                          << QStringList{"26", "55,845", "Ferrum", "Jméno", "Oganesson"};
    // Today's cells write the masses with their significant zeros, as the window does.
    QTest::newRow("cells of today's table") << QStringLiteral("today")
                                            << QStringList{"20,180", "22,990", "162,50", "Oganesson"};
    // The selected element's values are written as the window writes them: neon has no electronegativity.
    QTest::newRow("names of neon, today") << QStringLiteral("today Z10")
                                          << QStringList{"Elektronegativita:", "\n—\n", "Jméno"};
    QTest::newRow("configuration of iron")
        << QStringLiteral("mnuEln Z26") << QStringList{"[Ar]", "3d", "4s", "Železo", "55,845", "Jméno", "↑↓"};
    QTest::newRow("Mr of CuSO4*5H2O") << QStringLiteral("mnuMr Z29 Z16 Z8 Zn4 Zn10 Zn5 Z1 Zn2 Z8")
                                      << QStringList{"249,685", "CuSO", "·5H", "25,45 %", "podíl hmotnosti",
                                                     "Jméno"};
    QTest::newRow("oxidation: + 7, then manganese")
        << QStringLiteral("mnuOx ox+7 Z25") << QStringList{"Ox. čísla: + 7", "+2, +3, +4, +7", "Mangan", "Jméno"};
    QTest::newRow("oxidation of xenon, today")
        << QStringLiteral("today mnuOx Z54") << QStringList{"Xenon: +2, +4, +6, +8", "Jméno"};
    QTest::newRow("properties") << QStringLiteral("mnuVl btnVl0") << QStringList{"plynné", "kapalné", "Jméno"};
}

void WorksheetTest::sheetCarriesWhatTheModeShows() {
    QFETCH(QString, steps);
    QFETCH(QStringList, texts);
    SheetFixture t;
    QVERIFY(t.ex);
    act(*t.w, steps);
    t.file = t.env.dir.filePath(QStringLiteral("list.pdf"));
    t.pressCtrlShiftS();
    QVERIFY2(t.env.boxes.isEmpty(), qPrintable(t.env.boxes.value(0).text));
    const QString text = runTool("pdftotext", {t.file, QStringLiteral("-")});
    for (const QString& want : texts) QVERIFY2(text.contains(want), qPrintable(want + QStringLiteral(" in:\n") + text));
    // Decimal points would mean the sheet ignores the window's way of writing numbers.
    QVERIFY(!text.contains(QStringLiteral("55.845")));
}

// The Mr sheet's table of atoms writes each mass as its cell does: sodium's
// 22,990 in today's table, never 22,99.
void WorksheetTest::mrSheetWritesTodaysMassesWithTheirFigures() {
    SheetFixture t;
    QVERIFY(t.ex);
    act(*t.w, QStringLiteral("today mnuMr Z11 Z17"));
    t.file = t.env.dir.filePath(QStringLiteral("list.pdf"));
    t.pressCtrlShiftS();
    QVERIFY2(t.env.boxes.isEmpty(), qPrintable(t.env.boxes.value(0).text));
    const QString text = runTool("pdftotext", {t.file, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("NaCl")), qPrintable(text));
    const QSet<QString> w = words(text);
    QVERIFY(w.contains(QStringLiteral("22,990")));
    QVERIFY2(!w.contains(QStringLiteral("22,99")), qPrintable(text));
}

// Pixels of the colour `c` in the table's part of a sheet (above the legend).
int tablePixels(const QImage& sheet, const QColor& c) {
    const int bottom = int(sheet.height() * (1.0 - 280.0 / 2100.0));
    int n = 0;
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < sheet.width(); ++x) n += QColor(sheet.pixel(x, y)) == c ? 1 : 0;
    return n;
}

// A blank sheet has white cells with their borders, none of the answers'
// colours, no symbols; the legend keeps its swatches; the proton numbers only when asked.
void WorksheetTest::blankSheetIsForColouringIn_data() {
    QTest::addColumn<bool>("protonNumbers");
    QTest::newRow("without proton numbers") << false;
    QTest::newRow("with proton numbers") << true;
}

void WorksheetTest::blankSheetIsForColouringIn() {
    QFETCH(bool, protonNumbers);
    SheetFixture t;
    QVERIFY(t.ex);
    act(*t.w, QStringLiteral("mnuVl btnVl0"));
    const WorksheetContent c = t.w->worksheetContent();
    const QColor gas = toQColor(legendLabel(0).color);
    WorksheetOptions o(WorksheetKind::Blank);
    o.protonNumbers = protonNumbers;
    const QImage blank = QImage::fromData(renderWorksheet(ImageType::Png, c, o, kDay)).convertToFormat(QImage::Format_RGB32);
    const QImage full = QImage::fromData(renderWorksheet(ImageType::Png, c, WorksheetKind::WithSymbols, kDay))
                            .convertToFormat(QImage::Format_RGB32);
    QVERIFY(tablePixels(full, gas) > 10000);
    QCOMPARE(tablePixels(blank, gas), 0);
    const QString pdf = writeFile(t.env.dir, "prazdny.pdf", renderWorksheet(ImageType::Pdf, c, o, kDay));
    const QString text = runTool("pdftotext", {pdf, QStringLiteral("-")});
    const QSet<QString> w = words(text);
    for (int z = 1; z <= ElementCount; ++z) QVERIFY2(!w.contains(elementSymbol(z)), qPrintable(elementSymbol(z)));
    for (const char* legend : {"plynné", "kapalné", "pevné", "Jméno"}) QVERIFY2(text.contains(QString::fromUtf8(legend)), legend);
    QVERIFY(!text.contains(QStringLiteral("55,845")));
    QCOMPARE(w.contains(QStringLiteral("109")), protonNumbers);
    QCOMPARE(w.contains(QStringLiteral("26")), protonNumbers);
}

// For black-and-white copies each class of a classification gets a pattern
// of its own, in the cells and in the legend; without the box, none.
void WorksheetTest::blackAndWhiteGivesEachClassAPattern_data() {
    QTest::addColumn<QString>("steps");
    QTest::newRow("Skupenství") << QStringLiteral("mnuVl btnVl0");
    QTest::newRow("Radioaktivita") << QStringLiteral("mnuVl btnVl1");
    QTest::newRow("Doba objevu") << QStringLiteral("mnuVl btnVl2");
    QTest::newRow("Skupenství, today") << QStringLiteral("today mnuVl btnVl0");
}

// A click after "+ 7" takes the row off the screen, not off the sheet; the
// clicked cell is a lookup there, not a mark.
void WorksheetTest::clickKeepsTheMarkedRowOnTheSheet() {
    SheetFixture t;
    QVERIFY(t.ex);
    act(*t.w, QStringLiteral("mnuOx ox+7"));
    int n = 0;
    while (oxidationCaption(n) != QStringLiteral("+ 7")) ++n;
    QList<int> uncommon;
    const QList<int> row = oxidationRow(n, uncommon);
    QVERIFY(row.contains(25) && row.contains(17));
    act(*t.w, QStringLiteral("Z25"));
    QCOMPARE(test::cell(t.w, 17)->backColor(), test::settings(t.w).cellBackground);
    const WorksheetContent c = t.w->worksheetContent();
    QVERIFY(c.cellFill);
    QCOMPARE(c.cellFill(17), std::optional<QColor>(toQColor(OxidationMode::colourOf(n))));
    QCOMPARE(c.cellFill(25), std::optional<QColor>(toQColor(OxidationMode::colourOf(n))));
    QCOMPARE(c.cellFill(26), std::optional<QColor>());
    // Marking a number again and clicking nothing: the sheet follows the screen.
    act(*t.w, QStringLiteral("ox+2"));
    const QList<int> two = oxidationRow(5, uncommon);
    const WorksheetContent again = t.w->worksheetContent();
    for (int z = 1; z <= ElementCount; ++z)
        QCOMPARE(again.cellFill(z).has_value(), two.contains(z));
    // Entering the mode again starts a clean sheet.
    act(*t.w, QStringLiteral("mnuNazvy mnuOx"));
    const WorksheetContent fresh = t.w->worksheetContent();
    for (int z = 1; z <= ElementCount; ++z) QVERIFY(!fresh.cellFill || !fresh.cellFill(z));
}

// The marked oxidation row is hatched on a black-and-white copy; the rest stays plain.
void WorksheetTest::markedRowIsHatched() {
    SheetFixture t;
    QVERIFY(t.ex);
    act(*t.w, QStringLiteral("mnuOx ox+7"));
    const WorksheetContent c = t.w->worksheetContent();
    QVERIFY(c.cellPattern);
    QCOMPARE(c.cellPattern(25), Qt::BDiagPattern);  // manganese takes +7
    QCOMPARE(c.cellPattern(26), Qt::NoBrush);
}

void WorksheetTest::blackAndWhiteGivesEachClassAPattern() {
    QFETCH(QString, steps);
    SheetFixture t;
    QVERIFY(t.ex);
    act(*t.w, steps);
    const WorksheetContent c = t.w->worksheetContent();
    QVERIFY(c.legend.size() >= 2);
    QVERIFY(c.cellPattern);
    QSet<int> patterns;
    for (const WorksheetLegendEntry& e : c.legend) patterns.insert(int(e.pattern));
    QCOMPARE(patterns.size(), int(c.legend.size()));
    // A cell shows its class's pattern; a cell of no class in the legend
    // (radioactivity's rest) none, which no class has.
    for (int z = 1; z <= elementCount(c.edition); ++z) {
        bool found = false;
        for (const WorksheetLegendEntry& e : c.legend)
            if (c.cellFill(z) == std::optional<QColor>(e.fill)) {
                QCOMPARE(c.cellPattern(z), e.pattern);
                found = true;
            }
        if (!found) {
            QCOMPARE(c.cellPattern(z), Qt::NoBrush);
            QVERIFY(!patterns.contains(int(Qt::NoBrush)));
        }
    }
    // On the sheet: the pattern's grey lines only where asked for.
    const QColor line(110, 110, 110);
    WorksheetOptions grey(WorksheetKind::WithSymbols);
    grey.blackAndWhite = true;
    const QImage withPatterns = QImage::fromData(renderWorksheet(ImageType::Png, c, grey, kDay)).convertToFormat(QImage::Format_RGB32);
    const QImage without = QImage::fromData(renderWorksheet(ImageType::Png, c, WorksheetKind::WithSymbols, kDay))
                               .convertToFormat(QImage::Format_RGB32);
    // (Text edges have a few pixels of that grey too.)
    QVERIFY2(tablePixels(withPatterns, line) > tablePixels(without, line) + 1000,
             qPrintable(QStringLiteral("%1 %2").arg(tablePixels(withPatterns, line)).arg(tablePixels(without, line))));
}

// The dialog offers black and white and opens on the last choice while the program runs.
void WorksheetTest::dialogRemembersBlackAndWhite() {
    test::TestEnv env;
    auto w = env.makeWindow();
    auto* ex = w->findChild<TableExport*>();
    QVERIFY(ex);
    const QString file = env.dir.filePath(QStringLiteral("list.pdf"));
    ex->setWorksheetSaveDialog([&](QWidget*, const SaveChoice&, const QString&) {
        return SaveChoice{file, QStringLiteral("Dokument PDF (*.pdf)")};
    });
    QList<bool> offeredChecked;
    for (int round = 0; round < 2; ++round) {
        bool seen = false;
        whenModal<QDialog>([&](QDialog* d) {
            auto* grey = d->findChild<QCheckBox*>(QStringLiteral("chbCernobily"));
            auto* blank = d->findChild<QRadioButton*>(QStringLiteral("optPrazdna"));
            auto* protons = d->findChild<QCheckBox*>(QStringLiteral("chbProtonovaCisla"));
            seen = grey && blank && protons && grey->text() == QStringLiteral("pro černo&bílý tisk");
            if (grey) offeredChecked << grey->isChecked();
            // The proton numbers are a help for the blank sheet only.
            if (protons && blank) QCOMPARE(protons->isEnabled(), blank->isChecked());
            if (grey) grey->setChecked(true);
            d->accept();
        });
        ex->worksheetAction()->trigger();
        QVERIFY(seen);
    }
    QCOMPARE(offeredChecked, (QList<bool>{false, true}));
    QVERIFY(ex->worksheetOptions().blackAndWhite);
}

// The print dialog's own tab offers what the worksheet dialog does.
void WorksheetTest::printTabOffersTheWorksheetChoices() {
    SheetFixture t;
    QVERIFY(t.ex);
    QStringList offered;
    whenModal<QPrintDialog>([&](QPrintDialog* d) {
        for (const char* name : {"optPracovniList", "optPrazdny", "optObrazovka"})
            if (auto* b = d->findChild<QRadioButton*>(QString::fromLatin1(name))) offered << b->text();
        if (auto* grey = d->findChild<QCheckBox*>(QStringLiteral("chbCernobily"))) offered << grey->text();
        d->reject();
    });
    t.pressCtrlP();
    QCOMPARE(offered, (QStringList{QStringLiteral("&pracovní list"), QStringLiteral("p&rázdný pracovní list"),
                                   QStringLiteral("&jako na obrazovce"), QStringLiteral("pro černo&bílý tisk")}));
}

// The print dialog's own texts are Czech, those this Qt's Czech file lacks too.
void WorksheetTest::printDialogSpeaksCzech() {
    SheetFixture t;
    QStringList texts;
    whenModal<QPrintDialog>([&](QPrintDialog* d) {
        for (auto* tw : d->findChildren<QTabWidget*>())
            for (int i = 0; i < tw->count(); ++i) texts << tw->tabText(i);
        for (auto* g : d->findChildren<QGroupBox*>()) texts << g->title();
        for (auto* b : d->findChildren<QAbstractButton*>()) texts << b->text();
        texts << d->windowTitle();
        d->reject();
    });
    t.pressCtrlP();
    QVERIFY(texts.contains(QStringLiteral("Tabulka")));
    QVERIFY(texts.contains(QStringLiteral("Tisk")));
    for (const char* english : {"Pages", "Off", "Double Sided Printing", "Long side binding", "Short side binding", "Print",
                                "Cancel", "Copies", "Options", "Color", "Grayscale", "Current Page", "Selection"})
        QVERIFY2(!texts.contains(QString::fromLatin1(english)), english);
}

// "jako na obrazovce" in the worksheet dialog saves the window as shown.
void WorksheetTest::worksheetAsShownIsTheWindow() {
    SheetFixture t;
    QVERIFY(t.ex);
    test::goToScene(*t.w, QStringLiteral("names with iron"));
    t.kind = WorksheetKind::AsShown;
    t.file = t.env.dir.filePath(QStringLiteral("okno.pdf"));
    t.pressCtrlShiftS();
    const QString text = runTool("pdftotext", {t.file, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Schránka")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Jméno")));
    QVERIFY(runTool("pdfinfo", {t.file}).contains(QStringLiteral("Pages:")));
}

// "prázdný pracovní list" prints the blank sheet.
void WorksheetTest::blankPrintHasNoSymbols() {
    SheetFixture t;
    QVERIFY(t.ex);
    test::goToScene(*t.w, QStringLiteral("names with iron"));
    const QString file = t.env.dir.filePath(QStringLiteral("tisk.pdf"));
    t.ex->setPrintDialog([&](QPrinter& p, QWidget*) {
        t.ex->setPrintStyle(PrintStyle::BlankWorksheet);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(file);
        return true;
    });
    t.pressCtrlP();
    const QString text = runTool("pdftotext", {file, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Jméno")), qPrintable(text));
    QVERIFY(!words(text).contains(QStringLiteral("Fe")));
}

// The sheet's cells come from the same description as the screen's: every
// cell the screen colours has that colour on paper, every plain one is white,
// and a blinking cell is on paper as at rest.
void WorksheetTest::sheetCellsAreTheScreensAtRest_data() {
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("legendItem");  // a legend label clicked after the scene; empty for none
    QTest::addColumn<bool>("today");
    QTest::newRow("states") << QStringLiteral("properties states") << QString() << false;
    QTest::newRow("states, today's table") << QStringLiteral("properties states") << QString() << true;
    QTest::newRow("radioactivity") << QStringLiteral("properties radioactivity") << QString() << false;
    QTest::newRow("discovery") << QStringLiteral("properties discovery") << QString() << false;
    QTest::newRow("discovery, 1850-1899 highlighted") << QStringLiteral("properties discovery") << QStringLiteral("lblVl7")
                                                     << false;
    QTest::newRow("discovery, do 1800 highlighted, today") << QStringLiteral("properties discovery")
                                                           << QStringLiteral("lblVl5") << true;
    QTest::newRow("oxidation + 2") << QStringLiteral("oxidation with a button") << QString() << false;
}

void WorksheetTest::sheetCellsAreTheScreensAtRest() {
    QFETCH(QString, scene);
    QFETCH(QString, legendItem);
    QFETCH(bool, today);
    SheetFixture t;
    if (today) test::item(t.w, "mnuTabulka2021")->trigger();
    test::goToScene(*t.w, scene);
    if (!legendItem.isEmpty()) QTest::mouseClick(test::control<Label>(t.w.get(), legendItem), Qt::LeftButton);
    // Ga, Cs and Fr in their blink colour on screen.
    auto* blink = t.w->findChild<QTimer*>(QStringLiteral("blinkVlastnosti"));
    const bool blinking = blink && blink->isActive();
    if (blinking) test::tick(blink);
    const WorksheetContent c = t.w->worksheetContent();
    QVERIFY(c.cellFill);
    const TableEdition e = today ? TableEdition::Current : TableEdition::Y2001;
    QCOMPARE(c.edition, e);
    int coloured = 0;
    for (int z = 1; z <= elementCount(e); ++z) {
        const StoredColor screen = test::cell(t.w, z)->backColor();
        const std::optional<QColor> paper = c.cellFill(z);
        const bool blinks = blinking && (z == 31 || z == 55 || z == 87);
        if (blinks) {
            QVERIFY2(screen == legendLabel(1).color, qPrintable(QString::number(z)));
            QCOMPARE(paper, std::optional<QColor>(toQColor(propertyColor(0, z, e))));
        } else if (screen == test::settings(t.w).cellBackground && !paper) {
            continue;
        } else {
            QVERIFY2(paper, qPrintable(QString::number(z)));
            QCOMPARE(*paper, toQColor(screen));
        }
        ++coloured;
    }
    QVERIFY(coloured > 0);
}

void WorksheetTest::modesDescribeTheirWorksheet_data() {
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<int>("marked");    // a cell the sheet colours
    QTest::addColumn<QColor>("fill");   // its colour
    QTest::addColumn<int>("unmarked");  // a cell it leaves white; 0 for none
    QTest::addColumn<QStringList>("legend");
    const auto colourOf = [](int label) { return toQColor(legendLabel(label).color); };
    QList<int> uncommon;
    const QList<int> row5 = oxidationRow(5, uncommon);
    int outside5 = 1;
    while (row5.contains(outside5)) ++outside5;
    QTest::newRow("properties states") << QStringLiteral("properties states") << QStringLiteral("Vlastnosti: Skupenství")
                                       << 8 << colourOf(0) << 0
                                       << QStringList{QStringLiteral("plynné"), QStringLiteral("kapalné"),
                                                      QStringLiteral("pevné")};
    QTest::newRow("properties radioactivity")
        << QStringLiteral("properties radioactivity") << QStringLiteral("Vlastnosti: Radioaktivita") << 43
        << toQColor(propertyColor(1, 43)) << 0 << QStringList{QString::fromUtf8(legendLabel(3).caption),
                                                                QString::fromUtf8(legendLabel(4).caption)};
    QTest::newRow("oxidation with a button")
        << QStringLiteral("oxidation with a button") << QStringLiteral("Ox. čísla: ") + oxidationCaption(5)
        << row5.first() << toQColor(OxidationMode::colourOf(5)) << outside5 << QStringList{};
    // A clicked cell is a lookup, not a mark: the sheet stays white.
    QTest::newRow("oxidation with iron") << QStringLiteral("oxidation with iron") << QStringLiteral("Ox. čísla") << 0
                                         << QColor() << 26 << QStringList{};
    QTest::newRow("names with iron") << QStringLiteral("names with iron") << QStringLiteral("Názvy prvků") << 0
                                     << QColor() << 26 << QStringList{};
}

void WorksheetTest::modesDescribeTheirWorksheet() {
    QFETCH(QString, scene);
    QFETCH(QString, subject);
    QFETCH(int, marked);
    QFETCH(QColor, fill);
    QFETCH(int, unmarked);
    QFETCH(QStringList, legend);
    SheetFixture t;
    QVERIFY(t.ex);
    test::goToScene(*t.w, scene);
    const WorksheetContent c = t.w->worksheetContent();
    QCOMPARE(c.subject, subject);
    if (marked) {
        QVERIFY(c.cellFill);
        QCOMPARE(c.cellFill(marked), std::optional<QColor>(fill));
    }
    if (unmarked && c.cellFill) QCOMPARE(c.cellFill(unmarked), std::optional<QColor>());
    QStringList captions;
    for (const WorksheetLegendEntry& e : c.legend) captions << e.caption;
    QCOMPARE(captions, legend);
    // What the sheet says is what the file holds.
    t.file = t.env.dir.filePath(QStringLiteral("list.pdf"));
    t.pressCtrlShiftS();
    const QString text = runTool("pdftotext", {t.file, QStringLiteral("-")});
    QVERIFY2(text.contains(worksheetTitle(subject, kDay)), qPrintable(text));
    for (const QString& l : legend) QVERIFY2(text.contains(l), qPrintable(l));
}

void WorksheetTest::cancelledWorksheetAsksNoFile() {
    SheetFixture t;
    QVERIFY(t.ex);
    t.kind = std::nullopt;
    t.file = t.env.dir.filePath(QStringLiteral("list.pdf"));
    t.pressCtrlShiftS();
    QCOMPARE(t.kindAsked, 1);
    QCOMPARE(t.fileAsked, 0);
    QVERIFY(!QFileInfo::exists(t.file));
}

void WorksheetTest::printingGivesAWorksheetUnlessAsShown_data() {
    QTest::addColumn<bool>("asShown");
    QTest::newRow("default: worksheet") << false;
    QTest::newRow("as on screen") << true;
}

void WorksheetTest::printingGivesAWorksheetUnlessAsShown() {
    QFETCH(bool, asShown);
    SheetFixture t;
    QVERIFY(t.ex);
    QCOMPARE(t.ex->printStyle(), PrintStyle::Worksheet);
    test::goToScene(*t.w, QStringLiteral("names with iron"));
    const QString file = t.env.dir.filePath(QStringLiteral("tisk.pdf"));
    t.ex->setPrintDialog([&](QPrinter& p, QWidget*) {
        if (asShown) t.ex->setPrintStyle(PrintStyle::AsShown);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(file);
        return true;
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(t.env.boxes.isEmpty(), qPrintable(t.env.boxes.value(0).text));
    const QString info = runTool("pdfinfo", {file});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)"))),
             qPrintable(info));
    const QString text = runTool("pdftotext", {file, QStringLiteral("-")});
    QVERIFY(words(text).contains(QStringLiteral("Fe")));
    QCOMPARE(text.contains(QStringLiteral("Velora — Názvy prvků — 25. 12. 2026")), !asShown);
    // The window as shown keeps its clipboard panel; the worksheet has none.
    QCOMPARE(text.contains(QStringLiteral("Schránka")), asShown);
}

void WorksheetTest::printDialogOffersAsShown() {
    SheetFixture t;
    QVERIFY(t.ex);
    bool offered = false;
    bool sheetFirst = false;
    whenModal<QPrintDialog>([&](QPrintDialog* d) {
        auto* sheet = d->findChild<QRadioButton*>(QStringLiteral("optPracovniList"));
        auto* shown = d->findChild<QRadioButton*>(QStringLiteral("optObrazovka"));
        offered = sheet && shown && shown->text() == QStringLiteral("&jako na obrazovce");
        sheetFirst = sheet && sheet->isChecked();
        if (shown) shown->setChecked(true);
        // Into a file in the test's folder, so nothing reaches a real printer.
        if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("filename"))) edit->setText(t.env.dir.filePath(QStringLiteral("d.pdf")));
        d->reject();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(offered);
    QVERIFY(sheetFirst);
    // Cancelled: the choice is not taken.
    QCOMPARE(t.ex->printStyle(), PrintStyle::Worksheet);
}

VELORA_TEST_MAIN(WorksheetTest)
#include "tst_worksheet.moc"
