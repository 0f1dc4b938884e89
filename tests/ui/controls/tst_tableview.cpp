// The table view: its cells from the catalogue's places, lighting only
// plain cells, putting colours and tooltips back, and reporting clicks.
#include "controls/tableview.h"
#include "controls/units.h"
#include "support/tablepiece.h"
#include "catalogue.h"
#include "tablegeometry.h"

#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QTest>

using namespace velora;

class TestTableView : public QObject {
    Q_OBJECT
private slots:
    void cellsFromCatalogue();
    void marksShowTheModel();
    void resetsColours();
    void tooltipsBack();
    void clickReportsIndex();
    void outsideIndicesIgnored();
    void todaysTablePlugsIn();
    void tooltipAndPointerFollowThePiece();
};

void TestTableView::tooltipAndPointerFollowThePiece() {
    QWidget area;
    area.resize(605, 346);
    Settings s;
    TableView grid(&area, QSize(9075, 5190), s);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    const auto at = [&](const QString& name) { return grid.pieceRect(grid.pieceNamed(name)).center(); };
    auto tipAt = [&](QPoint pos) {
        QHelpEvent e(QEvent::ToolTip, pos, grid.mapToGlobal(pos));
        QApplication::sendEvent(&grid, &e);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(tipAt(at(QStringLiteral("Z26"))), QStringLiteral("  Železo  "));
    QCOMPARE(tipAt(at(QStringLiteral("Skupina17"))), QStringLiteral(" Halogeny "));
    QTRY_VERIFY(tipAt(at(QStringLiteral("Perioda3"))).isEmpty());  // a label without one hides it
    // The hand over a cell, the arrow over a label and over the background.
    QTest::mouseMove(&grid, at(QStringLiteral("Z26")));
    QCOMPARE(grid.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(&grid, at(QStringLiteral("Perioda3")));
    QCOMPARE(grid.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(&grid, at(QStringLiteral("Z8")));
    QCOMPARE(grid.cursor().shape(), Qt::PointingHandCursor);
    grid.setHandPointer(false);  // the properties view
    QTest::mouseMove(&grid, at(QStringLiteral("Z9")));
    QCOMPARE(grid.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(&grid, QPoint(3, 340));
    QCOMPARE(grid.cursor().shape(), Qt::ArrowCursor);
}

void TestTableView::todaysTablePlugsIn() {
    QWidget area;
    Settings s;
    TableView grid(&area, QSize(9075, 5190), s, TableEdition::Current);
    QCOMPARE(grid.cellCount(), CurrentElementCount);
    const int og = grid.cellPiece(118);
    QVERIFY(og >= 0);
    QCOMPARE(grid.caption(118), elementSymbol(118, TableEdition::Current));
    const CellPlace m = TableGeometry::cellPlace(118, TableEdition::Current);
    QCOMPARE(grid.piece(og).place, (LabelPlace{m.left, m.top, TableGeometry::CellWidth, TableGeometry::CellHeight}));
    grid.setToolTip(118, QString());
    grid.resetTooltips();
    QCOMPARE(grid.toolTip(118), QStringLiteral("  ") + elementName(118, TableEdition::Current) + QStringLiteral("  "));
    // The labels follow the cells.
    QCOMPARE(grid.piece(grid.pieceNamed(QStringLiteral("Perioda1"))).kind, PointerTarget::Kind::Period);
}

void TestTableView::cellsFromCatalogue() {
    QWidget area;
    Settings s;
    TableView grid(&area, QSize(9075, 5190), s);
    // One cell per element of the catalogue, none for the hidden cell 0.
    QCOMPARE(grid.cellCount(), ElementCount);
    QCOMPARE(grid.cellPiece(0), -1);
    for (int z : {1, 26, 57, 109}) {
        const TableView::Piece& c = grid.piece(grid.cellPiece(z));
        QCOMPARE(c.name, QStringLiteral("Z%1").arg(z));
        QCOMPARE(c.number, z);
        QCOMPARE(grid.caption(z), elementSymbol(z));
        const CellPlace m = TableGeometry::cellPlace(z);
        QCOMPARE(c.place, (LabelPlace{m.left, m.top, TableGeometry::CellWidth, TableGeometry::CellHeight}));
        QCOMPARE(grid.pieceRect(grid.cellPiece(z)), rectTw(m.left, m.top, TableGeometry::CellWidth, TableGeometry::CellHeight));
        QCOMPARE(grid.toolTip(z), QStringLiteral("  ") + elementName(z) + QStringLiteral("  "));
    }
    QCOMPARE(grid.toolTip(26), QStringLiteral("  Železo  "));
}

void TestTableView::marksShowTheModel() {
    QWidget area;
    Settings s;
    TableModel model;
    TableView grid(&area, QSize(9075, 5190), s);
    grid.setModel(&model);
    grid.paint(59, 0x123456);  // a colour a mode gave
    model.setSelectedCell(58);
    model.setLitCells({57, 59, 60});
    QCOMPARE(grid.colour(57), s.litCell);
    QCOMPARE(grid.colour(58), s.selectedCell);
    QCOMPARE(grid.colour(59), s.litCell);
    QCOMPARE(grid.colour(61), s.cellBackground);
    // Lit shows over the selection; the cell clicked under the pointer is selected, not lit.
    model.setLit(58, true);
    QCOMPARE(grid.colour(58), s.litCell);
    model.setSelectedCell(57);
    QCOMPARE(grid.colour(57), s.selectedCell);
    QCOMPARE(grid.colour(58), s.litCell);
    model.setLitCells({});
    QCOMPARE(grid.colour(58), s.cellBackground);
    QCOMPARE(grid.colour(59), StoredColor(0x123456));  // the mode's colour is back
    QCOMPARE(grid.colour(60), s.cellBackground);
    // A new colour for the selection is taken by the next selected cell only.
    const StoredColor before = s.selectedCell;
    s.selectedCell = 0x00112233;
    QCOMPARE(grid.colour(57), before);
    model.setSelectedCell(26);
    QCOMPARE(grid.colour(26), StoredColor(0x00112233));
    QCOMPARE(grid.colour(57), s.cellBackground);
    // A mode painting a marked cell changes what shows once the mark goes.
    grid.paint(26, 0x00445566);
    QCOMPARE(grid.colour(26), StoredColor(0x00112233));
    model.setSelectedCell(0);
    QCOMPARE(grid.colour(26), StoredColor(0x00445566));
}

void TestTableView::resetsColours() {
    QWidget area;
    Settings s;
    TableView grid(&area, QSize(9075, 5190), s);
    grid.paint(1, s.selectedCell);
    grid.paint(109, 0x0000FF);
    s.cellBackground = 0x00EEEEEE;  // the grid follows the settings as they stand
    grid.resetColours();
    for (int z = 1; z <= ElementCount; ++z) QCOMPARE(grid.colour(z), StoredColor(0x00EEEEEE));
}

void TestTableView::tooltipsBack() {
    QWidget area;
    Settings s;
    TableView grid(&area, QSize(9075, 5190), s);
    // The names come from the catalogue, not from what a cell shows.
    grid.setToolTip(26, QString());
    QCOMPARE(grid.czechTooltip(26), QStringLiteral("  Železo  "));
    grid.setToolTip(26, QStringLiteral("  Železo  - 55,845 "));
    grid.setToolTip(1, QString());
    grid.resetTooltips();
    QCOMPARE(grid.toolTip(26), QStringLiteral("  Železo  "));
    QCOMPARE(grid.toolTip(1), QStringLiteral("  Vodík  "));
    QCOMPARE(grid.czechTooltip(109), QStringLiteral("  Meitnerium  "));
}

void TestTableView::clickReportsIndex() {
    QWidget area;
    area.resize(700, 400);
    Settings s;
    TableView grid(&area, QSize(9075, 5190), s);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QSignalSpy clicks(&grid, &TableView::cellClicked);
    QTest::mouseClick(test::TablePiece{&grid, grid.cellPiece(26)}, Qt::LeftButton);
    QTest::mouseClick(test::TablePiece{&grid, grid.cellPiece(92)}, Qt::LeftButton);
    // A label takes the click and reports nothing.
    QTest::mouseClick(test::TablePiece{&grid, grid.pieceNamed(QStringLiteral("Perioda4"))}, Qt::LeftButton);
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks.at(0).at(0).toInt(), 26);
    QCOMPARE(clicks.at(1).at(0).toInt(), 92);
}

void TestTableView::outsideIndicesIgnored() {
    QWidget area;
    Settings s;
    TableView grid(&area, QSize(9075, 5190), s);
    QCOMPARE(grid.cellPiece(-1), -1);
    QCOMPARE(grid.cellPiece(110), -1);
    grid.paint(110, 0x123456);
    grid.paint(-1, 0x123456);
    QCOMPARE(grid.colour(110), StoredColor(0));
    TableModel model;
    grid.setModel(&model);
    model.setLitCells({-5, 0, 200});
    model.setSelectedCell(500);
    QCOMPARE(grid.colour(110), StoredColor(0));
    QCOMPARE(grid.colour(1), s.cellBackground);
    QCOMPARE(grid.czechTooltip(0), QString());
}

QTEST_MAIN(TestTableView)
#include "tst_tableview.moc"
