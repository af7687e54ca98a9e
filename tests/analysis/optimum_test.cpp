// The optimum condition and the estimate: levels chosen by the quality characteristic, contributions, the
// listing, the expected result with its warnings, the estimate's own state and the texts stored for printing.
#include "analysis/optimum.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "analysis/optimum_fixture.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

using testing::OptimumFixture;

struct LevelCase {
    const char* name;
    uint8_t dataType, qcType;
    int16_t dcDataType;
    double l1, l2, l3;
    int expected;
};

class OptimumLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(OptimumLevelTest, PicksLevelByCharacteristic) {
    const LevelCase& k = GetParam();
    OptimumFixture f;
    f.r.DataType = k.dataType;
    f.r.QCType = k.qcType;
    f.r.DCDataType = k.dcDataType;
    f.Column(1, {k.l1, k.l2, k.l3});
    // Both screens choose alike.
    const OptimumTable opt = ComputeOptimumTable(f.r, f.a, OptimumScreenKind::Optimum);
    const OptimumTable est = ComputeOptimumTable(f.r, f.a, OptimumScreenKind::Estimate);
    EXPECT_EQ(opt.OptimumLevel(1), k.expected);
    EXPECT_EQ(est.OptimumLevel(1), k.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptimumLevelTest,
    ::testing::Values(
        // Nominal averages are deviations from the target: the one closest to 0 wins, not the smallest.
        LevelCase{"NominalAverages", 1, 1, 0, -2, 0.5, -3, 2},
        LevelCase{"NominalTieKeepsLower", 1, 1, 0, 0.5, -0.5, 2, 1},
        LevelCase{"NominalStdDev", 12, 1, 0, 0.4, 0.2, 0.3, 2},
        LevelCase{"SmallerTieKeepsLower", 1, 2, 0, 5, 4, 4, 2},
        LevelCase{"SmallerLevelOneAtZero", 1, 2, 0, 0, 4, 2, 1},
        // A level whose trials average exactly 0 is a real average and can win.
        LevelCase{"SmallerRealZero", 1, 2, 0, 3, 0, 2, 2}, LevelCase{"BiggerAverages", 1, 3, 0, 7, 9, 8, 2},
        LevelCase{"BiggerRealZeroSN", 2, 3, 0, -20, 0, -18, 2},
        // S/N is always bigger-is-better, whatever the characteristic says.
        LevelCase{"SNWithNominalQC", 2, 1, 0, -20, -25, -18, 3},
        LevelCase{"DynamicSNBigger", 3, 2, 0, 1, 3, 2, 2},
        LevelCase{"DynamicBetaBigger", 3, 1, 1, 1, 3, 2, 2},
        LevelCase{"DynamicSigmaSmaller", 3, 3, 2, 1, 0.5, 2, 2},
        LevelCase{"DynamicErrorVarianceSNSmaller", 3, 1, 3, -6.88, -9.5, -8, 2}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(Optimum, LevelWithoutTrialsIsNeverChosen) {
    OptimumFixture f;
    // Column 1 runs levels 1 and 3 only: its level 2 "average" is an empty 0.
    for (int t = 1; t <= 9; ++t) f.r.InnerArray(1, t) = t <= 4 ? 1 : 3;
    for (uint8_t qc : {1, 2, 3}) {
        f.r.QCType = qc;
        f.Column(1, {5, 0, 4});
        const OptimumTable t = ComputeOptimumTable(f.r, f.a, OptimumScreenKind::Optimum);
        EXPECT_EQ(t.OptimumLevel(1), qc == 3 ? 1 : 3) << "qc " << int(qc);
        EXPECT_EQ(t.ColumnMaxLevel(1), 3);
    }
}

// Nominal averages: the levels chosen together bring the expected result closest to the target, weighed on
// the exact contributions. .1 + .2 - .3 is exactly 0, as .1 + .5 - .6 is, though in binary the first is
// 5.6E-17 and the second 0: an exact tie keeps the levels best on their own; a sum truly closer moves them.
TEST(Optimum, NominalLevelsChosenTogetherAreWeighedExactly) {
    const struct {
        const char* name;
        std::initializer_list<double> c1, c2, c3;
        int16_t l1, l2, l3;
    } cases[] = {
        {"exact tie keeps the own levels", {.1, .4, 9}, {.2, .5, 9}, {-.3, -.6, 9}, 1, 1, 1},
        {"closer moves them", {.1, .4, 9}, {.2, .5, 9}, {-.2, -.6, 9}, 1, 2, 2},
    };
    for (const auto& k : cases) {
        OptimumFixture f;
        f.r.DataType = 1;
        f.r.QCType = 1;
        f.Column(1, k.c1);
        f.Column(2, k.c2);
        f.Column(3, k.c3);
        f.GrandAverage(0);
        const OptimumTable t = ComputeOptimumTable(f.r, f.a, OptimumScreenKind::Optimum);
        EXPECT_EQ(t.OptimumLevel(1), k.l1) << k.name;
        EXPECT_EQ(t.OptimumLevel(2), k.l2) << k.name;
        EXPECT_EQ(t.OptimumLevel(3), k.l3) << k.name;
    }
}

TEST(Optimum, UnusedColumnsAreSkipped) {
    OptimumFixture f;
    f.Column(1, {1, 2, 3});
    f.Column(2, {1, 2, 3});
    f.Column(3, {1, 2, 3});
    f.r.LevelDesc(1, 1) = "m/u      ";
    f.r.LevelDesc(2, 1) = "M/U";
    f.r.LevelDesc(3, 1) = "*UNUSED*";
    const OptimumTable t = ComputeOptimumTable(f.r, f.a, OptimumScreenKind::Optimum);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(t.OptimumLevel(c), 0) << c;
        EXPECT_EQ(t.Contribution(c), 0) << c;
    }
}

// Contributions from the grand average (the mean of the per-trial values), cut to three decimals for the
// cells and the total; the expected result starts from the same mean; pooled columns and columns without a
// row in the ANOVA are not listed.
TEST(Optimum, ListingTotalsAndExpectedResult) {
    OptimumState opt;
    OptimumFixture f;
    f.GrandAverage(10);
    f.Column(1, {9.6669, 10.5, 9.8});  // level 2: +0.5
    f.Column(2, {9.7, 9.9, 9.6669});   // level 2: 9.9 - 10
    f.Column(3, {12, 11, 10}, true);   // pooled: not listed, not counted
    f.r.LevelAverage(4, 1) = 20;       // no sum of squares: not analysed
    f.r.FactorName(2) = "Speed";
    f.r.LevelDesc(2, 2) = "High";
    const OptimumTable t = LoadOptimum(f.r, f.a, opt);

    ASSERT_EQ(t.OptRowCount(), 2);
    EXPECT_EQ(t.Rows[0].FactorText, "1 Factor1");
    EXPECT_EQ(t.Rows[0].ContributionText, ".5 ");
    EXPECT_EQ(t.Rows[1].FactorText, "2 Speed");
    EXPECT_EQ(t.Rows[1].LevelDescText, " High");
    EXPECT_EQ(t.Rows[1].LevelText, "   2");
    // 9.9 - 10 = -0.0999999...: cut downwards to the next lower thousandth.
    EXPECT_EQ(t.Rows[1].ContributionText, "-.1 ");
    EXPECT_NEAR(t.TotalContribution, 0.4, 1e-12);
    EXPECT_NEAR(t.ExpectedResult, 10.4, 1e-6);
    EXPECT_EQ(t.TotContrLabel, ".4");
    EXPECT_EQ(t.GrndAvgLabel, "10");
    EXPECT_EQ(t.ExpResLabel, "10.4");
    EXPECT_EQ(t.Warning, "");
    // The pooled column still has its optimum and contribution for the graph.
    EXPECT_EQ(t.OptimumLevel(3), 1);
    EXPECT_DOUBLE_EQ(t.Contribution(3), 2);

    // The shared optimum data follow the optimum screen.
    EXPECT_EQ(opt.OptRowCount, 2);
    EXPECT_DOUBLE_EQ(opt.OptCurrentSN, 10);
    EXPECT_EQ(opt.OptimumLevel(2), 2);
    EXPECT_DOUBLE_EQ(f.r.ExpectedResult, t.ExpectedResult);
}

TEST(Optimum, NegativeContributionCutsDownward) {
    OptimumFixture f;
    f.r.QCType = 2;
    f.GrandAverage(1);
    f.Column(1, {0.6669, 2, 3});  // 0.6669 - 1 = -0.3331 -> -.334
    const OptimumTable t = ComputeOptimumTable(f.r, f.a, OptimumScreenKind::Optimum);
    ASSERT_EQ(t.OptRowCount(), 1);
    EXPECT_EQ(t.Rows[0].ContributionText, "-.334 ");
    // The total adds the contribution as it is; only the texts are cut.
    EXPECT_NEAR(t.TotalContribution, -0.3331, 1e-6);
    EXPECT_EQ(t.TotContrLabel, "-.334");
}

// An analysis of averages of two results a trial: the grand average and the level averages are each the
// exact mean of their results, rounded once, so the contributions are the decimals they are. The sum of the
// 18 results in binary over 18 gives 2842.0399999999995, and contributions a hair off -.006 / .002 / .004.
TEST(Optimum, GrandAndLevelAveragesAreTheExactMeansOfTheResults) {
    testing::Experiment e(testing::kL9);
    ASSERT_TRUE(testing::AnalyseAverages(e,
                                         {{2842.006f, 2842.062f},
                                          {2842.050f, 2842.000f},
                                          {2842.041f, 2842.045f},
                                          {2842.025f, 2842.011f},
                                          {2842.079f, 2842.002f},
                                          {2842.065f, 2842.070f},
                                          {2842.060f, 2842.045f},
                                          {2842.031f, 2842.097f},
                                          {2842.020f, 2842.011f}},
                                         2));
    const OptimumTable t = ComputeOptimumTable(e.r, e.a, OptimumScreenKind::Optimum);
    EXPECT_EQ(t.OptCurrentSN, 2842.04);
    EXPECT_EQ(t.GrndAvgLabel, "2842.04");
    EXPECT_EQ(t.LevelMean(1, 1), 2842.034);
    EXPECT_EQ(t.OptimumLevel(1), 1);
    EXPECT_EQ(t.Contribution(1), -.006);
    EXPECT_EQ(t.Rows[0].ContributionText, "-.006 ");
}

TEST(Optimum, NothingListed) {
    OptimumFixture f;
    f.GrandAverage(3);
    f.Column(1, {1, 2, 3}, true);
    const OptimumTable t = ComputeOptimumTable(f.r, f.a, OptimumScreenKind::Optimum);
    EXPECT_EQ(t.OptRowCount(), 0);
    EXPECT_EQ(t.FirstFactorCell(), "**NO OPTIMUM CONDITIONS**");
    EXPECT_EQ(t.TotalContribution, 0);
    EXPECT_DOUBLE_EQ(t.ExpectedResult, 3);
}

struct WarningCase {
    const char* name;
    uint8_t dataType, qcType;
    int16_t dcDataType;
    double l1, l2;  // level averages of the one column
    double grand;   // mean of the per-trial values
    const char* warning;
};

class ExpectedResultCheck : public ::testing::TestWithParam<WarningCase> {};

TEST_P(ExpectedResultCheck, WarnsOnTheWrongSide) {
    const WarningCase& k = GetParam();
    OptimumFixture f;
    f.r.DataType = k.dataType;
    f.r.QCType = k.qcType;
    f.r.DCDataType = k.dcDataType;
    f.GrandAverage(k.grand);
    f.Column(1, {k.l1, k.l2, k.l2});
    EXPECT_EQ(ComputeOptimumTable(f.r, f.a, OptimumScreenKind::Optimum).Warning, k.warning);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpectedResultCheck,
    ::testing::Values(
        WarningCase{"AvgBiggerBelow", 1, 3, 0, 1, 2, 10,
                    " Check QC Selection Standard-Avg. or rerun analysis.2"},
        WarningCase{"AvgSmallerAbove", 1, 2, 0, 12, 11, 10,
                    " Check QC Selection Standard-Avg. or rerun analysis.11"},
        WarningCase{"AvgNominalFarther", 1, 1, 0, 0.5, -2, 0,
                    " Check QC Selection Standard-Avg. or rerun analysis.0.5"},
        // Above the mean but closer to the target: the optimum did its job.
        WarningCase{"AvgNominalCloser", 1, 1, 0, -0.5, 2, -1, ""},
        WarningCase{"StdBiggerBelow", 12, 3, 0, 1, 2, 10, " Check QC Selection StDev. or rerun analysis.2"},
        WarningCase{"StdSmallerAbove", 12, 2, 0, 12, 11, 10,
                    " Check QC Selection StDEv. or rerun analysis.11"},
        WarningCase{"SNBelow", 2, 1, 0, 1, 2, 10, " Check QC Selection for S/N  or rerun analysis.2"},
        WarningCase{"DCSNBelow", 3, 3, 0, 1, 2, 10,
                    " Check QC Selection for DC-S/N or Beta or rerun analysis.2"},
        WarningCase{"DCSigmaAbove", 3, 3, 2, 12, 11, 10,
                    " Check QC Selection for DC-Sigma or rerun analysis.11"},
        WarningCase{"EqualIsQuiet", 1, 3, 0, 4, 5, 5, ""}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(Optimum, LoadAppliesItsChangesToTheSharedState) {
    OptimumState opt;
    OptimumFixture f;
    f.r.DataType = 3;
    f.r.DCDataType = 2;
    f.r.QCType = 1;
    f.a.NominalSNTypeShown = 3;
    f.a.ResultGrandMean = 7.5f;
    const OptimumTable t = LoadOptimum(f.r, f.a, opt);
    EXPECT_EQ(f.r.QCType, 2);
    EXPECT_EQ(f.r.TargetValue, 7.5f);
    EXPECT_EQ(t.DataLabel, " Sigma - DC");
    EXPECT_EQ(t.QCLabel, " Smaller is Better");
    EXPECT_FALSE(t.TransformEnabled);
    EXPECT_FALSE(t.VariationEnabled);

    f.r.DataType = 2;
    f.r.QCType = 1;
    f.a.NominalSNTypeShown = 3;
    EXPECT_EQ(ComputeOptimumTable(f.r, f.a, OptimumScreenKind::Optimum).QCLabel, " Nominal is the Best-III");
    EXPECT_FALSE(ComputeOptimumTable(f.r, f.a, OptimumScreenKind::Optimum).TransformEnabled);
    // The estimate's Transform is no more meaningful for these variants than the optimum's.
    const OptimumTable estimate = ComputeOptimumTable(f.r, f.a, OptimumScreenKind::Estimate);
    EXPECT_FALSE(estimate.TransformEnabled);
    EXPECT_EQ(estimate.TransformNote, kNoBackTransformNote);
    f.a.NominalSNTypeShown = 0;
    EXPECT_TRUE(ComputeOptimumTable(f.r, f.a, OptimumScreenKind::Optimum).TransformEnabled);
}

// The estimate lists pooled columns too and keeps its numbers to itself.
TEST(Estimate, ListsPooledColumnsAndLeavesTheOptimumAlone) {
    OptimumState opt;
    OptimumFixture f;
    f.GrandAverage(10);
    f.Column(1, {9, 11, 10});
    f.Column(2, {10, 10.25, 9}, true);
    LoadOptimum(f.r, f.a, opt);
    const double optimumExpected = f.r.ExpectedResult;

    OptimumTable e = LoadEstimate(f.r, f.a);
    ASSERT_EQ(e.OptRowCount(), 2);
    EXPECT_TRUE(e.Rows[1].Pooled);
    EXPECT_DOUBLE_EQ(e.TotalContribution, 1.25);
    EXPECT_EQ(e.ExpResLabel, "11.25");

    // Typing 0 leaves a column out; typing a level shows its contribution; the labels add the cells.
    ASSERT_TRUE(EstimateSetLevel(f.r, e, 0, 0));
    EXPECT_EQ(e.Rows[0].LevelDescText, " ********");
    EXPECT_EQ(e.Rows[0].ContributionText, "*****");
    EXPECT_EQ(e.Rows[0].LevelText, "   0");
    EXPECT_EQ(e.TotContrLabel, " .25");
    EXPECT_EQ(e.ExpResLabel, " 10.25");
    ASSERT_TRUE(EstimateSetLevel(f.r, e, 0, 1));
    EXPECT_EQ(e.Rows[0].ContributionText, "-1 ");
    EXPECT_EQ(e.Rows[0].LevelDescText, " L11");
    EXPECT_EQ(e.TotContrLabel, "-.75");
    EXPECT_EQ(e.ExpResLabel, " 9.25");

    EXPECT_DOUBLE_EQ(f.r.ExpectedResult, optimumExpected);
    EXPECT_EQ(opt.OptRowCount, 1);
    EXPECT_EQ(opt.OptimumLevel(1), 2);
}

TEST(Estimate, AcceptsOnlyTheColumnsLevels) {
    OptimumFixture f;
    f.Column(1, {1, 2, 3});
    for (int t = 1; t <= 9; ++t) f.r.InnerArray(2, t) = t % 2 + 1;  // a two-level column
    f.Column(2, {1, 2});
    OptimumTable e = LoadEstimate(f.r, f.a);
    ASSERT_EQ(e.OptRowCount(), 2);
    for (char k : std::string("0123")) EXPECT_TRUE(EstimateKeyAccepted(e, 0, k)) << k;
    for (char k : std::string("49a\b\r")) EXPECT_FALSE(EstimateKeyAccepted(e, 0, k)) << int(k);
    EXPECT_TRUE(EstimateKeyAccepted(e, 1, '2'));
    EXPECT_FALSE(EstimateKeyAccepted(e, 1, '3'));
    // Rows that hold no column (below the listed ones) take nothing.
    EXPECT_FALSE(EstimateKeyAccepted(e, 2, '1'));
    EXPECT_FALSE(EstimateSetLevel(f.r, e, 2, 1));
    EXPECT_FALSE(EstimateSetLevel(f.r, e, 1, 3));
    EXPECT_EQ(e.Rows[1].LevelText, "   2");
}

// Results as typed, averages analysed on an L8 with factors in columns 1, 2 and 4: trial t holds y, y + u
// and y + 2u, with y = base + u (5 (A - 1) + 2 (B - 1) + (C - 1)) for its levels A, B, C of the three
// factors. Smaller is better: the grand average is base + 5u, the optimum (every factor at level 1) base + u,
// every factor at level 2 base + 9u, and only the first at level 2 base + 6u. Each figure is an exact decimal
// and shows as one, on results in hundredths (which no single holds exactly) as in eighths, scaled and
// shifted.
struct TypedResultsCase {
    const char* name;
    float base, unit;
    const char *grandAverage, *expected, *total, *allAtTwo, *firstAtTwo;
};

class OptimumOfTypedResults : public ::testing::TestWithParam<TypedResultsCase> {};

TEST_P(OptimumOfTypedResults, FiguresAreTheDecimalsOfTheResultsAsTyped) {
    const TypedResultsCase& k = GetParam();
    testing::Experiment e(testing::kL8);
    for (int c : {3, 5, 6, 7}) e.MarkUnused(c);
    std::vector<std::vector<float>> rows;
    for (int t = 1; t <= 8; ++t) {
        const int steps = 5 * (e.Level(1, t) - 1) + 2 * (e.Level(2, t) - 1) + (e.Level(4, t) - 1);
        std::vector<float> row;
        // Each result as typed: the single nearest its decimal, as the results grid reads it.
        for (int s = 0; s < 3; ++s)
            row.push_back(
                static_cast<float>(DecimalOfSingle(k.base) + (steps + s) * DecimalOfSingle(k.unit)));
        rows.push_back(row);
    }
    ASSERT_TRUE(testing::AnalyseAverages(e, rows, kQCSmaller));

    OptimumState o;
    const OptimumTable t = LoadOptimum(e.r, e.a, o);
    ASSERT_EQ(t.OptRowCount(), 3);
    for (const OptimumRow& row : t.Rows) EXPECT_EQ(row.Level, 1) << row.Column;
    EXPECT_EQ(t.GrndAvgLabel, k.grandAverage);
    EXPECT_EQ(t.ExpResLabel, k.expected);
    EXPECT_EQ(t.TotContrLabel, k.total);
    // The expected result goes on (to the variation screen's target) as the decimal it shows.
    EXPECT_EQ(CutKeepingDigits(e.r.ExpectedResult), k.expected);

    OptimumTable estimate = LoadEstimate(e.r, e.a);
    ASSERT_EQ(estimate.OptRowCount(), 3);
    ASSERT_TRUE(EstimateSetLevel(e.r, estimate, 0, 2));
    EXPECT_EQ(TrimStr(estimate.ExpResLabel), k.firstAtTwo);
    for (int row : {1, 2}) ASSERT_TRUE(EstimateSetLevel(e.r, estimate, row, 2));
    EXPECT_EQ(TrimStr(estimate.ExpResLabel), k.allAtTwo);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptimumOfTypedResults,
    ::testing::Values(
        // Results 5.505 to 5.605: the grand average is the results screen's 5.555, not 5.554.
        TypedResultsCase{"Hundredths", 5.505f, .01f, "5.555", "5.515", "-.04", "5.595", "5.565"},
        TypedResultsCase{"HundredthsShifted", 105.505f, .01f, "105.555", "105.515", "-.04", "105.595",
                         "105.565"},
        TypedResultsCase{"HundredthsBelowZero", -5.605f, .01f, "-5.555", "-5.595", "-.04", "-5.515",
                         "-5.545"},
        TypedResultsCase{"Thousandfold", 5505, 10, "5555", "5515", "-40", "5595", "5565"},
        TypedResultsCase{"Thousandth", .005505f, .00001f, ".005555", ".005515", "-4E-05", ".005595",
                         ".005565"},
        // Eighths are exact in a single: they never depended on the decimals.
        TypedResultsCase{"Eighths", 5.5f, .125f, "6.125", "5.625", "-.5", "6.625", "6.25"}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(StoreForPrinting, RowsAtTheirColumnNumbers) {
    OptimumState opt;
    OptimumFixture f;
    f.GrandAverage(2);
    f.Column(1, {1, 2, 3});
    f.Column(2, {1, 2, 3}, true);
    f.Column(3, {1, 2, 3.5});
    // The estimate lists the pooled column between the two; the stored entries are the same.
    for (OptimumScreenKind kind : {OptimumScreenKind::Optimum, OptimumScreenKind::Estimate}) {
        f.r.OptimumDone = 0;
        const OptimumTable t = ComputeOptimumTable(f.r, f.a, kind);
        StoreOptimumForPrinting(f.r, opt, t);
        EXPECT_EQ(f.r.OptimumDone, -1);
        EXPECT_EQ(opt.OptRowCount, 2);
        EXPECT_EQ(f.r.OptPrintRows(1).FactorText, "1 Factor1");
        EXPECT_EQ(f.r.OptPrintRows(2).FactorText, "");
        EXPECT_EQ(f.r.OptPrintRows(3).FactorText, "3 Factor3");
        EXPECT_EQ(f.r.OptPrintRows(3).LevelDescText, " L33");
        EXPECT_EQ(f.r.OptPrintRows(3).LevelText, "   3");
        EXPECT_EQ(f.r.OptPrintRows(3).ContributionText, "1.5 ");
        EXPECT_EQ(f.r.OptPrintExpected, t.ExpResLabel);
        EXPECT_EQ(f.r.OptPrintGrandAvg, "2");
        EXPECT_EQ(f.r.OptPrintTotal, t.TotContrLabel);
    }

    f.r.ColumnPooled(1) = f.r.ColumnPooled(3) = 1.1f;
    StoreOptimumForPrinting(f.r, opt, ComputeOptimumTable(f.r, f.a, OptimumScreenKind::Estimate));
    EXPECT_EQ(f.r.OptPrintRows(1).FactorText, "**NO OPTIMUM CONDITIONS**");
    EXPECT_EQ(opt.OptRowCount, 0);
}

}  // namespace
}  // namespace kv
