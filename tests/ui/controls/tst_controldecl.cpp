// Declared controls: a table builds its controls with their names, places
// (twips to pixels), fonts, flags and texts, and each remembers its twips
// place and point size.
#include "controls/fontfamily.h"
#include "controls/controldecl.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/placement.h"
#include "controls/textbox.h"

#include <QCheckBox>
#include <QTest>

using namespace velora;

class TestControlDecl : public QObject {
    Q_OBJECT
private slots:
    void places_data();
    void places();
    void buildsEachKind();
    void flagsAndTexts();
    void customControl();
    void movedLabelRemembersNewPlace();
};

void TestControlDecl::places_data() {
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("cell of iron") << QRect(3700, 1800, 450, 480) << QRect(247, 120, 30, 32);
    QTest::newRow("half a pixel rounds up") << QRect(7, 8, 22, 23) << QRect(0, 1, 1, 2);
    QTest::newRow("above the client area") << QRect(1560, -350, 255, 285) << QRect(104, -23, 17, 19);
}

void TestControlDecl::places() {
    QFETCH(QRect, twips);
    QFETCH(QRect, pixels);
    QWidget parent;
    const ControlDecl decl{.name = QStringLiteral("x"), .place = twips};
    QWidget* w = buildControl(&parent, decl);
    QCOMPARE(w->geometry(), pixels);
    QCOMPARE(placeTwOf(w), twips);
}

void TestControlDecl::buildsEachKind() {
    QWidget parent;
    const ControlDecl decls[] = {
        {.name = QStringLiteral("a"), .kind = ControlKind::Label, .place = {0, 0, 150, 150}},
        {.name = QStringLiteral("b"), .kind = ControlKind::FrameBox, .place = {0, 0, 150, 150}},
        {.name = QStringLiteral("c"), .kind = ControlKind::TextBox, .place = {0, 0, 150, 150}},
        {.name = QStringLiteral("d"), .kind = ControlKind::Button, .place = {0, 0, 150, 150}},
    };
    const ControlSet set = buildControls(&parent, decls);
    QCOMPARE(set.inOrder().size(), size_t(4));
    QVERIFY(set.get<Label>(QStringLiteral("a")) && !set.get<FrameBox>(QStringLiteral("a")));
    QVERIFY(set.get<FrameBox>(QStringLiteral("b")));
    QVERIFY(set.get<TextBox>(QStringLiteral("c")));
    QVERIFY(set.get<Button>(QStringLiteral("d")));
    QVERIFY(!set.widget(QStringLiteral("e")));
    for (QWidget* w : set.inOrder()) QCOMPARE(w->parentWidget(), &parent);
    QCOMPARE(parent.findChild<TextBox*>(QStringLiteral("c")), set.get<TextBox>(QStringLiteral("c")));
}

void TestControlDecl::flagsAndTexts() {
    QWidget parent;
    const ControlDecl decls[] = {
        {.name = QStringLiteral("Popis1"),
         .place = {445, 4170, 1215, 255},
         .font = {QStringLiteral("Arial"), 9.75, true},
         .flags = ControlFlag::Transparent | ControlFlag::Hidden,
         .alignment = Qt::AlignHCenter,
         .caption = QStringLiteral("Lanthanoidy"),
         .toolTip = QStringLiteral(" prvky následující za Lanthanem "),
         .accessibleName = QStringLiteral("Lanthanoidy"),
         .foreColor = 0x00FF0000,
         .cursor = Qt::ArrowCursor},
        {.name = QStringLiteral("Z26"),
         .flags = ControlFlag::Border,
         .alignment = Qt::AlignCenter,
         .backColor = 0x0080FFFF},
        {.name = QStringLiteral("Text8"), .kind = ControlKind::TextBox, .caption = QStringLiteral("Fe")},
    };
    const ControlSet set = buildControls(&parent, decls);
    auto* l = set.get<Label>(QStringLiteral("Popis1"));
    QVERIFY(l->isHidden());
    QVERIFY(l->transparent());
    QVERIFY(!l->border());
    QCOMPARE(l->alignment(), Qt::AlignHCenter);
    QCOMPARE(l->caption(), QStringLiteral("Lanthanoidy"));
    QCOMPARE(l->toolTip(), QStringLiteral(" prvky následující za Lanthanem "));
    QCOMPARE(l->accessibleName(), QStringLiteral("Lanthanoidy"));
    QCOMPARE(l->foreColor(), StoredColor(0x00FF0000));
    QCOMPARE(l->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(l->font().family(), installedFamily(QStringLiteral("Arial")));
    QCOMPARE(l->font().pointSizeF(), 9.75);
    QVERIFY(l->font().bold());
    QCOMPARE(pointSizeOf(l), 9.75);

    auto* cell = set.get<Label>(QStringLiteral("Z26"));
    QVERIFY(!cell->isHidden());
    QVERIFY(cell->border());
    QVERIFY(!cell->transparent());
    QCOMPARE(cell->backColor(), StoredColor(0x0080FFFF));
    QCOMPARE(pointSizeOf(cell), 0.0);  // no font given: the parent's

    QCOMPARE(set.get<TextBox>(QStringLiteral("Text8"))->text(), QStringLiteral("Fe"));
}

void TestControlDecl::customControl() {
    QWidget parent;
    const ControlDecl decl{.name = QStringLiteral("Check1"),
                           .kind = ControlKind::Custom,
                           .place = {150, 300, 1500, 300},
                           .toolTip = QStringLiteral(" Lanthanoidy "),
                           .make = [](QWidget* p) { return new QCheckBox(QStringLiteral("Lanthanoidy"), p); }};
    auto* box = qobject_cast<QCheckBox*>(buildControl(&parent, decl));
    QVERIFY(box);
    QCOMPARE(box->objectName(), QStringLiteral("Check1"));
    QCOMPARE(box->geometry(), QRect(10, 20, 100, 20));
    QCOMPARE(box->toolTip(), QStringLiteral(" Lanthanoidy "));
    // A custom kind without a maker builds nothing.
    QVERIFY(!buildControl(&parent, ControlDecl{.name = QStringLiteral("none"), .kind = ControlKind::Custom}));
}

void TestControlDecl::movedLabelRemembersNewPlace() {
    QWidget parent;
    auto* l = static_cast<Label*>(buildControl(&parent, {.name = QStringLiteral("Dobre"), .place = {0, 900, 315, 225}}));
    l->setLeftTw(6000);
    QCOMPARE(placeTwOf(l), QRect(6000, 900, 315, 225));
    QCOMPARE(l->geometry(), QRect(400, 60, 21, 15));
    l->setTopTw(1500);
    l->setHeightTw(450);
    QCOMPARE(placeTwOf(l), QRect(6000, 1500, 315, 450));
    QCOMPARE(l->geometry(), QRect(400, 100, 21, 30));
}

QTEST_MAIN(TestControlDecl)
#include "tst_controldecl.moc"
