#pragma once
// The record the optimum report prints from, for its recording-surface cases and its PDF: the first
// `analysed` columns analysed and stored for printing, with column 2 pooled between them (when there are
// more than two) and the rest without a sum of squares.
#include <memory>
#include <string>

#include "analysis/analysis_state.h"
#include "analysis/anova.h"
#include "core/app_state.h"
#include "core/experiment_record.h"

namespace kv::testing {

struct OptimumReportRecord {
    std::unique_ptr<ExperimentRecord> rec = std::make_unique<ExperimentRecord>();
    ExperimentRecord& r = *rec;
    AnalysisState a;
    AppState app;

    explicit OptimumReportRecord(int analysed, bool poolColumn2 = true) {
        r.NumColumns = 63;
        r.AnovaPrintRows.ReDim(1, 63);
        r.OptPrintRows.ReDim(1, 63);
        for (int c = 1; c <= analysed; ++c) {
            r.ColumnSumSq(c) = 1;
            r.ColumnInAnova(c) = 1;
            r.AnovaPrintRows(c).Text[kCellFRatio] = "12.5";
            r.OptPrintRows(c) = {std::to_string(c) + " Factor" + std::to_string(c), " Hi", "   2",
                                 std::to_string(c) + ".25 "};
        }
        if (poolColumn2 && analysed > 2) {
            r.AnovaPrintRows(2).Text[kCellFRatio] = kPooledFRatioText;
            r.OptPrintRows(2) = {};
        }
        r.OptPrintTotal = "1234.5";
        r.OptPrintGrandAvg = "-.3341";
        r.OptPrintExpected = "1234.1659";
    }
};

}  // namespace kv::testing
