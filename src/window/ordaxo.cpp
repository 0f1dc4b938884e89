#include "window/ordaxo.h"

#include "about/about.h"
#include "chem/elnview.h"
#include "chem/mrview.h"
#include "chem/oxview.h"
#include "chem/vlview.h"
#include "quiz/ctview.h"
#include "quiz/poziceview.h"
#include "settings/volba.h"
#include "window/controls/accessible.h"
#include "window/controls/framebox.h"
#include "window/controls/label.h"
#include "window/controls/textbox.h"
#include "window/controls/twips.h"
#include "window/nazvy.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace velora {

namespace {

// Client area of the window: 9075 x 5190 twips.
constexpr int KlientSirka = 9075;
constexpr int KlientVyska = 5190;

struct SkupinaMisto {
    int left, top, height;
};

constexpr SkupinaMisto kSkupiny[19] = {
    {0, 0, 0},          {340, 5, 255},      {820, 5, 255},      {1300, 1550, 255}, {1780, 1550, 255},
    {2260, 1550, 255},  {2740, 1550, 255},  {3220, 1550, 255},  {3700, 1550, 255}, {4180, 1560, 255},
    {4660, 1560, 255},  {5140, 1550, 255},  {5575, 1550, 255},  {6100, 5, 300},    {6580, 5, 300},
    {7060, 0, 300},     {7540, 5, 300},     {8020, 5, 300},     {8500, 5, 300},
};

const char* const kSkupinaTip[19] = {
    nullptr, " Alkalické kovy ", " Kovy alkalických zemin ", nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr,            nullptr,                    nullptr, nullptr, nullptr, " Skupina boru ",
    " Skupina uhlíku ",          " Skupina dusíku ",         " Chalkogeny ",          " Halogeny ",
    " Vzácné plyny ",
};

}  // namespace

QString Ordaxo::caption(int major, int minor, int revision) {
    return QStringLiteral("Velora   verze %1.%2%3").arg(major).arg(minor).arg(revision);
}

Ordaxo::Ordaxo(Services services, QWidget* parent) : QMainWindow(parent), sv(std::move(services)) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("Ordaxo"));
    if (!sv.msgBox) sv.msgBox = [this](const QString& t, int s, const QString& ti) { showMessageBox(this, t, s, ti); };

    buildMenu();
    buildControls();

    // The names mode owns the value boxes that start-up colours and the
    // panel's click; the other modes build their controls on first entry.
    nazvy = new NazvyMode(*this);
    pripojVolby(*this);

    qApp->installEventFilter(this);
    startUp();
}

Ordaxo::~Ordaxo() { qApp->removeEventFilter(this); }

