/*
 * Builds a fixed-size calculator form with five independent calculations, each with its own input
 * boxes, button and grey result boxes. A click reads the boxes as text at that moment and passes
 * them to a calculation function, which answers with ready-made text or with a refusal shown in a
 * message box. Form_Load fills every input with a sample value but computes nothing, so results
 * stay blank until a button is pressed. Outside the form, the code here writes the chosen
 * characteristic to Var and, on Return, the next screen and LossInputKeep.
 */
#include "quality/explorers/screens/L05LossPlotManipX2Capb.h"

#include <QFrame>
#include <QLineEdit>

#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"
#include "quality/explorers/limits_statistics.h"
#include "quality/explorers/screens/explorer_screen.h"
#include "quality/variation_record.h"

namespace kv {

namespace {

// Positions are in twips, and the widths used below fit between these columns: an input caption of
// 2200 ends at 2560 before its box at 2640, and the box of 1500 ends at 4140 before the button at
// 4560.
constexpr double kInLabel = 360, kInBox = 2640, kButton = 4560, kOutLabel = 6240, kOutBox = 7440;
constexpr double kRow = 360;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string Text(const QLineEdit* b) { return b->text().toStdString(); }

// Makes one box for either side of the form. An output starts with a single blank, the same text
// that a refusal puts back, and read-only stops typing but not setText. The parent owns the box,
// so nothing here deletes it.
QLineEdit* Box(QWidget* parent, const char* name, double left, double top, bool output) {
    auto* b = new QLineEdit(output ? " " : "", parent);
    b->setObjectName(name);
    if (output) {
        b->setReadOnly(true);
        b->setStyleSheet("QLineEdit { background: rgb(224, 224, 224); }");
        ShowsFromFirstDigit(b);
    }
    PlaceTwips(b, left, top, 1500, 285);
    return b;
}

QLineEdit* Input(QWidget* p, const char* label, const char* caption, const char* name, double top) {
    NewLabel(p, label, caption, kInLabel, top, 2200, 285);
    return Box(p, name, kInBox, top, false);
}

QLineEdit* Output(QWidget* p, const char* label, const char* caption, const char* name, double top) {
    NewLabel(p, label, caption, kOutLabel, top, 1150, 285);
    return Box(p, name, kOutBox, top, true);
}

// A conversion's answer in its box, or the message why there is none and no figure beside it.
void ShowAnswer(const CalculatorResult& r, QLineEdit* out) {
    if (r.Refusal.empty()) {
        out->setText(Q(r.Text));
        return;
    }
    // The old answer is blanked before the message opens, so the user never reads the refusal
    // beside a figure from other input.
    out->setText(" ");
    MsgBox(r.Refusal, vbExclamation, "Invalid");
}

void Separator(QWidget* p, double top) {
    auto* line = new QFrame(p);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    PlaceTwips(line, 240, top, 10320, 30);
}

const char* kHelp =
    "\nYou can use the capabilities in this screen to \ncompute and convert some popular "
    "\nstatististics.\n\n\n"
    "CAUTION:\n\nYour input must be valid for meaning full calculated output.";

}  // namespace

void L05LossPlotManipX2Capb::CreateControls() {
    SetCaption("Quality Loss Function Manipulation (2)" + std::string(49, ' ') +
               "Kestrava-4 (L05LossPlotManipX2Capb)");
    setFixedSize(TwipsToPixelsX(10800), TwipsToPixelsY(8520));
    QWidget* p = this;
    QFont bold = font();
    bold.setBold(true);
    NewLabel(p, "Label11", "Input Parameter", kInLabel, 120, 2400, 285)->setFont(bold);
    NewLabel(p, "Label2", "Calculated Output", kOutLabel, 120, 2400, 285)->setFont(bold);

    double top = 480;
    txtAvg1 = Input(p, "Label4", kLimitsAverageCaption, "txtAvg1", top);
    // Each `top += kRow` both moves the running position and passes it on, so the order of these
    // statements is the order of the rows: 480, 840, 1200, 1560, 1920 and 2280. Inserting a row
    // moves those after it, and the last must still end above the separator at 2700.
    txtNominal = Input(p, "Label5", kLimitsTargetCaption, "txtNominal", top += kRow);
    txtStDev1 = Input(p, "lblStdCurrent", kLimitsStDevCaption, "txtStDev1", top += kRow);
    NewLabel(p, "Label8", kLimitsQCCaption, kInLabel, top += kRow, 2200, 285);
    cboQualityChar = new QComboBox(p);
    cboQualityChar->setObjectName("cboQualityChar");
    // An editable list lets the user type a characteristic that is not among the items, which is
    // why Calculation1 reads the current text and not an index. SetDefaults also depends on it,
    // because lineEdit() returns null for a list that is not editable.
    cboQualityChar->setEditable(true);
    cboQualityChar->addItems({"Smaller is Better", "Bigger is Better", "Nominal is the Best!"});
    PlaceTwips(cboQualityChar, kInBox, top, 1800, 300);
    txtLCL = Input(p, "Label7", kLimitsLSLCaption, "txtLCL", top += kRow);
    txtUCL = Input(p, "Label10", kLimitsUSLCaption, "txtUCL", top += kRow);
    cmdCalculate1 = NewButton(p, "cmdCalculate1", "Calculate ", kButton, 1200, 1400, 400);
    txtMSD1 = Output(p, "Label1", "MSD", "txtMSD1", 480);
    txtSNRatio1 = Output(p, "Label3", "S/N Ratio", "txtSNRatio1", 480 + kRow);
    txtCpCurrent = Output(p, "lblCpCurrent", "Cp", "txtCpCurrent", 480 + 2 * kRow);
    txtCpkCurrent = Output(p, "lblCpkCurrent", "Cpk", "txtCpkCurrent", 480 + 3 * kRow);

    Separator(p, 2700);
    txtSNgiven = Input(p, "Label6", kLimitsSNGivenCaption, "txtSNgiven", 2880);
    cmdCalculate2 = NewButton(p, "cmdCalculate2", "Calculate", kButton, 2860, 1400, 330);
    txtMSDcalculated = Output(p, "Label9", "MSD", "txtMSDcalculated", 2880);
    Separator(p, 3300);
    txtMSDgiven = Input(p, "Label13", kLimitsMSDGivenCaption, "txtMSDgiven", 3480);
    cmdCalculate3 = NewButton(p, "cmdCalculate3", "Calculate", kButton, 3460, 1400, 330);
    txtSNcalculated = Output(p, "Label14", "S/N Ratio", "txtSNcalculated", 3480);
    Separator(p, 3900);
    txtSNCurrent = Input(p, "Label12", kLimitsSNCurrentCaption, "txtSNCurrent", 4080);
    txtSNImproved = Input(p, "Label21", kLimitsSNImprovedCaption, "txtSNImproved", 4080 + kRow);
    cmdCalculate4 = NewButton(p, "cmdCalculate4", "Calculate", kButton, 4230, 1400, 330);
    txtSavings = Output(p, "Label15", "Savings (%)", "txtSavings", 4230);
    // Widened after creation because Output gives every box 1500 twips. From 7440 the box now ends
    // at 10140, still inside the form's 10800.
    txtSavings->resize(TwipsToPixelsX(2700), txtSavings->height());
    Separator(p, 4860);
    txtAvg = Input(p, "Label17", kLimitsSpreadAverageCaption, "txtAvg", 5040);
    txtStDev = Input(p, "Label18", kLimitsSpreadStDevCaption, "txtStDev", 5040 + kRow);
    txtTarget = Input(p, "Label19", kLimitsSpreadTargetCaption, "txtTarget", 5040 + 2 * kRow);
    Command4 = NewButton(p, "Command4", "Calculate", kButton, 5370, 1400, 330);
    txtMSD3 = Output(p, "Label20", "MSD", "txtMSD3", 5400);
    Separator(p, 6180);

    Label16 = NewLabel(
        p, "Label16",
        "This option allows you to caculate a few common Loss and Capability statistics. Enter data in "
        "the Input section and click Calculate button for computation. A set of default values are "
        "already entered. The Savings calculated from the S/N ratios for Current and Improved "
        "condition, is expressed in terms of fractional Loss at the current contion. In case of "
        "Smaller and Bigger quality characteristics, the Target value is not used.",
        kInLabel, 6360, 5640, 1920);
    Label16->setWordWrap(true);
    Label16->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtHelp = new QPlainTextEdit(kHelp, p);
    txtHelp->setObjectName("txtHelp");
    txtHelp->setReadOnly(true);
    PlaceTwips(txtHelp, 6240, 6360, 4320, 1920);
    cmdReset = NewButton(p, "cmdReset", "      Reset       Default Data", kOutLabel, 1980, 3000, 400);
    cmdReturn = NewButton(p, "cmdReturn", "&Return", 9360, 1980, 1200, 400);

    // The first calculation has a method of its own because Reset runs it too; the other four fit
    // in their handlers, each with a single result box for ShowAnswer.
    connect(cmdCalculate1, &QPushButton::clicked, this, [this] { Calculation1(); });
    connect(cmdCalculate2, &QPushButton::clicked, this,
            [this] { ShowAnswer(MSDOfSN(Text(txtSNgiven)), txtMSDcalculated); });
    connect(cmdCalculate3, &QPushButton::clicked, this,
            [this] { ShowAnswer(SNOfMSD(Text(txtMSDgiven)), txtSNcalculated); });
    connect(cmdCalculate4, &QPushButton::clicked, this,
            [this] { ShowAnswer(SavingsOfSN(Text(txtSNCurrent), Text(txtSNImproved)), txtSavings); });
    connect(Command4, &QPushButton::clicked, this,
            [this] { ShowAnswer(MSDOfSpread(Text(txtAvg), Text(txtStDev), Text(txtTarget)), txtMSD3); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cmdReturn, &QPushButton::clicked, this, [this] { cmdReturn_Click(); });
}

// Restores the first calculation's inputs only. Limits of 15 and 135 are centred on the target of
// 75, so by the usual definitions Cp is 120 / 60 = 2, while the average of 65 lies nearer the
// lower limit and brings Cpk down to 50 / 30, about 1.67.
void L05LossPlotManipX2Capb::SetDefaults() {
    // The list opens on its own nominal item, so that it shows where the choice stands.
    cboQualityChar->setCurrentIndex(cboQualityChar->findText(kChoiceNominalListText));
    cboQualityChar->lineEdit()->setCursorPosition(0);  // the name's start shows in the narrow box
    Var.VarQCText = kChoiceNominalListText;
    txtAvg1->setText("65");
    txtNominal->setText("75");
    txtStDev1->setText("10");
    txtLCL->setText("15");
    txtUCL->setText("135");
}

void L05LossPlotManipX2Capb::Form_Load() {
    Center();
    SetDefaults();
    // By MSD = 10^(-S/N / 10), an S/N of -25.11 stands for an MSD of about 324. The gain of 4.61
    // dB to -20.5 leaves 10^(-0.461), about 0.346 of the loss, a saving of some 65.4 percent.
    txtSNgiven->setText("-25.11");
    txtMSDgiven->setText("0.025");
    txtSNCurrent->setText("-25.11");
    txtSNImproved->setText("-20.5");
    txtAvg->setText("80");
    txtStDev->setText("10");
    txtTarget->setText("85");
}

void L05LossPlotManipX2Capb::Calculation1() {
    const std::string qc = cboQualityChar->currentText().toStdString();
    // The choice is recorded before the calculation, so it stays recorded even when the other
    // boxes are refused.
    Var.VarQCText = qc;
    // The inputs are matched by position and are all text, so a swapped pair would compile without
    // complaint: characteristic, average, target, deviation, lower limit, upper limit.
    const LimitsOutcome o =
        LimitsCapability({qc, Text(txtAvg1), Text(txtNominal), Text(txtStDev1), Text(txtLCL), Text(txtUCL)});
    // No figure stands beside a refusal, nor one of earlier values.
    if (!o.Ok)
        for (QLineEdit* out : {txtMSD1, txtSNRatio1, txtCpCurrent, txtCpkCurrent}) out->setText(" ");
    // Messages are shown before Ok is tested, because an accepted calculation may carry some as
    // well.
    for (const ExplorerMessage& m : o.Messages) MsgBox(m.Text, m.Style, m.Caption);
    if (!o.Ok) return;
    txtMSD1->setText(Q(o.MSD));
    txtSNRatio1->setText(Q(o.SN));
    txtCpCurrent->setText(Q(o.Cp));
    txtCpkCurrent->setText(Q(o.Cpk));
}

void L05LossPlotManipX2Capb::cmdReset_Click() {
    SetDefaults();
    txtTarget->setText("75");
    // Runs last, so that the four results shown belong to the restored values and not to what was
    // typed before.
    Calculation1();
}

void L05LossPlotManipX2Capb::cmdReturn_Click() {
    // The next screen and the flag are set before Unload closes the form.
    Rec.WhichForm = ScreenCode::C00MainScreen;
    LossInputKeep = 0;
    Unload();
}

}  // namespace kv
