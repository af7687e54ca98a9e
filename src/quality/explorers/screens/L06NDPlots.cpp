#include "quality/explorers/screens/L06NDPlots.h"

#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"

namespace kv {

namespace {

const char* kFormula =
    "Y  = [1 / ( StDev x SqrRoot(2 x Pai))]  x  Exp. [  -  ((X - Xavg) ^ 2)/(2 x StDev ^ 2) ) ]";

const char* kExplanation =
    "NORMAL DISTRIBUTION PLOTS\n"
    "=========================\n"
    "This option draws normal distribution curves for different averages and\n"
    "standard deviations, the two parameters that set a normal distribution.\n"
    "The growth plots (ND - Growth Plots) show an improvement as a change of\n"
    "the distribution: the curve before and the curve after it.\n"
    "\n"
    "The formula:\n"
    "\tY = [1 / (StDev x SqrRoot(2 x Pai))] x Exp[-((X - Xavg)^2) / (2 x StDev^2)]\n"
    "where\n"
    "\tY     = frequency of occurrence\n"
    "\tStDev = standard deviation\n"
    "\tPai   = 22 / 7\n"
    "\tXavg  = average\n"
    "\tX     = data value\n"
    "\n"
    "The area under a properly scaled curve is 1. The screen sums the areas of\n"
    "the narrow columns under the drawn curve; within the plotted range the sum\n"
    "comes close to 1.\n"
    "\n"
    "Several curves can be drawn on the same screen: each is fitted into the\n"
    "range set by the first one. Refresh clears the screen.\n"
    "\n"
    "Reference: Kestrava-4 seminar notes on quality engineering.\n"
    "The boxes start with default values; change them as you wish.";

QLineEdit* FormulaLine(QLineEdit* box) {
    box->setReadOnly(true);
    box->setStyleSheet("QLineEdit { background: rgb(192, 192, 192); }");
    ShowsFromFirstDigit(box);
    return box;
}

}  // namespace

// ---------------------------------------------------------------- one curve after another

void L06NDPlots::CreateControls() {
    SetUpForm(
        " Normal Distribution Plot (Gaussian Formula)" + std::string(63, ' ') + "Kestrava-4  (L06NDPlots)",
        13005, 8760);
    lblTitle = NewLabel(this, "lblTitle", kPlotFunctionsTitle, 360, 360, 2775, 375);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblAvg = AddMark("lblAvg", "Avg.", 495);
    lblTarget = AddMark("lblTarget", "Target", 975);
    Text9 = FormulaLine(AddInput("Text9", kFormula, 3240, 360, 6840));
    txtNormalD1 = AddExplanation("txtNormalD1", kExplanation, 240, 720, 7215, 7845);
    Label1 = NewLabel(this, "Label1", "Click on Plot ND or ND - Growth Plots", 10560, 2880, 2175, 735);
    Label1->setWordWrap(true);

    Command1 = AddReturn(11160, 120, 1575);
    cmdClear = AddButton("cmdClear", "Refresh", 11160, 360, 1575);
    cmdNormal = AddButton("cmdNormal", "Plot ND", 11160, 600, 1575);
    Command6 = AddButton("Command6", "ND - Growth Plots", 11160, 840, 1575);
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdNormal, &QPushButton::clicked, this, [this] { cmdNormal_Click(); });
    connect(Command6, &QPushButton::clicked, this, [] { Forms::Get<L06NDGrowthPlots>().Show(vbModal); });

    AddCaption("", "Xmin = ", 9000, 6960, 900);
    Text1 = AddReadout("Text1", 9000, 6960, 1300);
    AddCaption("", "Xmax = ", 9000, 7200, 900);
    Text2 = AddReadout("Text2", 9000, 7200, 1300);
    AddCaption("", "X-Grid  = ", 11500, 6960, 1000);
    Text5 = AddReadout("Text5", 11500, 6960, 1350);
    AddCaption("", "Y-Grid = ", 11500, 7200, 1000);
    Text6 = AddReadout("Text6", 11500, 7200, 1350);
    SetPlotTexts(lblTitle, {Text1, Text2, Text5, Text6});
    AddCaption("Label4", "Avg. = ", 9000, 7560, 900);
    txtUserInput1 = AddInput("txtUserInput1", " 25", 9000, 7560, 1095);
    AddCaption("Label5", "St.Dev = ", 9000, 7860, 900);
    txtUserInput2 = AddInput("txtUserInput2", " 5", 9000, 7860, 1095);
    txtSumArea = AddReadout("txtSumArea", 10560, 7560, 2175);
    txtSumArea->setText("Online Text Input");
    Filter(txtUserInput1, 0, true);
    Filter(txtUserInput2, 0, true);
}

void L06NDPlots::Form_Load() {
    Center();
    plotStarted_ = false;
    keep_.ColorIndex = 2;
    txtNormalD1->show();
}

