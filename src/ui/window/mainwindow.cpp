#include "window/mainwindow.h"

#include "about/aboutwindow.h"
#include "quiz/log.h"
#include "controls/accessible.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "controls/units.h"
#include "window/cellgrid.h"
#include "window/choosers.h"
#include "window/menus.h"
#include "window/moderegistry.h"
#include "window/clipboardpanel.h"
#include "controls/controlspec.h"
#include "ui/findbar.h"
#include "ui/helpwindow.h"
#include "ui/tableexport.h"
#include "ui/viewmenu.h"
#include "window/zoom.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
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

// The labels that are always on screen around the cells, and the focus sink.
std::vector<ControlSpec> labelControls() {
    const ControlFont bold975{QStringLiteral("Arial"), 9.75, true};
    std::vector<ControlSpec> specs;
    for (int p = 1; p <= 7; ++p)
        specs.push_back({.name = QStringLiteral("Perioda%1").arg(p),
                         .place = {0, p < 7 ? 405 + 510 * (p - 1) : 3475, 250, 300},
                         .font = {QStringLiteral("Arial"), 12, true},
                         .flags = ControlFlag::Transparent,
                         .alignment = Qt::AlignHCenter,
                         .caption = QString::number(p),
                         .accessibleName = QStringLiteral("Perioda %1").arg(p),
                         .cursor = Qt::ArrowCursor});
    for (int g = 1; g <= 18; ++g)
        specs.push_back({.name = QStringLiteral("Skupina%1").arg(g),
                         .place = {kSkupiny[g].left, kSkupiny[g].top, 450, kSkupiny[g].height},
                         .font = bold975,
                         .flags = ControlFlag::Transparent,
                         .alignment = Qt::AlignHCenter,
                         .caption = popisSkupiny(Skupiny::Navrh, g),
                         .toolTip = kSkupinaTip[g] ? QString::fromUtf8(kSkupinaTip[g]) : QString(),
                         .accessibleName = QStringLiteral("Skupina %1").arg(g),
                         .cursor = Qt::ArrowCursor});
    specs.push_back({.name = QStringLiteral("Popis1"),
                     .place = {445, 4170, 1215, 255},
                     .font = bold975,
                     .flags = ControlFlag::Transparent,
                     .caption = QStringLiteral("Lanthanoidy"),
                     .toolTip = QStringLiteral(" prvky následující za Lanthanem "),
                     .cursor = Qt::ArrowCursor});
    specs.push_back({.name = QStringLiteral("Popis2"),
                     .place = {445, 4695, 915, 240},
                     .font = bold975,
                     .flags = ControlFlag::Transparent,
                     .caption = QStringLiteral("Aktinoidy"),
                     .toolTip = QStringLiteral(" prvky následující za Aktiniem "),
                     .cursor = Qt::ArrowCursor});
    // The form's own face, as the menu uses: one font engine fewer at start-up.
    specs.push_back({.name = QStringLiteral("AboutBox"),
                     .place = {5880, 3465, 2760, 240},
                     .font = {QStringLiteral("MS Sans Serif"), 8.25},
                     .flags = ControlFlag::Transparent,
                     .alignment = Qt::AlignHCenter,
                     .caption = QStringLiteral("© 2026 autoři programu Velora"),
                     .toolTip = QStringLiteral(" About "),
                     .cursor = Qt::PointingHandCursor});
    // Above the client area, out of sight.
    specs.push_back({.name = QStringLiteral("Blank"),
                     .kind = ControlKind::Custom,
                     .place = {1560, -350, 255, 285},
                     .make = [](QWidget* parent) {
                         auto* sink = new FocusSink(parent);
                         sink->setText(QStringLiteral("Text1"));
                         return sink;
                     }});
    return specs;
}

}  // namespace

QString MainWindow::caption(int major, int minor, int revision) {
    return QStringLiteral("Velora   verze %1.%2%3").arg(major).arg(minor).arg(revision);
}

