// Fuzz target of the formula engine: each byte is one input (an element
// click, a formula button, a key). After each input the Mr is finite and
// not negative, the slot count stays in range, the published text is the
// formatted Mr, and a Backspace right after an added slot gives back the
// formula as it was.
#include "formula.h"
#include "catalogue.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using velora::FormulaEngine;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void checkState(const FormulaEngine& f) {
    check(f.slotsInUse() >= 0 && f.slotsInUse() <= FormulaEngine::MaxSlots);
    const double v = f.molecularMass();
    check(std::isfinite(v) && v >= 0.0);
    for (int i = 0; i < FormulaEngine::SlotCount; ++i) {
        const double m = f.multiplier(i);
        check(std::isfinite(m) && m >= 0.0);
    }
}

void checkPublished(const FormulaEngine& f, const FormulaEngine::Output& out) {
    if (!out.result) return;
    const QString& t = *out.result;
    check(!t.contains(QLatin1String("nan"), Qt::CaseInsensitive));
    check(!t.contains(QLatin1String("inf"), Qt::CaseInsensitive));
    const QString mr = FormulaEngine::formatMr(f.molecularMass());
    if (t == QLatin1String("0")) {
        // A formula without elements shows a bare 0; it weighs nothing.
        check(f.molecularMass() == 0.0);
    } else {
        check(t == mr);
    }
    if (out.clipboard) check(*out.clipboard == mr || *out.clipboard == t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FormulaEngine f;
    f.clear();
    for (std::size_t k = 0; k < size; ++k) {
        const std::uint8_t b = data[k];
        const int before = f.slotsInUse();
        const QString textBefore = f.text(false);
        const double valueBefore = f.molecularMass();
        FormulaEngine::Output out;
        bool added = false;
        switch (b % 8) {
            case 0:
            case 1: {
                const int z = 1 + (b / 8) % velora::ElementCount;
                const velora::ElementRow* r = velora::elementRow(z);
                out = f.addElement(z, QString::fromUtf8(r->symbol), r->atomicMass);
                added = f.slotsInUse() == before + 1;
                break;
            }
            case 2:
            case 3: {
                const int n = (b / 8) % 15;
                out = f.button(n);
                added = n > 9 && f.slotsInUse() == before + 1;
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
            FormulaEngine copy = f;
            copy.keyBackspace();
            check(copy.slotsInUse() == before);
            check(copy.text(false) == textBefore);
            check(copy.molecularMass() == valueBefore ||
                  std::fabs(copy.molecularMass() - valueBefore) <= 1e-9 * std::max(1.0, valueBefore));
        }
    }
    return 0;
}