void Ordaxo::buildMenu() {
    QMenuBar* bar = menuBar();
    mnuNazvy = bar->addAction(QStringLiteral("&Názvy prvků"));
    mnuEln = bar->addAction(QStringLiteral("&Elektronová konfigurace"));
    mnuOx = bar->addAction(QStringLiteral("&Ox. čísla"));
    mnuMr = bar->addAction(QStringLiteral("&Mr"));
    mnuVl = bar->addAction(QStringLiteral("&Vlastnosti"));
    mnuTest = bar->addMenu(QStringLiteral("&Test"));
    mnuPoz = mnuTest->addAction(QStringLiteral("umístění v tabulce"));
    mnuCT = mnuTest->addAction(QStringLiteral("hodina pravdy (ČT)"));
    mnuOptions = bar->addMenu(QStringLiteral("Na&stavení"));
    mnuPismo = mnuOptions->addAction(QStringLiteral("Písmo"));
    mnuBarvy0 = mnuOptions->addMenu(QStringLiteral("Barvy"));
    mnuBarvyBgr = mnuBarvy0->addAction(QStringLiteral("Políčko pozadí"));
    mnuBarvyClick = mnuBarvy0->addAction(QStringLiteral("Políčko po kliknutí"));
    mnuBarvyTemp = mnuBarvy0->addAction(QStringLiteral("Políčko průběžně"));
    mnuBarvy = mnuBarvy0->addAction(QStringLiteral("Pozadí"));
    mnuBarvaZn = mnuBarvy0->addAction(QStringLiteral("Písmo značky"));
    mnuBarvaP = mnuBarvy0->addAction(QStringLiteral("Písmo ostatní"));
    mnuLog = mnuOptions->addAction(QStringLiteral("&Log testu"));
    mnuLog->setCheckable(true);
    mnuLog->setChecked(true);  // as designed; the defaults take the mark off
    mnuLogClear = mnuOptions->addAction(QStringLiteral("&Vymazat log"));
    mnuGr = mnuOptions->addMenu(QStringLiteral("O&značení skupin"));
    mnuIUPAC = mnuGr->addAction(QStringLiteral("IUPAC"));
    mnuIUPAC_old = mnuGr->addAction(QStringLiteral("IUPAC starý"));
    mnuCAS = mnuGr->addAction(QStringLiteral("CAS"));
    for (QAction* a : {mnuIUPAC, mnuIUPAC_old, mnuCAS}) a->setCheckable(true);
    mnuAutor = bar->addAction(QStringLiteral("O &autorovi"));

    connect(mnuNazvy, &QAction::triggered, this, [this] { ensureMode(Stav::Nazvy)->enter(); });
    connect(mnuEln, &QAction::triggered, this, [this] { ensureMode(Stav::Eln)->enter(); });
    connect(mnuOx, &QAction::triggered, this, [this] { ensureMode(Stav::OxCisla)->enter(); });
    connect(mnuMr, &QAction::triggered, this, [this] { ensureMode(Stav::Mr)->enter(); });
    connect(mnuVl, &QAction::triggered, this, [this] { ensureMode(Stav::Vlastnosti)->enter(); });
    connect(mnuPoz, &QAction::triggered, this, [this] { ensureMode(Stav::TestPozice)->enter(); });
    connect(mnuCT, &QAction::triggered, this, [this] { ensureMode(Stav::TestCT)->enter(); });
    connect(mnuCAS, &QAction::triggered, this, [this] { setSkupiny(Skupiny::CAS); });
    connect(mnuIUPAC, &QAction::triggered, this, [this] { setSkupiny(Skupiny::IUPAC); });
    connect(mnuIUPAC_old, &QAction::triggered, this, [this] { setSkupiny(Skupiny::IUPAC_old); });
    connect(mnuAutor, &QAction::triggered, this, &Ordaxo::openAbout);
    connect(mnuLogClear, &QAction::triggered, this, [this] {
        static_cast<PoziceMode*>(ensureMode(Stav::TestPozice))->mnuLogClear_Click();
    });
}

