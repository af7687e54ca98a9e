// The main-effect graphs and the interaction screens as the main-effects screen leads to them: the points
// drawn are the level averages the screen lists, the graphs step through and print exactly the analysed
// columns, and the automatic test's list, plot and severity graph agree with one another.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <set>

#include "analysis/analysis_screen_fixture.h"
#include "analysis/contribution_graphs.h"
#include "analysis/interaction_severity.h"
#include "analysis/level_averages.h"
#include "analysis/main_effect_graphs.h"
#include "analysis/optimum.h"
#include "analysis/screens/CA00QualChar.h"
#include "analysis/screens/CA01AnovaScreen.h"
#include "analysis/screens/CA02AnovaBarPieGraph.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/ME01MEGraph.h"
#include "analysis/screens/ME01MultMe.h"
#include "analysis/screens/ME05AutoInter.h"
#include "analysis/screens/ME05InterPlot.h"
#include "analysis/screens/ME05SeverGraph.h"
#include "analysis/screens/OP00OptStack.h"
#include "analysis/screens/OP00Optimum.h"
#include "core/app_state.h"
#include "core/sample_experiments.h"
#include "core/screens/M00AllMsg.h"
#include "core/screens/U01PrintSetup.h"
#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/qt_printer_surface.h"
#include "results/screens/RE01Resgrid.h"

namespace kv {
namespace {

// Fixture that walks the analysis forms as a user would and captures print output in a recording
// printer. Answers to dialogs are queued with OnModal and Boxes().Expect before the click that
// opens them, because that click runs the whole dialog. Checks placed after the click therefore
// see the state once the dialog has closed.
class AnalysisGraphs : public test::AnalysisScreenTest {
  protected:
    void SetUp() override {
        AnalysisScreenTest::SetUp();
        ProgramPrinter();  // installed once; the recording printer takes its place
        oldPrinter_ = SetPrinter(&printer_);
        oldSetup_ = U01PrintSetup::SetPrinterForTests(&printer_);
        // Fills the shared interaction table so that the interaction of columns i and j lies in
        // column i XOR j: 1 and 2 give 3, which is why column 3 counts as an interaction column in
        // the tests below. The diagonal gives 0, and 63 is the largest result, so the cast loses
        // nothing.
        for (int i = 1; i <= 63; ++i)
            for (int j = 1; j <= 63; ++j) App.InteractionTable64(i, j) = static_cast<uint8_t>(i ^ j);
        // Opt is shared between tests, so it is reset here to keep one test's optimum from showing
        // up in the next.
        Opt = OptimumState();
    }
    void TearDown() override {
        // Both places that were pointed at printer_ get their former surface back here, since
        // printer_ is destroyed with the fixture and must not stay reachable from them.
        U01PrintSetup::SetPrinterForTests(oldSetup_);
        SetPrinter(oldPrinter_);
        AnalysisScreenTest::TearDown();
    }

    // Analysis > S/N Analysis, bigger is better, through the results grid to the main effects.
    ME00MainEffectScreen& RunToMainEffects() {
        // Each step that leads to another form is followed by CaseForms before that form is
        // fetched, so a new step in this chain needs its own call.
        StartSNAnalysis();
        CaseForms();
        CA00QualChar& qc = Forms::Get<CA00QualChar>();
        qc.OptBigger->click();
        qc.CmdOk->click();
        CaseForms();
        Forms::Get<RE01Resgrid>().CmdOk->click();
        CaseForms();
        return Forms::Get<ME00MainEffectScreen>();
    }

    // Only queues the answer; nothing is accepted until a print opens the setup dialog. Call it
    // once for each graph that will really print, before the print click, and leave it out for a
    // graph whose confirmation is declined.
    void AcceptPrintSetup() {
        OnModal<U01PrintSetup>([](U01PrintSetup& s) { s.CmdAccept->click(); });
    }

