/*
 * Works out and shows what holding the mean on target and reducing the variation is worth for a
 * nominal characteristic. CreateControls stacks the labels downwards, and each block takes its
 * start from the height of what stands above it. Form_Load then runs the estimate on the shared
 * Loss record and fills the labels with texts made from that same record, so the labels must exist
 * and the estimate must have run before any text is set. Cancel goes back to the input screen,
 * Plot Loss opens the diagram modally over this one, and Print sends the record to the program
 * printer.
 */
#include "quality/screens/L01EstLossNom.h"

#include "core/app_state.h"
#include "core/experiment_record.h"
#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/msgbox.h"
#include "platform/print/surface.h"
#include "platform/qt/controls.h"
#include "platform/qt/printing.h"
#include "quality/loss.h"
#include "quality/loss_report.h"
#include "quality/screens/L01LFDiagramNom.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::L01EstLossNom, L01EstLossNom);

namespace {

constexpr double kFirstRow = 1200;
constexpr double kRowStep = 420;

}  // namespace

void L01EstLossNom::CreateControls() {
    SetCaption(LossCaption("Estimate of Loss(Nominal)", 77, "L01EstLossNom"));
    setWindowIcon(ProgramIcon());
    Move(0, 0, 11400, 9480);

    Label1 = NewLabel(this, "Label1", "PROBLEM DEFINITION (QC = Nominal )", 360, 180, 6000, 300);
    Label6[1] =
        NewLabel(this, "Label6_1",
                 "Computation Of Cost Savings When Mean Value Is Held At Target Value And The Variation Is "
                 "Reduced -- (Taguchi Loss Function)",
                 360, 540, 8400, 540);
    Label6[1]->setWordWrap(true);
    // The QFont is a copy, so making it bold changes nothing until it is set on a label; the same
    // copy serves lblSavings further down.
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label6[1]->setFont(bold);

    // The six rows use Label8[0] to Label8[5] and stand at 1200, 1620 and so on down to 3300. A
    // seventh value here would run into the K row at 1200 + 6 * 420 = 3720 and into the Label8
    // slots of the before and after block.
    AddLossValueRows(
        this, kFirstRow, kRowStep,
        {{&Label2, "Label2", "Target value of quality characteristic  (m) ", &lblTarget, "lblTarget"},
         {&Label3, "Label3", "Tolerance of quality characteristic ", &lblTolerance, "lblTolerance"},
         {&Label4, "Label4", "Cost of rejection at production (Per Unit) ($) ", &lblCostOfRejection,
          "lblCostOfRejection"},
         {&Label5, "Label5", "Unit of production per month  (Total) ", &lblUnitOfProduction,
          "lblUnitOfProduction"},
         {&Label6[0], "Label6_0", "S/N Ratio of current design/part ", &lblCurrSN, "lblCurrSN"},
         {&Label7[0], "Label7_0", "S/N Ratio of new design/part ", &lblNewSN, "lblNewSN"}},
        Label8, "Label8");
    // K stands apart from the problem's six values, with its own caption and no "=".
    AddLossValueRows(this, kFirstRow + 6 * kRowStep, kRowStep,
                     {{&Label7[1], "Label7_1", "Constant K = ", &lblConstK, "lblConstK"}}, Label8, "Label8",
                     8);
    Label8[8]->clear();
    // Seven rows lie above, the K row included, so the block starts at 1200 + 7 * 420 + 180 =
    // 4320. The 7 has to grow with any row added.
    const double top0 = kFirstRow + 7 * kRowStep + 180;
    // Starts at Label8[6] and has slots 6 and 7 to itself, because the K row was given slot 8.
    const LossBeforeAfter b = AddLossBeforeAfter(
        this, top0, Label8, 6, "Loss/Unit of product at improved design ($) ", "lblLossPropose", true);
    Label9 = b.Label9;
    Label10 = b.Label10;
    Label11 = b.Label11;
    Label12 = b.Label12;
    lblLossCurrent = b.lossBefore;
    lblLossPropose = b.lossAfter;
    lblbeforeexp = b.pctBefore;
    lblAfterExper = b.pctAfter;
    const double top = b.bottom;
    lblMonthly = NewLabel(this, "lblMonthly", QString(), 360, top, 8400, 300);
    lblSavings = NewLabel(this, "lblSavings", QString(), 360, top + 360, 8400, 300);
    lblCostSavings = NewLabel(this, "lblCostSavings", QString(), 360, top + 720, 8400, 300);
    lblSavings->setFont(bold);

    cmdPrint = NewLossButton(this, "cmdPrint", "&Print", kFirstRow);
    cmdLFDiagram = NewLossButton(this, "cmdLFDiagram", "Plot Loss", kFirstRow + 600);
    // The last label ends at top + 720 + 300, so top + 1140 leaves a gap of 120 below it.
    AddOkCancelHelp(kFirstRow + 1200, top + 1140, help::L01EstLossNom);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(cmdLFDiagram, &QPushButton::clicked, this, [this] { cmdLFDiagram_Click(); });
}

