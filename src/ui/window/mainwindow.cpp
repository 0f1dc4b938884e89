#include "window/mainwindow.h"

#include "about/aboutwindow.h"
#include "testlog.h"
#include "controls/accessible.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "controls/units.h"
#include "controls/cellgrid.h"
#include "window/choosers.h"
#include "window/menus.h"
#include "window/moderegistry.h"
#include "controls/clipboardpanel.h"
#include "controls/controldecl.h"
#include "window/findbar.h"
#include "window/helpwindow.h"
#include "window/tableexport.h"
#include "window/worksheet.h"
#include "window/viewmenu.h"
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
constexpr int ClientWidth = 9075;
constexpr int ClientHeight = 5190;

struct GroupLabelPlace {
    int left, top, height;
};

constexpr GroupLabelPlace kGroupLabelPlaces[19] = {
    {0, 0, 0},          {340, 5, 255},      {820, 5, 255},      {1300, 1550, 255}, {1780, 1550, 255},
    {2260, 1550, 255},  {2740, 1550, 255},  {3220, 1550, 255},  {3700, 1550, 255}, {4180, 1560, 255},
    {4660, 1560, 255},  {5140, 1550, 255},  {5575, 1550, 255},  {6100, 5, 300},    {6580, 5, 300},
    {7060, 0, 300},     {7540, 5, 300},     {8020, 5, 300},     {8500, 5, 300},
};

const char* const kGroupTips[19] = {
    nullptr, " Alkalické kovy ", " Kovy alkalických zemin ", nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr,            nullptr,                    nullptr, nullptr, nullptr, " Skupina boru ",
    " Skupina uhlíku ",          " Skupina dusíku ",         " Chalkogeny ",          " Halogeny ",
    " Vzácné plyny ",
};

// The labels that are always on screen around the cells, and the focus sink.
std::vector<ControlDecl> labelControls() {
    const ControlFont bold975{QStringLiteral("Arial"), 9.75, true};
    std::vector<ControlDecl> decls;
    for (int p = 1; p <= 7; ++p)
        decls.push_back({.name = QStringLiteral("Perioda%1").arg(p),
                         .place = {0, p < 7 ? 405 + 510 * (p - 1) : 3475, 250, 300},
                         .font = {QStringLiteral("Arial"), 12, true},
                         .flags = ControlFlag::Transparent,
                         .alignment = Qt::AlignHCenter,
                         .caption = QString::number(p),
                         .accessibleName = QStringLiteral("Perioda %1").arg(p),
                         .cursor = Qt::ArrowCursor});
    for (int g = 1; g <= 18; ++g)
        decls.push_back({.name = QStringLiteral("Skupina%1").arg(g),
                         .place = {kGroupLabelPlaces[g].left, kGroupLabelPlaces[g].top, 450,
                                   kGroupLabelPlaces[g].height},
                         .font = bold975,
                         .flags = ControlFlag::Transparent,
                         .alignment = Qt::AlignHCenter,
                         .caption = groupCaption(GroupSystem::AsDesigned, g),
                         .toolTip = kGroupTips[g] ? QString::fromUtf8(kGroupTips[g]) : QString(),
                         .accessibleName = QStringLiteral("Skupina %1").arg(g),
                         .cursor = Qt::ArrowCursor});
    decls.push_back({.name = QStringLiteral("Popis1"),
                     .place = {445, 4170, 1215, 255},
                     .font = bold975,
                     .flags = ControlFlag::Transparent,
                     .caption = QStringLiteral("Lanthanoidy"),
                     .toolTip = QStringLiteral(" prvky následující za Lanthanem "),
                     .cursor = Qt::ArrowCursor});
    decls.push_back({.name = QStringLiteral("Popis2"),
                     .place = {445, 4695, 915, 240},
                     .font = bold975,
                     .flags = ControlFlag::Transparent,
                     .caption = QStringLiteral("Aktinoidy"),
                     .toolTip = QStringLiteral(" prvky následující za Aktiniem "),
                     .cursor = Qt::ArrowCursor});
    // The form's own face, as the menu uses: one font engine fewer at start-up.
    decls.push_back({.name = QStringLiteral("AboutBox"),
                     .place = {5880, 3465, 2760, 240},
                     .font = {QStringLiteral("MS Sans Serif"), 8.25},
                     .flags = ControlFlag::Transparent,
                     .alignment = Qt::AlignHCenter,
                     .caption = QStringLiteral("© 2026 autoři programu Velora"),
                     .toolTip = QStringLiteral(" About "),
                     .cursor = Qt::PointingHandCursor});
    // Above the client area, out of sight.
    decls.push_back({.name = QStringLiteral("Blank"),
                     .kind = ControlKind::Custom,
                     .place = {1560, -350, 255, 285},
                     .make = [](QWidget* parent) {
                         auto* sink = new FocusSink(parent);
                         sink->setText(QStringLiteral("Text1"));
                         return sink;
                     }});
    return decls;
}

}  // namespace

