#include "groupsystems.h"

#include <array>

namespace velora {

QString groupCaption(GroupSystem system, int g) {
    if (g < 1 || g > GroupCount) return {};
    if (system == GroupSystem::Iupac) return QString::number(g);
    // Group VIII spans columns 8 to 10; its outer columns show a dash pair.
    static constexpr std::array<const char*, GroupCount> kCas = {
        "IA", "IIA", "IIIB", "IVB", "VB", "VIB", "VIIB", "\u2013\u2013", "VIIIB",
        "\u2013\u2013", "IB", "IIB", "IIIA", "IVA", "VA", "VIA", "VIIA", "VIIIA"};
    QString caption = QString::fromUtf8(kCas[std::size_t(g - 1)]);
    if (system == GroupSystem::AsDesigned) return (g == 8 || g == 10) ? QString() : caption;
    if (system == GroupSystem::OldIupac && ((g >= 3 && g <= 10) || g >= 13)) {
        // A and B exchange places on the transition groups and the main groups 13..18.
        if (caption.endsWith(QLatin1Char('A')))
            caption.back() = QLatin1Char('B');
        else if (caption.endsWith(QLatin1Char('B')))
            caption.back() = QLatin1Char('A');
    }
    return caption;
}

QString storedGroupSystemName(GroupSystem system) {
    switch (system) {
        case GroupSystem::Cas: return QStringLiteral("CAS");
        case GroupSystem::Iupac: return QStringLiteral("IUPAC");
        case GroupSystem::OldIupac: return QStringLiteral("IUPAC_old");
        case GroupSystem::AsDesigned: break;
    }
    return {};
}

}  // namespace velora
