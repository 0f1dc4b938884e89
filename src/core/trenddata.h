// The generated rows of the property data (trenddata.cpp, written by
// tools/trenddata.py); for trends.cpp only.
#pragma once

#include "tableedition.h"

#include <array>
#include <limits>

namespace velora::detail {

inline constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct TrendRow {
    double covalentRadius;    // pm
    double ionisationEnergy;  // kJ/mol, the first
    double electronAffinity;  // kJ/mol
    double meltingPoint;      // degrees Celsius
    double boilingPoint;      // degrees Celsius
    double density;           // g/cm3
    int discoveryYear;        // 0 = none
    bool knownInAntiquity;
};

inline constexpr int TrendRowCount = CurrentElementCount;

const std::array<TrendRow, TrendRowCount>& trendRows();

}  // namespace velora::detail
