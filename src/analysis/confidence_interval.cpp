#include "analysis/confidence_interval.h"

#include <algorithm>
#include <cmath>

#include "analysis/anova.h"
#include "analysis/decided_figure.h"
#include "analysis/f_distribution.h"
#include "analysis/f_distribution_exact.h"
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

// sqrt(q) of q >= 0 in whole numbers of 2^-bits, taken down (up: `above`).
ExactNumber Root(const ExactNumber& q, int bits, bool above) {
    return {RootOfRatio(q.Numerator(), q.Denominator(), bits, above), BigInt::PowerOfTwo(bits)};
}
// The bits of 2^-bits that hold sqrt(q) to a relative 2^-(relative + 8) or finer.
int RootBits(const ExactNumber& q, int relative) {
    const int size = (q.Numerator().BitLength() - q.Denominator().BitLength()) / 2;
    return std::max(8, relative + 8 - size);
}

// The ratio of the error variance to the replications, under the root with F.
ExactNumber VarianceRatio(const ConfidenceInterval& ci) { return ci.Ve / ci.Ne; }

// Whether F lies below (-1), on (0) or above (1) g, exactly.
int CompareFRatio(const ConfidenceInterval& ci, const ExactNumber& g) {
    if (g.Sign() < 0) return 1;
    if (g.Sign() == 0) return ci.Probability.Sign() > 0 ? 1 : 0;
    return -CompareFOneProbability(ci.DOF2, g, ci.Probability);
}
// The same of the half-width sqrt(F Ve / Ne) and d, through F and d^2 Ne / Ve.
int CompareHalfWidth(const ConfidenceInterval& ci, const ExactNumber& d) {
    if (d.Sign() <= 0) return CompareFRatio(ci, d);
    return CompareFRatio(ci, d * d / VarianceRatio(ci));
}

enum class CIFigure { FRatio, HalfWidth, Low, High };

// A figure of the interval: F itself, or the expected result plus `side` times the half-width.
struct IntervalPart {
    int side = 0;  // 0 for F
    ExactNumber offset;
};
IntervalPart PartOf(const ConfidenceInterval& ci, CIFigure figure) {
    switch (figure) {
        case CIFigure::FRatio:
            return {};
        case CIFigure::HalfWidth:
            return {1, ExactNumber()};
        case CIFigure::Low:
            return {-1, ci.Expected};
        case CIFigure::High:
            break;
    }
    return {1, ci.Expected};
}

// The sign of the figure's exact value less g.
int CompareFigure(const ConfidenceInterval& ci, const IntervalPart& part, const ExactNumber& g) {
    if (part.side == 0) return CompareFRatio(ci, g);
    // offset + side h - g = side (h - side (g - offset))
    return part.side * CompareHalfWidth(ci, ExactNumber(part.side) * (g - part.offset));
}

// Where the figure lies, from where F lies.
Bracket BracketOf(const ConfidenceInterval& ci, const IntervalPart& part, const ExactNumber& fLow,
                  const ExactNumber& fHigh, int bits) {
    if (part.side == 0) return {fLow, fHigh};
    const ExactNumber ratio = VarianceRatio(ci);
    const ExactNumber qLow = fLow * ratio, qHigh = fHigh * ratio;
    const int rootBits = RootBits(qHigh, bits);
    const ExactNumber low = Root(qLow, rootBits, false), high = Root(qHigh, rootBits, true);
    if (part.side > 0) return {part.offset + low, part.offset + high};
    return {part.offset - high, part.offset - low};
}

// A bracket so wide that it cannot decide is narrowed by F taken to twice the bits, up to this many.
constexpr int kMostBits = 1 << 13;

