// A factor of no effect on the screens, driven as a user drives them: an L8 of four results a trial whose
// columns 3 (the interaction of 1 and 2), 5, 6 and 7 average exactly alike at their two levels. The ANOVA
// screen shows no row for them (and no bar), pools columns 2 and 4 by double clicks, Auto Pool offers
// nothing of theirs, and the optimum, the estimate and the interval leave them out, as do the printed pages.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <string>
#include <vector>

#include "analysis/analysis_screen_fixture.h"
#include "analysis/anova.h"
#include "analysis/contribution_graphs.h"
#include "analysis/screens/CA00QualChar.h"
#include "analysis/screens/CA01AnovaScreen.h"
#include "analysis/screens/CA02AnovaBarPieGraph.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/OP00Optimum.h"
#include "analysis/screens/OP00OptimumCI.h"
#include "analysis/screens/Op01ConfLev.h"
#include "analysis/screens/Op01Estimate.h"
#include "core/app_state.h"
#include "core/screens/M00AllMsg.h"
#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"
#include "platform/chart/chart_model.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/drawn_text.h"
#include "platform/qt/qt_printer_surface.h"
#include "results/screens/RE01Resgrid.h"

namespace kv {
namespace {

class ZeroSumColumnScreens : public test::AnalysisScreenTest {
  protected:
    void SetUp() override {
        AnalysisScreenTest::SetUp();
        Opt = OptimumState();
        // Every column a factor (3 the interaction of 1 and 2); four results a trial, 1234.5 -/+ 12.5 by
        // column 1, 7.5 by column 2 and 10 by column 4, each trial's results +/- 2.5 about its mean.
        Rec.LevelDesc(7, 1) = "Low";
        Rec.FactorName(7) = "Skirt Finish";
        Rec.NumResultsPerTrial = 4;
        for (int t = 1; t <= 8; ++t) {
            const auto step = [&](int c, double v) { return Rec.InnerArray(c, t) == 1 ? -v : v; };
            const double mean = 1234.5 + step(1, 12.5) + step(2, 7.5) + step(4, 10);
            for (int s = 1; s <= 4; ++s)
                Rec.ResultData(s, t) = static_cast<float>(mean + (s % 2 ? 2.5 : -2.5));
        }
        App.AskInitials = 0;
    }

    // Analysis > Standard Analysis, bigger is better, then OK up to the ANOVA.
    static CA01AnovaScreen& RunToAnova() {
        StartStandardAnalysis(false);
        CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
        qc.OptBigger->click();
        qc.CmdOk->click();
        ShowByCode<RE01Resgrid>(ScreenCode::RE01Resgrid).CmdOk->click();
        ShowByCode<ME00MainEffectScreen>(ScreenCode::ME00MainEffectScreen).CmdAnova->click();
        return ShowByCode<CA01AnovaScreen>(ScreenCode::CA01AnovaScreen);
    }

    static std::vector<std::string> Sources(const CA01AnovaScreen& s) {
        std::vector<std::string> out;
        for (int k = 0; k < s.FactorGrid->Rows(); ++k) out.push_back(s.CellText(k, kCellSource));
        return out;
    }

    // Double click on a row of the factor column, answered Yes on the message form.
    void PoolRow(CA01AnovaScreen& s, int row) {
        OnModal<M00AllMsg>([](M00AllMsg& f) { f.CmdYes->click(); });
        s.FactorGrid->table()->setCurrentCell(row, 0);
        s.FactorGrid->table()->cellDoubleClicked(row, 0);
        EXPECT_TRUE(ModalActionsDone());
    }
};

// The pages printed while it lives, in place of the program's printer (installed first, so that it is
// replaced).
struct PrintedPages {
    RecordingSurface paper;
    Surface* const previous = (ProgramPrinter(), SetPrinter(&paper));
    ~PrintedPages() { SetPrinter(previous); }

