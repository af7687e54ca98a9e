#include "results/screens/RT01MultDown.h"

#include "core/help_contexts.h"
#include "platform/basic/msgbox.h"
#include "platform/qt/hourglass_guard.h"

namespace kv {

void RT01MultDown::CreateControls() {
    BuildDialog("Scale Results Down" + std::string(63, ' ') + "(RT01MultDown)", "R-112",
                {{"OptDown1", "Scale results down by -->  x .1"},
                 {"OptDown01", "Scale results down by -->  x .01"},
                 {"Optdown001", "Scale results down by -->  x .001"},
                 {"optDown0001", "Scale results down by -->  x .0001"}},
                "cmdHelp", help::RT01MultDown);
}

void RT01MultDown::Form_Load() { Center(); }

void RT01MultDown::cmdOk_Click() {
    // The singles nearest the decimals, as the scaling has always multiplied by them.
    static constexpr float kFactors[] = {0.1f, 0.01f, 0.001f, 0.0001f};
    HourglassGuard hourglass(*this, HourglassGuard::FormAndScreen);
    const float factor = kFactors[SelectedOption()];
    TransformCells cells = ReadResultCells();
    const ScaleJudgement judged = JudgeScaling(cells, factor, ScaleDirection::Down);
    int flag = judged.flag;
    if (flag == -3) {
        // A result below the smallest single would be kept as 0 without a word: the cell is named instead.
        hourglass.Release();
        MsgBox(judged.refusal, vbOKOnly | vbExclamation, "WARNING!");
    } else if (flag == -2) {
        // A text beyond the range of a result: no answer makes its scaled value one.
        hourglass.Release();
        MsgBox(ScaleUpLimitText(), vbOKOnly, "WARNING!");
    } else if (flag == -1) {
        hourglass.Release();
        if (MsgBox(ScaleDownZeroText(), vbYesNo, "WARNING!") == vbYes) flag = 0;
    }
    HourglassGuard scaling;
    if (flag == 0) {
        ScaleResults(cells, factor);
        WriteResultCells(cells);
    }
    Hide();
    Unload();
}

}  // namespace kv
