// On the manual roads the main screen opens the factor grid by (a new manual inner or outer array, Edit >
// Factor && Levels, Edit > Noise Factors) the grid keeps to the array type's level rules alone, and the array
// editor's OK holds each factor's column to the factor's number of levels: a factor of three or four levels
// on a two-level array goes from the grid through the editor, where its levels are typed, to the file. The
// editor opened by itself (Edit > Inner Array, Edit > Outer Array) holds a column to the levels its factor is
// described with too, not to what a file's column holds. (The automatic and
// the ranked designs, whose grid keeps each row to its laid-out column, are driven in their own tests; the
// engine tests check that the editor takes every design they lay out.)
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "core/screens/shared_state.h"
#include "datagen/standard_arrays.h"
#include "design/design_fixture.h"
#include "design/screens/Comment.h"
#include "design/screens/DM01InnArray.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

const std::string kL8One = "An L-8 array can only have one column with three or four levels.";
const std::string kL9Three = "The columns of an L-9 array can only have 3 levels.";

// A grid row to fill and the levels the array type lets it take, with the refusal of the level beyond them.
struct RowCase {
    int row;
    int described;  // levels typed (a manual design) or stored (an edit)
    int held;
    std::string message;
};

// A manual design on one array: the rows to check, in order.
struct ManualCase {
    QRadioButton* DM01InnArray::*option;
    const char* label;
    std::vector<RowCase> rows;
};

