// Per-trial values: every S/N formula and nominal variant, the floors, the standard analyses, the results of
// 0 and the shift by the target, which must leave the entered results as they were.
#include "analysis/trial_values.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/level_averages.h"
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
    // Bigger with a result of 0: 1/0^2 is infinite; alone, it has no other to be ranked below: -70
    {"bigger_with_a_zero", {0, 2}, kQCBigger, 0, 0, -70.0, true},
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
        EXPECT_EQ(e.a.AnalysisResults(1, 1), 9.0f) << "the copy keeps the results as typed";
        EXPECT_EQ(e.a.AnalysisTarget, 10.0f);
        EXPECT_EQ(AnalysedResults(e.a).Value(0), ExactNumber(-1));
        EXPECT_EQ(AnalysedResults(e.a).Value(2), ExactNumber(2));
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
    const double expected[4][3] = {{3.8, 0.4, -0.2}, {1.3, -0.1, 0.7}, {0, 0, 0}, {-19.999, 20.125, -32.6}};
    for (int t = 1; t <= 4; ++t)
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(AnalysedResults(e.a).Value(static_cast<size_t>((t - 1) * 3 + s - 1)),
                      ExactNumber::OfDecimal(expected[t - 1][s - 1]))
                << t << "," << s;
    EXPECT_EQ(Round3(e.r.TrialValue(1)), 1.333f);  // (3.8 + .4 - .2) / 3
}

// An S/N analysis of the results `rows` for a QC and nominal variant, as the quality-characteristic screen
// runs it.
TrialValuesOutcome AnalyseSN(Experiment& e, const std::vector<std::vector<float>>& rows, uint8_t qc,
                             int16_t variant = 0, float target = 0) {
    e.Results(rows);
    e.r.StandardAnalysis = 0;
    e.a.NominalSNType = variant;
    BeginTrialValues(e.r, e.a);
    return ComputeTrialValues(e.r, e.a, qc, target);
}

// A result of 0 stays in the analysis's copy as typed. For smaller is better it is data (its square enters
// the MSD as 0); for bigger is better 1/0^2 is infinite, and every trial holding a 0 takes the one figure 70
// dB below the lowest trial without one, whichever trial and sample holds it.
TEST(TrialValues, AResultOfZeroIsKeptAsTyped) {
    Experiment e(kL8);
    std::vector<std::vector<float>> rows(8, std::vector<float>{2, 3, 4, 5});
    rows[0][0] = 0;  // trial 1 sample 1
    rows[7][3] = 0;  // trial 8 sample 4
    rows[4] = {20, 30, 40, 50};
    for (uint8_t qc : {kQCSmaller, kQCBigger}) {
        SCOPED_TRACE(static_cast<int>(qc));
        const TrialValuesOutcome out = AnalyseSN(e, rows, qc);
        ASSERT_TRUE(out.ok);
        for (int t = 1; t <= 8; ++t)
            for (int s = 1; s <= 4; ++s) {
                EXPECT_EQ(e.r.ResultData(s, t), rows[t - 1][s - 1]);
                EXPECT_EQ(e.a.AnalysisResults(s, t), rows[t - 1][s - 1]);
            }
        if (qc == kQCSmaller) {
            EXPECT_TRUE(out.floored.Empty());
            // Trial 1: MSD = (0 + 9 + 16 + 25) / 4 = 12.5 exactly.
            EXPECT_NEAR(e.a.TrialValueHeld(1).ToDouble(), -10 * std::log10(12.5), 1e-13);
            EXPECT_NEAR(e.a.MSDValue, 29.0 / 4, 1e-5);  // the last trial: (4 + 9 + 16 + 0) / 4
            continue;
        }
        EXPECT_EQ(out.floored.zeroResult, (std::vector<int16_t>{1, 8}));
        EXPECT_EQ(out.flooredTrials, (std::vector<int16_t>{1, 8}));
        // The lowest of the others is trial 2 (2, 3, 4, 5: MSD (1/4 + 1/9 + 1/16 + 1/25) / 4), not trial 5,
        // ten times larger and 20 dB higher.
        const double msd = (1.0 / 4 + 1.0 / 9 + 1.0 / 16 + 1.0 / 25) / 4;
        EXPECT_NEAR(e.a.TrialValueHeld(2).ToDouble(), -10 * std::log10(msd), 1e-13);
        EXPECT_NEAR(e.a.TrialValueHeld(5).ToDouble(), -10 * std::log10(msd) + 20, 1e-13);
        EXPECT_EQ(out.floored.floors.bottomFrom, 2);
        for (int t : {1, 8}) {
            EXPECT_EQ(e.a.TrialValueHeld(t).held, e.a.TrialValueHeld(2).held - ExactNumber(70)) << t;
            EXPECT_EQ(e.r.TrialValue(t), e.r.TrialValue(1)) << t;
        }
    }
}

