// The table view: its cells from the catalogue's places, lighting only
// plain cells, putting colours and tooltips back, and reporting clicks.
#include "table/tableview.h"
#include "controls/colors.h"
#include "controls/placement.h"
#include "controls/units.h"
#include "support/tablepiece.h"
#include "catalogue.h"
#include "tablegeometry.h"

#include <QApplication>
#include <QHash>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QTest>

using namespace velora;

namespace {

// A styler that gives the cells it was told a fill of their own.
class FixedStyler : public CellStyler {
public:
    void set(int z, CellLook look) {
        looks_[z] = look;
        emit looksChanged();
    }
    void clear() {
        looks_.clear();
        emit looksChanged();
    }
    CellLook look(int z) const override { return looks_.value(z); }

private:
    QHash<int, CellLook> looks_;
};

}  // namespace

class TestTableView : public QObject {
    Q_OBJECT
private slots:
    void cellsFromCatalogue();
    void marksShowTheModel();
    void stylerGivesTheLooks();
    void looksChangedRepaints();
    void secondLineIsPaintedUnderTheSymbol();
    void pressAndReleaseOnTwoCellsIsNoClick_data();
    void pressAndReleaseOnTwoCellsIsNoClick();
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
    // A mode's tooltip, and none at all, stay as set, also across a change of table.
    grid.setToolTip(26, QStringLiteral("  Železo  - 55,845 "));
    QCOMPARE(tipAt(at(QStringLiteral("Z26"))), QStringLiteral("  Železo  - 55,845 "));
    grid.setToolTip(8, QString());
    QTRY_VERIFY(tipAt(at(QStringLiteral("Z8"))).isEmpty());
    grid.setEdition(TableEdition::Current);
    QCOMPARE(tipAt(at(QStringLiteral("Z26"))), QStringLiteral("  Železo  - 55,845 "));
    QTRY_VERIFY(tipAt(at(QStringLiteral("Z8"))).isEmpty());
    QCOMPARE(tipAt(at(QStringLiteral("Z118"))), QStringLiteral("  ") + elementName(118, TableEdition::Current) + QStringLiteral("  "));
    grid.setEdition(TableEdition::Y2001);
    grid.resetTooltips();
    QCOMPARE(tipAt(at(QStringLiteral("Z8"))), QStringLiteral("  Kyslík  "));
    QCOMPARE(tipAt(at(QStringLiteral("Z26"))), QStringLiteral("  Železo  "));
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
    FixedStyler styler;
    grid.setStyler(&styler);
    styler.set(59, {.fill = 0x123456});  // a colour a mode gave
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
    // A mode colouring a marked cell changes what shows once the mark goes.
    styler.set(26, {.fill = 0x00445566});
    QCOMPARE(grid.colour(26), StoredColor(0x00112233));
    model.setSelectedCell(0);
    QCOMPARE(grid.colour(26), StoredColor(0x00445566));
}

void TestTableView::stylerGivesTheLooks() {
    QWidget area;
    Settings s;
    TableView grid(&area, QSize(9075, 5190), s);
    FixedStyler styler;
    grid.setStyler(&styler);
    styler.set(1, {.fill = s.selectedCell});
    styler.set(109, {.fill = 0x0000FF, .text = 0x00FFFFFF, .border = false});
    QCOMPARE(grid.colour(109), StoredColor(0x0000FF));
    QCOMPARE(grid.foreColor(109), StoredColor(0x00FFFFFF));
    QVERIFY(!grid.border(109));
    QVERIFY(styler.ownColour(109));
    QVERIFY(!styler.ownColour(26));
    // A plain cell follows the settings as they stand.
    s.cellBackground = 0x00EEEEEE;
    s.symbolColor = 0x00010203;
    QCOMPARE(grid.colour(26), StoredColor(0x00EEEEEE));
    QCOMPARE(grid.foreColor(26), StoredColor(0x00010203));
    QVERIFY(grid.border(26));
    // Without a styler (or once it is gone) every cell is plain.
    grid.setStyler(nullptr);
    for (int z = 1; z <= ElementCount; ++z) QCOMPARE(grid.colour(z), StoredColor(0x00EEEEEE));
    {
        FixedStyler shortLived;
        grid.setStyler(&shortLived);
        shortLived.set(8, {.fill = 0x00ABCDEF});
        QCOMPARE(grid.colour(8), StoredColor(0x00ABCDEF));
    }
    QCOMPARE(grid.styler(), nullptr);
    QCOMPARE(grid.colour(8), StoredColor(0x00EEEEEE));
}

