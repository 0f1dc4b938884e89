// The main window's controls as a test reaches them: by their form names
// (objectName), or through the window's public interface.
#pragma once

#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "support/controls.h"
#include "table/tableview.h"
#include "support/tablepiece.h"
#include "window/mainwindow.h"
#include "window/moderegistry.h"
#include "output/tableexport.h"
#include "zoom/zoom.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <memory>

namespace velora::test {

// What a test reaches that the window keeps to itself: the settings record,
// as the choosers and the settings file change it.
struct WindowAccess {
    static Settings& settings(MainWindow& w) { return w.settings_; }
};

inline MainWindow* asWindow(MainWindow* w) { return w; }
inline const MainWindow* asWindow(const MainWindow* w) { return w; }
inline MainWindow* asWindow(MainWindow& w) { return &w; }
inline const MainWindow* asWindow(const MainWindow& w) { return &w; }
inline MainWindow* asWindow(const std::unique_ptr<MainWindow>& w) { return w.get(); }

inline Settings& settingsOf(MainWindow* w) { return WindowAccess::settings(*w); }
inline const Settings& settingsOf(const MainWindow* w) { return w->settings(); }

// The settings record of the window.
template <class W>
decltype(auto) settings(W&& w) {
    return settingsOf(asWindow(w));
}
// A piece of the table by its name ("Z26", "Perioda4", "Skupina17", "Popis1").
template <class W>
TablePiece piece(W&& w, const QString& name) {
    TableView* v = &const_cast<MainWindow*>(asWindow(w))->cells();
    const int i = v->pieceNamed(name);
    if (i < 0) QTest::qFail(("no piece " + name + " of the table").toUtf8().constData(), __FILE__, __LINE__);
    return {v, i};
}
// The element cell z, 1..109.
template <class W>
TablePiece cell(W&& w, int z) {
    return piece(w, QStringLiteral("Z%1").arg(z));
}
template <class W>
TablePiece period(W&& w, int p) {
    return piece(w, QStringLiteral("Perioda%1").arg(p));
}
template <class W>
TablePiece group(W&& w, int g) {
    return piece(w, QStringLiteral("Skupina%1").arg(g));
}
template <class W>
Label* label(W&& w, const char* name) {
    return control<Label>(asWindow(w), QString::fromLatin1(name));
}
// The client area.
template <class W>
ClientArea* client(W&& w) {
    return control<ClientArea>(asWindow(w), QStringLiteral("klient"));
}
// A menu item (mnuNazvy, mnuPismo, ...) and a submenu (mnuTest, mnuBarvy0, ...).
template <class W>
QAction* item(W&& w, const char* name) {
    return control<QAction>(asWindow(w), QString::fromLatin1(name));
}
template <class W>
QMenu* menu(W&& w, const char* name) {
    return control<QMenu>(asWindow(w), QString::fromLatin1(name));
}
// A mode's menu item, by the objectName of its row.
template <class W>
QAction* modeItem(W&& w, ModeId id) {
    // A mode with choices is entered through its first.
    const ModeRow row = modeRow(id);
    const char* name = row.traits.choices.empty() ? row.objectName : row.traits.choices.front().objectName;
    return control<QAction>(asWindow(w), QString::fromLatin1(name));
}
// Whether the control that only this mode shows is on screen: no mode but
// the current one shows its controls.
// A switch, so that a new mode without its control does not build.
inline const char* indicatorName(ModeId id) {
    switch (id) {
        case ModeId::Names: return "Czech";
        case ModeId::Configuration: return "NazevCfg";
        case ModeId::Oxidation: return "lblOx";
        case ModeId::Mr: return "Vzorec";
        case ModeId::Properties: return "btnVl0";
        case ModeId::Trends: return "lgdTrendy";
        case ModeId::PositionTest: return "TestP";
        case ModeId::TruthTest: return "CT_Ar";
    }
    return nullptr;
}
template <class W>
bool indicatorVisible(W&& w, ModeId id) {
    const auto* c = asWindow(w)->template findChild<QWidget*>(QString::fromLatin1(indicatorName(id)));
    return c && !c->isHidden();
}
// The clipboard panel: the frame "Schránka" and its box Text(8).
template <class W>
FrameBox* panelFrame(W&& w) {
    return control<FrameBox>(asWindow(w), QStringLiteral("Frame"));
}
template <class W>
TextBox* panelBox(W&& w) {
    return control<TextBox>(asWindow(w), QStringLiteral("Text8"));
}
// The focus sink: the table view, which holds the keyboard.
template <class W>
QWidget* blank(W&& w) {
    return &const_cast<MainWindow*>(asWindow(w))->cells();
}
// The blink of the series cell under a pointed series caption.
template <class W>
QTimer* timer(W&& w) {
    return control<QTimer>(asWindow(w), QStringLiteral("blinkSerie"));
}
// A timer's timeout now, as if its interval had passed.
inline void tick(QTimer* t) { QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection); }
// The Czech name a cell's tooltip goes back to ("  Železo  ").
template <class W>
QString czechName(W&&, int z) {
    return TableView::czechTooltip(z);
}

// The zoom (levels, full screen) and the saving and printing of the table.
template <class W>
Zoom* zoom(W&& w) {
    return control<Zoom>(asWindow(w), QStringLiteral("zoom"));
}
template <class W>
TableExport* tableExport(W&& w) {
    return control<TableExport>(asWindow(w), QStringLiteral("tableExport"));
}

}  // namespace velora::test
