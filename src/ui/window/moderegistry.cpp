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

// One row per mode, in the order of ModeId.
constexpr std::array<Factory, ModeCount> kModes = {
    make<NamesMode>,          // ModeId::Names
    make<ConfigurationMode>,  // ModeId::Configuration
    make<OxidationMode>,      // ModeId::Oxidation
    make<MrMode>,             // ModeId::Mr
    make<PropertiesMode>,     // ModeId::Properties
    make<PositionTestMode>,   // ModeId::PositionTest
    make<TruthTestMode>,      // ModeId::TruthTest
};

// Each entry tests the other modes in its own order, by the control only
// that mode shows (indicator) or by its disabled item; all tests agree,
// since at most one mode is current.
struct LeaveStep {
    ModeId mode;
    bool byIndicator;
};
using S = ModeId;
constexpr std::array<std::array<LeaveStep, 6>, ModeCount> kLeaveOrder = {{
    /* Names */ {{{S::PositionTest, true}, {S::Mr, true}, {S::Configuration, true}, {S::TruthTest, true},
                  {S::Properties, false}, {S::Oxidation, false}}},
    /* Configuration */ {{{S::PositionTest, true}, {S::Mr, true}, {S::Names, true}, {S::TruthTest, true},
                {S::Oxidation, false}, {S::Properties, false}}},
    /* Oxidation */ {{{S::TruthTest, false}, {S::PositionTest, false}, {S::Names, false}, {S::Configuration, false},
                    {S::Mr, false}, {S::Properties, false}}},
    /* Mr */ {{{S::PositionTest, true}, {S::Names, true}, {S::Configuration, true}, {S::TruthTest, true},
               {S::Oxidation, false}, {S::Properties, false}}},
    /* Properties */ {{{S::TruthTest, false}, {S::PositionTest, false}, {S::Names, false}, {S::Configuration, false},
                       {S::Mr, false}, {S::Oxidation, false}}},
    /* PositionTest */ {{{S::Names, true}, {S::Configuration, true}, {S::Mr, true}, {S::TruthTest, true},
                       {S::Oxidation, false}, {S::Properties, false}}},
    /* TruthTest */ {{{S::Names, true}, {S::Configuration, true}, {S::Mr, true}, {S::PositionTest, true},
                   {S::Oxidation, false}, {S::Properties, false}}},
}};

}  // namespace

ModeRegistry::ModeRegistry(ModeHost& host, std::function<void(Mode&)> prepare)
    : host_(host), prepare_(std::move(prepare)) {}

Mode& ModeRegistry::ensure(ModeId id) {
    Mode*& m = modes_[std::size_t(id)];
    if (!m) {
        m = kModes[std::size_t(id)](host_);
        if (prepare_) prepare_(*m);
    }
    return *m;
}

Mode* ModeRegistry::current() const {
    for (int s = 0; s < ModeCount; ++s)
        if (host_.isCurrent(ModeId(s))) return modes_[std::size_t(s)];
    return nullptr;
}

void ModeRegistry::leaveFor(ModeId id) {
    for (const LeaveStep& step : kLeaveOrder[std::size_t(id)]) {
        Mode* m = mode(step.mode);
        if (!m) continue;
        if (step.byIndicator ? m->indicatorVisible() : m->isCurrent()) m->leave();
    }
}

void ModeRegistry::forEachBuilt(const std::function<void(Mode&)>& f) const {
    for (Mode* m : modes_)
        if (m) f(*m);
}

}  // namespace velora
