#pragma once
// The effects of the noise factors of an outer array. The results are read transposed, one row per noise
// condition: the average of each noise condition over all trials, then, for every noise column, the average
// of those condition averages at each of its levels, the range of those averages (the graphs' axis), the
// chosen level difference, and the interaction of two noise columns over the outer array.
//
// Everything lives in NoiseState: the analysis of the control factors (level counts, maximum levels, done
// flags, per-trial values) is left exactly as it was, so the reports of the main effects still print them.
// A level or a column is present by its count of noise conditions, so an average of exactly 0 is a value.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analysis/interaction_severity.h"
#include "analysis/main_effect_graphs.h"
#include "core/app_state.h"
#include "core/experiment_record.h"
#include "platform/basic/exact_number.h"
#include "platform/basic/table.h"

namespace kv {

struct NoiseState {
    NoiseState();

    // The results transposed: the average of every noise condition over the trials, and their mean.
    int16_t Conditions = 0;          // R, the outer array's rows
    int16_t Trials = 0;              // T, the inner array's rows
    Table<double> ConditionAverage;  // 1..81
    double GrandAverage = 0;         // mean of the R condition averages
    // The same exactly: the screen's and the page's texts are cut from these.
    Table<BoundedNumber> ConditionAverageExact;
    BoundedNumber GrandAverageExact;
    bool AveragesComputed = false;  // the averages above belong to the experiment as it is

    // The noise effects.
    Table2<double> NoiseLevelAverage;       // (noise column 1..63, level 1..4); 0 where the level has no run
    Table2<BoundedNumber> NoiseLevelExact;  // the same exactly: the tables' texts are cut from these
    Table2<int16_t> NoiseLevelCount;        // noise conditions of the column at the level
    Table<uint8_t> NoiseColumnListed;       // 1..63: 1 when levels 1 and 2 have runs and the column is in use
    int16_t NoiseMaxLevels = 2;             // 2, 3 or 4: the most levels among the listed columns
    bool HasLevel3 = false, HasLevel4 = false;
    double NoiseEffectMax = 0, NoiseEffectMin = 0;  // range of the listed columns' present averages

    // The level difference chosen on the noise effects screen, by listed row (1-based).
    std::string DifferenceItem;
    Table<std::string> DifferenceText;
};

// What the noise results need: an outer array and, for every trial, a result under every noise condition.
struct NoiseResultsCheck {
    bool Ok = false;
    std::string Refusal;
};
inline constexpr const char* kNoiseResultsMissingText =
    "One or more results are missing. Any column started MUST be completed.";
NoiseResultsCheck CheckNoiseResults(const ExperimentRecord& r);

// The condition averages and their mean, taken exactly on the decimals the results show. Answers false and
// leaves the state empty when there is nothing to average (no outer array or no trial).
bool ComputeNoiseConditionAverages(const ExperimentRecord& r, NoiseState& n);

// The noise level averages of columns 1..NumOuterColumns from the condition averages, the listing, the
// level count and the range. Needs ComputeNoiseConditionAverages first.
void ComputeNoiseEffects(const ExperimentRecord& r, NoiseState& n);

// The listed noise columns in column order (the k-th is row k - 1 of every table of the noise effects).
std::vector<int16_t> ListedNoiseColumns(const ExperimentRecord& r, const NoiseState& n);
bool NoiseLevelPresent(const NoiseState& n, int column, int level);

// The value axis every noise effect graph shares: the range widened by a fifth each way.
std::pair<double, double> NoiseEffectAxis(const NoiseState& n);

// Table texts. " 7  Resin Lot", "12  Press": the number in the first three characters.
std::string NoiseFactorCellText(const ExperimentRecord& r, int column);
// An average cut to three decimals ("1.52", "-.001", "0"); "" for a level without runs.
std::string NoiseAverageText(const NoiseState& n, int column, int level);
// The level-difference cell of a listed column: cut, with one blank, or "n/a" for an absent level when
// the table has 3 or 4 levels.
std::string NoiseDifferenceText(const NoiseState& n, int column, int la, int lb);
// Chooses a difference ("L2 - L1"): fills DifferenceItem and DifferenceText. Another text changes nothing.
void SelectNoiseDifference(const ExperimentRecord& r, NoiseState& n, const std::string& item);

// The graphs of one noise column: its present levels' averages and its labels.
EffectLevels NoiseEffectLevels(const NoiseState& n, int column);
EffectChartLabels NoiseEffectLabels(const ExperimentRecord& r, int column);
// The listed noise columns with their level averages, as the noise effect graphs show them.
EffectListing NoiseEffectListing(const ExperimentRecord& r, const NoiseState& n);

// The interaction of noise columns c1 and c2 over the outer array, from the noise-condition averages, into
// slot InterPairIndex and the work data, named by the noise factors. The best cell is the smallest or the
// largest average by the quality characteristic. Answers the empty cells.
std::vector<EmptyInteractionCell> ComputeNoiseInteraction(const ExperimentRecord& r, const AppState& app,
                                                          const NoiseState& n, InteractionState& s);

// A noise column the interaction test takes: its level-1 description, trimmed, is no column marker.
bool NoiseInteractionColumnValid(const ExperimentRecord& r, int column);

}  // namespace kv
