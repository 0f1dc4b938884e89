#include "window/menus.h"

#include "window/viewmenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace velora {

namespace {

template <class T>
T* named(T* item, const char* name) {
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

}  // namespace

Menus::Menus(QMenuBar* bar) : QObject(bar) {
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
