/*
 * Keeps cells, labels and captions in one vector whose order carries meaning: element z sits at
 * index z - 1, later pieces paint over earlier ones, and hit-testing walks backwards to find the
 * topmost. Model signals end in showMarks, which stores a mark in each cell, while a styler's
 * signal only asks for a repaint, because looks are fetched during painting. Painting combines
 * mark, look and settings and takes its rectangles from the requested zoom, so the screen and
 * other outputs share one path. The mouse handlers pair a press with its release through the three
 * pressed fields before they emit a click.
 */
#include "table/tableview.h"

#include "controls/accessible.h"
#include "controls/colors.h"
#include "controls/fontfamily.h"
#include "controls/label.h"
#include "controls/placement.h"
#include "controls/steadypaint.h"
#include "controls/units.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <optional>

namespace velora {

namespace {

using Kind = PointerTarget::Kind;

// Indexed by group number, so entry 0 is a filler. Groups 3 to 12 hold nullptr and get an empty
// tooltip.
const char* const kGroupTips[19] = {
    nullptr, " Alkalické kovy ", " Kovy alkalických zemin ", nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr,            nullptr,                    nullptr, nullptr, nullptr, " Skupina boru ",
    " Skupina uhlíku ",          " Skupina dusíku ",         " Chalkogeny ",          " Halogeny ",
    " Vzácné plyny ",
};

// Builds the whole list for one edition. The cells must come first and in order of z: the rest of
// the class reads cell z at index z - 1 and treats everything from cellCount_ on as a label.
std::vector<TableView::Piece> pieces(TableEdition edition) {
    const int cells = elementCount(edition);
    const ControlFont bold975{QStringLiteral("Arial"), 9.75, true};
    std::vector<TableView::Piece> out;
    out.reserve(std::size_t(cells + TableGeometry::PeriodCount + GroupCount + 2));
    // Painted in this order, the labels over the cells.
    for (int z = 1; z <= cells; ++z) {
        const CellPlace c = TableGeometry::cellPlace(z, edition);
        out.push_back({.kind = Kind::Cell,
                       .number = z,
                       .place = {c.left, c.top, TableGeometry::CellWidth, TableGeometry::CellHeight},
                       .name = QLatin1Char('Z') + QString::number(z),
                       .caption = elementSymbol(z, edition),
                       // Made when first shown or read: 109 names are not needed for the first picture.
                       .nameTip = true,
                       // A cell's description is made when a reader asks (accessibleDescription).
                       .border = true,
                       .alignment = Qt::AlignCenter,
                       .font = bold975});
    }
    for (int p = 1; p <= TableGeometry::PeriodCount; ++p)
        out.push_back({.kind = Kind::Period,
                       .number = p,
                       .place = TableGeometry::periodLabelPlace(p),
                       .name = QStringLiteral("Perioda%1").arg(p),
                       .caption = QString::number(p),
                       .accessibleName = QStringLiteral("Perioda %1").arg(p),
                       .transparent = true,
                       .alignment = Qt::AlignHCenter,
                       .font = {QStringLiteral("Arial"), 12, true}});
    for (int g = 1; g <= GroupCount; ++g)
        out.push_back({.kind = Kind::Group,
                       .number = g,
                       .place = TableGeometry::groupLabelPlace(g),
                       .name = QStringLiteral("Skupina%1").arg(g),
                       .caption = groupCaption(GroupSystem::AsDesigned, g),
                       .toolTip = kGroupTips[g] ? QString::fromUtf8(kGroupTips[g]) : QString(),
                       .accessibleName = QStringLiteral("Skupina %1").arg(g),
                       .transparent = true,
                       .alignment = Qt::AlignHCenter,
                       .font = bold975});
    // The two series captions have no number, so it stays 0 and the pointer's target tells them
    // apart by kind alone.
    out.push_back({.kind = Kind::Lanthanoids,
                   .place = {445, 4170, 1215, 255},
                   .name = QStringLiteral("Popis1"),
                   .caption = QStringLiteral("Lanthanoidy"),
                   .toolTip = QStringLiteral(" prvky následující za Lanthanem "),
                   .transparent = true,
                   .font = bold975});
    out.push_back({.kind = Kind::Actinoids,
                   .place = {445, 4695, 915, 240},
                   .name = QStringLiteral("Popis2"),
                   .caption = QStringLiteral("Aktinoidy"),
                   .toolTip = QStringLiteral(" prvky následující za Aktiniem "),
                   .transparent = true,
                   .font = bold975});
    return out;
}

}  // namespace

// pieces() gets the parameter because edition_ is declared after pieces_ and is not yet set at
// that point. cellFont_ repeats the font that pieces() gives the cells; the two must agree, since
// setEdition hands cellFont_ to cells that are new.
TableView::TableView(QWidget* clientArea, QSize clientTwips, const Settings& settings, TableEdition edition)
    : QWidget(clientArea), settings_(settings), cellCount_(elementCount(edition)), pieces_(pieces(edition)),
      cellFont_{QStringLiteral("Arial"), 9.75, true}, edition_(edition) {
    setObjectName(QStringLiteral("tabulka"));
    // Without tracking, move events would come only while a button is down, and neither the hand
    // pointer nor pointerMoved would follow a hovering mouse.
    setMouseTracking(true);
    // The focus sink of the window: it holds the keyboard, whose keys the
    // window routes. A click leaves the focus where it is, as a click on a
    // label does (a box being typed in checks its text when it loses it).
    setFocusPolicy(Qt::TabFocus);
    installAccessibility();
    placeTw(this, QRect(QPoint(0, 0), clientTwips));
}

TableView::~TableView() { forgetAccessibleChildren(); }

// Qt keeps the registered interfaces by id, so they are deleted here, both when the view goes and
// when its pieces are replaced. An id of 0 has no interface to delete.
void TableView::forgetAccessibleChildren() {
    for (unsigned id : accessibleIds_)
        if (id) QAccessible::deleteAccessibleInterface(id);
    accessibleIds_.clear();
}

// Matches old and new pieces by name, not by index, because the labels shift with the number of
// cells: the label of period 1 is at index 109 after 109 cells and at 118 after 118.
void TableView::setEdition(TableEdition edition) {
    if (edition == edition_) return;
    std::vector<Piece> next = pieces(edition);
    for (Piece& n : next) {
        const int old = pieceNamed(n.name);
        if (old >= 0) {
            const Piece& o = piece(old);
            n.caption = o.caption;
            // The tooltip is fixed as the text shown so far, which is why nameTip goes off;
            // resetTooltips turns it on again.
            n.toolTip = tipOf(old);
            n.nameTip = false;
            n.back = o.back;
            n.fore = o.fore;
            n.border = o.border;
            n.font = o.font;
            n.mark = o.mark;
            n.markColour = o.markColour;
        } else if (n.kind == Kind::Cell) {
            n.font = cellFont_;
        }
    }
    // The pieces after the cells move: the children's interfaces are built anew.
    forgetAccessibleChildren();
    pieces_ = std::move(next);
    // Must be set before isCell and showMarks run, as both go by it. Going from 118 cells to 109,
    // a current cell of 112 then fails isCell and is dropped.
    cellCount_ = elementCount(edition);
    edition_ = edition;
    // A cell that only the other table has is no current cell here.
    if (!isCell(current_)) current_ = 0;
    // Carried marks already match the model as a rule; this gives new cells theirs, as they start
    // with none.
    showMarks();
    // Qualified because the class's own update(int) hides the base's version without arguments.
    QWidget::update();
    QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
}

void TableView::update(int i) {
    if (i >= 0 && i < pieceCount()) QWidget::update(pieceRect(i));
}

void TableView::setStyler(const CellStyler* styler) {
    if (styler == styler_) return;
    // Drops the destroyed connection along with looksChanged; otherwise the old styler's end would
    // later clear the pointer to the new one.
    if (styler_) disconnect(styler_, nullptr, this, nullptr);
    styler_ = styler;
    if (styler_) {
        connect(styler_, &CellStyler::looksChanged, this, &TableView::looksChanged);
        // A styler that goes before the view leaves plain cells behind.
        connect(styler_, &QObject::destroyed, this, [this] {
            // Cleared before anything repaints, so that look() makes no call into an object
            // already being destroyed.
            styler_ = nullptr;
            looksChanged();
        });
    }
    looksChanged();
}

void TableView::looksChanged() { QWidget::update(); }

// Fill and text are set on return whatever the styler left out, and callers dereference both
// without checking. A z outside the table gets the plain look.
CellLook TableView::look(int z, bool steady) const {
    CellLook l;
    if (styler_ && isCell(z)) l = steady ? styler_->steadyLook(z) : styler_->look(z);
    if (!l.fill) l.fill = settings_.cellBackground;
    if (!l.text) l.text = settings_.symbolColor;
    return l;
}

// For a cell the mark's colour goes before the look's fill; a label has only its own colour.
StoredColor TableView::shownBack(int i, bool steady) const {
    const Piece& p = piece(i);
    if (p.kind != Kind::Cell) return p.back;
    Piece::Mark mark = p.mark;
    // At rest the series cell under a pointed series caption is not in its blink's lit phase.
    if (steady && mark == Piece::Mark::Lit && model_ && p.number == model_->activeCell() &&
        (model_->pointer().kind == Kind::Lanthanoids || model_->pointer().kind == Kind::Actinoids))
        mark = model_->selectedCell() == p.number ? Piece::Mark::Selected : Piece::Mark::None;
    // An unchanged mark shows the colour stored when it came. A mark replaced just above has no
    // stored colour, so it is looked up now: a lit cell 57 under its pointed caption becomes the
    // selection colour if it is selected, else its look's fill.
    if (mark == p.mark) return mark == Piece::Mark::None ? *look(p.number, steady).fill : p.markColour;
    return mark == Piece::Mark::Selected ? settings_.selectedCell : *look(p.number, steady).fill;
}

StoredColor TableView::colour(int z) const { return isCell(z) ? shownBack(z - 1) : 0; }

// The view does not watch for the model's destruction, so the model must outlive it or be replaced
// first, by nullptr if need be.
void TableView::setModel(const TableModel* model) {
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        connect(model_, &TableModel::litCellsChanged, this, &TableView::showMarks);
        connect(model_, &TableModel::selectionChanged, this, &TableView::showMarks);
        connect(model_, &TableModel::elementChanged, this, [this](const Element& e) { setCurrentCell(e.protonNumber); });
    }
    // Takes over what the new model already has lit or selected, without waiting for a signal;
    // with nullptr it clears the marks.
    showMarks();
}

