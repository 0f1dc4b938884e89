// Fuzz target of the configuration layout: any text lays out without
// reading past its fields. The fields are the text's own pieces, every box
// holds nothing, one up arrow, or an up and a down arrow, and the boxes of
// the strip stand left to right.
#include "configlayout.h"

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
    const velora::ConfigLayout r = velora::layOutConfiguration(text);

    // The first fields, each with its colon again, spell the start of the text.
    const int fields = std::min<int>(velora::ConfigFieldCount, int(text.count(QLatin1Char(':'))));
    QString joined;
    for (int n = 1; n <= velora::ConfigFieldCount; ++n) {
        check(!r.fields[n].contains(QLatin1Char(':')));
        if (n <= fields)
            joined += r.fields[n] + QLatin1Char(':');
        else
            check(r.fields[n].isEmpty());
    }
    check(text.startsWith(joined));

    const QString up{QChar(velora::UpArrow)};
    const QString pair = up + QChar(velora::DownArrow);
    int lastBox = -1;
    for (int j = 1; j <= velora::BoxLabelCount; ++j) {
        const velora::BoxLabel& s = r.boxes[j];
        check(s.arrowCount() >= 0 && s.arrowCount() <= 2);
        if (s.kind == velora::BoxLabelKind::Box) {
            const QString& c = s.caption;
            check(c.isEmpty() || c == QLatin1Char(' ') + up || c == QLatin1Char(' ') + pair);
            check(s.border);
            if (s.left) {
                check(*s.left > lastBox);
                lastBox = *s.left;
            }
        } else if (s.kind == velora::BoxLabelKind::Empty) {
            check(s.caption.isEmpty() && !s.border);
        }
    }
    return 0;
}