    RecordingSurface printer_;
    Surface* oldPrinter_ = nullptr;
    Surface* oldSetup_ = nullptr;
};

TEST_F(AnalysisGraphs, SampleExperimentsMainEffectsAreDrawnAtTheListedAveragesColumnByColumn) {
    for (const SampleExperiment& s : SampleExperiments())
        if (s.fileName == "Piston.kvw") s.build(Rec);
    ME00MainEffectScreen& me = RunToMainEffects();
    ASSERT_GT(me.ListedCount(), 1);
    // The order of this list is also the row order of the level grid, so a column's position in it
    // serves as the grid row below.
    const std::vector<int16_t> listed = ListedColumns(Rec, Ana);

    std::vector<int> visited;
    OnModal<ME01MEGraph>([&](ME01MEGraph& g) {
        // Computed once, outside the loop, so that every graph is held to the same bottom and top
        // rather than to a range of its own.
        const auto [bottom, top] = MainEffectAxis(Ana);
        // Runs one pass more than there are columns, so the last pass sees the step from the last
        // column back to the first. With three listed columns it records four visits.
        for (size_t k = 0; k <= listed.size(); ++k) {
            const int c = g.GraphColumn();
            visited.push_back(c);
            const ChartModel& m = g.LineGraph->Model();
            const int row = static_cast<int>(std::find(listed.begin(), listed.end(), c) - listed.begin());
            // Each point is the level average the main-effects screen lists (there cut to three decimals).
            for (int l = 1; l <= m.NumPoints(); ++l) {
                EXPECT_FALSE(m.PointLeftOut(l));
                // The text from Str starts with a blank in place of a plus sign, while the grid
                // cell has no leading blank but ends with one. For 1.5 both sides become " 1.5 ".
                // The comparison is on the rounded value; the next check wants the chart to hold
                // the unrounded average exactly.
                EXPECT_EQ(kv::Str(Round3(m.Value(1, l))) + " ",
                          " " + me.LevelGrid->TextMatrix(row, l - 1).toStdString())
                    << "column " << c << " level " << l;
                EXPECT_EQ(m.Value(1, l), Rec.LevelAverage(c, l));
            }
            // One value axis for every column.
            EXPECT_EQ(*m.AxisBottom, bottom);
            EXPECT_EQ(*m.AxisTop, top);
            EXPECT_EQ(m.Title, "Average Effects of " + TrimStr(Rec.FactorName(c)));
            EXPECT_EQ(g.ColNumLabel->text().toStdString(), "Column (" + std::to_string(c) + ")");
            // Stepping comes after the checks, so the column recorded in this pass is the one that
            // was examined.
            g.CmdUp->click();
        }
        g.CmdMERet->click();
    });
    me.CmdPlot->click();
    ASSERT_TRUE(ModalActionsDone());
    // Every analysed column once, in order, then round to the first: never a column without main effects.
    std::vector<int> expected(listed.begin(), listed.end());
    expected.push_back(listed.front());
    EXPECT_EQ(visited, expected);
}

TEST_F(AnalysisGraphs, SingleGraphStepsBackRoundTheStartAndPrintsTheGraphOnDisplayAlone) {
    ME00MainEffectScreen& me = RunToMainEffects();
    // Columns 1 to 6 are listed (the interaction column too); column 7 is unused.
    OnModal<ME01MEGraph>([&](ME01MEGraph& g) {
        EXPECT_EQ(g.GraphColumn(), 1);
        // Stepping down from the first listed column wraps to the last listed one, 6, and not to
        // 7, which the array has but the analysis does not use.
        g.CmdDown->click();
        EXPECT_EQ(g.GraphColumn(), 6);
        Boxes().Expect("Print?", "Print Confirmation", vbYes);
        AcceptPrintSetup();
        g.CmdPrint->click();
        g.CmdMERet->click();
    });
    me.CmdPlot->click();
    ASSERT_EQ(printer_.Charts().size(), 1u);
    const ChartModel& printed = *printer_.Charts()[0].chart;
    EXPECT_EQ(printed.Title, "Average Effects of Coating");
    // Column 6 is the one reached by stepping back, so this shows that the print follows the
    // display and not the column the form opened with.
    EXPECT_EQ(printed.Value(1, 2), Rec.LevelAverage(6, 2));
    // The graph alone: no page frame or footer.
    EXPECT_TRUE(printer_.Texts().empty());
}

TEST_F(AnalysisGraphs, MultiplePlotShowsTheAnalysedColumnsAndPrintsTheReportThenEachGraph) {
    ME00MainEffectScreen& me = RunToMainEffects();
    OnModal<ME01MultMe>([&](ME01MultMe& f) {
        // A failed ASSERT leaves only this lambda, not the test. It is needed here because the
        // loop below indexes six columns and six graphs.
        ASSERT_EQ(f.Columns(), (std::vector<int16_t>{1, 2, 3, 4, 5, 6}));
        EXPECT_FALSE(f.Command1->isEnabled());
        EXPECT_FALSE(f.Command2->isEnabled());
        for (int i = 0; i < 6; ++i) {
            const int c = f.Columns()[i];
            const ChartModel& m = f.Graph1[i]->Model();
            EXPECT_EQ(m.Value(1, 2), Rec.LevelAverage(c, 2));
            // Row 0 of the grid holds the factor names and column 0 is not a factor, so graph i
            // belongs to grid column i + 1 and level 2 to row 2.
            EXPECT_EQ(f.Grid1->TextMatrix(2, i + 1).toStdString(), LevelValueText(Rec, Ana, c, 2));
            EXPECT_EQ(f.Grid1->TextMatrix(0, i + 1).toStdString(), Rec.FactorName(c));
        }
        EXPECT_TRUE(f.Graph1[5]->isVisibleTo(&f));
        // The report, then six graphs; the third is declined.
        Boxes().Expect("Print?", "Print Confirmation", vbYes);
        // Seven confirmations are queued in all, one for the report and six for the graphs. The
        // report gets no print setup answer, and neither does the graph at k = 2, which is column
        // 3. That leaves one report and five graphs, the six documents counted below.
        for (int k = 0; k < 6; ++k) {
            Boxes().Expect("Print?", "Print Confirmation", k == 2 ? vbNo : vbYes);
            if (k != 2) AcceptPrintSetup();
        }
        f.Command5->click();
        f.Command3->click();
    });
    me.cmdMultME->click();
    ASSERT_TRUE(ModalActionsDone());
    // The report is the first document, then one document per graph.
    ASSERT_EQ(printer_.DocumentsBegun(), 6);
    EXPECT_TRUE(printer_.Charts(0, 1).empty());
    std::vector<std::string> titles;
    for (int d = 2; d <= printer_.DocumentsBegun(); ++d)
        for (const PrintRecord& c : printer_.Charts(0, d)) titles.push_back(c.chart->Title);
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Average Effects of Ring Material", "Average Effects of Bore Honing",
                                        "Average Effects of Oil Grade", "Average Effects of Ring Tension",
                                        "Average Effects of Coating"}));
    EXPECT_FALSE(Forms::IsLoaded<ME01MEGraph>());
}

