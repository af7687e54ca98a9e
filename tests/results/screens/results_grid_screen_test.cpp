// The results screen driven as a user drives it: typing with Enter and the arrow keys, accepting, leaving,
// and the view of an analysis.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <cstdlib>
#include <fstream>

#include "analysis/quality_characteristic.h"
#include "analysis/screens/CA00QualChar.h"
#include "analysis/shown_values.h"
#include "analysis/trial_values.h"
#include "core/experiment_file.h"
#include "core/screens/shared_state.h"
#include "core/screens/startup.h"
#include "platform/basic/conversions.h"
#include "platform/ini/profile.h"
#include "platform/qt/controls.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/refused_key.h"
#include "results/results_screen_fixture.h"
#include "support/sample_screens.h"

namespace kv {
namespace {

using ResultsGrid = test::ResultsScreenTest;

// Three results for each of the eight trials, as typed.
const char* const kTyped[8][3] = {
    {"24.6", "25.9", "23.8"}, {"21.3", "22", "20.75"},    {"-1.5", "0.5", ".25"},  {"16.2", "17.1", "15.8"},
    {"20.4", "21.6", "19.9"}, {"18.7", "17.6", "18.125"}, {"1 5", "15.6", "14.2"}, {"12.8", "13.5", "1200"}};

TEST_F(ResultsGrid, ResultsTypedWithEnterAreStoredAndSurviveSavingAndReopening) {
    StartNewEntry();
    Rec.WhichForm = ScreenCode::RE01Resgrid;
    CaseForms();  // the navigation loop's dispatch of the results grid's code
    RE01Resgrid& g = Forms::Get<RE01Resgrid>();
    ASSERT_TRUE(g.isVisible());
    ASSERT_EQ(g.MainGrid->Rows(), 8);
    ASSERT_EQ(g.MainGrid->Cols(), 120);
    EXPECT_TRUE(g.HScroll1->isVisibleTo(&g));
    EXPECT_EQ(g.HScroll1->maximum(), 114);
    EXPECT_FALSE(g.VScroll1->isVisibleTo(&g)) << "eight trials fit";
    EXPECT_EQ(g.Text1->text(), "");
    EXPECT_EQ(g.Text1->pos(), g.MainGrid->pos()) << "the box starts over the first cell";

    // Down each column with Enter; the last row of a column goes on to the top of the next.
    for (int s = 0; s < 3; ++s)
        for (int t = 0; t < 8; ++t) Type(g, kTyped[t][s]);
    EXPECT_EQ(g.MainGrid->Row(), 0);
    EXPECT_EQ(g.MainGrid->Col(), 3);
    EXPECT_EQ(Cell(g, 2, 2), ".25");

    g.CmdOk->click();
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_FALSE(g.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs) << "the Save As dialog comes next";
    EXPECT_EQ(Rec.SaveOnDialogOk, -1);
    EXPECT_EQ(Rec.SaveExtension, ".KVW");
    ASSERT_EQ(Rec.NumResultsPerTrial, 3);
    for (int t = 1; t <= 8; ++t)
        for (int s = 1; s <= 3; ++s)
            EXPECT_FLOAT_EQ(Rec.ResultData(s, t), static_cast<float>(Val(kTyped[t - 1][s - 1])))
                << t << "," << s;
    EXPECT_FLOAT_EQ(Rec.ResultData(1, 7), 15.0f) << "blanks inside a typed number are skipped";

    const std::string path = HomeDir() + "/RINGS.KVW";
    ASSERT_TRUE(WriteExperimentFile(Rec, path));
    auto back = std::make_unique<ExperimentRecord>();
    back->UseOpenedPath = -1;
    back->OpenedPath = path;
    ASSERT_TRUE(Readkv4(*back, *std::make_unique<ExperimentRecord>()));
    ASSERT_EQ(back->NumResultsPerTrial, 3);
    for (int t = 1; t <= 8; ++t)
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(back->ResultData(s, t), Rec.ResultData(s, t)) << t << "," << s;
}

TEST_F(ResultsGrid, ArrowKeysMoveTheBoxAndCtrlIsNeededSideways) {
    StartNewEntry();
    RE01Resgrid& g = OpenGrid();
    Type(g, "5", Qt::Key_Down);
    EXPECT_EQ(Cell(g, 0, 0), "5");
    EXPECT_EQ(g.MainGrid->Row(), 1);
    QTest::keyClick(g.Text1, Qt::Key_Up);
    EXPECT_EQ(g.MainGrid->Row(), 0);
    EXPECT_EQ(g.Text1->selectedText(), "5") << "the cell's text is selected, so typing replaces it";
    QTest::keyClick(g.Text1, Qt::Key_Up);
    EXPECT_EQ(g.MainGrid->Row(), 0) << "no row above the first";

    QTest::keyClick(g.Text1, Qt::Key_Right);
    EXPECT_EQ(g.MainGrid->Col(), 0) << "a plain arrow moves the caret only";
    Type(g, "7", Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Cell(g, 0, 0), "57");
    EXPECT_EQ(g.MainGrid->Col(), 1);
    QTest::keyClick(g.Text1, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(g.MainGrid->Col(), 0);
    Type(g, "8", Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Cell(g, 0, 0), "8") << "arriving by Ctrl+arrow selects the text too";
    QTest::keyClick(g.Text1, Qt::Key_Up);

    // Down in the last row stays; Ctrl+Right in the last visible column scrolls the grid with its headers.
    for (int i = 0; i < 9; ++i) QTest::keyClick(g.Text1, Qt::Key_Down);
    EXPECT_EQ(g.MainGrid->Row(), 7);
    for (int i = 0; i < 6; ++i) QTest::keyClick(g.Text1, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(g.MainGrid->Col(), 6);
    EXPECT_EQ(g.MainGrid->LeftCol(), 1);
    EXPECT_EQ(g.ColGrid->LeftCol(), 1);
    EXPECT_EQ(g.HScroll1->value(), 1);
}

TEST_F(ResultsGrid, EnterAtTheEndOfAColumnScrollsAndAtTheLastCellReturnsToTheStart) {
    StartNewEntry();
    RE01Resgrid& g = OpenGrid();
    g.MainGrid->SetCol(5);
    g.MainGrid->SetRow(7);
    Type(g, "1");
    EXPECT_EQ(Cell(g, 7, 5), "1");
    EXPECT_EQ(g.MainGrid->Row(), 0);
    EXPECT_EQ(g.MainGrid->Col(), 6);
    EXPECT_EQ(g.MainGrid->LeftCol(), 1);
    EXPECT_EQ(g.HScroll1->value(), 1);
    EXPECT_EQ(g.ColGrid->TextMatrix(0, g.ColGrid->LeftCol()), "Sample# 2");
    // The box stands over column 6, now the sixth visible one.
    EXPECT_EQ(g.Text1->x(), g.MainGrid->x() + 5 * DisplayGrid::TwipsToPx(kResultColTwips));
    EXPECT_EQ(g.Text1->y(), g.MainGrid->y());

    g.HScroll1->setValue(114);
    g.MainGrid->SetCol(119);
    g.MainGrid->SetRow(7);
    Type(g, "9");
    EXPECT_EQ(Cell(g, 7, 119), "9");
    EXPECT_EQ(g.MainGrid->Row(), 0);
    EXPECT_EQ(g.MainGrid->Col(), 0);
    EXPECT_EQ(g.MainGrid->LeftCol(), 0);
    EXPECT_EQ(g.HScroll1->value(), 0);
}

TEST_F(ResultsGrid, EnterBelowTheLastVisibleRowScrollsTheRowsTogether) {
    Rec.NumTrials = 9;
    StartNewEntry();
    RE01Resgrid& g = OpenGrid();
    ASSERT_TRUE(g.VScroll1->isVisibleTo(&g));
    EXPECT_EQ(g.VScroll1->maximum(), 1);
    for (int t = 0; t < 8; ++t) Type(g, std::to_string(t + 1));
    EXPECT_EQ(g.MainGrid->Row(), 8);
    EXPECT_EQ(g.MainGrid->TopRow(), 1);
    EXPECT_EQ(g.RowGrid->TopRow(), 1) << "the trial headers scroll with the results";
    EXPECT_EQ(g.VScroll1->value(), 1);
    EXPECT_EQ(g.Text1->y(), g.MainGrid->y() + 7 * DisplayGrid::TwipsToPx(kResultRowTwips));
    Type(g, "9");
    EXPECT_EQ(Cell(g, 8, 0), "9");
    EXPECT_EQ(g.MainGrid->Row(), 0);
    EXPECT_EQ(g.MainGrid->Col(), 1);
    EXPECT_EQ(g.RowGrid->TopRow(), 0);
    EXPECT_EQ(g.VScroll1->value(), 0);

    // Moving the scroll bar takes the current cell along, keeping its place in the window.
    g.VScroll1->setValue(1);
    EXPECT_EQ(g.MainGrid->Row(), 1);
    EXPECT_EQ(g.Text1->y(), g.MainGrid->y());
}

TEST_F(ResultsGrid, TypingIsFilteredSilently) {
    StartNewEntry();
    RE01Resgrid& g = OpenGrid();
    Type(g, "12a.5.3x", 0);
    EXPECT_EQ(g.Text1->text(), "12.53") << "letters and a second point are dropped";
    g.Text1->clear();
    Type(g, "-1234567890", 0);
    EXPECT_EQ(g.Text1->text(), "-1234567890") << "every key is taken: OK judges the whole";
    QTest::keyClick(g.Text1, Qt::Key_Backspace);
    EXPECT_EQ(g.Text1->text(), "-123456789");
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(ResultsGrid, OkRefusesAnEmptyGridAndAStartedColumnWithAGap) {
    StartNewEntry();
    Rec.WhichForm = ScreenCode::RE01Resgrid;
    RE01Resgrid& g = OpenGrid();
    Boxes().Expect(kNoResultsText, "Warning!", vbOK);
    g.CmdOk->click();
    EXPECT_TRUE(g.IsLoaded());
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(Rec.NumResultsPerTrial, 3) << "nothing stored, the count left as it was";
    EXPECT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid);

    // Columns 1 and 3 complete, column 2 empty: every column up to the last started one is required.
    // (The edit box waits in column 2.)
    g.MainGrid->SetCol(1);
    for (int t = 0; t < 8; ++t) {
        g.MainGrid->SetTextMatrix(t, 0, "4");
        g.MainGrid->SetTextMatrix(t, 2, "6");
    }
    Boxes().Expect(kMissingResultsText, "Warning!", vbCancel);
    g.CmdOk->click();
    EXPECT_TRUE(g.IsLoaded());
    EXPECT_EQ(Rec.NumResultsPerTrial, 3);
    EXPECT_EQ(Rec.ResultData(1, 1), 0.0f);
    EXPECT_EQ(Rec.GridUpdating, 0) << "the grid takes clicks again";

    // The box still moves as usual; filling the gap lets OK through.
    g.MainGrid->SetRow(5);
    g.MainGrid->SetRow(0);
    EXPECT_EQ(g.Text1->y(), g.MainGrid->y());
    for (int t = 0; t < 8; ++t) Type(g, "5");
    g.CmdOk->click();
    EXPECT_FALSE(g.IsLoaded());
    EXPECT_EQ(Rec.NumResultsPerTrial, 3);
    EXPECT_EQ(Rec.ResultData(2, 8), 5.0f);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs);
}

enum class Start { EnterResults, EnterResultsNothingKept, EditResults };
struct LeaveCase {
    const char* name;
    bool byCancel;  // else by the window's close box
    Start start;
    int16_t countAfter;
    bool resultsBack;  // the results as they were before entry began
};
class LeavingEntry : public test::ResultsScreenTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingEntry, StoresNothingAndLeavesTheCountAsTheResultsAre) {
    const LeaveCase& c = GetParam();
    const float first = Rec.ResultData(1, 1), last = Rec.ResultData(3, 8);
    if (c.start == Start::EditResults) StartEdit();
    if (c.start == Start::EnterResults) StartNewEntry();
    if (c.start == Start::EnterResultsNothingKept) {
        StartNewEntry();
        ForgetWorkBeforeErase();
    }
    const float before = c.resultsBack ? first : Rec.ResultData(1, 1);
    Rec.WhichForm = ScreenCode::RE01Resgrid;
    RE01Resgrid& g = OpenGrid();
    Type(g, "99");
    // The close box asks, a slip; Cancel is the user's choice and does not.
    if (!c.byCancel) Boxes().Expect(kDropChangesText, kDropChangesCaption, vbYes);
    if (c.byCancel)
        g.CmdCancel->click();
    else
        g.close();
    Boxes().Verify();
    EXPECT_FALSE(g.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_EQ(Rec.NumResultsPerTrial, c.countAfter);
    EXPECT_EQ(Rec.ResultData(1, 1), before);
    if (c.resultsBack) {
        EXPECT_EQ(Rec.ResultData(3, 8), last);
    }
    EXPECT_FALSE(HoldsWorkBeforeErase());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingEntry,
    ::testing::Values(
        // Enter Results erased the results for this screen: leaving it without new ones puts them back.
        LeaveCase{"CancelAfterEnterResults", true, Start::EnterResults, 3, true},
        LeaveCase{"CloseBoxAfterEnterResults", false, Start::EnterResults, 3, true},
        LeaveCase{"CancelAfterEditResults", true, Start::EditResults, 3, true},
        LeaveCase{"CloseBoxAfterEditResults", false, Start::EditResults, 3, true},
        // Nothing kept to put back: no count over erased values.
        LeaveCase{"CancelAfterEntryWithNothingKept", true, Start::EnterResultsNothingKept, 0, false}),
    [](const auto& tp) { return std::string(tp.param.name); });

// Entry shows the stored results whole even with Math Rounding on: OK cuts what it stores, and says so.
TEST_F(ResultsGrid, EditShowsTheStoredResultsWholeWhenRoundingIsOn) {
    StartEdit();
    Rec.ResultData(1, 1) = 12.3456f;
    Rec.ResultData(2, 1) = -1.2345f;
    App.MathRounding = -1;
    RE01Resgrid& g = OpenGrid();
    EXPECT_EQ(Cell(g, 0, 0), "12.3456");
    EXPECT_EQ(Cell(g, 0, 1), "-1.2345");
    EXPECT_EQ(Cell(g, 1, 2), "20.7");
    EXPECT_EQ(Cell(g, 0, 3), "") << "columns past the results stay empty";
    EXPECT_EQ(g.Text1->text(), "12.3456");
    EXPECT_FALSE(g.ReduceGrid->isVisibleTo(&g));
    EXPECT_TRUE(g.CmdPrint->isEnabled());
}

struct ViewCase {
    const char* name;
    int16_t standard;
    int16_t stdDev;
    uint8_t dataType;
    uint8_t qc;
    float target;
    const char* dataLabel;
    const char* qcLabel;
    const char* heading;
    bool grandCaption;
};
class ViewMode : public test::ResultsScreenTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ViewMode, ShowsWhatTheAnalysisWorkedOnAndEachTrialsValue) {
    const ViewCase& c = GetParam();
    App.MathRounding = -1;
    Rec.StandardAnalysis = c.standard;
    Rec.StdDevAnalysis = c.stdDev;
    Rec.DataType = c.dataType;
    BeginTrialValues(Rec, Ana);
    ASSERT_TRUE(ComputeTrialValues(Rec, Ana, c.qc, c.target).ok);
    ExperimentRecord entered = Rec;
    Rec.WhichForm = ScreenCode::RE01Resgrid;

