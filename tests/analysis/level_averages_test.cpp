// Level averages and the main-effects texts on an L8, an L18 (mixed levels) and an L9 with an outer array.
// The data are additive in a few columns, so that on an orthogonal array every level average is the grand
// mean plus that level's effect, and every other column averages the grand mean (worked by hand).
#include "analysis/level_averages.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/trial_values.h"
#include "analysis_fixture.h"

namespace kv {
namespace {

using testing::Experiment;

constexpr double kTol = 1e-5;

// y = 20 + 3 s1 + 1 s2 + 0.5 s4 with s = -1 at level 1 and +1 at level 2.
std::vector<double> AdditiveL8(const Experiment& e) {
    std::vector<double> y;
    auto s = [&](int c, int t) { return e.Level(c, t) == 1 ? -1.0 : 1.0; };
    for (int t = 1; t <= 8; ++t) y.push_back(20 + 3 * s(1, t) + 1 * s(2, t) + 0.5 * s(4, t));
    return y;
}

TEST(LevelAverages, L8WithInteractionUnusedZeroedAndMixedColumns) {
    Experiment e(testing::kL8);
    e.TrialValues(AdditiveL8(e));
    e.r.LevelDesc(3, 1) = "*INTER*";
    e.MarkUnused(7);
    for (int t = 1; t <= 8; ++t) e.r.InnerArray(6, t) = 0;  // upgraded: zeroed in every trial
    e.r.InnerArray(5, 1) = 0;                               // a stray zero among levels

    std::vector<int16_t> mixed = ComputeLevelAverages(e.r, e.a);
    EXPECT_EQ(mixed, std::vector<int16_t>{5});
    EXPECT_NE(MixedLevelWarning(5).find("ERROR in column # 5: it appears"), std::string::npos);

    struct Expect {
        int c;
        double l1, l2;
    };
    // Column 5 without trial 1: level 1 = trials 3, 6, 8 -> (17.5 + 22.5 + 24.5) / 3; level 2 = trials 2, 4,
    // 5, 7.
    for (Expect x : {Expect{1, 17, 23}, Expect{2, 19, 21}, Expect{3, 20, 20}, Expect{4, 19.5, 20.5},
                     Expect{5, 21.5, 20}}) {
        EXPECT_NEAR(e.r.LevelAverage(x.c, 1), x.l1, kTol) << x.c;
        EXPECT_NEAR(e.r.LevelAverage(x.c, 2), x.l2, kTol) << x.c;
        EXPECT_EQ(e.a.ColumnLevels(x.c), 2);
    }
    EXPECT_EQ(ListedColumns(e.r, e.a), (std::vector<int16_t>{1, 2, 3, 4, 5}));
    // Unused: counted, not averaged. Zeroed: nothing at all.
    EXPECT_EQ(e.a.LevelCount(7, 1), 4);
    EXPECT_EQ(e.a.ColumnLevels(7), 2);
    EXPECT_EQ(e.r.LevelAverage(7, 1), 0);
    EXPECT_EQ(e.a.LevelCount(6, 1) + e.a.LevelCount(6, 2), 0);
    EXPECT_EQ(e.a.ColumnLevels(6), 0);
    EXPECT_EQ(e.a.LevelCount(5, 1), 3);
    EXPECT_EQ(e.a.LevelCount(1, 3), 0);

    EXPECT_EQ(e.r.MaxLevels, 2);
    EXPECT_FLOAT_EQ(e.a.MinLevelAverage, 17);
    EXPECT_FLOAT_EQ(e.a.MaxLevelAverage, 23);
    EXPECT_EQ(e.r.MainEffectsDone, -1);

    EXPECT_EQ(FactorCellText(e.r, 4), " 4  F4");
    EXPECT_EQ(LevelCellText(e.r, e.a, 4, 1), "19.5 ");
    EXPECT_EQ(DifferenceItems(2), (std::vector<std::string>{"L1 - L2", "L2 - L1"}));
    SelectLevelDifference(e.r, e.a, DifferenceItems(2)[DefaultDifferenceIndex(2)]);
    EXPECT_EQ(e.a.MainEffectsDifferenceItem, "L2 - L1");
    EXPECT_EQ(e.a.MainEffectsDifferenceText(1), "6 ");
    EXPECT_EQ(e.a.MainEffectsDifferenceText(5), "-1.5 ");
}

TEST(LevelAverages, UnusedMarkers) {
    struct Case {
        const char* desc;
        bool unused;
    };
    for (Case c : {Case{"*UNUSED*", true}, Case{"*unused*", true}, Case{"M/U     ", true},
                   Case{"m/u      x", true}, Case{"M/U", false}, Case{"*INTER*", false}, Case{"Low", false}})
        EXPECT_EQ(IsUnusedColumnMarker(c.desc), c.unused) << c.desc;
}

TEST(LevelAverages, PresenceGoesByCountsSoAZeroAverageIsListed) {
    Experiment e(testing::kL4);
    e.TrialValues({-1, 1, 3, 5});
    ComputeLevelAverages(e.r, e.a);
    // Column 1: level 1 = (-1 + 1) / 2 = 0 exactly, a real average.
    EXPECT_EQ(e.r.LevelAverage(1, 1), 0);
    EXPECT_EQ(ListedColumns(e.r, e.a), (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(LevelCellText(e.r, e.a, 1, 1), "0 ");
    EXPECT_FLOAT_EQ(e.a.MinLevelAverage, 0);
    EXPECT_FLOAT_EQ(e.a.MaxLevelAverage, 4);
}

// A per-trial value of exactly 0 is 0: no stand-in takes its place in the record or in a figure.
TEST(LevelAverages, ZeroTrialValueStaysZero) {
    Experiment e(testing::kL4);
    e.TrialValues({2, 0, 4, 6});
    ComputeLevelAverages(e.r, e.a);
    EXPECT_EQ(e.r.ResultData(0, 2), 0);
    EXPECT_EQ(e.r.TrialValue(2), 0);
    EXPECT_EQ(e.r.LevelAverage(1, 1), 1);
    EXPECT_EQ(LevelCellText(e.r, e.a, 1, 1), "1 ");
}

TEST(LevelAverages, L18MixedLevels) {
    Experiment e(testing::kL18);
    const double e1[] = {0, -2, 2}, e2[] = {0, -3, 0, 3}, e3[] = {0, 1, -2, 1};
    std::vector<double> y;
    for (int t = 1; t <= 18; ++t) y.push_back(50 + e1[e.Level(1, t)] + e2[e.Level(2, t)] + e3[e.Level(3, t)]);
    e.TrialValues(y);
    EXPECT_TRUE(ComputeLevelAverages(e.r, e.a).empty());

    EXPECT_EQ(e.r.MaxLevels, 3);
    EXPECT_TRUE(e.a.HasLevel3Average);
    EXPECT_FALSE(e.a.HasLevel4Average);
    for (int l = 1; l <= 2; ++l) EXPECT_NEAR(e.r.LevelAverage(1, l), 50 + e1[l], kTol);
    for (int l = 1; l <= 3; ++l) {
        EXPECT_NEAR(e.r.LevelAverage(2, l), 50 + e2[l], kTol);
        EXPECT_NEAR(e.r.LevelAverage(3, l), 50 + e3[l], kTol);
        for (int c = 4; c <= 8; ++c) EXPECT_NEAR(e.r.LevelAverage(c, l), 50, kTol) << c;
    }
    EXPECT_EQ(e.a.LevelCount(1, 1), 9);
    EXPECT_EQ(e.a.LevelCount(1, 3), 0);
    EXPECT_EQ(e.a.LevelCount(2, 3), 6);
    EXPECT_EQ(e.a.ColumnLevels(1), 2);
    EXPECT_EQ(e.a.ColumnLevels(2), 3);

    // The two-level column shows no level 3 and has no difference that involves it.
    EXPECT_EQ(LevelCellText(e.r, e.a, 1, 3), "");
    std::vector<std::string> items = DifferenceItems(3);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[DefaultDifferenceIndex(3)], "L2 - L1");
    SelectLevelDifference(e.r, e.a, "L3 - L1");
    EXPECT_EQ(e.a.MainEffectsDifferenceText(1), "n/a");
    EXPECT_EQ(e.a.MainEffectsDifferenceText(2), "6 ");
    EXPECT_EQ(e.a.MainEffectsDifferenceText(3), "0 ");
    EXPECT_EQ(DifferenceItems(4).size(), 12u);
    EXPECT_EQ(DifferenceItems(4)[DefaultDifferenceIndex(4)], "L2 - L1");
}

TEST(LevelAverages, L9WithOuterArrayAveragesTheTrialSN) {
    // Each trial's four outer-array results are v, v, v, 3v: smaller-is-better MSD = 3 v^2, so
    // S/N = -20 log10 v - 10 log10 3, with -20 log10 v = gA + gB additive in columns 1 and 2.
    Experiment e(testing::kL9);
    e.r.NumOuterTrials = 4;
    e.r.NumOuterColumns = 3;
    for (int t = 1; t <= 4; ++t)
        for (int c = 1; c <= 3; ++c) e.r.OuterArray(c, t) = testing::kL4[t - 1][c - 1];
    const double gA[] = {0, -2, 0, 2}, gB[] = {0, 1, 0, -1};
    std::vector<std::vector<float>> rows;
    for (int t = 1; t <= 9; ++t) {
        float v = static_cast<float>(std::pow(10.0, -(gA[e.Level(1, t)] + gB[e.Level(2, t)]) / 20));
        rows.push_back({v, v, v, 3 * v});
    }
    e.Results(rows);
    e.r.StandardAnalysis = 0;
    ASSERT_TRUE(ComputeTrialValues(e.r, e.a, kQCSmaller).ok);
    ComputeLevelAverages(e.r, e.a);

    const double offset = -10 * std::log10(3.0);  // -4.771213
    for (int l = 1; l <= 3; ++l) {
        EXPECT_NEAR(e.r.LevelAverage(1, l), gA[l] + offset, 1e-4);
        EXPECT_NEAR(e.r.LevelAverage(2, l), gB[l] + offset, 1e-4);
        EXPECT_NEAR(e.r.LevelAverage(3, l), offset, 1e-4);
        EXPECT_NEAR(e.r.LevelAverage(4, l), offset, 1e-4);
    }
    EXPECT_EQ(e.r.MaxLevels, 3);
}

TEST(LevelAverages, DifferencesAreCutAsDecimalNumbers) {
    struct Case {
        double la, lb;
        const char* text;
    };
    // Cut values .3 and .1 differ by .2 (not .199); -3.2 and 1.1 by -4.3; -1.2345 cuts to -1.235.
    // -25.416 and -25.023 differ by -.393 although their binary difference lies a hair below it.
    for (Case c : {Case{0.3, 0.1, ".2 "}, Case{-3.2, 1.1, "-4.3 "}, Case{-1.2345, 0, "-1.235 "},
                   Case{2.34567, 0.0004, "2.345 "}, Case{-25.416, -25.023, "-.393 "},
                   Case{-25.023, -25.416, ".393 "}, Case{1000.125, 999.5, ".625 "}}) {
        Experiment e(testing::kL4);
        e.r.MaxLevels = 2;
        e.a.ColumnAnalysed(1) = 1;
        e.a.LevelCount(1, 1) = e.a.LevelCount(1, 2) = 2;
        e.r.LevelAverage(1, 1) = c.la;
        e.r.LevelAverage(1, 2) = c.lb;
        EXPECT_EQ(LevelDifferenceText(e.r, e.a, 1, 1, 2), c.text) << c.la << " " << c.lb;
    }
}

// A dynamic value sets the QC by the way it improves: Beta and every S/N but that of Ve bigger, Sigma and
// 10 log10(Ve) smaller.
TEST(LevelAverages, DynamicValuesSetTheEffectiveQC) {
    struct Case {
        uint8_t dataType;
        int16_t dc;
        uint8_t qcIn, qcOut;
    };
    for (Case c : {Case{3, 1, 1, 3}, Case{3, 2, 3, 2}, Case{3, 0, 1, 3}, Case{3, 3, 1, 2}, Case{3, 4, 1, 3},
                   Case{2, 1, 1, 1}}) {
        Experiment e(testing::kL4);
        e.r.DataType = c.dataType;
        e.r.DCDataType = c.dc;
        e.r.QCType = c.qcIn;
        ApplyEffectiveQC(e.r, e.a);
        EXPECT_EQ(e.r.QCType, c.qcOut);
        EXPECT_EQ(e.a.QCTypeForInteraction, c.qcOut);
    }
}

}  // namespace
}  // namespace kv
