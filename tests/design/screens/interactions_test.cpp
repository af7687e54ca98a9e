// Interaction columns without the screens: the names that reserve a column and survive the experiment file,
// the pairs of a two-level array that interact in a column, and DATA-2TB and its pairs.
#include "design/interactions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>

#include "core/app_state.h"
#include "core/experiment_file.h"
#include "core/shell_utilities.h"
#include "design/design_fixture.h"
#include "platform/basic/conversions.h"
#include "platform/basic/text_file.h"

namespace kv {
namespace {

using test::SourceDataFolder;

// The numbers are joined by " x " unless both have two digits, when a bare "x" is used: "INTER
// COLS 11 x 12" would take 18 characters, "INTER COLS 11x12" takes 16. A leading zero survives, as
// in "03 x 2", and numbers formatted by Str must come out spaced like plain digits.
TEST(InteractionNames, FitTheFileAndKeepBothColumnNumbersThroughASave) {
    const struct {
        std::string a, b, name;
    } cases[] = {
        {"1", "2", "INTER COLS 1 x 2"},       {"03", "2", "INTER COLS 03 x 2"},
        {"11", "12", "INTER COLS 11x12"},     {"63", "62", "INTER COLS 63x62"},
        {Str(2), Str(1), "INTER COLS 2 x 1"}, {Str(13), Str(12), "INTER COLS 13x12"},
    };
    auto r = std::make_unique<ExperimentRecord>();
    r->NumTrials = 1;
    r->NumColumns = static_cast<int16_t>(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string name = InteractionColumnName(cases[i].a, cases[i].b);
        EXPECT_EQ(name, cases[i].name);
        r->FactorName(static_cast<int>(i) + 1) = name;
        r->LevelDesc(static_cast<int>(i) + 1, 1) = "*INTER*";
    }
    const std::string path = ::testing::TempDir() + "interaction-names.kvw";
    ASSERT_TRUE(WriteExperimentFile(*r, path));
    auto back = std::make_unique<ExperimentRecord>();
    TextFileReader in(path);
    // KVWRead starts after this line; left in the reader, it would be taken for the record's first
    // field.
    in.LineInput();  // the version
    ASSERT_TRUE(KVWRead(*back, in));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(back->FactorName(static_cast<int>(i) + 1), cases[i].name);
    std::remove(path.c_str());
}

// One table serves the smaller arrays too, as the column count passed in limits the pairs. In the
// expected rows the interaction column is the exclusive or of the pair's numbers: 5 (101) and 6
// (110) give 3 (011). Three columns with column 7 give no row, because 1 x 6, 2 x 5 and 3 x 4 each
// need a column above 3.
TEST(TwoLevelPairs, ListEveryPairWhoseInteractionFallsInTheColumn) {
    AppState app;
    auto r = std::make_unique<ExperimentRecord>();
    ASSERT_TRUE(LoadInteractionTable64From(SourceDataFolder() + "DATA-T64", app, *r));
    const struct {
        int columns, column;
        std::vector<std::string> rows;
    } cases[] = {
        {7, 3, {"1 x 2 => 3", "4 x 7 => 3", "5 x 6 => 3"}},
        {15,
         7,
         {"1 x 6 => 7", "2 x 5 => 7", "3 x 4 => 7", "8 x 15 => 7", "9 x 14 => 7", "10 x 13 => 7",
          "11 x 12 => 7"}},
        {3, 7, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> rows;
        for (const ColumnPair& p : PairsInteractingIn(app.InteractionTable64, c.columns, c.column))
            rows.push_back(PairListText(p, c.column));
        // The vectors are compared in order, so the pairs must come sorted by their smaller
        // column, which is also written first.
        EXPECT_EQ(rows, c.rows) << c.columns << " columns, column " << c.column;
    }
    // Every column of an L-64 lies in 31 pairs.
    EXPECT_EQ(PairsInteractingIn(app.InteractionTable64, 63, 40).size(), 31u);
}

// In DESIGN mode the array name gives the count, 7 for L8; in EDIT mode the record's inner or
// outer count does. An array without usable two-level pairs gives 0 in either mode. That includes
// L12, where an interaction is spread over several columns instead of falling in one.
TEST(TwoLevelPairs, OnlyTheTwoLevelArraysAreSearched) {
    const struct {
        const char* array;
        const char* mode;
        const char* editArray;
        int expected;
    } cases[] = {
        {"L8", "DESIGN", "INNER", 7},  {"L64", "DESIGN", "INNER", 63}, {"L16", "EDIT", "INNER", 12},
        {"L32", "EDIT", "OUTER", 5},   {"L54", "EDIT", "INNER", 0},    {"L81", "DESIGN", "INNER", 0},
        {"L12", "DESIGN", "INNER", 0}, {"L27", "EDIT", "INNER", 0},
    };
    auto r = std::make_unique<ExperimentRecord>();
    // Neither 12 nor 5 is the full width of the array edited (15 for L16, 31 for L32), so a count
    // taken from the name would show.
    r->NumColumns = 12;  // stored counts decide in an edit
    r->NumOuterColumns = 5;
    for (const auto& c : cases) {
        r->CurrentArrayName = c.array;
        r->EditMode = c.mode;
        r->EditArray = c.editArray;
        EXPECT_EQ(ColumnInteractionSearchColumns(*r), c.expected) << c.array << " " << c.mode;
    }
}

class ThreeLevelFile : public test::DesignTest {};

TEST_F(ThreeLevelFile, InstalledFileGivesEachColumnItsPairs) {
    for (int columns : {13, 4}) {
        // A fresh table for each size keeps the L-27 values out of the L-9 pass.
        ThreeLevelTable t = EmptyThreeLevelTable();
        std::string problem;
        ASSERT_TRUE(ReadThreeLevelInteractions(SourceDataFolder() + "DATA-2TB", columns, t, problem))
            << problem;
        for (int c = 1; c <= columns; ++c) {
            // An interaction of two three-level columns takes two columns. L-27 has 13 * 12 / 2 =
            // 78 pairs, so 156 places over 13 columns, 12 each; L-9 has 6 pairs, so 12 places over
            // 4 columns, 3 each.
            const auto pairs = PairsWithInteractionColumn(t, columns, c);
            // Each column of L-27 lies in the interactions of 12 pairs, of L-9 in 3.
            EXPECT_EQ(pairs.size(), columns == 13 ? 12u : 3u) << c;
            for (const ThreeLevelPair& p : pairs) {
                // The larger column comes first, and `other` is the second interaction column: for
                // 2 x 1 => 3 & 4 looked up by column 3, it is 4.
                EXPECT_GT(p.first, p.second);
                EXPECT_NE(p.other, c);
            }
        }
    }
    ThreeLevelTable t = EmptyThreeLevelTable();
    std::string problem;
    ASSERT_TRUE(ReadThreeLevelInteractions(SourceDataFolder() + "DATA-2TB", 13, t, problem));
    const auto pairs = PairsWithInteractionColumn(t, 13, 3);
    EXPECT_EQ(ThreeLevelListText(pairs.front(), 3), "2 x 1 => 3 & 4");
    EXPECT_EQ(ThreeLevelColumnName(pairs.front()), "INTER COLS 2 x 1");
}

TEST_F(ThreeLevelFile, BadFilesAreRefusedWholeAndTheTableKept) {
    const std::string dir = OwnDataFolder();
    // Line n holds column n + 1 paired with columns 1 to n, two values a pair: "2,4, 1,4" is 3 x 1
    // => 2 & 4, then 3 x 2 => 1 & 4. These 12 values fill the 6 pairs of an L-9; an L-27 needs
    // 156.
    const std::string first12 = "3,4\n2,4, 1,4\n2,3, 1,3, 1,2\n";
    const struct {
        const char* what;
        std::string text;
        int columns;
        bool ok;
        const char* problem;
    } cases[] = {
        {"the values an L-9 needs", first12, 4, true, ""},
        {"too short for an L-27", first12, 13, false, "ends before"},
        {"a word", "3,4\n2,x", 4, false, "not a number"},
        {"a column of the pair itself", "3,4\n2,3, 1,4\n2,3, 1,3, 1,2\n", 4, false, "line 2"},
        {"the same column twice", "3,3\n", 4, false, "not an interaction column"},
        {"a column beyond the array", "3,5\n", 4, false, "not an interaction column"},
        {"an empty file", "", 4, false, "ends before"},
        {"beyond what any data file holds", first12 + std::string(300000, '\n'), 4, false,
         "the file is far too large to be the interaction data file"},
    };
    for (const auto& c : cases) {
        WriteDataFile(dir, "DATA-2TB", c.text);
        ThreeLevelTable t = EmptyThreeLevelTable();
        // A marker in the first pair read. Several bad cases begin with a good "3,4", so a reader
        // that stored values as it went would leave 3 here instead of 99.
        t(2, 1, 1) = 99;
        std::string problem;
        EXPECT_EQ(ReadThreeLevelInteractions(dir + "DATA-2TB", c.columns, t, problem), c.ok) << c.what;
        // The good case has an empty text to find, which matches whatever the message is.
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
        EXPECT_EQ(t(2, 1, 1), c.ok ? 3 : 99) << c.what;
    }
    std::string problem;
    ThreeLevelTable t = EmptyThreeLevelTable();
    EXPECT_FALSE(ReadThreeLevelInteractions(dir + "DATA-NONE", 4, t, problem));
    EXPECT_EQ(problem, "the file is missing");
}

}  // namespace
}  // namespace kv