// A figure of a computed interval in a pattern, every digit decided on its exact value: rounded at the
// pattern's places (half away from zero), or where those keep fewer than three significant digits, cut to
// four (FormatKeepingDigits). Its bracket is narrowed, with F taken further, until it holds at most one
// point of the grid those places need, and the figure is placed against that point exactly.
std::string IntervalFigure(const ConfidenceInterval& ci, CIFigure figure, const std::string& pattern) {
    if (!ci.Computed) return {};
    const IntervalPart part = PartOf(ci, figure);
    const auto compare = [&](const ExactNumber& g) { return CompareFigure(ci, part, g); };
    const int places = PatternPlaces(pattern);
    ExactNumber fLow = ci.FRatioLow, fHigh = ci.FRatioHigh;
    for (int bits = std::max(ci.Bits, 16);; bits *= 2) {
        const Bracket b = BracketOf(ci, part, fLow, fHigh, bits);
        if (b.low.Sign() > 0 || b.high.Sign() < 0) {
            // The grid of every place the pattern rounds at or cuts to: half its last place, and down to
            // beyond the fourth significant digit of the smallest value the bracket allows.
            const ExactNumber spacing = DecidingSpacing(b.low.Sign() > 0 ? b.low : -b.high, places);
            if (b.high - b.low < spacing) return PatternFigure(Representative(b, spacing, compare), pattern);
        } else if (compare(ExactNumber()) == 0) {
            return PatternFigure(ExactNumber(), pattern);
        }
        if (bits >= kMostBits) return PatternFigure((b.low + b.high) / ExactNumber(2), pattern);
        const FOneQuantile q = QuantileOfFOne(ci.DOF2, ci.Probability, 2 * bits);
        fLow = q.Low;
        fHigh = q.High;
    }
}

}  // namespace

CIMessage BeginConfidenceInterval(const ExperimentRecord& r, AnalysisState& a, OptimumState& o) {
    a.ColumnConfidence = 1.3f;
    o.CIConfidenceLevel = -1;
    if (r.ErrorDOF < 1) return {kNoErrorDOFText, vbCritical, kNotPossibleCaption};
    return {};
}

bool ConfidenceLevelKeyAccepted(const TextAroundKey& text, int key) {
    const bool editKey = key == 8 || key == 127;
    if (!((key >= '0' && key <= '9') || key == '.' || key == ' ' || editKey)) return false;
    return !(key == '.' && text.Holds('.'));
}

Figure ConfidenceLevelFromText(const std::string& text) {
    Figure f = TypedNumber(kConfidenceLevelCaption, text);
    if (f.refused) return f;
    const double typed = f.value;
    f.value = SaturatedSingle(f.value);
    if (f.value >= 100) {
        f.refused = true;
        // A level typed below 100 that the single holds as 100 is not too large: its digits are too many.
        f.message =
            std::string(kConfidenceLevelCaption) + ": " + QuotedTyped(text) +
            (typed < 100 ? " is kept as 100, as a level holds about seven significant digits, and a "
                           "confidence level is a percent below 100. Enter a level of at most 99.99999."
                         : " is too large: a confidence level is a percent below 100. Enter a smaller "
                           "level.");
        f.value = 0;
    }
    return f;
}

int16_t EstimateFactorDOF(const ExperimentRecord& r, const AnalysisState& a) {
    // Every column whose contribution the expected result adds up counts, interaction columns included:
    // leaving any out would make Ne too large and the interval too narrow. A column without a row (its sum
    // of squares 0) adds no contribution, so none of its DOF.
    int dof = 0;
    const int columns = std::clamp<int>(r.NumColumns, 0, kMaxColumns);
    for (int c = 1; c <= columns; ++c)
        if (ColumnHasRow(r, c) && !IsPooled(r, c)) dof += a.ColumnDOF(c);
    return static_cast<int16_t>(dof);
}

ExactNumber EffectiveReplications(const ExperimentRecord& r, const AnalysisState& a, int16_t factorDOF) {
    const int values = std::max(0, static_cast<int>(r.NumTrials) * a.ResultsPerTrial);
    return ExactNumber(values) / ExactNumber(1 + factorDOF);
}

