#include "quality/explorers/normal_distribution_plots.h"

#include <cmath>

#include "core/normal_density.h"
#include "platform/basic/conversions.h"
#include "quality/all_calculations.h"

namespace kv {

namespace {
std::string AreaText(double area) { return " Area ND =" + Str(CutDecimals(area, 4)); }

// The average and standard deviation as read for a curve, a deviation of 0 drawn as 0.0001, and the range of
// a first plot from them: `sdsBelow` standard deviations below the average to 5 above.
struct Curve {
    double a = 0, s = 0;
};
Curve ReadCurve(const std::string& avgText, const std::string& sdText) {
    Curve c{ValSaturated(avgText), ValSaturated(sdText)};
    if (c.s == 0) c.s = 0.0001;
    return c;
}
CanvasRange RangeFor(CanvasRange r, Curve c, double sdsBelow) {
    if (r.Ymax == 0) r.Ymax = 1 / (2 * c.s);
    r.Ymin = 0;
    if (r.Xmax == 0) r.Xmax = c.a + 5 * c.s, r.Xmin = c.a - sdsBelow * c.s;
    return r;
}
double DrawDensity(DrawingModel& d, const CanvasFrame& fr, const CanvasRange& r, const CanvasMapping& m,
                   Curve c, Rgb colour) {
    return DrawCurve(
        d, fr, r, m, [c](double x) { return NormalDensity(x, c.a, c.s, kTeachingPi); }, colour);
}
// The markers at the average (after the curve), and the area read-out.
void Finish(NormalPlotOutcome& out, const CanvasFrame& fr, const CanvasMapping& m, double xa) {
    out.AreaText = AreaText(out.Area);
    out.Plot.After = {PlaceLabel("lblAvg", xa - 250, 9 * fr.Top),
                      PlaceLabel("lblTarget", xa - 400, m.YOrigin + 50)};
}

}  // namespace

NormalPlotOutcome PlotNormalCurve(const std::string& avgText, const std::string& sdText, bool clearFirst,
                                  ExplorerKeep& keep, DrawingModel& d) {
    NormalPlotOutcome out;
    const Curve c = ReadCurve(avgText, sdText);
    const CanvasFrame& fr = kNormalFrame;
    const MappingOutcome mo = BeginPlot(fr, RangeFor(keep.Range, c, 5), "Normal Distribution", clearFirst,
                                        YAxisAt::Origin, keep, out.Plot, d);
    if (!mo.Ok) {
        out.Refusal = mo.Refusal;
        return out;
    }
    keep.ColorIndex = NextColourIndex(keep.ColorIndex, 14);  // white would not show
    const CanvasMapping& m = mo.Map;
    const double xa = m.X(c.a);
    d.Line(xa, m.YOrigin, xa, 3 * fr.Top, QBColor(keep.ColorIndex));
    DrawTicks(d, fr, m, m.XOrigin);
    out.Plot.CurveFirst = d.Strokes().size();
    out.Area = DrawDensity(d, fr, keep.Range, m, c, QBColor(keep.ColorIndex));
    Finish(out, fr, m, xa);
    return out;
}

NormalPlotOutcome PlotGrowthCurves(const std::string& avgText, const std::string& sdText,
                                   const std::string& avg2Text, const std::string& sd2Text,
                                   ExplorerKeep& keep, DrawingModel& d) {
    NormalPlotOutcome out;
    const Curve c = ReadCurve(avgText, sdText);
    // The curve before is drawn from single-precision values.
    const Curve before{static_cast<float>(ValSaturated(avg2Text)), static_cast<float>(ValSaturated(sd2Text))};
    if (before.s == 0) {
        out.Refusal =
            "The standard deviation before improvement is 0: its distribution cannot be drawn. Enter "
            "a standard deviation above 0.";
        return out;
    }
    const CanvasFrame& fr = kGrowthFrame;
    // The y axis and its ticks stand on the frame's left edge, wherever 0 falls.
    const MappingOutcome mo = BeginPlot(fr, RangeFor(keep.Range, c, 7), "Normal Distribution", true,
                                        YAxisAt::LeftEdge, keep, out.Plot, d);
    if (!mo.Ok) {
        out.Refusal = mo.Refusal;
        return out;
    }
    const CanvasMapping& m = mo.Map;
    const double xa = m.X(c.a);
    d.Line(xa, m.YOrigin, xa, 3 * fr.Top, QBColor(0));
    DrawTicks(d, fr, m, fr.Left);
    out.Plot.CurveFirst = d.Strokes().size();
    out.Area = DrawDensity(d, fr, keep.Range, m, c, QBColor(9));
    DrawDensity(d, fr, keep.Range, m, before, QBColor(12));
    Finish(out, fr, m, xa);
    return out;
}

}  // namespace kv