// Each array type's rule, the L-8 and L-16 counting included; a four-level factor on a two-level array
// gives up columns for its upgrade, which the array editor then lays out.
const ManualCase kManualCases[] = {
    {&DM01InnArray::OptL8, " L-8", {{1, 3, 4, ""}, {7, 2, 2, kL8One}}},
    {&DM01InnArray::OptL16,
     " L-16",
     {{1, 3, 4, ""},
      {4, 3, 4, ""},
      {5, 3, 4, ""},
      {6, 3, 4, ""},
      {7, 3, 4, ""},
      {9, 2, 2, "An L-16 array can only have 5 columns with three or four levels."}}},
    {&DM01InnArray::OptL9, " L-9", {{2, 3, 3, kL9Three}}},
    {&DM01InnArray::OptM16, " M-16", {{1, 3, 4, ""}, {5, 3, 4, ""}}},
    {&DM01InnArray::OptM32,
     " M-32",
     {{1, 2, 2, "The first column of an M-32 array can only have 2 levels."}, {2, 3, 4, ""}}},
    {&DM01InnArray::OptL32, " L-32", {{2, 3, 4, ""}, {9, 3, 4, ""}}},
    {&DM01InnArray::OptL64, " L-64", {{1, 3, 4, ""}, {12, 3, 4, ""}}},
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

    // An edit of the stored L-8 and L-9 from the main screen's menu item. The grid keeps to the array type's
    // rules; on the L-8, column 1's factor goes back to two levels, and the array editor's OK refuses the
    // four levels its stored column still holds until Reset Col puts the standard ones back.
    void ExpectEditRoad(const char* item, const char* editArray) {
        const bool inner = std::string(editArray) == "INNER";
        StoreExperiment("L9");
        OnMainScreen(item);
        ASSERT_EQ(Rec.EditMode, "EDIT");
        ASSERT_EQ(Rec.EditArray, editArray);
        ExpectRows(Next<FactorGrid>(ScreenCode::FactorGrid), {{3, 3, 3, kL9Three}});
        Click(Forms::Get<FactorGrid>().cmdCancel);
        Forms::DestroyAll();

        StoreExperiment("L8");
        OnMainScreen(item);
        FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
        ExpectRows(g, {{1, 4, 4, ""}, {6, 2, 2, kL8One}});
        for (int col : {kLevel4Col, kLevel3Col}) {
            ClickCell(g.FactGrid, 1, col);
            ASSERT_EQ(g.FactGrid->Col(), col);
            Click(g.CmdDelCell);
        }
        ClickCell(g.FactGrid, 2, kNameCol);
        Click(g.cmdOk);
        if (inner) Click(Next<Comment>(ScreenCode::Comment).CmdOK);
        InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
        EXPECT_EQ(Cell(e, 8, 1), "4") << "the stored array";
        ASSERT_TRUE(ExpectLevelCountRefusal(e, 1, 4, "F1", 2));
        GoTo(e, 3, 1);
        Click(e.CmdResCol);
        Click(e.CmdOk);
        EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs);
        const OrthogonalArray l8 = BuildStandardArray("L8");
        for (int t = 1; t <= 8; ++t)
            EXPECT_EQ((inner ? Rec.InnerArray : Rec.OuterArray)(1, t), l8.Level(t, 1)) << "trial " << t;
        EXPECT_EQ((inner ? Rec.ColumnStatus : Rec.OuterColumnStatus)(1), 2);
    }

    // A new manual inner design on the array of `option`, up to its factor grid.
    FactorGrid& NewManualInner(QRadioButton* DM01InnArray::*option) {
        Boxes().Expect("By selecting this option, all previous data \r\nwill be erased.  Proceed anyway?",
                       "Warning!", vbYes);
        OnMainScreen("MnuDesign_Man_Inner");
        DM01InnArray& s = Next<DM01InnArray>(ScreenCode::DM01InnArray);
        Click(s.*option);
        Click(s.cmdOk);
        return Next<FactorGrid>(ScreenCode::FactorGrid);
    }

    // Four-level factors on a two-level array, each on column `four` with the columns `partner` and
    // `third` (their interaction) given up for its upgrade, every other column a two-level factor: typed
    // into the factor grid, the factor's levels 1 to 4 typed into its column in the array editor (the
    // combination of its two columns' standard levels), saved and read back; then edited again by Edit >
    // Factor && Levels and accepted unchanged.
    struct Upgrade {
        int four, partner, third;
    };
    void ExpectUpgradeRoad(QRadioButton* DM01InnArray::*option, const char* name,
                           const std::vector<Upgrade>& upgrades) {
        UseSaveFolder();
        const OrthogonalArray a = BuildStandardArray(name);
        std::vector<int> status(static_cast<size_t>(a.columns) + 1, 2);
        for (const Upgrade& u : upgrades) {
            for (int t = 1; t <= a.rows; ++t)
                ASSERT_EQ(a.Level(t, u.third), a.Level(t, u.four) == a.Level(t, u.partner) ? 1 : 2)
                    << "column " << u.third << " holds the interaction of " << u.four << " and " << u.partner;
            status[static_cast<size_t>(u.four)] = 4;
            status[static_cast<size_t>(u.partner)] = status[static_cast<size_t>(u.third)] = -2;
        }
        auto typed = [&](const Upgrade& u, int t) {
            return 2 * (a.Level(t, u.four) - 1) + a.Level(t, u.partner);
        };

        FactorGrid& g = NewManualInner(option);
        for (int c = 1; c <= a.columns; ++c) {
            ClickCell(g.FactGrid, c, kNameCol);
            const QString f = QString("F%1").arg(c);
            if (status[static_cast<size_t>(c)] == -2)
                Click(g.CmdUpgrade);
            else if (status[static_cast<size_t>(c)] == 4)
                TypeRow(g, f, {f + "-1", f + "-2", f + "-3", f + "-4"}, false);
            else
                TypeRow(g, f, {f + "-1", f + "-2"}, false);
        }
        Click(g.cmdOk);
        Click(Next<Comment>(ScreenCode::Comment).CmdOK);
        InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
        // The editor lays out the standard array, the given-up columns as zeros: OK asks for the levels.
        const Upgrade& first = upgrades.front();
        ASSERT_TRUE(ExpectLevelCountRefusal(e, first.four, 2, "F" + std::to_string(first.four), 4));
        EXPECT_EQ(Cell(e, 1, first.partner), "0");
        for (const Upgrade& u : upgrades)
            for (int t = 1; t <= a.rows; ++t) {
                GoTo(e, t, u.four);
                TypeLevel(e, static_cast<char>('0' + typed(u, t)));
            }
        EXPECT_EQ(Total(e, first.four), QString::number(a.rows / 4 * 10));
        Click(e.CmdOk);
        SaveAs("UPGRADE");

        OpenOnMainScreen("UPGRADE");
        ASSERT_EQ(Rec.CurrentFileName, "UPGRADE.KVW");
        for (int c = 1; c <= a.columns; ++c)
            EXPECT_EQ(Rec.ColumnStatus(c), status[static_cast<size_t>(c)]) << c;
        for (const Upgrade& u : upgrades) {
            EXPECT_EQ(TrimStr(Rec.LevelDesc(u.four, 4)), "F" + std::to_string(u.four) + "-4");
            EXPECT_EQ(TrimStr(Rec.FactorName(u.partner)), "USED FOR UPGRADE");
            for (int t = 1; t <= a.rows; ++t) {
                EXPECT_EQ(Rec.InnerArray(u.four, t), typed(u, t)) << "column " << u.four << " trial " << t;
                EXPECT_EQ(Rec.InnerArray(u.third, t), 0);
            }
        }

        OnMainScreen("MnuEdit_Factor");
        FactorGrid& again = Next<FactorGrid>(ScreenCode::FactorGrid);
        EXPECT_EQ(Cell(again, first.four, kLevel4Col), QString("F%1-4").arg(first.four));
        Boxes().Clear();
        Click(again.cmdOk);
        Click(Next<Comment>(ScreenCode::Comment).CmdOK);
        Click(Next<InnerTable>(ScreenCode::InnerTable).CmdOk);
        EXPECT_TRUE(Boxes().Shown().empty());
        EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs);
    }
};

