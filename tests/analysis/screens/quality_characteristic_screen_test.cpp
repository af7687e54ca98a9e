// The quality-characteristic screen and its dialogs driven as a user drives them: the choice of the QC, the
// target and variant dialogs, and the per-trial values they lead to.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "analysis/analysis_screen_fixture.h"
#include "analysis/level_averages.h"
#include "analysis/quality_characteristic.h"
#include "analysis/screens/CA00QualChar.h"
#include "analysis/screens/CA00TargetForm.h"
#include "analysis/screens/NominalVal.h"
#include "analysis/trial_values.h"
#include "core/screens/shared_state.h"
#include "platform/qt/controls.h"

namespace kv {
namespace {

using QualChar = test::AnalysisScreenTest;

// Smaller is better, by hand: S/N = -10 log10(MSD) with MSD = (sum of y^2) / 3 for each trial.
const double kSmallerSN[8] = {
    0,   -10 * std::log10(3.0),      -10 * std::log10(9.0), -10 * std::log10(4.0), -10 * std::log10(6.0),
    -20, -10 * std::log10(19.0 / 3), -10 * std::log10(25.0)};

TEST_F(QualChar, SmallerIsBetterComputesEachTrialsValueAndHandsOnToTheResultsGrid) {
    StartSNAnalysis();
    Rec.QCType = 3;  // the previous analysis was bigger-is-better
    CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
    EXPECT_TRUE(qc.OptBigger->isChecked());
    EXPECT_EQ(Str(qc.QualLabel->text()), " Bigger is Better");
    EXPECT_EQ(Str(qc.DataLabel->text()), " S/N Ratio");
    EXPECT_EQ(Str(qc.FileLabel->text()), "WEAR.KVW");
    EXPECT_EQ(Str(qc.ExpQCLabel->text()), " Smaller is Better (default)");
    EXPECT_TRUE(qc.cmdSNDef->isVisibleTo(&qc));
    EXPECT_FALSE(qc.Picture1->isVisibleTo(&qc));
    EXPECT_FALSE(qc.Picture2->isVisibleTo(&qc));

    qc.OptSmaller->click();
    qc.CmdOk->click();
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_FALSE(qc.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid);
    EXPECT_EQ(Rec.QCType, 2) << "the characteristic chosen at OK";
    EXPECT_EQ(Rec.AnalysisReady, -1);
    for (int t = 1; t <= 8; ++t) {
        EXPECT_NEAR(Rec.TrialValue(t), kSmallerSN[t - 1], 1e-5) << t;
        EXPECT_EQ(Rec.ResultData(0, t), Rec.TrialValue(t)) << t;
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(Rec.ResultData(s, t), test::kWearResults[t - 1][s - 1]);
    }
    // All 24 results: mean 81 / 24 = 3.375; squared deviations 189.625 over 23, root 2.8713 cut to 2.871.
    EXPECT_FLOAT_EQ(Ana.ResultGrandMean, 3.375f);
    EXPECT_FLOAT_EQ(Ana.ResultStdDev, 2.871f);
    double mean = 0;
    for (double v : kSmallerSN) mean += v / 8;
    EXPECT_NEAR(Ana.TrialValueMean, mean, 1e-5);
}

// The nominal variant of an earlier analysis does not outlive it: a smaller-is-better analysis names none,
// so its optimum offers the back-transformation again.
TEST_F(QualChar, ANewAnalysisForgetsTheNominalVariantBefore) {
    StartSNAnalysis();
    Ana.NominalSNType = Ana.NominalSNTypeShown = 3;
    CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
    qc.OptSmaller->click();
    qc.CmdOk->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid);
    EXPECT_EQ(Ana.NominalSNTypeShown, 0);
    EXPECT_EQ(Ana.NominalSNType, 0);
}

TEST_F(QualChar, LeavingByCancelOrTheCloseBoxReturnsToTheMainScreenAndADoubleClickRunsOk) {
    for (int way = 0; way < 2; ++way) {
        StartSNAnalysis();
        CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
        if (way == 0)
            qc.CmdCancel->click();
        else
            qc.close();
        EXPECT_FALSE(qc.IsLoaded()) << way;
        EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen) << way;
        EXPECT_EQ(Rec.AnalysisReady, 0) << way;
    }
    StartSNAnalysis();
    CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
    QTest::mouseDClick(qc.OptBigger, Qt::LeftButton);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid);
    EXPECT_EQ(Rec.QCType, 3);
    // Bigger is better on trial 2 (1, 2, 2): MSD = (1 + 1/4 + 1/4) / 3 = 0.5, S/N = 3.0103.
    EXPECT_NEAR(Rec.TrialValue(2), 10 * std::log10(2.0), 1e-5);
}

