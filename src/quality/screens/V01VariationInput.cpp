#include "quality/screens/V01VariationInput.h"

#include <QPalette>
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/optimum.h"
#include "core/experiment_record.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_commands.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"
#include "platform/basic/datetime.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/figure_box.h"
#include "platform/qt/typed_box.h"
#include "quality/loss_capability.h"
#include "quality/screens/V01VarDiagram.h"
#include "quality/screens/quality_screen_support.h"
#include "quality/variation_reduction.h"

namespace kv {

namespace {

constexpr const char* kTips =
    "APPLICATION TIPS\n"
    "1. The variation diagram rests on assumptions: the performance at the optimum is taken as on target for "
    "plotting; the loss before the experiment is taken as $1 (100 cents) for the savings; and for Cp and Cpk "
    "the limits are taken at 3 standard deviations either side of the target unless you enter your own.\n"
    "2. Press Plot to show the diagram of the current and the improved condition.\n"
    "3. The values shown at first come from your experiment and its analysis. Review them, and change any "
    "you know better.\n"
    "4. The three examples show typical values for each quality characteristic: load one to see how the "
    "statistics and the diagram respond.";

QLineEdit* NumberBox(QWidget* parent, const char* name, double left, double top, double width) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    PlaceTwips(b, left, top, width, 315);
    return b;
}

void SetBoxColour(QLineEdit* box, Qt::GlobalColor colour) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, colour);
    box->setPalette(pal);
}

}  // namespace

