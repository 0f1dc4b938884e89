// Fuzz target of the settings file's reader: any bytes give a record that
// keeps its keys' rules, and the record, written and read again, comes back
// unchanged: whatever the writer writes, the reader takes as written.
#include "settingsfile.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace velora;
using namespace velora::settingsfile;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

bool blank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

void checkText(const QString& t) {
    check(!t.isEmpty() && !blank(t.front()) && !blank(t.back()));
    check(!t.contains(QLatin1Char(':')) && !t.contains(QLatin1Char('\r')) && !t.contains(QLatin1Char('\n')));
}

void checkRecord(const Settings& s) {
    checkText(s.startMode);
    checkText(s.fontFamily);
    check(s.fontFamily.size() <= MaxFaceLength);
    check(s.fontSize > 5 && s.fontSize < 13);
    for (StoredColor c : {s.cellBackground, s.selectedCell, s.litCell, s.windowBackground}) check(qint32(c) > 0);
    check(std::find(ZoomLevels.begin(), ZoomLevels.end(), s.zoomLevel) != ZoomLevels.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (QLocale::Language lang : {QLocale::Czech, QLocale::English}) {
        const QLocale locale(lang);
        Settings z = read(bytes, locale);
        checkRecord(z);
        // The whole size a cell reports is what the writer writes.
        z.fontSize = std::floor(z.fontSize + 0.25);
        const QByteArray written = compose(z, locale);
        // The optional lines: Tabulka for today's table only, Zoom away from 100 % only.
        const bool table = z.edition == TableEdition::Current, zoom = z.zoomLevel != 100;
        check(written.count("\r\n") == 13 + int(table) + int(zoom));
        check(written.contains("\r\nSkupiny: " + storedGroupSystemName(z.groupSystem).toLatin1() + "\r\n"));
        check(written.contains("\r\nTabulka: 2021\r\n") == table);
        check(written.endsWith("\r\nZoom: " + QByteArray::number(z.zoomLevel) + "\r\n") == zoom);
        const Settings back = read(written, locale);
        checkRecord(back);
        check(compose(back, locale) == written);
    }
    return 0;
}