// The trials of a 0 are named once, with the figure taken and what it is measured from; several trials of a
// 0, whether one result or all of them, take the same figure. Every other S/N takes a 0 as it is, and only a
// trial of zeros there is perfect.
TEST(TrialValues, TrialsOfAZeroAreNamedWithTheFigureTaken) {
    const struct {
        const char* name;
        uint8_t qc;
        int16_t variant;
        float target;
        std::vector<std::vector<float>> rows;
        std::vector<int16_t> zeroResult;  // the trials taken below the others
        std::vector<int16_t> floored;     // every trial a floor's notice names
    } cases[] = {
        {"bigger", kQCBigger, 0, 0, {{0, 2}, {1, 0}, {3, 4}, {0, 0}}, {1, 2, 4}, {1, 2, 4}},
        {"bigger_in_millions",
         kQCBigger,
         0,
         0,
         {{0, 2e6f}, {1e6f, 2e6f}, {3e6f, 4e6f}, {5e6f, 6e6f}},
         {1},
         {1}},
        {"smaller_in_units", kQCSmaller, 0, 0, {{0, 2}, {1, 2}, {3, 4}, {5, 6}}, {}, {}},
        {"smaller_in_millionths",
         kQCSmaller,
         0,
         0,
         {{0, 2e-6f}, {1e-6f, 2e-6f}, {3e-6f, 4e-6f}, {5e-6f, 6e-6f}},
         {},
         {}},
        {"nominal_I_in_units", kQCNominal, 1, 10, {{0, 2}, {1, 2}, {3, 4}, {5, 6}}, {}, {}},
        {"nominal_II_in_units", kQCNominal, 2, 0, {{0, 2}, {1, 2}, {3, 4}, {5, 6}}, {}, {}},
        {"nominal_III_in_units", kQCNominal, 3, 0, {{0, 2, 3}, {1, 2, 4}, {3, 4, 6}, {5, 6, 9}}, {}, {}},
        // A trial of zeros is perfect where the MSD squares the results, beside millionths too.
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
        Experiment e(kL4);
        const TrialValuesOutcome out = AnalyseSN(e, c.rows, c.qc, c.variant, c.target);
        ASSERT_TRUE(out.ok);
        EXPECT_EQ(out.floored.zeroResult, c.zeroResult);
        EXPECT_EQ(out.flooredTrials, c.floored);
        for (int16_t t : c.zeroResult)
            EXPECT_EQ(e.a.TrialValueHeld(t).held, out.floored.floors.bottom.held) << t;
    }

    // The trials 1 and 4 both hold (0, 5): one figure, 70 dB below trial 2's 1, 2 (MSD .625, 2.0412 dB).
    Experiment e(kL4);
    const TrialValuesOutcome out = AnalyseSN(e, {{0, 5}, {1, 2}, {3, 4}, {0, 5}}, kQCBigger);
    ASSERT_TRUE(out.ok);
    EXPECT_NEAR(e.a.TrialValueHeld(2).ToDouble(), -10 * std::log10(.625), 1e-13);
    EXPECT_EQ(e.a.TrialValueHeld(1).held, e.a.TrialValueHeld(4).held);
    EXPECT_EQ(e.r.TrialValue(1), e.r.TrialValue(4));
    EXPECT_NEAR(e.r.TrialValue(1), -10 * std::log10(.625) - 70, 1e-4);
    EXPECT_EQ(
        FlooredSNMessage(out.floored),
        "The results of trials 1, 4 each hold a 0: 1/Y^2 of a 0 is infinite, so their mean squared "
        "deviations are infinite and their S/N ratios would be minus infinity. For this analysis they "
        "are taken as -67.959 dB, 70 dB below the lowest S/N ratio of the other trials (2.041 dB, trial "
        "2), so that they rank below every other trial.");
    EXPECT_EQ(
        FlooredSNMessage(AnalyseSN(e, {{1, 2}, {3, 4}, {0, 5}, {5, 6}}, kQCBigger).floored),
        "The results of trial 3 hold a 0: 1/Y^2 of a 0 is infinite, so its mean squared deviation is "
        "infinite and its S/N ratio would be minus infinity. For this analysis it is taken as -67.959 "
        "dB, 70 dB below the lowest S/N ratio of the other trials (2.041 dB, trial 1), so that it ranks "
        "below every other trial.");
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

// An S/N without a value stops the analysis with nothing written: variant IV of equal results (trial 2), of
// zeros (trial 3) or of mean 0 (trial 4); bigger is better where every trial holds a 0, in one result or in
// all, so that no trial is left to rank them against.
TEST(TrialValues, AnSNWithoutAValueStopsWithNothingWritten) {
    const struct {
        const char* name;
        uint8_t qc;
        int16_t variant;
        std::vector<std::vector<float>> rows;
        std::vector<int16_t> undefined;
        bool noTrialWithoutZero;
    } cases[] = {
        {"variant IV", kQCNominal, 4, {{9, 11}, {5, 5}, {0, 0}, {-3, 3}}, {2, 3, 4}, false},
        {"bigger, every trial a 0", kQCBigger, 0, {{0, 2}, {3, 0}, {0, 0}, {0, 1e-6f}}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Experiment e(kL4);
        for (int t = 1; t <= 4; ++t) e.r.ResultData(0, t) = e.r.TrialValue(t) = -5;
        const TrialValuesOutcome out = AnalyseSN(e, c.rows, c.qc, c.variant);
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.undefinedTrials, c.undefined);
        EXPECT_EQ(out.noTrialWithoutZero, c.noTrialWithoutZero);
        EXPECT_TRUE(out.floored.Empty());
        for (int t = 1; t <= 4; ++t) {
            EXPECT_EQ(e.r.TrialValue(t), -5);
            EXPECT_EQ(e.r.ResultData(0, t), -5);
            EXPECT_EQ(e.a.AnalysisResults(1, t), 0) << "no copy of the results taken";
        }
        EXPECT_EQ(e.r.AnalysisReady, 0);
    }
    EXPECT_NE(UndefinedSNMessage({2, 3, 4}).find("trials 2, 3, 4"), std::string::npos);
}

// A last trial without an S/N of its own leaves the figures of the floor it takes: its S/N, the MSD that S/N
// stands for and the MSD sum (n MSD; the squared deviations about the mean for nominal II and III), the same
// as the one trial taken alone with the experiment's floors gives. Smaller: trial 1 (1, 2, MSD 2.5) is the
// best, so the trial of zeros takes 70 dB above it, an MSD of 2.5E-07; bigger: trial 1 (1, 2, MSD .625) the
// worst, so the trial with a 0 takes an MSD of 6.25E+06; nominal II: Ve' .5 the best, so the equal results
// take 5E-08; nominal III: -1 and 1 have no ratio, taken as -70 dB (an MSD of 1E-07).
TEST(TrialValues, ALastTrialTakenByAFloorLeavesThatFloorsFigures) {
    const struct {
        const char* name;
        uint8_t qc;
        int16_t variant;
        std::vector<std::vector<float>> rows;
        double sn, msd, sum;
    } cases[] = {
        {"smaller", kQCSmaller, 0, {{1, 2}, {3, 4}, {2, 2}, {0, 0}}, 70 - 10 * std::log10(2.5), 2.5e-7, 5e-7},
        {"bigger",
         kQCBigger,
         0,
         {{1, 2}, {2, 4}, {4, 4}, {0, 5}},
         -70 - 10 * std::log10(.625),
         6.25e6,
         1.25e7},
        {"nominal II", kQCNominal, 2, {{1, 2}, {3, 5}, {2, 4}, {7, 7}}, 70 - 10 * std::log10(.5), 5e-8, 0},
        {"nominal III", kQCNominal, 3, {{9, 11}, {8, 12}, {10, 11}, {-1, 1}}, -70, 1e-7, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Experiment e(kL4);
        const TrialValuesOutcome out = AnalyseSN(e, c.rows, c.qc, c.variant);
        ASSERT_TRUE(out.ok);
        EXPECT_EQ(out.flooredTrials, (std::vector<int16_t>{4}));
        EXPECT_NEAR(e.a.SNValue, c.sn, 1e-4);
        EXPECT_NEAR(e.a.MSDValue, c.msd, c.msd * 1e-6);
        EXPECT_NEAR(e.a.SumAccumulator, c.sum, c.sum * 1e-12);
        const TrialSN alone =
            ComputeTrialSN(DecimalsOfSingles(c.rows.back()), c.qc, c.variant, 0, out.floored.floors);
        EXPECT_EQ(e.a.SNValue, static_cast<float>(alone.sn));
        EXPECT_EQ(e.a.MSDValue, SaturatedSingle(alone.msd));
        EXPECT_EQ(e.a.SumAccumulator, alone.sumAccumulator);
        EXPECT_EQ(e.a.TrialValueHeld(4).held, alone.value.held);
    }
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
