#include "help/helpwindow.h"

#include "help/helpdocument.h"
#include "keys/keyrouter.h"
#include "zoom/zoom.h"

#include <QAction>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace velora {

const char* const HelpWindow::Source = "qrc:/help/napoveda.html";
const char* const HelpWindow::KeysAnchor = "klavesy";

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Nápověda"));
    // Nothing of it outlives its closing: the next opening starts afresh.
    setAttribute(Qt::WA_DeleteOnClose);

    browser_ = new QTextBrowser(this);
    presentAsDocument(browser_);  // before anything asks for its interface
    browser_->setObjectName(QStringLiteral("HelpText"));
    browser_->setAccessibleName(QStringLiteral("Text nápovědy"));
    browser_->setOpenExternalLinks(false);
    browser_->setSource(QUrl(QString::fromLatin1(Source)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // The keys scroll the text as soon as the window is up.
    browser_->setFocus();

    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] {
        swallowKeyRelease(Qt::Key_Escape);
        close();
    });

    basePoints_ = browser_->font().pointSizeF();
    // The text at the level the window's table is shown at, and at each new one.
    int percent = 100;
    if (auto* zoom = parent ? parent->findChild<Zoom*>(QString(), Qt::FindDirectChildrenOnly) : nullptr) {
        percent = zoom->level();
        connect(zoom, &Zoom::levelChanged, this, &HelpWindow::setLevel);
    }
    setLevel(percent);

    // Wide enough for the pictures and the key table (wider with larger
    // text), as tall as the screen allows.
    QSize size = QSize(660, 620) * std::max(1.0, 0.5 + percent / 200.0);
    if (const QScreen* s = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(s->availableGeometry().size() * 9 / 10);
    resize(size);
}

void HelpWindow::setLevel(int percent) {
    if (basePoints_ <= 0) return;
    QFont f = browser_->font();
    f.setPointSizeF(basePoints_ * percent / 100.0);
    browser_->setFont(f);
}

HelpWindow* HelpWindow::showFor(QWidget* owner) {
    QWidget* top = owner->window();
    auto* help = top->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help) {
        help = new HelpWindow(top);
        // Beside the table where the screen has room, else over it.
        QRect r(QPoint(), help->size());
        r.moveCenter(top->frameGeometry().center());
        if (const QScreen* s = top->screen()) {
            const QRect avail = s->availableGeometry();
            const QRect beside = r.translated(top->frameGeometry().right() + 8 - r.left(), 0);
            if (avail.contains(beside)) r = beside;
            r.moveTop(std::clamp(r.top(), avail.top(), std::max(avail.top(), avail.bottom() - r.height())));
            r.moveLeft(std::clamp(r.left(), avail.left(), std::max(avail.left(), avail.right() - r.width())));
        }
        help->move(r.topLeft());
    }
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

void HelpWindow::connectItems(QWidget* window, QAction* help, QAction* keys) {
    QObject::connect(help, &QAction::triggered, window, [window] {
        // The release of F1 would reach the table, which takes a key release as a move.
        swallowKeyRelease(Qt::Key_F1);
        showFor(window);
    });
    QObject::connect(keys, &QAction::triggered, window, [window] {
        HelpWindow* help = showFor(window);
        help->browser()->scrollToAnchor(QString::fromLatin1(KeysAnchor));
        // Once more when a window just made has laid its text out at its size.
        QTimer::singleShot(0, help, [help] { help->browser()->scrollToAnchor(QString::fromLatin1(KeysAnchor)); });
    });
}

}  // namespace velora
