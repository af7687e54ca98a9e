// Per-trial values: every S/N formula and nominal variant, the floors, the standard analyses, the zero
// replacement and the shift by the target, which must leave the entered results as they were.
#include "analysis/trial_values.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/quality_characteristic.h"
#include "analysis_fixture.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

using testing::Experiment;
using testing::kL4;
using testing::kL8;

struct SNCase {
    const char* name;
    std::vector<double> y;  // the results as the decimals they show
    uint8_t qc;
    int16_t variant;
    double target;
    double expected;  // dB
    bool floored = false;
};

// Expected values worked by hand from the textbook definitions (tolerance 1e-4 dB).
const SNCase kSNCases[] = {
    // smaller: MSD = (4 + 4) / 2 = 4, -10 log10 4
    {"smaller_2_2", {2, 2}, kQCSmaller, 0, 0, -6.020600},
    // bigger: MSD = (1 + 1/4) / 2 = 0.625
    {"bigger_1_2", {1, 2}, kQCBigger, 0, 0, 2.041200},
    // nominal I about target 10: MSD = (4 + 4) / 2 = 4; variant 0 computes as I
    {"nominal_I_8_12", {8, 12}, kQCNominal, 1, 10, -6.020600},
    {"nominal_0_is_I", {8, 12}, kQCNominal, 0, 10, -6.020600},
    // II: Ve' = ((-1)^2 + 1^2) / 1 = 2
    {"nominal_II_9_11", {9, 11}, kQCNominal, 2, 0, -3.010300},
    // II with equal results: Ve' = 0, a perfect trial; alone, it has no other to be ranked above: 70
    {"nominal_II_equal", {5, 5, 5}, kQCNominal, 2, 0, 70.0, true},
    {"nominal_II_equal_tenths", {1.4, 1.4, 1.4}, kQCNominal, 2, 0, 70.0, true},
    // II on 1000.1, 1000.2, 1000.3: Ve' = 0.01 (about the mean in double; single sums would lose it)
    {"nominal_II_near_1000", {1000.1, 1000.2, 1000.3}, kQCNominal, 2, 0, 20.0},
    // III: SSm = 2 * 100 = 200, Ve = 2, NB2 = (200 - 2) / (2 * 2) = 49.5
    {"nominal_III_9_11", {9, 11}, kQCNominal, 3, 0, 16.946052},
    // III, mean near 0 with a large spread: NB2 < 0, no ratio; alone, it has no other to be ranked below: -70
    {"nominal_III_negative", {-1, 1.1}, kQCNominal, 3, 0, -70.0, true},
    // IV: ybar = 10, s = sqrt(2), 10 log10(100 / 2) = 16.9897, the same for -9, -11
    {"nominal_IV_9_11", {9, 11}, kQCNominal, 4, 0, 16.989700},
    {"nominal_IV_neg", {-9, -11}, kQCNominal, 4, 0, 16.989700},
    // Small MSDs are no floor's business: MSD 1e-10 is 100 dB, for smaller on 1e-5 and bigger on 1e5
    {"smaller_small_units", {1e-5, 1e-5}, kQCSmaller, 0, 0, 100.0},
    {"bigger_large_units", {1e5, 1e5}, kQCBigger, 0, 0, 100.0},
    // III with equal results: Ve = 0, a perfect trial, alone: 70
    {"nominal_III_equal", {5, 5, 5}, kQCNominal, 3, 0, 70.0, true},
};

class SNFormula : public ::testing::TestWithParam<SNCase> {};

TEST_P(SNFormula, MatchesHandWorkedValue) {
    const SNCase& c = GetParam();
    TrialSN sn = ComputeTrialSN(c.y, c.qc, c.variant, c.target);
    ASSERT_TRUE(sn.defined);
    EXPECT_NEAR(sn.sn, c.expected, 1e-4);
    EXPECT_EQ(sn.Floored(), c.floored);
}

