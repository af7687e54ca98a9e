// The results screen's transformations, result range graph and printing, driven through their buttons.
#include <QChart>
#include <QRadioButton>

#include "core/print_setup.h"
#include "core/screens/U01PrintSetup.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"
#include "results/screens/CA01ResultGraph.h"
#include "results/screens/RT01MultUp.h"
#include "results/screens/RT01TransSel.h"
#include "results/screens/RT02TrigFunction.h"
#include "results_screen_fixture.h"

namespace kv::test {
namespace {

// Works the results screen as a user would, by clicking its buttons, and checks what the grid, the
// range graph and the printer receive. In the transformation tests the dialog handlers and the
// expected message boxes are set up before CmdTrans is clicked, because that one click runs
// through them all. In the graph tests the chart form takes its figures from the shared record
// Rec, so a test that wants its own figures writes them there before Show. A recording surface
// replaces the program's printer for each graph test and is taken out again afterwards.
class TransformScreens : public ResultsScreenTest {
  protected:
    // Chooses an option of the chooser and presses OK.
    void Choose(const char* option) {
        // The handler runs only when the chooser opens, after this method has returned, which is
        // why it captures the option by value. A test that needs a second dialog queues that one
        // after this call.
        OnModal<RT01TransSel>([option](RT01TransSel& f) {
            f.findChild<QRadioButton*>(option)->click();
            f.CmdOk->click();
        });
    }
};

TEST_F(TransformScreens, ChooserLeadsToEachTransformationOfTheGridsTexts) {
    StartEdit();
    RE01Resgrid& g = OpenGrid();
    // Rounding down is what tells these apart: 3.99999 becomes 3 and not 4, while -2.5 becomes -3
    // and not -2.
    g.MainGrid->SetTextMatrix(0, 0, "3.99999");
    g.MainGrid->SetTextMatrix(1, 0, "-2.5");
    g.Text1->setText("3.99999");
    Choose("OptInteger");
    g.CmdTrans->click();
    EXPECT_EQ(Cell(g, 0, 0), "3");
    EXPECT_EQ(Cell(g, 1, 0), "-3");
    EXPECT_EQ(g.Text1->text(), "3");
    EXPECT_TRUE(ModalActionsDone());

    // Scaling up by 100 with a cell that would reach 100000: the warning, and nothing changes.
    g.MainGrid->SetTextMatrix(2, 0, "1000");
    // This cell lies ahead of the offending one in row 2. If scaling wrote results before it had
    // judged them all, this text would have changed.
    const std::string before = Cell(g, 0, 1);
    Choose("OptUpMult");
    OnModal<RT01MultUp>([](RT01MultUp& f) {
        f.findChild<QRadioButton*>("OptUp100")->click();
        f.CmdOk->click();
    });
    Boxes().Expect("beyond the set limit", "WARNING!", vbOK);
    g.CmdTrans->click();
    EXPECT_EQ(Cell(g, 2, 0), "1000");
    EXPECT_EQ(Cell(g, 0, 1), before);

    // The typed multiplier.
    Choose("OptTrig");
    OnModal<RT02TrigFunction>([](RT02TrigFunction& f) {
        f.findChild<QRadioButton*>("OptArb")->click();
        f.CmdOk->click();
    });
    // The input box comes last, after the chooser and the function dialog. The answer 2 turns the
    // 3 left by the integer step into 6, and the 1000 that survived the refusal into 2000.
    Boxes().ExpectInput("Enter a number multiplier: ", "Multiplier Input", "2");
    g.CmdTrans->click();
    EXPECT_EQ(Cell(g, 0, 0), "6");
    EXPECT_EQ(Cell(g, 2, 0), "2000");
    Boxes().Verify();
}

TEST_F(TransformScreens, ALogarithmOfZeroIsRefusedNamingTheTrialAndSample) {
    StartEdit();
    RE01Resgrid& g = OpenGrid();
    g.MainGrid->SetTextMatrix(3, 1, "0");
    // Cell 0, 0 comes before the bad cell, so finding it unchanged shows that the refusal covers
    // the whole grid and not just the cells from the bad one on.
    const std::string first = Cell(g, 0, 0);
    Choose("OptTrig");
    OnModal<RT02TrigFunction>([](RT02TrigFunction& f) {
        f.findChild<QRadioButton*>("OptLog")->click();
        f.CmdOk->click();
    });
    // The message counts from 1 and the grid from 0, so row 3, column 1 is trial 4, sample 2.
    Boxes().Expect("trial 4, sample 2", "WARNING!", vbOK);
    g.CmdTrans->click();
    EXPECT_EQ(Cell(g, 0, 0), first);
    EXPECT_EQ(Cell(g, 3, 1), "0");
    Boxes().Verify();
}

TEST_F(TransformScreens, DoubleClickOnAnOptionDoesWhatOkDoes) {
    StartEdit();
    RE01Resgrid& g = OpenGrid();
    g.MainGrid->SetTextMatrix(0, 0, "50");
    g.Text1->setText("50");
    // There is no click on OK here: if the double click did not close the chooser, the click on
    // CmdTrans below would not get past it.
    OnModal<RT01TransSel>([](RT01TransSel& f) {
        QRadioButton* o = f.findChild<QRadioButton*>("OptOmega");
        QTest::mouseDClick(o, Qt::LeftButton);
    });
    g.CmdTrans->click();
    EXPECT_EQ(Cell(g, 0, 0), "0");
    EXPECT_TRUE(ModalActionsDone());
}

class ResultGraphScreen : public ResultsScreenTest {
  protected:
    // The order counts: the program's printer is installed before the recorder is set, so that a
    // later first use cannot displace it. The page printer and the print setup screen each hold
    // their own pointer, so both are replaced.
    void SetUp() override {
        ResultsScreenTest::SetUp();
        ProgramPrinter();  // installed once; the recording printer takes its place
        oldPrinter_ = SetPrinter(&printer_);
        oldSetup_ = U01PrintSetup::SetPrinterForTests(&printer_);
    }
    // Undoes SetUp in reverse while printer_ still exists. Neither pointer may outlive the
    // recorder it points at.
    void TearDown() override {
        U01PrintSetup::SetPrinterForTests(oldSetup_);
        SetPrinter(oldPrinter_);
        ResultsScreenTest::TearDown();
    }
    RecordingSurface printer_;
    Surface* oldPrinter_ = nullptr;
    Surface* oldSetup_ = nullptr;
};

TEST_F(ResultGraphScreen, RangesOfEightTrialsAtATimeFollowTheScrollBar) {
    Rec.NumTrials = 20;
    Rec.NumResultsPerTrial = 3;
    for (int t = 1; t <= 20; ++t)
        for (int s = 1; s <= 3; ++s) Rec.ResultData(s, t) = static_cast<float>(t + s);
    // Trial 20 becomes 0, 4 and 2. Its range is expected as 2 to 4, since the 0 is passed over.
    Rec.ResultData(1, 20) = 0;  // results of 0 never become the smallest
    Rec.ResultData(2, 20) = 4;
    Rec.ResultData(3, 20) = 2;
    CA01ResultGraph& f = Forms::Get<CA01ResultGraph>();
    f.Show();
    const ChartModel& m = f.ResGraph->Model();
    EXPECT_EQ(f.PlotKind(), "MULTI");
    EXPECT_EQ(m.NumPoints(), 8);
    EXPECT_EQ(m.NumSets(), 2);
    EXPECT_EQ(m.PointLabel(1), "1");
    EXPECT_EQ(m.Value(1, 1), 2);  // from 2
    // Trial 1 holds 2, 3 and 4. The first set gives the lower end, 2, and the second the distance
    // up to the highest result, 4 - 2 = 2.
    EXPECT_EQ(m.Value(2, 1), 2);  // to 4
    EXPECT_EQ(m.Title, "Varibilities Within and Between Trial Results");
    EXPECT_EQ(m.XAxisTitle, "Trial #");
    EXPECT_TRUE(f.VScroll1->isVisibleTo(&f));
    // 20 trials less the 8 in view leave 12 steps, and the last step shows trials 13 to 20.
    EXPECT_EQ(f.VScroll1->maximum(), 12);
    f.VScroll1->setValue(12);
    EXPECT_EQ(m.PointLabel(1), "13");
    EXPECT_EQ(m.PointLabel(8), "20");
    EXPECT_EQ(m.Value(1, 8), 2);
    EXPECT_EQ(m.Value(2, 8), 2);
    EXPECT_EQ(f.ResGraph->Chart()->title(), "Varibilities Within and Between Trial Results");
    f.cmdReturn->click();
    EXPECT_FALSE(f.IsLoaded());
}

TEST_F(ResultGraphScreen, OneResultPerTrialAndFewTrialsNeedNoScrollBar) {
    Rec.NumTrials = 5;
    Rec.NumResultsPerTrial = 1;
    for (int t = 1; t <= 5; ++t) Rec.ResultData(1, t) = t * 1.5f;
    CA01ResultGraph& f = Forms::Get<CA01ResultGraph>();
    f.Show();
    const ChartModel& m = f.ResGraph->Model();
    EXPECT_EQ(f.PlotKind(), "SINGLE");
    EXPECT_EQ(m.NumPoints(), 5);
    EXPECT_EQ(m.NumSets(), 1);
    // With one result per trial the single set holds the result itself: 5 * 1.5 = 7.5, which a
    // float holds exactly.
    EXPECT_EQ(m.Value(1, 5), 7.5);
    EXPECT_EQ(m.PointLabel(5), "5");
    EXPECT_FALSE(f.VScroll1->isVisibleTo(&f));
}

TEST_F(ResultGraphScreen, PrintAsksNothingButTheSetupAndPrintsTheChartWithThePageFrame) {
    CA01ResultGraph& f = Forms::Get<CA01ResultGraph>();
    f.Show();
    // Cancel in the setup prints nothing.
    OnModal<U01PrintSetup>([](U01PrintSetup& s) { s.CmdCancel->click(); });
    f.CmdPrint->click();
    // Checked before the accepted run, as the recorder keeps counting through the test.
    EXPECT_EQ(printer_.DocumentsBegun(), 0);
    EXPECT_EQ(f.ResGraph->Model().DrawRequest, kChartDraw);

    OnModal<U01PrintSetup>([](U01PrintSetup& s) {
        s.OptVPos[0]->click();  // top
        s.CmdAccept->click();
    });
    f.CmdPrint->click();
    ASSERT_EQ(printer_.Charts().size(), 1u);
    const PrintRecord c = printer_.Charts()[0];
    // At the top, just below the page frame's upper rule (0.5 of its 11 units down a 10.5 inch page).
    EXPECT_NEAR(c.y1, 0.5 / 11 * 10.5 + 0.05, 1e-9);
    EXPECT_EQ(c.chart->NumPoints(), 8);
    bool footer = false;
    for (const PrintRecord& t : printer_.Texts())
        if (t.text.rfind("Kestrava-4", 0) == 0 && t.text.find("Project: Piston.kvw") != std::string::npos)
            footer = true;
    EXPECT_TRUE(footer);
    // One document ended for the one accepted setup, so the cancelled attempt left nothing open.
    EXPECT_EQ(printer_.DocumentsEnded(), 1);
    EXPECT_EQ(f.ResGraph->Model().DrawRequest, kChartBeforePrint);
}

}  // namespace
}  // namespace kv::test
