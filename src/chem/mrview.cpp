#include "chem/mrview.h"

#include "window/controls/framebox.h"
#include "window/controls/label.h"
#include "window/controls/textbox.h"
#include "window/nazvy.h"
#include "window/keyboard.h"
#include "window/ordaxo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>

namespace velora {

namespace {

// Windows key codes of the keys the window handles, by the toolkit's key.
struct KlavesaVK {
    int qtKey;
    int keypad;  // 1: only from the keypad, 0: only from the main keys, -1: either
    int vk;
};

constexpr KlavesaVK kKlavesy[] = {
    {Qt::Key_0, 0, 48},          {Qt::Key_1, 0, 49},          {Qt::Key_2, 0, 50},
    {Qt::Key_3, 0, 51},          {Qt::Key_4, 0, 52},          {Qt::Key_5, 0, 53},
    {Qt::Key_6, 0, 54},          {Qt::Key_7, 0, 55},          {Qt::Key_8, 0, 56},
    {Qt::Key_9, 0, 57},          {Qt::Key_0, 1, 96},          {Qt::Key_1, 1, 97},
    {Qt::Key_2, 1, 98},          {Qt::Key_3, 1, 99},          {Qt::Key_4, 1, 100},
    {Qt::Key_5, 1, 101},         {Qt::Key_6, 1, 102},         {Qt::Key_7, 1, 103},
    {Qt::Key_8, 1, 104},         {Qt::Key_9, 1, 105},         {Qt::Key_Asterisk, 1, 106},
    {Qt::Key_Asterisk, 0, 42},   {Qt::Key_Backspace, -1, 8},  {Qt::Key_Space, -1, 32},
    {Qt::Key_Left, -1, 37},      {Qt::Key_Up, -1, 38},        {Qt::Key_Right, -1, 39},
    {Qt::Key_Down, -1, 40},      {Qt::Key_Return, -1, 13},    {Qt::Key_Enter, -1, 13},
    {Qt::Key_Insert, -1, 45},
    // The main row of the Czech layout types these letters unshifted; its
    // keys are the digit keys all the same.
    {Qt::Key_Plus, 0, 49},       {0x011A /* Ě */, 0, 50},     {0x0160 /* Š */, 0, 51},
    {0x010C /* Č */, 0, 52},     {0x0158 /* Ř */, 0, 53},     {0x017D /* Ž */, 0, 54},
    {Qt::Key_Yacute, 0, 55},     {Qt::Key_Aacute, 0, 56},     {Qt::Key_Iacute, 0, 57},
    {Qt::Key_Eacute, 0, 48},
};

constexpr Barva BgrMrCl = 0x00C0C0FF;

}  // namespace

int windowsKeyCode(int qtKey, Qt::KeyboardModifiers mods) {
    const int keypad = mods.testFlag(Qt::KeypadModifier) ? 1 : 0;
    for (const KlavesaVK& k : kKlavesy)
        if (k.qtKey == qtKey && (k.keypad < 0 || k.keypad == keypad)) return k.vk;
    return 0;
}

MrMode::MrMode(Ordaxo& win) : Mode(win, Stav::Mr) {
    QWidget* k = w.klient;
    const QCursor ruka(Qt::PointingHandCursor);
    QFont velke(QStringLiteral("Arial"));
    velke.setPointSizeF(9.75);
    velke.setBold(true);
    QFont male(velke);
    male.setPointSizeF(8.25);

    static const int kLeft[15] = {1400, 1700, 2000, 2300, 2600, 2900, 3200, 3500,
                                  3800, 4100, 4550, 4850, 5150, 5450, 5750};
    static const char* const kCaption[15] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                             "8", "9", "*", "(", ")", "[", "]"};
    for (int n = 0; n < 15; ++n) {
        auto* b = new Button(k);
        b->setObjectName(QStringLiteral("Zn%1").arg(n));
        b->setPlaceTw(kLeft[n], 910, 250, 300);
        b->setCaption(QString::fromLatin1(kCaption[n]));
        b->setFont(n <= 10 ? velke : male);
        b->setBackColor(0x00FFC0C0);
        b->setCursor(ruka);
        // Tab reaches the buttons and Enter presses them; Space stays the
        // formula's own key.
        b->setSpaceActivates(false);
        b->installEventFilter(this);
        b->hide();
        connect(b, &Button::clicked, this, [this, n] { ZnClick(n); });
        connect(b, &Button::mouseMoved, this, [this, n] { hoverButton(n); });
        Zn[std::size_t(n)] = b;
    }
    Zn[10]->setAccessibleName(QStringLiteral("Krát (hydrát)"));
    Zn[11]->setAccessibleName(QStringLiteral("Levá kulatá závorka"));
    Zn[12]->setAccessibleName(QStringLiteral("Pravá kulatá závorka"));
    Zn[13]->setAccessibleName(QStringLiteral("Levá hranatá závorka"));
    Zn[14]->setAccessibleName(QStringLiteral("Pravá hranatá závorka"));