TEST_F(ColumnLevelRoads, NewManualInnerArray) {
    for (const ManualCase& c : kManualCases) {
        SCOPED_TRACE(c.label);
        FactorGrid& g = NewManualInner(c.option);
        ASSERT_EQ(Rec.EditMode, "DESIGN");
        ASSERT_EQ(g.ArrayLabel->text(), c.label);
        TypeRows(g, c.rows);
        ExpectRows(g, c.rows);
        Forms::DestroyAll();
    }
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
        Boxes().Verify();
        Forms::DestroyAll();
    }

    // A three-level noise factor on the L-8, the other columns unused: the array editor follows the grid and
    // its OK wants the factor's levels in the column.
    OnMainScreen("MnuDesign_Man_Outer");
    DM01InnArray& s = Next<DM01InnArray>(ScreenCode::DM01InnArray);
    Click(s.OptL8);
    Click(s.cmdOk);
    FactorGrid& g = Next<FactorGrid>(ScreenCode::FactorGrid);
    ClickCell(g.FactGrid, 1, kNameCol);
    TypeRow(g, "Humidity", {"dry", "damp", "wet"}, false);
    for (int r = 2; r <= 7; ++r) {
        ClickCell(g.FactGrid, r, kNameCol);
        Click(g.CmdUnused);
    }
    Click(g.cmdOk);
    InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
    ASSERT_EQ(e.Caption(), "Edit Outer Array");
    ASSERT_TRUE(ExpectLevelCountRefusal(e, 1, 2, "Humidity", 3));
    EXPECT_EQ(Rec.OuterArray(1, 1), 0) << "nothing stored";
}

TEST_F(ColumnLevelRoads, EditFactorsAndLevels) { ExpectEditRoad("MnuEdit_Factor", "INNER"); }

TEST_F(ColumnLevelRoads, EditNoiseFactors) { ExpectEditRoad("MnuEdit_Noise", "OUTER"); }

TEST_F(ColumnLevelRoads, EditInnerAndOuterArrays) {
    // A stored array opened by itself: column 1's factor has four levels, and a column left with three is
    // refused until its fourth level is typed back.
    for (const bool inner : {true, false}) {
        SCOPED_TRACE(inner ? "inner" : "outer");
        StoreExperiment("L8");
        OnMainScreen(inner ? "MnuEdit_Inner" : "MnuEdit_Outer");
        InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
        ASSERT_EQ(Cell(e, 8, 1), "4");
        for (const char level : {'2', '4'}) {
            for (int t : {7, 8}) {
                GoTo(e, t, 1);
                TypeLevel(e, level);
            }
            if (level == '2') {
                ASSERT_TRUE(ExpectLevelCountRefusal(e, 1, 3, "F1", 4));
            }
        }
        Boxes().Clear();
        Click(e.CmdOk);
        EXPECT_TRUE(Boxes().Shown().empty());
        EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs);
        EXPECT_EQ((inner ? Rec.InnerArray : Rec.OuterArray)(1, 8), 4);
        Forms::DestroyAll();
    }
}

