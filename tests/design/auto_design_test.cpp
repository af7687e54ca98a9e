// The automatic design's engine: the standard design chosen for every count set the start screen accepts,
// and the placement of every chosen design checked against the standard array itself.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/experiment_record.h"
#include "datagen/standard_arrays.h"
#include "design/array_editor.h"
#include "design/array_names.h"
#include "design/auto/auto_entry.h"
#include "design/auto/auto_placement.h"
#include "design/auto/standard_design.h"
#include "design/factor_levels.h"
#include "laid_out_array.h"

namespace kv {
namespace {

struct Counts {
    int f2, f3, f4, inter;
};

// Designs chosen for count sets the decision table names, including where later rules override earlier ones.
struct SelectionCase {
    Counts counts;
    float design;  // 0: "Match Not Found"
    const char* array;
};

const SelectionCase kSelectionCases[] = {
    {{1, 0, 0, 0}, 0, ""},
    {{0, 1, 0, 0}, 0, ""},
    {{0, 0, 1, 0}, 0, ""},
    {{0, 0, 2, 0}, 0, ""},
    {{64, 0, 0, 0}, 0, ""},
    {{63, 0, 0, 1}, 0, ""},
    {{63, 0, 0, 0}, 60, "L64"},
    {{2, 0, 0, 0}, 1, "L4"},
    {{2, 0, 0, 1}, 3, "L4"},
    {{2, 0, 0, 2}, 1, "L4"},
    {{2, 0, 0, 15}, 1, "L4"},
    {{3, 0, 0, 0}, 2, "L4"},
    {{3, 0, 0, 1}, 4, "L8"},
    {{3, 0, 0, 3}, 6, "L8"},
    {{3, 0, 0, 4}, 0, ""},
    {{4, 0, 0, 3}, 7, "L8"},
    {{12, 0, 0, 4}, 0, ""},
    {{12, 0, 0, 3}, 15, "L16"},
    {{16, 0, 0, 15}, 31, "L32"},
    {{17, 0, 0, 15}, 60, "L64"},
    {{2, 5, 0, 0}, 24, "L18"},
    {{2, 5, 1, 0}, 0, ""},
    {{13, 0, 0, 0}, 15, "L16"},
    {{0, 13, 0, 0}, 26, "L27"},
    {{0, 8, 0, 0}, 27, "L27"},
    {{7, 0, 0, 3}, 21, "L16"},
    {{8, 0, 0, 3}, 21, "L16"},
    {{5, 0, 0, 4}, 21, "L16"},
    {{9, 0, 0, 4}, 17, "L16"},
    {{0, 2, 0, 0}, 12, "L9"},
    {{0, 3, 0, 0}, 22, "L9"},
    {{0, 4, 0, 0}, 22, "L9"},
    {{2, 3, 0, 0}, 53, "L16"},
    {{3, 3, 0, 0}, 56, "L16"},
    {{4, 3, 0, 0}, 58, "L16"},
    {{5, 3, 0, 0}, 20.1f, "L16"},
    {{2, 0, 3, 0}, 54, "L16"},
    {{3, 0, 3, 0}, 57, "L16"},
    {{4, 0, 3, 0}, 59, "L16"},
    {{6, 0, 3, 0}, 18, "L16"},
    {{0, 0, 3, 0}, 35, "M16"},
    {{0, 0, 4, 0}, 28, "M16"},
    {{0, 1, 4, 0}, 29, "M16"},
    {{16, 0, 4, 0}, 33, "L32"},
    {{15, 0, 4, 0}, 32, "L32"},
    {{16, 1, 0, 0}, 33, "L32"},
    {{19, 2, 2, 0}, 33, "L32"},
    {{1, 0, 5, 0}, 61, "M32"},
    {{0, 3, 6, 0}, 30, "M32"},
    {{1, 0, 2, 0}, 55, "L16"},
    {{3, 2, 2, 0}, 38, "L16"},
    {{12, 0, 1, 0}, 41, "L16"},
    {{9, 1, 1, 0}, 42, "L16"},
    {{4, 1, 0, 0}, 9, "L8"},
    {{4, 0, 1, 0}, 8, "L8"},
    {{11, 0, 0, 0}, 10, "L12"},
    {{1, 7, 0, 0}, 25, "L18"},
    // Design 33 holds at most four three- and four-level factors: more find no standard design.
    {{16, 3, 2, 0}, 0, ""},
    {{19, 0, 7, 0}, 0, ""},
};

TEST(StandardDesignSelection, CountSetsTheTableNames) {
    for (const SelectionCase& c : kSelectionCases) {
        const StandardDesign d = SelectStandardDesign(c.counts.f2, c.counts.f3, c.counts.f4, c.counts.inter);
        const std::string label = std::to_string(c.counts.f2) + "/" + std::to_string(c.counts.f3) + "/" +
                                  std::to_string(c.counts.f4) + " I" + std::to_string(c.counts.inter);
        EXPECT_EQ(d.DesignNumber, c.design) << label;
        EXPECT_EQ(ArrayNameForSizes(d.NumTrials, d.NumColumns), c.array) << label;
    }
}

// Every count set the start screen accepts: two-level 0..64 with interactions 0..15 (only with two-level
// factors alone), three-level 0..13 and four-level 0..9 otherwise.
std::vector<Counts> EveryCountSet() {
    std::vector<Counts> sets;
    for (int f2 = 1; f2 <= 64; ++f2)
        for (int i = 1; i <= 15; ++i) sets.push_back({f2, 0, 0, i});
    for (int f2 = 0; f2 <= 64; ++f2)
        for (int f3 = 0; f3 <= 13; ++f3)
            for (int f4 = 0; f4 <= 9; ++f4)
                if (f2 + f3 + f4 > 0) sets.push_back({f2, f3, f4, 0});
    return sets;
}

int LevelsOfEntry(const AutoDesignState& a, int entry) {
    return entry <= a.AutoCount2 ? 2 : entry <= a.AutoCount2 + a.AutoCount3 ? 3 : 4;
}

// Names and level texts as the factor screens hand them over, every one different.
void EnterFactors(AutoDesignState& a) {
    const int total = a.AutoCount2 + a.AutoCount3 + a.AutoCount4;
    for (int e = 1; e <= total; ++e) {
        a.AutoFactorName(e) = "F" + std::to_string(e);
        for (int l = 1; l <= LevelsOfEntry(a, e); ++l)
            a.AutoLevelName(e, l) = "F" + std::to_string(e) + "L" + std::to_string(l);
    }
}

Table<int16_t> GridStatus(const ExperimentRecord& r) {
    return DescribedColumnStatus(r.FactorName, r.LevelDesc, r.NumColumns, false);
}

// Proportional frequencies: every pair of levels of two columns occurs as often as their own frequencies
// say, which is what makes the columns' effects separable.
bool Orthogonal(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    const int rows = static_cast<int>(a.size());
    int na[5] = {}, nb[5] = {}, nab[5][5] = {};
    for (int tr = 0; tr < rows; ++tr) {
        ++na[a[tr]];
        ++nb[b[tr]];
        ++nab[a[tr]][b[tr]];
    }
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            if (nab[i][j] * rows != na[i] * nb[j]) return false;
    return true;
}

std::string Label(const Counts& c, float design) {
    return std::to_string(c.f2) + "/" + std::to_string(c.f3) + "/" + std::to_string(c.f4) + " I" +
           std::to_string(c.inter) + " design " + std::to_string(design);
}

// Every count set the start screen accepts, placed, in slices of the sets one case each, so that a program
// run in shards places them side by side. Each slice also counts its sets that match no design and names the
// designs it reaches first: counted over all the sets by hand from the decision table, 9042 match none
// (design 33 limited to four such factors), and every one of the 60 designs is reachable.
struct PlacementSlice {
    int noMatch;
    std::vector<float> firstReached;
};

const PlacementSlice kPlacementSlices[] = {
    {116, {3, 1, 4, 5, 6, 7, 17, 21, 16, 15, 31, 60}},
    {700, {35, 28, 30, 29, 12, 22, 25, 27, 26, 8, 55, 48, 61, 9,  49, 13, 50, 23, 51, 52, 54, 43,
           20, 44, 14, 19, 45, 53, 46, 47, 24, 2, 42, 57, 36, 37, 38, 56, 39, 40, 59, 58, 41, 18}},
    {795, {20.1f, 32, 10}},
    {805, {33}},
    {798, {}},
    {832, {}},
    {832, {}},
    {833, {}},
    {832, {}},
    {832, {}},
    {832, {}},
    {835, {}},
};
constexpr int kSliceCount = static_cast<int>(std::size(kPlacementSlices));

TEST(AutoDesignPlacement, TheSlicesCountEverySetAndReachEveryDesignOnce) {
    int noMatch = 0;
    std::set<float> designs;
    size_t listed = 0;
    for (const PlacementSlice& slice : kPlacementSlices) {
        noMatch += slice.noMatch;
        designs.insert(slice.firstReached.begin(), slice.firstReached.end());
        listed += slice.firstReached.size();
    }
    EXPECT_EQ(noMatch, 9042);
    EXPECT_EQ(designs.size(), 60u);
    EXPECT_EQ(listed, 60u) << "a design is listed twice";
}

class AutoDesignPlacementSlice : public ::testing::TestWithParam<int> {};

TEST_P(AutoDesignPlacementSlice, EveryAcceptedCountSetIsPlacedWholeAndOrthogonal) {
    const std::vector<Counts> every = EveryCountSet();
    const size_t from = every.size() * static_cast<size_t>(GetParam()) / kSliceCount;
    const size_t to = every.size() * static_cast<size_t>(GetParam() + 1) / kSliceCount;
    const PlacementSlice& expected = kPlacementSlices[GetParam()];
    int noMatch = 0;
    std::set<float> designsSeen;
    std::map<std::string, OrthogonalArray> arrays;
    std::set<std::string> checkedArrays;
    // One record and one design state, cleared as the main menu and the start screen clear them.
    ExperimentRecord r;
    AutoDesignState a;
    for (size_t set = from; set < to; ++set) {
        const Counts& c = every[set];
        if (!ChooseStandardDesign(r, a, c.f2, c.f3, c.f4, c.inter, 0)) {
            ++noMatch;
            EXPECT_EQ(r.NumTrials, 0);
            EXPECT_EQ(r.NumColumns, 0);
            continue;
        }
        designsSeen.insert(r.DesignNumber);
        const std::string label = Label(c, r.DesignNumber);
        r.FactorName.Fill(std::string());
        r.LevelDesc.Fill(std::string());
        ClearAutoDesign(r, a);
        AcceptStandardDesign(a);
        EnterFactors(a);
        ASSERT_EQ(r.CurrentArrayName, ArrayNameForSizes(r.NumTrials, r.NumColumns)) << label;
        PlaceAutoDesign(r, a);
        FillAutoLevels(r, a);

        // Every factor on one column of its own, with its texts and a kind that fits its levels.
        const int total = c.f2 + c.f3 + c.f4;
        std::map<int, int> columnOf;
        for (int col = 1; col <= r.NumColumns; ++col) {
            const float code = r.AutoColumnCode(col);
            if (code >= 1) {
                const int e = AutoCodeEntry(code);
                ASSERT_TRUE(e >= 1 && e <= total) << label << " column " << col;
                ASSERT_EQ(columnOf.count(e), 0u) << label << ": entry " << e << " placed twice";
                columnOf[e] = col;
                EXPECT_EQ(r.FactorName(col), a.AutoFactorName(e)) << label;
                for (int l = 1; l <= kMaxLevels; ++l)
                    EXPECT_EQ(r.LevelDesc(col, l), a.AutoLevelName(e, l)) << label;
            } else {
                ASSERT_TRUE(code == kCodeUnused || code == kCodeUpgrade) << label << " column " << col;
                EXPECT_EQ(r.FactorName(col), code == kCodeUnused ? "COLUMN UNUSED" : "*UPGRADE*") << label;
                EXPECT_EQ(r.LevelDesc(col, 1), "*UNUSED*") << label;
                EXPECT_EQ(r.LevelDesc(col, 2), kNoLevelText) << label;
            }
        }
        ASSERT_EQ(static_cast<int>(columnOf.size()), total) << label << ": a factor has no column";

        // The standard array as the editor marks it: each factor's column has exactly its levels, the
        // factors' columns are orthogonal, and every other column is empty.
        if (!arrays.count(r.CurrentArrayName))
            arrays.emplace(r.CurrentArrayName, BuildStandardArray(r.CurrentArrayName));
        const OrthogonalArray& raw = arrays.at(r.CurrentArrayName);
        // Count sets that differ only in interactions wanted share their array: it is checked once.
        std::string key = r.CurrentArrayName;
        for (int col = 1; col <= r.NumColumns; ++col) key += " " + std::to_string(r.AutoColumnCode(col));
        if (checkedArrays.insert(key).second) {
            const Table2<uint8_t> t = test::LaidOutArray(raw, GridStatus(r), "AUTO", r.AutoColumnCode);
            std::map<int, std::vector<uint8_t>> levelsOf;  // by column, trial 1 first
            for (int col = 1; col <= r.NumColumns; ++col)
                for (int tr = 1; tr <= r.NumTrials; ++tr) levelsOf[col].push_back(t(tr, col));
            for (const auto& [e, col] : columnOf) {
                const std::set<int> levels(levelsOf[col].begin(), levelsOf[col].end());
                std::set<int> want;
                for (int l = 1; l <= LevelsOfEntry(a, e); ++l) want.insert(l);
                EXPECT_EQ(levels, want) << label << " entry " << e << " column " << col;
            }
            for (auto i = columnOf.begin(); i != columnOf.end(); ++i)
                for (auto j = std::next(i); j != columnOf.end(); ++j)
                    EXPECT_TRUE(Orthogonal(levelsOf[i->second], levelsOf[j->second]))
                        << label << " columns " << i->second << " and " << j->second;
            for (int col = 1; col <= r.NumColumns; ++col) {
                if (r.AutoColumnCode(col) >= 1) continue;
                for (uint8_t v : levelsOf[col]) ASSERT_EQ(v, 0) << label << " column " << col;
            }
            // So the array editor's OK takes the design as laid out.
            EXPECT_EQ(FirstLevelCountBreach(t, r.NumTrials, r.NumColumns, GridStatus(r)).column, 0) << label;
        }

        // Interactions: the question promised exactly as many as are offered; every one offered is of two
        // columns that hold factors and lies in a free column of the array, in the column that holds the
        // interaction of its pair; choosing them all overwrites no factor.
        if (c.inter > 0) {
            const std::vector<int> offered = OfferedInteractions(r, a);
            EXPECT_LE(offered.size(), 15u);
            EXPECT_EQ(static_cast<int>(offered.size()), a.AutoInterAvailable(0)) << label;
            for (int i : offered)
                for (int side = 1; side <= 2; ++side)
                    EXPECT_GE(r.AutoColumnCode(a.AutoInterPair(i, side)), 1.0f)
                        << label << ": pair " << a.AutoInterPair(i, 1) << " x " << a.AutoInterPair(i, 2)
                        << " names a column without a factor";
            OpenInteractionColumns(r, offered, a);
            ApplyChosenInteractions(r, a, offered);
            for (int i : offered) {
                const int col = a.AutoInterColumn(i), pa = a.AutoInterPair(i, 1), pb = a.AutoInterPair(i, 2);
                ASSERT_LT(col, r.NumTrials) << label;
                EXPECT_EQ(r.AutoColumnCode(col), kCodeInteraction) << label;
                EXPECT_EQ(r.LevelDesc(col, 1), "*INTER*") << label;
                for (int tr = 1; tr <= r.NumTrials; ++tr)
                    ASSERT_EQ(raw.Level(tr, col), raw.Level(tr, pa) == raw.Level(tr, pb) ? 1 : 2)
                        << label << " interaction " << pa << " x " << pb << " in " << col;
            }
            for (const auto& [e, col] : columnOf) EXPECT_EQ(AutoCodeEntry(r.AutoColumnCode(col)), e) << label;
        }

        // Placed again (OK on the last factor screen after a later screen's Cancel): the same design.
        if (c.inter == 0) {
            const Table<float> codes = r.AutoColumnCode;
            const Table<std::string> names = r.FactorName;
            PlaceAutoDesign(r, a);
            FillAutoLevels(r, a);
            for (int col = 1; col <= r.NumColumns; ++col) {
                ASSERT_EQ(r.AutoColumnCode(col), codes(col)) << label << " column " << col;
                ASSERT_EQ(r.FactorName(col), names(col)) << label << " column " << col;
            }
        }
    }
    EXPECT_EQ(noMatch, expected.noMatch);
    for (float design : expected.firstReached)
        EXPECT_EQ(designsSeen.count(design), 1u) << "design " << design;
}

INSTANTIATE_TEST_SUITE_P(Slices, AutoDesignPlacementSlice, ::testing::Range(0, kSliceCount));

// Column sequences and fixed layouts as the user meets them.
struct LayoutCase {
    Counts counts;
    std::vector<int> factorColumns;  // entry 1, 2, ... in turn
    std::vector<int> upgrade;        // columns named "*UPGRADE*"
};

const LayoutCase kLayoutCases[] = {
    {{7, 0, 0, 0}, {1, 2, 4, 7, 6, 5, 3}, {}},
    {{4, 0, 0, 3}, {1, 2, 4, 7}, {}},
    {{12, 0, 0, 3}, {1, 2, 4, 7, 8, 11, 13, 14, 15, 12, 10, 9}, {}},
    {{17, 0, 0, 15}, {1, 2, 4, 7, 8, 11, 13, 14, 16, 19, 21, 22, 25, 26, 28, 31, 30}, {}},
    {{2, 2, 1, 0}, {5, 6, 4, 7, 1}, {2, 3, 8, 12, 9, 14}},
    {{3, 3, 1, 0}, {5, 10, 15, 1, 4, 6, 7}, {2, 3, 8, 12, 11, 13, 9, 14}},
    {{1, 0, 2, 0}, {5, 1, 4}, {2, 3, 8, 9, 10, 11, 12, 13, 14, 15}},
    {{16, 1, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 17, 18, 13}, {16, 29}},
    {{16, 2, 2, 0},
     {5, 6, 10, 11, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 7, 13, 1, 4},
     {2, 3, 8, 12, 9, 14, 16, 29}},
    {{0, 2, 0, 0}, {1, 2}, {}},
    {{5, 0, 1, 0}, {4, 5, 6, 7, 8, 1}, {2, 3}},
};

TEST(AutoDesignPlacement, ColumnsOfTheDesignsUsersMeet) {
    for (const LayoutCase& lc : kLayoutCases) {
        ExperimentRecord r;
        AutoDesignState a;
        ClearAutoDesign(r, a);
        ASSERT_TRUE(ChooseStandardDesign(r, a, lc.counts.f2, lc.counts.f3, lc.counts.f4, lc.counts.inter, 0));
        AcceptStandardDesign(a);
        EnterFactors(a);
        PlaceAutoDesign(r, a);
        FillAutoLevels(r, a);
        const std::string label = Label(lc.counts, r.DesignNumber);
        for (size_t i = 0; i < lc.factorColumns.size(); ++i)
            EXPECT_EQ(r.FactorName(lc.factorColumns[i]), "F" + std::to_string(i + 1)) << label;
        for (int col = 1; col <= r.NumColumns; ++col) {
            const bool up = std::find(lc.upgrade.begin(), lc.upgrade.end(), col) != lc.upgrade.end();
            EXPECT_EQ(r.FactorName(col) == "*UPGRADE*", up) << label << " column " << col;
        }
    }
}

TEST(AutoDesignPlacement, CodesGiveTheirEntryBackAndLevelsBeyondTheFactorStayEmpty) {
    for (int kind : {1, 2, 3, 4, 23})
        for (int e = 1; e <= 63; ++e)
            EXPECT_EQ(AutoCodeEntry(static_cast<float>(kind) + static_cast<float>(e) / 100.0f), e)
                << kind << " " << e;
    EXPECT_EQ(AutoCodeEntry(23.07f), 7);
    EXPECT_EQ(AutoCodeEntry(1.63f), 63);
    EXPECT_EQ(AutoCodeEntry(1.01f), 1);

    // Design 24: a two-level factor with empty levels 3 and 4, three-level factors with an empty level 4.
    ExperimentRecord r;
    AutoDesignState a;
    ClearAutoDesign(r, a);
    ASSERT_TRUE(ChooseStandardDesign(r, a, 2, 5, 0, 0, 0));
    AcceptStandardDesign(a);
    EnterFactors(a);
    PlaceAutoDesign(r, a);
    FillAutoLevels(r, a);
    EXPECT_EQ(r.LevelDesc(1, 2), "F1L2");
    EXPECT_EQ(r.LevelDesc(1, 3), "");
    EXPECT_EQ(r.LevelDesc(3, 3), "F3L3");
    EXPECT_EQ(r.LevelDesc(3, 4), "");
}

TEST(AutoDesignStart, ConfirmationAndOuterArray) {
    ExperimentRecord r;
    AutoDesignState a;
    ClearAutoDesign(r, a);
    ASSERT_TRUE(ChooseStandardDesign(r, a, 2, 0, 0, 3, 0));
    EXPECT_EQ(r.WhichForm, ScreenCode::DA02autodesign);
    EXPECT_EQ(AutoDesignCaption(r.DesignNumber), "Condition: 1");
    EXPECT_EQ(AutoDesignConfirmation(r, a),
              "Based on your input:\n\r  * An L-4 array has been selected for the inner array\n\r"
              "  * Number of Interactions available =1\n\r  * Number of Interactions desired =3\n\r"
              "  * No outer array has been selected for this experiment\n\r\n\rIs this OK?");
    EXPECT_EQ(r.NumOuterTrials, 0);

    ASSERT_TRUE(ChooseStandardDesign(r, a, 0, 2, 0, 0, 16));
    EXPECT_EQ(r.WhichForm, ScreenCode::DA03autodesign);
    ASSERT_TRUE(ChooseStandardDesign(r, a, 0, 0, 4, 0, 2));
    EXPECT_EQ(r.WhichForm, ScreenCode::DA04autodesign);
    EXPECT_EQ(AutoDesignConfirmation(r, a),
              "Based on your input:\n\r  * An M-16 array has been selected for the inner array\n\r"
              "  * No Interactions available\n\r"
              "  * An L- 4 array has been selected for the outer array\n\r\n\rIs this OK?");
    ASSERT_TRUE(ChooseStandardDesign(r, a, 5, 3, 0, 0, 0));
    EXPECT_EQ(AutoDesignCaption(r.DesignNumber), "Condition: 20.1");
    // What the choice screen offers, not the free columns of the L-64: column 30 holds the 17th factor.
    ASSERT_TRUE(ChooseStandardDesign(r, a, 17, 0, 0, 15, 0));
    EXPECT_EQ(a.AutoInterAvailable(0), 14);
    EXPECT_FALSE(ChooseStandardDesign(r, a, 0, 0, 0, 0, 4));
    EXPECT_EQ(r.WhichForm, ScreenCode::DA01autodesign);

    // The outer array by the number of noise factors: the confirmation states the one the noise screen lays
    // out.
    const std::pair<int, int> outer[] = {{0, 0},   {2, 4},   {3, 4},   {4, 8},   {7, 8},   {8, 16},
                                         {11, 16}, {12, 16}, {15, 16}, {16, 32}, {31, 32}, {32, 64}};
    for (const auto& [noise, rows] : outer) {
        ASSERT_TRUE(ChooseStandardDesign(r, a, 3, 0, 0, 0, noise));
        EXPECT_EQ(r.NumOuterTrials, rows) << noise;
        EXPECT_EQ(r.NumOuterColumns, rows > 0 ? rows - 1 : 0) << noise;
    }
}

TEST(AutoDesignStart, EveryOuterArrayOfNoiseFactorsPassesTheArrayEditor) {
    // The noise factors' outer array, as the factor grid's OK describes it and the editor shows it.
    std::map<int, OrthogonalArray> arrays;
    for (int n = 1; n <= 63; ++n) {
        SCOPED_TRACE(std::to_string(n) + " noise factors");
        ExperimentRecord r;
        AutoDesignState a;
        for (int l = 0; l < n; ++l)
            for (int j = 0; j <= 2; ++j)
                a.AutoEntryNoise(l, j) = "N" + std::to_string(l) + "-" + std::to_string(j);
        StoreNoiseFactors(r, a, n);
        const int rows = r.NumOuterTrials;
        if (!arrays.count(rows)) arrays.emplace(rows, BuildStandardArray(r.OuterArrayName));
        const OrthogonalArray& raw = arrays.at(rows);
        ASSERT_EQ(raw.columns, r.NumOuterColumns);
        const Table<int16_t> status =
            DescribedColumnStatus(r.NoiseFactorName, r.NoiseLevelDesc, raw.columns, true);
        EXPECT_EQ(status(1), 2);
        const Table2<uint8_t> t = test::LaidOutArray(raw, status, "", r.AutoColumnCode);
        EXPECT_EQ(FirstLevelCountBreach(t, rows, r.NumOuterColumns, status).column, 0);
    }
}

TEST(AutoDesignInteractions, OfferedEntriesTheirTextsAndWhatTheChoiceWrites) {
    ExperimentRecord r;
    AutoDesignState a;
    ClearAutoDesign(r, a);
    ASSERT_TRUE(ChooseStandardDesign(r, a, 3, 0, 0, 3, 0));
    AcceptStandardDesign(a);
    EnterFactors(a);
    PlaceAutoDesign(r, a);
    FillAutoLevels(r, a);
    std::vector<int> offered = OfferedInteractions(r, a);
    ASSERT_EQ(offered, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(InteractionEntryText(a, 1), "  1  x  2  =   3");
    EXPECT_EQ(InteractionEntryText(a, 13), "  11  x  16  =   27");
    OpenInteractionColumns(r, offered, a);
    ApplyChosenInteractions(r, a, {3});
    EXPECT_EQ(r.FactorName(6), "INTER COLS 2 x  4");
    EXPECT_EQ(r.LevelDesc(6, 1), "*INTER*");
    EXPECT_EQ(r.AutoColumnCode(6), -1.0f);
    EXPECT_EQ(a.AutoCountInter(0), 1);
    EXPECT_EQ(r.AutoColumnCode(3), 0.0f);

    // Back from the noise screen: the choice opens again with column 6 free and unused, not half an
    // interaction.
    offered = OfferedInteractions(r, a);
    OpenInteractionColumns(r, offered, a);
    EXPECT_EQ(r.FactorName(6), "COLUMN UNUSED");
    EXPECT_EQ(r.LevelDesc(6, 1), "*UNUSED*");
    ApplyChosenInteractions(r, a, {});
    EXPECT_EQ(a.AutoCountInter(0), 0);

    // An L16 with five factors: the pairs with column 16 lie beyond it, so seven are promised and offered.
    ClearAutoDesign(r, a);
    ASSERT_TRUE(ChooseStandardDesign(r, a, 5, 0, 0, 10, 0));
    AcceptStandardDesign(a);
    EnterFactors(a);
    PlaceAutoDesign(r, a);
    FillAutoLevels(r, a);
    EXPECT_EQ(a.AutoInterAvailable(0), 7);
    EXPECT_EQ(OfferedInteractions(r, a), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));

    // An L16 with four factors (columns 1, 2, 4, 7): column 8 holds none, so no pair with it is offered.
    ClearAutoDesign(r, a);
    ASSERT_TRUE(ChooseStandardDesign(r, a, 4, 0, 0, 4, 0));
    ASSERT_EQ(r.NumTrials, 16);
    AcceptStandardDesign(a);
    EnterFactors(a);
    PlaceAutoDesign(r, a);
    FillAutoLevels(r, a);
    EXPECT_EQ(a.AutoInterAvailable(0), 3);
    EXPECT_EQ(OfferedInteractions(r, a), (std::vector<int>{1, 2, 3}));

    // Forty factors fill every column of the table's interactions: none is promised, none offered.
    ClearAutoDesign(r, a);
    ASSERT_TRUE(ChooseStandardDesign(r, a, 40, 0, 0, 15, 0));
    EXPECT_EQ(a.AutoInterAvailable(0), 0);

    // An L64 with 17 factors: column 30 holds the 17th and is not offered.
    ClearAutoDesign(r, a);
    ASSERT_TRUE(ChooseStandardDesign(r, a, 17, 0, 0, 15, 0));
    AcceptStandardDesign(a);
    EnterFactors(a);
    PlaceAutoDesign(r, a);
    FillAutoLevels(r, a);
    offered = OfferedInteractions(r, a);
    EXPECT_EQ(offered.size(), 14u);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), 15), 0);
    ApplyChosenInteractions(r, a, offered);
    EXPECT_EQ(r.FactorName(30), "F17");
    ApplyChosenInteractions(r, a, {13});
    EXPECT_EQ(r.FactorName(27), "INTER COLS 11x16") << "the file keeps 17 characters of a name";
    ApplyChosenInteractions(r, a, {11});
    EXPECT_EQ(r.FactorName(23), "INTER COLS 7 x 16");
}

