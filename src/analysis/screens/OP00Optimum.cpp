/*
 * Loads the optimum table from the shared analysis state, shows it and leads from it to the
 * interval, estimate, graph, transform and printing steps. Form_Load fills table_ once, and the
 * buttons, the notes and the stored report follow from that copy. Rec.WhichForm carries the choice
 * of the next screen: button handlers set it and Form_Unload reads it, so the order of setting it
 * and unloading matters. Form_Unload also stores the table for the report and, except on the way
 * back to the ANOVA, closes the analysis chain.
 */
#include "analysis/screens/OP00Optimum.h"

#include <algorithm>

#include "analysis/analysis_state.h"
#include "analysis/confidence_interval.h"
#include "analysis/screens/CA01AnovaScreen.h"
#include "analysis/screens/ME00MainEffectScreen.h"
#include "analysis/screens/OP00OptimumCI.h"
#include "analysis/screens/OP03OptTransform.h"
#include "analysis/screens/Op01ConfLev.h"
#include "analysis/screens/Op01Estimate.h"
#include "analysis/screens/optimum_printing.h"
#include "analysis/shown_values.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/report_frame.h"
#include "core/screen_codes.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/Initial_Entry.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_commands.h"
#include "core/screens/screen_help.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/controls.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::OP00Optimum, OP00Optimum);

namespace {

// Compared for equality with Opt.CIStatus in CmdCI_Click, so it must be the very value stored
// there. 1.11 has no exact binary form: the nearest single and the nearest double differ, which is
// why the f suffix matters.
constexpr float kIntervalFound = 1.11f;

// Layout in twips.
constexpr int kButtonHeight = 405;
// The row of eight buttons stands under the table, as wide as it, clear of the notes at the right.
int RowButtonStep() { return OptimumTableWidth() / 8; }
// The step is cut down to whole twips and 30 of them stay free between neighbours: a table 9600
// wide gives a step of 1200 and buttons of 1170.
int RowButtonWidth() { return RowButtonStep() - 30; }
constexpr int kRightWidth = 1200;
constexpr int kNotesWidth = 3960;

const char* const kValueCaptions[3] = {"Total Contribution From All Factors.........",
                                       "Current Grand Average Of Performance...",
                                       "Expected Result At Optimum Condition..."};

const char* const kNotes =
    "OPTIONS AND ACTIVITIES\n"
    "\n"
    "1. The table evaluates the predictive equation at the optimum condition: the grand average plus the "
    "contribution of each factor at its best level.\n"
    "\n"
    "2. The optimum level follows the quality characteristic. Only the significant factors (those not pooled "
    "in "
    "the ANOVA) usually enter the expected performance.\n"
    "\n"
    "3. ESTIMATE computes the expected performance at any other combination of factor levels.\n"
    "\n"
    "4. GRAPH shows how the contributions of the factors build up the improvement over the grand average.\n"
    "\n"
    "5. Always determine the confidence interval (C.I.) of the expected result before you confirm it.\n"
    "\n"
    "6. After an S/N analysis, TRANSFORM expresses the prediction in the units of the measured results, and "
    "VARIATION shows the change as a normal distribution.\n";

void Pointers(Form& f, MousePointerKind pointer) {
    f.SetMousePointer(pointer);
    SetScreenMousePointer(pointer);
}

}  // namespace

