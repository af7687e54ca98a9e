/*
 * Builds a fixed-size, read-only dialog with the four S/N formulas available for the
 * nominal-is-best characteristic. CreateControls stacks four boxes made by EquationBox, which
 * CA00SNDef1 supplies, and puts a Return button below them. The boxes stand in the order of the
 * variants 1 to 4 that CA00TargetForm offers, and that dialog opens this one modally. Nothing is
 * computed or stored here, so closing it leaves the choice in the calling dialog as it was.
 */
#include "analysis/screens/CA00SNDef2.h"

#include "analysis/screens/CA00SNDef1.h"
#include "core/screens/PictureForm.h"

namespace kv {

void CA00SNDef2::CreateControls() {
    SetCaption("S/N Equations for Nominal QC" + std::string(40, ' ') + "(CA00SNDef2)");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Move(0, 0, 9240, 8520);
    // Freezes the size that Move has just set, so the two calls must stay in this order.
    setFixedSize(size());

    txtNominal1 =
        EquationBox(this, "txtNominal1",
                    "QC: Nominal is best  (S/N based on MSD)\n"
                    "\n"
                    "          S/N = - 10 Log (MSD)\n"
                    "\n"
                    "where   Y = Results, N = Number of results in a trial, and  MSD = Sum of all [ (Y - "
                    "Target)^2] / N\n"
                    "\n"
                    "When to use:  Often used & recommended. MSD combines effect of both mean and "
                    "varibility, and generally identifies the optimum condition without much confusion "
                    "(Target included in the S/N formulation).",
                    180, 1860);
    // Tops and heights are set by hand: the first box ends at 180 + 1860 = 2040 and this one
    // starts at 2100. A box that grows for longer text means moving the ones below it, the button
    // and the window height.
    TxtNominal2 =
        EquationBox(this, "TxtNominal2",
                    "QC: Nominal is best  (S/N variance only)\n"
                    "\n"
                    "          S/N = - 10 Log (Ve)\n"
                    "\n"
                    "where   Y = Results, N = # of results , and  SSm = [Sum of all [ (Y )]^2 / N,  SSt = "
                    "[Sum of all [ Y^2],\n"
                    "\n"
                    "          and   Ve = [SSt - SSm] / [ N - 1]\n"
                    "\n"
                    "When to use:  Use it when you are interested in variation only.",
                    2100, 2100);
    // SSm and Ve are not defined again in this text; it refers to the box above, so the two must
    // stay in this order.
    txtNominal3 =
        EquationBox(this, "txtNominal3",
                    "QC: Nominal is best  (S/N based on mean and variance, classical formulation)\n"
                    "\n"
                    "\tS/N = + 10 Log (NB2)\n"
                    "\n"
                    " where     NB2 = [SSm - Ve] / (N*Ve)      (SSm, Ve, etc. as defined above)\n"
                    "\n"
                    "\n"
                    "When to use:  Use it when you are interested in both mean and varioance. As it does "
                    "not utilize target value in S/N equation, you must carefully adjust parameter for "
                    "performance closer to target.",
                    4260, 2100);
    txtNominal4 =
        EquationBox(this, "txtNominal4",
                    "QC: Nominal is best (S/N based on mean and variance, simpler form)\n"
                    "\n"
                    "\tS/N = + 10 Log(NB2)\n"
                    "\n"
                    "where      \tNB2 =  [(Yavg / Std.Dev)^2]\n"
                    "\n"
                    "When to use:  Simpler form of S/N based mean and variation (around mean). Produce "
                    "almost same results as the classical formulation. Use it when variation around the "
                    "target is not as important reducing variation overall.",
                    6420, 1500);
    cmdReturn = new QPushButton("&Return", this);
    cmdReturn->setObjectName("cmdReturn");
    cmdReturn->setDefault(true);
    // The last box ends at 6420 + 1500 = 7920, and the button runs from 7980 to 8385 within a form
    // height of 8520.
    PlaceTwips(cmdReturn, 3960, 7980, 1335, 405);
    SetCancelButton(cmdReturn);
    connect(cmdReturn, &QPushButton::clicked, this, [this] { Unload(); });
}

void CA00SNDef2::Form_Load() {
    setWindowIcon(ProgramIcon());
    Center();
}

}  // namespace kv
