// The scenes of the window that several widget tests look at, each reached
// as a user reaches it.
#pragma once

#include "support/testenv.h"
#include "window/controls/framebox.h"
#include "window/controls/label.h"

#include <QAction>

namespace velora::test {

inline void goToScene(Ordaxo& w, const QString& name) {
    auto click = [](QWidget* wd) { QTest::mouseClick(wd, Qt::LeftButton, {}, centre(wd)); };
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
        const int k = name.endsWith("states") ? 0 : name.endsWith("radioactivity") ? 1 : 2;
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

}  // namespace velora::test