void OP00Optimum::CreateControls() {
    SetCaption("Optimum Conditions  and  Performance" + std::string(60, ' ') + "Kestrava-4 (OP00Optimum)");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setWindowIcon(ProgramIcon());

    BuildTable(kValueCaptions);

    CmdAnova = NewButton(this, "CmdAnova", "&ANOVA");
    CmdTrans = NewButton(this, "CmdTrans", "&Transform");
    CmdCi = NewButton(this, "CmdCi", "C.&I. ");
    CmdReport = NewButton(this, "CmdReport", "&Report");
    CmdExport = NewButton(this, "CmdExport", "E&xport Opt.");
    CmdEstimate = NewButton(this, "CmdEstimate", "&Estimate");
    CmdGraph = NewButton(this, "CmdGraph", "&Graph");
    cmdVariation = NewButton(this, "cmdVariation", "&Variation");
    QFont rowFont("Arial");
    rowFont.setPointSizeF(8.25);
    int x = kTableLeft;
    for (QPushButton* b :
         {CmdAnova, CmdTrans, CmdCi, CmdReport, CmdExport, CmdEstimate, CmdGraph, cmdVariation}) {
        b->setFont(rowFont);
        PlaceTwips(b, x, TableBottom() + 150, RowButtonWidth(), kButtonHeight);
        x += RowButtonStep();
    }
    // Report and Export lead nowhere; they stay as designed, disabled.
    CmdReport->setEnabled(false);
    CmdExport->setEnabled(false);

    CmdMain = NewButton(this, "CmdMain", "&OK");
    CmdCancel = NewButton(this, "CmdCancel", "&Cancel");
    CmdHelp = NewButton(this, "CmdHelp", "&Help");
    CmdPrint = NewButton(this, "CmdPrint", "&Print");
    int y = kTableTop;
    for (QPushButton* b : {CmdMain, CmdCancel, CmdHelp, CmdPrint}) {
        PlaceTwips(b, RightColumnLeft(), y, kRightWidth, kButtonHeight);
        y += kButtonHeight + 60;
    }
    CmdMain->setDefault(true);

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName("Text2");
    Text2->setReadOnly(true);
    Text2->setPlainText(kNotes);
    // The notes fill what the four buttons leave: at 465 twips a button, y stands 1860 below
    // kTableTop, and the height is the remainder, so that the box ends level with TableBottom().
    PlaceTwips(Text2, RightColumnLeft(), y + 60, kNotesWidth, TableBottom() - y - 60);

    Move(0, 0, RightColumnLeft() + kNotesWidth + 120, TableBottom() + 150 + kButtonHeight + 180);

    connect(CmdAnova, &QPushButton::clicked, this, [this] { CmdAnova_Click(); });
    connect(CmdTrans, &QPushButton::clicked, this, [this] { CmdTrans_Click(); });
    connect(CmdCi, &QPushButton::clicked, this, [this] { CmdCI_Click(); });
    connect(CmdEstimate, &QPushButton::clicked, this, [this] { CmdEstimate_Click(); });
    connect(CmdGraph, &QPushButton::clicked, this, [this] { CmdGraph_Click(); });
    connect(cmdVariation, &QPushButton::clicked, this, [this] { cmdVariation_Click(); });
    connect(CmdMain, &QPushButton::clicked, this, [this] { CmdMain_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
}

void OP00Optimum::Form_Load() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Center();

    table_ = LoadOptimum(Rec, Ana, Opt);
    CmdTrans->setEnabled(table_.TransformEnabled);
    CmdTrans->setToolTip(QString::fromStdString(table_.TransformNote));
    // What the user should know about these levels stands above the hints.
    std::string notes;
    if (!table_.SearchNote.empty()) notes += table_.SearchNote + "\n\n";
    if (!table_.TransformNote.empty()) notes += "Transform: " + table_.TransformNote + "\n\n";
    Text2->setPlainText(QString::fromStdString(notes) + kNotes);
    // The button needs both an analysis that allows it and a registered command;
    // cmdVariation_Click relies on this and runs the command without asking again.
    cmdVariation->setEnabled(table_.VariationEnabled && HasScreenCommand(kVariationCommand));
    CmdGraph->setEnabled(HasScreenCommand(kStackedGraphCommand));

    MoveButtonsUp(ShowTable());

    if (!table_.Warning.empty()) MsgBox(table_.Warning, vbOKOnly, kProgramTitle);
}

// Heights are reckoned from TableBottom(), not from where the buttons stand, so applying the same
// shift twice does not add up. A shift of 300 puts the row's lower edge at TableBottom() + 255,
// and that edge sets the window height. A shift of 600 would put it at TableBottom() - 45, and
// then std::max keeps the window tall enough for the notes, which reach down to TableBottom().
void OP00Optimum::MoveButtonsUp(int shift) {
    if (shift == 0) return;
    for (QPushButton* b :
         {CmdAnova, CmdTrans, CmdCi, CmdReport, CmdExport, CmdEstimate, CmdGraph, cmdVariation})
        PlaceTwips(b, PixelsToTwipsX(b->x()), TableBottom() + 150 - shift, RowButtonWidth(), kButtonHeight);
    const int bottom = std::max(TableBottom() + 150 - shift + kButtonHeight, TableBottom()) + 180;
    Move(Left(), Top(), Width(), bottom);
}

void OP00Optimum::Form_Activate() { Pointers(*this, vbDefault); }

void OP00Optimum::Form_Resize() { SyncBackdropState(*this); }

void OP00Optimum::Store_For_Printing() { StoreOptimumForPrinting(Rec, Opt, table_); }

// Left for good (OK, Cancel, the close box), no screen of the analysis chain stays loaded behind it with
// state that a later save or analysis would pick up: the chain closes, and the next arrival computes
// everything afresh. The way back to the ANOVA keeps the chain, so the table returns as it was left, pooling
// included.
void OP00Optimum::UnloadAnalysisChain() {
    UnloadScreenByCode(ScreenCode::RE01Resgrid);
    Forms::Unload<CA01AnovaScreen>();
    Forms::Unload<ME00MainEffectScreen>();
}

// cancel stays as it came, so closing is not refused here. The table is stored first, on the way
// back to the ANOVA as well. Rec.WhichForm then tells the ways out apart: CA01AnovaScreen keeps
// the chain, this screen's own code means that no button has set a target yet, and another code is
// left as set.
void OP00Optimum::Form_Unload(int& cancel) {
    (void)cancel;
    Store_For_Printing();
    if (Rec.WhichForm == ScreenCode::CA01AnovaScreen) return;
    // Closed by its close box: the analysis starts again from the quality characteristic unless a button
    // chose where to go.
    if (Rec.WhichForm == ScreenCode::OP00Optimum) Rec.WhichForm = ScreenCode::CA00QualChar;
    UnloadAnalysisChain();
}

// --- Buttons

void OP00Optimum::CmdAnova_Click() {
    HourglassGuard hourglass(*this);
    // Back to the hidden ANOVA screen as it was left: its pooling holds for the next optimum too.
    Rec.WhichForm = ScreenCode::CA01AnovaScreen;
    // The code has to be set before Unload: Form_Unload returns early on it, and would otherwise
    // unload the very ANOVA screen this button leads back to.
    Hide();
    Unload();
}

// The way to the interval can end at several points: BeginConfidenceInterval may refuse the
// analysis, the level dialog leaves -1 when cancelled, and the interval screen computes while
// loading. Only a CIStatus equal to kIntervalFound shows that screen; otherwise it is unloaded
// again, so the next click computes afresh.
void OP00Optimum::CmdCI_Click() {
    const CIMessage refusal = BeginConfidenceInterval(Rec, Ana, Opt);
    if (!refusal.Empty()) {
        MsgBox(refusal.Text, refusal.Style | vbOKOnly, refusal.Caption);
        return;
    }
    Forms::Get<Op01ConfLev>().Show(vbModal);
    if (Opt.CIConfidenceLevel == -1) return;
    OP00OptimumCI& ci = Forms::Get<OP00OptimumCI>();
    ci.Load();  // computes the interval, or says why it cannot
    if (!ci.IsLoaded()) return;
    if (Opt.CIStatus == kIntervalFound)
        ci.Show(vbModal);
    else
        ci.Unload();
}

void OP00Optimum::CmdEstimate_Click() { Forms::Get<Op01Estimate>().Show(vbModal); }

void OP00Optimum::CmdGraph_Click() {
    if (!HasScreenCommand(kStackedGraphCommand)) return;
    // The graph takes only a grand average and an expected result of zero or more, and at least
    // one listed factor. An S/N average of -12.5, quite possible for a ratio in decibels,
    // therefore ends in the notice.
    if (ShownGrandAverage(Ana) >= 0 && Opt.OptRowCount != 0 && Rec.ExpectedResult >= 0)
        RunScreenCommand(kStackedGraphCommand);
    else
        MsgBox("Unable to graph due to complexity of data.", vbOKCancel, "Notice!");
}

void OP00Optimum::CmdTrans_Click() {
    if (Rec.DataType == 2)
        Forms::Get<OP03OptTransform>().Show(vbModal);
    else
        MsgBox("This feature is for use only with S/N Ratio.", vbExclamation, "Notice");
}

void OP00Optimum::cmdVariation_Click() { RunScreenCommand(kVariationCommand); }

void OP00Optimum::CmdPrint_Click() {
    if (!PrepareToPrint(App, true, AskForInitialsIfWanted)) return;
    HourglassGuard hourglass(*this);
    // PrintStoredOptimum takes no table, so the shown one has to be stored first; otherwise the
    // printout could be of an earlier one.
    Store_For_Printing();
    PrintStoredOptimum();
}

void OP00Optimum::CmdHelp_Click() { ShowScreenHelp(help::OP00Optimum); }

void OP00Optimum::CmdMain_Click() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Ana.NominalSNTypeShown = 0;
    Unload();
    UnloadAnalysisChain();
    // This follows Unload because Form_Unload may have put CA00QualChar here, as it does for the
    // close box; the main screen's code must be the last one written.
    Rec.WhichForm = ScreenCode::C00MainScreen;
}

void OP00Optimum::cmdCancel_Click() {
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    Rec.WhichForm = ScreenCode::CA00QualChar;
    Hide();
    Unload();
    UnloadAnalysisChain();
}

}  // namespace kv
