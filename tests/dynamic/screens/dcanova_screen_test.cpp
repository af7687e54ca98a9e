// The dynamic ANOVA screen, entered at its code as the P-diagram enters it: the table, the equation of trial
// 1, the choice of the analysed value, the values handed on to the standard analysis, and the trials or
// set-ups it refuses to hand on. The Sensor sample goes from here to the optimum.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/analysis_screen_fixture.h"
#include "analysis/optimum.h"
#include "analysis/screens/CA01AnovaScreen.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/OP00Optimum.h"
#include "core/app_state.h"
#include "core/file_test_support.h"
#include "core/screens/shared_state.h"
#include "dynamic/dynamic_analysis.h"
#include "dynamic/screens/DCAnova.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"
#include "results/screens/RE01Resgrid.h"

namespace kv {
namespace {

class DCAnovaScreen : public test::AnalysisScreenTest {
  protected:
    void SetUp() override {
        AnalysisScreenTest::SetUp();
        Opt = OptimumState();
        Dyn = DynamicState();
    }

    // The L8 of the fixture as a dynamic experiment: signal 1, 2, 3, two noise levels, two repetitions; each
    // trial a line of its own slope with the noise levels apart.
    static void MakeDynamic(uint8_t equation) {
        Rec.NumSignalLevels = 3;
        Rec.NumNoiseLevels = 2;
        Rec.NumResultsPerCell = 2;
        Rec.SignalValue.ReDim(1, 3);
        for (int h = 1; h <= 3; ++h) Rec.SignalValue(h) = h;
        Rec.NoiseLevelName.ReDim(1, 2);
        Rec.NoiseLevelName(1) = "Cold";
        Rec.NoiseLevelName(2) = "Hot";
        Rec.SignalName = "Input voltage";
        Rec.NoiseName = "Temperature";
        Rec.DCSymptom = "Drift";
        Rec.DCSystem = "Sensor";
        Rec.DCEquationType = equation;
        Rec.DCReference = 2;
        Rec.NumResultsPerTrial = 12;
        for (int t = 1; t <= 8; ++t)
            for (int s = 1; s <= 12; ++s) {
                const int h = (s - 1) / 4 + 1, j = ((s - 1) / 2) % 2;
                const double slope = 1 + 0.25 * Rec.InnerArray(1, t) + 0.125 * Rec.InnerArray(2, t);
                const double spread = 0.05 * Rec.InnerArray(4, t) * (j == 0 ? 1 : -1) + 0.01 * (s % 2);
                Rec.ResultData(s, t) = static_cast<float>(slope * h + spread);
            }
        Rec.ExperimentKind = 3;
        EnterAsThePDiagramDoes();
    }
    static void EnterAsThePDiagramDoes() {
        Rec.StandardAnalysis = 0;
        Rec.AnalysisReady = -1;
        Rec.EditMode = "EDIT";
        Rec.WhichForm = ScreenCode::DCAnova;
    }
    static DCAnova& Show() { return ShowByCode<DCAnova>(ScreenCode::DCAnova); }
    static void Choose(DCAnova& s, int definition) {
        s.CmdEquation->click();
        EXPECT_TRUE(s.Picture1->isVisible());
        s.Option[definition]->click();
        s.CmdAccept->click();
        EXPECT_FALSE(s.Picture1->isVisible());
    }
};

TEST_F(DCAnovaScreen, ShowsTheTrialsTheEquationAndTheSetUp) {
    MakeDynamic(1);
    DCAnova& s = Show();
    EXPECT_EQ(s.Caption(), "ANOVA for Dynamic Systems" + std::string(90, ' ') + "Kestrava-4 (DCAnova)");
    EXPECT_EQ(Cell(s.DCAnovaGrid, 0, 5), "Ve(Sigma^2)");
    EXPECT_EQ(Cell(s.DCAnovaGrid, 8, 0), "8");
    EXPECT_EQ(s.DCAnovaGrid->HeightTwips(), 2865);
    EXPECT_FALSE(s.VScroll1->isVisible());
    EXPECT_FALSE(s.Picture1->isVisible());
    EXPECT_EQ(Str(s.TextSNBeta->text()), "S/N - DC");
    EXPECT_EQ(Str(s.EquTypeLabel->text()), "Zero Point Proportional");
    EXPECT_EQ(Str(s.EquLabel->text()),
              "    Y  =  " + FormatKeepingDigits(Dyn.DCBetaTrial1, "###.##") + "M  +  Error");
    // Every cell is the engine's value cut to three decimals; sample 0 keeps it uncut.
    for (int t = 1; t <= 8; ++t) {
        const DCTrialResult& r = Dyn.DCAnovaTable.at(static_cast<size_t>(t - 1));
        EXPECT_EQ(Cell(s.DCAnovaGrid, t, 1), CutKeepingDigits(r.Beta)) << t;
        EXPECT_EQ(Cell(s.DCAnovaGrid, t, 7), CutKeepingDigits(r.Value)) << t;
        EXPECT_FLOAT_EQ(Rec.ResultData(0, t), static_cast<float>(r.Value)) << t;
    }
    EXPECT_EQ(Str(s.NeLabel->text()), "8");
    EXPECT_EQ(Str(s.NrcLabel->text()), "12");
    EXPECT_EQ(Str(s.SignalLabel->text()), "Input voltage");
    EXPECT_EQ(Str(s.NoiseLabel->text()), "Temperature");
    EXPECT_EQ(Str(s.SymptomLabel->text()), "Drift");
    EXPECT_EQ(Str(s.SystemLabel->text()), "Sensor");
    EXPECT_EQ(Str(s.Combo1->currentText()), "# of Levels = 3");
    EXPECT_EQ(Str(s.Combo1->itemText(1)), "2");
    EXPECT_EQ(Str(s.Combo2->itemText(1)), "Hot");
    // Picking a level shows the count again.
    s.Combo2->setCurrentIndex(0);
    emit s.Combo2->activated(0);
    EXPECT_EQ(Str(s.Combo2->currentText()), "# of Levels = 2");
}

TEST_F(DCAnovaScreen, EquationsAndGridSizes) {
    // The reference line of the worked samples 2, 2, 4, 4, 6, 6 at signal 1, 2, 3 with reference 2, then
    // the slope halved: Y = 4 + .5 (M - 2) at trial 1.
    MakeDynamic(2);
    Rec.NumNoiseLevels = 1;
    Rec.NumResultsPerTrial = 6;
    const float y[6] = {3.5f, 3.5f, 4, 4, 4.5f, 4.5f};
    for (int s = 1; s <= 6; ++s) Rec.ResultData(s, 1) = y[s - 1];
    // Trial 1 lies exactly on its line: its S/N is the floor, and the box says so.
    Boxes().Expect("The samples of trial 1 lie exactly on its response line", "Dynamic Analysis", vbOK);
    DCAnova& s = Show();
    EXPECT_EQ(Str(s.EquTypeLabel->text()), "Reference Point Proprtional");
    EXPECT_EQ(Str(s.EquLabel->text()), "    Y  =  4.  +  .5( M  -  2. )  +  Error");
    s.CmdCancel->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_FALSE(Forms::IsLoaded<DCAnova>());

    const struct {
        int trials;
        int height;
        bool scroll;
    } sizes[] = {{4, 1590, false}, {9, 2865, true}};
    for (const auto& z : sizes) {
        MakeDynamic(3);
        Rec.NumTrials = static_cast<int16_t>(z.trials);
        for (int s2 = 1; s2 <= 12; ++s2) Rec.ResultData(s2, 9) = static_cast<float>(s2);
        DCAnova& d = Show();
        EXPECT_EQ(Str(d.EquTypeLabel->text()), "Linear");
        EXPECT_EQ(d.DCAnovaGrid->HeightTwips(), z.height) << z.trials;
        EXPECT_EQ(d.VScroll1->isVisible(), z.scroll) << z.trials;
        if (z.scroll) {
            // The heading and eight trials fill the grid: no ninth trial shows cut at its foot.
            const QTableWidget* t = d.DCAnovaGrid->table();
            EXPECT_GE(t->rowViewportPosition(9), t->viewport()->height());
            EXPECT_LE(t->rowViewportPosition(8) + t->rowHeight(8), t->viewport()->height());
            EXPECT_EQ(d.VScroll1->maximum(), 2);
            d.VScroll1->setValue(2);
            EXPECT_EQ(d.DCAnovaGrid->TopRow(), 2);
            d.VScroll1->setValue(0);
            EXPECT_EQ(d.DCAnovaGrid->TopRow(), 1);
        }
        d.CmdCancel->click();
    }
}

// Only what was computed is handed on: choosing an option records it, Accept computes it, OK hands the
// values on uncut, named by what they are.
TEST_F(DCAnovaScreen, TheChosenValueIsHandedOnAsComputed) {
    const struct {
        int definition;
        int16_t dcDataType;
        const char* name;
        uint8_t qc;  // the way the value improves
    } cases[] = {{kDCBeta, 1, "Beta - DC ", 3},
                 {kDCSigma, 2, "Sigma - DC", 2},
                 {kDCSNSb, 4, "S/N - DC", 3},
                 {kDCSNVe, 3, "S/N - DC", 2}};
    for (const auto& c : cases) {
        MakeDynamic(1);
        DCAnova& s = Show();
        s.CmdEquation->click();
        s.Option[c.definition]->click();
        EXPECT_EQ(Rec.DCDataType, 0) << "an option alone computes nothing";
        EXPECT_EQ(Dyn.ComputedDefinition, kDCSNBetaOverSigma);
        s.CmdAccept->click();
        EXPECT_EQ(Str(s.TextSNBeta->text()), c.name);
        EXPECT_EQ(Rec.DCDataType, c.dcDataType);
        s.CmdOk->click();
        EXPECT_FALSE(Forms::IsLoaded<DCAnova>());
        EXPECT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid);
        EXPECT_EQ(Rec.DataType, 3);
        EXPECT_EQ(Rec.QCType, c.qc);
        double sum = 0;
        for (int t = 1; t <= 8; ++t) {
            const DCTrialResult& r = Dyn.DCAnovaTable.at(static_cast<size_t>(t - 1));
            const double expected = c.definition == kDCBeta    ? r.Beta
                                    : c.definition == kDCSigma ? r.Sigma
                                                               : r.Value;
            EXPECT_FLOAT_EQ(Rec.TrialValue(t), static_cast<float>(expected)) << t;
            sum += Rec.TrialValue(t);
        }
        EXPECT_FLOAT_EQ(Ana.TrialValueMean, static_cast<float>(sum / 8));
    }
}

TEST_F(DCAnovaScreen, ATrialWithoutItsValueHoldsTheAnalysisBack) {
    MakeDynamic(3);
    for (int s = 1; s <= 12; ++s) Rec.ResultData(s, 5) = 7;  // no slope at all: no S/N
    const std::string named = UndefinedTrialsText({5});
    Boxes().Expect(named, "Dynamic Analysis", vbOK);
    DCAnova& s = Show();
    EXPECT_EQ(Cell(s.DCAnovaGrid, 5, 7), "n/a");
    EXPECT_EQ(Cell(s.DCAnovaGrid, 5, 6), "n/a") << "no variation at all leaves Eta undefined too";
    Boxes().Expect(named, "Dynamic Analysis", vbOK);
    s.CmdOk->click();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DCAnova);
    // Beta is defined for every trial.
    Choose(s, kDCBeta);
    EXPECT_EQ(Cell(s.DCAnovaGrid, 5, 7), "0");
    s.CmdOk->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid);
    Boxes().Verify();
}

