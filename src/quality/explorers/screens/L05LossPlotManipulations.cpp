/*
 * Runs a screen with two modes that share one area: a panel of seven calculators, and a loss
 * function plot hidden behind it. CreateControls builds the plot's labels and boxes, then the
 * panel, then the mode buttons, and Form_Load opens in calculator mode. A calculator click passes
 * its boxes as text to a calculation function and ShowResult displays the answer, while Plot Loss
 * goes through PlotLossFunction and ShowPlot. keep_ and drawing_ carry the axes and strokes from
 * one plot to the next until a mode is chosen again. The background text has a small read-only
 * form of its own at the end.
 */
#include "quality/explorers/screens/L05LossPlotManipulations.h"

#include <QFont>
#include <algorithm>

#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"
#include "quality/explorers/screens/L05LossPlotManipX1PopStat.h"
#include "quality/explorers/screens/L05LossPlotManipX2Capb.h"

namespace kv {

namespace {

// The panel's two columns of inputs: captions right-aligned before their boxes.
constexpr double kColumnA = 1800, kColumnB = 4800, kBoxWidth = 900;
// A Compute button of 1000 twips ends at 3780, just before the output captions, which start at
// 5300 - 1500 = 3800.
constexpr double kButtonLeft = 2780, kOutputLeft = 5300;

QLineEdit* PanelInput(QWidget* panel, const char* name, const char* caption, const char* text, double column,
                      double top) {
    // The caption ends where it always did, but starts no further left than the panel's edge.
    const double left = std::max(0.0, column - 1950);
    // For column A, 1800 - 1950 is negative, so the caption starts at 0 and is 1770 wide; for
    // column B it starts at 2850 and is 1920 wide. Both end 30 twips before their box.
    QLabel* l = NewLabel(panel, "", caption, left, top, column - 30 - left, 255);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* box = new QLineEdit(text, panel);
    box->setObjectName(name);
    PlaceTwips(box, column, top, kBoxWidth, 255);
    return box;
}

// What an output box shows before its first figure, and after a refusal.
constexpr const char* kNoOutput = " ? ";

// The default width makes the box end at 6300, which leaves room for the unit labels at 6350. A
// wider box suits only a row without a unit label.
QLineEdit* PanelOutput(QWidget* panel, const char* name, const char* caption, double top,
                       double width = 1000) {
    QLabel* l = NewLabel(panel, "", caption, kOutputLeft - 1500, top, 1480, 255);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* box = new QLineEdit(kNoOutput, panel);
    box->setObjectName(name);
    box->setReadOnly(true);
    ShowsFromFirstDigit(box);
    PlaceTwips(box, kOutputLeft, top, width, 255);
    return box;
}

// Headings wrap, so a text of two lines needs the larger height passed in; with the default of 255
// its second line would be cut off.
QLabel* Heading(QWidget* panel, const char* name, const char* text, double top, double height = 255) {
    QLabel* l = NewLabel(panel, name, text, 120, top, 7700, height);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setWordWrap(true);
    l->setStyleSheet("color: rgb(0, 0, 128);");
    return l;
}

// The tabs and line breaks are the layout, since the text goes unchanged into a plain text box.
// The relations stated here also serve to check the calculators' sample values by hand.
const char* kBackground =
    "THE QUALITY LOSS FUNCTION\n"
    "=========================\n"
    "A product whose performance Y departs from its target Yo costs its user, its maker and society a loss,\n"
    "even while it lies within the specification limits. The quality loss function states that loss per\n"
    "unit as a parabola about the target:\n"
    "\n"
    "\tL(Y) = K x (Y - Yo)^2\n"
    "\n"
    "The loss is 0 on target and grows with the square of the deviation. At the customer tolerance, where\n"
    "a part is rejected or repaired, the loss equals the cost of that rejection.\n"
    "\n"
    "TERMS USED ON THIS SCREEN\n"
    "\tL        loss per unit of product, in $\n"
    "\tK        the loss constant: K = (production cost or rejection cost per unit) / (tolerance)^2\n"
    "\tTolerance  the customer tolerance: the deviation from target at which the part is rejected\n"
    "\tProduction cost per unit  what a rejected unit costs\n"
    "\tY        a data value (a performance); Yo or Target the nominal value\n"
    "\tAvg      the average of the data; N the number of data\n"
    "\tLSL, USL the lower and upper specification limits\n"
    "\tStDev    the standard deviation: with the divisor N - 1 for a sample (s), with N for the population\n"
    "\tMSD      the mean squared deviation of the data from the target\n"
    "\tS/N      the signal-to-noise ratio, in decibels\n"
    "\tCpk      the capability index: the distance from the average to a limit in units of 3 StDev\n"
    "\n"
    "RELATIONS\n"
    "\tStDev(N) = StDev(N - 1) x SqrRoot((N - 1) / N)\n"
    "\tMSD  = StDev(N)^2 + (Avg - Target)^2 = StDev(N - 1)^2 x (N - 1) / N + (Avg - Target)^2\n"
    "\tS/N  = -10 x Log10(MSD)           and back:   MSD = 10^(-S/N / 10)\n"
    "\tCpk  = (Avg - LSL) / (3 x StDev)   or   (USL - Avg) / (3 x StDev), toward the nearer limit\n"
    "\tAverage loss per unit:  L = K x MSD = K x 10^(-S/N / 10)\n"
    "\n"
    "After an improvement that raises the S/N ratio from S/N1 to S/N2, the loss per unit falls from\n"
    "\tL1 = K x 10^(-S/N1 / 10)   to   L2 = K x 10^(-S/N2 / 10),\n"
    "so that L2 / L1 = 10^(-(S/N2 - S/N1) / 10), and the savings are\n"
    "\tSavings = (L1 - L2) x units produced\n"
    "\tPercent savings = (1 - 10^(-(S/N2 - S/N1) / 10)) x 100\n"
    "Each 3 dB gained halves the loss; 10 dB cut it to a tenth.\n"
    "\n"
    "USING THE EXPLORER\n"
    "\"Compute Loss Relations and Savings\" shows the seven calculators: enter the given values at the left\n"
    "of each and click its Compute button. \"PLot Loss Function\" hides them; enter the target, the\n"
    "tolerance, the production cost, the monthly production and the S/N ratios before and after the\n"
    "improvement at the right and click Plot Loss. Further plots are drawn on the axes of the first until\n"
    "the mode is chosen again.\n"
    "\n"
    "REFERENCES\n"
    "\tTaguchi, G.: Introduction to Quality Engineering. Asian Productivity Organization, 1986.\n"
    "\tPhadke, M. S.: Quality Engineering Using Robust Design. Prentice Hall, 1989.\n"
    "\tRoss, P. J.: Taguchi Techniques for Quality Engineering. McGraw-Hill, 1988.\n";

}  // namespace

void L05LossPlotManipulations::CreateControls() {
    SetUpForm("Quality Loss Function Manipulation and Plot (1)" + std::string(39, ' ') +
                  "Kestrava-4 (L05LossPlotManipulations)",
              12465, 8745);
    // Qt stacks later children above earlier ones, so building the panel after the plot controls
    // puts it over them. It ends at 8175 twips, left of the mode group at 8400, and so the mode
    // buttons stay within reach while it is shown.
    CreatePlotControls();
    CreateCalculators();

    farmeOptFunc = new QGroupBox(" Function Selection", this);
    farmeOptFunc->setObjectName("farmeOptFunc");
    PlaceTwips(farmeOptFunc, 8400, 7080, 3855, 1455);
    // Radio buttons with the same parent exclude each other in Qt, so no code here has to clear
    // the other option.
    Option1 = AddOption(farmeOptFunc, "Option1", "Compute Loss Relations and Savings  ", 240, 420, 3400);
    Option2 = AddOption(farmeOptFunc, "Option2", " PLot Loss Function    ", 240, 840, 3400);
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });

    Command1 = AddReturn(11040, 120, 1215);
    cmdClear = AddButton("cmdClear", "Refresh", 11040, 360, 1215);
    Command7 = AddButton("Command7", "Background", 11040, 600, 1215);
    cmdLoss = AddButton("cmdLoss", "Plot Loss", 11040, 860, 1215);
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdLoss, &QPushButton::clicked, this, [this] { cmdLoss_Click(); });
    connect(Command7, &QPushButton::clicked, this,
            [] { Forms::Get<L05LossPlotManipX3Help>().Show(vbModal); });
}