TEST_F(AnalysisGraphs, AutomaticTestListsPlotsAndGraphsThePairsInOneOrder) {
    ME00MainEffectScreen& me = RunToMainEffects();
    // The two dialogs are queued in the order they open: the message whose No button reads "Auto"
    // comes first and leads to the automatic test's list.
    OnModal<M00AllMsg>([](M00AllMsg& m) {
        EXPECT_EQ(m.CmdNo->text(), "Auto");
        m.CmdNo->click();
    });
    OnModal<ME05AutoInter>([&](ME05AutoInter& f) {
        // Columns 1, 2, 4, 5 and 6 are valid: ten pairs.
        ASSERT_EQ(Inter.NumInterPairs, 10);
        EXPECT_EQ(f.NumLabel->text(), "10");
        EXPECT_EQ(f.IntFactGrid->Rows(), 10);
        // Equal neighbours are allowed; the pairs only must not rise in severity. SeverityIndex
        // counts from 1 while grid rows count from 0, so entry 1 is compared with row 0 next.
        for (int k = 2; k <= 10; ++k) EXPECT_GE(Inter.SeverityIndex(k - 1), Inter.SeverityIndex(k));
        EXPECT_EQ(f.SevGrid->TextMatrix(0, 0).toStdString(), TrimVar(Inter.SeverityIndex(1)) + " ");
        const std::string topPair = f.IntFactGrid->TextMatrix(0, 0).toStdString();
        // Queued from inside the list's own handler, because the plot opens on top of the list
        // while that is still showing.
        OnModal<ME05InterPlot>([&](ME05InterPlot& p) {
            // The plot of row 0 shows the SI listed there.
            EXPECT_EQ(p.SeverityLabel->text().toStdString(), kv::Str(Inter.SeverityIndex(1)) + "%");
            const ChartModel& m = p.IntPlot->Model();
            EXPECT_EQ(m.NumSets(), 2);
            EXPECT_EQ(m.NumPoints(), 2);
            // The indices are swapped between the two: a chart set is a level of Y and a point is
            // a level of X, whereas the cells take X first. Set 2, point 1 is therefore cell (1,
            // 2).
            EXPECT_EQ(m.Value(2, 1), Inter.InteractionCells(1, 2));
            // rfind with start 0 can match only at the very beginning, so this is a prefix test.
            EXPECT_EQ(m.Legend(1).rfind("Y: ", 0), 0u);
            EXPECT_FALSE(p.Picture1->isVisibleTo(&p));
            p.Label10_Click();
            EXPECT_TRUE(p.Picture1->isVisibleTo(&p));
            // Indices count from 0, so [2][0] asks for a third level, which a plot of two by two
            // levels does not have.
            EXPECT_FALSE(p.ValueLabels[2][0]->isEnabled());
            p.Command1_Click();
            EXPECT_TRUE(p.Frame1->isVisibleTo(&p));
            p.CmdOk->click();
        });
        f.IntFactGrid_DblClick(0);
        // The flag still reads -1 with the plot closed again, as the list is open; it is expected
        // back at 0 only after the list has closed.
        EXPECT_EQ(Inter.AutoInterPlotOpen, -1);
        OnModal<ME05SeverGraph>([&](ME05SeverGraph& g) {
            // This reference is kept across the paging clicks below and read again afterwards, so
            // the test relies on the graph updating its model in place.
            const ChartModel& m = g.SIGraph->Model();
            EXPECT_EQ(m.NumPoints(), 5);
            EXPECT_EQ(m.Value(1, 1), Inter.SeverityIndex(1));
            EXPECT_EQ(m.PointLabel(5), "5");
            EXPECT_FALSE(g.CmdIncDown->isEnabled());
            EXPECT_FALSE(g.CmdDown->isEnabled());
            EXPECT_TRUE(g.CmdIncUp->isEnabled());  // 0 is below 10 - 9
            EXPECT_TRUE(g.CmdUp->isEnabled());
            // Each click moves the window by one entry, so five clicks bring First from 0 to 5.
            // Slot p shows entry First + p: slot 1 is entry 6 and slot 5 is entry 10, the last,
            // which is why CmdUp is then disabled.
            for (int k = 0; k < 5; ++k) g.CmdUp->click();
            // Slots 6 to 10, the last full page; slot 6 keeps the style of the sixth entry.
            EXPECT_EQ(g.Paging().First, 5);
            EXPECT_EQ(m.PointLabel(1), "6");
            EXPECT_EQ(m.SetColourCode(1), 25);
            EXPECT_FALSE(g.CmdUp->isEnabled());
            g.CmdReturn->click();
        });
        f.CmdSIGraph->click();
        f.CmdOK->click();
        (void)topPair;
    });
    me.CmdInter->click();
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_EQ(Inter.AutoInterPlotOpen, 0);
    EXPECT_EQ(Inter.InterColumn1, 0);
}