void Ordaxo::buildControls() {
    klient = new Pozadi(this);
    klient->setObjectName(QStringLiteral("klient"));
    klient->setFixedSize(sizeTw(KlientSirka, KlientVyska));
    setCentralWidget(klient);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(klient, &Pozadi::clicked, this, &Ordaxo::backgroundClick);
    connect(klient, &Pozadi::mouseMoved, this, &Ordaxo::hoverBackground);

    const QCursor ruka(Qt::PointingHandCursor);
    for (int i = 0; i <= PocetPrvku; ++i) {
        auto* c = new Label(klient);
        const MistoBunky m = misto(i);
        c->setPlaceTw(m.left, m.top, SirkaBunky, VyskaBunky);
        c->setBorder(true);
        c->setAlignment(Qt::AlignCenter);
        c->setBackColor(0x0080FFFF);
        c->setFontSpec(QStringLiteral("Arial"), 9.75, true);
        c->setCursor(ruka);
        c->setObjectName(QStringLiteral("Z%1").arg(i));
        if (i > 0) {
            c->setCaption(Znacka(i));
            c->setToolTip(QStringLiteral("  ") + Nazev(i) + QStringLiteral("  "));
            c->setAccessibleDescription(QStringLiteral("%1, %2, protonové číslo %3").arg(Nazev(i), Znacka(i)).arg(i));
            connect(c, &Label::clicked, this, [this, i] { ZClick(i); });
            connect(c, &Label::mouseMoved, this, [this, i] { hoverCell(i); });
        } else {
            c->hide();
        }
        Z[i] = c;
    }

    for (int p = 1; p <= 7; ++p) {
        auto* l = new Label(klient);
        l->setPlaceTw(0, p < 7 ? 405 + 510 * (p - 1) : 3475, 250, 300);
        l->setCaption(QString::number(p));
        l->setAlignment(Qt::AlignHCenter);
        l->setTransparent(true);
        l->setFontSpec(QStringLiteral("Arial"), 12, true);
        l->setCursor(Qt::ArrowCursor);
        l->setObjectName(QStringLiteral("Perioda%1").arg(p));
        l->setAccessibleName(QStringLiteral("Perioda %1").arg(p));
        connect(l, &Label::mouseMoved, this, [this, p] { hoverPerioda(p); });
        Perioda[p] = l;
    }

    for (int g = 1; g <= 18; ++g) {
        auto* l = new Label(klient);
        l->setPlaceTw(kSkupiny[g].left, kSkupiny[g].top, 450, kSkupiny[g].height);
        l->setCaption(popisSkupiny(Skupiny::Navrh, g));
        l->setAlignment(Qt::AlignHCenter);
        l->setTransparent(true);
        l->setFontSpec(QStringLiteral("Arial"), 9.75, true);
        l->setCursor(Qt::ArrowCursor);
        if (kSkupinaTip[g]) l->setToolTip(QString::fromUtf8(kSkupinaTip[g]));
        l->setObjectName(QStringLiteral("Skupina%1").arg(g));
        l->setAccessibleName(QStringLiteral("Skupina %1").arg(g));
        connect(l, &Label::mouseMoved, this, [this, g] { hoverSkupina(g); });
        Skupina[g] = l;
    }

    auto series = [this](const char* caption, const char* tip, int l, int t, int wd, int h, bool akt) {
        auto* s = new Label(klient);
        s->setPlaceTw(l, t, wd, h);
        s->setCaption(QString::fromUtf8(caption));
        s->setToolTip(QString::fromUtf8(tip));
        s->setTransparent(true);
        s->setFontSpec(QStringLiteral("Arial"), 9.75, true);
        s->setCursor(Qt::ArrowCursor);
        connect(s, &Label::mouseMoved, this, [this, akt] { hoverPopis(akt); });
        return s;
    };
    Popis1 = series("Lanthanoidy", " prvky následující za Lanthanem ", 445, 4170, 1215, 255, false);
    Popis1->setObjectName(QStringLiteral("Popis1"));
    Popis2 = series("Aktinoidy", " prvky následující za Aktiniem ", 445, 4695, 915, 240, true);
    Popis2->setObjectName(QStringLiteral("Popis2"));

    AboutBox = new Label(klient);
    AboutBox->setObjectName(QStringLiteral("AboutBox"));
    AboutBox->setPlaceTw(5880, 3465, 2760, 240);
    AboutBox->setAlignment(Qt::AlignHCenter);
    AboutBox->setTransparent(true);
    // The form's own face, as the menu uses: one font engine fewer at start-up.
    AboutBox->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25, false);
    AboutBox->setCursor(ruka);
    AboutBox->setToolTip(QStringLiteral(" About "));
    AboutBox->setCaption(QStringLiteral("© 2026 autoři programu Velora"));
    connect(AboutBox, &Label::clicked, this, &Ordaxo::openAbout);
    connect(AboutBox, &Label::mouseMoved, this, &Ordaxo::hoverAboutBox);

    Blank = new FocusSink(klient);
    Blank->setObjectName(QStringLiteral("Blank"));
    Blank->setGeometry(rectTw(1560, -350, 255, 285));
    Blank->setText(QStringLiteral("Text1"));
    Blank->setAccessibleName(QString());

    Frame = new FrameBox(klient);
    Frame->setObjectName(QStringLiteral("Frame"));
    Frame->setPlaceTw(6560, 300, 1450, 400);
    Frame->setCaption(QStringLiteral("Schránka"));
    Frame->setFontSpec(QStringLiteral("Arial"), 6.75, false);
    Frame->setCursor(Qt::ArrowCursor);
    Frame->setToolTip(QStringLiteral(" Kliknutím zde se vymaže obsah schránky! "));
    Frame->hide();
    connect(Frame, &Label::mouseMoved, this, &Ordaxo::hoverBackground);

    Text8 = new TextBox(klient);
    Text8->setObjectName(QStringLiteral("Text8"));
    Text8->setPlaceTw(6680, 445, 1250, 200);
    Text8->setForeColor(0x003333AA);
    Text8->setCursor(Qt::ArrowCursor);
    Text8->setAccessibleName(QStringLiteral("Schránka"));
    Text8->hide();

    Dobre = new Label(klient);
    Dobre->setObjectName(QStringLiteral("Dobre"));
    Dobre->hide();
    Spatne = new Label(klient);
    Spatne->setObjectName(QStringLiteral("Spatne"));
    Spatne->hide();

    CT_Timer = new QTimer(this);
    CT_Timer->setInterval(90);
    connect(CT_Timer, &QTimer::timeout, this, &Ordaxo::CT_Timer_Timer);
}

