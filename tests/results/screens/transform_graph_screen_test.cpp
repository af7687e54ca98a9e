// The results screen's transformations, result range graph and printing, driven through their buttons.
#include <QChart>
#include <QRadioButton>
#include <cmath>
#include <memory>

#include "analysis/trial_values.h"
#include "core/experiment_file.h"
#include "core/menu_commands.h"
#include "core/print_setup.h"
#include "core/screens/U01PrintSetup.h"
#include "core/screens/shared_state.h"
#include "core/screens/startup.h"
#include "platform/basic/conversions.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"
#include "results/results_screen_fixture.h"
#include "results/screens/CA01ResultGraph.h"
#include "results/screens/RT01MultDown.h"
#include "results/screens/RT01MultUp.h"
#include "results/screens/RT01TransSel.h"
#include "results/screens/RT02TrigFunction.h"

namespace kv::test {
namespace {

// Drives the results screen through its buttons and checks the texts, charts and printed records
// that come out. A transformation test first queues what the dialogs and message boxes will be
// answered, then clicks CmdTrans, which works through those answers in turn, and last compares the
// grid cells, the edit box Text1 or the line over all results. The graph tests show a chart form
// drawn from the shared record Rec and read its chart model, filling Rec beforehand where they
// need figures of their own. Printing goes to a recording surface that stands in for the program's
// printer during each graph test.
class TransformScreens : public ResultsScreenTest {
  protected:
    // Chooses an option of the chooser and presses OK.
    void Choose(const char* option) {
        // Nothing is chosen yet: the handler waits until the test clicks CmdTrans and the chooser
        // opens. It must be queued before that click, since a modal dialog holds the click up
        // until something closes it. The option is captured by value because the handler runs
        // after this method has returned.
        OnModal<RT01TransSel>([option](RT01TransSel& f) {
            f.findChild<QRadioButton*>(option)->click();
            f.CmdOk->click();
        });
    }
    // The function dialog's typed multiplier, with the answer to its input box ("" is also Cancel's).
    void ChooseMultiplier(const std::string& answer) {
        // The queue follows the order in which one click on CmdTrans opens things: the chooser,
        // the function dialog, then the input box. The caller still has to make that click.
        Choose("OptTrig");
        OnModal<RT02TrigFunction>([](RT02TrigFunction& f) {
            f.findChild<QRadioButton*>("OptArb")->click();
            f.CmdOk->click();
        });
        Boxes().ExpectInput("Enter a number multiplier: ", "Multiplier Input", answer);
    }
};

// The steps build on each other: the 3 left by the integer step is what the typed multiplier later
// doubles to 6, so the refused scaling between them must leave it alone.
TEST_F(TransformScreens, ChooserLeadsToEachTransformationOfTheGridsTexts) {
    StartEdit();
    RE01Resgrid& g = OpenGrid();
    // These two values tell rounding down from its alternatives: 3.99999 must give 3, not the
    // nearest whole number 4, and -2.5 must give -3, where cutting off the decimals would give -2.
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
    // Row 0 comes before the offending row 2, so a pass that wrote cells as it went and stopped at
    // the bad one would show up here.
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
    ChooseMultiplier("2");
    g.CmdTrans->click();
    EXPECT_EQ(Cell(g, 0, 0), "6");
    EXPECT_EQ(Cell(g, 2, 0), "2000");
    Boxes().Verify();
}

TEST_F(TransformScreens, ALogarithmOfZeroIsTakenAtAHundredthWithItsWarning) {
    StartEdit();
    RE01Resgrid& g = OpenGrid();
    // One zero and one negative value, as both count as bad data. Each gets its own message, which
    // names the column and then the row, counted from 0: row 3, column 1 reads as "1 3".
    g.MainGrid->SetTextMatrix(3, 1, "0");
    g.MainGrid->SetTextMatrix(4, 1, "-3");
    // Read before the click, because the transformation overwrites the cell that the last check
    // needs.
    const std::string first = Cell(g, 0, 0);
    Choose("OptTrig");
    OnModal<RT02TrigFunction>([](RT02TrigFunction& f) {
        f.findChild<QRadioButton*>("OptLog")->click();
        f.CmdOk->click();
    });
    Boxes().Expect(
        "Values < = 0 are reduced to 0.01 before taking log-e. Maximum THREE bad data shown. Check "
        "and edit all results before updating file. Result locatiion:  1 3",
        "", vbOK);
    Boxes().Expect("Result locatiion:  1 4", "", vbOK);
    g.CmdTrans->click();
    Boxes().Verify();
    // The logarithm of 0.01 is -4.60517. Times 10000 that is -46051.7, rounded down to -46052,
    // which gives -4.6052. Cutting off the decimals would give -4.6051 instead.
    EXPECT_EQ(Cell(g, 3, 1), "-4.6052");
    EXPECT_EQ(Cell(g, 4, 1), "-4.6052");
    // The same rule worked out here for a good cell: natural logarithm, rounded down to four
    // decimals.
    EXPECT_EQ(Cell(g, 0, 0), CStr(Int(std::log(Val(first)) * 10000) / 10000)) << "the others as usual";
}

// Each case expects one warning and no change. The cases share one screen, so what an earlier case
// wrote is still there in the next.
TEST_F(TransformScreens, AScalingBeyondWhatAResultHoldsIsRefusedWithTheEditBoxJudgedToo) {
    StartEdit();
    RE01Resgrid& g = OpenGrid();
    // Up: the box alone would leave the range (it was written "-Inf"); down: a cell that is already beyond
    // it is no result and is named. And a result too small for a single to hold, which would be kept as 0:
    // its cell is named.
    const struct {
        // The names are matched exactly by findChild, capitals included, so "optDown0001" has to
        // be spelled as the dialog spells it. A null box or cell means that the case leaves that
        // text as it finds it.
        const char* option;
        const char* scale;
        const char* box;
        const char* cell;
        const char* message;
    } cases[] = {
        {"OptUpMult", "OptUp10", "-3E+38", nullptr, "beyond the set limit"},
        {"OptDownMult", "OptDown1", nullptr, "1e300",
         "The transformation cannot be applied to the result of trial 6, sample 3 (1e300): it is too large "
         "to "
         "be kept as a result"},
        {"OptDownMult", "optDown0001", nullptr, "1e-35",
         "The transformation cannot be applied to the result of trial 6, sample 3 (1e-35): the result "
         "would be too small to keep"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // Only the first case sets the box, and -3E+38 times 10 is past the largest single, about
        // 3.4E+38. The refusal leaves the text in place, so the two scalings down run with -3E+38
        // still in the box.
        if (c.box) g.Text1->setText(c.box);
        // Row 5, column 2 is what the message calls trial 6, sample 3, since the grid counts from
        // 0. The last case overwrites the 1e300 of the one before, so only one bad cell stands at
        // a time.
        if (c.cell) g.MainGrid->SetTextMatrix(5, 2, c.cell);
        const std::string box = g.Text1->text().toStdString(), other = Cell(g, 1, 0);
        Choose(c.option);
        const std::string scale = c.scale;
        // Up and down open different dialog types, and the handler must be queued for the one that
        // will open. Capturing c by reference holds because the click on CmdTrans comes in the
        // same pass of the loop.
        if (scale == "OptUp10")
            OnModal<RT01MultUp>([&](RT01MultUp& f) {
                f.findChild<QRadioButton*>(c.scale)->click();
                f.CmdOk->click();
            });
        else
            OnModal<RT01MultDown>([&](RT01MultDown& f) {
                f.findChild<QRadioButton*>(c.scale)->click();
                f.CmdOk->click();
            });
        Boxes().Expect(c.message, "WARNING!", vbOK);
        g.CmdTrans->click();
        Boxes().Verify();
        EXPECT_EQ(g.Text1->text().toStdString(), box);
        EXPECT_EQ(Cell(g, 1, 0), other);
    }
}

TEST_F(TransformScreens, MultiplierCancelledEmptyOrNotANumberChangesNothing) {
    StartEdit();
    RE01Resgrid& g = OpenGrid();
    g.Text1->setText("24.6");
    // Takes the 32 cells of 8 trials by 4 columns and then the edit box, so that one comparison
    // covers every text a multiplier could have changed.
    auto texts = [&g] {
        std::vector<std::string> t;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 4; ++c) t.push_back(Cell(g, r, c));
        t.push_back(g.Text1->text().toStdString());
        return t;
    };
    const std::vector<std::string> before = texts();
    const std::string line = g.lblAvgStDev->text().toStdString();
    // With an empty grid the comparisons below would pass without proving anything.
    ASSERT_NE(before[0], "");
    for (const char* answer : {"", "   ", "2x", "two"}) {
        SCOPED_TRACE(answer);
        ChooseMultiplier(answer);  // an empty answer is also what Cancel gives
        // An empty or blank answer ends the command without a word, while "2x" and "two" must be
        // refused with a message that quotes them. "2x" also shows that a leading number is not
        // enough.
        if (std::string(answer).find_first_not_of(' ') != std::string::npos)
            Boxes().Expect(std::string("The multiplier \"") + answer + "\" is not a number.", "WARNING!",
                           vbOK);
        g.CmdTrans->click();
        Boxes().Verify();
        EXPECT_TRUE(ModalActionsDone());
        EXPECT_EQ(texts(), before);
        EXPECT_EQ(g.lblAvgStDev->text().toStdString(), line);
    }
}

TEST_F(TransformScreens, TheAllResultsLineDescribesTheOpenExperimentAndFollowsATransformation) {
    // A second experiment on file: the piston rings measured in another unit, a thousand times larger.
    const std::string second = HomeDir() + "/RINGS2.KVW";
    // Kept in locals because Rec is rebuilt and read again further down, while the expected
    // figures still need the counts.
    const int nt = Rec.NumTrials, nr = Rec.NumResultsPerTrial;
    for (int t = 1; t <= nt; ++t)
        for (int s = 1; s <= nr; ++s) Rec.ResultData(s, t) = Rec.ResultData(s, t) * 1000 + 5;
    // The expected figures are worked out here from the values as Rec now holds them, not from the
    // formula above.
    double sum = 0, q = 0;
    for (int t = 1; t <= nt; ++t)
        for (int s = 1; s <= nr; ++s) sum += Rec.ResultData(s, t);
    const double mean = sum / (nt * nr);
    for (int t = 1; t <= nt; ++t)
        for (int s = 1; s <= nr; ++s) q += (Rec.ResultData(s, t) - mean) * (Rec.ResultData(s, t) - mean);
    // The sample standard deviation, dividing by one less than the number of results.
    const double sd = std::sqrt(q / (nt * nr - 1));
    // The line of those figures, each as the decimal it reads as.
    const auto line = [](double m, double d) {
        return AllResultsText({{ExactNumber::OfDecimal(m), 0}, {ExactNumber::OfDecimal(d), 0}});
    };
    ASSERT_TRUE(WriteExperimentFile(Rec, second));

    // The first experiment analysed, then the second opened and Edit > Results chosen.
    BuildPistonExperiment(Rec);
    // Leaves the first experiment's figures in Ana. The line shown later must come from the opened
    // experiment and not from these leftovers.
    BeginTrialValues(Rec, Ana);
    const std::string first = AllResultsText(ShownResultsFigures(Ana));
    // Readkv4 is given no path, so the record has to carry it before the call.
    Rec.UseOpenedPath = -1;
    Rec.OpenedPath = second;
    // The second record is a temporary that lives until the end of this statement, so nothing may
    // keep a reference to it.
    ASSERT_TRUE(Readkv4(Rec, *std::make_unique<ExperimentRecord>()));
    ASSERT_EQ(Rec.NumResultsPerTrial, nr);
    EditResults(Rec);
    CaseForms();
    RE01Resgrid& g = Forms::Get<RE01Resgrid>();
    ASSERT_TRUE(g.isVisible());
    EXPECT_EQ(g.lblAvgStDev->text().toStdString(), line(mean, sd));
    // Guards the check above: if both experiments gave the same line, stale figures would go
    // unnoticed.
    EXPECT_NE(g.lblAvgStDev->text().toStdString(), first);

    // Doubled by the typed multiplier: so are both figures.
    ChooseMultiplier("2");
    g.CmdTrans->click();
    Boxes().Verify();
    // Doubling each result doubles the mean and also the standard deviation, as every distance
    // from the mean doubles too.
    EXPECT_EQ(g.lblAvgStDev->text().toStdString(), line(2 * mean, 2 * sd));
    // A result typed over another: the line follows it as the box leaves the cell.
    g.Text1->setFocus();
    QTest::keyClicks(g.Text1, "0");
    QTest::keyClick(g.Text1, Qt::Key_Return);
    EXPECT_NE(g.lblAvgStDev->text().toStdString(), line(2 * mean, 2 * sd));
}

TEST_F(TransformScreens, DoubleClickOnAnOptionDoesWhatOkDoes) {
    StartEdit();
    RE01Resgrid& g = OpenGrid();
    g.MainGrid->SetTextMatrix(0, 0, "50");
    g.Text1->setText("50");
    // The handler never clicks OK, so the double click alone has to choose the option and close
    // the dialog.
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
    // ProgramPrinter comes first: if its one-time installation happened later, it could put the
    // real printer back over the recording one. Both former surfaces are kept for TearDown.
    void SetUp() override {
        ResultsScreenTest::SetUp();
        ProgramPrinter();  // installed once; the recording printer takes its place
        oldPrinter_ = SetPrinter(&printer_);
        oldSetup_ = U01PrintSetup::SetPrinterForTests(&printer_);
    }
    // Puts the former surfaces back before printer_ is destroyed with the fixture, or both places
    // would point at a dead object in the next test.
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
    // Trial t holds t+1, t+2 and t+3, so trial 1 runs from 2 to 4.
    for (int t = 1; t <= 20; ++t)
        for (int s = 1; s <= 3; ++s) Rec.ResultData(s, t) = static_cast<float>(t + s);
    Rec.ResultData(1, 20) = 0;  // results of 0 never become the smallest
    Rec.ResultData(2, 20) = 4;
    Rec.ResultData(3, 20) = 2;
    CA01ResultGraph& f = Forms::Get<CA01ResultGraph>();
    f.Show();
    // A reference, not a copy, so the checks after scrolling see the refilled model.
    const ChartModel& m = f.ResGraph->Model();
    EXPECT_EQ(f.PlotKind(), "MULTI");
    EXPECT_EQ(m.NumPoints(), 8);
    EXPECT_EQ(m.NumSets(), 2);
    EXPECT_EQ(m.PointLabel(1), "1");
    EXPECT_EQ(m.Value(1, 1), 2);  // from 2
    // The second set holds the height of the range above the first, 4 - 2 = 2, and not its upper
    // end.
    EXPECT_EQ(m.Value(2, 1), 2);  // to 4
    EXPECT_EQ(m.Title, "Varibilities Within and Between Trial Results");
    EXPECT_EQ(m.XAxisTitle, "Trial #");
    EXPECT_TRUE(f.VScroll1->isVisibleTo(&f));
    // The last start that still fills eight points: 20 - 8 = 12. At position 12, point 1 is trial
    // 13 and point 8 is trial 20.
    EXPECT_EQ(f.VScroll1->maximum(), 12);
    f.VScroll1->setValue(12);
    EXPECT_EQ(m.PointLabel(1), "13");
    EXPECT_EQ(m.PointLabel(8), "20");
    // Trial 20 holds 0, 4 and 2. With the 0 left out the range is 2 to 4, height 2; counting it
    // would give 0 and 4.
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
    // Five trials fit within the eight points of one view, so there is nothing to scroll to.
    EXPECT_EQ(m.NumPoints(), 5);
    EXPECT_EQ(m.NumSets(), 1);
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
    // The cancelled run comes first, while the recorder is still empty, so any document begun
    // would show.
    EXPECT_EQ(printer_.DocumentsBegun(), 0);
    EXPECT_EQ(f.ResGraph->Model().DrawRequest, kChartDraw);

    OnModal<U01PrintSetup>([](U01PrintSetup& s) {
        s.OptVPos[0]->click();  // top
        s.CmdAccept->click();
    });
    f.CmdPrint->click();
    // Stops the test here if no chart was printed, since the next line reads the first entry.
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
    EXPECT_EQ(printer_.DocumentsEnded(), 1);
    EXPECT_EQ(f.ResGraph->Model().DrawRequest, kChartBeforePrint);
}

}  // namespace
}  // namespace kv::test