    MrCl = new Button(k);
    MrCl->setObjectName(QStringLiteral("MrCl"));
    MrCl->setPlaceTw(8120, 390, 290, 300);
    MrCl->setCaption(QStringLiteral("C"));
    MrCl->setAccessibleName(QStringLiteral("Vymazat vzorec"));
    MrCl->setFont(velke);
    MrCl->setBackColor(BgrMrCl);
    MrCl->setSpaceActivates(false);
    MrCl->hide();
    connect(MrCl, &Button::clicked, this, &MrMode::MrClClick);
    connect(MrCl, &Button::mouseMoved, &w, &Ordaxo::hoverBackground);

    Vzorec = new Label(k);
    Vzorec->setObjectName(QStringLiteral("Vzorec"));
    Vzorec->setPlaceTw(1150, 430, 4800, 250);
    Vzorec->setAlignment(Qt::AlignRight);
    Vzorec->setTransparent(true);
    Vzorec->setForeColor(0x00000000);
    Vzorec->setFontSpec(QStringLiteral("Arial"), 9.75, true);
    Vzorec->setCursor(Qt::ArrowCursor);
    Vzorec->setAccessibleName(QStringLiteral("Vzorec"));
    Vzorec->hide();
    connect(Vzorec, &Label::mouseMoved, &w, &Ordaxo::hoverBackground);

    // The second click of a quick pair comes as a double click. Here every
    // click adds an atom (H, H, H is H3), as the formula buttons count both
    // clicks of a pair; in the other modes, the tests above all, a double
    // click stays one click and cannot answer two questions.
    for (int i = 1; i <= PocetPrvku; ++i)
        connect(w.Z[i], &Label::doubleClicked, this, [this, i] {
            if (isCurrent()) w.ZClick(i);
        });
}

bool MrMode::indicatorVisible() const { return !Vzorec->isHidden(); }

void MrMode::applyLook(Vzhled part) {
    if (part == Vzhled::CellBackground)
        for (Button* b : Zn) b->setBackColor(w.nast.BgrS);
}

void MrMode::enterOwn() {
    for (int i = 1; i <= PocetPrvku; ++i) {
        // Looked up here only for the tooltip: the element last shown stays.
        const PrvekRadek* r = radek(i);
        w.Z[i]->setToolTip(w.strNazvy[i] + QStringLiteral(" - ") + formatAr(r ? r->Ar : 0.0) + QStringLiteral(" "));
        if (w.cellColor(i) == w.nast.BgrA) w.paintCell(i, w.nast.BgrS);
    }
    w.Frame->show();
    w.Text8->show();
    w.Text8->raise();
    w.Text8->setText(QStringLiteral("0"));
    w.Text8->setToolTip(QString());
    MrCl->show();
    Vzorec->show();
    Vzorec->setCaption(QString());
    item()->setEnabled(false);
    for (Button* b : Zn) b->show();
}