namespace {
ConfidenceInterval IntervalAbout(const ExperimentRecord& r, const AnalysisState& a, float confidencePercent,
                                 const ExactNumber& shown);
}  // namespace

ConfidenceInterval ComputeConfidenceInterval(const ExperimentRecord& r, const AnalysisState& a,
                                             float confidencePercent, double expected) {
    return IntervalAbout(r, a, confidencePercent, ExactNumber::OfDecimal(expected));
}

ConfidenceInterval ComputeConfidenceInterval(const ExperimentRecord& r, const AnalysisState& a,
                                             float confidencePercent, const ExactNumber& expected) {
    return IntervalAbout(r, a, confidencePercent, expected);
}

namespace {
int BinaryExponent(double v) { return v > 0 && std::isfinite(v) ? std::ilogb(v) : 0; }

ConfidenceInterval IntervalAbout(const ExperimentRecord& r, const AnalysisState& a, float confidencePercent,
                                 const ExactNumber& shown) {
    ConfidenceInterval ci;
    ci.Expected = shown;
    ci.CL = confidencePercent;
    ci.DOF1 = 1;
    ci.DOF2 = r.ErrorDOF;
    // Ve as the ANOVA shows it: the top of its interval, so that a variance of deviations exactly 1.25E-05
    // shows so here too (its bound is far below any place either shows).
    ci.Ve = ErrorVarianceExact(r, a).Top();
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
    // The ANOVA's own test of an error variance, which every F of its table follows.
    if (!HasErrorVariance(r, a) || ci.Ve.Sign() <= 0) {
        Refuse(ci, kNoErrorVarianceText, vbCritical, kNotPossibleCaption);
        return ci;
    }
    if (ci.Ne.Sign() <= 0) {
        Refuse(ci, kNoReplicationsText, vbCritical, kNotPossibleCaption);
        return ci;
    }

    // The level as typed (a single holds 7 digits), not its binary neighbour.
    ci.Probability = ExactNumber::OfDecimal(DecimalOfSingle(confidencePercent)) / ExactNumber(100);
    // F to 64 bits beyond the places of its own and of the half-width's whole part: the bracket is then far
    // narrower than the last place any pattern shows of either.
    const ExactNumber ratio = VarianceRatio(ci);
    const double f =
        ci.Probability.Sign() > 0 ? FDistributionQuantile(1, ci.DOF2, ci.Probability.ToDouble()) : 0;
    ci.Bits = 64 + std::max(0, BinaryExponent(f)) +
              std::max(0, BinaryExponent(std::sqrt(f) * std::sqrt(ratio.ToDouble())));
    const FOneQuantile q = QuantileOfFOne(ci.DOF2, ci.Probability, ci.Bits);
    ci.FRatioLow = q.Low;
    ci.FRatio = q.Near;
    ci.FRatioHigh = q.High;
    const ExactNumber square = ci.FRatio * ratio;
    ci.CI = Root(square, RootBits(square, ci.Bits), false);
    ci.LowValue = ci.Expected - ci.CI;
    ci.HighValue = ci.Expected + ci.CI;
    ci.TransformEnabled = r.DataType == 2 && BackTransformMeaningful(a);
    ci.Computed = true;
    return ci;
}
}  // namespace

ConfidenceInterval RunConfidenceInterval(const ExperimentRecord& r, const AnalysisState& a, OptimumState& o,
                                         float confidencePercent, double expected) {
    return RunConfidenceInterval(r, a, o, confidencePercent, ExactNumber::OfDecimal(expected));
}

ConfidenceInterval RunConfidenceInterval(const ExperimentRecord& r, const AnalysisState& a, OptimumState& o,
                                         float confidencePercent, const ExactNumber& expected) {
    o.CIStatus = 0;
    ConfidenceInterval ci = ComputeConfidenceInterval(r, a, confidencePercent, expected);
    o.CIFactorDOF = ci.FactorDOF;
    if (ci.Computed) o.CIStatus = 1.11f;
    return ci;
}

