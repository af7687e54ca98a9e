// The five explorers' values and curves: the worked defaults, the curve read back from the drawing against
// the formula at a few points, the kept range and colour, and the inputs that have no plot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/normal_density.h"
#include "platform/basic/conversions.h"
#include "quality/all_calculations.h"
#include "quality/explorers/capability_relations.h"
#include "quality/explorers/loss_plot_manipulations.h"
#include "quality/explorers/loss_sdv_relations.h"
#include "quality/explorers/normal_distribution_plots.h"
#include "quality/loss.h"

namespace kv {
namespace {

// Point i (1 to 3000) of the curve that starts at stroke `first`, in twips.
std::pair<double, double> CurvePoint(const DrawingModel& d, size_t first, int i) {
    const Stroke& s = d.Strokes().at(first + static_cast<size_t>(i) - 1);
    return i == 1 ? std::pair{s.X, s.Y} : std::pair{s.X2, s.Y2};
}

// Checks points of the drawn curve against f, mapped and held inside the frame by the test's own arithmetic.
void ExpectCurve(const DrawingModel& d, size_t first, const CanvasFrame& fr, const CanvasRange& r,
                 const std::function<double(double)>& f, const char* what) {
    const double xs = (fr.Right - fr.Left) / (r.Xmax - r.Xmin), ys = (fr.Bottom - fr.Top) / (r.Ymax - r.Ymin);
    const double y0 = fr.Bottom - std::fabs(r.Ymin) * ys;
    for (int i : {1, 400, 1000, 1500, 2200, 3000}) {
        const double x = r.Xmin + i * (r.Xmax - r.Xmin) / 3000;
        const double px = std::clamp(fr.Left + (x - r.Xmin) * xs, fr.Left, fr.Right);
        const double py = std::clamp(y0 - f(x) * ys, fr.Top, fr.Bottom);
        const auto [gx, gy] = CurvePoint(d, first, i);
        EXPECT_NEAR(gx, px, 1.01) << what << " point " << i;
        EXPECT_NEAR(gy, py, 1.01) << what << " point " << i << " x " << x;
    }
}

const Stroke* LineAt(const DrawingModel& d, double x, Rgb colour) {
    for (const Stroke& s : d.Strokes())
        if (s.Kind == StrokeKind::Line && s.Color == colour && std::fabs(s.X - x) < 0.5 && s.X == s.X2)
            return &s;
    return nullptr;
}

const LabelPlacement* Label(const std::vector<LabelPlacement>& v, const std::string& name) {
    for (const LabelPlacement& l : v)
        if (l.Name == name) return &l;
    return nullptr;
}

// ---- Loss, deviation, MSD and S/N relations

const SdvRelationsInput kSdvDefaults{"70", "20", "45", "20000", "-20.7", "-18.58"};

TEST(ExplorerSdvRelations, DefaultsGiveTheWorkedValuesAndTheLossParabola) {
    ExplorerKeep keep;
    DrawingModel d;
    const SdvRelationsOutcome o = PlotSdvRelation(kLossVsY, kSdvDefaults, keep, d);
    ASSERT_EQ(o.Refusal, "");
    ASSERT_EQ(o.PlotRefusal, "");
    EXPECT_FLOAT_EQ(o.K, 0.1125f);
    EXPECT_EQ(o.LossText, " 8.112459");
    EXPECT_EQ(o.StDevText, " 8.49180475036314");  // the root of the MSD in double
    EXPECT_EQ(o.MSDText, " 72.11075");
    EXPECT_EQ(o.SavingText, " 102102.8");
    EXPECT_EQ(o.Fdef, " Relationship:    Loss =  .112 * (Y - Target) ^ 2  ");
    EXPECT_EQ(o.Plot.Readouts.Xmin, " 50");
    EXPECT_EQ(o.Plot.Readouts.Xmax, " 90");
    EXPECT_EQ(o.Plot.Readouts.XGrid, " 2");
    EXPECT_EQ(o.Plot.Readouts.YGrid, " 2.25");
    const Stroke* target = LineAt(d, 4000, QBColor(2));
    ASSERT_NE(target, nullptr);
    EXPECT_DOUBLE_EQ(target->Y, 6500);
    EXPECT_DOUBLE_EQ(target->Y2, 1000);
    const LabelPlacement* lsl = Label(o.Plot.Before, "lblLSL");
    ASSERT_NE(lsl, nullptr);
    EXPECT_DOUBLE_EQ(lsl->Left, -200);
    EXPECT_DOUBLE_EQ(lsl->Top, 6550);
    const LabelPlacement* ymax = Label(o.Plot.After, "lblYmax");
    ASSERT_NE(ymax, nullptr);
    EXPECT_EQ(*ymax->Caption, " 45 $Loss");
    EXPECT_DOUBLE_EQ(ymax->Left, 3600);
    EXPECT_EQ(keep.ColorIndex, 1);
    ExpectCurve(
        d, o.Plot.CurveFirst, kSdvFrame, keep.Range, [](double x) { return 0.1125 * (x - 70) * (x - 70); },
        "loss");
    // The ends of the parabola reach the top corners, where the loss equals the cost.
    EXPECT_DOUBLE_EQ(CurvePoint(d, o.Plot.CurveFirst, 3000).second, 500);
}

TEST(ExplorerSdvRelations, EachPlotHasItsRangeAndCurve) {
    struct Case {
        int plot;
        const char* xmin;
        const char* xmax;
        const char* xgrid;
        const char* ygrid;
        std::function<double(double)> f;
    } cases[] = {
        {kMsdVsStDev, " 0", " 20", " 1", " 20", [](double x) { return x * x; }},
        {kSnVsStDev, " 0", " 10", " .5", " 2.5", [](double x) { return -20 * std::log10(x); }},
        {kSnVsMsd, " 0", " 5", " .25", " 2", [](double x) { return -10 * std::log10(x); }},
        {kLossVsSn, "-30", " 0", " 1.5", " 2.25", [](double x) { return 0.1125 * std::pow(10, -x / 10); }},
        {kLossVsMsd, " 0", " 400", " 20", " 2.25", [](double x) { return 0.1125 * x; }},
    };
    for (const Case& c : cases) {
        ExplorerKeep keep;
        DrawingModel d;
        const SdvRelationsOutcome o = PlotSdvRelation(c.plot, kSdvDefaults, keep, d);
        ASSERT_EQ(o.PlotRefusal, "") << c.plot;
        EXPECT_EQ(o.Plot.Readouts.Xmin, c.xmin) << c.plot;
        EXPECT_EQ(o.Plot.Readouts.Xmax, c.xmax) << c.plot;
        EXPECT_EQ(o.Plot.Readouts.XGrid, c.xgrid) << c.plot;
        EXPECT_EQ(o.Plot.Readouts.YGrid, c.ygrid) << c.plot;
        ExpectCurve(d, o.Plot.CurveFirst, kSdvFrame, keep.Range, c.f, "relation");
    }
    // The S/N plot's axis stands 20 units above the bottom; Loss Vs. S/N labels its x end with Xmin.
    ExplorerKeep keep;
    DrawingModel d;
    EXPECT_EQ(*Label(PlotSdvRelation(kLossVsSn, kSdvDefaults, keep, d).Plot.After, "lblXmax")->Caption,
              "-30");
}

TEST(ExplorerSdvRelations, KeptRangeColourAndWhatHasNoPlot) {
    ExplorerKeep keep;
    DrawingModel d;
    PlotSdvRelation(kLossVsY, kSdvDefaults, keep, d);
    SdvRelationsInput moved = kSdvDefaults;
    moved.Target = "60";
    const SdvRelationsOutcome o = PlotSdvRelation(kLossVsY, moved, keep, d);
    EXPECT_EQ(o.Plot.Readouts.Xmin, " 50") << "the first plot's range stays";
    EXPECT_EQ(keep.ColorIndex, 2);
    ExpectCurve(
        d, o.Plot.CurveFirst, kSdvFrame, keep.Range, [](double x) { return 0.1125 * (x - 60) * (x - 60); },
        "moved");

    // A monthly production of 99999 fits, and equal S/N ratios save nothing.
    SdvRelationsInput big = kSdvDefaults;
    big.Volume = "99999";
    EXPECT_NEAR(PlotSdvRelation(kLossVsY, big, keep, d).SavingsPerMonth, 102102.8 * 99999 / 20000, 0.5);
    big.SNBefore = big.SNAfter;
    EXPECT_EQ(PlotSdvRelation(kLossVsY, big, keep, d).SavingText, " 0");

    // No tolerance, no cost, an S/N beyond the doubles' MSD: refused naming the box, nothing drawn.
    const size_t strokes = d.Strokes().size();
    const ExplorerKeep before = keep;
    SdvRelationsInput bad = kSdvDefaults;
    bad.Tol = "";
    EXPECT_EQ(
        PlotSdvRelation(kLossVsY, bad, keep, d).Refusal.rfind("Customer Tolerance: the box is empty", 0), 0u);
    bad = kSdvDefaults;
    bad.UnitCost = "0";
    EXPECT_EQ(PlotSdvRelation(kLossVsMsd, bad, keep, d).Refusal.rfind("Prod.Cost/unit: a cost of 0", 0), 0u);
    bad = kSdvDefaults;
    bad.SNAfter = "-4000";
    EXPECT_EQ(
        PlotSdvRelation(kLossVsY, bad, keep, d).Refusal.rfind("S/N (Current/After): -4000 dB is too low", 0),
        0u);
    EXPECT_EQ(d.Strokes().size(), strokes);
    EXPECT_EQ(keep.ColorIndex, before.ColorIndex);
}

// ---- Capability relations

const CapabilityPlotInput kCapDefaults{"85", "55", "70", "67", "3.5"};

TEST(ExplorerCapability, IndicesBySideOfTheTarget) {
    struct Case {
        CapabilityPlotInput in;
        const char* cpk;
        const char* cp;
    } cases[] = {
        {kCapDefaults, " 1.142", " 1.428"},
        {{"85", "55", "70", "70", "3.5"}, " 1.428", " 1.428"},
        {{"85", "55", "70", "75", "3.5"}, " .952", " 1.428"},
        // Indices of a few thousandths keep four figures, cut as every index is (30 / 4200 = .0071428...).
        {{"85", "55", "70", "67", "700"}, " .005714", " .007142"},
        {{"85", "55", "70", "50", "3.5"}, "-.477", " 1.428"},
        // The same process in other units and shifted: the indices stay.
        {{"85000", "55000", "70000", "67000", "3500"}, " 1.142", " 1.428"},
        {{".085", ".055", ".07", ".067", ".0035"}, " 1.142", " 1.428"},
        {{"10085", "10055", "10070", "10067", "3.5"}, " 1.142", " 1.428"},
    };
    for (const Case& c : cases) {
        ExplorerKeep keep;
        DrawingModel d;
        const CapabilityPlotOutcome o = PlotCapability(kCpkVsAvg, c.in, keep, d);
        EXPECT_EQ(o.CpkText, c.cpk) << c.in.Avg << " " << c.in.StDev;
        EXPECT_EQ(o.CpText, c.cp) << c.in.Avg << " " << c.in.StDev;
    }
}

TEST(ExplorerCapability, PlotsOfTheDefaults) {
    ExplorerKeep keep;
    DrawingModel d;
    CapabilityPlotOutcome o = PlotCapability(kCapabilityDistribution, kCapDefaults, keep, d);
    ASSERT_EQ(o.PlotRefusal, "");
    // From four deviations below the average (53) to the USL (85), with a twelfth of that either side.
    EXPECT_EQ(o.Plot.Readouts.Xmin, " 50.3333333333333");
    EXPECT_EQ(o.Plot.Readouts.Xmax, " 87.6666666666667");
    EXPECT_EQ(o.Plot.Readouts.XGrid, " 1.866");
    // A tick every 1.44 / 7 / 20 = .0102857: three decimals keep a digit of it.
    EXPECT_EQ(o.Plot.Readouts.YGrid, " .01");
    EXPECT_NEAR(DeriveMapping(kCapabilityFrame, keep.Range).Map.YOrigin, 4766.67, 0.01);
    ExpectCurve(
        d, o.Plot.CurveFirst, kCapabilityFrame, keep.Range,
        [](double x) { return std::exp(-(x - 67) * (x - 67) / 24.5) / (3.5 * std::sqrt(44.0 / 7)); }, "nd");

    keep.Range = {};
    o = PlotCapability(kCpkVsStDev, kCapDefaults, keep, d);
    EXPECT_EQ(keep.Range.Xmax, 28);
    EXPECT_EQ(keep.Range.Ymax, 3);
    EXPECT_EQ(*Label(o.Plot.After, "lblYmax")->Caption, " 3 Cpk");
    ExpectCurve(
        d, o.Plot.CurveFirst, kCapabilityFrame, keep.Range, [](double x) { return 12 / (3 * x); }, "cpk-sd");

    keep.Range = {};
    o = PlotCapability(kCpkVsAvg, kCapDefaults, keep, d);
    EXPECT_EQ(o.Plot.Readouts.XGrid, " 1.5");
    EXPECT_EQ(o.Plot.Readouts.YGrid, " .114");
    EXPECT_NEAR(DeriveMapping(kCapabilityFrame, keep.Range).Map.XOrigin, -14100, 1e-6);
    ExpectCurve(
        d, o.Plot.CurveFirst, kCapabilityFrame, keep.Range,
        [](double x) { return x <= 70 ? (x - 55) / 10.5 : (85 - x) / 10.5; }, "tent");

    // Fifteen presses run through every basic colour but the form's own grey once and back to black.
    ExplorerKeep k2;
    for (int i = 1; i <= 15; ++i) {
        PlotCapability(kCapabilityDistribution, kCapDefaults, k2, d);
        EXPECT_NE(k2.ColorIndex, 7) << i;
    }
    EXPECT_EQ(k2.ColorIndex, 0);
}

// The x of every vertical marker line in `colour` (average 9, limits 4, target 2).
std::vector<double> MarkersOf(const DrawingModel& d, Rgb colour) {
    std::vector<double> xs;
    for (const Stroke& s : d.Strokes())
        if (s.Kind == StrokeKind::Line && s.Color == colour && s.X == s.X2 && s.Y != s.Y2) xs.push_back(s.X);
    return xs;
}

TEST(ExplorerCapability, SmallIndicesHaveAScaleOfTheirOwn) {
    // Limits 10 to 20, average 18, deviation 2.5: Cp .666 and Cpk .266, too small for a whole-number scale.
    // The scale keeps two figures below 1, and the same process in other units has the same scale.
    struct Case {
        int plot;
        CapabilityPlotInput in;
        double ymax;
        const char* label;
        std::function<double(double)> f;  // x in units of the case
    } cases[] = {
        {kCpkVsStDev,
         {"20", "10", "15", "18", "2.5"},
         0.82,
         " .82 Cpk",
         [](double x) { return 2 / (3 * x); }},
        {kCpVsStDev, {"20", "10", "15", "18", "2.5"}, 1, " 1 Cp", [](double x) { return 10 / (6 * x); }},
        {kCpkVsStDev,
         {"20000", "10000", "15000", "18000", "2500"},
         0.82,
         " .82 Cpk",
         [](double x) { return 2000 / (3 * x); }},
        // An average on a limit has Cpk 0: a line along the axis, on the scale of Cp.
        {kCpkVsStDev, {"20", "10", "15", "20", "2.5"}, 2, " 2 Cpk", [](double) { return 0.0; }},
    };
    for (const Case& c : cases) {
        ExplorerKeep keep;
        DrawingModel d;
        const CapabilityPlotOutcome o = PlotCapability(c.plot, c.in, keep, d);
        ASSERT_EQ(o.Refusal + o.PlotRefusal, "") << c.label;
        EXPECT_DOUBLE_EQ(keep.Range.Ymax, c.ymax) << c.label;
        EXPECT_EQ(keep.Range.Ymin, 0) << c.label;
        EXPECT_EQ(*Label(o.Plot.After, "lblYmax")->Caption, c.label);
        ExpectCurve(d, o.Plot.CurveFirst, kCapabilityFrame, keep.Range, c.f, c.label);
    }
}

TEST(ExplorerCapability, TheDistributionHoldsItsCurveBothLimitsAndTheTarget) {
    const CanvasFrame& fr = kCapabilityFrame;
    struct Case {
        CapabilityPlotInput in;
        double xmin, xmax;
    } cases[] = {
        // Limits in tenths of a per mille of their size: a margin of a twelfth of the span, not of the LSL.
        {{"100.1", "99.9", "100", "100", ".03"}, 99.86, 100.14},
        // The average beyond the USL: the whole curve, four deviations either side, and the LSL.
        {{"85", "55", "70", "95", "3.5"}, 55 - 54.0 / 12, 109 + 54.0 / 12},
        // A target beyond the limits, a negative LSL.
        {{"85", "-55", "90", "0", "3.5"}, -55 - 145.0 / 12, 90 + 145.0 / 12},
    };
    for (const Case& c : cases) {
        ExplorerKeep keep;
        DrawingModel d;
        const CapabilityPlotOutcome o = PlotCapability(kCapabilityDistribution, c.in, keep, d);
        ASSERT_EQ(o.Refusal + o.PlotRefusal, "") << c.in.Avg;
        EXPECT_NEAR(keep.Range.Xmin, c.xmin, 1e-9) << c.in.Avg;
        EXPECT_NEAR(keep.Range.Xmax, c.xmax, 1e-9) << c.in.Avg;
        for (int colour : {9, 4, 2})
            for (double x : MarkersOf(d, QBColor(colour))) {
                EXPECT_GT(x, fr.Left) << c.in.Avg << " colour " << colour;
                EXPECT_LT(x, fr.Right) << c.in.Avg << " colour " << colour;
            }
        EXPECT_EQ(MarkersOf(d, QBColor(4)).size(), 2u);
        const double avg = std::stod(c.in.Avg), sd = std::stod(c.in.StDev);
        ExpectCurve(
            d, o.Plot.CurveFirst, fr, keep.Range,
            [=](double x) { return NormalDensity(x, avg, sd, kTeachingPi); }, "nd");
        // The curve has come down to the axis at both ends of the frame.
        const double yAxis = DeriveMapping(fr, keep.Range).Map.YOrigin;
        EXPECT_NEAR(CurvePoint(d, o.Plot.CurveFirst, 1).second, yAxis, 1.01) << c.in.Avg;
        EXPECT_NEAR(CurvePoint(d, o.Plot.CurveFirst, 3000).second, yAxis, 1.01) << c.in.Avg;
    }
    // Against the average too, the target beyond a limit is on the plot.
    for (int plot : {kCpkVsAvg, kCpVsAvg}) {
        ExplorerKeep keep;
        DrawingModel d;
        ASSERT_EQ(PlotCapability(plot, {"85", "55", "90", "67", "3.5"}, keep, d).PlotRefusal, "");
        EXPECT_EQ(keep.Range.Xmax, 90) << plot;
        EXPECT_GT(keep.Range.Ymax, 30 / 21.0) << "the Cp line under the top edge";
    }
}

TEST(ExplorerCapability, LimitsThatContradictEachOtherHaveNoFigures) {
    DrawingModel d;
    for (int plot = kCapabilityDistribution; plot <= kCpVsAvg; ++plot)
        for (const CapabilityPlotInput& in : {CapabilityPlotInput{"60", "60", "60", "60", "1"},
                                              CapabilityPlotInput{"55", "85", "70", "70", "3.5"}}) {
            ExplorerKeep keep;
            keep.ColorIndex = 4;
            const CapabilityPlotOutcome o = PlotCapability(plot, in, keep, d);
            EXPECT_EQ(o.Refusal, "USL and LSL: the USL (" + in.USL + ") is not above the LSL (" + in.LSL +
                                     "), so there is no tolerance. Enter a USL above the LSL.");
            EXPECT_EQ(o.CpText + o.CpkText, "");
            EXPECT_EQ(keep.ColorIndex, 4);
        }
    EXPECT_TRUE(d.Strokes().empty());
}

TEST(ExplorerCapability, CpkIsTheCapabilityRoutinesWithTheTargetOffCentre) {
    // Limits 55 to 85 with the target near either limit and the average beside it: Cpk measures to the
    // nearer limit and never exceeds Cp.
    const CapabilityPlotInput cases[] = {
        {"85", "55", "80", "78", "3.5"},
        {"85", "55", "60", "62", "3.5"},
        {"85", "55", "80", "60", "3.5"},
        {"85", "55", "60", "82", "3.5"},
        {"85", "55", "80", "90", "3.5"},
        {"85", "55", "60", "50", "3.5"},
        {"85000", "55000", "80000", "78000", "3500"},
        {"10085", "10055", "10080", "10078", "3.5"},
    };
    for (const CapabilityPlotInput& c : cases) {
        for (int plot = kCapabilityDistribution; plot <= kCpVsAvg; ++plot) {
            ExplorerKeep keep;
            DrawingModel d;
            const CapabilityPlotOutcome o = PlotCapability(plot, c, keep, d);
            const double avg = std::stod(c.Avg), usl = std::stod(c.USL), lsl = std::stod(c.LSL);
            const double sd = std::stod(c.StDev);
            EXPECT_FLOAT_EQ(o.Cpk, static_cast<float>(CapabilityCpk(avg, usl, lsl, sd).value)) << c.Avg;
            EXPECT_LE(o.Cpk, o.Cp) << c.Avg;
        }
    }
    ExplorerKeep keep;
    DrawingModel d;
    const CapabilityPlotOutcome o = PlotCapability(kCpkVsAvg, {"85", "55", "80", "78", "3.5"}, keep, d);
    EXPECT_EQ(o.CpkText, " .666");
    EXPECT_EQ(o.CpText, " 1.428");
    // The Cpk curve against the average peaks at Cp midway between the limits, wherever the target is.
    ExpectCurve(
        d, o.Plot.CurveFirst, kCapabilityFrame, keep.Range,
        [](double x) { return std::min(x - 55, 85 - x) / 10.5; }, "tent");
}

TEST(ExplorerCapability, ANegativeCpkIsDrawnBelowTheAxis) {
    // An average of 90 above the USL of 85: Cpk is -0.476.
    const CapabilityPlotInput beyond{"85", "55", "70", "90", "3.5"};
    for (int plot : {kCpkVsStDev, kCpkVsAvg, kCpVsAvg}) {
        ExplorerKeep keep;
        DrawingModel d;
        const CapabilityPlotOutcome o = PlotCapability(plot, beyond, keep, d);
        ASSERT_EQ(o.PlotRefusal, "") << plot;
        EXPECT_EQ(o.CpkText, "-.477");
        EXPECT_GT(keep.Range.Ymax, keep.Range.Ymin) << plot;
        EXPECT_GT(keep.Range.Ymax, 0) << plot;
        if (plot != kCpVsAvg) {
            EXPECT_LE(keep.Range.Ymin, -0.476) << plot;
        }
        if (plot != kCpkVsStDev) {
            EXPECT_GE(keep.Range.Xmax, 90) << "the average is on the plot";
        }
        const MappingOutcome mo = DeriveMapping(kCapabilityFrame, keep.Range);
        ASSERT_TRUE(mo.Ok);
        EXPECT_GT(mo.Map.YScale, 0) << "drawn upright";
    }
}

// A second press of a plot keeps the y scale of the first while its curve fits in it, so that the changed
// input is seen against the first curve, and takes a scale of its own when the curve would leave the frame.
//   plot 1, 85/55/70/67, deviation 3.5 then 7: Ymax stays 1.2 / 7 = .1714, Ymin -.0343, the x axis at 4766.7;
//   the flatter peak 1 / (7 sqrt(44/7)) = .0570 stands at 4766.7 - .0570 x 5600 / .2057 = 3215.5 twips;
//   plot 1, 85/55/80/78, deviation 3.5 then 0.5: the peak .7975 is above .1714, so Ymax 1.2 / (2 x 0.5)
//   = 1.2, Ymin -0.24, the peak at 4766.7 - .7975 x 5600 / 1.44 = 1665.3 twips; plot 3, the same limits,
//   deviation 3.5 then 7: Ymax stays 1.2 Cp = 1.714; the tent's peak Cp 30 / 42 = .714 at 5700 - .714 x 5600
//   / 1.714 = 3366.7; deviation 3.5 then 0.5: Cp 10 leaves it, Ymax 12, the peak at 5700 - 10 x 5600 / 12 =
//   1033.3; plot 2, average 19.9 then 15 (deviation 3.5): Cpk -3.34 then -3.81 within the kept -10 to 2; the
//   curve -40 / (3x) ends at -.476, 1033.3 + .476 x 5600 / 12 = 1255.6 twips; average 67 then 90: Cpk -.476
//   is below the kept 0 to 3, so the axis runs down to -1 (Ymax .2).
TEST(ExplorerCapability, TheFirstYScaleIsKeptWhileTheCurveFitsIt) {
    const struct {
        int plot;
        CapabilityPlotInput first, second;
        double ymin, ymax, topTwips;  // topTwips: the curve's highest point (0: not checked)
        double lastTwips;             // the curve's last point (0: not checked)
    } cases[] = {
        {kCapabilityDistribution,
         kCapDefaults,
         {"85", "55", "70", "67", "7"},
         -1.2 / 35,
         1.2 / 7,
         3215.5,
         4766.7},
        {kCapabilityDistribution,
         {"85", "55", "80", "78", "3.5"},
         {"85", "55", "80", "78", ".5"},
         -0.24,
         1.2,
         1665.3,
         4766.7},
        {kCpkVsAvg,
         {"85", "55", "80", "78", "3.5"},
         {"85", "55", "80", "78", "7"},
         0,
         1.2 * 30 / 21,
         3366.7,
         5700},
        {kCpkVsAvg, {"85", "55", "80", "78", "3.5"}, {"85", "55", "80", "78", ".5"}, 0, 12, 1033.3, 5700},
        {kCpkVsStDev, {"85", "55", "80", "19.9", "3.5"}, {"85", "55", "80", "15", "3.5"}, -10, 2, 0, 1255.6},
        {kCpkVsStDev, kCapDefaults, {"85", "55", "70", "90", "3.5"}, -1, 0.2, 0, 0},
    };
    const CanvasFrame& fr = kCapabilityFrame;
    for (const auto& c : cases) {
        const std::string row = std::to_string(c.plot) + ", " + c.second.Avg + "/" + c.second.StDev;
        ExplorerKeep keep;
        DrawingModel d;
        PlotCapability(c.plot, c.first, keep, d);
        const CapabilityPlotOutcome o = PlotCapability(c.plot, c.second, keep, d);
        ASSERT_EQ(o.Refusal + o.PlotRefusal, "") << row;
        EXPECT_NEAR(keep.Range.Ymin, c.ymin, 1e-9) << row;
        EXPECT_NEAR(keep.Range.Ymax, c.ymax, 1e-9) << row;
        double top = fr.Bottom;
        for (int i = 1; i <= fr.PointCount; ++i)
            top = std::min(top, CurvePoint(d, o.Plot.CurveFirst, i).second);
        if (c.topTwips > 0) {
            EXPECT_NEAR(top, c.topTwips, 1.5) << row;
            EXPECT_GT(top, fr.Top) << row << ": nothing runs off the top";
        }
        if (c.lastTwips > 0) {
            EXPECT_NEAR(CurvePoint(d, o.Plot.CurveFirst, fr.PointCount).second, c.lastTwips, 1.5) << row;
        }
    }
}

// A later press keeps the first press's y scale while its curve stands at least a twentieth of the frame's
// height on it. The comparison of 85/55/70/67 at deviations of 3.5, 7 and 3.5 again is drawn on one scale
// (the flatter peak .0570 stands .0570 / .2057 = 28 % of it). A deviation of .047 after one of .0001
// (limits 9.7 and 10.3 about 10) would peak at 8.49 on the scale of 6000 the first one fitted, .1 % of the
// frame, flat on the axis: every plot takes the scale of its own values, and the peak of the distribution
// stands 8.49 / 15.32 = 55 % of the frame.
TEST(ExplorerCapability, AKeptScaleGivesWayToACurveItWouldHide) {
    const CanvasFrame& fr = kCapabilityFrame;
    // The height of the curve's highest point above the x axis, as a share of the frame's.
    const auto standing = [&fr](const DrawingModel& d, size_t first, const CanvasRange& r) {
        double top = fr.Bottom;
        for (int i = 1; i <= fr.PointCount; ++i) top = std::min(top, CurvePoint(d, first, i).second);
        return (DeriveMapping(fr, r).Map.YOrigin - top) / (fr.Bottom - fr.Top);
    };
    ExplorerKeep keep;
    DrawingModel d;
    double ymax = 0;
    for (const char* sd : {"3.5", "7", "3.5"}) {
        const CapabilityPlotOutcome o =
            PlotCapability(kCapabilityDistribution, {"85", "55", "70", "67", sd}, keep, d);
        ASSERT_EQ(o.Refusal + o.PlotRefusal, "") << sd;
        if (ymax == 0) ymax = keep.Range.Ymax;
        EXPECT_EQ(keep.Range.Ymax, ymax) << sd << ": one scale for the comparison";
        EXPECT_GT(standing(d, o.Plot.CurveFirst, keep.Range), 0.25) << sd;
    }
    for (int plot = kCapabilityDistribution; plot <= kCpVsAvg; ++plot) {
        ExplorerKeep kept, fresh;
        PlotCapability(plot, {"10.3", "9.7", "10", "10", ".0001"}, kept, d);
        const CapabilityPlotOutcome o = PlotCapability(plot, {"10.3", "9.7", "10", "10", ".047"}, kept, d);
        ASSERT_EQ(o.Refusal + o.PlotRefusal, "") << plot;
        DrawingModel own;
        PlotCapability(plot, {"10.3", "9.7", "10", "10", ".047"}, fresh, own);
        EXPECT_EQ(kept.Range.Ymin, fresh.Range.Ymin) << plot;
        EXPECT_EQ(kept.Range.Ymax, fresh.Range.Ymax) << plot << ": the scale of its own values";
        if (plot == kCapabilityDistribution) {
            EXPECT_NEAR(standing(d, o.Plot.CurveFirst, kept.Range), 8.4864 / 15.3191, 0.001);
        }
    }
}

// Pairs of presses of one plot, the second keeping the first's scale or taking its own. The kept scale is for
// comparison: a curve plainly seen on it is compared there (a deviation of 10 after 3.5 peaks at 19 % of the
// distribution's frame, 35 at 5.5 %), and only a sliver rescales (40 after 3.5 at 4.9 %, .047 after .0001 at
// .1 %). On the plots against the deviation the curve's height is the index at the typed deviation, against
// the first press's scale end (3 for the defaults); on the plot of Cp against the average the Cp line.
TEST(ExplorerCapability, ALaterPressKeepsTheScaleUnlessItsCurveIsASliver) {
    const struct {
        int plot;
        const char *first, *second;
        bool keeps;
    } pairs[] = {
        {kCapabilityDistribution, "3.5", "7", true},
        {kCapabilityDistribution, "3.5", "10", true},
        {kCapabilityDistribution, "3.5", "35", true},
        {kCapabilityDistribution, "3.5", "40", false},
        {kCapabilityDistribution, ".0001", ".047", false},
        {kCapabilityDistribution, "3.5", "2", false},
        {kCpVsStDev, "3.5", "10", true},
        {kCpVsStDev, "3.5", "70", false},
        {kCpkVsStDev, "3.5", "10", true},
        {kCpkVsStDev, "3.5", "80", false},
        {kCpVsAvg, "3.5", "20", true},
        {kCpVsAvg, "3.5", "100", false},
    };
    for (const auto& c : pairs) {
        const std::string row = std::to_string(c.plot) + ": " + c.first + " then " + c.second;
        const CapabilityPlotInput first{"85", "55", "70", "67", c.first},
            second{"85", "55", "70", "67", c.second};
        ExplorerKeep keep, own;
        DrawingModel d;
        ASSERT_EQ(PlotCapability(c.plot, first, keep, d).Refusal, "") << row;
        const CanvasRange firstRange = keep.Range;
        const CapabilityPlotOutcome o = PlotCapability(c.plot, second, keep, d);
        ASSERT_EQ(o.Refusal + o.PlotRefusal, "") << row;
        PlotCapability(c.plot, second, own, d);
        const CanvasRange& expected = c.keeps ? firstRange : own.Range;
        ASSERT_NE(firstRange.Ymax, own.Range.Ymax) << row << ": the pair tells the two apart";
        EXPECT_EQ(keep.Range.Ymax, expected.Ymax) << row;
        EXPECT_EQ(keep.Range.Ymin, expected.Ymin) << row;
    }
}

// ---- Normal distribution and growth plots

TEST(ExplorerNormal, DefaultsKeptRangeAndColours) {
    ExplorerKeep keep;
    keep.ColorIndex = 2;
    DrawingModel d;
    const NormalPlotOutcome o = PlotNormalCurve(" 25", " 5", true, keep, d);
    ASSERT_EQ(o.Refusal, "");
    EXPECT_EQ(o.Plot.Readouts.Xmin, " 0");
    EXPECT_EQ(o.Plot.Readouts.Xmax, " 50");
    EXPECT_EQ(o.Plot.Readouts.XGrid, " 2.5");
    EXPECT_EQ(o.Plot.Readouts.YGrid, " .005");
    EXPECT_EQ(o.AreaText, " Area ND = .9997");
    EXPECT_EQ(keep.ColorIndex, 3);
    const auto f = [](double a, double s) {
        return [a, s](double x) {
            return std::exp(-(x - a) * (x - a) / (2 * s * s)) / (s * std::sqrt(44.0 / 7));
        };
    };
    ExpectCurve(d, o.Plot.CurveFirst, kNormalFrame, keep.Range, f(25, 5), "nd");
    EXPECT_NEAR(NormalDensity(25, 25, 5, kTeachingPi), 0.0798, 5e-5);

    // A second curve lands on the first range, added to the drawing.
    const size_t before = d.Strokes().size();
    const NormalPlotOutcome o2 = PlotNormalCurve("30", "8", false, keep, d);
    EXPECT_GT(o2.Plot.CurveFirst, before);
    EXPECT_EQ(o2.Plot.Readouts.Xmax, " 50");
    ExpectCurve(d, o2.Plot.CurveFirst, kNormalFrame, keep.Range, f(30, 8), "second");
    // 3 .. 14 but the form's grey, then 0: white never comes.
    for (int i = 3; i <= 12; ++i) PlotNormalCurve("25", "5", false, keep, d);
    EXPECT_EQ(keep.ColorIndex, 0);

    // The same distribution a million units up and in millionths: the same picture and area.
    for (auto [a, s] : {std::pair{"1000025", "5"}, std::pair{".000025", ".000005"}}) {
        ExplorerKeep k;
        const NormalPlotOutcome o3 = PlotNormalCurve(a, s, true, k, d);
        EXPECT_EQ(o3.AreaText, " Area ND = .9997") << a;
        ExpectCurve(d, o3.Plot.CurveFirst, kNormalFrame, k.Range, f(std::stod(a), std::stod(s)), a);
    }
    // A standard deviation of 0, or none, has no curve: refused naming its box, nothing drawn or kept.
    const size_t strokes = d.Strokes().size();
    for (const char* sd : {"0", "", "-2"}) {
        ExplorerKeep k0;
        EXPECT_EQ(PlotNormalCurve("25", sd, false, k0, d).Refusal.rfind("St.Dev: ", 0), 0u) << sd;
        EXPECT_EQ(k0.Range.Ymax, 0) << sd;
    }
    EXPECT_EQ(d.Strokes().size(), strokes);
}

TEST(ExplorerNormal, GrowthPlotDrawsAfterInBlueAndBeforeInRed) {
    ExplorerKeep keep;
    DrawingModel d;
    const NormalPlotOutcome o = PlotGrowthCurves(" 25", "4", "20.00", "7.00", keep, d);
    ASSERT_EQ(o.Refusal, "");
    EXPECT_EQ(o.Plot.Readouts.Xmin, "-3");
    EXPECT_EQ(o.Plot.Readouts.Xmax, " 45");
    EXPECT_EQ(o.Plot.Readouts.XGrid, " 2.4");
    EXPECT_EQ(o.Plot.Readouts.YGrid, " .006");  // 1 / 8 / 20, cut to three decimals
    EXPECT_EQ(o.AreaText, " Area ND = .9997");
    const auto f = [](double a, double s) {
        return [a, s](double x) {
            return std::exp(-(x - a) * (x - a) / (2 * s * s)) / (s * std::sqrt(44.0 / 7));
        };
    };
    ExpectCurve(d, o.Plot.CurveFirst, kGrowthFrame, keep.Range, f(25, 4), "after");
    ExpectCurve(d, o.Plot.CurveFirst + 3001, kGrowthFrame, keep.Range, f(20, 7), "before");
    EXPECT_EQ(d.Strokes()[o.Plot.CurveFirst + 5].Color, QBColor(9));
    EXPECT_EQ(d.Strokes()[o.Plot.CurveFirst + 3006].Color, QBColor(12));

    const size_t strokes = d.Strokes().size();
    EXPECT_NE(PlotGrowthCurves("25", "4", "20", "0", keep, d).Refusal, "");
    EXPECT_EQ(d.Strokes().size(), strokes) << "nothing drawn for a flat distribution before";
}

// ---- Loss function manipulation

TEST(ExplorerLossManipulation, CalculatorsWithTheDefaults) {
    // In double: 400 x 3 / 5000 is .24. The savings are those of the two losses cut to thousandths: the loss
    // after .3 x 10^(-5.65 / 10) = .0817 is .081, and (.3 - .081) x 20000 = 4380.
    EXPECT_EQ(LossFromProduction("5000", "3.0", "400").Text, " .24");
    EXPECT_EQ(LossAtPerformance("5.0", "0.02", "6.0", "5.01").Text, " 1.5");
    EXPECT_EQ(SavingsFromSN("0.30", "20000", "11.12", "16.77").Text, " 4380");
    // A loss after that the cut would take to 0 (3.891E-08 at 80 dB) still counts.
    EXPECT_EQ(SavingsFromSN("0.30", "20000", "11.12", "80").Text, " 5999.999");
    EXPECT_EQ(SNFromDeviation("60000", "12", "11.90", "0.25").Text, " 11.39");
    EXPECT_EQ(LossFromSN("0.70", "1.50", "11.80").Text, " .202");

    const CalculatorResult capped = LossFromProduction("1000", "3", "5000");
    EXPECT_TRUE(capped.Capped);
    EXPECT_EQ(capped.Text, " 3");
    EXPECT_TRUE(LossAtPerformance("5", "0.02", "6", "6").Capped);
    // More rejected parts than 16 bits hold still count.
    EXPECT_EQ(LossFromProduction("100000", "3", "40000").Text, " 1.2");
    // n = 1: the S/N from the offset of the average alone.
    EXPECT_EQ(SNFromDeviation("1", "12", "11", "5").Text, " 0");

    // No volume, tolerance or sample; an MSD of 0; an empty box; a loss or savings that would show as 0, lose
    // their digits or be beyond any number (1E-318 a part, savings of 9E+599, a loss of 1E+501).
    for (const CalculatorResult& r :
         {LossFromProduction("0", "3", "400"), LossAtPerformance("5", "0", "6", "5.01"),
          SNFromDeviation("0", "12", "11.9", ".25"), SNFromDeviation("10", "12", "12", "0"),
          LossFromSN("", "1.5", "11.8"), LossFromProduction("1e308", "1e-10", "1"),
          SavingsFromSN("1e300", "1e300", "0", "10"), LossFromSN("1e-100", "1e300", "-10")}) {
        EXPECT_NE(r.Refusal, "");
        EXPECT_EQ(r.Text, "") << r.Refusal;
    }
}

// A loss constant K = cost / tolerance^2 below the doubles would show every loss as 0 or with digits lost
// (the loss at a performance with a tolerance of 1E+160 showed 9.99988867182683E-320). Every screen that
// takes K refuses it naming the box to change: the one that takes K the further from 1, a huge tolerance or
// a tiny cost (a tolerance of 2 is not what makes the K of a cost of 2.2250738585072014E-308 too small).
TEST(ExplorerLossManipulation, AKBelowTheDoublesIsRefusedNamingTheBoxToChange) {
    struct Road {
        const char* name;
        std::function<std::string(const std::string& tol, const std::string& cost)> press;
        std::string toleranceBox, costBox;
    };
    const Road roads[] = {
        {"[2]",
         [](const auto& tol, const auto& cost) { return LossAtPerformance("5", tol, cost, "6").Refusal; },
         kToleranceBox2, kCostBox2},
        {"[7]", [](const auto& tol, const auto& cost) { return LossFromSN(tol, cost, "11.8").Refusal; },
         kToleranceBox7, kCostBox7},
        {"Plot Loss",
         [](const auto& tol, const auto& cost) {
             ExplorerKeep keep;
             DrawingModel d;
             return PlotLossFunction({"12", tol, cost, "1500", "13.233", "18.386"}, keep, d).Refusal;
         },
         kPlotToleranceBox, kPlotCostBox},
        {"relations",
         [](const auto& tol, const auto& cost) {
             ExplorerKeep keep;
             DrawingModel d;
             return PlotSdvRelation(kLossVsY, {"70", tol, cost, "20000", "-20.7", "-18.58"}, keep, d).Refusal;
         },
         kPlotToleranceBox, kPlotCostBox},
        {"nominal loss",
         [](const auto& tol, const auto& cost) {
             LossRecord r;
             r.LossTarget = 70, r.LossTolerance = Val(tol), r.LossRejectionCost = Val(cost);
             r.LossUnitsPerMonth = 20000, r.LossCurrentSN = -20.7, r.LossNewSN = -18.58;
             return NominalInputProblem(r);
         },
         TrimStr(kLossToleranceCaption), TrimStr(kLossCostCaption)},
    };
    const struct {
        const char* tol;
        const char* cost;
        bool ofTolerance;
    } cases[] = {{"1e160", "10", true},    {"1e200", "10", true},
                 {"1e308", "10", true},    {"2", "2.2250738585072014e-308", false},
                 {"1e150", "1e-20", true}, {"1e10", "1e-300", false}};
    for (const Road& road : roads)
        for (const auto& c : cases) {
            const std::string refusal = road.press(c.tol, c.cost);
            const std::string heading =
                c.ofTolerance ? road.toleranceBox + ": a tolerance of " : road.costBox + ": a cost of ";
            EXPECT_EQ(refusal.rfind(heading, 0), 0u)
                << road.name << ", " << c.tol << " / " << c.cost << ": " << refusal;
        }
    EXPECT_EQ(
        LossAtPerformance("5", "1e160", "10", "6").Refusal,
        "Customer Tolerance: a tolerance of 1e160 is too large for a cost of 10: K = cost / tolerance ^ 2 "
        "would be below the smallest number the program holds, so every loss would show as 0. Enter a "
        "smaller tolerance.");
    ExplorerKeep keep;
    DrawingModel d;
    EXPECT_EQ(
        PlotLossFunction({"12", "2", "2.2250738585072014e-308", "1500", "13", "18"}, keep, d).Refusal,
        "Prod.Cost/unit: a cost of 2.2250738585072014e-308 is too small for a tolerance of 2: K = cost / "
        "tolerance ^ 2 would be below the smallest number the program holds, so every loss would show as "
        "0. Enter a larger cost.");
    // A K at full precision gives its loss, however small; a performance so near the target that the loss
    // falls below the doubles is refused naming the two boxes; on the target the loss is 0.
    EXPECT_EQ(LossAtPerformance("5", "1e150", "10", "6").Text, " 1E-299");
    EXPECT_EQ(
        LossAtPerformance("0", "1", "10", "1e-160").Refusal.rfind("Target (Yo) and Performance (Y): ", 0),
        0u);
    EXPECT_EQ(LossAtPerformance("5", "1e150", "10", "5").Text, " 0");
}

TEST(ExplorerLossManipulation, PlotLossWithTheDefaults) {
    ExplorerKeep keep;
    DrawingModel d;
    const LossPlotOutcome o =
        PlotLossFunction({"12.00", "0.35", "20.00", "1500", "13.233", "18.386"}, keep, d);
    ASSERT_EQ(o.Refusal, "");
    ASSERT_EQ(o.PlotRefusal, "");
    EXPECT_EQ(o.LossBeforeText, " 7.75");
    EXPECT_EQ(o.LossText, " 2.36");
    EXPECT_EQ(o.StDevText, " .12");
    EXPECT_EQ(o.MSDText, " .014501");
    EXPECT_EQ(o.SavingText, " 8085");  // of the losses shown: (7.75 - 2.36) x 1500
    EXPECT_EQ(o.Plot.Readouts.Xmin, " 11.65");
    EXPECT_EQ(o.Plot.Readouts.Xmax, " 12.35");
    EXPECT_EQ(o.Plot.Readouts.XGrid, " .035");  // .7 / 20, not the binary .034999...
    EXPECT_EQ(o.Plot.Readouts.YGrid, " 1.2");
    const CanvasMapping m = DeriveMapping(kLossFrame, keep.Range).Map;
    EXPECT_NEAR(m.X(12), 4000, 1e-6);
    EXPECT_NEAR(m.XOrigin, -119429, 1);
    EXPECT_DOUBLE_EQ(m.YOrigin, 5500);
    ASSERT_NE(LineAt(d, 4000, QBColor(2)), nullptr);
    const double k = 20 / (0.35 * 0.35);
    ExpectCurve(
        d, o.Plot.CurveFirst, kLossFrame, keep.Range, [k](double x) { return k * (x - 12) * (x - 12); },
        "loss");
    EXPECT_DOUBLE_EQ(CurvePoint(d, o.Plot.CurveFirst, 3000).second, 500) << "touches the top edge";

    // Equal S/N ratios: no savings; a worse S/N after, the same savings lost. No tolerance, or no cost: no
    // plot, nothing changed.
    EXPECT_EQ(PlotLossFunction({"12", "0.35", "20", "1500", "18", "18"}, keep, d).SavingText, " 0");
    EXPECT_EQ(PlotLossFunction({"12", "0.35", "20", "1500", "18.386", "13.233"}, keep, d).SavingText,
              "-8085");
    const size_t strokes = d.Strokes().size();
    const int16_t colour = keep.ColorIndex;
    EXPECT_NE(PlotLossFunction({"12", "", "20", "1500", "13", "18"}, keep, d).Refusal, "");
    EXPECT_EQ(PlotLossFunction({"12", "0.35", "0", "1500", "13", "18"}, keep, d)
                  .Refusal.rfind("Prod.Cost/unit: ", 0),
              0u);
    EXPECT_EQ(d.Strokes().size(), strokes);
    EXPECT_EQ(keep.ColorIndex, colour);
}

// A loss level's label hides no point of the curve: it stands between the target and where the curve meets
// its line when there is room (the defaults' loss before), else beyond that point and under the line (the
// defaults' loss now, and both losses near 0).
TEST(ExplorerLossManipulation, TheLossLevelLabelsStandClearOfTheCurve) {
    const LossPlotInput inputs[] = {{"12.00", "0.35", "20.00", "1500", "13.233", "18.386"},
                                    {"12.00", "0.35", "20.00", "1500", "30", "40"}};
    for (const LossPlotInput& in : inputs) {
        ExplorerKeep keep;
        DrawingModel d;
        const LossPlotOutcome o = PlotLossFunction(in, keep, d);
        ASSERT_EQ(o.Refusal + o.PlotRefusal, "");
        for (const char* name : {"lblXaxis", "lblLoss"}) {
            const LabelPlacement* l = Label(o.Plot.Before, name);
            ASSERT_NE(l, nullptr);
            size_t hidden = 0;
            for (size_t i = o.Plot.CurveFirst; i < d.Strokes().size(); ++i) {
                const Stroke& s = d.Strokes()[i];
                if (s.X2 >= l->Left && s.X2 <= l->Left + 1200 && s.Y2 >= l->Top && s.Y2 <= l->Top + 255)
                    ++hidden;
            }
            EXPECT_EQ(hidden, 0u) << name << " at " << l->Left << ", " << l->Top << " (S/N " << in.SNBefore
                                  << ")";
        }
    }
    ExplorerKeep keep;
    DrawingModel d;
    const LossPlotOutcome o = PlotLossFunction(inputs[0], keep, d);
    EXPECT_NEAR(Label(o.Plot.Before, "lblXaxis")->Left, 4100, 1e-6) << "just right of the target line";
}

// The boxes of the loss explorers are read whole: what used to be read by its leading number (an empty box as
// 0, "abc" as 0, "7a0" as 7) is refused naming the box, with no figure.
TEST(ExplorerLossManipulation, ABoxIsReadWholeAndARefusalNamesIt) {
    ExplorerKeep keep;
    DrawingModel d;
    // An empty S/N before gave a loss of 20 and savings of 26460; an empty cost, a range with no height.
    const LossPlotOutcome noSN = PlotLossFunction({"12", "0.35", "20", "1500", "", "18.386"}, keep, d);
    EXPECT_EQ(noSN.Refusal, "S/N (Before): the box is empty. Enter a number.");
    EXPECT_EQ(noSN.LossBeforeText + noSN.LossText + noSN.SavingText, "");
    EXPECT_EQ(PlotLossFunction({"12", "0.35", "", "1500", "13", "18"}, keep, d).Refusal,
              "Prod.Cost/unit: the box is empty. Enter a number.");
    EXPECT_EQ(PlotSdvRelation(kLossVsY, {"7a0", "20", "45", "20000", "-20.7", "-18.58"}, keep, d).Refusal,
              "Target: \"7a0\" is not a number. Enter a number.");
    EXPECT_TRUE(d.Strokes().empty());
    // "abc" after gave savings of -71640; an empty target an S/N of -21.52.
    EXPECT_EQ(SavingsFromSN("0.30", "20000", "11.12", "abc").Refusal,
              "S/N (After): \"abc\" is not a number. Enter a number.");
    EXPECT_EQ(SNFromDeviation("60000", "", "11.90", "0.25").Refusal,
              "Target: the box is empty. Enter a number.");
    EXPECT_EQ(SNFromDeviation("60000", "7a0", "11.90", "0.25").Text, "");
    EXPECT_EQ(LossFromProduction("5000", "3.0", " ").Refusal,
              "# of Parts Rejected: the box is empty. Enter a number.");
    // A spike of 0.0001 is no curve of what was typed.
    for (const char* sd : {"", "0"})
        EXPECT_EQ(
            PlotGrowthCurves("25", "4", "20", sd, keep, d).Refusal.rfind("St.Dev (Before Improvement): ", 0),
            0u);
}

// Figures in double, cut keeping four significant digits: a loss in hundred-millionths is not shown as 0, and
// the two loss explorers show the same loss, MSD and standard deviation of the same boxes.
TEST(ExplorerLossManipulation, SmallLossesKeepTheirDigitsOnBothExplorers) {
    ExplorerKeep keep;
    DrawingModel d;
    const LossPlotInput in{"10", "2", "10", "1000", "20", "80"};
    const LossPlotOutcome o = PlotLossFunction(in, keep, d);
    ASSERT_EQ(o.Refusal, "");
    EXPECT_EQ(o.LossText, " 2.5E-08");
    EXPECT_EQ(o.StDevText, " .0001");
    EXPECT_EQ(o.MSDText, " 1E-08");
    EXPECT_EQ(o.LossBeforeText, " .025");
    EXPECT_EQ(o.SavingText, " 24.999");  // (.025 - .000000025) x 1000
    EXPECT_EQ(PlotLossFunction({"12", "8", "20", "1500", "13.233", "18.386"}, keep, d).LossText, " .004531");
    ExplorerKeep other;
    const SdvRelationsOutcome s = PlotSdvRelation(kLossVsY, in, other, d);
    EXPECT_EQ(s.LossText, o.LossText);
    EXPECT_EQ(s.MSDText, o.MSDText);
    EXPECT_EQ(Val(s.StDevText), Val(o.StDevText));
    // An S/N of 500 dB after: an MSD of 1E-50, no longer held in single precision as 0.
    const SdvRelationsOutcome far =
        PlotSdvRelation(kLossVsY, {"70", "20", "45", "20000", "-20.7", "500"}, other, d);
    EXPECT_EQ(far.MSDText, " 1E-50");
    EXPECT_EQ(far.StDevText, " 1E-25");
    EXPECT_EQ(far.LossText, " 1.125E-51");
}

// ---- The range read-outs of every explorer

// On ranges of millionths, of 1E+20 and beyond, and a few thousandths wide a million from 0, each explorer
// states both ends of its range so that they differ as shown, and a tick spacing that is never 0 when the
// ticks are apart: cut to three decimals, four significant digits where three decimals would lose it.
TEST(ExplorerReadouts, TinyHugeAndShiftedRangesAreStatedAsDrawn) {
    struct Case {
        const char* what;
        std::function<ExplorerPlot(ExplorerKeep&, DrawingModel&)> plot;
        const char *xmin, *xmax, *xgrid, *ygrid;
    };
    const CapabilityPlotInput tight{"100.0003", "99.9997", "100", "100", ".0001"};
    const auto capability = [](int plot, CapabilityPlotInput in) {
        return [plot, in](ExplorerKeep& k, DrawingModel& d) { return PlotCapability(plot, in, k, d).Plot; };
    };
    const auto normal = [](const char* a, const char* s) {
        return [a, s](ExplorerKeep& k, DrawingModel& d) { return PlotNormalCurve(a, s, true, k, d).Plot; };
    };
    const auto loss = [](const char* target, const char* tol) {
        return [target, tol](ExplorerKeep& k, DrawingModel& d) {
            return PlotLossFunction({target, tol, "20", "1500", "13", "18"}, k, d).Plot;
        };
    };
    const Case cases[] = {
        {"capability, distribution", capability(kCapabilityDistribution, tight), " 99.9995333333333",
         " 100.000466666667", " 4.666E-05", " 360"},
        {"capability, Cpk against the average", capability(kCpkVsAvg, tight), " 99.9997", " 100.0003",
         " 3E-05", " .1"},
        {"capability, Cp against the deviation", capability(kCpVsStDev, tight), " 0", " .0008", " 4E-05",
         " .1"},
        {"capability, limits of 1E+20",
         capability(kCapabilityDistribution, {"1e20", "-1e20", "0", "0", "1e19"}), "-1.16666666666667E+20",
         " 1.16666666666667E+20", " 1.166E+19", " 3.6E-21"},
        {"normal, a million", normal("1000000", ".0001"), " 999999.9995", " 1000000.0005", " 5E-05", " 250"},
        // Fifteen digits would show both ends as 99999.
        {"normal, a spread of ulps", normal("99999", "1e-11"), " 99998.99999999996", " 99999.00000000004",
         " 4.365E-12", " 2500000000"},
        {"normal, 1E+300", normal("1e300", "1e299"), " 5E+299", " 1.5E+300", " 5E+298", " 2.5E-301"},
        {"growth, 1E-300",
         [](ExplorerKeep& k, DrawingModel& d) {
             return PlotGrowthCurves("0", "1e-300", "0", "2e-300", k, d).Plot;
         },
         "-7E-300", " 5E-300", " 6E-301", " 2.5E+298"},
        {"loss, a million", loss("1000000", ".0005"), " 999999.9995", " 1000000.0005", " 5E-05", " 1.2"},
        {"loss, a tolerance of ulps", loss("99999", "1e-11"), " 99998.99999999999", " 99999.00000000001",
         " 1.455E-12", " 1.2"},
        {"relations, loss against Y of a million",
         [](ExplorerKeep& k, DrawingModel& d) {
             return PlotSdvRelation(kLossVsY, {"1000000", ".0005", "20", "1500", "13", "18"}, k, d).Plot;
         },
         " 999999.9995", " 1000000.0005", " 5E-05", " 1"},
    };
    for (const Case& c : cases) {
        ExplorerKeep keep;
        DrawingModel d;
        const CanvasReadouts r = c.plot(keep, d).Readouts;
        EXPECT_EQ(r.Xmin, c.xmin) << c.what;
        EXPECT_EQ(r.Xmax, c.xmax) << c.what;
        EXPECT_EQ(r.XGrid, c.xgrid) << c.what;
        EXPECT_EQ(r.YGrid, c.ygrid) << c.what;
        // The tick spacing is the range's twentieth to the figures it shows.
        const CanvasRange& k = keep.Range;
        EXPECT_NEAR(Val(r.XGrid), (k.Xmax - k.Xmin) / 20, 1e-3 * (k.Xmax - k.Xmin) / 20) << c.what;
        EXPECT_NEAR(Val(r.YGrid), (k.Ymax - k.Ymin) / 20, 1e-3 * (k.Ymax - k.Ymin) / 20) << c.what;
    }
}

}  // namespace
}  // namespace kv
