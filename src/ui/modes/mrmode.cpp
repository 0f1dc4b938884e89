#include "modes/mrmode.h"

#include "controls/controldecl.h"
#include "controls/framebox.h"
#include "controls/label.h"
#include "controls/placement.h"
#include "services/services.h"
#include "controls/textbox.h"
#include "catalogue.h"
#include "modes/modehost.h"
#include "tablemodel.h"
#include "numbertexts.h"
#include "settings.h"
#include "tablegeometry.h"
#include "table/tableview.h"
#include "controls/clipboardpanel.h"
#include "output/worksheetcontent.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHash>
#include <QLocale>

namespace velora {

namespace {

constexpr int ButtonCount = 15;
constexpr int ButtonLefts[ButtonCount] = {1400, 1700, 2000, 2300, 2600, 2900, 3200, 3500,
                                          3800, 4100, 4550, 4850, 5150, 5450, 5750};
constexpr char ButtonCaptions[] = "0123456789*()[]";
// The digits say themselves; the other buttons need words.
QString accessibleNameOf(int n) {
    switch (n) {
        case 10: return QStringLiteral("Krát (hydrát)");
        case 11: return QStringLiteral("Levá kulatá závorka");
        case 12: return QStringLiteral("Pravá kulatá závorka");
        case 13: return QStringLiteral("Levá hranatá závorka");
        case 14: return QStringLiteral("Pravá hranatá závorka");
        default: return {};
    }
}
constexpr StoredColor ButtonBack = 0x00FFC0C0;
constexpr StoredColor ClearBack = 0x00C0C0FF;
const QString Arial = QStringLiteral("Arial");

std::vector<ControlDecl> controls() {
    std::vector<ControlDecl> decls;
    for (int n = 0; n < ButtonCount; ++n)
        decls.push_back({.name = QStringLiteral("Zn%1").arg(n),
                         .kind = ControlKind::Button,
                         .place = {ButtonLefts[n], 910, 250, 300},
                         .font = {Arial, n <= 10 ? 9.75 : 8.25, true},
                         .flags = ControlFlag::Hidden,
                         .caption = QString(QLatin1Char(ButtonCaptions[n])),
                         .accessibleName = accessibleNameOf(n),
                         .backColor = ButtonBack,
                         .cursor = Qt::PointingHandCursor});
    decls.push_back({.name = QStringLiteral("MrCl"),
                     .kind = ControlKind::Button,
                     .place = {8120, 390, 290, 300},
                     .font = {Arial, 9.75, true},
                     .flags = ControlFlag::Hidden,
                     .caption = QStringLiteral("C"),
                     .accessibleName = QStringLiteral("Vymazat vzorec"),
                     .backColor = ClearBack});
    decls.push_back({.name = QStringLiteral("Vzorec"),
                     .place = {1150, 430, 4800, 250},
                     .font = {Arial, 9.75, true},
                     .flags = ControlFlag::Transparent | ControlFlag::Hidden,
                     .alignment = Qt::AlignRight,
                     .accessibleName = QStringLiteral("Vzorec"),
                     .foreColor = 0x00000000,
                     .cursor = Qt::ArrowCursor});
    return decls;
}

std::optional<TableGeometry::Arrow> arrowOf(MrMode::KeyAction a) {
    using A = MrMode::KeyAction;
    switch (a) {
        case A::Left: return TableGeometry::Arrow::Left;
        case A::Up: return TableGeometry::Arrow::Up;
        case A::Right: return TableGeometry::Arrow::Right;
        case A::Down: return TableGeometry::Arrow::Down;
        default: return std::nullopt;
    }
}

}  // namespace

MrMode::FormulaKey MrMode::formulaKey(int key, Qt::KeyboardModifiers mods) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return {KeyAction::Digit, key - Qt::Key_0};
    if (!mods.testFlag(Qt::KeypadModifier)) {
        // The main row of the Czech layout types these unshifted, from 0 to
        // 9; its keys are the digit keys all the same.
        static constexpr char16_t CzechDigitRow[10] = {u'É', u'+', u'Ě', u'Š', u'Č', u'Ř', u'Ž', u'Ý', u'Á', u'Í'};
        for (int d = 0; d < 10; ++d)
            if (key == int(CzechDigitRow[d])) return {KeyAction::Digit, d};
    }
    switch (key) {
        case Qt::Key_Backspace: return {KeyAction::Backspace};
        case Qt::Key_Space: return {KeyAction::Space};
        case Qt::Key_Asterisk: return {KeyAction::Separator};
        case Qt::Key_Left: return {KeyAction::Left};
        case Qt::Key_Up: return {KeyAction::Up};
        case Qt::Key_Right: return {KeyAction::Right};
        case Qt::Key_Down: return {KeyAction::Down};
        case Qt::Key_Insert: return {KeyAction::Insert};
        case Qt::Key_Return:
        case Qt::Key_Enter: return {KeyAction::Enter};
        default: return {};
    }
}

