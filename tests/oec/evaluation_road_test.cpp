// An experiment judged by several criteria goes on like any other: its criteria and readings are saved and
// read back with it, and its evaluation values carry an S/N analysis through to the optimum.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/analysis_fixture.h"
#include "analysis/optimum.h"
#include "analysis/trial_values.h"
#include "core/experiment_file.h"
#include "core/file_test_support.h"
#include "oec/evaluation.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

// Three criteria over an L8 with two samples a trial. Taste follows column 1 (level 1 tastes better), cost
// follows column 2 (level 2 is cheaper); colour only varies with the sample.
void Judge(const ExperimentRecord& r, CriteriaTable& table, OecWork& w) {
    const char* rows[3][6] = {{"X", "Taste", "0", "10", "B»", "50"},
                              {"X", "Cost", "6", "0", "«S", "30"},
                              {"X", "Colour", "1", "5", "«N»", "20"}};
    for (int k = 1; k <= 3; ++k)
        for (int c = 0; c < kCriteriaCols; ++c) table.cell(k, c) = rows[k - 1][c];
    w.NumTrials = r.NumTrials;
    w.SampleColumns = 120;
    for (int t = 1; t <= r.NumTrials; ++t)
        for (int s = 1; s <= 2; ++s) {
            w.ValuesArray(1, s, t) = CStr(r.InnerArray(1, t) == 1 ? 8 + s * 0.5 : 3 + s * 0.5);
            w.ValuesArray(2, s, t) = CStr(r.InnerArray(2, t) == 2 ? 1 + t * 0.25 : 4 + s * 0.25);
            w.ValuesArray(3, s, t) = CStr(4 + s * 0.5);
        }
}

TEST(EvaluationRoad, SavedReadBackAndAnalysedToTheOptimum) {
    testing::Experiment e(testing::kL8);
    e.r.CurrentFileName = "oec.kvw";
    CriteriaTable table;
    OecWork w;
    Judge(e.r, table, w);
    const Evaluation ev = EvaluateAll(table, w, 0);
    ASSERT_TRUE(ev.ok) << ev.message;
    WriteEvaluation(w, ev, e.r);
    // Trial 1, sample 1: 50 x 8.5/10 + 30 x (1 - 4.25/6) + 20 x (1 - 0.5/4)
    EXPECT_FLOAT_EQ(e.r.ResultData(1, 1), 68.75f);

    test::TempDir dir;
    ASSERT_TRUE(WriteExperimentFile(e.r, dir / "oec.kvw"));
    auto read = test::FreshRecord();
    ASSERT_TRUE(test::OpenPath(*read, dir / "oec.kvw"));
    EXPECT_EQ(read->OECActive, -1);
    EXPECT_EQ(read->NumCriteria, 3);
    EXPECT_EQ(read->NumResultsPerTrial, 2);
    for (int k = 1; k <= 3; ++k) {
        const OECCriterionRec &a = e.r.OECCriterion(k), &b = read->OECCriterion(k);
        EXPECT_EQ(TrimStr(b.Description), a.Description) << k;
        EXPECT_EQ(b.Worst, a.Worst) << k;
        EXPECT_EQ(b.Best, a.Best) << k;
        EXPECT_EQ(b.QC, a.QC) << k;
        EXPECT_EQ(b.Weight, a.Weight) << k;
    }
    for (int t = 1; t <= 8; ++t)
        for (int s = 1; s <= 2; ++s) {
            EXPECT_EQ(read->ResultData(s, t), e.r.ResultData(s, t)) << t << "," << s;
            for (int k = 1; k <= 3; ++k) EXPECT_EQ(read->OECReadings(k, s, t), e.r.OECReadings(k, s, t));
        }

    // The screen opens again on what was saved, and Return gives the same values.
    CriteriaTable again;
    OecWork w2;
    ASSERT_TRUE(LoadWork(*read, w2, again));
    const Evaluation ev2 = EvaluateAll(again, w2, 0);
    ASSERT_TRUE(ev2.ok) << ev2.message;
    for (int t = 1; t <= 8; ++t)
        for (int s = 1; s <= 2; ++s) EXPECT_EQ(w2.OECValues(s, t), w.OECValues(s, t));

    // S/N analysis, bigger is better, on the record read back.
    ExperimentRecord& r = *read;
    testing::Experiment shell(testing::kL8);
    AnalysisState& a = shell.a;
    r.StandardAnalysis = 0;
    ASSERT_TRUE(ComputeTrialValues(r, a, kQCBigger).ok);
    ComputeLevelAverages(r, a);
    ComputeAnova(r, a);
    FillAnovaTable(r, a);
    OptimumState o;
    const OptimumTable opt = LoadOptimum(r, a, o);
    EXPECT_EQ(opt.OptimumLevel(1), 1);  // better taste
    EXPECT_EQ(opt.OptimumLevel(2), 2);  // lower cost
    EXPECT_TRUE(std::isfinite(opt.ExpectedResult));
    EXPECT_GT(opt.ExpectedResult, 0);
}

}  // namespace
}  // namespace kv
