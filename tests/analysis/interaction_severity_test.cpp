// Severity index of column pairs against hand-worked interaction tables, the best cell by the quality
// characteristic, pairs that cannot be judged, and the automatic test's list.
#include "analysis/interaction_severity.h"

#include <gtest/gtest.h>

#include <bit>
#include <memory>

#include "analysis_fixture.h"
#include "platform/basic/conversions.h"

namespace kv::testing {
namespace {

// The two-level arrays' interaction table: the interaction of columns i and j lies in column i XOR j.
std::unique_ptr<AppState> TwoLevelTable() {
    auto app = std::make_unique<AppState>();
    for (int i = 1; i <= 63; ++i)
        for (int j = 1; j <= 63; ++j) app->InteractionTable64(i, j) = static_cast<uint8_t>(i ^ j);
    return app;
}

struct PairCase {
    const char* name;
    // Per-trial values of an L4: trials (1,1), (1,2), (2,1), (2,2) of columns 1 and 2, so the cells
    // (1,1), (1,2), (2,1), (2,2) in that order.
    std::vector<double> y;
    double si;
};

class SeverityOfOnePair : public ::testing::TestWithParam<PairCase> {};

// The SI is a ratio of differences: the same table scaled or shifted must give the same index.
TEST_P(SeverityOfOnePair, MatchesTheHandWorkedTableAtAnyScaleAndShift) {
    const PairCase& pc = GetParam();
    auto app = TwoLevelTable();
    for (const auto& [scale, shift] :
         std::vector<std::pair<double, double>>{{1, 0}, {1000, 0}, {0.001, 0}, {1, 1e6}, {-1, 0}}) {
        Experiment e(kL4);
        std::vector<double> y;
        for (double v : pc.y) y.push_back(v * scale + shift);
        e.TrialValues(y);
        InteractionState s;
        s.InterColumn1 = 1;
        s.InterColumn2 = 2;
        EXPECT_TRUE(ComputeInteraction(e.r, *app, e.a, s).empty());
        SCOPED_TRACE(::testing::Message() << pc.name << " scale " << scale << " shift " << shift);
        EXPECT_EQ(s.SeverityIndex(0), pc.si);
        EXPECT_EQ(s.InterComputable(0), 1);
        EXPECT_EQ(s.InterReservedColumn(0), 3);
        EXPECT_EQ(s.InterPairColumns(0, 1), 1);
        EXPECT_EQ(s.InterPairColumns(0, 2), 2);
        EXPECT_NEAR(s.InteractionCells(2, 1), pc.y[2] * scale + shift, 1e-6 * std::max(1.0, shift));
    }
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, SeverityOfOnePair,
    ::testing::Values(
        // Lines that cross over the whole range: d = |(20 - 10) - (10 - 20)| = 20, r = 10, SI = 20 * 50 / 10.
        PairCase{"crossing", {10, 20, 20, 10}, 100},
        // Parallel lines: both rise by 10, d = 0.
        PairCase{"parallel", {10, 10, 20, 20}, 0},
        // d = |(4 - 1) - (3 - 1)| = 1, r = 4 - 1 = 3: 50 / 3 = 16.666.. is cut, not rounded.
        PairCase{"third", {1, 1, 4, 3}, 16.66},
        // All cells equal: the range of 0 counts as 0.0001 and the SI is 0.
        PairCase{"flat", {7, 7, 7, 7}, 0}),
    [](const auto& tp) { return std::string(tp.param.name); });

// Cells of 10000, 10000, 10000.1 and 10000.2 are those decimals, not the singles' 10000.0996 and 10000.2002:
// d = .1, the range .2, SI exactly 25 (not 25.12), also when each cell is the average of two trials of an L8,
// and on the same cells shifted and scaled.
TEST(InteractionSeverity, CellsOfTenThousandAndATenthGiveTheExactIndex) {
    auto app = TwoLevelTable();
    for (const auto& [scale, shift] :
         std::vector<std::pair<double, double>>{{1, 0}, {1, -9900}, {1, 90000}, {100, 0}, {-1, 0}}) {
        SCOPED_TRACE(::testing::Message() << "scale " << scale << " shift " << shift);
        const auto typed = [&](double v) { return Val(CStr(v * scale + shift)); };
        Experiment l4(kL4);
        l4.TrialValues({typed(10000), typed(10000), typed(10000.1), typed(10000.2)});
        // An L8's columns 1 and 2 put trials 1-2, 3-4, 5-6, 7-8 in the cells (1,1), (1,2), (2,1), (2,2).
        Experiment l8(kL8);
        l8.TrialValues({typed(9999.9), typed(10000.1), typed(10000), typed(10000), typed(10000.1),
                        typed(10000.1), typed(10000.3), typed(10000.1)});
        for (Experiment* e : {&l4, &l8}) {
            InteractionState s;
            s.InterColumn1 = 1;
            s.InterColumn2 = 2;
            EXPECT_TRUE(ComputeInteraction(e->r, *app, e->a, s).empty());
            EXPECT_EQ(s.SeverityIndex(0), 25);
            EXPECT_EQ(SeverityText(s, 0), "25 ");
        }
    }
}

TEST(InteractionSeverity, BestCellFollowsTheEffectiveQualityCharacteristic) {
    // Cells (1,1) -3, (1,2) 0.5, (2,1) 4, (2,2) -1: largest 2,1, smallest 1,1, closest to 0 1,2.
    struct Case {
        uint8_t dataType, qc;
        int16_t dc;
        const char* best;
    } cases[] = {
        {2, 2, 0, "2,1"},   // S/N: always the largest, whatever the characteristic named
        {2, 1, 0, "2,1"},   //
        {1, 3, 0, "2,1"},   // averages, bigger is better
        {1, 2, 0, "1,1"},   // averages, smaller is better
        {1, 1, 0, "1,2"},   // averages about a nominal target: the deviation closest to 0
        {12, 2, 0, "1,1"},  // standard deviations: the smallest
        {12, 3, 0, "2,1"},  // unless bigger is better was chosen for them, as the optimum takes it too
        {3, 3, 1, "2,1"},   // dynamic Beta
        {3, 2, 2, "1,1"},   // dynamic Sigma
    };
    auto app = TwoLevelTable();
    for (const Case& c : cases) {
        Experiment e(kL4);
        e.TrialValues({-3, 0.5, 4, -1});
        e.r.DataType = c.dataType;
        e.r.DCDataType = c.dc;
        e.a.QCTypeForInteraction = c.qc;
        InteractionState s;
        s.InterColumn1 = 1;
        s.InterColumn2 = 2;
        ComputeInteraction(e.r, *app, e.a, s);
        EXPECT_EQ(s.InterOptimumLevels(0), c.best) << int(c.dataType) << " " << int(c.qc) << " " << c.dc;
        EXPECT_EQ(s.InterCellMax, 4);
        EXPECT_EQ(s.InterCellMin, -3);
    }
}

TEST(InteractionSeverity, ThreeLevelColumnsTakeTheSIFromLevelsOneAndTwoAndTheRangeFromEveryCell) {
    Experiment e(kL9);
    // Columns 1 and 2 of the L9 cover the nine cells once each, in order (1,1), (1,2), (1,3), (2,1) ...
    e.TrialValues({1, 2, 3, 4, 5, 6, 7, 8, 30});
    auto app = TwoLevelTable();
    InteractionState s;
    s.InterColumn1 = 1;
    s.InterColumn2 = 2;
    EXPECT_TRUE(ComputeInteraction(e.r, *app, e.a, s).empty());
    EXPECT_EQ(s.InterLevels1, 3);
    EXPECT_EQ(s.InterLevels2, 3);
    // d = |(4 - 1) - (5 - 2)| = 0 from the four cells of levels 1 and 2, while the best cell is level (3,3).
    EXPECT_EQ(s.SeverityIndex(0), 0);
    EXPECT_EQ(s.InterOptimumLevels(0), "3,3");
    EXPECT_EQ(s.InterCellMax, 30);
    // A two-level array's interaction column means nothing here.
    EXPECT_EQ(s.InterReservedColumn(0), 0);
    EXPECT_EQ(ReservedColumnText(s, 0), "");
}

TEST(InteractionSeverity, APairWithAnEmptyCellIsNotComputableWarnsOnceAndKeepsNothingStale) {
    Experiment e(kL8);
    e.TrialValues(kWorkedL8Values);
    auto app = TwoLevelTable();
    InteractionState s;
    s.InterColumn1 = 1;
    s.InterColumn2 = 2;
    ASSERT_TRUE(ComputeInteraction(e.r, *app, e.a, s).empty());
    ASSERT_GT(s.SeverityIndex(0), 0);
    // Column 4 takes only levels 1 and 3 in the trials where column 1 is at level 1: cells (1,2) and (2,2)
    // have no trial, and levels 3 exist.
    for (int t : {2, 4}) e.r.InnerArray(4, t) = 3;
    s.InterColumn2 = 4;
    const auto empty = ComputeInteraction(e.r, *app, e.a, s);
    ASSERT_FALSE(empty.empty());
    EXPECT_EQ(s.InterComputable(0), 0);
    EXPECT_EQ(s.SeverityIndex(0), 0);
    EXPECT_EQ(s.InterOptimumLevels(0), "");
    EXPECT_EQ(s.InterCellMax, 0);
    EXPECT_EQ(s.InterCellMin, 0);
    EXPECT_EQ(SeverityText(s, 0), "n/c ");
    EXPECT_EQ(OptimumLevelsText(s, 0), "");
    const std::string w = EmptyInteractionWarning(1, 4, empty);
    EXPECT_EQ(w.rfind("Possible error! There appears to be no interaction", 0), 0u);
    EXPECT_NE(w.find("between Level 2 of the factor in Column 1 and Level 3 of the factor in Column 4."),
              std::string::npos);
    EXPECT_NE(w.find("Please check the Inner Array for proper numbering."), std::string::npos);
}

// An L8 with factors A, B and C in columns 1, 2 and 4 and their three interactions in columns 3, 5 and 6:
// y = 10 + 3a + 2b + c + 0.5ab + 1ac + 2bc (a, b, c = -1 at level 1 and +1 at level 2).
// Pair (1,2): cells -4.5, -1.5 / 0.5, 5.5 (+10): d = |5 - 7| = 2, r = 10, SI 10.
// Pair (1,4): cells -3, -3 / 1, 5: d = |4 - 8| = 4, r = 8, SI 25.
// Pair (2,4): cells -1, -3 / -1, 5: d = |0 - 8| = 8, r = 8, SI 50.
TEST(InteractionSeverity, AutomaticTestListsTheValidPairsHighestSIFirst) {
    Experiment e(kL8);
    std::vector<double> y;
    for (int t = 1; t <= 8; ++t) {
        const double a = 2 * e.Level(1, t) - 3, b = 2 * e.Level(2, t) - 3, c = 2 * e.Level(4, t) - 3;
        y.push_back(10 + 3 * a + 2 * b + c + 0.5 * a * b + a * c + 2 * b * c);
    }
    e.TrialValues(y);
    for (int c : {3, 5, 6}) e.r.LevelDesc(c, 1) = " *INTER* ";
    e.r.LevelDesc(7, 1) = "*UNUSED*";
    auto app = TwoLevelTable();
    InteractionState s;
    EXPECT_TRUE(ComputeAllInteractions(e.r, *app, e.a, s).empty());
    ASSERT_EQ(s.NumInterPairs, 3);
    struct Row {
        int c1, c2;
        double si;
        int reserved;
        const char* opt;
    } expected[] = {{2, 4, 50, 6, "[2,2]"}, {1, 4, 25, 5, "[2,2]"}, {1, 2, 10, 3, "[2,2]"}};
    for (int k = 1; k <= 3; ++k) {
        const Row& x = expected[k - 1];
        EXPECT_EQ(s.InterPairColumns(k, 1), x.c1) << k;
        EXPECT_EQ(s.InterPairColumns(k, 2), x.c2) << k;
        EXPECT_EQ(s.SeverityIndex(k), x.si) << k;
        EXPECT_EQ(s.InterReservedColumn(k), x.reserved) << k;
        EXPECT_EQ(OptimumLevelsText(s, k), x.opt) << k;
    }
    EXPECT_EQ(InteractionPairText(e.r, s, 1), "F2 x F4");
    EXPECT_EQ(SeverityText(s, 3), "10 ");
}

TEST(InteractionSeverity, AutomaticTestStopsAfterTheHundredthPairAndKeepsTiesInSearchOrder) {
    // 16 orthogonal two-level columns of a 32-run array (column c at level 1 + parity of (t - 1) & c):
    // every pair has all four cells, and with all values equal every SI is 0.
    Experiment e(std::vector<std::vector<uint8_t>>(32, std::vector<uint8_t>(16, 1)));
    for (int t = 1; t <= 32; ++t)
        for (int c = 1; c <= 16; ++c)
            e.r.InnerArray(c, t) =
                static_cast<uint8_t>(1 + (std::popcount(static_cast<unsigned>((t - 1) & c)) & 1));
    e.TrialValues(std::vector<double>(32, 5.0));
    auto app = TwoLevelTable();
    InteractionState s;
    ComputeAllInteractions(e.r, *app, e.a, s);
    ASSERT_EQ(s.NumInterPairs, 100);
    EXPECT_EQ(s.InterPairColumns(1, 1), 1);
    EXPECT_EQ(s.InterPairColumns(1, 2), 2);
    EXPECT_EQ(s.InterPairColumns(99, 1), 9);
    EXPECT_EQ(s.InterPairColumns(99, 2), 16);
    EXPECT_EQ(s.InterPairColumns(100, 1), 10);
    EXPECT_EQ(s.InterPairColumns(100, 2), 11);
}

TEST(InteractionSeverity, PairsThatCannotBeComputedGoLastWithOneWarningEach) {
    Experiment e(kL8);
    e.TrialValues(kWorkedL8Values);
    for (int c = 3; c <= 7; ++c) e.r.LevelDesc(c, 1) = "*UNUSED*";
    e.r.LevelDesc(4, 1) = "Low";
    // Column 4 at level 3 where column 1 is at level 1: pair (1,4) loses cells (1,2) and (2,3), while
    // pair (2,4) still reaches all six of its cells.
    for (int t : {2, 4}) e.r.InnerArray(4, t) = 3;
    auto app = TwoLevelTable();
    InteractionState s;
    const auto warnings = ComputeAllInteractions(e.r, *app, e.a, s);
    EXPECT_EQ(warnings.size(), 1u);
    ASSERT_EQ(s.NumInterPairs, 3);
    EXPECT_EQ(s.InterComputable(1), 1);
    EXPECT_EQ(s.InterComputable(2), 1);
    EXPECT_EQ(s.InterComputable(3), 0);
    EXPECT_EQ(s.InterPairColumns(3, 1), 1);
    EXPECT_EQ(s.InterPairColumns(3, 2), 4);
}

}  // namespace
}  // namespace kv::testing
