// One experiment analysed, then another opened: no screen shows a figure of the first. The S/N analysis
// offers its own default characteristic, the variation screen finds no optimum and names the new file. An
// analysis alone leaves nothing to save, so the other opens without a question.
#include <gtest/gtest.h>

#include <QAction>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "analysis/analysis_screen_fixture.h"
#include "analysis/optimum.h"
#include "analysis/screens/CA00QualChar.h"
#include "analysis/screens/CA01AnovaScreen.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/OP00Optimum.h"
#include "core/app_state.h"
#include "core/experiment_file.h"
#include "core/file_test_support.h"
#include "core/menu_commands.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/F01Openfile.h"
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
        CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
        qc.OptBigger->click();
        qc.CmdOk->click();
        ShowByCode<RE01Resgrid>(ScreenCode::RE01Resgrid).CmdOk->click();
        ShowByCode<ME00MainEffectScreen>(ScreenCode::ME00MainEffectScreen).CmdAnova->click();
        ShowByCode<CA01AnovaScreen>(ScreenCode::CA01AnovaScreen).CmdOptimum->click();
        ShowByCode<OP00Optimum>(ScreenCode::OP00Optimum).CmdMain->click();
    }

    // A sample experiment opened as File > Open opens the file the dialog chose.
    static void OpenOnTheMainScreen(const std::string& name) { OpenPathOnTheMainScreen(SamplePath(name)); }
    static std::string SamplePath(const std::string& name) {
        const char* root = std::getenv("KV_SOURCE_DIR");
        return std::string(root ? root : ".") + "/data/samples/" + name;
    }
    static void OpenPathOnTheMainScreen(const std::string& path) {
        Rec.WhichForm = ScreenCode::C00MainScreen;
        C00MainScreen& m = Forms::Get<C00MainScreen>();
        if (!m.isVisible()) m.Show();
        Pump();
        Rec.UseOpenedPath = -1;
        Rec.OpenedPath = path;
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
    CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
    EXPECT_TRUE(qc.OptSmaller->isChecked());
    EXPECT_FALSE(qc.OptBigger->isChecked());
    EXPECT_EQ(Str(qc.QualLabel->text()), " Smaller is Better");
    EXPECT_EQ(Str(qc.FileLabel->text()), "PISTON.KVW");
    qc.CmdCancel->click();
    Pump();

    // The variation screen has no optimum to take: it says so and shows its own sample.
    Rec.WhichForm = ScreenCode::V01VariationInput;
    Boxes().Expect(kNoImprovedSNText, "Variation Reduction (input data)", vbOK);
    V01VariationInput& in = ShowByCode<V01VariationInput>(ScreenCode::V01VariationInput);
    Boxes().Verify();
    EXPECT_FALSE(in.cmdSetExpt->isEnabled());
    EXPECT_EQ(in.txtSNRatio1->text().toStdString(), "-25.11");
    EXPECT_EQ(in.txtSNRatio2->text().toStdString(), "-20.9");
    EXPECT_EQ(in.lblFileName->text().toStdString().rfind("Expt. File: PISTON.KVW", 0), 0u);
    in.cmdCancel->click();
}

// What a save would write, with the per-trial values an analysis leaves (sample 0) as `file` holds them.
std::string SavedFormBesideTheAnalysis(const std::string& file) {
    auto held = std::make_unique<ExperimentRecord>();
    EXPECT_TRUE(test::OpenPath(*held, file));
    auto now = std::make_unique<ExperimentRecord>(Rec);
    for (int t = 1; t <= kMaxTrials; ++t) now->ResultData(0, t) = held->ResultData(0, t);
    return ExperimentFileBytes(*now);
}

// An analysis changes nothing a save keeps but the per-trial values every analysis computes again: opening
// another experiment after it asks nothing, by a recent-file entry and by File > Open. A changed result is
// asked about.
TEST_F(PreviousExperiment, AnAnalysisAloneLeavesNothingToSave) {
    const std::string folder = HomeDir() + "/saves";
    std::filesystem::create_directories(folder);
    for (const char* name : {"Piston.kvw", "Molding.kvw"})
        std::filesystem::copy_file(SamplePath(name), folder + "/" + name);
    const std::string piston = folder + "/Piston.kvw", molding = folder + "/Molding.kvw";
    OpenPathOnTheMainScreen(molding);
    OpenPathOnTheMainScreen(piston);  // the molding is the second recent entry
    C00MainScreen& m = Forms::Get<C00MainScreen>();

    AnalyseBiggerIsBetter();
    ASSERT_NE(Rec.ResultData(0, 1), 0) << "the analysis left its per-trial values";
    EXPECT_EQ(SavedFormBesideTheAnalysis(piston), test::ReadBytes(piston));
    m.Show();
    m.MnuFile_File(1)->trigger();
    Pump();
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_EQ(Rec.CurrentFilePath, molding);

    // The standard analysis of the molding, then File > Open of the piston.
    StartStandardAnalysis(false);
    ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar).CmdOk->click();
    ShowByCode<RE01Resgrid>(ScreenCode::RE01Resgrid).CmdOk->click();
    ShowByCode<ME00MainEffectScreen>(ScreenCode::ME00MainEffectScreen).cmdOk->click();
    EXPECT_EQ(SavedFormBesideTheAnalysis(molding), test::ReadBytes(molding));
    m.Show();
    OnModal<F01Openfile>([&folder](F01Openfile& d) {
        d.Dir1->SetPath(folder);  // as the user moves to the folder
        d.FileText->setText("Piston.kvw");
        d.CmdOK->click();
    });
    m.Menu("MnuFile_Open")->trigger();
    Pump();
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_EQ(Rec.CurrentFilePath, piston);

    // A result changed after the analysis is a change: asked, and Cancel keeps it.
    AnalyseBiggerIsBetter();
    Rec.ResultData(2, 3) += 1;
    EXPECT_NE(SavedFormBesideTheAnalysis(piston), test::ReadBytes(piston));
    m.Show();
    Boxes().Expect("Save the changes to PISTON.KVW?", kSaveChangesCaption, vbCancel);
    m.MnuFile_File(1)->trigger();
    Pump();
    Boxes().Verify();
    EXPECT_EQ(Rec.CurrentFilePath, piston);
}

}  // namespace
}  // namespace kv