void L01EstLossNom::Form_Load() {
    ClosedByButton = 0;
    // Must come before NominalTexts: the texts are built from the record alone, and this call is
    // what puts the computed figures there. The result kept in e serves just for the two notices
    // below.
    const NominalEstimate e = EstimateNominalLoss(Loss);
    const NominalEstimateTexts t = NominalTexts(Loss);
    lblTarget->setText(BoxText(LossInputText(Loss.LossTarget)));
    lblTolerance->setText(BoxText(LossInputText(Loss.LossTolerance)));
    lblCostOfRejection->setText(BoxText(LossInputText(Loss.LossRejectionCost)));
    lblUnitOfProduction->setText(BoxText(LossInputText(Loss.LossUnitsPerMonth)));
    lblCurrSN->setText(BoxText(LossInputText(Loss.LossCurrentSN)));
    lblNewSN->setText(BoxText(LossInputText(Loss.LossNewSN)));
    lblConstK->setText(BoxText(t.K));
    lblLossCurrent->setText(BoxText(t.LossBefore));
    lblLossPropose->setText(BoxText(t.LossAfter));
    lblbeforeexp->setText(BoxText(t.PctBefore));
    lblAfterExper->setText(BoxText(t.PctAfter));
    lblMonthly->setText(BoxText(t.Monthly));
    lblSavings->setText(BoxText(t.Savings));
    lblCostSavings->setText(BoxText(t.CostSavings));
    Center();
    // The two conditions are independent. When both hold, the notices are joined by a line break
    // into one message box, which comes up after the labels are filled.
    std::string notice;
    if (!e.PercentsDefined) notice = kZeroCostNotice;
    if (!e.CentsDefined) notice += (notice.empty() ? "" : "\n") + std::string(kZeroLossNotice);
    if (!notice.empty()) MsgBox(notice, vbOKOnly | vbInformation, "Notice!");
}

void L01EstLossNom::cmdCancel_Click() {
    // -1 is the value that tells an input screen to refill its boxes from the record instead of
    // keeping its defaults.
    LossInputKeep = -1;
    LeaveFor(ScreenCode::L01CompLossNom);
}

void L01EstLossNom::cmdLFDiagram_Click() { Forms::Get<L01LFDiagramNom>().Show(vbModal); }

void L01EstLossNom::CmdPrint_Click() {
    // Filled inside the callback and read after the print call, so the message box comes up once
    // the printing is over and not in the middle of the job.
    std::string failure;
    PrintOnProgramPrinter("nominal loss", [&](Surface& p) {
        try {
            PrintLossNominal(p, Loss, Rec.CurrentFileName, App.UserInitials);
        } catch (const std::exception& ex) {
            // The text is saved before the document is closed, so a second failure in EndDoc
            // cannot replace the reason the user is told.
            failure = ex.what();
            try {
                // A report that broke off halfway leaves its document open; it is ended here so
                // that the job does not stay unfinished.
                if (p.DocumentOpen()) p.EndDoc();
            } catch (const std::exception&) {
                // the printer is gone: nothing more to end
            }
        }
    });
    if (!failure.empty())
        MsgBox("The nominal loss report could not be printed: " + failure, vbOKOnly | vbExclamation, "Print");
}

}  // namespace kv