// Anything outside the table counts as 0, no cell. Looking up the same element again announces
// nothing.
void TableView::setCurrentCell(int z) {
    if (!isCell(z)) z = 0;
    if (z == current_) return;
    current_ = z;
    announceCurrent();
}

void TableView::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // After the view's own focus event: the reader goes on to the cell.
    announceCurrent();
}

// Brings the stored marks in line with the model. Lit goes before selected, so a cell that is both
// shows as lit and returns to the selection colour when its light goes out.
void TableView::showMarks() {
    using Mark = Piece::Mark;
    for (int z = 1; z <= cellCount_; ++z) {
        Piece& p = pieces_[std::size_t(z - 1)];
        const Mark want = !model_                      ? Mark::None
                          : model_->isLit(z)           ? Mark::Lit
                          : model_->selectedCell() == z ? Mark::Selected
                                                       : Mark::None;
        // Leaves markColour alone too: a colour changed in the settings reaches a marked cell only
        // when its mark next changes.
        if (p.mark == want) continue;
        p.mark = want;
        p.markColour = want == Mark::Lit ? settings_.litCell : want == Mark::Selected ? settings_.selectedCell : 0;
        update(z - 1);
    }
    // Changes of the lit cells also lead here, so without this comparison each of them would
    // announce the same selection again. It follows the loop so that the marks are up to date by
    // then.
    if (model_ && model_->selectedCell() != announcedSelection_) {
        announcedSelection_ = model_->selectedCell();
        announceSelection(announcedSelection_);
    }
}

