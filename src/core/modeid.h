// The modes of the main window, and the names the settings file stores for
// the mode to enter at start-up.
#pragma once

#include <QString>

namespace velora {

enum class ModeId { Names, Configuration, Oxidation, Mr, Properties, Trends, PositionTest, TruthTest };
// The last mode is the last enumerator.
inline constexpr int ModeCount = int(ModeId::TruthTest) + 1;

// The stored name of a mode: "Nazvy", "Eln", "OxCisla", "Mr", "Vlastnosti",
// "Trendy", "Test Pozice", "Test ČT".
inline QString storedModeName(ModeId mode) {
    switch (mode) {
        case ModeId::Names: return QStringLiteral("Nazvy");
        case ModeId::Configuration: return QStringLiteral("Eln");
        case ModeId::Oxidation: return QStringLiteral("OxCisla");
        case ModeId::Mr: return QStringLiteral("Mr");
        case ModeId::Properties: return QStringLiteral("Vlastnosti");
        case ModeId::Trends: return QStringLiteral("Trendy");
        case ModeId::PositionTest: return QStringLiteral("Test Pozice");
        case ModeId::TruthTest: return QStringLiteral("Test ČT");
    }
    return {};
}

}  // namespace velora
