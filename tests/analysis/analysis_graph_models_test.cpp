// What the main-effect graph and the interaction plot hand to the chart control in the cases a plant's data
// bring: all values equal, a column analysed alone or none, a level missing, a pair that cannot be judged.
#include <gtest/gtest.h>

#include "analysis/interaction_graphs.h"
#include "analysis/main_effect_graphs.h"
#include "analysis_fixture.h"
#include "platform/basic/conversions.h"
#include "platform/chart/chart_model.h"

namespace kv::testing {
namespace {

TEST(AnalysisGraphModels, AnAxisOfEqualValuesIsOpenedAroundThem) {
    for (double v : {0.0, 5.0, -1e6, 1e-4}) {
        const auto [bottom, top] = PaddedAxis(v, v, 5);
        EXPECT_LT(bottom, v) << v;
        EXPECT_GT(top, v) << v;
    }
    // Otherwise a fifth of the range on each side (a third for the interaction plot).
    EXPECT_EQ(PaddedAxis(10, 20, 5), std::make_pair(8.0, 22.0));
    EXPECT_EQ(PaddedAxis(10, 40, 3), std::make_pair(0.0, 50.0));
}

TEST(AnalysisGraphModels, MainEffectGraphStepsOnlyThroughAnalysedColumnsAndLeavesOutMissingLevels) {
    Experiment e(kL9);
    e.TrialValues({1, 2, 3, 4, 5, 6, 7, 8, 9});
    for (int c : {1, 3, 4}) e.MarkUnused(c);
    ComputeLevelAverages(e.r, e.a);
    // Column 2 alone is analysed: it alone is listed, and both ways lead back to it.
    const EffectListing one = MainEffectListing(e.r, e.a);
    ASSERT_EQ(one.Columns.size(), 1u);
    EXPECT_EQ(one.Columns[0].Number, 2);
    EXPECT_EQ(one.Step(0, 1), 0u);
    EXPECT_EQ(one.Step(0, -1), 0u);
    e.MarkUnused(2);
    ComputeLevelAverages(e.r, e.a);
    EXPECT_TRUE(MainEffectListing(e.r, e.a).Columns.empty());

    // Column 1 with its level 3 renumbered 4: no trial at level 3, which the line leaves out.
    Experiment f(kL9);
    f.TrialValues({1, 2, 3, 4, 5, 6, 7, 8, 9});
    for (int t = 1; t <= 9; ++t)
        if (f.r.InnerArray(1, t) == 3) f.r.InnerArray(1, t) = 4;
    ComputeLevelAverages(f.r, f.a);
    ChartModel m;
    const EffectListing listing = MainEffectListing(f.r, f.a);
    const EffectColumn& first = listing.Columns.at(0);
    EXPECT_EQ(BuildEffectChart(m, first.Levels, listing.Axis, first.Labels, "d"), 3);
    EXPECT_EQ(first.LevelText[3], "");
    EXPECT_EQ(first.LevelText[4], LevelValueText(f.r, f.a, 1, 4));
    ASSERT_EQ(m.NumPoints(), 4);
    EXPECT_TRUE(m.PointLeftOut(3));
    EXPECT_FALSE(m.PointLeftOut(4));
    EXPECT_EQ(m.Value(1, 4), 8);  // trials 7 to 9
    EXPECT_EQ(m.PointLabel(4), "4");
}

TEST(AnalysisGraphModels, InteractionPlotOfAPairThatCannotBeJudgedDrawsNoLines) {
    Experiment e(kL8);
    e.TrialValues(kWorkedL8Values);
    for (int t : {2, 4}) e.r.InnerArray(4, t) = 3;
    AppState app;
    InteractionState s;
    s.InterColumn1 = 1;
    s.InterColumn2 = 4;
    ASSERT_FALSE(ComputeInteraction(e.r, app, e.a, s).empty());
    ChartModel m;
    BuildInteractionPlot(m, e.r, s, "d");
    EXPECT_EQ(m.NumSets(), 0);
    EXPECT_NE(m.Title.find("not computable"), std::string::npos);
    EXPECT_EQ(SeverityLabelText(s), "not computable");
    EXPECT_EQ(PlottedValueText(s, 1, 1), "X1Y1:");

    // A computable pair: one line per level of the second column.
    s.InterColumn2 = 2;
    ASSERT_TRUE(ComputeInteraction(e.r, app, e.a, s).empty());
    BuildInteractionPlot(m, e.r, s, "d");
    EXPECT_EQ(m.NumSets(), 2);
    EXPECT_EQ(m.NumPoints(), 2);
    EXPECT_EQ(PlottedValueText(s, 2, 1), "X2Y1: " + TrimVar(CutTwoDecimals(s.InteractionCells(2, 1))));
    // A negative cell is cut downwards: -1.234 shows as -1.24.
    EXPECT_EQ(CutTwoDecimals(-1.234), -1.24);
    EXPECT_EQ(CutTwoDecimals(12.349), 12.34);
}

}  // namespace
}  // namespace kv::testing
