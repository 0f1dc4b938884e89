// The settings reader on the file the program writes and on the largest
// files it reads (MaxReadLength): many short lines of a known key, one
// over-long line, NUL bytes. What start-up pays for a hostile file.
#include "settingsfile.h"

#include <QLocale>
#include <benchmark/benchmark.h>

namespace {

using namespace velora;

void readFile(benchmark::State& state, const QByteArray& bytes) {
    const QLocale cs(QLocale::Czech);
    for (auto _ : state) {
        Settings s = settingsfile::read(bytes, cs);
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

QByteArray filled(const QByteArray& line) {
    QByteArray b;
    b.reserve(settingsfile::MaxReadLength);
    while (b.size() + line.size() <= settingsfile::MaxReadLength) b += line;
    return b;
}

void BM_DefaultFile(benchmark::State& state) { readFile(state, settingsfile::compose(Settings{})); }
void BM_SizeLines(benchmark::State& state) { readFile(state, filled("Size: 8\r\n")); }
void BM_ColourLines(benchmark::State& state) { readFile(state, filled("BgrS: 8454143\r\n")); }
void BM_FaceLines(benchmark::State& state) { readFile(state, filled("Font: Times New Roman\r\n")); }
void BM_UnknownKeyLines(benchmark::State& state) { readFile(state, filled("X: 1\r\n")); }
void BM_EmptyLines(benchmark::State& state) { readFile(state, filled("\n")); }
void BM_OneOverlongLine(benchmark::State& state) {
    readFile(state, "Tabulka: " + QByteArray(settingsfile::MaxReadLength - 400, 'x') + "\r\n" +
                        settingsfile::compose(Settings{}));
}
void BM_NulBytes(benchmark::State& state) { readFile(state, QByteArray(settingsfile::MaxReadLength, '\0')); }

}  // namespace

BENCHMARK(BM_DefaultFile);
BENCHMARK(BM_SizeLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaceLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnknownKeyLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneOverlongLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NulBytes)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
