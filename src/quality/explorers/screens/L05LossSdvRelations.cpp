#include "quality/explorers/screens/L05LossSdvRelations.h"

#include <QFont>

#include "platform/qt/controls.h"

namespace kv {

namespace {

const char* kExplanation =
    "OPTION UTILITY\n"
    "==============\n"
    "This option computes and plots the interrelations among the S/N ratio, the MSD, the quality loss\n"
    "and the standard deviation of a performance.\n"
    "\n"
    " LOSS FUNCTION, S/N, and STANDARD DEVIATION PLOTS\n"
    "\n"
    "Relationships:\n"
    "\tMSD  = StDev^2 + (Avg - Target)^2\n"
    "\t     = StDev^2 when the average is on target (assumed here).\n"
    "\tThis holds when the standard deviation is computed with N rather\n"
    "\tthan N - 1 in its divisor, or when N is large.\n"
    "\tS/N  = -10 x Log10 (MSD)\n"
    "\tLoss = K x (Y - Target)^2   and   Loss = K x MSD\n"
    "\n"
    "The six plots of this screen:\n"
    "\t(1) MSD  = StDev^2\n"
    "\t(2) S/N  = -10 x Log10 (StDev^2)\n"
    "\t(3) S/N  = -10 x Log10 (MSD)\n"
    "\t(4) Loss = K x (Y - Target)^2,  K = Production Cost / Tolerance^2\n"
    "\t(5) Loss = K x 10^(-S/N / 10)\n"
    "\t(6) Loss = K x MSD\n"
    "\n"
    "Choose a plot under Function Selection, then click Calculate and Plot.\n"
    "The current condition is the one after the improvement: the loss, MSD and\n"
    "standard deviation shown are those of the S/N (Current/After); the savings\n"
    "compare it with the S/N (Before) for the monthly production.\n"
    "\n"
    "Reference: Kestrava-4 seminar notes on quality engineering.\n"
    "\n"
    "The boxes start with default values; change them as you wish.";

}  // namespace

namespace {
const char* const kRelationshipCaption = "Functional Relationship";  // before a plot names its own
}  // namespace

void L05LossSdvRelations::CreateControls() {
    SetUpForm("Relationships Among Statistics of Performance Measure" + std::string(32, ' ') +
                  "Kestrava-4 (L05LossSdvRelations)",
              12630, 9045);
    // The plot labels first, so that the explanation lies above them.
    lblTitle = NewLabel(this, "lblTitle", kPlotFunctionsTitle, 1440, 600, 4935, 375);
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont serif("Liberation Serif");
    serif.setPointSizeF(15.75);
    lblTitle->setFont(serif);
    lblTitle->setStyleSheet("color: rgb(0, 0, 255);");
    // Below the plot's frame, so that its white band hides no part of a curve.
    lblFdef = NewLabel(this, "lblFdef", kRelationshipCaption, 600, 6900, 6975, 375);
    lblFdef->setAlignment(Qt::AlignCenter);
    lblFdef->setStyleSheet("color: rgb(0, 0, 192); background: white;");
    lblOrigin = AddMark("lblOrigin", "Origin", 1095);
    lblYmax = AddMark("lblYmax", "Ymax", 1095);
    lblXmax = AddMark("lblXmax", "Xmax", 1095);
    lblUSL = AddMark("lblUSL", "Y =>>                USL", 3015);
    lblLSL = AddMark("lblLSL", "LSL                 Y =>>", 2775);
    lblTarget = AddMark("lblTarget", "Target", 1455);
    for (QLabel* l : {lblOrigin, lblYmax, lblXmax, lblUSL, lblLSL, lblTarget}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    lblYmax->setStyleSheet("color: rgb(0, 128, 0);");
    lblLSL->setStyleSheet("color: rgb(192, 0, 0);");
    for (QLabel* l : {lblUSL, lblLSL, lblTarget}) l->setAlignment(Qt::AlignCenter);
    txtSnStDev = AddExplanation("txtSnStDev", kExplanation, 240, 240, 7935, 8565);

    Command1 = AddReturn(11280, 120, 1095);
    // Wider boxes than the captions' classic layout, so that a double's fifteen digits with its sign and
    // point can be read whole.
    const double right = 10560;
    struct Readout {
        QLineEdit** box;
        const char* name;
        const char* caption;
    };
    const Readout readouts[] = {
        {&txtXmin, "txtXmin", "Xmin = "},
        {&txtXmax, "txtXmax", "Xmax = "},
        {&txtXgrid, "txtXgrid", "X-Grid  = "},
        {&txtYgrid, "txtYgrid", "Y-Grid = "},
        {&txtLoss, "txtLoss", "Loss/unit(Current) $  = "},
        {&txtStDev, "txtStDev", "StDev (Current) = "},
        {&txtMSD, "txtMSD", "MSD (Current) = "},
        {&txtSaving, "txtSaving", "Savings/Month $ = "},
    };
    double top = 1440;
    for (const Readout& r : readouts) {
        QLabel* caption =
            AddCaption(r.name == std::string("txtLoss") ? "Label4" : "", r.caption, right, top, 1935);
        if (r.name == std::string("txtLoss")) Label4 = caption;
        *r.box = AddReadout(r.name, right, top, 1860);
        top += 240;
    }
    struct Input {
        QLineEdit** box;
        const char* name;
        const char* caption;
        const char* text;
    };
    const Input inputs[] = {
        {&TxtTarget, "TxtTarget", "Target = ", "70"},
        {&txtTol, "txtTol", "Customer Tolerance = ", "20"},
        {&txtPucost, "txtPucost", "Prod.Cost/unit = ", "45"},
        {&txtPVol, "txtPVol", "Monthly Production = ", "20000"},
        {&txtSnBefore, "txtSnBefore", "S/N (Before) = ", "-20.7"},
        {&txtSnAfter, "txtSnAfter", "S/N (Current/After) = ", "-18.58"},
    };
    top = 3840;
    for (const Input& in : inputs) {
        AddCaption("", in.caption, right, top, 1935);
        *in.box = AddInput(in.name, in.text, right, top, 1000);
        top += 360;
    }
    SetPlotTexts(lblTitle, {txtXmin, txtXmax, txtXgrid, txtYgrid});
    Filter(TxtTarget, -kExplorerInputMax, true);
    Filter(txtTol, 0, true);
    Filter(txtPucost, 0, true);
    Filter(txtPVol, 0, true);
    Filter(txtSnBefore, -kExplorerInputMax, true);
    Filter(txtSnAfter, -kExplorerInputMax, true);

    farmeOptFunc = new QGroupBox(" Function Selection", this);
    farmeOptFunc->setObjectName("farmeOptFunc");
    PlaceTwips(farmeOptFunc, 10440, 6240, 1935, 2535);
    const char* captions[] = {"MSD Vs. StDev", "S/N Vs. StDev", "S/N Vs. MSD",
                              "Loss Vs. Y",    "Loss Vs. S/N",  "Loss Vs. MSD"};
    for (int n = 1; n <= 6; ++n) {
        const std::string name = "Option" + std::to_string(n);
        Option[static_cast<size_t>(n)] =
            AddOption(farmeOptFunc, name.c_str(), captions[n - 1], 120, 360.0 * n, 1695);
        Option[static_cast<size_t>(n)]->setStyleSheet("color: rgb(192, 0, 0);");
        connect(Option[static_cast<size_t>(n)], &QRadioButton::clicked, this, [this, n] { Option_Click(n); });
    }
    cmdLoss = AddButton("cmdLoss", "Calculate and Plot", 8520, 7320, 1815, 495);
    cmdClear = AddButton("cmdClear", "Refresh", 8520, 7860, 1815, 495);
    connect(cmdLoss, &QPushButton::clicked, this, [this] { cmdLoss_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
}

void L05LossSdvRelations::Form_Load() {
    Center();
    keep_.Range = {};
    lblUSL->show();
    lblLSL->show();
    lblTarget->show();
    txtSnStDev->raise();
    Option[kLossVsY]->setChecked(true);
    Option_Click(kLossVsY);
}

void L05LossSdvRelations::PlotForgotten() {
    lblFdef->setText(kRelationshipCaption);
    captionsPending_ = true;
}

void L05LossSdvRelations::Option_Click(int n) {
    plot_ = n;
    ForgetPlot();
    for (QLineEdit* box : {TxtTarget, txtTol, txtPucost, txtPVol, txtSnBefore, txtSnAfter})
        box->setEnabled(n == kLossVsY ||
                        ((n == kLossVsSn || n == kLossVsMsd) && (box == txtTol || box == txtPucost)));
    // The standard-deviation box stays disabled once this plot was chosen, as it always has.
    if (n == kSnVsStDev) txtStDev->setEnabled(false);
    txtSnStDev->raise();
}

void L05LossSdvRelations::cmdLoss_Click() {
    if (Revealing()) return;
    const SdvRelationsInput in{TextOf(TxtTarget), TextOf(txtTol),      TextOf(txtPucost),
                               TextOf(txtPVol),   TextOf(txtSnBefore), TextOf(txtSnAfter)};
    const SdvRelationsOutcome o = PlotSdvRelation(plot_, in, keep_, drawing_);
    // A refusal has no texts: no figure of an earlier press stays beside it.
    txtLoss->setText(FigureText(o.LossText));
    txtStDev->setText(FigureText(o.StDevText));
    txtMSD->setText(FigureText(o.MSDText));
    txtSaving->setText(FigureText(o.SavingText));
    if (RefusedPress(o.Refusal, o.PlotRefusal, "The loss, MSD and savings")) return;
    txtSnStDev->hide();
    // The axis captions come with the first plot of a choice; the plots after it move them as they are.
    if (captionsPending_) {
        lblUSL->setVisible(plot_ == kLossVsY);
        lblTarget->setVisible(plot_ == kLossVsY);
        lblLSL->show();
        captionsPending_ = false;
    }
    lblFdef->setText(QString::fromStdString(o.Fdef));
    ShowPlot(o.Plot, kSdvPacing);
}

void L05LossSdvRelations::cmdClear_Click() {
    lblUSL->hide();
    lblLSL->hide();
    lblTarget->hide();
    ClearDrawing();
    txtSnStDev->show();
    txtSnStDev->raise();
}

}  // namespace kv