MrMode::MrMode(ModeHost& h) : Mode(h, ModeId::Mr) {
    const ControlSet set = buildControls(host.clientArea(), controls());
    for (int n = 0; n < ButtonCount; ++n) {
        Button* b = set.get<Button>(QStringLiteral("Zn%1").arg(n));
        // Tab reaches the buttons and Enter presses them; Space stays the
        // formula's own key.
        b->setSpaceActivates(false);
        b->installEventFilter(this);
        connect(b, &Button::clicked, this, [this, n] { buttonClicked(n); });
        connect(b, &Button::mouseMoved, this, [this, n] { hoverButton(n); });
        buttons_[std::size_t(n)] = b;
    }
    clearButton_ = set.get<Button>(QStringLiteral("MrCl"));
    clearButton_->setSpaceActivates(false);
    connect(clearButton_, &Button::clicked, this, &MrMode::clearClicked);
    connect(clearButton_, &Button::mouseMoved, this, &Mode::pointerOverBackground);

    formulaLabel_ = set.get<Label>(QStringLiteral("Vzorec"));
    connect(formulaLabel_, &Label::mouseMoved, this, &Mode::pointerOverBackground);

    // The second click of a quick pair comes as a double click. Here every
    // click adds an atom (H, H, H is H3), as the formula buttons count both
    // clicks of a pair; in the other modes, the tests above all, a double
    // click stays one click and cannot answer two questions.
    connect(&host.cells(), &TableView::cellDoubleClicked, this, [this](int z) {
        if (isCurrent()) host.clickCell(z);
    });
}

void MrMode::applyLook(LookPart part) {
    if (part != LookPart::CellBackground) return;
    for (Button* b : buttons_) b->setBackColor(host.settings().cellBackground);
    litButton_ = nullptr;
}

void MrMode::cellLookedUp() { formula_.clearKey(); }

void MrMode::unlightOwn() {
    if (litButton_) litButton_->setBackColor(host.settings().cellBackground);
    litButton_ = nullptr;
}

void MrMode::describeWorksheet(WorksheetContent& content) const {
    const int used = formula_.slotsInUse();
    if (used == 0) return;
    using Kind = FormulaEngine::Kind;
    // The formula as typed: counts lowered, the hydrate dot, coefficients as they stand.
    QString formula;
    for (int i = 1; i <= used; ++i) {
        const FormulaEngine::Slot& s = formula_.slot(i);
        const QString count = s.count.isEmpty() || s.count.value() == 1 ? QString() : s.count.text().toHtmlEscaped();
        switch (s.kind) {
            case Kind::Separator: formula += QStringLiteral("·") + count; break;
            case Kind::Blank: formula += count; break;
            case Kind::Space: formula += QStringLiteral(" "); break;
            default:
                formula += s.text.toHtmlEscaped();
                if (!count.isEmpty()) formula += QStringLiteral("<sub>") + count + QStringLiteral("</sub>");
        }
    }
    // Each element's atoms, in the order they first come.
    const auto m = formula_.multipliers();
    QList<int> order;
    QHash<int, double> atoms;
    QHash<int, double> masses;
    for (int i = 1; i <= used; ++i) {
        const FormulaEngine::Slot& s = formula_.slot(i);
        if (s.kind != Kind::Element || !s.atomicMass) continue;
        if (!atoms.contains(s.protonNumber)) order << s.protonNumber;
        atoms[s.protonNumber] += m[std::size_t(i)] * double(s.count.value());
        masses[s.protonNumber] = *s.atomicMass;
    }
    const double mr = formula_.molecularMass();
    const QLocale locale;
    QString rows;
    for (int z : order) {
        const double share = mr > 0 ? atoms[z] * masses[z] / mr * 100.0 : 0.0;
        // The figures of the source, as the cell and its tooltip write the mass.
        const ElementRow* r = elementRow(z, host.model().edition());
        const QString figures =
            r && r->massFigures && r->atomicMass == masses[z] ? QString::fromLatin1(r->massFigures) : QString();
        rows += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td><td align=\"right\">%3</td>"
                               "<td align=\"right\">%4 %</td></tr>")
                    .arg(elementSymbol(z, host.model().edition()).toHtmlEscaped(), locale.toString(atoms[z], 'g', 15),
                         formatAr(masses[z], figures), locale.toString(share, 'f', 2));
    }
    content.details = QStringLiteral("<p><b>%1</b> &nbsp; M<sub>r</sub> = %2</p>"
                                     "<table cellspacing=\"0\" cellpadding=\"4\"><tr><td><b>prvek</b></td>"
                                     "<td><b>počet</b></td><td><b>A<sub>r</sub></b></td><td><b>podíl hmotnosti</b></td></tr>%3</table>")
                          .arg(formula, FormulaEngine::formatMr(mr), rows);
}

