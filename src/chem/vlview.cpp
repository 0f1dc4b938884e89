/*
 * Colours the whole table by one of three classifications and shows the legend labels that belong
 * to it. The legend is also the source of the colours: btnVlClick paints the members of each class
 * with the background of the class's label, and lblVlClick and timerTick read the same labels. The
 * constructor creates everything hidden, enterOwn brings up just the buttons, and konec gives the
 * cells back their background and pointer. The blink runs on the window's shared CT_Timer and
 * nFaze, so it is stopped when another classification is chosen or the mode ends.
 */
#include "chem/vlview.h"

#include "window/controls/framebox.h"
#include "window/controls/label.h"
#include "window/controls/textbox.h"
#include "window/ordaxo.h"

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QTimer>

namespace velora {

namespace {

struct Misto {
    int left, top, width, height;
};

// The index is the classification number passed to btnVlClick, not the order on screen: by their
// tops, 330, 680 and 1030, the buttons stand as 2, 0, 1 from above.
constexpr Misto kTlacitka[PocetKlasifikaci] = {
    {1700, 680, 1200, 300},   // "Skupenství"
    {1700, 1030, 1200, 300},  // "Radioaktivita"
    {1700, 330, 1200, 300},   // "Doba objevu"
};
const char* const kPopisyTlacitek[PocetKlasifikaci] = {"Skupenství", "Radioaktivita", "Doba objevu"};

// Each legend row stands right of its button.
constexpr Misto kStitky[PocetStitkuVl] = {
    {3000, 700, 800, 270},  {3900, 700, 800, 270},  {4800, 700, 800, 270},  {3000, 1050, 1000, 270},
    {4100, 1050, 1005, 270}, {3000, 350, 900, 270}, {4000, 350, 900, 270}, {5000, 350, 900, 270},
    {6000, 350, 900, 270},  {7000, 350, 900, 270},
};

// Kapalne, Pevne and Do1800 index the legend labels, whereas Objev indexes the buttons; Pevne and
// Objev are both 2 but are not interchangeable. The labels from Do1800 on are the discovery
// classes.
constexpr int Kapalne = 1;
constexpr int Pevne = 2;
constexpr int Objev = 2;
constexpr int Do1800 = 5;

}  // namespace

VlMode::VlMode(Ordaxo& win) : Mode(win, Stav::Vlastnosti), cellCursor_(w.Z[1]->cursor()) {
    QWidget* k = w.klient;
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);

    for (int i = 0; i < PocetKlasifikaci; ++i) {
        auto* b = new Button(k);
        const Misto& m = kTlacitka[i];
        b->setPlaceTw(m.left, m.top, m.width, m.height);
        b->setCaption(QString::fromUtf8(kPopisyTlacitek[i]));
        b->setBackColor(zQColor(QApplication::palette().color(QPalette::Button)));
        b->setFont(f);
        b->setCursor(cellCursor_);
        b->setObjectName(QStringLiteral("btnVl%1").arg(i));
        b->hide();
        connect(b, &Button::clicked, this, [this, i] { btnVlClick(i); });
        connect(b, &Button::mouseMoved, &w, &Ordaxo::hoverBackground);
        btn_[i] = b;
    }

    const Barva text = zQColor(QApplication::palette().color(QPalette::WindowText));
    for (int i = 0; i < PocetStitkuVl; ++i) {
        auto* l = new Label(k);
        const Misto& m = kStitky[i];
        const StitekVl& s = stitekVl(i);
        l->setPlaceTw(m.left, m.top, m.width, m.height);
        l->setCaption(QString::fromUtf8(s.popis));
        l->setBackColor(s.barva);
        l->setForeColor(text);
        l->setBorder(true);
        l->setAlignment(Qt::AlignHCenter);
        l->setFontSpec(QStringLiteral("Arial"), 8.25, false);
        if (s.tip) l->setToolTip(QString::fromUtf8(s.tip));
        if (i >= Do1800)
            l->setCursor(cellCursor_);
        else if (i == Kapalne)
            l->setCursor(Qt::WhatsThisCursor);
        else
            l->setCursor(Qt::ArrowCursor);
        l->setObjectName(QStringLiteral("lblVl%1").arg(i));
        l->hide();
        // Only the discovery classes react; the keyboard reaches them with Tab.
        if (i >= Do1800) {
            l->setTabStop(true);
            l->setAccessibleDescription(QStringLiteral("zvýrazní prvky objevené v tomto období"));
            connect(l, &Label::clicked, this, [this, i] { lblVlClick(i); });
        }
        connect(l, &Label::mouseMoved, &w, &Ordaxo::hoverBackground);
        lbl_[i] = l;
    }
    // Tab runs from the top: the discovery button and its legend, then the other two buttons.
    QWidget* prev = btn_[Objev];
    for (int i = Do1800; i < PocetStitkuVl; ++i) {
        QWidget::setTabOrder(prev, lbl_[i]);
        prev = lbl_[i];
    }
    QWidget::setTabOrder(prev, btn_[0]);
    QWidget::setTabOrder(btn_[0], btn_[1]);
}

