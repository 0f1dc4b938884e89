// The menu bar of the main window: its eight items with their captions,
// The menu bar of the main window: its eight items with their captions,
// access keys and objectNames (mnuNazvy ... mnuAutor), the "Zobrazení" menu
// before "O autorovi" for the features that show the table, and "Nápověda"
// after it: the help, the find and the table of keys.
#pragma once

#include "modes/mode.h"
#include "groupsystems.h"
#include "tableedition.h"

#include <QObject>
#include <QList>
#include <optional>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace velora {

class Menus : public QObject {
    Q_OBJECT
public:
    // The items of "Barvy", in menu order.
    enum class Colour { CellBackground, SelectedCell, LitCell, WindowBackground, SymbolText, OtherText };

    explicit Menus(QMenuBar* bar);

    // A mode's item; for a mode with choices the action of its menu, which enters nothing.
    QAction* modeItem(ModeId mode) const;
    // The exclusive choices and the commands of a mode's own menu.
    QList<QAction*> choiceItems(ModeId mode) const { return choices_[int(mode)]; }
    QList<QAction*> commandItems(ModeId mode) const { return commands_[int(mode)]; }
    // Checks choice `choice` (-1: none) and disables it, as the current mode's item is.
    void showChoice(ModeId mode, int choice);
    // The items of the modes that are tests, those of the "Test" menu.
    QList<QAction*> testItems() const { return testItems_; }
    // The current mode's item checked and disabled, the others enabled.
    void showCurrentMode(std::optional<ModeId> current);
    QAction* fontItem() const { return font_; }
    QMenu* coloursMenu() const { return colours_; }
    QAction* colourItem(Colour c) const { return colourItems_[int(c)]; }
    QAction* testLogItem() const { return testLog_; }
    QAction* clearLogItem() const { return clearLog_; }
    // The check-marked items of "Označení skupin"; nullptr for the designed labels.
    QAction* groupSystemItem(GroupSystem s) const;
    // The exclusive items of "Tabulka": the 2001 table and today's.
    QMenu* editionMenu() const { return edition_; }
    QAction* editionItem(TableEdition e) const { return e == TableEdition::Current ? current_ : y2001_; }
    // Checks the item of `e` alone.
    void showEdition(TableEdition e);
    QAction* aboutItem() const { return about_; }
    QMenu* viewMenu() const { return view_; }
    // "Nápověda" (F1), "Najít prvek…" (Ctrl+F), "Klávesové zkratky"; their
    // keys work also while the menu bar is hidden.
    QAction* helpItem() const { return help_; }
    QAction* findItem() const { return find_; }
    QAction* keysItem() const { return keys_; }

private:
    QAction* modes_[ModeCount] = {};
    QList<QAction*> choices_[ModeCount];
    QList<QAction*> commands_[ModeCount];
    // The mode items as one exclusive group.
    QActionGroup* modeGroup_ = nullptr;
    QList<QAction*> testItems_;
    QAction* font_ = nullptr;
    QMenu* colours_ = nullptr;
    QAction* colourItems_[6] = {};
    QAction* testLog_ = nullptr;
    QAction* clearLog_ = nullptr;
    QAction* iupac_ = nullptr;
    QAction* iupacOld_ = nullptr;
    QAction* cas_ = nullptr;
    QMenu* edition_ = nullptr;
    QAction* y2001_ = nullptr;
    QAction* current_ = nullptr;
    QAction* about_ = nullptr;
    QMenu* view_ = nullptr;
    QAction* help_ = nullptr;
    QAction* find_ = nullptr;
    QAction* keys_ = nullptr;
};

}  // namespace velora
