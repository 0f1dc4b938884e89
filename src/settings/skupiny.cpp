/*
 * Gives the caption of a group in a chosen labelling system, taken from one table and altered
 * where a system differs, and the name of the system itself.
 */
#include "settings/skupiny.h"

namespace velora {

QString popisSkupiny(Skupiny s, int i) {
    if (i < 1 || i > 18) return {};
    if (s == Skupiny::IUPAC) return QString::number(i);
    static const char* const cas[18] = {"IA",    "IIA", "IIIB", "IVB",  "VB",  "VIB",  "VIIB", "\u2013\u2013", "VIIIB",
                                        "\u2013\u2013", "IB",  "IIB",  "IIIA", "IVA", "VA",   "VIA",  "VIIA", "VIIIA"};
    QString c = QString::fromUtf8(cas[i - 1]);
    if (s == Skupiny::Navrh) return (i == 8 || i == 10) ? QString() : c;
    // Groups 1, 2, 11 and 12 keep their captions. Group 3 turns from IIIB into IIIA and 13 from
    // IIIA into IIIB; the dashes of 8 and 10 end in neither letter and stay.
    if (s == Skupiny::IUPAC_old && ((i >= 3 && i <= 10) || i >= 13)) {
        // A and B exchange places on the transition groups and the main groups 13..18.
        if (c.endsWith(QLatin1Char('A')))
            c.back() = QLatin1Char('B');
        else if (c.endsWith(QLatin1Char('B')))
            c.back() = QLatin1Char('A');
    }
    return c;
}

QString jmenoSkupin(Skupiny s) {
    switch (s) {
        case Skupiny::CAS: return QStringLiteral("CAS");
        case Skupiny::IUPAC: return QStringLiteral("IUPAC");
        case Skupiny::IUPAC_old: return QStringLiteral("IUPAC_old");
        default: return {};
    }
}

}  // namespace velora
