// The dynamic analysis of the largest dynamic experiment (an L81, 5 signal levels x 4 noise levels x 6
// repetitions, 120 samples per trial) beside its floor: one plain pass over its results. Run again on the
// same results, after one is edited, and as the first analysis of its state.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "bench_fixture.h"
#include "core/experiment_record.h"
#include "dynamic/dynamic_analysis.h"

namespace {

using namespace kv;

std::unique_ptr<ExperimentRecord> LargestDynamicExperiment() {
    auto r = std::make_unique<ExperimentRecord>();
    bench::BuildArray(*r, 3, 4);  // L81, 40 columns
    r->NumSignalLevels = 5;
    r->NumNoiseLevels = 4;
    r->NumResultsPerCell = 6;
    r->SignalValue.ReDim(1, 5);
    for (int h = 1; h <= 5; ++h) r->SignalValue(h) = 10.0 * h;
    r->NoiseLevelName.ReDim(1, 4);
    r->DCEquationType = 3;
    r->NumResultsPerTrial = static_cast<int16_t>(DynamicSampleCount(*r));
    for (int t = 1; t <= r->NumTrials; ++t)
        for (int s = 1; s <= r->NumResultsPerTrial; ++s) {
            const int h = (s - 1) / 24 + 1;
            r->ResultData(s, t) =
                static_cast<float>(5 + (1 + 0.01 * t) * 10.0 * h + 0.7 * std::sin(3.0 * t + s));
        }
    return r;
}

double PlainPass(const ExperimentRecord& r) {
    double sum = 0;
    for (int t = 1; t <= r.NumTrials; ++t)
        for (int s = 1; s <= r.NumResultsPerTrial; ++s) sum += r.ResultData(s, t);
    return sum;
}

// With `edited`, one sample changes before each analysis, as when a user corrects a result and analyses
// again; with `fresh`, each analysis is the first of its state, as after a file is opened: every sample is
// read anew.
void RunDynamic(benchmark::State& state, bool edited, bool fresh) {
    auto r = LargestDynamicExperiment();
    auto dyn = std::make_unique<DynamicState>();
    const double floor = bench::FloorSeconds([&] { benchmark::DoNotOptimize(PlainPass(*r)); }, 200);
    const auto start = std::chrono::steady_clock::now();
    int edit = 0;
    for (auto _ : state) {
        if (edited) {
            const int t = 1 + edit % r->NumTrials, s = 1 + edit % r->NumResultsPerTrial;
            r->ResultData(s, t) =
                static_cast<float>(r->ResultData(s, t) + 0.001f * static_cast<float>(1 + edit % 7));
            ++edit;
        }
        if (fresh) *dyn = DynamicState();
        const DynamicAnalysis a = SetUpDCAnova(*r, *dyn, kDCSNBetaOverSigma);
        if (!a.ok || !a.undefinedTrials.empty()) {
            state.SkipWithError("the dynamic analysis refused the experiment");
            break;
        }
        benchmark::DoNotOptimize(dyn->DCAnovaTable.data());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                           static_cast<double>(state.iterations());
    state.SetLabel(fresh ? "every sample read anew" : edited ? "one sample edited each time" : "");
    bench::ReportAgainstFloor(state, seconds, floor);
}

void BM_DynamicAnalysisL81(benchmark::State& state) { RunDynamic(state, false, false); }
void BM_DynamicAnalysisEditedL81(benchmark::State& state) { RunDynamic(state, true, false); }
void BM_DynamicAnalysisFirstL81(benchmark::State& state) { RunDynamic(state, false, true); }

BENCHMARK(BM_DynamicAnalysisL81)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DynamicAnalysisEditedL81)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DynamicAnalysisFirstL81)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
