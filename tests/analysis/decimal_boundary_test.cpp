// Results typed in hundredths and tenths whose exact figures lie on a boundary of the cut: every figure shows
// that boundary, as the decimals typed give it, never the unit below it that the results' binary values
// would give (5.505 is held as 5.50500011..., 10000.1 as 10000.0996...).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/anova.h"
#include "analysis/interaction_severity.h"
#include "analysis/level_averages.h"
#include "analysis/optimum.h"
#include "analysis/trial_values.h"
#include "analysis_fixture.h"
#include "core/app_state.h"
#include "platform/basic/conversions.h"

namespace kv::testing {
namespace {

// The results typed into the grid, analysed as averages for the quality characteristic, with main effects.
void AnalyseAveragesWithEffects(Experiment& e, const std::vector<std::vector<float>>& rows, uint8_t qc) {
    e.Results(rows);
    e.r.StandardAnalysis = -1;
    e.r.StdDevAnalysis = 0;
    e.r.DataType = 1;
    BeginTrialValues(e.r, e.a);
    ASSERT_TRUE(ComputeTrialValues(e.r, e.a, qc).ok);
    ApplyEffectiveQC(e.r, e.a);
    ComputeLevelAverages(e.r, e.a);
}

// Averages of three results per trial on an L8, factors in columns 1, 2 and 4: trial t holds three
// consecutive hundredths from 5.505 (trial 1) to 5.585 (trial 8), the second half one hundredth further on,
// so that the factors move the averages by .05, .02 and .01 exactly and every trial spreads by .01 each side.
// Worked by hand: S = 6 x (difference of the level averages)^2 = .015, .0024, .0006; the error is the
// spread in the trials, 8 x .0002 = .0016 on 20 DOF, Ve = .00008, so F = 187.5, 30 and 7.5. The grand
// average is 5.555; smaller is better takes level 1 of every factor, 5.53, 5.545 and 5.55, so the expected
// result is 5.555 - .025 - .01 - .005 = 5.515.
TEST(DecimalBoundary, HundredthsOverEightTrialsShowTheirExactSumsOfSquaresRatiosAndOptimum) {
    Experiment e(kL8);
    for (int c : {3, 5, 6, 7}) e.MarkUnused(c);
    const char* first[] = {"5.505", "5.515", "5.525", "5.535", "5.555", "5.565", "5.575", "5.585"};
    std::vector<std::vector<float>> rows;
    for (const char* f : first) {
        const double y = Val(f);
        // Each result typed: the single the grid stores for the text.
        rows.push_back({static_cast<float>(Val(CStr(y))), static_cast<float>(Val(CStr(y + 0.01))),
                        static_cast<float>(Val(CStr(y + 0.02)))});
    }
    ASSERT_EQ(CStrSingle(rows[7][2]), "5.605");
    AnalyseAveragesWithEffects(e, rows, kQCSmaller);
    RunAnova(e);

    EXPECT_EQ(CStrSingle(e.a.ResultGrandMean), "5.555");  // the results screen's grand average
    ASSERT_EQ(e.a.AnovaRowCount, 3);
    const char* sums[] = {".015 ", ".0024 ", ".0006 "};
    const char* ratios[] = {"187.5 ", "30 ", "7.5 "};
    const int columns[] = {1, 2, 4};
    for (int k = 1; k <= 3; ++k) {
        const AnovaTableRow& row = e.a.AnovaTable(k);
        SCOPED_TRACE(row.Column);
        EXPECT_EQ(row.Column, columns[k - 1]);
        EXPECT_EQ(row.Text[kCellSumSq], sums[k - 1]);
        EXPECT_EQ(row.Text[kCellVariance], sums[k - 1]);
        EXPECT_EQ(row.Text[kCellFRatio], ratios[k - 1]);
    }
    EXPECT_EQ(e.r.ErrorDOF, 20);
    EXPECT_EQ(e.a.ErrorText[kCellSumSq], ".0016 ");
    EXPECT_EQ(e.a.ErrorText[kCellVariance], "8E-05 ");
    EXPECT_EQ(e.a.TotSumText, " .0196 ");

    OptimumState state;
    const OptimumTable t = LoadOptimum(e.r, e.a, state);
    EXPECT_EQ(t.GrndAvgLabel, "5.555");
    ASSERT_EQ(t.Rows.size(), 3u);
    const char* contributions[] = {"-.025 ", "-.01 ", "-.005 "};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(t.Rows[k].Level, 1);
        EXPECT_EQ(t.Rows[k].ContributionText, contributions[k]);
    }
    EXPECT_EQ(t.TotContrLabel, "-.04");
    EXPECT_EQ(t.ExpResLabel, "5.515");
    EXPECT_EQ(Val(t.ExpResLabel), 5.515);
}

// An interaction of two columns of an L4 whose cells hold 10000, 10000, 10000.1 and 10000.2 (one trial
// each): d = |(10000.1 - 10000) - (10000.2 - 10000)| = .1 against a range of .2, SI = .1 x 50 / .2 = 25.
TEST(DecimalBoundary, InteractionOfCellsInTenthsNearTenThousandHasSeverityIndex25) {
    Experiment e(kL4);
    AnalyseAveragesWithEffects(e,
                               {{static_cast<float>(Val("10000"))},
                                {static_cast<float>(Val("10000"))},
                                {static_cast<float>(Val("10000.1"))},
                                {static_cast<float>(Val("10000.2"))}},
                               kQCBigger);

    const AppState app;
    InteractionState s;
    s.InterColumn1 = 1;
    s.InterColumn2 = 2;
    ASSERT_TRUE(ComputeInteraction(e.r, app, e.a, s).empty());
    EXPECT_EQ(s.SeverityIndex(0), 25);
    EXPECT_EQ(CStr(s.SeverityIndex(0)), "25");
    EXPECT_EQ(s.InterOptimumLevels(0), "2,2");
}

}  // namespace
}  // namespace kv::testing
