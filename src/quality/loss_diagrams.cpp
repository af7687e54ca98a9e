#include "quality/loss_diagrams.h"

#include <cmath>

#include "platform/basic/conversions.h"
#include "quality/all_calculations.h"
#include "quality/loss.h"
#include "quality/number_texts.h"

namespace kv {
namespace {

constexpr int kLossPoints = 400;
constexpr unsigned kDarkGreen = 0x008000;
constexpr unsigned kBlue = 0x0000FF;
constexpr unsigned kRed = 0xFF0000;
constexpr const char* kDiagramFont = "Century Schoolbook";

void SetUpLossChart(ChartModel& m) {
    m.SetKind(ChartKind::XY);
    m.SetNumSets(1);
    m.SetNumPoints(kLossPoints);
    m.FontFamily = kDiagramFont;
    m.YAxisTitle = "$Loss/Unit of Product";
    m.XAxisTitle = "<===  Measured Results (y) ===> ";
    m.SetSetColourRgb(1, kDarkGreen);
    m.SetLegend(1, "Loss");
}

// Str text of a figure cut to `decimals`, with four significant digits where the cut would lose it; a figure
// beyond every range (a loss of an S/N no MSD holds) is none the diagram can give: N/A, never Inf or NaN.
std::string Shown(double v, int decimals) {
    return std::isfinite(v) ? Str(CutKeepingFigures(v, decimals)) : "N/A";
}

}  // namespace

WholeRange WholeNumberRange(double lo, double hi) {
    const double wholeLo = std::nearbyint(lo), wholeHi = std::nearbyint(hi);
    if (wholeHi - wholeLo < 0.75 * (hi - lo)) return {lo, hi};
    return {wholeLo, wholeHi};
}

NominalLossDiagram BuildNominalLossDiagram(const LossRecord& r, const std::string& dateText) {
    NominalLossDiagram d;
    const bool assumed = r.LossRejectionCost <= 0.01 && r.LossCurrentPerUnitGiven > 0;
    const double cost = assumed ? 10 * r.LossCurrentPerUnitGiven : r.LossRejectionCost;
    if (assumed) {
        d.Assumption = "Cost of rejection assumed as 10 x the general case's current loss of $" +
                       CStr(r.LossCurrentPerUnitGiven) + "/Unit";
        d.MaxLoss = "Assumed Cost of Rejection = $" + Shown(cost, 2) + "/Unit";
    } else {
        d.MaxLoss = "Cost of Rejection = $" + Shown(cost, 2);
    }
    // The drawing's own estimate: the record's figures, or those of the assumed cost.
    LossRecord drawn = r;
    drawn.LossRejectionCost = cost;
    if (drawn.LossTolerance > 0) EstimateNominalLoss(drawn);
    d.BeforeLoss = "Before-Experiment Loss = " + Shown(drawn.LossPerUnitBefore, 2);
    d.AfterLoss = "After--Experiment Loss = " + Shown(drawn.LossPerUnitAfter, 2);

    const double m = r.LossTarget, k = drawn.LossConstantK, tolerance = r.LossTolerance;
    const WholeRange range = WholeNumberRange(m - tolerance, m + tolerance);
    const double step = (range.Hi - range.Lo) / kLossPoints;

    ChartModel& c = d.Chart;
    SetUpLossChart(c);
    c.Title = "Loss Function (Nominal Case)";
    c.Subtitle = "(Target = " + Str(m) + ", Tolerance = " + Str(tolerance) + ", Loss K = " + Shown(k, 3) +
                 (assumed ? ", Assumed Rejection Cost = " : ", Rejection Cost = ") + Str(cost) +
                 ",    Kestrava-4,  " + dateText + " )";
    for (int i = 1; i <= kLossPoints; ++i) {
        const double x = range.Lo + (i - 1) * step;
        c.SetXY(1, i, x, k * (x - m) * (x - m));
    }
    c.MarkerLines = {{m - tolerance, PenStyle::Dash, kBlue, "LCL"},
                     {m + tolerance, PenStyle::Dash, kBlue, "UCL"},
                     {m, PenStyle::DashDot, kRed, "Target"}};
    return d;
}

GeneralLossDiagram BuildGeneralLossDiagram(const LossRecord& r, const std::string& dateText) {
    GeneralLossDiagram d;
    LossRecord estimated = r;
    EstimateGeneralLoss(estimated);
    const double k = estimated.LossConstantK;
    const double tolerance = std::sqrt(MSDFromSN(r.LossCurrentSN));
    const double target = 30 * tolerance;
    d.CurrentSN = "S/N at Current performance = " + Str(r.LossCurrentSN);
    d.CurrentLoss = "Loss at Current status = $" + Str(r.LossCurrentPerUnitGiven) + "/Unit";

    ChartModel& c = d.Chart;
    SetUpLossChart(c);
    c.Title = "Loss Function (General Case)";
    c.Subtitle = "(Assumed: Target = " + Shown(target, 2) +
                 ", Calculated: Tolerance = " + Shown(tolerance, 2) + ", Loss Constant, K = " + Shown(k, 5) +
                 ",    Kestrava-4,  " + dateText + " )";
    const double lo = target - tolerance, step = 2 * tolerance / kLossPoints;
    for (int i = 1; i <= kLossPoints; ++i) {
        const double x = lo + (i - 1) * step;
        c.SetXY(1, i, x, k * (x - target) * (x - target));
    }
    c.MarkerLines = {{target - tolerance, PenStyle::Dash, kBlue, "LCL"},
                     {target + tolerance, PenStyle::Dash, kBlue, "UCL"},
                     {target, PenStyle::Dash, kRed, "Target"}};
    return d;
}

}  // namespace kv
