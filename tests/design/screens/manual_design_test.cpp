// Whole manual designs as a user makes them: the array selection, the factor grid typed through its edit box,
// the project description, the array editor, and the record that the Save As dialog writes, read back from
// the file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <memory>

#include "core/experiment_file.h"
#include "core/menu_commands.h"
#include "core/screens/F02SaveAs.h"
#include "core/screens/shared_state.h"
#include "datagen/standard_arrays.h"
#include "design/array_editor.h"
#include "design/design_fixture.h"
#include "design/design_menu_commands.h"
#include "design/screens/Comment.h"
#include "design/screens/DM01InnArray.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

// The tests share the fixture's record Rec. Setting Rec.WhichForm stands for a menu choice, and
// each screen's buttons then set it to the screen that follows, which the test picks up with Next.
class ManualDesign : public test::DesignTest {
  protected:
    // Saves the record as the Save As dialog would and reads the file back into a fresh record.
    std::unique_ptr<ExperimentRecord> SavedAndReadBack() {
        // These three values are what the last screen must leave behind for the Save As dialog; -1
        // means true. The helper then writes the file itself instead of working the dialog.
        EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs);
        EXPECT_EQ(Rec.SaveOnDialogOk, -1);
        EXPECT_EQ(Rec.SaveExtension, ".KVW");
        const std::string path = HomeDir() + "/DESIGN.KVW";
        EXPECT_TRUE(WriteExperimentFile(Rec, path));
        auto r = std::make_unique<ExperimentRecord>();
        // The flag makes the reader take its path from OpenedPath. Reading into a new record means
        // that a value missing from the file cannot be covered by what is still in Rec.
        r->UseOpenedPath = -1;
        r->OpenedPath = path;
        EXPECT_TRUE(Readkv4(*r, *std::make_unique<ExperimentRecord>()));
        return r;
    }

    // The record is indexed by column, then trial, but OrthogonalArray::Level by trial, then
    // column. The sizes are asserted first so that the loops compare arrays of the same shape; a
    // failed ASSERT leaves this helper, not the calling test.
    static void ExpectStandardInner(const ExperimentRecord& r, const char* name) {
        const OrthogonalArray a = BuildStandardArray(name);
        ASSERT_EQ(r.NumTrials, a.rows);
        ASSERT_EQ(r.NumColumns, a.columns);
        for (int t = 1; t <= a.rows; ++t)
            for (int c = 1; c <= a.columns; ++c)
                ASSERT_EQ(r.InnerArray(c, t), a.Level(t, c)) << name << " " << t << "," << c;
    }

    // Design > Manual Design > Inner Array (or Outer Array) from the main screen, then an array chosen.
    DM01InnArray& ChooseArray(QRadioButton* DM01InnArray::*option, const char* editArray = "INNER") {
        // Both values are set before the screen opens, because the same selection screen serves
        // the inner and the outer array.
        Rec.EditArray = editArray;
        Rec.EditMode = "DESIGN";
        Rec.WhichForm = ScreenCode::DM01InnArray;
        DM01InnArray& s = Next<DM01InnArray>(ScreenCode::DM01InnArray);
        // The caller passes a pointer to the member, so one helper can click whichever array
        // button a test names.
        Click(s.*option);
        Click(s.cmdOk);
        return s;
    }
};

