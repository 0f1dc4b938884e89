/*
 * Answers two questions on the periodic table: which elements take a chosen oxidation number, and
 * which numbers a chosen element takes. The constructor builds the buttons and the label once,
 * hidden; enterOwn shows them, and konec hides them and resets the cells. A button click paints
 * the matching cells and empties the label, while a cell click marks that one cell and writes its
 * numbers into the label.
 */
#include "chem/oxview.h"

#include "window/controls/framebox.h"
#include "window/controls/label.h"
#include "window/controls/textbox.h"
#include "window/ordaxo.h"

#include <QAction>

namespace velora {

OxMode::OxMode(Ordaxo& win) : Mode(win, Stav::OxCisla) {
    QWidget* k = w.klient;
    const QCursor ruka = w.Z[1]->cursor();
    for (int n = 0; n < PocetOxCisel; ++n) {
        auto* b = new Button(k);
        // The negative numbers stand apart, 550 twips before "+ 1".
        const int left = n < 4 ? 1300 + 450 * n : 3200 + 450 * (n - 4);
        b->setPlaceTw(left, 350, 380, 300);
        b->setCaption(oxTlacitko(n));
        b->setBackColor(n < 4 ? BarvaZaporna : BarvaKladna);
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(9);
        b->setFont(f);
        b->setCursor(ruka);
        b->setObjectName(QStringLiteral("Ox%1").arg(n));
        b->setAccessibleName(QStringLiteral("Oxidační číslo %1").arg(oxText(n)));
        b->hide();
        connect(b, &Button::clicked, this, [this, n] { oxClick(n); });
        connect(b, &Button::mouseMoved, &w, &Ordaxo::hoverBackground);
        Ox[n] = b;
    }

    lblOx = new Label(k);
    lblOx->setObjectName(QStringLiteral("lblOx"));
    lblOx->setPlaceTw(2700, 1000, 2000, 250);
    lblOx->setAlignment(Qt::AlignHCenter);
    lblOx->setTransparent(true);
    lblOx->setFontSpec(QStringLiteral("Arial"), 9.75, true);
    lblOx->setToolTip(QStringLiteral(" v závorce neběžná oxidační čísla "));
    lblOx->setCursor(Qt::ArrowCursor);
    lblOx->setAccessibleName(QStringLiteral("Oxidační čísla prvku"));
    lblOx->hide();
    connect(lblOx, &Label::mouseMoved, &w, &Ordaxo::hoverBackground);
}

void OxMode::enterOwn() {
    for (Button* b : Ox) b->show();
    item()->setEnabled(false);
    lblOx->show();
}

void OxMode::oxClick(int n) {
    for (int i = 1; i <= PocetPrvku; ++i) w.paintCell(i, w.nast.BgrS);
    // The mark takes the pressed button's own colour, so the cells turn red for the negative
    // numbers (n from 0 to 3) and green for the rest.
    const Barva c = Ox[n]->backColor();
    for (int z : OxSeznam(n, OxNebezne)) w.paintCell(z, c);
    lblOx->setCaption(QString());
    // Keys go on to the window's find, not to the pressed button.
    w.focusBlank();
}

void OxMode::cellClick(int i) {
    if (!isCurrent() || i < 1 || i > PocetPrvku) return;
    // The reset must come before the paint, so that the clicked cell ends up in BgrA.
    w.resetCells();
    w.paintCell(i, w.nast.BgrA);
    lblOx->setCaption(oxCislaPrvku(i, OxNebezne));
}

void OxMode::konec() {
    for (Button* b : Ox) b->hide();
    lblOx->hide();
    w.resetCells();
    item()->setEnabled(true);
}

}  // namespace velora
