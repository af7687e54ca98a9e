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

}  // namespace

WholeRange WholeNumberRange(double lo, double hi) {
    const double wholeLo = std::nearbyint(lo), wholeHi = std::nearbyint(hi);
    if (wholeHi - wholeLo < 0.75 * (hi - lo)) return {lo, hi};
    return {wholeLo, wholeHi};
}

NominalLossDiagram BuildNominalLossDiagram(LossRecord& r, const std::string& dateText) {
    NominalLossDiagram d;
    if (r.LossRejectionCost <= 0.01F) {
        r.LossRejectionCost = 10 * r.LossCurrentPerUnitGiven;
        d.Assumption =
            "Assumed Target=" + StrSingle(r.LossTarget) + " and Tolerance=" + StrSingle(r.LossTolerance);
        d.MaxLoss = "Assumed Cost of Rejection = $" + Str(CutDecimals(r.LossRejectionCost, 2)) + "/Unit";
    } else {
        d.MaxLoss = "Assumed Cost of Rejection = $" + Str(CutDecimals(r.LossRejectionCost, 2));
    }
    d.BeforeLoss = "Before-Experiment Loss = " + Str(CutDecimals(r.LossPerUnitBefore, 2));
    d.AfterLoss = "After--Experiment Loss = " + Str(CutDecimals(r.LossPerUnitAfter, 2));

    const double m = r.LossTarget, k = r.LossConstantK, tolerance = r.LossTolerance;
    const WholeRange range = WholeNumberRange(m - tolerance, m + tolerance);
    const double step = (range.Hi - range.Lo) / kLossPoints;

    ChartModel& c = d.Chart;
    SetUpLossChart(c);
    c.Title = "Loss Function (Nominal Case)";
    c.Subtitle = "(Target = " + Str(m) + ", Tolerance = " + StrSingle(r.LossTolerance) +
                 ", Loss K = " + Str(CutDecimals(k, 3)) +
                 ", Rejection Cost = " + StrSingle(r.LossRejectionCost) + ",    Kestrava-4,  " + dateText +
                 " )";
    for (int i = 1; i <= kLossPoints; ++i) {
        const double x = range.Lo + (i - 1) * step;
        c.SetXY(1, i, x, k * (x - m) * (x - m));
    }
    c.MarkerLines = {{m - tolerance, PenStyle::Dash, kBlue, "LCL"},
                     {m + tolerance, PenStyle::Dash, kBlue, "UCL"},
                     {m, PenStyle::DashDot, kRed, "Target"}};
    return d;
}

GeneralLossDiagram BuildGeneralLossDiagram(LossRecord& r, const std::string& dateText) {
    GeneralLossDiagram d;
    // Above 40 dB the deviation is below 0.01: it keeps its first figures rather than cutting to 0.
    r.LossTolerance = static_cast<float>(
        CutKeepingFigures(std::pow(10.0, -static_cast<double>(r.LossCurrentSN) / 20.0), 2));
    const double tolerance = r.LossTolerance;
    r.LossConstantK =
        static_cast<float>(std::floor(100.0 * r.LossCurrentPerUnitGiven / (tolerance * tolerance)) / 100.0);
    r.LossTarget = 30 * r.LossTolerance;
    d.CurrentSN = "S/N at Current performance = " + StrSingle(r.LossCurrentSN);
    d.CurrentLoss = "Loss at Current status = $" + Str(CutDecimals(r.LossCurrentPerUnitGiven, 2)) + "/Unit";
    const double m2 = CutKeepingFigures(r.LossTarget, 2);

    ChartModel& c = d.Chart;
    SetUpLossChart(c);
    c.Title = "Loss Function (General Case)";
    c.Subtitle = "(Assumed: Target = " + Str(m2) + ", Calculated: Tolerance = " + StrSingle(r.LossTolerance) +
                 ", Loss Constant, K = " + StrSingle(r.LossConstantK) + ",    Kestrava-4,  " + dateText +
                 " )";
    const double target = r.LossTarget, k = r.LossConstantK;
    const double lo = target - tolerance, step = ((target + tolerance) - lo) / kLossPoints;
    for (int i = 1; i <= kLossPoints; ++i) {
        const double x = lo + (i - 1) * step;
        c.SetXY(1, i, x, k * (x - m2) * (x - m2));
    }
    c.MarkerLines = {{target - tolerance, PenStyle::Dash, kBlue, "LCL"},
                     {target + tolerance, PenStyle::Dash, kBlue, "UCL"},
                     {m2, PenStyle::Dash, kRed, "Target"}};
    return d;
}

}  // namespace kv