MainWindow::MainWindow(Services services, QWidget* parent) : QMainWindow(parent), sv(std::move(services)) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("Ordaxo"));
    // Found among the window's children (a member, so it goes before the window does).
    blinkTimer_.setParent(this);
    if (!sv.msgBox)
        sv.msgBox = [this](const QString& t, QMessageBox::Icon i, const QString& ti) { showMessageBox(this, t, i, ti); };

    modes_ = std::make_unique<ModeRegistry>(*this, [this](Mode& m) {
        // A mode built after start-up takes the settings as they stand now.
        if (!looksShown_) return;
        for (Vzhled v : {Vzhled::WindowBackground, Vzhled::CellFont, Vzhled::CellBackground, Vzhled::SymbolText,
                         Vzhled::OtherText})
            m.applyLook(v);
    });
    buildMenu();
    buildControls();
    new TableExport(klient, QSize(KlientSirka, KlientVyska) / TwipsNaPixel,
                    [this](const QString& text) { sv.msgBox(text, MsgWarning, QString()); }, viewMenu(menuBar()));
    zoom_ = new Zoom(this, klient, QSize(KlientSirka, KlientVyska));

    // The names mode owns the value boxes that start-up colours and the
    // panel's click; the other modes build their controls on first entry.
    modes_->ensure(Stav::Nazvy);
    connectChoosers(this, *menus_, nast, [this](Vzhled part) { applyLook(part); });
    // Find by name (never while a test asks: it would give the answer away) and help on F1.
    connect(new FindBar(klient, [this] { return !isCurrent(Stav::TestPozice) && !isCurrent(Stav::TestCT); },
                        {mnuPoz, mnuCT}),
            &FindBar::chosen, this, [this](int z) { emit Z[z]->clicked(); });
    HelpWindow::addShortcut(this);

    qApp->installEventFilter(this);
    startUp();
}

MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

void MainWindow::buildMenu() {
    menus_ = new Menus(menuBar());
    mnuNazvy = menus_->modeItem(Stav::Nazvy);
    mnuEln = menus_->modeItem(Stav::Eln);
    mnuOx = menus_->modeItem(Stav::OxCisla);
    mnuMr = menus_->modeItem(Stav::Mr);
    mnuVl = menus_->modeItem(Stav::Vlastnosti);
    mnuPoz = menus_->modeItem(Stav::TestPozice);
    mnuCT = menus_->modeItem(Stav::TestCT);
    mnuTest = qobject_cast<QMenu*>(mnuPoz->parent());
    mnuPismo = menus_->fontItem();
    mnuBarvy0 = menus_->coloursMenu();
    mnuOptions = qobject_cast<QMenu*>(mnuBarvy0->parent());
    mnuBarvyBgr = menus_->colourItem(Menus::Colour::CellBackground);
    mnuBarvyClick = menus_->colourItem(Menus::Colour::SelectedCell);
    mnuBarvyTemp = menus_->colourItem(Menus::Colour::LitCell);
    mnuBarvy = menus_->colourItem(Menus::Colour::WindowBackground);
    mnuBarvaZn = menus_->colourItem(Menus::Colour::SymbolText);
    mnuBarvaP = menus_->colourItem(Menus::Colour::OtherText);
    mnuLog = menus_->testLogItem();
    mnuLogClear = menus_->clearLogItem();
    mnuIUPAC = menus_->groupSystemItem(Skupiny::IUPAC);
    mnuIUPAC_old = menus_->groupSystemItem(Skupiny::IUPAC_old);
    mnuCAS = menus_->groupSystemItem(Skupiny::CAS);
    mnuGr = qobject_cast<QMenu*>(mnuCAS->parent());
    mnuAutor = menus_->aboutItem();

    for (int s = 0; s < PocetStavu; ++s)
        connect(menus_->modeItem(Stav(s)), &QAction::triggered, this, [this, s] { ensureMode(Stav(s))->enter(); });
    connect(mnuCAS, &QAction::triggered, this, [this] { setSkupiny(Skupiny::CAS); });
    connect(mnuIUPAC, &QAction::triggered, this, [this] { setSkupiny(Skupiny::IUPAC); });
    connect(mnuIUPAC_old, &QAction::triggered, this, [this] { setSkupiny(Skupiny::IUPAC_old); });
    connect(mnuAutor, &QAction::triggered, this, &MainWindow::openAbout);
    connect(mnuLogClear, &QAction::triggered, this, &MainWindow::clearTestLog);
}

