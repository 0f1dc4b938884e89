// The main window. It owns the model (what the window knows), the settings
// record, the table view, the clipboard panel, the timer and the modes; each
// mode's own controls and steps live in the mode's class.
#pragma once

#include "catalogue.h"
#include "settings.h"
#include "groupsystems.h"
#include "storedcolor.h"
#include "services/services.h"
#include "modes/mode.h"
#include "modes/modehost.h"
#include "tablemodel.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QLineEdit;
class QTimer;

namespace velora {

namespace test {
struct WindowAccess;
}

class TableView;
class ClipboardPanel;
class Menus;
class ModeRegistry;
class Label;
class FrameBox;
class TextBox;
class ClientArea;
class Zoom;
class KeyRouter;
struct WorksheetContent;

class MainWindow : public QMainWindow, public ModeHost {
    Q_OBJECT

public:
    explicit MainWindow(Services services = Services::real(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // Caption: "Velora   verze " and the version written as major, ".", minor and revision.
    static QString caption(int major, int minor, int revision);

private:
    // Tests set the record's colours without a chooser.
    friend struct test::WindowAccess;

    // --- shared state -----------------------------------------------------------
    Services services_;
    Settings settings_;

    ClientArea* clientArea_ = nullptr;
    Label* aboutLabel_ = nullptr;
    QWidget* focusSink_ = nullptr;    // the table view, which holds the keyboard
    FrameBox* panelFrame_ = nullptr;  // "Schránka"
    TextBox* panelText_ = nullptr;    // the clipboard text, Text8
    Label* rightCounter_ = nullptr;   // right answers of both tests
    Label* wrongCounter_ = nullptr;   // wrong answers of both tests
    QTimer* seriesBlink_ = nullptr;   // the blink of the series cell (objectName "blinkSerie")
    bool seriesBlinkLit_ = false;

    TableModel* model_ = nullptr;
    QString savedModeName_;                     // mode to restore / to save
    int savedChoice_ = 0;                       // its choice, for a mode with choices

public:

    // --- ModeHost ----------------------------------------------------------
    QWidget* clientArea() const override;
    TableModel& model() override { return *model_; }
    TableView& cells() override { return *cells_; }
    ClipboardPanel& clipboardPanel() override { return *clipboardPanel_; }
    const Settings& settings() const override { return settings_; }
    const Services& services() const override { return services_; }
    ModeTraits currentTraits() const override;
    Counters counters() override;
    void clickCell(int z) override { cellClicked(z); }
    void clearLit() override { unlightCells(); }
    QWidget& focusSink() override;

    const TableModel& model() const { return *model_; }
    // The mode's object, or nullptr while the mode was never entered.
    Mode* mode(ModeId s) const;
    // The mode's object, built with its controls on first use.
    Mode* ensureMode(ModeId s);
    // The current mode, or nullptr.
    Mode* current() const;
    // What the current mode puts on a worksheet.
    WorksheetContent worksheetContent() const;
    // Every settings group shown again on the controls.
    void applyAllLooks();
    // Group labelling: the captions and the check marks of "Označení skupin".
    void setGroupSystem(GroupSystem s);
    GroupSystem groupSystem() const { return settings_.groupSystem; }
    // The table shown: the menu's check mark, the cells, the current mode again.
    void showEdition(TableEdition e);

private:
    // --- procedures shared by the modes -------------------------------------
    void cellClicked(int i);  // a click on cell i (or a key that stands for one)
    void unlightCells();      // lit cells back, blink stopped
    void startSeriesBlink();
    void seriesBlinkTick();
    void focusBlank();

    // Clipboard panel.
    void showPanel(const QString& text);
    void hidePanel();

    // Settings groups shown on the controls (start-up, choosers, settings file).
    void applyLook(LookPart part);


    // The check marks of the modes' own menus: the current mode's choice.
    void showChoices();

    // Name of the mode to save: the current one's, else savedModeName_.
    QString modeNameToSave() const;

    // Keyboard: the window sees every key before the focused control (KeyRouter).
    void characterTyped(int c);
    void keyReleasedInWindow(int key, Qt::KeyboardModifiers mods);

    // Hover of the labels and the background.
    void hoverPeriodLabel(int p);
    void hoverGroupLabel(int g);
    void hoverSeriesLabel(bool actinoids);
    void hoverBackground();
    void hoverCell(int i);
    // The pointer left the window or the table.
    void pointerLeft();

    // The About window.
    void openAbout();
    // "Vymazat log": empties the test log; a warning box when it cannot.
    void clearTestLog();

    // Settings file.
    void readSettingsFile();
    void writeSettingsFile();
    // The record read at start-up onto the window; the record to write, as
    // the window holds it now.
    void applySettings(const Settings& s);
    Settings collectSettings() const;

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
    TableView* cells_ = nullptr;
    ClipboardPanel* clipboardPanel_ = nullptr;
    Menus* menus_ = nullptr;
    std::unique_ptr<ModeRegistry> modes_;
    bool looksShown_ = false;  // the settings are on the controls (start-up step 3 done)

    void buildControls();
    void buildMenu();
    void startUp();
    void backgroundClick();
    // Lights those of `cells` that are plain: not selected, not coloured by the mode.
    void lightCells(const QList<int>& cells);
    bool plainCell(int z) const;
    bool hoverGate() const;
    void keepNormalSize();
    // A window of the program's own over this one: a dialog, the help.
    bool isOwnWindow(const QWidget* w) const;

    bool centred_ = false;
    bool backFromOwnWindow_ = false;  // the window lost the activation to a dialog or the help
    Zoom* zoom_ = nullptr;  // levels, full screen, the kept level
    bool countersStyled_ = false;
    bool sizeCheckQueued_ = false;
    QString typedSymbol_;  // keyboard find
    KeyRouter* keys_ = nullptr;  // every key of the window goes through it
};

}  // namespace velora