TEST_F(ManualDesign, L8WithSevenTwoLevelFactors) {
    ChooseArray(&DM01InnArray::OptL8);

    FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
    EXPECT_EQ(g.ArrayLabel->text(), " L-8");
    const char* names[] = {"Speed", "Feed", "Coolant", "Tool", "Depth", "Angle", "Insert"};
    // The last argument is false for the seventh row, which has no row after it to move on to.
    for (int i = 0; i < 7; ++i)
        TypeRow(g, names[i], {QString("Low %1").arg(i + 1), QString("High %1").arg(i + 1)}, i < 6);
    Click(g.cmdOk);
    EXPECT_FALSE(g.isVisible());
    EXPECT_TRUE(g.IsLoaded()) << "hidden, to come back unchanged from the project description";

    Comment& c = Next<Comment>(ScreenCode::Comment);
    QTest::keyClicks(c.Text1, "Bore finish");
    QTest::keyClicks(c.Text2, "JR");
    c.Combo1->setFocus();
    QTest::keyClick(c.Combo1, Qt::Key_Down);  // the first entry
    QTest::keyClicks(c.Text4, "Smoother bores");
    Click(c.CmdOK);

    InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
    // Each column of an L8 holds four 1s and four 2s: 4 + 8 = 12.
    for (int col = 1; col <= 7; ++col) EXPECT_EQ(Total(e, col), "12");
    Click(e.CmdOk);
    EXPECT_FALSE(g.IsLoaded()) << "the editor's OK unloads the factor grid";

    auto r = SavedAndReadBack();
    ExpectStandardInner(*r, "L8");
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(TrimStr(r->FactorName(i + 1)), names[i]);
        EXPECT_EQ(TrimStr(r->LevelDesc(i + 1, 1)), "Low " + std::to_string(i + 1));
        // Level 2 is compared untrimmed, unlike the name and level 1, so padding added here would
        // fail the test.
        EXPECT_EQ(r->LevelDesc(i + 1, 2), "High " + std::to_string(i + 1));
        // The status is the number of levels in the column, 2 here and 3 for a three-level factor.
        EXPECT_EQ(r->ColumnStatus(i + 1), 2);
    }
    EXPECT_EQ(r->ProjectInfo(1), "Bore finish");
    EXPECT_EQ(r->ProjectInfo(2), "JR");
    EXPECT_EQ(r->ProjectInfo(3), "THE BIGGER THE BETTER (as selected for analysis)");
    EXPECT_EQ(r->ProjectInfo(4), "Smoother bores");
    EXPECT_EQ(r->NumOuterTrials, 0);
}

TEST_F(ManualDesign, L18WithOneTwoLevelAndSevenThreeLevelFactors) {
    ChooseArray(&DM01InnArray::OptL18);

    FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
    EXPECT_EQ(g.ArrayLabel->text(), " L-18");
    EXPECT_FALSE(g.MyVScroll1->isVisible());
    // Column 1 of an L18 has two levels, so this row gets two descriptions where the other seven
    // get three.
    TypeRow(g, "Mould", {"Steel", "Alloy"}, false);
    for (int row = 2; row <= 8; ++row) {
        // The rows before were typed without moving on, so the test clicks the next name cell
        // itself.
        ClickCell(g.FactGrid, row, kNameCol);
        TypeRow(g, QString("F%1").arg(row), {"lo", "mid", "hi"}, false);
    }
    Click(g.cmdOk);
    Next<Comment>(ScreenCode::Comment);
    Click(Forms::Get<Comment>().CmdOK);

    InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
    EXPECT_EQ(e.txtArrayType->text(), "  L - 18");
    // Over 18 trials a two-level column holds nine of each level, 9 + 18 = 27, and a three-level
    // column six of each, 6 * (1 + 2 + 3) = 36.
    EXPECT_EQ(Total(e, 1), "27");
    for (int col = 2; col <= 8; ++col) EXPECT_EQ(Total(e, col), "36");
    Click(e.CmdOk);

    auto r = SavedAndReadBack();
    ExpectStandardInner(*r, "L18");
    EXPECT_EQ(r->ColumnStatus(1), 2);
    EXPECT_EQ(TrimStr(r->FactorName(1)), "Mould");
    EXPECT_EQ(r->LevelDesc(1, 2), "Alloy");
    // A level that the column does not have is stored as a row of dashes, not as an empty text:
    // level 3 here, level 4 in the three-level columns.
    EXPECT_EQ(r->LevelDesc(1, 3), "------------");
    for (int c = 2; c <= 8; ++c) {
        EXPECT_EQ(r->ColumnStatus(c), 3);
        EXPECT_EQ(TrimStr(r->FactorName(c)), "F" + std::to_string(c));
        EXPECT_EQ(r->LevelDesc(c, 3), "hi");
        EXPECT_EQ(r->LevelDesc(c, 4), "------------");
    }
    // The description was accepted with nothing typed, and must come back empty.
    EXPECT_EQ(r->ProjectInfo(1), "");
}

