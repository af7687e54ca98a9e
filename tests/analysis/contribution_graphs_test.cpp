// The graphs of the factors' weight: the ANOVA's percents as bars and pie, and the stacked contributions at
// the optimum, checked on the chart data they hand to the chart control.
#include "analysis/contribution_graphs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analysis/anova.h"
#include "platform/chart/chart_model.h"

namespace kv {
namespace {

const int* const kCodes = kGraphItemOrder;

struct Columns {
    std::unique_ptr<ExperimentRecord> r = std::make_unique<ExperimentRecord>();
    std::unique_ptr<AnalysisState> a = std::make_unique<AnalysisState>();
    std::unique_ptr<OptimumState> o = std::make_unique<OptimumState>();
    // Columns 1..n carry a factor "Fc" with a sum of squares.
    explicit Columns(int n) {
        r->NumColumns = static_cast<int16_t>(n);
        for (int c = 1; c <= n; ++c) {
            r->FactorName(c) = "F" + std::to_string(c);
            r->ColumnSumSq(c) = 1;
            r->ColumnInAnova(c) = 1;
        }
        r->CurrentFileName = "Wear.kvw";
    }
};

TEST(AnovaGraphs, ItemsAreTheUnpooledColumnsLargestFirstWithTheErrorBarOnEveryPage) {
    Columns s(5);
    const double percent[] = {10, 50, 40, 30, 10};
    for (int c = 1; c <= 5; ++c) s.r->ColumnPercent(c) = percent[c - 1];
    s.r->ColumnPooled(2) = kPooledMarker;
    s.r->ColumnSumSq(3) = 0;
    s.r->ColumnInAnova(3) = 0;
    const auto items = AnovaGraphItems(*s.r);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Column, 4);
    EXPECT_EQ(items[1].Column, 1);  // equal percents keep column order
    EXPECT_EQ(items[2].Column, 5);

    ChartModel m;
    BuildAnovaPie(m, items, 20, " (Date:x-File:y)");
    ASSERT_EQ(m.NumPoints(), 4);
    EXPECT_EQ(m.PointLabel(4), "Error");
    EXPECT_EQ(m.Value(1, 4), 20);
    EXPECT_EQ(m.Kind(), ChartKind::Pie);
    BuildAnovaPie(m, items, 0, "");
    EXPECT_EQ(m.NumPoints(), 3);  // no error share to show

