// The noise effects table, its graphs and its interaction pick at the edges: no listed noise column, seven
// (more than the six graphs), twelve (more rows than the table shows), three levels, marked columns.
#include <gtest/gtest.h>

#include "analysis/analysis_screen_fixture.h"
#include "analysis/noise/noise_effects.h"
#include "analysis/noise/screens/CA06NoiseResult.h"
#include "analysis/noise/screens/CA07NoiseEffect.h"
#include "analysis/noise/screens/CA07NoiseGraph.h"
#include "analysis/noise/screens/CA07NoiseMultMe.h"
#include "analysis/screens/ME05InterPlot.h"
#include "core/app_state.h"
#include "core/screens/U01PrintSetup.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"

namespace kv {
namespace {

class NoiseScreens : public test::AnalysisScreenTest {
  protected:
    void SetUp() override {
        AnalysisScreenTest::SetUp();
        ProgramPrinter();  // installed first, so that the recording printer replaces it
        oldPrinter_ = SetPrinter(&paper_);
        oldSetup_ = U01PrintSetup::SetPrinterForTests(&paper_);
        App.AskInitials = 0;
        Rec.QCType = 2;
        Rec.DataType = 2;
    }
    void TearDown() override {
        U01PrintSetup::SetPrinterForTests(oldSetup_);
        SetPrinter(oldPrinter_);
        AnalysisScreenTest::TearDown();
    }

    // An outer array of `rows` noise conditions and `columns` noise columns, column c at level
    // levelOf(c, row); a result per trial and condition that differs by both.
    void Outer(int rows, int columns, const std::function<int(int, int)>& levelOf) {
        Rec.NumOuterTrials = static_cast<int16_t>(rows);
        Rec.NumOuterColumns = static_cast<int16_t>(columns);
        Rec.NumResultsPerTrial = static_cast<int16_t>(rows);
        for (int c = 1; c <= columns; ++c) {
            Rec.NoiseFactorName(c) = "Noise " + std::to_string(c);
            for (int r = 1; r <= rows; ++r) Rec.OuterArray(c, r) = static_cast<uint8_t>(levelOf(c, r));
        }
        for (int t = 1; t <= Rec.NumTrials; ++t)
            for (int s = 1; s <= rows; ++s) Rec.ResultData(s, t) = static_cast<float>(t + s * s);
    }
    // Two levels: column c splits the conditions by bit (c - 1) % 4 of the condition number.
    static int TwoLevels(int c, int r) { return ((r - 1) >> ((c - 1) % 4) & 1) + 1; }

    CA07NoiseEffect& OpenEffects() {
        Rec.WhichForm = ScreenCode::CA06NoiseResult;
        ShowByCode<CA06NoiseResult>(ScreenCode::CA06NoiseResult).CmdOk->click();
        return ShowByCode<CA07NoiseEffect>(ScreenCode::CA07NoiseEffect);
    }