void MrMode::enterOwn() {
    TableView& cells = host.cells();
    for (int z = 1; z <= cells.cellCount(); ++z) {
        // Looked up here only for the tooltip: the element last shown stays.
        const ElementRow* r = elementRow(z, host.model().edition());
        cells.setToolTip(z, cells.czechTooltip(z, host.model().edition()) + QStringLiteral(" - ") + formatAr(r ? r->atomicMass : 0.0, r && r->massFigures ? QString::fromLatin1(r->massFigures) : QString()) +
                                QStringLiteral(" "));
    }
    // A click adds to the formula here: no cell shows as selected.
    host.model().setSelectedCell(0);
    TextBox* box = host.clipboardPanel().box();
    host.clipboardPanel().show(QStringLiteral("0"));
    box->setToolTip(QString());
    clearButton_->show();
    formulaLabel_->show();
    formulaLabel_->setCaption(QString());
    markCurrent();
    for (Button* b : buttons_) b->show();
}

void MrMode::leave() {
    TableView& cells = host.cells();
    host.model().setLit(markedCell_, false);
    markedCell_ = 0;
    if (pointSizeOf(formulaLabel_) == 8.0) formulaLabel_->setFontFace(Arial, 10, true);
    TextBox* box = host.clipboardPanel().box();
    box->hide();
    formulaLabel_->hide();
    box->setText(QString());
    clearButton_->hide();
    showOutput(formula_.clear());
    host.focusSink().setFocus(Qt::OtherFocusReason);
    markLeft();
    host.clipboardPanel().frame()->hide();
    for (Button* b : buttons_) b->hide();
    cells.resetTooltips();
}

void MrMode::cellClick(int z) {
    if (formula_.slotsInUse() >= FormulaEngine::MaxSlots) return;
    showOutput(formula_.addElement(z, elementSymbol(z, host.model().edition()), host.model().lastElement().atomicMass));
}

void MrMode::buttonClicked(int n) {
    showOutput(formula_.button(n));
    host.focusSink().setFocus(Qt::OtherFocusReason);
}

void MrMode::clearClicked() {
    showOutput(formula_.clear());
    host.focusSink().setFocus(Qt::OtherFocusReason);
}

void MrMode::keyReleased(Qt::Key key, Qt::KeyboardModifiers mods) {
    if (isCurrent() && formula_.slotsInUse() < FormulaEngine::MaxSlots) {
        const FormulaKey k = formulaKey(key, mods);
        switch (k.action) {
            case KeyAction::Digit: showOutput(formula_.keyDigit(k.digit)); break;
            case KeyAction::Backspace:
                if (formula_.slotsInUse() > 0) showOutput(formula_.keyBackspace());
                break;
            case KeyAction::Space: showOutput(formula_.keySpace()); break;
            case KeyAction::Separator: showOutput(formula_.keyStar()); break;
            case KeyAction::Left:
            case KeyAction::Up:
            case KeyAction::Right:
            case KeyAction::Down: moveMark(k.action); break;
            case KeyAction::Insert:
                if (markedCell_ > 0) host.clickCell(markedCell_);
                break;
            case KeyAction::Enter:
                // Enter on a focused button presses that button instead.
                if (markedCell_ > 0 && host.focusSink().hasFocus()) host.clickCell(markedCell_);
                break;
            case KeyAction::None: break;
        }
        return;
    }
    if (formula_.slotsInUse() == FormulaEngine::MaxSlots) host.services().msgBox(FormulaEngine::tooLongMessage(), QMessageBox::NoIcon, QString());
}

void MrMode::moveMark(KeyAction arrow) {
    // The arrows walk a marker over the cells, as they move the selection in
    // the names mode; Enter or Insert then adds the marked element, so a
    // formula can be built without the mouse.
    const int from = markedCell_;
    const int to = from == 0 ? 1 : TableGeometry::arrowMove(*arrowOf(arrow), from, host.model().edition());
    if (to == 0) return;
    markedCell_ = to;
    host.model().setLitCells({to});
}

void MrMode::showOutput(const FormulaEngine::Output& out) {
    if (out.tooLong) host.services().msgBox(FormulaEngine::tooLongMessage(), QMessageBox::NoIcon, QString());
    if (out.shrinkFont) formulaLabel_->setFontFace(Arial, 8, true);
    if (out.restoreFont && pointSizeOf(formulaLabel_) < 10.0) formulaLabel_->setFontFace(Arial, 10, true);
    formulaLabel_->setCaption(formula_.caption());
    if (out.result) host.clipboardPanel().box()->setText(*out.result);
    if (out.clipboard) QApplication::clipboard()->setText(*out.clipboard);
}

void MrMode::hoverButton(int n) {
    host.clearLit();
    litButton_ = buttons_[std::size_t(n)];
    litButton_->setBackColor(host.settings().litCell);
}

bool MrMode::eventFilter(QObject* watched, QEvent* event) {
    // A button left for a cell (where nothing lights in this mode) goes
    // back to the cell background at once.
    if (event->type() == QEvent::Leave) {
        if (watched == litButton_) unlightOwn();
    }
    return Mode::eventFilter(watched, event);
}

}  // namespace velora
