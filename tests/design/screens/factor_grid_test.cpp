// The factor grid driven through its edit box: layout by array, where the box lands, the key filter, the
// level rules as the screen shows them, edited experiments, Cancel, and the interaction check of two rows.
#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/shared_state.h"
#include "design/design_fixture.h"
#include "platform/print/recording_surface.h"
#include "platform/qt/controls.h"
#include "platform/qt/qt_printer_surface.h"

namespace kv {
namespace {

class FactorGridScreen : public test::DesignTest {
  protected:
    FactorGrid& Open(const char* array, const char* editArray = "INNER", const char* mode = "DESIGN") {
        Rec.EditArray = editArray;
        Rec.EditMode = mode;
        Rec.CurrentArrayName = array;
        Rec.WhichForm = ScreenCode::FactorGrid;
        return Next<FactorGrid>(ScreenCode::FactorGrid);
    }
};

TEST_F(FactorGridScreen, LayoutByArray) {
    struct Case {
        const char* array;
        const char* label;
        int rows;
        bool scrolls;
    };
    for (const Case& c : {Case{"L4", " L-4", 3, false}, Case{"L12", " L-12", 11, false},
                          Case{"L27", " L-27", 13, false}, Case{"L64", " L-64", 63, true}}) {
        SCOPED_TRACE(c.array);
        FactorGrid& g = Open(c.array);
        EXPECT_EQ(g.ArrayLabel->text(), c.label);
        EXPECT_EQ(g.FactGrid->Rows(), c.rows + 1);
        EXPECT_EQ(g.MyVScroll1->isVisible(), c.scrolls);
        EXPECT_EQ(Cell(g, c.rows, kNameCol), kNoFactorName);
        EXPECT_EQ(Cell(g, c.rows, kLevel4Col), kNoLevelText);
        EXPECT_EQ(Cell(g, 0, kLevel4Col), "Level 4");
        EXPECT_EQ(g.Caption(), "Inner Array Design");
        EXPECT_TRUE(g.CmdDelCell->isEnabled());
        Forms::DestroyAll();
    }
}

TEST_F(FactorGridScreen, TheBoxLandsOnTheFirstEmptyLevel) {
    FactorGrid& g = Open("L9");
    Type(g, "Speed");
    ClickCell(g.FactGrid, 1, kLevel4Col);
    EXPECT_EQ(g.FactGrid->Col(), kLevel1Col);
    EXPECT_EQ(Cell(g, 1, kNameCol), "Speed") << "the first write-back after loading goes to row 1's name";
    Type(g, "Low");
    CtrlRight(g);
    Type(g, "High");
    ClickCell(g.FactGrid, 1, kLevel4Col);
    EXPECT_EQ(g.FactGrid->Col(), kLevel3Col);
    EXPECT_EQ(Cell(g, 1, kLevel2Col), "High");
    // The box sits exactly over its cell.
    const QRect cell = g.FactGrid->table()->visualRect(g.FactGrid->table()->model()->index(1, kLevel3Col));
    const QPoint topLeft = g.FactGrid->table()->viewport()->mapTo(&g, cell.topLeft());
    EXPECT_NEAR(g.Text1->x(), topLeft.x(), 2);
    EXPECT_NEAR(g.Text1->y(), topLeft.y(), 2);
    EXPECT_NEAR(g.Text1->width(), cell.width(), 1);
    EXPECT_NEAR(g.Text1->height(), cell.height(), 1);
    // On the last row it stays within the grid, over the grid's lower edge.
    ClickCell(g.FactGrid, 4, kNameCol);
    EXPECT_LE(g.Text1->geometry().bottom(), g.FactGrid->geometry().bottom());
}

TEST_F(FactorGridScreen, KeysRefusedWithABeep) {
    FactorGrid& g = Open("L8");
    int beeps = ScreenBeepCount();
    Type(g, "A,B");
    QTest::keyClick(g.Text1, Qt::Key_Return);
    EXPECT_EQ(g.Text1->text(), "AB");
    EXPECT_EQ(ScreenBeepCount(), beeps + 2);
    EXPECT_TRUE(g.isVisible()) << "Enter does not press OK";

    // Each cell stops at what the experiment file keeps of it, so that a save cuts nothing typed.
    g.Text1->clear();
    Type(g, QString(17, 'n'));
    beeps = ScreenBeepCount();
    Type(g, "x");
    EXPECT_EQ(g.Text1->text().size(), 17) << "a name takes 17 characters";
    EXPECT_EQ(ScreenBeepCount(), beeps + 1);
    QTest::keyClick(g.Text1, Qt::Key_Backspace);
    EXPECT_EQ(g.Text1->text().size(), 16);

    CtrlRight(g);
    Type(g, QString(14, 'l'));
    EXPECT_EQ(g.Text1->text().size(), 9) << "level 1 takes 9";
    CtrlRight(g);
    Type(g, QString(14, 'l'));
    EXPECT_EQ(g.Text1->text().size(), 13) << "level 2 takes 13, which the file keeps whole";
}

TEST_F(FactorGridScreen, DeletedCellsShowTheirMarkersOnceLeft) {
    FactorGrid& g = Open("L4");
    TypeRow(g, "Speed", {"Low", "High"}, false);
    CtrlLeft(g);
    Click(g.CmdDelCell);
    EXPECT_EQ(g.Text1->text(), "");
    CtrlLeft(g);
    Click(g.CmdDelCell);
    Down(g);
    EXPECT_EQ(Cell(g, 1, kNameCol), kNoFactorName);
    EXPECT_EQ(Cell(g, 1, kLevel1Col), kNoLevelText);
    EXPECT_EQ(Cell(g, 1, kLevel2Col), "High");
}

TEST_F(FactorGridScreen, NavigationKeysAtTheEdges) {
    FactorGrid& g = Open("L4");
    Up(g);
    EXPECT_EQ(g.FactGrid->Row(), 1);
    CtrlLeft(g);
    EXPECT_EQ(g.FactGrid->Col(), kNameCol);
    // Fill row 2 to Level 4 (L4 allows none: use an M16, whose columns hold four).
    Forms::DestroyAll();
    FactorGrid& h = Open("M16");
    ClickCell(h.FactGrid, 2, kNameCol);
    TypeRow(h, "Heat", {"1", "2", "3", "4"}, false);
    EXPECT_EQ(h.FactGrid->Col(), kLevel4Col);
    CtrlRight(h);
    EXPECT_EQ(h.FactGrid->Row(), 3);
    EXPECT_EQ(h.FactGrid->Col(), kNameCol);
    EXPECT_EQ(Cell(h, 2, kLevel4Col), "4");
    ClickCell(h.FactGrid, 5, kNameCol);
    TypeRow(h, "Last", {"1", "2", "3", "4"}, false);
    CtrlRight(h);
    EXPECT_EQ(h.FactGrid->Row(), 5);
    EXPECT_EQ(h.FactGrid->Col(), kLevel4Col);
    Down(h);
    EXPECT_EQ(h.FactGrid->Row(), 5);
}

TEST_F(FactorGridScreen, LevelRulesShowTheirMessageAndMoveTheBox) {
    FactorGrid& l4 = Open("L4");
    TypeRow(l4, "Speed", {"Low", "High"}, false);
    Boxes().Expect("An L-4 array cannot have 3 or 4 levels!", "Kestrava-4", vbOK);
    CtrlRight(l4);
    EXPECT_EQ(l4.FactGrid->Col(), kLevel2Col);
    EXPECT_EQ(Cell(l4, 1, kLevel2Col), "High") << "nothing typed is lost";
    Boxes().Verify();
    Forms::DestroyAll();

    // An edited L8 whose columns 2 and 5 hold three levels each (an older file's): one of them at a time.
    StoreL8({2, 5});
    FactorGrid& l8 = Open("L8", "INNER", "EDIT");
    ClickCell(l8.FactGrid, 2, kLevel3Col);
    Type(l8, "C");
    ClickCell(l8.FactGrid, 5, kLevel2Col);
    Boxes().Expect("An L-8 array can only have one column with three or four levels.", "", vbOK);
    CtrlRight(l8);
    EXPECT_EQ(l8.FactGrid->Col(), kLevel2Col);
    Boxes().Verify();
    // Once column 2's third level is gone, column 5 may take one.
    ClickCell(l8.FactGrid, 2, kLevel3Col);
    Click(l8.CmdDelCell);
    ClickCell(l8.FactGrid, 5, kLevel3Col);
    EXPECT_EQ(l8.FactGrid->Col(), kLevel3Col);
    EXPECT_EQ(l8.MultiLevel.MultiLevelRows(1), 5);
}

TEST_F(FactorGridScreen, AnEditedL8KeepsItsLevelsToTheOneColumnThatHasThem) {
    // An L8 stored with a four-level column 2, described by three levels, and two levels in every other.
    StoreL8([](int c, int t) { return c == 2 ? (t + 1) / 2 : t % 2 + 1; });
    Rec.LevelDesc(2, 3) = "top";
    FactorGrid& g = Open("L8", "INNER", "EDIT");
    const int beeps = ScreenBeepCount();
    for (int col : {kLevel4Col, kLevel3Col}) {
        SCOPED_TRACE(col);
        Boxes().Expect("An L-8 array can only have one column with three or four levels.", "", vbOK);
        ClickCell(g.FactGrid, 5, col);
        Boxes().Verify();
        EXPECT_EQ(g.FactGrid->Col(), kLevel2Col) << "the box never sits in a level column 5 cannot hold";
        Type(g, "x");
        EXPECT_GT(ScreenBeepCount(), beeps);
        Down(g);
        EXPECT_EQ(Cell(g, 5, kLevel2Col), "hi");
        EXPECT_EQ(Cell(g, 5, kLevel3Col), kNoLevelText);
    }
    // Column 2 itself takes its third and fourth levels.
    ClickCell(g.FactGrid, 2, kLevel4Col);
    EXPECT_EQ(g.FactGrid->Col(), kLevel4Col);
    Type(g, "max");
    Boxes().Clear();
    Click(g.cmdOk);
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::Comment);
    EXPECT_EQ(Rec.LevelDesc(2, 4), "max");
    for (int c : {1, 3, 4, 5, 6, 7}) EXPECT_EQ(Rec.ColumnStatus(c), 2) << c;
}

TEST_F(FactorGridScreen, OkRefusesLevelsTheArrayCannotHoldHoweverTheyCameIn) {
    // An edited L8 whose columns 1 and 2 hold three levels (an older file's): the user gives column 2 three
    // levels, then the test fill gives column 1 three.
    StoreL8({1, 2});
    Rec.FactorName(1) = Rec.LevelDesc(1, 1) = Rec.LevelDesc(1, 2) = "";  // a row for the fill
    FactorGrid& g = Open("L8", "INNER", "EDIT");
    ClickCell(g.FactGrid, 2, kNameCol);
    TypeRow(g, "Tool", {"A", "B", "C"}, false);
    Click(g.CmdTest);
    ASSERT_NE(Cell(g, 1, kLevel3Col), kNoLevelText);
    Boxes().Expect("Column 1: An L-8 array can only have one column with three or four levels.",
                   kCheckCaption, vbOK);
    Click(g.cmdOk);
    Boxes().Verify();
    EXPECT_EQ(Rec.LevelDesc(2, 1), "lo") << "nothing stored";
    EXPECT_TRUE(g.isVisible());
    // Column 1's third level cannot be entered while column 2 holds its own; once that is deleted, OK
    // passes with column 1's levels.
    Boxes().Expect("An L-8 array can only have one column with three or four levels.", "", vbOK);
    ClickCell(g.FactGrid, 1, kLevel3Col);
    Boxes().Verify();
    EXPECT_EQ(g.FactGrid->Col(), kLevel2Col);
    ClickCell(g.FactGrid, 2, kLevel3Col);
    ASSERT_EQ(g.FactGrid->Col(), kLevel3Col);
    Click(g.CmdDelCell);
    ClickCell(g.FactGrid, 3, kNameCol);
    Boxes().Clear();
    Click(g.cmdOk);
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::Comment);
    EXPECT_EQ(Rec.LevelDesc(2, 3), kNoLevelText);
    EXPECT_GE(Rec.ColumnStatus(1), 3);

