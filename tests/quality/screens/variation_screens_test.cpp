// The variation screens as a user reaches them: from the optimum's Variation button through the input to the
// diagram and back, from the menus with no optimum yet (the sample), the bad inputs, and both printouts.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "analysis/analysis_screen_fixture.h"
#include "analysis/optimum.h"
#include "analysis/screens/CA00QualChar.h"
#include "analysis/screens/CA01AnovaScreen.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/OP00Optimum.h"
#include "analysis/shown_values.h"
#include "analysis/trial_values.h"
#include "core/screens/screen_registry.h"
#include "platform/basic/conversions.h"
#include "platform/chart/chart_model.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"
#include "quality/all_calculations.h"
#include "quality/assumed_deviation_cases.h"
#include "quality/loss_capability.h"
#include "quality/screens/V01VarDiagram.h"
#include "quality/screens/V01VariationInput.h"
#include "quality/screens/quality_screen_support.h"
#include "quality/variation_reduction.h"
#include "results/screens/RE01Resgrid.h"
#include "support/pdf_file.h"

namespace kv {
namespace {

class VariationScreens : public test::AnalysisScreenTest {
  protected:
    void SetUp() override {
        AnalysisScreenTest::SetUp();
        Opt = OptimumState();
        ProgramPrinter();
        oldPrinter_ = SetPrinter(&printer_);
    }
    void TearDown() override {
        SetPrinter(oldPrinter_);
        AnalysisScreenTest::TearDown();
    }

    // The analysis road to the optimum, smaller is better: of S/N ratios, or of standard deviations.
    static OP00Optimum& RunToOptimum(bool deviations = false) {
        if (deviations)
            StartStandardAnalysis(true);
        else
            StartSNAnalysis();
        CA00QualChar& qc = ShowByCode<CA00QualChar>(ScreenCode::CA00QualChar);
        qc.OptSmaller->click();
        qc.CmdOk->click();
        ShowByCode<RE01Resgrid>(ScreenCode::RE01Resgrid).CmdOk->click();
        ShowByCode<ME00MainEffectScreen>(ScreenCode::ME00MainEffectScreen).CmdAnova->click();
        ShowByCode<CA01AnovaScreen>(ScreenCode::CA01AnovaScreen).CmdOptimum->click();
        return ShowByCode<OP00Optimum>(ScreenCode::OP00Optimum);
    }

    // The variation screen opened from the menu after a smaller-is-better S/N analysis of results averaging
    // `mean` with the deviation `sd`, whose optimum gave `currentSN` and `expected`.
    static V01VariationInput& OpenAfterSNAnalysis(float mean, float sd, double currentSN, double expected) {
        Rec.DataType = 2;
        Rec.QCType = 2;
        Rec.ExpectedResult = expected;
        Opt.OptCurrentSN = currentSN;
        Ana.ResultGrandMean = mean;
        Ana.ResultStdDev = sd;
        Rec.WhichForm = ScreenCode::V01VariationInput;
        return ShowByCode<V01VariationInput>(ScreenCode::V01VariationInput);
    }

    static std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
    static void Type(QLineEdit* box, const char* text) {
        box->setFocus();
        box->setText(text);
        emit box->editingFinished();
    }

