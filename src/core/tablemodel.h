// What the window knows, apart from how it shows it: the current mode, the
// selected cell, what the pointer is over, the element looked up last and
// the question a test asks. Widgets show this state and never hold it.
#pragma once

#include "catalogue.h"
#include "modeid.h"

#include <QList>
#include <QObject>
#include <optional>

namespace velora {

// What the pointer rests on: a cell, a period or group label, a series
// caption, or nothing that lights (the background and everything else).
struct PointerTarget {
    enum class Kind { Nothing, Cell, Period, Group, Lanthanoids, Actinoids };
    Kind kind = Kind::Nothing;
    int number = 0;  // proton number, period or group; 0 otherwise

    static PointerTarget cell(int z) { return {Kind::Cell, z}; }
    static PointerTarget period(int p) { return {Kind::Period, p}; }
    static PointerTarget group(int g) { return {Kind::Group, g}; }
    friend bool operator==(const PointerTarget&, const PointerTarget&) = default;
};

// The question of the two tests: the element asked now (0 = none) and the one asked last.
struct Question {
    int asked = 0;
    int lastAsked = 0;
    friend bool operator==(const Question&, const Question&) = default;
};

class TableModel : public QObject {
    Q_OBJECT
public:
    explicit TableModel(QObject* parent = nullptr);

    // The current mode; none before the first entry and between a leave and the next entry.
    std::optional<ModeId> currentMode() const { return mode_; }
    bool isCurrent(ModeId mode) const { return mode_ == mode; }
    void setCurrentMode(std::optional<ModeId> mode);

    // The table shown: that of 2001 or today's.
    TableEdition edition() const { return edition_; }
    void setEdition(TableEdition edition);

    // The selected cell, 0 = none. A cell that becomes selected is no longer lit.
    int selectedCell() const { return selected_; }
    void setSelectedCell(int z);

    // The lit cells: those a hovered label or cell lights, the blinking one
    // in its lit phase, the formula's marker. Shown over the selection.
    const QList<int>& litCells() const { return lit_; }
    bool isLit(int z) const { return lit_.contains(z); }
    void setLitCells(const QList<int>& cells);
    void setLit(int z, bool lit);

    // The cell the blink acts on and the cell lit under the pointer, 0 = none.
    int activeCell() const { return active_; }
    void setActiveCell(int z);

    PointerTarget pointer() const { return pointer_; }
    void setPointer(PointerTarget target);

    // The element looked up last; protonNumber 0 before the first lookup.
    const Element& lastElement() const { return element_; }
    void setLastElement(const Element& element);
    // Looks cell z up into the last element (lookUpElement's rules).
    void lookUp(int z);

    int askedElement() const { return question_.asked; }
    int lastAskedElement() const { return question_.lastAsked; }
    void setAskedElement(int z);
    // The element asked now becomes the last one asked, and none is asked.
    void endQuestion();
    void setLastAskedElement(int z);

    // Whether mode entries are held (the moment-of-truth picture shows).
    bool modeEntryBlocked() const { return entryBlocked_; }
    void setModeEntryBlocked(bool blocked) { entryBlocked_ = blocked; }

signals:
    void modeChanged(std::optional<ModeId> mode);
    void selectionChanged(int z);
    void litCellsChanged();
    void editionChanged(TableEdition edition);

private:
    std::optional<ModeId> mode_;
    int selected_ = 0;
    QList<int> lit_;
    int active_ = 0;
    PointerTarget pointer_;
    Element element_;
    Question question_;
    bool entryBlocked_ = false;
    TableEdition edition_ = TableEdition::Y2001;
};

}  // namespace velora
