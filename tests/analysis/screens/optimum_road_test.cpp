// The optimum screen at the end of the analysis road, reached as a user reaches it: quality characteristic,
// results grid, main effects, ANOVA, optimum. Left for good, no screen of the chain stays loaded holding
// state that a later save or analysis would use; its ANOVA button goes back to the chain as it was.
#include <gtest/gtest.h>

#include <functional>

#include "analysis/analysis_screen_fixture.h"
#include "analysis/optimum.h"
#include "analysis/screens/CA00QualChar.h"
#include "analysis/screens/CA01AnovaScreen.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/OP00Optimum.h"
#include "analysis/screens/OP00OptimumCI.h"
#include "analysis/screens/Op01ConfLev.h"
#include "core/app_state.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/screen_commands.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"
#include "results/screens/RE01Resgrid.h"

namespace kv {
namespace {

class OptimumRoad : public test::AnalysisScreenTest {
  protected:
    void SetUp() override {
        AnalysisScreenTest::SetUp();
        Opt = OptimumState();
    }

    // Analysis > S/N Analysis, smaller is better, then OK on every screen up to the optimum.
    static OP00Optimum& RunToOptimum() {
        StartSNAnalysis();
        CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
        qc.OptSmaller->click();
        qc.CmdOk->click();
        ShowByCode<RE01Resgrid>(ScreenCode::RE01Resgrid).CmdOk->click();
        ShowByCode<ME00MainEffectScreen>(ScreenCode::ME00MainEffectScreen).CmdAnova->click();
        ShowByCode<CA01AnovaScreen>(ScreenCode::CA01AnovaScreen).CmdOptimum->click();
        return ShowByCode<OP00Optimum>(ScreenCode::OP00Optimum);
    }