    // The other arrays' rules hold at OK too.
    Forms::DestroyAll();
    FactorGrid& l9 = Open("L9");
    for (int r = 1; r <= 4; ++r) TypeRow(l9, "F", {"1", "2"}, r < 4);
    l9.FactGrid->SetTextMatrix(3, kLevel4Col, "4");
    l9.FactGrid->SetTextMatrix(3, kLevel3Col, "3");
    Boxes().Expect("Column 3: The columns of an L-9 array can only have 3 levels.", kCheckCaption, vbOK);
    Rec.WhichForm = ScreenCode::FactorGrid;
    Click(l9.cmdOk);
    Boxes().Verify();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::FactorGrid) << "nothing stored, no next screen";
    EXPECT_NE(Rec.NumTrials, 9);
}

TEST_F(FactorGridScreen, IncompleteDesignIsRefusedAndTheScreenStays) {
    FactorGrid& g = Open("L4");
    TypeRow(g, "A", {"1", "2"});
    TypeRow(g, "B", {"1"});
    TypeRow(g, "C", {"1", "2"}, false);
    Boxes().Expect(kIncompleteDesignMessage, kCheckCaption, vbOK);
    Click(g.cmdOk);
    Boxes().Verify();
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(Rec.NumTrials, 0);
    EXPECT_EQ(g.ClosedByCode, 0);
    EXPECT_EQ(App.FactorGridBusy, 0);
    // Completing column 2 lets it through.
    ClickCell(g.FactGrid, 2, kLevel2Col);
    Type(g, "2");
    Click(g.cmdOk);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::Comment);
    EXPECT_EQ(Rec.NumTrials, 4);
}

