// The result range graph's chart, without the screen: each trial's spread from its results, the scroll
// range, the chart set up for one or several results per trial, and the points plotted eight trials at a
// time.
#include "results/result_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/experiment_record.h"
#include "platform/chart/chart_model.h"

namespace kv {
namespace {

using Range = std::pair<float, float>;

// A record of one trial per row holding the row's results (a shorter row leaves its last results at 0).
ExperimentRecord Results(const std::vector<std::vector<float>>& rows) {
    ExperimentRecord r;
    r.NumTrials = static_cast<int16_t>(rows.size());
    size_t nr = 0;
    for (const auto& row : rows) nr = std::max(nr, row.size());
    r.NumResultsPerTrial = static_cast<int16_t>(nr);
    for (size_t t = 1; t <= rows.size(); ++t)
        for (size_t s = 1; s <= rows[t - 1].size(); ++s)
            r.ResultData(static_cast<int>(s), static_cast<int>(t)) = rows[t - 1][s - 1];
    return r;
}

TEST(ResultGraph, TrialRangeRunsFromTheSmallestResultAboveZeroToTheLargest) {
    ExperimentRecord r = Results({
        {3, 7.5f, 5},       // plain spread
        {0, 4, 2},          // a 0 is never the smallest
        {-6, 2.5f, 9},      // nor is a negative result
        {0, -1, 0},         // nothing above 0: no bar
        {0.25f, 0.25f, 0},  // one value twice
        {1e-6f, 0, 3e6f},   // far apart
    });
    // Sample 0 holds the trial's analysis value and is no result; samples past NR are not read.
    r.ResultData(0, 1) = 100;
    r.ResultData(0, 4) = 8;
    r.ResultData(4, 2) = 50;
    const std::vector<Range> expected = {{3, 7.5f}, {2, 4}, {2.5f, 9}, {0, 0}, {0.25f, 0.25f}, {1e-6f, 3e6f}};
    EXPECT_EQ(ComputeTrialRange(r), expected);

    // A single result per trial is its own range.
    EXPECT_EQ(ComputeTrialRange(Results({{4}, {0}, {1.5f}})),
              (std::vector<Range>{{4, 4}, {0, 0}, {1.5f, 1.5f}}));
}

// Counts outside what a record holds (a damaged file) are read as far as the record goes and no further.
TEST(ResultGraph, TrialRangeKeepsToTheRecordsBounds) {
    ExperimentRecord r;
    r.NumTrials = 90;
    r.NumResultsPerTrial = 200;
    r.ResultData(120, 81) = 12;
    r.ResultData(1, 81) = 3;
    std::vector<Range> range;
    ASSERT_NO_THROW(range = ComputeTrialRange(r));
    ASSERT_EQ(range.size(), 81u);
    EXPECT_EQ(range[80], Range(3, 12));
    EXPECT_EQ(range[0], Range(0, 0));

    r.NumTrials = -1;
    r.NumResultsPerTrial = -1;
    EXPECT_TRUE(ComputeTrialRange(r).empty());
    r.NumTrials = 2;
    EXPECT_EQ(ComputeTrialRange(r), (std::vector<Range>{{0, 0}, {0, 0}}));
}

TEST(ResultGraph, ScrollRangeAndBottomTitle) {
    for (auto [trials, max] : {std::pair{-3, 0}, {0, 0}, {5, 0}, {8, 0}, {9, 1}, {20, 12}, {81, 73}})
        EXPECT_EQ(ResultGraphScrollMax(trials), max) << trials;
    EXPECT_EQ(ResultGraphBottomTitle("12/13/26", "Rings.kvw"), "(Date:12/13/26-File:Rings.kvw)");
    EXPECT_EQ(ResultGraphBottomTitle("", ""), "(Date:-File:)");
}

TEST(ResultGraph, SetUpForOneOrSeveralResultsPerTrialOrNone) {
    const struct {
        int trials, nr;
        const char* kind;
        int sets, points;
    } cases[] = {
        {5, 1, "SINGLE", 1, 5},   {20, 1, "SINGLE", 1, 8}, {3, 2, "MULTI", 2, 3},
        {81, 120, "MULTI", 2, 8}, {8, 0, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.trials) + "x" + std::to_string(c.nr));
        ExperimentRecord r;
        r.NumTrials = static_cast<int16_t>(c.trials);
        r.NumResultsPerTrial = static_cast<int16_t>(c.nr);
        ChartModel m;
        EXPECT_EQ(SetUpResultGraph(m, r, "(Date:x-File:y)"), c.kind);
        EXPECT_EQ(m.NumSets(), c.sets);
        EXPECT_EQ(m.NumPoints(), c.points);
        // The titles are there even without results.
        EXPECT_EQ(m.Kind(), ChartKind::StackedBar);
        EXPECT_EQ(m.Title, "Varibilities Within and Between Trial Results");
        EXPECT_EQ(m.XAxisTitle, "Trial #");
        EXPECT_EQ(m.BottomTitle, "(Date:x-File:y)");
        EXPECT_EQ(m.TitleSizePercent, 125);
        if (c.sets == 1) {
            EXPECT_EQ(m.Legend(1), "Result");
            EXPECT_FALSE(m.SetHidden(1));
        }
        if (c.sets == 2) {
            // The lower set only lifts the visible bar to the smallest result.
            EXPECT_TRUE(m.SetHidden(1));
            EXPECT_FALSE(m.SetHidden(2));
            EXPECT_EQ(m.Legend(2), "Range of results (smallest to largest)");
            EXPECT_EQ(m.SetColourCode(2), 9);
        }
    }
}

TEST(ResultGraph, SinglesShowEachTrialsResultFromTheScrollPosition) {
    std::vector<std::vector<float>> rows;
    for (int t = 1; t <= 12; ++t) rows.push_back({t * 1.5f});
    rows[10][0] = -2;  // trial 11: plotted as it is
    const ExperimentRecord r = Results(rows);
    ChartModel m;
    ASSERT_EQ(SetUpResultGraph(m, r, ""), "SINGLE");
    PlotSingles(m, r, 0);
    EXPECT_EQ(m.DrawRequest, kChartDraw);
    EXPECT_EQ(m.Value(1, 1), 1.5);
    EXPECT_EQ(m.Value(1, 8), 12);
    EXPECT_EQ(m.PointLabel(8), "8");

    m.DrawRequest = 0;
    PlotSingles(m, r, ResultGraphScrollMax(12));  // trials 5 to 12
    EXPECT_EQ(m.DrawRequest, kChartDraw);
    const double expected[] = {7.5, 9, 10.5, 12, 13.5, 15, -2, 18};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(m.Value(1, i), expected[i - 1]) << i;
        EXPECT_EQ(m.PointLabel(i), std::to_string(4 + i)) << i;
    }
}