QString MainWindow::caption(int major, int minor, int revision) {
    return QStringLiteral("Velora   verze %1.%2%3").arg(major).arg(minor).arg(revision);
}

MainWindow::MainWindow(Services services, QWidget* parent) : QMainWindow(parent), services_(std::move(services)) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("Ordaxo"));
    // Found among the window's children (a member, so it goes before the window does).
    blinkTimer_.setParent(this);
    if (!services_.msgBox)
        services_.msgBox = [this](const QString& t, QMessageBox::Icon i, const QString& ti) { showMessageBox(this, t, i, ti); };

    modes_ = std::make_unique<ModeRegistry>(*this, [this](Mode& m) {
        // A mode built after start-up takes the settings as they stand now.
        if (!looksShown_) return;
        for (LookPart v : {LookPart::WindowBackground, LookPart::CellFont, LookPart::CellBackground, LookPart::SymbolText,
                           LookPart::OtherText})
            m.applyLook(v);
    });
    buildMenu();
    buildControls();
    auto* exporter = new TableExport(clientArea_, QSize(ClientWidth, ClientHeight) / TwipsPerPixel,
                    [this](const QString& text) { services_.msgBox(text, QMessageBox::Warning, QString()); }, viewMenu(menuBar()));
    exporter->setWorksheetSource([this] { return worksheetContent(); });
    zoom_ = new Zoom(this, clientArea_, QSize(ClientWidth, ClientHeight));

    // The names mode owns the value boxes that start-up colours and the
    // panel's click; the other modes build their controls on first entry.
    modes_->ensure(ModeId::Names);
    connectChoosers(this, *menus_, settings_, [this](LookPart part) { applyLook(part); });
    // Find by name (never while a test asks: it would give the answer away) and help on F1.
    FindBar::connectItem(
        menus_->findItem(), clientArea_,
        [this] { return !isCurrent(ModeId::PositionTest) && !isCurrent(ModeId::TruthTest); },
        {positionTestItem_, truthTestItem_}, [this](int z) { emit cellLabels_[z]->clicked(); });
    HelpWindow::connectItems(this, menus_->helpItem(), menus_->keysItem());

    qApp->installEventFilter(this);
    startUp();
}

MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

void MainWindow::buildMenu() {
    menus_ = new Menus(menuBar());
    namesItem_ = menus_->modeItem(ModeId::Names);
    configurationItem_ = menus_->modeItem(ModeId::Configuration);
    oxidationItem_ = menus_->modeItem(ModeId::Oxidation);
    mrItem_ = menus_->modeItem(ModeId::Mr);
    propertiesItem_ = menus_->modeItem(ModeId::Properties);
    positionTestItem_ = menus_->modeItem(ModeId::PositionTest);
    truthTestItem_ = menus_->modeItem(ModeId::TruthTest);
    testMenu_ = qobject_cast<QMenu*>(positionTestItem_->parent());
    fontItem_ = menus_->fontItem();
    coloursMenu_ = menus_->coloursMenu();
    optionsMenu_ = qobject_cast<QMenu*>(coloursMenu_->parent());
    cellBackgroundItem_ = menus_->colourItem(Menus::Colour::CellBackground);
    selectedCellItem_ = menus_->colourItem(Menus::Colour::SelectedCell);
    litCellItem_ = menus_->colourItem(Menus::Colour::LitCell);
    windowBackgroundItem_ = menus_->colourItem(Menus::Colour::WindowBackground);
    symbolColourItem_ = menus_->colourItem(Menus::Colour::SymbolText);
    textColourItem_ = menus_->colourItem(Menus::Colour::OtherText);
    testLogItem_ = menus_->testLogItem();
    clearLogItem_ = menus_->clearLogItem();
    iupacItem_ = menus_->groupSystemItem(GroupSystem::Iupac);
    oldIupacItem_ = menus_->groupSystemItem(GroupSystem::OldIupac);
    casItem_ = menus_->groupSystemItem(GroupSystem::Cas);
    groupsMenu_ = qobject_cast<QMenu*>(casItem_->parent());
    aboutItem_ = menus_->aboutItem();

    for (int s = 0; s < ModeCount; ++s)
        connect(menus_->modeItem(ModeId(s)), &QAction::triggered, this, [this, s] { ensureMode(ModeId(s))->enter(); });
    connect(casItem_, &QAction::triggered, this, [this] { setGroupSystem(GroupSystem::Cas); });
    connect(iupacItem_, &QAction::triggered, this, [this] { setGroupSystem(GroupSystem::Iupac); });
    connect(oldIupacItem_, &QAction::triggered, this, [this] { setGroupSystem(GroupSystem::OldIupac); });
    connect(aboutItem_, &QAction::triggered, this, &MainWindow::openAbout);
    connect(clearLogItem_, &QAction::triggered, this, &MainWindow::clearTestLog);
}

