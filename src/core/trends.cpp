#include "trends.h"

#include "catalogue.h"
#include "trenddata.h"

#include <QList>
#include <QStringList>
#include <cmath>
#include <initializer_list>

namespace velora {
namespace {

constexpr std::array<TrendInfo, TrendPropertyCount> kInfo = {{
    {"Elektronegativita", "Elektronegativita", "", "", 2, false},
    {"Atomový poloměr", "Polomer", "pm",
     "Zdroj: Blue Obelisk Data Repository (bodr), kovalentní poloměr", 0, false},
    {"První ionizační energie", "Ionizace", "kJ/mol",
     "Zdroj: Blue Obelisk Data Repository (bodr), z eV: 1 eV = 96,485 kJ/mol (CODATA 2018)", 0, false},
    {"Elektronová afinita", "Afinita", "kJ/mol",
     "Zdroj: Blue Obelisk Data Repository (bodr), z eV: 1 eV = 96,485 kJ/mol (CODATA 2018)", 0, false},
    {"Teplota tání", "Tani", "°C", "Zdroj: Blue Obelisk Data Repository (bodr), z K: t = T − 273,15", 0, false},
    {"Teplota varu", "Var", "°C", "Zdroj: Blue Obelisk Data Repository (bodr), z K: t = T − 273,15", 0, false},
    {"Hustota", "Hustota", "g/cm³",
     "Zdroj: periodictable (CRC Handbook, 80. vyd.), při 20 °C, plyny jako kapaliny při teplotě varu", 2, true},
    {"Rok objevu", "Objev", "", "Zdroj: Blue Obelisk Data Repository (bodr)", 0, false},
}};

std::optional<double> given(double v) {
    if (std::isnan(v)) return std::nullopt;
    return v;
}

QLocale plainLocale() {
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc;
}

// 1, 2 or 5 times a power of ten, the first at least `x`.
double niceStep(double x) {
    const double p = std::pow(10.0, std::floor(std::log10(x)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * p >= x * 0.999) return m * p;
    return 10 * p;
}

QString csvNumber(double v, const QLocale& locale) {
    QString t = QString::number(v, 'g', 10);
    if (locale.language() == QLocale::Czech) t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

}  // namespace

const TrendInfo& trendInfo(TrendProperty p) { return kInfo[std::size_t(p)]; }

QString trendCaption(TrendProperty p) { return QString::fromUtf8(trendInfo(p).caption); }

QString trendUnit(TrendProperty p) { return QString::fromUtf8(trendInfo(p).unit); }

QString trendTitle(TrendProperty p) {
    const QString unit = trendUnit(p);
    return unit.isEmpty() ? trendCaption(p) : trendCaption(p) + QStringLiteral(" (") + unit + QLatin1Char(')');
}

QString trendSource(TrendProperty p, TableEdition edition) {
    if (p == TrendProperty::Electronegativity)
        return edition == TableEdition::Current
                   ? QStringLiteral("Paulingova stupnice. Zdroj: Blue Obelisk Data Repository (bodr)")
                   : QStringLiteral("Paulingova stupnice. Zdroj: tabulka 2001");
    return QString::fromUtf8(trendInfo(p).source);
}

QString storedTrendName(TrendProperty p) { return QString::fromUtf8(trendInfo(p).storedName); }

std::optional<TrendProperty> trendOfStoredName(const QString& name) {
    for (int i = 0; i < TrendPropertyCount; ++i)
        if (name == storedTrendName(TrendProperty(i))) return TrendProperty(i);
    return std::nullopt;
}

std::optional<double> trendValue(TrendProperty p, int z, TableEdition edition) {
    if (!isElement(z, edition)) return std::nullopt;
    const detail::TrendRow& r = detail::trendRows()[std::size_t(z - 1)];
    switch (p) {
        case TrendProperty::Electronegativity: {
            const float en = elementRow(z, edition)->electronegativity;
            if (en == 0.0f) return std::nullopt;
            // The float of the catalogue as the decimal it was written as.
            return std::round(double(en) * 100.0) / 100.0;
        }
        case TrendProperty::CovalentRadius: return given(r.covalentRadius);
        case TrendProperty::IonisationEnergy: return given(r.ionisationEnergy);
        case TrendProperty::ElectronAffinity: return given(r.electronAffinity);
        case TrendProperty::MeltingPoint: return given(r.meltingPoint);
        case TrendProperty::BoilingPoint: return given(r.boilingPoint);
        case TrendProperty::Density: return given(r.density);
        case TrendProperty::DiscoveryYear:
            if (r.discoveryYear == 0) return std::nullopt;
            return double(r.discoveryYear);
    }
    return std::nullopt;
}

bool knownInAntiquity(int z, TableEdition edition) {
    return isElement(z, edition) && detail::trendRows()[std::size_t(z - 1)].knownInAntiquity;
}

QString trendText(TrendProperty p, int z, TableEdition edition) {
    const std::optional<double> v = trendValue(p, z, edition);
    if (!v) {
        if (p == TrendProperty::DiscoveryYear && knownInAntiquity(z, edition)) return QStringLiteral("starověk");
        return {};
    }
    int decimals = trendInfo(p).decimals;
    // Densities below one keep two significant figures (hydrogen 0,071).
    if (p == TrendProperty::Density && *v < 1.0) decimals = 3;
    const double shown = std::round(*v * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    return plainLocale().toString(shown == 0.0 ? 0.0 : shown, 'f', decimals);
}

TrendRange trendRange(TrendProperty p, TableEdition edition) {
    TrendRange range;
    for (int z = 1; z <= elementCount(edition); ++z) {
        const std::optional<double> v = trendValue(p, z, edition);
        if (!v) continue;
        if (range.empty() || *v < range.min) {
            range.min = *v;
            range.minZ = z;
        }
        if (range.maxZ == 0 || *v > range.max) {
            range.max = *v;
            range.maxZ = z;
        }
    }
    return range;
}

double trendPosition(TrendProperty p, const TrendRange& range, double value) {
    if (range.empty() || range.max <= range.min) return 0.0;
    double t;
    if (trendInfo(p).logarithmic && range.min > 0 && value > 0)
        t = std::log(value / range.min) / std::log(range.max / range.min);
    else
        t = (value - range.min) / (range.max - range.min);
    return std::clamp(t, 0.0, 1.0);
}

double trendValueAt(TrendProperty p, const TrendRange& range, double t) {
    if (trendInfo(p).logarithmic && range.min > 0) return range.min * std::pow(range.max / range.min, t);
    return range.min + t * (range.max - range.min);
}

QList<double> trendTicks(TrendProperty p, const TrendRange& range) {
    QList<double> ticks;
    if (range.empty() || range.max <= range.min) return ticks;
    if (trendInfo(p).logarithmic && range.min > 0) {
        // The powers of ten; with fewer than two of them, also 2 and 5 times each.
        for (const auto& steps : {std::initializer_list<double>{1.0}, std::initializer_list<double>{1.0, 2.0, 5.0}}) {
            ticks.clear();
            for (double decade = std::pow(10.0, std::floor(std::log10(range.min))); decade <= range.max; decade *= 10)
                for (double m : steps) {
                    const double v = m * decade;
                    if (v > range.min && v < range.max) ticks.append(v);
                }
            if (ticks.size() >= 2) break;
        }
        return ticks;
    }
    const double step = niceStep((range.max - range.min) / 4.0);
    for (double v = std::ceil(range.min / step) * step; v < range.max; v += step)
        if (v > range.min) ticks.append(std::abs(v) < step * 1e-9 ? 0.0 : v);
    return ticks;
}

QByteArray trendCsv(TableEdition edition, const QLocale& locale) {
    const bool czech = locale.language() == QLocale::Czech;
    const QString sep = czech ? QStringLiteral(";") : QStringLiteral(",");
    const auto quoted = [&](const QString& s) {
        if (!s.contains(sep) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n'))) return s;
        return QLatin1Char('"') + QString(s).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    };
    QStringList header = {QStringLiteral("Z"), QStringLiteral("Značka"), QStringLiteral("Název"),
                          QStringLiteral("Relativní atomová hmotnost")};
    for (int i = 0; i < TrendPropertyCount; ++i) header << quoted(trendTitle(TrendProperty(i)));
    QString out = QString(QChar(0xFEFF)) + header.join(sep) + QStringLiteral("\r\n");
    for (const ElementRow& r : catalogue(edition)) {
        QStringList row = {QString::number(r.protonNumber), QString::fromUtf8(r.symbol),
                           quoted(QString::fromUtf8(r.name)), csvNumber(r.atomicMass, locale)};
        for (int i = 0; i < TrendPropertyCount; ++i) {
            const auto p = TrendProperty(i);
            const std::optional<double> v = trendValue(p, r.protonNumber, edition);
            if (v)
                row << csvNumber(*v, locale);
            else
                row << trendText(p, r.protonNumber, edition);
        }
        out += row.join(sep) + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

}  // namespace velora
