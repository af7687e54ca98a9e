// Array names from sizes, the preparation of the editor's table, and the interaction check of a grid row.
#include "design/array_names.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv {
namespace {

TEST(ArrayNames, EverySizePairNamesItsArrayAndOtherSizesKeepTheName) {
    struct Case {
        int trials, columns;
        const char* name;
    };
    // Both numbers decide the name: 16 trials give L16 with 15 columns but M16 with 5. An empty
    // name marks a size without an array, where the earlier name has to survive.
    const Case cases[] = {
        {4, 3, "L4"},    {8, 7, "L8"},    {12, 11, "L12"}, {16, 15, "L16"}, {9, 4, "L9"},
        {32, 31, "L32"}, {18, 8, "L18"},  {27, 13, "L27"}, {16, 5, "M16"},  {32, 10, "M32"},
        {64, 63, "L64"}, {54, 26, "L54"}, {81, 40, "L81"}, {8, 6, ""},      {0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.trials) + "x" + std::to_string(c.columns));
        // A fresh record for each case keeps a name set by one size from passing for the result of
        // the next.
        ExperimentRecord r;
        r.CurrentArrayName = "before";
        r.OuterArrayName = "outer before";
        r.NumTrials = static_cast<int16_t>(c.trials);
        r.NumColumns = static_cast<int16_t>(c.columns);
        r.NumOuterTrials = static_cast<int16_t>(c.trials);
        r.NumOuterColumns = static_cast<int16_t>(c.columns);
        SetInnerArrayName(r);
        SetOuterArrayName(r);
        EXPECT_EQ(r.CurrentArrayName, *c.name ? c.name : "before");
        EXPECT_EQ(r.OuterArrayName, *c.name ? c.name : "outer before");
    }
}

// A table of `rows` trials, columns given left to right.
Table2<uint8_t> Columns(const std::vector<std::vector<int>>& cols) {
    // Sized for the largest trial and column counts among the arrays, 81 and 63, so there is room
    // beyond each case's table. Cells not given stay 0, which the checks past the edge rely on.
    Table2<uint8_t> t(1, 81, 1, 63);
    for (size_t c = 0; c < cols.size(); ++c)
        for (size_t r = 0; r < cols[c].size(); ++r)
            t(static_cast<int>(r + 1), static_cast<int>(c + 1)) = static_cast<uint8_t>(cols[c][r]);
    return t;
}

// Turns the table's rows, counted from 1, into a list from 0 that can be compared with the
// expected one.
std::vector<int> Column(const Table2<uint8_t>& t, int c, int rows) {
    std::vector<int> v;
    for (int r = 1; r <= rows; ++r) v.push_back(t(r, c));
    return v;
}

// The row count is taken from before[0], so `before` needs at least one column and its columns
// must be equally long; `after` needs as many columns as `before`. Codes that are not listed stay
// 0.
struct MarkCase {
    const char* name;
    std::string mode;
    std::vector<float> codes;     // per column from 1
    std::vector<int16_t> status;  // per column from 1
    std::vector<std::vector<int>> before, after;
};

class MarkTableColumnsTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkTableColumnsTest, ColumnsAfterMarking) {
    const MarkCase& m = GetParam();
    Table2<uint8_t> t = Columns(m.before);
    const int rows = static_cast<int>(m.before[0].size());
    const int cols = static_cast<int>(m.before.size());
    Table<float> codes(1, 63);
    for (size_t i = 0; i < m.codes.size(); ++i) codes(static_cast<int>(i + 1)) = m.codes[i];
    // Left without bounds when the case lists no status, which must not count any column as
    // unused.
    Table<int16_t> status;
    if (!m.status.empty()) {
        status.ReDim(1, static_cast<int>(m.status.size()));
        for (size_t i = 0; i < m.status.size(); ++i) status(static_cast<int>(i + 1)) = m.status[i];
    }
    MarkTableColumns(t, status, rows, cols, m.mode, codes);
    for (int c = 1; c <= cols; ++c) EXPECT_EQ(Column(t, c, rows), m.after[c - 1]) << "column " << c;
    // Nothing beyond the rows and columns handed in is touched.
    EXPECT_EQ(t(rows + 1, 1), 0);
    EXPECT_EQ(t(1, cols + 1), 0);
}

// T is what A and B give when combined: (1,1) is 1, (1,2) is 2, (2,1) is 3 and (2,2) is 4.
const std::vector<int> A = {1, 1, 2, 2}, B = {1, 2, 1, 2}, T = {1, 2, 3, 4};

