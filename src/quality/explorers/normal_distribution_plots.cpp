/*
 * Turns typed averages and standard deviations into normal density curves in a drawing model. Both
 * plots follow one path: ReadCurve fills a Curve or gives a refusal, RangeFor chooses the limits
 * that are still unset, BeginPlot supplies the mapping, and then the average line, the ticks and
 * the curve are added in that order. The ExplorerKeep passed in carries the range and the colour
 * from one plot to the next, which lets several curves share the axes of the first.
 */
#include "quality/explorers/normal_distribution_plots.h"

#include <cmath>

#include "core/normal_density.h"
#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "quality/all_calculations.h"
#include "quality/number_texts.h"

namespace kv {

namespace {
std::string AreaText(double area) { return " Area ND =" + Str(CutToDecimals(area, 4)); }

// The average and standard deviation of a curve, and the range of a first plot from them: `sdsBelow`
// standard deviations below the average to 5 above.
struct Curve {
    double a = 0, s = 0;
};
// The curve of two boxes, or why there is none naming the box.
std::string ReadCurve(const char* avgBox, const std::string& avgText, const char* sdBox,
                      const std::string& sdText, Curve& c) {
    // The two numbers are written straight into c, so a caller may use c only when the returned
    // text is empty.
    const std::string unread =
        ReadTypedBoxes({{avgBox, avgText, c.a}, {sdBox, sdText, c.s, kTakesAboveZero}});
    if (!unread.empty()) return unread;
    if (!(c.s > 0))
        return std::string(sdBox) + ": a standard deviation of " + TypedInMessage(sdText) +
               " has no distribution to draw. Enter a standard deviation above 0.";
    // A deviation lost beside its average draws no curve either: its points do not differ.
    if (c.a + c.s == c.a)
        return std::string(avgBox) + " and " + sdBox + ": a standard deviation of " + TypedInMessage(sdText) +
               " is too small beside the average " + TypedInMessage(avgText) +
               " to draw a curve. Check the two values.";
    return "";
}
// A 0 in Ymax or Xmax marks a limit still to be chosen; another value is kept. A normal curve
// peaks at about 0.4 / s, so 1 / (2 s) leaves a fifth of the height free: s = 2 peaks near 0.2 on
// an axis up to 0.25. With a = 10 and 5 deviations below, x runs from 0 to 20.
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
    Curve c;
    out.Refusal = ReadCurve(kNormalAvgBox, avgText, kNormalStDevBox, sdText, c);
    if (!out.Refusal.empty()) return out;
    const CanvasFrame& fr = kNormalFrame;
    const MappingOutcome mo = BeginPlot(fr, RangeFor(keep.Range, c, 5), "Normal Distribution", clearFirst,
                                        YAxisAt::Origin, keep, out.Plot, d);
    if (!mo.Ok) {
        out.Refusal = std::string(kNormalAvgBox) + " and " + kNormalStDevBox + ": " + mo.Refusal;
        return out;
    }
    // The colour moves on only once the mapping has succeeded, so a refused plot uses none up.
    keep.ColorIndex = NextColourIndex(keep.ColorIndex, 14);  // white would not show
    const CanvasMapping& m = mo.Map;
    const double xa = m.X(c.a);
    d.Line(xa, m.YOrigin, xa, 3 * fr.Top, QBColor(keep.ColorIndex));
    DrawTicks(d, fr, m, m.XOrigin);
    // The average line and ticks are already in the stroke list, so this count is the index of the
    // curve's first stroke. Anything drawn between here and DrawDensity would be counted as part
    // of the curve.
    out.Plot.CurveFirst = d.Strokes().size();
    out.Area = DrawDensity(d, fr, keep.Range, m, c, QBColor(keep.ColorIndex));
    Finish(out, fr, m, xa);
    return out;
}

NormalPlotOutcome PlotGrowthCurves(const std::string& avgText, const std::string& sdText,
                                   const std::string& avg2Text, const std::string& sd2Text,
                                   ExplorerKeep& keep, DrawingModel& d) {
    NormalPlotOutcome out;
    Curve c, before;
    out.Refusal = ReadCurve(kGrowthAvgBox, avgText, kNormalStDevBox, sdText, c);
    if (out.Refusal.empty())
        out.Refusal = ReadCurve(kGrowthBeforeAvgBox, avg2Text, kGrowthBeforeStDevBox, sd2Text, before);
    if (!out.Refusal.empty()) return out;
    // The range is derived from the curve after the improvement alone; the curve before it is
    // drawn on those same limits.
    const CanvasFrame& fr = kGrowthFrame;
    // The y axis and its ticks stand on the frame's left edge, wherever 0 falls.
    const MappingOutcome mo = BeginPlot(fr, RangeFor(keep.Range, c, 7), "Normal Distribution", true,
                                        YAxisAt::LeftEdge, keep, out.Plot, d);
    if (!mo.Ok) {
        out.Refusal = std::string(kGrowthAvgBox) + " and " + kNormalStDevBox + ": " + mo.Refusal;
        return out;
    }
    const CanvasMapping& m = mo.Map;
    const double xa = m.X(c.a);
    d.Line(xa, m.YOrigin, xa, 3 * fr.Top, QBColor(0));
    DrawTicks(d, fr, m, fr.Left);
    out.Plot.CurveFirst = d.Strokes().size();
    out.Area = DrawDensity(d, fr, keep.Range, m, c, QBColor(9));
    // The area returned here is dropped: the read-out belongs to the curve after the improvement.
    DrawDensity(d, fr, keep.Range, m, before, QBColor(12));
    Finish(out, fr, m, xa);
    return out;
}

}  // namespace kv
