/*
 * Lets the user choose the quality characteristic and computes the per-trial values for it.
 * Form_Load resets the variant codes, fills the captions and preselects an option; OK asks for a
 * target when Nominal is chosen, runs ComputeTrialValues and, on success, moves on to the results
 * grid through WhichForm. A cancelled target dialog or a failed computation keeps the screen open
 * with the previous nominal caption restored. The record, analysis state and program state are
 * shared with the other screens, so changes made here outlast the form.
 */
#include "analysis/screens/CA00QualChar.h"

#include <QMouseEvent>

#include "analysis/analysis_state.h"
#include "analysis/quality_characteristic.h"
#include "analysis/screens/CA00SNDef1.h"
#include "analysis/screens/CA00TargetForm.h"
#include "analysis/screens/NominalVal.h"
#include "analysis/trial_values.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::CA00QualChar, CA00QualChar);

namespace {

constexpr const char* kUndefinedSNCaption = "S/N Analysis";

constexpr double kLabelHeight = 285, kButtonWidth = 1455, kButtonHeight = 405;

// The frame is a child of `parent`, which deletes it. Labels placed in it use coordinates relative
// to the box, not the form.
QFrame* NoteBox(QWidget* parent, const char* name, double top, double height) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Box);
    PlaceTwips(f, 240, top, 7320, height);
    return f;
}

}  // namespace

