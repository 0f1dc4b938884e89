// What assistive technology reads from the table view: the view is a panel,
// each cell, label and caption an object of its own, named and described as
// the labels of the window are (controls/accessible.h): a cell is a button
// named by its symbol and described by its name and proton number, with the
// press action; a label is a text named by its name, saying its caption.
#include "table/tableview.h"

#include "controls/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>

namespace velora {

// Presents the painted pieces of the table view as a two-level tree: an interface for the view on
// top, one leaf per piece below. A leaf keeps just the view and an index and asks the view again
// at each call, so it has no copy of a caption that could go stale. The upper interface makes a
// leaf when it is first asked for and stores its id in the view, which keeps one object per piece
// while the number of pieces stays the same. The announce methods fetch a leaf by the same path
// and send Qt an event about it.
class PieceAccessible : public QAccessibleInterface, public QAccessibleActionInterface, public ReadOnlyText {
public:
    PieceAccessible(TableView* view, int index) : view_(view), index_(index) {}

    // The pointer turns null when the view is deleted, and the pieces may become fewer, so both
    // are tested. With 100 pieces the indices 0 to 99 are valid.
    bool isValid() const override { return view_ && index_ < view_->pieceCount(); }
    // A piece is not a QObject, so Qt cannot look this interface up by object; it is reached by
    // the id that TableViewAccessible::child() registers.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    // Call it only while isValid() holds: neither the pointer nor the index is tested here.
    const TableView::Piece& piece() const { return view_->piece(index_); }