void L06NDPlots::cmdNormal_Click() {
    if (Revealing()) return;
    const bool startNew = !plotStarted_;
    const NormalPlotOutcome o =
        PlotNormalCurve(TextOf(txtUserInput1), TextOf(txtUserInput2), startNew, keep_, drawing_);
    if (!o.Refusal.empty()) {
        txtSumArea->setText("");
        Refuse(o.Refusal);
        return;
    }
    plotStarted_ = true;
    Label1->hide();
    txtNormalD1->hide();
    txtSumArea->setText(QString::fromStdString(o.AreaText));
    ShowPlot(o.Plot, kNormalPacing);
}

void L06NDPlots::cmdClear_Click() {
    lblAvg->hide();
    lblTarget->hide();
    plotStarted_ = false;
    txtNormalD1->show();
    txtNormalD1->raise();
    ClearDrawing();
}

// ---------------------------------------------------------------- before and after an improvement

void L06NDGrowthPlots::CreateControls() {
    SetUpForm("Quality Growth Representation" + std::string(64, ' ') + "Kestrava-4 (L06NDGrowthPlots)", 12975,
              8850);
    lblTitle = NewLabel(this, "lblTitle", kPlotFunctionsTitle, 240, 240, 2775, 375);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblAvg = AddMark("lblAvg", "Avg.", 495);
    lblTarget = AddMark("lblTarget", "Target", 975);
    Text9 = FormulaLine(AddInput("Text9", kFormula, 3240, 240, 6840));
    lblStart = NewLabel(this, "lblStart", "Input Avg. and StDev values then, Click on Draw Graphs button.",
                        1080, 3000, 6500, 375);

    Command1 = AddReturn(11520, 120, 1335);
    cmdClear = AddButton("cmdClear", "Refresh", 11520, 360, 1335);
    cmdNormal = AddButton("cmdNormal", "Draw Graphs", 11520, 609, 1335);
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdNormal, &QPushButton::clicked, this, [this] { cmdNormal_Click(); });

    NewLabel(this, "Label9", "Parameters Before Improvement", 240, 7650, 3000, 255);
    AddCaption("Label1", "Avg. = ", 960, 7920, 720);
    txtAvg2 = AddInput("txtAvg2", "20.00", 960, 7920, 1095);
    AddCaption("Label8", "St.Dev = ", 960, 8220, 720);
    txtSigma2 = AddInput("txtSigma2", "7.00", 960, 8220, 1095);
    AddCaption("Label4", "Target/Avg. = ", 8400, 7920, 1300);
    txtUserInput1 = AddInput("txtUserInput1", " 25", 8400, 7920, 1095);
    AddCaption("Label5", "St.Dev = ", 8400, 8220, 1300);
    txtUserInput2 = AddInput("txtUserInput2", "4", 8400, 8220, 1095);
    AddCaption("", "Xmin = ", 8400, 7440, 900);
    Text1 = AddReadout("Text1", 8400, 7440, 1300);
    AddCaption("", "Xmax = ", 8400, 7680, 900);
    Text2 = AddReadout("Text2", 8400, 7680, 1300);
    AddCaption("", "X-Grid  = ", 11400, 7440, 1000);
    Text5 = AddReadout("Text5", 11400, 7440, 1400);
    AddCaption("", "Y-Grid = ", 11400, 7680, 1000);
    Text6 = AddReadout("Text6", 11400, 7680, 1400);
    SetPlotTexts(lblTitle, {Text1, Text2, Text5, Text6});
    txtSumArea = AddReadout("txtSumArea", 10200, 8160, 2600);
    txtSumArea->setText("Online Text Input");
    Filter(txtAvg2, 0, true);
    Filter(txtSigma2, 0, true);
    Filter(txtUserInput2, 0, true);
}

void L06NDGrowthPlots::Form_Load() {
    Center();
    // Each opening takes its range from its first drawing.
    keep_.Range = {};
}

void L06NDGrowthPlots::cmdNormal_Click() {
    if (Revealing()) return;
    const NormalPlotOutcome o = PlotGrowthCurves(TextOf(txtUserInput1), TextOf(txtUserInput2),
                                                 TextOf(txtAvg2), TextOf(txtSigma2), keep_, drawing_);
    if (!o.Refusal.empty()) {
        txtSumArea->setText("");
        Refuse(o.Refusal);
        return;
    }
    lblStart->hide();
    txtSumArea->setText(QString::fromStdString(o.AreaText));
    ShowPlot(o.Plot, kGrowthPacing);
}

void L06NDGrowthPlots::cmdClear_Click() {
    lblStart->hide();
    lblAvg->hide();
    lblTarget->hide();
    ClearDrawing();
}

}  // namespace kv
