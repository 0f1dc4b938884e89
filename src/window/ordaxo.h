// The main window. It owns the shared state (settings record, cells,
// clipboard panel, timer, the element looked up last) and the mode machine;
// each mode's own controls and steps live in the mode's class.
#pragma once

#include "data/prvky.h"
#include "settings/nastaveni.h"
#include "settings/skupiny.h"
#include "window/controls/barva.h"
#include "window/controls/services.h"
#include "window/mode.h"

#include <QMainWindow>
#include <QPixmap>
#include <array>

class QAction;
class QLineEdit;
class QMenu;
class QTimer;

namespace velora {

class Label;
class FrameBox;
class TextBox;
class Pozadi;
class NazvyMode;
class ElnMode;
class OxMode;
class MrMode;
class VlMode;
class PoziceMode;
class CTMode;

class Ordaxo : public QMainWindow {
    Q_OBJECT
public:
    explicit Ordaxo(Services services = Services::real(), QWidget* parent = nullptr);
    ~Ordaxo() override;

    // Caption: "Velora   verze " and the version written as major, ".", minor and revision.
    static QString caption(int major, int minor, int revision);

    // --- shared state -----------------------------------------------------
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
    QTimer* CT_Timer = nullptr;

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
    int nFaze = 0;                      // phase of the shared timer
    QString strIndex;                   // key of the label lit last
    int T = 0;                          // element a test asks, 0 = none
    int tmpTestZn = 0;                  // the last element asked
    QString strStav;                    // mode to restore / to save
    std::array<QPixmap, 7> AtomObr;     // frames of the test animation

    // --- modes ------------------------------------------------------------
    NazvyMode* nazvy = nullptr;
    ElnMode* eln = nullptr;
    OxMode* ox = nullptr;
    MrMode* mr = nullptr;
    VlMode* vl = nullptr;
    PoziceMode* pozice = nullptr;
    CTMode* ct = nullptr;

    // The mode's object, or nullptr while the mode was never entered.
    Mode* mode(Stav s) const;
    // The mode's object, built with its controls on first use.
    Mode* ensureMode(Stav s);
    QAction* item(Stav s) const;
    // The mode whose item is disabled, or nullptr.
    Mode* current() const;
    bool isCurrent(Stav s) const;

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
    void applyAllLooks();

    // Group labelling.
    void setSkupiny(Skupiny s);
    Skupiny skupiny() const;  // from the check marks; Navrh when none is checked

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

    // Settings file.
    void readSettingsFile();
    void writeSettingsFile();

protected:
    void closeEvent(QCloseEvent*) override;
    void changeEvent(QEvent*) override;
    void showEvent(QShowEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void startUp();
    void backgroundClick();
    void lightCells(const QList<int>& cells);
    QList<int> cellsOfGroup(int g) const;
    bool hoverGate() const;

    bool centred_ = false;
    bool otherTextShown_ = false;
    QString strBuff;  // keyboard find
    friend class NazvyMode;
};

}  // namespace velora