// A standard analysis with the nominal QC: the target is asked for until it is a number; the analysis works
// on the results less the target while the entered results stay as they are.
TEST_F(QualChar, StandardNominalAsksForANumericTargetAndShiftsTheAnalysisCopy) {
    StartStandardAnalysis(false);
    Rec.QCType = 1;
    CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
    EXPECT_TRUE(qc.OptNominal->isChecked());
    EXPECT_TRUE(qc.Picture1->isVisibleTo(&qc));
    EXPECT_TRUE(qc.Picture2->isVisibleTo(&qc));
    EXPECT_FALSE(qc.cmdSNDef->isVisibleTo(&qc));

    OnModal<NominalVal>([](NominalVal& d) {
        EXPECT_EQ(d.Caption(), "Target Value (Std. Analysis)");
        d.Text1->setText("1-2");  // pasted: the key filter lets each character through
        d.CmdOk->click();
    });
    Boxes().Expect(kTargetNotNumberText, kTargetNotNumberCaption, vbOK);
    OnModal<NominalVal>([](NominalVal& d) {
        EXPECT_EQ(d.Text1->text(), "1-2") << "shown again with the text to correct";
        d.Text1->clear();
        d.CmdOk->click();
    });
    OnModal<NominalVal>([](NominalVal& d) {  // an empty text only shows the dialog again
        QTest::keyClicks(d.Text1, "10");
        d.CmdOk->click();
    });
    qc.CmdOk->click();
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid);
    EXPECT_FLOAT_EQ(Rec.TargetValue, 10);
    EXPECT_FLOAT_EQ(Ana.StdAnalysisTarget, 10);
    // Trial 5 (1, 1, 4): mean 2, less the target -8; trial 6 (10, 10, 10): 0.
    EXPECT_FLOAT_EQ(Rec.TrialValue(5), -8);
    EXPECT_FLOAT_EQ(Rec.TrialValue(6), 0);
    EXPECT_EQ(AnalysedResults(Ana).Value(static_cast<size_t>(4 * Ana.AnalysisSamples + 2)), ExactNumber(-6));
    EXPECT_FLOAT_EQ(Rec.ResultData(3, 5), 4) << "the entered result is kept";
    EXPECT_TRUE(Forms::IsLoaded<NominalVal>()) << "OK only hides the target dialog";
}

// The screen opens on the experiment's own quality characteristic where its description names one, whatever
// the analysis before used; without one, on the analysis before's.
TEST_F(QualChar, OpensOnTheExperimentsOwnQualityCharacteristic) {
    struct Case {
        int16_t project;
        uint8_t previous, dataType;
        const char* checked;
    };
    for (Case k : {Case{1, 2, 2, "OptBigger"}, Case{2, 3, 2, "OptSmaller"}, Case{3, 2, 1, "OptNominal"},
                   Case{3, 1, 12, "OptSmaller"}, Case{0, 3, 2, "OptBigger"}, Case{4, 1, 2, "OptNominal"}}) {
        StartSNAnalysis();
        App.ProjectQCType = k.project;
        Rec.QCType = k.previous;
        Rec.DataType = k.dataType;
        CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
        QRadioButton* checked = qc.OptNominal->isChecked()   ? qc.OptNominal
                                : qc.OptSmaller->isChecked() ? qc.OptSmaller
                                                             : qc.OptBigger;
        EXPECT_EQ(checked->objectName().toStdString(), k.checked) << k.project << "," << int(k.previous);
        EXPECT_EQ(qc.OptNominal->isChecked() + qc.OptSmaller->isChecked() + qc.OptBigger->isChecked(), 1);
        qc.CmdCancel->click();
    }
    App.ProjectQCType = 0;
}

// Cancelled, closed, or left without the target variant I measures from: nothing is computed.
TEST_F(QualChar, VariantDialogClosedOrCancelledComputesNothing) {
    for (int way = 0; way < 3; ++way) {
        StartSNAnalysis();
        Rec.QCType = 1;
        Rec.AnalysisReady = 0;
        Rec.TrialValue(1) = 42;
        CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
        OnModal<CA00TargetForm>([way](CA00TargetForm& d) {
            EXPECT_TRUE(d.OptMSD->isChecked());
            if (way == 0)
                d.CmdCancel->click();
            else if (way == 1)
                d.close();
            else
                d.CmdOk->click();
        });
        if (way == 2) OnModal<NominalVal>([](NominalVal& d) { d.CmdCancel->click(); });
        qc.CmdOk->click();
        EXPECT_TRUE(ModalActionsDone()) << way;
        EXPECT_TRUE(qc.isVisible()) << way;
        EXPECT_EQ(Rec.WhichForm, ScreenCode::CA00QualChar) << way;
        EXPECT_EQ(Ana.TargetEntered, 0) << way;
        EXPECT_EQ(Rec.AnalysisReady, 0) << way;
        EXPECT_EQ(Rec.TrialValue(1), 42) << way;
        qc.CmdCancel->click();
    }
}

