#include "modes/positiontestmode.h"

#include "controls/controlspec.h"
#include "controls/label.h"
#include "controls/services.h"
#include "data/prvky.h"
#include "modes/modehost.h"
#include "modes/testcontrols.h"
#include "modes/testshared.h"
#include "quiz/log.h"
#include "settings/nastaveni.h"
#include "window/cellgrid.h"

#include <QAction>
#include <QDir>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace velora {

namespace {

constexpr Barva kBlack = 0x00000000;

std::vector<ControlSpec> controls() {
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
         .toolTip = QStringLiteral(
             "Vynechány jsou všechny prvky ležící za Aktiniem! (navíc tedy i Rutherdfordium až Meitnerium)"),
         .make = [](QWidget* parent) -> QWidget* { return new CheckBox(QStringLiteral("včetně Aktinoidů"), parent); }},
    };
}

}  // namespace

PositionTestMode::PositionTestMode(ModeHost& h)
    : Mode(h, Stav::TestPozice),
      test_(h.services().random, h.services().monotonicMs),
      shared_(TestShared::of(h)) {
    const ControlSet set = buildControls(host.clientArea(), controls());
    asked_ = set.get<Label>(QStringLiteral("TestP"));
    countBox_ = set.get<EntryBox>(QStringLiteral("PocetPr"));
    countLabel_ = set.get<Label>(QStringLiteral("Pocet"));
    lanthanoids_ = set.get<CheckBox>(QStringLiteral("chbLant"));
    actinoids_ = set.get<CheckBox>(QStringLiteral("chbAct"));

    countBox_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    countBox_->setText(QStringLiteral("30"));
    connect(countBox_, &EntryBox::lostFocus, this, [this] {
        if (isCurrent()) checkCount();
    });
    // Tall enough for its box with this style's margins.
    actinoids_->resize(actinoids_->width(), std::max(actinoids_->height(), actinoids_->sizeHint().height()));

    // The tick decides at once which elements are asked; the board follows on the mouse release.
    for (auto [box, series] : {std::pair{lanthanoids_, Serie::Lanthanoidy}, std::pair{actinoids_, Serie::Aktinoidy}}) {
        connect(box, &QCheckBox::toggled, this, [this, s = series](bool on) {
            test_.setZahrnuta(s, on);
            shared_.setIncludes(s, on);
        });
        connect(box, &CheckBox::mouseUp, this, [this, s = series] {
            if (isCurrent()) paintSeries(s);
        });
    }
    shared_.setCountCheck([this] { return checkCount(); });
}

bool PositionTestMode::indicatorVisible() const { return !asked_->isHidden(); }

void PositionTestMode::applyLook(Vzhled part) {
    const Nastaveni& n = host.settings();
    switch (part) {
        case Vzhled::CellFont: asked_->setFontSpec(n.Font, n.Size + 3, n.Bold, n.Italic); break;
        case Vzhled::SymbolText: asked_->setForeColor(n.FontColorZn); break;
        case Vzhled::WindowBackground:
            lanthanoids_->setBackColor(n.Bgr);
            actinoids_->setBackColor(n.Bgr);
            break;
        case Vzhled::OtherText:
            lanthanoids_->setForeColor(n.FontColor);
            actinoids_->setForeColor(n.FontColor);
            countLabel_->setForeColor(n.FontColor);
            break;
        case Vzhled::CellBackground: break;  // TestP takes it at the next entry
    }
}

void PositionTestMode::warnCount() {
    countBox_->setText(QStringLiteral("30"));
    host.services().msgBox(QStringLiteral("Počet musí být číslo!"), MsgWarning, QStringLiteral("Upozornění"));
    // Queued: the box may be losing the focus at this very moment.
    QTimer::singleShot(0, countBox_, [box = countBox_] {
        if (!box->isHidden()) box->setFocus(Qt::OtherFocusReason);
    });
}

