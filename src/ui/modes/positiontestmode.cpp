/*
 * Runs a test in which a symbol is shown and the user answers by clicking a cell. PositionTest
 * keeps the board, the asked element and the score; this mode passes it the clicks, the count
 * typed in and the series ticked, then paints the board and counts from it. Each valid answer is
 * painted before a finished run is reported, and only then is the next element asked. Entering
 * prepares the board and the counters, and leaving hides the controls and restores the tooltips.
 */
#include "modes/positiontestmode.h"

#include "controls/controldecl.h"
#include "controls/label.h"
#include "controls/services.h"
#include "catalogue.h"
#include "modes/modehost.h"
#include "tablemodel.h"
#include "modes/testcontrols.h"
#include "modes/testshared.h"
#include "testlog.h"
#include "settings.h"
#include "controls/tableview.h"

#include <QMenu>
#include <QAction>
#include <QDir>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace velora {

namespace {

constexpr StoredColor kBlack = 0x00000000;

// What the actinoid box leaves out: in today's table everything after actinium runs to oganesson.
const QString kActinoidTip =
    QStringLiteral("Vynechány jsou všechny prvky ležící za Aktiniem! (navíc tedy i Rutherdfordium až Meitnerium)");
const QString kActinoidTipToday =
    QStringLiteral("Vynechány jsou všechny prvky ležící za Aktiniem! (navíc tedy i Rutherfordium až Oganesson)");

std::vector<ControlDecl> controls() {
    // Entries with a make function build their own widget in the given parent. Those without a
    // kind are fetched as Label in the constructor, by the same names.
    return {
        {.name = QStringLiteral("TestP"),
         .place = {2340, 240, 555, 600},
         .font = {QStringLiteral("Arial"), 14.25},
         .flags = ControlFlag::Border | ControlFlag::Hidden,
         .alignment = Qt::AlignHCenter,
         .accessibleName = QStringLiteral("Hledaný prvek"),
         .accessibleDescription = QStringLiteral("Značka prvku, který máte najít v tabulce")},
        {.name = QStringLiteral("PocetPr"),
         .kind = ControlKind::Custom,
         .place = {3480, 240, 405, 300},
         .flags = ControlFlag::Hidden,
         .accessibleName = QStringLiteral("počet zkoušených prvků"),
         .make = [](QWidget* parent) -> QWidget* { return new EntryBox(parent); }},
        {.name = QStringLiteral("Pocet"),
         .place = {3960, 270, 1900, 250},
         .flags = ControlFlag::Transparent | ControlFlag::Hidden,
         .caption = QStringLiteral("počet zkoušených prvků")},
        {.name = QStringLiteral("chbLant"),
         .kind = ControlKind::Custom,
         .place = {3480, 550, 1800, 300},
         .flags = ControlFlag::Hidden,
         .accessibleName = QStringLiteral("včetně Lanthanoidů"),
         .make = [](QWidget* parent) -> QWidget* { return new CheckBox(QStringLiteral("včetně Lanthanoidů "), parent); }},
        {.name = QStringLiteral("chbAct"),
         .kind = ControlKind::Custom,
         .place = {3480, 850, 1800, 195},
         .flags = ControlFlag::Hidden,
         .toolTip = kActinoidTip,
         .make = [](QWidget* parent) -> QWidget* { return new CheckBox(QStringLiteral("včetně Aktinoidů"), parent); }},
    };
}

}  // namespace

