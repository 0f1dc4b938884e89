// How the modes write an element's numbers: at most 15 (mass, a double) or
// 7 (electronegativity, a single) significant digits, no trailing zeros,
// the locale's decimal separator and no group separator.
#pragma once

#include <QString>

namespace velora {

QString formatAr(double ar);
QString formatE(float e);

}  // namespace velora
