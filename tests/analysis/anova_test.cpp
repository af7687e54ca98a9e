// The ANOVA against the textbook formulas S = sum over levels of T_l^2 / n_l - CF (computed here in double
// from the same values) and against cases worked by hand, with the shown texts cut to three decimals.
#include "analysis/anova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "analysis/trial_values.h"
#include "analysis_fixture.h"

namespace kv {
namespace {

using testing::Experiment;
using testing::RunAnova;

// Textbook sum of squares of column c from all analysed values y[t][j], j < r. The values are taken relative
// to the first one (S does not change under a shift), so that T^2 / n - CF keeps its digits for large data.
double TextbookS(const Experiment& e, const std::vector<std::vector<double>>& y, int c) {
    const double base = y[0][0];
    double total = 0, count = 0, s = 0;
    for (const auto& row : y)
        for (double v : row) total += v - base, ++count;
    for (int l = 1; l <= 4; ++l) {
        double tl = 0, nl = 0;
        for (int t = 1; t <= e.r.NumTrials; ++t)
            if (e.Level(c, t) == l)
                for (double v : y[t - 1]) tl += v - base, ++nl;
        if (nl > 0) s += tl * tl / nl;
    }
    return s - total * total / count;
}

std::vector<std::vector<double>> PerTrial(const Experiment& e) {
    std::vector<std::vector<double>> y;
    for (int t = 1; t <= e.r.NumTrials; ++t) y.push_back({e.r.ResultData(0, t)});
    return y;
}

TEST(Anova, WorkedL8OfSNDataWithUnusedColumns) {
    auto e = testing::WorkedL8();
    e->r.NumResultsPerTrial = 4;
    RunAnova(*e);
    const ExperimentRecord& r = e->r;
    const AnalysisState& a = e->a;

    EXPECT_EQ(a.ResultsPerTrial, 1);
    EXPECT_EQ(r.NumResultsPerTrial, 4);  // the experiment's size is never rewritten
    EXPECT_NEAR(a.TotSumValue, 147.3046875, 1e-9);
    const double expectedS[] = {0, 46.3203125, 18.7578125, 0, 41.6328125, 0, 0, 4.8828125};
    for (int c = 1; c <= 7; ++c) EXPECT_NEAR(r.ColumnSumSq(c), expectedS[c], 1e-9) << c;
    // Unused columns give their variation and DOF to the error.
    EXPECT_EQ(r.ErrorDOF, 3);
    EXPECT_NEAR(a.ErrSumValue, 35.7109375, 1e-9);
    EXPECT_NEAR(a.ErrorVariance, 35.7109375 / 3, 1e-9);
    EXPECT_EQ(a.TotFreeValue, 7);
    EXPECT_NEAR(a.AnovaGrandTotal, 134.25, 1e-9);

    ASSERT_EQ(a.AnovaRowCount, 4);
    // Row of column 1: S 46.3203125, F = 46.3203125 / 11.9036458 = 3.89127, S' = 34.41667, P = 23.36427.
    const char* row1[] = {" 1 F1", "1", "46.32 ", "46.32 ", "3.891 ", "34.416 ", "23.364 "};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(a.AnovaTable(1).Text[i], row1[i]) << i;
    // Column 7: F = 0.41019, S' = S - Ve < 0 -> 0.
    EXPECT_EQ(a.AnovaTable(4).Text[kCellFRatio], ".41 ");
    EXPECT_EQ(a.AnovaTable(4).Text[kCellPure], "0 ");
    EXPECT_EQ(a.AnovaTable(4).Text[kCellPercent], "0 ");
    // Error: 100 - (23.364 + 4.653 + 20.182 + 0) = 51.801.
    const char* error[] = {"Other/Error", "3 ", "35.71 ", "11.903 ", "", "", "51.801 "};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(a.ErrorText[i], error[i]) << i;
    EXPECT_FLOAT_EQ(a.ErrorPercent, 51.801f);
    EXPECT_EQ(a.TotFreeText, " 7 ");
    EXPECT_EQ(a.TotSumText, " 147.304 ");
    EXPECT_EQ(a.TotPercText, " 100.00% ");
}

TEST(Anova, AveragesOfThreeResultsPerTrial) {
    Experiment e(testing::kL8);
    std::vector<std::vector<float>> rows = {{10, 11, 12}, {14, 13, 15}, {9, 9.5f, 10}, {16, 18, 17},
                                            {20, 21, 19}, {25, 24, 26}, {13, 12, 15},  {17, 18, 16.5f}};
    e.Results(rows);
    for (int c : {3, 5, 6, 7}) e.MarkUnused(c);
    e.r.StandardAnalysis = -1;
    ASSERT_TRUE(ComputeTrialValues(e.r, e.a, kQCBigger).ok);
    RunAnova(e);

    std::vector<std::vector<double>> y;
    for (const auto& row : rows) y.push_back(std::vector<double>(row.begin(), row.end()));
    double total = 0, sq = 0;
    for (const auto& row : y)
        for (double v : row) total += v, sq += v * v;
    EXPECT_EQ(e.a.ResultsPerTrial, 3);
    EXPECT_NEAR(e.a.AnovaGrandTotal, total, 1e-4);
    EXPECT_NEAR(e.a.TotSumValue, sq - total * total / 24, 1e-6);
    EXPECT_EQ(e.a.TotFreeValue, 23);
    EXPECT_EQ(e.r.ErrorDOF, 20);
    double explained = 0;
    for (int c : {1, 2, 4}) {
        EXPECT_NEAR(e.r.ColumnSumSq(c), TextbookS(e, y, c), 1e-9) << c;
        explained += TextbookS(e, y, c);
    }
    EXPECT_NEAR(e.a.ErrorVariance, (sq - total * total / 24 - explained) / 20, 1e-7);
}

TEST(Anova, SaturatedDesignHasNoErrorVariance) {
    Experiment e(testing::kL4);
    e.TrialValues({10, 14, 17, 25});
    RunAnova(e);
    // S1 = (24 - 42)^2 / 4 = 81, S2 = (27 - 39)^2 / 4 = 36, S3 = (35 - 31)^2 / 4 = 4; ST = 121.
    EXPECT_EQ(e.r.ErrorDOF, 0);
    EXPECT_EQ(e.a.ErrSumValue, 0);
    EXPECT_EQ(e.a.ErrorVariance, 0);
    const double s[] = {0, 81, 36, 4};
    for (int c = 1; c <= 3; ++c) {
        EXPECT_NEAR(e.a.PureValue(c), s[c], 1e-9);
        EXPECT_NEAR(e.r.ColumnPercent(c), 100 * s[c] / 121, 1e-3);
        EXPECT_EQ(e.a.AnovaTable(c).Text[kCellFRatio], "-----");
    }
    EXPECT_EQ(e.a.ErrorText[kCellDOF], "0 ");
    for (int i : {kCellSumSq, kCellVariance, kCellPercent}) EXPECT_EQ(e.a.ErrorText[i], "");
    EXPECT_EQ(e.a.ErrorPercent, 0);

    StoreAnovaForPrinting(e.r, e.a);
    EXPECT_EQ(e.r.AnovaPrintRows(2).Text[kCellFRatio], "-----");
    EXPECT_EQ(e.a.AnovaErrorSumSqText, "");
    EXPECT_EQ(e.r.AnovaDone, -1);
}

TEST(Anova, DataExplainedExactlyGetsTheErrorFloor) {
    Experiment e(testing::kL8);
    std::vector<double> y;
    for (int t = 1; t <= 8; ++t)
        y.push_back(20 + (e.Level(1, t) == 1 ? -3 : 3) + (e.Level(4, t) == 1 ? -1 : 1));
    e.TrialValues(y);
    for (int c : {2, 3, 5, 6, 7}) e.MarkUnused(c);
    RunAnova(e);
    // S1 = 8 * 9 = 72, S4 = 8; the error would be 0 and is held at a millionth of the total.
    EXPECT_NEAR(e.r.ColumnSumSq(1), 72, 1e-9);
    EXPECT_NEAR(e.r.ColumnSumSq(4), 8, 1e-9);
    EXPECT_NEAR(e.a.ErrSumValue, 80e-6, 1e-12);
    EXPECT_NEAR(e.a.TotSumValue, 80.00008, 1e-9);
    EXPECT_EQ(e.r.ErrorDOF, 5);
    EXPECT_NEAR(e.a.ErrorVariance, 80e-6 / 5, 1e-12);
}

TEST(Anova, ConstantDataGiveNoRowsAndZeroPercents) {
    Experiment e(testing::kL8);
    e.TrialValues(std::vector<double>(8, 5.5));
    RunAnova(e);
    EXPECT_EQ(e.a.AnovaRowCount, 0);
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(e.r.ColumnSumSq(c), 0);
        EXPECT_EQ(e.r.ColumnPercent(c), 0);
    }
    EXPECT_EQ(e.r.ErrorDOF, 7);  // no column carries a factor: every DOF is the error's
    EXPECT_EQ(e.a.ErrorPercent, 0);
    EXPECT_TRUE(std::isfinite(e.a.ErrorVariance));
    EXPECT_EQ(e.a.TotSumText, " 0 ");
}

TEST(Anova, LargeValuesWithSmallEffectsKeepTheirTrueSums) {
    // Around 1000 with effects of 0.1 and 0.03: single-precision sums of squares minus CF lose them.
    Experiment e(testing::kL8);
    const double noise[] = {0.02, -0.01, 0, 0.01, -0.02, 0, 0.01, -0.01};
    std::vector<double> y;
    for (int t = 1; t <= 8; ++t)
        y.push_back(1000 + (e.Level(1, t) == 1 ? -0.1 : 0.1) + (e.Level(2, t) == 1 ? -0.03 : 0.03) +
                    noise[t - 1]);
    e.TrialValues(y);
    for (int c : {3, 4, 5, 6, 7}) e.MarkUnused(c);
    RunAnova(e);
    const auto values = PerTrial(e);
    for (int c : {1, 2})
        EXPECT_NEAR(e.r.ColumnSumSq(c), TextbookS(e, values, c), 1e-9 * TextbookS(e, values, c));
    EXPECT_GT(e.r.ColumnSumSq(1), 5 * e.r.ColumnSumSq(2));
    EXPECT_GT(e.r.ColumnPercent(1), 50);
}

TEST(Anova, ZeroLevelAverageIsAnalysed) {
    Experiment e(testing::kL4);
    e.TrialValues({-1, 1, 3, 5});
    e.MarkUnused(3);
    RunAnova(e);
    // Column 1 averages 0 and 4: S = (0 - 8)^2 / 4 = 16.
    EXPECT_NEAR(e.r.ColumnSumSq(1), 16, 1e-9);
    EXPECT_EQ(e.a.AnovaTable(1).Column, 1);
}

TEST(Anova, MixedLevelsAndReorderedRowsAgree) {
    const std::vector<double> y = {41.2, 44.8, 39.5, 47.1, 50.3, 42.6, 45.5, 48.9, 43.0,
                                   46.2, 40.7, 49.4, 44.1, 51.6, 43.8, 47.7, 42.2, 45.9};
    Experiment e(testing::kL18);
    e.TrialValues(y);
    for (int c : {7, 8}) e.MarkUnused(c);
    RunAnova(e);

    const auto values = PerTrial(e);
    for (int c = 1; c <= 6; ++c) EXPECT_NEAR(e.r.ColumnSumSq(c), TextbookS(e, values, c), 1e-9) << c;
    EXPECT_EQ(e.a.ColumnDOF(1), 1);
    EXPECT_EQ(e.a.ColumnDOF(2), 2);
    EXPECT_EQ(e.r.ErrorDOF, 17 - 1 - 5 * 2);

    // The same experiment with its trials in reverse order.
    std::vector<std::vector<uint8_t>> reversed(testing::kL18.rbegin(), testing::kL18.rend());
    Experiment f(reversed);
    f.TrialValues(std::vector<double>(y.rbegin(), y.rend()));
    for (int c : {7, 8}) f.MarkUnused(c);
    RunAnova(f);
    for (int c = 1; c <= 8; ++c) {
        EXPECT_NEAR(f.r.ColumnSumSq(c), e.r.ColumnSumSq(c), 1e-9) << c;
        EXPECT_NEAR(f.a.FRatioValue(c), e.a.FRatioValue(c), 1e-9) << c;
        EXPECT_NEAR(f.r.ColumnPercent(c), e.r.ColumnPercent(c), 1e-9) << c;
    }
    EXPECT_NEAR(f.a.ErrorVariance, e.a.ErrorVariance, 1e-12);
}

}  // namespace
}  // namespace kv
