/*
 * Asks which of four S/N formulas to use for the nominal-is-best characteristic and, for the
 * first, the target value. The answer travels through shared state: the variant goes to
 * Ana.NominalSNType and NominalSNTypeShown, the target to ChosenTarget, and Ana.TargetEntered
 * tells the caller whether the dialog was confirmed. Form_Load starts from the cancelled state,
 * and just the successful end of cmdOk_Click sets TargetEntered to -1. A double click on an option
 * takes the same path as OK.
 */
#include "analysis/screens/CA00TargetForm.h"

#include <QMouseEvent>

#include "analysis/analysis_state.h"
#include "analysis/screens/CA00QualChar.h"
#include "analysis/screens/CA00SNDef2.h"
#include "analysis/screens/NominalVal.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screens/B01BackDrop.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_help.h"
#include "core/screens/shared_state.h"
#include "platform/qt/controls.h"

namespace kv {

void CA00TargetForm::CreateControls() {
    SetCaption("S/N Based on Target And Special Cases" + std::string(30, ' ') + "(CA00TargetForm)");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    Move(0, 0, 7320, 3600);
    setFixedSize(size());

    const std::pair<QRadioButton**, const char*> options[] = {
        {&OptMSD, "S/N Ratio on MSD (Standard Definition with known target.)"},
        {&OptVar, "S/N Ratio based on variance only"},
        {&OptMean, "S/N Ratio based on mean and variance (Classical form)"},
        {&OptStDev, "S/N Ratio based on Mean and variance (Simplified form)"}};
    const char* names[] = {"OptMSD", "OptVar", "OptMean", "OptStDev"};
    for (int i = 0; i < 4; ++i) {
        // The options stand 420 twips apart, at 240, 660, 1080 and 1500, so the last ends at 1815,
        // above the buttons at 2280. The arrays names and options share the index i and must keep
        // the same order.
        auto* o = NewOption(this, names[i], options[i].second, 360, 240 + 420 * i, 6600, 315);
        // Lets eventFilter see double clicks on the option, for which QRadioButton has no signal
        // of its own.
        o->installEventFilter(this);
        *options[i].first = o;
    }

    CmdOk = new QPushButton("&OK", this);
    CmdOk->setObjectName("CmdOk");
    CmdOk->setDefault(true);
    PlaceTwips(CmdOk, 360, 2280, 1215, 405);
    CmdCancel = new QPushButton("&Cancel", this);
    CmdCancel->setObjectName("CmdCancel");
    PlaceTwips(CmdCancel, 1740, 2280, 1215, 405);
    CmdHelp = new QPushButton("&Help", this);
    CmdHelp->setObjectName("CmdHelp");
    PlaceTwips(CmdHelp, 3120, 2280, 1215, 405);
    CmdSNEq = new QPushButton("Review S/N definitions for nominal QC", this);
    CmdSNEq->setObjectName("CmdSNEq");
    PlaceTwips(CmdSNEq, 360, 2880, 4000, 405);
    Label1 = NewLabel(this, "Label1", "A-201", 6480, 3060, 660, 255);
    SetCancelButton(CmdCancel);

    connect(CmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdSNEq, &QPushButton::clicked, this, [this] { CmdSNEq_Click(); });
    connect(CmdHelp, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });
}

void CA00TargetForm::Form_Load() {
    setWindowIcon(ProgramIcon());
    // Loading drops the target of the previous run, so a caller must read ChosenTarget before the
    // dialog is loaded again.
    ChosenTarget = 0;
    Center();
    OptMSD->setChecked(true);
    // Only OK confirms: closing the window is a cancel.
    Ana.TargetEntered = 0;
}

bool CA00TargetForm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick) {
        for (QRadioButton* o : {OptMSD, OptVar, OptMean, OptStDev}) {
            if (watched != o) continue;
            // The option is checked first because cmdOk_Click reads the variant from the buttons.
            // Returning true ends the handling of the event, since the form has been told to
            // unload by then.
            o->setChecked(true);
            cmdOk_Click();
            return true;
        }
    }
    return Form::eventFilter(watched, e);
}

void CA00TargetForm::cmdOk_Click() {
    // Variant 1 is the fallback when none of the other three is checked; with OptMean checked, for
    // example, the result is 3.
    int16_t variant = 1;
    if (OptVar->isChecked()) variant = 2;
    if (OptMean->isChecked()) variant = 3;
    if (OptStDev->isChecked()) variant = 4;
    Ana.NominalSNType = Ana.NominalSNTypeShown = variant;
    ChosenTarget = 0;
    if (variant == 1) {
        Forms::Get<NominalVal>().UseSNCaptions();
        float target = 0;
        // Variant I measures the results from the target: without one there is nothing to compute, and the
        // analysis stops as if the dialog were cancelled.
        if (!AskTargetValue(target)) {
            cmdCancel_Click();
            return;
        }
        // Stored just for variant 1; the other variants leave the 0 set above.
        ChosenTarget = target;
    }
    Ana.TargetEntered = -1;
    Hide();
    Unload();
}

void CA00TargetForm::cmdCancel_Click() {
    // Also reached from cmdOk_Click when the target question is cancelled, so both ways out leave
    // TargetEntered at 0.
    Hide();
    Unload();
    Ana.TargetEntered = 0;
}

void CA00TargetForm::CmdSNEq_Click() { Forms::Get<CA00SNDef2>().Show(vbModal); }

void CA00TargetForm::CmdHelp_Click() { ShowScreenHelp(help::CA00TargetForm); }

void CA00TargetForm::Form_Resize() {
    // The quality-characteristic screen and the backdrop follow the dialog down and up.
    CA00QualChar* screen = Forms::Find<CA00QualChar>();
    // Find may give null, and a form found may not be loaded, so both are tested before use. The
    // backdrop knows just two states here: minimized with the dialog, otherwise maximized, even
    // when the dialog is in its normal state.
    B01BackDrop* backdrop = Forms::Find<B01BackDrop>();
    const int state = WindowState();
    if (screen && screen->IsLoaded()) screen->SetWindowState(state == vbMinimized ? vbMinimized : state);
    if (backdrop && backdrop->IsLoaded())
        backdrop->SetWindowState(state == vbMinimized ? vbMinimized : vbMaximized);
}

}  // namespace kv