void MainWindow::buildControls() {
    clientArea_ = new ClientArea(this);
    clientArea_->setObjectName(QStringLiteral("klient"));
    clientArea_->setFixedSize(sizeTw(ClientWidth, ClientHeight));
    setCentralWidget(clientArea_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(clientArea_, &ClientArea::clicked, this, &MainWindow::backgroundClick);
    connect(clientArea_, &ClientArea::mouseMoved, this, &MainWindow::hoverBackground);

    cells_ = new CellGrid(clientArea_, settings_);
    for (int i = 0; i <= ElementCount; ++i) cellLabels_[i] = cells_->cell(i);
    connect(cells_, &CellGrid::clicked, this, &MainWindow::cellClicked);
    connect(cells_, &CellGrid::pointerMoved, this, &MainWindow::hoverCell);

    // Built in this order, which is also their stacking and tab order.
    const ControlSet own = velora::buildControls(clientArea_, labelControls());
    for (int p = 1; p <= 7; ++p) {
        periodLabels_[p] = own.get<Label>(QStringLiteral("Perioda%1").arg(p));
        connect(periodLabels_[p], &Label::mouseMoved, this, [this, p] { hoverPeriodLabel(p); });
    }
    for (int g = 1; g <= 18; ++g) {
        groupLabels_[g] = own.get<Label>(QStringLiteral("Skupina%1").arg(g));
        connect(groupLabels_[g], &Label::mouseMoved, this, [this, g] { hoverGroupLabel(g); });
    }
    lanthanoidsLabel_ = own.get<Label>(QStringLiteral("Popis1"));
    actinoidsLabel_ = own.get<Label>(QStringLiteral("Popis2"));
    connect(lanthanoidsLabel_, &Label::mouseMoved, this, [this] { hoverSeriesLabel(false); });
    connect(actinoidsLabel_, &Label::mouseMoved, this, [this] { hoverSeriesLabel(true); });
    aboutLabel_ = own.get<Label>(QStringLiteral("AboutBox"));
    connect(aboutLabel_, &Label::clicked, this, &MainWindow::openAbout);
    connect(aboutLabel_, &Label::mouseMoved, this, &MainWindow::hoverAboutBox);
    focusSink_ = own.get<QLineEdit>(QStringLiteral("Blank"));

    clipboardPanel_ = new ClipboardPanel(clientArea_);
    panelFrame_ = clipboardPanel_->frame();
    panelText_ = clipboardPanel_->box();
    connect(panelFrame_, &Label::mouseMoved, this, &MainWindow::hoverBackground);

    // The counters are styled and placed by the first test that shows them.
    const ControlDecl counters[] = {{.name = QStringLiteral("Dobre"), .flags = ControlFlag::Hidden},
                                    {.name = QStringLiteral("Spatne"), .flags = ControlFlag::Hidden}};
    const ControlSet c = velora::buildControls(clientArea_, counters);
    rightCounter_ = c.get<Label>(QStringLiteral("Dobre"));
    wrongCounter_ = c.get<Label>(QStringLiteral("Spatne"));

    sharedTimer_ = blinkTimer_.timer();
    connect(&blinkTimer_, &BlinkTimer::ticked, this, &MainWindow::onTimerTick);
}

void MainWindow::startUp() {
    // 1. Caption.
    setWindowTitle(caption(VELORA_VERSION_MAJOR, VELORA_VERSION_MINOR, VELORA_VERSION_PATCH));
    // 2. Defaults, then the settings file.
    settings_ = Settings{};
    savedModeName_ = settings_.startMode;
    testLogItem_->setChecked(false);
    otherTextShown_ = false;
    readSettingsFile();
    const bool otherTextFromFile = otherTextShown_;
    const StoredColor clipboardText = panelText_->foreColor();
    // 3. The record on the controls; the cells' names kept for later.
    looksShown_ = true;
    applyAllLooks();
    // Start-up itself recolours only some of the other-text labels: the
    // clipboard text keeps its own colour unless the file named one.
    if (!otherTextFromFile) panelText_->setForeColor(clipboardText);
    cells_->storeTooltips();
    for (int i = 1; i <= ElementCount; ++i) czechNames_[i] = cells_->czechTooltip(i);
    // 4. No question waits.
    askedElement_ = 0;
    // 5. The saved mode, as if the user had chosen it.
    static const ModeId restoreOrder[] = {ModeId::Mr,        ModeId::Configuration, ModeId::Names,     ModeId::PositionTest,
                                          ModeId::TruthTest, ModeId::Oxidation,     ModeId::Properties};
    for (ModeId s : restoreOrder) {
        if (savedModeName_ == storedModeName(s)) {
            item(s)->trigger();
            break;
        }
    }
    // 6. The frames of the test animation: the test draws them on first use.
}

Mode* MainWindow::mode(ModeId s) const { return modes_->mode(s); }

QAction* MainWindow::item(ModeId s) const {
    switch (s) {
        case ModeId::Names: return namesItem_;
        case ModeId::Configuration: return configurationItem_;
        case ModeId::Oxidation: return oxidationItem_;
        case ModeId::Mr: return mrItem_;
        case ModeId::Properties: return propertiesItem_;
        case ModeId::PositionTest: return positionTestItem_;
        case ModeId::TruthTest: return truthTestItem_;
    }
    return nullptr;
}

bool MainWindow::isCurrent(ModeId s) const {
    QAction* a = item(s);
    return a && !a->isEnabled();
}

Mode* MainWindow::current() const { return modes_->current(); }

WorksheetContent MainWindow::worksheetContent() const {
    WorksheetContent c;
    c.groups = groupSystem();
    Mode* m = current();
    if (!m) {
        c.subject = QStringLiteral("Tabulka prvků");
        return c;
    }
    QString caption = item(m->id())->text().remove(QLatin1Char('&'));
    if (m->id() == ModeId::PositionTest || m->id() == ModeId::TruthTest) caption = QStringLiteral("Test: ") + caption;
    c.subject = caption;
    return c;
}

Mode* MainWindow::ensureMode(ModeId s) { return &modes_->ensure(s); }

bool MainWindow::ctPictureVisible() const {
    bool blocked = false;
    modes_->forEachBuilt([&blocked](Mode& m) { blocked = blocked || m.blocksModeEntry(); });
    return blocked;
}

void MainWindow::leaveFor(ModeId s) { modes_->leaveFor(s); }

void MainWindow::cellClicked(int i) {
    Element p;
    p.latinName = latinName_;
    p.englishName = englishName_;
    p.germanName = germanName_;
    p.atomicMass = atomicMass_;
    p.electronegativity = electronegativity_;
    lookUpElement(i, p);
    latinName_ = p.latinName;
    englishName_ = p.englishName;
    germanName_ = p.germanName;
    atomicMass_ = p.atomicMass;
    electronegativity_ = p.electronegativity;
    protonNumber_ = p.protonNumber;
    configuration_ = p.configuration;
    modes_->forEachBuilt([](Mode& m) { m.cellLookedUp(); });
    if (Mode* m = current()) m->cellClick(i);
}

void MainWindow::focusBlank() {
    if (focusSink_) focusSink_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::paintCell(int i, StoredColor c) { cells_->paint(i, c); }

StoredColor MainWindow::cellColor(int i) const { return cells_->colour(i); }

void MainWindow::resetCells() { cells_->resetColours(); }

void MainWindow::resetCellTooltips() { cells_->resetTooltips(); }

void MainWindow::placeCounters(int leftRight, int leftWrong) {
    if (!countersStyled_) {
        // Styled on first use, like the modes' own controls, to keep start-up light.
        countersStyled_ = true;
        for (Label* c : {rightCounter_, wrongCounter_}) {
            c->setCaption(QStringLiteral("0"));
            c->setAlignment(Qt::AlignHCenter);
            c->setFontFace(QStringLiteral("Arial"), 9, true);
            c->setBorder(false);
        }
        rightCounter_->setBackColor(0x00AAFFAA);
        rightCounter_->setAccessibleName(QStringLiteral("správně"));
        rightCounter_->setAccessibleDescription(QStringLiteral("správné odpovědi"));
        wrongCounter_->setBackColor(0x00AAAAFF);
        wrongCounter_->setAccessibleName(QStringLiteral("špatně"));
        wrongCounter_->setAccessibleDescription(QStringLiteral("špatné odpovědi"));
    }
    rightCounter_->setPlaceTw(leftRight, 900, 315, 225);
    wrongCounter_->setPlaceTw(leftWrong, 900, 315, 225);
}

void MainWindow::showPanel(const QString& text) { clipboardPanel_->show(text); }

void MainWindow::hidePanel() { clipboardPanel_->hide(); }

QWidget* MainWindow::clientArea() const { return clientArea_; }

LastElement MainWindow::lastElement() const {
    return {protonNumber_, latinName_, englishName_, germanName_, atomicMass_, electronegativity_, configuration_};
}

void MainWindow::setLastElement(const LastElement& e) {
    protonNumber_ = qint16(e.protonNumber);
    latinName_ = e.latin;
    englishName_ = e.english;
    germanName_ = e.german;
    atomicMass_ = e.mass;
    electronegativity_ = e.electronegativity;
    configuration_ = e.configuration;
}

void MainWindow::setColoursMenuEnabled(bool on) { coloursMenu_->menuAction()->setEnabled(on); }

void MainWindow::setCellBackgroundColourEnabled(bool on) { cellBackgroundItem_->setEnabled(on); }

bool MainWindow::testLogEnabled() const { return testLogItem_->isChecked(); }

bool MainWindow::sinkHasFocus() const { return focusSink_ && QApplication::focusWidget() == focusSink_; }

void MainWindow::backgroundClick() {
    if (askedElement_ == 0) {
        paintCell(activeCell_, settings_.cellBackground);
        paintCell(selectedCell_, settings_.cellBackground);
        activeCell_ = 0;
    }
    focusBlank();
}

void MainWindow::applyLook(LookPart part) {
    switch (part) {
        case LookPart::CellFont:
            for (int i = 1; i <= ElementCount; ++i) cellLabels_[i]->setFontFace(settings_.fontFamily, settings_.fontSize, settings_.bold, settings_.italic);
            break;
        case LookPart::CellBackground:
            for (int i = 1; i <= ElementCount; ++i) cellLabels_[i]->setBackColor(settings_.cellBackground);
            break;
        case LookPart::SymbolText:
            for (int i = 1; i <= ElementCount; ++i) cellLabels_[i]->setForeColor(settings_.symbolColor);
            break;
        case LookPart::WindowBackground:
            clientArea_->setBackColor(settings_.windowBackground);
            panelText_->setBackColor(settings_.windowBackground);
            panelFrame_->setBackColor(settings_.windowBackground);
            break;
        case LookPart::OtherText:
            otherTextShown_ = true;
            for (int p = 1; p <= 7; ++p) periodLabels_[p]->setForeColor(settings_.textColor);
            for (int g = 1; g <= 18; ++g) groupLabels_[g]->setForeColor(settings_.textColor);
            for (Label* l : {aboutLabel_, static_cast<Label*>(panelFrame_), lanthanoidsLabel_, actinoidsLabel_}) l->setForeColor(settings_.textColor);
            break;
    }
    modes_->forEachBuilt([part](Mode& m) { m.applyLook(part); });
}

void MainWindow::applyAllLooks() {
    for (LookPart v : {LookPart::WindowBackground, LookPart::CellFont, LookPart::CellBackground, LookPart::SymbolText,
                       LookPart::OtherText})
        applyLook(v);
}

void MainWindow::setGroupSystem(GroupSystem s) {
    for (int g = 1; g <= 18; ++g) groupLabels_[g]->setCaption(groupCaption(s, g));
    casItem_->setChecked(s == GroupSystem::Cas);
    iupacItem_->setChecked(s == GroupSystem::Iupac);
    oldIupacItem_->setChecked(s == GroupSystem::OldIupac);
}

GroupSystem MainWindow::groupSystem() const {
    if (iupacItem_->isChecked()) return GroupSystem::Iupac;
    if (oldIupacItem_->isChecked()) return GroupSystem::OldIupac;
    if (casItem_->isChecked()) return GroupSystem::Cas;
    return GroupSystem::AsDesigned;
}

QString MainWindow::modeNameToSave() const {
    if (Mode* m = current()) return storedModeName(m->id());
    return savedModeName_;
}

void MainWindow::openAbout() { showAbout(this, services_); }

void MainWindow::clearTestLog() {
    const QString error = clearLog(services_.dir);
    if (!error.isEmpty())
        services_.msgBox(QStringLiteral("Log testu se nepodařilo vymazat\r\n%1\r\n(%2)")
                      .arg(QDir::toNativeSeparators(logFilePath(services_.dir)), error),
                  QMessageBox::Warning, QStringLiteral("Upozornění"));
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
        if (!text.isEmpty()) characterTyped(text.at(0).unicode());
    } else if (!k->isAutoRepeat()) {
        keyReleasedInWindow(k->key(), k->modifiers());
    }
    return false;
}

}  // namespace velora
