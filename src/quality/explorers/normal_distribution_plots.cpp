#include "quality/explorers/normal_distribution_plots.h"

#include <cmath>

#include "platform/basic/conversions.h"

namespace kv {

namespace {
constexpr double kTeachingPai = 22.0 / 7.0;

std::string AreaText(double area) { return " Area ND =" + Str(CutDecimals(area, 4)); }
}  // namespace

double TeachingNormalDensity(double x, double average, double sd) {
    return 1 / (sd * std::sqrt(2 * kTeachingPai)) * std::exp(-(x - average) * (x - average) / (2 * sd * sd));
}

NormalPlotOutcome PlotNormalCurve(const std::string& avgText, const std::string& sdText, bool clearFirst,
                                  ExplorerKeep& keep, DrawingModel& d) {
    NormalPlotOutcome out;
    double s = ValSaturated(sdText);
    const double a = ValSaturated(avgText);
    if (s == 0) s = 0.0001;
    CanvasRange r = keep.Range;
    if (r.Ymax == 0) r.Ymax = 1 / (2 * s);
    r.Ymin = 0;
    if (r.Xmax == 0) r.Xmax = a + 5 * s, r.Xmin = a - 5 * s;
    const CanvasFrame& fr = kNormalFrame;
    const MappingOutcome mo = DeriveMapping(fr, r);
    if (!mo.Ok) {
        out.Refusal = mo.Refusal;
        return out;
    }
    keep.Range = r;
    ++keep.ColorIndex;
    if (keep.ColorIndex >= 15) keep.ColorIndex = 0;  // white would not show
    const CanvasMapping& m = mo.Map;
    if (clearFirst) d.Clear();
    DrawFrameAndAxes(d, fr, m, m.XOrigin);
    const double xa = m.X(a);
    d.Line(xa, m.YOrigin, xa, 3 * fr.Top, QBColor(keep.ColorIndex));
    DrawTicks(d, fr, m, m.XOrigin);
    out.Plot.CurveFirst = d.Strokes().size();
    out.Area = DrawCurve(
        d, fr, r, m, [a, s](double x) { return TeachingNormalDensity(x, a, s); }, QBColor(keep.ColorIndex));
    out.AreaText = AreaText(out.Area);
    out.Plot.Title = "Normal Distribution";
    out.Plot.Readouts = ReadoutsOf(fr, r, m);
    out.Plot.After = {PlaceLabel("lblAvg", xa - 250, 9 * fr.Top),
                      PlaceLabel("lblTarget", xa - 400, m.YOrigin + 50)};
    return out;
}

NormalPlotOutcome PlotGrowthCurves(const std::string& avgText, const std::string& sdText,
                                   const std::string& avg2Text, const std::string& sd2Text,
                                   ExplorerKeep& keep, DrawingModel& d) {
    NormalPlotOutcome out;
    double s = ValSaturated(sdText);
    const double a = ValSaturated(avgText);
    if (s == 0) s = 0.0001;
    const auto a2 = static_cast<float>(ValSaturated(avg2Text));
    const auto s2 = static_cast<float>(ValSaturated(sd2Text));
    if (s2 == 0) {
        out.Refusal =
            "The standard deviation before improvement is 0: its distribution cannot be drawn. Enter "
            "a standard deviation above 0.";
        return out;
    }
    CanvasRange r = keep.Range;
    if (r.Ymax == 0) r.Ymax = 1 / (2 * s);
    r.Ymin = 0;
    if (r.Xmax == 0) r.Xmax = a + 5 * s, r.Xmin = a - 7 * s;
    const CanvasFrame& fr = kGrowthFrame;
    const MappingOutcome mo = DeriveMapping(fr, r);
    if (!mo.Ok) {
        out.Refusal = mo.Refusal;
        return out;
    }
    keep.Range = r;
    const CanvasMapping& m = mo.Map;
    d.Clear();
    // The y axis and its ticks stand on the frame's left edge, wherever 0 falls.
    DrawFrameAndAxes(d, fr, m, fr.Left);
    const double xa = m.X(a);
    d.Line(xa, m.YOrigin, xa, 3 * fr.Top, QBColor(0));
    DrawTicks(d, fr, m, fr.Left);
    out.Plot.CurveFirst = d.Strokes().size();
    out.Area = DrawCurve(
        d, fr, r, m, [a, s](double x) { return TeachingNormalDensity(x, a, s); }, QBColor(9));
    const double ab = a2, sb = s2;
    DrawCurve(
        d, fr, r, m, [ab, sb](double x) { return TeachingNormalDensity(x, ab, sb); }, QBColor(12));
    out.AreaText = AreaText(out.Area);
    out.Plot.Title = "Normal Distribution";
    out.Plot.Readouts = ReadoutsOf(fr, r, m);
    out.Plot.After = {PlaceLabel("lblAvg", xa - 250, 9 * fr.Top),
                      PlaceLabel("lblTarget", xa - 400, m.YOrigin + 50)};
    return out;
}

}  // namespace kv