    QAccessible::Role role() const override {
        return view_ && view_->isPressable(index_) ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const TableView::Piece& p = piece();
        // A concealed piece returns before its caption and tip are read, so neither gets into the
        // name, the description or the value.
        if (p.concealed) {
            // The symbol is the answer a test waits for: the cell says only where it is.
            if (t == QAccessible::Name) return view_->placeName(index_);
            if (t == QAccessible::Description) return view_->accessibleDescription(index_);
            return {};
        }
        // Line breaks inside the caption become single spaces too, which the whole-word test below
        // relies on.
        const QString caption = p.caption.simplified();
        const QString tip = view_->tipOf(index_).trimmed();
        const QString name = !p.accessibleName.isEmpty() ? p.accessibleName : !caption.isEmpty() ? caption : tip;
        switch (t) {
            case QAccessible::Name: {
                // A label under a name of its own says its caption after it,
                // unless the caption is already a word of the name.
                if (p.accessibleName.isEmpty() || role() != QAccessible::StaticText || caption.isEmpty()) return name;
                // The spaces around both make this a match of whole words. Name "Group 18" with
                // caption "18" stays as it is, while caption "1" is not a word of it and gives
                // "Group 18: 1".
                if ((QLatin1Char(' ') + name + QLatin1Char(' ')).contains(QLatin1Char(' ') + caption + QLatin1Char(' ')))
                    return name;
                return name + QStringLiteral(": ") + caption;
            }
            case QAccessible::Description:
                if (const QString d = view_->accessibleDescription(index_); !d.isEmpty()) return d;
                // A tip that already served as the name is not said again as the description.
                return tip == name ? QString() : tip;
            case QAccessible::Value:
                // The caption is a value only where a different name stands before it. A piece
                // without a name of its own is already named by its caption or tip.
                return !p.accessibleName.isEmpty() && caption != p.accessibleName ? p.caption.trimmed() : QString();
            default: return {};
        }
    }

    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = view_->pieceRect(index_);
        // The piece's rectangle is in view coordinates and readers expect screen coordinates;
        // mapping the corner is enough, as the size does not change.
        return QRect(view_->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid() || !view_->isVisible()) s.invisible = true;
        if (isValid() && piece().kind == PointerTarget::Kind::Cell) {
            s.focusable = true;
            s.selectable = true;
            // The keyboard focus belongs to the view, so a cell counts as focused when the view
            // has the focus and the cell is the current one. The comparison is by the piece's
            // number, not by its index.
            s.focused = view_->hasFocus() && view_->currentCell() == piece().number;
            s.selected = view_->model_ && view_->model_->selectedCell() == piece().number;
        }
        // A piece with no caption, border or name has nothing to show or say. It is reported
        // invisible but still counts as a child, so the indices of the others do not shift.
        if (isValid() && piece().caption.isEmpty() && !piece().border && piece().accessibleName.isEmpty())
            s.invisible = true;
        if (view_ && !view_->isEnabled()) s.disabled = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The caller gets a bare void pointer, so the cast to the exact base must happen here:
        // with several bases their addresses within the object differ.
        if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    // QAccessibleActionInterface
    QStringList actionNames() const override {
        if (view_ && view_->isPressable(index_) && view_->isEnabled()) return {pressAction()};
        return {};
    }
    void doAction(const QString& action) override {
        // The conditions of actionNames() are tested again, because the view may have changed
        // since the reader asked for the actions.
        if (action == pressAction() && view_ && view_->isPressable(index_) && view_->isEnabled())
            emit view_->cellClicked(piece().number);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // QAccessibleTextInterface: the caption, read-only.
    QString text(int startOffset, int endOffset) const override {
        const QString t = isValid() && !piece().concealed ? piece().caption : QString();
        startOffset = std::clamp(startOffset, 0, int(t.size()));
        // A negative or too large end means the end of the caption. For "Fe", (0, -1) gives "Fe",
        // (1, 9) gives "e", and (5, 9) has its start clamped to 2 and gives an empty string.
        if (endOffset < 0 || endOffset > t.size()) endOffset = int(t.size());
        return t.mid(startOffset, std::max(0, endOffset - startOffset));
    }
    // Zero for an invalid or concealed piece also makes characterRect() return before it touches
    // the piece.
    int characterCount() const override { return isValid() && !piece().concealed ? int(piece().caption.size()) : 0; }
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount()) return {};
        QTextLayout layout;
        const QPointF origin = layOut(layout);
        // The layout has a single line, so a character that did not fit on it belongs to no line
        // and gets an empty rectangle.
        const QTextLine line = layout.lineForTextPosition(offset);
        if (!line.isValid()) return {};
        const qreal x1 = line.cursorToX(offset), x2 = line.cursorToX(offset + 1);
        // In right-to-left text the next cursor position lies to the left, hence the smaller x and
        // the absolute width.
        const QRectF r(std::min(x1, x2), line.y(), std::abs(x2 - x1), line.height());
        return QRect(view_->mapToGlobal((r.topLeft() + origin).toPoint()), r.size().toSize());
    }
    int offsetAtPoint(const QPoint& point) const override {
        if (!isValid()) return -1;
        QTextLayout layout;
        const QPointF origin = layOut(layout);
        const QRect r = view_->pieceRect(index_);
        const QPoint at = view_->mapFromGlobal(point);
        if (!r.contains(at)) return -1;
        const QPointF p = QPointF(at) - origin;
        const QTextLine line = layout.lineAt(0);
        if (!line.isValid() || p.y() < line.y() || p.y() >= line.y() + line.height()) return -1;
        const qreal from = line.cursorToX(0), to = line.cursorToX(line.textLength());
        // Blank space beside the caption is no hit. With text from x 10 to 30, 10 is inside and 30
        // is outside.
        if (p.x() < std::min(from, to) || p.x() >= std::max(from, to)) return -1;
        const int pos = line.xToCursor(p.x(), QTextLine::CursorOnCharacter);
        return pos < line.textLength() ? pos : -1;
    }

private:
    // The caption laid out as the view paints it, one line; returns the piece's top left.
    QPointF layOut(QTextLayout& layout) const {
        const TableView::Piece& p = piece();
        layout.setText(p.caption);
        layout.setFont(view_->shownFont(index_));
        // The vertical flags are masked off; the line's height in the piece is set by its position
        // below.
        layout.setTextOption(QTextOption(p.alignment & Qt::AlignHorizontal_Mask));
        const QRect r = view_->pieceRect(index_);
        const int inset = p.border ? 1 : 0;
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid()) {
            // A border takes one pixel on either side: a bordered piece 40 wide leaves a line of
            // 38, placed at (1, 1).
            line.setLineWidth(std::max(0, r.width() - 2 * inset));
            line.setPosition(QPointF(inset, inset));
        }
        layout.endLayout();
        return r.topLeft();
    }

    QPointer<TableView> view_;
    int index_;
};

