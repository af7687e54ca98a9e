// The analysis chain on an experiment read from arbitrary bytes: per-trial values (average, standard
// deviation or S/N with each quality characteristic and nominal variant), main effects, ANOVA with automatic
// pooling, the optimum and its confidence interval, as the Analysis menu and its screens run them. Whatever
// an experiment file holds, the chain either refuses with its message or ends with finite figures.
//
// The last byte picks the analysis and the target (so that an experiment file is a seed as it stands: its
// final line end is taken for the pick); the bytes before it are the experiment file.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "analysis/analysis_state.h"
#include "analysis/anova.h"
#include "analysis/confidence_interval.h"
#include "analysis/level_averages.h"
#include "analysis/optimum.h"
#include "analysis/pooling.h"
#include "analysis/trial_values.h"
#include "core/experiment_file.h"
#include "core/menu_commands.h"
#include "fuzz_input.h"

namespace {

using namespace kv;

// One of each for the run, put back before every input: they are large.
fuzz::Kept<ExperimentRecord> record, scratch;
fuzz::Kept<AnalysisState> analysis;
fuzz::Kept<OptimumState> optimum;

struct Analysis {
    int16_t standard, stdDev;
    uint8_t dataType, qc;
    int16_t variant;
};

// The analyses the Analysis menu offers, as its items and the quality-characteristic screen set them.
constexpr Analysis kAnalyses[] = {
    {-1, 0, 1, kQCBigger, 0},   {-1, 0, 1, kQCSmaller, 0}, {-1, 0, 1, kQCNominal, 0},
    {-1, 1, 12, kQCSmaller, 0}, {-1, 1, 12, kQCBigger, 0}, {0, 0, 2, kQCSmaller, 0},
    {0, 0, 2, kQCBigger, 0},    {0, 0, 2, kQCNominal, 1},  {0, 0, 2, kQCNominal, 2},
    {0, 0, 2, kQCNominal, 3},   {0, 0, 2, kQCNominal, 4},
};
constexpr float kTargets[] = {0.0f, 2.0f, -1e30f, 1e-7f};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz::QuietMessages();
    const uint8_t pick = data[size - 1];
    const Analysis& an = kAnalyses[pick % std::size(kAnalyses)];
    const float target = kTargets[(pick / std::size(kAnalyses)) % std::size(kTargets)];
    const fuzz::MemoryFile input(data, size - 1);

    ExperimentRecord& r = record.Fresh();
    r.UseOpenedPath = -1;
    r.OpenedPath = input.Path();
    if (!Readkv4(r, scratch.Get())) return 0;
    // What the menu checks before it leads to the analysis.
    if (r.NumResultsPerTrial < (an.standard != 0 && an.stdDev == 0 ? 1 : 2)) return 0;
    if (AnalysisCountProblem(r)) return 0;
    r.StandardAnalysis = an.standard;
    r.StdDevAnalysis = an.stdDev;
    r.DataType = an.dataType;

    AnalysisState& a = analysis.Fresh();
    a.NominalSNType = an.variant;
    a.NominalSNTypeShown = an.variant;
    BeginTrialValues(r, a);
    if (!ComputeTrialValues(r, a, an.qc, target).ok) return 0;  // an undefined S/N, told by the screen
    for (int t = 1; t <= r.NumTrials; ++t)
        if (!std::isfinite(r.TrialValue(t))) std::abort();

    ComputeLevelAverages(r, a);
    ComputeAnova(r, a);
    FillAnovaTable(r, a);
    if (AutoPoolPossible(r, a)) AutoPool(r, a, 90.0);
    StoreAnovaForPrinting(r, a);

    OptimumState& o = optimum.Fresh();
    const OptimumTable table = LoadOptimum(r, a, o);
    StoreOptimumForPrinting(r, o, table);
    RunConfidenceInterval(r, a, o, 90.0f, table.ExpectedResult);
    return 0;
}
