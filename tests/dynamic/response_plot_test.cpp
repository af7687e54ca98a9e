// The response plot of a trial: a line per noise level through its cell averages, and the fitted line, on the
// worked data and on the same data in millionths, in millions and shifted by a constant.
#include "dynamic/response_plot.h"

#include <gtest/gtest.h>

#include "dynamic/dynamic_anova_report.h"
#include "dynamic/dynamic_fixture.h"

namespace kv {
namespace {

TEST(ResponsePlot, CellAveragesAndTheFittedLineFollowTheDataAtAnyScale) {
    struct Case {
        double scale, shift;
    };
    for (const Case c : {Case{1, 0}, Case{1e-6, 0}, Case{1e6, 0}, Case{1, 1000}}) {
        // Signal 1, 2, 4; two noise levels; two repetitions; the linear equation, which takes a shift.
        auto r = testing::DynamicRecord({1, 2, 4}, 2, 2, 3);
        std::vector<double> trial;
        for (int h = 0; h < 3; ++h) {
            const double m = r->SignalValue(h + 1);
            for (double y : {2 * m, 2 * m + 0.2, 2 * m + 1, 2 * m + 1.2})
                trial.push_back(c.scale * y + c.shift);
        }
        testing::SetTrials(*r, {trial});
        r->NoiseLevelName.ReDim(1, 2);
        r->NoiseLevelName(1) = "Cold";
        r->NoiseLevelName(2) = "Hot";

        const DynamicSetupCheck check = CheckDynamicSetup(*r);
        ASSERT_TRUE(check.ok) << check.message;
        const DCTrialResult fit =
            ComputeDCTrial(check.setup, TrialSamples(*r, check.setup, 1), kDCSNBetaOverSigma);
        const ChartModel m = ResponsePlotModel(*r, 1, fit);
        ASSERT_EQ(m.NumSets(), 3);
        ASSERT_EQ(m.NumPoints(), 3);
        const double tol = 1e-6 * (c.scale * 10 + c.shift);
        EXPECT_NEAR(m.Value(1, 3), c.scale * 8.1 + c.shift, tol) << "cold at M = 4";
        EXPECT_NEAR(m.Value(2, 1), c.scale * 3.1 + c.shift, tol) << "hot at M = 1";
        EXPECT_DOUBLE_EQ(m.X(2, 2), 2);
        // The line runs through the middle of the two noise levels with slope 2 in the data's unit.
        for (int h = 1; h <= 3; ++h) {
            const double x = r->SignalValue(h);
            EXPECT_NEAR(m.Value(3, h), c.scale * (2 * x + 0.6) + c.shift, tol) << c.scale << " " << h;
        }
        EXPECT_EQ(m.Legend(2), "Hot");
    }
}

// The legend's Beta is the figure the ANOVA table shows for it: a slope of 2.2128 is 2.212 in both.
TEST(ResponsePlot, TheLegendShowsBetaAsTheTableDoes) {
    auto r = testing::DynamicRecord({1, 2}, 1, 1, 1);
    r->NoiseLevelName.ReDim(1, 1);
    testing::SetTrials(*r, {{2.2128, 2 * 2.2128}});
    const DynamicSetupCheck check = CheckDynamicSetup(*r);
    ASSERT_TRUE(check.ok) << check.message;
    const DCTrialResult fit =
        ComputeDCTrial(check.setup, TrialSamples(*r, check.setup, 1), kDCSNBetaOverSigma);
    const ChartModel m = ResponsePlotModel(*r, 1, fit);
    EXPECT_EQ(m.Legend(2), "Fitted line, Beta = " + DCCellText(fit.Beta, true));
    EXPECT_EQ(DCCellText(fit.Beta, true), "2.212");
}

TEST(ResponsePlot, WithoutAFitOnlyTheNoiseLevelsAreDrawn) {
    auto r = testing::DynamicRecord({1, 2}, 1, 1, 1);
    r->NoiseLevelName.ReDim(1, 1);
    testing::SetTrials(*r, {{3, 5}, {4, 7}});
    const ChartModel m = ResponsePlotModel(*r, 2, std::nullopt);
    ASSERT_EQ(m.NumSets(), 1);
    EXPECT_DOUBLE_EQ(m.Value(1, 2), 7);
    EXPECT_EQ(m.Title, "Response Plot - Trial 2");
}

}  // namespace
}  // namespace kv
