// The factor grid's rules: level limits per array with their messages, the counting of multi-level columns
// in L-8 and L-16, the key filters, stored texts as shown, column statuses and the acceptance.
#include "design/factor_levels.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/shell_utilities.h"
#include "design/array_editor.h"

namespace kv {
namespace {

// Rows whose Level 3 and 4 are still filled; every other row counts as having them empty.
struct Grid {
    std::set<int> filled;
    HighLevelsEmpty Empty() const {
        return [this](int row) { return filled.count(row) == 0; };
    }
};

struct LimitCase {
    const char* array;
    int rows;
    int col, row;
    const char* message;  // "" = allowed
    int newCol;
};

TEST(LevelLimits, EachArrayTypeRefusesWithItsMessage) {
    const LimitCase cases[] = {
        {"L4", 4, kLevel3Col, 2, "An L-4 array cannot have 3 or 4 levels!", kLevel2Col},
        {"L4", 4, kLevel4Col, 1, "An L-4 array cannot have 3 or 4 levels!", kLevel2Col},
        {"L12", 12, kLevel3Col, 5, "An L-12 array cannot have 3 or 4 levels!", kLevel2Col},
        {"L4", 4, kLevel2Col, 1, "", 0},
        {"L4", 4, kNameCol, 1, "", 0},
        {"M32", 32, kLevel3Col, 1, "The first column of an M-32 array can only have 2 levels.", kLevel2Col},
        {"M32", 32, kLevel4Col, 2, "", 0},
        {"L18", 18, kLevel3Col, 1, "The first column of an L-18 array can only be two levels.", kLevel2Col},
        {"L18", 18, kLevel3Col, 2, "", 0},
        {"L18", 18, kLevel4Col, 2, "The columns of an L-18 array can only have 3 levels.", kLevel3Col},
        {"L54", 54, kLevel4Col, 1, "The first column of an L-54 array can only be two levels.", kLevel2Col},
        {"L54", 54, kLevel4Col, 26, "The columns of an L-54 array can only have 3 levels.", kLevel3Col},
        {"L9", 9, kLevel3Col, 1, "", 0},
        {"L9", 9, kLevel4Col, 1, "The columns of an L-9 array can only have 3 levels.", kLevel3Col},
        {"L27", 27, kLevel4Col, 13, "The columns of an L-27 array can only have 3 levels.", kLevel3Col},
        {"L81", 81, kLevel4Col, 40, "The columns of an L-81 array can only have 3 levels.", kLevel3Col},
        {"M16", 16, kLevel4Col, 1, "", 0},
        {"L32", 32, kLevel4Col, 31, "", 0},
        {"L64", 64, kLevel4Col, 63, "", 0},
        {"X99", 99, kLevel4Col, 1, "", 0},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(std::string(c.array) + " col " + std::to_string(c.col) + " row " +
                     std::to_string(c.row));
        LevelCounting counting;
        Grid g;
        const LevelLimitOutcome o = ApplyLevelLimits(c.array, c.rows, c.col, c.row, counting, g.Empty());
        EXPECT_EQ(o.refused, *c.message != '\0');
        EXPECT_EQ(o.message, c.message);
        if (o.refused) {
            EXPECT_EQ(o.col, c.newCol);
        }
    }
}

TEST(LevelLimits, L8CountsOneColumnAndReleasesItOnceEmpty) {
    LevelCounting k;
    Grid g;
    const char* msg = "An L-8 array can only have one column with three or four levels.";
    EXPECT_FALSE(ApplyLevelLimits("L8", 8, kLevel3Col, 2, k, g.Empty()).refused);
    g.filled.insert(2);  // the user typed a Level 3 in column 2
    EXPECT_EQ(k.MultiLevelRows(1), 2);
    // Column 2 again, Level 4 this time: always allowed.
    EXPECT_FALSE(ApplyLevelLimits("L8", 8, kLevel4Col, 2, k, g.Empty()).refused);
    // Column 5 is refused while column 2 holds its Level 3.
    LevelLimitOutcome o = ApplyLevelLimits("L8", 8, kLevel3Col, 5, k, g.Empty());
    EXPECT_TRUE(o.refused);
    EXPECT_EQ(o.message, msg);
    EXPECT_EQ(o.col, kLevel2Col);
    // Once column 2's Level 3 and 4 are empty again, column 5 becomes the counted one.
    g.filled.clear();
    EXPECT_FALSE(ApplyLevelLimits("L8", 8, kLevel3Col, 5, k, g.Empty()).refused);
    EXPECT_EQ(k.MultiLevelRows(1), 5);
    EXPECT_EQ(k.MultiLevelCount, 1);
    // Entering a Level 3 counts the row at once, even before anything is typed there.
    EXPECT_TRUE(ApplyLevelLimits("L8", 8, kLevel3Col, 6, k, Grid{{5}}.Empty()).refused);
}

TEST(LevelLimits, L16CountsFiveColumnsAndReleasesEmptyOnesOnlyAtTheLimit) {
    LevelCounting k;
    Grid g;
    for (int row = 1; row <= 5; ++row) {
        EXPECT_FALSE(ApplyLevelLimits("L16", 16, kLevel3Col, row, k, g.Empty()).refused);
        g.filled.insert(row);
    }
    EXPECT_EQ(k.MultiLevelCount, 5);
    const LevelLimitOutcome o = ApplyLevelLimits("L16", 16, kLevel3Col, 6, k, g.Empty());
    EXPECT_TRUE(o.refused);
    EXPECT_EQ(o.message, "An L-16 array can only have 5 columns with three or four levels.");
    EXPECT_EQ(o.col, kLevel2Col);
    // One of the five is always allowed back in.
    EXPECT_FALSE(ApplyLevelLimits("L16", 16, kLevel4Col, 3, k, g.Empty()).refused);
    // Emptying rows 2 and 4 frees both slots; row 6 takes the lowest free one.
    g.filled.erase(2);
    g.filled.erase(4);
    EXPECT_FALSE(ApplyLevelLimits("L16", 16, kLevel3Col, 6, k, g.Empty()).refused);
    EXPECT_EQ(k.MultiLevelRows(2), 6);
    EXPECT_EQ(k.MultiLevelRows(4), 0);
    EXPECT_EQ(k.MultiLevelCount, 4);
}

TEST(ColumnLevels, OnlyAnAutomaticDesignsColumnsLimitTheLevels) {
    // The columns' own levels limit a row only where the program laid the array out: a manual design and an
    // edit are shaped in the array editor afterwards, even an edit whose stored column 2 holds two levels.
    auto r = std::make_unique<ExperimentRecord>();
    r->EditArray = "OUTER";
    for (int t = 1; t <= 9; ++t)
        for (int c = 1; c <= 4; ++c)
            r->OuterArray(c, t) = static_cast<uint8_t>(c == 2 ? t % 2 + 1 : t % 3 + 1);
    for (const char* mode : {"DESIGN", "EDIT", "NEW", ""}) {
        r->EditMode = mode;
        EXPECT_TRUE(ColumnLevelCapacity(*r, 9, 4).empty()) << mode;
    }
    // An automatic design without its array's data file knows nothing either.
    r->EditMode = "AUTO";
    EXPECT_TRUE(ColumnLevelCapacity(*r, 9, 4).empty());

    // Where the levels are known: column 1 holds three, column 2 two.
    const std::vector<int> levels = {0, 3, 2, 0, 0};
    const LevelLimitOutcome third = ColumnLevelLimit(levels, kLevel3Col, 2);
    EXPECT_TRUE(third.refused);
    EXPECT_EQ(third.message, "This column of the array holds only 2 levels.");
    EXPECT_EQ(third.col, kLevel2Col);
    EXPECT_FALSE(ColumnLevelLimit(levels, kLevel3Col, 1).refused);
    EXPECT_EQ(ColumnLevelLimit(levels, kLevel4Col, 1).col, kLevel3Col);
    EXPECT_FALSE(ColumnLevelLimit(levels, kLevel2Col, 2).refused) << "Level 1 and 2 are never limited";
    EXPECT_FALSE(ColumnLevelLimit(levels, kLevel4Col, 3).refused) << "a column not known";
    EXPECT_FALSE(ColumnLevelLimit({}, kLevel4Col, 1).refused);
}

// The levels a row of a manual design takes, rows tried in order: 4 where the box may enter Level 4, 3 where
// only Level 3, else 2. A row given more than two counts as filled for the rows after it.
int LevelsTaken(const char* array, int rows, int row, LevelCounting& k, Grid& g) {
    for (const auto& [col, levels] : {std::pair{kLevel4Col, 4}, std::pair{kLevel3Col, 3}}) {
        if (!ApplyLevelLimits(array, rows, col, row, k, g.Empty()).refused) {
            g.filled.insert(row);
            return levels;
        }
    }
    return 2;
}

std::string HelpTopicText(const std::string& topic) {
    const char* root = std::getenv("KV_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : ".") + "/data/KVWSCREN.hlp/" + topic);
    std::string text, word;
    while (in >> word) text += (text.empty() ? "" : " ") + word;  // line ends inside a sentence are blanks
    return text;
}

TEST(LevelLimits, TheFactorGridsHelpSaysWhatEachArrayTakesOnAManualDesign) {
    const std::string help = HelpTopicText("5.html");
    ASSERT_FALSE(help.empty());
    auto manual = std::make_unique<ExperimentRecord>();
    manual->EditMode = "DESIGN";
    manual->EditArray = "INNER";
    const struct {
        const char* sentence;
        const char* array;
        int rows;
        std::vector<int> levels;  // taken by rows 1, 2 ... in turn
    } cases[] = {
        {"L-4 and L-12: two levels only.", "L4", 4, {2, 2, 2}},
        {"L-4 and L-12: two levels only.", "L12", 12, {2, 2}},
        {"L-8: one column may have three or four levels;", "L8", 8, {4, 2, 2}},
        {"L-16: up to five such columns.", "L16", 16, {4, 4, 4, 4, 4, 2, 2}},
        {"L-9, L-27 and L-81: up to three levels.", "L9", 9, {3, 3, 3}},
        {"L-9, L-27 and L-81: up to three levels.", "L27", 27, {3, 3}},
        {"L-9, L-27 and L-81: up to three levels.", "L81", 81, {3, 3}},
        {"L-18 and L-54: the first column two levels, the others three.", "L18", 18, {2, 3, 3}},
        {"L-18 and L-54: the first column two levels, the others three.", "L54", 54, {2, 3, 3}},
        {"M-32: the first column two levels, the others up to four.", "M32", 32, {2, 4, 4}},
        {"M-16, L-32 and L-64: up to four levels.", "M16", 16, {4, 4, 4, 4, 4}},
        {"M-16, L-32 and L-64: up to four levels.", "L32", 32, {4, 4, 4, 4, 4, 4, 4}},
        {"M-16, L-32 and L-64: up to four levels.", "L64", 64, {4, 4, 4, 4, 4, 4, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.array);
        EXPECT_NE(help.find(c.sentence), std::string::npos) << c.sentence;
        const ArrayType* type = FindArrayType(c.array);
        ASSERT_NE(type, nullptr);
        manual->CurrentArrayName = c.array;
        EXPECT_TRUE(ColumnLevelCapacity(*manual, type->rows, type->columns).empty()) << "nothing else limits";
        LevelCounting k;
        Grid g;
        std::vector<int> taken;
        for (int row = 1; row <= static_cast<int>(c.levels.size()); ++row)
            taken.push_back(LevelsTaken(c.array, c.rows, row, k, g));
        EXPECT_EQ(taken, c.levels);
    }
    // What the array editor's OK then asks of the factor's column.
    EXPECT_NE(help.find("The editor's <b>OK</b> accepts a factor's column only when the highest level in it "
                        "equals the factor's number of levels and every level from 1 up to it appears in the "
                        "column."),
              std::string::npos);
}

TEST(LevelLimits, TheFactorGridsHelpNamesTheColumnsAnUpgradeGivesUpFromTheInteractionTable) {
    // A factor of three or four levels is built from two columns of an L-8 or an L-16 and gives up the column
    // of their interaction too. The L-8's choices are every such triple of its seven columns, as the
    // interaction table has them; the L-16's five share no column.
    const std::string help = HelpTopicText("5.html");
    const char* root = std::getenv("KV_SOURCE_DIR");
    const std::string data = std::string(root ? root : ".") + "/data/";
    auto app = std::make_unique<AppState>();
    auto rec = std::make_unique<ExperimentRecord>();
    ASSERT_TRUE(LoadInteractionTable64From(data + "DATA-T64", *app, *rec));
    auto listed = [](const std::vector<std::array<int, 3>>& triples, const char* between) {
        std::string text;
        for (const auto& [a, b, c] : triples)
            text += (text.empty() ? "" : between) + std::to_string(a) + ", " + std::to_string(b) + " and " +
                    std::to_string(c);
        return text;
    };
    std::vector<std::array<int, 3>> l8;
    for (int a = 1; a <= 7; ++a)
        for (int b = a + 1; b <= 7; ++b)
            if (const int c = app->InteractionTable64(a, b); c > b && c <= 7) l8.push_back({a, b, c});
    ASSERT_EQ(l8.size(), 7u);
    const std::string l8Text = "On an L-8, one such factor takes columns " + listed({l8.front()}, "") +
                               " (or " + listed({l8.begin() + 1, l8.end()}, "; ") + ").";
    EXPECT_NE(help.find(l8Text), std::string::npos) << l8Text;

    const std::vector<std::array<int, 3>> l16 = {{1, 2, 3}, {4, 8, 12}, {5, 10, 15}, {6, 11, 13}, {7, 9, 14}};
    const std::string l16Text = "On an L-16, five such factors take columns " + listed(l16, "; ") + ".";
    EXPECT_NE(help.find(l16Text), std::string::npos) << l16Text;
    std::set<int> taken;
    for (const auto& [a, b, c] : l16) {
        EXPECT_EQ(app->InteractionTable64(a, b), c) << a << " x " << b;
        taken.insert({a, b, c});
    }
    EXPECT_EQ(taken.size(), 15u) << "no column given up twice";

    // The levels the help has the user type: a four-level factor runs each level equally often, and a
    // three-level one with a level in place of 4 runs all three; the editor's OK takes both.
    EXPECT_NE(
        help.find("1 for 1 and 1, 2 for 1 and 2, 3 for 2 and 1, 4 for 2 and 2. A three-level factor takes "
                  "one of its levels in place of 4 (dummy treatment)."),
        std::string::npos);
    for (const auto& [name, triples] : {std::pair{"L8", l8}, std::pair{"L16", l16}}) {
        Table2<uint8_t> standard = EmptyLevelTable();
        int16_t rows = 0, columns = 0;
        std::string problem;
        ASSERT_TRUE(ReadArrayDataFile(data + "DATA-" + name, standard, rows, columns, problem)) << problem;
        for (const auto& [a, b, c] : triples) {
            SCOPED_TRACE(std::string(name) + " columns " + std::to_string(a) + ", " + std::to_string(b));
            Table2<uint8_t> typed = EmptyLevelTable();
            std::map<int, int> runs;
            for (int t = 1; t <= rows; ++t) {
                typed(t, 1) = static_cast<uint8_t>(2 * (standard(t, a) - 1) + standard(t, b));
                ++runs[typed(t, 1)];
            }
            EXPECT_EQ(runs, (std::map<int, int>{{1, rows / 4}, {2, rows / 4}, {3, rows / 4}, {4, rows / 4}}));
            Table<int16_t> status(1, 1);
            status(1) = 4;
            EXPECT_EQ(FirstLevelCountBreach(typed, rows, 1, status).column, 0);
            for (int t = 1; t <= rows; ++t)
                if (typed(t, 1) == 4) typed(t, 1) = 1;
            status(1) = 3;
            EXPECT_EQ(FirstLevelCountBreach(typed, rows, 1, status).column, 0);
            Table<int16_t> upgraded(1, columns);
            upgraded(a) = 4;
            EXPECT_EQ(FirstLevelCountBreach(standard, rows, columns, upgraded).column, a)
                << "the standard 1 and 2";
        }
    }
}

TEST(FactorKeys, CellsStopAtWhatTheFileKeepsAndTakeNoComma) {
    // Name 17 and level 1 nine characters (the file's fields), inner levels 2 to 4 thirteen; noise levels
    // nine.
    EXPECT_EQ(FactorCellWidth(kNameCol, false), 17u);
    EXPECT_EQ(FactorCellWidth(kNameCol, true), 17u);
    EXPECT_EQ(FactorCellWidth(kLevel1Col, false), 9u);
    EXPECT_EQ(FactorCellWidth(kLevel1Col + 1, false), 13u);
    EXPECT_EQ(FactorCellWidth(kLevel1Col + 3, true), 9u);
    const std::string name16(16, 'n'), name17(17, 'n'), level8(8, 'l'), level9(9, 'l');
    struct Case {
        std::string before, after;
        int key;
        size_t width;
        bool accepted;
    };
    const Case cases[] = {
        {"", "", 'A', 17, true},
        {"", "", '~', 17, true},
        {"", "", ',', 17, false},
        {"", "", 13, 17, false},
        {"", "", 9, 9, false},
        {"", "", 200, 17, false},
        {name16, "", 'x', 17, true},
        {name17, "", 'x', 17, false},
        {name17, "", 8, 17, true},
        {name17, "", 127, 17, true},
        {level8, "", 'x', 9, true},
        {level9, "", 'x', 9, false},
        {level9, "", 8, 9, true},
        // The file keeps nine characters of "lead and t" and gives back "lead and": the t is refused.
        {"lead and ", "", 't', 9, false},
        {"lead", "and", ' ', 9, true},
        {"lead", " and", 'x', 9, true},
        {"lead", " and ", 'x', 9, true},  // a blank at the end is dropped anyway
        {"lead", " andx", 'x', 9, false},
        // Blanks in front of a text never come back from the file, so none is typed there.
        {"", "", ' ', 9, false},
        {"", "lead", ' ', 9, false},
        {"  ", "", ' ', 9, false},
        {"l", "", ' ', 9, true},
        // A name of 17 with a blank at the limit takes no 18th character.
        {"Sixteen-letter-n ", "", 'q', 17, false},
        // A name the file padded to 17 still takes a letter within its text.
        {"Factor-1-AB", "      ", 'X', 17, true},
        // A double quote would open a quoted item of the file.
        {"", "", '"', 17, false},
        {"ab", "", '"', 17, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FactorKeyAccepted({c.before, c.after}, c.key, c.width), c.accepted)
            << "'" << c.before << "' + " << c.key << " + '" << c.after << "' width " << c.width;
}

TEST(FactorKeys, ProjectDescriptionStopsAtSeventyOneCharactersAndRefusesWhatTheFileChanges) {
    EXPECT_TRUE(CommentKeyAccepted({std::string(70, 'a'), ""}, 'b'));
    EXPECT_FALSE(CommentKeyAccepted({std::string(71, 'a'), ""}, 'b'));
    EXPECT_FALSE(CommentKeyAccepted({std::string(60, 'a'), std::string(11, 'a')}, 'b'));
    EXPECT_TRUE(CommentKeyAccepted({std::string(71, 'a'), ""}, 8));
    EXPECT_FALSE(CommentKeyAccepted({"", ""}, ','));
    EXPECT_FALSE(CommentKeyAccepted({"Title ", ""}, '"'));
    EXPECT_FALSE(CommentKeyAccepted({"", "Title"}, ' '));
    EXPECT_TRUE(CommentKeyAccepted({"Title", ""}, ' '));
    // Each refusal says why, as the other boxes' notes do.
    const struct {
        std::string before;
        int key;
        const char* why;
    } refusals[] = {
        {std::string(71, 'a'), 'b', "at most 71 characters"},
        {"", ',', "ends a text at a comma"},
        {"Title ", '"', "double quote"},
        {"", ' ', "drops the blanks at the start"},
    };
    for (const auto& r : refusals)
        EXPECT_NE(CommentKeyRefusal(r.before, r.key).find(r.why), std::string::npos) << r.why;
    EXPECT_EQ(CommentKeyRefusal("Title", ' '), "");
}

TEST(StoredTexts, MarkersOfOlderFilesShowAsTheGridsMarkers) {
    struct Case {
        const char* stored;
        int level;
        bool outer;
        const char* shown;
    };
    const Case cases[] = {
        {"---------", 2, false, "------------"},
        {" M/U ", 1, false, "*UNUSED*"},
        {"N/A", 1, true, "*INTER*"},
        {"N/A", 2, false, "N/A"},
        {"", 3, false, "------------"},
        {"   ", 3, false, "   "},
        {"   ", 3, true, "------------"},
        {"Low", 1, false, "Low"},
    };
    for (const Case& c : cases) EXPECT_EQ(GridLevelText(c.stored, c.level, c.outer), c.shown) << c.stored;
}

FactorRowTexts Row(const char* name, const char* l1, const char* l2 = kNoLevelText,
                   const char* l3 = kNoLevelText, const char* l4 = kNoLevelText) {
    FactorRowTexts r;
    r.name = name;
    r.level[1] = l1;
    r.level[2] = l2;
    r.level[3] = l3;
    r.level[4] = l4;
    return r;
}

TEST(ColumnStatus, FromTheRowsTexts) {
    struct Case {
        FactorRowTexts row;
        int16_t status;
    };
    const Case cases[] = {
        {Row("COLUMN UNUSED", "*UNUSED*"), -1},
        {Row("INTER COLS 1 x 2", " *INTER* "), 1},
        {Row("USED FOR UPGRADE", "*UPGRADE*"), -2},
        {Row(kNoFactorName, "Low", "High"), 0},
        {Row("", "Low", "High"), 0},
        {Row("Speed", kNoLevelText, "High"), 0},
        {Row("Speed", "Low"), 0},
        {Row("Speed", "Low", "High"), 2},
        {Row("Speed", "Low", "High", "Top"), 3},
        {Row("Speed", "Low", "High", "Top", "Max"), 4},
        {Row("Speed", "Low", "High", kNoLevelText, "Max"), 2},  // a gap ends the count
    };
    for (const Case& c : cases)
        EXPECT_EQ(FactorRowStatus(c.row), c.status) << c.row.name << "/" << c.row.level[1];
}

TEST(AcceptFactorGrid, IncompleteDesignIsRefusedAndStoresNothing) {
    ExperimentRecord r;
    r.EditArray = "INNER";
    r.NumTrials = 8;
    r.FactorName(1) = "old";
    const std::vector<FactorRowTexts> rows = {Row("A", "1", "2"), Row("B", "Low"), Row("C", "1", "2")};
    EXPECT_EQ(AcceptFactorGrid(r, "L4", 4, rows), FactorGridVerdict::Incomplete);
    // The status list is rebuilt; the stored experiment is not.
    EXPECT_EQ(r.ColumnStatus(2), 0);
    EXPECT_EQ(r.FactorName(1), "old");
    EXPECT_EQ(r.NumTrials, 8);
    EXPECT_EQ(r.LoadStandardArray, 0);
}

TEST(AcceptFactorGrid, OddInteractionsOfAnL27AreReportedBeforeIncompleteColumns) {
    ExperimentRecord r;
    r.EditArray = "INNER";
    std::vector<FactorRowTexts> rows(13, Row(kNoFactorName, kNoLevelText));
    for (int i = 0; i < 3; ++i) rows[static_cast<size_t>(i)] = Row("INTER COLS 1 x 2", "*INTER*");
    EXPECT_EQ(AcceptFactorGrid(r, "L27", 27, rows), FactorGridVerdict::OddL27Interactions);
    rows[3] = Row("INTER COLS 1 x 2", "*INTER*");
    EXPECT_EQ(AcceptFactorGrid(r, "L27", 27, rows), FactorGridVerdict::Incomplete);
}

TEST(AcceptFactorGrid, InnerDesignIsStoredAsShownAndLeadsToTheProjectDescription) {
    for (const char* mode : {"DESIGN", "EDIT"}) {
        SCOPED_TRACE(mode);
        ExperimentRecord r;
        r.EditArray = "INNER";
        r.EditMode = mode;
        r.ProjectInfo(1) = "Title";
        r.InnerArray(1, 1) = 2;
        const std::vector<FactorRowTexts> rows = {
            Row("Speed ", "Low", "High"), Row("COLUMN UNUSED", "*UNUSED*"), Row("Feed", "1", "2", "3", "4")};
        ASSERT_EQ(AcceptFactorGrid(r, "L8", 8, rows), FactorGridVerdict::Accepted);
        EXPECT_EQ(r.NumTrials, 8);
        EXPECT_EQ(r.NumColumns, 3);
        EXPECT_EQ(r.FactorName(1), "Speed ");
        EXPECT_EQ(r.LevelDesc(1, 3), kNoLevelText);
        EXPECT_EQ(r.LevelDesc(2, 1), "*UNUSED*");
        EXPECT_EQ(r.LevelDesc(3, 4), "4");
        EXPECT_EQ(r.ColumnStatus(1), 2);
        EXPECT_EQ(r.ColumnStatus(2), -1);
        EXPECT_EQ(r.ColumnStatus(3), 4);
        EXPECT_EQ(r.InnerArray(1, 1), 0);
        EXPECT_EQ(r.LoadStandardArray, -1);
        EXPECT_EQ(r.WhichForm, ScreenCode::Comment);
        EXPECT_EQ(r.ProjectInfo(1), std::string(mode) == "EDIT" ? "Title" : "");
    }
}

TEST(AcceptFactorGrid, OuterDesignIsStoredAsNoiseFactorsAndLeadsToTheEditor) {
    ExperimentRecord r;
    r.EditArray = "OUTER";
    r.NumTrials = 9;
    r.FactorName(1) = "inner stays";
    r.OuterArray(1, 1) = 2;
    const std::vector<FactorRowTexts> rows = {Row("Humidity", "Dry", "Wet"), Row("Dust", "None", "Some"),
                                              Row("Heat", "Cold", "Hot")};
    ASSERT_EQ(AcceptFactorGrid(r, "L4", 4, rows), FactorGridVerdict::Accepted);
    EXPECT_EQ(r.NumOuterTrials, 4);
    EXPECT_EQ(r.NumOuterColumns, 3);
    EXPECT_EQ(r.NoiseFactorName(3), "Heat");
    EXPECT_EQ(r.NoiseLevelDesc(2, 2), "Some");
    EXPECT_EQ(r.OuterColumnStatus(1), 2);
    EXPECT_EQ(r.OuterArray(1, 1), 0);
    EXPECT_EQ(r.FactorName(1), "inner stays");
    EXPECT_EQ(r.NumTrials, 9);
    EXPECT_EQ(r.WhichForm, ScreenCode::InnerTable);
    EXPECT_EQ(r.LoadStandardArray, -1);
}

TEST(ArrayTypes, LabelsAndSizes) {
    ASSERT_NE(FindArrayType("L64"), nullptr);
    EXPECT_STREQ(FindArrayType("L64")->label, " L-64");
    EXPECT_EQ(FindArrayType("M32")->rows, 32);
    EXPECT_EQ(FindArrayType("M32")->columns, 10);
    EXPECT_EQ(FindArrayType("L 8"), nullptr);
}

}  // namespace
}  // namespace kv
