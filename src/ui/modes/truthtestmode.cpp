#include "modes/truthtestmode.h"

#include "controls/controlspec.h"
#include "controls/label.h"
#include "controls/placement.h"
#include "controls/services.h"
#include "controls/units.h"
#include "data/prvky.h"
#include "modes/modehost.h"
#include "modes/testcontrols.h"
#include "modes/testshared.h"
#include "quiz/log.h"
#include "settings/nastaveni.h"
#include "window/blinktimer.h"
#include "window/cellgrid.h"

#include <QAction>
#include <QApplication>
#include <vector>

namespace velora {

namespace {

constexpr Barva kYellow = 0x0080FFFF;
constexpr Barva kStart = 0x00A00000;
constexpr Barva kStop = 0x000000FF;

// Where the animation frames are painted, over the picture's screen.
constexpr int kAtomLeft = 4350;
constexpr int kAtomTop = 2380;
// The frames' own size: 32 by 28 pixels at 100 %.
constexpr int kAtomWidth = 480;
constexpr int kAtomHeight = 420;

const QString& instructions() {
    static const QString t = QStringLiteral(
        " pro uvedenou Ar doplňte název\r\n  prvku, jeho značku a klikněte\r\n  na jeho umístění v tabulce.");
    return t;
}

ControlSpec entryBox(const char* name, int left, int width, const char* tip) {
    return {.name = QString::fromUtf8(name),
            .kind = ControlKind::Custom,
            .place = {left, 300, width, 390},
            .flags = ControlFlag::Hidden,
            .toolTip = QString::fromUtf8(tip),
            .accessibleName = QString::fromUtf8(tip).trimmed(),
            .make = [](QWidget* parent) -> QWidget* { return new EntryBox(parent); }};
}

std::vector<ControlSpec> controls() {
    const QString proceed = QStringLiteral(" pokračovat ");
    return {
        {.name = QStringLiteral("CT_Ar"),
         .place = {1600, 350, 1200, 390},
         .font = {QStringLiteral("Arial"), 11.25, true},
         .flags = ControlFlag::Transparent | ControlFlag::Hidden,
         .alignment = Qt::AlignHCenter,
         .toolTip = QStringLiteral(" atomová relativní hmotnost (IUPAC 2001) "),
         .accessibleName = QStringLiteral("Atomová relativní hmotnost hledaného prvku")},
        entryBox("CT_nazev", 3100, 2000, " vložte název prvku "),
        entryBox("CT_znacka", 5300, 600, " vložte značku prvku "),
        {.name = QStringLiteral("CT_err"),
         .kind = ControlKind::Custom,
         .place = {3105, 795, 2805, 630},
         .font = {QStringLiteral("Verdana"), 8.25},
         .flags = ControlFlag::Hidden,
         .accessibleName = QStringLiteral("Hlášení"),
         .make = [](QWidget* parent) -> QWidget* { return new MessageLabel(parent); }},
        {.name = QStringLiteral("CT_obr"),
         .kind = ControlKind::Custom,
         .place = {3740, 1700, 1935, 1620},
         .flags = ControlFlag::Transparent | ControlFlag::Hidden,
         .toolTip = proceed,
         .accessibleName = proceed.trimmed(),
         .cursor = Qt::PointingHandCursor,
         .make = [](QWidget* parent) -> QWidget* { return new TelevisionPicture(parent); }},
        {.name = QStringLiteral("CT_stop"),
         .place = {4260, 2450, 675, 300},
         .font = {QStringLiteral("Arial"), 11.25, true},
         .flags = ControlFlag::Transparent | ControlFlag::Hidden,
         .alignment = Qt::AlignHCenter,
         .toolTip = proceed,
         .cursor = Qt::PointingHandCursor},
    };
}

}  // namespace

TruthTestMode::TruthTestMode(ModeHost& h)
    : Mode(h, Stav::TestCT), game_(h.services().random), shared_(TestShared::of(h)) {
    const ControlSet set = buildControls(host.clientArea(), controls());
    mass_ = set.get<Label>(QStringLiteral("CT_Ar"));
    nameBox_ = set.get<EntryBox>(QStringLiteral("CT_nazev"));
    symbolBox_ = set.get<EntryBox>(QStringLiteral("CT_znacka"));
    report_ = set.get<MessageLabel>(QStringLiteral("CT_err"));
    picture_ = set.get<TelevisionPicture>(QStringLiteral("CT_obr"));
    stop_ = set.get<Label>(QStringLiteral("CT_stop"));

    symbolBox_->setAlignment(Qt::AlignCenter);
    connect(symbolBox_, &EntryBox::lostFocus, this, &TruthTestMode::symbolLeft);
    connect(picture_, &Label::clicked, this, &TruthTestMode::pictureClicked);
    connect(stop_, &Label::clicked, this, &TruthTestMode::pictureClicked);
}

const QPixmap& TruthTestMode::atomFrame(int f) {
    // Nothing shows the frames before the first win, so they are drawn then,
    // which keeps the work off the start-up path; and again at another zoom.
    const QSize size = sizeTw(kAtomWidth, kAtomHeight);
    if (framesPending_ || frames_[0].deviceIndependentSize().toSize() != size) {
        framesPending_ = false;
        const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
        for (int k = 0; k < 7; ++k)
            frames_[std::size_t(k)] = svgPixmap(QStringLiteral(":/quiz/atom%1.svg").arg(k), size, dpr);
    }
    return frames_[std::size_t(f)];
}

bool TruthTestMode::indicatorVisible() const { return !mass_->isHidden(); }

bool TruthTestMode::pictureVisible() const { return picture_ && !picture_->isHidden(); }

void TruthTestMode::setReport(const QString& text) {
    report_->setCaption(text);
    if (text.isEmpty())
        report_->setBackColor(windowColour(host));
    else if (text.startsWith(QLatin1String(" pro ")))
        report_->setBackColor(kYellow);
    else
        report_->setBackColor(WrongColour);
}

void TruthTestMode::paintBoard() {
    const Deska& board = game_.deska();
    velora::paintBoard(host, board, host.settings().FontColorZn);
    for (int z = 1; z <= 109; ++z)
        host.cells().cell(z)->setToolTip(
            board.zodpovezena(z) ? QLatin1Char(' ') + host.cells().czechTooltip(z) + QLatin1Char(' ') : QString());
}

void TruthTestMode::showCounts() { velora::showCounts(host, game_.dobre(), game_.spatne()); }

void TruthTestMode::nextQuestion() {
    int last = host.lastAskedElement();
    const int asked = game_.CT(last);
    host.setLastAskedElement(last);
    host.setAskedElement(asked);
    Prvek p;
    DataPrvku(asked, p);
    LastElement e = host.lastElement();
    e.protonNumber = p.ProtonC;
    e.latin = p.Lat;
    e.english = p.Eng;
    e.german = p.Ger;
    e.mass = p.Ar;
    e.electronegativity = p.E;
    host.setLastElement(e);
    mass_->setCaption(cisloText(p.Ar));
}

void TruthTestMode::beforeLeave() {
    setWindowColour(host, host.settings().Bgr);
    game_.novaHra();
    showCounts();
    host.placeCounters(1860, 2200);
    host.blinkTimer().setPhase(0);
}

void TruthTestMode::paintSeries() {
    for (Serie s : {Serie::Lanthanoidy, Serie::Aktinoidy}) game_.deska().natriSerii(s, shared_.includes(s));
}

void TruthTestMode::enterOwn() {
    if (!boxFontsSet_) {
        // Set on first entry: loading this font for hidden boxes would slow every start.
        boxFontsSet_ = true;
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(11.25);
        f.setBold(true);
        setFontPt(nameBox_, f);
        setFontPt(symbolBox_, f);
    }
    const Nastaveni& n = host.settings();
    mass_->setBackColor(n.BgrS);
    mass_->setForeColor(n.FontColorZn);
    report_->setForeColor(n.FontColorZn);
    setReport(instructions());
    host.setColoursMenuEnabled(false);
    game_.novaHra();
    setCountersVisible(host, true);
    // The series as the position test's check boxes say; this checks its count too.
    for (Serie s : {Serie::Lanthanoidy, Serie::Aktinoidy}) {
        shared_.checkCount();
        game_.deska().natriSerii(s, shared_.includes(s));
    }
    paintBoard();
    nextQuestion();
    nameBox_->show();
    symbolBox_->show();
    report_->show();
    item()->setEnabled(false);
    if (mass_->isHidden()) {
        picture_->show();
        picture_->raise();
        showStop(kStart, QStringLiteral("START!"));
    }
}

void TruthTestMode::showStop(Barva color, const QString& text) {
    stop_->setForeColor(color);
    stop_->setCaption(text);
    // Sized to its text, from its left edge.
    const QFontMetrics fm(stop_->font());
    stop_->resize(fm.horizontalAdvance(text) + 2, fm.height());
    stop_->show();
    stop_->raise();
}

void TruthTestMode::pictureClicked() {
    picture_->hide();
    stop_->hide();
    mass_->show();
    if (game_.dobre() + game_.spatne() > 0) {
        setReport(QString());
        host.blinkTimer().stop();
        picture_->setFrame(QPixmap(), 0, 0);
        enter();
    }
    nameBox_->setFocus(Qt::OtherFocusReason);
}

void TruthTestMode::symbolLeft() { symbolBox_->setText(CTHra::znackaPriOdchodu(symbolBox_->text())); }

void TruthTestMode::endGame(Barva windowColor) {
    setWindowColour(host, windowColor);
    report_->setBackColor(windowColor);
    paintSeries();
    picture_->show();
    picture_->raise();
    nameBox_->hide();
    symbolBox_->hide();
    mass_->hide();
}

void TruthTestMode::cellClick(int z) {
    if (z < 1 || z > 109) return;
    if (game_.skoncila() || pictureVisible()) return;
    setReport(QString());
    report_->setBackColor(host.settings().Bgr);
    const QString symbol = CTHra::velikostZnacky(symbolBox_->text());
    symbolBox_->setText(symbol);
    const QString name = nameBox_->text();
    const CTHra::Chyba error = CTHra::zkontroluj(name, symbol);
    if (error != CTHra::Chyba::Zadna) {
        setReport(CTHra::zprava(error));
        const bool nameWrong = error == CTHra::Chyba::ChybiNazev || error == CTHra::Chyba::KratkyNazev;
        if (error == CTHra::Chyba::DlouhaZnacka) symbolBox_->setText(CTHra::zacatek(symbol, 2));
        (nameWrong ? nameBox_ : symbolBox_)->setFocus(Qt::OtherFocusReason);
        return;
    }
    const CTHra::Odpoved answer = game_.odpovez(z, name, symbol, mass_->caption());
    if (answer.spravne) {
        if (game_.vyhra()) {
            endGame(RightColour);
            host.blinkTimer().setInterval(70);
            host.blinkTimer().start();
            host.runTimerHandler();
        }
    } else {
        if (answer.nemozne) reportImpossibleCell(host);
        if (!answer.chyba.isEmpty()) setReport(answer.chyba);
        if (game_.prohra()) {
            endGame(WrongColour);
            showStop(kStop, QStringLiteral("STOP!"));
        }
    }
    paintBoard();
    showCounts();
    nextQuestion();
    nameBox_->clear();
    symbolBox_->clear();
    if (!nameBox_->isHidden()) nameBox_->setFocus(Qt::OtherFocusReason);
}

void TruthTestMode::timerTick() {
    if (!isCurrent()) return;
    BlinkTimer& timer = host.blinkTimer();
    const int phase = timer.phase();
    timer.setPhase(phase >= 1 && phase <= 7 ? phase - 1 : 6);
    picture_->setFrame(atomFrame(timer.phase()), kAtomLeft, kAtomTop);
}

void TruthTestMode::konec() {
    pictureClicked();
    for (QWidget* c : std::initializer_list<QWidget*>{mass_, nameBox_, symbolBox_, report_}) c->hide();
    setCountersVisible(host, false);
    item()->setEnabled(true);
    setReport(QString());
    nameBox_->clear();
    symbolBox_->clear();
    setWindowColour(host, host.settings().Bgr);
    restoreCells(host);
    game_.novaHra();
    showCounts();
    host.setAskedElement(0);
    host.focusSink();
    host.setColoursMenuEnabled(true);
}

}  // namespace velora