    RE01Resgrid& g = OpenGrid();
    EXPECT_EQ(g.DataLabel->text().toStdString(), c.dataLabel);
    EXPECT_EQ(g.QCLabel->text().toStdString(), c.qcLabel);
    EXPECT_EQ(g.Label1->text().toStdString(), c.heading);
    EXPECT_EQ(g.Label3->isVisibleTo(&g), c.grandCaption);
    // The grand average and its caption stand clear of the scroll bar and of the line on all results.
    for (QWidget* w : {static_cast<QWidget*>(g.Label3), static_cast<QWidget*>(g.LabelGrand)})
        for (QWidget* other : {static_cast<QWidget*>(g.HScroll1), static_cast<QWidget*>(g.lblAvgStDev)})
            EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                << w->objectName().toStdString() << " on " << other->objectName().toStdString();
    EXPECT_LE(g.Label3->sizeHint().width(), g.Label3->width());
    EXPECT_LE(g.Label3->geometry().right(), g.LabelGrand->geometry().left());
    EXPECT_TRUE(g.ReduceGrid->isVisibleTo(&g));
    EXPECT_FALSE(g.Text1->isVisibleTo(&g));
    EXPECT_TRUE(g.MainGrid->isEnabled()) << "the view's grid takes the arrows, which move the cell framed";
    EXPECT_TRUE(g.MainGrid->table()->selectedItems().isEmpty()) << "no result looks picked";
    EXPECT_TRUE(g.ReduceGrid->table()->selectedItems().isEmpty()) << "no trial's value looks picked";
    EXPECT_FALSE(g.CmdTest->isVisibleTo(&g));
    EXPECT_FALSE(g.CmdResCol->isVisibleTo(&g));
    EXPECT_TRUE(g.HScroll1->isVisibleTo(&g));
    EXPECT_FALSE(g.HScroll1->isEnabled()) << "three results per trial";
    EXPECT_EQ(g.ReduceGrid->TopRow(), 0) << "the first trial's value in view";
    for (int t = 1; t <= 8; ++t) {
        EXPECT_EQ(g.ReduceGrid->TextMatrix(t - 1, 0).toStdString(), GridForm(Round3(Rec.TrialValue(t)))) << t;
        for (int s = 1; s <= 3; ++s)
            // The result less the target of a standard nominal analysis, on their decimals.
            EXPECT_EQ(Cell(g, t - 1, s - 1),
                      GridForm(Round3(static_cast<float>(DifferenceOfDecimals(
                          DecimalOfSingle(Rec.ResultData(s, t)), c.standard && c.qc == 1 ? c.target : 0.0)))))
                << t << "," << s;
    }
    // Written as the cells beside it are, with a zero before the point of a figure below 1.
    EXPECT_EQ(g.LabelGrand->text().toStdString(), ShownGrandAverageText(Rec, Ana, Rec.NumTrials, true));
    EXPECT_NE(g.LabelGrand->text().front(), '.');
    if (c.standard && c.qc == 1) {
        EXPECT_EQ(Cell(g, 0, 0), "4.6") << "24.6 less the target of 20";
    }

