#include "quality/explorers/loss_plot_manipulations.h"

#include <cmath>
#include <tuple>
#include <utility>

#include "core/sn_ratio.h"
#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "quality/all_calculations.h"
#include "quality/loss.h"
#include "quality/number_texts.h"

namespace kv {

namespace {

std::string Named(const std::string& boxes, const std::string& why) { return boxes + ": " + why; }
std::string And(const char* a, const char* b) { return std::string(a) + " and " + b; }

// A calculator's figure cut to `decimals`, keeping four significant digits where the cut would lose it.
CalculatorResult Shown(const std::string& boxes, double v, int decimals = 3) {
    return ResultNaming(boxes, CutKeepingFigures(v, decimals));
}

// A value that must be above 0, and what it fails to give, quoting the text it was typed as.
std::string NotAbove0(const char* box, const char* what, const std::string& typed, const char* gives) {
    return Named(box, std::string("a ") + what + " of " + TypedInMessage(typed) + " gives " + gives +
                          ". Enter a " + what + " above 0.");
}
constexpr const char* kNoK = "no loss constant K = cost / tolerance ^ 2";
constexpr const char* kLossBeyondNumbers =
    "these values give a loss too large to compute. Check the tolerance, the cost and the S/N.";
constexpr const char* kLossBelowNumbers =
    "these values give a loss too small to compute: it would show as 0 or lose its digits. Check the "
    "tolerance, the cost and the S/N.";
constexpr const char* kDeviationBelowNumbers =
    "the performance is so close to the target that its loss is too small to compute: it would show as 0 or "
    "lose its digits. Enter the target itself for no loss.";
std::string Below0(const char* box, const char* what, const std::string& typed) {
    return Named(box, std::string("a ") + what + " of " + TypedInMessage(typed) +
                          " cannot be below 0. Enter 0 or more.");
}

// The refusal of a K below the doubles, which would show every loss as 0, for a calculator that does not show
// K: there one beyond the doubles still gives a loss (of a performance near the target, of a high S/N).
std::string KBelowNumbers(double cost, double tol, const LossConstantBoxes& boxes) {
    return std::isfinite(LossConstant(cost, tol)) ? LossConstantRefusal(cost, tol, boxes) : "";
}

// The MSD of an S/N within the one range, or why not naming the box and quoting the text typed.
std::string MSDOfBox(const char* box, double sn, const std::string& typed, double& msd) {
    const Figure f = MSDOfTypedSN(sn, typed);
    msd = f.value;
    return f.refused ? Named(box, f.message) : "";
}

// The savings of a loss per unit before and after, for a volume: one formula for the plot and the
// calculators.
double SavingsOf(double lossBefore, double lossAfter, double volume) {
    return (lossBefore - lossAfter) * volume;
}

// A loss held at its cost, and whether it was held.
double HeldAtCost(double loss, double cost, bool& capped) {
    capped = loss > cost;
    return capped ? cost : loss;
}

}  // namespace

CalculatorResult LossFromProduction(const std::string& volume, const std::string& cost,
                                    const std::string& rejected) {
    double vol = 0, c = 0, parts = 0;
    const std::string unread = ReadTypedBoxes({{kVolumeBox1, volume, vol, kTakesAboveZero},
                                               {kCostBox1, cost, c, kTakesZeroOrMore},
                                               {kRejectedBox1, rejected, parts, kTakesZeroOrMore}});
    if (!unread.empty()) return RefusedResult(unread);
    if (!(vol > 0))
        return RefusedResult(NotAbove0(kVolumeBox1, "production volume", volume, "no loss per unit"));
    if (c < 0) return RefusedResult(Below0(kCostBox1, "cost", cost));
    if (parts < 0) return RefusedResult(Below0(kRejectedBox1, "count of parts", rejected));
    bool capped = false;
    // Whole parts, of any count.
    const double loss = std::nearbyint(parts) * c / vol;
    const std::string boxes = std::string(kVolumeBox1) + ", " + kCostBox1 + " and " + kRejectedBox1;
    if (std::nearbyint(parts) > 0 && c > 0 && !FullFigure(loss))
        return RefusedResult(
            Named(boxes,
                  "these values give a loss too small to compute: it would show as 0 or lose "
                  "its digits. Check the volume, the cost and the count of parts."));
    CalculatorResult r = Shown(boxes, HeldAtCost(loss, c, capped));
    r.Capped = capped;
    return r;
}

CalculatorResult LossAtPerformance(const std::string& target, const std::string& tolerance,
                                   const std::string& cost, const std::string& y) {
    double yo = 0, tol = 0, c = 0, yv = 0;
    const std::string unread = ReadTypedBoxes({{kTargetBox2, target, yo},
                                               {kToleranceBox2, tolerance, tol, kTakesAboveZero},
                                               {kCostBox2, cost, c, kTakesZeroOrMore},
                                               {kPerformanceBox2, y, yv}});
    if (!unread.empty()) return RefusedResult(unread);
    if (!(tol > 0)) return RefusedResult(NotAbove0(kToleranceBox2, "tolerance", tolerance, kNoK));
    if (c < 0) return RefusedResult(Below0(kCostBox2, "cost", cost));
    const std::string noK = KBelowNumbers(c, tol, {kCostBox2, cost, kToleranceBox2, tolerance});
    if (!noK.empty()) return RefusedResult(noK);
    // The deviation in tolerances, and the cost times it, then times it again: no step falls below the
    // doubles unless the loss does, or goes beyond them unless the loss is above the cost.
    const double share = (yv - yo) / tol;
    const double loss = c > 0 ? c * share * share : 0;
    if (yv != yo && c > 0 && !FullFigure(loss))
        return RefusedResult(Named(And(kTargetBox2, kPerformanceBox2), kDeviationBelowNumbers));
    bool capped = false;
    CalculatorResult r = Shown(std::string(kTargetBox2) + ", " + kToleranceBox2 + " and " + kPerformanceBox2,
                               HeldAtCost(loss, c, capped));
    r.Capped = capped;
    return r;
}

CalculatorResult SavingsFromSN(const std::string& lossBefore, const std::string& volume,
                               const std::string& snBefore, const std::string& snAfter) {
    double lb = 0, vol = 0, snb = 0, sna = 0, msd = 0;
    const std::string unread = ReadTypedBoxes({{kLossBox5, lossBefore, lb, kTakesZeroOrMore},
                                               {kVolumeBox5, volume, vol, kTakesZeroOrMore},
                                               {kSNBeforeBox5, snBefore, snb},
                                               {kSNAfterBox5, snAfter, sna}});
    if (!unread.empty()) return RefusedResult(unread);
    if (lb < 0) return RefusedResult(Below0(kLossBox5, "loss", lossBefore));
    if (vol < 0) return RefusedResult(Below0(kVolumeBox5, "production", volume));
    for (const auto& [box, sn, typed] :
         {std::tuple{kSNBeforeBox5, snb, snBefore}, std::tuple{kSNAfterBox5, sna, snAfter}}) {
        const std::string why = MSDOfBox(box, sn, typed, msd);
        if (!why.empty()) return RefusedResult(why);
    }
    // The loss after is the loss before times the ratio of the two MSDs. The savings are those of the two
    // losses cut to thousandths, as a user of this calculator works them out.
    const double lossAfter = CutKeepingADigit(lb * MSDOfSNRatio(sna - snb), 3);
    const double savings = SavingsOf(CutKeepingADigit(lb, 3), lossAfter, vol);
    const std::string boxes =
        std::string(kLossBox5) + ", " + kVolumeBox5 + ", " + And(kSNBeforeBox5, kSNAfterBox5);
    if (!std::isfinite(savings) || BelowFullPrecision(savings))
        return RefusedResult(Named(boxes, std::string("these values give savings too ") +
                                              (std::isfinite(savings) ? "small" : "large") +
                                              " to compute. Check the loss, the production and the S/N."));
    return Shown(boxes, savings);
}

CalculatorResult SNFromDeviation(const std::string& count, const std::string& target,
                                 const std::string& average, const std::string& sd) {
    double n = 0, t = 0, avg = 0, s = 0;
    const std::string unread = ReadTypedBoxes({{kCountBox6, count, n, kTakesCount},
                                               {kTargetBox6, target, t},
                                               {kAverageBox6, average, avg},
                                               {kStDevBox6, sd, s, kTakesZeroOrMore}});
    if (!unread.empty()) return RefusedResult(unread);
    if (!(n >= 1))
        return RefusedResult(Named(
            kCountBox6, "a sample of " + TypedInMessage(count) + " data has no S/N. Enter 1 or more data."));
    if (s < 0) return RefusedResult(Below0(kStDevBox6, "standard deviation", sd));
    const double msd = (t - avg) * (t - avg) + s * s * (n - 1) / n;
    const std::string boxes = std::string(kTargetBox6) + ", " + kAverageBox6 + " and " + kStDevBox6;
    if (msd == 0)
        return RefusedResult(
            Named(boxes,
                  "the MSD of these values is 0 (the average on target and no deviation): the "
                  "S/N cannot be computed."));
    const Figure sn = SNFromMSD(msd);
    if (sn.refused) return RefusedResult(Named(boxes, sn.message));
    return Shown(boxes, sn.value, 2);
}

CalculatorResult LossFromSN(const std::string& tolerance, const std::string& cost, const std::string& sn) {
    double tol = 0, c = 0, s = 0, msd = 0;
    const std::string unread = ReadTypedBoxes({{kToleranceBox7, tolerance, tol, kTakesAboveZero},
                                               {kCostBox7, cost, c, kTakesZeroOrMore},
                                               {kSNBox7, sn, s}});
    if (!unread.empty()) return RefusedResult(unread);
    if (!(tol > 0)) return RefusedResult(NotAbove0(kToleranceBox7, "tolerance", tolerance, kNoK));
    if (c < 0) return RefusedResult(Below0(kCostBox7, "cost", cost));
    const std::string why = MSDOfBox(kSNBox7, s, sn, msd);
    if (!why.empty()) return RefusedResult(why);
    const std::string noK = KBelowNumbers(c, tol, {kCostBox7, cost, kToleranceBox7, tolerance});
    if (!noK.empty()) return RefusedResult(noK);
    const double loss = msd * c / tol / tol;
    const std::string boxes = std::string(kToleranceBox7) + ", " + kCostBox7 + " and " + kSNBox7;
    if (!std::isfinite(loss)) return RefusedResult(Named(boxes, kLossBeyondNumbers));
    if (c > 0 && !FullFigure(loss)) return RefusedResult(Named(boxes, kLossBelowNumbers));
    return Shown(And(kToleranceBox7, kSNBox7), loss);
}

LossFigures LossFiguresOf(const LossPlotInput& in) {
    LossFigures f;
    f.Refusal = ReadTypedBoxes({{kPlotTargetBox, in.Target, f.Target},
                                {kPlotToleranceBox, in.Tol, f.Tol, kTakesAboveZero},
                                {kPlotCostBox, in.UnitCost, f.UnitCost, kTakesAboveZero},
                                {kPlotVolumeBox, in.Volume, f.Volume, kTakesZeroOrMore},
                                {kPlotSNBeforeBox, in.SNBefore, f.SNBefore},
                                {kPlotSNAfterBox, in.SNAfter, f.SNAfter}});
    if (!f.Refusal.empty()) return f;
    if (!(f.Tol > 0)) {
        f.Refusal = NotAbove0(kPlotToleranceBox, "tolerance", in.Tol, kNoK);
        return f;
    }
    if (!(f.UnitCost > 0)) {
        f.Refusal = NotAbove0(kPlotCostBox, "cost", in.UnitCost, "no loss to plot");
        return f;
    }
    if (f.Volume < 0) {
        f.Refusal = Below0(kPlotVolumeBox, "production", in.Volume);
        return f;
    }
    f.Refusal = MSDOfBox(kPlotSNBeforeBox, f.SNBefore, in.SNBefore, f.MSDBefore);
    if (f.Refusal.empty()) f.Refusal = MSDOfBox(kPlotSNAfterBox, f.SNAfter, in.SNAfter, f.MSD);
    if (!f.Refusal.empty()) return f;
    f.Refusal =
        LossConstantRefusal(f.UnitCost, f.Tol, {kPlotCostBox, in.UnitCost, kPlotToleranceBox, in.Tol});
    if (!f.Refusal.empty()) return f;
    f.K = LossConstant(f.UnitCost, f.Tol);
    f.StDev = std::sqrt(f.MSD);
    f.LossBefore = f.K * f.MSDBefore;
    f.LossCurrent = f.K * f.MSD;
    f.Savings = SavingsOf(f.LossBefore, f.LossCurrent, f.Volume);
    if (!std::isfinite(f.LossBefore) || !std::isfinite(f.LossCurrent) || !std::isfinite(f.Savings)) {
        f.Refusal = std::string(kPlotToleranceBox) + ", " + kPlotCostBox + ", " + kPlotVolumeBox + " and " +
                    kPlotSNBeforeBox +
                    ": the loss or the savings of these values are beyond any number. "
                    "Enter a larger tolerance or a higher S/N.";
    } else if (!FullFigure(f.LossBefore) || !FullFigure(f.LossCurrent) || BelowFullPrecision(f.Savings)) {
        f.Refusal = std::string(kPlotToleranceBox) + ", " + kPlotCostBox + " and " +
                    And(kPlotSNBeforeBox, kPlotSNAfterBox) + ": " + kLossBelowNumbers;
    }
    return f;
}

LossPlotOutcome PlotLossFunction(const LossPlotInput& in, ExplorerKeep& keep, DrawingModel& d) {
    LossPlotOutcome out;
    const LossFigures f = LossFiguresOf(in);
    if (!f.Refusal.empty()) {
        out.Refusal = f.Refusal;
        return out;
    }
    const double target = f.Target, tol = f.Tol, unitCost = f.UnitCost;
    bool capped = false;
    out.MSD = f.MSD;
    out.StDev = f.StDev;
    out.LossK = f.K;
    // The losses as shown, held at the cost, and the savings of the losses shown: 7.75 - 2.36 is what the
    // user reads, and the savings are that difference for the month's volume.
    out.LossBefore = HeldAtCost(CutKeepingFigures(f.LossBefore, 2), unitCost, capped);
    out.LossCurrent = HeldAtCost(CutKeepingFigures(f.LossCurrent, 2), unitCost, capped);
    out.Savings = CutKeepingFigures(SavingsOf(out.LossBefore, out.LossCurrent, f.Volume), 3);
    out.LossBeforeText = Str(out.LossBefore);
    out.LossText = Str(out.LossCurrent);
    out.StDevText = Str(CutKeepingFigures(out.StDev, 3));
    out.MSDText = Str(CutKeepingFigures(out.MSD, 6));
    out.SavingText = Str(out.Savings);

    const double k = out.LossK;
    out.Fdef = " Relationship:    Loss  = " + Str(SingleDigits(k)) + " * ( Y - Target ) ^ 2  ";
    CanvasRange r = keep.Range;
    if (r.Ymax == 0) r.Ymax = 1.4 * unitCost, r.Ymin = 0.2 * unitCost;
    if (r.Xmax == 0) r.Xmax = target + tol, r.Xmin = target - tol;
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
    // A loss level's label stands on its line between the target and the curve, clear of the point where the
    // curve meets the line; where that leaves too little room, beyond that point and under the line (the
    // curve is above it there).
    const auto levelLabel = [&](const char* name, double y, double loss, const char* caption) {
        constexpr double kLabelWidth = 1200, kGap = 100;
        const double meets = m.X(target + (k > 0 ? std::sqrt(std::max(loss, 0.0) / k) : 0));
        if (xt + kGap + kLabelWidth + kGap <= meets) return PlaceLabel(name, xt + kGap, y - 270, caption);
        return PlaceLabel(name, meets + kGap, y + 20, caption);
    };
    p.Before = {levelLabel("lblXaxis", yb, Val(out.LossBeforeText), "Loss-Before"),
                levelLabel("lblLoss", yc, Val(out.LossText), "Loss-Current"),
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