TEST_F(ColumnLevelRoads, EveryRoadHoldsAColumnToItsFactorsDescribedLevels) {
    // Each road into the editor with a two-level factor on a three-level column: a new design (the standard
    // array), and an edit of a file that holds the factor's third level undescribed, as files saved before
    // the editor checked the levels may hold it (its stored column status then says 3). On each, OK holds the
    // column to the factor's two described levels in both directions and for a missing level, and takes the
    // column with its 3s typed as 1.
    auto storeOldL9 = [] {
        StoreExperiment("L9");
        for (int l = 3; l <= 4; ++l) Rec.LevelDesc(1, l) = Rec.NoiseLevelDesc(1, l) = "";
        SetColumnStatusForDefault(Rec);
        ASSERT_EQ(Rec.ColumnStatus(1), 3);
    };
    const std::vector<RowCase> l9Rows = {{1, 2, 3, ""}, {2, 3, 3, ""}, {3, 3, 3, ""}, {4, 3, 3, ""}};
    auto typeL9 = [&](FactorGrid& g) {
        TypeRows(g, l9Rows);
        Click(g.cmdOk);
    };
    const struct {
        const char* road;
        bool inner;
        int column;
        std::string factor;
        std::function<void()> go;
    } roads[] = {
        {"Design > Manual Design > Inner Array", true, 1, "Row 1",
         [&] {
             typeL9(NewManualInner(&DM01InnArray::OptL9));
             Click(Next<Comment>(ScreenCode::Comment).CmdOK);
         }},
        {"Design > Manual Design > Outer Array", false, 1, "Row 1",
         [&] {
             StoreExperiment("L8");
             OnMainScreen("MnuDesign_Man_Outer");
             DM01InnArray& s = Next<DM01InnArray>(ScreenCode::DM01InnArray);
             Click(s.OptL9);
             Click(s.cmdOk);
             typeL9(Next<FactorGrid>(ScreenCode::FactorGrid));
         }},
        {"Edit > Factor && Levels", true, 1, "F1",
         [&] {
             storeOldL9();
             OnMainScreen("MnuEdit_Factor");
             Click(Next<FactorGrid>(ScreenCode::FactorGrid).cmdOk);
             Click(Next<Comment>(ScreenCode::Comment).CmdOK);
         }},
        {"Edit > Noise Factors", false, 1, "F1",
         [&] {
             storeOldL9();
             OnMainScreen("MnuEdit_Noise");
             Click(Next<FactorGrid>(ScreenCode::FactorGrid).cmdOk);
         }},
        {"Edit > Inner Array", true, 1, "F1",
         [&] {
             storeOldL9();
             OnMainScreen("MnuEdit_Inner");
         }},
        {"Edit > Outer Array", false, 1, "F1",
         [&] {
             storeOldL9();
             OnMainScreen("MnuEdit_Outer");
         }},
        {"Edit > Inner Array of a Molding file whose Cooling Time has two levels", true, 4, "Cooling Time",
         [&] {
             std::ifstream in(test::SourceDataFolder() + "samples/Molding.kvw", std::ios::binary);
             std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
             const std::string described = "Cooling Time     ,10 s     ,15 s,20 s,";
             const size_t at = text.find(described);
             ASSERT_NE(at, std::string::npos);
             text.replace(at, described.size(), "Cooling Time     ,10 s     ,15 s,,");
             std::ofstream(UseSaveFolder() + "/OLDMOLD.KVW", std::ios::binary) << text;
             OpenOnMainScreen("OLDMOLD");
             ASSERT_EQ(Rec.CurrentFileName, "OLDMOLD.KVW");
             ASSERT_EQ(Rec.ColumnStatus(4), 3) << "the file reader counts what the column holds";
             OnMainScreen("MnuEdit_Inner");
         }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        Rec = ExperimentRecord();
        r.go();
        if (HasFatalFailure()) return;
        InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
        ASSERT_EQ(e.Caption(), r.inner ? "Edit Inner Array" : "Edit Outer Array");
        bool third = false;
        for (int t = 1; t <= e.ArrayRows; ++t) third = third || Cell(e, t, r.column) == "3";
        ASSERT_TRUE(third) << "the column's third level, shown";
        EXPECT_TRUE(ExpectColumnHeldToItsFactor(e, r.column, r.factor, 2, r.inner));
        EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs);
        Forms::DestroyAll();
    }
}

