#pragma once
// The five easy steps calculator: six two-level factors A..F studied in eight prescribed tests (the L-8 with
// A..F on its columns 1, 2, 4, 7, 6 and 5), the level totals of each factor formed from the eight results,
// and the most desirable level of each for a bigger or a smaller result.
#include <array>
#include <string>

#include "learning/l8_layout.h"

namespace kv {

// The array columns that carry A..F.
inline constexpr std::array<int, 6> kEasyStepsColumns = {1, 2, 4, 7, 6, 5};

// The example project's results of tests 1..8.
inline constexpr std::array<int, 8> kEasyStepsExample = {8, 12, 10, 11, 15, 13, 9, 14};

// The eight lines of the test layout: "Test 1:    [ a1 b1 c1 d1 e1 f1 ]  result R1".
std::string EasyStepsLayoutText(const L8Layout& layout);

struct EasyStepsOutcome {
    // "" when calculated; else the message and its caption (nothing else is filled).
    std::string Problem, ProblemCaption;
    // Total[f][l]: factor A..F (0..5), level 1 or 2.
    std::array<std::array<float, 3>, 6> Total{};
    std::string TotalsMessage;  // shown with the exclamation icon before the condition is named
    std::string ConditionLine;  // "    a2 b1 c2 d2 e1 f2   for BIGGER result"
};

// Reads the eight result cells (each must be one number; the first must be greater than 0) and forms the
// totals and the condition. A cell that is empty or not a number is named in the refusal.
EasyStepsOutcome CalculateEasySteps(const std::array<std::string, 8>& cells, bool smaller,
                                    const L8Layout& layout);

}  // namespace kv