std::string ConfidenceLevelText(float level, const std::string& pattern) {
    // The decimal the interval takes (IntervalAbout).
    return DecimalFigure(ExactNumber::OfDecimal(DecimalOfSingle(level)), pattern);
}

std::vector<DrawnLine> ConfidenceIntervalScreenLines(const ConfidenceInterval& ci) {
    const std::string indent = Blanks(13);
    const std::string half = IntervalFigure(ci, CIFigure::HalfWidth, "####.###");
    return {
        {1000, "Expression :   C.I. = sqr. Root((F(1,n2) * Ve) / Ne)"},
        {1300,
         "Where: F(n1, n2)  =  " + IntervalFigure(ci, CIFigure::FRatio, "#0.0##") + "  (Computed Value)"},
        {1600, indent + "n1  = " + Format(ci.DOF1, "#0") + "  Error DOF,   n2 = " + Format(ci.DOF2, "#0")},
        {1800, indent + "Ve  =     Error Variance  = " + FormatKeepingDigits(ci.Ve, "#####0.0####")},
        {2000, indent + "Ne  =    Effective Number of Replications = " + Format(ci.Ne, "###0.0#")},
        {2200, indent + "[Factor DOF's Included in the Estimate    = " + Format(ci.FactorDOF, "##0") + "]"},
        {2500, "Confidence Level      =  " + ConfidenceLevelText(ci.CL, "##.#")},
        {2700, "Confidence Interval  =  +/-  " + half},
        {3100,
         "Expected Results at Optimum  =  " + DecimalFigure(ci.Expected, "####.###") + "   +/-   " + half},
        {0, "( Low Value = " + IntervalFigure(ci, CIFigure::Low, kCIScreenBoundPattern) +
                ",   High Value = " + IntervalFigure(ci, CIFigure::High, kCIScreenBoundPattern) + " )"},
    };
}

std::vector<std::string> ConfidenceIntervalPrintLines(const ConfidenceInterval& ci) {
    const std::string indent = Blanks(23);
    const std::string half = IntervalFigure(ci, CIFigure::HalfWidth, "####.#####");
    return {
        "Expression :   C.I. = sqr ((F(1,n2) * Ve) / Ne)",
        // F with its decimals, as on the screen: a whole number would misstate the value used.
        "Where: F(n1, n2)  =  Computed Value of F = " + IntervalFigure(ci, CIFigure::FRatio, "#0.0##"),
        indent + "n1  = " + Format(ci.DOF1, "#0") + "  n2 = error DOF = " + Format(ci.DOF2, "#0"),
        indent + "Ve  =  Error Variance = " + FormatKeepingDigits(ci.Ve, "#####0.0#######"),
        indent + "Ne  =  Effective Number of Replications = " + Format(ci.Ne, "###0.0####"),
        "Confidence Level       =  " + ConfidenceLevelText(ci.CL, "##.###"),
        "Confidence Interval =  +/-  " + half,
        std::string(kCIPrintBoundsIndent) + DecimalFigure(ci.Expected, "####.####") + "  +/-  " + half,
    };
}

ExactNumber BoundAsShown(const ConfidenceInterval& ci, bool high) {
    // The pattern's places without its leading blank, which a negative bound shows after its minus sign.
    const std::optional<ExactNumber> shown = WholeDecimal(
        IntervalFigure(ci, high ? CIFigure::High : CIFigure::Low, TrimStr(kCIScreenBoundPattern)));
    return shown ? *shown : ExactNumber();
}

std::string ConfidenceIntervalPrintBounds(const ConfidenceInterval& ci) {
    return "(" + IntervalFigure(ci, CIFigure::Low, "####.####") + ", " +
           IntervalFigure(ci, CIFigure::High, "####.####") + ")";
}

}  // namespace kv
