// The trends mode on the real window: the menu, the map and its legend, the
// labels lighting cells, the CSV and the plot window loaded on first use.
#include "catalogue.h"
#include "controls/colors.h"
#include "table/tableview.h"
#include "modes/trendcolours.h"
#include "modes/trendlegend.h"
#include "output/worksheetcontent.h"
#include "support/controls.h"
#include "support/testenv.h"
#include "support/tools.h"
#include "trends.h"
#include "trends/trendplot.h"
#include "output/worksheet.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QToolTip>
#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>

using namespace velora;

namespace {

using test::control;

QAction* item(const MainWindow& w, const char* name) { return control<QAction>(&w, name); }

const char* const PropertyItems[TrendPropertyCount] = {"mnuTrendEln",    "mnuTrendPolomer", "mnuTrendIonizace",
                                                        "mnuTrendAfinita", "mnuTrendTani",   "mnuTrendVar",
                                                        "mnuTrendHustota", "mnuTrendObjev"};

std::unique_ptr<MainWindow> trendsWindow(test::TestEnv& env, TrendProperty p, bool today = true) {
    if (today) env.writeFile(QStringLiteral("Ordaxo.ini"), "Tabulka: 2021\r\n");
    auto w = env.makeWindow();
    item(*w, PropertyItems[int(p)])->trigger();
    return w;
}

// Answers the next file dialog with `name`.
void answerFileDialog(const QString& name, QString* title = nullptr) {
    test::whenModal<QFileDialog>([name, title](QFileDialog* d) {
        if (title) *title = d->windowTitle();
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) return d->reject();
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
        QTimer::singleShot(3000, d, &QDialog::reject);
    });
}

// The plot window, a window of its own.
QWidget* thePlot() {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String("frmGraf")) return t;
    return nullptr;
}

QScatterSeries* series(QWidget* plot, const QString& name) {
    auto* view = plot->findChild<QChartView*>(QStringLiteral("grafTrendu"));
    if (!view) return nullptr;
    for (QAbstractSeries* s : view->chart()->series())
        if (s->name() == name) return qobject_cast<QScatterSeries*>(s);
    return nullptr;
}

}  // namespace

