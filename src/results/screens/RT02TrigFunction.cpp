#include "results/screens/RT02TrigFunction.h"

#include "core/help_contexts.h"
#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"

namespace kv {

void RT02TrigFunction::CreateControls() {
    BuildDialog("Trigonometric  Functions/Transformations", "R-113",
                {{"OptSine", "Sine:  SIN(Results)"},
                 {"OptCos", "Cosine:  COS(Results)"},
                 {"OptTan", "Tangent:  TAN(Results)"},
                 {"OptLog", "Log/e:  LOG(Results)"},
                 {"OptExp", "Exp:  EXP(Results)"},
                 {"OptAbsol", "Absolute:  ABS(Results)"},
                 {"OptArb", "An arbitrary multiplier"}},
                "CmdHelp", help::RT02TrigFunction);
}

void RT02TrigFunction::Form_Load() { Center(); }

void RT02TrigFunction::cmdOk_Click() {
    static constexpr int kChoices[] = {kTrigSine, kTrigCosine, kTrigTangent,   kTrigLog,
                                       kTrigExp,  kTrigAbs,    kTrigMultiplier};
    SetMousePointer(vbHourglass);
    const int choice = kChoices[SelectedOption()];
    double multiplier = 0;
    if (choice == kTrigMultiplier)
        multiplier = ValSaturated(InputBox("Enter a number multiplier: ", "Multiplier Input"));
    TransformResultCells(
        [&](TransformCells& cells) { return TrigTransformResults(cells, choice, multiplier); });
    SetMousePointer(vbDefault);
    Unload();
}

}  // namespace kv
