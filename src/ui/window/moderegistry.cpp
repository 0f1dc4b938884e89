#include "window/moderegistry.h"

#include "modes/configurationmode.h"
#include "modes/modehost.h"
#include "modes/mrmode.h"
#include "modes/namesmode.h"
#include "modes/oxidationmode.h"
#include "modes/positiontestmode.h"
#include "modes/propertiesmode.h"
#include "modes/truthtestmode.h"

#include <QAction>

namespace velora {

namespace {

using Factory = Mode* (*)(ModeHost&);

template <class M>
Mode* make(ModeHost& host) {
    return new M(host);
}

// One row per mode, in the order of Stav.
constexpr std::array<Factory, PocetStavu> kModes = {
    make<NamesMode>,          // Stav::Nazvy
    make<ConfigurationMode>,  // Stav::Eln
    make<OxidationMode>,      // Stav::OxCisla
    make<MrMode>,             // Stav::Mr
    make<PropertiesMode>,     // Stav::Vlastnosti
    make<PositionTestMode>,   // Stav::TestPozice
    make<TruthTestMode>,      // Stav::TestCT
};

// Each entry tests the other modes in its own order, by the control only
// that mode shows (indicator) or by its disabled item; all tests agree,
// since at most one mode is current.
struct LeaveStep {
    Stav mode;
    bool byIndicator;
};
using S = Stav;
constexpr std::array<std::array<LeaveStep, 6>, PocetStavu> kLeaveOrder = {{
    /* Nazvy */ {{{S::TestPozice, true}, {S::Mr, true}, {S::Eln, true}, {S::TestCT, true},
                  {S::Vlastnosti, false}, {S::OxCisla, false}}},
    /* Eln */ {{{S::TestPozice, true}, {S::Mr, true}, {S::Nazvy, true}, {S::TestCT, true},
                {S::OxCisla, false}, {S::Vlastnosti, false}}},
    /* OxCisla */ {{{S::TestCT, false}, {S::TestPozice, false}, {S::Nazvy, false}, {S::Eln, false},
                    {S::Mr, false}, {S::Vlastnosti, false}}},
    /* Mr */ {{{S::TestPozice, true}, {S::Nazvy, true}, {S::Eln, true}, {S::TestCT, true},
               {S::OxCisla, false}, {S::Vlastnosti, false}}},
    /* Vlastnosti */ {{{S::TestCT, false}, {S::TestPozice, false}, {S::Nazvy, false}, {S::Eln, false},
                       {S::Mr, false}, {S::OxCisla, false}}},
    /* TestPozice */ {{{S::Nazvy, true}, {S::Eln, true}, {S::Mr, true}, {S::TestCT, true},
                       {S::OxCisla, false}, {S::Vlastnosti, false}}},
    /* TestCT */ {{{S::Nazvy, true}, {S::Eln, true}, {S::Mr, true}, {S::TestPozice, true},
                   {S::OxCisla, false}, {S::Vlastnosti, false}}},
}};

}  // namespace

ModeRegistry::ModeRegistry(ModeHost& host, std::function<void(Mode&)> prepare)
    : host_(host), prepare_(std::move(prepare)) {}

Mode& ModeRegistry::ensure(Stav id) {
    Mode*& m = modes_[std::size_t(id)];
    if (!m) {
        m = kModes[std::size_t(id)](host_);
        if (prepare_) prepare_(*m);
    }
    return *m;
}

Mode* ModeRegistry::current() const {
    for (int s = 0; s < PocetStavu; ++s)
        if (host_.isCurrent(Stav(s))) return modes_[std::size_t(s)];
    return nullptr;
}

void ModeRegistry::leaveFor(Stav id) {
    for (const LeaveStep& step : kLeaveOrder[std::size_t(id)]) {
        Mode* m = mode(step.mode);
        if (!m) continue;
        if (step.byIndicator ? m->indicatorVisible() : m->isCurrent()) m->konec();
    }
}

void ModeRegistry::forEachBuilt(const std::function<void(Mode&)>& f) const {
    for (Mode* m : modes_)
        if (m) f(*m);
}

}  // namespace velora
