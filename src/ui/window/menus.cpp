#include "window/menus.h"

#include "window/moderegistry.h"
#include "keys/standardkeys.h"
#include "controls/viewmenu.h"
#include "controls/style.h"

#include <QAction>
#include <QApplication>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>

#include <algorithm>

namespace velora {

namespace {

// The application's style with a narrower gap between the bar's items, so
// that all eleven stand on one line of the window's width at every zoom.
class CompactBarStyle : public QProxyStyle {
public:
    CompactBarStyle() : QProxyStyle(newApplicationStyle()) {}

    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        const int base = QProxyStyle::pixelMetric(m, o, w);
        return m == PM_MenuBarItemSpacing ? std::min(base, 1) : base;
    }
    // Items a little narrower than the style pads them, so that eleven fit.
    QSize sizeFromContents(ContentsType t, const QStyleOption* o, const QSize& s, const QWidget* w) const override {
        QSize size = QProxyStyle::sizeFromContents(t, o, s, w);
        if (t == CT_MenuBarItem) size.rwidth() -= std::min(size.width() - s.width(), TrimPx);
        return size;
    }

private:
    static constexpr int TrimPx = 4;
};

QStyle* compactBarStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new CompactBarStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

template <class T>
T* named(T* item, const char* name) {
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

}  // namespace

Menus::Menus(QMenuBar* bar) : QObject(bar) {
    bar->setStyle(compactBarStyle());
    // The mode items, in the order of ModeId; the tests in their own menu.
    modeGroup_ = new QActionGroup(this);
    modeGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    QMenu* test = nullptr;
    for (int s = 0; s < ModeCount; ++s) {
        const ModeRow row = modeRow(ModeId(s));
        if (row.traits.test && !test) test = named(bar->addMenu(QStringLiteral("&Test")), "mnuTest");
        const QString caption = QString::fromUtf8(row.caption);
        if (!row.traits.choices.empty()) {
            // A menu of the mode's own: its choices enter it, so the menu itself is no mode item.
            QMenu* own = named(bar->addMenu(caption), row.objectName);
            auto* choices = new QActionGroup(own);
            for (const ModeMenuItem& c : row.traits.choices) {
                QAction* a = named(own->addAction(QString::fromUtf8(c.caption)), c.objectName);
                a->setCheckable(true);
                choices->addAction(a);
                choices_[s].append(a);
            }
            own->addSeparator();
            for (const ModeMenuItem& c : row.traits.commands)
                commands_[s].append(named(own->addAction(QString::fromUtf8(c.caption)), c.objectName));
            modes_[s] = own->menuAction();
            continue;
        }
        QAction* a = named(row.traits.test ? test->addAction(caption) : bar->addAction(caption), row.objectName);
        a->setCheckable(true);
        modeGroup_->addAction(a);
        modes_[s] = a;
        if (row.traits.test) testItems_.append(a);
    }

    QMenu* options = named(bar->addMenu(QStringLiteral("Na&stavení")), "mnuOptions");
    font_ = named(options->addAction(QStringLiteral("Písmo")), "mnuPismo");
    colours_ = named(options->addMenu(QStringLiteral("Barvy")), "mnuBarvy0");
    static const std::pair<const char*, const char*> colours[6] = {
        {"Políčko pozadí", "mnuBarvyBgr"}, {"Políčko po kliknutí", "mnuBarvyClick"},
        {"Políčko průběžně", "mnuBarvyTemp"}, {"Pozadí", "mnuBarvy"},
        {"Písmo značky", "mnuBarvaZn"},      {"Písmo ostatní", "mnuBarvaP"},
    };
    for (int c = 0; c < 6; ++c)
        colourItems_[c] = named(colours_->addAction(QString::fromUtf8(colours[c].first)), colours[c].second);
    testLog_ = named(options->addAction(QStringLiteral("&Log testu")), "mnuLog");
    testLog_->setCheckable(true);
    testLog_->setChecked(true);  // as designed; the defaults take the mark off
    clearLog_ = named(options->addAction(QStringLiteral("&Vymazat log")), "mnuLogClear");
    QMenu* groups = named(options->addMenu(QStringLiteral("O&značení skupin")), "mnuGr");
    iupac_ = named(groups->addAction(QStringLiteral("IUPAC")), "mnuIUPAC");
    iupacOld_ = named(groups->addAction(QStringLiteral("IUPAC starý")), "mnuIUPAC_old");
    cas_ = named(groups->addAction(QStringLiteral("CAS")), "mnuCAS");
    for (QAction* a : {iupac_, iupacOld_, cas_}) a->setCheckable(true);
    edition_ = named(options->addMenu(QStringLiteral("&Tabulka")), "mnuTabulka");
    auto* editions = new QActionGroup(this);
    y2001_ = named(edition_->addAction(QStringLiteral("&2001 (109 prvků)")), "mnuTabulka2001");
    current_ = named(edition_->addAction(QStringLiteral("&Současná (118 prvků, IUPAC 2021)")), "mnuTabulka2021");
    for (QAction* a : {y2001_, current_}) {
        a->setCheckable(true);
        editions->addAction(a);
    }
    y2001_->setChecked(true);

    about_ = named(bar->addAction(QStringLiteral("O &autorovi")), "mnuAutor");
    view_ = velora::viewMenu(bar, about_);  // "Zobrazení" just before "O autorovi"

    // The access keys of the bar's other items are N, E, O, M, V, R, T, S, Z and A.
    QMenu* help = named(bar->addMenu(QStringLiteral("Nápově&da")), "mnuNapoveda");
    help_ = named(help->addAction(QStringLiteral("&Nápověda")), "mnuNapovedaText");
    help_->setShortcuts(withStandardKeys({QKeySequence(Qt::Key_F1)}, QKeySequence::HelpContents));
    find_ = named(help->addAction(QStringLiteral("Na&jít prvek…")), "mnuNajit");
    find_->setShortcuts(withStandardKeys({QKeySequence(Qt::CTRL | Qt::Key_F)}, QKeySequence::Find));
    keys_ = named(help->addAction(QStringLiteral("&Klávesové zkratky")), "mnuKlavesy");
    bar->window()->addActions({help_, find_, keys_});
}

QAction* Menus::modeItem(ModeId mode) const {
    const int i = int(mode);
    return i >= 0 && i < ModeCount ? modes_[i] : nullptr;
}

void Menus::showCurrentMode(std::optional<ModeId> current) {
    for (int s = 0; s < ModeCount; ++s) {
        if (!choices_[s].isEmpty()) continue;  // showChoice
        modes_[s]->setChecked(current == ModeId(s));
        // The current mode cannot be chosen again.
        modes_[s]->setEnabled(current != ModeId(s));
    }
}

void Menus::showChoice(ModeId mode, int choice) {
    const QList<QAction*>& items = choices_[int(mode)];
    for (int i = 0; i < items.size(); ++i) {
        items[i]->setChecked(i == choice);
        // The choice shown cannot be chosen again.
        items[i]->setEnabled(i != choice);
    }
}

void Menus::showEdition(TableEdition e) {
    y2001_->setChecked(e == TableEdition::Y2001);
    current_->setChecked(e == TableEdition::Current);
}

QAction* Menus::groupSystemItem(GroupSystem s) const {
    switch (s) {
        case GroupSystem::Iupac: return iupac_;
        case GroupSystem::OldIupac: return iupacOld_;
        case GroupSystem::Cas: return cas_;
        default: return nullptr;
    }
}

}  // namespace velora
