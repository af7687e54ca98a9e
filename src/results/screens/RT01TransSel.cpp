#include "results/screens/RT01TransSel.h"

#include "core/help_contexts.h"
#include "platform/qt/hourglass_guard.h"
#include "results/screens/RE01Resgrid.h"
#include "results/screens/RT01MultDown.h"
#include "results/screens/RT01MultUp.h"
#include "results/screens/RT02TrigFunction.h"

namespace kv {

void RT01TransSel::CreateControls() {
    BuildDialog("Transform/Scale Results" + std::string(51, ' ') + "Kestrava-4 (RT01TransSel)", "R-110",
                {{"OptDownMult", "Scale results down by a multiplier"},
                 {"OptUpMult", "Scale results up by a multiplier"},
                 {"OptOmega", "Omega transform results (0 - 99.99%)"},
                 {"OptOmegaBack", "Back transform Omega results"},
                 {"OptInteger", "Transform results to integer values"},
                 {"OptTrig", "Operate with Trig., Log, Exp, Etc."}},
                "CmdHelp", help::RT01TransSel);
}

void RT01TransSel::Form_Load() {
    Center();
    Options()[1]->setChecked(true);
    Emphasise(Options()[1]);
}

void RT01TransSel::cmdOk_Click() {
    const auto& o = Options();
    if (o[0]->isChecked()) {
        Forms::Get<RT01MultDown>().Show(vbModal);
    } else if (o[1]->isChecked()) {
        Forms::Get<RT01MultUp>().Show(vbModal);
    } else if (o[2]->isChecked()) {
        HourglassGuard hourglass(*this);
        TransformResultCells(OmegaResults);
    } else if (o[3]->isChecked()) {
        HourglassGuard hourglass(*this);
        TransformResultCells(OmegaBackResults);
    } else if (o[4]->isChecked()) {
        TransformResultCells(IntegerResults);
    } else if (o[5]->isChecked()) {
        Forms::Get<RT02TrigFunction>().Show(vbModal);
    }
    Unload();
    if (RE01Resgrid* screen = Forms::Find<RE01Resgrid>(); screen && screen->IsLoaded())
        screen->Text1->setFocus();
}

}  // namespace kv