TEST_F(FactorGridScreen, EditedExperimentShowsItsTextsWithTodaysMarkers) {
    Rec.NumTrials = 4;
    Rec.NumColumns = 3;
    Rec.FactorName(1) = "Speed";
    Rec.LevelDesc(1, 1) = "Low";
    Rec.LevelDesc(1, 2) = "---------";
    Rec.FactorName(2) = "COLUMN UNUSED";
    Rec.LevelDesc(2, 1) = " M/U";
    Rec.FactorName(3) = "INTER COLS 1 x 2";
    Rec.LevelDesc(3, 1) = "N/A";
    FactorGrid& g = Open("L4", "INNER", "EDIT");
    EXPECT_EQ(g.Text1->text(), "Speed");
    EXPECT_EQ(Cell(g, 1, kLevel2Col), kNoLevelText);
    EXPECT_EQ(Cell(g, 2, kLevel1Col), "*UNUSED*");
    EXPECT_EQ(Cell(g, 3, kLevel1Col), "*INTER*");
    EXPECT_EQ(Cell(g, 3, kLevel3Col), kNoLevelText);
    // A marked row's levels cannot be entered.
    Boxes().Expect("In order to edit this box, the\r\n column must first be reset.", "", vbOK);
    ClickCell(g.FactGrid, 2, kLevel2Col);
    Boxes().Verify();
    EXPECT_EQ(g.FactGrid->Col(), kNameCol);
    EXPECT_EQ(g.Text1->text(), "COLUMN UNUSED");
}