    RecordingSurface paper_;
    Surface* oldPrinter_ = nullptr;
    Surface* oldSetup_ = nullptr;
};

TEST_F(NoiseScreens, NoListedColumnLeavesEveryScreenEmptyButWorking) {
    Outer(4, 3, TwoLevels);
    for (int c = 1; c <= 3; ++c) Rec.NoiseLevelDesc(c, 1) = "*UNUSED*";
    CA07NoiseEffect& effects = OpenEffects();
    EXPECT_EQ(effects.ListedCount(), 0);
    EXPECT_EQ(effects.FactorGrid->Rows(), 0);
    EXPECT_EQ(effects.Label6->count(), 2);
    EXPECT_FALSE(effects.VScroll1->isVisibleTo(&effects));

    // The graph has nothing to step to: no search goes round for ever.
    OnModal<CA07NoiseGraph>([](CA07NoiseGraph& g) {
        EXPECT_EQ(g.NoiseGraphColumn(), 0);
        EXPECT_FALSE(g.CmdUp->isEnabled());
        EXPECT_FALSE(g.CmdPrint->isEnabled());
        g.CmdUp_Click();
        g.CmdDown_Click();
        g.CmdMERet->click();
    });
    effects.CmdPlot->click();

    // Print prints the report of no rows and no graph.
    OnModal<CA07NoiseMultMe>([this](CA07NoiseMultMe& m) {
        EXPECT_EQ(m.Shown(), 0);
        EXPECT_FALSE(m.Command1->isEnabled());
        EXPECT_FALSE(m.Command2->isEnabled());
        Boxes().Expect("Print?", "Print Confirmation", vbYes);
        m.Command5->click();
        m.Command3->click();
    });
    effects.cmdMultME->click();
    EXPECT_EQ(paper_.DocumentsEnded(), 1);
    EXPECT_NE(paper_.FindText("Noise Effects"), nullptr);
    EXPECT_TRUE(paper_.Charts().empty());
}

TEST_F(NoiseScreens, SevenColumnsSlideTheSixGraphsAndTheGraphStepsRoundTheEnd) {
    // An outer L8: columns 1..7 from the bits of the condition number.
    Outer(8, 7, [](int c, int r) {
        int bits = 0;
        for (int b = 0; b < 3; ++b)
            if ((c >> b) & 1) bits ^= ((r - 1) >> b) & 1;
        return bits + 1;
    });
    CA07NoiseEffect& effects = OpenEffects();
    ASSERT_EQ(effects.ListedCount(), 7);
    OnModal<CA07NoiseMultMe>([](CA07NoiseMultMe& m) {
        EXPECT_EQ(m.Shown(), 6);
        EXPECT_TRUE(m.Command1->isEnabled());
        EXPECT_FALSE(m.Command2->isEnabled());
        m.Command1->click();
        EXPECT_EQ(m.NoisePlotFirst(), 2);
        EXPECT_FALSE(m.Command1->isEnabled());
        EXPECT_TRUE(m.Command2->isEnabled());
        EXPECT_EQ(m.Graph1[5]->Model().Title, "Noise 7");
        EXPECT_EQ(m.Grid1->TextMatrix(0, 6).toStdString(), "Noise 7");
        m.Command2->click();
        EXPECT_EQ(m.NoisePlotFirst(), 1);
        EXPECT_FALSE(m.Command2->isEnabled());
        m.Command3->click();
    });
    effects.cmdMultME->click();
    OnModal<CA07NoiseGraph>([](CA07NoiseGraph& g) {
        EXPECT_EQ(g.NoiseGraphColumn(), 1);
        g.CmdDown->click();
        EXPECT_EQ(g.NoiseGraphColumn(), 7);
        g.CmdUp->click();
        EXPECT_EQ(g.NoiseGraphColumn(), 1);
        g.CmdMERet->click();
    });
    effects.CmdPlot->click();
}

TEST_F(NoiseScreens, TwelveRowsScrollAndThreeLevelsWiden) {
    Outer(16, 12, TwoLevels);
    CA07NoiseEffect& effects = OpenEffects();
    ASSERT_EQ(effects.ListedCount(), 12);
    EXPECT_TRUE(effects.VScroll1->isVisibleTo(&effects));
    EXPECT_EQ(effects.VScroll1->maximum(), 1);
    effects.VScroll1->setValue(1);
    EXPECT_EQ(effects.FactorGrid->TopRow(), 1);
    EXPECT_EQ(effects.SubGrid->TopRow(), 1);
    EXPECT_FALSE(effects.Label4->isVisibleTo(&effects));
    LossInputKeep = -1;
    effects.cmdOk->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::CA00QualChar);
    EXPECT_EQ(LossInputKeep, 0);  // the loss screens open on their defaults afterwards

