// The array editor's engine: reading array data files (good, missing, short, garbage), what loading shows and
// keeps as reference, the key limits, the L-8 search, the zero rule and what OK stores.
#include "design/array_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/experiment_file.h"
#include "core/sample_experiments.h"
#include "core/screens/shared_state.h"
#include "design/array_names.h"
#include "design/design_fixture.h"
#include "design/laid_out_array.h"

namespace kv {
namespace {

using ArrayFiles = test::DesignTest;

TEST_F(ArrayFiles, InstalledFileReadsWithItsCounts) {
    Table2<uint8_t> levels = EmptyLevelTable();
    int16_t rows = 0, cols = 0;
    std::string problem;
    ASSERT_TRUE(ReadArrayDataFile(ArrayDataFilePath(" L18 "), levels, rows, cols, problem)) << problem;
    EXPECT_EQ(rows, 18);
    EXPECT_EQ(cols, 8);
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(levels(1, c), 1);
    EXPECT_EQ(ColumnTotal(levels, 18, 1), 27);  // nine 1s and nine 2s
    EXPECT_EQ(ColumnTotal(levels, 18, 2), 36);  // six of each of three levels
}

TEST_F(ArrayFiles, BadFilesAreRefusedAndNothingIsHandedOn) {
    const std::string dir = OwnDataFolder();
    struct Case {
        const char* text;  // nullptr = no file
        const char* problem;
    };
    const Case cases[] = {
        {nullptr, "the file is missing"},
        {"4,3\r\n1,1,1\r\n1,2,2\r\n2,1,2\r\n", "the file ends before all the levels its counts announce"},
        {"4,3\r\n1,1,1\r\n1,x,2\r\n2,1,2\r\n2,2,1\r\n", "not a number"},
        {"4,3\r\n1,1,1\r\n1,2,2\r\n2,1,2.5\r\n2,2,1\r\n",
         "The level 2.5 on line 4 is not a whole number from 0 to 4"},
        {"4,3\r\n1,1,1\r\n1,2,2\r\n2,1,256\r\n2,2,1\r\n", "The level 256"},
        {"4,3\r\n1,1,1\r\n1,2,5\r\n2,1,2\r\n2,2,1\r\n", "The level 5 on line 3"},
        {"90,3\r\n", "The number of trials 90"},
        {"4,64\r\n", "The number of columns 64"},
        {"", "the file ends"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        if (c.text)
            WriteDataFile(dir, "DATA-L4", c.text);
        else
            std::remove((dir + "DATA-L4").c_str());
        Table2<uint8_t> levels = EmptyLevelTable();
        levels(1, 1) = 9;
        int16_t rows = 7, cols = 7;
        std::string problem;
        EXPECT_FALSE(ReadArrayDataFile(dir + "DATA-L4", levels, rows, cols, problem));
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        EXPECT_EQ(levels(1, 1), 9);
        EXPECT_EQ(levels(2, 2), 0);
        EXPECT_EQ(rows, 7);
        EXPECT_EQ(cols, 7);
    }
}

TEST_F(ArrayFiles, BlanksAndLineEndsSeparateItemsLikeCommas) {
    const std::string dir = OwnDataFolder();
    WriteDataFile(dir, "DATA-L4", "4 3\n1 1 1\n1 2 2\n2 1 2 2,2,1\n");
    Table2<uint8_t> levels = EmptyLevelTable();
    int16_t rows = 0, cols = 0;
    std::string problem;
    ASSERT_TRUE(ReadArrayDataFile(dir + "DATA-L4", levels, rows, cols, problem)) << problem;
    EXPECT_EQ(levels(4, 1), 2);
    EXPECT_EQ(levels(4, 3), 1);
}

using EditorLoading = test::DesignTest;

TEST_F(EditorLoading, StandardArraySetsTheSizesAndLeavesTheStoredLevels) {
    Rec.EditArray = "INNER";
    Rec.EditMode = "DESIGN";
    Rec.CurrentArrayName = "L8";
    Rec.LoadStandardArray = -1;
    Rec.InnerArray(1, 1) = 2;
    Rec.ColumnStatus.ReDim(1, 7);
    Rec.ColumnStatus(3) = -1;
    Rec.ColumnStatus(5) = -2;
    EditorArrays a;
    ASSERT_TRUE(LoadEditorArrays(Rec, a)) << a.message;
    EXPECT_EQ(a.rows, 8);
    EXPECT_EQ(a.columns, 7);
    EXPECT_EQ(Rec.NumTrials, 8);
    EXPECT_EQ(Rec.NumColumns, 7);
    EXPECT_EQ(Rec.InnerArray(1, 1), 2);
    for (int c = 1; c <= 7; ++c) {
        const int expected = (c == 3 || c == 5) ? 0 : 12;
        EXPECT_EQ(ColumnTotal(a.shown, 8, c), expected) << c;
        EXPECT_EQ(ColumnTotal(a.reference, 8, c), 12) << c;  // the reference is not marked
    }
    EXPECT_TRUE(a.hasReference);
    EXPECT_EQ(a.message, "");
}

TEST_F(EditorLoading, PendingRestoreShowsTheBackupInsteadOfTheStandardArray) {
    Rec.EditArray = "INNER";
    Rec.EditMode = "EDIT";
    Rec.CurrentArrayName = "L4";
    Rec.NumTrials = 4;
    Rec.NumColumns = 3;
    Rec.LoadStandardArray = -1;
    Rec.RestoreInnerArray = 1;
    for (int t = 1; t <= 4; ++t) Rec.InnerArrayBackup(2, t) = static_cast<uint8_t>(t % 2 + 1);
    EditorArrays a;
    ASSERT_TRUE(LoadEditorArrays(Rec, a));
    EXPECT_EQ(Rec.RestoreInnerArray, 1) << "pending until the edit ends";
    EXPECT_EQ(Rec.InnerArray(2, 1), 2);
    EXPECT_EQ(a.shown(1, 2), 2);
    EXPECT_EQ(a.shown(1, 1), 0);
    EXPECT_EQ(a.reference(1, 2), 1);
}

TEST_F(EditorLoading, OuterM16KeepsItsNameAndCountsAndResetsFromTheM16File) {
    // The main screen names a stored outer M-16 "L16"; the editor must neither take the L-16 counts nor reset
    // from the L-16 table.
    Rec.EditArray = "OUTER";
    Rec.EditMode = "EDIT";
    Rec.CurrentArrayName = "L16";
    Rec.NumOuterTrials = 16;
    Rec.NumOuterColumns = 5;
    for (int t = 1; t <= 16; ++t)
        for (int c = 1; c <= 5; ++c) Rec.OuterArray(c, t) = 1;
    EditorArrays a;
    ASSERT_TRUE(LoadEditorArrays(Rec, a));
    EXPECT_EQ(a.rows, 16);
    EXPECT_EQ(a.columns, 5);
    EXPECT_EQ(Rec.NumOuterColumns, 5);
    EXPECT_TRUE(a.hasReference);
    EXPECT_EQ(ColumnTotal(a.reference, 16, 1), 40);  // four of each of four levels
    EXPECT_EQ(a.reference(1, 6), 0);
}

TEST_F(EditorLoading, AutomaticCodesRecodeTheInnerArrayOnly) {
    Rec.EditMode = "AUTO";
    Rec.LoadStandardArray = -1;
    Rec.AutoColumnCode(1) = 4;
    Rec.CurrentArrayName = "L8";
    Rec.EditArray = "INNER";
    EditorArrays inner;
    ASSERT_TRUE(LoadEditorArrays(Rec, inner));
    EXPECT_EQ(ColumnTotal(inner.shown, 8, 1), 20);  // levels 1..4 twice each
    Rec.EditArray = "OUTER";
    EditorArrays outer;
    ASSERT_TRUE(LoadEditorArrays(Rec, outer));
    EXPECT_EQ(ColumnTotal(outer.shown, 8, 1), 12);
}

TEST_F(EditorLoading, MissingStandardFileLeavesTheRecordAndSaysSo) {
    const std::string dir = OwnDataFolder();
    UseDataFolder(dir);
    Rec.EditArray = "INNER";
    Rec.EditMode = "DESIGN";
    Rec.CurrentArrayName = "L9";
    Rec.LoadStandardArray = -1;
    Rec.NumTrials = 8;
    Rec.NumColumns = 7;
    EditorArrays a;
    EXPECT_FALSE(LoadEditorArrays(Rec, a));
    EXPECT_EQ(a.message, ArrayFileMessage(dir + "DATA-L9", "the file is missing"));
    EXPECT_EQ(Rec.NumTrials, 8);
    EXPECT_EQ(Rec.NumColumns, 7);
}

TEST_F(EditorLoading, ShortReferenceFileStillShowsTheStoredArrayWithoutResets) {
    const std::string dir = OwnDataFolder();
    UseDataFolder(dir);
    WriteDataFile(dir, "DATA-L4", "4,3\r\n1,1,1\r\n");
    Rec.EditArray = "INNER";
    Rec.EditMode = "EDIT";
    Rec.CurrentArrayName = "L4";
    Rec.NumTrials = 4;
    Rec.NumColumns = 3;
    Rec.InnerArray(1, 2) = 2;
    EditorArrays a;
    ASSERT_TRUE(LoadEditorArrays(Rec, a));
    EXPECT_EQ(a.shown(2, 1), 2);
    EXPECT_FALSE(a.hasReference);
    EXPECT_NE(a.message.find("ends before"), std::string::npos);
    EXPECT_EQ(a.reference(1, 1), 0);  // nothing half read
}

TEST(ArrayKeys, LimitByTrials) {
    const struct {
        int rows;
        int highest;
    } cases[] = {{4, 2}, {12, 2}, {8, 4},  {16, 4}, {32, 4}, {64, 4},
                 {9, 3}, {18, 3}, {27, 3}, {54, 3}, {81, 3}};
    for (const auto& c : cases) {
        for (int d = 0; d <= 9; ++d)
            EXPECT_EQ(ArrayKeyAccepted(c.rows, '0' + d), d <= c.highest) << c.rows << " trials, digit " << d;
        EXPECT_FALSE(ArrayKeyAccepted(c.rows, 8));
        EXPECT_FALSE(ArrayKeyAccepted(c.rows, 'a'));
    }
}

Table2<uint8_t> L8With(std::initializer_list<std::pair<int, int>> highCells) {
    Table2<uint8_t> t = EmptyLevelTable();
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 7; ++c) t(r, c) = 1;
    for (auto [r, c] : highCells) t(r, c) = 3;
    return t;
}

TEST(HighLevelSearch, FindsTheColumnAndReportsASecond) {
    HighLevelState s;
    SearchHighLevels(L8With({}), 8, 7, s);
    EXPECT_FALSE(s.HighLevelKnown);
    SearchHighLevels(L8With({{4, 2}, {6, 2}}), 8, 7, s);
    EXPECT_TRUE(s.HighLevelKnown);
    EXPECT_EQ(s.HighLevelColumn, 2);
    EXPECT_EQ(s.TooManyHighLevel, 0);
    SearchHighLevels(L8With({{4, 2}, {1, 5}}), 8, 7, s);
    EXPECT_EQ(s.TooManyHighLevel, -1);
    // A fresh search forgets the last one.
    SearchHighLevels(L8With({}), 8, 7, s);
    EXPECT_EQ(s.TooManyHighLevel, 0);
    EXPECT_EQ(s.HighLevelColumn, 0);
}

TEST(ZeroRule, FirstBreakingColumnOnly) {
    struct Case {
        std::vector<std::pair<int, int>> zeros;  // (trial, column) set to 0 in an all-ones 8 x 7 table
        int column;
    };
    std::vector<std::pair<int, int>> wholeColumn3;
    for (int t = 1; t <= 8; ++t) wholeColumn3.push_back({t, 3});
    const Case cases[] = {
        {{}, 0},
        {wholeColumn3, 0},
        {{{1, 4}}, 4},  // trial 1 zero, the rest not
        {{{5, 6}}, 6},  // zero only in trial 5
        {{{5, 6}, {1, 4}}, 4},
    };
    for (const Case& c : cases) {
        Table2<uint8_t> t = L8With({});
        for (auto [r, col] : c.zeros) t(r, col) = 0;
        EXPECT_EQ(FirstZeroRuleColumn(t, 8, 7), c.column);
    }
    EXPECT_EQ(ZeroRuleMessage(4),
              "In column # 4 it has been detected that there is at least one zero and\n\r"
              "one non-zero value in the column.  This must be corrected in order to proceed.\n\r"
              "Either set the entire column to zeros, or remove all zeros from this column.");
}

TEST(LevelCountRule, AFactorsColumnRunsExactlyItsLevels) {
    // Columns 1..7 of an L-8 with the levels 1 and 2, but where a case sets a column's highest level, or
    // lays a column out trial by trial.
    struct Case {
        const char* label;
        std::vector<int16_t> status;                    // of columns 1..n; a column beyond the list has none
        std::vector<std::pair<int, int>> highest;       // (column, highest level) set in trial 8
        std::vector<std::pair<int, const char*>> runs;  // (column, its levels in trials 1..8)
        LevelCountBreach breach;
    };
    const Case cases[] = {
        {"two-level factors on two-level columns", {2, 2, 2, 2, 2, 2, 2}, {}, {}, {}},
        {"a four-level factor on a column still of two", {4, 2, 2, 2, 2, 2, 2}, {}, {}, {1, 4, 2, 0}},
        {"a two-level factor on a column of four", {2, 2, 2, 2, 2, 2, 2}, {{5, 4}}, {}, {5, 2, 4, 0}},
        {"a three-level factor on a column of four", {2, 3, 2}, {{2, 4}}, {}, {2, 3, 4, 0}},
        {"a factor on a column of zeros", {2, 2, 2}, {{3, 0}}, {}, {3, 2, 0, 0}},
        {"the upgrade typed in", {4, -2, -2, 2, 2, 2, 2}, {{2, 0}, {3, 0}}, {{1, "12341234"}}, {}},
        {"interaction, unused, incomplete columns pass", {1, -1, 0, 2}, {{1, 3}, {2, 0}, {3, 4}}, {}, {}},
        {"columns without a status pass", {2}, {{6, 4}}, {}, {}},
        {"the first breach only", {2, 2, 3, 2}, {{4, 3}, {1, 4}}, {}, {1, 2, 4, 0}},
        {"a four-level factor that never runs level 3", {4}, {}, {{1, "11222444"}}, {1, 4, 4, 3}},
        {"a three-level factor that never runs level 1", {2, 3}, {}, {{2, "22223333"}}, {2, 3, 3, 1}},
        {"a highest level above the factor's before a level missing",
         {3},
         {},
         {{1, "11444444"}},
         {1, 3, 4, 0}},
        {"dummy treatment: a two-level factor on a three-level column", {2}, {}, {{1, "12112112"}}, {}},
        {"dummy treatment: a three-level factor on a four-level column", {3}, {}, {{1, "12312311"}}, {}},
        {"the upgrade of a three-level factor on an L-8",
         {3, -2, -2},
         {},
         {{1, "11223311"}, {2, "00000000"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Table2<uint8_t> cells = EmptyLevelTable();
        for (int t = 1; t <= 8; ++t)
            for (int col = 1; col <= 7; ++col) cells(t, col) = static_cast<uint8_t>(t % 2 + 1);
        for (auto [col, level] : c.highest) {
            for (int t = 1; t <= 8; ++t) cells(t, col) = std::min<uint8_t>(cells(t, col), level);
            cells(8, col) = static_cast<uint8_t>(level);
        }
        for (auto [col, levels] : c.runs)
            for (int t = 1; t <= 8; ++t) cells(t, col) = static_cast<uint8_t>(levels[t - 1] - '0');
        Table<int16_t> status(1, static_cast<int>(c.status.size()));
        for (size_t i = 0; i < c.status.size(); ++i) status(static_cast<int>(i) + 1) = c.status[i];
        const LevelCountBreach b = FirstLevelCountBreach(cells, 8, 7, status);
        EXPECT_EQ(b.column, c.breach.column);
        EXPECT_EQ(b.factorLevels, c.breach.factorLevels);
        EXPECT_EQ(b.highest, c.breach.highest);
        EXPECT_EQ(b.missing, c.breach.missing);
    }
}

TEST(LevelCountRule, TheMessageSaysWhatIsWrongWithTheFactorsDescribedLevels) {
    // The editor holds each column to its factor's described levels (inner or noise, as edited), whatever
    // status the record keeps: a file read gives its columns the statuses of what the array holds.
    auto r = std::make_unique<ExperimentRecord>();
    auto describe = [&](bool inner, int column, const std::string& name, int levels) {
        (inner ? r->FactorName : r->NoiseFactorName)(column) = name;
        for (int l = 1; l <= kMaxLevels; ++l)
            (inner ? r->LevelDesc : r->NoiseLevelDesc)(column, l) =
                l <= levels ? "L" + std::to_string(l) : "";
    };
    describe(true, 1, "Speed", 2);
    describe(true, 2, "Temp             ", 4);
    describe(false, 1, "Dust", 2);
    describe(false, 2, "Humidity", 2);
    describe(false, 3, "", 3);  // no name: not a factor the grid would take
    r->ColumnStatus.ReDim(1, 2);
    r->ColumnStatus(2) = 2;  // as a file holding the standard 1 and 2 in column 2 gives it
    r->OuterColumnStatus.ReDim(1, 2);
    r->OuterColumnStatus(2) = 3;
    // What each message advises makes OK take the column: Reset Col only where the column's standard levels
    // are the factor's (a four-level factor on a two-level column is not), describing more levels only where
    // the column runs each level up to its highest.
    const std::string kBelow =
        "In column # 2 the highest level is 2, but the factor assigned to it (Temp) has 4 levels.\n\r"
        "The highest level in a column must equal the number of levels of its factor.\n\r"
        "Type the factor's levels 1 to 4 into the column";
    const std::string kAbove =
        "In column # 2 the highest level is 3, but the factor assigned to it (Humidity) has 2 levels.\n\r"
        "The highest level in a column must equal the number of levels of its factor.\n\r"
        "Type one of the factor's levels, 1 to 2, over each level above 2 (dummy treatment)";
    const std::string kDescribe = ", or describe the factor's other levels ";
    const std::string kMissing =
        "In column # 2 level 3 never appears, but the factor assigned to it (Temp) has 4 levels.\n\r"
        "Every level of a factor, 1 to 4, must appear in its column.\n\r"
        "Type level 3 into the trials that are to run it";
    const std::string kReset = ", or use Reset Col to put back the column's standard levels.";
    const struct {
        const char* label;
        const char* editArray;
        const char* editMode;
        int16_t loadStandard;
        const char* column2;   // trials 1..4
        const char* standard;  // column 2 of the array Reset Col puts back; nullptr: none
        std::string message;
    } cases[] = {
        {"a four-level factor on a two-level column", "INNER", "EDIT", 0, "1122", "1122", kBelow + "."},
        {"a four-level factor on a four-level column", "INNER", "EDIT", 0, "1122", "1234", kBelow + kReset},
        {"no standard array to reset from", "INNER", "EDIT", 0, "1122", nullptr, kBelow + "."},
        {"its levels typed in", "INNER", "EDIT", 0, "1234", "1122", ""},
        {"level 3 never run on a two-level column", "INNER", "EDIT", 0, "1244", "1122", kMissing + "."},
        {"level 3 never run on a four-level column", "INNER", "EDIT", 0, "1244", "1234", kMissing + kReset},
        {"the inner array does not hold the noise factors' levels", "OUTER", "EDIT", 0, "1212", "1212", ""},
        {"a noise factor, from the main screen", "OUTER", "EDIT", 0, "1231", "1231",
         kAbove + kDescribe + "under Edit > Noise Factors."},
        {"in a design", "OUTER", "DESIGN", -1, "1231", "1231", kAbove + kDescribe + "in the factor grid."},
        {"after Edit > Factor & Levels", "OUTER", "EDIT", -1, "1231", "1231",
         kAbove + kDescribe + "in the factor grid."},
        {"a third level described would leave level 2 never run", "OUTER", "EDIT", 0, "1331", "1231",
         kAbove + "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        r->EditArray = c.editArray;
        r->EditMode = c.editMode;
        r->LoadStandardArray = c.loadStandard;
        Table2<uint8_t> cells = EmptyLevelTable();
        Table2<uint8_t> standard = EmptyLevelTable();
        for (int t = 1; t <= 4; ++t) {
            cells(t, 1) = standard(t, 1) = static_cast<uint8_t>(t % 2 + 1);
            cells(t, 2) = static_cast<uint8_t>(c.column2[t - 1] - '0');
            standard(t, 2) = c.standard ? static_cast<uint8_t>(c.standard[t - 1] - '0') : 0;
            cells(t, 3) = standard(t, 3) = 1;
        }
        EXPECT_EQ(LevelCountRefusal(*r, cells, 4, 3, c.standard ? &standard : nullptr), c.message);
    }
    r->EditArray = "INNER";
    r->EditMode = "EDIT";
    r->LoadStandardArray = 0;
    Table2<uint8_t> cells = EmptyLevelTable();
    for (int t = 1; t <= 4; ++t) cells(t, 1) = cells(t, 2) = static_cast<uint8_t>(t % 2 + 1);
    cells(4, 1) = 3;
    EXPECT_EQ(LevelCountRefusal(*r, cells, 4, 2, nullptr)
                  .rfind("In column # 1 the highest level is 3, but the factor "
                         "assigned to it (Speed) has 2 levels.\n\r",
                         0),
              0u)
        << "the first column that breaks the rule";
}

TEST(LevelCountRule, EverySampleExperimentPassesAsStoredAndAsItsFactorsDescribeIt) {
    // Edit > Inner Array keeps the statuses the file gave; Edit > Factor && Levels gives those of the
    // factors' descriptions. The editor's OK takes each sample's arrays either way.
    for (const SampleExperiment& sample : SampleExperiments()) {
        SCOPED_TRACE(sample.fileName);
        auto r = std::make_unique<ExperimentRecord>();
        ASSERT_TRUE(ReadExperimentFile(*r, test::SourceDataFolder() + "samples/" + sample.fileName).ok);
        for (const bool outer : {false, true}) {
            const int rows = outer ? r->NumOuterTrials : r->NumTrials;
            const int columns = outer ? r->NumOuterColumns : r->NumColumns;
            if (rows == 0) continue;
            const Table<int16_t> described =
                DescribedColumnStatus(outer ? r->NoiseFactorName : r->FactorName,
                                      outer ? r->NoiseLevelDesc : r->LevelDesc, columns, outer);
            const Table<int16_t>* stored = outer ? &r->OuterColumnStatus : &r->ColumnStatus;
            for (const Table<int16_t>* status : {stored, &described}) {
                Table2<uint8_t> cells = EmptyLevelTable();
                for (int t = 1; t <= rows; ++t)
                    for (int c = 1; c <= columns; ++c)
                        cells(t, c) = (outer ? r->OuterArray : r->InnerArray)(c, t);
                MarkTableColumns(cells, *status, rows, columns, "EDIT", r->AutoColumnCode);
                EXPECT_EQ(FirstLevelCountBreach(cells, rows, columns, *status).column, 0) << outer;
                if (status != stored) continue;
                r->EditArray = outer ? "OUTER" : "INNER";
                EXPECT_EQ(LevelCountRefusal(*r, cells, rows, columns, nullptr), "")
                    << "Edit > Inner or Outer Array";
            }
        }
    }
}

TEST(StoreEditedArray, InnerOuterAndAPendingOuterDesign) {
    Table2<uint8_t> cells = L8With({{2, 3}});
    ExperimentRecord r;
    r.EditArray = "INNER";
    StoreEditedArray(r, cells, 8, 7);
    EXPECT_EQ(r.InnerArray(3, 2), 3);
    EXPECT_EQ(r.InnerArray(7, 8), 1);
    EXPECT_EQ(r.InnerArray(8, 1), 0);
    EXPECT_EQ(r.WhichForm, ScreenCode::F02SaveAs);
    EXPECT_EQ(r.SaveOnDialogOk, -1);
    EXPECT_EQ(r.SaveExtension, ".KVW");

    ExperimentRecord a;
    a.EditArray = "INNER";
    a.EditMode = "AUTO";
    a.OuterDesignPending = -1;
    a.OuterArrayName = "L4";
    StoreEditedArray(a, cells, 8, 7);
    EXPECT_EQ(a.WhichForm, ScreenCode::FactorGrid);
    EXPECT_EQ(a.EditArray, "OUTER");
    EXPECT_EQ(a.EditMode, "AUTO");
    EXPECT_EQ(a.CurrentArrayName, "L4");
    EXPECT_EQ(a.OuterDesignPending, 0);
    EXPECT_EQ(a.SaveOnDialogOk, -1);

    ExperimentRecord o;
    o.EditArray = "OUTER";
    StoreEditedArray(o, cells, 8, 7);
    EXPECT_EQ(o.OuterArray(3, 2), 3);
    EXPECT_EQ(o.InnerArray(3, 2), 0);
}

TEST(EditorCancel, StoredArrayReturnsToTheMainScreenOtherwiseToTheDescription) {
    ExperimentRecord r;
    r.EditMode = "EDIT";
    EXPECT_EQ(EditorCancelTarget(r), ScreenCode::C00MainScreen);
    r.LoadStandardArray = -1;
    EXPECT_EQ(EditorCancelTarget(r), ScreenCode::Comment);
    r.EditMode = "DESIGN";
    r.LoadStandardArray = 0;
    EXPECT_EQ(EditorCancelTarget(r), ScreenCode::Comment);
}

}  // namespace
}  // namespace kv
