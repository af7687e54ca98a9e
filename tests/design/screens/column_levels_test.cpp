// The factor grid never takes a level description beyond the levels its array column holds, on each road
// the main screen opens it by: a new manual inner or outer array, Edit > Factor && Levels and Edit > Noise
// Factors. (The automatic and the ranked designs are driven in their own tests.)
#include <gtest/gtest.h>

#include "core/screens/shared_state.h"
#include "datagen/standard_arrays.h"
#include "design/design_fixture.h"
#include "design/screens/Comment.h"
#include "design/screens/DM01InnArray.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

const std::string kTwoLevels = "This column of the array holds only 2 levels.";

// A grid row to fill and the levels its array column holds, with the refusal of the level beyond them.
struct RowCase {
    int row;
    int described;  // levels typed (a manual design) or stored (an edit)
    int held;
    std::string message;
};

// A manual design on one array: the rows to check.
struct ManualCase {
    QRadioButton* DM01InnArray::*option;
    const char* label;
    std::vector<RowCase> rows;
};

// Two-, three- and four-level columns of the standard arrays; the array type's own rule speaks where it
// refuses as well.
const ManualCase kManualCases[] = {
    {&DM01InnArray::OptL8, " L-8", {{1, 2, 2, kTwoLevels}, {7, 2, 2, kTwoLevels}}},
    {&DM01InnArray::OptL16, " L-16", {{3, 2, 2, kTwoLevels}}},
    {&DM01InnArray::OptL9, " L-9", {{2, 3, 3, "The columns of an L-9 array can only have 3 levels."}}},
    {&DM01InnArray::OptM16, " M-16", {{1, 3, 4, ""}, {5, 3, 4, ""}}},
    {&DM01InnArray::OptM32,
     " M-32",
     {{1, 2, 2, "The first column of an M-32 array can only have 2 levels."}, {2, 3, 4, ""}}},
};

class ColumnLevelRoads : public test::DesignTest {
  protected:
    void OnMainScreen(const char* item) {
        Rec.WhichForm = ScreenCode::C00MainScreen;
        CaseForms();
        Forms::Get<C00MainScreen>().Menu(item)->trigger();
        Pump();
    }

    // Types the rows' names and levels, the row's last level given as `described`.
    static void TypeRows(FactorGrid& g, const std::vector<RowCase>& rows) {
        for (const RowCase& r : rows) {
            ClickCell(g.FactGrid, r.row, kNameCol);
            QStringList levels;
            for (int l = 1; l <= r.described; ++l) levels << QString("L%1").arg(l);
            TypeRow(g, QString("Row %1").arg(r.row), levels, false);
        }
    }

    void ExpectRows(FactorGrid& g, const std::vector<RowCase>& rows) {
        for (const RowCase& r : rows) ExpectRowHoldsLevels(g, r.row, r.described, r.held, r.message);
    }

    // An experiment stored from the array editor: an L-8 whose column 1 holds the four levels of an upgrade
    // and whose other columns hold two, or an L-9 of three-level columns, as the inner and the outer array;
    // every column described by as many levels as it holds.
    static void StoreExperiment(const char* name) {
        Rec = ExperimentRecord();
        const OrthogonalArray a = BuildStandardArray(name);
        const bool l8 = std::string(name) == "L8";
        auto level = [&](int t, int c) {
            return static_cast<uint8_t>(l8 && c == 1 ? 2 * (a.Level(t, 1) - 1) + a.Level(t, 2)
                                                     : a.Level(t, c));
        };
        auto held = [&](int c) { return l8 ? (c == 1 ? 4 : 2) : 3; };
        Rec.NumTrials = Rec.NumOuterTrials = static_cast<int16_t>(a.rows);
        Rec.NumColumns = Rec.NumOuterColumns = static_cast<int16_t>(a.columns);
        for (int c = 1; c <= a.columns; ++c) {
            Rec.FactorName(c) = Rec.NoiseFactorName(c) = "F" + std::to_string(c);
            for (int l = 1; l <= 4; ++l)
                Rec.LevelDesc(c, l) = Rec.NoiseLevelDesc(c, l) = l <= held(c) ? "L" + std::to_string(l) : "";
            for (int t = 1; t <= a.rows; ++t) Rec.InnerArray(c, t) = Rec.OuterArray(c, t) = level(t, c);
        }
        SetColumnStatusForDefault(Rec);
        Rec.ColumnStatus(1) = Rec.OuterColumnStatus(1) = static_cast<int16_t>(held(1));
        Rec.CurrentFileName = "STORED.KVW";
    }

