// What assistive technology reads from the adapter's controls. Labels and
// buttons take their accessible name from an explicit name, else from the
// caption, else from the tooltip, and their description from the tooltip;
// a label that reacts to clicks is presented as a button that can be pressed.
// The focus sink is presented as nothing at all.
#pragma once

#include <QLineEdit>

namespace velora {

// Installs the interfaces of Label, Button and FocusSink; safe to call often.
void installAccessibility();

// A tooltip as a readable text: the blanks that frame it on screen go.
QString accessibleTip(const QWidget* w);

// The text box that takes the keyboard focus so that no visible control
// keeps it. It stays out of sight and out of the accessibility tree.
class FocusSink : public QLineEdit {
    Q_OBJECT
public:
    explicit FocusSink(QWidget* parent = nullptr);
};

// Whether w is the focus sink.
bool isFocusSink(const QWidget* w);

}  // namespace velora