// A trial whose samples lie exactly on its line is perfect: the S/N ratios that divide by its error take the
// floor, said in a box at each computation; its row shows its own Ve of 0 and no Eta, and its sigma of 0 is
// its own, without a box.
TEST_F(DCAnovaScreen, APerfectTrialIsTakenAtItsFloorAndSaid) {
    MakeDynamic(1);
    for (int k = 1; k <= 12; ++k) Rec.ResultData(k, 3) = static_cast<float>(1.5 * ((k - 1) / 4 + 1));
    const auto othersBest = [](bool smaller) {
        double best = smaller ? 1e300 : -1e300;
        for (int t = 1; t <= 8; ++t)
            if (t != 3) {
                const double v = Dyn.DCAnovaTable.at(static_cast<size_t>(t - 1)).Value;
                best = smaller ? std::min(best, v) : std::max(best, v);
            }
        return best;
    };
    Boxes().Expect(
        "The samples of trial 3 lie exactly on its response line: its error variance is 0, and its "
        "S/N ratio would be infinite. For this analysis it is taken as",
        "Dynamic Analysis", vbOK);
    DCAnova& s = Show();
    ASSERT_TRUE(Boxes().Done());
    EXPECT_EQ(Boxes().Shown().back().style & vbInformation, vbInformation);
    const DCTrialResult& t = Dyn.DCAnovaTable.at(2);
    EXPECT_TRUE(t.ValueFloored);
    EXPECT_EQ(t.Value, othersBest(false) + 70);
    EXPECT_EQ(Cell(s.DCAnovaGrid, 3, 5), "0");
    EXPECT_EQ(Cell(s.DCAnovaGrid, 3, 6), "n/a");
    EXPECT_EQ(Cell(s.DCAnovaGrid, 3, 7), CutKeepingDigits(t.Value));
    EXPECT_NE(
        Boxes().Shown().back().text.find("(" + TrimStr(CutKeepingDigits(othersBest(false))) + " dB, trial"),
        std::string::npos);

    Boxes().Expect("its S/N ratio (10 log Ve) would be minus infinity", "Dynamic Analysis", vbOK);
    Choose(s, kDCSNVe);
    EXPECT_EQ(Dyn.DCAnovaTable.at(2).Value, othersBest(true) - 70);

    Choose(s, kDCSigma);
    EXPECT_EQ(Cell(s.DCAnovaGrid, 3, 7), "0");
    s.CmdOk->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid);
    EXPECT_EQ(Rec.TrialValue(3), 0);
    Boxes().Verify();
}