TEST_F(ManualDesign, L9WithAnOuterL4) {
    ChooseArray(&DM01InnArray::OptL9);
    FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
    for (int row = 1; row <= 4; ++row) TypeRow(g, QString("Temp%1").arg(row), {"150", "175", "200"}, row < 4);
    Click(g.cmdOk);
    Click(Next<Comment>(ScreenCode::Comment).CmdOK);
    // One level changed in the editor goes into the design as typed.
    InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
    // Three of each level in nine trials: 3 * (1 + 2 + 3) = 18.
    EXPECT_EQ(Total(e, 3), "18");
    GoTo(e, 9, 3);
    TypeLevel(e, '2');
    // The old level leaves the total and the typed 2 enters it, so the expected value holds
    // whatever the standard level is.
    EXPECT_EQ(Total(e, 3), QString::number(18 - BuildStandardArray("L9").Level(9, 3) + 2));
    const int changed = BuildStandardArray("L9").Level(9, 3);
    Click(e.CmdOk);
    // The editor helpers take trial 9, column 3; the record takes column 3, trial 9.
    EXPECT_EQ(Rec.InnerArray(3, 9), 2);
    Rec.InnerArray(3, 9) = static_cast<uint8_t>(changed);  // compare with the standard array below

    // Back on the main screen (which clears LoadStandardArray): Design > Manual Design > Outer Array.
    Rec.LoadStandardArray = 0;
    ChooseArray(&DM01InnArray::OptL4, "OUTER");
    FactorGrid& o = Next<FactorGrid>(ScreenCode::FactorGrid);
    EXPECT_EQ(o.Caption(), "Outer Array Design");
    TypeRow(o, "Humidity", {"Dry", "Wet"});
    TypeRow(o, "Dust", {"None", "Heavy"});
    TypeRow(o, "Voltage", {"210", "240"}, false);
    Click(o.cmdOk);
    // The outer array goes straight to the editor.
    InnerTable& oe = Next<InnerTable>(ScreenCode::InnerTable);
    EXPECT_EQ(oe.Caption(), "Edit Outer Array");
    // Two 1s and two 2s in four trials: 2 + 4 = 6.
    EXPECT_EQ(Total(oe, 1), "6");
    Click(oe.CmdOk);

    // The inner array was finished before the outer one was begun, so this read also shows that
    // the outer design left the inner levels and descriptions in place.
    auto r = SavedAndReadBack();
    ExpectStandardInner(*r, "L9");
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(r->ColumnStatus(c), 3);
        EXPECT_EQ(r->LevelDesc(c, 3), "200");
    }
    ASSERT_EQ(r->NumOuterTrials, 4);
    ASSERT_EQ(r->NumOuterColumns, 3);
    const OrthogonalArray l4 = BuildStandardArray("L4");
    for (int t = 1; t <= 4; ++t)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(r->OuterArray(c, t), l4.Level(t, c));
    EXPECT_EQ(TrimStr(r->NoiseFactorName(1)), "Humidity");
    EXPECT_EQ(TrimStr(r->NoiseLevelDesc(2, 2)), "Heavy");
    EXPECT_EQ(TrimStr(r->NoiseFactorName(3)), "Voltage");
    EXPECT_EQ(r->OuterColumnStatus(3), 2);
}

