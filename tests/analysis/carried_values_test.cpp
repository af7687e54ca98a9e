// Figures computed from the decimals typed are carried whole: each per-trial value is kept in double for the
// analysis (the record's single is for the file and the grid), every level mean and interaction cell is one
// rounding of its exact value, and the main effects, the interactions and the optimum read one and the same
// mean. The expected figures are worked by hand on the decimals typed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analysis/interaction_severity.h"
#include "analysis/level_averages.h"
#include "analysis/optimum.h"
#include "analysis/trial_values.h"
#include "analysis_fixture.h"
#include "platform/basic/conversions.h"

namespace kv::testing {
namespace {

// Averages of an experiment whose factors sit in the first `factors` columns; the others unused.
std::unique_ptr<Experiment> Averages(const std::vector<std::vector<uint8_t>>& array,
                                     const std::vector<std::vector<float>>& rows, int factors) {
    auto e = std::make_unique<Experiment>(array);
    for (int c = factors + 1; c <= e->r.NumColumns; ++c) e->MarkUnused(c);
    EXPECT_TRUE(AnalyseAverages(*e, rows, kQCSmaller));
    return e;
}

// The severity index of columns 1 and 2.
double SeverityOf12(const Experiment& e) {
    auto app = std::make_unique<AppState>();
    for (int i = 1; i <= 63; ++i)
        for (int j = 1; j <= 63; ++j) app->InteractionTable64(i, j) = static_cast<uint8_t>(i ^ j);
    auto s = std::make_unique<InteractionState>();
    s->InterColumn1 = 1;
    s->InterColumn2 = 2;
    s->InterPairIndex = 0;
    EXPECT_TRUE(ComputeInteraction(e.r, *app, e.a, *s).empty());
    return s->SeverityIndex(0);
}

// The optimum's level mean is the main effects' level average, bit for bit.
void OptimumAgrees(const Experiment& e) {
    const OptimumTable t = ComputeOptimumTable(e.r, e.a, OptimumScreenKind::Optimum);
    for (int c = 1; c <= e.r.NumColumns; ++c)
        for (int l = 1; l <= 2; ++l)
            if (LevelPresent(e.a, c, l)) {
                EXPECT_EQ(t.LevelMean(c, l), e.r.LevelAverage(c, l)) << c << " " << l;
            }
}

// L8, two results a trial, factors in columns 1 and 2: trial means 1.5, 3.5, 7.5, 7.5, 2.5, 8.5, 5.5, 3.5
// above the shift; column 1 level 1 is 5, column 2 level 2 is 6; cells 2.5, 7.5 / 5.5, 4.5 give d 6, range 5
// and SI 60. Shifted by a million the halves are kept: 1000005, 1000006, SI 60.
TEST(CarriedValues, AveragesInMillionsKeepEveryDigit) {
    for (float shift : {0.0f, 1000000.0f}) {
        SCOPED_TRACE(shift);
        const float y[8][2] = {{1, 2}, {4, 3}, {6, 9}, {8, 7}, {2, 3}, {9, 8}, {5, 6}, {3, 4}};
        std::vector<std::vector<float>> rows;
        for (const auto& t : y) rows.push_back({shift + t[0], shift + t[1]});
        auto e = Averages(kL8, rows, 2);
        EXPECT_EQ(e->r.LevelAverage(1, 1), shift + 5.0);
        EXPECT_EQ(e->r.LevelAverage(2, 2), shift + 6.0);
        EXPECT_EQ(LevelValueText(e->r, e->a, 1, 1), CStr(shift + 5.0));
        EXPECT_EQ(LevelValueText(e->r, e->a, 2, 2), CStr(shift + 6.0));
        EXPECT_EQ(e->r.LevelAverage(1, 2), shift + 5.0);  // (2.5 + 8.5 + 5.5 + 3.5) / 4
        EXPECT_EQ(SeverityOf12(*e), 60);
        OptimumAgrees(*e);
    }
}

// Level averages cut from their exact value, never snapped to a single's digits: 1000.001, .002, .002 average
// 1000.0016667 (cut 1000.001); 5000.567, .568, .568, .568 average 5000.56775 (cut 5000.567); 10000.5, .6, .5
// average 10000.5333 (cut 10000.533), in the main effects and the optimum alike.
TEST(CarriedValues, LevelAveragesAreCutFromTheirExactValue) {
    auto triple = Averages(kL4, std::vector<std::vector<float>>(4, {1000.001f, 1000.002f, 1000.002f}), 2);
    EXPECT_EQ(LevelValueText(triple->r, triple->a, 1, 1), "1000.001");
    EXPECT_EQ(LevelValueText(triple->r, triple->a, 2, 2), "1000.001");
    OptimumAgrees(*triple);

    auto four = Averages(
        kL8, {{5000.567f}, {5000.568f}, {5000.568f}, {5000.568f}, {5000.1f}, {5000.1f}, {5000.2f}, {5000.2f}},
        2);
    EXPECT_EQ(LevelValueText(four->r, four->a, 1, 1), "5000.567");
    OptimumAgrees(*four);

    auto nine = Averages(kL9,
                         {{10000.5f},
                          {10000.6f},
                          {10000.5f},
                          {10000.1f},
                          {10000.2f},
                          {10000.3f},
                          {10000.4f},
                          {10000.4f},
                          {10000.4f}},
                         4);
    EXPECT_EQ(LevelValueText(nine->r, nine->a, 1, 1), "10000.533");
    OptimumAgrees(*nine);
}

// An S/N is kept in double for the analysis; the record's single is for the file and the grid. Where the
// record's value is not the analysis's own (a file, a value written since), its decimal is read.
TEST(CarriedValues, PerTrialValuesAreReadInDoubleWhileTheyAreTheRecordsOwn) {
    Experiment e(kL4);
    e.Results({{1.1f, 1.3f}, {2.2f, 2.9f}, {3.3f, 3.1f}, {4.7f, 4.4f}});
    e.r.StandardAnalysis = 0;
    BeginTrialValues(e.r, e.a);
    ASSERT_TRUE(ComputeTrialValues(e.r, e.a, kQCSmaller).ok);
    std::vector<double> values = TrialAnalysisValues(e.r, e.a, 4);
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(values[static_cast<size_t>(t - 1)], e.a.TrialValueHeld(t).ToDouble());
        EXPECT_EQ(SaturatedSingle(values[static_cast<size_t>(t - 1)]), e.r.TrialValue(t));
    }
    // -10 log10((1.21 + 1.69) / 2) = -1.6136800223497...: seven digits would read -1.61368.
    EXPECT_NEAR(values[0], -1.6136800223497488, 1e-15);
    e.r.ResultData(0, 2) = 7.25f;
    values = TrialAnalysisValues(e.r, e.a, 4);
    EXPECT_EQ(values[1], 7.25);
    EXPECT_EQ(values[0], e.a.TrialValueHeld(1).ToDouble());
}

// Only an MSD of 0 meets the floor: smaller is better, seven trials near 5000 and one of .4 three times keeps
// -10 log10 .16 = 7.9588 dB (cut 7.958); .123 three times beside trials near 1234 and 98765 keeps
// -10 log10 .015129 = 18.2019 dB (cut 18.201). A trial of equal results in nominal II (Ve' exactly 0) is
// floored 70 dB above the highest of the others.
TEST(CarriedValues, OnlyAnMSDOfZeroMeetsTheFloor) {
    std::vector<std::vector<float>> nearFiveThousand;
    for (int t = 1; t <= 7; ++t) nearFiveThousand.push_back({5000.0f + t, 4990.0f + t, 5010.0f - t});
    nearFiveThousand.push_back({0.4f, 0.4f, 0.4f});
    const struct {
        std::vector<std::vector<uint8_t>> array;
        std::vector<std::vector<float>> rows;
        int trial;
        double sn;
        const char* shown;
    } cases[] = {
        {kL8, nearFiveThousand, 8, 7.958800173440752, "7.958"},
        {kL4,
         {{0.123f, 0.123f, 0.123f}, {1234.1f, 1234.2f, 1234.3f}, {98765, 98766, 98764}, {1234, 1235, 1236}},
         1,
         18.201897771212042,
         "18.201"},
    };
    for (const auto& c : cases) {
        Experiment e(c.array);
        e.Results(c.rows);
        e.r.StandardAnalysis = 0;
        const TrialValuesOutcome out = ComputeTrialValues(e.r, e.a, kQCSmaller);
        ASSERT_TRUE(out.ok);
        EXPECT_TRUE(out.flooredTrials.empty());
        EXPECT_NEAR(e.a.TrialValueHeld(c.trial).ToDouble(), c.sn, 1e-12);
        EXPECT_EQ(CutKeepingDigits(e.a.TrialValueHeld(c.trial).ToDouble()), c.shown);
    }
    {
        Experiment e(kL4);
        e.Results({{1.4f, 1.4f, 1.4f}, {1, 2, 3}, {2, 4, 6}, {1, 3, 5}});
        e.r.StandardAnalysis = 0;
        e.a.NominalSNType = 2;
        const TrialValuesOutcome out = ComputeTrialValues(e.r, e.a, kQCNominal);
        ASSERT_TRUE(out.ok);
        EXPECT_EQ(out.flooredTrials, std::vector<int16_t>{1});
        // Ve' of the others: 1, 4, 4; the highest S/N is 0 dB (Ve' 1), the floor 70 dB above it.
        EXPECT_EQ(e.a.TrialValueHeld(1).ToDouble(), 70);
        e.a.NominalSNType = 4;
        EXPECT_EQ(ComputeTrialValues(e.r, e.a, kQCNominal).undefinedTrials, std::vector<int16_t>{1});
    }
}

}  // namespace
}  // namespace kv::testing