    g.CmdOk->click();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::ME00MainEffectScreen) << "on to the main effects";
    EXPECT_TRUE(g.IsLoaded());
    EXPECT_FALSE(g.isVisible());
    g.Unload();
    for (int t = 1; t <= 8; ++t)
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(Rec.ResultData(s, t), entered.ResultData(s, t)) << "as entered";
    EXPECT_EQ(Rec.NumResultsPerTrial, 3);
}

INSTANTIATE_TEST_SUITE_P(Analyses, ViewMode,
                         ::testing::Values(ViewCase{"SignalToNoiseSmaller", 0, 0, 2, 2, 0, " S/N Ratio",
                                                    " Smaller is Better", "S/N Ratio", false},
                                           ViewCase{"AveragesNominal", -1, 0, 1, 1, 20, " Average Values",
                                                    " Nominal is the Best", " Averages", true},
                                           ViewCase{"StandardDeviationsBigger", -1, 1, 12, 3, 0,
                                                    " StDev. Values", " Bigger is Better", " Std.Dev.",
                                                    true}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The per-trial values and their grand average are the analysis's, with Math Rounding on and off: an L8 of
// two results a trial, 1000000 + {1,2 | 4,3 | 6,9 | 8,7 | 2,3 | 9,8 | 5,6 | 3,4}, averages 1000001.5 ...
// where the singles of the record read 1000002, 1000004, 1000008, 1000008; shifted to 3000000 + the same, a
// grand average of 3000005 and trial values 3000001.5 ...; and in the billions, pairs of 1234567000 and
// 1234568000, every result and every average is drawn with all its digits: no cell reads "1.2345E+09".
TEST_F(ResultsGrid, ViewShowsTheAnalysissValuesWithEveryDigit) {
    const int y[8][2] = {{1, 2}, {4, 3}, {6, 9}, {8, 7}, {2, 3}, {9, 8}, {5, 6}, {3, 4}};
    const struct {
        double base, unit;
        const char* grand;
    } scales[] = {{1000000, 1, "1000005"}, {3000000, 1, "3000005"}, {1234567000, 1000, "1234572000"}};
    for (const auto& sc : scales)
        for (int16_t rounding : {-1, 0}) {
            App.MathRounding = rounding;
            Rec.NumResultsPerTrial = 2;
            std::vector<std::string> expected;
            for (int t = 1; t <= 8; ++t) {
                for (int s = 1; s <= 2; ++s)
                    Rec.ResultData(s, t) = static_cast<float>(sc.base + sc.unit * y[t - 1][s - 1]);
                expected.push_back(CStr(sc.base + sc.unit * (y[t - 1][0] + y[t - 1][1]) / 2.0));
            }
            Rec.StandardAnalysis = -1;
            Rec.StdDevAnalysis = 0;
            Rec.DataType = 1;
            BeginTrialValues(Rec, Ana);
            ASSERT_TRUE(ComputeTrialValues(Rec, Ana, 2, 0).ok);
            RE01Resgrid& g = OpenGrid();
            const std::string row = CStr(sc.base) + (rounding != 0 ? " cut" : " uncut");
            EXPECT_EQ(g.LabelGrand->text().toStdString(), sc.grand) << row;
            for (int t = 1; t <= 8; ++t) {
                EXPECT_EQ(g.ReduceGrid->TextMatrix(t - 1, 0).toStdString(), expected[t - 1])
                    << row << " " << t;
                EXPECT_EQ(g.ReduceGrid->CellOption(t - 1, 0).text, g.ReduceGrid->TextMatrix(t - 1, 0)) << row;
                for (int s = 0; s < 2; ++s)
                    EXPECT_EQ(g.MainGrid->CellOption(t - 1, s).text, g.MainGrid->TextMatrix(t - 1, s))
                        << row << " drawn whole";
            }
            g.Unload();
        }
}

// The piston rings' wear less a far target, as the analysis took it: on the decimals exactly, every cell and
// trial value written as the analysis writes its figures, never as a single's seven digits (24.6 less
// 3000000 is -2999975.4, where a single reads -2999975). Trial 1 averages 24.7666..., less the target
// -2999975.2333..., cut to -2999975.234, or to the fifteen digits it has; 3000000001.5 is kept as 3E+09.
TEST_F(ResultsGrid, ViewShowsDeviationsFromAFarTargetExactly) {
    const struct {
        float target;
        int16_t rounding;
        const char *cell, *lastCell, *value;
    } cases[] = {
        {3000000, -1, "-2999975.4", "-2999987.9", "-2999975.234"},
        {3000000, 0, "-2999975.4", "-2999987.9", "-2999975.23333334"},
        {3000000001.5f, -1, "-2999999975.4", "-2999999987.9", "-2999999975.234"},
        {3000000001.5f, 0, "-2999999975.4", "-2999999987.9", "-2999999975.23334"},
    };
    for (const auto& c : cases) {
        const std::string row = CStrSingle(c.target) + (c.rounding != 0 ? " cut" : " uncut");
        App.MathRounding = c.rounding;
        Rec.StandardAnalysis = -1;
        Rec.StdDevAnalysis = 0;
        Rec.DataType = 1;
        BeginTrialValues(Rec, Ana);
        ASSERT_TRUE(ComputeTrialValues(Rec, Ana, 1, c.target).ok);
        Rec.WhichForm = ScreenCode::RE01Resgrid;
        RE01Resgrid& g = OpenGrid();
        EXPECT_EQ(Cell(g, 0, 0), c.cell) << row;
        EXPECT_EQ(Cell(g, 7, 2), c.lastCell) << row << ": 12.1 less the target";
        EXPECT_EQ(g.ReduceGrid->TextMatrix(0, 0).toStdString(), c.value) << row;
        EXPECT_EQ(g.MainGrid->CellOption(0, 0).text, g.MainGrid->TextMatrix(0, 0)) << row << " drawn whole";
        g.Unload();
    }
}

TEST_F(ResultsGrid, ClosingTheViewGoesBackToTheQualityCharacteristic) {
    BeginTrialValues(Rec, Ana);
    ASSERT_TRUE(ComputeTrialValues(Rec, Ana, 2).ok);
    Rec.WhichForm = ScreenCode::RE01Resgrid;
    RE01Resgrid& g = OpenGrid();
    g.close();
    EXPECT_FALSE(g.IsLoaded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::CA00QualChar);
}

TEST_F(ResultsGrid, TheViewsAdviceReadsLineByLineBesideTheButtons) {
    BeginTrialValues(Rec, Ana);
    ASSERT_TRUE(ComputeTrialValues(Rec, Ana, 2).ok);
    Rec.WhichForm = ScreenCode::RE01Resgrid;
    RE01Resgrid& g = OpenGrid();
    QCoreApplication::processEvents();
    ASSERT_TRUE(g.Text2->isVisibleTo(&g));
    // Each line of the advice fits the box beside its scroll bar, so none breaks in the middle.
    const QFontMetrics fm(g.Text2->font());
    const int room =
        g.Text2->viewport()->width() - 2 * static_cast<int>(g.Text2->document()->documentMargin());
    for (const QString& line : g.Text2->toPlainText().split('\n'))
        EXPECT_LE(fm.horizontalAdvance(line.trimmed()), room) << line.toStdString();
    EXPECT_LE(g.Text2->geometry().right(), g.width()) << "the box stays inside the window";
}

TEST_F(ResultsGrid, HelpOpensTheTopicOfTheMode) {
    std::ofstream(ProgramConfigDir() + "/" + kIniFileName)
        << "[Paths]\r\nDataPath=" << std::getenv("KV_SOURCE_DIR") << "/data/\r\n";
    StartEdit();
    RE01Resgrid& g = OpenGrid();
    g.cmdHelp->click();
    EXPECT_EQ(Rec.HelpContext, 17);
    EXPECT_NE(HelpWindowText().find("Entering results"), std::string::npos) << HelpWindowText();
    g.Unload();

    BeginTrialValues(Rec, Ana);
    ASSERT_TRUE(ComputeTrialValues(Rec, Ana, 2).ok);
    OpenGrid().cmdHelp->click();
    EXPECT_EQ(Rec.HelpContext, 16);
    EXPECT_NE(HelpWindowText().find("Reviewing results"), std::string::npos) << HelpWindowText();
    CloseHelpWindow();
}

TEST_F(ResultsGrid, DynamicCharacteristicHeadersAndColumnCount) {
    Rec.NumSignalLevels = 2;
    Rec.NumNoiseLevels = 2;
    Rec.NumResultsPerCell = 3;
    Rec.NumResultsPerTrial = 0;
    StartEdit();
    RE01Resgrid& g = OpenGrid();
    EXPECT_EQ(Rec.NumResultsPerTrial, 12);
    ASSERT_EQ(g.MainGrid->Cols(), 12);
    EXPECT_TRUE(g.SignalGrid->isVisibleTo(&g));
    const char* signal[12] = {"Signal 1", "Signal 1", "Signal 1", "Signal 1", "Signal 1", "Signal 1",
                              "Signal 2", "Signal 2", "Signal 2", "Signal 2", "Signal 2", "Signal 2"};
    const char* noise[12] = {"Noise 1", "Noise 1", "Noise 1", "Noise 2", "Noise 2", "Noise 2",
                             "Noise 1", "Noise 1", "Noise 1", "Noise 2", "Noise 2", "Noise 2"};
    for (int j = 0; j < 12; ++j) {
        EXPECT_EQ(g.SignalGrid->TextMatrix(0, j).toStdString(), signal[j]) << j;
        EXPECT_EQ(g.NoiseGrid->TextMatrix(0, j).toStdString(), noise[j]) << j;
        EXPECT_EQ(g.ReplicateGrid->TextMatrix(0, j).toStdString(), "Replicate " + std::to_string(j % 3 + 1))
            << j;
    }
    EXPECT_EQ(Rec.DCResultsFlag, -1);
}

// The heading of a dynamic characteristic's per-trial values is shown whole, however long its S/N's name,
// and stays clear of the grids, the scroll bar and the buttons.
TEST_F(ResultsGrid, ADynamicValuesHeadingIsShownWhole) {
    Rec.NumSignalLevels = 2;
    Rec.NumNoiseLevels = 2;
    Rec.NumResultsPerCell = 3;
    Rec.NumResultsPerTrial = 12;
    Rec.DataType = 3;
    Rec.EditMode = "EDIT";
    Rec.AnalysisReady = -1;
    for (int16_t dc : {kDCTypeSNVe, kDCTypeSNBetaK, kDCTypeSN}) {
        Rec.DCDataType = dc;
        RE01Resgrid& g = OpenGrid();
        const QLabel* h = g.Label1;
        ASSERT_EQ(h->text().toStdString(), AnalysisDataLabel(3, dc));
        ASSERT_TRUE(h->isVisibleTo(&g));
        const bool oneLine = h->fontMetrics().horizontalAdvance(h->text()) <= h->contentsRect().width();
        EXPECT_TRUE(oneLine || (h->wordWrap() && h->heightForWidth(h->width()) <= h->height()))
            << h->text().toStdString();
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 g.ReduceGrid, g.VScroll1, g.ColGrid, g.SignalGrid, g.NoiseGrid, g.ReplicateGrid, g.CmdOk,
                 g.CmdCancel, g.DataLabel, g.QCLabel})
            EXPECT_FALSE(h->geometry().intersects(w->geometry())) << w->objectName().toStdString();
        g.Unload();
    }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

class ResultsTyping : public test::ResultsScreenTest {
  protected:
    static void ClickCell(RE01Resgrid& g, int row, int col) {
        QTableWidget* t = g.MainGrid->table();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                          t->visualRect(t->model()->index(row, col)).center());
        Pump();
    }
};

TEST_F(ResultsTyping, TypingOverAFilledCellReplacesItAndRefusedKeysAreHeard) {
    StartEdit();
    Rec.ResultData(2, 3) = 45.2f;
    RE01Resgrid& g = OpenGrid();
    ClickCell(g, 2, 1);
    ASSERT_EQ(g.Text1->text(), "45.2");
    Type(g, "999999999", Qt::Key_Down);
    EXPECT_EQ(Cell(g, 2, 1), "999999999");
    // The typed text is judged as it will stand, not with the text it replaces: a point over a number with a
    // point, and any key over nine characters.
    ClickCell(g, 3, 1);
    Type(g, "4.5");
    ClickCell(g, 4, 1);
    Type(g, "123456.75");
    ClickCell(g, 3, 1);
    Type(g, ".5", Qt::Key_Down);
    EXPECT_EQ(Cell(g, 3, 1), ".5");
    Type(g, "42", Qt::Key_Down);
    EXPECT_EQ(Cell(g, 4, 1), "42");

    // Arrived by Enter on a filled cell: the same.
    ClickCell(g, 0, 2);
    Type(g, "1.5");
    ClickCell(g, 7, 1);
    Type(g, "3", Qt::Key_Return);
    EXPECT_EQ(g.MainGrid->Col(), 2);
    Type(g, "2.25", Qt::Key_Down);
    EXPECT_EQ(Cell(g, 0, 2), "2.25");

    for (const char* typed : {"4x7", "4,7"}) {
        const int beeps = ScreenBeepCount();
        Type(g, typed, Qt::Key_Down);
        EXPECT_EQ(ScreenBeepCount(), beeps + 1) << typed;
    }
    // A paste the same rule refuses is refused whole, heard once: never 152.
    const int beeps = ScreenBeepCount();
    const QString before = g.Text1->text();
    QGuiApplication::clipboard()->setText("1,5x2");
    g.Text1->selectAll();
    g.Text1->paste();
    EXPECT_EQ(g.Text1->text(), before);
    EXPECT_EQ(ScreenBeepCount(), beeps + 1);
}

TEST_F(ResultsTyping, ARefusedKeyIsShownBesideTheGridAndAnExponentIsTakenWhole) {
    StartNewEntry();
    Rec.NumResultsPerTrial = 0;
    Rec.WhichForm = ScreenCode::RE01Resgrid;
    RE01Resgrid& g = OpenGrid();
    EXPECT_EQ(g.lblKeyRefused->text(), "");
    Type(g, "4x7", 0);
    // The key is named where the user looks, and the box flashes, whether or not the desktop sounds a beep.
    EXPECT_EQ(g.Text1->text(), "47");
    EXPECT_TRUE(g.lblKeyRefused->isVisible());
    EXPECT_TRUE(g.lblKeyRefused->text().startsWith("The key \"x\" typed in trial 1, sample 1 was refused"))
        << g.lblKeyRefused->text().toStdString();
    EXPECT_TRUE(RefusedKeyFlashing(g.Text1));
    EXPECT_EQ(RefusedKeyNote(g.Text1), g.lblKeyRefused) << "the screen's own line holds the note";
    QTest::keyClick(g.Text1, Qt::Key_Return);
    EXPECT_TRUE(g.lblKeyRefused->text().contains("trial 1, sample 1")) << "the line stays after Enter";
    // A paste the rule refuses is refused whole, shown the same way, naming the cell.
    QGuiApplication::clipboard()->setText("2,5");
    g.Text1->paste();
    EXPECT_EQ(g.Text1->text(), "");
    EXPECT_TRUE(g.lblKeyRefused->text().startsWith(
        "The result of trial 2, sample 1: nothing was pasted, the box would "
        "not take \"2,5\" typed. The key \",\" typed in trial 2, sample 1"))
        << g.lblKeyRefused->text().toStdString();
    g.Text1->clear();

    // "1e99" is a number in exponent form: taken whole, never 199; too large to keep, OK names it and the
    // box goes to it.
    Type(g, "1e99");
    EXPECT_EQ(Cell(g, 1, 0), "1e99");
    for (int t = 2; t < 8; ++t) Type(g, "2");
    Boxes().Expect("The result of trial 2, sample 1 (1e99) lies beyond the range", "Warning!", vbOK);
    g.CmdOk->click();
    Boxes().Verify();
    EXPECT_TRUE(g.IsLoaded());
    EXPECT_EQ(Rec.NumResultsPerTrial, 0) << "nothing stored";
    EXPECT_EQ(g.MainGrid->Row(), 1);
    EXPECT_EQ(g.MainGrid->Col(), 0);
    EXPECT_EQ(g.Text1->text(), "1e99");
    Type(g, "1.5e-6", Qt::Key_Down);
    g.CmdOk->click();
    EXPECT_FALSE(g.IsLoaded());
    ASSERT_EQ(Rec.NumResultsPerTrial, 1);
    EXPECT_FLOAT_EQ(Rec.ResultData(1, 1), 47);
    EXPECT_FLOAT_EQ(Rec.ResultData(1, 2), App.MathRounding != 0 ? 0.0f : 1.5e-6f);
}

// A result typed from a sheet with ten characters or more is taken whole, by keys sent to the window as a
// keyboard types them: no key is dropped to leave a number ten times smaller, and OK stores what was typed.
// Escape in the open cell first puts back what it held; a second Escape leaves, asking first for the results
// typed before.
TEST_F(ResultsTyping, EveryKeyOfALongResultIsTakenAndEscapeFirstUndoesTheCell) {
    App.MathRounding = 0;  // stored as read, no note of a cut
    StartNewEntry();
    Rec.NumResultsPerTrial = 0;
    Rec.WhichForm = ScreenCode::RE01Resgrid;
    RE01Resgrid& g = OpenGrid();
    test::Keys(g, "1234500000{Enter}-0.000012345{Enter}2{Enter}3{Enter}4{Enter}5{Enter}6{Enter}7{Enter}");
    EXPECT_EQ(Cell(g, 0, 0), "1234500000");
    EXPECT_EQ(Cell(g, 1, 0), "-0.000012345");
    EXPECT_EQ(g.lblKeyRefused->text(), "") << "no key was refused";

    ClickCell(g, 1, 0);
    test::Keys(g, "99999{Esc}");
    EXPECT_EQ(g.Text1->text(), "-0.000012345") << "Escape put back what the cell held";
    EXPECT_TRUE(g.isVisible());
    Boxes().Expect(kDropChangesText, kDropChangesCaption, vbNo);
    test::Keys(g, "{Esc}");
    Boxes().Verify();
    EXPECT_TRUE(g.isVisible());

    g.CmdOk->click();
    EXPECT_FALSE(g.IsLoaded());
    ASSERT_EQ(Rec.NumResultsPerTrial, 1);
    EXPECT_FLOAT_EQ(Rec.ResultData(1, 1), 1234500000.0f);
    EXPECT_FLOAT_EQ(Rec.ResultData(1, 2), -0.000012345f);
}

// A click on the box selects its text, as a click on any cell does, so that typing replaces it; a
// double-click or F2 puts the caret inside to edit it.
TEST_F(ResultsTyping, AClickOnTheBoxsCellSelectsItsTextAndOnlyADoubleClickEditsInside) {
    StartNewEntry();
    Rec.NumResultsPerTrial = 0;
    Rec.WhichForm = ScreenCode::RE01Resgrid;
    RE01Resgrid& g = OpenGrid();
    const auto clickBox = [&g] {
        QTest::mouseClick(g.Text1, Qt::LeftButton, {}, g.Text1->rect().center());
        Pump();
    };
    // After the refusal at OK of a number too large to keep.
    Type(g, "4");
    Type(g, "1e99");
    for (int t = 2; t < 8; ++t) Type(g, "2");
    Boxes().Expect("The result of trial 2, sample 1 (1e99) lies beyond the range", "Warning!", vbOK);
    g.CmdOk->click();
    Boxes().Verify();
    ASSERT_EQ(g.Text1->text(), "1e99");
    clickBox();
    Type(g, "20", 0);
    EXPECT_EQ(g.Text1->text(), "20");

    g.CmdCancel->click();
    Boxes().Verify();

    // After Enter wrapped from the last row to the next column, onto a stored result.
    BuildPistonExperiment(Rec);
    StartEdit();
    Rec.ResultData(2, 1) = 25.9f;
    RE01Resgrid& e = OpenGrid();
    ClickCell(e, 7, 0);
    QTest::keyClick(e.Text1, Qt::Key_Return);
    ASSERT_EQ(e.MainGrid->Col(), 1);
    ASSERT_EQ(e.Text1->text(), "25.9");
    QTest::mouseClick(e.Text1, Qt::LeftButton, {}, e.Text1->rect().center());
    Pump();
    Type(e, "1100", Qt::Key_Down);
    EXPECT_EQ(Cell(e, 0, 1), "1100") << "not 25.91100";
    ClickCell(e, 0, 1);
    ASSERT_EQ(e.Text1->text(), "1100");

    // A double-click puts the caret where it is clicked; F2 at the end.
    ClickCell(e, 0, 1);
    QTest::mouseDClick(e.Text1, Qt::LeftButton, {}, QPoint(e.Text1->width() - 2, e.Text1->height() / 2));
    Pump();
    EXPECT_TRUE(e.Text1->CaretEditing());
    EXPECT_FALSE(e.Text1->hasSelectedText());
    Type(e, "5", 0);
    EXPECT_EQ(e.Text1->text(), "11005");
    QTest::mouseClick(e.Text1, Qt::LeftButton, {}, e.Text1->rect().center());
    EXPECT_FALSE(e.Text1->hasSelectedText()) << "a click while editing inside moves the caret";
    Type(e, "", Qt::Key_Down);
    EXPECT_EQ(Cell(e, 0, 1), "11005");
    EXPECT_FALSE(e.Text1->CaretEditing()) << "a new cell starts with its text selected";
    ClickCell(e, 0, 1);
    QTest::keyClick(e.Text1, Qt::Key_F2);
    Type(e, "7", Qt::Key_Down);
    EXPECT_EQ(Cell(e, 0, 1), "110057");
}

// Two sets of results whose deviations lie a hair below a boundary (694.7209999947... and 647.2949999978...):
// the line on all results shows their exact figures cut while they are typed, and the same in the view of the
// analysis the quality-characteristic screen runs on them.
TEST_F(ResultsGrid, TheLineOnAllResultsShowsTheExactDeviationTypedAndAnalysed) {
    const struct {
        const char* typed[4];
        const char* line;
    } cases[] = {
        {{"0", "584.006", "866.505", "1670.851"}, "(All results: Avg.=  780.34,  StDev.=  694.72)"},
        {{"0", "674.982", "189.172", "1451.097"}, "(All results: Avg.=  578.812,  StDev.=  647.294)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Rec.NumTrials = 4;
        StartNewEntry();
        RE01Resgrid& g = OpenGrid();
        for (const char* y : c.typed) Type(g, y);
        EXPECT_EQ(g.lblAvgStDev->text().toStdString(), c.line) << "while typing";
        g.CmdOk->click();
        ASSERT_FALSE(g.IsLoaded());
        ASSERT_EQ(Rec.NumResultsPerTrial, 1);

        // Analysis > Standard Analysis > Averages, smaller is better.
        Rec.StandardAnalysis = -1;
        Rec.StdDevAnalysis = 0;
        Rec.DataType = 1;
        Rec.WhichForm = ScreenCode::CA00QualChar;
        CaseForms();
        CA00QualChar& qc = Forms::Get<CA00QualChar>();
        ASSERT_TRUE(qc.isVisible());
        qc.OptSmaller->click();
        qc.CmdOk->click();
        ASSERT_EQ(Rec.WhichForm, ScreenCode::RE01Resgrid);
        CaseForms();
        RE01Resgrid& view = Forms::Get<RE01Resgrid>();
        ASSERT_TRUE(view.isVisible());
        EXPECT_EQ(view.lblAvgStDev->text().toStdString(), c.line) << "in the analysis's view";
        Forms::DestroyAll();
        Pump();
    }
}

TEST_F(ResultsTyping, ANewEmptyGridShowsNoFiguresOfAnEarlierExperiment) {
    Ana.ResultGrandMean = 12.5;
    Ana.ResultStdDev = 2.25;
    StartNewEntry();
    RE01Resgrid& g = OpenGrid();
    EXPECT_FALSE(g.lblAvgStDev->text().contains("12.5"));
    EXPECT_FALSE(g.lblAvgStDev->text().contains("2.25"));
}

}  // namespace
}  // namespace kv