// Status -1 or -2 clears a column in any mode, while codes act in AUTO alone. Code 4 in column 1
// combines it with column 2, and 23 does the same but turns level 4 into 1. Codes 2 and 3 fold the
// level above them to 1, so 3 becomes 1 under code 2. A partner coded -2 must be cleared after it
// is read, or the pairs would hold zeros and column 1 would come out as 0. Pairs with a level
// outside 1 and 2, such as (3,2), give 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkTableColumnsTest,
    ::testing::Values(
        MarkCase{"UnusedAndUpgradedClearedInAnyMode",
                 "DESIGN",
                 {0, 0, 0},
                 {-1, 2, -2},
                 {A, B, T},
                 {{0, 0, 0, 0}, B, {0, 0, 0, 0}}},
        MarkCase{"CodesIgnoredOutsideAuto", "EDIT", {4, -2, 2}, {2, 2, 3}, {A, B, T}, {A, B, T}},
        MarkCase{"FourLevelFromColumnOneAndTwo", "AUTO", {4, 1, 1}, {}, {A, B, T}, {{1, 2, 3, 4}, B, T}},
        MarkCase{
            "CodeTwentyThreeFoldsTheFourthLevel", "AUTO", {23, 1, 1}, {}, {A, B, T}, {{1, 2, 3, 1}, B, T}},
        MarkCase{"PartnerCodedMinusTwoIsReadBeforeItIsCleared",
                 "AUTO",
                 {4, -2, 1},
                 {},
                 {A, B, T},
                 {{1, 2, 3, 4}, {0, 0, 0, 0}, T}},
        MarkCase{"CodeTwoFoldsThreeAndTwoPointFiveCountsAsTwo",
                 "AUTO",
                 {2, 2.5f, 3},
                 {},
                 {{1, 2, 3, 3}, {3, 2, 1, 3}, T},
                 {{1, 2, 1, 1}, {1, 2, 1, 1}, {1, 2, 3, 1}}},
        MarkCase{
            "CodeZeroClearsAndOtherPairsGiveZero", "AUTO", {0, 1, 1}, {}, {A, B, T}, {{0, 0, 0, 0}, B, T}},
        MarkCase{"NonPairColumnWithCodeFourUntouched", "AUTO", {1, 1, 4}, {}, {A, B, T}, {A, B, T}},
        MarkCase{"PairOfUnexpectedLevelsGivesZero",
                 "AUTO",
                 {4, 1, 1},
                 {},
                 {{1, 3, 2, 2}, {1, 2, 1, 3}, T},
                 {{1, 0, 3, 0}, {1, 2, 1, 3}, T}},
        // Column 4 pairs with column 8, beyond a seven-column table: left alone instead of reading past it.
        MarkCase{"PartnerBeyondTheTableLeavesTheColumn",
                 "AUTO",
                 {1, 1, 1, 4, 1, 1, 1},
                 {},
                 {A, B, A, T, B, A, B},
                 {A, B, A, T, B, A, B}},
        // A status list shorter than the table counts the missing columns as used.
        MarkCase{"ShortStatusListCountsAsUsed", "DESIGN", {}, {-1}, {A, B, T}, {{0, 0, 0, 0}, B, T}}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(MarkTableColumns, SecondPairFourAndEightInAnL16) {
    // Columns 4 and 8 of a 16-trial table combine; the partner keeps its own levels.
    Table2<uint8_t> t(1, 81, 1, 63);
    // Column 4 changes after eight rows and column 8 after every four, so the pairs run (1,1),
    // (1,2), (2,1), (2,2) in blocks of four rows, which gives the levels 1 to 4 expected below.
    for (int r = 1; r <= 16; ++r) {
        t(r, 4) = static_cast<uint8_t>(r <= 8 ? 1 : 2);
        t(r, 8) = static_cast<uint8_t>((r - 1) / 4 % 2 + 1);
    }
    Table<float> codes(1, 63);
    codes(4) = 4.0f;
    // The other columns need code 1 because code 0 clears a column in AUTO mode; column 8 would
    // then lose the levels checked at the end.
    for (int c = 1; c <= 15; ++c)
        if (c != 4) codes(c) = 1.0f;
    MarkTableColumns(t, Table<int16_t>(), 16, 15, "AUTO", codes);
    const std::vector<int> expected = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};
    EXPECT_EQ(Column(t, 4, 16), expected);
    // Row 5 held level 2 in column 8 before marking, so a partner that was cleared or rewritten to
    // 1 would show here.
    EXPECT_EQ(t(5, 8), 2);
}

// A row passes when its third and fourth levels are empty or hold the exact dashes and its first
// is not *UNUSED*. "High" as third level or "Top" as fourth means more than two levels and fails,
// while *INTER* as first level passes.
TEST(RowMayInteract, OnlyTwoLevelOrInteractionRowsPass) {
    struct Case {
        InteractionRowTexts row;
        bool passes;
    };
    const Case cases[] = {
        {{"Low", "------------", "------------"}, true},
        {{"Low", "", ""}, true},
        {{"*INTER*", "------------", "------------"}, true},
        {{"*UNUSED*", "------------", "------------"}, false},
        {{"Low", "High", "------------"}, false},
        {{"Low", "------------", "Top"}, false},
        {{"*unused*", "", ""}, true},           // exact comparison: case counts
        {{"Low", " ------------", ""}, false},  // and blanks count
    };
    // The cases carry no names, so a failure prints the three texts to tell which row it was.
    for (const Case& c : cases)
        EXPECT_EQ(RowMayInteract(c.row), c.passes)
            << c.row.level1 << "|" << c.row.level3 << "|" << c.row.level4;
}

}  // namespace
}  // namespace kv