class TestTrendsMode : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setTrendPlotFolder(QStringLiteral(VELORA_TRENDPLOT_DIR)); }

    // "T&rendy" after "Vlastnosti", a menu with no action of its own: the
    // eight properties as exclusive items, then the plot and the data.
    void menu() {
        test::TestEnv env;
        auto w = env.makeWindow();
        const QList<QAction*> bar = w->menuBar()->actions();
        int at = -1;
        for (int i = 0; i < bar.size(); ++i)
            if (bar[i]->text() == QStringLiteral("T&rendy")) at = i;
        QVERIFY(at > 0);
        QCOMPARE(bar[at - 1]->text(), QStringLiteral("&Vlastnosti"));
        QMenu* m = bar[at]->menu();
        QVERIFY(m);
        QCOMPARE(m->objectName(), QStringLiteral("mnuTrendy"));
        QStringList captions;
        for (QAction* a : m->actions()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(captions, QStringList({"Elektronegativita", "Atomový poloměr", "První ionizační energie",
                                        "Elektronová afinita", "Teplota tání", "Teplota varu", "Hustota", "Rok objevu",
                                        "-", "Graf…", "Uložit data…"}));
        for (const char* name : PropertyItems) {
            QVERIFY(item(*w, name)->isCheckable());
            QVERIFY(item(*w, name)->actionGroup() && item(*w, name)->actionGroup()->isExclusive());
        }
        const std::optional<ModeId> before = w->model().currentMode();
        bar[at]->trigger();
        QCOMPARE(w->model().currentMode(), before);
        QVERIFY(!w->model().isCurrent(ModeId::Trends));
    }

    // The menu's items are the core's properties, in order, with their stored names.
    void itemsAreTheProperties() {
        const ModeRow row = modeRow(ModeId::Trends);
        QCOMPARE(int(row.traits.choices.size()), TrendPropertyCount);
        for (int i = 0; i < TrendPropertyCount; ++i) {
            QCOMPARE(QString::fromUtf8(row.traits.choices[std::size_t(i)].caption), trendCaption(TrendProperty(i)));
            QCOMPARE(QString::fromUtf8(row.traits.choices[std::size_t(i)].storedName), storedTrendName(TrendProperty(i)));
            QCOMPARE(QString::fromUtf8(row.traits.choices[std::size_t(i)].objectName), QString::fromUtf8(PropertyItems[i]));
        }
    }

    // A property enters the mode, leaving the current one; another changes the map.
    void entryAndChange() {
        test::TestEnv env;
        auto w = env.makeWindow();
        item(*w, "mnuNazvy")->trigger();
        QVERIFY(test::indicatorVisible(w, ModeId::Names));
        item(*w, "mnuTrendHustota")->trigger();
        QVERIFY(w->model().isCurrent(ModeId::Trends));
        QVERIFY(!test::indicatorVisible(w, ModeId::Names));
        QVERIFY(test::indicatorVisible(w, ModeId::Trends));
        QVERIFY(item(*w, "mnuTrendHustota")->isChecked());
        QVERIFY(!item(*w, "mnuTrendHustota")->isEnabled());
        const StoredColor osmium = w->cells().colour(76);
        QCOMPARE(osmium, fromQColor(viridis(1)));
        item(*w, "mnuTrendTani")->trigger();
        QVERIFY(w->model().isCurrent(ModeId::Trends));
        QVERIFY(item(*w, "mnuTrendTani")->isChecked() && item(*w, "mnuTrendHustota")->isEnabled());
        QCOMPARE(w->cells().colour(6), fromQColor(viridis(1)));  // carbon melts the highest
        QVERIFY(w->cells().colour(76) != osmium);
        // Leaving: the cells plain, the tooltips the names again, no check mark.
        item(*w, "mnuVl")->trigger();
        QVERIFY(!test::indicatorVisible(w, ModeId::Trends));
        QVERIFY(!item(*w, "mnuTrendTani")->isChecked());
        QCOMPARE(test::cell(*w, 26).toolTip(), TableView::czechTooltip(26, TableEdition::Current));
    }

    // Electronegativity in today's table: He and Ne share the grey of no
    // value, fluorine and caesium stand at the two ends of the scale.
    void electronegativityMap() {
        test::TestEnv env;
        auto w = trendsWindow(env, TrendProperty::Electronegativity);
        QCOMPARE(w->cells().colour(2), NoValueColour);
        QCOMPARE(w->cells().colour(10), NoValueColour);
        QCOMPARE(w->cells().colour(9), fromQColor(viridis(1)));
        const QColor cs = toQColor(w->cells().colour(55));
        const QColor low = viridis(0);
        QVERIFY(std::abs(cs.red() - low.red()) + std::abs(cs.green() - low.green()) + std::abs(cs.blue() - low.blue()) < 20);
        QCOMPARE(w->cells().look(9).secondLine, QStringLiteral("3,98"));
        QCOMPARE(w->cells().look(55).secondLine, QStringLiteral("0,79"));
        QVERIFY(w->cells().look(2).secondLine.isEmpty());
        QCOMPARE(test::cell(*w, 26).toolTip(), QStringLiteral("  Železo: 1,83  "));
        QCOMPARE(test::cell(*w, 2).toolTip(), QStringLiteral("  Helium: bez údaje  "));
        // The legend names the scale, its ends and the source.
        auto* legend = control<QWidget>(w.get(), "lgdTrendy");
        QVERIFY(legend->accessibleDescription().contains(QStringLiteral("od 0,70 (Fr) do 3,98 (F)")));
        QVERIFY(legend->accessibleDescription().contains(QStringLiteral("bodr")));
    }

    // The source under the scale is read whole: its wrapped lines fit the
    // legend at every zoom, in a font still large enough to read.
    void legendSourceFits_data() {
        QTest::addColumn<int>("property");
        QTest::addColumn<bool>("today");
        QTest::addColumn<int>("zoom");
        for (int p = 0; p < TrendPropertyCount; ++p)
            // The levels that fit the test screen.
            for (int zoom : {100, 125}) {
                QTest::addRow("%s, today, %d %%", PropertyItems[p], zoom) << p << true << zoom;
                QTest::addRow("%s, 2001, %d %%", PropertyItems[p], zoom) << p << false << zoom;
            }
    }
    void legendSourceFits() {
        QFETCH(int, property);
        QFETCH(bool, today);
        QFETCH(int, zoom);
        test::TestEnv env;
        auto w = trendsWindow(env, TrendProperty(property), today);
        QAction* level = item(*w, QStringLiteral("mnuZoom%1").arg(zoom).toLatin1().constData());
        QVERIFY(level->isEnabled());
        level->trigger();
        auto* legend = w->findChild<TrendLegend*>(QStringLiteral("lgdTrendy"));
        QVERIFY(legend && legend->isVisible());
        const TrendLegend::SourceLayout source = legend->sourceLayout();
        const QString text = trendSource(TrendProperty(property), today ? TableEdition::Current : TableEdition::Y2001);
        const QRect needed =
            QFontMetrics(source.font).boundingRect(source.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        QVERIFY2(needed.height() <= source.rect.height(),
                 qPrintable(QStringLiteral("%1 of %2 px").arg(needed.height()).arg(source.rect.height())));
        QVERIFY(source.rect.bottom() < legend->height());
        QVERIFY(source.rect.top() > 0);
        QVERIFY2(source.font.pointSizeF() >= 6.0 * zoom / 100.0 - 1e-6, qPrintable(QString::number(source.font.pointSizeF())));
    }

    // Values under the symbols as a school table writes them, in both tables.
    void cellValues_data() {
        QTest::addColumn<int>("property");
        QTest::addColumn<bool>("today");
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("text");
        QTest::newRow("melting Fe, °C") << int(TrendProperty::MeltingPoint) << true << 26 << "1535";
        QTest::newRow("boiling O, below zero") << int(TrendProperty::BoilingPoint) << true << 8 << "-183";
        QTest::newRow("ionisation Na, kJ/mol") << int(TrendProperty::IonisationEnergy) << true << 11 << "496";
        QTest::newRow("density Hg") << int(TrendProperty::Density) << true << 80 << "13,55";
        QTest::newRow("year Fe, antiquity") << int(TrendProperty::DiscoveryYear) << true << 26 << "starov.";
        QTest::newRow("radius K") << int(TrendProperty::CovalentRadius) << false << 19 << "196";
        QTest::newRow("electronegativity 2001 Fe") << int(TrendProperty::Electronegativity) << false << 26 << "1,80";
    }
    void cellValues() {
        QFETCH(int, property);
        QFETCH(bool, today);
        QFETCH(int, z);
        QFETCH(QString, text);
        test::TestEnv env;
        auto w = trendsWindow(env, TrendProperty(property), today);
        QCOMPARE(w->cells().look(z).secondLine, text);
    }

    // The density spans orders of magnitude: on its logarithmic scale
    // lithium (0.53) stands far above the dark end, where a linear one puts it.
    void densityIsLogarithmic() {
        test::TestEnv env;
        auto w = trendsWindow(env, TrendProperty::Density);
        const TrendRange r = trendRange(TrendProperty::Density, TableEdition::Current);
        const double t = trendPosition(TrendProperty::Density, r, 0.534);
        QVERIFY(t > 0.3);
        QCOMPARE(w->cells().colour(3), fromQColor(viridis(t)));
        QVERIFY(control<QWidget>(w.get(), "lgdTrendy")->accessibleDescription().contains(QStringLiteral("logaritmická")));
    }

    // The period and group labels light their cells over the map, as in the names mode.
    void labelsLightTheirCells() {
        test::TestEnv env;
        auto w = trendsWindow(env, TrendProperty::Electronegativity);
        test::hover(test::piece(*w, QStringLiteral("Perioda2")));
        for (int z = 3; z <= 10; ++z) QCOMPARE(w->cells().colour(z), test::settings(*w).litCell);
        QVERIFY(w->cells().colour(11) != test::settings(*w).litCell);
        test::hover(test::client(*w), QPoint(3, 340));
        QCOMPARE(w->cells().colour(9), fromQColor(viridis(1)));
    }

    // The worksheet names the property and its scale; no-value cells in grey.
    void worksheet() {
        test::TestEnv env;
        auto w = trendsWindow(env, TrendProperty::MeltingPoint);
        const WorksheetContent c = w->worksheetContent();
        QVERIFY2(c.subject.endsWith(QStringLiteral(": Teplota tání (°C)")), qPrintable(c.subject));
        QCOMPARE(c.cellFill(6), std::optional(viridis(1)));
        QCOMPARE(c.cellFill(110), std::optional(toQColor(NoValueColour)));
        QStringList captions;
        for (const auto& e : c.legend) captions << e.caption;
        QVERIFY(captions.contains(QStringLiteral("bez údaje")));
        QVERIFY2(captions.first().endsWith(QStringLiteral(" °C")), qPrintable(captions.join(QLatin1Char('|'))));
        // The values on paper; a cell without one shows none (not its mass).
        QVERIFY(c.cellValue);
        QCOMPARE(c.cellValue(26), QStringLiteral("1535"));
        QCOMPARE(c.cellValue(104), QString());
        // A mode that shows no values leaves the masses on its sheet.
        item(*w, "mnuVl")->trigger();
        QTest::mouseClick(control<QWidget>(w.get(), "btnVl0"), Qt::LeftButton);
        const WorksheetContent states = w->worksheetContent();
        QVERIFY(states.cellFill && !states.cellValue);
    }

    // On paper: the property in the title, each value under its symbol,
    // the scale's ends with the unit in the legend.
    void worksheetShowsTheValues_data() {
        QTest::addColumn<int>("property");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("melting, °C") << int(TrendProperty::MeltingPoint)
                                     << QStringList{"tání", "(°C)", "1535", "-39", "3552", "bez"};
        QTest::newRow("ionisation, kJ/mol") << int(TrendProperty::IonisationEnergy)
                                            << QStringList{"ionizační", "(kJ/mol)", "762", "1312", "2372", "376"};
        QTest::newRow("density") << int(TrendProperty::Density) << QStringList{"Hustota", "7,87", "22,57", "0,071"};
    }
    void worksheetShowsTheValues() {
        QFETCH(int, property);
        QFETCH(QStringList, words);
        test::TestEnv env;
        auto w = trendsWindow(env, TrendProperty(property));
        const QString file = env.dir.filePath(QStringLiteral("list.pdf"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(renderWorksheet(ImageType::Pdf, w->worksheetContent(), WorksheetKind::WithSymbols, QDate(2027, 1, 4)));
        f.close();
        const QSet<QString> found = test::words(test::runTool("pdftotext", {file, QStringLiteral("-")}));
        QVERIFY(found.contains(QStringLiteral("Fe")));
        for (const QString& word : words) QVERIFY2(found.contains(word), qPrintable(word));
    }

    // The legend on paper: the ends as the cells write them, round ticks, the grey last.
    void worksheetLegend_data() {
        QTest::addColumn<int>("property");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("density, logarithmic")
            << int(TrendProperty::Density)
            << QStringList{"0,071 g/cm³", "0,1 g/cm³", "1 g/cm³", "10 g/cm³", "22,57 g/cm³", "bez údaje"};
        QTest::newRow("year, antiquity first")
            << int(TrendProperty::DiscoveryYear)
            << QStringList{"starověk", "1669", "1700", "1800", "1900", "2000", "2004", "bez údaje"};
        QTest::newRow("electronegativity")
            << int(TrendProperty::Electronegativity) << QStringList{"0,70", "1", "2", "3", "3,98", "bez údaje"};
    }
    void worksheetLegend() {
        QFETCH(int, property);
        QFETCH(QStringList, captions);
        test::TestEnv env;
        auto w = trendsWindow(env, TrendProperty(property));
        QStringList shown;
        for (const auto& e : w->worksheetContent().legend) shown << e.caption;
        QCOMPARE(shown, captions);
    }

    // "Uložit data…" writes the CSV of the table shown through the dialog.
    void saveData() {
        test::TestEnv env;
        auto w = trendsWindow(env, TrendProperty::Electronegativity);
        const QString file = env.dir.filePath(QStringLiteral("data"));
        QString title;
        answerFileDialog(file, &title);
        item(*w, "mnuTrendData")->trigger();
        QCOMPARE(title, QStringLiteral("Uložit data"));
        QVERIFY(env.boxes.isEmpty());
        QFile f(file + QStringLiteral(".csv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(bytes, trendCsv(TableEdition::Current, QLocale(QLocale::Czech)));
        QVERIFY(bytes.contains("\r\n26;Fe;Železo;55,845;1,83;125;762,47;14,57;1534,85;2749,85;7,874;starověk\r\n"));
    }

    // An existing file is replaced only after the question, which names it.
    void saveDataAsksBeforeOverwriting_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes: replaced") << true;
        QTest::newRow("no: kept") << false;
    }
    void saveDataAsksBeforeOverwriting() {
        QFETCH(bool, yes);
        test::TestEnv env;
        auto w = trendsWindow(env, TrendProperty::Electronegativity);
        const QString file = env.dir.filePath(QStringLiteral("stara.csv"));
        env.writeFile(QStringLiteral("stara.csv"), "old");
        QString question;
        test::whenModal<QMessageBox>([&](QMessageBox* box) {
            question = box->text();
            if (yes) return box->button(QMessageBox::Yes)->click();
            box->button(QMessageBox::No)->click();
            // Then the dialog, still open, is cancelled.
            test::whenModal<QFileDialog>([](QFileDialog* d) { d->reject(); });
        });
        answerFileDialog(file);
        item(*w, "mnuTrendData")->trigger();
        QVERIFY2(question.contains(QStringLiteral("stara.csv")), qPrintable(question));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().startsWith("\xEF\xBB\xBFZ;"), yes);
    }

    // A name the program would not write is refused before anything is asked or written.
    void saveDataRefused() {
        test::TestEnv env;
        auto w = trendsWindow(env, TrendProperty::Electronegativity);
        const QString folder = env.dir.filePath(QStringLiteral("slozka.csv"));
        QVERIFY(QDir().mkdir(folder));
        answerFileDialog(folder);
        item(*w, "mnuTrendData")->trigger();
        QVERIFY(!env.boxes.isEmpty());
        QVERIFY2(env.boxes.first().text.startsWith(QStringLiteral("Data se nepodařilo uložit do souboru\n")),
                 qPrintable(env.boxes.first().text));
        QCOMPARE(env.boxes.first().style, int(QMessageBox::Warning));
        QVERIFY(QFileInfo(folder).isDir());
    }

    // The plot opens in a window of its own; its table of values is there for a screen reader.
    void plotWindow() {
        test::TestEnv env;
        auto w = trendsWindow(env, TrendProperty::IonisationEnergy);
        item(*w, "mnuTrendGraf")->trigger();
        QVERIFY(env.boxes.isEmpty());
        QVERIFY(trendPlotModuleLoaded());
        auto* plot = thePlot();
        QVERIFY(plot && plot->isVisible());
        QCOMPARE(plot->windowTitle(), QStringLiteral("Graf – První ionizační energie"));
        auto* table = plot->findChild<QTableWidget*>(QStringLiteral("tabHodnoty"));
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 118);
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("První ionizační energie (kJ/mol)"));
        QCOMPARE(table->item(25, 0)->text(), QStringLiteral("Železo"));
        QCOMPARE(table->item(25, 2)->text(), QStringLiteral("762"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(table);
        QVERIFY(a && a->tableInterface());
        QCOMPARE(a->tableInterface()->rowCount(), 118);
        QCOMPARE(a->tableInterface()->cellAt(25, 0)->text(QAccessible::Name), QStringLiteral("Železo"));
        // Sorted by the value: helium's is the greatest; no value sorts below
        // every value, so caesium follows the elements without one.
        table->sortByColumn(2, Qt::DescendingOrder);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Helium"));
        QCOMPARE(table->item(117, 2)->text(), QStringLiteral("bez údaje"));
        table->sortByColumn(2, Qt::AscendingOrder);
        int firstKnown = 0;
        while (table->item(firstKnown, 2)->text() == QStringLiteral("bez údaje")) ++firstKnown;
        QCOMPARE(firstKnown, 118 - 103);  // bodr has 104 energies, astatine's a zero that is none
        QCOMPARE(table->item(firstKnown, 0)->text(), QStringLiteral("Cesium"));
        // Sorted by name, in Czech order.
        table->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Aktinium"));
        // Gaps where there is no value: no point for astatine.
        QScatterSeries* points = series(plot, QStringLiteral("První ionizační energie"));
        QVERIFY(points);
        for (const QPointF& p : points->points()) QVERIFY(p.x() != 85);
        QCOMPARE(series(plot, QStringLiteral("vzácné plyny"))->count(), 6);  // oganesson has none
        // Another property shows in the open window.
        item(*w, "mnuTrendHustota")->trigger();
        QCOMPARE(plot->windowTitle(), QStringLiteral("Graf – Hustota"));
    }

    // A click in the table marks the element's point; a click on a point
    // selects the element in the table.
    void plotAndTableTogether() {
        test::TestEnv env;
        auto w = trendsWindow(env, TrendProperty::Electronegativity);
        item(*w, "mnuTrendGraf")->trigger();
        auto* plot = thePlot();
        QVERIFY(plot);
        QVERIFY(QTest::qWaitForWindowExposed(plot));
        QTest::mouseClick(test::cell(*w, 26), Qt::LeftButton);
        QCOMPARE(w->model().selectedCell(), 26);
        QScatterSeries* mark = series(plot, QStringLiteral("vybraný prvek"));
        QVERIFY(mark);
        QCOMPARE(mark->points(), QList<QPointF>({QPointF(26, 1.83)}));
        // A real click on copper's point.
        auto* view = plot->findChild<QChartView*>(QStringLiteral("grafTrendu"));
        QScatterSeries* points = series(plot, QStringLiteral("Elektronegativita"));
        const QPointF scene = view->chart()->mapToPosition(QPointF(29, 1.90), points);
        const QPoint at = view->mapFromScene(scene);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(w->model().selectedCell(), 29);
        QCOMPARE(mark->points(), QList<QPointF>({QPointF(29, 1.90)}));
    }

    // Hovering a point names its element.
    void plotPointNamesItsElement() {
        test::TestEnv env;
        auto w = trendsWindow(env, TrendProperty::Electronegativity);
        item(*w, "mnuTrendGraf")->trigger();
        QWidget* plot = thePlot();
        QVERIFY(plot && QTest::qWaitForWindowExposed(plot));
        auto* view = plot->findChild<QChartView*>(QStringLiteral("grafTrendu"));
        const QPoint at = view->mapFromScene(view->chart()->mapToPosition(QPointF(9, 3.98), series(plot, "Elektronegativita")));
        QTest::mouseMove(view->viewport(), at + QPoint(20, 20));
        QTest::mouseMove(view->viewport(), at);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Fluor (F, Z = 9): 3,98"));
    }

    // Another table shown: the map, the values and the plot follow it.
    void editionChangeFollows() {
        test::TestEnv env;
        auto w = trendsWindow(env, TrendProperty::Electronegativity);
        item(*w, "mnuTrendGraf")->trigger();
        QWidget* plot = thePlot();
        item(*w, "mnuTabulka2001")->trigger();
        QVERIFY(w->model().isCurrent(ModeId::Trends));
        QVERIFY(item(*w, "mnuTrendEln")->isChecked());
        QCOMPARE(w->cells().cellCount(), 109);
        QCOMPARE(w->cells().look(26).secondLine, QStringLiteral("1,80"));
        QCOMPARE(w->cells().look(55).secondLine, QStringLiteral("0,75"));
        QCOMPARE(plot->findChild<QTableWidget*>(QStringLiteral("tabHodnoty"))->rowCount(), 109);
    }

    // Ctrl+S in the plot window saves it as SVG with its axes named.
    void plotSavedAsSvg() {
        test::TestEnv env;
        auto w = trendsWindow(env, TrendProperty::MeltingPoint);
        item(*w, "mnuTrendGraf")->trigger();
        auto* plot = thePlot();
        QVERIFY(plot);
        plot->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(plot));
        const QString file = env.dir.filePath(QStringLiteral("graf.svg"));
        QString title;
        answerFileDialog(file, &title);
        QTest::keyClick(plot, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(title, QStringLiteral("Uložit graf"));
        QVERIFY(env.boxes.isEmpty());
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(f.readAll());
        QVERIFY(svg.startsWith(QStringLiteral("<?xml")));
        QVERIFY(svg.contains(QStringLiteral("Protonové číslo Z")));
        QVERIFY(svg.contains(QStringLiteral("Teplota tání (°C)")));
    }

    // The zoom reaches the plot window.
    void zoomReachesThePlot() {
        test::TestEnv env;
        auto w = trendsWindow(env, TrendProperty::Electronegativity);
        item(*w, "mnuTrendGraf")->trigger();
        auto* plot = thePlot();
        QVERIFY(plot);
        const double before = plot->font().pointSizeF();
        QAction* zoom = item(*w, "mnuZoom125");
        QVERIFY(zoom->isEnabled());
        zoom->trigger();
        QTRY_VERIFY(std::abs(plot->font().pointSizeF() - before * 1.25) < 0.01);
        QCOMPARE(plot->width(), qRound(900 * 1.25));
    }
};

VELORA_TEST_MAIN(TestTrendsMode)
#include "tst_trendsmode.moc"
