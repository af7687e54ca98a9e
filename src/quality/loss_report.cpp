/*
 * Prints the page from top to bottom on the surface it is given: frame and title, then the inputs,
 * the losses before and after, and the savings. The height is set outright once, and from there
 * each step moves down from where the pen stands, so adding or removing a line shifts all that
 * follows it. Font size is shared state too: a heading raises it and puts it back for the lines
 * below.
 */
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

// `gap` is added to the height the last print left, so it is extra space in the surface's units
// and not a position on the page.
void Line(Surface& p, double x, double gap, const std::string& text) {
    p.SetCurrentX(x);
    p.SetCurrentY(p.CurrentY() + gap);
    p.Print(text);
}

// A heading in 16 points with a rule under it, 1.5 inches and the width of `widthText` long.
void Heading(Surface& p, const std::string& text, const std::string& widthText) {
    // The size must stay at 16 until the rule is drawn, because TextWidth measures in the font in
    // force. The height comes from the caller, as only the x position is set here.
    p.SetFontSize(16);
    p.SetCurrentX(kHeadingX);
    p.Print(text);
    const double y = p.CurrentY() + 0.06;
    // The right end is 1.5 + 1.5 = 3.0 plus the measured width. `widthText` is measured and never
    // printed, so it can differ from the heading.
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

    // Each figure as the estimate screen shows it: the inputs as typed, the results cut for display only.
    const NominalEstimateTexts t = NominalTexts(r);
    // The one absolute height in this function; the gaps below all count from it.
    p.SetCurrentY(1.25);
    Heading(p, "PROBLEM DEFINITION", "1234568");
    Line(p, kLineX, 0.2, "Target value of quality characteristic  (m)  =  " + LossInputText(r.LossTarget));
    Line(p, kLineX, 0.1, "Tolerance of quality characteristic  =  " + LossInputText(r.LossTolerance));
    Line(p, kLineX, 0.1,
         "Cost of rejection at production (Per Unit) ($)  =  " + LossInputText(r.LossRejectionCost));
    Line(p, kLineX, 0.1, "Unit of production per month  =  " + LossInputText(r.LossUnitsPerMonth));
    Line(p, kLineX, 0.1, "S/N Ratio of current design/part  =  " + LossInputText(r.LossCurrentSN));
    Line(p, kLineX, 0.1, "S/N Ratio of new design/part  =  " + LossInputText(r.LossNewSN));
    Line(p, kLineX, 0.1, "Constant, K, for Loss Function  =  " + t.K);

    Line(p, kHeadingX, 0.3, "BEFORE EXPERIMENT:  " + t.PctBefore);
    Line(p, kLineX, 0.1, "Loss/Unit of product at current design = " + t.LossBefore);
    Line(p, kHeadingX, 0.3, "AFTER EXPERIMENT:  " + t.PctAfter);
    Line(p, kLineX, 0.1, "Loss/Unit of product at improved design = " + t.LossAfter);

    p.SetCurrentY(p.CurrentY() + 0.4);
    // A one-character width text gives this short heading a shorter rule than the seven characters
    // used for the first one.
    Heading(p, "SAVINGS", "1");
    Line(p, kLineX, 0.1,
         "Monthly Savings is based on " + CStr(r.LossUnitsPerMonth) + " Units/Month at improved condition");
    Line(p, kLineX, 0.1, "Savings per month = " + t.SavingsSum + " = $ " + t.SavingsFigure);
    Line(p, kLineX, 0.2,
         "(Savings in Cents for every Dollar of Loss Before Experiment = " + TrimStr(t.CentsFigure) + " )");
    // Ends the document begun by StartUprightDocument, so whatever belongs on the page has to be
    // printed before it.
    p.EndDoc();
}

}  // namespace kv
