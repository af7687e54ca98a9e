#include "quality/normal_diagram.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/normal_density.h"
#include "platform/basic/conversions.h"
#include "quality/all_calculations.h"
#include "quality/loss_diagrams.h"

namespace kv {
namespace {

constexpr unsigned kBlue = 0x0000FF;
constexpr int kMarkedPoint = 280;  // Int(500 * 0.56)

// A value as a refusal names it: four significant digits where the general form would print fifteen (a
// subnormal 1E-320).
std::string Shown(double v) { return CutKeepingDigits(v); }

}  // namespace

NormalDiagram BuildNormalDiagram(double average, double stdDev, double target, const std::string& dateText) {
    NormalDiagram d;
    const double m = average, s = stdDev;
    if (!std::isfinite(m) || !std::isfinite(s)) {
        d.Refusal = std::string(std::isfinite(m) ? kNormalStdDevCaption : kNormalAverageCaption) +
                    ": the value is no number, so no curve can be drawn.";
        return d;
    }
    if (!(m > 0)) {
        d.Refusal = std::string(kNormalAverageCaption) +
                    ": the normal distribution can only be drawn for an average above 0. The average is " +
                    Shown(m) + ".";
        return d;
    }
    // A deviation that counts as none has no curve; one in millionths of an average in millionths is a real
    // one.
    if (s < 0 || SigmaNearZero(s, m)) {
        const std::string why = s < 0 ? " is below 0." : " is no spread beside the average " + Shown(m) + ".";
        d.Refusal = std::string(kNormalStdDevCaption) + ": " + Shown(s) + why +
                    " Enter a standard deviation above 0.";
        return d;
    }
    if (!std::isfinite(m + 4 * s) || !std::isfinite(m - 4 * s) || !std::isfinite(8 * s)) {
        d.Refusal = std::string(kNormalStdDevCaption) + ": " + Shown(s) +
                    " is too large beside the average " + Shown(m) + " for its curve to be drawn.";
        return d;
    }
    // The frequencies are drawn multiplied by 100 times the average's power of ten (the divisor 2.3 steps it
    // just below each power). That scale comes from the average alone and must be a number a chart holds.
    const double power = std::floor(std::log(m) / 2.3);
    d.Scale = 100.0 * std::pow(10.0, power);
    constexpr double kChartSmallest = std::numeric_limits<float>::min();
    constexpr double kChartLargest = std::numeric_limits<float>::max();
    const std::string scaleText = "1E" + std::string(power + 2 < 0 ? "" : "+") + CStr(power + 2);
    if (!(d.Scale >= kChartSmallest && d.Scale <= kChartLargest)) {
        const bool small = d.Scale < kChartSmallest;
        d.Refusal = std::string(kNormalAverageCaption) + ": an average of " + Shown(m) + " is too " +
                    (small ? "close to 0" : "large") +
                    " for this diagram, which draws the frequencies multiplied by 100 times the average's "
                    "power of ten: that scale, " +
                    scaleText + ", is " + (small ? "below the smallest" : "beyond the largest") +
                    " number a chart holds. Enter an average between 1.2E-39 and 9E+36.";
        return d;
    }
    // The scale holds; the heights shrink as the spread grows, and the highest one must still be a number a
    // chart shows.
    const double peak = d.Scale / (std::sqrt(2 * kDiagramPi) * s);
    if (!(peak >= kChartSmallest && peak <= kChartLargest)) {
        d.Refusal = std::string(kNormalStdDevCaption) + ": a standard deviation of " + Shown(s) +
                    " spreads the curve so wide that its highest frequency, " + Shown(peak) +
                    " at the scale " + scaleText + " of the average " + Shown(m) + ", is " +
                    (peak > 1 ? "beyond the largest" : "below the smallest") + " number a chart holds.";
        return d;
    }
    d.AverageText = "Average  = " + Str(m);
    d.StdDevText = "Std.Dev. = " + Str(s);
    d.TargetText = "Target    = " + Str(target);
    const WholeRange range = WholeNumberRange(m - 4 * s, m + 4 * s);
    d.Lo = range.Lo;
    d.Hi = range.Hi;
    d.Step = (d.Hi - d.Lo) / kNormalPoints;
    if (!(d.Hi > d.Lo)) {
        d.Refusal = std::string(kNormalStdDevCaption) + ": " + Shown(s) +
                    " is too small beside the average " + Shown(m) + " for its curve to be drawn.";
        return d;
    }

    ChartModel& c = d.Chart;
    c.SetKind(ChartKind::XY);
    c.Title = "Normal Distribution";
    c.Subtitle = "(Based on Average = " + Str(m) + ", Std.Dev. = " + Str(s) +
                 ", and Target = " + Str(target) + ",   Kestrava-4," + dateText + " )";
    c.FontFamily = "Century Schoolbook";
    c.YAxisTitle = "Frequency Distribution";
    c.XAxisTitle = "Measured Results(y)";
    c.SetNumSets(1);
    c.SetNumPoints(kNormalPoints);
    for (int i = 1; i <= kNormalPoints; ++i) {
        const double x = d.Lo + i * d.Step;
        const double y = NormalDensity(x, m, s, kDiagramPi);
        c.SetXY(1, i, x, y * d.Scale);
    }
    d.MarkX = c.X(1, kMarkedPoint);
    d.MarkY = c.Value(1, kMarkedPoint);
    c.SetLegend(1, "Given Avg. & St.Dev.");
    c.SetSetColourRgb(1, ChartColour(2));
    // The curve fills the plot. A target within half the curve's width of it widens the plot to show its
    // line; one farther off (0 for bigger-is-better data near 1000) would squeeze the curve to a spike, so
    // the subtitle alone names it.
    const double width = d.Hi > d.Lo ? d.Hi - d.Lo : 1;
    c.XAxisMin = d.Lo;
    c.XAxisMax = d.Hi;
    if (target >= d.Lo - width / 2 && target <= d.Hi + width / 2) {
        c.XAxisMin = std::min(d.Lo, target);
        c.XAxisMax = std::max(d.Hi, target);
        c.MarkerLines = {{target, PenStyle::Dash, kBlue, "Target"}};
    }
    d.Drawn = true;
    return d;
}

}  // namespace kv