// QAccessibleWidget supplies the panel's own geometry and state. The child methods are replaced
// because the pieces are not child widgets.
class TableViewAccessible : public QAccessibleWidget {
public:
    explicit TableViewAccessible(TableView* v) : QAccessibleWidget(v, QAccessible::Pane) {}

    TableView* view() const { return static_cast<TableView*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QStringLiteral("Tabulka prvků");
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return view()->pieceCount(); }

    QAccessibleInterface* focusChild() const override {
        const TableView* v = view();
        // Readers that ask for the focus are led on from the view to its current cell; a current
        // cell of 0 falls back to the widget's own answer.
        if (v->hasFocus() && v->currentCell() > 0) return child(v->cellPiece(v->currentCell()));
        return QAccessibleWidget::focusChild();
    }

    QAccessibleInterface* child(int i) const override {
        TableView* v = view();
        if (i < 0 || i >= v->pieceCount()) return nullptr;
        // A changed number of pieces resets the ids to 0, meaning "not made yet", so an index
        // cannot lead to the object of an earlier set.
        if (v->accessibleIds_.size() != std::size_t(v->pieceCount())) v->accessibleIds_.assign(std::size_t(v->pieceCount()), 0);
        unsigned& id = v->accessibleIds_[std::size_t(i)];
        // Registering hands the new object to Qt's cache, which owns it from then on; it must
        // happen once per object.
        if (!id) id = QAccessible::registerAccessibleInterface(new PieceAccessible(v, i));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* c) const override {
        const TableView* v = view();
        // Only pieces already handed out have an id, and a reader can hold no others, so nothing
        // is created during the search.
        for (std::size_t i = 0; i < v->accessibleIds_.size(); ++i)
            if (v->accessibleIds_[i] && QAccessible::accessibleInterface(v->accessibleIds_[i]) == c) return int(i);
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const int i = view()->pieceAt(view()->mapFromGlobal(QPoint(x, y)));
        return i >= 0 ? child(i) : nullptr;
    }
};

// A factory for QAccessible: nullptr for an object of another class lets Qt try elsewhere.
QAccessibleInterface* tableViewAccessible(QObject* o) {
    if (auto* v = qobject_cast<TableView*>(o)) return new TableViewAccessible(v);
    return nullptr;
}

void TableView::announceCurrent() {
    // Without an active reader no accessible objects are built at all, so moving between cells
    // costs nothing extra.
    if (!QAccessible::isActive() || !hasFocus() || !isCell(current_)) return;
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* cell = view ? view->child(cellPiece(current_)) : nullptr;
    if (!cell) return;
    // As QTableView does for its current index: the cell is the focused object.
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

// Unlike announceCurrent() this does not need the focus, as a selection can change while another
// widget has it.
void TableView::announceSelection(int z) {
    if (!QAccessible::isActive() || !isCell(z)) return;
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* cell = view ? view->child(cellPiece(z)) : nullptr;
    if (!cell) return;
    QAccessibleEvent selection(cell, QAccessible::Selection);
    QAccessible::updateAccessibility(&selection);
}

// Takes the index of a piece, not a cell number as the two methods above do, since labels and
// captions change as well.
void TableView::announceCaption(int i) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(this);
    if (!view) return;
    QAccessibleEvent name(view->child(i), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

// Concealing switches both the name and the description in text(), so both events are sent, the
// name first.
void TableView::announceConcealment(int i) {
    announceCaption(i);
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(this);
    if (!view) return;
    // Readers keep what they were told: the element's description goes too.
    QAccessibleEvent description(view->child(i), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

}  // namespace velora