// What the styler says is what the screen shows, once it says it changed.
void TestTableView::looksChangedRepaints() {
    QWidget area;
    area.resize(605, 346);
    Settings s;
    TableView grid(&area, QSize(9075, 5190), s);
    FixedStyler styler;
    grid.setStyler(&styler);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    const QPoint inside = grid.pieceRect(grid.cellPiece(26)).topLeft() + QPoint(3, 3);
    const auto shown = [&] { return grid.grab().toImage().pixelColor(inside * grid.devicePixelRatioF()); };
    QCOMPARE(shown(), toQColor(s.cellBackground));
    styler.set(26, {.fill = 0x00336699});
    QTRY_COMPARE(shown(), toQColor(0x00336699));
    styler.clear();
    QTRY_COMPARE(shown(), toQColor(s.cellBackground));
}

// A styler's second line shows in the cell's lower half, under the symbol.
void TestTableView::secondLineIsPaintedUnderTheSymbol() {
    QWidget area;
    area.resize(1210, 692);
    Settings s;
    TableView grid(&area, QSize(9075, 5190), s);
    placeTw(&grid, QRect(0, 0, 9075, 5190));
    FixedStyler styler;
    grid.setStyler(&styler);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    const QRect cell = grid.pieceRect(grid.cellPiece(26));
    auto darkInLowerHalf = [&] {
        const QImage img = grid.grab().toImage();
        const qreal dpr = grid.devicePixelRatioF();
        int n = 0;
        for (int y = cell.center().y() + 2; y < cell.bottom() - 1; ++y)
            for (int x = cell.left() + 2; x < cell.right() - 1; ++x)
                n += qGray(img.pixel(QPoint(x, y) * dpr)) < 128 ? 1 : 0;
        return n;
    };
    const int plain = darkInLowerHalf();
    styler.set(26, {.secondLine = QStringLiteral("7,87")});
    QTRY_VERIFY2(darkInLowerHalf() > plain + 3, qPrintable(QStringLiteral("%1 %2").arg(plain).arg(darkInLowerHalf())));
}

// A press on one cell released on another selects neither; a release back
// on the pressed cell is a click.
void TestTableView::pressAndReleaseOnTwoCellsIsNoClick_data() {
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("released");
    QTest::addColumn<QList<int>>("clicks");
    QTest::newRow("Fe to Co") << 26 << 27 << QList<int>{};
    QTest::newRow("Co to Fe") << 27 << 26 << QList<int>{};
    QTest::newRow("H to Mt, far apart") << 1 << 109 << QList<int>{};
    QTest::newRow("Fe to Fe") << 26 << 26 << QList<int>{26};
}

void TestTableView::pressAndReleaseOnTwoCellsIsNoClick() {
    QFETCH(int, pressed);
    QFETCH(int, released);
    QFETCH(QList<int>, clicks);
    QWidget area;
    area.resize(700, 400);
    Settings s;
    TableView grid(&area, QSize(9075, 5190), s);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QSignalSpy spy(&grid, &TableView::cellClicked);
    QSignalSpy background(&grid, &TableView::backgroundClicked);
    const test::TablePiece from{&grid, grid.cellPiece(pressed)};
    const test::TablePiece to{&grid, grid.cellPiece(released)};
    QTest::mousePress(from, Qt::LeftButton);
    QTest::mouseMove(to);
    QTest::mouseRelease(to, Qt::LeftButton);
    QList<int> got;
    for (const QList<QVariant>& c : spy) got << c.at(0).toInt();
    QCOMPARE(got, clicks);
    QCOMPARE(background.size(), 0);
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
    FixedStyler styler;
    grid.setStyler(&styler);
    styler.set(110, {.fill = 0x123456});
    styler.set(-1, {.fill = 0x123456});
    QCOMPARE(grid.colour(110), StoredColor(0));
    QCOMPARE(grid.colour(-1), StoredColor(0));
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