TEST_F(DCAnovaScreen, AnUnfitSetUpIsRefusedAndNothingIsHandedOn) {
    MakeDynamic(1);
    Rec.NumResultsPerTrial = 10;
    for (int t = 1; t <= 8; ++t) Rec.ResultData(0, t) = 5;
    Boxes().Expect(
        "Each trial has 10 results, but the dynamic characteristic needs 3 signal levels x 2 noise "
        "levels x 2 repetitions = 12.",
        "Dynamic Analysis", vbOK);
    DCAnova& s = Show();
    EXPECT_EQ(Cell(s.DCAnovaGrid, 1, 1), "");
    EXPECT_EQ(Rec.ResultData(0, 1), 5);
    Boxes().Expect("Each trial has 10 results", "Dynamic Analysis", vbOK);
    s.CmdOk->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::DCAnova);
    EXPECT_NE(Rec.DataType, 3);
    // Closed by its window, it leaves as Cancel does rather than being shown again.
    s.close();
    EXPECT_FALSE(Forms::IsLoaded<DCAnova>());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    Boxes().Verify();
}

TEST_F(DCAnovaScreen, PrintsTheTable) {
    MakeDynamic(1);
    App.AskInitials = 0;
    DCAnova& s = Show();
    ProgramPrinter();
    RecordingSurface paper;
    Surface* previous = SetPrinter(&paper);
    Boxes().Expect("Print?", "Print Confirmation", vbYes);
    s.CmdPrint->click();
    SetPrinter(previous);
    EXPECT_EQ(paper.DocumentsEnded(), 1);
    EXPECT_NE(paper.FindText("ANOVA for Dynamic Systems"), nullptr);
    EXPECT_NE(paper.FindText(CutKeepingDigits(Dyn.DCAnovaTable.at(7).Value)), nullptr);
    EXPECT_NE(paper.FindText("Input voltage   levels 1, 2, 3"), nullptr);
    Boxes().Expect("Print?", "Print Confirmation", vbNo);
    s.CmdPrint->click();
    EXPECT_EQ(paper.DocumentsEnded(), 1);
    Boxes().Verify();
}

