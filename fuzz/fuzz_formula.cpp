// Fuzz target of the formula engine: each byte is one input (an element
// click, a formula button, a key). After each input the Mr is finite and
// not negative, the slot count stays in range, the published text is the
// formatted Mr, and a Backspace right after an added slot gives back the
// formula as it was.
#include "chem/vzorec.h"
#include "data/prvky.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using velora::Formula;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void checkState(const Formula& f) {
    check(f.mr() >= 0 && f.mr() <= Formula::MaxSlotu);
    const double v = f.hodnota();
    check(std::isfinite(v) && v >= 0.0);
    for (int i = 0; i < Formula::PocetSlotu; ++i) {
        const double m = f.NasobVz(i);
        check(std::isfinite(m) && m >= 0.0);
    }
}

void checkPublished(const Formula& f, const Formula::Vystup& out) {
    if (!out.result) return;
    const QString& t = *out.result;
    check(!t.contains(QLatin1String("nan"), Qt::CaseInsensitive));
    check(!t.contains(QLatin1String("inf"), Qt::CaseInsensitive));
    const QString mr = Formula::formatMr(f.hodnota());
    if (t == QLatin1String("0")) {
        // A formula without elements shows a bare 0; it weighs nothing.
        check(f.hodnota() == 0.0);
    } else {
        check(t == mr);
    }
    if (out.clipboard) check(*out.clipboard == mr || *out.clipboard == t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Formula f;
    f.clear();
    for (std::size_t k = 0; k < size; ++k) {
        const std::uint8_t b = data[k];
        const int before = f.mr();
        const QString textBefore = f.text(false);
        const double valueBefore = f.hodnota();
        Formula::Vystup out;
        bool added = false;
        switch (b % 8) {
            case 0:
            case 1: {
                const int z = 1 + (b / 8) % velora::PocetPrvku;
                const velora::PrvekRadek* r = velora::radek(z);
                out = f.addElement(z, QString::fromUtf8(r->Znacka), r->Ar);
                added = f.mr() == before + 1;
                break;
            }
            case 2:
            case 3: {
                const int n = (b / 8) % 15;
                out = f.button(n);
                added = n > 9 && f.mr() == before + 1;
                break;
            }
            case 4: out = f.keyDigit((b / 8) % 10); break;
            case 5:
                out = (b & 0x40) ? f.keySpace() : f.keyStar();
                break;
            case 6: out = f.keyBackspace(); break;
            default:
                if ((b / 8) % 16 == 0) out = f.clear();
                else f.clearKey();
                break;
        }
        checkState(f);
        checkPublished(f, out);
        if (added) {
            // Taking the slot back must restore the formula exactly.
            Formula copy = f;
            copy.keyBackspace();
            check(copy.mr() == before);
            check(copy.text(false) == textBefore);
            check(copy.hodnota() == valueBefore ||
                  std::fabs(copy.hodnota() - valueBefore) <= 1e-9 * std::max(1.0, valueBefore));
        }
    }
    return 0;
}
