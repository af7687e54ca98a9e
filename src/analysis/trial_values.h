#pragma once
// Per-trial analysis values: each trial's results reduced to one value (average, standard deviation or S/N
// ratio), written to TrialValue and to sample 0 of ResultData. The entered results (samples 1..NR of
// ResultData) are never changed: the analysis keeps its own copy of them (AnalysisState::AnalysisResults),
// which a standard nominal analysis reads less the target, exactly on their decimals.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/sn_floors.h"
#include "core/experiment_record.h"
#include "platform/basic/bounded_number.h"

namespace kv {

// Quality characteristics as QCType numbers them.
inline constexpr uint8_t kQCNominal = 1;
inline constexpr uint8_t kQCSmaller = 2;
inline constexpr uint8_t kQCBigger = 3;

// One trial's working quantities of an S/N analysis (the caller stores singles).
struct TrialSN {
    double msd = 0;  // the MSD (or Ve', NB2) the S/N stands for; 0 for variant IV
    double sn = 0;   // the S/N ratio in decibels, the double nearest `value`
    // The S/N far beyond a double, with a bound on its distance from the exact value of its formula on the
    // decimals (0 where that is exact: the logarithm of a power of ten).
    BoundedNumber value;
    double sumAccumulator = 0;     // MSD sum, or for variants II to IV the sum of squared deviations
    double squaredDeviations = 0;  // about the trial's mean (nominal II to IV; 0 otherwise)
    bool defined = true;           // false: variant IV with a standard deviation or mean of 0, or a result
                                   // that is no number
    SNKind kind = SNKind::Own;
    bool Floored() const { return kind != SNKind::Own; }
};

// Mean and sample standard deviation (n - 1) of a trial's results, taken exactly on the decimals they show
// (MomentsOfDecimals): equal results have a deviation of exactly 0. The mean exactly, the deviation far
// beyond a double with a bound on its distance from the exact figure of those decimals.
double TrialMean(std::span<const double> y);
double TrialStdDev(std::span<const double> y);  // 0 when fewer than two results
BoundedNumber TrialMeanBounded(std::span<const double> y);
BoundedNumber TrialStdDevBounded(std::span<const double> y);

// S/N of one trial's results for a QC and nominal variant (0 = I). `target` is used by variant I only.
// The results are taken as they are; a bigger-is-better trial holding a 0 is of kind ZeroResult.
// A floored trial takes the floors given; alone, a trial has no other to be measured from (70 or -70 dB).
TrialSN ComputeTrialSN(std::span<const double> y, uint8_t qc, int16_t nominalType, double target,
                       const SNFloors& floors = SNFloors());

// Mean and standard deviation of all entered results (samples 1..NR of trials 1..NumTrials), cut to three
// decimals, into ResultGrandMean and ResultStdDev; clears ResultBackup over the results and TargetEntered.
// Runs first when an analysis starts, before any dialog.
void BeginTrialValues(ExperimentRecord& r, AnalysisState& a);

// Keeps, beside the per-trial values just computed (here, and by the dynamic analysis), what they were
// computed from: the kind of analysis and the results.
void KeepValuesSource(const ExperimentRecord& r, AnalysisState& a);
// Whether the per-trial values stand for the results as they are now, by the analysis the record names:
// false once a result has changed, or another analysis was chosen, since they were computed.
bool ValuesStandForResults(const ExperimentRecord& r, const AnalysisState& a);
// The mean of the per-trial values of trials 1..trials as the analysis takes it (ReadAnalysedTrials), kept
// in the analysis exactly and as its double and single.
void SetTrialValueMean(const ExperimentRecord& r, AnalysisState& a, int trials);

// The trials of an S/N analysis that the floors ranked, for the notice that says what was taken and why.
struct FlooredSN {
    uint8_t qc = 0;
    int16_t variant = 0;
    std::vector<int16_t> perfect;     // taken as floors.top
    std::vector<int16_t> noRatio;     // taken as floors.noRatio
    std::vector<int16_t> zeroResult;  // bigger is better, a result of 0: taken as floors.bottom
    SNFloors floors;
    bool Empty() const { return perfect.empty() && noRatio.empty() && zeroResult.empty(); }
};

// What ComputeTrialValues did.
struct TrialValuesOutcome {
    bool ok = false;
    std::vector<int16_t> undefinedTrials;  // variant IV: trials whose standard deviation or mean is 0
    std::vector<int16_t> flooredTrials;    // S/N analysis: trials whose S/N a floor set (see SNFloors)
    FlooredSN floored;                     // the same, with what each floor took and why
    // Bigger is better: every trial holds a result of 0, so no trial is left to rank them against.
    bool noTrialWithoutZero = false;
};

// Computes the per-trial values of the analysis chosen in the record (StandardAnalysis, StdDevAnalysis) for
// the quality characteristic `qc` (1 nominal, 2 smaller, 3 bigger), which becomes QCType. For the nominal QC:
// in a standard analysis `target` shifts the results (StdAnalysisTarget and TargetValue take it); in an S/N
// analysis a.NominalSNType picks the variant and `target` is the target of variant I (TargetValue takes it).
// On success writes AnalysisResults and AnalysisTarget, TrialValue, sample 0 of ResultData, TrialValueMean,
// OuterRunSum, MSDValue/SNValue/SumAccumulator, SelectedQC, AnalysisReady = -1 and EditMode "EDIT", and
// beside each value (TrialValueHeld) the value held exactly or far beyond a double, with a bound on its
// distance from the exact value of its formula on the decimals of the analysis's copy of the results. When
// variant IV has no defined S/N for some trial nothing of the values is written and the trials are listed;
// nor when every trial of a bigger-is-better analysis holds a result of 0 (noTrialWithoutZero).
TrialValuesOutcome ComputeTrialValues(ExperimentRecord& r, AnalysisState& a, uint8_t qc, float target = 0);

// The notice for an undefined variant-IV S/N, naming the trials.
std::string UndefinedSNMessage(const std::vector<int16_t>& trials);

// The refusal of a bigger-is-better analysis in which every trial holds a result of 0.
std::string NoTrialWithoutZeroMessage();

// The notice for S/N ratios the floors set: which trials, why, the value taken and what it is measured from.
std::string FlooredSNMessage(const FlooredSN& floored);

}  // namespace kv
