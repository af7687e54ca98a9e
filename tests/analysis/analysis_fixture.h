#pragma once
// Small experiments for the analysis-chain tests: standard orthogonal arrays written out by hand, loaded into
// a fresh record with factor names, and results or per-trial values set from a table.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/anova.h"
#include "analysis/level_averages.h"
#include "analysis/trial_values.h"
#include "core/experiment_record.h"

namespace kv::testing {

inline const std::vector<std::vector<uint8_t>> kL4 = {{1, 1, 1}, {1, 2, 2}, {2, 1, 2}, {2, 2, 1}};

inline const std::vector<std::vector<uint8_t>> kL8 = {
    {1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 2, 2, 2, 2}, {1, 2, 2, 1, 1, 2, 2}, {1, 2, 2, 2, 2, 1, 1},
    {2, 1, 2, 1, 2, 1, 2}, {2, 1, 2, 2, 1, 2, 1}, {2, 2, 1, 1, 2, 2, 1}, {2, 2, 1, 2, 1, 1, 2}};

inline const std::vector<std::vector<uint8_t>> kL9 = {{1, 1, 1, 1}, {1, 2, 2, 2}, {1, 3, 3, 3},
                                                      {2, 1, 2, 3}, {2, 2, 3, 1}, {2, 3, 1, 2},
                                                      {3, 1, 3, 2}, {3, 2, 1, 3}, {3, 3, 2, 1}};

// One two-level column and seven three-level columns.
inline const std::vector<std::vector<uint8_t>> kL18 = {
    {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 2, 2, 2, 2, 2, 2}, {1, 1, 3, 3, 3, 3, 3, 3}, {1, 2, 1, 1, 2, 2, 3, 3},
    {1, 2, 2, 2, 3, 3, 1, 1}, {1, 2, 3, 3, 1, 1, 2, 2}, {1, 3, 1, 2, 1, 3, 2, 3}, {1, 3, 2, 3, 2, 1, 3, 1},
    {1, 3, 3, 1, 3, 2, 1, 2}, {2, 1, 1, 3, 3, 2, 2, 1}, {2, 1, 2, 1, 1, 3, 3, 2}, {2, 1, 3, 2, 2, 1, 1, 3},
    {2, 2, 1, 2, 3, 1, 3, 2}, {2, 2, 2, 3, 1, 2, 1, 3}, {2, 2, 3, 1, 2, 3, 2, 1}, {2, 3, 1, 3, 2, 3, 1, 2},
    {2, 3, 2, 1, 3, 1, 2, 3}, {2, 3, 3, 2, 1, 2, 3, 1}};

struct Experiment {
    std::unique_ptr<ExperimentRecord> rec = std::make_unique<ExperimentRecord>();
    std::unique_ptr<AnalysisState> ana = std::make_unique<AnalysisState>();
    ExperimentRecord& r = *rec;
    AnalysisState& a = *ana;

    // Rows are trials; factor names "F1", "F2" ...; level descriptions "1", "2" ...
    explicit Experiment(const std::vector<std::vector<uint8_t>>& array) {
        r.NumTrials = static_cast<int16_t>(array.size());
        r.NumColumns = static_cast<int16_t>(array.front().size());
        for (int t = 1; t <= r.NumTrials; ++t)
            for (int c = 1; c <= r.NumColumns; ++c) r.InnerArray(c, t) = array[t - 1][c - 1];
        for (int c = 1; c <= r.NumColumns; ++c) {
            r.FactorName(c) = "F" + std::to_string(c);
            for (int l = 1; l <= 4; ++l) r.LevelDesc(c, l) = std::to_string(l);
        }
    }

    void MarkUnused(int c) { r.LevelDesc(c, 1) = "*UNUSED*"; }

    // Entered results, one row per trial (samples 1..n).
    void Results(const std::vector<std::vector<float>>& rows) {
        r.NumResultsPerTrial = static_cast<int16_t>(rows.front().size());
        for (int t = 1; t <= r.NumTrials; ++t)
            for (int s = 1; s <= r.NumResultsPerTrial; ++s) r.ResultData(s, t) = rows[t - 1][s - 1];
    }

    // Per-trial values as an S/N analysis leaves them (r = 1 in the ANOVA).
    void TrialValues(const std::vector<double>& y) {
        r.StandardAnalysis = 0;
        r.DataType = 2;
        for (int t = 1; t <= r.NumTrials; ++t) {
            r.TrialValue(t) = static_cast<float>(y[t - 1]);
            r.ResultData(0, t) = static_cast<float>(y[t - 1]);
        }
    }

    // The level a column takes in trial t.
    int Level(int c, int t) const { return r.InnerArray(c, t); }
};

// A worked L8 S/N analysis: factors in columns 1, 2, 4 and 7, columns 3, 5 and 6 unused. Worked by hand with
// S = (T1 - T2)^2 / 8: ST = 147.3046875; S1 = 46.3203125, S2 = 18.7578125, S4 = 41.6328125, S7 = 4.8828125;
// Se = S3 + S5 + S6 = 35.7109375 on fe = 3, Ve = 11.903645833.
inline const std::vector<double> kWorkedL8Values = {12.5, 15.25, 11.0, 18.75, 20.5, 25.0, 14.0, 17.25};

// Main effects, the ANOVA and its table, as the screens run them.
inline void RunAnova(Experiment& e) {
    ComputeLevelAverages(e.r, e.a);
    ComputeAnova(e.r, e.a);
    FillAnovaTable(e.r, e.a);
}

// A standard analysis of the averages of the results (rows are trials) for the quality characteristic `qc`,
// with its main effects and ANOVA; false when the per-trial values could not be computed.
inline bool AnalyseAverages(Experiment& e, const std::vector<std::vector<float>>& rows, uint8_t qc) {
    e.Results(rows);
    e.r.StandardAnalysis = -1;
    e.r.DataType = 1;
    BeginTrialValues(e.r, e.a);
    if (!ComputeTrialValues(e.r, e.a, qc).ok) return false;
    RunAnova(e);
    return true;
}

inline std::unique_ptr<Experiment> WorkedL8() {
    auto e = std::make_unique<Experiment>(kL8);
    e->TrialValues(kWorkedL8Values);
    for (int c : {3, 5, 6}) e->MarkUnused(c);
    return e;
}

}  // namespace kv::testing
