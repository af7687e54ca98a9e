#pragma once
// The figures of the analysis that a screen or a printed page shows of the per-trial values and of all
// results: each per-trial value, their grand average, and the average and standard deviation of all results.
// Every screen and page reads them here, one function a quantity, from what the analysis computed: never
// through the single the record or the analysis keeps of it, whose seven digits read 1000001.5 and 1000002.5
// alike and 1234567.5 as 1234568.
#include <span>
#include <string>
#include <vector>

#include "platform/basic/bounded_number.h"

namespace kv {

struct ExperimentRecord;
struct AnalysisState;
struct DecimalMoments;

// The per-trial values of trials 1..trials (trial t at t - 1), as the analysis computed and reads them
// (TrialAnalysisValues): the record's single where nothing else is known of a value (a file loaded).
std::vector<double> ShownTrialValues(const ExperimentRecord& r, const AnalysisState& a, int trials);
// Their texts, as the results screen's value column and the printed results show them (AnalysisFigureText).
std::vector<std::string> ShownTrialValueTexts(const ExperimentRecord& r, const AnalysisState& a, int trials,
                                              bool cut);

// The grand average of the per-trial values, as the analysis takes it (the optimum's current value), and
// its text as the results screen writes its figures (AnalysisFigureText).
double ShownGrandAverage(const AnalysisState& a);
std::string ShownGrandAverageText(const AnalysisState& a, bool cut);
// The same from the values themselves: the exact mean of the values analysed (ReadAnalysedTrials), cut, as
// AnalysisFigureText writes it.
std::string ShownGrandAverageText(const ExperimentRecord& r, const AnalysisState& a, int trials, bool cut);

// The average and the standard deviation (divisor n - 1) of results, taken on their decimals: the mean an
// exact fraction, the deviation the root of their exact variance, far beyond a double, with its bound (0 for
// equal results). The one road of these two figures: the analysis takes them so of the stored results
// (BeginTrialValues), the results screen of the cells it holds; each is shown cut from here
// (CutBoundedKeepingDigits), so that 694.7209999947 shows 694.72 wherever it is shown, never the 694.721 of
// a double's root and cut.
struct ResultsFigures {
    BoundedNumber mean, deviation;
};
ResultsFigures ResultsFiguresOf(std::span<const double> decimals);
// The same of moments already taken of the decimals (MomentsOfDecimals, MomentsOfUnits), for a reader that
// needs their sums too: the population statistics' total sum of squares is their squared deviations.
ResultsFigures ResultsFiguresOf(const DecimalMoments& moments);
// The two figures of all results as the analysis took them; the decimal of the analysis's single of either
// where that holds something else (set by hand, or by an older road).
ResultsFigures ShownResultsFigures(const AnalysisState& a);
// Each as every screen and page shows it, the double nearest its cut (three decimals, or four significant
// digits below .1): the variation screens take these.
double ShownResultsMean(const AnalysisState& a);
double ShownResultsDeviation(const AnalysisState& a);
// Puts a deviation of all results in place of the analysis's (the variation screen's assumed deviation and
// its floor), taken as the decimal it reads as, for every reader of it.
void SetShownResultsDeviation(AnalysisState& a, double sd);

// An average or a per-trial value of the analysis as a figure, the Str form without its leading blank: with
// `cut` (Math Rounding) cut to three decimals, or to four significant digits where three would lose it
// (CutKeepingDigits); without, with the digits the value has, up to fifteen significant ones, cut, never the
// seven of a single (1000000.5, not 1000000). Empty for a value that is not finite.
// A double is taken as the decimal it reads as; an exact figure is cut from its exact value (at the top of
// its interval where it carries a bound).
std::string AnalysisFigureStr(double v, bool cut);
std::string AnalysisFigureStr(const BoundedNumber& v, bool cut);
// The same as a grid screen shows it (FigureOnAGrid): with a zero before the point of a value between -1 and
// 1
// ("0.5"), and in the fixed form from .0001 to 1.
std::string AnalysisFigureText(double v, bool cut);
std::string AnalysisFigureText(const BoundedNumber& v, bool cut);

// A figure's text as every figure of a grid screen is written, so that one screen never shows two forms side
// by side: a zero before the point of a value between -1 and 1 (after the blank of a Str form too: " 0.5"),
// and the fixed form of a value from .0001 to 1 that the general form writes in E notation ("2.828427E-02" is
// "0.02828427", as its neighbour ".0212132" is "0.0212132").
std::string FigureOnAGrid(const std::string& text);

}  // namespace kv
