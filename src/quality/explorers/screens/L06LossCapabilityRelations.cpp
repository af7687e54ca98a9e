#include "quality/explorers/screens/L06LossCapabilityRelations.h"

#include <QFont>

#include "platform/qt/controls.h"

namespace kv {

namespace {

const char* kExplanation =
    "OPTION UTILITY\n"
    "==============\n"
    "This option calculates and plots the relationships between the process\n"
    "capabilities (Cp and Cpk) and the parameters of the distribution, such as\n"
    "the standard deviation and the average.\n"
    "\n"
    "CAPABILITY STATISTICS - CALCULATION AND PLOTTING\n"
    "\n"
    "The normal distribution:\n"
    "\tY = 1 / (Sigma x SqrRoot(2 x Pi)) x Exp(-(X - Avg)^2 / (2 x Sigma^2))\n"
    "where\n"
    "\tY     = frequency of occurrence\n"
    "\tX     = data value\n"
    "\tAvg   = average of the population\n"
    "\tSigma = standard deviation\n"
    "\tPi    = 22 / 7\n"
    "\n"
    "Governing relationships:\n"
    "\tCpk = (Avg - LSL) / (3 x Sigma)    when Avg is nearer the LSL\n"
    "\tCpk = (USL - Avg) / (3 x Sigma)    when Avg is nearer the USL\n"
    "\tCp  = (USL - LSL) / (6 x Sigma)\n"
    "\tCpk and Cp are each a constant divided by Sigma.\n"
    "\tCp does not depend on the average; Cpk does.\n"
    "\n"
    "Example:\n"
    "\tTarget = 20, LSL = 8, USL = 32, Avg = 17, Sigma = 2\n"
    "\tCp  = (32 - 8) / (6 x 2) = 2\n"
    "\tCpk = (17 - 8) / (3 x 2) = 1.5\n"
    "\n"
    "Choose a plot under Function Selection, then click Calculate and Plot.\n"
    "\n"
    "Reference: Kestrava-4 seminar notes on quality engineering.\n"
    "\n"
    "The boxes start with default values; change them as you wish.";

QLabel* Bold(QLabel* l, const char* style, bool centred) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(style);
    if (centred) l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

void L06LossCapabilityRelations::CreateControls() {
    SetUpForm(
        "Capability Statistics and Plots" + std::string(46, ' ') + "Kestrava-4 (L06LossCapabilityRelations)",
        12615, 8700);
    lblTitle = NewLabel(this, "lblTitle", kPlotFunctionsTitle, 1920, 480, 4935, 375);
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont serif("Liberation Serif");
    serif.setPointSizeF(15.75);
    lblTitle->setFont(serif);
    lblOrigin = Bold(AddMark("lblOrigin", "", 1095), "color: rgb(0, 128, 0);", false);
    lblYmax = Bold(AddMark("lblYmax", "", 1095), "color: rgb(0, 128, 0);", false);
    lblXmax = Bold(AddMark("lblXmax", "", 1095), "color: rgb(0, 128, 0);", false);
    lblXaxis = Bold(AddMark("lblXaxis", "", 3135), "color: rgb(192, 0, 0);", false);
    lblFunction = AddMark("lblFunction", "", 5535);
    lblFunction->setStyleSheet("color: rgb(0, 0, 192);");
    lblUSL = Bold(AddMark("lblUSL", "USL", 735), "color: black;", true);
    lblLSL = Bold(AddMark("lblLSL", "LSL", 735), "color: black;", true);
    lblTarget = Bold(AddMark("lblTarget", "Target", 975), "color: black;", true);
    lblAvg = AddMark("lblAvg", "Avg.", 495);
    lblAvg->setStyleSheet("color: black; background: white;");
    lblAvg->setAlignment(Qt::AlignCenter);
    txtCapability = AddExplanation("txtCapability", kExplanation, 240, 240, 8415, 8205);

    Command1 = AddReturn(11400, 120, 975);
    // Wider boxes than the classic layout, so that the range's fifteen digits with the sign and the point can
    // be read whole.
    const double right = 10560;
    struct Box {
        QLineEdit** box;
        const char* name;
        const char* caption;
        double top;
    };
    const Box readouts[] = {
        {&txtXmin, "txtXmin", "Xmin = ", 2280},      {&txtXmax, "txtXmax", "Xmax = ", 2520},
        {&txtXgrid, "txtXgrid", "X-Grid  = ", 2760}, {&txtYgrid, "txtYgrid", "Y-Grid = ", 3000},
        {&txtCpk, "txtCpk", "Cpk = ", 3360},         {&txtCp, "txtCp", "Cp = ", 3600},
    };
    for (const Box& b : readouts) {
        QLabel* caption = AddCaption(b.box == &txtCpk ? "Label4" : "", b.caption, right, b.top, 975);
        if (b.box == &txtCpk) Label4 = caption;
        *b.box = AddReadout(b.name, right, b.top, 1860);
    }
    SetPlotTexts(lblTitle, {txtXmin, txtXmax, txtXgrid, txtYgrid});
    const std::pair<Box, const char*> inputs[] = {
        {{&TxtUSL, "TxtUSL", "USL = ", 4320}, "85"},          {{&txtLSL, "txtLSL", "LSL = ", 4680}, "55"},
        {{&txtTarget, "txtTarget", "Target = ", 5040}, "70"}, {{&txtAvg, "txtAvg", "Avg = ", 5400}, "67"},
        {{&txtStDev, "txtStDev", "StDev = ", 5760}, "3.5"},
    };
    for (const auto& [b, text] : inputs) {
        QLabel* caption = AddCaption("", b.caption, right, b.top, 975);
        if (b.top <= 5040) caption->setStyleSheet("background: rgb(255, 255, 192);");
        *b.box = AddInput(b.name, text, right, b.top, 1000);
        // Limits, target and average may lie below zero; a standard deviation may not.
        Filter(*b.box, b.box == &txtStDev ? 0 : -kExplorerInputMax, true);
    }

    farmeOptFunc = new QGroupBox(" Function Selection", this);
    farmeOptFunc->setObjectName("farmeOptFunc");
    PlaceTwips(farmeOptFunc, 10440, 6360, 1935, 2055);
    const char* captions[] = {"Calc. Cp and  Cpk", "Cpk Vs. StDev", "Cpk Vs. Avg.", "Cp Vs. StDev",
                              "Cp Vs. Avg."};
    for (int n = 1; n <= 5; ++n) {
        const std::string name = "Option" + std::to_string(n);
        QRadioButton* o = AddOption(farmeOptFunc, name.c_str(), captions[n - 1], 120, 120 + 240.0 * n, 1695);
        Option[static_cast<size_t>(n)] = o;
        connect(o, &QRadioButton::clicked, this, [this, n] { Option_Click(n); });
    }
    cmdCpk = AddButton("cmdCpk", "Calculate and Plot", 8760, 7320, 1575, 495);
    cmdClear = AddButton("cmdClear", "Refresh", 8760, 7860, 1575, 495);
    connect(cmdCpk, &QPushButton::clicked, this, [this] { cmdCpk_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
}

void L06LossCapabilityRelations::Form_Load() {
    Center();
    // Each opening starts afresh.
    keep_ = {};
    ClearDrawing();
    Option[kCapabilityDistribution]->setChecked(true);
    Option_Click(kCapabilityDistribution);
}

void L06LossCapabilityRelations::Option_Click(int n) {
    plot_ = n;
    ForgetPlot();
    const bool all = n == kCapabilityDistribution;
    for (QLineEdit* b : {TxtUSL, txtLSL, txtTarget}) b->setEnabled(all);
    txtAvg->setEnabled(all || n == kCpkVsStDev || n == kCpVsStDev);
    txtStDev->setEnabled(all || n == kCpkVsAvg || n == kCpVsAvg);
}

void L06LossCapabilityRelations::cmdCpk_Click() {
    if (Revealing()) return;
    const CapabilityPlotInput in{TextOf(TxtUSL), TextOf(txtLSL), TextOf(txtTarget), TextOf(txtAvg),
                                 TextOf(txtStDev)};
    const CapabilityPlotOutcome o = PlotCapability(plot_, in, keep_, drawing_);
    // Figures only of what was read; none beside a box's refusal.
    txtCpk->setText(QString::fromStdString(o.Refusal.empty() ? o.CpkText : " "));
    txtCp->setText(QString::fromStdString(o.Refusal.empty() ? o.CpText : " "));
    // The explanation covers the plot area again.
    if (RefusedPress(o.Refusal, o.PlotRefusal, "Cp and Cpk", txtCapability)) return;
    txtCapability->hide();
    ShowPlot(o.Plot, kCapabilityPacing);
}

void L06LossCapabilityRelations::cmdClear_Click() {
    for (QLabel* l : Marks()) l->hide();
    ClearDrawing();
    txtCapability->show();
    txtCapability->raise();
}

}  // namespace kv
