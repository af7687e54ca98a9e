// The nominal optimum's search for the sum nearest the target: every combination weighed by meeting in the
// middle up to the largest split it takes (600,000 combinations a half: 2^38 or 3^24 in all), which must
// stay under 0.2 s (within_limit = 1); beyond, the heuristic, whose exact part is as large. Beside each
// exact search: the floor, as many sums as both halves hold written and read back once. And the
// optimum screen's computation on a 13-factor L27 with nominal averages.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/anova.h"
#include "analysis/level_averages.h"
#include "analysis/nominal_search.h"
#include "analysis/optimum.h"
#include "analysis/trial_values.h"
#include "bench_fixture.h"
#include "core/experiment_record.h"

namespace {

using namespace kv;
using Blocks = std::vector<std::vector<double>>;

constexpr double kExactSecondsLimit = 0.2;

Blocks RandomBlocks(int count, int options) {
    Blocks b(static_cast<size_t>(count));
    uint32_t seed = 97;
    for (auto& block : b)
        for (int o = 0; o < options; ++o) {
            seed = seed * 1103515245u + 12345u;
            block.push_back((static_cast<int>((seed >> 8) % 2000001) - 1000000) / 9973.0);
        }
    return b;
}

// The floor: as many sums as the two halves hold, each written once and read back once.
double ListingPass(std::vector<double>& sums, const Blocks& b) {
    for (size_t i = 0; i < sums.size(); ++i) sums[i] = b[i % b.size()][i & 1] + static_cast<double>(i);
    double total = 0;
    for (double v : sums) total += v;
    return total;
}

void RunNearestSum(benchmark::State& state, int options) {
    const int count = static_cast<int>(state.range(0));
    const Blocks b = RandomBlocks(count, options);
    std::vector<size_t> counts(b.size(), static_cast<size_t>(options));
    const bool exact = NearestSumIsExact(counts);
    // As many sums as the halves hold: the blocks split in two as evenly as their counts allow.
    const double half = std::pow(static_cast<double>(options), count / 2);
    std::vector<double> sums(exact ? static_cast<size_t>(half * (count % 2 != 0 ? 1 + options : 2)) : 0);
    const double floor =
        exact ? bench::FloorSeconds([&] { benchmark::DoNotOptimize(ListingPass(sums, b)); }, 3) : 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(NearestSum(b, 123.456).sum);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / state.iterations();
    state.SetLabel(std::string(exact ? "exact" : "heuristic") + ", " + std::to_string(options) + "^" +
                   std::to_string(count) + " combinations");
    if (exact) bench::ReportAgainstFloor(state, seconds, floor);
    state.counters["limit_s"] = kExactSecondsLimit;
    state.counters["within_limit"] = seconds < kExactSecondsLimit ? 1 : 0;
}

void BM_NearestSumTwoLevel(benchmark::State& state) { RunNearestSum(state, 2); }
void BM_NearestSumThreeLevel(benchmark::State& state) { RunNearestSum(state, 3); }

// The optimum screen's computation, nominal averages on the 13 three-level columns of an L27.
void BM_OptimumNominalL27(benchmark::State& state) {
    auto rec = std::make_unique<ExperimentRecord>();
    auto ana = std::make_unique<AnalysisState>();
    ExperimentRecord& r = *rec;
    AnalysisState& a = *ana;
    bench::BuildArray(r, 3, 3);
    r.NumResultsPerTrial = 3;
    for (int t = 1; t <= r.NumTrials; ++t)
        for (int s = 1; s <= 3; ++s) {
            double y = 50 + std::sin(3.0 * t + s);
            for (int c = 1; c <= r.NumColumns; ++c)
                y += 0.07 * c * (r.InnerArray(c, t) - 2) * (c % 2 ? 1 : -1);
            r.ResultData(s, t) = static_cast<float>(y);
        }
    r.StandardAnalysis = -1;
    r.DataType = 1;
    ComputeTrialValues(r, a, kQCNominal, 50.0f);
    ComputeLevelAverages(r, a);
    ComputeAnova(r, a);
    FillAnovaTable(r, a);
    OptimumState o;
    for (auto _ : state) benchmark::DoNotOptimize(LoadOptimum(r, a, o).ExpectedResult);
    state.SetLabel("3^13 combinations");
}

// 2^38 and 3^24 are the largest the exact search takes; one factor more goes to the heuristic.
BENCHMARK(BM_NearestSumTwoLevel)->Arg(32)->Arg(36)->Arg(38)->Arg(39)->Arg(63)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearestSumThreeLevel)
    ->Arg(13)
    ->Arg(20)
    ->Arg(24)
    ->Arg(25)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OptimumNominalL27)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
