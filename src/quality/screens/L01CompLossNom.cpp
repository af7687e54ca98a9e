/*
 * Lets the user enter the six inputs of the nominal loss computation and passes them on to the
 * estimate screen. The controls are built with sample texts, which loading replaces with the
 * values of the shared Loss record once LossInputKeep is -1. OK hands the boxes to AcceptLossInput
 * with one function that stores the values and one that checks them, and the screen is left only
 * when they are accepted. The order of the boxes ties these steps together, since values and texts
 * are picked by index.
 */
#include "quality/screens/L01CompLossNom.h"

#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/qt/controls.h"
#include "quality/loss.h"

namespace kv {

KV_REGISTER_SCREEN(ScreenCode::L01CompLossNom, L01CompLossNom);

namespace {
// Rows start at 1080 and lie 480 apart, so the sixth is at 1080 + 5 * 480 = 3480.
constexpr double kFirstRow = 1080;
constexpr double kRowStep = 480;
}  // namespace

void L01CompLossNom::CreateControls() {
    SetCaption(LossCaption("Computation of Dollar Loss (Nominal)", 65, "L01CompLossNom"));
    setWindowIcon(ProgramIcon());
    Move(0, 0, 10560, 7620);

    lblSeven =
        NewLabel(this, "lblSeven",
                 "This option is for computation of cost savings when mean value is held at target value and "
                 "the variation is reduced -- (Taguchi Loss Function)",
                 360, 240, 9840, 600);
    lblSeven->setWordWrap(true);
    // font() gives a copy, so the bold setting reaches the label only through setFont.
    QFont heading = lblSeven->font();
    heading.setBold(true);
    lblSeven->setFont(heading);

    // The last text of each row is its starting value, which stays in the box when Form_Load does
    // not fill it from the record. The box and label pointers are used by the other methods, so
    // this has to run before them.
    AddLossInputRows(this, kFirstRow, kRowStep,
                     {{&lblOne, "lblOne", kLossTargetCaption, &txtTargetQC, "txtTargetQC", "70"},
                      {&lblTwo, "lblTwo", kLossToleranceCaption, &txtToleranceQC, "txtToleranceQC", "20"},
                      {&lblEight, "lblEight", kLossCostCaption, &txtCostProd, "txtCostProd", "45"},
                      {&lblNine, "lblNine", kLossUnitsCaption, &txtUnitsProd, "txtUnitsProd", "20000"},
                      {&lblFive, "lblFive", kLossCurrentSNCaption, &txtCurrentSN, "txtCurrentSN", "-20.7"},
                      {&lblSix, "lblSix", kLossNewSNCaption, &txtNewSN, "txtNewSN", "-18.58"}},
                     Label1, "Label1");

    // The second position is 1080 + 6 * 480 + 120 = 4080, one row step and 120 below the last row.
    // It follows the row constants, but the 6 must change with the number of rows.
    AddFooter(kFirstRow, kFirstRow + 6 * kRowStep + 120, "S/N =  -10*LOG[MSD]     (log based 10)",
              "Enter or update data applicable for your process, then Click OK:\n"
              "\n"
              "1. Determine or estimate CUSTOMER TOLERANCE as accurately as \n"
              "possible and enter. \n"
              "2. Establish current status in terms of S/N based on available "
              "production data.\n"
              "3. Accept new design status as the estimated performance at the "
              "OPTIMUM \n"
              "condition or S/N of confirmation test results.",
              help::L01CompLossNom);
}

void L01CompLossNom::Form_Load() {
    Center();
    ClosedByButton = 0;
    // Any value other than -1 leaves the sample texts standing.
    if (LossInputKeep == -1) {
        txtTargetQC->setText(BoxText(LossInputText(Loss.LossTarget)));
        txtToleranceQC->setText(BoxText(LossInputText(Loss.LossTolerance)));
        txtCostProd->setText(BoxText(LossInputText(Loss.LossRejectionCost)));
        txtUnitsProd->setText(BoxText(LossInputText(Loss.LossUnitsPerMonth)));
        txtCurrentSN->setText(BoxText(LossInputText(Loss.LossCurrentSN)));
        txtNewSN->setText(BoxText(LossInputText(Loss.LossNewSN)));
    }
    // Set on every load and not on OK, so a later load reads the record as long as nothing else
    // resets the flag.
    LossInputKeep = -1;
}

void L01CompLossNom::cmdOk_Click() {
    // Boxes and labels are matched by position: target, tolerance, cost, units, current S/N, new
    // S/N. A new box needs its place in both lists and in the indices of both functions below.
    const bool accepted = AcceptLossInput(
        {txtTargetQC, txtToleranceQC, txtCostProd, txtUnitsProd, txtCurrentSN, txtNewSN},
        {lblOne, lblTwo, lblEight, lblNine, lblFive, lblSix}, kNominalLossBoxesTake,
        [](LossRecord& r, const std::vector<double>& v) {
            r.LossTarget = v[0];
            r.LossTolerance = v[1];
            r.LossRejectionCost = v[2];
            r.LossUnitsPerMonth = v[3];
            r.LossCurrentSN = v[4];
            r.LossNewSN = v[5];
        },
        [](const LossRecord& r, const std::vector<std::string>& t) {
            // The texts go in as two pairs, the S/N ratios (4, 5) first and then tolerance and
            // cost (1, 2), which is not their order on the screen.
            return NominalInputProblem(r, {t[4], t[5]}, {t[1], t[2]});
        });
    // When the input is refused the screen stays open with what was typed, and the estimate is not
    // shown.
    if (accepted) LeaveFor(ScreenCode::L01EstLossNom);
}

}  // namespace kv
