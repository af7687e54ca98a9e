#include "analysis/confidence_interval.h"

#include <algorithm>
#include <cmath>

#include "analysis/anova.h"
#include "analysis/f_distribution.h"
#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "platform/basic/msgbox.h"

namespace kv {

namespace {

const char* const kNoErrorDOFText =
    "The error degrees of freedom must be a positive integer before C.I. can be calculated. Attempt to pool "
    "factors & try again.";
const char* const kNotPossibleCaption = "Calculation not possible";
const char* const kLevelNotValidText =
    "Confidence level you desire is too high or DOF's are too restrictive.  Try a smaller confidence value "
    "than "
    "the one you have just entered.";
const char* const kNoErrorVarianceText =
    "The error variance is 0, so the confidence interval cannot be calculated. Pool factors of small "
    "influence "
    "into the error & try again.";
const char* const kNoReplicationsText =
    "The effective number of replications is 0, so the confidence interval cannot be calculated.";

CIMessage Refuse(ConfidenceInterval& ci, const char* text, int style, const char* caption) {
    ci.Computed = false;
    ci.Refusal = {text, style, caption};
    return ci.Refusal;
}

std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// A bound: the expected result as shown less (side -1) or plus (side 1) the interval as it shows, exactly,
// so that 5.5151 + .00005 is 5.51515 and shows 5.5152, not the single's 5.5151499999 shown 5.5151.
ExactNumber Bound(const ExactNumber& expected, float ci, int side) {
    const ExactNumber half = ExactNumber::OfDecimal(DecimalOfSingle(ci));
    return side < 0 ? expected - half : expected + half;
}

// A figure in a pattern of the interval's, without the point a whole number would keep ("1000002", not
// "1000002.").
std::string WithoutTrailingPoint(std::string text) {
    const size_t last = text.find_last_of("0123456789.");
    if (last != std::string::npos && text[last] == '.') text.erase(last, 1);
    return text;
}
std::string IntervalFigure(const ExactNumber& v, const char* pattern) {
    // Below .1 the figure keeps four significant digits, which a pattern of three places would lose.
    const bool small = !v.IsZero() && v.Abs() < ExactNumber(1) / ExactNumber(10);
    return WithoutTrailingPoint(small ? FormatKeepingDigits(v.ToDouble(), pattern) : Format(v, pattern));
}
// The expected result as shown: the exact figure where it is the interval's own, else its double's decimal.
ExactNumber ExpectedOf(const ConfidenceInterval& ci) {
    return ci.ExpectedShown.ToDouble() == ci.Expected ? ci.ExpectedShown
                                                      : ExactNumber::OfDecimal(ci.Expected);
}
std::string IntervalFigure(float v, const char* pattern) {
    return WithoutTrailingPoint(FormatSingleKeepingDigits(v, pattern));
}

}  // namespace

CIMessage BeginConfidenceInterval(const ExperimentRecord& r, AnalysisState& a, OptimumState& o) {
    a.ColumnConfidence = 1.3f;
    o.CIConfidenceLevel = -1;
    if (r.ErrorDOF < 1) return {kNoErrorDOFText, vbCritical, kNotPossibleCaption};
    return {};
}

bool ConfidenceLevelKeyAccepted(const std::string& text, int key) {
    const bool editKey = key == 8 || key == 127;
    if (!((key >= '0' && key <= '9') || key == '.' || key == ' ' || editKey)) return false;
    return !(key == '.' && text.find('.') != std::string::npos);
}

Figure ConfidenceLevelFromText(const std::string& text) {
    Figure f = TypedNumber(kConfidenceLevelCaption, text);
    if (f.refused) return f;
    f.value = SaturatedSingle(f.value);
    if (f.value >= 100) {
        f.refused = true;
        f.message = std::string(kConfidenceLevelCaption) + ": " + QuotedTyped(text) +
                    " is too large: a confidence level is a percent below 100. Enter a smaller level.";
        f.value = 0;
    }
    return f;
}

int16_t EstimateFactorDOF(const ExperimentRecord& r, const AnalysisState& a) {
    // Every column whose contribution the expected result adds up counts, interaction columns included:
    // leaving any out would make Ne too large and the interval too narrow.
    int dof = 0;
    const int columns = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    for (int c = 1; c <= columns; ++c)
        if (ColumnCarriesFactor(r, c) && !IsPooled(r, c)) dof += a.ColumnDOF(c);
    return static_cast<int16_t>(dof);
}

double EffectiveReplications(const ExperimentRecord& r, const AnalysisState& a, int16_t factorDOF) {
    const int values = std::max(0, static_cast<int>(r.NumTrials) * a.ResultsPerTrial);
    return static_cast<double>(static_cast<float>(values) / static_cast<float>(1 + factorDOF));
}

namespace {
ConfidenceInterval IntervalAbout(const ExperimentRecord& r, const AnalysisState& a, float confidencePercent,
                                 const ExactNumber& shown);
}  // namespace

ConfidenceInterval ComputeConfidenceInterval(const ExperimentRecord& r, const AnalysisState& a,
                                             float confidencePercent, double expected) {
    return IntervalAbout(r, a, confidencePercent, ExactNumber::OfDecimal(expected));
}

// The interval is centred on the optimum's expected result itself, exactly; the patterns round it.
ConfidenceInterval ComputeConfidenceInterval(const ExperimentRecord& r, const AnalysisState& a,
                                             float confidencePercent, const BoundedNumber& expected) {
    return IntervalAbout(r, a, confidencePercent, expected.held);
}

namespace {
ConfidenceInterval IntervalAbout(const ExperimentRecord& r, const AnalysisState& a, float confidencePercent,
                                 const ExactNumber& shown) {
    ConfidenceInterval ci;
    ci.ExpectedShown = shown;
    const double expected = shown.ToDouble();
    ci.CL = confidencePercent;
    ci.DOF1 = 1;
    ci.DOF2 = r.ErrorDOF;
    ci.Expected = expected;  // as shown
    ci.Ve = a.ErrorVariance;
    ci.FactorDOF = EstimateFactorDOF(r, a);
    ci.Ne = EffectiveReplications(r, a, ci.FactorDOF);

    if (r.ErrorDOF < 1) {
        Refuse(ci, kNoErrorDOFText, vbCritical, kNotPossibleCaption);
        return ci;
    }
    if (!(confidencePercent >= 0 && confidencePercent < 100)) {
        Refuse(ci, kLevelNotValidText, vbQuestion, "Not valid");
        return ci;
    }
    if (!(ci.Ve > 0)) {
        Refuse(ci, kNoErrorVarianceText, vbCritical, kNotPossibleCaption);
        return ci;
    }
    if (!(ci.Ne > 0)) {
        Refuse(ci, kNoReplicationsText, vbCritical, kNotPossibleCaption);
        return ci;
    }

    // The level as typed (a single holds 7 digits), not its binary neighbour.
    const double p = DecimalOfSingle(confidencePercent) / 100;
    ci.FRatio = p > 0 ? FDistributionQuantile(ci.DOF1, ci.DOF2, p) : 0;
    // Results near the edge of the single range can put a bound beyond it; it then stays at the largest
    // single.
    ci.CI = SaturatedSingle(std::sqrt(ci.FRatio * ci.Ve / ci.Ne));
    ci.LowValue = SaturatedSingle(Bound(ci.ExpectedShown, ci.CI, -1).ToDouble());
    ci.HighValue = SaturatedSingle(Bound(ci.ExpectedShown, ci.CI, 1).ToDouble());
    ci.TransformEnabled = r.DataType == 2 && BackTransformMeaningful(a);
    ci.Computed = true;
    return ci;
}
}  // namespace

ConfidenceInterval RunConfidenceInterval(const ExperimentRecord& r, const AnalysisState& a, OptimumState& o,
                                         float confidencePercent, double expected) {
    return RunConfidenceInterval(r, a, o, confidencePercent, BoundedNumber{ExactNumber::OfDecimal(expected)});
}

ConfidenceInterval RunConfidenceInterval(const ExperimentRecord& r, const AnalysisState& a, OptimumState& o,
                                         float confidencePercent, const BoundedNumber& expected) {
    o.CIStatus = 0;
    ConfidenceInterval ci = ComputeConfidenceInterval(r, a, confidencePercent, expected);
    o.CIFactorDOF = ci.FactorDOF;
    if (ci.Computed) o.CIStatus = 1.11f;
    return ci;
}

std::vector<DrawnLine> ConfidenceIntervalScreenLines(const ConfidenceInterval& ci) {
    const std::string indent = Blanks(13);
    return {
        {1000, "Expression :   C.I. = sqr. Root((F(1,n2) * Ve) / Ne)"},
        {1300, "Where: F(n1, n2)  =  " + Format(ci.FRatio, "#0.0##") + "  (Computed Value)"},
        {1600, indent + "n1  = " + Format(ci.DOF1, "#0") + "  Error DOF,   n2 = " + Format(ci.DOF2, "#0")},
        {1800, indent + "Ve  =     Error Variance  = " + FormatKeepingDigits(ci.Ve, "#####0.0####")},
        {2000, indent + "Ne  =    Effective Number of Replications = " + Format(ci.Ne, "###0.0#")},
        {2200, indent + "[Factor DOF's Included in the Estimate    = " + Format(ci.FactorDOF, "##0") + "]"},
        {2500, "Confidence Level      =  " + WithoutTrailingPoint(FormatSingle(ci.CL, "##.#"))},
        {2700, "Confidence Interval  =  +/-  " + IntervalFigure(ci.CI, "####.###")},
        {3100, "Expected Results at Optimum  =  " + IntervalFigure(ExpectedOf(ci), "####.###") + "   +/-   " +
                   IntervalFigure(ci.CI, "####.###")},
        {0, "( Low Value = " + IntervalFigure(Bound(ExpectedOf(ci), ci.CI, -1), " ####.###") +
                ",   High Value = " + IntervalFigure(Bound(ExpectedOf(ci), ci.CI, 1), " ####.###") + " )"},
    };
}

std::vector<std::string> ConfidenceIntervalPrintLines(const ConfidenceInterval& ci) {
    const std::string indent = Blanks(23);
    return {
        "Expression :   C.I. = sqr ((F(1,n2) * Ve) / Ne)",
        // F with its decimals, as on the screen: a whole number would misstate the value used.
        "Where: F(n1, n2)  =  Computed Value of F = " + Format(ci.FRatio, "#0.0##"),
        indent + "n1  = " + Format(ci.DOF1, "#0") + "  n2 = error DOF = " + Format(ci.DOF2, "#0"),
        indent + "Ve  =  Error Variance = " + FormatKeepingDigits(ci.Ve, "#####0.0#######"),
        indent + "Ne  =  Effective Number of Replications = " + Format(ci.Ne, "###0.0####"),
        "Confidence Level       =  " + WithoutTrailingPoint(FormatSingle(ci.CL, "##.###")),
        "Confidence Interval =  +/-  " + IntervalFigure(ci.CI, "####.#####"),
        std::string(kCIPrintBoundsIndent) + IntervalFigure(ExpectedOf(ci), "####.####") + "  +/-  " +
            IntervalFigure(ci.CI, "####.#####"),
    };
}

std::string ConfidenceIntervalPrintBounds(const ConfidenceInterval& ci) {
    const ExactNumber e = ExpectedOf(ci);
    return "(" + IntervalFigure(Bound(e, ci.CI, -1), "####.####") + ", " +
           IntervalFigure(Bound(e, ci.CI, 1), "####.####") + ")";
}

}  // namespace kv
