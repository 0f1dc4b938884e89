// Hover highlighting of the labels, the series blink and the group captions.
#include "support/testenv.h"
#include "controls/framebox.h"
#include "controls/label.h"

#include <QAction>
#include <QTimer>

using namespace velora;

namespace {

QList<int> litCells(const MainWindow& w) {
    QList<int> out;
    for (int z = 1; z <= 109; ++z)
        if (test::cell(w, z)->backColor() == test::settings(w).litCell) out << z;
    return out;
}

// Moves the pointer onto a piece of the table or onto another control of the window.
void hoverNamed(const MainWindow& w, const QString& name) {
    if (const_cast<MainWindow&>(w).cells().pieceNamed(name) >= 0)
        test::hover(test::piece(w, name));
    else
        test::hover(test::control<QWidget>(&w, name));
}

QList<int> range(int from, int to) {
    QList<int> out;
    for (int z = from; z <= to; ++z) out << z;
    return out;
}

}  // namespace

class TestHover : public QObject {
    Q_OBJECT
private slots:
    void labelLightsItsCells_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QList<int>>("cells");
        QTest::newRow("period 1") << "Perioda" << 1 << "CAS" << QList<int>{1, 2};
        QTest::newRow("period 6 with the lanthanides") << "Perioda" << 6 << "CAS" << range(55, 86);
        QTest::newRow("period 7 to meitnerium") << "Perioda" << 7 << "CAS" << range(87, 109);
        QTest::newRow("group 1") << "Skupina" << 1 << "CAS" << QList<int>{1, 3, 11, 19, 37, 55, 87};
        QTest::newRow("group 3 without the series") << "Skupina" << 3 << "CAS" << QList<int>{21, 39, 57, 89};
        QTest::newRow("group 4") << "Skupina" << 4 << "CAS" << QList<int>{22, 40, 72, 104};
        QTest::newRow("group 9 IUPAC") << "Skupina" << 9 << "IUPAC" << QList<int>{27, 45, 77, 109};
        QTest::newRow("group 10 IUPAC") << "Skupina" << 10 << "IUPAC" << QList<int>{28, 46, 78};
        QTest::newRow("group 9 CAS spans three columns")
            << "Skupina" << 9 << "CAS" << QList<int>{26, 27, 28, 44, 45, 46, 76, 77, 78, 108, 109};
        QTest::newRow("group 8 old IUPAC")
            << "Skupina" << 8 << "IUPAC_old" << QList<int>{26, 27, 28, 44, 45, 46, 76, 77, 78, 108, 109};
        QTest::newRow("group 12") << "Skupina" << 12 << "CAS" << QList<int>{30, 48, 80};
        QTest::newRow("group 13") << "Skupina" << 13 << "CAS" << QList<int>{5, 13, 31, 49, 81};
        QTest::newRow("group 17") << "Skupina" << 17 << "CAS" << QList<int>{9, 17, 35, 53, 85};
        QTest::newRow("group 18") << "Skupina" << 18 << "CAS" << QList<int>{2, 10, 18, 36, 54, 86};
        QTest::newRow("lanthanides") << "Popis1" << 0 << "CAS" << range(58, 71);
        QTest::newRow("actinides") << "Popis2" << 0 << "CAS" << range(90, 103);
    }
    void labelLightsItsCells() {
        QFETCH(QString, label);
        QFETCH(int, index);
        QFETCH(QString, system);
        QFETCH(QList<int>, cells);
        test::TestEnv env;
        auto w = env.makeWindow();
        if (system == "IUPAC") test::item(w, "mnuIUPAC")->trigger();
        if (system == "IUPAC_old") test::item(w, "mnuIUPAC_old")->trigger();
        const test::TablePiece l = label == "Perioda" ? test::period(w, index)
                                   : label == "Skupina" ? test::group(w, index)
                                                        : test::piece(w, label);
        test::hover(l);
        QList<int> lit = litCells(*w);
        if (label.startsWith("Popis")) {
            // The series cell itself is in its first blink phase, not lit yet.
            QVERIFY(!lit.contains(label == "Popis1" ? 57 : 89));
        }
        QCOMPARE(lit, cells);
        test::hover(test::client(w), QPoint(3, 340));
        QVERIFY(litCells(*w).isEmpty());
    }

    void selectedCellKeepsItsColour() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(test::cell(w, 60), Qt::LeftButton);
        test::hover(test::period(w, 6));
        QCOMPARE(test::cell(w, 60)->backColor(), test::settings(w).selectedCell);
        QCOMPARE(litCells(*w).size(), 31);
    }

    void movingWithinALabelLightsOnce() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::hover(test::group(w, 2));
        // A cell of the group was put back by some other step; a second move inside
        // the same label must not light the set again.
        w->model().setLit(12, false);
        test::hover(test::group(w, 2), QPoint(2, 2));
        QCOMPARE(test::cell(w, 12)->backColor(), test::settings(w).cellBackground);
    }

    void seriesCellBlinks() {
        test::TestEnv env;
        auto w = env.makeWindow();
        test::hover(test::piece(w, QStringLiteral("Popis1")));
        QVERIFY(test::timer(w)->isActive());
        QCOMPARE(w->model().activeCell(), 57);
        QCOMPARE(test::timer(w)->interval(), 350);
        // The next ticks alternate lanthanum between lit and plain.
        QCOMPARE(test::cell(w, 57)->backColor(), test::settings(w).cellBackground);
        test::tick(test::timer(w));
        QCOMPARE(test::cell(w, 57)->backColor(), test::settings(w).litCell);
        test::tick(test::timer(w));
        QCOMPARE(test::cell(w, 57)->backColor(), test::settings(w).cellBackground);
        // And the real timer does it on its own.
        QTRY_COMPARE_WITH_TIMEOUT(test::cell(w, 57)->backColor(), test::settings(w).litCell, 1500);
        test::hover(test::client(w), QPoint(3, 340));
        QVERIFY(!test::timer(w)->isActive());
        QVERIFY(litCells(*w).isEmpty());
    }

    // The blink shows over the selection and leaves it when it stops.
    void selectionSurvivesTheSeriesBlink() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(test::cell(w, 57), Qt::LeftButton);
        test::hover(test::piece(w, QStringLiteral("Popis1")));
        test::tick(test::timer(w));
        QCOMPARE(test::cell(w, 57)->backColor(), test::settings(w).litCell);
        test::tick(test::timer(w));
        QCOMPARE(test::cell(w, 57)->backColor(), test::settings(w).selectedCell);
        test::tick(test::timer(w));
        test::hover(test::client(w), QPoint(3, 340));
        QCOMPARE(test::cell(w, 57)->backColor(), test::settings(w).selectedCell);
        QCOMPARE(w->model().selectedCell(), 57);
    }

    void labelsLightNothingOutsideTheirModes_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("Mr") << int(ModeId::Mr);
        QTest::newRow("properties") << int(ModeId::Properties);
        QTest::newRow("position test") << int(ModeId::PositionTest);
        QTest::newRow("moment of truth") << int(ModeId::TruthTest);
    }
    void labelsLightNothingOutsideTheirModes() {
        QFETCH(int, mode);
        test::TestEnv env;
        auto w = env.makeWindow();
        test::modeItem(w, ModeId(mode))->trigger();
        QList<StoredColor> before;
        for (int z = 1; z <= 109; ++z) before << test::cell(w, z)->backColor();
        test::hover(test::period(w, 4));
        test::hover(test::group(w, 1));
        test::hover(test::piece(w, QStringLiteral("Popis2")));
        test::hover(test::cell(w, 30));
        for (int z = 1; z <= 109; ++z) QCOMPARE(test::cell(w, z)->backColor(), before[z - 1]);
    }

    void questionWaitingBlocksHover() {
        test::TestEnv env;
        auto w = env.makeWindow();
        w->model().setAskedElement(5);
        test::hover(test::period(w, 2));
        QVERIFY(litCells(*w).isEmpty());
    }

    void hoveredCellLights() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(test::cell(w, 26), Qt::LeftButton);
        test::hover(test::cell(w, 30));
        QCOMPARE(litCells(*w), QList<int>{30});
        test::hover(test::cell(w, 31));
        QCOMPARE(litCells(*w), QList<int>{31});
        test::hover(test::cell(w, 26));  // the selected cell keeps its colour
        QCOMPARE(test::cell(w, 26)->backColor(), test::settings(w).selectedCell);
        test::hover(test::client(w), QPoint(3, 340));
        QVERIFY(litCells(*w).isEmpty());
        QCOMPARE(test::cell(w, 26)->backColor(), test::settings(w).selectedCell);
    }

    void selectionSurvivesLabelThenNotice() {
        test::TestEnv env;
        auto w = env.makeWindow();
        QTest::mouseClick(test::cell(w, 3), Qt::LeftButton);
        test::hover(test::period(w, 3));
        QCOMPARE(litCells(*w), range(11, 18));
        // Straight from the label onto the notice, which lights nothing.
        test::hover(test::label(w, "AboutBox"));
        QCOMPARE(test::cell(w, 3)->backColor(), test::settings(w).selectedCell);
        QVERIFY(litCells(*w).isEmpty());
        QCOMPARE(w->model().pointer(), PointerTarget{});
    }

    void pointerIsTyped_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        QTest::newRow("cell") << "Z26" << int(PointerTarget::Kind::Cell) << 26;
        QTest::newRow("period") << "Perioda3" << int(PointerTarget::Kind::Period) << 3;
        QTest::newRow("group") << "Skupina3" << int(PointerTarget::Kind::Group) << 3;
        QTest::newRow("lanthanoids") << "Popis1" << int(PointerTarget::Kind::Lanthanoids) << 0;
        QTest::newRow("actinoids") << "Popis2" << int(PointerTarget::Kind::Actinoids) << 0;
        QTest::newRow("notice") << "AboutBox" << int(PointerTarget::Kind::Nothing) << 0;
    }
    void pointerIsTyped() {
        QFETCH(QString, control);
        QFETCH(int, kind);
        QFETCH(int, number);
        test::TestEnv env;
        auto w = env.makeWindow();
        hoverNamed(*w, control);
        QCOMPARE(w->model().pointer(), (PointerTarget{PointerTarget::Kind(kind), number}));
        // A period or group number is never taken for a cell.
        if (PointerTarget::Kind(kind) != PointerTarget::Kind::Cell && PointerTarget::Kind(kind) != PointerTarget::Kind::Lanthanoids &&
            PointerTarget::Kind(kind) != PointerTarget::Kind::Actinoids)
            QCOMPARE(w->model().activeCell(), 0);
    }

    void litCellGoesWhenPointerLeavesWindow_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("a cell") << "Z30";
        QTest::newRow("a period label") << "Perioda2";
        QTest::newRow("a series caption") << "Popis1";
    }
    void litCellGoesWhenPointerLeavesWindow() {
        QFETCH(QString, from);
        test::TestEnv env;
        auto w = env.makeWindow();
        hoverNamed(*w, from);
        QVERIFY(!litCells(*w).isEmpty());
        // Out of the window without crossing its background.
        QTest::mouseMove(w.get(), QPoint(-20, -20));
        QVERIFY(litCells(*w).isEmpty());
        QVERIFY(!test::timer(w)->isActive());
        QCOMPARE(w->model().pointer(), PointerTarget{});
    }

    void groupCaptions_data() {
        QTest::addColumn<int>("system");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("designed") << int(GroupSystem::AsDesigned)
                                  << QStringList{"IA",  "IIA", "IIIB", "IVB", "VB",   "VIB", "VIIB", "",   "VIIIB",
                                                 "",    "IB",  "IIB",  "IIIA", "IVA", "VA",  "VIA",  "VIIA", "VIIIA"};
        QTest::newRow("CAS") << int(GroupSystem::Cas)
                             << QStringList{"IA", "IIA", "IIIB", "IVB", "VB",  "VIB", "VIIB", "––",  "VIIIB",
                                            "––", "IB",  "IIB",  "IIIA", "IVA", "VA",  "VIA",  "VIIA", "VIIIA"};
        QTest::newRow("old IUPAC") << int(GroupSystem::OldIupac)
                                   << QStringList{"IA", "IIA", "IIIA", "IVA", "VA",  "VIA", "VIIA", "––",  "VIIIA",
                                                  "––", "IB",  "IIB",  "IIIB", "IVB", "VB",  "VIB",  "VIIB", "VIIIB"};
        QStringList numbers;
        for (int i = 1; i <= 18; ++i) numbers << QString::number(i);
        QTest::newRow("IUPAC") << int(GroupSystem::Iupac) << numbers;
    }
    void groupCaptions() {
        QFETCH(int, system);
        QFETCH(QStringList, captions);
        test::TestEnv env;
        auto w = env.makeWindow(false);
        if (GroupSystem(system) != GroupSystem::AsDesigned) w->setGroupSystem(GroupSystem(system));
        QStringList got;
        for (int g = 1; g <= 18; ++g) got << test::group(w, g)->caption();
        QCOMPARE(got, captions);
    }

    void groupMenuChecksOneItem() {
        test::TestEnv env;
        auto w = env.makeWindow(false);
        // The first start shows the designed captions with CAS checked.
        QVERIFY(test::group(w, 8)->caption().isEmpty());
        QVERIFY(test::item(w, "mnuCAS")->isChecked());
        test::item(w, "mnuIUPAC_old")->trigger();
        QVERIFY(test::item(w, "mnuIUPAC_old")->isChecked());
        QVERIFY(!test::item(w, "mnuCAS")->isChecked() && !test::item(w, "mnuIUPAC")->isChecked());
        test::item(w, "mnuCAS")->trigger();
        QVERIFY(test::item(w, "mnuCAS")->isChecked());  // clicking a checked item keeps it checked
        test::item(w, "mnuCAS")->trigger();
        QVERIFY(test::item(w, "mnuCAS")->isChecked());
        QCOMPARE(test::group(w, 8)->caption(), QStringLiteral("––"));
        QCOMPARE(w->groupSystem(), GroupSystem::Cas);
    }
};

VELORA_TEST_MAIN(TestHover)
#include "tst_hover.moc"
