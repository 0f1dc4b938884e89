#include "window/menus.h"

#include "window/viewmenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

#include <algorithm>

namespace velora {

namespace {

// The application's style with a narrower gap between the bar's items, so
// that all ten stand on one line of the window's width at every zoom.
class CompactBarStyle : public QProxyStyle {
public:
    CompactBarStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        const int base = QProxyStyle::pixelMetric(m, o, w);
        return m == PM_MenuBarItemSpacing ? std::min(base, 1) : base;
    }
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
    auto mode = [this](ModeId s, QAction* a) { modes_[int(s)] = a; };
    mode(ModeId::Names, named(bar->addAction(QStringLiteral("&Názvy prvků")), "mnuNazvy"));
    mode(ModeId::Configuration, named(bar->addAction(QStringLiteral("&Elektronová konfigurace")), "mnuEln"));
    mode(ModeId::Oxidation, named(bar->addAction(QStringLiteral("&Ox. čísla")), "mnuOx"));
    mode(ModeId::Mr, named(bar->addAction(QStringLiteral("&Mr")), "mnuMr"));
    mode(ModeId::Properties, named(bar->addAction(QStringLiteral("&Vlastnosti")), "mnuVl"));
    QMenu* test = named(bar->addMenu(QStringLiteral("&Test")), "mnuTest");
    mode(ModeId::PositionTest, named(test->addAction(QStringLiteral("umístění v tabulce")), "mnuPoz"));
    mode(ModeId::TruthTest, named(test->addAction(QStringLiteral("hodina pravdy (ČT)")), "mnuCT"));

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

    about_ = named(bar->addAction(QStringLiteral("O &autorovi")), "mnuAutor");
    view_ = velora::viewMenu(bar, about_);  // "Zobrazení" just before "O autorovi"

    // The access keys of the bar's other items are N, E, O, M, V, T, S, Z and A.
    QMenu* help = named(bar->addMenu(QStringLiteral("Nápově&da")), "mnuNapoveda");
    help_ = named(help->addAction(QStringLiteral("&Nápověda")), "mnuNapovedaText");
    help_->setShortcut(QKeySequence(Qt::Key_F1));
    find_ = named(help->addAction(QStringLiteral("Na&jít prvek…")), "mnuNajit");
    find_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    keys_ = named(help->addAction(QStringLiteral("&Klávesové zkratky")), "mnuKlavesy");
    bar->window()->addActions({help_, find_, keys_});
}

QAction* Menus::modeItem(ModeId mode) const {
    const int i = int(mode);
    return i >= 0 && i < ModeCount ? modes_[i] : nullptr;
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
