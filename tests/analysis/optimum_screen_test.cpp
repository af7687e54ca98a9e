// The optimum screen as the analysis reaches it: the optimum levels, the listed factors with their
// contributions, the grand average and the expected result; the plausibility warning; every way out of it.
#include <gtest/gtest.h>

#include "analysis/pooling.h"
#include "optimum_screen_fixture.h"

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

}  // namespace
}  // namespace kv
