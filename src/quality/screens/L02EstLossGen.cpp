/*
 * Works out and shows the loss before and after an improvement when no target is known, with K
 * taken from the current loss. CreateControls builds the rows and the before and after block, and
 * Form_Load runs the estimate on the shared Loss record and then fills the labels from it. Cancel
 * returns to the input screen, and Plot Loss opens the general diagram modally over this one.
 */
#include "quality/screens/L02EstLossGen.h"

#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/qt/controls.h"
#include "quality/loss.h"
#include "quality/screens/L02LFDiagramGen.h"

namespace kv {

// OK on the general input screen leaves for this code.
KV_REGISTER_SCREEN(ScreenCode::L02EstLossGen, L02EstLossGen);

namespace {

constexpr double kFirstRow = 1200;
constexpr double kRowStep = 420;

}  // namespace

void L02EstLossGen::CreateControls() {
    SetCaption(LossCaption("Estimate Of Loss(General)", 78, "L02EstLossGen"));
    setWindowIcon(ProgramIcon());
    // The size is what counts here; Form_Load centres the window afterwards, so the position 0, 0
    // does not last.
    Move(0, 0, 11400, 8760);

    Label1 = NewLabel(this, "Label1", "PROBLEM DEFINITION (QC = Genral case)", 360, 180, 6000, 300);
    Label6 = NewLabel(
        this, "Label6",
        "Computation Using Taguchi Loss Function:  L(Y) = K * (MSD)     Also L(Y) = K * ( Y - Yo ) ^ 2 "
        "      Where:",
        360, 540, 8400, 540);
    Label6->setWordWrap(true);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label6->setFont(bold);

    // Five rows take Label8[0] to Label8[4], which leaves slots 5 and 6 of the seven for the
    // before and after block.
    AddLossValueRows(
        this, kFirstRow, kRowStep,
        {{&Label2, "Label2", "Loss per unit product before experiment ($) ", &lblLossPerUnit,
          "lblLossPerUnit"},
         {&Label3, "Label3", "Unit of production per month (Total) ", &lblUnitOfProd, "lblUnitOfProd"},
         {&Label4, "Label4", "S/N Ratio of current design/part ", &lblCurrentSN, "lblCurrentSN"},
         {&Label5, "Label5", "S/N Ratio of new design/part ", &lblNewSN, "lblNewSN"},
         {&Label7, "Label7", "Where                 Constant K = ", &lblConstK, "lblConstK"}},
        Label8, "Label8");
    Label8[4]->clear();  // "Constant K = " carries its own sign
    // Five rows and a gap: 1200 + 5 * 420 + 180 = 3480.
    const double top0 = kFirstRow + 5 * kRowStep + 180;
    // The nominal estimate passes true here and takes two percentage labels from the result; this
    // screen passes false and takes none.
    const LossBeforeAfter b = AddLossBeforeAfter(
        this, top0, Label8, 5, "Loss/Unit of product at proposed design ($) ", "lblLossPropos", false);
    Label9 = b.Label9;
    Label10 = b.Label10;
    Label11 = b.Label11;
    Label12 = b.Label12;
    lblLossCurrent = b.lossBefore;
    lblLossPropos = b.lossAfter;
    const double top = b.bottom;
    lblMonthly = NewLabel(this, "lblMonthly", QString(), 360, top, 8400, 300);
    lblSavings = NewLabel(this, "lblSavings", QString(), 360, top + 360, 8400, 300);
    lblSavings->setFont(bold);

    cmdPlotLoss = NewLossButton(this, "cmdPlotLoss", "&Plot Loss", kFirstRow);
    AddOkCancelHelp(kFirstRow + 600, top + 780, help::L02EstLossGen);
    connect(cmdPlotLoss, &QPushButton::clicked, this, [this] { cmdPlotLoss_Click(); });
}

void L02EstLossGen::Form_Load() {
    ClosedByButton = 0;
    Center();
    // Runs before the texts are made, since they need both the record it works on and the savings
    // it returns. By L = K * MSD with the input screen's defaults, S/N -20.7 is an MSD of about
    // 117.5 and -18.58 one of about 72.1, so a loss of 5.0 per unit falls to about 3.07.
    const double savings = EstimateGeneralLoss(Loss);
    const GeneralEstimateTexts t = GeneralTexts(Loss, savings);
    lblLossPerUnit->setText(BoxText(LossInputText(Loss.LossCurrentPerUnitGiven)));
    lblUnitOfProd->setText(BoxText(LossInputText(Loss.LossUnitsPerMonth)));
    lblCurrentSN->setText(BoxText(LossInputText(Loss.LossCurrentSN)));
    lblNewSN->setText(BoxText(LossInputText(Loss.LossNewSN)));
    lblConstK->setText(BoxText(t.K));
    lblLossCurrent->setText(BoxText(t.LossBefore));
    lblLossPropos->setText(BoxText(t.LossAfter));
    lblMonthly->setText(BoxText(t.Monthly));
    lblSavings->setText(BoxText(t.Savings));
}

// LossInputKeep stays -1: the input screen comes back refilled.
void L02EstLossGen::cmdCancel_Click() { LeaveFor(ScreenCode::L02CompLossGen); }

// The diagram reads the record and leaves it, the nominal case's cost included, as it was.
void L02EstLossGen::cmdPlotLoss_Click() { Forms::Get<L02LFDiagramGen>().Show(vbModal); }

}  // namespace kv