// The bars float: the hidden lower set reaches the smallest result and the visible one stacked on it ends
// at the largest.
TEST(ResultGraph, RangesStackFromTheSmallestToTheLargestResult) {
    std::vector<std::vector<float>> rows;
    for (int t = 1; t <= 10; ++t) rows.push_back({t + 1.0f, t + 2.0f, t + 3.0f});
    rows[9] = {0, 4, 2};   // trial 10: from 2 to 4
    rows[8] = {0, -3, 0};  // trial 9: no bar
    rows[7] = {0.1f, 1e5f, 50};
    const ExperimentRecord r = Results(rows);
    ChartModel m;
    ASSERT_EQ(SetUpResultGraph(m, r, ""), "MULTI");
    const std::vector<Range> range = ComputeTrialRange(r);

    PlotRanges(m, range, 0);
    EXPECT_EQ(m.DrawRequest, kChartDraw);
    EXPECT_EQ(m.Value(1, 1), 2);
    EXPECT_EQ(m.Value(2, 1), 2);
    EXPECT_EQ(m.PointLabel(1), "1");

    PlotRanges(m, range, ResultGraphScrollMax(10));  // trials 3 to 10
    const Range bars[] = {{4, 6}, {5, 7}, {6, 8}, {7, 9}, {8, 10}, {0.1f, 1e5f}, {0, 0}, {2, 4}};
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.PointLabel(i), std::to_string(2 + i));
        EXPECT_DOUBLE_EQ(m.Value(1, i), bars[i - 1].first);
        EXPECT_DOUBLE_EQ(m.Value(1, i) + m.Value(2, i), bars[i - 1].second);
        EXPECT_GE(m.Value(2, i), 0);
    }
}

}  // namespace
}  // namespace kv