// Marks change the background only; the text colour and the border come from the look, as in
// paintPiece.
StoredColor TableView::foreColor(int z) const { return isCell(z) ? *look(z).text : 0; }

bool TableView::border(int z) const { return isCell(z) && look(z).border; }

// Changes what assistive technology is told and repaints nothing. On the screen a symbol is hidden
// by giving it its background's colour, see paintPiece.
void TableView::setConcealed(int z, bool concealed) {
    if (!isCell(z) || pieces_[std::size_t(z - 1)].concealed == concealed) return;
    pieces_[std::size_t(z - 1)].concealed = concealed;
    announceConcealment(z - 1);
}

bool TableView::isConcealed(int z) const { return isCell(z) && pieces_[std::size_t(z - 1)].concealed; }

// With nameTip off even an empty tip holds: the cell then shows no tooltip rather than its name.
void TableView::setToolTip(int z, const QString& tip) {
    if (!isCell(z)) return;
    Piece& p = pieces_[std::size_t(z - 1)];
    p.toolTip = tip;
    p.nameTip = false;
}

QString TableView::toolTip(int z) const { return isCell(z) ? tipOf(z - 1) : QString(); }

// Accepts the -1 that pieceAt returns over no piece, which event() passes on unchecked.
QString TableView::tipOf(int i) const {
    if (i < 0 || i >= pieceCount()) return {};
    const Piece& p = piece(i);
    return p.nameTip ? czechTooltip(p.number, edition_) : p.toolTip;
}

