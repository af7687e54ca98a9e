// The optimum screen and its report on level averages that are decimals: the total of seven contributions
// and an expected result a hair below 0 show the decimals they sum to, on the screen and on paper.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/optimum_screen_fixture.h"
#include "analysis/screens/optimum_printing.h"
#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"

namespace kv {
namespace {

class OptimumSumsScreen : public test::OptimumScreenTest {
  protected:
    // An L8 with a factor in each column, averages analysed, smaller is better: level 1 of each column
    // averages as given, level 2 one above the grand average, every trial at the grand average.
    static void LevelAverages(const char* grand, const std::vector<const char*>& levelOne) {
        testing::Experiment e(testing::kL8);
        e.r.DataType = 1;
        e.r.QCType = 2;
        e.r.CurrentFileName = "Sums.kvw";
        e.a.ResultsPerTrial = 1;
        e.a.FirstColumn = 1;
        const double g = Val(grand);
        for (int t = 1; t <= 8; ++t) e.r.TrialValue(t) = e.r.ResultData(0, t) = static_cast<float>(g);
        for (int c = 1; c <= 7; ++c) {
            e.r.LevelAverage(c, 1) = Val(levelOne[static_cast<size_t>(c - 1)]);
            e.r.LevelAverage(c, 2) = g + 1;
            e.r.ColumnSumSq(c) = 1;
            e.r.ColumnInAnova(c) = 1;
            e.a.ColumnDOF(c) = 1;
        }
        Rec = *e.rec;
        Ana = *e.ana;
    }
};

TEST_F(OptimumSumsScreen, TotalAndExpectedResultAreTheDecimalsTheySumTo) {
    ProgramPrinter();
    RecordingSurface paper;
    Surface* previous = SetPrinter(&paper);
    App.AskInitials = 0;
    const struct {
        const char* grand;
        std::vector<const char*> levelOne;
        const char *lastContribution, *total, *expected;  // the screen's texts, worked by hand
        const char *printedTotal, *printedExpected;
    } cases[] = {
        // .053 + .0505 + .0365 + .0415 + .0295 + .0605 + .0235 = .295 below 14584.79: not -.296.
        {"14584.79",
         {"14584.737", "14584.7395", "14584.7535", "14584.7485", "14584.7605", "14584.7295", "14584.7665"},
         "-.0235 ",
         "-.295",
         "14584.495",
         "    -0.295",
         "14,584.495"},
        // 75.665 - 2.419 - 3.539 - 2.964 - 3.56 - 3.431 - .223 - 59.5291175 = -.0001175: not -.0001176.
        {"75.665",
         {"73.246", "72.126", "72.701", "72.105", "72.234", "75.442", "16.1358825"},
         "-59.53 ",
         "-75.666",
         "-.0001175",
         "   -75.666",
         "-0.0001175"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grand);
        LevelAverages(c.grand, c.levelOne);
        OP00Optimum& s = Open();
        EXPECT_EQ(Cell(s.ContribGrid, 0), std::string(Val(c.grand) > 100 ? "-.053 " : "-2.419 "));
        EXPECT_EQ(Cell(s.ContribGrid, 6), c.lastContribution);
        EXPECT_EQ(Text(s.TotContrLabel->text()), c.total);
        EXPECT_EQ(Text(s.GrndAvgLabel->text()), c.grand);
        EXPECT_EQ(Text(s.ExpResLabel->text()), c.expected);

        paper.Clear();
        Boxes().Expect("Print?", "Print Confirmation", vbYes);
        s.CmdPrint->click();
        Boxes().Verify();
        EXPECT_NE(paper.FindText(c.printedTotal), nullptr) << c.printedTotal;
        EXPECT_NE(paper.FindText(c.printedExpected), nullptr) << c.printedExpected;
        s.CmdMain->click();
    }
    SetPrinter(previous);
}

}  // namespace
}  // namespace kv
