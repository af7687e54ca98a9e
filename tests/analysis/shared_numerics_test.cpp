// The numerics every analysis shares: which way is best for the analysed quantity, level averages by the
// levels of any array column, the interaction of two columns of any array, and the normal density.
#include <gtest/gtest.h>

#include <boost/math/distributions/normal.hpp>
#include <numbers>

#include "analysis/interaction_severity.h"
#include "analysis/level_averages.h"
#include "analysis/quality_characteristic.h"
#include "analysis_fixture.h"
#include "core/normal_density.h"

namespace kv {
namespace {

TEST(SharedNumerics, QualityCharacteristicAndBestDirectionByAnalysedQuantity) {
    using Q = AnalysedQuantity;
    using B = BestDirection;
    struct Case {
        uint8_t dataType;
        int16_t dc;
        uint8_t qc;
        Q quantity;
        uint8_t reported, effective;
        B best;
    } cases[] = {
        {1, 0, 1, Q::Average, 1, 1, B::ClosestToZero},  // deviations from the target
        {1, 0, 2, Q::Average, 2, 2, B::Smallest},
        {1, 0, 3, Q::Average, 3, 3, B::Largest},
        {12, 0, 2, Q::StdDev, 2, 2, B::Smallest},
        {12, 0, 3, Q::StdDev, 3, 3, B::Largest},
        {2, 0, 1, Q::SignalToNoise, 1, 3, B::Largest},  // labelled nominal, searched bigger
        {2, 0, 2, Q::SignalToNoise, 2, 3, B::Largest},
        // A dynamic S/N is labelled by the way it is searched: 10 log10(Ve) falls as the system improves.
        {3, 0, 1, Q::DynamicSN, 3, 3, B::Largest},
        {3, 4, 1, Q::DynamicSN, 3, 3, B::Largest},
        {3, 5, 1, Q::DynamicSN, 3, 3, B::Largest},
        {3, 3, 1, Q::DynamicSNVe, 2, 2, B::Smallest},
        {3, 1, 1, Q::Beta, 3, 3, B::Largest},
        {3, 2, 1, Q::Sigma, 2, 2, B::Smallest},
        {2, 2, 2, Q::SignalToNoise, 2, 3, B::Largest},  // a Sigma flag left from a dynamic analysis
    };
    for (const Case& c : cases) {
        const Q q = AnalysedQuantityOf(c.dataType, c.dc);
        EXPECT_EQ(q, c.quantity) << int(c.dataType) << "/" << c.dc;
        EXPECT_EQ(ReportedQCType(q, c.qc), c.reported) << int(c.dataType) << "/" << c.dc << "/" << int(c.qc);
        EXPECT_EQ(EffectiveQCType(q, c.qc), c.effective)
            << int(c.dataType) << "/" << c.dc << "/" << int(c.qc);
        EXPECT_EQ(BestDirectionOf(q, c.qc), c.best) << int(c.dataType) << "/" << c.dc << "/" << int(c.qc);
    }
}

// The noise analysis averages the results of each noise condition (a row of the outer array) by the levels
// of an outer column: an L4 outer array, column 2, on values in millions shifted by a constant.
TEST(SharedNumerics, LevelAveragesOfAnOuterArrayColumn) {
    testing::Experiment e(testing::kL4);
    e.r.NumOuterTrials = 4;
    for (int row = 1; row <= 4; ++row)
        for (int c = 1; c <= 3; ++c) e.r.OuterArray(c, row) = testing::kL4[row - 1][c - 1];
    const std::vector<double> noiseAverages = {1e6 + 0.25, 1e6 + 0.5, 1e6 + 1.0, 1e6 + 2.0};
    const ColumnLevelSums s = LevelSumsOf(ArrayColumnLevels(e.r.OuterArray, 2, 4), noiseAverages);
    EXPECT_EQ(s.Count[1], 2);
    EXPECT_EQ(s.Count[2], 2);
    EXPECT_DOUBLE_EQ(s.Average(1) - 1e6, 0.625);  // rows 1 and 3
    EXPECT_DOUBLE_EQ(s.Average(2) - 1e6, 1.25);   // rows 2 and 4
    EXPECT_EQ(s.HighestLevel(), 2);
    EXPECT_EQ(s.Average(3), 0);
    EXPECT_EQ(s.Unassigned, 0);

    // A zeroed trial and a level out of range are counted apart; a short list of values limits the trials.
    const ColumnLevelSums mixed = LevelSumsOf({1, 0, 2, 7, 1}, {1, 2, 3, 4});
    EXPECT_EQ(mixed.Count[1], 1);
    EXPECT_EQ(mixed.Count[2], 1);
    EXPECT_EQ(mixed.Unassigned, 2);
    EXPECT_EQ(mixed.LevelTotal, 10);
}

TEST(SharedNumerics, InteractionOfTwoColumnsOfAnyArray) {
    // Outer-array columns 1 and 2 of an L4 over four noise-condition averages: cells (1,1) 10, (1,2) 20,
    // (2,1) 30, (2,2) 0; SI = |(30 - 10) - (0 - 20)| / 2 / range 30 = 66.66 %.
    const std::vector<uint8_t> c1 = {1, 1, 2, 2}, c2 = {1, 2, 1, 2};
    const ColumnInteraction x = InteractionOfColumns(c1, c2, {10, 20, 30, 0}, BestDirection::Smallest);
    ASSERT_TRUE(x.Computable());
    EXPECT_EQ(x.Levels1, 2);
    EXPECT_EQ(x.Levels2, 2);
    EXPECT_DOUBLE_EQ(x.Cells[2][1], 30);
    EXPECT_DOUBLE_EQ(x.SeverityIndex, 66.66);
    EXPECT_EQ(x.BestLevel1, 2);
    EXPECT_EQ(x.BestLevel2, 2);
    EXPECT_EQ(x.CellMax, 30);
    EXPECT_EQ(x.CellMin, 0);

    // A combination no trial reaches: not computable, the empty cell named, nothing judged.
    const ColumnInteraction empty =
        InteractionOfColumns({1, 1, 2}, {1, 2, 1}, {1, 2, 3}, BestDirection::Largest);
    ASSERT_FALSE(empty.Computable());
    ASSERT_EQ(empty.Empty.size(), 1u);
    EXPECT_EQ(empty.Empty[0].Level1, 2);
    EXPECT_EQ(empty.Empty[0].Level2, 2);
    EXPECT_EQ(empty.BestLevel1, 0);
    EXPECT_EQ(empty.SeverityIndex, 0);
}

TEST(SharedNumerics, NormalDensityWithItsOwnPi) {
    const boost::math::normal_distribution<double> n(12.5, 0.75);
    for (double x : {10.0, 12.5, 13.1, 16.0})
        EXPECT_NEAR(NormalDensity(x, 12.5, 0.75, std::numbers::pi), boost::math::pdf(n, x), 1e-15) << x;
    // The teaching plots' pi of 22/7 lowers every height by sqrt(pi / (22/7)), about 0.02 %.
    EXPECT_NEAR(
        NormalDensity(13.1, 12.5, 0.75, kTeachingPi) / NormalDensity(13.1, 12.5, 0.75, std::numbers::pi),
        std::sqrt(std::numbers::pi / (22.0 / 7.0)), 1e-15);
}

}  // namespace
}  // namespace kv
