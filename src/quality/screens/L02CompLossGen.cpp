/*
 * Takes the four inputs of the general loss case, in which no target value exists. CreateControls
 * puts defaults into the boxes, Form_Load replaces three of them from the Loss record when
 * LossInputKeep is -1, and OK checks the boxes, stores them in the record and moves on to the
 * estimate.
 */
#include "quality/screens/L02CompLossGen.h"

#include "core/help_contexts.h"
#include "core/screen_codes.h"
#include "core/screens/PictureForm.h"
#include "core/screens/screen_registry.h"
#include "core/screens/shared_state.h"
#include "platform/basic/conversions.h"
#include "platform/qt/controls.h"
#include "quality/loss.h"

namespace kv {

// The estimate's Cancel comes back here by this code.
KV_REGISTER_SCREEN(ScreenCode::L02CompLossGen, L02CompLossGen);

namespace {
constexpr double kFirstRow = 1800;
constexpr double kRowStep = 480;
}  // namespace

void L02CompLossGen::CreateControls() {
    SetCaption(LossCaption("Computation of Dollar Loss (General)", 76, "L02CompLossGen"));
    setWindowIcon(ProgramIcon());
    Move(0, 0, 10560, 7860);

    Label2 = NewLabel(
        this, "Label2",
        "In this case the Target value is absent and  the cost of rejection for unit product is "
        "included in the calculation of current loss. The loss in the new design is calculated based "
        "on the S/N ratios and the current loss. For plotting purposes the needed Target and Tolerance "
        "values are assumed. ",
        360, 240, 9840, 1200);
    Label2->setWordWrap(true);

    // The current loss starts at "5.0" on every opening: the box is made afresh with the screen.
    AddLossInputRows(
        this, kFirstRow, kRowStep,
        {{&lblOne, "lblOne", kLossCurrentLossCaption, &txtdollar, "txtdollar", "5.0"},
         {&lblTwo, "lblTwo", kLossGeneralUnitsCaption, &txtUnitsOfProd, "txtUnitsOfProd", "20000"},
         {&lblFive, "lblFive", kLossCurrentSNCaption, &txtCurrentSN, "txtCurrentSN", "-20.7"},
         {&lblSix, "lblSix", kLossNewSNCaption, &txtNewSN, "txtNewSN", "-18.58"}},
        Label1, "Label1");

    // Four rows from 1800 in steps of 480 end before 3720, and the footer starts 120 below that,
    // at 3840.
    AddFooter(kFirstRow, kFirstRow + 4 * kRowStep + 120, "S/N =  -10*LOG[MSD]       (log based 10 )",
              "Enter or update data applicable for your process, then Click OK:\n"
              "\n"
              "1. The Loss associated with current production must be in terms of $ per unit of "
              "preoduct.\n"
              "2. Establish current status in terms of S/N based on available production data.\n"
              "3. Accept new design status as the estimated performance at the OPTIMUM \n"
              "condition or S/N of confirmation test results.",
              help::L02CompLossGen);
}

void L02CompLossGen::Form_Load() {
    Center();
    ClosedByButton = 0;
    // With any other value the defaults from CreateControls stay. The loss per unit is left out of
    // the refill even though OK stored it in the record.
    if (LossInputKeep == -1) {
        txtUnitsOfProd->setText(BoxText(CStr(Loss.LossUnitsPerMonth)));
        txtCurrentSN->setText(BoxText(CStr(Loss.LossCurrentSN)));
        txtNewSN->setText(BoxText(CStr(Loss.LossNewSN)));
    }
    // Set after the test, so this visit is judged by the old value and the next one is refilled,
    // until something such as Return on the capability screen sets it back to 0.
    LossInputKeep = -1;
}

void L02CompLossGen::cmdOk_Click() {
    // The boxes, their captions and the values v and texts t share one order, so index 2 is the
    // current S/N in all of them. Moving a box means moving its caption and its index, and keeping
    // kGeneralLossBoxesTake in step.
    const bool accepted = AcceptLossInput(
        {txtdollar, txtUnitsOfProd, txtCurrentSN, txtNewSN}, {lblOne, lblTwo, lblFive, lblSix},
        kGeneralLossBoxesTake,
        [](LossRecord& r, const std::vector<double>& v) {
            r.LossCurrentPerUnitGiven = v[0];
            r.LossUnitsPerMonth = v[1];
            r.LossCurrentSN = v[2];
            r.LossNewSN = v[3];
        },
        [](const LossRecord& r, const std::vector<std::string>& t) {
            return GeneralInputProblem(r, {t[2], t[3]});
        });
    // When the input is refused, the screen stays open with what was typed.
    if (accepted) LeaveFor(ScreenCode::L02EstLossGen);
}

}  // namespace kv
