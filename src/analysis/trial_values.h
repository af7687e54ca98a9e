#pragma once
// Per-trial analysis values: each trial's results reduced to one value (average, standard deviation or S/N
// ratio), written to TrialValue and to sample 0 of ResultData. The entered results (samples 1..NR of
// ResultData) are never changed: the zero replacement of an S/N analysis and the shift by the target of a
// standard nominal analysis work on the analysis's own copy (AnalysisState::AnalysisData).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "core/experiment_record.h"

namespace kv {

// Quality characteristics as QCType numbers them.
inline constexpr uint8_t kQCNominal = 1;
inline constexpr uint8_t kQCSmaller = 2;
inline constexpr uint8_t kQCBigger = 3;

// The floor of an MSD that is 0 on the decimals (a trial of zeros, a nominal trial of equal results), as a
// fraction of the data's own scale: the single-precision value nearest to 1e-7, that is 70 dB. Any other
// MSD gives its own S/N, however far from the other trials'.
inline constexpr double kMsdFloor = static_cast<double>(1e-7f);

// The scale an MSD of 0 (and a Ve of 0) is raised to kMsdFloor times. ComputeTrialValues takes it from the
// experiment's own trials, so that the floor moves with the units of the results (ohms or megohms, psi or
// ksi) and lies 70 dB beyond the median trial. A scale of 1 is the floor of results of order 1. NB2 of
// variant III is a pure ratio: one of 0 or below is floored at kMsdFloor itself (-70 dB).
struct SNScale {
    double msd = 1;  // the MSD of smaller, bigger and nominal I, and Ve' of variant II
    double ve = 1;   // Ve inside NB2 of variant III
};

// One trial's working quantities of an S/N analysis (all in double; the caller stores singles).
struct TrialSN {
    double msd = 0;             // the MSD (or Ve', NB2) after the floor; 0 for variant IV
    double rawMsd = 0;          // the same before the floor (for variant III: Ve')
    double sn = 0;              // the S/N ratio in decibels
    double sumAccumulator = 0;  // MSD sum, or for variant IV the sum of squared deviations
    bool defined = true;        // false: variant IV with a standard deviation or mean of 0
    bool floored = false;       // a floor raised the MSD, Ve or NB2
};

// Mean and sample standard deviation (n - 1) of a trial's results, taken exactly on the decimals they show
// (MomentsOfDecimals): equal results have a deviation of exactly 0.
double TrialMean(std::span<const double> y);
double TrialStdDev(std::span<const double> y);  // 0 when fewer than two results

// S/N of one trial's results for a QC and nominal variant (0 = I). `target` is used by variant I only.
// The results are taken as they are: zero replacement is the caller's (ComputeTrialValues does it).
// Without a scale the trial is its own scale: only an MSD (or Ve) of 0 meets the floor.
TrialSN ComputeTrialSN(std::span<const double> y, uint8_t qc, int16_t nominalType, double target,
                       const SNScale* scale = nullptr);

// The scale of the floor for a set of trials: the median of the trials' positive raw MSDs (Ve' for
// variants II and III), 1 when none is positive. For an even count the median is the geometric mean of the
// middle two, so the floor lies exactly 70 dB beyond the median S/N.
SNScale MsdScale(const std::vector<TrialSN>& rawTrials, int16_t nominalType);

// The replacement of an exact zero result of trial t, sample s in an S/N analysis (single precision):
// (t * numTrials + s) * 0.0000001, so that no two replaced results are equal.
float ZeroResultReplacement(int t, int s, int numTrials);

// Mean and standard deviation of all entered results (samples 1..NR of trials 1..NumTrials), cut to three
// decimals, into ResultGrandMean and ResultStdDev; clears ResultBackup over the results and TargetEntered.
// Runs first when an analysis starts, before any dialog.
void BeginTrialValues(ExperimentRecord& r, AnalysisState& a);

// A result of 0 that an S/N analysis took as ZeroResultReplacement in its place.
struct ReplacedZero {
    int16_t trial = 0;
    int16_t sample = 0;
    float value = 0;
};

// What ComputeTrialValues did.
struct TrialValuesOutcome {
    bool ok = false;
    std::vector<int16_t> undefinedTrials;  // variant IV: trials whose standard deviation or mean is 0
    std::vector<int16_t> flooredTrials;    // S/N analysis: trials whose S/N a floor set (see SNScale)
    // S/N analysis: the results of 0 of every trial whose S/N the replacement changes (bigger is better
    // always: 0 has no S/N there; the others where the zeros as entered give no S/N, or one a thousandth of
    // a decibel or more away, as beside results in millionths), trial by trial. A trial whose S/N the floor
    // sets, with the replaced values and with the zeros alike, is not among them: it is a floored trial.
    std::vector<ReplacedZero> replacedZeros;
};

// Computes the per-trial values of the analysis chosen in the record (StandardAnalysis, StdDevAnalysis) for
// the quality characteristic `qc` (1 nominal, 2 smaller, 3 bigger), which becomes QCType. For the nominal QC:
// in a standard analysis `target` shifts the results (StdAnalysisTarget and TargetValue take it); in an S/N
// analysis a.NominalSNType picks the variant and `target` is the target of variant I (TargetValue takes it).
// On success writes AnalysisData, TrialValue, sample 0 of ResultData, TrialValueMean, OuterRunSum,
// MSDValue/SNValue/SumAccumulator, SelectedQC, AnalysisReady = -1 and EditMode "EDIT". When variant IV has
// no defined S/N for some trial nothing of the values is written and the trials are listed.
TrialValuesOutcome ComputeTrialValues(ExperimentRecord& r, AnalysisState& a, uint8_t qc, float target = 0);

// The notice, given once, of the results of 0 an S/N analysis replaced: the trials and samples, and the value
// used in place of each.
std::string ReplacedZerosMessage(const std::vector<ReplacedZero>& zeros);

// The notice for an undefined variant-IV S/N, naming the trials.
std::string UndefinedSNMessage(const std::vector<int16_t>& trials);

// The notice for S/N ratios set by the floor, naming the trials; `nominalType` 3 words it for NB2.
std::string FlooredSNMessage(const std::vector<int16_t>& trials, int16_t nominalType);

}  // namespace kv
