// The properties the "Trendy" mode maps, plots and exports: one value per
// element and property (or none where the source has none), the unit and
// the source of each, and how a school table writes it. The data are in
// trenddata.cpp, generated from Debian's bodr and python3-periodictable; the
// electronegativity is the catalogue's own column of the table shown.
#pragma once

#include "tableedition.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <optional>

namespace velora {

enum class TrendProperty {
    Electronegativity,
    CovalentRadius,
    IonisationEnergy,
    ElectronAffinity,
    MeltingPoint,
    BoilingPoint,
    Density,
    DiscoveryYear,
};
inline constexpr int TrendPropertyCount = int(TrendProperty::DiscoveryYear) + 1;

struct TrendInfo {
    const char* caption;     // the menu item: "Elektronegativita"
    const char* storedName;  // the settings file's word: "Elektronegativita"
    const char* unit;        // "kJ/mol"; empty for none
    const char* source;      // named beside the scale
    int decimals;            // as a school table writes it
    bool logarithmic;        // the values span orders of magnitude
};

const TrendInfo& trendInfo(TrendProperty p);
QString trendCaption(TrendProperty p);
QString trendUnit(TrendProperty p);
QString trendSource(TrendProperty p, TableEdition edition);
// The caption with its unit: "Teplota tání (°C)".
QString trendTitle(TrendProperty p);
std::optional<TrendProperty> trendOfStoredName(const QString& name);
QString storedTrendName(TrendProperty p);

// Element z's value; nothing outside the edition or where the source has none.
std::optional<double> trendValue(TrendProperty p, int z, TableEdition edition);
// Known since antiquity: no year of discovery, but an earliest one.
bool knownInAntiquity(int z, TableEdition edition);

// The value as a cell shows it, at the property's decimals in the default
// locale ("2,55", "1535"); "starověk" for a year before records; empty for none.
QString trendText(TrendProperty p, int z, TableEdition edition);

struct TrendRange {
    double min = 0;
    double max = 0;
    int minZ = 0;  // the first element with the least value
    int maxZ = 0;
    bool empty() const { return minZ == 0; }
};
TrendRange trendRange(TrendProperty p, TableEdition edition);

// Where `value` lies between the range's ends, 0..1, on the property's scale
// (logarithmic for the density).
double trendPosition(TrendProperty p, const TrendRange& range, double value);
// The value at position t of the scale; the inverse of trendPosition.
double trendValueAt(TrendProperty p, const TrendRange& range, double t);

// A few round values within the range for the scale's ticks, ends excluded.
QList<double> trendTicks(TrendProperty p, const TrendRange& range);

// Every element of the edition as a spreadsheet opens it: a header row naming
// each column with its unit, then one row per element: Z, symbol, Czech name,
// relative atomic mass and every property. Under a Czech `locale` semicolons
// and decimal commas, otherwise commas and points; UTF-8 with a byte order
// mark, CR LF line ends.
QByteArray trendCsv(TableEdition edition, const QLocale& locale);

}  // namespace velora
