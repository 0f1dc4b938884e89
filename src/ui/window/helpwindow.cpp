#include "window/helpwindow.h"
#include "window/standardkeys.h"

#include "window/keyrelease.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

namespace velora {

const char* const HelpWindow::Source = "qrc:/help/napoveda.html";

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Nápověda"));
    // Nothing of it outlives its closing: the next opening starts afresh.
    setAttribute(Qt::WA_DeleteOnClose);

    browser_ = new QTextBrowser(this);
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

    // Wide enough for the pictures and the key table, as tall as the screen allows.
    QSize size(660, 620);
    if (const QScreen* s = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(s->availableGeometry().size() * 9 / 10);
    resize(size);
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

void HelpWindow::addShortcut(QWidget* window) {
    auto* f1 = new QShortcut(window);
    f1->setKeys(withStandardKeys({QKeySequence(Qt::Key_F1)}, QKeySequence::HelpContents));
    QObject::connect(f1, &QShortcut::activated, window, [window] {
        // Its release would reach the table, which takes a key release as a move.
        swallowKeyRelease(Qt::Key_F1);
        showFor(window);
    });
}

}  // namespace velora
