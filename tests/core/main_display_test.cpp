// The main screen's display rules, without the screen: scroll limits, cell texts, lists, strips and warnings.
#include "core/main_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

// The counts of one experiment in the order the cases list them; those left out stay 0. {8, 7, 3,
// 8, 7} is 8 trials, 7 columns, 3 results, 8 outer runs and 7 outer columns, without a dynamic
// characteristic.
struct Sizes {
    int16_t trials = 0, columns = 0, results = 0, outerTrials = 0, outerColumns = 0;
    int16_t signal = 0, noise = 0, perCell = 0;
};

// Sets the counts alone. Names, cell values and arrays sized by level are left to the test, which
// must dimension the latter itself.
ExperimentRecord Make(const Sizes& s) {
    ExperimentRecord r;
    r.NumTrials = s.trials;
    r.NumColumns = s.columns;
    r.NumResultsPerTrial = s.results;
    r.NumOuterTrials = s.outerTrials;
    r.NumOuterColumns = s.outerColumns;
    r.NumSignalLevels = s.signal;
    r.NumNoiseLevels = s.noise;
    r.NumResultsPerCell = s.perCell;
    return r;
}

struct LimitCase {
    const char* name;
    Sizes sizes;
    MainScrollLimits expected;
};

// Holds no state of its own; each case is handed in as the parameter, and its record is built
// anew.
class ScrollLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ScrollLimitTest, FollowsTheExperimentSizes) {
    const MainScrollLimits got = MainScreenScrollLimits(Make(GetParam().sizes));
    const MainScrollLimits& want = GetParam().expected;
    EXPECT_EQ(got.VScroll2, want.VScroll2);
    EXPECT_EQ(got.HScroll1, want.HScroll1);
    EXPECT_EQ(got.HScroll2, want.HScroll2);
    EXPECT_EQ(got.VScroll1, want.VScroll1);
}

constexpr ScrollLimit kOff{};
constexpr ScrollLimit On(int16_t max) { return {true, max}; }