// A stored experiment: an L8 inner array of seven factors whose column 3 was edited away from the standard
// levels, and an outer array of `outer` (M16, M32 or none) with column 2's levels turned round likewise; each
// factor described by as many levels as its column holds.
void StoreExperiment(ExperimentRecord& r, const char* outer) {
    // `outer` must not be null: an empty text means no outer array and is recognised by its first
    // character.
    const OrthogonalArray l8 = BuildStandardArray("L8");
    r.NumTrials = 8;
    r.NumColumns = 7;
    for (int c = 1; c <= 7; ++c) {
        r.FactorName(c) = "Factor " + std::to_string(c);
        r.LevelDesc(c, 1) = "one";
        r.LevelDesc(c, 2) = "two";
        r.LevelDesc(c, 3) = r.LevelDesc(c, 4) = "------------";
        for (int t = 1; t <= 8; ++t) r.InnerArray(c, t) = static_cast<uint8_t>(l8.Level(t, c));
    }
    // The levels become 2, 1, 2, 1 and so on over the trials, still four of each, so the column
    // total stays 12 and cannot show the change.
    for (int t = 1; t <= 8; ++t) r.InnerArray(3, t) = static_cast<uint8_t>(t % 2 + 1);
    r.ProjectInfo(1) = "Stored";
    if (*outer) {
        const OrthogonalArray a = BuildStandardArray(outer);
        r.NumOuterTrials = static_cast<int16_t>(a.rows);
        r.NumOuterColumns = static_cast<int16_t>(a.columns);
        for (int c = 1; c <= a.columns; ++c) {
            r.NoiseFactorName(c) = "Noise " + std::to_string(c);
            for (int l = 1; l <= a.LevelCount(c); ++l) r.NoiseLevelDesc(c, l) = std::string(1, 'a' + l - 1);
            for (int t = 1; t <= a.rows; ++t) r.OuterArray(c, t) = static_cast<uint8_t>(a.Level(t, c));
        }
        // Levels are mirrored: in a four-level column 1 becomes 4 and 2 becomes 3, in a two-level
        // one 1 and 2 change places. The values stay in range, and with an even number of levels
        // none maps to itself.
        for (int t = 1; t <= a.rows; ++t)
            r.OuterArray(2, t) = static_cast<uint8_t>(a.LevelCount(2) + 1 - a.Level(t, 2));
    }
    SetColumnStatusForDefault(r);
}

// M16 has the trials of an L16 but fewer columns, and M32 likewise against L32. The name given by
// trial count alone is therefore ambiguous, and the column count has to tell the arrays apart on
// both roads.
TEST_F(ManualDesign, OuterM16AndM32KeepNameAndCountsThroughBothEditRoads) {
    for (const char* outer : {"M16", "M32"}) {
        SCOPED_TRACE(outer);
        // Starts each pass from an empty record, so that nothing of M16 is left when M32 is
        // stored.
        Rec = ExperimentRecord();
        StoreExperiment(Rec, outer);
        const OrthogonalArray standard = BuildStandardArray(outer);
        const std::string named = "L" + std::to_string(standard.rows);  // as the main screen names it

        // Edit > Outer Array: the stored array, reset from the M file.
        Rec.EditArray = "OUTER";
        Rec.EditMode = "EDIT";
        Rec.CurrentArrayName = named;
        // With 0 the editor shows the levels held in the record; the mirrored column 2 checked
        // below proves that they were not loaded from the array file.
        Rec.LoadStandardArray = 0;
        Rec.WhichForm = ScreenCode::InnerTable;
        InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
        EXPECT_EQ(e.ArrayColumns, standard.columns);
        EXPECT_EQ(Cell(e, 16, 2).toInt(), standard.LevelCount(2) + 1 - standard.Level(16, 2));
        // The reset works on the current column, so the cursor has to be in column 2 first.
        GoTo(e, 1, 2);
        Click(e.CmdResCol);
        for (int t = 1; t <= standard.rows; ++t) EXPECT_EQ(Cell(e, t, 2).toInt(), standard.Level(t, 2)) << t;
        Click(e.CmdOk);
        EXPECT_EQ(Rec.NumOuterColumns, standard.columns);
        EXPECT_EQ(Rec.OuterArray(2, 16), standard.Level(16, 2));
        // The column after the last must still be zero; loading the plain L array of the same
        // name, which is wider, would have filled it.
        EXPECT_EQ(Rec.OuterArray(standard.columns + 1, 1), 0);

        // Edit > Noise Factors: the grid knows the array by its sizes, and the editor loads the M file.
        Rec.CurrentArrayName = named;
        Rec.WhichForm = ScreenCode::FactorGrid;
        FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
        EXPECT_EQ(g.ArrayLabel->text(), QString(" M-%1").arg(standard.rows));
        EXPECT_EQ(g.ArrayColumns, standard.columns);
        Click(g.cmdOk);
        InnerTable& e2 = Next<InnerTable>(ScreenCode::InnerTable);
        EXPECT_EQ(e2.ArrayColumns, standard.columns);
        EXPECT_EQ(Rec.NumOuterColumns, standard.columns);
        // The grid has replaced the ambiguous "L16" by "M16", the name by which the editor finds
        // the right array file.
        EXPECT_EQ(Rec.CurrentArrayName, outer);
        Click(e2.CmdOk);
        auto r = SavedAndReadBack();
        EXPECT_EQ(r->NumOuterTrials, standard.rows);
        EXPECT_EQ(r->NumOuterColumns, standard.columns);
        for (int t = 1; t <= standard.rows; ++t)
            for (int c = 1; c <= standard.columns; ++c) ASSERT_EQ(r->OuterArray(c, t), standard.Level(t, c));
        // Screens outlive their clicks, hidden or not, so they are destroyed before the next pass
        // to keep it from meeting a grid filled for the other array.
        Forms::DestroyAll();
    }
}