void CA00QualChar::CreateControls() {
    SetCaption("Quality Characteristics Selection" + std::string(60, ' ') + "Kestrava-4 (CA00QualChar)");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    Move(0, 0, 7800, 6240);

    Label1 = NewLabel(this, "Label1", "Type of Experiment:", 240, 240, 2640, kLabelHeight);
    Label2 = NewLabel(this, "Label2", "Data Type:", 240, 570, 2640, kLabelHeight);
    Label3 = NewLabel(this, "Label3", " Previous Quality Characteristic:", 240, 900, 2640, kLabelHeight);
    Label12 = NewLabel(this, "Label12", "Experiment Quality Characteristic:", 240, 1230, 2640, kLabelHeight);
    Label5 = NewLabel(this, "Label5", "Experiment File:", 240, 1560, 2640, kLabelHeight);
    ExperLabel = NewLabel(this, "ExperLabel", "", 2940, 240, 4620, kLabelHeight);
    DataLabel = NewLabel(this, "DataLabel", "", 2940, 570, 4620, kLabelHeight);
    QualLabel = NewLabel(this, "QualLabel", "", 2940, 900, 4620, kLabelHeight);
    ExpQCLabel = NewLabel(this, "ExpQCLabel", "", 2940, 1230, 4620, kLabelHeight);
    FileLabel = NewLabel(this, "FileLabel", "", 2940, 1560, 4620, kLabelHeight);
    for (QLabel* l : {ExperLabel, DataLabel, QualLabel, ExpQCLabel, FileLabel})
        l->setFrameShape(QFrame::Panel);

    Label4 = NewLabel(this, "Label4", "Selection of QC for Analysis", 240, 2040, 3600, kLabelHeight);
    // The three options share this group box as parent, which is what makes Qt treat them as
    // mutually exclusive.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    PlaceTwips(Frame1, 240, 2340, 3600, 1380);
    OptNominal = NewOption(Frame1, "OptNominal", "Nominal is the best", 240, 180, 3120, 315);
    OptSmaller = NewOption(Frame1, "OptSmaller", "Smaller is better", 240, 570, 3120, 315);
    OptBigger = NewOption(Frame1, "OptBigger", "Bigger is better", 240, 960, 3120, 315);
    // The filter lets the form see double clicks on the options, which QRadioButton does not offer
    // as a signal.
    for (QRadioButton* o : {OptNominal, OptSmaller, OptBigger}) o->installEventFilter(this);

    CmdOk = NewButton(this, "CmdOk", "&OK", 4200, 2400, kButtonWidth, kButtonHeight);
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel", 5820, 2400, kButtonWidth, kButtonHeight);
    CmdHelp = NewButton(this, "CmdHelp", "&Help", 4200, 2940, kButtonWidth, kButtonHeight);
    cmdSNDef = NewButton(this, "cmdSNDef", "S/N Equations", 5820, 2940, kButtonWidth, kButtonHeight);
    // Stays hidden until Form_Load knows whether the values are S/N ratios.
    cmdSNDef->hide();
    Label10 = NewLabel(this, "Label10", "A-100", 6900, 3420, 660, kLabelHeight);

    Picture1 = NoteBox(this, "Picture1", 3960, 1020);
    Label6 =
        NewLabel(Picture1, "Label6",
                 "For standard anaylsis, the choice of one of the QCs is needed only for the determination "
                 "of the optimum.",
                 120, 60, 7080, 480);
    Label7 = NewLabel(Picture1, "Label7",
                      "Always select 'Smaller is better' QC when using standard deviation for analysis.", 120,
                      570, 7080, 285);
    Label6->setWordWrap(true);
    Picture2 = NoteBox(this, "Picture2", 5100, 900);
    Label8 =
        NewLabel(Picture2, "Label8",
                 " For analysis using average of results with Nominal QC, the results are first modified",
                 120, 60, 7080, 285);
    Label9 = NewLabel(Picture2, "Label9",
                      "to show deviation from the nominal, then analysis is performed using Smaller QC.", 120,
                      420, 7080, 285);

    // `clicked` fires for the user's clicks but not for setChecked, so the handlers do not run
    // when Form_Load preselects an option; Form_Load therefore sets the notes' visibility itself.
    connect(OptNominal, &QRadioButton::clicked, this, [this] { OptNominal_Click(); });
    connect(OptSmaller, &QRadioButton::clicked, this, [this] { OptSmaller_Click(); });
    connect(OptBigger, &QRadioButton::clicked, this, [this] { OptBigger_Click(); });
    connect(CmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    connect(cmdSNDef, &QPushButton::clicked, this, [this] { cmdSNDef_Click(); });
    SetCancelButton(CmdCancel);
}

void CA00QualChar::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    setWindowIcon(ProgramIcon());
    Center();
    Ana.NominalSNType = 0;
    // Must come before QualCharDataText. With the code at 0, a record left by a dynamic analysis
    // (DataType 3) counts as a dynamic S/N, and that call sets QCType to 3.
    Rec.DCDataType = 0;
    FileLabel->setText(QString::fromStdString(Rec.CurrentFileName).toUpper());
    DataLabel->setText(QString::fromStdString(QualCharDataText(Rec)));
    // Shown for data type 2 and also for 3, which this screen treats as static S/N ratios.
    cmdSNDef->setVisible(StaticDataType(Rec.DataType) == 2);
    // Read after the data label, whose call may have changed QCType: following a dynamic analysis
    // this says " Bigger is Better".
    QualLabel->setText(QString::fromStdString(PreviousQCLabel(Rec.QCType)));
    // The experiment's own quality characteristic where its description names one (standard deviations are
    // never nominal), else the previous analysis's; none yet reads as smaller.
    QRadioButton* selected = Rec.QCType == 1 ? OptNominal : Rec.QCType == 3 ? OptBigger : OptSmaller;
    // Project codes have their own numbering: 1 bigger, 2 smaller, 3 nominal. The dynamic (4) and
    // accumulation (5) codes match none of these tests and leave the choice taken from QCType.
    if (App.ProjectQCType == 1) selected = OptBigger;
    if (App.ProjectQCType == 2) selected = OptSmaller;
    if (App.ProjectQCType == 3) selected = Rec.DataType == 12 ? OptSmaller : OptNominal;
    selected->setChecked(true);
    ExperLabel->setText(QString::fromStdString(ExperimentKindLabel(Rec.ExperimentKind)));
    ExpQCLabel->setText(QString::fromStdString(ProjectQCLabel(App.ProjectQCType)));
    const bool standard = Rec.StandardAnalysis != 0;
    Picture1->setVisible(standard);
    // The second note is about averages with a nominal target, so it starts visible only beside a
    // preselected Nominal.
    Picture2->setVisible(standard && selected == OptNominal);
}

// Smaller is the fallback, returned also if no option is checked.
uint8_t CA00QualChar::ChosenQC() const {
    if (OptBigger->isChecked()) return kQCBigger;
    if (OptNominal->isChecked()) return kQCNominal;
    return kQCSmaller;
}

void CA00QualChar::OptBigger_Click() { Picture2->hide(); }

void CA00QualChar::OptSmaller_Click() { Picture2->hide(); }

void CA00QualChar::OptNominal_Click() {
    if (Rec.StandardAnalysis == -1) Picture2->show();
    if (Rec.DataType == 12) {
        MsgBox(kNominalWithStdDevText, vbOKOnly, kProgramTitle);
        OptNominal->setEnabled(false);
    }
}

