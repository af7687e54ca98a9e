// The analysis chain on the largest designs: per-trial values -> level averages -> ANOVA, for an L64 (63
// two-level columns) and an L81 (40 three-level columns) with 120 samples per trial, beside one plain pass
// over the same results, the memory floor that the chain's time is measured against; and the optimum
// computed from the chain's outcome.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "analysis/analysis_state.h"
#include "analysis/anova.h"
#include "analysis/level_averages.h"
#include "analysis/optimum.h"
#include "analysis/trial_values.h"
#include "bench_fixture.h"
#include "core/experiment_record.h"

namespace {

using namespace kv;
using kv::bench::BuildArray;

struct Fixture {
    std::unique_ptr<ExperimentRecord> rec = std::make_unique<ExperimentRecord>();
    std::unique_ptr<AnalysisState> ana = std::make_unique<AnalysisState>();

    Fixture(int p, int k, bool averages) {
        ExperimentRecord& r = *rec;
        BuildArray(r, p, k);
        r.NumResultsPerTrial = kMaxSamples;
        for (int t = 1; t <= r.NumTrials; ++t)
            for (int s = 1; s <= kMaxSamples; ++s)
                r.ResultData(s, t) = static_cast<float>(50 + 3 * r.InnerArray(1, t) - r.InnerArray(2, t) +
                                                        0.5 * r.InnerArray(5, t) + std::sin(7.0 * t + s));
        r.StandardAnalysis = averages ? -1 : 0;
        r.DataType = averages ? 1 : 2;
    }
};

// The floor: every result read once and summed.
double PlainPass(const ExperimentRecord& r) {
    double sum = 0;
    for (int t = 1; t <= r.NumTrials; ++t)
        for (int s = 1; s <= kMaxSamples; ++s) sum += r.ResultData(s, t);
    return sum;
}

void RunPlainPass(benchmark::State& state, int p, int k) {
    Fixture f(p, k, false);
    const ExperimentRecord& r = *f.rec;
    for (auto _ : state) benchmark::DoNotOptimize(PlainPass(r));
    state.SetItemsProcessed(state.iterations() * r.NumTrials * kMaxSamples);
}

// Seconds of one plain pass over the fixture's results.
double FloorSeconds(const ExperimentRecord& r) {
    return bench::FloorSeconds([&] { benchmark::DoNotOptimize(PlainPass(r)); }, 200);
}

// The chain, with the floor of the same results beside it: floor_us is one plain pass, x_floor the chain's
// time over it. With `edited`, one result changes before each analysis, as when a user corrects a result and
// analyses again: the decimals of the results are read anew every time.
void RunChain(benchmark::State& state, int p, int k, bool edited = false) {
    const bool averages = state.range(0) != 0;
    Fixture f(p, k, averages);
    ExperimentRecord& r = *f.rec;
    AnalysisState& a = *f.ana;
    const double floor = FloorSeconds(r);
    const auto start = std::chrono::steady_clock::now();
    int edit = 0;
    for (auto _ : state) {
        if (edited) {
            const int t = 1 + edit % r.NumTrials, s = 1 + edit % kMaxSamples;
            r.ResultData(s, t) = static_cast<float>(50.125 + 0.001 * (edit % 1000));
            ++edit;
        }
        ComputeTrialValues(r, a, kQCSmaller);
        ComputeLevelAverages(r, a);
        ComputeAnova(r, a);
        benchmark::DoNotOptimize(a.ErrorVariance);
    }
    const double chain =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / state.iterations();
    state.SetLabel(std::string(averages ? "averages, r = 120" : "S/N, r = 1") +
                   (edited ? ", one result edited each time" : ""));
    state.SetItemsProcessed(state.iterations() * r.NumTrials * kMaxSamples);
    bench::ReportAgainstFloor(state, chain, floor);
}

// The optimum screen's computation after the chain: smaller-is-better averages, where each column's level is
// chosen on its own, and nominal averages, where the levels are searched together.
void RunOptimum(benchmark::State& state, int p, int k) {
    const bool nominal = state.range(0) != 0;
    Fixture f(p, k, true);
    ExperimentRecord& r = *f.rec;
    AnalysisState& a = *f.ana;
    ComputeTrialValues(r, a, nominal ? kQCNominal : kQCSmaller, nominal ? 50.0f : 0.0f);
    ComputeLevelAverages(r, a);
    ComputeAnova(r, a);
    FillAnovaTable(r, a);
    OptimumState o;
    for (auto _ : state) benchmark::DoNotOptimize(LoadOptimum(r, a, o).ExpectedResult);
    state.SetLabel(nominal ? "nominal averages" : "smaller averages");
}

void BM_OptimumL64(benchmark::State& state) { RunOptimum(state, 2, 6); }
void BM_OptimumL81(benchmark::State& state) { RunOptimum(state, 3, 4); }
void BM_ChainL64(benchmark::State& state) { RunChain(state, 2, 6); }
void BM_ChainL81(benchmark::State& state) { RunChain(state, 3, 4); }
void BM_ChainEditedL64(benchmark::State& state) { RunChain(state, 2, 6, true); }
void BM_ChainEditedL81(benchmark::State& state) { RunChain(state, 3, 4, true); }
void BM_PlainPassL64(benchmark::State& state) { RunPlainPass(state, 2, 6); }
void BM_PlainPassL81(benchmark::State& state) { RunPlainPass(state, 3, 4); }

BENCHMARK(BM_PlainPassL64);
BENCHMARK(BM_ChainL64)->Arg(0)->Arg(1);
BENCHMARK(BM_PlainPassL81);
BENCHMARK(BM_ChainL81)->Arg(0)->Arg(1);
BENCHMARK(BM_ChainEditedL64)->Arg(0)->Arg(1);
BENCHMARK(BM_ChainEditedL81)->Arg(0)->Arg(1);
BENCHMARK(BM_OptimumL64)->Arg(0)->Arg(1);
BENCHMARK(BM_OptimumL81)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