TEST_F(ManualDesign, AbandoningTheEditChainLeavesTheInnerArrayAsItWas) {
    StoreExperiment(Rec, "");
    // A full copy taken before any screen opens. The comparison below covers 63 columns by 81
    // trials, not just the 7 by 8 in use, so stray levels outside the array are noticed too.
    const Table2<uint8_t> before = Rec.InnerArray;
    auto sameArray = [&] {
        for (int c = 1; c <= 63; ++c)
            for (int t = 1; t <= 81; ++t)
                if (Rec.InnerArray(c, t) != before(c, t)) return false;
        return true;
    };
    // Edit > Factor && Levels, OK, Cancel on the description, Cancel on the grid.
    BackUpEditedArray(Rec, true);
    Rec.EditMode = "EDIT";
    Rec.EditArray = "INNER";
    Rec.CurrentArrayName = "L8";
    Rec.WhichForm = ScreenCode::FactorGrid;
    FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
    ClickCell(g.FactGrid, 2, kNameCol);
    Type(g, "Renamed");
    Click(g.cmdOk);
    EXPECT_EQ(Rec.InnerArray(1, 1), 0) << "OK clears the stored levels";
    Click(Next<Comment>(ScreenCode::Comment).CmdCancel);
    FactorGrid& again = Next<FactorGrid>(ScreenCode::FactorGrid);
    // The same object must come back, since the typed text lives in the hidden grid and a new one
    // would be filled from the record.
    EXPECT_EQ(&again, &g);
    EXPECT_EQ(Cell(g, 2, kNameCol), "Renamed") << "the grid returns as it was left";
    Click(g.cmdCancel);
    EXPECT_EQ(Rec.WhichForm, ScreenCode::C00MainScreen);
    EXPECT_TRUE(sameArray());
    EXPECT_EQ(Rec.NumTrials, 8);
    // Zero means that no backup is left waiting to be restored by some later screen.
    EXPECT_EQ(Rec.RestoreInnerArray, 0);

    // The longer way round: through the editor, which shows the stored array, and back out again.
    BackUpEditedArray(Rec, true);
    Rec.WhichForm = ScreenCode::FactorGrid;
    FactorGrid& g2 = Next<FactorGrid>(ScreenCode::FactorGrid);
    Click(g2.cmdOk);
    Click(Next<Comment>(ScreenCode::Comment).CmdOK);
    InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
    EXPECT_EQ(Cell(e, 2, 3), "1") << "the stored array, not the standard one";
    // Cancel steps back one screen at a time, from editor to description to grid, and the levels
    // are compared after the last step.
    Click(e.CmdCancel);
    Click(Next<Comment>(ScreenCode::Comment).CmdCancel);
    Click(Next<FactorGrid>(ScreenCode::FactorGrid).cmdCancel);
    EXPECT_TRUE(sameArray());
}

