// The loss function and normal distribution diagrams: ranges, curves, lines and texts on the worked cases,
// what each writes into the loss record, and the cases where whole-number bounds or a cut would leave no
// diagram.
#include "quality/loss_diagrams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "loss_cases.h"
#include "quality/loss.h"
#include "quality/normal_diagram.h"

namespace kv {
namespace {

using testing::GeneralDefaults;
using testing::NominalDefaultsEstimated;

TEST(NominalLossDiagram, WorkedCase) {
    LossRecord r = NominalDefaultsEstimated();
    const NominalLossDiagram d = BuildNominalLossDiagram(r, "6/11/2024");
    const ChartModel& c = d.Chart;
    ASSERT_EQ(c.NumPoints(), 400);
    EXPECT_DOUBLE_EQ(c.X(1, 1), 50);
    EXPECT_NEAR(c.X(1, 400), 89.9, 1e-4);
    EXPECT_NEAR(c.Value(1, 1), 45, 1e-9);  // the rejection cost at the limit
    EXPECT_NEAR(c.Value(1, 201), 0, 1e-9);
    ASSERT_EQ(c.MarkerLines.size(), 3u);
    EXPECT_EQ(c.MarkerLines[0].X, 50);
    EXPECT_EQ(c.MarkerLines[0].Label, "LCL");
    EXPECT_EQ(c.MarkerLines[1].X, 90);
    EXPECT_EQ(c.MarkerLines[2].X, 70);
    EXPECT_EQ(c.MarkerLines[2].Rgb, 0xFF0000u);
    EXPECT_EQ(d.MaxLoss, "Cost of Rejection = $ 45");  // typed, not assumed
    EXPECT_EQ(d.BeforeLoss, "Before-Experiment Loss =  13.21");
    EXPECT_EQ(d.AfterLoss, "After--Experiment Loss =  8.11");
    EXPECT_EQ(d.Assumption, "");
    EXPECT_EQ(
        c.Subtitle,
        "(Target =  70, Tolerance =  20, Loss K =  .112, Rejection Cost =  45,    Kestrava-4,  6/11/2024 )");
    EXPECT_EQ(c.XAxisTitle, "<===  Measured Results (y) ===> ");
    EXPECT_EQ(c.Title, "Loss Function (Nominal Case)");
}

TEST(NominalLossDiagram, NarrowBandAssumedCostAndAnInexactTarget) {
    LossRecord r = NominalDefaultsEstimated();
    r.LossTolerance = 0.3;  // whole-number bounds would be 70 and 70: the exact band is drawn instead
    EstimateNominalLoss(r);
    NominalLossDiagram d = BuildNominalLossDiagram(r, "");
    EXPECT_NEAR(d.Chart.X(1, 1), 69.7, 1e-9);
    EXPECT_NEAR(d.Chart.X(1, 400), 70.3 - 0.6 / 400, 1e-9);
    EXPECT_NEAR(d.Chart.Value(1, 1), 45, 1e-9);

    // A cost of 0.01 or less is drawn as ten times the general case's loss, said so, and left in the record.
    r.LossRejectionCost = 0.01;
    r.LossCurrentPerUnitGiven = 5;
    const LossRecord before = r;
    d = BuildNominalLossDiagram(r, "");
    EXPECT_DOUBLE_EQ(r.LossRejectionCost, 0.01);
    EXPECT_EQ(std::tie(r.LossTarget, r.LossTolerance, r.LossConstantK),
              std::tie(before.LossTarget, before.LossTolerance, before.LossConstantK));
    EXPECT_EQ(d.MaxLoss, "Assumed Cost of Rejection = $ 50/Unit");
    EXPECT_EQ(d.Assumption, "Cost of rejection assumed as 10 x the general case's current loss of $5/Unit");
    EXPECT_NE(d.Chart.Subtitle.find("Assumed Rejection Cost =  50,"), std::string::npos);
    EXPECT_NEAR(d.Chart.Value(1, 1), 50, 1e-9);
    // With no general loss to go by, nothing is assumed: the typed cost is drawn.
    r.LossCurrentPerUnitGiven = 0;
    d = BuildNominalLossDiagram(r, "");
    EXPECT_EQ(d.MaxLoss, "Cost of Rejection = $ .01");
    EXPECT_EQ(d.Assumption, "");

    r.LossTarget = 70.3;
    d = BuildNominalLossDiagram(r, "");
    EXPECT_EQ(d.Chart.Subtitle.rfind("(Target =  70.3,", 0), 0u);

    // Bounds far beyond 16 bits are no trouble.
    r.LossTarget = 1e6;
    r.LossTolerance = 50000;
    d = BuildNominalLossDiagram(r, "");
    EXPECT_DOUBLE_EQ(d.Chart.X(1, 1), 950000);
}

TEST(GeneralLossDiagram, WorkedCaseLeavesTheRecordAsItWas) {
    LossRecord r = GeneralDefaults();
    r.LossTarget = 70;
    r.LossTolerance = 20;
    r.LossRejectionCost = 45;
    EstimateGeneralLoss(r);
    const LossRecord before = r;
    const GeneralLossDiagram d = BuildGeneralLossDiagram(r, "6/11/2024");
    EXPECT_EQ(
        std::tie(r.LossTarget, r.LossTolerance, r.LossConstantK, r.LossRejectionCost),
        std::tie(before.LossTarget, before.LossTolerance, before.LossConstantK, before.LossRejectionCost));
    // Tolerance: the current root-mean-square deviation, 10^(20.7/20) = 10.8393; target 30 of them.
    const double tol = std::pow(10.0, 20.7 / 20);
    const ChartModel& c = d.Chart;
    EXPECT_NEAR(c.X(1, 1), 29 * tol, 1e-9);
    EXPECT_NEAR(c.X(1, 2) - c.X(1, 1), 2 * tol / 400, 1e-9);
    ASSERT_EQ(c.MarkerLines.size(), 3u);
    EXPECT_NEAR(c.MarkerLines[0].X, 29 * tol, 1e-9);
    EXPECT_NEAR(c.MarkerLines[1].X, 31 * tol, 1e-9);
    EXPECT_NEAR(c.MarkerLines[2].X, 30 * tol, 1e-9);
    EXPECT_NEAR(c.Value(1, 1), 5, 1e-9);  // the current loss at the limit: K is the estimate's
    EXPECT_EQ(d.CurrentSN, "S/N at Current performance = -20.7");
    EXPECT_EQ(d.CurrentLoss, "Loss at Current status = $ 5/Unit");
    EXPECT_EQ(c.Subtitle,
              "(Assumed: Target =  325.17, Calculated: Tolerance =  10.83, Loss Constant, K =  .04255,"
              "    Kestrava-4,  6/11/2024 )");
}

// Above 40 dB the deviation is below 0.01: the tolerance keeps its figures, and the curve stays a parabola
// about its target.
TEST(GeneralLossDiagram, AQuietCurrentDesignKeepsATolerance) {
    LossRecord r;
    r.LossCurrentPerUnitGiven = 5;
    r.LossCurrentSN = 50;
    const GeneralLossDiagram d = BuildGeneralLossDiagram(r, "");
    EXPECT_NEAR(d.Chart.MarkerLines[2].X, 30 * 0.0031623, 1e-6);
    EXPECT_NEAR(d.Chart.Value(1, 201), 0, 1e-6);
    EXPECT_NEAR(d.Chart.Value(1, 1), 5, 1e-6);  // the current loss at the limit
}

TEST(NormalDiagram, WorkedCases) {
    struct Case {
        double m, s, lo, hi, step, scale;
    } cases[] = {
        {9.162, 0.562, 7, 11, 0.008, 100},    {80, 10, 40, 120, 0.16, 1000},
        {11, 0.125, 10, 12, 0.004, 1000},      // halves go to the even whole number
        {0.2, 0.01, 0.16, 0.24, 0.00016, 10},  // whole numbers would give 0 to 0
        {1e6, 5, 999980, 1000020, 0.08, 1e8},
    };
    for (const Case& c : cases) {
        const NormalDiagram d = BuildNormalDiagram(c.m, c.s, 0, "");
        ASSERT_TRUE(d.Drawn) << c.m;
        EXPECT_NEAR(d.Lo, c.lo, 1e-9) << c.m;
        EXPECT_NEAR(d.Hi, c.hi, 1e-9) << c.m;
        EXPECT_NEAR(d.Step, c.step, 1e-12) << c.m;
        EXPECT_DOUBLE_EQ(d.Scale, c.scale) << c.m;
    }
    const NormalDiagram d = BuildNormalDiagram(9.162, 0.562, 0, "6/11/2024");
    double peak = 0;
    for (int i = 1; i <= kNormalPoints; ++i) peak = std::max(peak, d.Chart.Value(1, i));
    EXPECT_NEAR(peak, 71.0, 0.05);
    EXPECT_NEAR(d.MarkX, 9.24, 1e-5);
    EXPECT_EQ(d.AverageText, "Average  =  9.162");
    EXPECT_EQ(d.StdDevText, "Std.Dev. =  .562");
    EXPECT_EQ(d.Chart.Subtitle,
              "(Based on Average =  9.162, Std.Dev. =  .562, and Target =  0,   Kestrava-4,6/11/2024 )");
    // A target of 0 far off the curve is named in the subtitle, not drawn; one near it widens the plot.
    EXPECT_TRUE(d.Chart.MarkerLines.empty());
    EXPECT_EQ(d.Chart.XAxisMin, 7);
    const NormalDiagram near = BuildNormalDiagram(9.162, 0.562, 12, "");
    ASSERT_EQ(near.Chart.MarkerLines.size(), 1u);
    EXPECT_EQ(near.Chart.MarkerLines[0].Label, "Target");
    EXPECT_EQ(near.Chart.XAxisMax, 12);

    EXPECT_DOUBLE_EQ(BuildNormalDiagram(9.99, 1, 0, "").Scale, 1000);
    EXPECT_DOUBLE_EQ(BuildNormalDiagram(0.5, 0.1, 0, "").Scale, 10);
}

// The worked case a million higher and in millionths: every point keeps its own abscissa, and the curve its
// height (the scale follows the average).
TEST(NormalDiagram, ShiftedAndScaled) {
    for (const auto& [m, s, peak] :
         {std::tuple{1e6 + 9.162, 0.562, 71.0e6}, std::tuple{9.162e-6, 0.562e-6, 71.0}}) {
        const NormalDiagram d = BuildNormalDiagram(m, s, 0, "");
        ASSERT_TRUE(d.Drawn) << m;
        double top = 0;
        for (int i = 2; i <= kNormalPoints; ++i) {
            EXPECT_GT(d.Chart.X(1, i), d.Chart.X(1, i - 1)) << m << " point " << i;
            top = std::max(top, d.Chart.Value(1, i));
        }
        EXPECT_NEAR(top / peak, 1, 1e-3) << m;
    }
    // A deviation beneath the resolution of a huge average leaves nothing to draw.
    EXPECT_FALSE(BuildNormalDiagram(1e15, 0.00002, 0, "").Drawn);

    LossRecord r = testing::NominalInputs(1000000, 0.02, 45, 20000, 39.3, 41.42);
    EstimateNominalLoss(r);
    const NominalLossDiagram loss = BuildNominalLossDiagram(r, "");
    for (int i = 2; i <= 400; ++i) ASSERT_GT(loss.Chart.X(1, i), loss.Chart.X(1, i - 1)) << i;
    EXPECT_NEAR(loss.Chart.Value(1, 1), 45, 0.01);  // the rejection cost at the limit
}

// No diagram, and a refusal naming the box, where there is no curve to draw: an average of 0 or below or too
// small for its frequencies to be numbers, a deviation of 0, below 0 or vanishing beside the average. A
// deviation of a millionth beside 5 is a real one.
TEST(NormalDiagram, NoDiagramWithoutAPositiveAverageAndASpread) {
    struct Case {
        double m, s;
        const char* starts;
    } cases[] = {
        {0, 1, "Average: the normal distribution can only be drawn for an average above 0."},
        {-3, 1, "Average: the normal distribution can only be drawn for an average above 0."},
        {1e-320, 10, "Average: an average of 1E-320 is too close to 0"},
        {80, 0, "Std. Deviation: 0 is no spread beside the average 80."},
        {80, 1e-320, "Std. Deviation: 1E-320 is no spread"},
        {5, 1e-12, "Std. Deviation: 1E-12 is no spread"},
        {5, -1, "Std. Deviation: -1 is below 0."},
    };
    for (const Case& c : cases) {
        const NormalDiagram d = BuildNormalDiagram(c.m, c.s, 0, "");
        EXPECT_FALSE(d.Drawn) << c.m << " " << c.s;
        EXPECT_EQ(d.Refusal.rfind(c.starts, 0), 0u) << d.Refusal;
        EXPECT_EQ(d.Chart.NumPoints(), 0);
    }
    EXPECT_TRUE(BuildNormalDiagram(5, 1e-6, 5, "").Drawn);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The frequencies are drawn multiplied by 100 times the average's power of ten (Int(ln m / 2.3)): an average
// of .001 has the scale 100 x 10^-4 = .01 and draws with any spread a chart can show (peak .01 / (10 x
// sqrt(6.2832)) = 3.989E-04 for a deviation of 10). An average of 1E-320 has the scale 1E-319, below the
// smallest number a chart holds (1.18E-38): the average is the cause, whatever the spread. The scale holds
// from 1.2E-39 (power -39, scale 1E-37) to 9E+36 (power 36, scale 1E+38); beyond 9.09E+36 it is 1E+39. A
// spread so wide that the peak falls below the chart's numbers is the deviation's cause.
TEST(NormalDiagram, ARefusalNamesItsTrueCause) {
    const NormalDiagram small = BuildNormalDiagram(0.001, 10, 0, "");
    ASSERT_TRUE(small.Drawn) << small.Refusal;
    EXPECT_DOUBLE_EQ(small.Scale, 0.01);
    EXPECT_NEAR(small.Chart.Value(1, 250), 0.01 / (10 * std::sqrt(6.2832)), 1e-3 * 3.989e-4);
    for (double s : {10.0, 1.0, 1e-3})
        EXPECT_EQ(
            BuildNormalDiagram(1e-320, s, 0, "").Refusal,
            "Average: an average of 1E-320 is too close to 0 for this diagram, which draws the frequencies "
            "multiplied by 100 times the average's power of ten: that scale, 1E-319, is below the smallest "
            "number a chart holds. Enter an average between 1.2E-39 and 9E+36.")
            << s;
    EXPECT_TRUE(BuildNormalDiagram(1.2e-39, 1e-40, 0, "").Drawn);
    EXPECT_TRUE(BuildNormalDiagram(9e36, 1e36, 0, "").Drawn);
    EXPECT_EQ(
        BuildNormalDiagram(1e37, 1e36, 0, "").Refusal.rfind("Average: an average of 1E+37 is too large", 0),
        0u);
    EXPECT_EQ(BuildNormalDiagram(1.1e-39, 1e-40, 0, "")
                  .Refusal.rfind("Average: an average of 1.1E-39 is too close", 0),
              0u);
    EXPECT_EQ(
        BuildNormalDiagram(0.001, 1e37, 0, "")
            .Refusal.rfind("Std. Deviation: a standard deviation of 1E+37 spreads the curve so wide", 0),
        0u);
}

// Averages and deviations too large for the curve's range are refused with a reason; none is drawn with
// points that are not numbers.
TEST(NormalDiagram, HugeValuesAreRefusedOrFinite) {
    const double cases[][2] = {{80, 1e308},  {1e308, 1e308}, {1e308, 1},
                               {80, 1e-320}, {1e-320, 1},    {80, 1e300}};
    for (const auto& c : cases) {
        const NormalDiagram d = BuildNormalDiagram(c[0], c[1], 0, "");
        if (!d.Refusal.empty()) continue;
        for (int k = 1; k <= d.Chart.NumPoints(); ++k)
            ASSERT_TRUE(std::isfinite(d.Chart.X(1, k)) && std::isfinite(d.Chart.Value(1, k)))
                << c[0] << " " << c[1];
    }
    EXPECT_NE(BuildNormalDiagram(80, 1e308, 0, "").Refusal.find("too large"), std::string::npos);
}

}  // namespace
}  // namespace kv