    // An edit of the stored L-8 and L-9 from the main screen's menu item: a four-level, a two-level and a
    // three-level column.
    void ExpectEditRoad(const char* item, const char* editArray) {
        for (const char* name : {"L8", "L9"}) {
            SCOPED_TRACE(name);
            StoreExperiment(name);
            OnMainScreen(item);
            ASSERT_EQ(Rec.EditMode, "EDIT");
            ASSERT_EQ(Rec.EditArray, editArray);
            FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
            if (std::string(name) == "L8")
                ExpectRows(g, {{1, 4, 4, ""}, {6, 2, 2, kTwoLevels}});
            else
                ExpectRows(g, {{3, 3, 3, "The columns of an L-9 array can only have 3 levels."}});
            Click(g.cmdCancel);
            Forms::DestroyAll();
        }
    }
};

TEST_F(ColumnLevelRoads, NewManualInnerArray) {
    UseSaveFolder();
    for (const ManualCase& c : kManualCases) {
        SCOPED_TRACE(c.label);
        Boxes().Expect("By selecting this option, all previous data \r\nwill be erased.  Proceed anyway?",
                       "Warning!", vbYes);
        OnMainScreen("MnuDesign_Man_Inner");
        ASSERT_EQ(Rec.EditMode, "DESIGN");
        DM01InnArray& s = Next<DM01InnArray>(ScreenCode::DM01InnArray);
        Click(s.*c.option);
        Click(s.cmdOk);
        FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
        ASSERT_EQ(g.ArrayLabel->text(), c.label);
        TypeRows(g, c.rows);
        ExpectRows(g, c.rows);
        Forms::DestroyAll();
    }

    // The design of the report, to the file: a two-level column keeps two level descriptions.
    Boxes().Expect("By selecting this option, all previous data \r\nwill be erased.  Proceed anyway?",
                   "Warning!", vbYes);
    OnMainScreen("MnuDesign_Man_Inner");
    DM01InnArray& s = Next<DM01InnArray>(ScreenCode::DM01InnArray);
    Click(s.OptL8);
    Click(s.cmdOk);
    FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
    TypeRow(g, "Temp", {"Lo", "Hi"}, false);
    Boxes().Expect(kTwoLevels, "", vbOK);
    ClickCell(g.FactGrid, 1, kLevel4Col);
    Type(g, "CC");
    for (int r = 2; r <= 7; ++r) g.FactGrid->SetTextMatrix(r, kLevel1Col, "*UNUSED*");
    Click(g.cmdOk);
    Click(Next<Comment>(ScreenCode::Comment).CmdOK);
    Click(Next<InnerTable>(ScreenCode::InnerTable).CmdOk);
    SaveAs("THIRD");
    OpenOnMainScreen("THIRD");
    ASSERT_EQ(Rec.CurrentFileName, "THIRD.KVW");
    EXPECT_EQ(TrimStr(Rec.LevelDesc(1, 2)), "Hi");
    EXPECT_EQ(GridLevelText(Rec.LevelDesc(1, 3), 3, false), kNoLevelText);
    EXPECT_EQ(Rec.ColumnStatus(1), 2);
}

TEST_F(ColumnLevelRoads, NewManualOuterArray) {
    StoreExperiment("L8");
    for (const ManualCase& c : kManualCases) {
        SCOPED_TRACE(c.label);
        OnMainScreen("MnuDesign_Man_Outer");
        ASSERT_EQ(Rec.EditArray, "OUTER");
        ASSERT_EQ(Rec.EditMode, "DESIGN");
        DM01InnArray& s = Next<DM01InnArray>(ScreenCode::DM01InnArray);
        Click(s.*c.option);
        Click(s.cmdOk);
        FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
        ASSERT_EQ(g.Caption(), "Outer Array Design");
        ASSERT_EQ(g.ArrayLabel->text(), c.label);
        TypeRows(g, c.rows);
        ExpectRows(g, c.rows);
        Click(g.cmdCancel);
        Forms::DestroyAll();
    }
}

TEST_F(ColumnLevelRoads, EditFactorsAndLevels) { ExpectEditRoad("MnuEdit_Factor", "INNER"); }

TEST_F(ColumnLevelRoads, EditNoiseFactors) { ExpectEditRoad("MnuEdit_Noise", "OUTER"); }

}  // namespace
}  // namespace kv
