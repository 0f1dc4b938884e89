// The scenes of the window that several widget tests look at, each reached
// as a user reaches it.
#pragma once

#include "support/testenv.h"
#include "controls/framebox.h"
#include "controls/label.h"

#include <QAction>

namespace velora::test {

inline void goToScene(MainWindow& w, const QString& name) {
    auto click = [](const auto& wd) { QTest::mouseClick(wd, Qt::LeftButton, {}, centre(wd)); };
    auto find = [&w](const char* n) { return test::client(w)->findChild<QWidget*>(QString::fromLatin1(n)); };
    if (name == "names with iron") {
        click(test::cell(w, 26));
        click(find("Text3"));  // the panel shows the copy
    } else if (name == "configuration of thallium") {
        test::item(w, "mnuEln")->trigger();
        click(test::cell(w, 81));
    } else if (name == "oxidation with a button") {
        test::item(w, "mnuOx")->trigger();
        click(find("Ox5"));
    } else if (name == "oxidation with iron") {
        test::item(w, "mnuOx")->trigger();
        click(test::cell(w, 26));
    } else if (name == "Mr with a formula") {
        test::item(w, "mnuMr")->trigger();
        click(test::cell(w, 29));
        click(test::cell(w, 16));
        click(test::cell(w, 8));
        click(find("Zn4"));
    } else if (name == "Mr with a long formula") {
        test::item(w, "mnuMr")->trigger();
        // Eighteen two-letter symbols and a count: the formula's font shrinks.
        for (int z : {29, 30, 47, 79, 78, 46, 45, 44, 76, 77, 80, 48, 50, 82, 83, 51, 52, 34}) click(test::cell(w, z));
        click(find("Zn3"));
    } else if (name.startsWith("properties ")) {
        test::item(w, "mnuVl")->trigger();
        const int k = name.endsWith("states") ? 0 : name.endsWith("radioactivity") ? 1 : 2;
        click(find(QStringLiteral("btnVl%1").arg(k).toLatin1().constData()));
    } else if (name == "position test") {
        test::item(w, "mnuPoz")->trigger();
    } else if (name == "moment of truth, picture") {
        test::item(w, "mnuCT")->trigger();
    } else if (name == "moment of truth, question") {
        test::item(w, "mnuCT")->trigger();
        click(find("CT_obr"));
    }
}

}  // namespace velora::test
