// The window's own key handlers: the character handler (find by symbol) and
// the key-release handler (arrow keys, formula entry).
#include "controls/label.h"
#include "window/keyboard.h"
#include "window/mainwindow.h"

#include <QGuiApplication>

namespace velora {

// Where an arrow key moves from proton number p; 0 for no move. The rows of
// one key are tried from the top, and at most one of them fires.
int arrowTarget(int code, int p) {
    switch (code) {
        case Qt::Key_Up:
            if (p == 3) return 1;
            if (p >= 10 && p <= 20) return p - 8;
            if (p >= 31 && p <= 57) return p - 18;
            if (p >= 72) return p - 32;
            return 0;
        case Qt::Key_Down:
            if (p >= 40 && p <= 77) return p + 32;
            if (p >= 13 && p <= 39) return p + 18;
            if (p >= 2 && p <= 12) return p + 8;
            if (p == 1) return 3;
            return 0;
        case Qt::Key_Right: return p < PocetPrvku ? p + 1 : 0;
        case Qt::Key_Left: return p > 1 ? p - 1 : 0;
        default: return 0;
    }
}

void MainWindow::Form_KeyPress(int c) {
    if (isCurrent(Stav::Mr) || T != 0) return;
    // Alt with a letter is a menu's access key, not a typed character.
    if (QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier)) return;
    // Tab moves the focus between the controls; it types nothing.
    if (c == '\t') return;
    // Ctrl with a letter types its control character (Ctrl+C is 3), whatever
    // text the event carries.
    if (QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier) && QChar(c).isLetter() && c < 128)
        c &= 0x1F;
    if (c < 48 || c > 122) {
        strBuff.clear();
        hidePanel();
    }
    if (c <= 64 || c > 122) return;
    if (strBuff.size() == 2) {
        // A third letter starts a new search.
        strBuff.clear();
        hidePanel();
    }
    const QChar ch(c);
    if (strBuff.size() == 1)
        strBuff += ch.toLower();
    else
        strBuff = ch.toUpper();
    bool found = false;
    bool cleared = false;
    for (int i = 1; i <= PocetPrvku; ++i) {
        if (strBuff == Z[i]->caption()) {
            ZClick(i);
            found = true;
        }
        if (!found && !cleared) {
            // Until a symbol matches, selected and lit cells lose their colour.
            for (int j = 1; j <= PocetPrvku; ++j) {
                const Barva b = Z[j]->backColor();
                if (b == nast.BgrA || b == nast.BgrT) Z[j]->setBackColor(nast.BgrS);
            }
            cleared = true;
        }
    }
    showPanel(QStringLiteral("Najít: ") + strBuff);
}

void MainWindow::Form_KeyUp(int key, Qt::KeyboardModifiers mods) {
    // Tab and Shift+Tab belong to moving the focus.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return;
    if (isCurrent(Stav::Nazvy) || isCurrent(Stav::Eln)) {
        if (const int target = arrowTarget(key, ProtonC)) ZClick(target);
        // With nothing looked up yet, any key shows ruthenium.
        if (ProtonC == 0) ZClick(44);
    }
    if (Mode* m = current()) m->keyReleased(Qt::Key(key), mods);
}

}  // namespace velora
