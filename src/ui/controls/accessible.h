// What assistive technology reads from the adapter's controls. Labels and
// buttons take their accessible name from an explicit name, else from the
// caption, else from the tooltip, and their description from the tooltip;
// a label that reacts to clicks is presented as a button that can be pressed.
// A text label with a name of its own (a counter, the formula, a message)
// says its caption after that name, since screen readers read a label by its
// name alone; its caption is also its accessible text. The focus sink is
// presented as nothing at all.
#pragma once

#include <QAccessibleTextInterface>
#include <QLineEdit>

class QAccessibleInterface;

namespace velora {

class Label;

// Installs the interfaces of Label, TextBox and TableView; safe to call often.
void installAccessibility();

// Text that a reader can read but not change: no caret and no selection of
// its own, one run of attributes.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
};

// The interface of a TableView with its pieces (tableviewaccessible.cpp); nullptr for anything else.
QAccessibleInterface* tableViewAccessible(QObject* o);

// A tooltip as a readable text: the blanks that frame it on screen go.
QString accessibleTip(const QWidget* w);

// Tells assistive technology that the caption of l was before and is now
// l->caption(): its name and its text changed.
void announceCaption(Label* l, const QString& before);

// Marks a label whose caption only draws what its name already says in words
// (the arrows of an orbital box): its name is not followed by the caption.
void setCaptionDrawsName(QWidget* label, bool on = true);

// The text box that takes the keyboard focus so that no visible control
// keeps it. It stays out of sight and out of the accessibility tree.
// Makes w the window's focus sink: the control that holds the keyboard
// while no other control asks for it (the table view).
void markFocusSink(QWidget* w);

// Whether w is the focus sink.
bool isFocusSink(const QWidget* w);

}  // namespace velora
