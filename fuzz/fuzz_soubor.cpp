// Fuzz target of the settings file's reader: any bytes give effects that keep
// their keys' rules, and the state they leave, written and read again, comes
// back unchanged (save for a size the reader's range turns away).
#include "settings/soubor.h"

#include <QLocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace velora;
using namespace velora::soubor;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

bool blank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

void apply(Zaznam& z, const Ucinek& u) {
    switch (u.klic) {
        case Klic::Stav: z.stav = u.text; break;
        case Klic::Font: z.font = u.text; break;
        case Klic::Size: z.size = u.cislo; break;
        case Klic::Bold: z.bold = true; break;
        case Klic::Italic: z.italic = true; break;
        case Klic::BgrS: z.bgrS = u.barva; break;
        case Klic::BgrA: z.bgrA = u.barva; break;
        case Klic::BgrT: z.bgrT = u.barva; break;
        case Klic::Bgr:
            if (u.prijato) z.bgr = u.barva;
            break;
        case Klic::FontColor:
            if (u.prijato) z.fontColor = u.barva;
            break;
        case Klic::FontColorZn: z.fontColorZn = u.barva; break;
        case Klic::Log: z.log = u.pravda; break;
        case Klic::Skupiny: z.skupiny = jmenoSkupin(u.skupiny); break;
    }
}

void checkEffect(const Ucinek& u) {
    switch (u.klic) {
        case Klic::Stav:
        case Klic::Font:
            check(!u.text.isEmpty() && !blank(u.text.front()) && !blank(u.text.back()));
            check(!u.text.contains(QLatin1Char(':')) && !u.text.contains(QLatin1Char('\r')) &&
                  !u.text.contains(QLatin1Char('\n')));
            check(u.klic != Klic::Font || u.text.size() <= MaxFaceLength);
            break;
        case Klic::Size: check(u.cislo > 5 && u.cislo < 13); break;
        case Klic::Bold:
        case Klic::Italic: check(u.pravda); break;
        case Klic::BgrS:
        case Klic::BgrA:
        case Klic::BgrT: check(u.barva > 0); break;
        case Klic::Bgr: check(!u.prijato || u.barva > 0); break;
        case Klic::Skupiny: check(u.skupiny != Skupiny::Navrh); break;
        default: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (QLocale::Language lang : {QLocale::Czech, QLocale::English}) {
        const QLocale locale(lang);
        Zaznam z;
        for (const Ucinek& u : cti(bytes, locale)) {
            checkEffect(u);
            apply(z, u);
        }
        // The whole size a cell reports is what the writer writes.
        z.size = std::floor(z.size + 0.25);
        const QByteArray written = zapis(z, locale);
        check(written.count("\r\n") == 13);
        Zaznam back;
        for (const Ucinek& u : cti(written, locale)) apply(back, u);
        // A size of 5 (from 5.5 .. 5.74) is written but not taken again.
        if (z.size == 5)
            check(back.size == 10);
        else
            check(zapis(back, locale) == written);
    }
    return 0;
}
