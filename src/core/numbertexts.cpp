#include "numbertexts.h"

#include <QLocale>

namespace velora {

namespace {
QString significant(double value, int digits) {
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(value, 'g', digits);
}
}  // namespace

QString formatAr(double ar) { return significant(ar, 15); }

QString formatAr(double ar, const QString& figures) {
    if (figures.isEmpty()) return formatAr(ar);
    QString text = figures;
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString formatE(float e) { return significant(double(e), 7); }

QString formatE(float e, TableEdition edition) {
    if (edition == TableEdition::Current && e == 0.0f) return QString(NoValue);
    return formatE(e);
}

}  // namespace velora
