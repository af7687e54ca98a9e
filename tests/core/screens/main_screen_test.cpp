// The main screen as the user sees it: the experiment in its windows, the scroll bars, the review lists, the
// dynamic strips, the menus that follow the experiment, the recent-file entries, and the quit question.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/recent_files.h"
#include "core/screen_codes.h"
#include "core/screens/C00MainScreen.h"
#include "core/screens/shared_state.h"
#include "platform/ini/profile.h"
#include "support/screen_test.h"

namespace kv {
namespace {

// A standard array from the data folder into the inner or outer array of the record.
void LoadArray(const std::string& name, Table2<uint8_t>& into, int16_t& rows, int16_t& cols) {
    // KV_SOURCE_DIR must be set to the source tree before the tests run; the name "L8" then gives
    // the path data/DATA-L8 below it.
    std::ifstream in(std::string(std::getenv("KV_SOURCE_DIR")) + "/data/DATA-" + name);
    // A fatal assertion returns from the function it stands in, which must therefore return void.
    // It ends this helper only: the test that called it goes on with the record's counts
    // unchanged.
    ASSERT_TRUE(in) << name;
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The stream operator skips blanks but stops at a comma, so commas become blanks and both ways
    // of separating the numbers read alike.
    for (char& ch : text)
        if (ch == ',') ch = ' ';
    std::istringstream s(text);
    int r = 0, c = 0;
    // The file gives the number of rows first and the number of columns second; the loops below
    // depend on that order.
    s >> r >> c;
    rows = static_cast<int16_t>(r);
    cols = static_cast<int16_t>(c);
    // The file lists the values trial by trial, but the table is indexed by column first. In L8
    // the fourth value of trial 2 is 2 and is stored as into(4, 2).
    for (int t = 1; t <= r; ++t)
        for (int k = 1; k <= c; ++k) {
            // Read through an int, because the stream operator takes a uint8_t for a character:
            // the digit 2 would be stored as its character code, 50.
            int v = 0;
            s >> v;
            into(k, t) = static_cast<uint8_t>(v);
        }
}

// Result of sample s in trial t: 10·t + s/10, so that every cell tells where it came from.
float ResultOf(int s, int t) { return static_cast<float>(10 * t) + static_cast<float>(s) / 10.0f; }

// Goes by NumTrials, so the inner array has to be loaded first; with no trials only the count is
// set. Samples above the given count are not written, which the test with too few dynamic results
// relies on.
void FillResults(ExperimentRecord& r, int samples) {
    r.NumResultsPerTrial = static_cast<int16_t>(samples);
    for (int t = 1; t <= r.NumTrials; ++t)
        for (int s = 1; s <= samples; ++s) r.ResultData(s, t) = ResultOf(s, t);
}

// Needs NumColumns, so it follows LoadArray. Column 3 gives 'A' + 3 - 1 = 'C', hence the "Factor
// C" that the review list is checked for.
void NameFactors(ExperimentRecord& r) {
    for (int c = 1; c <= r.NumColumns; ++c) r.FactorName(c) = "Factor " + std::string(1, char('A' + c - 1));
}

class MainScreenTest : public test::ScreenTest {
  protected:
    void L8ThreeSamples() {
        LoadArray("L8", Rec.InnerArray, Rec.NumTrials, Rec.NumColumns);
        NameFactors(Rec);
        FillResults(Rec, 3);
        Rec.CurrentFileName = "Piston.kvw";
        Rec.CurrentFilePath = HomeDir() + "/Piston.kvw";
    }
    void L18OuterL4() {
        LoadArray("L18", Rec.InnerArray, Rec.NumTrials, Rec.NumColumns);
        NameFactors(Rec);
        // Rows become the outer runs and columns the noise factors, so L4 gives 4 runs of 3
        // factors. The 4 results filled in below equal the 4 runs; any other count would bring up
        // the warning about unequal values.
        LoadArray("L4", Rec.OuterArray, Rec.NumOuterTrials, Rec.NumOuterColumns);
        Rec.NumOuterRowsStored = Rec.NumOuterTrials;
        // Stored by (noise factor, run), as the array file lists runs by rows of factors.
        for (int f = 1; f <= 3; ++f) Rec.NoiseFactorName(f) = "Noise " + std::to_string(f);
        FillResults(Rec, 4);
        Rec.CurrentFileName = "Molding.kvw";
    }
    // Three signal levels, two noise levels and two results per cell make 3 x 2 x 2 = 12 values.
    // With 12 results the counts agree; with 8 the screen warns as it loads, so that test must
    // expect the box.
    void Dynamic(int results) {
        LoadArray("L8", Rec.InnerArray, Rec.NumTrials, Rec.NumColumns);
        Rec.NumSignalLevels = 3;
        Rec.NumNoiseLevels = 2;
        Rec.NumResultsPerCell = 2;
        Rec.SignalName = "Pressure";
        Rec.NoiseName = "Age";
        Rec.SignalValue.ReDim(1, 3);
        Rec.SignalValue(1) = 10;
        Rec.SignalValue(2) = 20.5;
        Rec.SignalValue(3) = 40;
        Rec.NoiseLevelName.ReDim(1, 2);
        Rec.NoiseLevelName(1) = "New";
        Rec.NoiseLevelName(2) = "Aged";
        FillResults(Rec, results);
    }
    // Fill the record and register the expected boxes before calling this, since showing the
    // screen loads it from the record. A later change to the record is drawn only by another
    // Placement.
    C00MainScreen& ShowMain() {
        C00MainScreen& m = Forms::Get<C00MainScreen>();
        m.Show();
        Pump();
        return m;
    }
    static std::string Text(QLabel* l) { return l->text().toStdString(); }
    // The row and column count from 1 within the window, not within the array; the labels are
    // stored row by row, seven to a row. Row 2, column 4 is label 7 x 1 + 3 = 10. After scrolling,
    // the same label shows another trial or factor.
    static std::string Inner(C00MainScreen& m, int r, int c) { return Text(m.Label1[7 * (r - 1) + (c - 1)]); }
    static std::string Result(C00MainScreen& m, int r, int c) {
        return Text(m.Label8[4 * (r - 1) + (c - 1)]);
    }
    // Four labels to a row, as for the results, but row 1 is the lowest on the screen. Row 3,
    // column 4 is label 4 x 2 + 3 = 11, in the top row.
    static std::string Outer(C00MainScreen& m, int r, int c) { return Text(m.Label4[4 * (r - 1) + (c - 1)]); }
    static std::vector<std::string> Texts(const std::vector<QLabel*>& v) {
        std::vector<std::string> out;
        for (QLabel* l : v) out.push_back(Text(l));
        return out;
    }
    static std::vector<std::string> Items(QComboBox* c) {
        std::vector<std::string> out;
        for (int i = 0; i < c->count(); ++i) out.push_back(c->itemText(i).toStdString());
        return out;
    }
    static std::string Cell(DisplayGrid* g, int r, int c) { return g->TextMatrix(r, c).toStdString(); }
    // Enabled, and the maximum when enabled.
    static std::pair<bool, int> Bar(QScrollBar* b) {
        // A disabled bar counts as 0 whatever maximum it still holds, so the tests depend only on
        // what the user can move.
        return {b->isEnabled(), b->isEnabled() ? b->maximum() : 0};
    }
};

using S = std::vector<std::string>;
using Limit = std::pair<bool, int>;

TEST_F(MainScreenTest, L8WithThreeSamplesShowsItsWholeArrayAndResults) {
    L8ThreeSamples();
    C00MainScreen& m = ShowMain();

    // Searching backwards from position 0 can match only at the start, so this checks a prefix and
    // leaves the rest of the caption open.
    EXPECT_EQ(m.Caption().rfind("Experiment Configuration (Main Screen)", 0), 0u);
    EXPECT_EQ(Text(m.Label18), "PISTON.KVW");
    EXPECT_EQ(Text(m.Label17), "Expt. File:");
    // L8 has 8 trials and 7 columns, exactly the size of the window, so window positions and array
    // positions are the same here.
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 7; ++c)
            EXPECT_EQ(Inner(m, r, c), std::to_string(Rec.InnerArray(c, r))) << r << "," << c;
    EXPECT_EQ(Inner(m, 2, 4), "2");  // L8 trial 2: 1 1 1 2 2 2 2
    EXPECT_EQ(Result(m, 1, 1), "10.1");
    EXPECT_EQ(Result(m, 8, 3), "80.3");
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(Result(m, r, 4), "--------------");
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    EXPECT_EQ(Texts(m.Label3), (S{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(Texts(m.Label7), (S{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(Texts(m.Label6), (S{"1", "2", "3", "4"}));

    // Everything fits: no bar can move (three results lie between 1 and 4).
    for (QScrollBar* b : {m.VScroll2, m.HScroll1, m.HScroll2, m.VScroll1})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // No outer array and no dynamic characteristics: their blocks are hidden.
    EXPECT_TRUE(m.Picture3->isHidden());
    EXPECT_TRUE(m.Combo2->isHidden());
    EXPECT_TRUE(m.Label14->isHidden());
    EXPECT_TRUE(m.Combo3->isHidden());
    EXPECT_TRUE(m.Label19->isHidden());
    EXPECT_TRUE(m.Picture5->isHidden());
    EXPECT_TRUE(m.lblResType->isHidden());
    // The kind follows from what the record holds: 1 with neither an outer array nor dynamic
    // characteristics, 2 with the outer array of the L18 test, 3 with signal levels.
    EXPECT_EQ(Rec.ExperimentKind, 1);
    EXPECT_EQ(Items(m.Combo1).size(), 7u);
    EXPECT_EQ(Items(m.Combo1)[2], "Col #3. Factor C");

    EXPECT_TRUE(m.Menu("MnuEdit_Results")->isEnabled());
    EXPECT_TRUE(m.Menu("MnuAnl_SN")->isEnabled());
    EXPECT_TRUE(m.Menu("mnuAnl_Stand")->isEnabled());
    EXPECT_FALSE(m.Menu("MnuEdit_Noise")->isEnabled());
    EXPECT_FALSE(m.Menu("MnuReport_ANOVA")->isEnabled());
    EXPECT_TRUE(m.Menu("MnuReport_Factor")->isEnabled());
    EXPECT_FALSE(m.Menu("RepNote1")->isEnabled());
    EXPECT_TRUE(m.Menu("MnuOptions_Math")->isChecked() == (App.MathRounding == -1));
}

TEST_F(MainScreenTest, L18WithOuterL4ScrollsTrialsAndColumns) {
    L18OuterL4();
    C00MainScreen& m = ShowMain();

    // The maximum is the count less the size of the window: 18 - 8 = 10 and 8 - 7 = 1. Where
    // nothing is left over, the bar is disabled.
    EXPECT_EQ(Bar(m.VScroll2), (Limit{true, 10}));  // 18 trials, 8 rows
    EXPECT_EQ(Bar(m.HScroll1), (Limit{true, 1}));   // 8 columns, 7 shown
    EXPECT_EQ(Bar(m.HScroll2), (Limit{false, 0}));  // 4 runs and 4 results fit
    EXPECT_EQ(Bar(m.VScroll1), (Limit{false, 0}));  // 3 noise factors fit
    EXPECT_FALSE(m.Picture3->isHidden());
    EXPECT_FALSE(m.Combo2->isHidden());
    EXPECT_EQ(Items(m.Combo2), (S{"Col #1. Noise 1", "Col #2. Noise 2", "Col #3. Noise 3"}));
    EXPECT_EQ(Rec.ExperimentKind, 2);
    EXPECT_TRUE(m.Menu("MnuEdit_Noise")->isEnabled());
    EXPECT_TRUE(m.Menu("MnuReview_Noise")->isEnabled());

    // The outer window: noise factor r of run c, row 1 at the bottom; L4 run 2 is 1 2 2.
    EXPECT_EQ(Outer(m, 1, 2), "1");
    EXPECT_EQ(Outer(m, 2, 2), "2");
    EXPECT_EQ(Outer(m, 3, 4), std::to_string(Rec.OuterArray(3, 4)));
    // Label 8 is the first cell of row 3. In Qt y grows downwards, so the smaller y is the higher
    // place.
    EXPECT_LT(m.Label4[4 * 2]->y(), m.Label4[0]->y()) << "noise factor 3 stands above noise factor 1";
    EXPECT_EQ(m.Label4[1]->x(), m.Label8[1]->x()) << "run 2 stands directly above result column 2";

    // The value is the number of rows skipped: window row 1 shows trial 11 and row 8 shows trial
    // 18, whose fourth result is 10 x 18 + 0.4 = 180.4.
    m.VScroll2->setValue(10);
    EXPECT_EQ(Texts(m.Label3), (S{"11", "12", "13", "14", "15", "16", "17", "18"}));
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(Inner(m, 1, c), std::to_string(Rec.InnerArray(c, 11)));
    EXPECT_EQ(Result(m, 8, 4), "180.4");

    // One column skipped puts array column 8 in window column 7. The rows keep their offset of 10,
    // so window row 8 is still trial 18.
    m.HScroll1->setValue(1);
    EXPECT_EQ(Texts(m.Label7), (S{"2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(Inner(m, 8, 7), std::to_string(Rec.InnerArray(8, 18)));
    EXPECT_EQ(Texts(m.Label3).front(), "11") << "a column move leaves the rows where they are";
}

TEST_F(MainScreenTest, DynamicExperimentShowsItsStripsMovingWithTheResults) {
    Dynamic(12);
    C00MainScreen& m = ShowMain();

    EXPECT_TRUE(m.Picture3->isHidden());
    EXPECT_FALSE(m.Picture5->isHidden());
    EXPECT_FALSE(m.Combo3->isHidden());
    EXPECT_EQ(Items(m.Combo3), (S{"Signal : Pressure", "    1 : 10", "    2 : 20.5", "    3 : 40",
                                  "Noise :Age", "    1 : New", "    2 : Aged"}));
    EXPECT_EQ(Rec.ExperimentKind, 3);
    EXPECT_EQ(Bar(m.HScroll2), (Limit{true, 8}));

    // Twelve results and the narrow column 0 before them, so a grid column has the number of its
    // result.
    ASSERT_EQ(m.SignalGrid->Cols(), 13);
    EXPECT_EQ(m.SignalGrid->TopRow(), 0) << "both rows of a strip are in view";
    EXPECT_EQ(m.ReplicateGrid->Rows(), 1);
    // At 15 twips to the pixel, 230 is 15.3 pixels and becomes 15, or 225 twips; 1165 is 77.7
    // pixels and becomes 78, or 1170 twips.
    EXPECT_EQ(m.SignalGrid->ColWidth(0), 225);  // 230 twips, to the whole pixel
    EXPECT_EQ(m.NoiseGrid->ColWidth(5), 1170);  // 1165 twips, to the whole pixel
    // Column 7: signal 2, noise 2, replicate 1.
    EXPECT_EQ(Cell(m.SignalGrid, 0, 7), "Signal 2");
    // The signal changes slowest and the replicate fastest. Each signal level spans 2 x 2 = 4
    // columns, so signal 2 has columns 5 to 8; its second noise level starts at column 7, with
    // replicate 1.
    EXPECT_EQ(Cell(m.SignalGrid, 1, 7), "20.5");
    EXPECT_EQ(Cell(m.NoiseGrid, 0, 7), "Noise 2");
    EXPECT_EQ(Cell(m.NoiseGrid, 1, 7), "Aged");
    EXPECT_EQ(Cell(m.ReplicateGrid, 0, 7), "Replicate 1");
    EXPECT_EQ(Cell(m.ReplicateGrid, 0, 12), "Replicate 2");
    EXPECT_TRUE(m.Menu("MnuEdit_RemoveDynamic")->isEnabled());

    // Three results skipped make result 4 the first in the window. The strips must follow to grid
    // column 4, or their headings would stand over the wrong results.
    m.HScroll2->setValue(3);
    EXPECT_EQ(Texts(m.Label6), (S{"4", "5", "6", "7"}));
    EXPECT_EQ(Result(m, 1, 1), "10.4");
    for (DisplayGrid* g : {m.SignalGrid, m.NoiseGrid, m.ReplicateGrid}) EXPECT_EQ(g->LeftCol(), 4);
}

TEST_F(MainScreenTest, OneSignalLevelListsItButDrawsNoStrips) {
    // One signal level, one noise level and two results per cell make 2 values, which match the 2
    // results, so no warning comes up.
    Dynamic(2);
    Rec.NumSignalLevels = 1;
    Rec.NumNoiseLevels = 1;
    C00MainScreen& m = ShowMain();
    EXPECT_FALSE(m.Combo3->isHidden());
    EXPECT_FALSE(m.Label19->isHidden());
    EXPECT_TRUE(m.Picture5->isHidden());
    EXPECT_EQ(Rec.ExperimentKind, 3);
    EXPECT_FALSE(m.Menu("MnuEdit_Dynamic")->isEnabled());
}

TEST_F(MainScreenTest, DynamicWithFewerResultsScrollsPastThemAndWarns) {
    Dynamic(8);
    // Registered before the screen is shown, because the warning comes up during the load: 12
    // dynamic values stand against 8 results.
    Boxes().Expect("DC values are greater than the total number of results.  Please correct this",
                   "Unequal values", vbOK);
    C00MainScreen& m = ShowMain();
    EXPECT_EQ(Bar(m.HScroll2), (Limit{true, 8}));  // the larger count, 12, less 4
    // With eight skipped, window column 4 is sample 12, which was never filled; it shows as 0 and
    // not as the dashes of an unused column.
    m.HScroll2->setValue(8);
    // The window columns stay within the result count, so the stored (empty) samples 9 to 12 show.
    EXPECT_EQ(Result(m, 1, 4), "0");
    EXPECT_EQ(m.SignalGrid->LeftCol(), 9);
    ASSERT_FALSE(Boxes().Shown().empty());
    EXPECT_EQ(Boxes().Shown()[0].style, vbCritical | vbOKOnly);
}

struct WarningCase {
    const char* name;
    int16_t outerRuns, results;
    // The start of the expected warning; an empty text means that no box is expected.
    const char* text;
};

class MainScreenWarningTest : public MainScreenTest, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(MainScreenWarningTest, OuterArrayWidthAgainstResults) {
    LoadArray("L8", Rec.InnerArray, Rec.NumTrials, Rec.NumColumns);
    // Only the counts are set and the cells of the outer array stay unfilled, since the warning
    // compares the number of runs with the number of results.
    Rec.NumOuterTrials = Rec.NumOuterRowsStored = GetParam().outerRuns;
    Rec.NumOuterColumns = 7;
    FillResults(Rec, GetParam().results);
    if (*GetParam().text) Boxes().Expect(GetParam().text, "Unequal Values", vbOK);
    C00MainScreen& m = ShowMain();
    EXPECT_EQ(Rec.NumResultsPerTrial, GetParam().results) << "the load changes no data";
    EXPECT_TRUE(m.IsLoaded());
}

// The case names become part of the test names, for which GoogleTest takes only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sizes, MainScreenWarningTest,
    ::testing::Values(
        WarningCase{"wider_outer", 8, 3, "Outer array width is greater than the number of results."},
        WarningCase{"narrower_outer", 8, 12, "Outer array width is less than the number of results."},
        WarningCase{"equal", 8, 8, ""}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(MainScreenTest, OuterFactorsScrollUpward) {
    L18OuterL4();
    // A standard L4 has three columns, which just fit the window, so a fourth noise factor is
    // added by hand to give the bar one step, 4 - 3 = 1.
    Rec.NumOuterColumns = 4;
    Rec.NoiseFactorName(4) = "Noise 4";
    // Level 2 in run 4 and level 1 elsewhere, so the top right cell can be told from the other
    // runs of this factor.
    for (int run = 1; run <= 4; ++run) Rec.OuterArray(4, run) = static_cast<uint8_t>(run == 4 ? 2 : 1);
    C00MainScreen& m = ShowMain();
    EXPECT_EQ(Bar(m.VScroll1), (Limit{true, 1}));
    EXPECT_TRUE(m.VScroll1->invertedAppearance()) << "its top end is the largest value";
    // Window row r now shows noise factor r + 1: the bottom row has factor 2 and the top row
    // factor 4.
    m.VScroll1->setValue(1);
    EXPECT_EQ(Texts(m.Label5), (S{"2", "3", "4"}));  // bottom to top
    EXPECT_EQ(Outer(m, 3, 4), "2");                  // noise factor 4 of run 4 in the top row
    EXPECT_EQ(Outer(m, 1, 2), std::to_string(Rec.OuterArray(2, 2)));
}

TEST_F(MainScreenTest, EmptyExperimentAndResetForm) {
    C00MainScreen& m = ShowMain();
    for (QLabel* l : m.Label1) EXPECT_EQ(Text(l), "-");
    for (QLabel* l : m.Label8) EXPECT_EQ(Text(l), "--------------");
    for (QLabel* l : m.Label4) EXPECT_EQ(Text(l), "-");
    for (QScrollBar* b : {m.VScroll2, m.HScroll1, m.HScroll2, m.VScroll1}) EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(m.Picture3->isHidden());
    EXPECT_EQ(Rec.ExperimentKind, 1);
    EXPECT_FALSE(m.Menu("MnuEdit_Factor")->isEnabled());
    EXPECT_TRUE(m.Menu("mnuTransfer")->isEnabled());

    // A filled screen emptied again: cells, headings, the outer block and the path, but not the record.
    Rec = ExperimentRecord();
    L18OuterL4();
    // L18OuterL4 sets a file name but no path; without one here, the check that reset_form clears
    // the path would prove nothing.
    Rec.CurrentFilePath = "/x/Molding.kvw";
    m.Placement();
    // Moved away from the start so that the value 0 checked below can only come from the reset.
    m.VScroll2->setValue(5);
    m.reset_form();
    for (QLabel* l : m.Label1) EXPECT_EQ(Text(l), "-");
    for (QLabel* l : m.Label8) EXPECT_EQ(Text(l), "--------------");
    EXPECT_EQ(Texts(m.Label3), (S{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(m.VScroll2->value(), 0);
    EXPECT_TRUE(m.HScroll2->isEnabled());
    EXPECT_FALSE(m.Picture3->isHidden());
    EXPECT_EQ(m.Combo1->count(), 0);
    EXPECT_EQ(Rec.CurrentFilePath, "");
    EXPECT_EQ(Rec.NumTrials, 18);
}

TEST_F(MainScreenTest, PlacementTwiceListsEachFactorOnceAndHidesARemovedOuterArray) {
    L18OuterL4();
    C00MainScreen& m = ShowMain();
    m.Placement();
    EXPECT_EQ(m.Combo1->count(), 8);
    EXPECT_EQ(m.Combo2->count(), 3);
    // This changes the record alone; the Placement after it brings the loaded screen into line,
    // and the kind falls from 2 to 1.
    reset_outer(Rec);
    Placement();
    EXPECT_TRUE(m.Picture3->isHidden());
    EXPECT_EQ(m.Combo2->count(), 0);
    EXPECT_FALSE(m.Menu("MnuEdit_Noise")->isEnabled());
    EXPECT_EQ(Rec.ExperimentKind, 1);
}

TEST_F(MainScreenTest, ReviewListsAreForDisplayOnly) {
    L8ThreeSamples();
    C00MainScreen& m = ShowMain();
    Boxes().Expect(
        "Selection of Factors not required. This list is for display only. To modify, select 'EDIT' "
        "from the menu.",
        "Notice", vbOK);
    // Qt emits this signal only when the user picks an entry, not when the program sets the index,
    // so the test emits it itself.
    emit m.Combo1->activated(2);
    EXPECT_EQ(Boxes().Shown().back().style, vbOKOnly);
    EXPECT_EQ(Rec.NumColumns, 7);
}

TEST_F(MainScreenTest, EvaluationCriteriaNoteFollowsTheResults) {
    L8ThreeSamples();
    Rec.OECActive = -1;
    C00MainScreen& m = ShowMain();
    EXPECT_FALSE(m.lblResType->isHidden());
    EXPECT_TRUE(m.Menu("MnuEdit_RemoveOec")->isEnabled());
}

TEST_F(MainScreenTest, QuitQuestionAnsweredNoKeepsTheScreen) {
    L8ThreeSamples();
    C00MainScreen& m = ShowMain();
    Boxes().Expect("Are you sure you wish to quit? You will lose any unsaved data.", "Quit?", vbNo);
    m.close();
    Pump();
    EXPECT_TRUE(m.IsLoaded());
    EXPECT_FALSE(ProgramEnded());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_EQ(Boxes().Shown().back().style, vbYesNo | vbQuestion);
    EXPECT_FALSE(std::filesystem::exists(ProfilePath(kIniFileName))) << "the list is written only on Yes";
}

TEST_F(MainScreenTest, QuitQuestionAnsweredYesWritesTheRecentListAndEnds) {
    L8ThreeSamples();
    C00MainScreen& m = ShowMain();
    // The expected text may be just the beginning of the box's text; the test before this one
    // spells out the whole question.
    Boxes().Expect("Are you sure you wish to quit?", "Quit?", vbYes);
    m.close();
    Pump();
    EXPECT_TRUE(ProgramEnded());
    std::string v;
    GetPrivateProfileString("DATA", "CurrentFile0", "", v, 4096, kIniFileName);
    EXPECT_EQ(v, Rec.CurrentFilePath);
    GetPrivateProfileString("DATA", "CurrentFile1", "", v, 4096, kIniFileName);
    EXPECT_EQ(v, "[none]");
}

TEST_F(MainScreenTest, LeavingForAnotherScreenAsksNothing) {
    C00MainScreen& m = ShowMain();
    // A code for another screen marks the unload as a move within the program, not as quitting, so
    // the question is not asked.
    Rec.WhichForm = ScreenCode::RE01Resgrid;
    EXPECT_TRUE(m.Unload());
    EXPECT_FALSE(m.IsLoaded());
    EXPECT_FALSE(ProgramEnded());
}

TEST_F(MainScreenTest, FirstLoadOpensTheLastUsedFileAndListsTheRecentFiles) {
    namespace fs = std::filesystem;
    const std::string folder = HomeDir() + "/My Experiments";
    fs::create_directories(folder);
    fs::copy_file(std::string(std::getenv("KV_SOURCE_DIR")) + "/data/samples/Molding.kvw",
                  folder + "/Molding.kvw");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the screen reads it. The empty entry between the two paths makes the third one move up to
    // second place.
    std::ofstream(ProfilePath(kIniFileName))
        << "[DATA]\nCurrentFile0=" << folder
        << "/Molding.kvw\nCurrentFile1=[NONE]\nCurrentFile2=/gone/Old&New.kvw\n";
    // Asks the next load to open the last used file; the screen sets it back to 0, so later loads
    // do not open the file again.
    Rec.OpenLastUsedFile = -1;
    C00MainScreen& m = ShowMain();

    EXPECT_EQ(Rec.OpenLastUsedFile, 0);
    EXPECT_FALSE(m.Label12->isHidden());
    EXPECT_EQ(Text(m.Label18), "MOLDING.KVW");
    EXPECT_EQ(Rec.NumTrials, 9);
    EXPECT_FALSE(m.Picture3->isHidden());
    EXPECT_EQ(Rec.ExperimentKind, 2);

    // The list as read, compacted: the opened file first, then the other, as the menu shows them.
    EXPECT_TRUE(m.MnuFile_FileSep()->isVisible());
    EXPECT_TRUE(m.MnuFile_File(0)->isVisible());
    EXPECT_EQ(m.MnuFile_File(0)->text().toStdString(), "&1 " + folder + "/Molding.kvw");
    // Qt takes a single ampersand in a menu text as the mark of a shortcut letter, so one in a
    // path is doubled for display. The action's data keeps the plain path. The entry is listed
    // although no such file was created.
    EXPECT_EQ(m.MnuFile_File(1)->text().toStdString(), "&2 /gone/Old&&New.kvw");
    EXPECT_EQ(m.MnuFile_File(1)->data().toString().toStdString(), "/gone/Old&New.kvw");
    EXPECT_FALSE(m.MnuFile_File(2)->isVisible());
    EXPECT_FALSE(m.MnuFile_File(3)->isVisible());
}

TEST_F(MainScreenTest, LastUsedFileThatIsNoExperimentIsToldOnceAndTheScreenStartsEmpty) {
    const std::string path = HomeDir() + "/NOTES.KVW";
    std::ofstream(path) << "Shopping list\nmilk, eggs\n";
    std::ofstream(ProfilePath(kIniFileName)) << "[DATA]\nCurrentFile0=" << path << "\n";
    Rec.OpenLastUsedFile = -1;
    Boxes().Expect("The file " + path +
                       " could not be opened.\n\nIt is not an experiment file: it holds text "
                       "where a number belongs (line 1).",
                   kProgramTitle, vbOK);
    C00MainScreen& m = ShowMain();
    Boxes().Verify();
    EXPECT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Rec.NumTrials, 0);
    EXPECT_EQ(Rec.CurrentFilePath, "");
    EXPECT_EQ(Text(m.Label18), "");
    EXPECT_FALSE(m.Menu("mnuAnl_Stand")->isEnabled());
    // The file stays in the list it was already in, as the user may mend it.
    EXPECT_EQ(m.MnuFile_File(0)->data().toString().toStdString(), path);
}

TEST_F(MainScreenTest, NoRecentFilesNoEntriesAndAnUnsavedDesignAddsNone) {
    L8ThreeSamples();
    // The fixture gives the record a path, which would count as a saved file; the file name stays,
    // so the missing path alone keeps the design off the list.
    Rec.CurrentFilePath.clear();  // a new design returned unsaved
    C00MainScreen& m = ShowMain();
    EXPECT_FALSE(m.MnuFile_FileSep()->isVisible());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(m.MnuFile_File(i)->isVisible());
}

}  // namespace
}  // namespace kv
