#include "window/moderegistry.h"

#include "modes/configurationmode.h"
#include "modes/modehost.h"
#include "modes/mrmode.h"
#include "modes/namesmode.h"
#include "modes/oxidationmode.h"
#include "modes/positiontestmode.h"
#include "modes/propertiesmode.h"
#include "modes/trendsmode.h"
#include "modes/truthtestmode.h"
#include "tablemodel.h"

namespace velora {

namespace {

// The trends' choices, in the order of TrendProperty, with their stored names.
constexpr ModeMenuItem TrendChoices[] = {
    {"Elektronegativita", "mnuTrendEln", "Elektronegativita"},
    {"Atomový poloměr", "mnuTrendPolomer", "Polomer"},
    {"První ionizační energie", "mnuTrendIonizace", "Ionizace"},
    {"Elektronová afinita", "mnuTrendAfinita", "Afinita"},
    {"Teplota tání", "mnuTrendTani", "Tani"},
    {"Teplota varu", "mnuTrendVar", "Var"},
    {"Hustota", "mnuTrendHustota", "Hustota"},
    {"Rok objevu", "mnuTrendObjev", "Objev"},
};
constexpr ModeMenuItem TrendCommands[] = {{"Graf…", "mnuTrendGraf"}, {"Uložit data…", "mnuTrendData"}};

template <class M>
Mode* make(ModeHost& host) {
    return new M(host);
}

}  // namespace

ModeRow modeRow(ModeId id) {
    switch (id) {
        case ModeId::Names:
            return {make<NamesMode>, "&Názvy prvků", "mnuNazvy",
                    {.hoverLights = true, .seriesBlink = SeriesBlink::Always, .arrowsMove = true,
                     .unlightsOwnControls = true, .builtAtStart = true,
                     .findKeepsClear = {QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3"),
                                        QStringLiteral("Text4"), QStringLiteral("Text5"), QStringLiteral("Text6"),
                                        QStringLiteral("Text7")}}};
        case ModeId::Configuration:
            return {make<ConfigurationMode>, "&Elektronová konfigurace", "mnuEln",
                    {.hoverLights = true, .seriesBlink = SeriesBlink::Always, .arrowsMove = true}};
        case ModeId::Oxidation:
            return {make<OxidationMode>, "&Ox. čísla", "mnuOx",
                    {.hoverLights = true, .seriesBlink = SeriesBlink::OverPlainCell}};
        case ModeId::Mr:
            return {make<MrMode>, "&Mr", "mnuMr",
                    {.typedSymbolsFind = false, .unlightsOwnControls = true, .panelKeepsItsText = true,
                     .findKeepsClear = {QStringLiteral("Vzorec")}}};
        case ModeId::Properties:
            return {make<PropertiesMode>, "&Vlastnosti", "mnuVl",
                    {.handPointer = false, .cellBackgroundChoosable = false}};
        case ModeId::Trends:
            return {make<TrendsMode>, "T&rendy", "mnuTrendy",
                    {.hoverLights = true, .cellBackgroundChoosable = false, .lightsColouredCells = true,
                     .choices = TrendChoices,
                     .commands = TrendCommands}};
        case ModeId::PositionTest: return {make<PositionTestMode>, "umístění v tabulce", "mnuPoz", {.test = true}};
        case ModeId::TruthTest: return {make<TruthTestMode>, "hodina pravdy (ČT)", "mnuCT", {.test = true}};
    }
    Q_UNREACHABLE();
}

ModeTraits traitsOf(std::optional<ModeId> id) { return id ? modeRow(*id).traits : ModeTraits{}; }

ModeRegistry::ModeRegistry(ModeHost& host, const TableModel& model, std::function<void(Mode&)> prepare)
    : host_(host), model_(model), prepare_(std::move(prepare)) {}

Mode& ModeRegistry::ensure(ModeId id) {
    Mode*& m = modes_[std::size_t(id)];
    if (!m) {
        m = modeRow(id).make(host_);
        if (prepare_) prepare_(*m);
    }
    return *m;
}

Mode* ModeRegistry::current() const {
    const std::optional<ModeId> id = model_.currentMode();
    return id ? mode(*id) : nullptr;
}

void ModeRegistry::forEachBuilt(const std::function<void(Mode&)>& f) const {
    for (Mode* m : modes_)
        if (m) f(*m);
}

}  // namespace velora