PositionTestMode::PositionTestMode(ModeHost& h)
    : Mode(h, ModeId::PositionTest),
      test_(h.services().random, h.services().monotonicMs),
      shared_(TestShared::of(h)) {
    board_ = new BoardStyler(host, this);
    const ControlSet set = buildControls(host.clientArea(), controls());
    asked_ = set.get<Label>(QStringLiteral("TestP"));
    countBox_ = set.get<EntryBox>(QStringLiteral("PocetPr"));
    countLabel_ = set.get<Label>(QStringLiteral("Pocet"));
    lanthanoids_ = set.get<CheckBox>(QStringLiteral("chbLant"));
    actinoids_ = set.get<CheckBox>(QStringLiteral("chbAct"));

    countBox_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    countBox_->setText(QStringLiteral("30"));
    // The guard keeps a focus change outside this mode from bringing up the warning.
    connect(countBox_, &EntryBox::lostFocus, this, [this] {
        if (isCurrent()) checkCount();
    });
    // Tall enough for its box with this style's margins.
    actinoids_->resize(actinoids_->width(), std::max(actinoids_->height(), actinoids_->sizeHint().height()));

    // The tick decides at once which elements are asked; the board follows on the mouse release.
    for (auto [box, series] : {std::pair{lanthanoids_, Series::Lanthanoids}, std::pair{actinoids_, Series::Actinoids}}) {
        // The series is copied into the lambda, which outlives this turn of the loop.
        connect(box, &QCheckBox::toggled, this, [this, s = series](bool on) {
            test_.setIncluded(s, on);
            shared_.setIncludes(s, on);
        });
        connect(box, &CheckBox::mouseUp, this, [this, s = series] {
            if (isCurrent()) paintSeries(s);
        });
    }
    // The callback holds this mode's pointer, so shared_ may call it only while the mode exists.
    shared_.setCountCheck([this] { return checkCount(); });
}

void PositionTestMode::applyLook(LookPart part) {
    const Settings& n = host.settings();
    switch (part) {
        // The asked symbol is set 3 larger than the cells' font: a cell size of 12 gives 15 here.
        case LookPart::CellFont: asked_->setFontFace(n.fontFamily, n.fontSize + 3, n.bold, n.italic); break;
        case LookPart::SymbolText: asked_->setForeColor(n.symbolColor); break;
        case LookPart::WindowBackground:
            lanthanoids_->setBackColor(n.windowBackground);
            actinoids_->setBackColor(n.windowBackground);
            break;
        case LookPart::OtherText:
            lanthanoids_->setForeColor(n.textColor);
            actinoids_->setForeColor(n.textColor);
            countLabel_->setForeColor(n.textColor);
            break;
        case LookPart::CellBackground: break;  // TestP takes it at the next entry
    }
}

void PositionTestMode::warnCount() {
    // The text is replaced before the message box opens. If the box takes the focus from the
    // field, checkCount() then reads 30 and does not warn a second time.
    countBox_->setText(QStringLiteral("30"));
    host.services().msgBox(QStringLiteral("Počet musí být číslo!"), QMessageBox::Warning, QStringLiteral("Upozornění"));
    // Queued: the box may be losing the focus at this very moment.
    QTimer::singleShot(0, countBox_, [box = countBox_] {
        // The mode may have been left before this queued call runs, so a hidden field is not given
        // the focus. With countBox_ as the timer's context, the call is dropped if the field is
        // destroyed first.
        if (!box->isHidden()) box->setFocus(Qt::OtherFocusReason);
    });
}

bool PositionTestMode::checkCount() {
    // An empty result means the text is no number. Otherwise the corrected value is written back,
    // so the field shows the count that will be used.
    const auto n = correctedCount(countBox_->text(), test_.limit());
    if (!n) {
        warnCount();
        return false;
    }
    countBox_->setText(QString::number(*n));
    return true;
}

void PositionTestMode::paintSeries(Series s) {
    // The result is not needed: after a warning the field holds 30, and the series is repainted
    // either way.
    checkCount();
    test_.applySeries(s);
    paintBoard();
}

void PositionTestMode::paintBoard() { board_->show(test_.board(), kBlack); }

// The qualifier is required, because inside the class the member's name hides the free function.
void PositionTestMode::showCounts() { velora::showCounts(host, test_.right(), test_.wrong()); }

void PositionTestMode::askNext(int z) {
    // The model and the label are set together, so the symbol shown is that of the element being
    // asked.
    host.model().setAskedElement(z);
    asked_->setCaption(elementSymbol(z, host.model().edition()));
}

void PositionTestMode::beforeLeave() {
    test_.resetScore();
    showCounts();
}

