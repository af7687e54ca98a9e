#pragma once
// The confidence interval of the expected result: C.I. = sqrt(F(1, n2) x Ve / Ne), with F the exact quantile
// of the F distribution at the chosen confidence, n2 the error degrees of freedom, Ve the error variance and
// Ne the effective number of replications. It reads the ANOVA's state and never changes it.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/optimum.h"
#include "core/experiment_record.h"
#include "platform/basic/exact_number.h"
#include "platform/basic/text_around_key.h"
#include "platform/basic/typed_numbers.h"

namespace kv {

// A message the screen shows instead of an interval.
struct CIMessage {
    std::string Text;
    int Style = 0;
    std::string Caption;
    bool Empty() const { return Text.empty(); }
};

struct ConfidenceInterval {
    bool Computed = false;
    CIMessage Refusal;  // why there is no interval, when !Computed

    float CL = 0;             // confidence level in percent
    ExactNumber Probability;  // the same as typed, over 100
    int16_t DOF1 = 1;         // n1
    int16_t DOF2 = 0;         // n2 = error DOF
    // F(n1, n2) at the confidence level: proved to lie within [FRatioLow, FRatioHigh], which lie a relative
    // 2^-Bits apart, far closer than any place shown; FRatio lies between them.
    ExactNumber FRatio, FRatioLow, FRatioHigh;
    int Bits = 0;
    ExactNumber Ve;         // the error variance, as the ANOVA holds it exactly
    int16_t FactorDOF = 0;  // degrees of freedom of the columns in the estimate
    ExactNumber Ne;         // effective number of replications, exactly
    // The half-width of the interval, sqrt(F Ve / Ne), and its bounds Expected - CI and Expected + CI (the
    // expected result as the optimum screen's label shows it, the decimal its caption writes): each held far
    // beyond any place a pattern shows. The screen and the printout decide every digit they show of F, the
    // half-width and the bounds on the exact values, from F's bracket, Ve, Ne and the expected result.
    ExactNumber CI;
    ExactNumber Expected;
    ExactNumber LowValue, HighValue;
    bool TransformEnabled = false;  // the bounds are S/N values that can be turned back into units
};

// The C.I. button's first step: records the mode code (ColumnConfidence 1.3) and clears the chosen level
// (CIConfidenceLevel -1); returns the refusal when the error has no degrees of freedom, else an empty
// message.
CIMessage BeginConfidenceInterval(const ExperimentRecord& r, AnalysisState& a, OptimumState& o);

// The confidence-level box's key filter, judged on the text before the key is added: digits, blanks and one
// point, however many (keys: characters, 8 backspace, 127). A key dropped for the length would leave another
// level ("99.995" as 99.99, "955" as 95), so OK judges the whole text, the range included.
bool ConfidenceLevelKeyAccepted(const TextAroundKey& text, int key);

// The level the dialog's OK hands on: the whole text read as a number (TypedNumber), in single precision (a
// pasted number beyond the single range stays beyond the valid levels rather than becoming infinite). An
// empty box, a text that is no number ("9 5", ".") and a level not below 100 as the single holds it ("100",
// "99.999999") are refused, naming the box.
Figure ConfidenceLevelFromText(const std::string& text);
inline constexpr const char* kConfidenceLevelCaption = "Confidence Level (C.L.)";

// Degrees of freedom of the columns whose contributions enter the expected result (listed and not pooled).
int16_t EstimateFactorDOF(const ExperimentRecord& r, const AnalysisState& a);

// Effective number of replications N x r / (1 + factor DOF), r being the values per trial the ANOVA used.
ExactNumber EffectiveReplications(const ExperimentRecord& r, const AnalysisState& a, int16_t factorDOF);

// Computes the interval around `expected` at `confidencePercent`, without touching any shared state. The
// optimum screen passes the expected result as its label shows it (ExpectedResultShown), so that the
// interval is centred on the figure the user sees there; a double is taken as the decimal it reads as.
ConfidenceInterval ComputeConfidenceInterval(const ExperimentRecord& r, const AnalysisState& a,
                                             float confidencePercent, const ExactNumber& expected);
ConfidenceInterval ComputeConfidenceInterval(const ExperimentRecord& r, const AnalysisState& a,
                                             float confidencePercent, double expected);

// The confidence-interval screen's load: computes and records the outcome (CIStatus 1.11 when computed, else
// 0; CIFactorDOF).
ConfidenceInterval RunConfidenceInterval(const ExperimentRecord& r, const AnalysisState& a, OptimumState& o,
                                         float confidencePercent, double expected);
ConfidenceInterval RunConfidenceInterval(const ExperimentRecord& r, const AnalysisState& a, OptimumState& o,
                                         float confidencePercent, const ExactNumber& expected);

// The confidence level in a pattern of the screen ("##.#") or the page ("##.###"), as the level the interval
// is computed at: where the pattern would round it to another level (99.99 to 100), with its own digits
// (DecimalFigure). The expected result shows so on the screen and the page too.
std::string ConfidenceLevelText(float level, const std::string& pattern);

// The pattern of the bounds on the screen, and a bound as the screen shows it (the decimal of its text): the
// S/N its back-transformation starts from, so that the bound shows one figure there and here.
inline constexpr const char* kCIScreenBoundPattern = " ####.###";
ExactNumber BoundAsShown(const ConfidenceInterval& ci, bool high);

// The lines the confidence-interval screen draws, each at x = 400 twips and its y; the last line has y 0: it
// goes on the next text line at x = 400 + the width of "Balnks " in the screen's font.
struct DrawnLine {
    int Y = 0;
    std::string Text;
};
std::vector<DrawnLine> ConfidenceIntervalScreenLines(const ConfidenceInterval& ci);

// The body lines of the printout, in order (an empty line between each two), and the bounds line printed
// directly under the last one at x0 + the width of kCIPrintBoundsIndent.
inline constexpr const char* kCIPrintBoundsIndent = "Expected Results at Optimum  =  ";
std::vector<std::string> ConfidenceIntervalPrintLines(const ConfidenceInterval& ci);
std::string ConfidenceIntervalPrintBounds(const ConfidenceInterval& ci);

}  // namespace kv
