#include "window/choosers.h"

#include "controls/colors.h"
#include "controls/fontdialog.h"
#include "window/menus.h"

#include <QAction>
#include <QColorDialog>
#include <QFontInfo>

namespace velora {

std::array<Barva, 16> customColours(const Nastaveni& n) {
    return {n.Bgr,  n.BgrS, n.FontColorZn, rgb(200, 249, 198), rgb(189, 194, 253), rgb(200, 249, 255),
            rgb(108, 213, 210), rgb(255, 255, 198),
            n.BgrA, n.BgrT, n.FontColor,   rgb(255, 222, 198), rgb(255, 206, 206), rgb(255, 198, 255),
            rgb(170, 213, 255), rgb(241, 241, 241)};
}

void prepareColourDialog(QColorDialog& d, const QColor& initial, const std::array<Barva, 16>& custom) {
    // Qt's own chooser everywhere, since a platform one may not show the custom colours.
    d.setOptions(QColorDialog::DontUseNativeDialog);
    d.setWindowTitle(QStringLiteral("Barva"));
    // Set afresh for every opening, so what the user changed there last time is gone.
    // Entries 0..7 form the upper row and 8..15 the lower; the dialog counts
    // its two rows column by column.
    for (int e = 0; e < int(custom.size()); ++e)
        QColorDialog::setCustomColor((e % 8) * 2 + e / 8, qbarva(custom[std::size_t(e)]));
    d.setCurrentColor(initial);
}

Choosers::Choosers(QWidget* window, Nastaveni& settings) : QObject(window), window_(window), settings_(settings) {
    setObjectName(QStringLiteral("choosers"));
    chooseFont_ = [this](const QFont& initial) -> std::optional<QFont> {
        FontDialog d(initial, window_);
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return d.chosenFont();
    };
    chooseColour_ = [this](const QColor& initial, const std::array<Barva, 16>& custom) -> std::optional<QColor> {
        QColorDialog d(window_);
        prepareColourDialog(d, initial, custom);
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return d.selectedColor();
    };
}

void Choosers::chooseFont() {
    Nastaveni& n = settings_;
    QFont initial(n.Font);
    initial.setPointSize(qBound(SmallestFontSize, qRound(n.Size), LargestFontSize));
    initial.setWeight(n.Bold ? QFont::Bold : QFont::Normal);
    initial.setItalic(n.Italic);
    const std::optional<QFont> r = chooseFont_ ? chooseFont_(initial) : std::nullopt;
    if (!r) return;
    // Confirmed on the face it opened with, the name the settings hold stays
    // ("Arial" rather than the face the system shows for it).
    if (r->family() != listedFamily(initial)) n.Font = r->family();
    const double s = r->pointSizeF() > 0 ? r->pointSizeF() : QFontInfo(*r).pointSizeF();
    if (s > 0) n.Size = s;
    // Semibold, black and the like are not bold.
    n.Bold = r->weight() == QFont::Bold;
    n.Italic = r->italic();
}

Barva Choosers::chooseColour(Barva current) {
    const std::optional<QColor> c =
        chooseColour_ ? chooseColour_(qbarva(current), customColours(settings_)) : std::nullopt;
    return c && c->isValid() ? zQColor(*c) : current;
}

Choosers* connectChoosers(QWidget* window, const Menus& menus, Nastaveni& settings,
                          std::function<void(Vzhled)> show) {
    auto* choosers = new Choosers(window, settings);
    QObject::connect(menus.fontItem(), &QAction::triggered, choosers, [choosers, show] {
        choosers->chooseFont();
        show(Vzhled::CellFont);
    });
    // Each colour item: the colour through the chooser, then the controls that show it.
    using C = Menus::Colour;
    auto colourItem = [&](C item, Barva Nastaveni::*member, std::optional<Vzhled> shows) {
        QObject::connect(menus.colourItem(item), &QAction::triggered, choosers,
                         [choosers, &settings, member, shows, show] {
                             settings.*member = choosers->chooseColour(settings.*member);
                             if (shows) show(*shows);
                         });
    };
    colourItem(C::CellBackground, &Nastaveni::BgrS, Vzhled::CellBackground);
    colourItem(C::SelectedCell, &Nastaveni::BgrA, std::nullopt);  // the next selected cell takes it
    colourItem(C::LitCell, &Nastaveni::BgrT, std::nullopt);       // the next lit cell takes it
    colourItem(C::WindowBackground, &Nastaveni::Bgr, Vzhled::WindowBackground);
    colourItem(C::SymbolText, &Nastaveni::FontColorZn, Vzhled::SymbolText);
    colourItem(C::OtherText, &Nastaveni::FontColor, Vzhled::OtherText);
    return choosers;
}

}  // namespace velora
