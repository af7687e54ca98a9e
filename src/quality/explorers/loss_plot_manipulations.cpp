#include "quality/explorers/loss_plot_manipulations.h"

#include <cmath>

#include "core/sn_ratio.h"
#include "platform/basic/conversions.h"
#include "quality/all_calculations.h"

namespace kv {

namespace {
float Single(const std::string& text) { return static_cast<float>(ValSaturated(text)); }
// A single cut to n decimals, kept as a single: the cut is of the value as stored.
float CutSingle(float v, int n) { return static_cast<float>(CutDecimals(v, n)); }
const char* kZeroTolerance =
    "The customer tolerance is 0: the loss cannot be computed. Enter a tolerance above 0.";

// A single shows its own seven digits.
CalculatorResult Shown(float v) {
    CalculatorResult r = ResultOf(v);
    if (r.Refusal.empty()) r.Text = StrSingle(v);
    return r;
}
}  // namespace

CalculatorResult LossFromProduction(const std::string& volume, const std::string& cost,
                                    const std::string& rejected) {
    const double vol = ValSaturated(volume);
    const float c = Single(cost);
    // Any count of parts, not only what 16 bits hold.
    const double parts = std::nearbyint(ValSaturated(rejected));
    if (vol == 0) {
        CalculatorResult r;
        r.Refusal =
            "The production volume is 0: the loss per unit cannot be computed. Enter a volume above 0.";
        return r;
    }
    float loss = CutSingle(static_cast<float>(parts * c / vol), 3);
    const bool capped = loss > c;
    if (capped) loss = c;
    CalculatorResult r = Shown(loss);
    r.Capped = capped;
    return r;
}

CalculatorResult LossAtPerformance(const std::string& target, const std::string& tolerance,
                                   const std::string& cost, const std::string& y) {
    const double yo = ValSaturated(target);
    const float tol = Single(tolerance), yv = Single(y), c = Single(cost);
    if (tol == 0) {
        CalculatorResult r;
        r.Refusal = kZeroTolerance;
        return r;
    }
    float loss =
        CutSingle(static_cast<float>(c / (static_cast<double>(tol) * tol) * (yv - yo) * (yv - yo)), 3);
    const bool capped = loss > c;
    if (capped) loss = c;
    CalculatorResult r = Shown(loss);
    r.Capped = capped;
    return r;
}

CalculatorResult SavingsFromSN(const std::string& lossBefore, const std::string& volume,
                               const std::string& snBefore, const std::string& snAfter) {
    float lb = Single(lossBefore);
    const double vol = ValSaturated(volume);
    const float snb = Single(snBefore), sna = Single(snAfter);
    // The loss divided by the MSD before.
    const auto c = static_cast<float>(MSDOfSNRatio(-snb) * lb);
    lb = CutSingle(lb, 3);
    const float la = CutSingle(static_cast<float>(MSDOfSNRatio(sna) * c), 3);
    return ResultOf(std::isfinite(c) ? CutDecimals((static_cast<double>(lb) - la) * vol, 3) : c);
}

CalculatorResult SNFromDeviation(const std::string& count, const std::string& target,
                                 const std::string& average, const std::string& sd) {
    const float t = Single(target);
    const double n = ValSaturated(count), avg = ValSaturated(average), s = ValSaturated(sd);
    CalculatorResult r;
    if (n == 0) {
        r.Refusal = "The number of data is 0: the S/N cannot be computed. Enter a number of data above 0.";
        return r;
    }
    const double msd = (t - avg) * (t - avg) + s * s * (n - 1) / n;
    if (!(msd > 0)) {
        r.Refusal =
            "The MSD of these values is 0 (the average on target and no deviation): the S/N cannot be "
            "computed.";
        return r;
    }
    return Shown(CutSingle(static_cast<float>(SNRatioOfMSD(msd)), 2));
}

CalculatorResult LossFromSN(const std::string& tolerance, const std::string& cost, const std::string& sn) {
    const float tol = Single(tolerance), c = Single(cost), s = Single(sn);
    if (tol == 0) {
        CalculatorResult r;
        r.Refusal = kZeroTolerance;
        return r;
    }
    return Shown(CutSingle(static_cast<float>(MSDOfSNRatio(s) * c / (static_cast<double>(tol) * tol)), 3));
}

LossPlotOutcome PlotLossFunction(const LossPlotInput& in, ExplorerKeep& keep, DrawingModel& d) {
    LossPlotOutcome out;
    const float snAfter = Single(in.SNAfter), snBefore = Single(in.SNBefore);
    const float target = Single(in.Target), tol = Single(in.Tol), unitCost = Single(in.UnitCost);
    const double volume = ValSaturated(in.Volume);
    if (tol == 0) {
        out.Refusal = kZeroTolerance;
        return out;
    }
    out.MSD = MSDOfSNRatio(snAfter);
    out.StDev = CutDecimals(std::sqrt(out.MSD), 3);
    out.MSD = CutDecimals(out.MSD, 6);
    out.LossK = unitCost / (tol * tol);
    out.LossBefore = CutSingle(static_cast<float>(MSDOfSNRatio(snBefore) * out.LossK), 2);
    if (out.LossBefore > unitCost) out.LossBefore = unitCost;
    out.LossCurrent = CutSingle(static_cast<float>(MSDOfSNRatio(snAfter) * out.LossK), 2);
    if (out.LossCurrent > unitCost) out.LossCurrent = unitCost;
    out.Savings = CutSingle(static_cast<float>((out.LossBefore - out.LossCurrent) * volume), 3);
    if (!std::isfinite(out.MSD) || !std::isfinite(out.LossK) || !std::isfinite(out.LossBefore) ||
        !std::isfinite(out.LossCurrent) || !std::isfinite(out.Savings)) {
        out.Refusal = kBeyondComputation;
        return out;
    }
    out.LossBeforeText = StrSingle(out.LossBefore);
    out.LossText = StrSingle(out.LossCurrent);
    out.StDevText = Str(out.StDev);
    out.MSDText = Str(out.MSD);
    out.SavingText = StrSingle(out.Savings);

    const float k = out.LossK;
    out.Fdef = " Relationship:    Loss  = " + StrSingle(k) + " * ( Y - Target ) ^ 2  ";
    CanvasRange r = keep.Range;
    if (r.Ymax == 0) r.Ymax = 1.4 * unitCost, r.Ymin = 0.2 * unitCost;
    if (r.Xmax == 0) r.Xmax = static_cast<double>(target) + tol, r.Xmin = static_cast<double>(target) - tol;
    const CanvasFrame& fr = kLossFrame;
    ExplorerPlot& p = out.Plot;
    const MappingOutcome mo = BeginPlot(fr, r, "Loss Function ", true, YAxisAt::Origin, keep, p, d);
    if (!mo.Ok) {
        out.PlotRefusal = mo.Refusal;
        return out;
    }
    keep.ColorIndex = NextColourIndex(keep.ColorIndex);
    const CanvasMapping& m = mo.Map;
    const double xt = m.X(target), yo = m.YOrigin;
    d.Line(xt, yo, xt, 2.2 * fr.Top, QBColor(2));
    // The two loss levels, read back from their boxes as shown. Light grey: only their labels show them.
    const double yb = m.Y(Val(out.LossBeforeText));
    d.Line(fr.Left, yb, fr.Right, yb, QBColor(kFaintLineColour));
    const double yc = m.Y(Val(out.LossText));
    d.Line(fr.Left, yc, fr.Right, yc, QBColor(kFaintLineColour));
    p.Before = {PlaceLabel("lblXaxis", xt + 1750, yb - 250, "Loss-Before"),
                PlaceLabel("lblLoss", xt + 1750, yc - 270, "Loss-Current"),
                PlaceLabel("lblTarget", xt - 600, yo + 50),
                PlaceLabel("lblLSL", xt - 3800, yo + 50, "LSL                        Y =>"),
                PlaceLabel("lblUSL", xt + 1200, yo + 50, "Y  =>               USL")};
    DrawTicks(d, fr, m, m.XOrigin);
    p.CurveFirst = d.Strokes().size();
    DrawCurve(
        d, fr, r, m, [k, target](double x) { return k * (x - target) * (x - target); },
        QBColor(keep.ColorIndex));
    return out;
}

}  // namespace kv
