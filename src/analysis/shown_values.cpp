#include "analysis/shown_values.h"

#include <algorithm>
#include <cmath>

#include "analysis/analysis_state.h"
#include "analysis/level_averages.h"
#include "core/experiment_record.h"
#include "platform/basic/conversions.h"

namespace kv {

namespace {

// The significant digits a double holds of a figure.
constexpr int kDoubleDigits = 15;

// The analysis keeps each figure of all results twice: as it took it, and as a single cut for the record's
// readers. The first belongs to the second while that is its single; a single set otherwise (by hand, by an
// older road) is read as the decimal it shows.
double OwnOrSingle(double taken, float single) {
    const bool own = std::isfinite(taken) && (SaturatedSingle(Round3KeepingDigits(taken)) == single ||
                                              SaturatedSingle(taken) == single);
    return own ? taken : DecimalOfSingle(single);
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
                              b.BlockError(t) / b.PerBlock()};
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
    return AnalysisFigureStr(ShownGrandAverage(a), cut);
}

std::string ShownGrandAverageText(const ExperimentRecord& r, const AnalysisState& a, int trials, bool cut) {
    const AnalysedTrials x = ReadAnalysedTrials(r, a, std::clamp(trials, 0, kMaxTrials));
    // The analysis's own mean where its single is the record's; else the single's decimal.
    const BoundedNumber mean = x.blocks.MeanExact();
    if (x.blocks.Blocks() == 0 || mean.held.ToDouble() != ShownGrandAverage(a))
        return ShownGrandAverageText(a, cut);
    return AnalysisFigureStr(mean, cut);
}

double ShownResultsMean(const AnalysisState& a) {
    const float single = a.ResultGrandMean;
    return OwnOrSingle(a.ResultGrandMeanUncut, single);
}

double ShownResultsDeviation(const AnalysisState& a) {
    const float single = a.ResultStdDev;
    return OwnOrSingle(a.ResultStdDevUncut, single);
}

void SetShownResultsDeviation(AnalysisState& a, double sd) {
    a.ResultStdDevUncut = sd;
    a.ResultStdDev = SaturatedSingle(Round3KeepingDigits(sd));
}

std::string AnalysisFigureStr(const BoundedNumber& v, bool cut) {
    if (cut) return CutBoundedKeepingDigits(v).text;
    // The digits it has, up to a double's fifteen, cut.
    if (v.HoldsZero()) return "0";
    const ExactNumber top = v.Top();
    return CutExact(top, kDoubleDigits - 1 - top.LeadingExponent()).text;
}

std::string AnalysisFigureStr(double v, bool cut) {
    if (!std::isfinite(v)) return {};
    return AnalysisFigureStr(BoundedNumber{ExactNumber::OfDecimal(v), 0}, cut);
}

std::string AnalysisFigureText(const BoundedNumber& v, bool cut) {
    std::string s = AnalysisFigureStr(v, cut);
    if (!s.empty() && s[0] == '.') return "0" + s;
    if (s.size() > 1 && s[0] == '-' && s[1] == '.') return "-0" + s.substr(1);
    return s;
}

std::string AnalysisFigureText(double v, bool cut) {
    std::string s = AnalysisFigureStr(v, cut);
    if (!s.empty() && s[0] == '.') return "0" + s;
    if (s.size() > 1 && s[0] == '-' && s[1] == '.') return "-0" + s.substr(1);
    return s;
}

}  // namespace kv
