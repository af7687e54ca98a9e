// The evaluation of overall criteria on arbitrary texts typed into the criteria table and the readings grid:
// the checks, the evaluation of every sample and its writing into the record, as Return runs them. Either a
// check refuses with its message and the record is untouched, or every evaluation value is a number and the
// record holds the whole evaluation.
//
// The first three bytes give the trials (1 to 8), the sample columns (1 to 120) and the outer array's runs
// (0 to 9). The rest is lines of cells separated by tabs: nine lines of the criteria table (used mark,
// description, worst, best, QC, weight), then one line of readings (criteria 1 to 9) per sample, trial by
// trial.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/experiment_record.h"
#include "fuzz_input.h"
#include "oec/evaluation.h"
#include "platform/basic/conversions.h"

namespace {

using namespace kv;

// One of each for the run, put back before every input: they are large.
fuzz::Kept<OecWork> work;
fuzz::Kept<CriteriaTable> criteria;
fuzz::Kept<ExperimentRecord> record;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    OecWork& w = work.Fresh();
    w.NumTrials = static_cast<int16_t>(data[0] % 8 + 1);
    w.SampleColumns = static_cast<int16_t>(data[1] % kMaxSamples + 1);
    const auto numOuterTrials = static_cast<int16_t>(data[2] % 10);
    const auto lines = fuzz::Cells(data + 3, size - 3);

    CriteriaTable& table = criteria.Fresh();
    size_t line = 0;
    for (int k = 1; k <= kMaxCriteria && line < lines.size(); ++k, ++line)
        for (size_t c = 0; c < kCriteriaCols && c < lines[line].size(); ++c)
            table.cell(k, static_cast<int>(c)) = lines[line][c];
    for (int t = 1; t <= w.NumTrials; ++t)
        for (int s = 1; s <= w.SampleColumns && line < lines.size(); ++s, ++line)
            for (size_t k = 1; k <= kMaxCriteria && k <= lines[line].size(); ++k)
                w.ValuesArray(static_cast<int>(k), s, t) = lines[line][k - 1];

    // Return's first check, then the others and the computation.
    if (!WeightsAddUpTo100(PercentTotal(table))) return 0;
    OverallQC(table);
    const Evaluation e = EvaluateAll(table, w, numOuterTrials);
    if (!e.ok) {
        if (e.message.empty()) std::abort();
        return 0;
    }
    if (e.lastSample < 1 || e.lastSample > w.SampleColumns || e.numCriteria > kMaxCriteria) std::abort();
    for (int t = 1; t <= w.NumTrials; ++t)
        for (int s = 1; s <= e.lastSample; ++s) {
            const std::string& value = w.OECValues(s, t);
            if (!value.empty() && !std::isfinite(Val(value))) std::abort();
        }

    ExperimentRecord& r = record.Fresh();
    r.NumTrials = w.NumTrials;
    WriteEvaluation(w, e, r);
    if (r.NumResultsPerTrial != e.lastSample || r.OECActive != -1) std::abort();
    return 0;
}
