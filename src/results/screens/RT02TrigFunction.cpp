#include "results/screens/RT02TrigFunction.h"

#include "core/help_contexts.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/hourglass_guard.h"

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
    HourglassGuard hourglass(*this);
    const int choice = kChoices[SelectedOption()];
    double multiplier = 0;
    if (choice == kTrigMultiplier) {
        // Cancel, or no answer, leaves every result as it is; an answer that is not a number is refused.
        const std::string answer = InputBox("Enter a number multiplier: ", "Multiplier Input");
        const MultiplierAnswer m = ReadMultiplier(answer);
        if (m.kind != MultiplierAnswer::Kind::Number) {
            hourglass.Release();
            if (m.kind == MultiplierAnswer::Kind::NotANumber)
                MsgBox(MultiplierRefusalText(answer), vbOKOnly | vbExclamation, "WARNING!");
            Unload();
            return;
        }
        multiplier = m.value;
    }
    TransformResultCells(
        [&](TransformCells& cells) { return TrigTransformResults(cells, choice, multiplier); });
    hourglass.Release();
    Unload();
}

}  // namespace kv
