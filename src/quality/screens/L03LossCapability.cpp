/*
 * Calculates loss and capability statistics in separate blocks, each with its own input boxes,
 * Calculate button and output boxes. A press clears the block's figures, reads the boxes through
 * Typed, which tells the user about a bad number, and then hands the values to a calculation that
 * works on the shared record Var. Form_Load fills in the defaults and runs the same handlers the
 * buttons use, so the screen opens with its results shown. Printing and the normal distribution
 * plot also take their data from Var.
 */
#include "quality/screens/L03LossCapability.h"

#include <QLabel>
#include <initializer_list>
#include <optional>
#include <utility>

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_commands.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"
#include "platform/qt/printing.h"
#include "quality/capability_reports.h"
#include "quality/loss.h"
#include "quality/loss_capability.h"
#include "quality/number_texts.h"
#include "quality/screens/quality_screen_support.h"
#include "quality/variation_reduction.h"

namespace kv {

namespace {

// The columns are in twips and fit closely: an input box ends at 2640 + 1800 = 4440 and the wider
// combo box at 4680, just before the buttons at 4740, which end at 6060, just before the output
// captions at 6120.
constexpr double kInLabel = 240, kInBox = 2640, kOutLabel = 6120, kOutBox = 7560, kButton = 4740;
constexpr double kBoxWidth = 1800, kRow = 390;

// Output boxes are read-only but stay line edits, so their text can still be selected and copied.
// The parent owns the box, as with any Qt child widget.
QLineEdit* Box(QWidget* parent, const char* name, double left, double top, bool output = false) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setReadOnly(output);
    if (output) ShowsFromFirstDigit(b);
    PlaceTwips(b, left, top, kBoxWidth, 315);
    return b;
}

void Put(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }

// A press takes its block's figures away first: a refusal leaves none beside the box it names, and no figure
// of the values before stands beside the values now typed.
void ClearFigures(std::initializer_list<QLineEdit*> boxes) {
    for (QLineEdit* box : boxes) box->clear();
}

QLabel* Heading(QWidget* parent, const char* name, const char* text, double left, double top) {
    QLabel* l = NewLabel(parent, name, text, left, top, 3000, 285);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

void L03LossCapability::CreateControls() {
    SetCaption("Loss Function and Capability Statistics" + std::string(37, ' ') +
               "Kestrava-4 (L03LossCapability)");
    // Replaces the whole set of window flags. Qt hides a visible window when its flags change, so
    // this belongs here, before the screen is shown.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    Move(0, 0, 9720, 8100);

    Heading(this, "Label11", "Input Parameter", kInLabel, 120);
    Heading(this, "Label2", "Calculated Output", kOutLabel, 120);
    // The running height of the layout. Each row adds to it, so a row put in the middle moves all
    // that follows; the six rows of the first block run from 480 to 2430, and the buttons at the
    // end land at 7290 in a form 8100 high.
    double y = 480;
    NewLabel(this, "Label4", kCapAverageCaption, kInLabel, y + 30, 2300, 255);
    txtAvg1 = Box(this, "txtAvg1", kInBox, y);
    NewLabel(this, "Label1", "MSD", kOutLabel, y + 30, 1300, 255);
    txtMSD1 = Box(this, "txtMSD1", kOutBox, y, true);
    y += kRow;
    NewLabel(this, "Label5", kCapTargetCaption, kInLabel, y + 30, 2300, 255);
    txtNominal = Box(this, "txtNominal", kInBox, y);
    NewLabel(this, "lblStdCurrent", "Std.Deviation", kOutLabel, y + 30, 1300, 255);
    txtAvgCurrent = Box(this, "txtAvgCurrent", kOutBox, y, true);
    y += kRow;
    NewLabel(this, "Label6", kCapSNCaption, kInLabel, y + 30, 2300, 255);
    txtSNRatio1 = Box(this, "txtSNRatio1", kInBox, y);
    NewLabel(this, "lblCpCurrent", "Cp", kOutLabel, y + 30, 1300, 255);
    txtCpCurrent = Box(this, "txtCpCurrent", kOutBox, y, true);
    cmdCalculate1 = NewButton(this, "cmdCalculate1", "Calculate ", kButton, y - 60, 1320, 405);
    y += kRow;
    NewLabel(this, "Label8", "Quality Characteristic", kInLabel, y + 30, 2300, 255);
    cboQualityChar = new QComboBox(this);
    cboQualityChar->setObjectName("cboQualityChar");
    // Being editable, the box can hold text that is not in the list, so the calculation gets the
    // text itself and not an index. It also lets setCurrentText show a default that matches no
    // item.
    cboQualityChar->setEditable(true);
    cboQualityChar->addItems({"Smaller is Better", "Bigger is Better", "Nominal is the Best!"});
    PlaceTwips(cboQualityChar, kInBox, y, kBoxWidth + 240, 315);
    NewLabel(this, "lblCpkCurrent", "Cpk", kOutLabel, y + 30, 1300, 255);
    txtCpkCurrent = Box(this, "txtCpkCurrent", kOutBox, y, true);
    y += kRow;
    NewLabel(this, "Label7", kCapLSLCaption, kInLabel, y + 30, 2300, 255);
    txtLCL = Box(this, "txtLCL", kInBox, y);
    y += kRow;
    NewLabel(this, "Label10", kCapUSLCaption, kInLabel, y + 30, 2300, 255);
    txtUCL = Box(this, "txtUCL", kInBox, y);
    y += kRow + 60;
    SeparatorLine(this, kInLabel, y, 9240);

    y += 150;
    NewLabel(this, "Label3", kCapSNGivenCaption, kInLabel, y + 30, 2300, 255);
    txtSNgiven = Box(this, "txtSNgiven", kInBox, y);
    cmdCalculate2 = NewButton(this, "cmdCalculate2", "Calculate", kButton, y - 45, 1320, 405);
    NewLabel(this, "Label9", "MSD", kOutLabel, y + 30, 1300, 255);
    txtMSDcalculated = Box(this, "txtMSDcalculated", kOutBox, y, true);
    y += kRow + 90;
    NewLabel(this, "Label13", kCapMSDGivenCaption, kInLabel, y + 30, 2300, 255);
    txtMSDgiven = Box(this, "txtMSDgiven", kInBox, y);
    cmdCalculate3 = NewButton(this, "cmdCalculate3", "Calculate", kButton, y - 45, 1320, 405);
    NewLabel(this, "Label14", "S/N Ratio", kOutLabel, y + 30, 1300, 255);
    txtSNcalculated = Box(this, "txtSNcalculated", kOutBox, y, true);
    y += kRow + 90;
    NewLabel(this, "Label12", "Current + Improved S/N", kInLabel, y + 30, 2300, 255);
    txtSNCurrent = Box(this, "txtSNCurrent", kInBox, y);
    // The improved S/N sits one row lower without moving y, which is why the block adds two rows
    // at its end.
    txtSNImproved = Box(this, "txtSNImproved", kInBox, y + kRow);
    cmdCalculate4 = NewButton(this, "cmdCalculate4", "Calculate", kButton, y + 90, 1320, 405);
    NewLabel(this, "Label15", "Savings (%)", kOutLabel, y + 30, 1300, 255);
    txtSavings = Box(this, "txtSavings", kOutBox, y, true);
    y += 2 * kRow + 60;
    SeparatorLine(this, kInLabel, y, 9240);

    y += 150;
    NewLabel(this, "Label17", "Average", kInLabel, y + 30, 2300, 255);
    txtAvg = Box(this, "txtAvg", kInBox, y);
    // Placed against the second row of this block, before y moves on to it.
    Command4 = NewButton(this, "Command4", "Plot Normal Distribution", kOutLabel, y + kRow - 45, 3240, 405);
    y += kRow;
    NewLabel(this, "Label18", "Std. Deviation", kInLabel, y + 30, 2300, 255);
    txtStDev = Box(this, "txtStDev", kInBox, y);
    y += kRow;
    NewLabel(this, "Label19", "Target Value", kInLabel, y + 30, 2300, 255);
    txtTarget = Box(this, "txtTarget", kInBox, y);
    y += kRow + 60;
    SeparatorLine(this, kInLabel, y, 9240);

    y += 120;
    auto* note =
        NewLabel(this, "Label16",
                 "This option allows you to caculate a few common Loss and Capability statistics. Enter "
                 "data in the Input section and click Calculate button for computation. A set of default "
                 "values are already entered. The Savings calculated from the S/N ratios for Current and "
                 "Improved condition, is expressed in terms of fractional Loss at the current contion.",
                 kInLabel, y, 9240, 840);
    note->setWordWrap(true);
    y += 960;
    cmdReset = NewButton(this, "cmdReset", "      Reset       Default Data", kInLabel, y, 2400, 405);
    cmdPrint = NewButton(this, "cmdPrint", "&Print", kButton, y, 1320, 405);
    cmdReturn = NewButton(this, "cmdReturn", "&Return", kOutBox, y, 1320, 405);
    // Makes Esc act as Return.
    SetCancelButton(cmdReturn);

    connect(cmdCalculate1, &QPushButton::clicked, this, [this] { Calculation1(); });
    connect(cmdCalculate2, &QPushButton::clicked, this, [this] { cmdCalculate2_Click(); });
    connect(cmdCalculate3, &QPushButton::clicked, this, [this] { cmdCalculate3_Click(); });
    connect(cmdCalculate4, &QPushButton::clicked, this, [this] { cmdCalculate4_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    // Reset concerns the first block alone; the boxes of the other blocks keep what was typed.
    connect(cmdReset, &QPushButton::clicked, this, [this] {
        FillDefaultCapability();
        Calculation1();
    });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdReturn, &QPushButton::clicked, this, [this] { cmdReturn_Click(); });
}

void L03LossCapability::Form_Load() {
    setWindowIcon(ProgramIcon());
    Center();
    FillDefaultCapability();
    // Reads the boxes the line above has filled, so the two calls cannot change places.
    Calculation1();
    const LossCapabilityDefaults d;
    Put(txtSNgiven, CutText(d.snGiven));
    Put(txtMSDgiven, CutText(d.msdGiven));
    Put(txtSNCurrent, CutText(d.snPairCurrent));
    Put(txtSNImproved, CutText(d.snPairImproved));
    Put(txtAvg, CutText(d.plotAverage));
    Put(txtStDev, CutText(d.plotStDev));
    Put(txtTarget, CutText(d.plotTarget));
    // These handlers read their boxes as if the user had pressed the buttons, so the defaults must
    // already be in them. The second one also fills txtSNcalculated, which is read back right
    // after.
    cmdCalculate2_Click();
    cmdCalculate3_Click();
    cmdCalculate4_Click();
    // The report prints the calculated S/N as its box shows it.
    Var.VarSNCalc = ReadBox(txtSNcalculated);
    // The normal-distribution diagram is another screen's; the button is offered while it is there.
    Command4->setEnabled(HasScreenCommand(kNormalDistributionCommand));
}

// Closed by its close box after the menu showed it, the screen would come back at once under its own
// code: the main screen follows instead, as after Return. Over the optimum nothing changes.
void L03LossCapability::Form_Unload(int& cancel) {
    (void)cancel;
    // Return has already set WhichForm to the main screen by the time it unloads, so the test
    // fails then and changes nothing. A screen opened over another one finds that one's code here
    // and leaves it alone.
    if (UnloadReason() == vbFormControlMenu && Rec.WhichForm == ScreenCode::L03LossCapability)
        Rec.WhichForm = ScreenCode::C00MainScreen;
}

void L03LossCapability::Form_Resize() { SyncBackdropState(*this); }

void L03LossCapability::FillDefaultCapability() {
    const LossCapabilityDefaults d;
    // Set in the record first and copied to the combo box from there, so both hold the same text.
    Var.VarQCText = kVarNominalText;
    cboQualityChar->setCurrentText(QString::fromStdString(Var.VarQCText));
    Put(txtAvg1, CutText(d.average));
    Put(txtNominal, CutText(d.target));
    Put(txtSNRatio1, CutText(d.snCurrent));
    Put(txtLCL, CutText(d.lsl));
    Put(txtUCL, CutText(d.usl));
}

// The number typed in `box`, or nothing once the user has been told why it is none.
std::optional<double> L03LossCapability::Typed(const QLineEdit* box, const char* caption,
                                               const SmallestTaken& takes) {
    // The refusal message is shown here, so a caller that gets nothing back just returns and adds
    // no message of its own.
    const Figure f = TypedNumber(caption, box->text().toStdString(), takes);
    if (!f.refused) return f.value;
    MsgBox(f.message, vbOKOnly | vbExclamation, kLossCapabilityTitle);
    return std::nullopt;
}

void L03LossCapability::Calculation1() {
    ClearFigures({txtMSD1, txtAvgCurrent, txtCpCurrent, txtCpkCurrent});
    // Sets the quality characteristic; the loop below fills the five numbers through the pointers
    // in the table.
    CapabilityInput in{cboQualityChar->currentText().toStdString()};
    // Ties each box to the caption used in messages and to the field that receives its number. The
    // pointers lead into the local in, so a wrong pairing here would put a number into the wrong
    // field without any error.
    const std::pair<QLineEdit*, std::pair<const char*, double*>> boxes[] = {
        {txtAvg1, {kCapAverageCaption, &in.average}},
        {txtNominal, {kCapTargetCaption, &in.target}},
        {txtSNRatio1, {kCapSNCaption, &in.snCurrent}},
        {txtLCL, {kCapLSLCaption, &in.lsl}},
        {txtUCL, {kCapUSLCaption, &in.usl}}};
    // Stops at the first box that is refused, so the user gets one message at a time, and Var is
    // not touched before all five numbers are good.
    for (const auto& [box, named] : boxes) {
        const std::optional<double> v = Typed(box, named.first);
        if (!v) return;
        *named.second = *v;
    }
    // The S/N goes in twice, as a number in the input and as the text the user typed.
    const CapabilityOutcome out = CalculateCapability(Var, in, txtSNRatio1->text().toStdString());
    // Told before the result is tested, because a calculation that succeeds can have messages too.
    TellAll(out.messages);
    if (!out.ok) return;
    // Kept for the report, so that cmdPrint_Click passes on which figures the screen showed and
    // which it marked as not calculated.
    shown_ = {out.sigmaShown, out.cpShown};
    Put(txtMSD1, CutText(Var.VarMSDCurrent));
    Put(txtAvgCurrent, out.sigmaShown ? CutText(Var.VarStDevCurrent) : kNotCalculated);
    Put(txtCpCurrent, out.cpShown ? CutText(Var.VarCpCurrent) : kNotCalculated);
    // Cp and Cpk share one flag, so they are shown or marked together, while the deviation has its
    // own.
    Put(txtCpkCurrent, out.cpShown ? CutText(Var.VarCpkCurrent) : kNotCalculated);
}

// Blocks 2 and 3: one typed value converted into its box, or the refusal told naming the box.
void L03LossCapability::Convert(const QLineEdit* in, const char* caption,
                                Figure (*block)(VariationRecord&, double, const std::string&), QLineEdit* out,
                                const SmallestTaken& takes) {
    // Emptied before the input is read, so both kinds of refusal below leave the output blank.
    ClearFigures({out});
    const std::optional<double> v = Typed(in, caption, takes);
    if (!v) return;
    // A second chance to refuse: the text was a valid number, but the conversion may still turn it
    // down. That message does not name the box, so the caption is put in front of it.
    const Figure f = block(Var, *v, in->text().toStdString());
    if (f.refused)
        MsgBox(std::string(caption) + ": " + f.message, vbOKOnly | vbExclamation, kLossCapabilityTitle);
    else
        Put(out, CutText(f.value));
}

void L03LossCapability::cmdCalculate2_Click() {
    Convert(txtSNgiven, kCapSNGivenCaption, MSDOfGivenSN, txtMSDcalculated);
}

// With kTakesAboveZero, 0 and negative numbers are refused while the box is read, before the
// conversion sees them. By S/N = -10*LOG[MSD], an MSD of 100 belongs to an S/N of -20, while 0 has
// no logarithm.
void L03LossCapability::cmdCalculate3_Click() {
    // An MSD has an S/N only above 0.
    Convert(txtMSDgiven, kCapMSDGivenCaption, SNOfGivenMSD, txtSNcalculated, kTakesAboveZero);
}

void L03LossCapability::cmdCalculate4_Click() {
    ClearFigures({txtSavings});
    // The two boxes are read one after the other, so if both are bad the user hears about the
    // current S/N first and about the improved one on the next press.
    const std::optional<double> current = Typed(txtSNCurrent, kCapSNCurrentCaption);
    if (!current) return;
    const std::optional<double> improved = Typed(txtSNImproved, kCapSNImprovedCaption);
    if (!improved) return;
    // The result relates the loss after to the loss before. By S/N = -10*LOG[MSD], going from
    // -20.7 to -18.58 leaves 10^-0.212, or about 61 percent of the loss, which is a saving of
    // about 39 percent.
    const Figure savings = SavingsOfSNPair(Var, *current, *improved, txtSNCurrent->text().toStdString(),
                                           txtSNImproved->text().toStdString());
    if (savings.refused)
        MsgBox(savings.message, vbOKOnly | vbExclamation, kLossCapabilityTitle);
    else
        Put(txtSavings, CapabilitySavingsText(savings.value));
}

void L03LossCapability::Command4_Click() {
    // The diagram draws an average and a deviation above 0.
    const std::optional<double> avg = Typed(txtAvg, "Average", kTakesAboveZero);
    if (!avg) return;
    const std::optional<double> sd = Typed(txtStDev, "Std. Deviation", kTakesAboveZero);
    if (!sd) return;
    // Unlike the average and the deviation, the target is not asked to be above 0.
    const std::optional<double> target = Typed(txtTarget, "Target Value");
    if (!target) return;
    // Written once all three boxes have been accepted, so a refusal leaves the record as it was.
    // The command below takes no values of its own, so they have to be in Var before it runs.
    Var.VarAvgCurrent = *avg;
    Var.VarStDevCurrent = *sd;
    Var.VarTarget = *target;
    RunScreenCommand(kNormalDistributionCommand);
}

void L03LossCapability::cmdPrint_Click() {
    std::string failure;
    // Starts as true, so the message below appears just when the report itself returns false. Its
    // reason comes back through the failure pointer.
    bool printed = true;
    PrintOnProgramPrinter("Loss and Capability Statistics", [&](Surface& p) {
        printed = PrintLossCapability(p, Var, shown_, {Rec.CurrentFileName, App.UserInitials}, &failure);
    });
    if (!printed)
        MsgBox("The loss and capability statistics could not be printed: " + failure,
               vbOKOnly | vbExclamation, "Loss and Capability Statistics");
}

void L03LossCapability::cmdReturn_Click() {
    // Set before Unload, because Form_Unload looks at this code while the screen is closing.
    Rec.WhichForm = ScreenCode::C00MainScreen;
    // 0 makes the loss input screen start from its defaults on the next visit, where -1 would
    // refill it.
    LossInputKeep = 0;
    Unload();
}

KV_REGISTER_SCREEN(ScreenCode::L03LossCapability, L03LossCapability);

}  // namespace kv
