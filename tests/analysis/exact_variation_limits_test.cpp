// The variation screen's 3-sigma limits and capability about typed figures, against an exact computation on
// the decimals typed: with the limits ticked, LSL and USL are the typed target less and plus three standard
// deviations, Cp = (USL - LSL) / 6 sigma and Cpk = min(average - LSL, USL - average) / 3 sigma. A limit is
// shown with every digit it has; Cp and Cpk cut to three decimals. Targets and averages are typed in four
// decimals, at several sizes, on target and off it, with the deviations of the three examples.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "core/experiment_record.h"
#include "exact_decimal_reference.h"
#include "platform/basic/conversions.h"
#include "quality/loss_capability.h"
#include "quality/variation_reduction.h"

namespace kv::testing {
namespace {

// A figure as a box of the diagram writes it: a zero before the point.
std::string BoxText(const Rational& v) {
    std::string text = GeneralText(v);
    const size_t point = text[0] == '-' ? 1 : 0;
    if (text[point] == '.') text.insert(point, "0");
    return text;
}

TEST(ExactVariationLimits, TickedLimitsAndCapabilityAreTheExactOnesOfTheTypedFigures) {
    const char* const targets[] = {".5555", "5.5555", "55.5555", "555.5555", "1234.5678", "98.7654"};
    // The average typed: on the target, or a few ten-thousandths to a few units beside it.
    const char* const offsets[] = {"0", "0.0001", "-0.0003", "1.2345", "-2.0001"};
    int compared = 0, mismatched = 0;
    for (int example = 1; example <= 3; ++example)
        for (const char* target : targets)
            for (const char* offset : offsets) {
                ExperimentRecord r;
                AnalysisState a;
                VariationRecord v;
                TakeVariationExample(v, a, example);
                const Rational t = DecimalOf(target), avg = t + DecimalOf(offset);
                const std::string avgText = GeneralText(avg);
                v.VarTarget = Val(target);
                v.VarAvgCurrent = Val(avgText);
                ComputeVariationStatistics(v, r, a, true, 0, 0);
                const Rational sigma = DecimalOf(CStr(VariationExampleOf(example).stDev));
                const Rational usl = t + 3 * sigma, lsl = t - 3 * sigma;
                const Rational cpk = std::min(avg - lsl, usl - avg) / (3 * sigma);
                const std::pair<std::string, std::string> figures[] = {
                    {"USL " + BoxText(usl), "USL " + VariationFigureText(v.VarUSL)},
                    {"LSL " + BoxText(lsl), "LSL " + VariationFigureText(v.VarLSL)},
                    {"Cp " + BoxText(FloorTo((usl - lsl) / (6 * sigma), 3)), "Cp " + CutText(v.VarCpCurrent)},
                    {"Cpk " + BoxText(FloorTo(cpk, 3)), "Cpk " + CutText(v.VarCpkCurrent)}};
                for (const auto& [want, got] : figures) {
                    ++compared;
                    if (want == got) continue;
                    if (++mismatched <= 12)
                        ADD_FAILURE() << "example " << example << ", target " << target << ", average "
                                      << avgText << ": shows " << got << ", exact " << want;
                }
            }
    EXPECT_EQ(mismatched, 0) << "of " << compared << " figures";
    std::cout << "variation limits: " << mismatched << " of " << compared << " figures differ\n";
}

}  // namespace
}  // namespace kv::testing
