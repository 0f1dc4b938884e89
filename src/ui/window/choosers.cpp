#include "window/choosers.h"

#include "controls/colors.h"
#include "controls/fontdialog.h"
#include "window/menus.h"

#include <QAction>
#include <QColorDialog>
#include <QFontInfo>

namespace velora {

std::array<StoredColor, 16> customColours(const Settings& n) {
    return {n.windowBackground,  n.cellBackground, n.symbolColor, storedRgb(200, 249, 198), storedRgb(189, 194, 253), storedRgb(200, 249, 255),
            storedRgb(108, 213, 210), storedRgb(255, 255, 198),
            n.selectedCell, n.litCell, n.textColor,   storedRgb(255, 222, 198), storedRgb(255, 206, 206), storedRgb(255, 198, 255),
            storedRgb(170, 213, 255), storedRgb(241, 241, 241)};
}

void prepareColourDialog(QColorDialog& d, const QColor& initial, const std::array<StoredColor, 16>& custom) {
    // Qt's own chooser everywhere, since a platform one may not show the custom colours.
    d.setOptions(QColorDialog::DontUseNativeDialog);
    d.setWindowTitle(QStringLiteral("Barva"));
    // Set afresh for every opening, so what the user changed there last time is gone.
    // Entries 0..7 form the upper row and 8..15 the lower; the dialog counts
    // its two rows column by column.
    for (int e = 0; e < int(custom.size()); ++e)
        QColorDialog::setCustomColor((e % 8) * 2 + e / 8, toQColor(custom[std::size_t(e)]));
    d.setCurrentColor(initial);
}

Choosers::Choosers(QWidget* window, Settings& settings) : QObject(window), window_(window), settings_(settings) {
    setObjectName(QStringLiteral("choosers"));
    chooseFont_ = [this](const QFont& initial) -> std::optional<QFont> {
        FontDialog d(initial, window_);
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return d.chosenFont();
    };
    chooseColour_ = [this](const QColor& initial, const std::array<StoredColor, 16>& custom) -> std::optional<QColor> {
        QColorDialog d(window_);
        prepareColourDialog(d, initial, custom);
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return d.selectedColor();
    };
}

void Choosers::chooseFont() {
    Settings& n = settings_;
    QFont initial(n.fontFamily);
    initial.setPointSize(qBound(SmallestFontSize, qRound(n.fontSize), LargestFontSize));
    initial.setWeight(n.bold ? QFont::Bold : QFont::Normal);
    initial.setItalic(n.italic);
    const std::optional<QFont> r = chooseFont_ ? chooseFont_(initial) : std::nullopt;
    if (!r) return;
    // Confirmed on the face it opened with, the name the settings hold stays
    // ("Arial" rather than the face the system shows for it).
    if (r->family() != listedFamily(initial)) n.fontFamily = r->family();
    const double s = r->pointSizeF() > 0 ? r->pointSizeF() : QFontInfo(*r).pointSizeF();
    if (s > 0) n.fontSize = s;
    // Semibold, black and the like are not bold.
    n.bold = r->weight() == QFont::Bold;
    n.italic = r->italic();
}

StoredColor Choosers::chooseColour(StoredColor current) {
    const std::optional<QColor> c =
        chooseColour_ ? chooseColour_(toQColor(current), customColours(settings_)) : std::nullopt;
    return c && c->isValid() ? fromQColor(*c) : current;
}

Choosers* connectChoosers(QWidget* window, const Menus& menus, Settings& settings,
                          std::function<void(LookPart)> show) {
    auto* choosers = new Choosers(window, settings);
    QObject::connect(menus.fontItem(), &QAction::triggered, choosers, [choosers, show] {
        choosers->chooseFont();
        show(LookPart::CellFont);
    });
    // Each colour item: the colour through the chooser, then the controls that show it.
    using C = Menus::Colour;
    auto colourItem = [&](C item, StoredColor Settings::*member, std::optional<LookPart> shows) {
        QObject::connect(menus.colourItem(item), &QAction::triggered, choosers,
                         [choosers, &settings, member, shows, show] {
                             settings.*member = choosers->chooseColour(settings.*member);
                             if (shows) show(*shows);
                         });
    };
    colourItem(C::CellBackground, &Settings::cellBackground, LookPart::CellBackground);
    colourItem(C::SelectedCell, &Settings::selectedCell, std::nullopt);  // the next selected cell takes it
    colourItem(C::LitCell, &Settings::litCell, std::nullopt);       // the next lit cell takes it
    colourItem(C::WindowBackground, &Settings::windowBackground, LookPart::WindowBackground);
    colourItem(C::SymbolText, &Settings::symbolColor, LookPart::SymbolText);
    colourItem(C::OtherText, &Settings::textColor, LookPart::OtherText);
    return choosers;
}

}  // namespace velora
