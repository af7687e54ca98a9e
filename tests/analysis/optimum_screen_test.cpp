// The optimum screen as the analysis reaches it: the optimum levels, the listed factors with their
// contributions, the grand average and the expected result; the plausibility warning; every way out of it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "analysis/pooling.h"
#include "optimum_screen_fixture.h"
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
    EXPECT_EQ(Text(s.TotContrLabel->text()), "6.999");
    EXPECT_EQ(Text(s.GrndAvgLabel->text()), "16.781");
    EXPECT_EQ(Text(s.ExpResLabel->text()), "23.78");
    EXPECT_EQ(Opt.OptimumLevel(1), 2);
    EXPECT_EQ(Opt.OptRowCount, 4);
    EXPECT_NEAR(Rec.ExpectedResult, 16.78125 + 6.999, 1e-6);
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
        {{}, {"1 F1", "2 F2", "4 F4", "7 F7"}, "6.999", "23.78", 4, 4 * 315 + 15},
        {{7}, {"1 F1", "2 F2", "4 F4", ""}, "6.218", "22.999", 3, 960},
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

// A nominal-is-best analysis of averages wants the levels closest to 0; two columns overshooting it drive the
// expected result farther from 0 than the grand average, which the screen warns about and still shows.
// An L4 with trial values 2, -1, 4, -1 (mean 1): column 1 levels 0.5 / 1.5, column 2 3 / -1, column 3
// 0.5 / 1.5, so the expected result is 1 - 0.5 - 2 - 0.5 = -2.
TEST_F(OptimumScreen, WarnsWhenTheExpectedResultIsOnTheWrongSide) {
    testing::Experiment e(testing::kL4);
    e.TrialValues({2, -1, 4, -1});
    testing::RunAnova(e);
    Rec = *e.rec;
    Ana = *e.ana;
    Rec.DataType = 1;
    Rec.QCType = 1;
    Ana.TrialValueMean = 1;
    Boxes().Expect(" Check QC Selection Standard-Avg. or rerun analysis.-2", kProgramTitle, vbOK);
    OP00Optimum& s = Open();
    Boxes().Verify();
    EXPECT_EQ(Cell(s.LevelGrid, 0), "   1");
    EXPECT_EQ(Cell(s.LevelGrid, 1), "   2");
    EXPECT_EQ(Text(s.ExpResLabel->text()), "-2");
    EXPECT_FALSE(s.CmdTrans->isEnabled()) << "only S/N values can be turned into units";
    EXPECT_FALSE(s.cmdVariation->isEnabled());
}

}  // namespace
}  // namespace kv
