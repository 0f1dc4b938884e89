// How the modes write an element's numbers: at most 15 (mass, a double) or
// 7 (electronegativity, a single) significant digits, no trailing zeros,
// the locale's decimal separator and no group separator. Today's table
// writes a mass with the figures its source prints, trailing zeros kept,
// and an electronegativity it has none of as a dash.
#pragma once

#include "tableedition.h"

#include <QString>

namespace velora {

// What an electronegativity box shows when the element has none, in today's table.
inline constexpr QChar NoValue = QChar(0x2014);

QString formatAr(double ar);
// The source's figures ("20.180", from Element::massFigures) with the
// locale's separator; without them, formatAr(ar).
QString formatAr(double ar, const QString& figures);
QString formatE(float e);
// "—" for none (0) in today's table; formatE(e) otherwise.
QString formatE(float e, TableEdition edition);

}  // namespace velora
