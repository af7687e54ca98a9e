#pragma once
// A small analysed experiment for the optimum, estimate and interval tests: an L9 inner array with four
// three-level columns, level averages set per column, and the ANOVA's state (sums of squares, DOF, pooling,
// per-trial values) set by hand so that each test states exactly what the optimum reads.
#include <initializer_list>
#include <memory>
#include <string>

#include "analysis/analysis_state.h"
#include "analysis_fixture.h"
#include "core/experiment_record.h"

namespace kv::testing {

struct OptimumFixture {
    std::unique_ptr<ExperimentRecord> rec = std::make_unique<ExperimentRecord>();
    std::unique_ptr<AnalysisState> ana = std::make_unique<AnalysisState>();
    ExperimentRecord& r = *rec;
    AnalysisState& a = *ana;

    OptimumFixture() {
        r.NumTrials = 9;
        r.NumColumns = 4;
        r.NumResultsPerTrial = 5;  // the experiment's own size; the analysis reads a.ResultsPerTrial
        for (int t = 1; t <= 9; ++t)
            for (int c = 1; c <= 4; ++c) r.InnerArray(c, t) = kL9[t - 1][c - 1];
        for (int c = 1; c <= 4; ++c) {
            r.FactorName(c) = "Factor" + std::to_string(c);
            for (int l = 1; l <= 3; ++l) r.LevelDesc(c, l) = "L" + std::to_string(c) + std::to_string(l);
        }
        r.DataType = 1;
        r.QCType = 3;
        a.ResultsPerTrial = 1;
        a.FirstColumn = 1;
    }

    // Level averages of a column; the column gets a row in the ANOVA with its two DOF.
    void Column(int c, std::initializer_list<double> averages, bool pooled = false) {
        int l = 1;
        for (double v : averages) r.LevelAverage(c, l++) = v;
        r.ColumnSumSq(c) = 1;
        r.ColumnInAnova(c) = 1;
        a.ColumnDOF(c) = 2;
        r.ColumnPooled(c) = pooled ? 1.1f : 0;
    }

    // Per-trial values whose mean is `g`, the grand average the contributions are measured from and the
    // expected result starts from (each trial at g: the level averages are the columns' own).
    void GrandAverage(double g) {
        for (int t = 1; t <= r.NumTrials; ++t) r.TrialValue(t) = r.ResultData(0, t) = static_cast<float>(g);
        a.TrialValueMean = static_cast<float>(g);
    }
};

}  // namespace kv::testing
