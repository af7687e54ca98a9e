// Interaction columns without the screens: the names that reserve a column and survive the experiment file,
// the pairs of a two-level array that interact in a column, DATA-2TB and its pairs, and the test fill.
#include "design/interactions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>

#include "core/app_state.h"
#include "core/experiment_file.h"
#include "core/shell_utilities.h"
#include "design/design_fixture.h"
#include "design/factor_fill.h"
#include "platform/basic/conversions.h"
#include "platform/basic/text_file.h"

namespace kv {
namespace {

using test::SourceDataFolder;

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
    in.LineInput();  // the version
    ASSERT_TRUE(KVWRead(*back, in));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(back->FactorName(static_cast<int>(i) + 1), cases[i].name);
    std::remove(path.c_str());
}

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
        EXPECT_EQ(rows, c.rows) << c.columns << " columns, column " << c.column;
    }
    // Every column of an L-64 lies in 31 pairs.
    EXPECT_EQ(PairsInteractingIn(app.InteractionTable64, 63, 40).size(), 31u);
}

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
        ThreeLevelTable t = EmptyThreeLevelTable();
        std::string problem;
        ASSERT_TRUE(ReadThreeLevelInteractions(SourceDataFolder() + "DATA-2TB", columns, t, problem))
            << problem;
        for (int c = 1; c <= columns; ++c) {
            const auto pairs = PairsWithInteractionColumn(t, columns, c);
            // Each column of L-27 lies in the interactions of 12 pairs, of L-9 in 3.
            EXPECT_EQ(pairs.size(), columns == 13 ? 12u : 3u) << c;
            for (const ThreeLevelPair& p : pairs) {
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
        t(2, 1, 1) = 99;
        std::string problem;
        EXPECT_EQ(ReadThreeLevelInteractions(dir + "DATA-2TB", c.columns, t, problem), c.ok) << c.what;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
        EXPECT_EQ(t(2, 1, 1), c.ok ? 3 : 99) << c.what;
    }
    std::string problem;
    ThreeLevelTable t = EmptyThreeLevelTable();
    EXPECT_FALSE(ReadThreeLevelInteractions(dir + "DATA-NONE", 4, t, problem));
    EXPECT_EQ(problem, "the file is missing");
}

// The test fill with a scripted source: each draw hands out the next number.
struct Draws {
    std::vector<float> values;
    size_t next = 0;
    float operator()() { return values.at(next++ % values.size()); }
};

std::vector<FactorRowTexts> EmptyRows(int n) {
    std::vector<FactorRowTexts> rows(static_cast<size_t>(n));
    for (FactorRowTexts& r : rows) {
        r.name = kNoFactorName;
        for (int l = 1; l <= 4; ++l) r.level[l] = kNoLevelText;
    }
    return rows;
}

int LevelsOf(const FactorRowTexts& r) {
    int n = 0;
    while (n < 4 && r.level[n + 1] != kNoLevelText) ++n;
    return n;
}

TEST(DummyFill, LevelCountsFollowTheArrayAndTheDraws) {
    // u = .99 draws the most levels a rule allows, u = 0 the fewest.
    const struct {
        const char* array;
        int rows;
        float u;
        std::vector<int> levels;  // per row
        size_t draws;
    } cases[] = {
        {"L4", 3, .99f, {2, 2, 2}, 0},
        {"L12", 11, .99f, std::vector<int>(11, 2), 0},
        {"L8", 7, .99f, {4, 2, 2, 2, 2, 2, 2}, 7},
        {"L8", 7, 0, {3, 2, 2, 2, 2, 2, 2}, 7},
        {"L9", 4, .99f, {3, 3, 3, 3}, 4},
        {"L27", 13, 0, std::vector<int>(13, 2), 13},
        {"L18", 8, .99f, {2, 3, 3, 3, 3, 3, 3, 3}, 8},
        {"M32", 10, .99f, {2, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 10},
        {"M16", 5, .99f, {4, 4, 4, 4, 4}, 0},
        {"L32", 31, .5f, std::vector<int>(31, 3), 31},
        {"L64", 63, .99f, std::vector<int>(63, 4), 63},
        // At most five rows get a third or fourth level; the fifth gets no fourth.
        {"L16", 15, .99f, {4, 4, 4, 4, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 15},
        {"L99", 3, .99f, {0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        auto rows = EmptyRows(c.rows);
        Draws d{{c.u}};
        FillDummyFactors(c.array, rows, std::ref(d));
        std::vector<int> levels;
        for (const FactorRowTexts& r : rows) levels.push_back(LevelsOf(r));
        EXPECT_EQ(levels, c.levels) << c.array << " u=" << c.u;
        EXPECT_EQ(d.next, c.draws) << c.array;
    }
    // The largest number below 1 stays within the rule's range.
    auto rows = EmptyRows(7);
    Draws top{{0.99999994f}};
    FillDummyFactors("L8", rows, std::ref(top));
    EXPECT_EQ(LevelsOf(rows[0]), 4);
    // An edited L-8 whose columns hold two levels each gets no third level.
    rows = EmptyRows(7);
    Draws again{{0.99999994f}};
    FillDummyFactors("L8", rows, std::ref(again), std::vector<int>(8, 2));
    EXPECT_EQ(LevelsOf(rows[0]), 2);
}

TEST(DummyFill, TextsAndWhatIsKept) {
    auto rows = EmptyRows(15);
    rows[1].name = "Speed";  // a typed name keeps its row as it is, empty levels included
    rows[1].level[1] = "Low";
    rows[2] = ColumnMarkTexts(ColumnMark::Unused);
    rows[3].level[1] = "Typed";  // an empty name with a typed Level 1
    rows[4].level[3] = "Hot";    // a kept Level 3 is no fill text and is not counted
    Draws d{{.99f}};
    FillDummyFactors("L16", rows, std::ref(d));
    EXPECT_EQ(rows[0].name, "Factor 1");
    EXPECT_EQ(rows[0].level[2], "F1-Lev 2");
    EXPECT_EQ(rows[1].name, "Speed");
    EXPECT_EQ(rows[1].level[2], kNoLevelText);
    EXPECT_EQ(rows[2].name, "COLUMN UNUSED");
    EXPECT_EQ(rows[2].level[1], "*UNUSED*");
    EXPECT_EQ(rows[3].name, "Factor 4");
    EXPECT_EQ(rows[3].level[1], "Typed");
    EXPECT_EQ(rows[3].level[4], "F4-Lev 4");
    EXPECT_EQ(rows[4].level[3], "Hot");
    EXPECT_EQ(rows[4].level[4], "F5-Lev 4");
    int high = 0;
    for (const FactorRowTexts& r : rows)
        if (LevelsOf(r) > 2) ++high;
    EXPECT_EQ(high, 5) << "rows 1, 4, 5 (its Level 4 counts it), 6 and 7";
    EXPECT_EQ(LevelsOf(rows[6]), 3);
}

}  // namespace
}  // namespace kv
