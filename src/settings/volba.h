// The font and colour choice: the choosers behind the items of the
// "Na&stavení" menu, and the items' handlers, which store the answer in the
// settings record and show it at once on the controls it belongs to.
#pragma once

#include "settings/nastaveni.h"
#include "window/controls/barva.h"

#include <QColor>
#include <QFont>
#include <QFontDialog>
#include <QObject>
#include <array>
#include <functional>
#include <optional>

class QColorDialog;
class QLineEdit;
class QListView;

namespace velora {

class Ordaxo;

inline constexpr int NejmensiPismo = 6;
inline constexpr int NejvetsiPismo = 12;

// The sixteen custom colours the colour chooser offers, from the current settings.
std::array<Barva, 16> vlastniBarvy(const Nastaveni& n);

// Font chooser: face, style and the sizes 6 to 12, without the effects and
// the writing-system box.
class PismoDialog : public QFontDialog {
    Q_OBJECT
public:
    explicit PismoDialog(const QFont& initial, QWidget* parent = nullptr);
    // The confirmed font, its size held within 6 to 12 points.
    QFont chosenFont() const;

    QListView* sizeList() const { return sizeList_; }
    QLineEdit* sizeEdit() const { return sizeEdit_; }

private:
    void hideOtherSizes();
    void selectStyleOf(const QFont& f);
    QListView* styleList_ = nullptr;
    QListView* sizeList_ = nullptr;
    QLineEdit* sizeEdit_ = nullptr;
};

// Sets a colour chooser up: any colour, the given one current, the custom
// colours replaced by `custom`.
void pripravBarvy(QColorDialog& d, const QColor& initial, const std::array<Barva, 16>& custom);

// The family the chooser lists for `f`: its own, or the one it resolves to
// ("Arial" shows as its metric twin).
QString vypsanaRodina(const QFont& f);

class Volba : public QObject {
    Q_OBJECT
public:
    // A chooser gives the confirmed answer, or nothing on cancel.
    using FontChooser = std::function<std::optional<QFont>(const QFont& initial)>;
    using ColorChooser =
        std::function<std::optional<QColor>(const QColor& initial, const std::array<velora::Barva, 16>& custom)>;

    // The real choosers, modal over the window; tests put their own in.
    explicit Volba(Ordaxo& w);
    void setFontChooser(FontChooser f) { pismo_ = std::move(f); }
    void setColorChooser(ColorChooser c) { barva_ = std::move(c); }

    // Opens the font chooser from Font, Size, Bold, Italic; a confirmed
    // choice replaces them, a cancel leaves them.
    void Pismo();
    // The chosen colour, or `bgrParametr` itself on cancel.
    velora::Barva Barva(velora::Barva bgrParametr);

private:
    Ordaxo& w;
    FontChooser pismo_;
    ColorChooser barva_;
};

// Makes the window's choosers and connects mnuPismo and the six colour items.
Volba* pripojVolby(Ordaxo& w);

}  // namespace velora