QString TableView::caption(int z) const { return isCell(z) ? pieces_[std::size_t(z - 1)].caption : QString(); }

// Sets only the flag; each name is fetched for the current edition when asked, so later setToolTip
// texts are the only ones stored.
void TableView::resetTooltips() {
    for (int z = 1; z <= cellCount_; ++z) {
        Piece& p = pieces_[std::size_t(z - 1)];
        p.toolTip.clear();
        p.nameTip = true;
    }
}

QString TableView::czechTooltip(int z, TableEdition edition) {
    return isElement(z, edition) ? QStringLiteral("  ") + elementName(z, edition) + QStringLiteral("  ") : QString();
}

// The cache of built fonts needs no clearing, as its entries are found by the font's own values.
void TableView::setCellFont(const ControlFont& font) {
    cellFont_ = font;
    for (int z = 1; z <= cellCount_; ++z) pieces_[std::size_t(z - 1)].font = font;
    QWidget::update();
}

void TableView::setLabelColour(StoredColor colour) {
    // Starts at the first piece after the cells, whose text colour comes from look() and not from
    // fore.
    for (int i = cellCount_; i < pieceCount(); ++i) pieces_[std::size_t(i)].fore = colour;
    QWidget::update();
}

void TableView::setGroupSystem(GroupSystem system) {
    for (int i = cellCount_; i < pieceCount(); ++i) {
        Piece& p = pieces_[std::size_t(i)];
        if (p.kind != Kind::Group) continue;
        const QString caption = groupCaption(system, p.number);
        // A caption that reads the same in both systems is neither repainted nor announced.
        if (caption == p.caption) continue;
        p.caption = caption;
        update(i);
        announceCaption(i);
    }
}

void TableView::setHandPointer(bool hand) { hand_ = hand; }

Qt::CursorShape TableView::pointerOver(int i) const {
    return i >= 0 && i < pieceCount() && piece(i).kind == Kind::Cell && hand_ ? HandPointer : Qt::ArrowCursor;
}

QString TableView::accessibleDescription(int i) const {
    const Piece& p = piece(i);
    if (p.kind != Kind::Cell) return QString();
    // Must come before the names below, or a reader would hear the answer a test is hiding.
    if (p.concealed) return QStringLiteral("neodkrytá buňka");
    // The two-string arg fills %1 and %2 in one step, which leaves %3 for the number.
    return QStringLiteral("%1, %2, protonové číslo %3")
        .arg(elementName(p.number, edition_), elementSymbol(p.number, edition_))
        .arg(p.number);
}

QString TableView::placeName(int i) const {
    const Piece& p = piece(i);
    if (p.kind != Kind::Cell) return QString();
    const GridPlace g = TableGeometry::place(p.number, edition_);
    // The series brings its own comma and space, so an empty one leaves no gap before the column.
    const QString series = g.row == TableGeometry::LanthanideRow ? QStringLiteral("lanthanoidy, ")
                           : g.row == TableGeometry::ActinideRow ? QStringLiteral("aktinoidy, ")
                                                                 : QString();
    return QStringLiteral("Perioda %1, %2sloupec %3").arg(g.period).arg(series).arg(g.column);
}

