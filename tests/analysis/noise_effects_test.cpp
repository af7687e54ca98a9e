// Noise-factor effects: the noise-condition averages of the transposed results, the level averages of the
// outer array's columns, their texts, range, stepping and the interaction of two noise columns, on an L8 and
// an L9 with an outer L4, worked by hand, and the same data scaled and shifted.
#include "analysis/noise/noise_effects.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/noise/noise_reports.h"
#include "analysis_fixture.h"
#include "platform/basic/conversions.h"
#include "results/results_grid.h"

namespace kv {
namespace {

using testing::Experiment;

// An inner array with an outer L4 of three noise factors; result of trial t under condition r =
// trial(t) + condition(r), times `scale`, plus `shift`.
struct NoiseExperiment : Experiment {
    NoiseExperiment(const std::vector<std::vector<uint8_t>>& inner, const std::vector<double>& trial,
                    const std::vector<double>& condition, double scale = 1, double shift = 0)
        : Experiment(inner) {
        r.NumOuterTrials = 4;
        r.NumOuterColumns = 3;
        r.NumResultsPerTrial = 4;
        for (int row = 1; row <= 4; ++row)
            for (int c = 1; c <= 3; ++c) r.OuterArray(c, row) = testing::kL4[row - 1][c - 1];
        for (int c = 1; c <= 3; ++c) r.NoiseFactorName(c) = "N" + std::to_string(c);
        r.NoiseFactorName(2) = "  Humidity ";
        r.QCType = 2;
        for (int t = 1; t <= r.NumTrials; ++t)
            for (int s = 1; s <= 4; ++s)
                r.ResultData(s, t) = static_cast<float>((trial[t - 1] + condition[s - 1]) * scale + shift);
    }
    NoiseState n;
    void Compute() {
        ASSERT_TRUE(ComputeNoiseConditionAverages(r, n));
        ComputeNoiseEffects(r, n);
    }
};

struct Worked {
    const char* name;
    const std::vector<std::vector<uint8_t>>* inner;
    std::vector<double> trial, condition;
    double grand;
    double averages[3][2];  // noise column by level 1, 2
};

// L8: trial effects t - 4.5 average 0, so the condition averages are 10, 12, 14, 20 (grand 14). Column 1 at
// level 1 holds conditions 1, 2: 11; level 2: 17. Column 2 (1, 3 | 2, 4): 12 | 16. Column 3 (1, 4 | 2, 3):
// 15 | 13.
// L9: trial effects 1..9 (mean 5) and condition offsets 3, 5, 4, 8: averages 8, 10, 9, 13 (grand 10).
// Column 1: 9 | 11; column 2: 8.5 | 11.5; column 3: 10.5 | 9.5.
const std::vector<Worked> kWorked = {
    {"L8xL4",
     &testing::kL8,
     {-3.5, -2.5, -1.5, -0.5, 0.5, 1.5, 2.5, 3.5},
     {10, 12, 14, 20},
     14,
     {{11, 17}, {12, 16}, {15, 13}}},
    {"L9xL4",
     &testing::kL9,
     {1, 2, 3, 4, 5, 6, 7, 8, 9},
     {3, 5, 4, 8},
     10,
     {{9, 11}, {8.5, 11.5}, {10.5, 9.5}}},
};

TEST(NoiseEffects, LevelAveragesOfWorkedDesignsScaledAndShifted) {
    struct Units {
        double scale, shift;
    };
    for (const Worked& w : kWorked)
        for (Units u : {Units{1, 0}, Units{1e3, 0}, Units{1e-6, 0}, Units{1, 1e6}, Units{0, 0}}) {
            SCOPED_TRACE(std::string(w.name) + " x" + std::to_string(u.scale) + " +" +
                         std::to_string(u.shift));
            NoiseExperiment e(*w.inner, w.trial, w.condition, u.scale, u.shift);
            e.Compute();
            const double tol = 1e-6 * std::max(1.0, std::fabs(u.shift)) + 1e-9;
            EXPECT_NEAR(e.n.GrandAverage, w.grand * u.scale + u.shift, tol);
            EXPECT_EQ(ListedNoiseColumns(e.r, e.n), (std::vector<int16_t>{1, 2, 3}));
            EXPECT_EQ(e.n.NoiseMaxLevels, 2);
            for (int c = 1; c <= 3; ++c)
                for (int l = 1; l <= 2; ++l) {
                    EXPECT_NEAR(e.n.NoiseLevelAverage(c, l), w.averages[c - 1][l - 1] * u.scale + u.shift,
                                tol);
                    EXPECT_EQ(e.n.NoiseLevelCount(c, l), 2);
                }
            // The range of the drawn averages, as the graphs' axis takes it.
            double lo = 1e300, hi = -1e300;
            for (const auto& col : w.averages)
                for (double v : col) lo = std::min(lo, v), hi = std::max(hi, v);
            EXPECT_NEAR(e.n.NoiseEffectMin, lo * u.scale + u.shift, tol);
            EXPECT_NEAR(e.n.NoiseEffectMax, hi * u.scale + u.shift, tol);
        }
}

TEST(NoiseEffects, TableTextsDifferencesAndAxis) {
    NoiseExperiment e(testing::kL8, kWorked[0].trial, kWorked[0].condition);
    e.Compute();
    EXPECT_EQ(NoiseFactorCellText(e.r, 2), " 2    Humidity ");
    EXPECT_EQ(NoiseAverageText(e.n, 1, 2), "17");
    EXPECT_EQ(e.n.DifferenceItem, "L2 - L1");
    EXPECT_EQ(e.n.DifferenceText(1), "6 ");
    EXPECT_EQ(e.n.DifferenceText(2), "4 ");
    EXPECT_EQ(e.n.DifferenceText(3), "-2 ");
    SelectNoiseDifference(e.r, e.n, "L1 - L2");
    EXPECT_EQ(e.n.DifferenceText(3), "2 ");
    SelectNoiseDifference(e.r, e.n, "garbage");
    EXPECT_EQ(e.n.DifferenceItem, "L1 - L2");
    // 11 .. 17 widened by a fifth of the range each way.
    const auto [bottom, top] = NoiseEffectAxis(e.n);
    EXPECT_NEAR(bottom, 9.8, 1e-9);
    EXPECT_NEAR(top, 18.2, 1e-9);

    // Data in millionths keep their digits.
    NoiseExperiment small(testing::kL8, kWorked[0].trial, kWorked[0].condition, 1e-6);
    small.Compute();
    EXPECT_EQ(NoiseAverageText(small.n, 1, 2), "1.7E-05");
    EXPECT_EQ(small.n.DifferenceText(1), "6E-06 ");
}

TEST(NoiseEffects, ResultsTypedInTenThousandthsKeepTheirEffectsUnderMathRounding) {
    // Results of ten-thousandths typed into the grid and stored as OK stores them, with and without Math
    // Rounding: the effects agree to four significant digits (a cut to three decimals lost them).
    for (const Worked& w : kWorked) {
        SCOPED_TRACE(w.name);
        NoiseExperiment plain(*w.inner, w.trial, w.condition, 1e-4),
            rounded(*w.inner, w.trial, w.condition, 1e-4);
        for (int t = 1; t <= plain.r.NumTrials; ++t)
            for (int s = 1; s <= 4; ++s) {
                const std::string typed = CStr(DecimalOfSingle(plain.r.ResultData(s, t)));
                plain.r.ResultData(s, t) = TypedResult(typed, false);
                rounded.r.ResultData(s, t) = TypedResult(typed, true);
            }
        plain.Compute();
        rounded.Compute();
        for (int c = 1; c <= 3; ++c) {
            const double effect = plain.n.NoiseLevelAverage(c, 2) - plain.n.NoiseLevelAverage(c, 1);
            EXPECT_NEAR(effect, (w.averages[c - 1][1] - w.averages[c - 1][0]) * 1e-4, 1e-9) << c;
            EXPECT_NEAR(rounded.n.NoiseLevelAverage(c, 2) - rounded.n.NoiseLevelAverage(c, 1), effect,
                        5e-4 * std::fabs(effect))
                << c;
            EXPECT_EQ(NoiseAverageText(rounded.n, c, 1), NoiseAverageText(plain.n, c, 1)) << c;
        }
    }
}

TEST(NoiseEffects, PresenceGoesByCountsNotByValue) {
    // Condition averages -1, 1, 2, 4: column 1 averages exactly 0 at level 1 and is listed, shown as 0.
    NoiseExperiment e(testing::kL8, std::vector<double>(8, 0.0), {-1, 1, 2, 4});
    e.r.OuterArray(2, 3) = 3;  // column 2: a third level in condition 3
    e.Compute();
    EXPECT_EQ(ListedNoiseColumns(e.r, e.n), (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(NoiseAverageText(e.n, 1, 1), "0");
    EXPECT_EQ(e.n.NoiseMaxLevels, 3);
    EXPECT_EQ(NoiseAverageText(e.n, 2, 3), "2");
    EXPECT_EQ(NoiseAverageText(e.n, 1, 3), "");
    SelectNoiseDifference(e.r, e.n, "L3 - L1");
    EXPECT_EQ(e.n.DifferenceText(1), "n/a");
    EXPECT_EQ(e.n.DifferenceText(2), "3 ");
    EXPECT_EQ(e.n.NoiseEffectMin, -1);  // column 2 at level 1 is condition 1 alone
}

TEST(NoiseEffects, ColumnsLeftOutOfTheListing) {
    struct Case {
        const char* desc;
        bool listed;
    };
    // Only unused-column markers leave a column out, compared exactly.
    for (Case c : {Case{"M/U     ", false}, Case{"m/u      x", false}, Case{"*unused*", false},
                   Case{"M/U", true}, Case{"*UNUSED* ", true}, Case{"Lot A", true}}) {
        NoiseExperiment e(testing::kL8, kWorked[0].trial, kWorked[0].condition);
        e.r.NoiseLevelDesc(2, 1) = c.desc;
        e.Compute();
        EXPECT_EQ(e.n.NoiseColumnListed(2) != 0, c.listed) << '"' << c.desc << '"';
    }
    // A column without runs at level 2 is not listed, even with runs at levels 3 and 4.
    NoiseExperiment e(testing::kL8, kWorked[0].trial, kWorked[0].condition);
    const uint8_t levels[4] = {1, 3, 4, 1};
    for (int row = 1; row <= 4; ++row) e.r.OuterArray(3, row) = levels[row - 1];
    e.Compute();
    EXPECT_EQ(ListedNoiseColumns(e.r, e.n), (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(e.n.NoiseLevelCount(3, 4), 1);
    EXPECT_EQ(e.n.NoiseMaxLevels, 2);
}

TEST(NoiseEffects, SteppingMakesOnePassAtMost) {
    NoiseExperiment e(testing::kL8, kWorked[0].trial, kWorked[0].condition);
    e.r.NoiseLevelDesc(1, 1) = "*UNUSED*";
    e.Compute();
    const EffectListing listing = NoiseEffectListing(e.r, e.n);
    ASSERT_EQ(listing.Columns.size(), 2u);
    EXPECT_EQ(listing.Columns[0].Number, 2);
    EXPECT_EQ(listing.Columns[1].Number, 3);
    struct Step {
        size_t from;
        int step;
        size_t to;
    };
    for (Step s : {Step{0, 1, 1}, Step{1, 1, 0}, Step{0, -1, 1}, Step{1, -1, 0}})
        EXPECT_EQ(listing.Step(s.from, s.step), s.to) << s.from << " " << s.step;
    for (int c = 2; c <= 3; ++c) e.n.NoiseColumnListed(c) = 0;
    EXPECT_TRUE(NoiseEffectListing(e.r, e.n).Columns.empty());
    EXPECT_EQ(EffectListing().Step(0, 1), 0u);
}

TEST(NoiseEffects, InteractionOfTwoNoiseColumnsUsesTheOuterArray) {
    // Cells of columns 1 and 2 over the condition averages 10, 12, 14, 20: (1,1) 10, (1,2) 12, (2,1) 14,
    // (2,2) 20: d = |(14 - 10) - (20 - 12)| = 4, range 10, SI = 4 * 0.5 * 100 / 10 = 20.
    for (double scale : {1.0, 1e3}) {
        NoiseExperiment e(testing::kL8, kWorked[0].trial, kWorked[0].condition, scale);
        // Per-trial values of the inner array that would give another answer.
        e.TrialValues({5, 1, 7, 3, 9, 2, 8, 4});
        e.Compute();
        AppState app;
        InteractionState s;
        s.InterColumn1 = 1;
        s.InterColumn2 = 2;
        EXPECT_TRUE(ComputeNoiseInteraction(e.r, app, e.n, s).empty());
        EXPECT_NEAR(s.SeverityIndex(0), 20, 1e-9);
        EXPECT_NEAR(s.InteractionCells(2, 1), 14 * scale, 1e-9 * scale);
        EXPECT_EQ(s.InterOptimumLevels(0), "1,1");  // smaller is better
        EXPECT_EQ(InteractionColumnName(e.r, s, 2), "  Humidity ");
        e.r.QCType = 3;
        ComputeNoiseInteraction(e.r, app, e.n, s);
        EXPECT_EQ(s.InterOptimumLevels(0), "2,2");
    }
    // A level combination without a noise condition cannot be judged.
    NoiseExperiment e(testing::kL8, kWorked[0].trial, kWorked[0].condition);
    e.r.OuterArray(1, 2) = 2;  // column 1: 1, 2, 2, 2 -> no condition at (1, 2) with column 2
    e.Compute();
    AppState app;
    InteractionState s;
    s.InterColumn1 = 1;
    s.InterColumn2 = 2;
    EXPECT_EQ(ComputeNoiseInteraction(e.r, app, e.n, s).size(), 1u);
    EXPECT_EQ(s.InterComputable(0), 0);
}

// Results typed as decimals: every figure is that of the decimals the results grid shows, not of the
// singles' binary values (10000.1 is 10000.099609375 as a single, which made the severity index 25.12).
// The same trial under every noise condition, so that the condition averages are the typed values.
TEST(NoiseEffects, TypedDecimalsGiveTheirExactFigures) {
    const struct {
        std::vector<double> condition;
        double severity;            // columns 1 and 2: cells (1,1) (1,2) (2,1) (2,2) are conditions 1 to 4
        const char *level2, *diff;  // column 1's level-2 average and its L2 - L1 difference
    } cases[] = {
        {{10000, 10000, 10000.1, 10000.2}, 25, "10000.15", ".15 "},
        {{-10000.2, -10000.1, -10000, -10000}, 25, "-10000", ".15 "},
        {{100, 100, 100.3, 100.5}, 20, "100.4", ".4 "},
        {{100, 100, 100.01, 100.02}, 25, "100.015", ".015 "},
        {{1, 1, 1.1, 1.2}, 25, "1.15", ".15 "},
        {{.001, .001, .0011, .0012}, 25, ".00115", ".00015 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Str(c.condition[2]));
        NoiseExperiment e(testing::kL8, std::vector<double>(8, 0.0), c.condition);
        e.Compute();
        EXPECT_EQ(e.n.ConditionAverage(3), c.condition[2]);
        EXPECT_EQ(NoiseAverageText(e.n, 1, 2), c.level2);
        EXPECT_EQ(NoiseDifferenceText(e.n, 1, 2, 1), c.diff);
        AppState app;
        InteractionState s;
        s.InterColumn1 = 1;
        s.InterColumn2 = 2;
        ASSERT_TRUE(ComputeNoiseInteraction(e.r, app, e.n, s).empty());
        EXPECT_EQ(s.SeverityIndex(0), c.severity);
    }
}

// A condition's average and the grand average a hair below a boundary that their doubles round onto: the
// screen's and the page's texts are cut from the exact means (9876536 and -8E-16 over 8 trials is
// 1234566.9999999999999999, whose double is 1234567; over all 32 results 308641.749999999999999975).
TEST(NoiseEffects, ConditionAndGrandAveragesAreCutFromTheirExactMeans) {
    NoiseExperiment e(testing::kL8, std::vector<double>(8, 0.0), {0, 0, 0, 0});
    e.r.ResultData(1, 1) = 9876536;
    e.r.ResultData(1, 2) = -8e-16f;
    e.Compute();
    EXPECT_EQ(e.n.ConditionAverage(1), 1234567);
    const struct {
        bool cut;
        const char *condition, *grand;
    } cases[] = {{true, "1234566.999", "308641.749"}, {false, "1234566.99999999", "308641.749999999"}};
    for (const auto& c : cases) {
        EXPECT_EQ(NoiseResultText(e.n.ConditionAverageExact(1), c.cut), c.condition);
        EXPECT_EQ(NoiseResultText(e.n.GrandAverageExact, c.cut), c.grand);
        EXPECT_EQ(NoiseResultText(e.n.ConditionAverageExact(2), c.cut), "0");
    }
}

TEST(NoiseEffects, MissingResultsAndNoOuterArrayAreRefused) {
    NoiseExperiment e(testing::kL8, kWorked[0].trial, kWorked[0].condition);
    EXPECT_TRUE(CheckNoiseResults(e.r).Ok);
    e.r.NumResultsPerTrial = 3;
    EXPECT_EQ(CheckNoiseResults(e.r).Refusal, kNoiseResultsMissingText);
    e.r.NumOuterTrials = 0;
    EXPECT_FALSE(CheckNoiseResults(e.r).Ok);
    NoiseState n;
    EXPECT_FALSE(ComputeNoiseConditionAverages(e.r, n));
    EXPECT_FALSE(n.AveragesComputed);
}

}  // namespace
}  // namespace kv