void Ordaxo::startUp() {
    // 1. Caption.
    setWindowTitle(caption(VELORA_VERSION_MAJOR, VELORA_VERSION_MINOR, VELORA_VERSION_PATCH));
    // 2. Defaults, then the settings file.
    nast = Nastaveni{};
    strStav = nast.strStav;
    mnuLog->setChecked(false);
    otherTextShown_ = false;
    readSettingsFile();
    const bool otherTextFromFile = otherTextShown_;
    const Barva clipboardText = Text8->foreColor();
    // 3. The record on the controls; the cells' names kept for later.
    applyAllLooks();
    // Start-up itself recolours only some of the other-text labels: the
    // clipboard text keeps its own colour unless the file named one.
    if (!otherTextFromFile) Text8->setForeColor(clipboardText);
    for (int i = 1; i <= PocetPrvku; ++i) strNazvy[i] = Z[i]->toolTip();
    // 4. No question waits.
    T = 0;
    // 5. The saved mode, as if the user had chosen it.
    static const Stav poradi[] = {Stav::Mr,         Stav::Eln,    Stav::Nazvy,  Stav::TestPozice,
                                  Stav::TestCT,     Stav::OxCisla, Stav::Vlastnosti};
    for (Stav s : poradi) {
        if (strStav == jmenoStavu(s)) {
            item(s)->trigger();
            break;
        }
    }
    // 6. The frames of the test animation: the test draws them on first use.
}

Mode* Ordaxo::mode(Stav s) const {
    switch (s) {
        case Stav::Nazvy: return nazvy;
        case Stav::Eln: return eln;
        case Stav::OxCisla: return ox;
        case Stav::Mr: return mr;
        case Stav::Vlastnosti: return vl;
        case Stav::TestPozice: return pozice;
        case Stav::TestCT: return ct;
    }
    return nullptr;
}

QAction* Ordaxo::item(Stav s) const {
    switch (s) {
        case Stav::Nazvy: return mnuNazvy;
        case Stav::Eln: return mnuEln;
        case Stav::OxCisla: return mnuOx;
        case Stav::Mr: return mnuMr;
        case Stav::Vlastnosti: return mnuVl;
        case Stav::TestPozice: return mnuPoz;
        case Stav::TestCT: return mnuCT;
    }
    return nullptr;
}

bool Ordaxo::isCurrent(Stav s) const {
    QAction* a = item(s);
    return a && !a->isEnabled();
}

Mode* Ordaxo::current() const {
    for (int s = 0; s < PocetStavu; ++s)
        if (isCurrent(Stav(s))) return mode(Stav(s));
    return nullptr;
}

