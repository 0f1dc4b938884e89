// The window's model: what changes it reports, the question of the tests,
// and the element looked up last.
#include "tablemodel.h"

#include <QSignalSpy>
#include <QTest>

using namespace velora;

class TestTableModel : public QObject {
    Q_OBJECT
private slots:
    void modeChangesAreReportedOnce() {
        TableModel m;
        QSignalSpy changed(&m, &TableModel::modeChanged);
        QCOMPARE(m.currentMode(), std::nullopt);
        m.setCurrentMode(ModeId::Oxidation);
        m.setCurrentMode(ModeId::Oxidation);
        QCOMPARE(changed.size(), 1);
        QVERIFY(m.isCurrent(ModeId::Oxidation));
        QVERIFY(!m.isCurrent(ModeId::Names));
        m.setCurrentMode(std::nullopt);
        QCOMPARE(changed.size(), 2);
        QVERIFY(!m.isCurrent(ModeId::Oxidation));
    }

    void pointerIsTyped() {
        TableModel m;
        m.setPointer(PointerTarget::period(3));
        // Period 3 is not cell 3, nor group 3.
        QCOMPARE(m.pointer(), PointerTarget::period(3));
        QVERIFY(m.pointer() != PointerTarget::cell(3));
        QVERIFY(m.pointer() != PointerTarget::group(3));
        m.setPointer({});
        QCOMPARE(m.pointer().kind, PointerTarget::Kind::Nothing);
    }

    void questionEndsIntoTheLastAsked() {
        TableModel m;
        m.setAskedElement(26);
        m.endQuestion();
        QCOMPARE(m.askedElement(), 0);
        QCOMPARE(m.lastAskedElement(), 26);
        m.endQuestion();  // none asked: none was asked last
        QCOMPARE(m.lastAskedElement(), 0);
    }

    void lookUpKeepsWhatAnOutsideIndexDoesNotSet() {
        TableModel m;
        m.lookUp(79);
        QCOMPARE(m.lastElement().protonNumber, 79);
        QCOMPARE(m.lastElement().latinName, QStringLiteral("Aurum"));
        m.lookUp(0);  // the hidden cell: only the proton number
        QCOMPARE(m.lastElement().protonNumber, 0);
        QCOMPARE(m.lastElement().latinName, QStringLiteral("Aurum"));
    }

    void selectionIsReportedOnChange() {
        TableModel m;
        QSignalSpy selected(&m, &TableModel::selectionChanged);
        m.setSelectedCell(8);
        m.setSelectedCell(8);
        m.setSelectedCell(0);
        QCOMPARE(selected.size(), 2);
        QCOMPARE(selected.at(0).at(0).toInt(), 8);
        QCOMPARE(m.selectedCell(), 0);
    }

    void litCellsAreASet() {
        TableModel m;
        QSignalSpy lit(&m, &TableModel::litCellsChanged);
        m.setLitCells({19, 11, 0, -3, 11});
        QCOMPARE(m.litCells(), (QList<int>{11, 19}));
        m.setLitCells({11, 19});  // the same set: no report
        m.setLit(15, true);
        m.setLit(15, true);
        m.setLit(0, true);
        QCOMPARE(m.litCells(), (QList<int>{11, 15, 19}));
        m.setLit(11, false);
        QCOMPARE(lit.size(), 3);
        // The cell selected stops being lit; the others stay.
        m.setSelectedCell(19);
        QCOMPARE(m.litCells(), QList<int>{15});
        QCOMPARE(lit.size(), 4);
        QVERIFY(!m.isLit(19));
    }
};

QTEST_GUILESS_MAIN(TestTableModel)
#include "tst_tablemodel.moc"