TEST_F(ColumnLevelRoads, TheRefusalsAdviceLeadsToAColumnThatOKTakes) {
    // An L-9 with a two-level factor on column 1 and three-level factors on the others: Reset Col puts back
    // column 1's three levels, which OK refuses again, so its refusals do not advise it; column 2's standard
    // levels are its factor's, so its refusal does, and following it is taken.
    FactorGrid& g = NewManualInner(&DM01InnArray::OptL9);
    TypeRows(g, {{1, 2, 3, ""}, {2, 3, 3, ""}, {3, 3, 3, ""}, {4, 3, 3, ""}});
    Click(g.cmdOk);
    Click(Next<Comment>(ScreenCode::Comment).CmdOK);
    InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
    auto fill = [&](int col, const std::function<char(int)>& level) {
        for (int t = 1; t <= e.ArrayRows; ++t) {
            GoTo(e, t, col);
            TypeLevel(e, level(t));
        }
    };
    fill(1, [](int) { return '2'; });
    ASSERT_TRUE(ExpectLevelCountRefusal(e, 1, 2, "Row 1", 2, 1));
    GoTo(e, 1, 1);
    Click(e.CmdResCol);
    ASSERT_TRUE(ExpectLevelCountRefusal(e, 1, 3, "Row 1", 2)) << "the standard column, refused again";
    fill(1, [](int t) { return t <= 3 ? '1' : '2'; });  // level 1 typed in, as the first refusal advised
    fill(2, [](int) { return '1'; });
    ASSERT_TRUE(ExpectLevelCountRefusal(e, 2, 1, "Row 2", 3));
    ASSERT_NE(Boxes().Shown().back().text.find("Reset Col"), std::string::npos);
    GoTo(e, 1, 2);
    Click(e.CmdResCol);
    Boxes().Clear();
    Click(e.CmdOk);
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs);
}

TEST_F(ColumnLevelRoads, AFourLevelFactorOnAnL8FromTheGridThroughTheEditorToTheFile) {
    ExpectUpgradeRoad(&DM01InnArray::OptL8, "L8", {{1, 2, 3}});
}

TEST_F(ColumnLevelRoads, FiveFourLevelFactorsOnAnL16FromTheGridThroughTheEditorToTheFile) {
    ExpectUpgradeRoad(&DM01InnArray::OptL16, "L16",
                      {{1, 2, 3}, {4, 8, 12}, {5, 10, 15}, {6, 11, 13}, {7, 9, 14}});
}

TEST_F(ColumnLevelRoads, TheTestFillsHighLevelsReachTheEditorWhichAsksForTheirLevels) {
    // On an L-8 the fill gives column 1 three or four levels and the others two; the grid's OK takes them,
    // and the editor's OK asks for column 1's levels.
    FactorGrid& g = NewManualInner(&DM01InnArray::OptL8);
    Click(g.CmdTest);
    const int levels = Cell(g, 1, kLevel4Col) == kNoLevelText ? 3 : 4;
    EXPECT_NE(Cell(g, 1, kLevel3Col), kNoLevelText);
    for (int r = 2; r <= 7; ++r) EXPECT_EQ(Cell(g, r, kLevel3Col), kNoLevelText) << r;
    Click(g.cmdOk);
    Click(Next<Comment>(ScreenCode::Comment).CmdOK);
    InnerTable& e = Next<InnerTable>(ScreenCode::InnerTable);
    ASSERT_TRUE(ExpectLevelCountRefusal(e, 1, 2, "Factor 1", levels));
    Forms::DestroyAll();

    // On an M-16 every column takes four levels, as its standard columns hold: the editor's OK takes them.
    FactorGrid& m = NewManualInner(&DM01InnArray::OptM16);
    Click(m.CmdTest);
    for (int r = 1; r <= 5; ++r) EXPECT_NE(Cell(m, r, kLevel4Col), kNoLevelText) << r;
    Click(m.cmdOk);
    Click(Next<Comment>(ScreenCode::Comment).CmdOK);
    Boxes().Clear();
    Click(Next<InnerTable>(ScreenCode::InnerTable).CmdOk);
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_EQ(Rec.WhichForm, ScreenCode::F02SaveAs);
}

}  // namespace
}  // namespace kv
