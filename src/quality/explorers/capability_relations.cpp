#include "quality/explorers/capability_relations.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/normal_density.h"
#include "platform/basic/conversions.h"
#include "quality/all_calculations.h"

namespace kv {

CapabilityPlotOutcome PlotCapability(int plot, const CapabilityPlotInput& in, ExplorerKeep& keep,
                                     DrawingModel& d) {
    CapabilityPlotOutcome out;
    double sd = ValSaturated(in.StDev);
    const double avg = ValSaturated(in.Avg);
    const auto target = static_cast<float>(ValSaturated(in.Target));
    const auto usl = static_cast<float>(ValSaturated(in.USL));
    const auto lsl = static_cast<float>(ValSaturated(in.LSL));
    if (sd < 0) {
        out.PlotRefusal = "The standard deviation cannot be negative. It is " + CStr(sd) + ".";
        return out;
    }
    // No deviation at all is drawn as a very small one; so is one that vanishes beside the limits, as the
    // capability routine takes it.
    if (SigmaNearZero(sd, std::max(std::fabs(usl), std::fabs(lsl)))) sd = kNearZeroSigma;
    out.Cpk = static_cast<float>(CapabilityCpk(avg, usl, lsl, sd).value);
    out.Cp = static_cast<float>(CapabilityCp(usl, lsl, sd).value);
    if (!std::isfinite(out.Cp) || !std::isfinite(out.Cpk)) {
        out.PlotRefusal = "Cp and Cpk cannot be computed from these values. Check the input and plot again.";
        return out;
    }
    out.CpkText = StrSingle(static_cast<float>(CutDecimals(out.Cpk, 3)));
    out.CpText = StrSingle(static_cast<float>(CutDecimals(out.Cp, 3)));
    if (!(usl > lsl)) {
        out.PlotRefusal = "The USL (" + Str(usl) + ") is not above the LSL (" + Str(lsl) +
                          "): the limits leave no range to plot. Enter a USL above the LSL.";
        return out;
    }

    const double cp = out.Cp, cpk = out.Cpk;
    CanvasRange r = keep.Range;
    std::string title;
    std::function<double(double)> f;
    switch (plot) {
        case kCapabilityDistribution:
            title = "Distribution for Cp and Cpk";
            r.Xmin = lsl - static_cast<double>(lsl) / 12;
            r.Xmax = usl + static_cast<double>(lsl) / 12;
            if (r.Ymax == 0) r.Ymax = 1.2 / (2 * sd);
            r.Ymin = -0.2 * r.Ymax;
            f = [sd, avg](double x) { return NormalDensity(x, avg, sd, kTeachingPi); };
            break;
        case kCpkVsStDev:
            title = "Plot of Cpk  Vs. Std. Deviation";
            r.Xmin = 0;
            r.Xmax = 8 * sd;
            // An average beyond a limit has a negative Cpk: the y axis then runs down to it.
            if (r.Ymax == 0 || cpk < r.Ymin) {
                if (cpk >= 0) {
                    r.Ymax = 3.1 * cpk, r.Ymin = 0;
                } else {
                    r.Ymin = Int(3.1 * cpk), r.Ymax = -0.2 * r.Ymin;
                }
            }
            if (r.Ymin == 0) r.Ymax = Int(r.Ymax);
            f = [=](double x) { return CapabilityCpk(avg, usl, lsl, x).value; };
            break;
        case kCpkVsAvg:
            title = "Plot of Cpk Vs. Average";
            // The x range reaches an average beyond a limit, and the y axis its negative Cpk.
            r.Xmin = std::min<double>(lsl, avg);
            r.Xmax = std::max<double>(usl, avg);
            if (r.Ymax == 0 || cpk < r.Ymin) {
                // The tent peaks at Cp midway between the limits: the scale shows its top too.
                if (cpk > 0) {
                    r.Ymax = std::max(2 * cpk, 1.2 * cp), r.Ymin = 0;
                } else {
                    r.Ymax = 2 * cp, r.Ymin = 2 * cpk;
                }
            }
            f = [=](double x) { return CapabilityCpk(x, usl, lsl, sd).value; };
            break;
        case kCpVsStDev:
            title = "Plot of Cp  Vs. Std. Deviation";
            r.Xmin = 0;
            r.Xmax = 8 * sd;
            if (r.Ymax == 0) r.Ymax = 2.1 * cp, r.Ymin = 0;
            r.Ymax = Int(r.Ymax);
            f = [=](double x) { return CapabilityCp(usl, lsl, x).value; };
            break;
        default:
            title = "Plot of Cp Vs. Average";
            r.Xmin = std::min<double>(lsl, avg);
            r.Xmax = std::max<double>(usl, avg);
            // The y scale of this Cp plot comes from Cpk too, or from Cp when Cpk is 0 or below.
            if (r.Ymax == 0) r.Ymax = cpk > 0 ? 2 * cpk : 2 * cp, r.Ymin = 0;
            f = [line = CapabilityCp(usl, lsl, sd).value](double) { return line; };
            break;
    }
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