void VlMode::enterOwn() {
    // A series blink left running by the mode before would otherwise drive
    // the blink of Ga, Cs and Fr before any classification is chosen.
    w.PolickaClear();
    item()->setEnabled(false);
    // The cell background cannot change while the classes are shown.
    w.mnuBarvyBgr->setEnabled(false);
    for (Label* l : lbl_) l->hide();
    for (Button* b : btn_) b->show();
    // Must be read before the loop below, which overwrites the pointer of Z[1] too; otherwise
    // konec would give back the arrow.
    cellCursor_ = w.Z[1]->cursor();
    for (int i = 1; i <= PocetPrvku; ++i) w.Z[i]->setCursor(Qt::ArrowCursor);
}

// The cells do not react to clicks here, which is why enterOwn gives them the plain arrow.
void VlMode::cellClick(int) {}

void VlMode::btnVlClick(int k) {
    if (k < 0 || k >= PocetKlasifikaci) return;
    // Every cell first gets the colour of the Pevne label, whichever classification is chosen, and
    // the classes are then painted over it. An element that tridyVl(k) leaves out therefore keeps
    // this colour.
    const Barva zbytek = lbl_[Pevne]->backColor();
    for (int i = 1; i <= PocetPrvku; ++i) w.paintCell(i, zbytek);
    for (Label* l : lbl_) l->hide();
    for (int s : stitkyKlasifikace(k)) lbl_[s]->show();
    // A tick left running would paint the blinking cells over the colours of the other two
    // classifications.
    if (k != 0) w.CT_Timer->stop();
    for (const TridaVl& t : tridyVl(k)) {
        const Barva c = lbl_[t.stitek]->backColor();
        for (int z : t.cleny) w.paintCell(z, c);
    }
    // Sets the pace; the cells blink from the first tick on.
    if (k == 0) w.CT_Timer_Timer();
    w.focusBlank();
}

// Repaints the full discovery classification first, so that a class faded by an earlier click has
// its colour again, then fades each cell whose colour differs from the clicked label. Membership
// is judged by colour alone, so the discovery labels need distinct colours.
void VlMode::lblVlClick(int k) {
    if (k < Do1800 || k >= PocetStitkuVl) return;
    btnVlClick(Objev);
    const Barva trida = lbl_[k]->backColor();
    const Barva bleda = k == Do1800 ? BledaDo1800 : Bleda;
    for (int i = 1; i <= PocetPrvku; ++i)
        if (w.cellColor(i) != trida) w.paintCell(i, bleda);
}

// Phase 1 paints the liquid colour and phase 2 the cell background, each handing over to the
// other. Any other phase paints nothing and only sets the pace: at 350 ms a tick, one full blink
// takes 700 ms.
void VlMode::timerTick() {
    if (w.nFaze == 1) {
        const Barva c = lbl_[Kapalne]->backColor();
        for (int z : blikajiciVl()) w.paintCell(z, c);
        w.nFaze = 2;
    } else if (w.nFaze == 2) {
        for (int z : blikajiciVl()) w.paintCell(z, w.nast.BgrS);
        w.nFaze = 1;
    } else {
        w.CT_Timer->setInterval(350);
        w.nFaze = 1;
    }
}

void VlMode::konec() {
    for (Label* l : lbl_) l->hide();
    for (Button* b : btn_) b->hide();
    for (int i = 1; i <= PocetPrvku; ++i) {
        if (w.cellColor(i) != w.nast.BgrS) w.paintCell(i, w.nast.BgrS);
        w.Z[i]->setCursor(cellCursor_);
    }
    w.CT_Timer->stop();
    item()->setEnabled(true);
    w.mnuBarvyBgr->setEnabled(true);
}

}  // namespace velora