INSTANTIATE_TEST_SUITE_P(AllVariants, SNFormula, ::testing::ValuesIn(kSNCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(TrialStatistics, DeviationsAboutTheMeanKeepSmallSpreadOfLargeValues) {
    // The sample standard deviation of 1000.1, 1000.2, 1000.3 is 0.1.
    const std::vector<double> y = {1000.1, 1000.2, 1000.3};
    EXPECT_NEAR(TrialMean(y), 1000.2, 1e-10);
    EXPECT_NEAR(TrialStdDev(y), 0.1, 1e-10);
    EXPECT_EQ(TrialStdDev(std::vector<double>{7}), 0);
    // Equal results: their mean is themselves, their deviation exactly 0, in any units.
    for (double v : {1.4, 0.0007, 123456.7, -98.76}) {
        const std::vector<double> equal(10, v);
        EXPECT_EQ(TrialMean(equal), v);
        EXPECT_EQ(TrialStdDev(equal), 0);
    }
}

TEST(TrialStatistics, VariantIVHasNoValueForZeroSpreadOrZeroMean) {
    EXPECT_FALSE(ComputeTrialSN(std::vector<double>{4, 4}, kQCNominal, 4, 0).defined);
    EXPECT_FALSE(ComputeTrialSN(std::vector<double>{-2, 2}, kQCNominal, 4, 0).defined);
    EXPECT_FALSE(ComputeTrialSN(std::vector<double>{1.4, 1.4, 1.4}, kQCNominal, 4, 0).defined);
}

TEST(TrialValues, GrandStatisticsAreCutAndUseTheTrueMean) {
    Experiment e(kL4);
    e.Results({{-1.2345f, -1.2345f}, {-1.2345f, -1.2345f}, {-1.2345f, -1.2345f}, {-1.2345f, -1.2345f}});
    BeginTrialValues(e.r, e.a);
    EXPECT_FLOAT_EQ(e.a.ResultGrandMean, -1.235f);
    EXPECT_FLOAT_EQ(e.a.ResultStdDev, 0.0f);

    e.Results({{1000.1f, 1000.2f}, {1000.3f, 1000.1f}, {1000.2f, 1000.3f}, {1000.1f, 1000.3f}});
    BeginTrialValues(e.r, e.a);
    // mean 1000.2, sd = sqrt(0.06 / 7) = 0.092582 (hand-worked, on the decimals typed): three decimals would
    // keep two digits, so four are kept, cut.
    EXPECT_FLOAT_EQ(e.a.ResultGrandMean, 1000.2f);
    EXPECT_FLOAT_EQ(e.a.ResultStdDev, 0.09258f);
}

// Results typed in decimals are analysed as those decimals, not as the singles' binary values (10000.05 is
// 10000.0498046875 as a single): on an L8 x 3 whose results step by a fixed amount (trial t holds base +
// step * (t - 1), + step * t, + step * (t + 1)), near 1, 100 and 10000, negative and in thousands, the grand
// mean, each trial's average and standard deviation and the level averages are the exact decimal figures,
// cut where they are cut.
TEST(TrialValues, ResultsTypedInDecimalsGiveTheirExactDecimalFigures) {
    const struct {
        double base, step;
    } cases[] = {{5.505, 0.01},   {0.505, 0.001},    {100.505, 0.01},
                 {10000.05, 0.1}, {-10000.05, -0.1}, {550500, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "base " << c.base << " step " << c.step);
        Experiment e(kL8);
        std::vector<std::vector<float>> rows;
        for (int t = 1; t <= 8; ++t) {
            rows.emplace_back();
            for (int i = t - 1; i <= t + 1; ++i)
                rows.back().push_back(static_cast<float>(c.base + c.step * i));
        }
        e.Results(rows);
        e.r.StandardAnalysis = -1;
        // The exact figure base + step * k, as the double nearest its decimal.
        const auto exact = [&](double k) { return Val(CStr(c.base + c.step * k)); };
        BeginTrialValues(e.r, e.a);
        EXPECT_EQ(DecimalOfSingle(e.a.ResultGrandMean), Round3KeepingDigits(exact(4.5)));
        for (int16_t stdDev : {1, 0}) {
            e.r.StdDevAnalysis = stdDev;
            ASSERT_TRUE(ComputeTrialValues(e.r, e.a, kQCSmaller).ok);
            for (int t = 1; t <= 8; ++t)
                EXPECT_EQ(DecimalOfSingle(e.r.TrialValue(t)), stdDev ? std::fabs(c.step) : exact(t)) << t;
        }
        ComputeLevelAverages(e.r, e.a);
        // Column 1 holds trials 1-4 and 5-8, column 4 trials 1, 3, 5, 7 and 2, 4, 6, 8.
        const struct {
            int column, level;
            double k;
        } levels[] = {{1, 1, 2.5}, {1, 2, 6.5}, {4, 1, 4}, {4, 2, 5}};
        for (const auto& l : levels) {
            EXPECT_NEAR(e.r.LevelAverage(l.column, l.level), exact(l.k), 1e-13 * std::fabs(exact(l.k)));
            EXPECT_EQ(LevelValue(e.r, l.column, l.level), Round3(exact(l.k))) << l.column << "/" << l.level;
        }
    }
}

TEST(TrialValues, StandardAveragesAreThePlainMeans) {
    Experiment e(kL4);
    e.Results({{1, 2, 3}, {4, 4, 4}, {0, 0, 3}, {-1, 1, 3}});
    e.r.StandardAnalysis = -1;
    e.r.ResultBackup(1, 1) = 99;  // cleared by the start of the analysis
    BeginTrialValues(e.r, e.a);
    ASSERT_TRUE(ComputeTrialValues(e.r, e.a, kQCSmaller).ok);
    const float expected[] = {2, 4, 1, 1};
    for (int t = 1; t <= 4; ++t) {
        EXPECT_FLOAT_EQ(e.r.TrialValue(t), expected[t - 1]) << t;
        EXPECT_FLOAT_EQ(e.r.ResultData(0, t), expected[t - 1]) << t;
    }
    EXPECT_FLOAT_EQ(e.a.TrialValueMean, 2.0f);
    EXPECT_FLOAT_EQ(e.a.OuterRunSum(2), 12.0f);
    EXPECT_EQ(e.r.ResultBackup(1, 1), 0);
    EXPECT_EQ(e.r.AnalysisReady, -1);
    EXPECT_EQ(e.r.QCType, kQCSmaller);
    EXPECT_EQ(e.a.AnalysisSamples, 3);
}

TEST(TrialValues, NominalStandardAnalysisShiftsOnlyTheAnalysisCopy) {
    for (int16_t stdDev : {0, 1}) {
        Experiment e(kL4);
        e.Results({{9, 11, 12}, {9, 11, 12}, {10, 10, 10}, {10, 11, 12}});
        e.r.StandardAnalysis = -1;
        e.r.StdDevAnalysis = stdDev;
        BeginTrialValues(e.r, e.a);
        ASSERT_TRUE(ComputeTrialValues(e.r, e.a, kQCNominal, 10).ok);
        // mean of -1, 1, 2 = 0.6666667; their standard deviation sqrt(((5/3)^2 + (1/3)^2 + (4/3)^2) / 2)
        const float expected = stdDev ? 1.5275252f : 0.6666667f;
        EXPECT_FLOAT_EQ(e.r.TrialValue(1), expected);
        EXPECT_FLOAT_EQ(e.r.TargetValue, 10.0f);
        EXPECT_FLOAT_EQ(e.a.StdAnalysisTarget, 10.0f);
        EXPECT_FLOAT_EQ(e.a.AnalysisData(1, 1), -1.0f);
        EXPECT_FLOAT_EQ(e.a.AnalysisData(3, 1), 2.0f);
        // The entered results are untouched, and a copy back from the backup changes nothing.
        const float entered[] = {9, 11, 12};
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(e.r.ResultData(s, 1), entered[s - 1]);
            EXPECT_EQ(e.r.ResultBackup(s, 1), entered[s - 1]);
        }
    }
}

TEST(TrialValues, DeviationsFromTheTargetAreTheDecimalDifferences) {
    // The singles nearest 23.8 and 20.4 lie a hair off; their deviations from 20 are still 3.8 and .4, and
    // read so when cut to three decimals (not 3.799 and .399).
    Experiment e(kL4);
    e.Results({{23.8f, 20.4f, 19.8f}, {21.3f, 19.9f, 20.7f}, {20, 20, 20}, {1e-3f, 40.125f, -12.6f}});
    e.r.StandardAnalysis = -1;
    BeginTrialValues(e.r, e.a);
    ASSERT_TRUE(ComputeTrialValues(e.r, e.a, kQCNominal, 20).ok);
    const float expected[4][3] = {
        {3.8f, 0.4f, -0.2f}, {1.3f, -0.1f, 0.7f}, {0, 0, 0}, {-19.999f, 20.125f, -32.6f}};
    for (int t = 1; t <= 4; ++t)
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(e.a.AnalysisData(s, t), expected[t - 1][s - 1]) << t << "," << s;
            EXPECT_EQ(Round3(e.a.AnalysisData(s, t)), Round3(expected[t - 1][s - 1])) << t << "," << s;
        }
    EXPECT_EQ(Round3(e.r.TrialValue(1)), 1.333f);  // (3.8 + .4 - .2) / 3
}

