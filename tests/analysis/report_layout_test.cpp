// Every printed page of the analysis, on results in the billions to the quadrillions and in millionths: no
// figure runs past its column, its neighbour or the page frame (the figures are whole: longer than the
// column was drawn for, they widen it where the page has room and are drawn smaller where it has none).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/analysis_fixture.h"
#include "analysis/anova_report.h"
#include "analysis/back_transform.h"
#include "analysis/confidence_interval.h"
#include "analysis/main_effects_report.h"
#include "analysis/optimum.h"
#include "analysis/optimum_report.h"
#include "analysis/pooling.h"
#include "core/app_state.h"
#include "platform/print/recording_surface.h"
#include "results/results_report.h"
#include "support/page_overruns.h"

namespace kv {
namespace {

using testing::Experiment;

struct DataSet {
    const char* name;
    double unit;  // the results are whole numbers of seven digits times this
    bool negative;
};

// Two results a trial of seven digits, the second column of the L9 strong, the others weak.
std::vector<std::vector<float>> Results(const DataSet& d) {
    std::vector<std::vector<float>> rows;
    for (int t = 1; t <= 9; ++t) {
        const double a = 1234567 + 450000 * testing::kL9[t - 1][1] + 7 * t + (t * 7) % 5;
        const double b = a + 3 * (t % 4) + 11 * testing::kL9[t - 1][2];
        const double sign = d.negative ? -1 : 1;
        rows.push_back({static_cast<float>(sign * a * d.unit), static_cast<float>(sign * b * d.unit)});
    }
    return rows;
}

const DataSet kDataSets[] = {
    {"billions", 1e3, false}, {"trillions", 1e6, false},    {"trillions below 0", 1e6, true},
    {"1E+15", 1e9, false},    {"millionths", 1e-12, false}, {"units", 1e-6, false},
};

void ExpectFits(const RecordingSurface& p, const std::string& report) {
    SCOPED_TRACE(report);
    ASSERT_GE(p.PageCount(), 1);
    for (const std::string& fault : test::PageOverruns(p)) ADD_FAILURE() << fault;
}

TEST(ReportLayout, EveryAnalysisPageKeepsItsFiguresInTheirColumnsAndFrame) {
    for (const DataSet& d : kDataSets) {
        SCOPED_TRACE(d.name);
        Experiment e(testing::kL9);
        ASSERT_TRUE(testing::AnalyseAverages(e, Results(d), kQCBigger));
        e.r.AnalysisReady = -1;
        // Column 4 pooled, so that the pooled row's sum stands in brackets.
        PoolColumn(e.r, e.a, 4);
        FillAnovaTable(e.r, e.a);
        StoreAnovaForPrinting(e.r, e.a);
        AppState app;
        const auto printed = [&](const std::string& report,
                                 const std::function<void(RecordingSurface&)>& print) {
            RecordingSurface p;
            print(p);
            ExpectFits(p, report);
        };
        printed("results", [&](RecordingSurface& p) { ASSERT_TRUE(PrintResults(p, e.r, e.a, app)); });
        printed("main effects", [&](RecordingSurface& p) {
            PrintMainEffects(p, e.r, app, e.a, StoredMainEffectsDifferences(e.r, e.a));
        });
        printed("ANOVA", [&](RecordingSurface& p) { PrintAnova(p, e.r, e.a, app); });
        OptimumState o;
        StoreOptimumForPrinting(e.r, o, LoadOptimum(e.r, e.a, o));
        printed("optimum", [&](RecordingSurface& p) { PrintOptimum(p, e.r, e.a, app); });
        const ConfidenceInterval ci = RunConfidenceInterval(e.r, e.a, o, 90, e.r.ExpectedResult);
        printed("C.I.", [&](RecordingSurface& p) { PrintConfidenceInterval(p, e.r, app, ci); });
    }
}

// The transformation's lines, its refusal beyond what an MSD can hold among them, for each kind of
// characteristic.
TEST(ReportLayout, TheTransformationPageKeepsItsLinesInTheFrame) {
    for (const uint8_t qc : {kQCNominal, kQCSmaller, kQCBigger})
        for (const float sn : {20.f, -150.f, 400.f, -400.f}) {
            SCOPED_TRACE("QC " + std::to_string(qc) + ", S/N " + std::to_string(sn));
            ExperimentRecord r;
            AppState app;
            RecordingSurface p;
            PrintTransform(p, r, app, ComputeBackTransform(sn, qc, 1234567.f));
            ExpectFits(p, "transformation");
        }
}

}  // namespace
}  // namespace kv