    // An outer L9 of three-level columns beside a two-level one: "n/a" where a level is missing.
    Outer(9, 2, [](int c, int r) { return c == 1 ? (r - 1) / 3 + 1 : (r - 1) % 2 + 1; });
    CA07NoiseEffect& three = OpenEffects();
    EXPECT_EQ(three.LevelGrid->Cols(), 3);
    EXPECT_TRUE(three.Label4->isVisibleTo(&three));
    EXPECT_FALSE(three.Label5->isVisibleTo(&three));
    EXPECT_EQ(Cell(three.LevelGrid, 1, 2), "");
    three.Label6->setCurrentText("L3 - L1");
    emit three.Label6->activated(three.Label6->currentIndex());
    EXPECT_EQ(Cell(three.SubGrid, 1, 0), "n/a");
    EXPECT_NE(Cell(three.SubGrid, 0, 0), "n/a");
}

TEST_F(NoiseScreens, InteractionPickRefusesMarkedAndRepeatedColumns) {
    Outer(4, 3, [](int c, int r) { return c == 3 ? (((r - 1) ^ ((r - 1) >> 1)) & 1) + 1 : TwoLevels(c, r); });
    Rec.NoiseLevelDesc(3, 1) = "*INTER*";
    CA07NoiseEffect& effects = OpenEffects();
    ASSERT_EQ(effects.ListedCount(), 3);
    Boxes().Expect("You cannot pick a column that already is an interaction.", "Notice!", vbOK);
    effects.FactorGrid_DblClick(2);
    EXPECT_EQ(Inter.InterColumn1, 0);
    effects.FactorGrid_DblClick(0);
    EXPECT_EQ(Inter.InterColumn1, 1);
    Boxes().Expect("This factor has already been selected!", "Warning!", vbOK);
    effects.FactorGrid_DblClick(0);
    EXPECT_EQ(Inter.InterColumn1, 1);
    // Cancel goes back to the noise results; the pick goes with the screen.
    effects.CmdCancel->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::CA06NoiseResult);
    ShowByCode<CA06NoiseResult>(ScreenCode::CA06NoiseResult).CmdOk->click();
    ShowByCode<CA07NoiseEffect>(ScreenCode::CA07NoiseEffect);
    EXPECT_EQ(Inter.InterColumn1, 0);
}

// Results in ten-thousandths: every noise graph draws its averages as they are, however close, and the grid
// below and the interaction panel keep four significant digits of them.
TEST_F(NoiseScreens, ResultsInTenThousandthsAreDrawnAndListedUncut) {
    Outer(8, 3, TwoLevels);
    for (int t = 1; t <= Rec.NumTrials; ++t)
        for (int s = 1; s <= 8; ++s)
            Rec.ResultData(s, t) =
                static_cast<float>(0.0017 + 0.00007 * ((s - 1) & 1) + 0.00013 * ((s - 1) >> 1 & 1) +
                                   0.00021 * ((s - 1) >> 2 & 1) + 0.00001 * t);
    CA07NoiseEffect& effects = OpenEffects();
    ASSERT_EQ(effects.ListedCount(), 3);
    OnModal<CA07NoiseMultMe>([](CA07NoiseMultMe& m) {
        ASSERT_EQ(m.Shown(), 3);
        for (int c = 1; c <= 3; ++c) {
            const ChartModel& g = m.Graph1[c - 1]->Model();
            ASSERT_EQ(g.NumPoints(), 2) << c;
            for (int l = 1; l <= 2; ++l) {
                const double average = NoiseAna.NoiseLevelAverage(c, l);
                EXPECT_EQ(g.Value(1, l), average) << c;
                const std::string cell = m.Grid1->TextMatrix(l, c).toStdString();
                EXPECT_EQ(cell, NoiseAverageText(NoiseAna, c, l));
                EXPECT_NEAR(std::stod(cell), average, 5e-4 * average) << cell;
            }
            EXPECT_GT(g.Value(1, 2) - g.Value(1, 1), 5e-5) << "column " << c << " drawn flat";
            EXPECT_LT(g.Value(1, 2), g.AxisTop);
            EXPECT_GT(g.Value(1, 1), g.AxisBottom);
        }
        m.Command3->click();
    });
    effects.cmdMultME->click();

    OnModal<ME05InterPlot>([](ME05InterPlot& p) {
        for (int j = 1; j <= 2; ++j)
            for (int i = 1; i <= 2; ++i) {
                const std::string text = p.ValueLabels[j - 1][i - 1]->text().toStdString();
                const std::string prefix = "X" + std::to_string(i) + "Y" + std::to_string(j) + ": ";
                ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
                const double cell = Inter.InteractionCells(i, j);
                EXPECT_NEAR(std::stod(text.substr(prefix.size())), cell, 5e-4 * cell) << text;
            }
        p.CmdOk->click();
    });
    effects.FactorGrid_DblClick(0);
    effects.FactorGrid_DblClick(1);
}

}  // namespace
}  // namespace kv
