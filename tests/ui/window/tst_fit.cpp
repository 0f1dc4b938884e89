// Captions fit their controls at the fonts they are drawn in: text that
// runs past a label's edge is cut off on screen.
#include "modes/testcontrols.h"
#include "support/scenes.h"
#include "support/testenv.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/textbox.h"

#include <QAction>
#include <QFontMetrics>

using namespace velora;

namespace {

QStringList sceneNames() {
    return {"names with iron",     "configuration of thallium", "oxidation with a button",
            "oxidation with iron", "Mr with a formula",         "Mr with a long formula",         "properties states",
            "properties radioactivity", "properties discovery", "position test",
            "moment of truth, picture", "moment of truth, question"};
}

// Room the caption has inside the control.
int room(const QWidget* wd, bool border) { return wd->width() - (border ? 2 : 0); }

}  // namespace

class TestFit : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void captionsFit_data() {
        QTest::addColumn<QString>("scene");
        for (const QString& s : sceneNames()) QTest::newRow(s.toUtf8().constData()) << s;
    }

    void captionsFit() {
        QFETCH(QString, scene);
        test::TestEnv env;
        auto w = env.makeWindow();
        test::goToScene(*w, scene);
        int checked = 0;
        for (Label* l : test::client(w)->findChildren<Label*>()) {
            // Word-wrapped messages and the frame's title have their own rules.
            if (!l->isVisible() || l->caption().isEmpty() || qobject_cast<MessageLabel*>(l) ||
                qobject_cast<FrameBox*>(l))
                continue;
            ++checked;
            const int need = QFontMetrics(l->font()).horizontalAdvance(l->caption());
            QVERIFY2(need <= room(l, l->border()),
                     qPrintable(QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                                    .arg(l->objectName(), l->caption()).arg(need).arg(room(l, l->border()))));
        }
        // The cells, labels and captions of the table.
        TableView& view = w->cells();
        for (int i = 0; i < view.pieceCount(); ++i) {
            const test::TablePiece p{&view, i};
            if (!p.isVisible() || p.caption().isEmpty()) continue;
            ++checked;
            const int need = QFontMetrics(p.font()).horizontalAdvance(p.caption());
            const int room = p.width() - (p.border() ? 2 : 0);
            QVERIFY2(need <= room, qPrintable(QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                                                  .arg(p.piece().name, p.caption()).arg(need).arg(room)));
        }
        for (Button* b : test::client(w)->findChildren<Button*>()) {
            if (!b->isVisible()) continue;
            ++checked;
            const int need = QFontMetrics(b->font()).horizontalAdvance(b->caption());
            QVERIFY2(need <= b->width() - 2, qPrintable(b->objectName()));
        }
        for (TextBox* t : test::client(w)->findChildren<TextBox*>()) {
            if (!t->isVisible()) continue;
            const int need = QFontMetrics(t->font()).horizontalAdvance(t->text());
            QVERIFY2(need <= t->width() - 4, qPrintable(QStringLiteral("%1 \"%2\"").arg(t->objectName(), t->text())));
        }
        QVERIFY(checked > 109);
        if (scene == "Mr with a long formula") {
            auto* v = test::client(w)->findChild<Label*>("Vzorec");
            QVERIFY2(v->caption().size() > 35, qPrintable(v->caption()));
            QCOMPARE(v->font().pointSizeF(), 8.0);
        }
    }
};

VELORA_TEST_MAIN(TestFit)
#include "tst_fit.moc"