int TableView::pieceNamed(const QString& name) const {
    for (int i = 0; i < pieceCount(); ++i)
        if (piece(i).name == name) return i;
    return -1;
}

// Converts position and size separately from twips, so all cells have the same pixel size at a
// given zoom wherever they stand.
QRect TableView::rectAt(int i, double zoom) const {
    const LabelPlace& p = piece(i).place;
    return QRect(pxAt(p.left, zoom), pxAt(p.top, zoom), pxAt(p.width, zoom), pxAt(p.height, zoom));
}

QRect TableView::pieceRect(int i) const { return rectAt(i, zoomOf(this)); }

// A transparent label is hit over its whole rectangle, not only on its letters, and hides a cell
// beneath it from the pointer.
int TableView::pieceAt(QPoint pos) const {
    for (int i = pieceCount() - 1; i >= 0; --i)
        if (pieceRect(i).contains(pos)) return i;
    return -1;
}

// Looks the font up by face, size, style and zoom, and builds it on a miss: 9.75 points at zoom
// 1.5 become 14.625. Returned by value, since a later call may drop or move the cached entry.
QFont TableView::fontAt(int i, double zoom) const {
    const ControlFont& c = piece(i).font;
    for (const BuiltFont& b : builtFonts_)
        if (b.zoom == zoom && b.font.face == c.face && b.font.points == c.points && b.font.bold == c.bold &&
            b.font.italic == c.italic)
            return b.built;
    QFont f(installedFamily(c.face));
    // A size of 0 or less is left unset, so resolve() below takes the size from the view's font.
    if (c.points > 0) f.setPointSizeF(c.points * zoom);
    f.setBold(c.bold);
    f.setItalic(c.italic);
    f = f.resolve(font());
    // Fonts chosen one after another, at one zoom after another: the oldest go.
    if (builtFonts_.size() >= 16) builtFonts_.erase(builtFonts_.begin());
    builtFonts_.push_back({c, zoom, f});
    return f;
}

void TableView::changeEvent(QEvent* e) {
    // The pieces' fonts are resolved against the view's own.
    if (e->type() == QEvent::FontChange) builtFonts_.clear();
    QWidget::changeEvent(e);
}

// Both start empty, so the first caption painted sets pen and font whatever the painter held
// before.
struct TableView::PainterState {
    std::optional<QColor> pen;
    std::optional<QFont> font;
};

QFont TableView::shownFont(int i) const { return fontAt(i, zoomOf(this)); }

// Moves the origin to the piece and back by hand; a save and restore for each piece would undo the
// pen and font that state claims are set.
void TableView::paintPiece(QPainter& p, int i, const PaintOptions& o, PainterState& state) const {
    const Piece& s = piece(i);
    const QRect place = rectAt(i, o.zoom);
    p.translate(place.topLeft());
    const QRect r(QPoint(0, 0), place.size());
    const bool cell = s.kind == Kind::Cell;
    const CellLook l = cell ? look(s.number, o.steady) : CellLook{};
    const StoredColor back = shownBack(i, o.steady);
    const StoredColor fore = cell ? *l.text : s.fore;
    const bool border = cell ? l.border : s.border;
    if (!s.transparent) p.fillRect(r, toQColor(back));
    // A caption in its own background's colour is not drawn: a test board
    // saved or printed then holds no hidden answers as text.
    if (!s.caption.isEmpty() && (s.transparent || fore != back)) {
        if (const QColor c = toQColor(fore); state.pen != c) {
            p.setPen(c);
            state.pen = c;
        }
        if (QFont f = fontAt(i, o.zoom); state.font != f) {
            p.setFont(f);
            state.font = std::move(f);
        }
        // Keeps the text one pixel clear of the frame on each side.
        const int inset = border ? 1 : 0;
        const QRect text = r.adjusted(inset, inset, -inset, -inset);
        p.drawText(text, int(s.alignment) | Qt::AlignTop | Qt::TextSingleLine, s.caption);
        // Inside the caption's condition, so a hidden symbol hides its second line as well.
        if (!l.secondLine.isEmpty()) {
            QFont small = fontAt(i, o.zoom);
            small.setBold(false);
            // A cell font of 9.75 points gives 6.825 here. The floor of 1 point keeps the size
            // valid at very small zooms, as Qt takes no size of 0 or less.
            small.setPointSizeF(std::max(1.0, small.pointSizeF() * 0.7));
            p.setFont(small);
            // Without this the next piece would find its font apparently in place and be drawn in
            // the small one.
            state.font = std::move(small);
            p.drawText(text, int(s.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignBottom | Qt::TextSingleLine,
                       l.secondLine);
        }
    }
    if (border) {
        drawBorder(p, r, o.zoom);
        // A stroked frame sets its own pen and brush.
        state.pen.reset();
    }
    p.translate(-place.topLeft());
}

void TableView::paint(QPainter& p, const PaintOptions& options) const {
    // One save for the whole table hands the caller's painter back unchanged, as paintPiece leaves
    // its last pen and font set.
    p.save();
    PainterState state;
    for (int i = 0; i < pieceCount(); ++i)
        if (options.clip.isEmpty() || options.clip.intersects(rectAt(i, options.zoom)))
            paintPiece(p, i, options, state);
    p.restore();
}

void TableView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // The clip is the exposed area, so the update(i) of a single cell repaints only the pieces
    // that meet its rectangle.
    paint(p, {.zoom = zoomOf(this), .clip = e->rect(), .steady = SteadyPaint::active()});
}

