/*
 * Keeps the window in step with the test engine test_, which decides which cells are open,
 * answered or left out; the code here paints that board and the two counters after each change. On
 * entry the board is opened, both series are applied and the first element is asked. A click is
 * then judged and painted, a finished run is reported, logged if wanted and cleared, and the next
 * element is asked. The cells, the counters, T and tmpTestZn belong to the window, so konec() has
 * to undo what the test did to them.
 */
#include "quiz/poziceview.h"

#include "quiz/log.h"
#include "quiz/ovladace.h"
#include "window/controls/framebox.h"
#include "window/controls/label.h"
#include "window/ordaxo.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace velora {

namespace {

constexpr Barva kCerna = 0x00000000;
constexpr Barva kZelena = 0x00AAFFAA;
// Colours are 0x00BBGGRR with red in the low byte, so 0x00AAAAFF is a light red: red FF, green and
// blue AA.
constexpr Barva kCervena = 0x00AAAAFF;

const QString& nemozne() {
    static const QString t = QStringLiteral(" Tak tenthle to přece být nemůže! ");
    return t;
}

}  // namespace

PoziceMode::PoziceMode(Ordaxo& win) : Mode(win, Stav::TestPozice), test_(win.sv.random, win.sv.monotonicMs) {
    QWidget* k = w.klient;

    TestP = new Label(k);
    TestP->setObjectName(QStringLiteral("TestP"));
    TestP->setPlaceTw(2340, 240, 555, 600);
    TestP->setBorder(true);
    TestP->setAlignment(Qt::AlignHCenter);
    TestP->setFontSpec(QStringLiteral("Arial"), 14.25, false);
    TestP->setAccessibleName(QStringLiteral("Hledaný prvek"));
    TestP->setAccessibleDescription(QStringLiteral("Značka prvku, který máte najít v tabulce"));
    TestP->hide();

    PocetPr = new VstupniPole(k);
    PocetPr->setObjectName(QStringLiteral("PocetPr"));
    PocetPr->setPlaceTw(3480, 240, 405, 300);
    PocetPr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PocetPr->setText(QStringLiteral("30"));
    PocetPr->setAccessibleName(QStringLiteral("počet zkoušených prvků"));
    PocetPr->hide();
    // Hiding the box can also take its focus; the isCurrent() check keeps a bad text from raising
    // the warning once another mode is current.
    connect(PocetPr, &VstupniPole::lostFocus, this, [this] {
        if (isCurrent()) overPocet();
    });

    Pocet = new Label(k);
    Pocet->setObjectName(QStringLiteral("Pocet"));
    Pocet->setPlaceTw(3960, 270, 1900, 250);
    Pocet->setCaption(QStringLiteral("počet zkoušených prvků"));
    Pocet->setTransparent(true);
    Pocet->hide();

    chbLant = new ZaskrtavaciPole(QStringLiteral("včetně Lanthanoidů "), k);
    chbLant->setObjectName(QStringLiteral("chbLant"));
    chbLant->setAccessibleName(QStringLiteral("včetně Lanthanoidů"));
    chbLant->setPlaceTw(3480, 550, 1800, 300);
    chbLant->hide();
    chbAct = new ZaskrtavaciPole(QStringLiteral("včetně Aktinoidů"), k);
    chbAct->setObjectName(QStringLiteral("chbAct"));
    chbAct->setPlaceTw(3480, 850, 1800, 195);
    // Tall enough for its box with this style's margins.
    chbAct->resize(chbAct->width(), std::max(chbAct->height(), chbAct->sizeHint().height()));
    chbAct->setToolTip(
        QStringLiteral("Vynechány jsou všechny prvky ležící za Aktiniem! (navíc tedy i Rutherdfordium až Meitnerium)"));
    chbAct->hide();
    // The tick decides at once which elements are asked; the board follows on the mouse release.
    connect(chbLant, &QCheckBox::toggled, this, [this](bool on) { test_.setZahrnuta(Serie::Lanthanoidy, on); });
    connect(chbAct, &QCheckBox::toggled, this, [this](bool on) { test_.setZahrnuta(Serie::Aktinoidy, on); });
    connect(chbLant, &ZaskrtavaciPole::mouseUp, this, [this] {
        if (isCurrent()) natriSerii(Serie::Lanthanoidy);
    });
    connect(chbAct, &ZaskrtavaciPole::mouseUp, this, [this] {
        if (isCurrent()) natriSerii(Serie::Aktinoidy);
    });

    // The counters of both tests.
    for (Label* c : {w.Dobre, w.Spatne}) {
        c->setPlaceTw(c == w.Dobre ? 2280 : 2620, 900, 315, 225);
        c->setCaption(QStringLiteral("0"));
        c->setAlignment(Qt::AlignHCenter);
        c->setFontSpec(QStringLiteral("Arial"), 9, true);
        c->setBorder(false);
    }
    w.Dobre->setBackColor(kZelena);
    w.Dobre->setAccessibleName(QStringLiteral("správně"));
    w.Dobre->setAccessibleDescription(QStringLiteral("správné odpovědi"));
    w.Spatne->setBackColor(kCervena);
    w.Spatne->setAccessibleName(QStringLiteral("špatně"));
    w.Spatne->setAccessibleDescription(QStringLiteral("špatné odpovědi"));

}

