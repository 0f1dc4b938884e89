#include "modes/truthtestmode.h"

#include "controls/controldecl.h"
#include "controls/fontfamily.h"
#include "controls/label.h"
#include "controls/placement.h"
#include "controls/services.h"
#include "controls/units.h"
#include "catalogue.h"
#include "modes/modehost.h"
#include "tablemodel.h"
#include "modes/testcontrols.h"
#include "modes/testshared.h"
#include "testlog.h"
#include "settings.h"
#include "controls/tableview.h"

#include <QMenu>
#include <QTimer>
#include <QAction>
#include <QApplication>
#include <vector>

namespace velora {

namespace {

constexpr StoredColor kYellow = 0x0080FFFF;
constexpr StoredColor kStart = 0x00A00000;
constexpr StoredColor kStop = 0x000000FF;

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

ControlDecl entryBox(const char* name, int left, int width, const char* tip) {
    return {.name = QString::fromUtf8(name),
            .kind = ControlKind::Custom,
            .place = {left, 300, width, 390},
            .flags = ControlFlag::Hidden,
            .toolTip = QString::fromUtf8(tip),
            .accessibleName = QString::fromUtf8(tip).trimmed(),
            .make = [](QWidget* parent) -> QWidget* { return new EntryBox(parent); }};
}

std::vector<ControlDecl> controls() {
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
    : Mode(h, ModeId::TruthTest), game_(h.services().random), shared_(TestShared::of(h)) {
    board_ = new BoardStyler(host, this);
    animation_ = new QTimer(this);
    animation_->setObjectName(QStringLiteral("CT_Timer"));
    animation_->setInterval(70);
    connect(animation_, &QTimer::timeout, this, &TruthTestMode::animationTick);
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
    const QSize size = rectAt(QRect(0, 0, kAtomWidth, kAtomHeight), zoomOf(host.clientArea())).size();
    if (framesPending_ || frames_[0].deviceIndependentSize().toSize() != size) {
        framesPending_ = false;
        const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
        for (int k = 0; k < 7; ++k)
            frames_[std::size_t(k)] = svgPixmap(QStringLiteral(":/quiz/atom%1.svg").arg(k), size, dpr);
    }
    return frames_[std::size_t(f)];
}

bool TruthTestMode::pictureVisible() const { return host.model().modeEntryBlocked(); }

void TruthTestMode::showPicture(bool on) {
    picture_->setVisible(on);
    host.model().setModeEntryBlocked(on);
}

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
    const Board& board = game_.board();
    board_->show(board, host.settings().symbolColor);
    for (int z = 1; z <= host.cells().cellCount(); ++z)
        host.cells().setToolTip(
            z, board.isAnswered(z) ? QLatin1Char(' ') + host.cells().czechTooltip(z, host.model().edition()) + QLatin1Char(' ') : QString());
}

void TruthTestMode::showCounts() { velora::showCounts(host, game_.right(), game_.wrong()); }

void TruthTestMode::nextQuestion() {
    int last = host.model().lastAskedElement();
    const int asked = game_.nextQuestion(last);
    host.model().setLastAskedElement(last);
    host.model().setAskedElement(asked);
    Element e;
    lookUpElement(asked, e, host.model().edition());
    // The question is the element looked up last; the configuration stays the last click's.
    e.configuration = host.model().lastElement().configuration;
    host.model().setLastElement(e);
    mass_->setCaption(numberText(e.atomicMass));
}

void TruthTestMode::beforeLeave() {
    setWindowColour(host, host.settings().windowBackground);
    game_.newGame();
    showCounts();
    placeCounters(host, 1860, 2200);
    animationFrame_ = 0;
}

void TruthTestMode::paintSeries() {
    for (Series s : {Series::Lanthanoids, Series::Actinoids}) game_.board().applySeries(s, shared_.includes(s));
}

void TruthTestMode::enterOwn() {
    // The table cannot change during a test: it is taken at the start.
    if (game_.edition() != host.model().edition()) game_.setEdition(host.model().edition());
    if (!boxFontsSet_) {
        // Set on first entry: loading this font for hidden boxes would slow every start.
        boxFontsSet_ = true;
        QFont f(installedFamily(QStringLiteral("Arial")));
        f.setPointSizeF(11.25);
        f.setBold(true);
        setFontPt(nameBox_, f);
        setFontPt(symbolBox_, f);
    }
    const Settings& n = host.settings();
    mass_->setBackColor(n.cellBackground);
    mass_->setForeColor(n.symbolColor);
    report_->setForeColor(n.symbolColor);
    setReport(instructions());
    game_.newGame();
    setCountersVisible(host, true);
    // The series as the position test's check boxes say; this checks its count too.
    for (Series s : {Series::Lanthanoids, Series::Actinoids}) {
        shared_.checkCount();
        game_.board().applySeries(s, shared_.includes(s));
    }
    paintBoard();
    nextQuestion();
    nameBox_->show();
    symbolBox_->show();
    report_->show();
    markCurrent();
    if (!massShown_) {
        showPicture(true);
        picture_->raise();
        showStop(kStart, QStringLiteral("START!"));
    }
}

void TruthTestMode::showStop(StoredColor color, const QString& text) {
    stop_->setForeColor(color);
    stop_->setCaption(text);
    // Sized to its text, from its left edge.
    const QFontMetrics fm(stop_->font());
    stop_->resize(fm.horizontalAdvance(text) + 2, fm.height());
    stop_->show();
    stop_->raise();
}

void TruthTestMode::pictureClicked() {
    showPicture(false);
    stop_->hide();
    mass_->show();
    massShown_ = true;
    if (game_.right() + game_.wrong() > 0) {
        setReport(QString());
        animation_->stop();
        picture_->setFrame(QPixmap(), 0, 0);
        enter();
    }
    nameBox_->setFocus(Qt::OtherFocusReason);
}

void TruthTestMode::symbolLeft() { symbolBox_->setText(TruthTest::symbolOnLeaving(symbolBox_->text())); }

void TruthTestMode::endGame(StoredColor windowColor) {
    setWindowColour(host, windowColor);
    report_->setBackColor(windowColor);
    paintSeries();
    showPicture(true);
    picture_->raise();
    nameBox_->hide();
    symbolBox_->hide();
    mass_->hide();
    massShown_ = false;
}

void TruthTestMode::cellClick(int z) {
    if (!isElement(z, host.model().edition())) return;
    if (game_.isOver() || pictureVisible()) return;
    setReport(QString());
    report_->setBackColor(host.settings().windowBackground);
    const QString symbol = TruthTest::symbolAtClick(symbolBox_->text());
    symbolBox_->setText(symbol);
    const QString name = nameBox_->text();
    const TruthTest::InputError error = TruthTest::checkInput(name, symbol);
    if (error != TruthTest::InputError::None) {
        setReport(TruthTest::errorMessage(error));
        const bool nameWrong = error == TruthTest::InputError::NoName || error == TruthTest::InputError::ShortName;
        if (error == TruthTest::InputError::LongSymbol) symbolBox_->setText(TruthTest::firstCharacters(symbol, 2));
        (nameWrong ? nameBox_ : symbolBox_)->setFocus(Qt::OtherFocusReason);
        return;
    }
    const ElementRow* asked = elementRow(host.model().askedElement(), host.model().edition());
    const TruthTest::Answer answer = game_.answer(z, name, symbol, numberText(asked ? asked->atomicMass : 0.0));
    if (answer.correct) {
        if (game_.isWon()) {
            endGame(RightColour);
            animationFrame_ = 0;
            animation_->start();
            animationTick();
        }
    } else {
        if (answer.impossible) reportImpossibleCell(host);
        if (!answer.report.isEmpty()) setReport(answer.report);
        if (game_.isLost()) {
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

void TruthTestMode::animationTick() {
    if (!isCurrent()) return;
    // The frames run 6 down to 0, then from 6 again.
    animationFrame_ = animationFrame_ >= 1 && animationFrame_ <= 7 ? animationFrame_ - 1 : 6;
    picture_->setFrame(atomFrame(animationFrame_), kAtomLeft, kAtomTop);
}

const CellStyler* TruthTestMode::styler() const { return board_; }

void TruthTestMode::leave() {
    pictureClicked();
    for (QWidget* c : std::initializer_list<QWidget*>{mass_, nameBox_, symbolBox_, report_}) c->hide();
    massShown_ = false;
    setCountersVisible(host, false);
    markLeft();
    setReport(QString());
    nameBox_->clear();
    symbolBox_->clear();
    setWindowColour(host, host.settings().windowBackground);
    restoreTooltips(host);
    game_.newGame();
    showCounts();
    host.model().setAskedElement(0);
    host.focusSink().setFocus(Qt::OtherFocusReason);
}

}  // namespace velora
