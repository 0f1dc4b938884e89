// The font and colour choice: the choosers behind the items of the
// "Na&stavení" menu, and the items' handlers, which store the answer in the
// settings record and show it at once on the controls it belongs to.
#pragma once

#include "storedcolor.h"
#include "modes/mode.h"
#include "settings.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <array>
#include <functional>
#include <optional>

class QColorDialog;

namespace velora {

class Menus;

// The sixteen custom colours the colour chooser offers, from the current settings.
std::array<StoredColor, 16> customColours(const Settings& n);

// Sets a colour chooser up: any colour, the given one current, the custom
// colours replaced by `custom`.
void prepareColourDialog(QColorDialog& d, const QColor& initial, const std::array<StoredColor, 16>& custom);

class Choosers : public QObject {
    Q_OBJECT
public:
    // A chooser gives the confirmed answer, or nothing on cancel.
    using FontChooser = std::function<std::optional<QFont>(const QFont& initial)>;
    using ColorChooser =
        std::function<std::optional<QColor>(const QColor& initial, const std::array<StoredColor, 16>& custom)>;

    // The real choosers, modal over the window; tests put their own in.
    Choosers(QWidget* window, Settings& settings);
    void setFontChooser(FontChooser f) { chooseFont_ = std::move(f); }
    void setColorChooser(ColorChooser c) { chooseColour_ = std::move(c); }

    // Opens the font chooser from Font, Size, Bold, Italic; a confirmed
    // choice replaces them, a cancel leaves them.
    void chooseFont();
    // The chosen colour, or `current` itself on cancel.
    StoredColor chooseColour(StoredColor current);

private:
    QWidget* window_;
    Settings& settings_;
    FontChooser chooseFont_;
    ColorChooser chooseColour_;
};

// Makes the window's choosers and connects mnuPismo and the six colour items;
// `show` puts a changed settings group on the controls.
Choosers* connectChoosers(QWidget* window, const Menus& menus, Settings& settings,
                          std::function<void(LookPart)> show);

}  // namespace velora
