// Captions fit their controls at the fonts they are drawn in: text that
// runs past a label's edge is cut off on screen.
#include "quiz/ovladace.h"
#include "support/testenv.h"
#include "window/controls/framebox.h"
#include "window/controls/label.h"
#include "window/controls/textbox.h"

#include <QAction>
#include <QFontMetrics>

using namespace velora;

namespace {

// The scenes of the window, each reached as a user reaches it.
void scene(Ordaxo& w, const QString& name) {
    auto click = [](QWidget* wd) { QTest::mouseClick(wd, Qt::LeftButton, {}, test::centre(wd)); };
    // Looks a widget up by object name below klient and yields null when no child carries it, so
    // the names passed here must match the window's object names exactly.
    auto find = [&w](const char* n) { return w.klient->findChild<QWidget*>(QString::fromLatin1(n)); };
    if (name == "names with iron") {
        click(w.Z[26]);
        click(find("Text3"));  // the panel shows the copy
    } else if (name == "configuration of thallium") {
        w.mnuEln->trigger();
        click(w.Z[81]);
    } else if (name == "oxidation with a button") {
        w.mnuOx->trigger();
        click(find("Ox5"));
    } else if (name == "oxidation with iron") {
        w.mnuOx->trigger();
        click(w.Z[26]);
    } else if (name == "Mr with a formula") {
        w.mnuMr->trigger();
        click(w.Z[29]);
        click(w.Z[16]);
        click(w.Z[8]);
        click(find("Zn4"));
    } else if (name == "Mr with a long formula") {
        w.mnuMr->trigger();
        // Eighteen two-letter symbols and a count: the formula's font shrinks.
        for (int z : {29, 30, 47, 79, 78, 46, 45, 44, 76, 77, 80, 48, 50, 82, 83, 51, 52, 34}) click(w.Z[z]);
        click(find("Zn3"));
    } else if (name.startsWith("properties ")) {
        w.mnuVl->trigger();
        // Three scene names share this branch and are told apart by their endings: states gives
        // btnVl0, radioactivity btnVl1, and the remaining one, discovery, btnVl2.
        const int k = name.endsWith("states") ? 0 : name.endsWith("radioactivity") ? 1 : 2;
        // The temporary byte array lives until the end of this full expression, so the pointer is
        // still valid while find() runs. Keeping constData() in a variable first would leave it
        // dangling.
        click(find(QStringLiteral("btnVl%1").arg(k).toLatin1().constData()));
    } else if (name == "position test") {
        w.mnuPoz->trigger();
    } else if (name == "moment of truth, picture") {
        w.mnuCT->trigger();
    } else if (name == "moment of truth, question") {
        w.mnuCT->trigger();
        click(find("CT_obr"));
    }
}

// Each name has to match a branch of scene() to the letter. One that matches none clicks nothing,
// and its row would measure the window as it starts.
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
        // QFETCH declares a local variable named scene that hides the function, so the call below
        // needs the leading colons.
        QFETCH(QString, scene);
        test::TestEnv env;
        auto w = env.makeWindow();
        ::scene(*w, scene);
        int checked = 0;
        for (Label* l : w->klient->findChildren<Label*>()) {
            // Word-wrapped messages and the frame's title have their own rules.
            if (!l->isVisible() || l->caption().isEmpty() || qobject_cast<ZpravaLabel*>(l) ||
                qobject_cast<FrameBox*>(l))
                continue;
            ++checked;
            // Measured in pixels, in the label's own font. A bordered label 40 px wide leaves 38:
            // a caption of 38 passes, one of 39 fails.
            const int need = QFontMetrics(l->font()).horizontalAdvance(l->caption());
            QVERIFY2(need <= room(l, l->border()),
                     qPrintable(QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                                    .arg(l->objectName(), l->caption()).arg(need).arg(room(l, l->border()))));
        }
        for (Button* b : w->klient->findChildren<Button*>()) {
            if (!b->isVisible()) continue;
            ++checked;
            const int need = QFontMetrics(b->font()).horizontalAdvance(b->caption());
            // The 2 px come off every button. One with an empty caption needs 0 px and still
            // counts as checked.
            QVERIFY2(need <= b->width() - 2, qPrintable(b->objectName()));
        }
        for (TextBox* t : w->klient->findChildren<TextBox*>()) {
            if (!t->isVisible()) continue;
            const int need = QFontMetrics(t->font()).horizontalAdvance(t->text());
            QVERIFY2(need <= t->width() - 4, qPrintable(QStringLiteral("%1 \"%2\"").arg(t->objectName(), t->text())));
        }
        // Loops over no visible controls would pass without testing anything, so at least 110
        // labels and buttons must have been measured. Text boxes are not counted.
        QVERIFY(checked > 109);
        // Eighteen symbols of two letters and the count make 37 characters, so the first check
        // fails if input was dropped; the second proves that this row measured the shrunken font.
        if (scene == "Mr with a long formula") {
            auto* v = w->klient->findChild<Label*>("Vzorec");
            QVERIFY2(v->caption().size() > 35, qPrintable(v->caption()));
            QCOMPARE(v->font().pointSizeF(), 8.0);
        }
    }
};

VELORA_TEST_MAIN(TestFit)
#include "tst_fit.moc"