// The Sensor sample from the file to the optimum, with the S/N (bigger is better), with sigma and with
// 10 log10(Ve) (smaller is better): each factor of the optimum stands at its best level by the direction of
// the analysed value, and every screen on the way names the value and that direction.
TEST_F(DCAnovaScreen, SensorSampleAnalysesToTheOptimum) {
    const struct {
        int definition;
        const char* data;
        bool bigger;
    } cases[] = {{kDCSNBetaOverSigma, " S/N Ratio - DC", true},
                 {kDCSigma, " Sigma - DC", false},
                 {kDCSNVe, " S/N (10 log Ve) - DC", false}};
    for (const auto& k : cases) {
        TearDown();
        SetUp();
        const char* root = std::getenv("KV_SOURCE_DIR");
        ASSERT_TRUE(test::OpenPath(Rec, std::string(root ? root : ".") + "/data/samples/Sensor.kvw"));
        if (Rec.DCEquationType == 0) Rec.DCEquationType = 1;
        EnterAsThePDiagramDoes();
        DCAnova& s = Show();
        ASSERT_EQ(Dyn.ComputedDefinition, kDCSNBetaOverSigma) << "the sample analyses as it stands";
        if (k.definition != kDCSNBetaOverSigma) Choose(s, k.definition);
        s.CmdOk->click();
        const std::string qc = k.bigger ? " Bigger is Better" : " Smaller is Better";
        RE01Resgrid& results = ShowByCode<RE01Resgrid>(ScreenCode::RE01Resgrid);
        EXPECT_EQ(Str(results.DataLabel->text()), k.data);
        EXPECT_EQ(Str(results.QCLabel->text()), qc);
        results.CmdOk->click();
        ME00MainEffectScreen& me = ShowByCode<ME00MainEffectScreen>(ScreenCode::ME00MainEffectScreen);
        EXPECT_EQ(Str(me.DataLabel->text()), k.data);
        EXPECT_EQ(Str(me.QCLabel->text()), qc);
        me.CmdAnova->click();
        CA01AnovaScreen& anova = ShowByCode<CA01AnovaScreen>(ScreenCode::CA01AnovaScreen);
        EXPECT_EQ(Str(anova.Datalabel->text()), k.data);
        EXPECT_EQ(Str(anova.QCLabel->text()), qc);
        anova.CmdOptimum->click();
        OP00Optimum& o = ShowByCode<OP00Optimum>(ScreenCode::OP00Optimum);
        ASSERT_GT(Opt.OptRowCount, 0);
        EXPECT_EQ(Str(o.DataLabel->text()), k.data);
        EXPECT_EQ(Str(o.QCLabel->text()), qc);
        for (int c = 1; c <= Rec.NumColumns; ++c) {
            const int level = Opt.OptimumLevel(c);
            if (level == 0) continue;
            ASSERT_GE(Ana.ColumnLevels(c), 2) << c;
            for (int l = 1; l <= Ana.ColumnLevels(c); ++l)
                if (k.bigger)
                    EXPECT_GE(Rec.LevelAverage(c, level), Rec.LevelAverage(c, l)) << c;
                else
                    EXPECT_LE(Rec.LevelAverage(c, level), Rec.LevelAverage(c, l)) << c;
        }
        o.CmdCancel->click();
    }
}

}  // namespace
}  // namespace kv