void MainWindow::buildControls() {
    klient = new Pozadi(this);
    klient->setObjectName(QStringLiteral("klient"));
    klient->setFixedSize(sizeTw(KlientSirka, KlientVyska));
    setCentralWidget(klient);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(klient, &Pozadi::clicked, this, &MainWindow::backgroundClick);
    connect(klient, &Pozadi::mouseMoved, this, &MainWindow::hoverBackground);

    cells_ = new CellGrid(klient, nast);
    for (int i = 0; i <= PocetPrvku; ++i) Z[i] = cells_->cell(i);
    connect(cells_, &CellGrid::clicked, this, &MainWindow::ZClick);
    connect(cells_, &CellGrid::pointerMoved, this, &MainWindow::hoverCell);

    // Built in this order, which is also their stacking and tab order.
    const ControlSet own = velora::buildControls(klient, labelControls());
    for (int p = 1; p <= 7; ++p) {
        Perioda[p] = own.get<Label>(QStringLiteral("Perioda%1").arg(p));
        connect(Perioda[p], &Label::mouseMoved, this, [this, p] { hoverPerioda(p); });
    }
    for (int g = 1; g <= 18; ++g) {
        Skupina[g] = own.get<Label>(QStringLiteral("Skupina%1").arg(g));
        connect(Skupina[g], &Label::mouseMoved, this, [this, g] { hoverSkupina(g); });
    }
    Popis1 = own.get<Label>(QStringLiteral("Popis1"));
    Popis2 = own.get<Label>(QStringLiteral("Popis2"));
    connect(Popis1, &Label::mouseMoved, this, [this] { hoverPopis(false); });
    connect(Popis2, &Label::mouseMoved, this, [this] { hoverPopis(true); });
    AboutBox = own.get<Label>(QStringLiteral("AboutBox"));
    connect(AboutBox, &Label::clicked, this, &MainWindow::openAbout);
    connect(AboutBox, &Label::mouseMoved, this, &MainWindow::hoverAboutBox);
    Blank = own.get<QLineEdit>(QStringLiteral("Blank"));

    clipboardPanel_ = new ClipboardPanel(klient);
    Frame = clipboardPanel_->frame();
    Text8 = clipboardPanel_->box();
    connect(Frame, &Label::mouseMoved, this, &MainWindow::hoverBackground);

    // The counters are styled and placed by the first test that shows them.
    const ControlSpec counters[] = {{.name = QStringLiteral("Dobre"), .flags = ControlFlag::Hidden},
                                    {.name = QStringLiteral("Spatne"), .flags = ControlFlag::Hidden}};
    const ControlSet c = velora::buildControls(klient, counters);
    Dobre = c.get<Label>(QStringLiteral("Dobre"));
    Spatne = c.get<Label>(QStringLiteral("Spatne"));

    CT_Timer = blinkTimer_.timer();
    connect(&blinkTimer_, &BlinkTimer::ticked, this, &MainWindow::CT_Timer_Timer);
}

