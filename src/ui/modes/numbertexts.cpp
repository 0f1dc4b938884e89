/*
 * Writes an element's mass and electronegativity as text in the application's default locale,
 * through one shared helper.
 */
#include "modes/numbertexts.h"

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

// Seven digits hide the error of widening a float: 2.2f becomes about 2.20000005 as a double and
// is still written with two digits.
QString formatE(float e) { return significant(double(e), 7); }

}  // namespace velora