bool PositionTestMode::checkCount() {
    const auto n = opravenyPocet(countBox_->text(), test_.limit());
    if (!n) {
        warnCount();
        return false;
    }
    countBox_->setText(QString::number(*n));
    return true;
}

void PositionTestMode::paintSeries(Serie s) {
    checkCount();
    test_.natriSerii(s);
    paintBoard();
}

void PositionTestMode::paintBoard() { velora::paintBoard(host, test_.deska(), kBlack); }

void PositionTestMode::showCounts() { velora::showCounts(host, test_.dobre(), test_.spatne()); }

void PositionTestMode::askNext(int z) {
    host.setAskedElement(z);
    asked_->setCaption(Znacka(z));
}

void PositionTestMode::beforeLeave() {
    test_.vynulujSkore();
    showCounts();
}

void PositionTestMode::enterOwn() {
    test_.vynulujSkore();
    showCounts();
    host.placeCounters(2280, 2620);
    asked_->setBackColor(host.settings().BgrS);
    asked_->show();
    host.setColoursMenuEnabled(false);
    item()->setEnabled(false);
    test_.otevriDesku();
    for (int z = 1; z <= 109; ++z) host.cells().cell(z)->setToolTip(QString());
    paintBoard();
    setCountersVisible(host, true);
    for (QWidget* c : std::initializer_list<QWidget*>{lanthanoids_, actinoids_, countBox_, countLabel_}) c->show();
    paintSeries(Serie::Lanthanoidy);
    paintSeries(Serie::Aktinoidy);
    askNext(test_.prvniPrvek(host.lastAskedElement()));
}

void PositionTestMode::cellClick(int z) {
    if (z < 1 || z > 109) return;
    const PocetBehu count = pocetProOdpoved(countBox_->text(), test_.nBody(), test_.limit());
    if (!count.cislo) {
        warnCount();
        return;
    }
    if (count.prepsat) countBox_->setText(QString::number(count.nPr));
    const int asked = test_.T();
    const PoziceTest::Odpoved answer = test_.odpovez(z, count.nPr);
    if (answer.nemozne) {
        host.cells().cell(asked)->setForeColor(kBlack);  // the asked cell is uncovered first
        reportImpossibleCell(host);
    }
    paintBoard();
    showCounts();
    if (answer.konec) endRun(answer.vysledek);
    askNext(test_.dalsiPrvek());
    host.focusSink();
}

void PositionTestMode::endRun(const VysledekBehu& result) {
    const Services& sv = host.services();
    sv.msgBox(zpravaVysledku(result), MsgInfo, QStringLiteral("Výsledek"));
    if (host.testLogEnabled()) {
        ZaznamLogu line;
        line.kdy = sv.now();
        line.skore = skoreText(skore(result.sekundy, result.spatne, result.nPr));
        line.sekundy = result.sekundy;
        line.procenta = procenta(result.dobre, result.pocet);
        line.pocet = result.pocet;
        line.dobre = host.rightCounter().caption();
        line.spatne = host.wrongCounter().caption();
        const QString error = pripisDoLogu(sv.dir, radekLogu(line));
        if (!error.isEmpty())
            sv.msgBox(QStringLiteral("Výsledek se nepodařilo zapsat do logu testu\r\n%1\r\n(%2)")
                          .arg(QDir::toNativeSeparators(cestaLogu(sv.dir)), error),
                      MsgWarning, QStringLiteral("Upozornění"));
    }
    test_.vycisti();
    paintBoard();
    showCounts();
}

void PositionTestMode::konec() {
    host.setLastAskedElement(host.askedElement());
    host.setAskedElement(0);
    asked_->hide();
    restoreCells(host);
    setCountersVisible(host, false);
    for (QWidget* c : std::initializer_list<QWidget*>{lanthanoids_, actinoids_, countLabel_, countBox_}) c->hide();
    test_.vynulujSkore();
    showCounts();
    host.focusSink();
    item()->setEnabled(true);
    host.setColoursMenuEnabled(true);
}

}  // namespace velora
