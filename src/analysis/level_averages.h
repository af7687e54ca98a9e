#pragma once
// Level averages (main effects) of every inner-array column, and the texts the main-effects table shows.
//
// A level is present when the column has trials at it, and a column is analysed (listed by every table,
// report and graph of the main effects and given an ANOVA row) when levels 1 and 2 are present and it is
// not marked unused: presence goes by the counts, so a level average of exactly 0 is a real value.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/exact_decimals.h"
#include "core/experiment_record.h"

namespace kv {

// A column whose level-1 description marks it unused: "*UNUSED*" (any letter case), or "M/U" followed by
// five blanks in its first eight characters (as older files store it).
bool IsUnusedColumnMarker(const std::string& levelDesc1);

// The levels of one column of an array (inner or outer, or any table of level numbers by column and trial)
// for trials 1..trials, in trial order.
std::vector<uint8_t> ArrayColumnLevels(const Table2<uint8_t>& array, int column, int trials);
// The values the analysis reads, once, for every step that takes means or sums of squares of them: the main
// effects, the interactions, the ANOVA and the optimum read them here and nowhere else. A trial's value is
// the one the analysis computed (TrialValueHeld) where the record's single is its single; otherwise (a file
// loaded, the simulators, a value written since) the decimal the single shows. A computed deviation, S/N or
// dynamic figure is taken as held, far beyond its double, with its bound (an unknown bound stays unknown);
// an average, a typed result and a single read back are decimals, exact as they are. Where the values are
// the averages of an analysis's results still in hand, the values analysed are those results, `perTrial` a
// trial, and a mean of trials is the mean of all their results.
struct AnalysedTrials {
    int perTrial = 1;            // values a trial (the ANOVA's r)
    std::vector<double> values;  // the per-trial value of trial t at t - 1
    ValueBlocks blocks;          // the values analysed, one block a trial
};
AnalysedTrials ReadAnalysedTrials(const ExperimentRecord& r, const AnalysisState& a, int trials);
// The results the analysis worked on (AnalysisResults, trials 1..AnalysisTrials of AnalysisSamples each) less
// its target, exactly: sample s of trial t is unit (t - 1) x AnalysisSamples + s - 1. The view of the results
// shows them from here, as the figures are taken from them.
const ExactUnits& AnalysedResults(const AnalysisState& a);
// Its per-trial values alone.
std::vector<double> TrialAnalysisValues(const ExperimentRecord& r, const AnalysisState& a, int trials);
// Whether the analysis's per-trial values are figures it derived (deviations, S/N ratios, dynamic figures),
// not decimals.
bool DerivedTrialValues(const ExperimentRecord& r);

// The values of a column's trials gathered by level: the mean and count at each level 1..4, and the trials of
// level 0 or beyond 4 (a column that is not in use, or a mistyped level).
struct ColumnLevelSums {
    double Mean[kMaxLevels + 1] = {};
    BoundedNumber Exact[kMaxLevels + 1];  // each mean exactly, with its bound
    int Count[kMaxLevels + 1] = {};
    int Unassigned = 0;
    int LevelTotal = 0;  // sum of the level numbers of all trials
    bool Present(int level) const { return level >= 1 && level <= kMaxLevels && Count[level] > 0; }
    // The average at a level; 0 when no trial is at it.
    double Average(int level) const { return Present(level) ? Mean[level] : 0.0; }
    int HighestLevel() const;  // 0 when no level 1..4 has trials
};
// `levels[k]` is the level of block k + 1 (a trial, a noise condition); the shorter of the two counts. Each
// level's mean is exact (ValueBlocks::GroupMeansExact), its double one rounding of it.
ColumnLevelSums LevelSumsOf(const std::vector<uint8_t>& levels, const ValueBlocks& blocks);
// The same over one value a block.
ColumnLevelSums LevelSumsOf(const std::vector<uint8_t>& levels, const std::vector<double>& values);

// Dynamic Beta analyses are judged bigger-is-better and Sigma smaller-is-better: rewrites QCType for them
// and copies the effective QC into QCTypeForInteraction.
void ApplyEffectiveQC(ExperimentRecord& r, AnalysisState& a);

// Level counts, ColumnLevels, ColumnAnalysed and LevelAverage of columns 1..NumColumns (all 63 cleared
// first), MaxLevels with the level-3/level-4 findings, the range of the listed averages, MainEffectsDone.
// A per-trial value of exactly 0 is 0: a stand-in in its place would enter every figure as data.
// Returns the columns that mix level 0 with levels 1..4, in column order, for the caller's warning.
std::vector<int16_t> ComputeLevelAverages(ExperimentRecord& r, AnalysisState& a);

// The warning for a column that mixes level 0 with other levels (shown with OK and the program title).
std::string MixedLevelWarning(int column);

// The analysed columns in column order (row k - 1 of the main-effects table is element k - 1).
std::vector<int16_t> ListedColumns(const ExperimentRecord& r, const AnalysisState& a);
bool LevelPresent(const AnalysisState& a, int column, int level);

// Main-effects table texts, from the exact level means (LevelMeanExact) where they are the record's.
double LevelValue(const ExperimentRecord& r, int column, int level);  // the average cut to three decimals
// The average as shown: cut to three decimals, its digits kept where it is in small units.
std::string LevelValueText(const ExperimentRecord& r, const AnalysisState& a, int column, int level);
// The level mean as the analysis holds it: exact, with its bound, where it is the record's average; else the
// decimal the record's double reads as.
BoundedNumber LevelMeanOf(const ExperimentRecord& r, const AnalysisState& a, int column, int level);
std::string FactorCellText(const ExperimentRecord& r, int column);  // " 7  Temp", "12  Speed"
// Any average as the effect tables show it (LevelValueText of a value), and the difference of two such
// averages as LevelDifferenceText gives it for present levels. A double is taken as the decimal it reads as.
std::string AverageCutText(double average);
std::string AverageCutText(const BoundedNumber& average);
std::string AverageDifferenceText(double averageA, double averageB);
std::string AverageDifferenceText(const BoundedNumber& averageA, const BoundedNumber& averageB);
std::string LevelCellText(const ExperimentRecord& r, const AnalysisState& a, int column,
                          int level);  // "" absent

// The level differences offered for MaxLevels ("L1 - L2", ...) and the one selected at first ("L2 - L1").
std::vector<std::string> DifferenceItems(int maxLevels);
int DefaultDifferenceIndex(int maxLevels);
// Parses "La - Lb" into a and b; false for any other text.
bool ParseDifferenceItem(const std::string& item, int& a, int& b);

// The difference of the cut level values of levels a and b, cut again, as cell text with one blank, or
// "n/a" when MaxLevels is 3 or 4 and either level is absent.
std::string LevelDifferenceText(const ExperimentRecord& r, const AnalysisState& a, int column, int la,
                                int lb);

// Selects a difference: fills MainEffectsDifferenceText (by listed row) and MainEffectsDifferenceItem, which
// the table and the main-effects report show. An item that is not "La - Lb" changes nothing.
void SelectLevelDifference(const ExperimentRecord& r, AnalysisState& a, const std::string& item);

}  // namespace kv