// Qt delivers the first click of a double click before this event, so the option's own click
// handler has already run. A double click on a disabled option goes on to the base class.
bool CA00QualChar::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick) {
        for (QRadioButton* o : {OptNominal, OptSmaller, OptBigger}) {
            if (watched != o || !o->isEnabled()) continue;
            o->setChecked(true);
            cmdOk_Click();
            // The event is consumed here, since cmdOk_Click may already have hidden and unloaded
            // the form.
            return true;
        }
    }
    return Form::eventFilter(watched, e);
}

void CA00QualChar::cmdOk_Click() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    BeginTrialValues(Rec, Ana);
    const uint8_t qc = ChosenQC();
    // Kept because the next statement clears the shown variant; both early exits below put it
    // back, so captions still match the analysis that stands.
    const int16_t shownBefore = Ana.NominalSNTypeShown;
    // A new analysis names no nominal variant until its dialog chooses one.
    Ana.NominalSNType = Ana.NominalSNTypeShown = 0;
    // Smaller and Bigger need no target and pass this 0 on to the computation.
    float target = 0;
    if (qc == kQCNominal) {
        // The wait pointer is dropped before a dialog opens, as the user now has to act.
        hourglass.Release();
        bool confirmed = false;
        if (Rec.StandardAnalysis != 0) {
            confirmed = AskTargetValue(target);
        } else {
            CA00TargetForm& variants = Forms::Get<CA00TargetForm>();
            // Modal: the call returns once the dialog is closed, and only then are its answers
            // read.
            variants.Show(vbModal);
            // -1 is the only value taken as confirmed. The target is copied either way but goes
            // unused after a cancel.
            confirmed = Ana.TargetEntered == -1;
            target = variants.ChosenTarget;
        }
        if (!confirmed) {
            Ana.NominalSNTypeShown = shownBefore;
            return;
        }
    }
    // The lambda limits the second guard to the computation, so its wait pointer ends before any
    // message box appears.
    const TrialValuesOutcome outcome = [&] {
        HourglassGuard computing(*this, HourglassGuard::FormAndScreen);
        return ComputeTrialValues(Rec, Ana, qc, target);
    }();
    // Ends the outer guard for Smaller and Bigger. On the nominal path it was released before the
    // dialog, so Release is called a second time there.
    hourglass.Release();
    if (!outcome.ok) {
        // Nothing was computed: the captions of the analysis shown before stay as they were.
        Ana.NominalSNTypeShown = shownBefore;
        // The two causes are tested independently, so both messages can appear one after the
        // other.
        if (!outcome.undefinedTrials.empty())
            MsgBox(UndefinedSNMessage(outcome.undefinedTrials), vbOKOnly | vbExclamation,
                   kUndefinedSNCaption);
        if (outcome.noTrialWithoutZero)
            MsgBox(NoTrialWithoutZeroMessage(), vbOKOnly | vbExclamation, kUndefinedSNCaption);
        return;
    }
    // The values stand; the user learns once which of them a floor set, and why.
    if (!outcome.floored.Empty())
        MsgBox(FlooredSNMessage(outcome.floored), vbOKOnly | vbInformation, kUndefinedSNCaption);
    Hide();
    Unload();
    // Set after Unload, so it replaces the main screen code that Form_Unload puts there while
    // WhichForm still names this screen.
    Rec.WhichForm = ScreenCode::RE01Resgrid;
}

// WhichForm is set before Unload, so Form_Unload finds another code and leaves it alone. What
// Form_Load reset in the record and the analysis state is not restored.
void CA00QualChar::cmdCancel_Click() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Rec.WhichForm = ScreenCode::C00MainScreen;
    Hide();
    Unload();
}

// `cancel` is left untouched, so the close goes ahead. The test keeps a destination that was
// already chosen, as the Cancel button does.
void CA00QualChar::Form_Unload(int& cancel) {
    (void)cancel;
    // Closing the window returns to the main screen.
    if (Rec.WhichForm == ScreenCode::CA00QualChar) Rec.WhichForm = ScreenCode::C00MainScreen;
}

void CA00QualChar::Form_Resize() { SyncBackdropState(*this); }

void CA00QualChar::CmdHelp_Click() { ShowScreenHelp(help::CA00QualChar); }

// Opens over this screen as a modal form, so the option chosen here is still selected on return.
void CA00QualChar::cmdSNDef_Click() { Forms::Get<CA00SNDef1>().Show(vbModal); }

}  // namespace kv
