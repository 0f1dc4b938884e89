// The window's own key handlers: the character handler (find by symbol) and
// the key-release handler (arrow keys, formula entry).
#include "controls/label.h"
#include "controls/tableview.h"
#include "window/mainwindow.h"
#include "tablegeometry.h"

#include <QGuiApplication>
#include <optional>

namespace velora {

namespace {

// The arrow keys and their moves on the table; any other key moves nowhere.
std::optional<TableGeometry::Arrow> arrowOfKey(int key) {
    switch (key) {
        case Qt::Key_Left: return TableGeometry::Arrow::Left;
        case Qt::Key_Up: return TableGeometry::Arrow::Up;
        case Qt::Key_Right: return TableGeometry::Arrow::Right;
        case Qt::Key_Down: return TableGeometry::Arrow::Down;
        default: return std::nullopt;
    }
}

}  // namespace

void MainWindow::characterTyped(int c) {
    if (!currentTraits().typedSymbolsFind || model_->askedElement() != 0) return;
    // Alt with a letter is a menu's access key, not a typed character.
    if (QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier)) return;
    // Tab moves the focus between the controls; it types nothing.
    if (c == '\t') return;
    // Ctrl with a letter types its control character (Ctrl+C is 3), whatever
    // text the event carries.
    if (QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier) && QChar(c).isLetter() && c < 128)
        c &= 0x1F;
    if (c < 48 || c > 122) {
        typedSymbol_.clear();
        hidePanel();
    }
    if (c <= 64 || c > 122) return;
    if (typedSymbol_.size() == 2) {
        // A third letter starts a new search.
        typedSymbol_.clear();
        hidePanel();
    }
    const QChar ch(c);
    if (typedSymbol_.size() == 1)
        typedSymbol_ += ch.toLower();
    else
        typedSymbol_ = ch.toUpper();
    bool found = false;
    bool cleared = false;
    for (int i = 1; i <= elementCount(model_->edition()); ++i) {
        if (typedSymbol_ == elementSymbol(i, model_->edition())) {
            cellClicked(i);
            found = true;
        }
        if (!found && !cleared) {
            // Until a symbol matches, nothing shows as selected or lit.
            model_->setLitCells({});
            model_->setSelectedCell(0);
            if (Mode* m = current()) m->dropSelection();
            cleared = true;
        }
    }
    showPanel(QStringLiteral("Najít: ") + typedSymbol_);
}

void MainWindow::keyReleasedInWindow(int key, Qt::KeyboardModifiers mods) {
    // Tab and Shift+Tab belong to moving the focus.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return;
    if (currentTraits().arrowsMove) {
        if (const std::optional<TableGeometry::Arrow> arrow = arrowOfKey(key))
            if (const int target = TableGeometry::arrowMove(*arrow, model_->lastElement().protonNumber, model_->edition())) cellClicked(target);
        // With nothing looked up yet, any key shows ruthenium.
        if (model_->lastElement().protonNumber == 0) cellClicked(44);
    }
    if (Mode* m = current()) m->keyReleased(Qt::Key(key), mods);
}

}  // namespace velora