    static bool AnyAnalysisScreenLoaded() {
        return Forms::IsLoaded<RE01Resgrid>() || Forms::IsLoaded<ME00MainEffectScreen>() ||
               Forms::IsLoaded<CA01AnovaScreen>() || Forms::IsLoaded<OP00Optimum>();
    }
};

TEST_F(OptimumRoad, EveryWayOutClosesTheChain) {
    struct Exit {
        const char* name;
        bool visitVariation;  // the variation screen's return leaves the next-screen code at 0
        std::function<void(OP00Optimum&)> leave;
        ScreenCode code;
    };
    const Exit exits[] = {
        {"OK", false, [](OP00Optimum& s) { s.CmdMain->click(); }, ScreenCode::C00MainScreen},
        {"Cancel", false, [](OP00Optimum& s) { s.CmdCancel->click(); }, ScreenCode::CA00QualChar},
        {"close box", false, [](OP00Optimum& s) { s.close(); }, ScreenCode::CA00QualChar},
        {"ANOVA", false, [](OP00Optimum& s) { s.CmdAnova->click(); }, ScreenCode::CA01AnovaScreen},
        {"close box after the variation screen", true, [](OP00Optimum& s) { s.close(); },
         ScreenCode::C00MainScreen},
        {"ANOVA after the variation screen", true, [](OP00Optimum& s) { s.CmdAnova->click(); },
         ScreenCode::CA01AnovaScreen},
    };
    for (const Exit& e : exits) {
        if (&e != exits) {
            TearDown();
            SetUp();
        }
        const ScopedScreenCommand variation(kVariationCommand,
                                            [] { Rec.WhichForm = ScreenCode::C00MainScreen; });
        OP00Optimum& s = RunToOptimum();
        ASSERT_TRUE(Forms::IsLoaded<CA01AnovaScreen>()) << e.name;
        ASSERT_TRUE(Forms::IsLoaded<RE01Resgrid>()) << e.name;
        if (e.visitVariation) s.cmdVariation->click();
        e.leave(s);
        EXPECT_FALSE(Forms::IsLoaded<OP00Optimum>()) << e.name;
        // Back to the ANOVA, the chain stays as it was; every other way out closes it.
        EXPECT_EQ(AnyAnalysisScreenLoaded(), e.code == ScreenCode::CA01AnovaScreen) << e.name;
        EXPECT_EQ(Rec.WhichForm, e.code) << e.name;
        EXPECT_EQ(Rec.OptimumDone, -1) << e.name << ": the texts are stored for the report";
        EXPECT_EQ(Rec.OptPrintRows(1).FactorText, "1 Ring Material") << e.name;
        if (e.code == ScreenCode::CA01AnovaScreen) {
            CA01AnovaScreen& anova = ShowByCode<CA01AnovaScreen>(ScreenCode::CA01AnovaScreen);
            EXPECT_TRUE(anova.isVisible()) << e.name;
        }
    }
}

// The whole road from the main screen's Analysis menu to the interval, and the optimum report from the
// main screen's Report menu afterwards.
TEST_F(OptimumRoad, FromTheMainScreenToTheIntervalAndTheReport) {
    App.AskInitials = 0;
    Rec.WhichForm = ScreenCode::C00MainScreen;
    C00MainScreen& main = ShowByCode<C00MainScreen>(ScreenCode::C00MainScreen);
    ASSERT_FALSE(main.Menu("MnuReport_Optimum")->isEnabled());
    main.Menu("MnuAnl_SN")->trigger();
    ASSERT_EQ(Rec.WhichForm, ScreenCode::CA00QualChar);
    OP00Optimum& s = RunToOptimum();

    EXPECT_EQ(Str(s.FileLabel->text()), "WEAR.KVW");
    EXPECT_EQ(Str(s.QCLabel->text()), " Smaller is Better");
    EXPECT_TRUE(s.CmdTrans->isEnabled());
    // S/N is always bigger-is-better: column 1's level 1 (-5.08356) against the grand average.
    EXPECT_EQ(Cell(s.FactorGrid, 0, 0), "1 Ring Material");
    EXPECT_EQ(Cell(s.LvlNameGrid, 0, 0), " Low");
    EXPECT_EQ(Cell(s.LevelGrid, 0, 0), "   1");
    EXPECT_EQ(Cell(s.FactorGrid, 5, 0), "6 Coating");
    EXPECT_EQ(Cell(s.FactorGrid, 6, 0), "") << "the unused column is the error";
    const double grand = Val(Str(s.GrndAvgLabel->text()));
    EXPECT_NEAR(grand, -8.764, 0.0015);
    EXPECT_NEAR(Val(Str(s.ContribGrid->TextMatrix(0, 0))), -5.08356 + 8.763925, 0.0015);
    EXPECT_NEAR(Val(Str(s.ExpResLabel->text())), grand + Val(Str(s.TotContrLabel->text())), 0.0015);

    std::string interval;
    OnModal<Op01ConfLev>([](Op01ConfLev& d) { d.cmdOk->click(); });
    OnModal<OP00OptimumCI>([&](OP00OptimumCI& w) {
        Pump();
        interval = w.Drawn().TextAt(3100);
        EXPECT_EQ(w.Drawn().TextAt(1600), std::string(13, ' ') + "n1  = 1  Error DOF,   n2 = 1");
        w.cmdOk->click();
    });
    s.CmdCi->click();
    EXPECT_EQ(interval.rfind("Expected Results at Optimum  =  " + Str(s.ExpResLabel->text()), 0), 0u)
        << interval;

    s.CmdMain->click();
    EXPECT_FALSE(Forms::IsLoaded<CA01AnovaScreen>());
    C00MainScreen& back = ShowByCode<C00MainScreen>(ScreenCode::C00MainScreen);
    ASSERT_TRUE(back.Menu("MnuReport_Optimum")->isEnabled());
    ProgramPrinter();
    RecordingSurface paper;
    Surface* previous = SetPrinter(&paper);
    back.Menu("MnuReport_Optimum")->trigger();
    SetPrinter(previous);
    EXPECT_EQ(paper.DocumentsEnded(), 1);
    EXPECT_NE(paper.FindText("Ring Material"), nullptr);
    EXPECT_NE(paper.FindText("Coating"), nullptr);
}

// Results typed in hundredths, 5.505 to 5.605, averages analysed with factors in columns 1, 2 and 4, smaller
// is better: the optimum's grand average is the results screen's 5.555 and the expected result 5.515, the
// decimals of the results as typed (their singles' binary values gave 5.554 and 5.514).
TEST_F(OptimumRoad, AveragesOfResultsInHundredthsShowTheirDecimals) {
    for (int c : {3, 5, 6, 7}) Rec.LevelDesc(c, 1) = "*UNUSED*";
    for (int t = 1; t <= 8; ++t) {
        const int steps =
            5 * (Rec.InnerArray(1, t) - 1) + 2 * (Rec.InnerArray(2, t) - 1) + (Rec.InnerArray(4, t) - 1);
        for (int s = 1; s <= 3; ++s) Rec.ResultData(s, t) = static_cast<float>(5.505 + (steps + s - 1) * .01);
    }
    ASSERT_EQ(Rec.ResultData(1, 1), 5.505f);
    ASSERT_EQ(Rec.ResultData(3, 8), 5.605f);
    StartStandardAnalysis(false);
    CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
    qc.OptSmaller->click();
    qc.CmdOk->click();
    RE01Resgrid& results = ShowByCode<RE01Resgrid>(ScreenCode::RE01Resgrid);
    EXPECT_EQ(Str(results.LabelGrand->text()), "5.555");
    results.CmdOk->click();
    ShowByCode<ME00MainEffectScreen>(ScreenCode::ME00MainEffectScreen).CmdAnova->click();
    ShowByCode<CA01AnovaScreen>(ScreenCode::CA01AnovaScreen).CmdOptimum->click();
    OP00Optimum& s = ShowByCode<OP00Optimum>(ScreenCode::OP00Optimum);
    EXPECT_EQ(Str(s.GrndAvgLabel->text()), "5.555");
    EXPECT_EQ(Str(s.TotContrLabel->text()), "-.04");
    EXPECT_EQ(Str(s.ExpResLabel->text()), "5.515");
    s.CmdMain->click();
}

}  // namespace
}  // namespace kv