// A result of 0 is data for smaller is better (its square enters the MSD as 0); bigger is better, which
// divides by it, takes a small value in its place, in the analysis's copy only.
TEST(TrialValues, ZeroResultsAreReplacedInTheCopyOnly) {
    Experiment e(kL8);
    std::vector<std::vector<float>> rows(8, std::vector<float>{2, 3, 4, 5});
    rows[0][0] = 0;  // trial 1 sample 1
    rows[7][3] = 0;  // trial 8 sample 4
    e.Results(rows);
    e.r.StandardAnalysis = 0;
    BeginTrialValues(e.r, e.a);
    ASSERT_TRUE(ComputeTrialValues(e.r, e.a, kQCSmaller).ok);
    EXPECT_EQ(e.a.AnalysisData(1, 1), 0.0f);
    EXPECT_EQ(e.a.AnalysisData(4, 8), 0.0f);
    // Trial 1: MSD = (0 + 9 + 16 + 25) / 4 = 12.5 exactly.
    EXPECT_NEAR(e.a.TrialValueHeld(1).ToDouble(), -10 * std::log10(12.5), 1e-13);
    EXPECT_NEAR(e.a.MSDValue, 29.0 / 4, 1e-5);  // the last trial: (4 + 9 + 16 + 0) / 4

    BeginTrialValues(e.r, e.a);
    const TrialValuesOutcome bigger = ComputeTrialValues(e.r, e.a, kQCBigger);
    ASSERT_TRUE(bigger.ok);
    // (t * NumTrials + s) * 0.0000001: 9e-7 and 6.8e-6
    EXPECT_FLOAT_EQ(e.a.AnalysisData(1, 1), 9e-7f);
    EXPECT_FLOAT_EQ(e.a.AnalysisData(4, 8), 6.8e-6f);
    EXPECT_EQ(bigger.replacedZeros.size(), 2u);
    for (int t = 1; t <= 8; ++t)
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(e.r.ResultData(s, t), rows[t - 1][s - 1]);
}