Mode* Ordaxo::ensureMode(Stav s) {
    if (Mode* m = mode(s)) return m;
    Mode* m = nullptr;
    switch (s) {
        case Stav::Nazvy: m = nazvy = new NazvyMode(*this); break;
        case Stav::Eln: m = eln = new ElnMode(*this); break;
        case Stav::OxCisla: m = ox = new OxMode(*this); break;
        case Stav::Mr: m = mr = new MrMode(*this); break;
        case Stav::Vlastnosti: m = vl = new VlMode(*this); break;
        case Stav::TestPozice: m = pozice = new PoziceMode(*this); break;
        case Stav::TestCT: m = ct = new CTMode(*this); break;
    }
    // New controls take the settings as they stand now.
    for (Vzhled v : {Vzhled::WindowBackground, Vzhled::CellFont, Vzhled::CellBackground, Vzhled::SymbolText,
                     Vzhled::OtherText})
        m->applyLook(v);
    return m;
}

bool Ordaxo::ctPictureVisible() const { return ct && ct->pictureVisible(); }

void Ordaxo::leaveFor(Stav s) {
    // Each entry tests the other modes in its own order, by the indicator
    // control (I) or by the disabled item (M); all tests agree.
    struct Krok {
        Stav stav;
        bool indicator;
    };
    using S = Stav;
    static const std::array<std::array<Krok, 6>, PocetStavu> poradi = {{
        /* Nazvy */ {{{S::TestPozice, true}, {S::Mr, true}, {S::Eln, true}, {S::TestCT, true},
                      {S::Vlastnosti, false}, {S::OxCisla, false}}},
        /* Eln */ {{{S::TestPozice, true}, {S::Mr, true}, {S::Nazvy, true}, {S::TestCT, true},
                    {S::OxCisla, false}, {S::Vlastnosti, false}}},
        /* OxCisla */ {{{S::TestCT, false}, {S::TestPozice, false}, {S::Nazvy, false}, {S::Eln, false},
                        {S::Mr, false}, {S::Vlastnosti, false}}},
        /* Mr */ {{{S::TestPozice, true}, {S::Nazvy, true}, {S::Eln, true}, {S::TestCT, true},
                   {S::OxCisla, false}, {S::Vlastnosti, false}}},
        /* Vlastnosti */ {{{S::TestCT, false}, {S::TestPozice, false}, {S::Nazvy, false}, {S::Eln, false},
                           {S::Mr, false}, {S::OxCisla, false}}},
        /* TestPozice */ {{{S::Nazvy, true}, {S::Eln, true}, {S::Mr, true}, {S::TestCT, true},
                           {S::OxCisla, false}, {S::Vlastnosti, false}}},
        /* TestCT */ {{{S::Nazvy, true}, {S::Eln, true}, {S::Mr, true}, {S::TestPozice, true},
                       {S::OxCisla, false}, {S::Vlastnosti, false}}},
    }};
    for (const Krok& k : poradi[int(s)]) {
        Mode* m = mode(k.stav);
        if (!m) continue;
        if (k.indicator ? m->indicatorVisible() : m->isCurrent()) m->konec();
    }
}

void Ordaxo::ZClick(int i) {
    Prvek p;
    p.Lat = Lat;
    p.Eng = Eng;
    p.Ger = Ger;
    p.Ar = Ar;
    p.E = E;
    DataPrvku(i, p);
    Lat = p.Lat;
    Eng = p.Eng;
    Ger = p.Ger;
    Ar = p.Ar;
    E = p.E;
    ProtonC = p.ProtonC;
    Konfigurace = p.Konfigurace;
    if (mr) mr->clearKey();
    if (Mode* m = current()) m->cellClick(i);
}

void Ordaxo::focusBlank() {
    if (Blank) Blank->setFocus(Qt::OtherFocusReason);
}

void Ordaxo::paintCell(int i, Barva c) {
    if (i >= 0 && i <= PocetPrvku) Z[i]->setBackColor(c);
}

Barva Ordaxo::cellColor(int i) const { return (i >= 0 && i <= PocetPrvku) ? Z[i]->backColor() : 0; }

void Ordaxo::resetCells() {
    for (int i = 1; i <= PocetPrvku; ++i)
        if (Z[i]->backColor() != nast.BgrS) Z[i]->setBackColor(nast.BgrS);
}

void Ordaxo::resetCellTooltips() {
    for (int i = 1; i <= PocetPrvku; ++i) Z[i]->setToolTip(strNazvy[i]);
}

void Ordaxo::showPanel(const QString& text) {
    Frame->show();
    Text8->show();
    Text8->raise();
    Text8->setText(text);
}