// Default texts fit every box they fill, down to the last of 63 factors, and the tags past "Z" stay
// printable.
TEST(AutoDesignEntry, DefaultTextsFitTheirBoxesAndStayPrintable) {
    const struct {
        int k, lines;
        bool noise;
    } screens[] = {{3, 63, false}, {4, 13, false}, {5, 9, false}, {3, 63, true}};
    for (const auto& sc : screens) {
        Table2<std::string> t(0, 62, 0, sc.k - 1);
        FillDefaultEntries(t, sc.lines, sc.k, 63 - sc.lines);  // the letters run on to the 63rd factor
        for (int l = 0; l < sc.lines; ++l)
            for (int c = 0; c < sc.k; ++c) {
                const std::string& text = t(l, c);
                EXPECT_LE(text.size(), AutoEntryLimit(c, sc.noise)) << text;
                for (char ch : text) EXPECT_TRUE(ch >= 32 && ch <= 126) << text;
            }
    }
    Table2<std::string> t(0, 62, 0, 2);
    FillDefaultEntries(t, 63, 3, 0);
    EXPECT_EQ(t(25, 0), "Factor Z");
    EXPECT_EQ(t(26, 0), "Factor AA");
    EXPECT_EQ(t(62, 0), "Factor BK");
    EXPECT_EQ(t(62, 1), "BK-Lev 1");
}