TEST_F(QualChar, VariantOneTakesItsTargetThroughTheFilteredTargetBox) {
    StartSNAnalysis();
    Rec.QCType = 1;
    CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
    OnModal<CA00TargetForm>([](CA00TargetForm& d) { d.CmdOk->click(); });
    int beeps = 0;
    OnModal<NominalVal>([&beeps](NominalVal& d) {
        EXPECT_EQ(d.Caption(), "Target Value (S/N Analysis)");
        EXPECT_EQ(d.Label1->text(), "Please enter the nominal/target value:");
        const int before = ScreenBeepCount();
        QTest::keyClicks(d.Text1, "12.5kg");
        beeps = ScreenBeepCount() - before;
        EXPECT_EQ(d.Text1->text(), "12.5");
        d.CmdOk->click();
    });
    qc.CmdOk->click();
    EXPECT_EQ(beeps, 2) << "each refused key beeps";
    EXPECT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid);
    EXPECT_EQ(Ana.NominalSNTypeShown, 1);
    EXPECT_FLOAT_EQ(Rec.TargetValue, 12.5);
    // Trial 1 (1, 1, 1) about 12.5: MSD = 11.5^2 = 132.25, S/N = -21.2140.
    EXPECT_NEAR(Rec.TrialValue(1), -10 * std::log10(132.25), 1e-4);
}

// Variant IV has no S/N for a trial whose results are all equal: the analysis stops, names the trials and
// keeps nothing of what it began.
TEST_F(QualChar, VariantFourWithoutSpreadNamesTheTrialsAndKeepsNothing) {
    StartSNAnalysis();
    Rec.QCType = 1;
    Rec.AnalysisReady = 0;
    Rec.TrialValue(2) = 42;
    Ana.NominalSNTypeShown = 2;
    CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
    OnModal<CA00TargetForm>([](CA00TargetForm& d) {
        d.OptStDev->click();
        d.CmdOk->click();
    });
    Boxes().Expect("trials 1, 3, 4, 6, 8:", "S/N Analysis", vbOK);
    qc.CmdOk->click();
    EXPECT_TRUE(qc.isVisible());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::CA00QualChar);
    EXPECT_EQ(Rec.AnalysisReady, 0);
    EXPECT_EQ(Rec.TrialValue(2), 42);
    EXPECT_EQ(Ana.NominalSNTypeShown, 2) << "the captions of the analysis before stay";
}

// Variant II on trials whose results are all equal: their variance of 0 has no finite S/N, so the floor takes
// it 70 dB above the best of the others; the screen says so once, naming them, and the analysis goes on.
TEST_F(QualChar, VariantTwoTellsOnceWhatTheFloorTookForTrialsOfEqualResults) {
    StartSNAnalysis();
    Rec.QCType = 1;
    CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
    OnModal<CA00TargetForm>([](CA00TargetForm& d) {
        d.OptVar->click();
        d.CmdOk->click();
    });
    Boxes().Expect(
        "The results of trials 1, 3, 4, 6, 8 are, trial by trial, all equal: their variances are 0, and "
        "their "
        "S/N ratios would be infinite. For this analysis they are taken as 74.771 dB, 70 dB above the "
        "highest "
        "S/N ratio of the other trials (4.771 dB, trial 2), so that they rank above every other trial.",
        "S/N Analysis", vbOK);
    qc.CmdOk->click();
    EXPECT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid);
    // Ve' of trials 2, 5 and 7: 1/3, 3 and 4/3; the highest S/N, trial 2's, puts the floor at 70 + 10
    // log10 3.
    EXPECT_NEAR(Rec.TrialValue(2), -10 * std::log10(1.0 / 3), 1e-5);
    EXPECT_NEAR(Rec.TrialValue(1), 70 - 10 * std::log10(1.0 / 3), 1e-5);
    EXPECT_EQ(Rec.TrialValue(8), Rec.TrialValue(1));
}