// isHidden() reflects the explicit show() and hide() calls, so the answer holds even while the
// window itself is not on screen, when isVisible() would be false.
bool PoziceMode::indicatorVisible() const { return !TestP->isHidden(); }

bool PoziceMode::zahrnuta(Serie s) const { return test_.zahrnuta(s); }

void PoziceMode::applyLook(Vzhled part) {
    const Nastaveni& n = w.nast;
    switch (part) {
        // The asked symbol is three points larger than the size in the settings: 10 gives 13.
        case Vzhled::CellFont: TestP->setFontSpec(n.Font, n.Size + 3, n.Bold, n.Italic); break;
        case Vzhled::SymbolText: TestP->setForeColor(n.FontColorZn); break;
        case Vzhled::WindowBackground:
            chbLant->setBackColor(n.Bgr);
            chbAct->setBackColor(n.Bgr);
            break;
        case Vzhled::OtherText:
            chbLant->setForeColor(n.FontColor);
            chbAct->setForeColor(n.FontColor);
            Pocet->setForeColor(n.FontColor);
            break;
        case Vzhled::CellBackground: break;  // TestP takes it at the next entry
    }
}

void PoziceMode::warnCount() {
    // Replaced before the message opens: if the message takes the focus from the box, overPocet()
    // then finds a number and does not warn a second time.
    PocetPr->setText(QStringLiteral("30"));
    w.sv.msgBox(QStringLiteral("Počet musí být číslo!"), MsgWarning, QStringLiteral("Upozornění"));
    // Queued: the box may be losing the focus at this very moment.
    QTimer::singleShot(0, PocetPr, [p = PocetPr] {
        if (!p->isHidden()) p->setFocus(Qt::OtherFocusReason);
    });
}

bool PoziceMode::overPocet() {
    const auto n = opravenyPocet(PocetPr->text(), test_.limit());
    if (!n) {
        warnCount();
        return false;
    }
    PocetPr->setText(QString::number(*n));
    return true;
}

void PoziceMode::natriSerii(Serie s) {
    // The result can be ignored, since after a bad text the box already holds 30 and the series is
    // repainted either way.
    overPocet();
    test_.natriSerii(s);
    paintBoard();
}

void PoziceMode::paintBoard() {
    const Barva okno = w.klient->backColor();
    const Deska& d = test_.deska();
    for (int z = 1; z <= 109; ++z) {
        Label* c = w.Z[z];
        // An open cell has its text in the colour of its background, which hides the symbol until
        // it is answered. A left-out cell takes the window's colour for both and loses its border,
        // so it disappears.
        Barva pismo = w.nast.BgrS, pozadi = w.nast.BgrS;
        switch (d[z]) {
            case Bunka::Otevrena: break;
            case Bunka::Vynechana: pismo = pozadi = okno; break;
            case Bunka::Dobre: pismo = kCerna, pozadi = kZelena; break;
            case Bunka::Spatne: pismo = kCerna, pozadi = kCervena; break;
        }
        c->setForeColor(pismo);
        c->setBackColor(pozadi);
        c->setBorder(d[z] != Bunka::Vynechana);
    }
}

void PoziceMode::showCounts() {
    w.Dobre->setCaption(QString::number(test_.dobre()));
    w.Spatne->setCaption(QString::number(test_.spatne()));
}

void PoziceMode::beforeLeave() {
    // The engine is reset first, because showCounts() copies its numbers to the labels.
    test_.vynulujSkore();
    showCounts();
}

void PoziceMode::enterOwn() {
    test_.vynulujSkore();
    showCounts();
    // The counters are the window's own labels, so their places for this test are set again at
    // each entry.
    w.Dobre->setLeftTw(2280);
    w.Spatne->setLeftTw(2620);
    TestP->setBackColor(w.nast.BgrS);
    TestP->show();
    // Both entries stay disabled until konec() enables them again; disabling menuAction() keeps
    // the whole colour menu from opening.
    w.mnuBarvy0->menuAction()->setEnabled(false);
    item()->setEnabled(false);
    test_.otevriDesku();
    // The tool tips hold the element names and would give the answer away; konec() restores them.
    for (int z = 1; z <= 109; ++z) w.Z[z]->setToolTip(QString());
    paintBoard();
    for (QWidget* c : {static_cast<QWidget*>(w.Dobre), static_cast<QWidget*>(w.Spatne),
                       static_cast<QWidget*>(chbLant), static_cast<QWidget*>(chbAct),
                       static_cast<QWidget*>(PocetPr), static_cast<QWidget*>(Pocet)})
        c->show();
    // Done after the controls are shown: a bad count leads to warnCount(), which gives the box the
    // focus only if it is not hidden.
    natriSerii(Serie::Lanthanoidy);
    natriSerii(Serie::Aktinoidy);
    // tmpTestZn holds the element that was being asked when konec() last ran.
    w.T = test_.prvniPrvek(w.tmpTestZn);
    TestP->setCaption(Znacka(w.T));
}

