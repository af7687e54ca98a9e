#include "quality/screens/L01CompLossNom.h"

#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/qt/controls.h"
#include "quality/loss.h"
#include "quality/number_texts.h"

namespace kv {

KV_REGISTER_SCREEN(kLossNominalCode, L01CompLossNom);

namespace {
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
    QFont heading = lblSeven->font();
    heading.setBold(true);
    lblSeven->setFont(heading);

    AddLossInputRows(
        this, kFirstRow, kRowStep,
        {{&lblOne, "lblOne", "Target Value of quality characteristic, Yo ", &txtTargetQC, "txtTargetQC",
          "70"},
         {&lblTwo, "lblTwo", "Tolerance of quality characteristic ", &txtToleranceQC, "txtToleranceQC", "20"},
         {&lblEight, "lblEight", "Cost of rejection at production(Per Unit) ($) ", &txtCostProd,
          "txtCostProd", "45"},
         {&lblNine, "lblNine", "Units of production per month (Total) ", &txtUnitsProd, "txtUnitsProd",
          "20000"},
         {&lblFive, "lblFive", "S/N of current design/part ", &txtCurrentSN, "txtCurrentSN", "-20.7"},
         {&lblSix, "lblSix", "S/N of new design/part ", &txtNewSN, "txtNewSN", "-18.58"}},
        Label1, "Label1");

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
    if (LossInputKeep == -1) {
        txtTargetQC->setText(BoxText(PlainTextSingle(Loss.LossTarget)));
        txtToleranceQC->setText(BoxText(PlainTextSingle(Loss.LossTolerance)));
        txtCostProd->setText(BoxText(PlainTextSingle(Loss.LossRejectionCost)));
        txtUnitsProd->setText(BoxText(PlainTextSingle(Loss.LossUnitsPerMonth)));
        txtCurrentSN->setText(BoxText(PlainTextSingle(Loss.LossCurrentSN)));
        txtNewSN->setText(BoxText(PlainTextSingle(Loss.LossNewSN)));
    }
    LossInputKeep = -1;
}

void L01CompLossNom::cmdOk_Click() {
    const bool accepted = AcceptLossInput(
        {txtTargetQC, txtToleranceQC, txtCostProd, txtUnitsProd, txtCurrentSN, txtNewSN},
        {lblOne, lblTwo, lblEight, lblNine, lblFive, lblSix},
        [](LossRecord& r, const std::vector<float>& v) {
            r.LossTarget = v[0];
            r.LossTolerance = v[1];
            r.LossRejectionCost = v[2];
            r.LossUnitsPerMonth = v[3];
            r.LossCurrentSN = v[4];
            r.LossNewSN = v[5];
        },
        [](LossRecord& r) {
            EstimateNominalLoss(r);
            return LossFiguresFinite(r);
        });
    if (accepted) LeaveFor(kLossNominalEstimateCode);
}

}  // namespace kv
