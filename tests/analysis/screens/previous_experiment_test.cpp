// One experiment analysed, then another opened: no screen shows a figure of the first. The S/N analysis
// offers its own default characteristic, the variation screen finds no optimum and names the new file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "analysis/analysis_screen_fixture.h"
#include "analysis/optimum.h"
#include "analysis/screens/CA00QualChar.h"
#include "analysis/screens/CA01AnovaScreen.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/OP00Optimum.h"
#include "core/app_state.h"
#include "core/experiment_file.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/shared_state.h"
#include "quality/screens/V01VariationInput.h"
#include "quality/variation_record.h"
#include "quality/variation_reduction.h"
#include "results/screens/RE01Resgrid.h"

namespace kv {
namespace {

class PreviousExperiment : public test::AnalysisScreenTest {
  protected:
    void SetUp() override {
        AnalysisScreenTest::SetUp();
        Opt = OptimumState();
        Var = VariationRecord();
    }

    // The fixture's experiment analysed to its optimum as bigger is better, and the chain left by OK.
    static void AnalyseBiggerIsBetter() {
        StartSNAnalysis();
        CA00QualChar& qc = ShowByCode<CA00QualChar>(kQualCharCode);
        qc.OptBigger->click();
        qc.CmdOk->click();
        ShowByCode<RE01Resgrid>(kResultsGridCode).CmdOk->click();
        ShowByCode<ME00MainEffectScreen>(kMainEffectsCode).CmdAnova->click();
        ShowByCode<CA01AnovaScreen>(kAnovaCode).CmdOptimum->click();
        ShowByCode<OP00Optimum>(kOptimumCode).CmdMain->click();
    }

    // A sample experiment opened as File > Open opens the file the dialog chose.
    static void OpenOnTheMainScreen(const std::string& name) {
        Rec.WhichForm = kMainScreenCode;
        C00MainScreen& m = Forms::Get<C00MainScreen>();
        if (!m.isVisible()) m.Show();
        Pump();
        const char* root = std::getenv("KV_SOURCE_DIR");
        Rec.UseOpenedPath = -1;
        Rec.OpenedPath = std::string(root ? root : ".") + "/data/samples/" + name;
        const OpenOutcome read = m.OpenExperiment();
        ASSERT_TRUE(read) << read.reason;
        m.ShowOpened(read);
    }
};

TEST_F(PreviousExperiment, OpeningAnotherLeavesNoFigureOfTheFirst) {
    AnalyseBiggerIsBetter();
    ASSERT_EQ(Rec.QCType, 3);
    ASSERT_NE(Rec.ExpectedResult, 0);
    ASSERT_NE(Opt.OptCurrentSN, 0);
    App.ProjectQCType = 1;  // as the first experiment's description chose it

    OpenOnTheMainScreen("Piston.kvw");
    EXPECT_EQ(Rec.CurrentFileName, "Piston.kvw");
    EXPECT_EQ(Rec.QCType, 0);
    EXPECT_EQ(Rec.ExpectedResult, 0);
    EXPECT_EQ(Rec.AnovaDone, 0);
    EXPECT_EQ(Rec.AnalysisReady, 0);
    EXPECT_EQ(App.ProjectQCType, 0);
    EXPECT_EQ(Opt.OptCurrentSN, 0);
    EXPECT_EQ(Ana.ResultGrandMean, 0);
    EXPECT_EQ(Ana.AnovaComputed, 0);
    EXPECT_EQ(Ana.AnalysisTrials, 0);

    // The S/N analysis offers the default, not the characteristic analysed before.
    StartSNAnalysis();
    CA00QualChar& qc = ShowByCode<CA00QualChar>(kQualCharCode);
    EXPECT_TRUE(qc.OptSmaller->isChecked());
    EXPECT_FALSE(qc.OptBigger->isChecked());
    EXPECT_EQ(Str(qc.QualLabel->text()), " Smaller is Better");
    EXPECT_EQ(Str(qc.FileLabel->text()), "PISTON.KVW");
    qc.CmdCancel->click();
    Pump();

    // The variation screen has no optimum to take: it says so and shows its own sample.
    Rec.WhichForm = kVariationInputCode;
    Boxes().Expect(kNoImprovedSNText, "Variation Reduction (input data)", vbOK);
    V01VariationInput& in = ShowByCode<V01VariationInput>(kVariationInputCode);
    Boxes().Verify();
    EXPECT_FALSE(in.cmdSetExpt->isEnabled());
    EXPECT_EQ(in.txtSNRatio1->text().toStdString(), "-25.11");
    EXPECT_EQ(in.txtSNRatio2->text().toStdString(), "-20.9");
    EXPECT_EQ(in.lblFileName->text().toStdString().rfind("Expt. File: PISTON.KVW", 0), 0u);
    in.cmdCancel->click();
}

}  // namespace
}  // namespace kv