void Ordaxo::hidePanel() {
    Text8->hide();
    Frame->hide();
}

void Ordaxo::backgroundClick() {
    if (T == 0) {
        paintCell(nAktivni, nast.BgrS);
        paintCell(nVybrany, nast.BgrS);
        nAktivni = 0;
    }
    focusBlank();
}

void Ordaxo::applyLook(Vzhled part) {
    switch (part) {
        case Vzhled::CellFont:
            for (int i = 1; i <= PocetPrvku; ++i) Z[i]->setFontSpec(nast.Font, nast.Size, nast.Bold, nast.Italic);
            break;
        case Vzhled::CellBackground:
            for (int i = 1; i <= PocetPrvku; ++i) Z[i]->setBackColor(nast.BgrS);
            break;
        case Vzhled::SymbolText:
            for (int i = 1; i <= PocetPrvku; ++i) Z[i]->setForeColor(nast.FontColorZn);
            break;
        case Vzhled::WindowBackground:
            klient->setBackColor(nast.Bgr);
            Text8->setBackColor(nast.Bgr);
            Frame->setBackColor(nast.Bgr);
            break;
        case Vzhled::OtherText:
            otherTextShown_ = true;
            for (int p = 1; p <= 7; ++p) Perioda[p]->setForeColor(nast.FontColor);
            for (int g = 1; g <= 18; ++g) Skupina[g]->setForeColor(nast.FontColor);
            for (Label* l : {AboutBox, static_cast<Label*>(Frame), Popis1, Popis2}) l->setForeColor(nast.FontColor);
            break;
    }
    for (int s = 0; s < PocetStavu; ++s)
        if (Mode* m = mode(Stav(s))) m->applyLook(part);
}

void Ordaxo::applyAllLooks() {
    for (Vzhled v : {Vzhled::WindowBackground, Vzhled::CellFont, Vzhled::CellBackground, Vzhled::SymbolText,
                     Vzhled::OtherText})
        applyLook(v);
}

void Ordaxo::setSkupiny(Skupiny s) {
    for (int g = 1; g <= 18; ++g) Skupina[g]->setCaption(popisSkupiny(s, g));
    mnuCAS->setChecked(s == Skupiny::CAS);
    mnuIUPAC->setChecked(s == Skupiny::IUPAC);
    mnuIUPAC_old->setChecked(s == Skupiny::IUPAC_old);
}

Skupiny Ordaxo::skupiny() const {
    if (mnuIUPAC->isChecked()) return Skupiny::IUPAC;
    if (mnuIUPAC_old->isChecked()) return Skupiny::IUPAC_old;
    if (mnuCAS->isChecked()) return Skupiny::CAS;
    return Skupiny::Navrh;
}

QString Ordaxo::stavToSave() const {
    if (Mode* m = current()) return jmenoStavu(m->stav());
    return strStav;
}

void Ordaxo::openAbout() { showAbout(this, sv); }

void Ordaxo::closeEvent(QCloseEvent* e) {
    writeSettingsFile();
    e->accept();
}

void Ordaxo::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) focusBlank();
    QMainWindow::changeEvent(e);
}

void Ordaxo::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!centred_) {
        centred_ = true;
        if (QScreen* s = screen()) {
            QRect r = frameGeometry();
            r.moveCenter(s->availableGeometry().center());
            move(r.topLeft());
        }
    }
}

bool Ordaxo::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (t != QEvent::KeyPress && t != QEvent::KeyRelease) return false;
    auto* wd = qobject_cast<QWidget*>(watched);
    if (!wd || wd->window() != this) return false;
    // A key event travels up from the focused control; handle it once, at its first receiver.
    QWidget* first = QApplication::focusWidget();
    if (first ? wd != first : wd != this) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    if (t == QEvent::KeyPress) {
        const QString text = k->text();
        if (!text.isEmpty()) Form_KeyPress(text.at(0).unicode());
    } else if (!k->isAutoRepeat()) {
        Form_KeyUp(k->key(), k->modifiers());
    }
    return false;
}

}  // namespace velora