void MrMode::konec() {
    if (kurzor_ > 0 && w.cellColor(kurzor_) == w.nast.BgrT) w.paintCell(kurzor_, w.nast.BgrS);
    kurzor_ = 0;
    if (Vzorec->font().pointSizeF() == 8.0) Vzorec->setFontSpec(QStringLiteral("Arial"), 10, true);
    w.Text8->hide();
    Vzorec->hide();
    w.Text8->setText(QString());
    MrCl->hide();
    showOutput(formula_.clear());
    w.focusBlank();
    item()->setEnabled(true);
    w.Frame->hide();
    for (Button* b : Zn) b->hide();
    w.resetCellTooltips();
}

void MrMode::cellClick(int i) {
    if (formula_.mr() >= Formula::MaxSlotu) return;
    showOutput(formula_.addElement(i, w.Z[i]->caption(), w.Ar));
}

void MrMode::ZnClick(int n) {
    showOutput(formula_.button(n));
    w.focusBlank();
}

void MrMode::MrClClick() {
    showOutput(formula_.clear());
    w.focusBlank();
}

void MrMode::keyUp(int key, Qt::KeyboardModifiers mods) {
    if (isCurrent() && formula_.mr() < Formula::MaxSlotu) {
        const int code = windowsKeyCode(key, mods);
        if (code >= vk::Digit0 && code <= vk::Digit9)
            showOutput(formula_.keyDigit(code - vk::Digit0));
        else if (code >= vk::Numpad0 && code <= vk::Numpad9)
            showOutput(formula_.keyDigit(code - vk::Numpad0));
        else if (code == vk::Back && formula_.mr() > 0)
            showOutput(formula_.keyBackspace());
        else if (code == vk::Space)
            showOutput(formula_.keySpace());
        else if (code == vk::Multiply || code == vk::Star)
            showOutput(formula_.keyStar());
        else if (code == vk::Left || code == vk::Up || code == vk::Right || code == vk::Down)
            moveCursor(code);
        else if (kurzor_ > 0 && (code == vk::Insert || (code == vk::Return && QApplication::focusWidget() == w.Blank)))
            w.ZClick(kurzor_);  // Enter presses a focused button instead
        return;
    }
    if (formula_.mr() == Formula::MaxSlotu) w.sv.msgBox(Formula::tooLongMessage(), MsgPlain, QString());
}

void MrMode::moveCursor(int code) {
    // The arrows walk a marker over the cells, as they move the selection in
    // the names mode; Enter or Insert then adds the marked element, so a
    // formula can be built without the mouse.
    const int odkud = kurzor_;
    const int kam = odkud == 0 ? 1 : arrowTarget(code, odkud);
    if (kam == 0) return;
    if (odkud > 0 && w.cellColor(odkud) == w.nast.BgrT) w.paintCell(odkud, w.nast.BgrS);
    kurzor_ = kam;
    if (w.cellColor(kam) == w.nast.BgrS) w.paintCell(kam, w.nast.BgrT);
}

void MrMode::showOutput(const Formula::Vystup& out) {
    if (out.tooLong) w.sv.msgBox(Formula::tooLongMessage(), MsgPlain, QString());
    if (out.shrinkFont) Vzorec->setFontSpec(QStringLiteral("Arial"), 8, true);
    if (out.restoreFont && Vzorec->font().pointSizeF() < 10.0) Vzorec->setFontSpec(QStringLiteral("Arial"), 10, true);
    Vzorec->setCaption(formula_.caption());
    if (out.result) w.Text8->setText(*out.result);
    if (out.clipboard) QApplication::clipboard()->setText(*out.clipboard);
}

void MrMode::clearLitButtons() {
    for (Button* b : Zn)
        if (b->backColor() == w.nast.BgrT) b->setBackColor(w.nast.BgrS);
}

void MrMode::hoverButton(int n) {
    w.PolickaClear();
    Zn[std::size_t(n)]->setBackColor(w.nast.BgrT);
}

bool MrMode::eventFilter(QObject* watched, QEvent* event) {
    // A button left for a cell (where nothing lights in this mode) goes
    // back to the cell background at once.
    if (event->type() == QEvent::Leave) {
        auto* b = qobject_cast<Button*>(watched);
        if (b && b->backColor() == w.nast.BgrT) b->setBackColor(w.nast.BgrS);
    }
    return Mode::eventFilter(watched, event);
}

}  // namespace velora