void V01VariationInput::CreateControls() {
    SetCaption("Input for Variation and Capability Statistics" + std::string(70, ' ') +
               "Kestrava-4  (V01VariationInput)");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    Move(0, 0, 9840, 8160);

    auto* intro =
        NewLabel(this, "Label1",
                 "This option allows you to plot variation reduction achievable from the Optimum design "
                 "condition. The improved S/N ratio at the optimum condition corresponds to a reduction "
                 "in the standard deviation.  The assumed normal distributions for the current and "
                 "improved conditions are plotted. When there is no target/nominal value, average of the "
                 "trial results is used as the target value. Std. deviation at the improved condition "
                 "is assumed to be proportional to the change in S/N ratio. (Graph, Cp, and Cpk values "
                 "are best estimates)",
                 240, 120, 9360, 1080);
    intro->setWordWrap(true);
    SeparatorLine(this, 240, 1260, 9360);

    const double valueLeft = 3000, improvedLeft = 5280, boxWidth = 1900;
    NewLabel(this, "Label2", "Current Status", valueLeft, 1380, boxWidth, 255);
    NewLabel(this, "Label3", "Improved Status", improvedLeft, 1380, boxWidth, 255);
    NewLabel(this, "Label4", "Average Performance", 240, 1720, 2640, 255);
    txtAvg1 = NumberBox(this, "txtAvg1", valueLeft, 1680, boxWidth);
    NewLabel(this, "Label5", "Nominal / Target", 240, 2140, 2640, 255);
    txtNominal = NumberBox(this, "txtNominal", valueLeft, 2100, boxWidth);
    NewLabel(this, "Label6", "S/N Ratio (SN1)", 240, 2560, 2640, 255);
    txtSNRatio1 = NumberBox(this, "txtSNRatio1", valueLeft, 2520, boxWidth);
    txtSNRatio2 = NumberBox(this, "txtSNRatio2", improvedLeft, 2520, boxWidth);
    NewLabel(this, "Label9", "S/N Ratio (SN2)", improvedLeft + boxWidth + 120, 2560, 1800, 255);
    NewLabel(this, "Label8", "Quality Characteristic", 240, 2980, 2640, 255);
    cboQualityChar = new QComboBox(this);
    cboQualityChar->setObjectName("cboQualityChar");
    cboQualityChar->setEditable(true);
    cboQualityChar->addItems({"Smaller is Better", "Bigger is Better", "Nominal is the Best!"});
    PlaceTwips(cboQualityChar, valueLeft, 2940, 2520, 315);

    NewLabel(this, "Label11", "Specification (or Control) Limits", 240, 3460, 2640, 255);
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setFrameShape(QFrame::Box);
    PlaceTwips(Picture1, improvedLeft, 3360, 3000, 420);
    chkSigma = new QCheckBox("Set to:   +/-  3 Std. Dev", Picture1);
    chkSigma->setObjectName("chkSigma");
    PlaceTwips(chkSigma, 90, 60, 2820, 300);
    NewLabel(this, "Label7", "LSL ", valueLeft, 3900, 420, 255);
    txtLCL = NumberBox(this, "txtLCL", valueLeft + 480, 3860, 1420);
    NewLabel(this, "Label10", "USL", improvedLeft, 3900, 420, 255);
    txtUCL = NumberBox(this, "txtUCL", improvedLeft + 480, 3860, 1420);
    // A paste refused for its length is named as the reading names the box.
    NameBox(txtAvg1, kVarAverageCaption);
    NameBox(txtNominal, kVarTargetCaption);
    NameBox(txtSNRatio1, kVarSNCurrentCaption);
    NameBox(txtSNRatio2, kVarSNImprovedCaption);
    NameBox(txtLCL, kVarLSLCaption);
    NameBox(txtUCL, kVarUSLCaption);
    // Read-only while the limits are computed from the S/N ratios.
    ShowsFromFirstDigit(txtLCL);
    ShowsFromFirstDigit(txtUCL);
    lblStDev1 = NewLabel(this, "lblStDev1", "", 240, 3900, 2640, 255);
    NewLabel(this, "Label12", "Note: All entries must consist of experimental or theoretically valid data",
             240, 4340, 9360, 255);
    SeparatorLine(this, 240, 4680, 9360);
    auto* savings =
        NewLabel(this, "lblSavings",
                 "SAVINGS CALCULATION:  Reduction of variation is expected to lower the rejection and "
                 "warranty items. The resulting cost saving is expressed in terms of pecentage of the "
                 "Loss at the current condition. (expressed as Cents/$1 of Loss, shown with the  "
                 "Variation Reduction Plot)",
                 240, 4800, 9360, 600);
    savings->setWordWrap(true);
    txtGetting = new QPlainTextEdit(kTips, this);
    txtGetting->setObjectName("txtGetting");
    txtGetting->setReadOnly(true);
    PlaceTwips(txtGetting, 240, 5460, 9360, 1200);

    const double row1 = 6780, row2 = 7260, w = 2220;
    cmdDummy = NewButton(this, "cmdDummy", "&Example 1 (QC=Nominal)", 240, row1, w, 405);
    cmdDummy2 = NewButton(this, "cmdDummy2", "&Example 2 (QC=Smaller)", 240 + (w + 160), row1, w, 405);
    cmdDummy3 = NewButton(this, "cmdDummy3", "&Example 3 (QC=Bigger)", 240 + 2 * (w + 160), row1, w, 405);
    cmdSetExpt = NewButton(this, "cmdSetExpt", "Reset Experiment Data", 240 + 3 * (w + 160), row1, w, 405);
    cmdOk = NewButton(this, "cmdOk", "&Plot", 240, row2, w, 405);
    cmdCancel = NewButton(this, "cmdCancel", "Return", 240 + (w + 160), row2, w, 405);
    cmdHelp = NewButton(this, "cmdHelp", "&Help", 240 + 2 * (w + 160), row2, w, 405);
    cmdPrint = NewButton(this, "cmdPrint", "&Print", 240 + 3 * (w + 160), row2, w, 405);
    cmdHelp->setEnabled(false);
    cmdPrint->setEnabled(false);
    lblFileName = NewLabel(this, "lblFileName", "", 240, 7740, 9360, 255);

    connect(cmdDummy, &QPushButton::clicked, this, [this] { LoadExample(1); });
    connect(cmdDummy2, &QPushButton::clicked, this, [this] { LoadExample(2); });
    connect(cmdDummy3, &QPushButton::clicked, this, [this] { LoadExample(3); });
    connect(cmdSetExpt, &QPushButton::clicked, this, [this] { cmdSetExpt_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(chkSigma, &QCheckBox::toggled, this, [this] { chkSigma_Click(); });
    for (QLineEdit* box : {txtAvg1, txtNominal, txtSNRatio1, txtSNRatio2, txtLCL, txtUCL})
        connect(box, &QLineEdit::editingFinished, this, [this, box] { LeaveBox(box); });
}

void V01VariationInput::Form_Load() {
    setWindowIcon(ProgramIcon());
    Center();
    std::vector<ScreenMessage> told;
    TakeExperimentValues(Var, Rec, Ana, Opt.OptCurrentSN, told);
    // Without an optimum the screen shows its sample, with the one notice that says so: nothing of the
    // experiment's analysis is told or taken beside it.
    const bool sample = Rec.ExpectedResult == 0;
    if (sample) {
        MsgBox(kNoImprovedSNText, vbOKOnly | vbInformation, "Variation Reduction (input data)");
        cmdSetExpt->setEnabled(false);
        LoadSample();
    } else {
        TellAll(told);
        if (Rec.DataType == 1) {
            MsgBox(kAveragesAnalysedText, vbOKOnly | vbCritical, kVariationCheckCaption);
            ImprovedSNFromAverages(Var, Rec);
        }
    }
    lblFileName->setText(QString::fromStdString("Expt. File: " + UpperCase(Rec.CurrentFileName) +
                                                "   Kestrava-4  " + DateText()));
    ComputeStatistics();
    if (!sample) FloorExperimentDeviation(Var, Ana);
    ShowStDev(sample ? Var.VarStDevCurrent : SpreadOf(Ana).ResultStdDev);
}

// Closed by its close box after the menu showed it, the screen would come back at once under its own
// code: the main screen follows instead, as after Return. Over the optimum nothing changes.
void V01VariationInput::Form_Unload(int& cancel) {
    (void)cancel;
    if (UnloadReason() == vbFormControlMenu && Rec.WhichForm == ScreenCode::V01VariationInput)
        Rec.WhichForm = ScreenCode::C00MainScreen;
}

void V01VariationInput::Form_Resize() { SyncBackdropState(*this); }

// Steps 1 to 6 and 9 are the engine's; the boxes show the values, or give the limits when the 3-sigma tick is
// off.
void V01VariationInput::ComputeStatistics() {
    const bool fromSigma = chkSigma->isChecked();
    ComputeVariationStatistics(Var, Rec, Ana, fromSigma, ReadBox(txtLCL), ReadBox(txtUCL));
    ShowFigure(txtAvg1, Var.VarAvgCurrent);
    ShowFigure(txtNominal, Var.VarTarget);
    ShowFigure(txtSNRatio1, Var.VarSNCurrent);
    ShowFigure(txtSNRatio2, Var.VarSNImproved);
    cboQualityChar->setCurrentText(QString::fromStdString(Var.VarQCText));
    if (fromSigma) {
        ShowFigure(txtUCL, Var.VarUSL);
        ShowFigure(txtLCL, Var.VarLSL);
    }
}

// A box shows the figure used: one that holds it already (as typed, or as put there) keeps its text, so that
// a typed 5.5555 is not rewritten 5.555 while 5.5555 is used.
void V01VariationInput::ShowFigure(QLineEdit* box, double v) {
    if (VariationBoxProblem("", box->text().toStdString()).empty() && ReadBox(box) == v) return;
    box->setText(QString::fromStdString(VariationFigureText(v)));
}

void V01VariationInput::ShowStDev(double sd) {
    lblStDev1->setText(QString::fromStdString("StDev. = " + StrCut(sd)));
}

void V01VariationInput::LoadSample() {
    TakeVariationSample(Var);
    cboQualityChar->setCurrentText(QString::fromStdString(Var.VarQCText));
    const VariationRecord sample = Var;
    txtAvg1->setText(QString::fromStdString(CutText(sample.VarAvgCurrent)));
    txtNominal->setText(QString::fromStdString(CutText(sample.VarTarget)));
    txtSNRatio1->setText(QString::fromStdString(CutText(sample.VarSNCurrent)));
    txtSNRatio2->setText(QString::fromStdString(CutText(sample.VarSNImproved)));
    chkSigma->setChecked(false);
    txtLCL->setText(QString::fromStdString(CutText(sample.VarLSL)));
    txtUCL->setText(QString::fromStdString(CutText(sample.VarUSL)));
}

void V01VariationInput::LoadExample(int n) {
    TakeVariationExample(Var, Ana, n);
    const VariationRecord example = Var;
    cboQualityChar->setCurrentText(QString::fromStdString(Var.VarQCText));
    ShowStDev(Var.VarStDevCurrent);
    txtAvg1->setText(QString::fromStdString(CutText(example.VarAvgCurrent)));
    txtNominal->setText(QString::fromStdString(CutText(example.VarTarget)));
    txtSNRatio1->setText(QString::fromStdString(CutText(example.VarSNCurrent)));
    txtSNRatio2->setText(QString::fromStdString(CutText(example.VarSNImproved)));
    chkSigma->setChecked(VariationExampleOf(n).limitsFromSigma);
    // The example's own limits stand in the boxes, also when the tick has just computed the 3-sigma ones.
    txtLCL->setText(QString::fromStdString(CutText(example.VarLSL)));
    txtUCL->setText(QString::fromStdString(CutText(example.VarUSL)));
    Var.VarLSL = example.VarLSL;
    Var.VarUSL = example.VarUSL;
}

void V01VariationInput::cmdSetExpt_Click() {
    std::vector<ScreenMessage> told;
    RetakeExperimentValues(Var, Rec, Ana, told);
    TellAll(told);
    ComputeStatistics();
    chkSigma->setChecked(false);
    ShowFigure(txtLCL, Var.VarLSL);
    ShowFigure(txtUCL, Var.VarUSL);
}

void V01VariationInput::chkSigma_Click() {
    if (chkSigma->isChecked()) {
        const bool filled = !txtAvg1->text().isEmpty() && !txtNominal->text().isEmpty() &&
                            !txtSNRatio1->text().isEmpty() && !txtSNRatio2->text().isEmpty();
        const std::string problem = filled ? FirstBoxProblem() : "";
        if (filled && !problem.empty()) {
            // A box that holds no number would be rewritten from the last one taken: it is named instead.
            MsgBox(problem, vbOKOnly | vbExclamation, "Invalid");
            chkSigma->setChecked(false);
            return;
        }
        if (filled) {
            SetBoxColour(txtLCL, Qt::red);
            SetBoxColour(txtUCL, Qt::red);
            txtLCL->setReadOnly(true);
            txtUCL->setReadOnly(true);
            ComputeStatistics();
        } else {
            MsgBox(kNotEnoughVariationDataText, vbOKOnly | vbExclamation, "Missing Data");
            chkSigma->setChecked(false);  // runs the unticked handling
            return;
        }
    } else {
        SetBoxColour(txtLCL, Qt::black);
        SetBoxColour(txtUCL, Qt::black);
        txtLCL->setReadOnly(false);
        txtUCL->setReadOnly(false);
    }
    ShowStDev(Var.VarStDevCurrent);
}

// A box is taken whole: one that holds no number leaves the record as it was and keeps what was typed, for
// Plot to name it.
bool V01VariationInput::StoreBox(QLineEdit* box) {
    if (!VariationBoxProblem("", box->text().toStdString()).empty()) return false;
    const double v = ReadBox(box);
    if (box == txtAvg1) Var.VarAvgCurrent = v;
    if (box == txtNominal) Var.VarTarget = v;
    if (box == txtSNRatio1) Var.VarSNCurrent = v;
    if (box == txtSNRatio2) Var.VarSNImproved = v;
    if (box == txtLCL) Var.VarLSL = v;
    if (box == txtUCL) Var.VarUSL = v;
    box->setModified(false);
    return true;
}

// The statistics rewrite the four value boxes: not while one of them holds text that is no number.
void V01VariationInput::LeaveBox(QLineEdit* box) {
    const bool stored = StoreBox(box);
    if (!chkSigma->isChecked()) return;
    if (stored && FirstBoxProblem().empty())
        ComputeStatistics();
    else if (box == txtNominal)
        ClearSigmaLimits();
}

// The ticked limits are the target's +/- 3 standard deviations: a target that cannot be taken, or not yet
// computed from, leaves none of them standing beside it.
void V01VariationInput::ClearSigmaLimits() {
    txtLCL->clear();
    txtUCL->clear();
}

// Plot reads the boxes as they stand: one typed into and not left yet (Alt+P keeps the focus in it) counts
// as left. All are stored before the statistics are computed, which rewrite the boxes.
void V01VariationInput::TakeTypedBoxes() {
    bool typed = false;
    for (QLineEdit* box : {txtAvg1, txtNominal, txtSNRatio1, txtSNRatio2, txtLCL, txtUCL}) {
        if (!box->isModified()) continue;
        StoreBox(box);
        typed = true;
    }
    if (typed && chkSigma->isChecked()) ComputeStatistics();
}

// Why the first box the statistics read holds no number (the limits only while they are typed), naming it;
// empty when every one holds one.
std::string V01VariationInput::FirstBoxProblem(QLineEdit** where) const {
    std::vector<std::pair<QLineEdit*, const char*>> boxes{{txtAvg1, kVarAverageCaption},
                                                          {txtNominal, kVarTargetCaption},
                                                          {txtSNRatio1, kVarSNCurrentCaption},
                                                          {txtSNRatio2, kVarSNImprovedCaption}};
    if (!chkSigma->isChecked()) {
        boxes.emplace_back(txtLCL, kVarLSLCaption);
        boxes.emplace_back(txtUCL, kVarUSLCaption);
    }
    for (const auto& [box, caption] : boxes) {
        std::string problem = VariationBoxProblem(caption, box->text().toStdString());
        if (problem.empty()) continue;
        if (where) *where = box;
        return problem;
    }
    return {};
}

// Every box the statistics read must hold a number; the first that does not is named and takes the focus.
bool V01VariationInput::BoxesHoldNumbers() {
    QLineEdit* box = nullptr;
    const std::string problem = FirstBoxProblem(&box);
    if (problem.empty()) return true;
    if (box == txtNominal && chkSigma->isChecked()) ClearSigmaLimits();
    MsgBox(problem, vbOKOnly | vbExclamation, "Invalid");
    box->setFocus();
    return false;
}

void V01VariationInput::cmdOk_Click() {
    if (!BoxesHoldNumbers()) return;
    TakeTypedBoxes();
    const bool typedLimits = !chkSigma->isChecked();
    const VariationTexts typed{txtSNRatio1->text().toStdString(),
                               typedLimits ? txtLCL->text().toStdString() : "",
                               typedLimits ? txtUCL->text().toStdString() : ""};
    const VariationCheck check = CheckVariationInput(Var, typed);
    TellAll(check.messages);
    if (!check.ok) return;
    ShowStDev(Var.VarStDevCurrent);
    ComputeStatistics();
    const VariationCheck limits = CheckVariationLimits(Var, typed);
    TellAll(limits.messages);
    if (!limits.ok) return;
    Forms::Get<V01VarDiagram>().Show(vbModal);
    Forms::Unload<V01VarDiagram>();
}

void V01VariationInput::cmdCancel_Click() {
    Rec.WhichForm = ScreenCode::C00MainScreen;
    LossInputKeep = 0;
    Unload();
}

void ShowVariationOverOptimum() {
    // Return hands the main screen its code; over the optimum, the optimum's own code stands afterwards, so
    // that leaving the optimum unloads the analysis chain as it does without the visit.
    const ScreenCode whichForm = Rec.WhichForm;
    Forms::Get<V01VariationInput>().Show(vbModal);
    Forms::Unload<V01VariationInput>();
    Rec.WhichForm = whichForm;
}

KV_REGISTER_SCREEN(ScreenCode::V01VariationInput, V01VariationInput);
KV_REGISTER_SCREEN_COMMAND(kVariationCommand, ShowVariationOverOptimum);

}  // namespace kv
