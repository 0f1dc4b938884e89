// The table as one widget: the element cells, the period and group labels
// and the two series captions, painted from what each shows (colours,
// captions, tooltips) at places from TableGeometry, with hit-testing for the
// pointer, the clicks, the tooltips and the hand pointer. Screen, export and
// print paint through paint(). Each cell and label stays an object of its
// own for assistive technology (tableviewaccessible.cpp).
#pragma once

#include "catalogue.h"
#include "controls/controldecl.h"
#include "table/cellstyler.h"
#include "groupsystems.h"
#include "settings.h"
#include "storedcolor.h"
#include "tableedition.h"
#include "tablegeometry.h"
#include "tablemodel.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;

namespace velora {

// How the table is painted: at which zoom (1 at 100 %), and where.
struct PaintOptions {
    double zoom = 1.0;
    // Only the pieces that meet this rectangle (the view's pixels); empty: all.
    QRect clip{};
    // Every animation at rest: pictures and prints show the steady looks.
    bool steady = false;
};

class TableView : public QWidget {
    Q_OBJECT
public:
    // What a piece of the table is; its number is the proton number, period or group.
    struct Piece {
        PointerTarget::Kind kind = PointerTarget::Kind::Nothing;
        int number = 0;
        LabelPlace place{};  // twips
        QString name{};      // as tests and the help pictures look it up: "Z26", "Perioda4", "Skupina17", "Popis1"
        QString caption{};
        QString toolTip{};
        // The tooltip is the element's Czech name, written when asked (tipOf).
        bool nameTip = false;
        QString accessibleName{};
        // A label's colours; a cell's come from the styler.
        StoredColor back = 0x0080FFFF;
        StoredColor fore = 0;
        // A selected or lit cell shows its mark's colour over `back`; the
        // colour is the one chosen when the mark came.
        enum class Mark { None, Selected, Lit } mark = Mark::None;
        StoredColor markColour = 0;
        bool transparent = false;
        bool border = false;
        // A cell whose symbol the tests hide: to assistive technology it is
        // named by its place and says nothing of its element.
        bool concealed = false;
        Qt::Alignment alignment = Qt::AlignLeft;
        ControlFont font{};
    };

    // Placed over the whole of `clientArea`; `settings` gives the cell, selection and lit colours; the
    // cells are those of `edition`, at the places TableGeometry gives them.
    TableView(QWidget* clientArea, QSize clientTwips, const Settings& settings,
              TableEdition edition = TableEdition::Y2001);
    ~TableView() override;

    // The cells become those of `edition`. Cells, labels and captions that
    // both tables have keep what they show; a new cell takes the cell
    // background, the symbol colour and the cell font.
    void setEdition(TableEdition edition);
    TableEdition edition() const { return edition_; }

    // The model whose selected and lit cells the view marks.
    void setModel(const TableModel* model);

    // What the cells look like under the marks; nullptr: plain cells in the
    // settings' cell background and symbol colour.
    void setStyler(const CellStyler* styler);
    const CellStyler* styler() const { return styler_; }
    // The look of cell z with the plain parts resolved.
    CellLook look(int z, bool steady = false) const;
    // The looks changed (the styler's, or the settings' cell background or symbol colour): paints them again.
    void looksChanged();

    // --- the cells, 1..cellCount() ----------------------------------------
    int cellCount() const { return cellCount_; }
    bool isCell(int z) const { return z >= 1 && z <= cellCount_; }
    // The background shown: the mark's colour, else the styler's; 0 outside.
    StoredColor colour(int z) const;
    StoredColor foreColor(int z) const;
    bool border(int z) const;
    void setToolTip(int z, const QString& tip);
    QString toolTip(int z) const;
    // The tooltip of piece i.
    QString tipOf(int i) const;
    QString caption(int z) const;
    // While a test hides a cell's symbol, a reader hears the cell's place
    // ("Perioda 4, sloupec 8"), not its element; uncovered, the element again.
    void setConcealed(int z, bool concealed);
    bool isConcealed(int z) const;