// Bigger is better on results of 0: 1/0^2 is infinite, so trials 3 and 5 rank below every other trial, both
// 70 dB below the lowest of the others (trial 1, MSD 1: 0 dB). The screen says so once, and the results
// grid, which shows the results the analysis worked on, still shows the zeros typed.
TEST_F(QualChar, BiggerIsBetterTellsOnceWhichTrialsOfAZeroRankLast) {
    StartSNAnalysis();
    Rec.ResultData(2, 3) = 0;
    Rec.ResultData(1, 5) = Rec.ResultData(3, 5) = 0;
    CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
    qc.OptBigger->click();
    Boxes().Expect(
        "The results of trials 3, 5 each hold a 0: 1/Y^2 of a 0 is infinite, so their mean squared "
        "deviations "
        "are infinite and their S/N ratios would be minus infinity. For this analysis they are taken as -70 "
        "dB, 70 dB below the lowest S/N ratio of the other trials (0 dB, trial 1), so that they rank below "
        "every other trial.",
        "S/N Analysis", vbOK);
    qc.CmdOk->click();
    EXPECT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid);
    EXPECT_EQ(Rec.TrialValue(3), -70.0f);
    EXPECT_EQ(Rec.TrialValue(5), -70.0f);
    for (auto [s, t] : {std::pair{2, 3}, std::pair{1, 5}, std::pair{3, 5}}) {
        EXPECT_EQ(Rec.ResultData(s, t), 0.0f);
        EXPECT_EQ(ViewedResultTexts(Rec, Ana, Rec.NumResultsPerTrial, true)[t - 1][s - 1], "0");
    }
}

// Where every trial holds a 0 no trial is left to rank them below: the analysis is refused with the reason,
// nothing is computed, and the user stays on the screen.
TEST_F(QualChar, BiggerIsBetterWithAZeroInEveryTrialIsRefused) {
    StartSNAnalysis();
    for (int t = 1; t <= 8; ++t) Rec.ResultData(1 + t % 3, t) = 0;
    Rec.TrialValue(2) = 42;
    CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
    qc.OptBigger->click();
    Boxes().Expect(NoTrialWithoutZeroMessage(), "S/N Analysis", vbOK);
    qc.CmdOk->click();
    EXPECT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_TRUE(qc.isVisible());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::CA00QualChar);
    EXPECT_EQ(Rec.AnalysisReady, 0);
    EXPECT_EQ(Rec.TrialValue(2), 42);
}

// Smaller is better on a trial of zeros: a perfect trial, whose S/N the floor takes 70 dB above the best of
// the others (trial 1, MSD 1: 0 dB). The screen says so once, with the figure taken and why, and names no
// zeros as replaced.
TEST_F(QualChar, SmallerIsBetterOnATrialOfZerosSaysWhatTheFloorTook) {
    StartSNAnalysis();
    for (int s = 1; s <= Rec.NumResultsPerTrial; ++s) Rec.ResultData(s, 3) = 0;
    CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
    qc.OptSmaller->click();
    Boxes().Expect(
        "The results of trial 3 are all 0: its mean squared deviation is 0, and its S/N ratio would be "
        "infinite. For this analysis it is taken as 70 dB, 70 dB above the highest S/N ratio of the other "
        "trials (0 dB, trial 1), so that it ranks above every other trial.",
        "S/N Analysis", vbOK);
    qc.CmdOk->click();
    EXPECT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid);
    EXPECT_EQ(Rec.TrialValue(3), 70.0f);
}

// Standard deviations refuse the nominal QC with a notice and grey the option; pressed anyway, OK asks for
// the target and the values are the standard deviations of the results, which the shift does not change.
TEST_F(QualChar, StandardDeviationsWithTheNominalOption) {
    StartStandardAnalysis(true);
    CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
    EXPECT_EQ(Str(qc.DataLabel->text()), " StDev. Values");
    EXPECT_TRUE(qc.OptSmaller->isChecked()) << "no analysis yet reads as smaller";
    Boxes().Expect(kNominalWithStdDevText, "", vbOK);
    qc.OptNominal->click();
    EXPECT_FALSE(qc.OptNominal->isEnabled());
    EXPECT_TRUE(qc.Picture2->isVisibleTo(&qc));
    OnModal<NominalVal>([](NominalVal& d) {
        QTest::keyClicks(d.Text1, "5");
        d.CmdOk->click();
    });
    qc.CmdOk->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid);
    // Trial 2 (1, 2, 2): mean 5/3, squared deviations 4/9 + 1/9 + 1/9 = 2/3, s = sqrt(1/3) = 0.57735.
    EXPECT_NEAR(Rec.TrialValue(2), std::sqrt(1.0 / 3), 1e-6);
    EXPECT_FLOAT_EQ(Rec.TrialValue(1), 0);
}

}  // namespace
}  // namespace kv