    RecordingSurface printer_;
    Surface* oldPrinter_ = nullptr;
};

// The figures the diagram shows are the figures used: each of its figure boxes reads back as the value the
// record holds, the indices are those of the figures shown, and the printed data prints what it shows.
void ExpectTheDiagramShowsWhatIsUsed(const V01VarDiagram& d, const RecordingSurface& printed,
                                     const std::string& row) {
    const auto text = [](const QLineEdit* box) { return box->text().toStdString(); };
    const struct {
        const QLineEdit* box;
        double used;
        const char* printedAs;
    } figures[] = {{d.txtSnCurrent, Var.VarSNCurrent, "S/N Ratio =  "},
                   {d.txtAvgCurrent, Var.VarAvgCurrent, "Average =  "},
                   {d.txtStdCurrent, Var.VarStDevCurrent, nullptr},
                   {d.txtSNImproved, Var.VarSNImproved, "S/N Ratio = "},
                   {d.txtAvgImproved, Var.VarAvgImproved, "Average:  "},
                   {d.txtStdImproved, Var.VarStDevImproved, nullptr},
                   {d.txtNominalVal, Var.VarTarget, "Nominal Val =  "},
                   {d.txtLcl, Var.VarLSL, "LSL =  "},
                   {d.txtUcl, Var.VarUSL, "USL =  "}};
    for (const auto& f : figures) {
        EXPECT_EQ(Val(text(f.box)), f.used) << row << ": " << f.box->objectName().toStdString();
        if (f.printedAs) {
            EXPECT_NE(printed.FindText(f.printedAs + text(f.box)), nullptr) << row << f.printedAs;
        }
    }
    const double lsl = Val(text(d.txtLcl)), usl = Val(text(d.txtUcl));
    const struct {
        const QLineEdit *avg, *sd, *cp, *cpk;
    } conditions[] = {{d.txtAvgCurrent, d.txtStdCurrent, d.txtCpCurrent, d.txtCpkCurrent},
                      {d.txtAvgImproved, d.txtStdImproved, d.txtCpImproved, d.txtCpkImproved}};
    for (const auto& c : conditions) {
        const double avg = Val(text(c.avg)), sd = Val(text(c.sd));
        EXPECT_EQ(text(c.cp), CutText(CpOfSigma(usl, lsl, sd))) << row;
        EXPECT_EQ(text(c.cpk), CutText(CpkOfSigma(avg, usl, lsl, sd))) << row;
        EXPECT_NE(printed.FindText("Std Deviation =  " + text(c.sd)), nullptr) << row;
        EXPECT_NE(printed.FindText("CP =  " + text(c.cp)), nullptr) << row;
        EXPECT_NE(printed.FindText("CPK =  " + text(c.cpk)), nullptr) << row;
    }
}

// After a standard-deviation analysis the optimum's figures are deviations (the grand average of the trials'
// deviations, the expected deviation at the optimum): the S/N boxes show S/N ratios, the S/N of all results
// and the one that shrinks the current deviation to the expected one; the improved deviation is the
// expected one.
TEST_F(VariationScreens, AfterADeviationAnalysisTheSNBoxesShowSNRatios) {
    // Trials whose spreads lie close together, so that the expected deviation at the optimum is above 0.
    for (int t = 1; t <= 8; ++t)
        for (int k = 0; k < 3; ++k)
            Rec.ResultData(k + 1, t) = 20.0f + static_cast<float>(k * (0.9 + 0.1 * t));
    RunToOptimum(true);
    const double expected = Rec.ExpectedResult;
    ASSERT_GT(expected, 0);
    // The deviation of all results as the screen takes it, before its floor of 12 % of the average.
    const double current = CutKeepingFigures(ShownResultsDeviation(Ana), 3);
    // Loss/Savings > Variation Reduction (the optimum offers its Variation button for S/N ratios only).
    Rec.WhichForm = ScreenCode::V01VariationInput;
    V01VariationInput& in = ShowByCode<V01VariationInput>(ScreenCode::V01VariationInput);
    const Figure all = SNOfAllResults(Rec, Var.VarTarget, kVarSmallerText);
    EXPECT_EQ(Val(Text(in.txtSNRatio1)), CutKeepingFigures(all.value, 3));
    const double improved = CutKeepingFigures(expected, 3);
    EXPECT_NEAR(Val(Text(in.txtSNRatio2)) - Val(Text(in.txtSNRatio1)), 20 * std::log10(current / improved),
                0.002);
    EXPECT_NE(Text(in.txtSNRatio2), CutText(expected)) << "not the expected deviation";
    EXPECT_NE(Text(in.txtSNRatio1), CutText(Opt.OptCurrentSN)) << "not the trials' mean deviation";
    in.chkSigma->click();
    OnModal<V01VarDiagram>([&](V01VarDiagram& d) {
        EXPECT_EQ(Val(Text(d.txtStdImproved)), improved);
        d.cmdOk->click();
    });
    in.cmdOk->click();
    EXPECT_TRUE(ModalActionsDone());
    in.cmdCancel->click();
}

// The current average is the analysis's mean of all results, on the screen, the diagram and the printed data:
// 1234567.5 and 12345.675, where the analysis's singles read 1234568 and 12345.67.
TEST_F(VariationScreens, TheCurrentAverageIsTheAnalysissMeanOnEveryPage) {
    for (const double mean : {1234567.5, 12345.675}) {
        for (int t = 1; t <= 8; ++t)
            for (int s = 1; s <= 2; ++s)
                Rec.ResultData(s, t) = static_cast<float>(s == 1 ? mean - 0.5 * (mean > 1e6 ? 1 : 0.01)
                                                                 : mean + 0.5 * (mean > 1e6 ? 1 : 0.01));
        Rec.NumResultsPerTrial = 2;
        BeginTrialValues(Rec, Ana);
        ASSERT_EQ(ShownResultsMean(Ana), mean);
        Rec.DataType = 2;
        Rec.QCType = 2;
        Rec.ExpectedResult = -110;
        Opt.OptCurrentSN = -121.83;
        Rec.WhichForm = ScreenCode::V01VariationInput;
        V01VariationInput& in = ShowByCode<V01VariationInput>(ScreenCode::V01VariationInput);
        EXPECT_EQ(Text(in.txtAvg1), CStr(mean));
        in.chkSigma->click();
        OnModal<V01VarDiagram>([&](V01VarDiagram& d) {
            EXPECT_EQ(Text(d.txtAvgCurrent), CStr(mean));
            d.cmdPrintData->click();
            d.cmdOk->click();
        });
        in.cmdOk->click();
        EXPECT_TRUE(ModalActionsDone());
        EXPECT_NE(printer_.FindText("Average =  " + CStr(mean)), nullptr) << mean;
        in.cmdCancel->click();
    }
}

// An experiment not analysed, with what an earlier analysis left (a deviation of 51090.15, an analysis of
// averages): one notice, the sample's, and the sample's figures throughout, its deviation a fifth of its
// average (13), none of the experiment's.
TEST_F(VariationScreens, WithoutAnAnalysisOneNoticeAndTheSamplesOwnFigures) {
    Rec.DataType = 1;
    Rec.QCType = 2;
    Rec.ExpectedResult = 0;
    Ana.ResultGrandMean = 425751.2f;
    Ana.ResultStdDev = 51090.15f;
    Rec.WhichForm = ScreenCode::V01VariationInput;
    Boxes().Expect(kNoImprovedSNText, "Variation Reduction (input data)", vbOK);
    V01VariationInput& in = ShowByCode<V01VariationInput>(ScreenCode::V01VariationInput);
    Boxes().Verify();  // nothing else: no notice of an analysis of averages
    EXPECT_EQ(Text(in.txtAvg1), "65");
    EXPECT_EQ(Text(in.txtNominal), "75");
    EXPECT_EQ(Text(in.txtSNRatio2), "-20.9");
    EXPECT_EQ(in.lblStDev1->text().toStdString(), "StDev. = " + StrCut(13));
    EXPECT_EQ(Ana.ResultStdDev, 51090.15f) << "the experiment's own deviation is left as it was";
    OnModal<V01VarDiagram>([&](V01VarDiagram& d) {
        EXPECT_EQ(Text(d.txtStdCurrent), "13");
        EXPECT_EQ(Text(d.txtCpCurrent), "1.538");  // 120 / 78
        EXPECT_EQ(Text(d.txtAvgImproved), "75");
        d.cmdOk->click();
    });
    in.cmdOk->click();
    EXPECT_TRUE(ModalActionsDone());
    in.cmdCancel->click();
}

TEST_F(VariationScreens, FromTheOptimumThroughTheInputToTheDiagramAndBack) {
    OP00Optimum& opt = RunToOptimum();
    ASSERT_TRUE(opt.cmdVariation->isEnabled());
    const double currentSN = Opt.OptCurrentSN, expected = Rec.ExpectedResult;
    bool plotted = false;
    OnModal<V01VariationInput>([&](V01VariationInput& in) {
        // The optimum's S/N ratios, cut to three decimals; the experiment's characteristic.
        EXPECT_EQ(Text(in.txtSNRatio1), CutText(Round3(currentSN)));
        EXPECT_EQ(Text(in.txtSNRatio2), CutText(expected));
        EXPECT_EQ(in.cboQualityChar->currentText().toStdString(), kVarSmallerText);
        EXPECT_TRUE(in.cmdSetExpt->isEnabled());
        in.chkSigma->click();  // limits at 3 standard deviations about the target
        EXPECT_TRUE(in.txtLCL->isReadOnly());
        in.cmdOk->click();
        EXPECT_TRUE(plotted);
        in.cmdCancel->click();
    });
    OnModal<V01VarDiagram>([&](V01VarDiagram& d) {
        plotted = true;
        const ChartModel& m = d.Pesgraph1->Model();
        EXPECT_EQ(m.Kind(), ChartKind::XY);
        EXPECT_EQ(m.NumSets(), 2);
        EXPECT_EQ(m.NumPoints(), 2000);
        EXPECT_EQ(m.MarkerLines.size(), 3u);
        // The improved curve is narrower: its peak is the taller.
        double peak1 = 0, peak2 = 0;
        for (int p = 1; p <= 2000; ++p) {
            peak1 = std::max(peak1, m.Value(1, p));
            peak2 = std::max(peak2, m.Value(2, p));
        }
        EXPECT_GT(peak2, peak1);
        EXPECT_EQ(Text(d.txtQC), kVarSmallerText);
        EXPECT_EQ(Text(d.txtSavings), VariationSavingsText(Var.VarSavingsPct));
        EXPECT_GT(Var.VarSavingsPct, 0);
        d.cmdPrintData->click();
        ExpectTheDiagramShowsWhatIsUsed(d, printer_, "from the optimum");
        d.cmdOk->click();
    });
    opt.cmdVariation->click();
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_FALSE(Forms::IsLoaded<V01VariationInput>());
    // Back on the optimum with its own next-screen code; the loss screens' refill flag is cleared.
    EXPECT_TRUE(Forms::IsLoaded<OP00Optimum>());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::OP00Optimum);
    EXPECT_EQ(LossInputKeep, 0);
}

TEST_F(VariationScreens, FromTheMenuWithoutAnOptimumTheSamplePlotsAndPrints) {
    ASSERT_TRUE(FindScreen(ScreenCode::V01VariationInput));
    Rec.WhichForm = ScreenCode::V01VariationInput;
    LossInputKeep = -1;
    Boxes().Expect("Analysis incomplete or missing S/N for improved condition.",
                   "Variation Reduction (input data)", vbOK);
    V01VariationInput& in = ShowByCode<V01VariationInput>(ScreenCode::V01VariationInput);
    Boxes().Verify();
    EXPECT_FALSE(in.cmdSetExpt->isEnabled());
    EXPECT_EQ(Text(in.txtAvg1), "65");
    EXPECT_EQ(Text(in.txtNominal), "75");
    EXPECT_EQ(Text(in.txtSNRatio1), "-25.11");
    EXPECT_EQ(Text(in.txtSNRatio2), "-20.9");
    EXPECT_EQ(Text(in.txtLCL), "15");
    EXPECT_EQ(Text(in.txtUCL), "135");
    EXPECT_FALSE(in.chkSigma->isChecked());
    EXPECT_EQ(in.lblFileName->text().toStdString().rfind("Expt. File: WEAR.KVW   Kestrava-4  ", 0), 0u);

    OnModal<V01VarDiagram>([&](V01VarDiagram& d) {
        EXPECT_EQ(Text(d.txtSavings), " 62 Cents/$1 Loss");
        EXPECT_EQ(Text(d.txtLcl), "15");
        EXPECT_EQ(Text(d.txtUcl), "135");
        EXPECT_NEAR(d.Pesgraph1->Model().X(1, 1), 15.06, 1e-9);
        // The panel's S/N box takes a whole number only; Print Data names it while it holds none.
        for (const char* garbage : {"7a0", "", "-"}) {
            Type(d.txtSnCurrent, garbage);
            EXPECT_DOUBLE_EQ(Var.VarSNCurrent, -25.11) << garbage;
            Boxes().Expect(std::string(kVarDiagramSNCaption) + ":", "Invalid", vbOK);
            d.cmdPrintData->click();
            Boxes().Verify();
        }
        Type(d.txtSnCurrent, "-25.11");
        d.cmdPrintData->click();
        d.cmdPrint->click();
        d.cmdOk->click();
    });
    in.cmdOk->click();
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_EQ(Var.VarSavingsPct, 62);
    ASSERT_EQ(printer_.DocumentsEnded(), 2);
    EXPECT_NE(printer_.FindText("Savings =  62"), nullptr);
    EXPECT_NE(printer_.FindText("Quality Char =   Nominal is the Best"), nullptr);
    ASSERT_EQ(printer_.Charts().size(), 1u);
    EXPECT_EQ(printer_.Charts()[0].chart->Title, "Variation Reduction Plot");

    in.cmdCancel->click();
    EXPECT_FALSE(Forms::IsLoaded<V01VariationInput>());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_EQ(LossInputKeep, 0);
}

// An improved S/N of 200 dB on the sample (average 65, target 75, limits 15 and 135, a deviation of 13, a
// fifth of the average): the improved deviation is 13 x 10^(-225.11/20) = 7.2184E-11, used as shown,
// 7.218E-11, and Cp = Cpk = 20 / it = 2.77085E+11, shown as they are with no message; a current S/N of -200
// gives 1.4419E-08 (shown 1.441E-08) and 1.38793E+09.
TEST_F(VariationScreens, AnExtremeSNGainShowsItsFiguresWithoutAWord) {
    Boxes().Expect("Analysis incomplete", "", vbOK);
    Rec.WhichForm = ScreenCode::V01VariationInput;
    V01VariationInput& in = ShowByCode<V01VariationInput>(ScreenCode::V01VariationInput);
    Boxes().Verify();
    const struct {
        const char *sn1, *sn2, *sd;
        double cp;
    } cases[] = {{"-25.11", "200", "7.218E-11", 2.7708507e11}, {"-200", "-20.9", "1.441E-08", 1.3879251e9}};
    for (const auto& c : cases) {
        Type(in.txtSNRatio1, c.sn1);
        Type(in.txtSNRatio2, c.sn2);
        OnModal<V01VarDiagram>([&](V01VarDiagram& d) {
            EXPECT_EQ(Text(d.txtStdImproved), c.sd);
            EXPECT_NEAR(std::stod(Text(d.txtCpImproved)), c.cp, 1e-7 * c.cp);
            EXPECT_EQ(Text(d.txtCpkImproved), Text(d.txtCpImproved));
            EXPECT_EQ(Text(d.txtCpCurrent), "1.538");  // 120 / 78
            d.cmdOk->click();
        });
        in.cmdOk->click();  // the box script holds no message: one shown fails the test
        EXPECT_TRUE(ModalActionsDone()) << c.sn2;
        Boxes().Verify();
    }
}

// An S/N analysis of results about 10 whose deviation is below a tenth of their average: the screen floors
// it at 12 % of the average, 1.2, which the analysis keeps as a single (1.2000000477). Limits 3, 3.99, 5.01
// and 6 deviations either side give Cp and Cpk of exactly 1, 1.33, 1.67 and 2: the diagram and the printed
// data show them, not a unit below.
TEST_F(VariationScreens, AFlooredDeviationShowsItsIndicesOnTheirBoundaries) {
    V01VariationInput& in = OpenAfterSNAnalysis(10, 0.5f, -20.1, -18);
    EXPECT_EQ(in.lblStDev1->text().toStdString(), "StDev. =  1.2");
    const struct {
        const char *lsl, *usl, *index;
    } cases[] = {
        {"6.4", "13.6", "1"}, {"5.212", "14.788", "1.33"}, {"3.988", "16.012", "1.67"}, {"2.8", "17.2", "2"}};
    for (const auto& c : cases) {
        Type(in.txtLCL, c.lsl);
        Type(in.txtUCL, c.usl);
        OnModal<V01VarDiagram>([&](V01VarDiagram& d) {
            EXPECT_EQ(Text(d.txtStdCurrent), "1.2");
            EXPECT_EQ(Text(d.txtAvgCurrent), "10");
            for (const QLineEdit* index : {d.txtCpCurrent, d.txtCpkCurrent})
                EXPECT_EQ(Text(index), c.index) << c.lsl;
            d.cmdPrintData->click();
            d.cmdOk->click();
        });
        in.cmdOk->click();
        EXPECT_TRUE(ModalActionsDone()) << c.lsl;
        EXPECT_NE(printer_.FindText(std::string("CP =  ") + c.index), nullptr) << c.lsl;
        EXPECT_NE(printer_.FindText(std::string("CPK =  ") + c.index), nullptr) << c.lsl;
        EXPECT_NE(printer_.FindText("Std Deviation =  1.2"), nullptr) << c.lsl;
    }
}

// A slice for each row of the table.
class VariationScreensOnEveryRoad : public VariationScreens, public testing::WithParamInterface<size_t> {};

// The deviation and the average the screen takes (the results' own, the floor, or a fifth of the average
// where the results have none) are the ones its label, its boxes, the diagram and the printed data show:
// limits 3 shown deviations either side of the shown average give Cp and Cpk of 1 (5.555 with .6666 used
// gave Cp .999, .5555 used where the box showed .555 Cpk .998). On every road the average comes by: the
// screen's opening after an analysis of S/N ratios and of averages, Reset Experiment Data from results that
// average it, and typed, on the experiment's values and on an example's, where it is used as typed and its
// box keeps the text: on each the diagram shows the figures used and the indices they give.
TEST_P(VariationScreensOnEveryRoad, AFlooredOrAssumedDeviationIsUsedAsShown) {
    const test::AssumedDeviationCase& c = test::kAssumedDeviationCases[GetParam()];
    const double shown = Val(c.shown), meanShown = Val(c.meanShown);
    // Plots with the limits typed (or the 3-sigma ones), the diagram and the printed data showing the
    // figures used; the indices at the current condition are 1 where `centred` (the average as shown).
    // The diagram is left by each of its ways in turn: Return, Cancel, the close box, Escape.
    int exits = 0;
    const auto plot = [&](V01VariationInput& in, const std::string& road, bool centred) {
        const std::string row = std::string(c.mean) + " sd " + c.resultsSd + ", " + road;
        if (!in.chkSigma->isChecked()) {
            Type(in.txtLCL, c.lsl);
            Type(in.txtUCL, c.usl);
        }
        const std::string avgTyped = Text(in.txtAvg1), targetTyped = Text(in.txtNominal);
        printer_.Clear();
        OnModal<V01VarDiagram>([&](V01VarDiagram& d) {
            d.cmdPrintData->click();
            ExpectTheDiagramShowsWhatIsUsed(d, printer_, row);
            if (centred) {
                EXPECT_EQ(Val(Text(d.txtStdCurrent)), shown) << row;
                EXPECT_EQ(Val(Text(d.txtAvgCurrent)), meanShown) << row;
                for (const QLineEdit* index : {d.txtCpCurrent, d.txtCpkCurrent})
                    EXPECT_EQ(Text(index), "1") << row;
            }
            switch (exits++ % 4) {
                case 0:
                    d.cmdOk->click();
                    break;
                case 1:
                    d.cmdCancel->click();
                    break;
                case 2:
                    d.close();
                    break;
                default:
                    QTest::keyClick(&d, Qt::Key_Escape);
            }
        });
        in.cmdOk->click();
        EXPECT_TRUE(ModalActionsDone()) << row;
        // The input boxes hold the figures used, a typed one as typed.
        EXPECT_EQ(Text(in.txtAvg1), avgTyped) << row;
        EXPECT_EQ(Text(in.txtNominal), targetTyped) << row;
        EXPECT_EQ(Val(Text(in.txtAvg1)), Var.VarAvgCurrent) << row;
        EXPECT_EQ(Val(Text(in.txtNominal)), Var.VarTarget) << row;
        EXPECT_EQ(Val(Text(in.txtSNRatio2)), Var.VarSNImproved) << row;
    };
    const auto open = [&](int dataType) -> V01VariationInput& {
        Rec.DataType = dataType;
        Rec.QCType = 2;
        Ana.ResultGrandMean = static_cast<float>(Val(c.mean));
        Ana.ResultStdDev = static_cast<float>(Val(c.resultsSd));
        // Every result the average: their S/N under smaller-is-better is -20 log |average|, and the
        // improved one stands 5 dB above it; an analysis of averages expects the average itself.
        for (int t = 1; t <= Rec.NumTrials; ++t)
            for (int r = 1; r <= Rec.NumResultsPerTrial; ++r) Rec.ResultData(r, t) = Ana.ResultGrandMean;
        Rec.ExpectedResult = dataType == 1 ? Val(c.mean) : -18;
        Opt.OptCurrentSN = -20.1;
        Rec.WhichForm = ScreenCode::V01VariationInput;
        if (dataType == 1)
            Boxes().Expect("Since the results of the experiments", kVariationCheckCaption, vbOK);
        V01VariationInput& in = ShowByCode<V01VariationInput>(ScreenCode::V01VariationInput);
        Boxes().Verify();
        const std::string label = in.lblStDev1->text().toStdString();
        EXPECT_EQ(label.rfind("StDev. = ", 0), 0u) << label;
        EXPECT_EQ(Val(label.substr(9)), shown) << c.mean << " " << label;
        return in;
    };

    V01VariationInput& in = open(2);
    plot(in, "opened after an S/N analysis", true);
    Type(in.txtAvg1, c.mean);
    plot(in, "typed", Val(c.mean) == meanShown);
    EXPECT_EQ(Var.VarAvgCurrent, Val(c.mean)) << c.mean;
    Rec.ExpectedResult = 5 - 20 * std::log10(std::fabs(Val(c.mean)));
    in.cmdSetExpt->click();
    plot(in, "reset", true);
    // An example's deviation about an average and target typed, the limits 3 of it either side.
    in.cmdDummy2->click();
    Type(in.txtAvg1, c.mean);
    Type(in.txtNominal, c.mean);
    plot(in, "example", false);
    EXPECT_EQ(Var.VarTarget, Val(c.mean)) << c.mean;
    in.cmdCancel->click();
    EXPECT_FALSE(Forms::IsLoaded<V01VariationInput>()) << c.mean;
    // An analysis of averages takes a positive average.
    if (Val(c.mean) <= 0) return;
    plot(open(1), "opened after an analysis of averages", true);
    Forms::Get<V01VariationInput>().cmdCancel->click();
}

INSTANTIATE_TEST_SUITE_P(EachAverageAndDeviation, VariationScreensOnEveryRoad,
                         testing::Range<size_t>(0, std::size(test::kAssumedDeviationCases)));

// A typed figure is used as typed and a computed one as its box shows it, on the sample (a deviation of 13,
// a fifth of 65): average and target typed 5.5555 with the 3-sigma limits show 5.5555 (not 5.555) beside
// limits 5.5555 +/- 39, 44.5555 and -33.4445 with every digit, so a process on target has Cp 1 and Cpk 1
// (limits cut to 44.555 and -33.445 gave Cpk (44.555 - 5.5555) / 39 = .99998, .999); the same with
// Example 1's deviation of 6.5: 25.0555 and -13.9445. A typed average .5555 stands above an LSL of .5553,
// and one typed equal to its target is consistent with an S/N of 70. After an S/N analysis an improved
// deviation of .66148 is used as the .661 shown: limits 3 of it either side of 5.555 give Cp 1 (.999 from
// the whole figure).
TEST_F(VariationScreens, ATypedFigureIsUsedAsTypedAndAComputedOneAsShown) {
    struct Shown {
        QLineEdit* V01VarDiagram::*box;
        const char *text, *printed;
    };
    const struct {
        const char *avg, *target, *sn1, *sn2, *lsl, *usl;  // nullptr: as the screen opened; no lsl: ticked
        std::vector<Shown> shown;
        int example = 0;  // the example loaded before typing, 0 for none
    } cases[] = {
        {"5.5555",
         "5.5555",
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         {{&V01VarDiagram::txtAvgCurrent, "5.5555", "Average =  5.5555"},
          {&V01VarDiagram::txtNominalVal, "5.5555", "Nominal Val =  5.5555"},
          {&V01VarDiagram::txtUcl, "44.5555", "USL =  44.5555"},
          {&V01VarDiagram::txtLcl, "-33.4445", "LSL =  -33.4445"},
          {&V01VarDiagram::txtCpCurrent, "1", "CP =  1"},
          {&V01VarDiagram::txtCpkCurrent, "1", "CPK =  1"}}},
        {"5.5555",
         "5.5555",
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         {{&V01VarDiagram::txtStdCurrent, "6.5", "Std Deviation =  6.5"},
          {&V01VarDiagram::txtUcl, "25.0555", "USL =  25.0555"},
          {&V01VarDiagram::txtLcl, "-13.9445", "LSL =  -13.9445"},
          {&V01VarDiagram::txtCpCurrent, "1", "CP =  1"},
          {&V01VarDiagram::txtCpkCurrent, "1", "CPK =  1"}},
         1},
        {".5555",
         ".5555",
         nullptr,
         nullptr,
         ".5553",
         "40",
         {{&V01VarDiagram::txtAvgCurrent, "0.5555", "Average =  0.5555"},
          {&V01VarDiagram::txtLcl, "0.5553", "LSL =  0.5553"}}},
        {"5.5555",
         "5.5555",
         "70",
         "75",
         "5",
         "6",
         {{&V01VarDiagram::txtAvgCurrent, "5.5555", "Average =  5.5555"},
          {&V01VarDiagram::txtSnCurrent, "70", "S/N Ratio =  70"}}},
    };
    for (const auto& c : cases) {
        Boxes().Expect("Analysis incomplete", "", vbOK);
        Rec.WhichForm = ScreenCode::V01VariationInput;
        V01VariationInput& in = ShowByCode<V01VariationInput>(ScreenCode::V01VariationInput);
        Boxes().Verify();
        if (c.example == 1) in.cmdDummy->click();
        const std::pair<QLineEdit*, const char*> typed[] = {
            {in.txtAvg1, c.avg},     {in.txtNominal, c.target}, {in.txtSNRatio1, c.sn1},
            {in.txtSNRatio2, c.sn2}, {in.txtLCL, c.lsl},        {in.txtUCL, c.usl}};
        for (const auto& [box, text] : typed)
            if (text) Type(box, text);
        if (!c.lsl) in.chkSigma->click();
        printer_.Clear();
        OnModal<V01VarDiagram>([&](V01VarDiagram& d) {
            d.cmdPrintData->click();
            ExpectTheDiagramShowsWhatIsUsed(d, printer_, c.avg);
            for (const Shown& s : c.shown) {
                EXPECT_EQ(Text(d.*s.box), s.text) << c.avg;
                EXPECT_NE(printer_.FindText(s.printed), nullptr) << s.printed;
            }
            d.cmdOk->click();
        });
        in.cmdOk->click();  // refused, a message box would fail the test
        EXPECT_TRUE(ModalActionsDone()) << c.avg;
        for (const auto& [box, text] : typed) {
            if (text) {
                EXPECT_EQ(Text(box), text);
            }
        }
        in.cmdCancel->click();
    }

    // The improved deviation of an S/N analysis: 1 x 10^(-(-16.41 + 20) / 20) = .66148, shown .661.
    V01VariationInput& in = OpenAfterSNAnalysis(5.555f, 1, -20, -16.41);
    Type(in.txtLCL, "3.572");
    Type(in.txtUCL, "7.538");
    printer_.Clear();
    OnModal<V01VarDiagram>([&](V01VarDiagram& d) {
        d.cmdPrintData->click();
        ExpectTheDiagramShowsWhatIsUsed(d, printer_, "improved");
        EXPECT_EQ(Text(d.txtStdImproved), "0.661");
        EXPECT_EQ(Text(d.txtCpImproved), "1");
        EXPECT_EQ(Text(d.txtCpkImproved), "1");
        d.cmdOk->click();
    });
    in.cmdOk->click();
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_NE(printer_.FindText("Std Deviation =  0.661"), nullptr);
    EXPECT_NE(printer_.FindText("CP =  1"), nullptr);
}

// Reset Experiment Data reads unticked limits from their boxes, empty after an S/N analysis: both are 0, and
// the boxes show it. Plot refuses them quoting what the boxes show.
TEST_F(VariationScreens, ResetShowsTheLimitsItReadAndPlotQuotesThem) {
    V01VariationInput& in = OpenAfterSNAnalysis(3.917f, 3.2f, 0, -2.5);
    EXPECT_EQ(Text(in.txtLCL), "");
    EXPECT_EQ(Text(in.txtUCL), "");
    in.cmdSetExpt->click();
    EXPECT_EQ(Text(in.txtLCL), "0");
    EXPECT_EQ(Text(in.txtUCL), "0");
    Boxes().Expect("Incorrect input: USL limit (0) is not greater than LSL limit (0)", kVariationCheckCaption,
                   vbOK);
    in.cmdOk->click();
    Boxes().Verify();
    // Typed limits stand through a Reset as typed.
    Type(in.txtLCL, "-1.2345");
    Type(in.txtUCL, "12.3456");
    in.cmdSetExpt->click();
    EXPECT_EQ(Text(in.txtLCL), "-1.2345");
    EXPECT_EQ(Text(in.txtUCL), "12.3456");
    EXPECT_EQ(Var.VarLSL, -1.2345);
    in.cmdCancel->click();
}

TEST_F(VariationScreens, BadInputIsToldAndNeverPlottedFromAHiddenValue) {
    Boxes().Expect("Analysis incomplete", "", vbOK);
    Rec.WhichForm = ScreenCode::V01VariationInput;
    V01VariationInput& in = ShowByCode<V01VariationInput>(ScreenCode::V01VariationInput);

    // A current S/N whose MSD is below the doubles: told why, in one message (not also as above the improved
    // S/N); the box and the record keep what was typed.
    Type(in.txtSNRatio1, "4000");
    Boxes().Expect(
        "Incorrect input: Current S/N of 4000 dB is too high: its MSD, 10^(-S/N/10), is below the "
        "smallest number the program holds, so every figure from it would be 0. Bad data.",
        kVariationCheckCaption, vbOK);
    in.cmdOk->click();
    Boxes().Verify();
    EXPECT_EQ(Text(in.txtSNRatio1), "4000");
    EXPECT_DOUBLE_EQ(Var.VarSNCurrent, 4000);
    EXPECT_FALSE(Forms::IsLoaded<V01VarDiagram>());

    // Ticking the 3-sigma box with a value missing: told, and the box stays unticked.
    in.txtAvg1->clear();
    Boxes().Expect(kNotEnoughVariationDataText, "Missing Data", vbOK);
    in.chkSigma->click();
    EXPECT_FALSE(in.chkSigma->isChecked());
    EXPECT_FALSE(in.txtLCL->isReadOnly());

    // A box is taken whole: "12abc", "7a0", "-" or "." is no number, so the record keeps the last one taken
    // and the box what was typed, also when the 3-sigma tick would rewrite the boxes; the tick names the box.
    Type(in.txtAvg1, "65");
    for (const char* garbage : {"12abc", "7a0", "-", "."}) {
        Type(in.txtAvg1, garbage);
        EXPECT_DOUBLE_EQ(Var.VarAvgCurrent, 65) << garbage;
        EXPECT_EQ(Text(in.txtAvg1), garbage);
    }
    Boxes().Expect("Average Performance: \".\" is not a number.", "Invalid", vbOK);
    in.chkSigma->click();
    EXPECT_FALSE(in.chkSigma->isChecked());
    EXPECT_EQ(Text(in.txtAvg1), ".");
    Boxes().Verify();

    // Plot refuses a box that holds no number, naming it, and one too large for the statistics; then limits
    // that leave no range. The screen stays and no diagram opens.
    Type(in.txtAvg1, "65");
    Type(in.txtSNRatio1, "-25.11");
    struct Case {
        QLineEdit* box;
        const char* text;
        const char* told;
    } cases[] = {
        {in.txtSNRatio2, "", "S/N Ratio (SN2): the box is empty."},
        {in.txtSNRatio2, "abc", "S/N Ratio (SN2): \"abc\" is not a number."},
        {in.txtUCL, "", "USL: the box is empty."},
        {in.txtUCL, "1e308", "USL: 1e308 is too large for the statistics."},
        {in.txtLCL, "x", "LSL: \"x\" is not a number."},
    };
    for (const Case& c : cases) {
        const QString was = c.box->text();
        Type(c.box, c.text);
        Boxes().Expect(c.told, "Invalid", vbOK);
        in.cmdOk->click();
        Boxes().Verify();
        EXPECT_FALSE(Forms::IsLoaded<V01VarDiagram>()) << c.text;
        Type(c.box, was.toStdString().c_str());
    }
    for (const char* usl : {"10", "15"}) {
        Type(in.txtUCL, usl);
        // One mistake, one message.
        Boxes().Expect("leave no range to plot. Bad data.", kVariationCheckCaption, vbOK);
        in.cmdOk->click();
        Boxes().Verify();
        EXPECT_FALSE(Forms::IsLoaded<V01VarDiagram>()) << usl;
        EXPECT_TRUE(in.IsLoaded());
    }
}

// Plot reads the boxes as they stand: an improved S/N typed and not left (Alt+P keeps the focus in its box)
// is the one plotted, as after a click on Plot; so are limits typed the same way.
TEST_F(VariationScreens, PlotTakesWhatIsTypedInABoxNotYetLeft) {
    Boxes().Expect("Analysis incomplete", "", vbOK);
    Rec.WhichForm = ScreenCode::V01VariationInput;
    V01VariationInput& in = ShowByCode<V01VariationInput>(ScreenCode::V01VariationInput);
    for (const auto& [box, text] : {std::pair{in.txtUCL, "125"}, std::pair{in.txtSNRatio2, "-15"}}) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    std::string improved, ucl;
    OnModal<V01VarDiagram>([&](V01VarDiagram& d) {
        improved = Text(d.txtSNImproved);
        ucl = Text(d.txtUcl);
        d.cmdOk->click();
    });
    in.cmdOk->click();  // as Alt+P does: Plot without the focus leaving the box, so it was never left
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_EQ(improved, "-15");
    EXPECT_EQ(ucl, "125");
    EXPECT_DOUBLE_EQ(Var.VarSNImproved, -15);
}

TEST_F(VariationScreens, ExamplesAndResetFromTheExperiment) {
    V01VariationInput& in = OpenAfterSNAnalysis(3.917f, 3.2f, 0, -2.5);  // an optimum was computed

    // Example 2 shows its limits 11 and 25 but ticks the box, so Plot takes the target +/- 3 of its standard
    // deviations; an example never lets the analysis override the improved deviation.
    in.cmdDummy2->click();
    EXPECT_EQ(Var.VarFlag, kVarSmallerExample);
    EXPECT_TRUE(in.chkSigma->isChecked());
    EXPECT_EQ(Text(in.txtLCL), "11");
    EXPECT_EQ(Text(in.txtUCL), "25");
    // The deviation plotted is the example's own, 8, as its label shows, not the experiment's.
    EXPECT_EQ(in.lblStDev1->text().toStdString(), "StDev. =  8");
    const double sd = 8;
    OnModal<V01VarDiagram>([&](V01VarDiagram& d) {
        EXPECT_EQ(Text(d.txtLcl), CutText(80 - 3 * sd));
        EXPECT_EQ(Text(d.txtUcl), CutText(80 + 3 * sd));
        EXPECT_EQ(Text(d.txtStdImproved), CutText(sd * std::pow(10.0, -(25.2 - 22.5) / 20)));
        d.cmdCancel->click();
    });
    in.cmdOk->click();
    EXPECT_TRUE(ModalActionsDone());

    // Ticked, the limits come from the target: a target that is no number leaves none standing beside it,
    // and Plot names it; a number puts the target +/- 3 deviations back.
    Type(in.txtNominal, "abc");
    EXPECT_EQ(Text(in.txtLCL), "");
    EXPECT_EQ(Text(in.txtUCL), "");
    Boxes().Expect("Nominal / Target: \"abc\" is not a number.", "Invalid", vbOK);
    in.cmdOk->click();
    Boxes().Verify();
    Type(in.txtNominal, "80");
    EXPECT_EQ(Text(in.txtLCL), "56");
    EXPECT_EQ(Text(in.txtUCL), "104");

    // Reset goes back to the experiment's own values, whose flag lets the analysis decide again.
    in.cmdSetExpt->click();
    EXPECT_EQ(Var.VarFlag, kVarFromExperiment);
    EXPECT_FALSE(in.chkSigma->isChecked());
    EXPECT_DOUBLE_EQ(Var.VarSNImproved, -2.5);
    EXPECT_DOUBLE_EQ(Var.VarAvgCurrent, 81.0 / 24);  // the average of the raw results

    // Every result 0 under smaller-is-better: the MSD of all results is 0 and has no S/N. The floor of the
    // sum stands, and the screen says so beside the S/N it shows.
    for (int t = 1; t <= Rec.NumTrials; ++t)
        for (int r = 1; r <= Rec.NumResultsPerTrial; ++r) Rec.ResultData(r, t) = 0;
    const double floored = -10 * std::log10(0.01 / (Rec.NumTrials * Rec.NumResultsPerTrial));
    Boxes().Expect(
        "Every result is 0, so the MSD of all results is 0 and has no S/N ratio. The S/N of all "
        "results is taken for a sum of squares of 0.01 instead: " +
            CutText(floored) + " dB.",
        "", vbOK);
    in.cmdSetExpt->click();
    Boxes().Verify();
    EXPECT_EQ(Text(in.txtSNRatio1), CutText(floored));
    // The close box after the menu: the main screen follows, not this screen again.
    in.close();
    EXPECT_FALSE(Forms::IsLoaded<V01VariationInput>());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
}

TEST_F(VariationScreens, PrintedIntoPdfFiles) {
    QTemporaryDir dir;
    const std::string folder = test::ReportPdfFolder(dir);
    QtPrinterSurface pdf(QtPrinterSurface::Destination::Pdf, [&] { return folder; });
    SetPrinter(&pdf);
    Boxes().Expect("Analysis incomplete", "", vbOK);
    Rec.WhichForm = ScreenCode::V01VariationInput;
    V01VariationInput& in = ShowByCode<V01VariationInput>(ScreenCode::V01VariationInput);
    std::vector<std::string> files;
    OnModal<V01VarDiagram>([&](V01VarDiagram& d) {
        Boxes().Expect("report was saved as", "", vbOK).Expect("report was saved as", "", vbOK);
        d.cmdPrintData->click();
        files.push_back(pdf.LastPdfPath());
        d.cmdPrint->click();
        files.push_back(pdf.LastPdfPath());
        d.cmdOk->click();
    });
    in.cmdOk->click();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_NE(files[0], files[1]);
    for (const std::string& f : files) {
        const test::PdfFile file = test::ReadPdf(f);
        EXPECT_TRUE(file.StartsAsPdf()) << f;
        EXPECT_TRUE(file.Finished()) << f;
        EXPECT_EQ(file.Pages(), 1) << f;
    }
    SetPrinter(&printer_);
    in.cmdCancel->click();
}

}  // namespace
}  // namespace kv