TEST_F(FactorGridScreen, CancelForgetsTheSizeOfANewDesignOnly) {
    Rec.NumTrials = 8;
    Rec.NumColumns = 7;
    FactorGrid& g = Open("L4");
    Click(g.cmdCancel);
    EXPECT_EQ(Rec.NumTrials, 0);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_FALSE(g.IsLoaded());

    Rec.NumTrials = 4;
    Rec.NumColumns = 3;
    FactorGrid& e = Open("L4", "INNER", "EDIT");
    Click(e.cmdCancel);
    EXPECT_EQ(Rec.NumTrials, 4);

    Rec.NumOuterTrials = 4;
    Rec.NumOuterColumns = 3;
    Rec.NumOuterRowsStored = 4;
    FactorGrid& o = Open("L4", "OUTER", "DESIGN");
    o.close();  // the window's close button leaves the sizes
    Pump();
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_EQ(Rec.NumOuterTrials, 4);
}

TEST_F(FactorGridScreen, TextHeldAtActivationIsNotWrittenOverADialogsCell) {
    FactorGrid& g = Open("L4");
    TypeRow(g, "Speed", {"Low"}, false);
    // A dialog opened from the screen writes the cell under the box, then the screen is active again.
    g.FactGrid->SetTextMatrix(1, kLevel1Col, "*INTER*");
    g.Hide();
    g.Show();
    Down(g);
    EXPECT_EQ(Cell(g, 1, kLevel1Col), "*INTER*");
    // Typed after the activation, the text does go back.
    ClickCell(g.FactGrid, 2, kNameCol);
    g.Hide();
    g.Show();
    Type(g, "Feed");
    Down(g);
    EXPECT_EQ(Cell(g, 2, kNameCol), "Feed");
}

