// Calculate Statistics on 10,000 pasted values a million from 0, beside its floor: one plain pass over the
// values. Calculate closes the gaps of the column, reads each cell as a number, takes the two passes about
// the mean and writes the eight result texts; the statistics alone are timed too.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "bench_fixture.h"
#include "platform/basic/conversions.h"
#include "quality/population_statistics.h"

namespace {

using namespace kv;

constexpr int kValues = 10000;

std::vector<double> PastedValues() {
    std::vector<double> y(kValues);
    for (int i = 0; i < kValues; ++i)
        y[static_cast<size_t>(i)] = 1e6 + 50 + 3 * std::sin(0.37 * i) + 0.001 * (i % 7);
    return y;
}

// The grid's column as a paste leaves it: the values' texts, then the empty rows below.
std::vector<std::string> PastedCells(const std::vector<double>& y) {
    std::vector<std::string> cells;
    cells.reserve(y.size() + 100);
    for (double v : y) cells.push_back(CStr(v));
    cells.resize(y.size() + 100);
    return cells;
}

double OnePlainPass(const std::vector<double>& y) { return std::accumulate(y.begin(), y.end(), 0.0); }

template <class Step>
void AgainstPlainPass(benchmark::State& state, const std::vector<double>& y, Step step) {
    const double floor = bench::FloorSeconds([&] { benchmark::DoNotOptimize(OnePlainPass(y)); }, 200);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                           static_cast<double>(state.iterations());
    bench::ReportAgainstFloor(state, seconds, floor);
    state.SetItemsProcessed(state.iterations() * kValues);
}

void BM_CalculateStatistics(benchmark::State& state) {
    const std::vector<double> y = PastedValues();
    const std::vector<std::string> pasted = PastedCells(y);
    AgainstPlainPass(state, y, [&] {
        std::vector<std::string> cells = pasted;
        const int n = CloseGaps(cells);
        const PopulationValues values = ReadPopulationValues(cells, n);
        const PopulationStatistics s =
            ComputePopulationStatistics(values.Values, PopulationQC::Nominal, 1e6 + 50);
        benchmark::DoNotOptimize(PopulationStatisticsTexts(s, PopulationQC::Nominal));
    });
}

void BM_StatisticsOfTheValues(benchmark::State& state) {
    const std::vector<double> y = PastedValues();
    AgainstPlainPass(
        state, y, [&] { benchmark::DoNotOptimize(ComputePopulationStatistics(y, PopulationQC::Bigger, 0)); });
}

}  // namespace

BENCHMARK(BM_CalculateStatistics)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatisticsOfTheValues)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