void PoziceMode::cellClick(int i) {
    if (i < 1 || i > 109) return;
    // The text is checked again at each answer, as it can change without the box losing the focus.
    // With a bad text the click does not count as an answer.
    const PocetBehu p = pocetProOdpoved(PocetPr->text(), test_.nBody(), test_.limit());
    if (!p.cislo) {
        warnCount();
        return;
    }
    if (p.prepsat) PocetPr->setText(QString::number(p.nPr));
    // Noted before odpovez() runs, so the cell uncovered below is the one asked for, not the
    // clicked one.
    const int t = test_.T();
    const PoziceTest::Odpoved o = test_.odpovez(i, p.nPr);
    if (o.nemozne) {
        w.Z[t]->setForeColor(kCerna);  // the asked cell is uncovered first
        w.sv.msgBox(nemozne(), MsgError, QString());
    }
    // Waits until the message is closed, because it repaints the uncovered cell from the engine's
    // board.
    paintBoard();
    showCounts();
    // Must come before dalsiPrvek(), since it clears the engine for a new run and the next element
    // belongs to that run.
    if (o.konec) endRun(o.vysledek);
    w.T = test_.dalsiPrvek();
    TestP->setCaption(Znacka(w.T));
    w.focusBlank();
}

void PoziceMode::endRun(const VysledekBehu& v) {
    w.sv.msgBox(zpravaVysledku(v), MsgInfo, QStringLiteral("Výsledek"));
    if (w.mnuLog->isChecked()) {
        ZaznamLogu z;
        z.kdy = w.sv.now();
        z.skore = skoreText(skore(v.sekundy, v.spatne, v.nPr));
        z.sekundy = v.sekundy;
        z.procenta = procenta(v.dobre, v.pocet);
        z.pocet = v.pocet;
        // The labels still show what cellClick() put there for this run; they are refreshed only
        // after the logging.
        z.dobre = w.Dobre->caption();
        z.spatne = w.Spatne->caption();
        const QString chyba = pripisDoLogu(w.sv.dir, radekLogu(z));
        if (!chyba.isEmpty())
            w.sv.msgBox(QStringLiteral("Výsledek se nepodařilo zapsat do logu testu\r\n%1\r\n(%2)")
                            .arg(QDir::toNativeSeparators(cestaLogu(w.sv.dir)), chyba),
                        MsgWarning, QStringLiteral("Upozornění"));
    }
    // Reached even when the log could not be written, so a failed log does not stop the test.
    test_.vycisti();
    paintBoard();
    showCounts();
}

void PoziceMode::mnuLogClear_Click() {
    const QString chyba = vymazLog(w.sv.dir);
    if (!chyba.isEmpty())
        w.sv.msgBox(QStringLiteral("Log testu se nepodařilo vymazat\r\n%1\r\n(%2)")
                        .arg(QDir::toNativeSeparators(cestaLogu(w.sv.dir)), chyba),
                    MsgWarning, QStringLiteral("Upozornění"));
}

void PoziceMode::konec() {
    // Saved before T is zeroed, so that enterOwn() can hand the element back to the engine.
    w.tmpTestZn = w.T;
    w.T = 0;
    TestP->hide();
    // Every cell is reset whatever its state: hidden symbols become readable and left-out cells
    // get their border back.
    for (int z = 1; z <= 109; ++z) {
        Label* c = w.Z[z];
        c->setForeColor(w.nast.FontColorZn);
        c->setBackColor(w.nast.BgrS);
        c->setBorder(true);
        c->setToolTip(w.strNazvy[z]);
    }
    for (QWidget* c : {static_cast<QWidget*>(w.Dobre), static_cast<QWidget*>(w.Spatne),
                       static_cast<QWidget*>(chbLant), static_cast<QWidget*>(chbAct),
                       static_cast<QWidget*>(Pocet), static_cast<QWidget*>(PocetPr)})
        c->hide();
    test_.vynulujSkore();
    showCounts();
    w.focusBlank();
    item()->setEnabled(true);
    w.mnuBarvy0->menuAction()->setEnabled(true);
}

}  // namespace velora
