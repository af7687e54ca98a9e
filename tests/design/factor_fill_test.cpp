// The factor grid's rows filled by its commands: the column marks and the test fill with made-up names and
// levels, the number of levels it gives by array and draw, and what it keeps of the typed cells.
#include "design/factor_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "design/factor_levels.h"

namespace kv {
namespace {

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

TEST(DummyFill, EachArraysRuleIsWhatTheFillDoes) {
    // With u = .99 the fill writes levels up to the rule's last grid column on some row, never beyond it,
    // and draws once per row exactly when the rule says the screen must seed the source.
    const struct {
        const char* array;
        bool fills;
        int lastCol;
        bool draws;
    } cases[] = {
        {"L4", true, 3, false}, {"L12", true, 3, false},  {"L8", true, 5, true},   {"L9", true, 4, true},
        {"L27", true, 4, true}, {"L81", true, 4, true},   {"L18", true, 4, true},  {"L54", true, 4, true},
        {"M32", true, 4, true}, {"L16", true, 5, true},   {"M16", true, 5, false}, {"L32", true, 5, true},
        {"L64", true, 5, true}, {"L99", false, 0, false}, {"", false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.array);
        const DummyFillRule rule = DummyFillRuleFor(c.array);
        EXPECT_EQ(rule.fills, c.fills);
        EXPECT_EQ(rule.lastCol, c.lastCol);
        EXPECT_EQ(rule.draws, c.draws);
        auto rows = EmptyRows(3);
        Draws d{{.99f}};
        FillDummyFactors(c.array, rows, std::ref(d));
        int most = 0;
        for (const FactorRowTexts& r : rows) most = std::max(most, LevelsOf(r));
        EXPECT_EQ(most, c.fills ? c.lastCol - 1 : 0);
        EXPECT_EQ(rows[2].name, c.fills ? "Factor 3" : kNoFactorName);
        EXPECT_EQ(d.next, c.draws ? 3u : 0u);
    }
}

TEST(DummyFill, ColumnMarksAndTheFillOfAMarkedRow) {
    const struct {
        ColumnMark mark;
        const char* name;
        const char* level1;
    } cases[] = {
        {ColumnMark::Unused, "COLUMN UNUSED", "*UNUSED*"},
        {ColumnMark::Upgrade, "USED FOR UPGRADE", "*UPGRADE*"},
        {ColumnMark::Reset, kNoFactorName, kNoLevelText},
    };
    for (const auto& c : cases) {
        const FactorRowTexts t = ColumnMarkTexts(c.mark);
        EXPECT_EQ(t.name, c.name);
        EXPECT_EQ(t.level[1], c.level1);
        for (int l = 2; l <= 4; ++l) EXPECT_EQ(t.level[l], kNoLevelText) << c.name << " Level " << l;
    }
    // A reset row reads as empty and takes the fill; a marked row keeps its mark.
    std::vector<FactorRowTexts> rows = {ColumnMarkTexts(ColumnMark::Upgrade),
                                        ColumnMarkTexts(ColumnMark::Reset),
                                        ColumnMarkTexts(ColumnMark::Unused)};
    Draws d{{0}};
    FillDummyFactors("L4", rows, std::ref(d));
    EXPECT_EQ(rows[0].name, "USED FOR UPGRADE");
    EXPECT_EQ(rows[0].level[2], kNoLevelText);
    EXPECT_EQ(rows[1].name, "Factor 2");
    EXPECT_EQ(rows[1].level[1], "F2-Lev 1");
    EXPECT_EQ(rows[1].level[2], "F2-Lev 2");
    EXPECT_EQ(rows[1].level[3], kNoLevelText);
    EXPECT_EQ(rows[2].name, "COLUMN UNUSED");
    EXPECT_EQ(rows[2].level[1], "*UNUSED*");
}

}  // namespace
}  // namespace kv