void MainWindow::startUp() {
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
    looksShown_ = true;
    applyAllLooks();
    // Start-up itself recolours only some of the other-text labels: the
    // clipboard text keeps its own colour unless the file named one.
    if (!otherTextFromFile) Text8->setForeColor(clipboardText);
    cells_->storeTooltips();
    for (int i = 1; i <= PocetPrvku; ++i) strNazvy[i] = cells_->czechTooltip(i);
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

Mode* MainWindow::mode(Stav s) const { return modes_->mode(s); }

QAction* MainWindow::item(Stav s) const {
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

bool MainWindow::isCurrent(Stav s) const {
    QAction* a = item(s);
    return a && !a->isEnabled();
}

Mode* MainWindow::current() const { return modes_->current(); }

Mode* MainWindow::ensureMode(Stav s) { return &modes_->ensure(s); }

bool MainWindow::ctPictureVisible() const {
    bool blocked = false;
    modes_->forEachBuilt([&blocked](Mode& m) { blocked = blocked || m.blocksModeEntry(); });
    return blocked;
}

void MainWindow::leaveFor(Stav s) { modes_->leaveFor(s); }

void MainWindow::ZClick(int i) {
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
    modes_->forEachBuilt([](Mode& m) { m.cellLookedUp(); });
    if (Mode* m = current()) m->cellClick(i);
}

void MainWindow::focusBlank() {
    if (Blank) Blank->setFocus(Qt::OtherFocusReason);
}

void MainWindow::paintCell(int i, Barva c) { cells_->paint(i, c); }

Barva MainWindow::cellColor(int i) const { return cells_->colour(i); }

void MainWindow::resetCells() { cells_->resetColours(); }

void MainWindow::resetCellTooltips() { cells_->resetTooltips(); }

void MainWindow::placeCounters(int leftDobre, int leftSpatne) {
    if (!countersStyled_) {
        // Styled on first use, like the modes' own controls, to keep start-up light.
        countersStyled_ = true;
        for (Label* c : {Dobre, Spatne}) {
            c->setCaption(QStringLiteral("0"));
            c->setAlignment(Qt::AlignHCenter);
            c->setFontSpec(QStringLiteral("Arial"), 9, true);
            c->setBorder(false);
        }
        Dobre->setBackColor(0x00AAFFAA);
        Dobre->setAccessibleName(QStringLiteral("správně"));
        Dobre->setAccessibleDescription(QStringLiteral("správné odpovědi"));
        Spatne->setBackColor(0x00AAAAFF);
        Spatne->setAccessibleName(QStringLiteral("špatně"));
        Spatne->setAccessibleDescription(QStringLiteral("špatné odpovědi"));
    }
    Dobre->setPlaceTw(leftDobre, 900, 315, 225);
    Spatne->setPlaceTw(leftSpatne, 900, 315, 225);
}

void MainWindow::showPanel(const QString& text) { clipboardPanel_->show(text); }

void MainWindow::hidePanel() { clipboardPanel_->hide(); }

QWidget* MainWindow::clientArea() const { return klient; }

LastElement MainWindow::lastElement() const { return {ProtonC, Lat, Eng, Ger, Ar, E, Konfigurace}; }

void MainWindow::setLastElement(const LastElement& e) {
    ProtonC = qint16(e.protonNumber);
    Lat = e.latin;
    Eng = e.english;
    Ger = e.german;
    Ar = e.mass;
    E = e.electronegativity;
    Konfigurace = e.configuration;
}

void MainWindow::setColoursMenuEnabled(bool on) { mnuBarvy0->menuAction()->setEnabled(on); }

void MainWindow::setCellBackgroundColourEnabled(bool on) { mnuBarvyBgr->setEnabled(on); }

bool MainWindow::testLogEnabled() const { return mnuLog->isChecked(); }

bool MainWindow::sinkHasFocus() const { return Blank && QApplication::focusWidget() == Blank; }

void MainWindow::backgroundClick() {
    if (T == 0) {
        paintCell(nAktivni, nast.BgrS);
        paintCell(nVybrany, nast.BgrS);
        nAktivni = 0;
    }
    focusBlank();
}

void MainWindow::applyLook(Vzhled part) {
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
    modes_->forEachBuilt([part](Mode& m) { m.applyLook(part); });
}

void MainWindow::applyAllLooks() {
    for (Vzhled v : {Vzhled::WindowBackground, Vzhled::CellFont, Vzhled::CellBackground, Vzhled::SymbolText,
                     Vzhled::OtherText})
        applyLook(v);
}

void MainWindow::setSkupiny(Skupiny s) {
    for (int g = 1; g <= 18; ++g) Skupina[g]->setCaption(popisSkupiny(s, g));
    mnuCAS->setChecked(s == Skupiny::CAS);
    mnuIUPAC->setChecked(s == Skupiny::IUPAC);
    mnuIUPAC_old->setChecked(s == Skupiny::IUPAC_old);
}

Skupiny MainWindow::skupiny() const {
    if (mnuIUPAC->isChecked()) return Skupiny::IUPAC;
    if (mnuIUPAC_old->isChecked()) return Skupiny::IUPAC_old;
    if (mnuCAS->isChecked()) return Skupiny::CAS;
    return Skupiny::Navrh;
}

QString MainWindow::stavToSave() const {
    if (Mode* m = current()) return jmenoStavu(m->stav());
    return strStav;
}

void MainWindow::openAbout() { showAbout(this, sv); }

void MainWindow::clearTestLog() {
    const QString error = vymazLog(sv.dir);
    if (!error.isEmpty())
        sv.msgBox(QStringLiteral("Log testu se nepodařilo vymazat\r\n%1\r\n(%2)")
                      .arg(QDir::toNativeSeparators(cestaLogu(sv.dir)), error),
                  MsgWarning, QStringLiteral("Upozornění"));
}

void MainWindow::closeEvent(QCloseEvent* e) {
    writeSettingsFile();
    e->accept();
}

void MainWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) focusBlank();
    QMainWindow::changeEvent(e);
}

void MainWindow::showEvent(QShowEvent* e) {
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

QSize MainWindow::normalSize() const { return layout()->totalSizeHint(); }

void MainWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // The size hints hold the window only where the window manager obeys
    // them; one that does not, or a tool that sizes the window directly,
    // gets it back at its own size. Queued: the window system is still
    // delivering this change.
    if (sizeCheckQueued_ || !isVisible() || size() == normalSize()) return;
    sizeCheckQueued_ = true;
    QMetaObject::invokeMethod(this, &MainWindow::keepNormalSize, Qt::QueuedConnection);
}

void MainWindow::keepNormalSize() {
    sizeCheckQueued_ = false;
    // Only the normal state: minimising (or a maximise forced from outside) is left alone.
    if (!isVisible() || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    if (size() != normalSize()) resize(normalSize());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (t != QEvent::KeyPress && t != QEvent::KeyRelease) return false;
    auto* wd = qobject_cast<QWidget*>(watched);
    if (!wd || wd->window() != this) return false;
    // A key event travels up from the focused control; handle it once, at its first receiver.
    QWidget* first = QApplication::focusWidget();
    if (FindBar::owns(first)) return false;  // what is typed there is the find field's alone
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
