/*
 * Passes the typed name, the typed symbol and the clicked cell to the game object hra_ and paints
 * the outcome on the window's cells, counters and message label. enterOwn starts a game and
 * nextQuestion puts up a mass; cellClick checks the text, counts the answer and asks again, until
 * endGame covers the question with the picture. From there CT_obr_Click leads to the next game,
 * while timerTick animates the picture after a win. The cells and colours belong to the shared
 * window w, so konec has to put them back.
 */
#include "quiz/ctview.h"

#include "quiz/log.h"
#include "quiz/ovladace.h"
#include "quiz/poziceview.h"
#include "window/controls/framebox.h"
#include "window/controls/label.h"
#include "window/controls/twips.h"
#include "window/ordaxo.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

namespace velora {

namespace {

constexpr Barva kZelena = 0x00AAFFAA;
constexpr Barva kCervena = 0x00AAAAFF;
constexpr Barva kZluta = 0x0080FFFF;
constexpr Barva kStart = 0x00A00000;
constexpr Barva kStop = 0x000000FF;

// Where the animation frames are painted, over the picture's screen.
constexpr int kAtomLeft = 4350;
constexpr int kAtomTop = 2380;
// The frames' own size in pixels.
constexpr QSize kAtomSize(32, 28);

// The leading " pro " is more than layout: setErr knows the instructions by it and gives them the
// yellow background, so a text that opens differently would show in the red of an error.
const QString& pokyny() {
    static const QString t = QStringLiteral(
        " pro uvedenou Ar doplňte název\r\n  prvku, jeho značku a klikněte\r\n  na jeho umístění v tabulce.");
    return t;
}

}  // namespace

CTMode::CTMode(Ordaxo& win) : Mode(win, Stav::TestCT), hra_(win.sv.random) {
    QWidget* k = w.klient;
    const QCursor ruka(Qt::PointingHandCursor);

    CT_Ar = new Label(k);
    CT_Ar->setObjectName(QStringLiteral("CT_Ar"));
    CT_Ar->setPlaceTw(1600, 350, 1200, 390);
    CT_Ar->setAlignment(Qt::AlignHCenter);
    CT_Ar->setTransparent(true);
    CT_Ar->setFontSpec(QStringLiteral("Arial"), 11.25, true);
    CT_Ar->setToolTip(QStringLiteral(" atomová relativní hmotnost (IUPAC 2001) "));
    CT_Ar->setAccessibleName(QStringLiteral("Atomová relativní hmotnost hledaného prvku"));
    CT_Ar->hide();

    auto pole = [k](const char* name, int left, int width, const char* tip) {
        auto* p = new VstupniPole(k);
        p->setObjectName(QString::fromUtf8(name));
        p->setPlaceTw(left, 300, width, 390);
        p->setToolTip(QString::fromUtf8(tip));
        p->setAccessibleName(QString::fromUtf8(tip).trimmed());
        p->hide();
        return p;
    };
    CT_nazev = pole("CT_nazev", 3100, 2000, " vložte název prvku ");
    CT_znacka = pole("CT_znacka", 5300, 600, " vložte značku prvku ");
    CT_znacka->setAlignment(Qt::AlignCenter);
    connect(CT_znacka, &VstupniPole::lostFocus, this, &CTMode::CT_znacka_LostFocus);

    CT_err = new ZpravaLabel(k);
    CT_err->setObjectName(QStringLiteral("CT_err"));
    CT_err->setAccessibleName(QStringLiteral("Hlášení"));
    CT_err->setPlaceTw(3105, 795, 2805, 630);
    CT_err->setFontSpec(QStringLiteral("Verdana"), 8.25, false);
    CT_err->hide();

    CT_obr = new Televize(k);
    CT_obr->setObjectName(QStringLiteral("CT_obr"));
    CT_obr->setPlaceTw(3740, 1700, 1935, 1620);
    CT_obr->setTransparent(true);
    CT_obr->setCursor(ruka);
    CT_obr->setToolTip(QStringLiteral(" pokračovat "));
    CT_obr->setAccessibleName(QStringLiteral("pokračovat"));
    CT_obr->hide();
    connect(CT_obr, &Label::clicked, this, &CTMode::CT_obr_Click);

    CT_stop = new Label(k);
    CT_stop->setObjectName(QStringLiteral("CT_stop"));
    CT_stop->setPlaceTw(4260, 2450, 675, 300);
    CT_stop->setAlignment(Qt::AlignHCenter);
    CT_stop->setTransparent(true);
    CT_stop->setFontSpec(QStringLiteral("Arial"), 11.25, true);
    CT_stop->setCursor(ruka);
    CT_stop->setToolTip(QStringLiteral(" pokračovat "));
    CT_stop->hide();
    // The caption lies inside the picture (left 4260 and top 2450, within 3740..5675 and
    // 1700..3320 twips) and takes the clicks made on it, so it needs the same slot as CT_obr.
    connect(CT_stop, &Label::clicked, this, &CTMode::CT_obr_Click);
}

// f must be 0..6, as it indexes the array unchecked; timerTick keeps to that range. The first call
// renders all seven frames into w.AtomObr, and later calls just return a reference into it.
const QPixmap& CTMode::atomFrame(int f) {
    // Nothing shows the frames before the first win, so they are drawn then,
    // which keeps the work off the start-up path.
    if (framesPending_) {
        framesPending_ = false;
        const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
        for (int k = 0; k < 7; ++k)
            w.AtomObr[std::size_t(k)] = svgPixmap(QStringLiteral(":/quiz/atom%1.svg").arg(k), kAtomSize, dpr);
    }
    return w.AtomObr[std::size_t(f)];
}

// isHidden reads the control's own flag, so the answer does not depend on whether the window
// itself is on screen yet.
bool CTMode::indicatorVisible() const { return !CT_Ar->isHidden(); }

PoziceMode& CTMode::pozice() const {
    // The series and the count are those of the position test's boxes.
    return *static_cast<PoziceMode*>(w.ensureMode(Stav::TestPozice));
}

bool CTMode::pictureVisible() const { return CT_obr && !CT_obr->isHidden(); }

// The colour follows from the text alone. An empty text takes the window's present background, so
// the label blends in; when the window changes colour afterwards, the label has to be coloured
// again, as endGame does.
void CTMode::setErr(const QString& text) {
    CT_err->setCaption(text);
    if (text.isEmpty())
        CT_err->setBackColor(w.klient->backColor());
    else if (text.startsWith(QLatin1String(" pro ")))
        CT_err->setBackColor(kZluta);
    else
        CT_err->setBackColor(kCervena);
}

// An open cell hides its symbol by writing it in the background colour, and a left-out one also
// loses its border and takes the window's colour. The tool tip holds the name just for answered
// cells, otherwise hovering would give the answer away.
void CTMode::paintBoard() {
    const Barva okno = w.klient->backColor();
    const Deska& d = hra_.deska();
    for (int z = 1; z <= 109; ++z) {
        Label* c = w.Z[z];
        Barva pismo = w.nast.FontColorZn, pozadi = w.nast.BgrS;
        switch (d[z]) {
            case Bunka::Otevrena: pismo = w.nast.BgrS; break;
            case Bunka::Vynechana: pismo = pozadi = okno; break;
            case Bunka::Dobre: pozadi = kZelena; break;
            case Bunka::Spatne: pozadi = kCervena; break;
        }
        c->setForeColor(pismo);
        c->setBackColor(pozadi);
        c->setBorder(d[z] != Bunka::Vynechana);
        c->setToolTip(d.zodpovezena(z) ? QLatin1Char(' ') + w.strNazvy[z] + QLatin1Char(' ') : QString());
    }
}

void CTMode::showCounts() {
    w.Dobre->setCaption(QString::number(hra_.dobre()));
    w.Spatne->setCaption(QString::number(hra_.spatne()));
}

// Copies the drawn element's data to the window and shows its mass. The caption is more than
// display: cellClick hands its text to hra_.odpovez as the mass asked, so both must keep the same
// number format.
void CTMode::nextQuestion() {
    w.T = hra_.CT(w.tmpTestZn);
    Prvek p;
    DataPrvku(w.T, p);
    w.Lat = p.Lat;
    w.Eng = p.Eng;
    w.Ger = p.Ger;
    w.Ar = p.Ar;
    w.E = p.E;
    w.ProtonC = p.ProtonC;
    CT_Ar->setCaption(cisloText(p.Ar));
}

void CTMode::beforeLeave() {
    w.klient->setBackColor(w.nast.Bgr);
    hra_.novaHra();
    showCounts();
    w.placeCounters(1860, 2200);
    w.nFaze = 0;
}

void CTMode::enterOwn() {
    if (!boxFontsSet_) {
        // Set on first entry: loading this font for hidden boxes would slow every start.
        boxFontsSet_ = true;
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(11.25);
        f.setBold(true);
        CT_nazev->setFont(f);
        CT_znacka->setFont(f);
    }
    CT_Ar->setBackColor(w.nast.BgrS);
    CT_Ar->setForeColor(w.nast.FontColorZn);
    CT_err->setForeColor(w.nast.FontColorZn);
    // This must follow the setting of the series' predecessors in colour only: the instructions
    // stay up until the first cell click or the next setErr.
    setErr(pokyny());
    w.mnuBarvy0->menuAction()->setEnabled(false);
    hra_.novaHra();
    w.Dobre->show();
    w.Spatne->show();
    // The series as the position test's check boxes say; this checks its count too.
    for (Serie s : {Serie::Lanthanoidy, Serie::Aktinoidy}) {
        pozice().overPocet();
        hra_.deska().natriSerii(s, pozice().zahrnuta(s));
    }
    // paintBoard reads the states from the board, so the series have to be marked there first.
    paintBoard();
    nextQuestion();
    CT_nazev->show();
    CT_znacka->show();
    CT_err->show();
    item()->setEnabled(false);
    // A hidden CT_Ar means the mode is entered from outside, and the START picture then covers the
    // question. CT_obr_Click shows CT_Ar before it calls enter(), so going on to another game
    // skips this step.
    if (CT_Ar->isHidden()) {
        CT_obr->show();
        CT_obr->raise();
        showStop(kStart, QStringLiteral("START!"));
    }
}

void CTMode::showStop(Barva color, const QString& text) {
    CT_stop->setForeColor(color);
    CT_stop->setCaption(text);
    // Sized to its text, from its left edge.
    const QFontMetrics fm(CT_stop->font());
    CT_stop->resize(fm.horizontalAdvance(text) + 2, fm.height());
    CT_stop->show();
    // Both callers raise CT_obr just before, so the text has to be raised last or the picture
    // would cover it.
    CT_stop->raise();
}

void CTMode::CT_obr_Click() {
    CT_obr->hide();
    CT_stop->hide();
    CT_Ar->show();
    // With the counts at 0 the click merely uncovers the question already drawn. Any counted
    // answer means a game to clear away: the timer stops, the last frame goes and enter() begins
    // afresh.
    if (hra_.dobre() + hra_.spatne() > 0) {
        setErr(QString());
        w.CT_Timer->stop();
        CT_obr->setSnimek(QPixmap(), 0, 0);
        enter();
    }
    CT_nazev->setFocus(Qt::OtherFocusReason);
}

void CTMode::CT_znacka_LostFocus() { CT_znacka->setText(CTHra::znackaPriOdchodu(CT_znacka->text())); }

// Leaves the counts as they are, because CT_obr_Click tells a played game from a new one by them.
// Hiding CT_nazev also keeps cellClick from moving the focus there afterwards.
void CTMode::endGame(Barva windowColor) {
    w.klient->setBackColor(windowColor);
    CT_err->setBackColor(windowColor);
    // The check boxes are read again here. Answered cells keep their state, so the right and wrong
    // ones stay marked behind the picture's colour change.
    for (Serie s : {Serie::Lanthanoidy, Serie::Aktinoidy}) hra_.deska().natriSerii(s, pozice().zahrnuta(s));
    CT_obr->show();
    CT_obr->raise();
    CT_nazev->hide();
    CT_znacka->hide();
    CT_Ar->hide();
}

void CTMode::cellClick(int i) {
    if (i < 1 || i > 109) return;
    if (hra_.skoncila() || pictureVisible()) return;
    setErr(QString());
    CT_err->setBackColor(w.nast.Bgr);
    const QString znacka = CTHra::velikostZnacky(CT_znacka->text());
    CT_znacka->setText(znacka);
    const QString nazev = CT_nazev->text();
    // The text is checked before the answer is counted, so a missing or malformed name or symbol
    // costs nothing: the message appears, the focus goes to the box concerned and the same
    // question stands.
    const CTHra::Chyba chyba = CTHra::zkontroluj(nazev, znacka);
    if (chyba != CTHra::Chyba::Zadna) {
        setErr(CTHra::zprava(chyba));
        const bool jmeno = chyba == CTHra::Chyba::ChybiNazev || chyba == CTHra::Chyba::KratkyNazev;
        if (chyba == CTHra::Chyba::DlouhaZnacka) CT_znacka->setText(CTHra::zacatek(znacka, 2));
        (jmeno ? CT_nazev : CT_znacka)->setFocus(Qt::OtherFocusReason);
        return;
    }
    const CTHra::Odpoved o = hra_.odpovez(i, nazev, znacka, CT_Ar->caption());
    if (o.spravne) {
        if (hra_.vyhra()) {
            endGame(kZelena);
            w.CT_Timer->setInterval(70);
            w.CT_Timer->start();
            // Calling the handler directly brings the first step at once instead of after 70 ms.
            w.CT_Timer_Timer();
        }
    } else {
        if (o.nemozne) w.sv.msgBox(QStringLiteral(" Tak tenthle to přece být nemůže! "), MsgError, QString());
        if (!o.chyba.isEmpty()) setErr(o.chyba);
        if (hra_.prohra()) {
            endGame(kCervena);
            showStop(kStop, QStringLiteral("STOP!"));
        }
    }
    // This comes after endGame because left-out cells are painted in the window's background,
    // which endGame has just changed; painted earlier, they would stand out in the old colour.
    paintBoard();
    showCounts();
    nextQuestion();
    CT_nazev->clear();
    CT_znacka->clear();
    if (!CT_nazev->isHidden()) CT_nazev->setFocus(Qt::OtherFocusReason);
}

void CTMode::timerTick() {
    if (!isCurrent()) return;
    // Counts down and wraps: from 0 the phases run 6, 5, 4, 3, 2, 1, 0 and then 6 again. A value
    // outside 1..7 also restarts at 6, so the index stays valid for atomFrame.
    w.nFaze = (w.nFaze >= 1 && w.nFaze <= 7) ? w.nFaze - 1 : 6;
    CT_obr->setSnimek(atomFrame(w.nFaze), kAtomLeft, kAtomTop);
}

void CTMode::konec() {
    // Goes first, since it takes away the picture and, after any answer, stops the timer. It also
    // shows CT_Ar and may start a new game, which the lines below then hide and reset.
    CT_obr_Click();
    for (QWidget* c : {static_cast<QWidget*>(CT_Ar), static_cast<QWidget*>(CT_nazev),
                       static_cast<QWidget*>(CT_znacka), static_cast<QWidget*>(CT_err),
                       static_cast<QWidget*>(w.Dobre), static_cast<QWidget*>(w.Spatne)})
        c->hide();
    item()->setEnabled(true);
    setErr(QString());
    CT_nazev->clear();
    CT_znacka->clear();
    w.klient->setBackColor(w.nast.Bgr);
    // Gives back the plain table: symbols readable, borders on, and the name as tool tip on all
    // 109 cells, whatever the board said.
    for (int z = 1; z <= 109; ++z) {
        Label* c = w.Z[z];
        c->setForeColor(w.nast.FontColorZn);
        c->setBackColor(w.nast.BgrS);
        c->setBorder(true);
        c->setToolTip(w.strNazvy[z]);
    }
    hra_.novaHra();
    showCounts();
    // Has to follow CT_obr_Click, which can lead to a new question and so set w.T again.
    w.T = 0;
    w.focusBlank();
    w.mnuBarvy0->menuAction()->setEnabled(true);
}

}  // namespace velora
