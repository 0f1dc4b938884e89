// One mode of the main window. Each mode creates its own controls as
// children of the window's client area, has its entry steps, its branch of
// the cell click and its leave procedure. The model records which mode is
// current; the menu items only show it.
#pragma once

#include "modeid.h"

#include <QObject>
#include <QString>

namespace velora {

class CellStyler;
class ModeHost;
struct WorksheetContent;

// What a settings change touches; each mode applies its own members of the set.
enum class LookPart {
    CellFont,          // Font, Size, Bold, Italic
    CellBackground,    // BgrS
    SymbolText,        // FontColorZn
    WindowBackground,  // Bgr
    OtherText          // FontColor
};

class Mode : public QObject {
    Q_OBJECT
public:
    Mode(ModeHost& host, ModeId id);
    ~Mode() override;

    ModeId id() const { return id_; }
    bool isCurrent() const;

    // The mode's menu item chosen: the guard, the score reset of the tests,
    // leaving the current mode (when it is another), then the mode's own steps.
    void enter();

    // The leave procedure.
    virtual void leave() = 0;

    // The mode's branch of the cell click, after the lookup.
    virtual void cellClick(int /*i*/) {}

    // How the mode's cells look while it is current; nullptr: plain cells.
    // The view and the worksheet read it; its looksChanged() repaints them.
    virtual const CellStyler* styler() const { return nullptr; }

    // Applies one settings group to the mode's own controls.
    virtual void applyLook(LookPart) {}

    // Runs on every built mode at each cell click, after the lookup and
    // before the current mode's branch (the Mr mode ends its digit entry).
    virtual void cellLookedUp() {}

    // Runs on every built mode when the lit cells go back (ModeHost::clearLit)
    // while the names or the Mr mode is current: the mode's own lit controls go back too.
    virtual void unlightOwn() {}

    // Typing a symbol that matches nothing yet takes back the selection the
    // mode shows of its own (the window takes back the model's).
    virtual void dropSelection() {}

    // Runs on the current mode at each key release the window does not keep
    // for itself (Tab moves the focus; the arrows move the selection first).
    virtual void keyReleased(Qt::Key /*key*/, Qt::KeyboardModifiers /*mods*/) {}

    // What the mode shows, for a worksheet: it adds to the subject (the
    // mode's caption); the cells and the legend are its styler's.
    virtual void describeWorksheet(WorksheetContent& /*content*/) const {}

    // For a mode with choices in its row: the choice shown (index into the
    // row's choices), chosen from its menu before entry or while current.
    virtual void choose(int /*choice*/) {}
    virtual int chosen() const { return -1; }
    // One of the row's commands.
    virtual void runCommand(int /*command*/) {}

signals:
    // On entry, before the mode's own steps: the window leaves the current mode.
    void entering();
    // The pointer moved over a control of the mode that lets it through to the
    // window background (what lights goes out).
    void pointerOverBackground();

protected:
    // The steps before leaving the other mode (the tests reset their score).
    virtual void beforeLeave() {}
    // Whether the entry is blocked while the moment-of-truth picture shows.
    virtual bool guarded() const { return true; }
    // The mode's own steps, after the other mode was left.
    virtual void enterOwn() = 0;
    // The model records this mode as current, or as left.
    void markCurrent();
    void markLeft();

    ModeHost& host;

private:
    ModeId id_;
};

}  // namespace velora