    BuildAnovaBarPage(m, items, 0, BarPaging(), kCodes, "");
    ASSERT_EQ(m.NumPoints(), 4);
    EXPECT_EQ(m.PointLabel(1), "F4");
    EXPECT_EQ(m.Value(1, 1), 30);
    EXPECT_EQ(m.PointLabel(4), "Error");  // drawn also when it is 0
    EXPECT_EQ(*m.PointColourCode(4), 14);
    EXPECT_EQ(m.Title, "Significant Factor and Interaction Influences");
}

TEST(AnovaGraphs, TwelveItemsPageByFiveAndEachKeepsItsColour) {
    Columns s(12);
    for (int c = 1; c <= 12; ++c) s.r->ColumnPercent(c) = 100 - c;
    const auto items = AnovaGraphItems(*s.r);
    BarPaging p;
    EXPECT_TRUE(p.MoveBy(5, 12));
    EXPECT_EQ(p.First, 5);
    EXPECT_EQ(p.Style, 6);
    EXPECT_FALSE(p.CanIncUp(12));  // 5 is not below 12 - 9
    EXPECT_FALSE(p.MoveBy(5, 12));
    EXPECT_TRUE(p.MoveBy(1, 12));
    EXPECT_TRUE(p.MoveBy(1, 12));
    EXPECT_FALSE(p.CanUp(12));
    EXPECT_FALSE(p.MoveBy(1, 12));
    ChartModel m;
    BuildAnovaBarPage(m, items, 3, p, kCodes, "");
    // Item j of the list always has colour entry ((j - 1) mod 11) + 1: item 8 is entry 8, item 12 entry 1.
    EXPECT_EQ(m.PointLabel(1), "F8");
    EXPECT_EQ(*m.PointColourCode(1), 27);
    EXPECT_EQ(m.PointLabel(5), "F12");
    EXPECT_EQ(*m.PointColourCode(5), 17);
    for (int k = 0; k < 2; ++k) EXPECT_TRUE(p.MoveBy(-1, 12));
    EXPECT_TRUE(p.MoveBy(-5, 12));
    EXPECT_EQ(p.First, 0);
    EXPECT_EQ(p.Style, 1);
}

TEST(StackedContributionGraph, OneFactorAboveTheGrandAverageStacksOnTheBase) {
    Columns s(3);
    s.r->ColumnSumSq(1) = 0;
    s.r->ColumnInAnova(1) = 0;
    s.o->Contribution(2) = 3;
    s.o->Contribution(3) = 9;  // pooled: no bar
    s.r->ColumnPooled(3) = kPooledMarker;
    s.o->TotalContribution = 3;
    s.o->OptRowCount = 1;
    s.o->OptCurrentSN = 20;
    s.r->ExpectedResult = 23;
    ChartModel m;
    BuildStackedContributionGraph(m, *s.r, *s.o, "d");
    ASSERT_EQ(m.NumPoints(), 2);
    ASSERT_EQ(m.NumSets(), 2);
    EXPECT_EQ(m.Kind(), ChartKind::StackedBar);
    EXPECT_EQ(m.Value(1, 1), 2);  // B = 20 / 10
    EXPECT_EQ(m.Value(2, 1), 0);
    EXPECT_EQ(m.Value(1, 2), 2);
    EXPECT_EQ(m.Value(2, 2), 3);
    EXPECT_EQ(m.PointLabel(1), "Avg");
    EXPECT_EQ(m.PointLabel(2), "2 - (Total)");
    EXPECT_EQ(m.Legend(1), "Grand Average");
    EXPECT_EQ(m.Legend(2), "Col 2 - F2 / Total Contribution");
    // M = 2B + total = 7; the axis reads from the grand average less B: 18 at the foot, 25 at the top.
    EXPECT_EQ(*m.AxisTop, 7);
    EXPECT_EQ(m.ValueAxisOffset, 18);
    EXPECT_EQ(m.ValueTicks().front().Label, "18");
    EXPECT_EQ(m.ValueTicks().back().Label, "25");
    EXPECT_EQ(m.BottomTitle, " (Date:d-File:Wear.kvw)");
}

TEST(StackedContributionGraph, ATotalBelowTheGrandAverageShowsTheRunningValueAndTheMagnitudes) {
    Columns s(2);
    s.r->ColumnSumSq(1) = 0;
    s.r->ColumnInAnova(1) = 0;
    s.o->Contribution(2) = -1.5;
    s.o->TotalContribution = -1.5;
    s.o->OptRowCount = 1;
    s.o->OptCurrentSN = 20;
    s.r->ExpectedResult = 18.5;
    ChartModel m;
    BuildStackedContributionGraph(m, *s.r, *s.o, "d");
    ASSERT_EQ(m.NumPoints(), 3);
    EXPECT_EQ(m.Value(1, 1), 10);  // B = 20 / 2
    EXPECT_EQ(m.Value(1, 2), 8.5);
    EXPECT_EQ(m.Value(2, 2), 1.5);
    EXPECT_EQ(m.Value(1, 3), 8.5);
    EXPECT_EQ(m.PointLabel(3), "2 - (Total)");
    EXPECT_EQ(m.Legend(3), "");
    EXPECT_EQ(*m.AxisTop, 12);  // B + 20 / 10

    // An expected result of 15 or less: B is the grand average and the axis has ten plain intervals.
    s.o->OptCurrentSN = 10;
    s.r->ExpectedResult = 8.5;
    BuildStackedContributionGraph(m, *s.r, *s.o, "d");
    EXPECT_EQ(m.Value(1, 1), 10);
    EXPECT_EQ(m.YTickIntervals, 10);
    EXPECT_EQ(m.ValueAxisOffset, 0);  // heights read directly
    EXPECT_EQ(m.ValueTicks().back().Label, "12");
}

// The "Avg" bar's top reads the optimum's grand average, 5.555, not a single's 5.55499983.
TEST(StackedContributionGraph, TheAverageBarReadsTheGrandAverageAsShown) {
    // 1234567.891 too, whose single shows 1234568.
    for (double mean : {5.555, 1234567.891})
        for (double total : {.04, -.04}) {
            Columns s(1);
            s.o->Contribution(1) = total;
            s.o->TotalContribution = total;
            s.o->OptRowCount = 1;
            s.o->OptCurrentSN = mean;
            s.r->ExpectedResult = mean + total;
            ChartModel m;
            BuildStackedContributionGraph(m, *s.r, *s.o, "d");
            EXPECT_DOUBLE_EQ(m.Value(1, 1) + m.ValueAxisOffset, mean) << mean << " " << total;
        }
}

// The axis is read off the chart, also on a grand average below zero (S/N ratios in dB): every bar stands on
// zero and fits under the top, every label stands where the height plus the axis' offset is its number, the
// top of the "Avg" bar reads the grand average, and the labels differ and reach to within a step of the top.
TEST(StackedContributionGraph, AxisLabelsReadAgainstTheAxisOnResultsOfEveryScale) {
    for (double mean : {0.0412, 20.0, 6150.0, -23.4}) {
        for (bool positive : {true, false}) {
            Columns s(3);
            const double c = positive ? std::fabs(mean) * 0.06 : -std::fabs(mean) * 0.06;
            s.o->Contribution(1) = c;
            s.o->Contribution(2) = c / 3;
            s.o->Contribution(3) = -c / 6;  // against the others
            s.r->ColumnSumSq(3) = 1;
            s.r->ColumnInAnova(3) = 1;
            s.o->TotalContribution = c * 7 / 6;
            s.o->OptRowCount = 3;
            s.o->OptCurrentSN = mean;
            s.r->ExpectedResult = mean + c * 7 / 6;
            ChartModel m;
            BuildStackedContributionGraph(m, *s.r, *s.o, "d");
            const auto ticks = m.ValueTicks();
            ASSERT_GE(ticks.size(), 5u) << mean;
            const double step = std::stod(ticks[1].Label) - std::stod(ticks[0].Label);
            for (size_t i = 0; i < ticks.size(); ++i) {
                const double reads = std::stod(ticks[i].Label);
                EXPECT_NEAR(reads, ticks[i].Position + m.ValueAxisOffset, 1e-9 * std::fabs(mean))
                    << ticks[i].Label;
                if (i > 0) {
                    EXPECT_NEAR(reads - std::stod(ticks[i - 1].Label), step, 1e-9 * std::fabs(mean));
                }
            }
            EXPECT_GT(step, 0);
            const auto [bottom, top] = m.ValueRange();
            // Every bar stands on zero and fits under the top.
            for (int p = 1; p <= m.NumPoints(); ++p) {
                double height = 0;
                for (int set = 1; set <= m.NumSets(); ++set) {
                    EXPECT_GE(m.Value(set, p), 0);  // a layer below zero would be drawn under the axis
                    height += m.Value(set, p);
                }
                EXPECT_GT(m.Value(1, p), 0) << mean;
                EXPECT_LE(height, top) << mean;
            }
            EXPECT_LT(top + m.ValueAxisOffset - std::stod(ticks.back().Label), step) << mean;
            EXPECT_NEAR(m.Value(1, 1) + m.ValueAxisOffset, mean, 1e-6 * std::fabs(mean)) << mean;
            if (positive) {  // the last bar's top reads the expected result
                double last = 0;
                for (int set = 1; set <= m.NumSets(); ++set) last += m.Value(set, m.NumPoints());
                EXPECT_NEAR(last + m.ValueAxisOffset, mean + c * 7 / 6, 1e-6 * std::fabs(mean)) << mean;
            }  // a single
        }
    }
}

TEST(StackedContributionGraph, NoListedFactorGivesTheAverageAndTheTotal) {
    for (double total : {0.0, -2.0}) {
        Columns s(2);
        s.r->ColumnSumSq(1) = 0;
        s.r->ColumnInAnova(1) = 0;
        s.r->ColumnSumSq(2) = 0;
        s.r->ColumnInAnova(2) = 0;
        s.o->TotalContribution = total;
        s.o->OptCurrentSN = 20;
        s.r->ExpectedResult = 20 + total;
        ChartModel m;
        BuildStackedContributionGraph(m, *s.r, *s.o, "d");
        ASSERT_EQ(m.NumPoints(), 2);
        EXPECT_EQ(m.PointLabel(2), "Total");
        EXPECT_EQ(m.Value(1, 2), m.Value(1, 1) + total);
    }
}

TEST(StackedContributionGraph, SevenListedFactorsEndInATotalBarAndAPooledFactorTakesNoPlace) {
    Columns s(9);
    double total = 0;
    for (int c = 1; c <= 8; ++c) total += (s.o->Contribution(c) = 0.5 * c);
    s.o->Contribution(9) = 100;
    s.r->ColumnPooled(9) = kPooledMarker;
    s.o->TotalContribution = total;  // 18
    s.o->OptRowCount = 8;
    s.o->OptCurrentSN = 600;
    s.r->ExpectedResult = 618;
    ChartModel m;
    BuildStackedContributionGraph(m, *s.r, *s.o, "d");
    ASSERT_EQ(m.NumPoints(), 8);
    EXPECT_EQ(m.Value(1, 1), 6);  // B = 600 / 100
    EXPECT_EQ(m.PointLabel(2), "8");
    EXPECT_EQ(m.PointLabel(7), "3");
    EXPECT_EQ(m.PointLabel(8), "Total");
    EXPECT_EQ(m.Legend(8), "Total Contirbution");
    // The first six (4, 3.5, 3, 2.5, 2, 1.5) and on top the rest of the total.
    EXPECT_DOUBLE_EQ(m.Value(8, 8), 18 - 16.5);
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(m.PointLabel(p).find("9"), std::string::npos);
}

}  // namespace
}  // namespace kv
