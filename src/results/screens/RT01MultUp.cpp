#include "results/screens/RT01MultUp.h"

#include "core/help_contexts.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

void RT01MultUp::CreateControls() {
    BuildDialog("Multiply Results Up", "R-111",
                {{"OptUp10", "Multiply results up by -->  x 10"},
                 {"OptUp100", "Multiply results up by -->  x 100"},
                 {"OptUp1000", "Multiply results up by -->  x 1000"},
                 {"OptUp10000", "Multiply results up by -->  x 10000"}},
                "SSCommand1", help::RT01MultUp);
}

void RT01MultUp::Form_Load() {
    Center();
    Emphasise(Options()[0]);
}

void RT01MultUp::cmdOk_Click() {
    static constexpr float kFactors[] = {10, 100, 1000, 10000};
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    const float factor = kFactors[SelectedOption()];
    TransformCells cells = ReadResultCells();
    const ScaleJudgement judged = JudgeScaling(cells, factor, ScaleDirection::Up);
    if (judged.flag == -3) {
        hourglass.Release();
        MsgBox(judged.refusal, vbOKOnly | vbExclamation, "WARNING!");
    } else if (judged.flag != 0) {
        hourglass.Release();
        MsgBox(ScaleUpLimitText(), vbOKOnly, "WARNING!");
    } else {
        ScaleResults(cells, factor);
        WriteResultCells(cells);
    }
    Hide();
    Unload();
}

}  // namespace kv