TEST_F(AnalysisGraphs, ManualPickPlotsThePairAndRefusesInteractionColumnsAndRepeats) {
    ME00MainEffectScreen& me = RunToMainEffects();
    // Row 2 is column 3, an interaction column.
    Boxes().Expect("You cannot pick a column that already is an interaction.", "Notice!", vbOK);
    // Emits the table's signal directly in place of a mouse double click. Rows count from 0, so
    // row 2 is column 3.
    me.FactorGrid->table()->cellDoubleClicked(2, 0);
    EXPECT_EQ(Inter.InterColumn1, 0);
    me.FactorGrid->table()->cellDoubleClicked(0, 0);
    EXPECT_EQ(Inter.InterColumn1, 1);
    Boxes().Expect("This factor has already been selected!", "Warning!", vbOK);
    // The repeat is refused but the first pick stays in force: the next double click, on row 3,
    // completes the pair of columns 1 and 4.
    me.FactorGrid->table()->cellDoubleClicked(0, 0);
    OnModal<ME05InterPlot>([](ME05InterPlot& p) {
        EXPECT_EQ(p.XFactLabel->text(), "X: Ring Material");
        EXPECT_EQ(p.YFactLabel->text(), "Y: Oil Grade");
        EXPECT_EQ(p.IntPlot->Model().Title, "Interaction Between Ring Material and Oil Grade");
        p.CmdOk->click();
    });
    me.FactorGrid->table()->cellDoubleClicked(3, 0);
    EXPECT_TRUE(ModalActionsDone());
    // Once the plot has closed, no column is held as the first pick and row 0 reads as a plain
    // entry, so a new pair can be started.
    EXPECT_EQ(Inter.InterColumn1, 0);
    EXPECT_EQ(me.FactorGrid->TextMatrix(0, 0).toStdString(), " 1  Ring Material");
}