// Edit > Factor && Levels and Edit > Noise Factors lead through the array editor; a customised array comes
// back in it however the user goes back and forth, and its OK keeps it.
TEST_F(ManualDesign, EditingFactorsKeepsACustomisedArray) {
    for (const bool inner : {true, false}) {
        SCOPED_TRACE(inner ? "inner" : "outer");
        StoreExperiment(Rec, "L4");
        // Copied, not referenced, because the screens change the array in Rec; `after` below can
        // be a reference since it is read once they are done.
        const Table2<uint8_t> before = inner ? Rec.InnerArray : Rec.OuterArray;
        const int rows = inner ? 8 : 4, columns = inner ? 7 : 3, custom = inner ? 3 : 2;
        (inner ? EditInnerPart(Rec, ScreenCode::FactorGrid) : EditOuterPart(Rec, ScreenCode::FactorGrid));
        Click(Next<FactorGrid>(ScreenCode::FactorGrid).cmdOk);
        // The project description belongs to the inner road; the outer one goes from the grid
        // straight to the editor.
        if (inner) {
            // The project description, the editor, Cancel there and OK on the description again.
            Click(Next<Comment>(ScreenCode::Comment).CmdOK);
            Click(Next<InnerTable>(ScreenCode::InnerTable).CmdCancel);
            Click(Next<Comment>(ScreenCode::Comment).CmdOK);
        }
        InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
        for (int t = 1; t <= rows; ++t)
            EXPECT_EQ(Cell(e, t, custom).toStdString(), std::to_string(before(custom, t))) << "trial " << t;
        Click(e.CmdOk);
        const Table2<uint8_t>& after = inner ? Rec.InnerArray : Rec.OuterArray;
        for (int c = 1; c <= columns; ++c)
            for (int t = 1; t <= rows; ++t) EXPECT_EQ(after(c, t), before(c, t)) << c << "," << t;
        // After the editor's OK the edited array stands, so neither backup may remain pending and
        // overwrite it later.
        EXPECT_EQ(Rec.RestoreInnerArray + Rec.RestoreOuterArray, 0);
        // The answer is queued before the click, because the message box comes up while the click
        // is being handled.
        Boxes().Expect("The file will not be saved. Is that Ok?", "", vbOK);
        Next<F02SaveAs>(ScreenCode::F02SaveAs).CmdCancel->click();
        Pump();
        Boxes().Verify();
    }
}

TEST_F(ManualDesign, MissingOrShortArrayFileIsToldAndTheDesignCanGoOn) {
    const std::string dir = OwnDataFolder();
    UseDataFolder(dir);
    // The missing file has to come first, as the second pass leaves its short file in the folder.
    // That file promises 9 * 4 = 36 levels and holds 8. The cast gives both list entries one type,
    // without which the loop would not compile.
    for (const char* text : {static_cast<const char*>(nullptr), "9,4\r\n1,1,1,1\r\n1,2,2,2\r\n"}) {
        SCOPED_TRACE(text ? "short" : "missing");
        if (text) WriteDataFile(dir, "DATA-L9", text);
        Rec.EditArray = "INNER";
        Rec.EditMode = "DESIGN";
        Rec.CurrentArrayName = "L9";
        // Makes the editor read the array file instead of showing the levels in Rec, which is what
        // brings up the failure.
        Rec.LoadStandardArray = -1;
        Rec.NumTrials = 9;
        Rec.NumColumns = 4;
        Rec.WhichForm = ScreenCode::InnerTable;
        Boxes().Expect(text ? "ends before all the levels" : "the file is missing", "Warning", vbOK);
        // The screen is created and shown directly, because it closes itself on the failed load
        // and so is not there to be picked up as a visible screen.
        ScreenFactory f = FindScreen(ScreenCode::InnerTable);
        f().Show();
        Pump();
        EXPECT_FALSE(Forms::IsLoaded<InnerTable>()) << "nothing half read is shown";
        EXPECT_EQ(Rec.WhichForm, ScreenCode::Comment) << "back to the project description, as Cancel goes";
        EXPECT_EQ(Rec.NumTrials, 9);
        // The chain goes on: the description comes up and its Cancel leads back to the factor grid.
        Click(Next<Comment>(ScreenCode::Comment).CmdCancel);
        EXPECT_EQ(Rec.WhichForm, ScreenCode::FactorGrid);
        Boxes().Verify();
    }
    // With the file in place again the same road shows the array.
    CopyInstalled(dir, "DATA-L9");
    Rec.WhichForm = ScreenCode::InnerTable;
    InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
    EXPECT_EQ(Total(e, 4), "18");
}