// The windows show 8 trials, 7 inner columns, 4 results and 3 outer columns, and a limit is what
// lies beyond: 81 - 8 = 73, 40 - 7 = 33, 120 - 4 = 116. An outer array of 8 runs gives 8 - 4 = 4
// even with 12 results. In dynamic_12_results_8 the 3 * 2 * 2 = 12 cells give 12 - 4 = 8. Case
// names become test names, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Experiments, ScrollLimitTest,
    ::testing::Values(
        LimitCase{"empty", {}, {kOff, kOff, kOff, kOff}},
        LimitCase{"l8_whole_array_fits", {8, 7, 3}, {kOff, kOff, kOff, kOff}},
        LimitCase{"nine_trials_eight_columns", {9, 8, 5}, {On(1), On(1), On(1), kOff}},
        LimitCase{"l18_outer_l4", {18, 8, 4, 4, 3}, {On(10), On(1), kOff, kOff}},
        // Outer array of 8 runs with 3 results: 3 lies between 1 and 4, so runs 5 to 8 stay out of reach.
        LimitCase{"outer_8_results_3", {8, 7, 3, 8, 7}, {kOff, kOff, kOff, On(4)}},
        LimitCase{"outer_8_results_12", {8, 7, 12, 8, 7}, {kOff, kOff, On(4), On(4)}},
        LimitCase{"outer_9_no_results", {8, 7, 0, 9, 4}, {kOff, kOff, On(5), On(1)}},
        LimitCase{"dynamic_12_results_8", {8, 7, 8, 0, 0, 3, 2, 2}, {kOff, kOff, On(8), kOff}},
        LimitCase{"dynamic_12_results_20", {8, 7, 20, 0, 0, 3, 2, 2}, {kOff, kOff, On(16), kOff}},
        LimitCase{"dynamic_small_d", {8, 7, 8, 0, 0, 2, 1, 2}, {kOff, kOff, kOff, kOff}},
        LimitCase{"l81_forty_columns", {81, 40, 120}, {On(73), On(33), On(116), kOff}}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(MainDisplayTest, CellsShowDashesBeyondTheCountsAndValuesWithin) {
    ExperimentRecord r = Make({4, 3, 2, 2, 2});
    r.InnerArray(3, 4) = 2;
    r.ResultData(2, 4) = 0.1f;
    r.ResultData(0, 1) = 99;  // the per-trial value is never a window cell
    r.OuterArray(2, 2) = 1;
    // The cell functions take the window row first while the arrays take the column or sample
    // first, so row 4, column 3 reads InnerArray(3, 4).
    EXPECT_EQ(InnerCellText(r, 4, 3, 0, 0), "2");
    EXPECT_EQ(InnerCellText(r, 5, 1, 0, 0), "-");
    EXPECT_EQ(InnerCellText(r, 1, 4, 0, 0), "-");
    // Widened to a double first, 0.1f would show digits such as .100000001490116, so the text has
    // to be made from the single.
    EXPECT_EQ(ResultCellText(r, 4, 2, 0, 0), ".1") << "a single shows its own 7 digits";
    EXPECT_EQ(ResultCellText(r, 1, 1, 0, 0), "0");
    EXPECT_EQ(ResultCellText(r, 1, 3, 0, 0), "--------------");
    EXPECT_EQ(OuterCellText(r, 2, 2, 0, 0), "1");
    EXPECT_EQ(OuterCellText(r, 3, 1, 0, 0), "-");
    EXPECT_EQ(OuterCellText(r, 1, 3, 0, 0), "-");
    // Scrolled: the dash test looks at the window position, the value at the scrolled index.
    r.NumResultsPerTrial = 8;
    r.ResultData(6, 1) = 7;
    // Window column 4 scrolled by 2 is sample 6, which lies within the 8 results.
    EXPECT_EQ(ResultCellText(r, 1, 4, 0, 2), "7");
    // Past what the record can hold (a dynamic experiment wider than the samples): nothing to show.
    EXPECT_EQ(ResultCellText(r, 1, 4, 0, kMaxSamples), "--------------");
}

TEST(MainDisplayTest, ReviewListsAndStrips) {
    ExperimentRecord r = Make({8, 2, 12, 0, 2, 3, 2, 2});
    r.FactorName(1) = "Temp";
    r.FactorName(2) = "Speed";
    r.NoiseFactorName(2) = "Humidity";
    r.SignalName = "Load";
    r.NoiseName = "Age";
    // Make sets only the counts, so the level arrays get their bounds here, from 1 up to the 3
    // signal and 2 noise levels.
    r.SignalValue.ReDim(1, 3);
    r.SignalValue(1) = 0.5;
    r.SignalValue(2) = 10;
    r.SignalValue(3) = -2.25;
    r.NoiseLevelName.ReDim(1, 2);
    r.NoiseLevelName(1) = "New";
    r.NoiseLevelName(2) = "Old";
    EXPECT_EQ(ControlFactorList(r), (std::vector<std::string>{"Col #1. Temp", "Col #2. Speed"}));
    // A column without a name keeps its entry, so positions in the list still match the column
    // numbers. The list follows the outer column count, here 2, even though there are no outer
    // runs.
    EXPECT_EQ(NoiseFactorList(r), (std::vector<std::string>{"Col #1. ", "Col #2. Humidity"}));
    EXPECT_EQ(DynamicFactorList(r),
              (std::vector<std::string>{"Signal : Load", "    1 : .5", "    2 : 10", "    3 : -2.25",
                                        "Noise :Age", "    1 : New", "    2 : Old"}));
    const auto strips = DynamicStripColumns(r);
    ASSERT_EQ(strips.size(), 12u);
    // Column k = (i-1)*4 + (j-1)*2 + n: column 7 is signal 2, noise 2, replicate 1.
    EXPECT_EQ(strips[6].signalHead, "Signal 2");
    EXPECT_EQ(strips[6].signalValue, "10");
    EXPECT_EQ(strips[6].noiseHead, "Noise 2");
    EXPECT_EQ(strips[6].noiseName, "Old");
    EXPECT_EQ(strips[6].replicateHead, "Replicate 1");
    // Index 11 is column 12, the last: (3 - 1) * 4 + (2 - 1) * 2 + 2 = 12.
    EXPECT_EQ(strips[11].replicateHead, "Replicate 2");
}

TEST(MainDisplayTest, ExperimentKindNeverStaysFromAnEarlierExperiment) {
    ExperimentRecord r;
    r.ExperimentKind = 3;
    SetExperimentKind(r);
    EXPECT_EQ(r.ExperimentKind, 1);
    r.NumOuterTrials = 81;  // 64 runs or more is still an outer array
    SetExperimentKind(r);
    EXPECT_EQ(r.ExperimentKind, 2);
    // The outer runs are still set, so this also fixes the precedence: a signal level outranks an
    // outer array.
    r.NumSignalLevels = 1;
    SetExperimentKind(r);
    EXPECT_EQ(r.ExperimentKind, 3);
}

TEST(MainDisplayTest, SizeWarningsInOrder) {
    // Joins each caption with the first 24 characters of its text, enough to tell "greater" from
    // "less" without tying the test to the full wording.
    auto captions = [](const Sizes& s) {
        std::vector<std::string> out;
        for (const SizeWarning& w : MainScreenSizeWarnings(Make(s)))
            out.push_back(w.caption + "|" + w.text.substr(0, 24));
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(captions({8, 7, 3, 8, 7}), (V{"Unequal Values|Outer array width is gre"}));
    EXPECT_EQ(captions({8, 7, 12, 8, 7}), (V{"Unequal Values|Outer array width is les"}));
    EXPECT_EQ(captions({8, 7, 8, 0, 0, 3, 2, 2}), (V{"Unequal values|DC values are greater th"}));
    // The dynamic cells, 2 * 2 * 2 = 8, and the 4 outer runs both fall short of 10 results; the
    // dynamic warning comes first.
    EXPECT_EQ(captions({8, 7, 10, 4, 3, 2, 2, 2}),
              (V{"Unequal values|DC values are less than ", "Unequal Values|Outer array width is les"}));
    EXPECT_EQ(captions({8, 7, 0, 8, 7, 3, 2, 2}), V{}) << "no results, nothing to compare";
    EXPECT_EQ(captions({8, 7, 4, 4, 3}), V{});
}

}  // namespace
}  // namespace kv
