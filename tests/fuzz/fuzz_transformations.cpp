// The transformations of all results on arbitrary grid texts: scaling by powers of ten, integer, omega and
// its back transformation, the functions and a multiplier. A transformation either changes the grid or
// refuses it as a whole, leaving every text as it was; an empty cell stays empty.
//
// The first byte picks the transformation, the second the multiplier; the rest is the grid, a line per trial
// and a tab between samples. The first cell's text is also the edit box's.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/experiment_record.h"
#include "core/results_file.h"
#include "fuzz_input.h"
#include "platform/basic/conversions.h"
#include "results/transformations.h"

namespace {

using namespace kv;

constexpr float kScaleFactors[] = {10.0f, 100.0f, 1000.0f, 10000.0f};
constexpr double kMultipliers[] = {2.0, -0.5, 0.0, 1e-30, 1e30, -1e300, 3.14159};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int pick = data[0] % 18;
    const double multiplier = kMultipliers[data[1] % std::size(kMultipliers)];
    const auto lines = fuzz::Cells(data + 2, size - 2);

    const int rows = static_cast<int>(std::min<size_t>(lines.size(), kMaxTrials));
    size_t widest = 1;
    for (int row = 0; row < rows; ++row) widest = std::max(widest, lines[static_cast<size_t>(row)].size());
    const int cols = static_cast<int>(std::min<size_t>(widest, kMaxSamples));
    TransformCells cells(rows, cols);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const auto& line = lines[static_cast<size_t>(row)];
            if (static_cast<size_t>(col) < line.size()) cells.At(row, col) = line[static_cast<size_t>(col)];
        }
    cells.EditText = cells.At(0, 0);
    const TransformCells before = cells;

    TransformOutcome out;
    if (pick < 8) {
        // Up by the powers of ten, down by the singles nearest their inverses, as the dialogs scale.
        const bool up = pick < 4;
        const float factor = up ? kScaleFactors[pick % 4] : 1.0f / kScaleFactors[pick % 4];
        const ScaleDirection direction = up ? ScaleDirection::Up : ScaleDirection::Down;
        // The screen scales only when the check lets it.
        if (CheckScaleResults(cells, factor, direction) == 0) ScaleResults(cells, factor);
    } else if (pick == 8) {
        out = IntegerResults(cells);
    } else if (pick == 9) {
        out = OmegaResults(cells);
    } else if (pick == 10) {
        out = OmegaBackResults(cells);
    } else {
        // The functions: sine, cosine, tangent, logarithm, exponential, absolute value, multiplier.
        constexpr int kChoices[] = {kTrigSine, kTrigCosine, kTrigTangent,   kTrigLog,
                                    kTrigExp,  kTrigAbs,    kTrigMultiplier};
        out = TrigTransformResults(cells, kChoices[pick - 11], multiplier);
    }

    if (!out.Applied &&
        (out.Refusal.empty() || cells.Cells != before.Cells || cells.EditText != before.EditText))
        std::abort();
    for (size_t i = 0; i < cells.Cells.size(); ++i)
        if (before.Cells[i].empty() != cells.Cells[i].empty()) std::abort();
    // Every text written reads as a number a result can keep: never "Inf", never a figure a single holds as
    // 0.
    for (size_t i = 0; i < cells.Cells.size(); ++i)
        if (cells.Cells[i] != before.Cells[i] && FitOfResult(ValSaturated(cells.Cells[i])) != ResultFit::Fits)
            std::abort();
    return 0;
}
