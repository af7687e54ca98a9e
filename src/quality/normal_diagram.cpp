#include "quality/normal_diagram.h"

#include <algorithm>
#include <cmath>

#include "core/normal_density.h"
#include "platform/basic/conversions.h"
#include "quality/all_calculations.h"
#include "quality/loss_diagrams.h"

namespace kv {
namespace {

constexpr unsigned kBlue = 0x0000FF;
constexpr int kMarkedPoint = 280;  // Int(500 * 0.56)

}  // namespace

NormalDiagram BuildNormalDiagram(double average, double stdDev, double target, const std::string& dateText) {
    NormalDiagram d;
    const double m = average;
    double s = stdDev;
    if (!(m > 0) || !std::isfinite(m) || !std::isfinite(s)) {
        d.Refusal = "The normal distribution can only be drawn for an average above 0. The average is " +
                    CStr(m) + ".";
        return d;
    }
    if (s < 0) {
        d.Refusal = "The standard deviation cannot be negative. It is " + CStr(s) + ".";
        return d;
    }
    d.Scale = 100.0 * std::pow(10.0, std::floor(std::log(m) / 2.3));
    d.AverageText = "Average  = " + Str(m);
    d.StdDevText = "Std.Dev. = " + Str(s);
    d.TargetText = "Target    = " + Str(target);
    const std::string given = Str(s);
    // A deviation that counts as none is drawn as 0.00001, its spread and its curve alike; one in millionths
    // of an average in millionths is a real one.
    if (SigmaNearZero(s, m)) {
        d.NearZeroSigma = true;
        s = kNearZeroSigma;
    }
    if (!std::isfinite(m + 4 * s) || !std::isfinite(m - 4 * s) || !std::isfinite(8 * s)) {
        d.Refusal = "The standard deviation " + CStr(s) + " is too large beside the average " + CStr(m) +
                    " for its curve to be drawn.";
        return d;
    }
    const WholeRange range = WholeNumberRange(m - 4 * s, m + 4 * s);
    d.Lo = range.Lo;
    d.Hi = range.Hi;
    d.Step = (d.Hi - d.Lo) / kNormalPoints;
    if (!(d.Hi > d.Lo)) {
        d.Refusal = "The standard deviation " + CStr(s) + " is too small beside the average " + CStr(m) +
                    " for its curve to be drawn.";
        return d;
    }

    ChartModel& c = d.Chart;
    c.SetKind(ChartKind::XY);
    c.Title = "Normal Distribution";
    c.Subtitle = "(Based on Average = " + Str(m) + ", Std.Dev. = " + given + ", and Target = " + Str(target) +
                 ",   Kestrava-4," + dateText + " )";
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