TEST(AutoDesignEntry, KeysCompletenessDefaultsAndNoiseFactors) {
    EXPECT_TRUE(AutoEntryKeyAccepted({std::string(16, 'a'), ""}, 'b', 17));
    EXPECT_FALSE(AutoEntryKeyAccepted({std::string(17, 'a'), ""}, 'b', 17));
    EXPECT_FALSE(AutoEntryKeyAccepted({std::string(8, 'a'), "a"}, 'b', 9));
    EXPECT_TRUE(AutoEntryKeyAccepted({std::string(17, 'a'), ""}, 8, 17));
    EXPECT_FALSE(AutoEntryKeyAccepted({std::string(9, 'a'), ""}, 'b', 9));
    EXPECT_FALSE(AutoEntryKeyAccepted({"", ""}, ',', 17));
    EXPECT_FALSE(AutoEntryKeyAccepted({"", ""}, 27, 17));
    EXPECT_FALSE(AutoEntryKeyAccepted({"", ""}, 200, 17));
    EXPECT_FALSE(AutoEntryKeyAccepted({"", ""}, '"', 17));
    // The file drops blanks in front of a text; one inside it stays.
    EXPECT_FALSE(AutoEntryKeyAccepted({"", ""}, ' ', 9));
    EXPECT_TRUE(AutoEntryKeyAccepted({"a", ""}, ' ', 9));

    Table2<std::string> t(0, 12, 0, 3);
    FillDefaultEntries(t, 2, 4, 4);
    EXPECT_EQ(t(0, 0), "Factor E");
    EXPECT_EQ(t(1, 3), "F-Lev 3");
    EXPECT_TRUE(AutoEntriesComplete(t, 2, 4));
    EXPECT_FALSE(AutoEntriesComplete(t, 3, 4));
    t(1, 2) = " ";
    EXPECT_TRUE(AutoEntriesComplete(t, 2, 4));

    ExperimentRecord r;
    AutoDesignState a;
    r.NumTrials = 8;
    r.NumColumns = 7;
    FillDefaultEntries(a.AutoEntryNoise, 4, 3, 0);
    StoreNoiseFactors(r, a, 4);
    EXPECT_EQ(r.OuterArrayName, "L8");
    EXPECT_EQ(r.NumOuterColumns, 7);
    EXPECT_EQ(r.NoiseFactorName(4), "Factor D");
    EXPECT_EQ(r.NoiseLevelDesc(4, 2), "D-Lev 2");
    for (int c = 5; c <= 7; ++c) {
        EXPECT_EQ(r.NoiseFactorName(c), "COLUMN UNUSED");
        EXPECT_EQ(r.NoiseLevelDesc(c, 1), "*UNUSED*");
    }
    EXPECT_EQ(r.OuterDesignPending, -1);
    EXPECT_EQ(r.WhichForm, ScreenCode::FactorGrid);
    EXPECT_EQ(r.CurrentArrayName, "L8");
}

}  // namespace
}  // namespace kv
