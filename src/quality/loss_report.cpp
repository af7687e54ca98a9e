#include "quality/loss_report.h"

#include "core/report_frame.h"
#include "platform/basic/conversions.h"
#include "platform/print/surface.h"
#include "quality/loss.h"
#include "quality/number_texts.h"

namespace kv {
namespace {

constexpr double kHeadingX = 1.5;
constexpr double kLineX = 1.8;

// A figure of the record as the report prints it: cut to three decimals in plain form.
std::string Figure(float v) { return PlainTextSingle(Round3(v)); }

void Line(Surface& p, double x, double gap, const std::string& text) {
    p.SetCurrentX(x);
    p.SetCurrentY(p.CurrentY() + gap);
    p.Print(text);
}

// A heading in 16 points with a rule under it, 1.5 inches and the width of `widthText` long.
void Heading(Surface& p, const std::string& text, const std::string& widthText) {
    p.SetFontSize(16);
    p.SetCurrentX(kHeadingX);
    p.Print(text);
    const double y = p.CurrentY() + 0.06;
    p.Line(kHeadingX, y, kHeadingX + 1.5 + p.TextWidth(widthText), y);
    p.SetFontSize(14);
}

}  // namespace

void PrintLossNominal(Surface& p, const LossRecord& r, const std::string& currentFileName,
                      const std::string& userInitials) {
    StartUprightDocument(p);
    PrintPageFrame(p, currentFileName, userInitials);
    PrintReportTitle(p, "Computation of Loss (QC = Nominal)");
    p.SetFontName("Times New Roman");

    p.SetCurrentY(1.25);
    Heading(p, "PROBLEM DEFINITION", "1234568");
    Line(p, kLineX, 0.2, "Target value of quality characteristic  (m)  =  " + Figure(r.LossTarget));
    Line(p, kLineX, 0.1, "Tolerance of quality characteristic  =  " + Figure(r.LossTolerance));
    Line(p, kLineX, 0.1, "Cost of rejection at production (Per Unit) ($)  =  " + Figure(r.LossRejectionCost));
    Line(p, kLineX, 0.1, "Unit of production per month  =  " + Figure(r.LossUnitsPerMonth));
    Line(p, kLineX, 0.1, "S/N Ratio of current design/part  =  " + Figure(r.LossCurrentSN));
    Line(p, kLineX, 0.1, "S/N Ratio of new design/part  =  " + Figure(r.LossNewSN));
    Line(p, kLineX, 0.1, "Constant, K, for Loss Function  =  " + Figure(r.LossConstantK));

    const bool percents = r.LossRejectionCost != 0;
    const std::string before = percents ? TrimmedStrSingle(r.LossPctOutBefore) : kNotCalculated;
    const std::string after = percents ? TrimmedStrSingle(r.LossPctOutAfter) : kNotCalculated;
    Line(p, kHeadingX, 0.3, "BEFORE EXPERIMENT:  " + before + " % OUT OF TOLERANCE");
    Line(p, kLineX, 0.1, "Loss/Unit of product at current design = " + Figure(r.LossPerUnitBefore));
    Line(p, kHeadingX, 0.3, "AFTER EXPERIMENT:  " + after + " % OUT OF TOLERANCE");
    Line(p, kLineX, 0.1, "Loss/Unit of product at improved design = " + Figure(r.LossPerUnitAfter));

    p.SetCurrentY(p.CurrentY() + 0.4);
    Heading(p, "SAVINGS", "1");
    const std::string units = TrimmedStrSingle(r.LossUnitsPerMonth);
    Line(p, kLineX, 0.1, "Monthly Savings is based on " + units + " Units/Month at improved condition");
    Line(p, kLineX, 0.1,
         "Savings per month = ( $" + TrimmedStrSingle(r.LossPerUnitBefore) + " - $" +
             TrimmedStrSingle(r.LossPerUnitAfter) + " )" + " x " + units + " = $ " +
             Figure(r.LossMonthlySavings));
    const std::string cents = r.LossPerUnitBefore != 0 ? Figure(r.LossCentsPerDollar) : kNotCalculated;
    Line(p, kLineX, 0.2, "(Savings in Cents for every Dollar of Loss Before Experiment = " + cents + " )");
    p.EndDoc();
}

}  // namespace kv