bool TableView::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        const int i = pieceAt(h->pos());
        const QString tip = tipOf(i);
        if (i >= 0 && !tip.isEmpty()) {
            // Given the piece's rectangle, Qt hides the tip once the pointer leaves that piece.
            QToolTip::showText(h->globalPos(), tip, this, pieceRect(i));
        } else {
            QToolTip::hideText();
            e->ignore();
        }
        return true;
    }
    return QWidget::event(e);
}

// Each press overwrites the last one: a right press while the left button is down clears
// pressedLeft_, and neither release is then a click.
void TableView::mousePressEvent(QMouseEvent* e) {
    pressed_ = true;
    pressedLeft_ = e->button() == Qt::LeftButton;
    pressedPiece_ = pieceAt(e->position().toPoint());
    e->accept();
}

void TableView::mouseReleaseEvent(QMouseEvent* e) {
    const bool left = pressedLeft_ && e->button() == Qt::LeftButton;
    const int i = pressedPiece_;
    // Cleared before the signals go out, because a slot may open a dialog and bring new mouse
    // events in before it returns.
    pressed_ = pressedLeft_ = false;
    pressedPiece_ = -1;
    e->accept();
    if (!left) return;
    // A press on the background counts wherever it is released, one on a cell only when released
    // over that same cell, and one on a label not at all.
    if (i < 0) {
        emit backgroundClicked();
    } else if (isPressable(i) && pieceRect(i).contains(e->position().toPoint())) {
        emit cellClicked(piece(i).number);
    }
}

// A left double click on a cell gives cellClicked from the first release, then cellDoubleClicked
// from here.
void TableView::mouseDoubleClickEvent(QMouseEvent* e) {
    const int i = pieceAt(e->position().toPoint());
    if (i < 0) {
        // Over the background a double click is two clicks.
        mousePressEvent(e);
        return;
    }
    // Press, release (a click), double click, release: the second release is
    // no click of its own.
    pressed_ = true;
    pressedLeft_ = false;
    pressedPiece_ = i;
    if (e->button() == Qt::LeftButton && isPressable(i)) emit cellDoubleClicked(piece(i).number);
    e->accept();
}

// The buttons are checked besides pressed_ so that hovering works again if a release never reached
// the view.
void TableView::mouseMoveEvent(QMouseEvent* e) {
    // While a button is down the piece it went down on keeps the pointer.
    const int i = pressed_ && e->buttons() != Qt::NoButton ? pressedPiece_ : pieceAt(e->position().toPoint());
    const Qt::CursorShape shape = pointerOver(i);
    if (cursor().shape() != shape) setCursor(shape);
    e->accept();
    // Emitted for each move event, even within one piece; over none it carries a default target.
    emit pointerMoved(i < 0 ? PointerTarget{} : PointerTarget{piece(i).kind, piece(i).number});
}

}  // namespace velora
