// The cell grid: its 110 cells from the catalogue's places, lighting only
// plain cells, putting colours and tooltips back, and reporting clicks.
#include "controls/cellgrid.h"
#include "controls/label.h"
#include "controls/placement.h"
#include "catalogue.h"
#include "tablegeometry.h"

#include <QSignalSpy>
#include <QTest>

using namespace velora;

class TestCellGrid : public QObject {
    Q_OBJECT
private slots:
    void cellsFromCatalogue();
    void lightsOnlyPlainCells();
    void resetsColours();
    void tooltipsBack();
    void clickReportsIndex();
    void outsideIndicesIgnored();
};

void TestCellGrid::cellsFromCatalogue() {
    QWidget area;
    Settings s;
    CellGrid grid(&area, s);
    QVERIFY(grid.cell(0)->isHidden());
    for (int z : {1, 26, 57, 109}) {
        Label* c = grid.cell(z);
        QCOMPARE(c->objectName(), QStringLiteral("Z%1").arg(z));
        QCOMPARE(c->caption(), elementSymbol(z));
        const CellPlace m = TableGeometry::cellPlace(z);
        QCOMPARE(placeTwOf(c), QRect(m.left, m.top, TableGeometry::CellWidth, TableGeometry::CellHeight));
        QCOMPARE(c->toolTip(), QStringLiteral("  ") + elementName(z) + QStringLiteral("  "));
    }
    QCOMPARE(grid.cell(26)->toolTip(), QStringLiteral("  Železo  "));
}

void TestCellGrid::lightsOnlyPlainCells() {
    QWidget area;
    Settings s;
    CellGrid grid(&area, s);
    grid.paint(58, s.selectedCell);   // the selected cell keeps its colour
    grid.paint(59, 0x123456); // so does one a mode coloured
    grid.light({57, 58, 59, 60});
    QCOMPARE(grid.colour(57), s.litCell);
    QCOMPARE(grid.colour(58), s.selectedCell);
    QCOMPARE(grid.colour(59), StoredColor(0x123456));
    QCOMPARE(grid.colour(60), s.litCell);
    QCOMPARE(grid.colour(61), s.cellBackground);
    grid.unlight();
    QCOMPARE(grid.colour(57), s.cellBackground);
    QCOMPARE(grid.colour(58), s.selectedCell);
    QCOMPARE(grid.colour(59), StoredColor(0x123456));
    QCOMPARE(grid.colour(60), s.cellBackground);
}

void TestCellGrid::resetsColours() {
    QWidget area;
    Settings s;
    CellGrid grid(&area, s);
    grid.paint(1, s.selectedCell);
    grid.paint(109, 0x0000FF);
    s.cellBackground = 0x00EEEEEE;  // the grid follows the settings as they stand
    grid.resetColours();
    for (int z = 1; z <= ElementCount; ++z) QCOMPARE(grid.colour(z), StoredColor(0x00EEEEEE));
}

void TestCellGrid::tooltipsBack() {
    QWidget area;
    Settings s;
    CellGrid grid(&area, s);
    // The names come from the catalogue, not from what a cell shows.
    grid.cell(26)->setToolTip(QString());
    QCOMPARE(grid.czechTooltip(26), QStringLiteral("  Železo  "));
    grid.cell(26)->setToolTip(QStringLiteral("  Železo  - 55,845 "));
    grid.cell(1)->setToolTip(QString());
    grid.resetTooltips();
    QCOMPARE(grid.cell(26)->toolTip(), QStringLiteral("  Železo  "));
    QCOMPARE(grid.cell(1)->toolTip(), QStringLiteral("  Vodík  "));
    QCOMPARE(grid.czechTooltip(109), QStringLiteral("  Meitnerium  "));
}

void TestCellGrid::clickReportsIndex() {
    QWidget area;
    area.resize(700, 400);
    Settings s;
    CellGrid grid(&area, s);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QSignalSpy clicks(&grid, &CellGrid::clicked);
    QTest::mouseClick(grid.cell(26), Qt::LeftButton);
    QTest::mouseClick(grid.cell(92), Qt::LeftButton);
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks.at(0).at(0).toInt(), 26);
    QCOMPARE(clicks.at(1).at(0).toInt(), 92);
}

void TestCellGrid::outsideIndicesIgnored() {
    QWidget area;
    Settings s;
    CellGrid grid(&area, s);
    QVERIFY(!grid.cell(-1));
    QVERIFY(!grid.cell(110));
    grid.paint(110, 0x123456);
    grid.paint(-1, 0x123456);
    QCOMPARE(grid.colour(110), StoredColor(0));
    grid.light({-5, 200});
    QCOMPARE(grid.czechTooltip(0), QString());
}

QTEST_MAIN(TestCellGrid)
#include "tst_cellgrid.moc"