TEST_F(AnalysisGraphs, AnovaBarAndPieDrawTheUnpooledPercentsAndTheError) {
    RunToMainEffects().CmdAnova->click();
    CaseForms();
    CA01AnovaScreen& anova = Forms::Get<CA01AnovaScreen>();
    ASSERT_TRUE(anova.CmdBar->isEnabled());
    const std::vector<AnovaGraphItem> items = AnovaGraphItems(Rec);
    ASSERT_FALSE(items.empty());
    OnModal<CA02AnovaBarPieGraph>([&](CA02AnovaBarPieGraph& g) {
        const ChartModel& m = g.BarGraph->Model();
        // The bar graph shows at most five factors and then always the error: seven items give 6
        // points, three give 4.
        const int shown = std::min<int>(static_cast<int>(items.size()), 5);
        ASSERT_EQ(m.NumPoints(), shown + 1);
        EXPECT_EQ(m.Value(1, 1), items[0].Value);
        EXPECT_EQ(m.PointLabel(shown + 1), "Error");
        EXPECT_EQ(m.Value(1, shown + 1), Ana.ErrorPercent);
        for (int p = 2; p <= shown; ++p) EXPECT_GE(m.Value(1, p - 1), m.Value(1, p));
        g.CmdReturn->click();
    });
    anova.CmdBar->click();
    OnModal<CA02AnovaBarPieGraph>([&](CA02AnovaBarPieGraph& g) {
        const ChartModel& m = g.BarGraph->Model();
        EXPECT_EQ(m.Kind(), ChartKind::Pie);
        // The pie has no limit of five and gets an error slice only when the error is positive.
        // Seven items give 8 slices with an error of 3 percent and 7 with an error of 0.
        EXPECT_EQ(m.NumPoints(), static_cast<int>(items.size()) + (Ana.ErrorPercent > 0 ? 1 : 0));
        EXPECT_FALSE(g.CmdUp->isVisibleTo(&g));
        Boxes().Expect("Print?", "Print Confirmation", vbYes);
        AcceptPrintSetup();
        g.CmdPrint->click();
        g.CmdReturn->click();
    });
    anova.CmdPie->click();
    EXPECT_TRUE(ModalActionsDone());
    EXPECT_FALSE(Forms::IsLoaded<CA02AnovaBarPieGraph>());
    // The same form drew both graphs, but only the pie was printed, so exactly one chart is on
    // record.
    ASSERT_EQ(printer_.Charts().size(), 1u);
    EXPECT_EQ(printer_.Charts()[0].chart->Kind(), ChartKind::Pie);
}

TEST_F(AnalysisGraphs, OptimumGraphStacksTheListedContributionsAndPrintsThem) {
    RunToMainEffects().CmdAnova->click();
    CaseForms();
    Forms::Get<CA01AnovaScreen>().CmdOptimum->click();
    CaseForms();
    OP00Optimum& opt = Forms::Get<OP00Optimum>();
    // The graph needs listed contributions, so both conditions are checked before the dialog is
    // queued and opened.
    ASSERT_TRUE(opt.CmdGraph->isEnabled());
    ASSERT_GT(Opt.OptRowCount, 0);
    OnModal<OP00OptStack>([&](OP00OptStack& g) {
        // The point count checked below follows from the listed rows. Four rows with a positive
        // total give 5 points, the average included; with a total of zero or less they give 6.
        // Nine rows are cut to the limit of 8.
        const ChartModel& m = g.OptGraph->Model();
        EXPECT_EQ(m.Kind(), ChartKind::StackedBar);
        EXPECT_EQ(m.PointLabel(1), "Avg");
        EXPECT_EQ(m.Legend(1), "Grand Average");
        // The bars are the listed factors and the grand average (and a total bar when the total is not
        // positive).
        EXPECT_EQ(m.NumPoints(),
                  std::min(Opt.TotalContribution > 0 ? Opt.OptRowCount + 1 : Opt.OptRowCount + 2, 8));
        Boxes().Expect("Print?", "Print Confirmation", vbYes);
        AcceptPrintSetup();
        g.CmdPrint->click();
        g.CmdReturn->click();
    });
    opt.CmdGraph->click();
    EXPECT_TRUE(ModalActionsDone());
    ASSERT_EQ(printer_.Charts().size(), 1u);
    EXPECT_EQ(printer_.Charts()[0].chart->Title, "Optimum Performance With Major Factor Contributions");
}

}  // namespace
}  // namespace kv