TEST_F(FactorGridScreen, PrintStoresTheShownFactorsWithoutClearingAndStays) {
    ProgramPrinter();
    RecordingSurface paper;
    Surface* before = SetPrinter(&paper);
    Rec.InnerArray(1, 1) = 2;
    Rec.ProjectInfo(1) = "Kept";
    FactorGrid& g = Open("L4");
    TypeRow(g, "A", {"1", "2"});
    TypeRow(g, "B", {"1"}, false);
    Boxes().Expect("Print?", "Print Confirmation", vbYes);
    Boxes().Expect(kIncompletePrintMessage, kCheckCaption, vbOK);
    Click(g.CmdPrint);
    Boxes().Verify();
    EXPECT_EQ(paper.DocumentsBegun(), 0);
    EXPECT_EQ(Rec.ColumnStatus(1), 2) << "the status list is rebuilt even so";
    EXPECT_EQ(Rec.FactorName(1), "");

    CtrlRight(g);
    Type(g, "2");
    Down(g);
    CtrlLeft(g);
    TypeRow(g, "C", {"x", "y"}, false);
    Boxes().Expect("Print?", "Print Confirmation", vbYes);
    Click(g.CmdPrint);
    Boxes().Verify();
    SetPrinter(before);
    EXPECT_EQ(paper.DocumentsEnded(), 1);
    EXPECT_NE(paper.FindText("Factor and Level Descriptions"), nullptr);
    EXPECT_NE(paper.FindText("C"), nullptr);
    EXPECT_EQ(Rec.FactorName(3), "C");
    EXPECT_EQ(Rec.NumTrials, 4);
    EXPECT_EQ(Rec.InnerArray(1, 1), 2) << "nothing is cleared";
    EXPECT_EQ(Rec.ProjectInfo(1), "Kept");
    EXPECT_TRUE(g.isVisible());
}

TEST_F(FactorGridScreen, InteractionCheckOfTwoRows) {
    FactorGrid& g = Open("L8");
    const struct {
        int row;
        const char* level1;
        const char* level3;
    } rows[] = {{1, "Low", kNoLevelText},
                {2, "*INTER*", kNoLevelText},
                {3, "*UNUSED*", kNoLevelText},
                {4, "Low", "Top"}};
    for (const auto& r : rows) {
        g.FactGrid->SetTextMatrix(r.row, kLevel1Col, r.level1);
        g.FactGrid->SetTextMatrix(r.row, kLevel3Col, r.level3);
    }
    const struct {
        int16_t a, b;
        bool passes;
    } cases[] = {{1, 2, true}, {2, 1, true}, {1, 3, false}, {4, 1, false}, {1, 5, true}};
    ClickCell(g.FactGrid, 6, kNameCol);
    for (const auto& c : cases) {
        int16_t a = c.a, b = c.b;
        App.FactorGridBusy = 0;
        EXPECT_EQ(g.CheckInteractionRows(a, b), c.passes) << c.a << " x " << c.b;
        EXPECT_EQ(g.FactGrid->Row(), 6) << "the row comes back";
        EXPECT_EQ(App.FactorGridBusy, c.passes ? 0 : -1);
        EXPECT_EQ(a, c.a);
    }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

class FactorGridTypingScreen : public test::DesignTest {
  protected:
    FactorGrid& Open(const char* array) {
        Rec.EditArray = "INNER";
        Rec.EditMode = "DESIGN";
        Rec.CurrentArrayName = array;
        Rec.WhichForm = ScreenCode::FactorGrid;
        return Next<FactorGrid>(ScreenCode::FactorGrid);
    }
};

TEST_F(FactorGridTypingScreen, TypedTextReachesItsCellWhenAnotherWindowTakesOver) {
    FactorGrid& g = Open("L8");
    ClickCell(g.FactGrid, 2, kNameCol);
    Type(g, "Speed");
    // The user turns to another window of the program (the backdrop behind the screens), then comes back and
    // clicks elsewhere.
    Forms::Get<B01BackDrop>().Show();
    Pump();
    g.Show();
    Pump();
    ClickCell(g.FactGrid, 4, kNameCol);
    EXPECT_EQ(Cell(g, 2, kNameCol), "Speed");
}

TEST_F(FactorGridTypingScreen, KeysAfterARefusalLandInNoCellTheUserDidNotChoose) {
    FactorGrid& g = Open("L9");
    TypeRow(g, "Temp", {"100 C", "150 C", "180 C"}, false);
    // Level 4 of an L9 is refused and the box goes to Level 3: what the user typed next was meant for
    // Level 4.
    Boxes().Expect("The columns of an L-9 array can only have 3 levels.", "", vbOK);
    const int beeps = ScreenBeepCount();
    ClickCell(g.FactGrid, 1, kLevel4Col);
    ASSERT_EQ(g.FactGrid->Col(), kLevel3Col);
    Type(g, "200 C");
    EXPECT_GT(ScreenBeepCount(), beeps);
    Down(g);
    EXPECT_EQ(Cell(g, 1, kLevel3Col), "180 C");
    // Once the user chooses a cell, typing goes on as usual.
    ClickCell(g.FactGrid, 1, kLevel3Col);
    QTest::keyClick(g.Text1, Qt::Key_End);
    Type(g, "x");
    Down(g);
    EXPECT_EQ(Cell(g, 1, kLevel3Col), "180 Cx");
}

}  // namespace
}  // namespace kv
