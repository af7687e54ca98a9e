#include "quality/explorers/loss_sdv_relations.h"

#include <cmath>
#include <functional>

#include "core/sn_ratio.h"
#include "platform/basic/conversions.h"
#include "quality/all_calculations.h"
#include "quality/number_texts.h"

namespace kv {

SdvRelationsOutcome PlotSdvRelation(int plot, const SdvRelationsInput& in, ExplorerKeep& keep,
                                    DrawingModel& d) {
    SdvRelationsOutcome out;
    const LossFigures v = LossFiguresOf(in);
    if (!v.Refusal.empty()) {
        out.Refusal = v.Refusal;
        return out;
    }
    const double target = v.Target, tol = v.Tol, cost = v.UnitCost;
    out.K = v.K;
    out.MSD = v.MSD;
    out.StDev = v.StDev;
    out.LossPerUnit = v.LossCurrent;
    out.SavingsPerMonth = v.Savings;
    out.LossText = Str(SingleDigits(out.LossPerUnit));
    out.StDevText = Str(out.StDev);
    out.MSDText = Str(SingleDigits(out.MSD));
    out.SavingText = Str(SingleDigits(out.SavingsPerMonth));

    const std::string ks = Str(CutKeepingFigures(out.K, 3));
    const double K = out.K;
    CanvasRange r = keep.Range;
    std::string title;
    std::function<double(double)> f;
    switch (plot) {
        case kMsdVsStDev:
            title = "MSD Vs. Standard Deviation ";
            out.Fdef = " Relationship:    MSD  =  StDev^2  ";
            if (r.Xmax == 0) r.Xmin = 0, r.Xmax = 20;
            if (r.Ymax == 0) r.Ymin = 0, r.Ymax = 400;
            f = [](double x) { return x * x; };
            break;
        case kSnVsStDev:
            title = "S/N  Vs.  Standard Deviation ";
            out.Fdef = " Relationship:    S/N  =  - 10 * Log (StDev^2)  ";
            if (r.Xmax == 0) r.Xmin = 0, r.Xmax = 10;
            if (r.Ymax == 0) r.Ymin = -20, r.Ymax = 30;
            f = [](double x) { return SNRatioOfMSD(x * x); };
            break;
        case kSnVsMsd:
            title = "S/N Vs. MSD ";
            out.Fdef = " Relationship:    S/N  =  -10 * Log (MSD)  ";
            if (r.Xmax == 0) r.Xmin = 0, r.Xmax = 5;
            if (r.Ymax == 0) r.Ymin = -20, r.Ymax = 20;
            f = [](double x) { return SNRatioOfMSD(x); };
            break;
        case kLossVsY:
            title = "Loss Function ";
            out.Fdef = " Relationship:    Loss = " + ks + " * (Y - Target) ^ 2  ";
            if (r.Xmax == 0) r.Xmin = target - tol, r.Xmax = target + tol;
            if (r.Ymax == 0) r.Ymin = 0, r.Ymax = cost;
            f = [K, target](double x) { return K * (x - target) * (x - target); };
            break;
        case kLossVsSn:
            title = "Loss Vs. S/N Ratio ";
            out.Fdef = " Relationship:      Loss =  " + ks + " * (10 ^ (- SN/10)  ";
            // Its Xmax is 0, so the x range is set again at every plot.
            if (r.Xmax == 0) r.Xmin = -30, r.Xmax = 0;
            if (r.Ymax == 0) r.Ymin = 0, r.Ymax = cost;
            f = [K](double x) { return K * MSDOfSNRatio(x); };
            break;
        default:
            title = "Loss Vs. MSD ";
            out.Fdef = " Relationship:    Loss =  " + ks + " *  MSD ";
            if (r.Xmax == 0) r.Xmin = 0, r.Xmax = 400;
            if (r.Ymax == 0) r.Ymin = 0, r.Ymax = cost;
            f = [K](double x) { return K * x; };
            break;
    }
    const CanvasFrame& fr = kSdvFrame;
    ExplorerPlot& p = out.Plot;
    const MappingOutcome mo = BeginPlot(fr, r, title, true, YAxisAt::Origin, keep, p, d);
    if (!mo.Ok) {
        out.PlotRefusal = mo.Refusal;
        return out;
    }
    keep.ColorIndex = NextColourIndex(keep.ColorIndex);
    const CanvasMapping& m = mo.Map;
    // The target line stands where the target falls on the plot's own scale, unclipped to the frame.
    const double tx = m.X(target);
    if (plot == kMsdVsStDev || plot == kSnVsStDev || plot == kLossVsSn)
        d.Line(tx, m.YOrigin, tx, 9 * fr.Top, QBColor(2));
    else if (plot == kLossVsY)
        d.Line(tx, m.YOrigin, tx, 2 * fr.Top, QBColor(2));

    const double xo = m.XOrigin, yo = m.YOrigin;
    const auto origin = PlaceLabel("lblOrigin", xo - 50, yo + 100, "0, 0");
    switch (plot) {
        case kMsdVsStDev:
        case kSnVsStDev:
        case kSnVsMsd:
            p.Before.push_back(PlaceLabel(
                "lblLSL", xo + 900, yo + 50,
                plot == kSnVsMsd ? "MSD   (Xmin - Xmax) =>" : "StDev  (Xmin - Xmax) =>", LabelShow::Keep));
            p.After.push_back(
                PlaceLabel("lblYmax", xo + 50, 450, Str(r.Ymax) + (plot == kMsdVsStDev ? " MSD" : " S/N")));
            p.After.push_back(origin);
            p.After.push_back(
                PlaceLabel("lblXmax", fr.Right - (plot == kMsdVsStDev ? 300 : 400), yo + 50, Str(r.Xmax)));
            break;
        case kLossVsY:
            p.Before.push_back(HideLabel("lblOrigin"));
            p.Before.push_back(HideLabel("lblXmax"));
            p.Before.push_back(PlaceLabel("lblTarget", tx - 400, yo + 50, LabelShow::Keep));
            p.Before.push_back(
                PlaceLabel("lblLSL", tx - 4200, yo + 50, "LSL          Y =>", LabelShow::Keep));
            p.Before.push_back(
                PlaceLabel("lblUSL", tx + 1200, yo + 50, "Y  =>               USL", LabelShow::Keep));
            p.After.push_back(PlaceLabel("lblYmax", tx - 400, 400, Str(r.Ymax) + " $Loss"));
            break;
        case kLossVsSn:
            p.Before.push_back(
                PlaceLabel("lblLSL", xo - 6000, yo + 50, "S/N (Xmin - Xmax)=>", LabelShow::Keep));
            p.After.push_back(PlaceLabel("lblYmax", xo + 50, 450, Str(r.Ymax) + " Loss"));
            p.After.push_back(origin);
            p.After.push_back(PlaceLabel("lblXmax", fr.Left - 100, yo + 50, Str(r.Xmin)));
            break;
        default:
            p.Before.push_back(
                PlaceLabel("lblLSL", xo + 1000, yo + 50, "MSD (Xmin - Xmax)=>", LabelShow::Keep));
            p.After.push_back(PlaceLabel("lblYmax", xo + 50, 450, Str(r.Ymax) + " Loss"));
            p.After.push_back(origin);
            p.After.push_back(PlaceLabel("lblXmax", fr.Right - 100, yo + 50, Str(r.Xmax)));
            break;
    }
    DrawTicks(d, fr, m, m.XOrigin);
    p.CurveFirst = d.Strokes().size();
    DrawCurve(d, fr, r, m, f, QBColor(keep.ColorIndex));
    return out;
}

}  // namespace kv
