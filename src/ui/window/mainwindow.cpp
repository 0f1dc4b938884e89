#include "window/mainwindow.h"

#include "about/aboutwindow.h"
#include "testlog.h"
#include "controls/accessible.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "controls/placement.h"
#include "controls/units.h"
#include "controls/colors.h"
#include "table/tableview.h"
#include "window/choosers.h"
#include "window/menus.h"
#include "window/moderegistry.h"
#include "controls/clipboardpanel.h"
#include "controls/controldecl.h"
#include "find/findbar.h"
#include "help/helpwindow.h"
#include "output/tableexport.h"
#include "output/worksheet.h"
#include "controls/viewmenu.h"
#include "keys/keyrouter.h"
#include "zoom/zoom.h"
#include "tablegeometry.h"
#include "tablemodel.h"

#include <QAction>
#include <QActionGroup>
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

// The notice stands right of meitnerium in the seventh period; today's table
// fills that place, so there it stands in the band under Nh to Og.
constexpr QRect NoticePlace{5880, 3465, 2760, 240};
constexpr QRect NoticePlaceToday{6100, 3840, 2850, 240};

// The notice.
std::vector<ControlDecl> labelControls() {
    std::vector<ControlDecl> decls;
    // The menu's face: one font engine fewer at start-up.
    decls.push_back({.name = QStringLiteral("AboutBox"),
                     .place = NoticePlace,
                     .font = {QStringLiteral("MS Sans Serif"), 8.25},
                     .flags = ControlFlag::Transparent,
                     .alignment = Qt::AlignHCenter,
                     .caption = QStringLiteral("© 2026 autoři programu Velora"),
                     .toolTip = QStringLiteral(" About "),
                     .cursor = Qt::PointingHandCursor});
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
    if (!services_.msgBox)
        services_.msgBox = [this](const QString& t, QMessageBox::Icon i, const QString& ti) { showMessageBox(this, t, i, ti); };

    model_ = new TableModel(this);
    modes_ = std::make_unique<ModeRegistry>(*this, *model_, [this](Mode& m) {
        connect(&m, &Mode::entering, this, [this, &m] {
            if (Mode* c = current(); c && c != &m) c->leave();
        });
        connect(&m, &Mode::pointerOverBackground, this, &MainWindow::hoverBackground);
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

    // A mode built at start owns controls that start-up colours (the names
    // mode: the value boxes and the panel's click); the others build theirs on first entry.
    for (int s = 0; s < ModeCount; ++s)
        if (modeRow(ModeId(s)).traits.builtAtStart) modes_->ensure(ModeId(s));
    connectChoosers(this, *menus_, settings_, [this](LookPart part) { applyLook(part); });
    // Find by name (never while a test asks: it would give the answer away) and help on F1.
    FindBar::connectItem(
        menus_->findItem(), clientArea_,
        [this] { return !currentTraits().test; }, menus_->testItems(),
        [this](int z) { cellClicked(z); }, [this] { return model_->edition(); },
        [this] { return currentTraits().findKeepsClear; });
    HelpWindow::connectItems(this, menus_->helpItem(), menus_->keysItem());

    qApp->installEventFilter(this);
    keys_ = new KeyRouter(this, {.typed = [this](int c) { characterTyped(c); },
                                 .released = [this](int key, Qt::KeyboardModifiers mods) { keyReleasedInWindow(key, mods); },
                                 // What is typed into the find field is the field's alone.
                                 .ownsKeys = [](const QWidget* focus) { return FindBar::owns(focus); }});
    startUp();
}

MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

void MainWindow::buildMenu() {
    menus_ = new Menus(menuBar());
    for (int s = 0; s < ModeCount; ++s) {
        // A mode with choices is entered by them; its menu enters nothing.
        if (menus_->choiceItems(ModeId(s)).isEmpty())
        connect(menus_->modeItem(ModeId(s)), &QAction::triggered, this, [this, s] {
            ensureMode(ModeId(s))->enter();
            // A blocked entry leaves the check mark where the model says.
            menus_->showCurrentMode(model_->currentMode());
        });
        const QList<QAction*> choices = menus_->choiceItems(ModeId(s));
        for (int c = 0; c < choices.size(); ++c)
            connect(choices[c], &QAction::triggered, this, [this, s, c] {
                Mode* m = ensureMode(ModeId(s));
                m->choose(c);
                if (!m->isCurrent()) m->enter();
                showChoices();
            });
        const QList<QAction*> commands = menus_->commandItems(ModeId(s));
        for (int c = 0; c < commands.size(); ++c)
            connect(commands[c], &QAction::triggered, this, [this, s, c] { ensureMode(ModeId(s))->runCommand(c); });
    }
    connect(model_, &TableModel::modeChanged, menus_, &Menus::showCurrentMode);
    connect(model_, &TableModel::modeChanged, this, &MainWindow::showChoices);
    // No colour changes during a test, and no cell background while the properties are shown.
    connect(model_, &TableModel::modeChanged, this, [this](std::optional<ModeId> m) {
        const ModeTraits t = traitsOf(m);
        menus_->coloursMenu()->menuAction()->setEnabled(!t.test);
        menus_->colourItem(Menus::Colour::CellBackground)->setEnabled(t.cellBackgroundChoosable);
    });
    connect(menus_->testLogItem(), &QAction::toggled, this, [this](bool on) { settings_.testLog = on; });
    // The cells point with the hand where the mode says, and show its styler.
    connect(model_, &TableModel::modeChanged, this, [this](std::optional<ModeId> m) {
        cells_->setHandPointer(traitsOf(m).handPointer);
        const Mode* c = current();
        cells_->setStyler(c ? c->styler() : nullptr);
    });
    QAction* cas = menus_->groupSystemItem(GroupSystem::Cas);
    QAction* iupac = menus_->groupSystemItem(GroupSystem::Iupac);
    QAction* oldIupac = menus_->groupSystemItem(GroupSystem::OldIupac);
    connect(cas, &QAction::triggered, this, [this] { setGroupSystem(GroupSystem::Cas); });
    connect(iupac, &QAction::triggered, this, [this] { setGroupSystem(GroupSystem::Iupac); });
    connect(oldIupac, &QAction::triggered, this, [this] { setGroupSystem(GroupSystem::OldIupac); });
    for (TableEdition e : {TableEdition::Y2001, TableEdition::Current})
        connect(menus_->editionItem(e), &QAction::triggered, this, [this, e] { model_->setEdition(e); });
    connect(model_, &TableModel::editionChanged, this, &MainWindow::showEdition);
    // A test keeps the table it started on.
    connect(model_, &TableModel::modeChanged, this, [this](std::optional<ModeId> m) {
        const bool testing = traitsOf(m).test;
        menus_->editionMenu()->menuAction()->setEnabled(!testing);
        for (TableEdition e : {TableEdition::Y2001, TableEdition::Current}) menus_->editionItem(e)->setEnabled(!testing);
    });
    connect(menus_->aboutItem(), &QAction::triggered, this, &MainWindow::openAbout);
    connect(menus_->clearLogItem(), &QAction::triggered, this, &MainWindow::clearTestLog);
}

void MainWindow::buildControls() {
    clientArea_ = new ClientArea(this);
    clientArea_->setObjectName(QStringLiteral("klient"));
    clientArea_->setFixedSize(sizeTw(ClientWidth, ClientHeight));
    setCentralWidget(clientArea_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(clientArea_, &ClientArea::clicked, this, &MainWindow::backgroundClick);
    connect(clientArea_, &ClientArea::mouseMoved, this, &MainWindow::hoverBackground);

    // The table first: everything else lies above it.
    cells_ = new TableView(clientArea_, QSize(ClientWidth, ClientHeight), settings_);
    cells_->setModel(model_);
    // The table holds the keyboard while no other control asks for it, and
    // tells assistive technology which cell is the current one.
    focusSink_ = cells_;
    markFocusSink(cells_);
    connect(cells_, &TableView::cellClicked, this, &MainWindow::cellClicked);
    connect(cells_, &TableView::backgroundClicked, this, &MainWindow::backgroundClick);
    connect(cells_, &TableView::pointerMoved, this, [this](PointerTarget t) {
        switch (t.kind) {
            case PointerTarget::Kind::Cell: hoverCell(t.number); break;
            case PointerTarget::Kind::Period: hoverPeriodLabel(t.number); break;
            case PointerTarget::Kind::Group: hoverGroupLabel(t.number); break;
            case PointerTarget::Kind::Lanthanoids: hoverSeriesLabel(false); break;
            case PointerTarget::Kind::Actinoids: hoverSeriesLabel(true); break;
            case PointerTarget::Kind::Nothing: hoverBackground(); break;
        }
    });

    // Built in this order, which is also their stacking and tab order.
    const ControlSet own = velora::buildControls(clientArea_, labelControls());
    aboutLabel_ = own.get<Label>(QStringLiteral("AboutBox"));
    connect(aboutLabel_, &Label::clicked, this, &MainWindow::openAbout);
    // The notice lights nothing: over it the pointer is over the background.
    connect(aboutLabel_, &Label::mouseMoved, this, &MainWindow::hoverBackground);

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

    seriesBlink_ = new QTimer(this);
    seriesBlink_->setObjectName(QStringLiteral("blinkSerie"));
    seriesBlink_->setInterval(350);
    connect(seriesBlink_, &QTimer::timeout, this, &MainWindow::seriesBlinkTick);
}

void MainWindow::startUp() {
    // 1. Caption.
    setWindowTitle(caption(VELORA_VERSION_MAJOR, VELORA_VERSION_MINOR, VELORA_VERSION_PATCH));
    // 2. Defaults, then the settings file.
    settings_ = Settings{};
    savedModeName_ = settings_.startMode;
    menus_->testLogItem()->setChecked(settings_.testLog);
    const StoredColor clipboardText = panelText_->foreColor();
    readSettingsFile();
    // 3. The record on the controls.
    looksShown_ = true;
    applyAllLooks();
    // Start-up itself recolours only some of the other-text labels: the
    // clipboard text keeps its own colour unless the file had a FontColor line.
    if (!settings_.textColorRead) panelText_->setForeColor(clipboardText);
    // 4. No question waits.
    model_->setAskedElement(0);
    // 5. The saved mode, as if the user had chosen it.
    for (int s = 0; s < ModeCount; ++s) {
        if (savedModeName_ == storedModeName(ModeId(s))) {
            const QList<QAction*> choices = menus_->choiceItems(ModeId(s));
            if (choices.isEmpty())
                menus_->modeItem(ModeId(s))->trigger();
            else
                choices.value(savedChoice_, choices.first())->trigger();
            break;
        }
    }
    // 6. The frames of the test animation: the test draws them on first use.
}

Mode* MainWindow::mode(ModeId s) const { return modes_->mode(s); }

void MainWindow::showChoices() {
    for (int s = 0; s < ModeCount; ++s) {
        if (menus_->choiceItems(ModeId(s)).isEmpty()) continue;
        const Mode* m = mode(ModeId(s));
        menus_->showChoice(ModeId(s), m && m->isCurrent() ? m->chosen() : -1);
    }
}

Mode* MainWindow::current() const { return modes_->current(); }

WorksheetContent MainWindow::worksheetContent() const {
    WorksheetContent c;
    c.groups = groupSystem();
    c.edition = model_->edition();
    Mode* m = current();
    if (!m) {
        c.subject = QStringLiteral("Tabulka prvků");
        return c;
    }
    const ModeRow row = modeRow(m->id());
    QString caption = QString::fromUtf8(row.caption).remove(QLatin1Char('&'));
    if (row.traits.test) caption = QStringLiteral("Test: ") + caption;
    c.subject = caption;
    m->describeWorksheet(c);
    // The cells and the legend as the mode's styler puts them on paper; a
    // test's board and a picked cell stay off it.
    const CellStyler* s = row.traits.test ? nullptr : m->styler();
    if (s) {
        c.cellFill = [s](int z) -> std::optional<QColor> {
            const CellLook l = s->paperLook(z);
            if (!l.fill || l.pick) return std::nullopt;
            return toQColor(*l.fill);
        };
        // A mode that shows values in its cells shows them on paper too.
        bool values = false;
        for (int z = 1; z <= elementCount(c.edition) && !values; ++z) values = !s->steadyLook(z).secondLine.isEmpty();
        if (values) c.cellValue = [s](int z) { return s->steadyLook(z).secondLine; };
        c.cellInk = [s](int z) -> std::optional<QColor> {
            const CellLook l = s->steadyLook(z);
            if (!l.fill || l.pick || !l.text) return std::nullopt;
            return toQColor(*l.text);
        };
        c.cellPattern = [s](int z) {
            const CellLook l = s->paperLook(z);
            return l.fill && !l.pick ? l.pattern : Qt::NoBrush;
        };
        for (const LegendEntry& e : s->legend()) c.legend.append({e.caption, toQColor(e.fill), e.pattern});
    }
    return c;
}

Mode* MainWindow::ensureMode(ModeId s) { return &modes_->ensure(s); }

void MainWindow::cellClicked(int i) {
    model_->lookUp(i);
    modes_->forEachBuilt([](Mode& m) { m.cellLookedUp(); });
    if (Mode* m = current()) m->cellClick(i);
}

void MainWindow::focusBlank() {
    if (focusSink_) focusSink_->setFocus(Qt::OtherFocusReason);
}


Counters MainWindow::counters() {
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
    return {*rightCounter_, *wrongCounter_};
}

void MainWindow::showPanel(const QString& text) { clipboardPanel_->show(text); }

void MainWindow::hidePanel() { clipboardPanel_->hide(); }

QWidget* MainWindow::clientArea() const { return clientArea_; }

QWidget& MainWindow::focusSink() { return *focusSink_; }

void MainWindow::backgroundClick() {
    // Takes back the selection and a lit cell; what a view coloured stays.
    if (model_->askedElement() == 0) {
        model_->setLit(model_->activeCell(), false);
        model_->setActiveCell(0);
        model_->setSelectedCell(0);
    }
    focusBlank();
}

void MainWindow::applyLook(LookPart part) {
    switch (part) {
        case LookPart::CellFont:
            cells_->setCellFont({settings_.fontFamily, settings_.fontSize, settings_.bold, settings_.italic});
            break;
        case LookPart::CellBackground:
            // Every cell shows the new background, the selected and lit ones too.
            model_->setSelectedCell(0);
            model_->setLitCells({});
            cells_->looksChanged();
            break;
        case LookPart::SymbolText:
            cells_->looksChanged();
            break;
        case LookPart::WindowBackground:
            clientArea_->setBackColor(settings_.windowBackground);
            panelText_->setBackColor(settings_.windowBackground);
            panelFrame_->setBackColor(settings_.windowBackground);
            break;
        case LookPart::OtherText:
            cells_->setLabelColour(settings_.textColor);
            for (Label* l : {aboutLabel_, static_cast<Label*>(panelFrame_)}) l->setForeColor(settings_.textColor);
            break;
    }
    modes_->forEachBuilt([part](Mode& m) { m.applyLook(part); });
}

void MainWindow::applyAllLooks() {
    for (LookPart v : {LookPart::WindowBackground, LookPart::CellFont, LookPart::CellBackground, LookPart::SymbolText,
                       LookPart::OtherText})
        applyLook(v);
}

void MainWindow::showEdition(TableEdition e) {
    menus_->showEdition(e);
    cells_->setEdition(e);
    placeTw(aboutLabel_, e == TableEdition::Current ? NoticePlaceToday : NoticePlace);
    // An element the table shown has no longer is neither selected nor the one looked up last.
    if (const int z = model_->lastElement().protonNumber; z != 0 && !isElement(z, e)) model_->setLastElement(Element{});
    if (!isElement(model_->selectedCell(), e)) model_->setSelectedCell(0);
    if (!isElement(model_->activeCell(), e)) model_->setActiveCell(0);
    // While the settings file is read the looks are not on the controls yet.
    if (!looksShown_) return;
    // The current mode shows itself again on the new cells; entered anew
    // it sets every cell it paints, and the new cells take the looks.
    if (Mode* m = current()) {
        m->leave();
        applyAllLooks();
        m->enter();
    } else {
        applyAllLooks();
    }
}

void MainWindow::setGroupSystem(GroupSystem s) {
    settings_.groupSystem = s;
    cells_->setGroupSystem(s);
    for (GroupSystem marked : {GroupSystem::Cas, GroupSystem::Iupac, GroupSystem::OldIupac})
        menus_->groupSystemItem(marked)->setChecked(s == marked);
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
                      .arg(logFilePath(services_.dir).shown(), error),
                  QMessageBox::Warning, QStringLiteral("Upozornění"));
}

void MainWindow::closeEvent(QCloseEvent* e) {
    writeSettingsFile();
    e->accept();
}

bool MainWindow::isOwnWindow(const QWidget* w) const {
    if (w == this) return false;
    for (; w; w = w->parentWidget())
        if (w == this) return true;
    return false;
}

void MainWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange) {
        if (!isActiveWindow()) {
            // The window that takes over, already active: one of the program's own?
            backFromOwnWindow_ = isOwnWindow(QApplication::activeWindow());
        } else {
            // Back from a dialog or the help, the focus goes back where it
            // was (the toolkit puts it there); from anywhere else, to Blank.
            const QWidget* f = focusWidget();
            if (!backFromOwnWindow_ || !f || !f->isVisible()) focusBlank();
            backFromOwnWindow_ = false;
        }
    }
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
    // Only the normal state: minimising (or a maximise forced from outside) is left alone,
    // and so is full screen until the window system has ended it.
    if (!isVisible() || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) ||
        zoom_->isFullScreen())
        return;
    if (size() != normalSize()) resize(normalSize());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (t == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
        isOwnWindow(static_cast<QWidget*>(watched)))
        // A dialog or the help closed: with no window manager to do it, the
        // table would be left without the keyboard.
        QTimer::singleShot(0, this, [this] {
            const QWidget* active = QApplication::activeWindow();
            if (isVisible() && (!active || !active->isVisible())) activateWindow();
        });
    if (t == QEvent::Leave && watched == clientArea_) pointerLeft();
    return false;
}

}  // namespace velora
