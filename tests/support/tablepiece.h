// A piece of the table view (a cell, a period or group label, a series
// caption) as a test reaches it: what it shows, through the view's
// interface, and real mouse events at its place in the view.
#pragma once

#include "table/tableview.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>

namespace velora::test {

struct TablePiece {
    TableView* view = nullptr;
    int index = -1;

    // Reached as a control was: cell(w, 26)->backColor().
    const TablePiece* operator->() const { return this; }
    const TableView::Piece& piece() const { return view->piece(index); }
    int number() const { return piece().number; }
    // The background shown, a selected or lit cell's mark included.
    StoredColor backColor() const { return index < view->cellCount() ? view->colour(number()) : piece().back; }
    bool isCellPiece() const { return index < view->cellCount(); }
    StoredColor foreColor() const { return isCellPiece() ? view->foreColor(number()) : piece().fore; }
    bool border() const { return isCellPiece() ? view->border(number()) : piece().border; }
    QString caption() const { return piece().caption; }
    QString toolTip() const { return view->tipOf(index); }
    void setToolTip(const QString& tip) const { view->setToolTip(number(), tip); }
    QFont font() const { return view->shownFont(index); }
    // The place in the client area, as the view lies at its top left.
    QRect geometry() const { return view->pieceRect(index).translated(view->pos()); }
    QRect rect() const { return QRect(QPoint(0, 0), view->pieceRect(index).size()); }
    int width() const { return rect().width(); }
    int height() const { return rect().height(); }
    bool isVisible() const { return view->isVisible(); }
    bool isHidden() const { return view->isHidden(); }
    QCursor cursor() const { return QCursor(view->pointerOver(index)); }
    // A point of the piece (its own coordinates; the centre by default) in the view's.
    QPoint inView(QPoint at = QPoint(-1, -1)) const {
        const QRect r = view->pieceRect(index);
        return at.x() < 0 ? r.center() : r.topLeft() + at;
    }
    QPoint mapToGlobal(QPoint at) const { return view->mapToGlobal(inView(at)); }
    // Its object for assistive technology.
    QAccessibleInterface* accessible() const {
        QAccessibleInterface* v = QAccessible::queryAccessibleInterface(view);
        return v ? v->child(index) : nullptr;
    }
};

inline QPoint centre(const TablePiece& p) { return p.rect().center(); }

// Moves the pointer onto a piece so that the view gets a real mouse-move event there.
inline void hover(const TablePiece& p, QPoint at = QPoint(-1, -1)) {
    const QPoint pos = p.inView(at);
    QTest::mouseMove(p.view, pos);
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), p.view->mapToGlobal(QPointF(pos)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(p.view, &e);
}

}  // namespace velora::test

// Clicks on a piece land on the view at the piece's place.
namespace QTest {
inline void mouseClick(const velora::test::TablePiece& p, Qt::MouseButton b, Qt::KeyboardModifiers m = {},
                       QPoint at = QPoint(-1, -1), int delay = -1) {
    QTest::mouseClick(p.view, b, m, p.inView(at.isNull() ? QPoint(-1, -1) : at), delay);
}
inline void mouseDClick(const velora::test::TablePiece& p, Qt::MouseButton b, Qt::KeyboardModifiers m = {},
                        QPoint at = QPoint(-1, -1), int delay = -1) {
    QTest::mouseDClick(p.view, b, m, p.inView(at.isNull() ? QPoint(-1, -1) : at), delay);
}
inline void mousePress(const velora::test::TablePiece& p, Qt::MouseButton b, Qt::KeyboardModifiers m = {},
                       QPoint at = QPoint(-1, -1), int delay = -1) {
    QTest::mousePress(p.view, b, m, p.inView(at.isNull() ? QPoint(-1, -1) : at), delay);
}
inline void mouseRelease(const velora::test::TablePiece& p, Qt::MouseButton b, Qt::KeyboardModifiers m = {},
                         QPoint at = QPoint(-1, -1), int delay = -1) {
    QTest::mouseRelease(p.view, b, m, p.inView(at.isNull() ? QPoint(-1, -1) : at), delay);
}
inline void mouseMove(const velora::test::TablePiece& p, QPoint at = QPoint(-1, -1), int delay = -1) {
    QTest::mouseMove(p.view, p.inView(at.isNull() ? QPoint(-1, -1) : at), delay);
}
}  // namespace QTest
