#include "analysis/shown_values.h"

#include <algorithm>
#include <cmath>

#include "analysis/analysis_state.h"
#include "analysis/exact_decimals.h"
#include "analysis/level_averages.h"
#include "core/experiment_record.h"
#include "platform/basic/conversions.h"

namespace kv {

namespace {

// The significant digits a double holds of a figure.
constexpr int kDoubleDigits = 15;

// The analysis keeps each figure of all results twice: as it took it, and as a single of its cut for the
// record's readers. The first belongs to the second while that is its single; a single set otherwise (by
// hand, by an older road) is read as the decimal it shows.
BoundedNumber OwnOrSingle(const BoundedNumber& taken, float single) {
    const bool own = SaturatedSingle(CutBoundedKeepingDigits(taken).value) == single ||
                     SaturatedSingle(taken.ToDouble()) == single;
    return own ? taken : BoundedNumber{ExactNumber::OfDecimal(DecimalOfSingle(single)), 0};
}

}  // namespace

std::vector<double> ShownTrialValues(const ExperimentRecord& r, const AnalysisState& a, int trials) {
    return TrialAnalysisValues(r, a, std::clamp(trials, 0, kMaxTrials));
}

std::vector<std::string> ShownTrialValueTexts(const ExperimentRecord& r, const AnalysisState& a, int trials,
                                              bool cut) {
    // Each trial's value exactly: the mean of its results where those are what the analysis reads, else
    // the value itself with its bound.
    const AnalysedTrials x = ReadAnalysedTrials(r, a, std::clamp(trials, 0, kMaxTrials));
    const ValueBlocks& b = x.blocks;
    std::vector<std::string> texts;
    for (int t = 0; t < b.Blocks(); ++t) {
        const BoundedNumber v{ExactNumber(b.BlockUnits(t), BigInt(b.PerBlock()) * b.Units().Denominator()),
                              BoundQuotient(b.BlockError(t), b.PerBlock())};
        texts.push_back(AnalysisFigureText(v, cut));
    }
    return texts;
}

double ShownGrandAverage(const AnalysisState& a) {
    const float single = a.TrialValueMean;
    return std::isfinite(a.TrialValueMeanExact) && SaturatedSingle(a.TrialValueMeanExact) == single
               ? a.TrialValueMeanExact
               : DecimalOfSingle(single);
}

std::string ShownGrandAverageText(const AnalysisState& a, bool cut) {
    // Cut from the exact mean while the analysis's double and single are of it; else the single's decimal.
    const double shown = ShownGrandAverage(a);
    if (shown == a.TrialValueMeanExact && a.TrialValueMeanBounded.held.ToDouble() == shown)
        return AnalysisFigureText(a.TrialValueMeanBounded, cut);
    return AnalysisFigureText(shown, cut);
}

std::string ShownGrandAverageText(const ExperimentRecord& r, const AnalysisState& a, int trials, bool cut) {
    const AnalysedTrials x = ReadAnalysedTrials(r, a, std::clamp(trials, 0, kMaxTrials));
    // The analysis's own mean where its single is the record's; else the single's decimal.
    const BoundedNumber mean = x.blocks.MeanExact();
    if (x.blocks.Blocks() == 0 || mean.held.ToDouble() != ShownGrandAverage(a))
        return ShownGrandAverageText(a, cut);
    return AnalysisFigureText(mean, cut);
}

ResultsFigures ResultsFiguresOf(std::span<const double> decimals) {
    return ResultsFiguresOf(MomentsOfDecimals(decimals));
}

ResultsFigures ResultsFiguresOf(const DecimalMoments& moments) {
    return {BoundedNumber{moments.meanExact, 0}, Sqrt(BoundedNumber{moments.VarianceExact(), 0})};
}

ResultsFigures ShownResultsFigures(const AnalysisState& a) {
    const float mean = a.ResultGrandMean;
    const float deviation = a.ResultStdDev;
    return {OwnOrSingle(a.ResultGrandMeanHeld, mean), OwnOrSingle(a.ResultStdDevHeld, deviation)};
}

double ShownResultsMean(const AnalysisState& a) {
    return CutBoundedKeepingDigits(ShownResultsFigures(a).mean).value;
}

double ShownResultsDeviation(const AnalysisState& a) {
    return CutBoundedKeepingDigits(ShownResultsFigures(a).deviation).value;
}

void SetShownResultsDeviation(AnalysisState& a, double sd) {
    a.ResultStdDevHeld = {ExactNumber::OfDecimal(sd), 0};
    a.ResultStdDev = SaturatedSingle(CutBoundedKeepingDigits(a.ResultStdDevHeld).value);
}

std::string AnalysisFigureStr(const BoundedNumber& v, bool cut) {
    if (cut) return CutBoundedKeepingDigits(v).text;
    // The digits it has, up to a double's fifteen, cut.
    if (v.Known() && v.HoldsZero()) return "0";
    return CutBounded(v, kDoubleDigits - 1 - v.Top().LeadingExponent()).text;
}

std::string AnalysisFigureStr(double v, bool cut) {
    if (!std::isfinite(v)) return {};
    return AnalysisFigureStr(BoundedNumber{ExactNumber::OfDecimal(v), 0}, cut);
}

std::string AnalysisFigureText(const BoundedNumber& v, bool cut) {
    return FigureOnAGrid(AnalysisFigureStr(v, cut));
}

std::string AnalysisFigureText(double v, bool cut) { return FigureOnAGrid(AnalysisFigureStr(v, cut)); }

namespace {

std::string WithLeadingZero(std::string s) {
    const size_t at = s.find_first_not_of(' ');
    if (at == std::string::npos) return s;
    if (s[at] == '.') return s.insert(at, "0");
    if (s[at] == '-' && at + 1 < s.size() && s[at + 1] == '.') return s.insert(at + 1, "0");
    return s;
}

// The general form's E notation of a value from .0001 to 1 ("E-01" to "E-04") in the fixed form.
std::string FixedBelowOne(const std::string& s) {
    const size_t e = s.find('E');
    if (e == std::string::npos) return s;
    if (e + 2 >= s.size() || s[e + 1] != '-') return s;
    int exponent = 0;
    for (size_t i = e + 2; i < s.size(); ++i) exponent = exponent * 10 + (s[i] - '0');
    if (exponent < 1 || exponent > 4) return s;
    const size_t at = s.find_first_not_of(' ');
    const bool negative = s[at] == '-';
    std::string digits;
    for (size_t i = at + (negative ? 1 : 0); i < e; ++i)
        if (s[i] != '.') digits += s[i];
    digits.erase(digits.find_last_not_of('0') + 1);
    return s.substr(0, at) + (negative ? "-0." : "0.") + std::string(static_cast<size_t>(exponent - 1), '0') +
           digits;
}

}  // namespace

std::string FigureOnAGrid(const std::string& text) { return WithLeadingZero(FixedBelowOne(text)); }

}  // namespace kv
