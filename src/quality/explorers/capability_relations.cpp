#include "quality/explorers/capability_relations.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/normal_density.h"
#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "quality/all_calculations.h"
#include "quality/number_texts.h"

namespace kv {

namespace {

// The least share of the frame's height a curve drawn on a kept scale stands (from its lowest figure to its
// highest): a twentieth, some 280 twips of the frame's 5600, a bump still plainly seen. The kept scale is
// there for comparison, so it gives way only to a sliver: a deviation of 10 after one of 3.5 peaks at 19 %
// of the first one's frame and is compared on it (up to some 11 times the first deviation on the
// distribution), while one of .047 after .0001 would stand .1 % of it, flat on the axis, and rescales.
constexpr double kVisibleShare = 0.05;

// The distribution reaches this many standard deviations either side of its average before it meets the axis.
constexpr double kCurveReach = 4;

// A y scale's end as its label shows it: whole above 1, two significant figures below, so that a small
// index still has a scale of its own.
double ScaleEnd(double v) {
    if (v >= 1 || !(v > 0)) return Int(v);
    const double cut = CutToSignificant(v, 2);
    return cut > 0 ? cut : v;
}

// The top of the plots against the average: twice Cpk, and above the tent's peak Cp, so that the Cpk tent
// and the Cp line are drawn on one scale.
double AverageAxisTop(double cp, double cpk) { return std::max(2 * cpk, 1.2 * cp); }

}  // namespace

CapabilityPlotOutcome PlotCapability(int plot, const CapabilityPlotInput& in, ExplorerKeep& keep,
                                     DrawingModel& d) {
    CapabilityPlotOutcome out;
    double sd = 0, avg = 0, target = 0, usl = 0, lsl = 0;
    out.Refusal = ReadTypedBoxes({{kCapStDevBox, in.StDev, sd, kTakesAboveZero},
                                  {kCapAvgBox, in.Avg, avg},
                                  {kCapTargetBox, in.Target, target},
                                  {kCapUSLBox, in.USL, usl},
                                  {kCapLSLBox, in.LSL, lsl}});
    if (!out.Refusal.empty()) return out;
    if (!(sd > 0)) {
        out.Refusal = std::string(kCapStDevBox) + ": a standard deviation of " + TypedInMessage(in.StDev) +
                      " has no Cp or Cpk. Enter a standard deviation above 0.";
        return out;
    }
    if (!(usl > lsl)) {
        out.Refusal = std::string(kCapUSLBox) + " and " + kCapLSLBox + ": the USL (" +
                      TypedInMessage(in.USL) + ") is not above the LSL (" + TypedInMessage(in.LSL) +
                      "), so there is no tolerance. Enter a USL above the LSL.";
        return out;
    }
    // A deviation that vanishes beside the limits is rounding noise of a zero, as the capability routine
    // takes it.
    if (SigmaNearZero(sd, std::max(std::fabs(usl), std::fabs(lsl)))) {
        out.Refusal = std::string(kCapStDevBox) + ": a standard deviation of " + TypedInMessage(in.StDev) +
                      " is too small beside the limits to give Cp and Cpk. Enter a larger one.";
        return out;
    }
    const double cp = CapabilityCp(usl, lsl, sd).value;
    const double cpk = CapabilityCpk(avg, usl, lsl, sd).value;
    if (!std::isfinite(cp) || !std::isfinite(cpk)) {
        out.Refusal = std::string(std::isfinite(cp) ? "Avg, " : "") + kCapUSLBox + ", " + kCapLSLBox +
                      " and " + kCapStDevBox +
                      ": Cp and Cpk of these values are beyond any number. Check them.";
        return out;
    }
    out.Cp = cp;
    out.Cpk = cpk;
    out.CpkText = Str(CutIndex(cpk, 3));
    out.CpText = Str(CutIndex(cp, 3));

    // The range that fits this press's curve, and the lowest and highest figure the curve shows (the
    // distribution's peak, the index at the typed deviation, the tent's peak Cp and its ends).
    CanvasRange r;
    double low = 0, high = 0;
    std::string title;
    std::function<double(double)> f;
    switch (plot) {
        case kCapabilityDistribution: {
            title = "Distribution for Cp and Cpk";
            // The curve, both limits and the target, with a margin either side.
            const double lo = std::min({lsl, target, avg - kCurveReach * sd});
            const double hi = std::max({usl, target, avg + kCurveReach * sd});
            const double margin = (hi - lo) / 12;
            r.Xmin = lo - margin;
            r.Xmax = hi + margin;
            r.Ymax = 1.2 / (2 * sd);
            r.Ymin = -0.2 * r.Ymax;
            f = [sd, avg](double x) { return NormalDensity(x, avg, sd, kTeachingPi); };
            high = f(avg);
            break;
        }
        case kCpkVsStDev:
            title = "Plot of Cpk  Vs. Std. Deviation";
            r.Xmin = 0;
            r.Xmax = 8 * sd;
            // An average beyond a limit has a negative Cpk: the y axis then runs down to it. An average on a
            // limit draws along the axis, on the scale Cpk would have at the centre.
            if (cpk > 0) {
                r.Ymax = ScaleEnd(3.1 * cpk), r.Ymin = 0;
            } else if (cpk == 0) {
                r.Ymax = ScaleEnd(3.1 * cp), r.Ymin = 0;
            } else {
                r.Ymin = -ScaleEnd(-3.1 * cpk), r.Ymax = -0.2 * r.Ymin;
            }
            low = std::min(0.0, cpk), high = std::max(0.0, cpk);
            f = [=](double x) { return CapabilityCpk(avg, usl, lsl, x).value; };
            break;
        case kCpkVsAvg: {
            title = "Plot of Cpk Vs. Average";
            // The x range reaches an average or a target beyond a limit, and the y axis the lowest Cpk drawn.
            r.Xmin = std::min({lsl, avg, target});
            r.Xmax = std::max({usl, avg, target});
            low = std::min(
                {0.0, CapabilityCpk(r.Xmin, usl, lsl, sd).value, CapabilityCpk(r.Xmax, usl, lsl, sd).value});
            high = cp;
            r.Ymax = AverageAxisTop(cp, cpk), r.Ymin = 1.2 * low;
            f = [=](double x) { return CapabilityCpk(x, usl, lsl, sd).value; };
            break;
        }
        case kCpVsStDev:
            title = "Plot of Cp  Vs. Std. Deviation";
            r.Xmin = 0;
            r.Xmax = 8 * sd;
            r.Ymax = ScaleEnd(2.1 * cp), r.Ymin = 0;
            high = cp;
            f = [=](double x) { return CapabilityCp(usl, lsl, x).value; };
            break;
        default:
            title = "Plot of Cp Vs. Average";
            r.Xmin = std::min({lsl, avg, target});
            r.Xmax = std::max({usl, avg, target});
            r.Ymax = AverageAxisTop(cp, cpk), r.Ymin = 0;
            high = cp;
            f = [cp](double) { return cp; };
            break;
    }
    // Later presses of a plot keep the y scale of the first, so that a changed input is seen against it,
    // while the curve fits the frame and is plainly visible on it; a curve that would leave it, or lie as a
    // sliver on the axis (a deviation of .047 after one of .0001), takes the scale that fits it.
    const CanvasRange& kept = keep.Range;
    if (kept.Ymax != 0 && kept.Ymin <= low && high <= kept.Ymax &&
        high - low >= kVisibleShare * (kept.Ymax - kept.Ymin))
        r.Ymin = kept.Ymin, r.Ymax = kept.Ymax;
    const CanvasFrame& fr = kCapabilityFrame;
    ExplorerPlot& p = out.Plot;
    const MappingOutcome mo = BeginPlot(fr, r, title, true, YAxisAt::Origin, keep, p, d);
    if (!mo.Ok) {
        out.PlotRefusal = mo.Refusal;
        return out;
    }
    keep.ColorIndex = NextColourIndex(keep.ColorIndex);
    const CanvasMapping& m = mo.Map;
    // The markers stand where the four values fall on the plot's scale, beyond the frame as may be.
    const double xa = m.X(avg), xu = m.X(usl), xl = m.X(lsl), xt = m.X(target), yo = m.YOrigin;
    d.Line(xa, yo, xa, 9 * fr.Top, QBColor(9));
    d.Line(xu, yo, xu, 15 * fr.Top, QBColor(4));
    d.Line(xl, yo, xl, 15 * fr.Top, QBColor(4));
    d.Line(xt, yo, xt, 9 * fr.Top, QBColor(2));

    p.Before = {HideLabel("lblXaxis"), HideLabel("lblFunction")};
    if (plot == kCapabilityDistribution || plot == kCpkVsAvg || plot == kCpVsAvg) {
        p.Before.push_back(HideLabel("lblOrigin"));
        p.Before.push_back(HideLabel("lblYmax"));
        p.Before.push_back(HideLabel("lblXmax"));
    }
    switch (plot) {
        case kCapabilityDistribution:
            p.Before.push_back(PlaceLabel("lblUSL", xu - 400, yo + 50));
            p.Before.push_back(PlaceLabel("lblLSL", xl - 400, yo + 50));
            p.Before.push_back(PlaceLabel("lblAvg", xa - 250, 900));
            p.Before.push_back(PlaceLabel("lblTarget", xt - 400, yo + 50));
            break;
        case kCpkVsStDev:
        case kCpVsStDev: {
            const bool cpkPlot = plot == kCpkVsStDev;
            p.Before.push_back(PlaceLabel("lblFunction", m.X(sd) + 2000, yo - 4000,
                                          cpkPlot ? "Note: Cpk is dependent on the population average."
                                                  : "Note: Cp is independent of the population average."));
            p.Before.push_back(PlaceLabel("lblXaxis", m.X(2 * sd), yo + 100, "Std. Deviation (Xmin - Xmax)"));
            p.After.push_back(
                PlaceLabel("lblYmax", m.XOrigin + 50, 200, Str(r.Ymax) + (cpkPlot ? " Cpk" : " Cp")));
            p.After.push_back(PlaceLabel("lblOrigin", m.XOrigin, yo + 50, "0, 0"));
            p.After.push_back(PlaceLabel("lblXmax", fr.Right - 300, yo + 50, Str(r.Xmax)));
            break;
        }
        case kCpkVsAvg:
            p.Before.push_back(PlaceLabel("lblTarget", xt - 400, yo + 50));
            p.Before.push_back(PlaceLabel("lblXaxis", xa - 2500, yo + 50, "Average (Xmin - Xmax)"));
            p.Before.push_back(
                PlaceLabel("lblFunction", xa + 1100, fr.Top + 2000, "Highest value of Cpk is Cp"));
            p.Before.push_back(PlaceLabel("lblAvg", xa - 250, 900));
            break;
        default:
            p.Before.push_back(PlaceLabel("lblTarget", xt - 400, yo + 50));
            p.Before.push_back(PlaceLabel("lblXaxis", xa - 3000, yo + 50, "Average (Xmin - Xmax)"));
            p.Before.push_back(
                PlaceLabel("lblFunction", xa + 1200, fr.Top + 2500, "Cp is independent of Avergae."));
            p.Before.push_back(PlaceLabel("lblAvg", xa - 250, 900));
            break;
    }
    DrawTicks(d, fr, m, m.XOrigin);
    p.CurveFirst = d.Strokes().size();
    DrawCurve(d, fr, r, m, f, QBColor(keep.ColorIndex));
    return out;
}

}  // namespace kv