    // The page names the columns with a row and none of those without.
    void ExpectRowsAlone(const std::vector<const char*>& names) {
        for (const char* name : names) EXPECT_NE(paper.FindText(name), nullptr) << name;
        for (const char* name : {"INTER COLS 1 X 2", "Ring Tension", "Coating", "Skirt Finish"})
            EXPECT_EQ(paper.FindText(name), nullptr) << name;
        paper.Clear();
    }
};

TEST_F(ZeroSumColumnScreens, NoRowNoBarNoEstimateAndTheIntervalOfTheListedFactor) {
    PrintedPages pages;
    CA01AnovaScreen& anova = RunToAnova();
    const std::vector<std::string> rows = {" 1 Ring Material", " 2 Bore Honing", " 4 Oil Grade"};
    EXPECT_EQ(Sources(anova), rows);
    // 31 DOF less the seven factors' 7: the four without a row keep theirs out of the error too.
    EXPECT_EQ(anova.ErrorGrid->TextMatrix(0, kCellDOF).toStdString(), "24 ");
    EXPECT_EQ(anova.CellText(0, kCellFRatio), "600 ");

    OnModal<CA02AnovaBarPieGraph>([](CA02AnovaBarPieGraph& g) {
        const ChartModel& m = g.BarGraph->Model();
        ASSERT_EQ(m.NumPoints(), 4);
        EXPECT_EQ(m.PointLabel(1), "Ring Material");
        EXPECT_EQ(m.PointLabel(2), "Oil Grade");
        EXPECT_EQ(m.PointLabel(3), "Bore Honing");
        EXPECT_EQ(m.PointLabel(4), "Error");
        g.CmdReturn->click();
    });
    anova.CmdBar->click();
    EXPECT_TRUE(ModalActionsDone());

    // Columns 2 and 4 pooled by hand: 26 DOF, Ve = 5200 / 26 = 200 and F of column 1 is 5000 / 200 = 25.
    PoolRow(anova, 1);
    PoolRow(anova, 2);
    EXPECT_EQ(Sources(anova), rows) << "a pooled row keeps its place";
    EXPECT_EQ(anova.ErrorGrid->TextMatrix(0, kCellDOF).toStdString(), "26 ");
    EXPECT_EQ(anova.ErrorGrid->TextMatrix(0, kCellVariance).toStdString(), "200 ");
    EXPECT_EQ(anova.CellText(0, kCellFRatio), "25 ");
    // Auto Pool at a level of 0 pools nothing; the columns without a row are never offered.
    OnModal<M00AllMsg>([](M00AllMsg& f) {
        f.Text1->setText("0");
        f.CmdYes->click();
    });
    anova.CmdAuto->click();
    EXPECT_TRUE(ModalActionsDone());
    for (int c : {3, 5, 6, 7}) EXPECT_FALSE(IsPooled(Rec, c)) << c;
    EXPECT_EQ(Rec.ErrorDOF, 26);
    Boxes().Expect("Print?", "Print Confirmation", vbYes);
    anova.CmdPrint->click();
    pages.ExpectRowsAlone({"Ring Material", "Bore Honing", "Oil Grade"});

    anova.CmdOptimum->click();
    OP00Optimum& opt = ShowByCode<OP00Optimum>(ScreenCode::OP00Optimum);
    EXPECT_EQ(Cell(opt.FactorGrid, 0, 0), "1 Ring Material");
    EXPECT_EQ(Cell(opt.FactorGrid, 1, 0), "") << "nothing but column 1 is listed";
    EXPECT_EQ(TrimStr(Str(opt.ExpResLabel->text())), "1247");  // 1234.5 + 12.5

    OnModal<Op01Estimate>([](Op01Estimate& e) {
        // Pooled columns are listed here, columns without a row are not.
        EXPECT_EQ(Cell(e.FactorGrid, 0, 0), "1 Ring Material");
        EXPECT_EQ(Cell(e.FactorGrid, 1, 0), "2 Bore Honing");
        EXPECT_EQ(Cell(e.FactorGrid, 2, 0), "4 Oil Grade");
        EXPECT_EQ(Cell(e.FactorGrid, 3, 0), "");
        EXPECT_EQ(TrimStr(Str(e.ExpResLabel->text())), "1264.5");
        e.CmdOk->click();
    });
    opt.CmdEstimate->click();
    EXPECT_TRUE(ModalActionsDone());

    // Ne = 32 / (1 + 1) = 16; sqrt(F(1, 26) x 200 / 16) = 6.0302699858... at 90 %.
    OnModal<Op01ConfLev>([](Op01ConfLev& d) { d.cmdOk->click(); });
    OnModal<OP00OptimumCI>([](OP00OptimumCI& w) {
        Pump();  // drawn when it becomes active
        const DrawnText& d = w.Drawn();
        EXPECT_EQ(d.TextAt(1600), std::string(13, ' ') + "n1  = 1  Error DOF,   n2 = 26");
        EXPECT_EQ(d.TextAt(2000), std::string(13, ' ') + "Ne  =    Effective Number of Replications = 16.0");
        EXPECT_EQ(d.TextAt(2200), std::string(13, ' ') + "[Factor DOF's Included in the Estimate    = 1]");
        EXPECT_EQ(d.TextAt(2700), "Confidence Interval  =  +/-  6.03");
        EXPECT_EQ(d.TextAt(3100), "Expected Results at Optimum  =  1247   +/-   6.03");
        w.cmdOk->click();
    });
    opt.CmdCi->click();
    EXPECT_TRUE(ModalActionsDone());

    Boxes().Expect("Print?", "Print Confirmation", vbYes);
    opt.CmdPrint->click();
    pages.ExpectRowsAlone({"Ring Material"});
    opt.CmdMain->click();
}

}  // namespace
}  // namespace kv
