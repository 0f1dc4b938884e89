/*
 * Looks the menu up by object name among the bar's own children and makes it, with the bar as
 * parent, only when none is found.
 */
#include "controls/viewmenu.h"

#include <QMenu>
#include <QMenuBar>

namespace velora {

QMenu* viewMenu(QMenuBar* bar, QAction* before) {
    const QString name = QStringLiteral("mnuZobrazeni");
    if (auto* m = bar->findChild<QMenu*>(name, Qt::FindDirectChildrenOnly)) return m;
    auto* m = new QMenu(QStringLiteral("&Zobrazení"), bar);
    m->setObjectName(name);
    if (before)
        bar->insertMenu(before, m);
    else
        bar->addMenu(m);
    return m;
}

}  // namespace velora
