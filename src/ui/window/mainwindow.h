// The main window. It owns the shared state (settings record, cells,
// clipboard panel, timer, the element looked up last) and the mode machine;
// each mode's own controls and steps live in the mode's class.
#pragma once

#include "catalogue.h"
#include "settings.h"
#include "groupsystems.h"
#include "storedcolor.h"
#include "controls/services.h"
#include "modes/mode.h"
#include "modes/modehost.h"
#include "controls/blinktimer.h"

#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <memory>

class QAction;
class QLineEdit;
class QMenu;
class QTimer;

namespace velora {

class CellGrid;
class ClipboardPanel;
class Menus;
class ModeRegistry;
class Label;
class FrameBox;
class TextBox;
class ClientArea;
class Zoom;
struct WorksheetContent;

class MainWindow : public QMainWindow, public ModeHost {
    Q_OBJECT
    // Declared first: blinkPhase_ below refers to its phase.
    BlinkTimer blinkTimer_;

public:
    explicit MainWindow(Services services = Services::real(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // Caption: "Velora   verze " and the version written as major, ".", minor and revision.
    static QString caption(int major, int minor, int revision);

    // The settings record, which the choosers and the settings file change.
    Settings& settingsRecord() { return settings_; }

private:
    // --- shared state -----------------------------------------------------------
    Services services_;
    Settings settings_;

    ClientArea* clientArea_ = nullptr;
    std::array<Label*, ElementCount + 1> cellLabels_{};  // cells; [0] is the hidden cell
    std::array<Label*, 8> periodLabels_{};  // 1..7
    std::array<Label*, 19> groupLabels_{};  // 1..18
    Label* lanthanoidsLabel_ = nullptr;     // "Lanthanoidy"
    Label* actinoidsLabel_ = nullptr;       // "Aktinoidy"
    Label* aboutLabel_ = nullptr;
    QLineEdit* focusSink_ = nullptr;  // the focus sink, above the client area
    FrameBox* panelFrame_ = nullptr;  // "Schránka"
    TextBox* panelText_ = nullptr;    // the clipboard text, Text(8)
    Label* rightCounter_ = nullptr;   // right answers of both tests
    Label* wrongCounter_ = nullptr;   // wrong answers of both tests
    QTimer* sharedTimer_ = nullptr;   // blinkTimer_'s timer

    // Menu items.
    QAction* namesItem_ = nullptr;
    QAction* configurationItem_ = nullptr;
    QAction* oxidationItem_ = nullptr;
    QAction* mrItem_ = nullptr;
    QAction* propertiesItem_ = nullptr;
    QMenu* testMenu_ = nullptr;
    QAction* positionTestItem_ = nullptr;
    QAction* truthTestItem_ = nullptr;
    QMenu* optionsMenu_ = nullptr;
    QAction* fontItem_ = nullptr;
    QMenu* coloursMenu_ = nullptr;
    QAction* cellBackgroundItem_ = nullptr;
    QAction* selectedCellItem_ = nullptr;
    QAction* litCellItem_ = nullptr;
    QAction* windowBackgroundItem_ = nullptr;
    QAction* symbolColourItem_ = nullptr;
    QAction* textColourItem_ = nullptr;
    QAction* testLogItem_ = nullptr;
    QAction* clearLogItem_ = nullptr;
    QMenu* groupsMenu_ = nullptr;
    QAction* iupacItem_ = nullptr;
    QAction* oldIupacItem_ = nullptr;
    QAction* casItem_ = nullptr;
    QAction* aboutItem_ = nullptr;

    // The element looked up last.
    qint16 protonNumber_ = 0;
    QString latinName_, englishName_, germanName_;
    double atomicMass_ = 0.0;
    float electronegativity_ = 0.0f;
    QString configuration_;  // of the current click

    std::array<QString, ElementCount + 1> czechNames_;  // "  Vodík  ", filled 1..ElementCount
    int selectedCell_ = 0;                      // the selected cell
    int activeCell_ = 0;                        // the cell the blink acts on
    int& blinkPhase_ = blinkTimer_.phaseRef();  // phase of the shared timer
    QString litLabelKey_;                       // key of the label lit last
    int askedElement_ = 0;                      // element a test asks, 0 = none
    int lastAskedElement_ = 0;                  // the last element asked
    QString savedModeName_;                     // mode to restore / to save

public:

    // --- ModeHost ----------------------------------------------------------
    QWidget* clientArea() const override;
    CellGrid& cells() override { return *cells_; }
    ClipboardPanel& clipboardPanel() override { return *clipboardPanel_; }
    const Settings& settings() const override { return settings_; }
    const Services& services() const override { return services_; }
    BlinkTimer& blinkTimer() override { return blinkTimer_; }
    void runTimerHandler() override { onTimerTick(); }
    LastElement lastElement() const override;
    void setLastElement(const LastElement& e) override;
    int selectedCell() const override { return selectedCell_; }
    void setSelectedCell(int z) override { selectedCell_ = z; }
    int activeCell() const override { return activeCell_; }
    void setActiveCell(int z) override { activeCell_ = z; }
    int askedElement() const override { return askedElement_; }
    void setAskedElement(int z) override { askedElement_ = z; }
    int lastAskedElement() const override { return lastAskedElement_; }
    void setLastAskedElement(int z) override { lastAskedElement_ = z; }
    Label& rightCounter() override { return *rightCounter_; }
    Label& wrongCounter() override { return *wrongCounter_; }
    QAction* modeAction(ModeId s) const override { return item(s); }
    void leaveCurrentModeFor(ModeId s) override { leaveFor(s); }
    bool modeEntryBlocked() const override { return ctPictureVisible(); }
    void setColoursMenuEnabled(bool on) override;
    void setCellBackgroundColourEnabled(bool on) override;
    bool testLogEnabled() const override;
    void clickCell(int z) override { cellClicked(z); }
    void clearLit() override { unlightCells(); }
    void focusSink() override { focusBlank(); }
    bool sinkHasFocus() const override;
    void pointerOverBackground() override { hoverBackground(); }

    bool isCurrent(ModeId s) const override;
    // The counters of the two tests, placed by each test on its entry (the
    // tests put them side by side at different lefts, in twips).
    void placeCounters(int leftRight, int leftWrong) override;

    // The mode's object, or nullptr while the mode was never entered.
    Mode* mode(ModeId s) const;
    // The mode's object, built with its controls on first use.
    Mode* ensureMode(ModeId s);
    // The mode whose item is disabled, or nullptr.
    Mode* current() const;
    // What the current mode puts on a worksheet.
    WorksheetContent worksheetContent() const;
    // Every settings group shown again on the controls.
    void applyAllLooks();
    // Group labelling: the captions and the check marks of "Označení skupin".
    void setGroupSystem(GroupSystem s);
    GroupSystem groupSystem() const;  // from the check marks; AsDesigned when none is checked

private:
    // --- modes ------------------------------------------------------------

    QAction* item(ModeId s) const;

    // Leaves the current mode in the order that entering `s` prescribes.
    void leaveFor(ModeId s);
    // Whether the moment-of-truth picture is shown (then no mode can be entered).
    bool ctPictureVisible() const;

    // --- procedures shared by the modes -------------------------------------
    void cellClicked(int i);  // a click on cell i (or a key that stands for one)
    void unlightCells();      // lit cells back, blink stopped
    void onTimerTick();       // the shared timer's handler
    void focusBlank();
    void paintCell(int i, StoredColor c);
    StoredColor cellColor(int i) const;
    // Every element cell that is not BgrS becomes BgrS.
    void resetCells();
    // Tooltips of all cells back to the Czech names.
    void resetCellTooltips();


    // Clipboard panel.
    void showPanel(const QString& text);
    void hidePanel();

    // Settings groups shown on the controls (start-up, choosers, settings file).
    void applyLook(LookPart part);


    // Name of the mode to save: the disabled item's, else savedModeName_.
    QString modeNameToSave() const;

    // Keyboard: the window sees every key before the focused control.
    void characterTyped(int c);
    void keyReleasedInWindow(int key, Qt::KeyboardModifiers mods);

    // Hover of the labels and the background.
    void hoverPeriodLabel(int p);
    void hoverGroupLabel(int g);
    void hoverSeriesLabel(bool actinoids);
    void hoverBackground();
    void hoverAboutBox();
    void hoverCell(int i);

    // The About window.
    void openAbout();
    // "Vymazat log": empties the test log; a warning box when it cannot.
    void clearTestLog();

    // Settings file.
    void readSettingsFile();
    void writeSettingsFile();

    // The size the window keeps in the normal state: the client area with
    // the menu bar above it, as the layout derives it from the client area.
    QSize normalSize() const;

protected:
    void closeEvent(QCloseEvent*) override;
    void changeEvent(QEvent*) override;
    void showEvent(QShowEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CellGrid* cells_ = nullptr;
    ClipboardPanel* clipboardPanel_ = nullptr;
    Menus* menus_ = nullptr;
    std::unique_ptr<ModeRegistry> modes_;
    bool looksShown_ = false;  // the settings are on the controls (start-up step 3 done)

    void buildControls();
    void buildMenu();
    void startUp();
    void backgroundClick();
    void lightCells(const QList<int>& cells);
    bool hoverGate() const;
    void keepNormalSize();

    bool centred_ = false;
    Zoom* zoom_ = nullptr;  // levels, full screen, the kept level
    bool countersStyled_ = false;
    bool sizeCheckQueued_ = false;
    bool otherTextShown_ = false;
    QString typedSymbol_;  // keyboard find
};

}  // namespace velora