// The edition is settled first, since the tooltip, the board and the first question all depend on
// it. The board is opened before it is painted, and the question comes last, after both series
// have been applied.
void PositionTestMode::enterOwn() {
    // The table cannot change during a test: it is taken at the start.
    if (test_.edition() != host.model().edition()) test_.setEdition(host.model().edition());
    actinoids_->setToolTip(host.model().edition() == TableEdition::Current ? kActinoidTipToday : kActinoidTip);
    test_.resetScore();
    showCounts();
    placeCounters(host, 2280, 2620);
    asked_->setBackColor(host.settings().cellBackground);
    asked_->show();
    markCurrent();
    test_.openBoard();
    // Cells are numbered from 1, so the last index is included. leave() brings the tooltips back.
    for (int z = 1; z <= host.cells().cellCount(); ++z) host.cells().setToolTip(z, QString());
    paintBoard();
    setCountersVisible(host, true);
    for (QWidget* c : std::initializer_list<QWidget*>{lanthanoids_, actinoids_, countBox_, countLabel_}) c->show();
    // Applies the current ticks of both boxes, which may have been set before this entry.
    paintSeries(Series::Lanthanoids);
    paintSeries(Series::Actinoids);
    askNext(test_.firstElement(host.model().lastAskedElement()));
}

void PositionTestMode::cellClick(int z) {
    // A click on a cell that is no element in this edition is not an answer and changes no count.
    if (!isElement(z, host.model().edition())) return;
    const AnswerCount count = countForAnswer(countBox_->text(), test_.answered(), test_.limit());
    // Without a valid count the click is dropped: nothing is scored and the same element stays
    // asked.
    if (!count.isNumber) {
        warnCount();
        return;
    }
    if (count.rewrite) countBox_->setText(QString::number(count.count));
    // Read before answer() is called, so that the cell uncovered below is the one this click was
    // answering.
    const int asked = test_.asked();
    const PositionTest::Answer answer = test_.answer(z, count.count);
    if (answer.impossible) {
        board_->uncover(asked, kBlack);  // the asked cell is uncovered first
        reportImpossibleCell(host);
    }
    paintBoard();
    showCounts();
    // The board and counts are already up to date here, so the result message appears over the
    // final state of the run. The next question follows endRun() and so belongs to the new run.
    if (answer.complete) endRun(answer.result);
    askNext(test_.nextElement());
    host.focusSink().setFocus(Qt::OtherFocusReason);
}

void PositionTestMode::endRun(const RunResult& result) {
    const Services& sv = host.services();
    sv.msgBox(resultMessage(result), QMessageBox::Information, QStringLiteral("Výsledek"));
    if (host.settings().testLog) {
        LogEntry line;
        line.when = sv.now();
        line.score = scoreText(score(result.seconds, result.wrong, result.count));
        line.seconds = result.seconds;
        line.percent = rightPercent(result.right, result.answered);
        line.answered = result.answered;
        // These two come from test_, not from result, so the entry is made before test_.endRun().
        line.right = QString::number(test_.right());
        line.wrong = QString::number(test_.wrong());
        const QString error = appendToLog(sv.dir, logLine(line));
        // An empty text means the entry was written. A failure is only reported, and the run still
        // ends normally.
        if (!error.isEmpty())
            sv.msgBox(QStringLiteral("Výsledek se nepodařilo zapsat do logu testu\r\n%1\r\n(%2)")
                          .arg(QDir::toNativeSeparators(logFilePath(sv.dir)), error),
                      QMessageBox::Warning, QStringLiteral("Upozornění"));
    }
    test_.endRun();
    // Painted again because test_.endRun() comes after the painting done in cellClick().
    paintBoard();
    showCounts();
}

const CellStyler* PositionTestMode::styler() const { return board_; }

void PositionTestMode::leave() {
    host.model().endQuestion();
    asked_->hide();
    restoreTooltips(host);
    setCountersVisible(host, false);
    for (QWidget* c : std::initializer_list<QWidget*>{lanthanoids_, actinoids_, countLabel_, countBox_}) c->hide();
    test_.resetScore();
    showCounts();
    // Moves the focus away from the count field and the boxes, which have just been hidden.
    host.focusSink().setFocus(Qt::OtherFocusReason);
    markLeft();
}

}  // namespace velora