    // Tooltips of all cells back to the Czech names.
    void resetTooltips();
    // The Czech name of cell z framed by two spaces ("  Železo  "); empty for anything but an element.
    static QString czechTooltip(int z, TableEdition edition = TableEdition::Y2001);

    // The cells' font as chosen (face, size at 100 %, bold, italic), and as shown at the zoom.
    void setCellFont(const ControlFont& font);
    const ControlFont& cellFont() const { return cellFont_; }
    QFont shownFont(int piece) const;
    // The text colour of the labels and captions.
    void setLabelColour(StoredColor colour);
    void setGroupSystem(GroupSystem system);

    // The pointer over the cells and over the controls that act like them.
    static constexpr Qt::CursorShape HandPointer = Qt::PointingHandCursor;
    // The hand over the cells, or the arrow (while the properties are shown).
    void setHandPointer(bool hand);
    Qt::CursorShape pointerOver(int piece) const;

    // --- the pieces --------------------------------------------------------
    int pieceCount() const { return int(pieces_.size()); }
    const Piece& piece(int i) const { return pieces_[std::size_t(i)]; }
    // What a reader says after the piece's name: for a cell its element
    // ("Železo, Fe, protonové číslo 26"), for a concealed cell that it is not
    // uncovered.
    QString accessibleDescription(int i) const;
    // A concealed cell's name: its period and column ("Perioda 4, sloupec 8";
    // "Perioda 6, lanthanoidy, sloupec 4" in the series rows).
    QString placeName(int i) const;
    // The piece of that name, -1 when there is none.
    int pieceNamed(const QString& name) const;
    int cellPiece(int z) const { return isCell(z) ? z - 1 : -1; }
    // The piece's place in the view's pixels at the zoom shown.
    QRect pieceRect(int i) const;
    // The topmost piece at `pos`, -1 over none.
    int pieceAt(QPoint pos) const;
    // Whether the piece reacts to clicks: the cells do.
    bool isPressable(int i) const { return piece(i).kind == PointerTarget::Kind::Cell; }

    // The current cell: the element looked up last (a click, an arrow, a
    // typed symbol), 0 before any. While the view has the focus, assistive
    // technology hears it as the focused object.
    int currentCell() const { return current_; }

    // Paints the pieces into `p`, in the view's coordinates at `options.zoom`:
    // the screen, and the saved and printed table, which render the view.
    void paint(QPainter& p, const PaintOptions& options) const;

signals:
    void cellClicked(int z);
    void cellDoubleClicked(int z);
    // The pointer moved over a piece (a cell, a label, a caption) or over none.
    void pointerMoved(PointerTarget target);
    void backgroundClicked();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

    void changeEvent(QEvent* e) override;

private:
    void setCurrentCell(int z);
    // The current cell's object to assistive technology: focused, and selected when it is.
    void announceCurrent();
    void announceSelection(int z);
    // What the painter holds between pieces, so that font and pen are set only when they change.
    struct PainterState;
    void paintPiece(QPainter& p, int i, const PaintOptions& options, PainterState& state) const;
    QRect rectAt(int i, double zoom) const;
    QFont fontAt(int i, double zoom) const;
    void update(int i);
    void announceCaption(int i);
    void announceConcealment(int i);
    void forgetAccessibleChildren();
    void showMarks();
    StoredColor shownBack(int i, bool steady = false) const;

    const Settings& settings_;
    const TableModel* model_ = nullptr;
    const CellStyler* styler_ = nullptr;
    int cellCount_ = 0;
    std::vector<Piece> pieces_;
    ControlFont cellFont_;
    TableEdition edition_;
    bool hand_ = true;
    // The piece a press began on (-1: the background), while a button is down.
    bool pressed_ = false;
    bool pressedLeft_ = false;
    int pressedPiece_ = -1;
    int current_ = 0;
    int announcedSelection_ = 0;

    friend class TableViewAccessible;
    friend class PieceAccessible;
    mutable std::vector<unsigned> accessibleIds_;
    // The pieces' fonts as built at a zoom: a handful, each built once.
    struct BuiltFont {
        ControlFont font;
        double zoom;
        QFont built;
    };
    mutable std::vector<BuiltFont> builtFonts_;
};

}  // namespace velora