// Creates what the plot mode shows: title, formula line, marks, and the column of read-outs and
// inputs at the right. The title and formula line stay hidden until a plot has been drawn.
void L05LossPlotManipulations::CreatePlotControls() {
    lblTitle = NewLabel(this, "lblTitle", kPlotFunctionsTitle, 1440, 840, 4935, 375);
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont serif("Liberation Serif");
    serif.setPointSizeF(15.75);
    lblTitle->setFont(serif);
    lblTitle->setStyleSheet("color: rgb(0, 0, 255);");
    lblTitle->hide();
    lblFdef = NewLabel(this, "lblFdef", "Functional Relationship", 1080, 1320, 5895, 375);
    lblFdef->setAlignment(Qt::AlignCenter);
    lblFdef->setStyleSheet("color: rgb(0, 0, 192); background: white;");
    lblFdef->hide();
    lblTarget = AddMark("lblTarget", "Target", 1200);
    lblLSL = AddMark("lblLSL", "LSL", 2775);
    lblUSL = AddMark("lblUSL", "USL", 2775);
    lblXaxis = AddMark("lblXaxis", "", 1200);
    lblLoss = AddMark("lblLoss", "", 1200);
    for (QLabel* l : {lblTarget, lblLSL, lblUSL}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    lblXaxis->setStyleSheet("background: white;");
    lblLoss->setStyleSheet("background: white;");

    // Wider boxes than the classic layout, so that the range's fifteen digits can be read whole.
    const double right = 10840;
    // One row of the right-hand column. `box` points at the form's own member, so the loop below
    // can store the new control there.
    struct Box {
        QLineEdit** box;
        const char* name;
        const char* caption;
        const char* text;  // nullptr: a read-out
    };
    // The sample values give K = 20 / 0.35^2, about 163.3. An S/N of 13.233 means an MSD near
    // 0.0475 and a loss of about 7.76 per unit; 18.386 brings that to about 2.37, which over 1500
    // units saves roughly 8080 a month.
    const Box boxes[] = {
        {&txtXmin, "txtXmin", "Xmin = ", nullptr},
        {&txtXmax, "txtXmax", "Xmax = ", nullptr},
        {&txtXgrid, "txtXgrid", "X-Grid  = ", nullptr},
        {&txtYgrid, "txtYgrid", "Y-Grid = ", nullptr},
        {&txtLossbefore, "txtLossbefore", "Loss/unit(Before) $  = ", nullptr},
        {&txtLoss, "txtLoss", "Loss/unit(Current) $  = ", nullptr},
        {&txtStDev, "txtStDev", "StDev (Current) = ", nullptr},
        {&txtMSD, "txtMSD", "MSD (Current) = ", nullptr},
        {&txtSaving, "txtSaving", "Savings/Month $ = ", nullptr},
        {&TxtTarget, "TxtTarget", "Target = ", "12.00"},
        {&txtTol, "txtTol", "Customer Tolerance = ", "0.35"},
        {&txtPucost, "txtPucost", "Prod.Cost/unit = ", "20.00"},
        {&txtPVol, "txtPVol", "Monthly Production = ", "1500"},
        {&txtSnBefore, "txtSnBefore", "S/N (Before) = ", "13.233"},
        {&txtSnAfter, "txtSnAfter", "S/N (Current/After) = ", "18.386"},
    };
    // Nine read-outs take the rows from 1920 to 4320. The extra 240 then sets the inputs apart,
    // from 4860 to 6360, which keeps them above the mode group at 7080.
    double top = 1920;
    for (const Box& b : boxes) {
        // The test compares member addresses, so the gap stays in front of the target even if its
        // caption changes. The target must remain the first input in the table.
        if (b.box == &TxtTarget) top += 240;
        AddCaption("", b.caption, right, top, 2500);
        *b.box = b.text ? AddInput(b.name, b.text, right, top, 1000) : AddReadout(b.name, right, top, 1580);
        top += 300;
    }
    // Must follow the loop: the pointers are passed by value, and before it the four boxes do not
    // exist yet.
    SetPlotTexts(lblTitle, {txtXmin, txtXmax, txtXgrid, txtYgrid});
    Filter(txtPucost, 0, true);
    Filter(txtPVol, 0, true);
    Filter(txtTol, 0, true);
    // A target may lie below 0, and an S/N is negative as soon as the MSD exceeds 1 (an MSD of 100
    // gives -20), so these filters start from a negative bound where cost, production and
    // tolerance start from 0.
    Filter(TxtTarget, -kExplorerInputMax, true);
    Filter(txtSnBefore, -kExplorerInputMax, true);
    Filter(txtSnAfter, -kExplorerInputMax, true);
}

// Every control of the calculators is a child of Frame1, so showing, hiding or raising that one
// frame switches the whole panel.
void L05LossPlotManipulations::CreateCalculators() {
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    PlaceTwips(Frame1, 240, 120, 7935, 8295);
    // The QGroupBox selector keeps the grey to the frame itself; a rule without a selector would
    // pass down to the boxes and labels inside.
    Frame1->setStyleSheet("QGroupBox { background: rgb(192, 192, 192); }");
    QWidget* p = Frame1;
    NewLabel(p, "Label16",
             "     Given Values (Input)                                                              "
             "Computed Values (Output)",
             120, 0, 7700, 240);

    Heading(p, "Label22", "[1] Total Loss from Production Data", 240);
    txtPV = PanelInput(p, "txtPV", "Production volume =", "5000", kColumnA, 480);
    txtCP = PanelInput(p, "txtCP", "Cost of Prod/unit =", "3.0", kColumnB, 480);
    txtNPR = PanelInput(p, "txtNPR", "# of Parts Rejected = ", "400", kColumnA, 720);
    cmdLP = NewButton(p, "cmdLP", "&Compute", kButtonLeft, 720, 1000, 255);
    txtL1 = PanelOutput(p, "txtL1", "Loss = ", 720);
    // Kept in a member because the click handler rewrites it: a capped loss replaces the unit with
    // another text.
    Label26 = NewLabel(p, "Label26", "$/Unit Product", 6350, 720, 1500, 255);

    // With the sample values K = 6 / 0.02^2 = 15000, and a performance 0.01 off target loses 15000
    // x 0.0001 = 1.5 per unit.
    Heading(p, "Label21", "[2] Loss at a Performance (Y)", 1200);
    txtYo = PanelInput(p, "txtYo", "Target (Yo) =", "5.0", kColumnA, 1440);
    txtTolerance = PanelInput(p, "txtTolerance", "Customer Tolerance =", "0.02", kColumnB, 1440);
    txtCost = PanelInput(p, "txtCost", "Cost Rejection $ = ", "6.0", kColumnA, 1680);
    txtY = PanelInput(p, "txtY", "Performance (Y) =", "5.01", kColumnB, 1680);
    cmdLF = NewButton(p, "cmdLF", "C&ompute", kButtonLeft, 1920, 1000, 255);
    txtL2 = PanelOutput(p, "txtL2", "Loss  = ", 1920);
    Label18 = NewLabel(p, "Label18", "$/Unit Product", 6350, 1920, 1500, 255);
    // A fixed text on white with every line in view: a label wraps with no scroll bar to take a line's room,
    // and is high enough for the lines it wraps to.
    Text1 =
        NewLabel(p, "Text1",
                 "Enter data at left, then Click Compute to calculate Loss from \nequation:        L  =  K * "
                 "( Y - Yo )^ 2   ",
                 1200, 2220, 5600, 600);
    Text1->setWordWrap(true);
    Text1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Text1->setFrameShape(QFrame::Box);
    Text1->setMargin(2);
    Text1->setStyleSheet("QLabel { background: white; color: black; }");
    Filter(txtY, 0, true);

    Heading(p, "Label27",
            "[3] Calculate MSD, S/N, StDev, etc. from OBSERVED DATA (original sample results) . You can  "
            "COPY and "
            "PASTE a large set of data .  ",
            3000, 480);
    // Sections 3 and 4 have no boxes here; each button opens a separate screen with its own
    // inputs.
    Command2 = NewButton(p, "Command2", "Compute Raw Data Statistics", 5300, 3480, 2500, 285);
    Heading(
        p, "Label30",
        "[4] Calculate MSD, S/N, Cp, Cpk, etc from GIVEN PERFORMANCE AND SPECIFICATION LIMITS. Convert S/N, "
        "MSD and savings given S/N.  ",
        3960, 480);
    Command5 = NewButton(p, "Command5", "Compute Specification Statistics", 5300, 4440, 2500, 285);

    // The sample gain of 5.65 dB leaves 10^(-0.565), about 0.272 of the loss. Of 0.30 per part,
    // about 0.218 is saved, or some 4366 over 20000 parts.
    Heading(p, "Label28", "[5] Savings from Known S/N Before and S/NAfter", 5040);
    txtLoss5 = PanelInput(p, "txtLoss5", "Loss - before $/part =", "0.30", kColumnA, 5280);
    txtPV5 = PanelInput(p, "txtPV5", "Prod per month =", "20000", kColumnB, 5280);
    txtSNB5 = PanelInput(p, "txtSNB5", "S/N (Before) =", "11.12", kColumnA, 5520);
    txtSNA5 = PanelInput(p, "txtSNA5", "S/N (After) =", "16.77", kColumnB, 5520);
    Command3 = NewButton(p, "Command3", "&Compute", kButtonLeft, 5760, 1000, 255);
    // Wide enough for savings in the billions with their three decimals.
    txtSaving5 = PanelOutput(p, "txtSaving5", "Total Savings $ =", 5760, 1800);

    // The number of data converts the sample deviation to the population's. With 60000 data that
    // changes almost nothing: the MSD is about 0.0625 + 0.1^2 = 0.0725, an S/N near 11.4.
    Heading(p, "Label29", "  [6]  S/N from StDev and Average", 6120);
    txtND6 = PanelInput(p, "txtND6", "# of Data in Sample =", "60000", kColumnA, 6360);
    txtTarget6 = PanelInput(p, "txtTarget6", "Target =", "12", kColumnB, 6360);
    txtAvg6 = PanelInput(p, "txtAvg6", "Avergage =", "11.90", kColumnA, 6600);
    txtStDEv6 = PanelInput(p, "txtStDEv6", "Std. Deviation =", "0.25", kColumnB, 6600);
    Command4 = NewButton(p, "Command4", "&Compute", kButtonLeft, 6840, 1000, 255);
    txtSN6 = PanelOutput(p, "txtSN6", "S/N =", 6840);

    // Here K = 1.50 / 0.70^2, about 3.06, and an S/N of 11.80 means an MSD of about 0.0661, so the
    // loss comes to roughly 0.20 per part.
    Heading(p, "Label45", "  [7] Loss from Known S/N ", 7200);
    txtCT7 = PanelInput(p, "txtCT7", "Customer Tolerance =", "0.70", kColumnA, 7440);
    txtPUC7 = PanelInput(p, "txtPUC7", "Cost of Rjection $/part =", "1.50", kColumnB, 7440);
    txtSN7 = PanelInput(p, "txtSN7", "S/N of Performance =", "11.80", kColumnA, 7680);
    Command6 = NewButton(p, "Command6", "&Compute", kButtonLeft, 7680, 1000, 255);
    txtLoss7 = PanelOutput(p, "txtLoss7", "Loss $/part =", 7680);

    // Both screens are shown modally, so this one cannot be used until they close.
    connect(Command2, &QPushButton::clicked, this,
            [] { Forms::Get<L05LossPlotManipX1PopStat>().Show(vbModal); });
    connect(Command5, &QPushButton::clicked, this,
            [] { Forms::Get<L05LossPlotManipX2Capb>().Show(vbModal); });
    connect(cmdLP, &QPushButton::clicked, this, [this] {
        // An earlier press may have left the capped text in the unit label, so the normal unit is
        // put back before each new result.
        Label26->setText("$/Unit Product");
        ShowResult(LossFromProduction(TextOf(txtPV), TextOf(txtCP), TextOf(txtNPR)), txtL1, Label26);
    });
    connect(cmdLF, &QPushButton::clicked, this, [this] {
        Label18->setText("$/Unit Product");
        ShowResult(LossAtPerformance(TextOf(txtYo), TextOf(txtTolerance), TextOf(txtCost), TextOf(txtY)),
                   txtL2, Label18);
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        ShowResult(SavingsFromSN(TextOf(txtLoss5), TextOf(txtPV5), TextOf(txtSNB5), TextOf(txtSNA5)),
                   txtSaving5);
    });
    connect(Command4, &QPushButton::clicked, this, [this] {
        ShowResult(SNFromDeviation(TextOf(txtND6), TextOf(txtTarget6), TextOf(txtAvg6), TextOf(txtStDEv6)),
                   txtSN6);
    });
    connect(Command6, &QPushButton::clicked, this,
            [this] { ShowResult(LossFromSN(TextOf(txtCT7), TextOf(txtPUC7), TextOf(txtSN7)), txtLoss7); });
}

// The common end of the five calculators on the panel. A refusal replaces the old figure with the
// placeholder before it is reported, so the two never stand together. `unit` may be null, as it is
// for the rows without a unit label.
void L05LossPlotManipulations::ShowResult(const CalculatorResult& r, QLineEdit* out, QLabel* unit) {
    if (!r.Refusal.empty()) {
        out->setText(kNoOutput);
        Refuse(r.Refusal);
        return;
    }
    out->setText(QString::fromStdString(r.Text));
    // A capped result is still shown as a figure. The beep marks it in every row, the changed unit
    // text only where there is a label for it.
    if (r.Capped) {
        ScreenBeep();
        if (unit) unit->setText("Max Cost");
    }
}

void L05LossPlotManipulations::Form_Load() {
    Center();
    Option1->setChecked(true);
    // In Qt setChecked does not emit clicked, so the handler has to be called by hand; without it
    // the plot buttons would start enabled although the panel is showing.
    Option1_Click();
    for (QLabel* l : {lblUSL, lblLSL, lblTarget, lblXaxis}) l->hide();
}

// Takes down the two captions that cmdLoss_Click shows, so that neither describes a plot that is
// gone.
void L05LossPlotManipulations::PlotForgotten() {
    lblTitle->hide();
    lblFdef->hide();
}

// Disables both plot buttons along with showing the panel, so no plot can be started behind it
// from this mode.
void L05LossPlotManipulations::Option1_Click() {
    Frame1->show();
    Frame1->raise();
    cmdClear->setEnabled(false);
    cmdLoss->setEnabled(false);
    ForgetPlot();
}

void L05LossPlotManipulations::Option2_Click() {
    cmdClear->setEnabled(true);
    cmdLoss->setEnabled(true);
    // Forgetting the plot makes the next one choose its axes afresh. Qt emits clicked for an
    // option that is already selected too, so clicking this one again is enough to start over.
    ForgetPlot();
    Frame1->hide();
}

void L05LossPlotManipulations::cmdLoss_Click() {
    // Leaves before the boxes are read or keep_ and drawing_ are touched, so a press during a
    // reveal changes nothing.
    if (Revealing()) return;
    // The fields are filled by position and all hold text, so the compiler cannot catch a changed
    // order: target, tolerance, cost, production, S/N before, S/N after.
    const LossPlotInput in{TextOf(TxtTarget), TextOf(txtTol),      TextOf(txtPucost),
                           TextOf(txtPVol),   TextOf(txtSnBefore), TextOf(txtSnAfter)};
    const LossPlotOutcome o = PlotLossFunction(in, keep_, drawing_);
    // A refusal has no texts: no figure of an earlier press stays beside it.
    txtLossbefore->setText(FigureText(o.LossBeforeText));
    txtLoss->setText(FigureText(o.LossText));
    txtStDev->setText(FigureText(o.StDevText));
    txtMSD->setText(FigureText(o.MSDText));
    txtSaving->setText(FigureText(o.SavingText));
    // Values and plot have separate refusals. The read-outs are therefore filled before this
    // check, and computed figures remain visible when only the plot is refused.
    if (RefusedPress(o.Refusal, o.PlotRefusal, "The losses and savings")) return;
    // The panel can be in view even in plot mode, because Refresh brings it back and leaves Plot
    // Loss enabled.
    Frame1->hide();
    lblTitle->show();
    lblFdef->setText(QString::fromStdString(o.Fdef));
    lblFdef->show();
    ShowPlot(o.Plot, kLossPacing);
}

// Clears the drawing and returns to the panel without changing the selected option or disabling a
// button, so Plot Loss can be pressed again straight away.
void L05LossPlotManipulations::cmdClear_Click() {
    for (QLabel* l : {lblLSL, lblTarget, lblXaxis, lblLoss}) l->hide();
    ClearDrawing();
    Frame1->show();
    Frame1->raise();
}

// ---------------------------------------------------------------- background text

void L05LossPlotManipX3Help::CreateControls() {
    SetCaption("Background - Quality Loss Function Manipulation ");
    setFixedSize(TwipsToPixelsX(12330), TwipsToPixelsY(8670));
    Command1 = NewButton(this, "Command1", "Return", 11040, 120, 1095, 255);
    connect(Command1, &QPushButton::clicked, this, [this] { Unload(); });
    txtLossCalc = new QPlainTextEdit(kBackground, this);
    txtLossCalc->setObjectName("txtLossCalc");
    txtLossCalc->setReadOnly(true);
    txtLossCalc->setFont(QFont("Liberation Serif", 11));
    // The text is longer than the box is high, and a bar that is always present keeps the width
    // for the lines constant.
    txtLossCalc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PlaceTwips(txtLossCalc, 240, 480, 11895, 8055);
}

void L05LossPlotManipX3Help::Form_Load() { Center(); }

}  // namespace kv
