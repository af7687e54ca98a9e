// A published ANOVA with pooling, reproduced: the L9 matrix experiment with four three-level factors and
// one S/N value per run from M. S. Phadke, "Quality Engineering Using Robust Design", Prentice Hall, 1989,
// Chapter 3 (matrix experiments using orthogonal arrays), the CVD-process example: eta = -20, -10, -30, -25,
// -45, -65, -45, -65, -70 dB on the standard L9. The book's ANOVA gives the sums of squares 2450, 950, 350
// and 50 (total 3800, mean -41.67 dB), pools the two smallest factors into an error of 400 on 4 DOF (error
// variance 100) and reads F = 12.25 for the first factor and 4.75 for the second.
#include <gtest/gtest.h>

#include "analysis/anova.h"
#include "analysis/pooling.h"
#include "analysis_fixture.h"

namespace kv {
namespace {

TEST(TextbookAnova, MatrixExperimentOfFourThreeLevelFactorsWithTwoPooled) {
    testing::Experiment e(testing::kL9);
    e.TrialValues({-20, -10, -30, -25, -45, -65, -45, -65, -70});
    testing::RunAnova(e);

    // Level means of the first factor: -20, -45, -60 dB.
    EXPECT_DOUBLE_EQ(e.r.LevelAverage(1, 1), -20);
    EXPECT_DOUBLE_EQ(e.r.LevelAverage(1, 2), -45);
    EXPECT_DOUBLE_EQ(e.r.LevelAverage(1, 3), -60);
    const double sums[] = {2450, 950, 350, 50};
    for (int c = 1; c <= 4; ++c) EXPECT_NEAR(e.r.ColumnSumSq(c), sums[c - 1], 1e-9) << c;
    EXPECT_EQ(e.r.ErrorDOF, 0);  // saturated until something is pooled

    PoolColumn(e.r, e.a, 4);
    PoolColumn(e.r, e.a, 3);
    EXPECT_EQ(e.r.ErrorDOF, 4);
    EXPECT_NEAR(e.a.ErrorVariance, 100, 1e-9);
    EXPECT_NEAR(e.a.FRatioValue(1), 12.25, 1e-9);
    EXPECT_NEAR(e.a.FRatioValue(2), 4.75, 1e-9);
    EXPECT_EQ(e.a.AnovaTable(1).Text[kCellFRatio], "12.25 ");
    EXPECT_EQ(e.a.AnovaTable(2).Text[kCellFRatio], "4.75 ");
    EXPECT_EQ(e.a.ErrorText[kCellSumSq], "400 ");
    EXPECT_EQ(e.a.ErrorText[kCellVariance], "100 ");
}

}  // namespace
}  // namespace kv
