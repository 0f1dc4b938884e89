// Fuzz target of the configuration layout: any text lays out without
// reading past its fields. The fields are the text's own pieces, every box
// holds nothing, one up arrow, or an up and a down arrow, and the boxes of
// the strip stand left to right.
#include "chem/konfigurace.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
void check(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const velora::KonfRozvrh r = velora::rozvrhKonfigurace(text);

    // The first fields, each with its colon again, spell the start of the text.
    const int fields = std::min<int>(velora::PocetKonfig, int(text.count(QLatin1Char(':'))));
    QString joined;
    for (int n = 1; n <= velora::PocetKonfig; ++n) {
        check(!r.konfig[n].contains(QLatin1Char(':')));
        if (n <= fields)
            joined += r.konfig[n] + QLatin1Char(':');
        else
            check(r.konfig[n].isEmpty());
    }
    check(text.startsWith(joined));

    const QString up{QChar(velora::SipkaNahoru)};
    const QString pair = up + QChar(velora::SipkaDolu);
    int lastBox = -1;
    for (int j = 1; j <= velora::PocetKonf; ++j) {
        const velora::KonfStitek& s = r.konf[j];
        check(s.sipek() >= 0 && s.sipek() <= 2);
        if (s.druh == velora::KonfDruh::Box) {
            const QString& c = s.caption;
            check(c.isEmpty() || c == QLatin1Char(' ') + up || c == QLatin1Char(' ') + pair);
            check(s.border);
            if (s.left) {
                check(*s.left > lastBox);
                lastBox = *s.left;
            }
        } else if (s.druh == velora::KonfDruh::Prazdny) {
            check(s.caption.isEmpty() && !s.border);
        }
    }
    return 0;
}