TEST_F(ManualDesign, L64ColumnsBeyondThirtyOneAreReachableInTheGridAndTheEditor) {
    Rec.EditArray = "INNER";
    Rec.EditMode = "DESIGN";
    Rec.CurrentArrayName = "L64";
    Rec.WhichForm = ScreenCode::FactorGrid;
    FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
    ASSERT_TRUE(g.MyVScroll1->isVisible());
    EXPECT_EQ(g.MyVScroll1->minimum(), 1);
    // The grid shows 15 rows and the scroll value is its top row: 49 + 14 = 63.
    EXPECT_EQ(g.MyVScroll1->maximum(), 49);
    for (int row = 1; row <= 63; ++row) TypeRow(g, QString("F%1").arg(row), {"a", "b"}, row < 63);
    EXPECT_EQ(g.FactGrid->Row(), 63);
    EXPECT_EQ(g.MyVScroll1->value(), 49);
    // Row 40 is above the rows now in view, 49 to 63, so this shows that rows are addressed by
    // number, not by place on the screen.
    EXPECT_EQ(Cell(g, 40, kNameCol), "F40");
    Click(g.cmdOk);
    EXPECT_EQ(Rec.FactorName(63), "F63");
    EXPECT_EQ(Rec.ColumnStatus(63), 2);
    Click(Next<Comment>(ScreenCode::Comment).CmdOK);

    InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
    ASSERT_TRUE(e.HScroll1->isVisible());
    // Here the value counts the columns scrolled off, so column 49 is leftmost at 48, and 48 + 15
    // = 63. Downwards 16 trials are in view: 48 + 16 = 64.
    EXPECT_EQ(e.HScroll1->maximum(), 48);
    EXPECT_EQ(e.VScroll1->maximum(), 48);
    e.HScroll1->setValue(48);
    Pump();
    EXPECT_EQ(e.ArrayGrid->Col(), 49) << "the current column follows into view";
    // From column 49, 14 steps lead to 63; below, 15 steps lead from trial 49 to 64, the far
    // corner of the array.
    for (int i = 0; i < 14; ++i) QTest::keyClick(e.ArrayGrid->table(), Qt::Key_Right);
    e.VScroll1->setValue(48);
    Pump();
    for (int i = 0; i < 15; ++i) QTest::keyClick(e.ArrayGrid->table(), Qt::Key_Down);
    EXPECT_EQ(e.ArrayGrid->Col(), 63);
    EXPECT_EQ(e.ArrayGrid->Row(), 64);
    const int level = BuildStandardArray("L64").Level(64, 63);
    // The other level is typed whichever the standard one is, so the final check cannot pass on an
    // untouched cell.
    TypeLevel(e, level == 1 ? '2' : '1');
    Click(e.CmdOk);
    EXPECT_EQ(Rec.InnerArray(63, 64), level == 1 ? 2 : 1);
}

}  // namespace
}  // namespace kv
