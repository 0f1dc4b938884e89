// The main window. It owns the shared state (settings record, cells,
// clipboard panel, timer, the element looked up last) and the mode machine;
// each mode's own controls and steps live in the mode's class.
#pragma once

#include "data/prvky.h"
#include "settings/nastaveni.h"
#include "settings/skupiny.h"
#include "controls/barva.h"
#include "controls/services.h"
#include "modes/mode.h"
#include "modes/modehost.h"
#include "window/blinktimer.h"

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
class Pozadi;
class Zoom;

class MainWindow : public QMainWindow, public ModeHost {
    Q_OBJECT
    // Declared first: nFaze below refers to its phase.
    BlinkTimer blinkTimer_;

public:
    explicit MainWindow(Services services = Services::real(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // Caption: "Velora   verze " and the version written as major, ".", minor and revision.
    static QString caption(int major, int minor, int revision);

    // The settings record, which the choosers and the settings file change.
    Nastaveni& settingsRecord() { return nast; }

private:
    // --- shared state (the form's names) --------------------------------------
    Services sv;
    Nastaveni nast;

    Pozadi* klient = nullptr;               // the client area
    std::array<Label*, 110> Z{};            // cells; Z[0] is the hidden cell
    std::array<Label*, 8> Perioda{};        // 1..7
    std::array<Label*, 19> Skupina{};       // 1..18
    Label* Popis1 = nullptr;                // "Lanthanoidy"
    Label* Popis2 = nullptr;                // "Aktinoidy"
    Label* AboutBox = nullptr;
    QLineEdit* Blank = nullptr;             // the focus sink, above the client area
    FrameBox* Frame = nullptr;              // "Schránka"
    TextBox* Text8 = nullptr;               // the clipboard text, Text(8)
    Label* Dobre = nullptr;                 // right answers of both tests
    Label* Spatne = nullptr;                // wrong answers of both tests
    QTimer* CT_Timer = nullptr;             // blinkTimer_'s timer

    // Menu items.
    QAction* mnuNazvy = nullptr;
    QAction* mnuEln = nullptr;
    QAction* mnuOx = nullptr;
    QAction* mnuMr = nullptr;
    QAction* mnuVl = nullptr;
    QMenu* mnuTest = nullptr;
    QAction* mnuPoz = nullptr;
    QAction* mnuCT = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuPismo = nullptr;
    QMenu* mnuBarvy0 = nullptr;
    QAction* mnuBarvyBgr = nullptr;
    QAction* mnuBarvyClick = nullptr;
    QAction* mnuBarvyTemp = nullptr;
    QAction* mnuBarvy = nullptr;
    QAction* mnuBarvaZn = nullptr;
    QAction* mnuBarvaP = nullptr;
    QAction* mnuLog = nullptr;
    QAction* mnuLogClear = nullptr;
    QMenu* mnuGr = nullptr;
    QAction* mnuIUPAC = nullptr;
    QAction* mnuIUPAC_old = nullptr;
    QAction* mnuCAS = nullptr;
    QAction* mnuAutor = nullptr;

    // The element looked up last.
    qint16 ProtonC = 0;
    QString Lat, Eng, Ger;
    double Ar = 0.0;
    float E = 0.0f;
    QString Konfigurace;  // of the current click

    std::array<QString, 111> strNazvy;  // "  Vodík  ", filled 1..109
    int nVybrany = 0;                   // the selected cell
    int nAktivni = 0;                   // the cell the blink acts on
    int& nFaze = blinkTimer_.phaseRef();  // phase of the shared timer
    QString strIndex;                   // key of the label lit last
    int T = 0;                          // element a test asks, 0 = none
    int tmpTestZn = 0;                  // the last element asked
    QString strStav;                    // mode to restore / to save

public:

    // --- ModeHost ----------------------------------------------------------
    QWidget* clientArea() const override;
    CellGrid& cells() override { return *cells_; }
    ClipboardPanel& clipboardPanel() override { return *clipboardPanel_; }
    const Nastaveni& settings() const override { return nast; }
    const Services& services() const override { return sv; }
    BlinkTimer& blinkTimer() override { return blinkTimer_; }
    void runTimerHandler() override { CT_Timer_Timer(); }
    LastElement lastElement() const override;
    void setLastElement(const LastElement& e) override;
    int selectedCell() const override { return nVybrany; }
    void setSelectedCell(int z) override { nVybrany = z; }
    int activeCell() const override { return nAktivni; }
    void setActiveCell(int z) override { nAktivni = z; }
    int askedElement() const override { return T; }
    void setAskedElement(int z) override { T = z; }
    int lastAskedElement() const override { return tmpTestZn; }
    void setLastAskedElement(int z) override { tmpTestZn = z; }
    Label& rightCounter() override { return *Dobre; }
    Label& wrongCounter() override { return *Spatne; }
    QAction* modeAction(Stav s) const override { return item(s); }
    void leaveCurrentModeFor(Stav s) override { leaveFor(s); }
    bool modeEntryBlocked() const override { return ctPictureVisible(); }
    void setColoursMenuEnabled(bool on) override;
    void setCellBackgroundColourEnabled(bool on) override;
    bool testLogEnabled() const override;
    void clickCell(int z) override { ZClick(z); }
    void clearLit() override { PolickaClear(); }
    void focusSink() override { focusBlank(); }
    bool sinkHasFocus() const override;
    void pointerOverBackground() override { hoverBackground(); }

    bool isCurrent(Stav s) const override;
    // The counters of the two tests, placed by each test on its entry (the
    // tests put them side by side at different lefts, in twips).
    void placeCounters(int leftDobre, int leftSpatne) override;

    // The mode's object, or nullptr while the mode was never entered.
    Mode* mode(Stav s) const;
    // The mode's object, built with its controls on first use.
    Mode* ensureMode(Stav s);
    // The mode whose item is disabled, or nullptr.
    Mode* current() const;
    // Every settings group shown again on the controls.
    void applyAllLooks();
    // Group labelling: the captions and the check marks of "Označení skupin".
    void setSkupiny(Skupiny s);
    Skupiny skupiny() const;  // from the check marks; Navrh when none is checked

private:
    // --- modes ------------------------------------------------------------

    QAction* item(Stav s) const;

    // Leaves the current mode in the order that entering `s` prescribes.
    void leaveFor(Stav s);
    // Whether the moment-of-truth picture is shown (then no mode can be entered).
    bool ctPictureVisible() const;

    // --- procedures shared by the modes -------------------------------------
    void ZClick(int i);           // the Click event of Z(i)
    void PolickaClear();          // lit cells back, blink stopped
    void CT_Timer_Timer();        // the shared timer's handler
    void focusBlank();
    void paintCell(int i, Barva c);
    Barva cellColor(int i) const;
    // Every cell 1..109 that is not BgrS becomes BgrS.
    void resetCells();
    // Tooltips of all cells back to the Czech names.
    void resetCellTooltips();


    // Clipboard panel.
    void showPanel(const QString& text);
    void hidePanel();

    // Settings groups shown on the controls (start-up, choosers, settings file).
    void applyLook(Vzhled part);


    // Name of the mode to save: the disabled item's, else strStav.
    QString stavToSave() const;

    // Keyboard: the window sees every key before the focused control.
    void Form_KeyPress(int c);
    void Form_KeyUp(int key, Qt::KeyboardModifiers mods);

    // Hover of the labels and the background.
    void hoverPerioda(int p);
    void hoverSkupina(int g);
    void hoverPopis(bool aktinoidy);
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
    QList<int> cellsOfGroup(int g) const;
    bool hoverGate() const;
    void keepNormalSize();

    bool centred_ = false;
    Zoom* zoom_ = nullptr;  // levels, full screen, the kept level
    bool countersStyled_ = false;
    bool sizeCheckQueued_ = false;
    bool otherTextShown_ = false;
    QString strBuff;  // keyboard find
};

}  // namespace velora