// A result of 0 is replaced for bigger is better alone, and the user is told of each; every other S/N takes
// it as it is.
TEST(TrialValues, ZerosThatMakeAnSNAreListedWithTheValueUsed) {
    const struct {
        const char* name;
        uint8_t qc;
        int16_t variant;
        float target;
        std::vector<std::vector<float>> rows;
        std::vector<std::pair<int16_t, int16_t>> listed;  // (trial, sample)
        std::vector<int16_t> floored = {};                // the trials the floor's notice names
    } cases[] = {
        // Trial 3 lies far from the replaced zeros' S/N, but its MSD is no 0: it keeps its own figure.
        {"bigger", kQCBigger, 0, 0, {{0, 2}, {1, 0}, {3, 4}, {0, 0}}, {{1, 1}, {2, 2}, {4, 1}, {4, 2}}},
        {"bigger_in_millions",
         kQCBigger,
         0,
         0,
         {{0, 2e6f}, {1e6f, 2e6f}, {3e6f, 4e6f}, {5e6f, 6e6f}},
         {{1, 1}}},
        {"smaller_in_units", kQCSmaller, 0, 0, {{0, 2}, {1, 2}, {3, 4}, {5, 6}}, {}},
        {"smaller_in_millionths",
         kQCSmaller,
         0,
         0,
         {{0, 2e-6f}, {1e-6f, 2e-6f}, {3e-6f, 4e-6f}, {5e-6f, 6e-6f}},
         {}},
        {"nominal_I_in_units", kQCNominal, 1, 10, {{0, 2}, {1, 2}, {3, 4}, {5, 6}}, {}},
        {"nominal_I_about_0_in_millionths",
         kQCNominal,
         1,
         0,
         {{0, 2e-6f}, {1e-6f, 2e-6f}, {3e-6f, 4e-6f}, {5e-6f, 6e-6f}},
         {}},
        {"nominal_II_in_units", kQCNominal, 2, 0, {{0, 2}, {1, 2}, {3, 4}, {5, 6}}, {}},
        {"nominal_III_in_units", kQCNominal, 3, 0, {{0, 2, 3}, {1, 2, 4}, {3, 4, 6}, {5, 6, 9}}, {}},
        // A trial of zeros whose S/N the floor sets, whatever small values stand in for them: the floor's
        // notice names it, the zeros' does not. Beside results in millionths the values themselves make it.
        {"smaller_trial_of_zeros", kQCSmaller, 0, 0, {{0, 0}, {1, 2}, {3, 4}, {5, 6}}, {}, {1}},
        {"smaller_trial_of_zeros_beside_a_zero_in_hundred_thousandths",
         kQCSmaller,
         0,
         0,
         {{0, 0},
          {0, 5e-5f},
          {0.05f, 0.06f},
          {0.07f, 0.08f},
          {0.04f, 0.05f},
          {0.06f, 0.07f},
          {0.05f, 0.07f},
          {0.06f, 0.08f}},
         {},
         {1}},
        // A trial of zeros is taken as it is, beside results in millionths too: its MSD of 0 meets the floor.
        {"smaller_trial_of_zeros_in_millionths",
         kQCSmaller,
         0,
         0,
         {{0, 0}, {1e-6f, 2e-6f}, {3e-6f, 4e-6f}, {5e-6f, 6e-6f}},
         {},
         {1}},
        {"nominal_II_trial_of_zeros", kQCNominal, 2, 0, {{0, 0}, {1, 2}, {3, 5}, {5, 9}}, {}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Experiment e(c.rows.size() == 8 ? kL8 : kL4);
        e.Results(c.rows);
        e.r.StandardAnalysis = 0;
        e.a.NominalSNType = c.variant;
        BeginTrialValues(e.r, e.a);
        const TrialValuesOutcome out = ComputeTrialValues(e.r, e.a, c.qc, c.target);
        ASSERT_TRUE(out.ok);
        std::vector<std::pair<int16_t, int16_t>> listed;
        for (const ReplacedZero& z : out.replacedZeros) {
            listed.emplace_back(z.trial, z.sample);
            EXPECT_EQ(z.value, ZeroResultReplacement(z.trial, z.sample, static_cast<int>(c.rows.size())));
            EXPECT_EQ(z.value, e.a.AnalysisData(z.sample, z.trial)) << "the value the S/N was computed from";
        }
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(out.flooredTrials, c.floored);
    }

    // One notice for all of them, naming each place and the value used there.
    Experiment e(kL4);
    e.Results({{0, 2}, {1, 0}, {3, 4}, {0, 0}});
    e.r.StandardAnalysis = 0;
    BeginTrialValues(e.r, e.a);
    const TrialValuesOutcome out = ComputeTrialValues(e.r, e.a, kQCBigger);
    EXPECT_LT(e.r.TrialValue(1), -100) << "the figure the replacement makes";
    EXPECT_EQ(
        ReplacedZerosMessage(out.replacedZeros),
        "Results of 0 have no S/N ratio of their own: for this analysis each was replaced by a small value "
        "of its own (trial 1, sample 1: 5E-07; trial 2, sample 2: 1E-06; trial 4, sample 1: 1.7E-06; "
        "trial 4, sample 2: 1.8E-06). The S/N ratios of trials 1, 2, 4 rest on those values.");
    // A trial of many zeros: the first ten places, then how many more, and every trial.
    std::vector<ReplacedZero> many;
    for (int16_t s = 1; s <= 12; ++s) many.push_back({2, s, ZeroResultReplacement(2, s, 8)});
    many.push_back({7, 1, ZeroResultReplacement(7, 1, 8)});
    const std::string text = ReplacedZerosMessage(many);
    EXPECT_NE(text.find("trial 2, sample 10: 2.6E-06; and 3 more). The S/N ratios of trials 2, 7 rest"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("sample 11"), std::string::npos);
    EXPECT_EQ(ReplacedZerosMessage({{3, 2, 1.4e-6f}}),
              "A result of 0 has no S/N ratio of its own: for this analysis it was replaced by a small value "
              "(trial 3, sample 2: 1.4E-06). The S/N ratio of trial 3 rests on that value.");
}

// After a dynamic analysis the quality-characteristic screen computes static S/N ratios: the data type and
// its labels say so, with no "DC"; an analysis of averages keeps its own.
TEST(TrialValues, StaticSNAfterADynamicAnalysisIsLabelledStatic) {
    Experiment e(kL8);
    e.Results(std::vector<std::vector<float>>(8, std::vector<float>{2, 3, 4, 5}));
    e.r.StandardAnalysis = 0;
    e.r.DataType = 3;
    e.r.DCDataType = kDCTypeSNVe;
    EXPECT_EQ(QualCharDataText(e.r), " S/N Ratio");
    BeginTrialValues(e.r, e.a);
    ASSERT_TRUE(ComputeTrialValues(e.r, e.a, kQCSmaller).ok);
    EXPECT_EQ(e.r.DataType, 2);
    EXPECT_EQ(DataTypeText(e.r), " S/N Ratio");
    EXPECT_EQ(QualityCharacteristicText(e.r, 0), " Smaller is Better");

    e.r.StandardAnalysis = -1;
    e.r.DataType = 1;
    ASSERT_TRUE(ComputeTrialValues(e.r, e.a, kQCSmaller).ok);
    EXPECT_EQ(e.r.DataType, 1);
}

TEST(TrialValues, UndefinedVariantIVStopsWithNothingWritten) {
    Experiment e(kL4);
    // Trial 2 of equal results, trial 3 of zeros (taken as they are: no small values stand in for them),
    // trial 4 of mean 0.
    e.Results({{9, 11}, {5, 5}, {0, 0}, {-3, 3}});
    e.r.StandardAnalysis = 0;
    e.a.NominalSNType = 4;
    for (int t = 1; t <= 4; ++t) e.r.ResultData(0, t) = e.r.TrialValue(t) = -5;
    BeginTrialValues(e.r, e.a);
    TrialValuesOutcome out = ComputeTrialValues(e.r, e.a, kQCNominal);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.undefinedTrials, (std::vector<int16_t>{2, 3, 4}));
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(e.r.TrialValue(t), -5);
        EXPECT_EQ(e.r.ResultData(0, t), -5);
    }
    EXPECT_EQ(e.r.AnalysisReady, 0);
    EXPECT_NE(UndefinedSNMessage(out.undefinedTrials).find("trials 2, 3, 4"), std::string::npos);
}

TEST(TrialValues, SNAnalysisOfAllTrialsMatchesOneTrialAtATime) {
    Experiment e(kL8);
    std::vector<std::vector<float>> rows;
    for (int t = 1; t <= 8; ++t) rows.push_back({1.0f * t, 2.5f, 0.5f * t + 1, 3});
    e.Results(rows);
    e.r.StandardAnalysis = 0;
    for (uint8_t qc : {kQCSmaller, kQCBigger}) {
        ASSERT_TRUE(ComputeTrialValues(e.r, e.a, qc).ok);
        for (int t = 1; t <= 8; ++t)
            EXPECT_FLOAT_EQ(e.r.TrialValue(t),
                            static_cast<float>(ComputeTrialSN(DecimalsOfSingles(rows[t - 1]), qc, 0, 0).sn));
    }
}

}  // namespace
}  // namespace kv
