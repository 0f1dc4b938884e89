// The formula engine on a full formula with brackets: an element click that
// raises the count of the last slot, and a digit that recalculates.
#include "formula.h"

#include <QLocale>
#include <benchmark/benchmark.h>

namespace {

using velora::FormulaEngine;

// K3[Fe(CN)6]*5H2O(NH4)2[Cu(O: 19 slots, brackets of both kinds, a
// separator and its coefficient.
void build19(FormulaEngine& f) {
    f.clear();
    auto el = [&f](int z, const char* s, double ar) {
        f.clearKey();
        f.addElement(z, QString::fromLatin1(s), ar);
    };
    el(19, "K", 39.0983);
    f.button(3);
    f.button(13);
    el(26, "Fe", 55.845);
    f.button(11);
    el(6, "C", 12.0107);
    el(7, "N", 14.0067);
    f.button(12);
    f.button(6);
    f.button(14);
    f.button(10);
    f.button(5);
    el(1, "H", 1.00794);
    f.button(2);
    el(8, "O", 15.9994);
    f.button(11);
    el(7, "N", 14.0067);
    el(1, "H", 1.00794);
    f.button(4);
    f.button(12);
    f.button(2);
    f.button(13);
    el(29, "Cu", 63.546);
    f.button(11);
    el(8, "O", 15.9994);
}

void BM_AddElementAt19Slots(benchmark::State& state) {
    FormulaEngine f;
    build19(f);
    for (auto _ : state) {
        f.clearKey();
        benchmark::DoNotOptimize(f.addElement(8, QStringLiteral("O"), 15.9994));
    }
    state.counters["slots"] = f.slotsInUse();
}
BENCHMARK(BM_AddElementAt19Slots)->Unit(benchmark::kMicrosecond);

void BM_DigitOnFullFormula(benchmark::State& state) {
    FormulaEngine f;
    build19(f);
    f.button(12);  // the 20th slot: ")", whose count multiplies back to "("
    for (auto _ : state) {
        f.clearKey();
        benchmark::DoNotOptimize(f.button(4));
    }
    state.counters["slots"] = f.slotsInUse();
}
BENCHMARK(BM_DigitOnFullFormula)->Unit(benchmark::kMicrosecond);

void BM_BackspaceAndBracketAgain(benchmark::State& state) {
    FormulaEngine f;
    build19(f);
    f.button(12);
    f.button(4);
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.keyBackspace());  // withdraws the factor
        f.button(4);
    }
}
BENCHMARK(BM_BackspaceAndBracketAgain)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::Czech));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
