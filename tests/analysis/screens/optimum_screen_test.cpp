// The optimum screen as the analysis reaches it: the optimum levels, the listed factors with their
// contributions, the grand average and the expected result; the plausibility warning; every way out of it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "analysis/optimum_screen_fixture.h"
#include "analysis/pooling.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"

namespace kv {
namespace {

using OptimumScreen = test::OptimumScreenTest;

TEST_F(OptimumScreen, ShowsTheWorkedL8) {
    OP00Optimum& s = Open();
    EXPECT_TRUE(Boxes().Shown().empty()) << "no warning";
    EXPECT_EQ(Text(s.FileLabel->text()), "RINGS.KVW");
    EXPECT_EQ(Text(s.DataLabel->text()), " S/N Ratio");
    EXPECT_EQ(Text(s.QCLabel->text()), " Bigger is Better");
    const char* const rows[4][4] = {{"1 F1", " 2", "   2", "2.406 "},
                                    {"2 F2", " 1", "   1", "1.531 "},
                                    {"4 F4", " 2", "   2", "2.281 "},
                                    {"7 F7", " 1", "   1", ".781 "}};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(Cell(s.FactorGrid, r), rows[r][0]);
        EXPECT_EQ(Cell(s.LvlNameGrid, r), rows[r][1]);
        EXPECT_EQ(Cell(s.LevelGrid, r), rows[r][2]);
        EXPECT_EQ(Cell(s.ContribGrid, r), rows[r][3]);
    }
    EXPECT_EQ(Cell(s.FactorGrid, 4), "");
    // The contributions add up uncut (2.40625 + 1.53125 + 2.28125 + 0.78125 = 7); the labels show the cut.
    EXPECT_EQ(Text(s.TotContrLabel->text()), "7");
    EXPECT_EQ(Text(s.GrndAvgLabel->text()), "16.781");
    EXPECT_EQ(Text(s.ExpResLabel->text()), "23.781");
    EXPECT_EQ(Opt.OptimumLevel(1), 2);
    EXPECT_EQ(Opt.OptRowCount, 4);
    EXPECT_NEAR(Rec.ExpectedResult, 16.78125 + 7, 1e-9);
}

// Pooled factors are left out of the list, the total and the expected result; the grids shrink to the rows
// listed (at most three rows keep a height of 960 twips), and with nothing listed the first cell says so.
TEST_F(OptimumScreen, PooledFactorsAreLeftOutAndTheTableFitsItsRows) {
    struct Case {
        std::vector<int> pooled;
        std::vector<std::string> factors;
        const char* total;
        const char* expected;
        int listed;
        int gridTwips;
    };
    const Case cases[] = {
        {{}, {"1 F1", "2 F2", "4 F4", "7 F7"}, "7", "23.781", 4, 4 * 315 + 15},
        {{7}, {"1 F1", "2 F2", "4 F4", ""}, "6.218", "23", 3, 960},
        {{1, 2, 4, 7}, {kNoOptimumText, ""}, "0", "16.781", 0, 960},
    };
    for (const Case& k : cases) {
        if (&k != cases) {  // each case from a fresh analysis
            TearDown();
            SetUp();
        }
        for (int c : k.pooled) PoolColumn(Rec, Ana, c);
        OP00Optimum& s = Open();
        for (size_t r = 0; r < k.factors.size(); ++r)
            EXPECT_EQ(Cell(s.FactorGrid, static_cast<int>(r)), k.factors[r]);
        EXPECT_EQ(Text(s.TotContrLabel->text()), k.total);
        EXPECT_EQ(Text(s.ExpResLabel->text()), k.expected);
        EXPECT_EQ(s.FactorGrid->HeightTwips(), k.gridTwips);
        EXPECT_EQ(s.ContribGrid->HeightTwips(), k.gridTwips);
        EXPECT_FALSE(s.VScroll1->isVisible());
        EXPECT_EQ(Opt.OptRowCount, k.listed);
    }
}

// A nominal-is-best analysis of averages wants the expected result closest to the target (0 for deviations
// from it), so the levels are chosen together. An L4 with trial values 2, -1, 4, -1 (mean 1): column 1 levels
// 0.5 / 1.5, column 2 3 / -1, column 3 0.5 / 1.5. Each column on its own closest to 0 gives 1 - 0.5 - 2 - 0.5
// = -2, farther from the target than the grand average; together, levels 2, 2, 2 give 1 + 0.5 - 2 + 0.5 = 0.
TEST_F(OptimumScreen, NominalAveragesReachTheTargetWithTheLevelsTogether) {
    testing::Experiment e(testing::kL4);
    e.TrialValues({2, -1, 4, -1});
    testing::RunAnova(e);
    Rec = *e.rec;
    Ana = *e.ana;
    Rec.DataType = 1;
    Rec.QCType = 1;
    Ana.TrialValueMean = 1;
    OP00Optimum& s = Open();
    EXPECT_TRUE(Boxes().Shown().empty()) << "no warning";
    for (int r = 0; r < 3; ++r) EXPECT_EQ(Cell(s.LevelGrid, r), "   2") << r;
    EXPECT_EQ(Text(s.ExpResLabel->text()), "0");
    EXPECT_FALSE(s.CmdTrans->isEnabled()) << "only S/N values can be turned into units";
    EXPECT_FALSE(s.cmdVariation->isEnabled());
}

}  // namespace
}  // namespace kv
