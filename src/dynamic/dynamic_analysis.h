#pragma once
// The analysis of a dynamic characteristic: the samples of every trial, taken at several values M of the
// signal under several noise levels with repetitions, reduce to the slope Beta of a response line, the
// sums of squares St, Sb and Se, the error variance Ve, sigma, Eta and one chosen value (an S/N ratio, Beta
// or sigma) that becomes the trial's analysis value (sample 0).
//
// Three response lines: 1 through the origin (Y = Beta M), 2 through the mean response at the reference
// signal value (Y - yref = Beta (M - Mref)), 3 through the overall mean at the mean signal value
// (Y = ybar + Beta (M - Mavg)), which spends one more degree of freedom.
//
// Beta and the sums of squares are taken exactly on whole units of the decimals of the samples and signal
// values (about the line's own centre) and rounded once, so that data in millionths or millions, or shifted
// by a constant, give the same ratios, and samples on an exact line have an Se of exactly 0; where the units
// do not fit, in double about the line's centre with Se as the sum of the squared residuals.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "analysis/sn_floors.h"
#include "core/experiment_record.h"
#include "platform/basic/exact_number.h"

namespace kv {

// The definitions of the analysis value, numbered as the screen's option buttons.
enum DCValueDefinition : int16_t {
    kDCSNBetaPowerK = 1,    // 10 log10(Beta^k / sigma), k = kDCExponentK
    kDCSNSb = 2,            // 10 log10(Sb)
    kDCSNVe = 3,            // 10 log10(Ve)
    kDCBeta = 4,            // Beta itself
    kDCSigma = 5,           // sigma itself
    kDCSNBetaOverSigma = 6  // 10 log10((Beta / sigma)^2), the usual dynamic S/N and the default
};
inline constexpr double kDCExponentK = 0.276;
// The distance of kDCExponentK from .276 itself: half a unit in its last place.
inline constexpr double kDCExponentKError = 0x1p-55;
// Eta below 0 (noise larger than the linear effect) is shown as this.
inline constexpr double kDCEtaFloor = 1e-6;

// What a dynamic trial's samples are: the counts, the signal values, the equation and the signal value the
// line is anchored at. Made by CheckDynamicSetup from the record.
struct DynamicSetup {
    int signalLevels = 0;        // Nls
    int noiseLevels = 0;         // Nln
    int perCell = 0;             // Nrc, repetitions in one signal and noise cell
    std::vector<double> signal;  // M(1..Nls) at [0..Nls-1]
    uint8_t equation = 0;        // 1 zero point, 2 reference point, 3 linear
    int referenceLevel = 0;      // equation 2: the signal level (1-based) of the reference value; else 0
    int PerSignalLevel() const { return noiseLevels * perCell; }     // r
    int Samples() const { return signalLevels * PerSignalLevel(); }  // n
    int ErrorDOF() const { return Samples() - (equation == 3 ? 2 : 1); }
    // M0: the signal value the line is anchored at (0, the reference level's value, or the mean).
    double SignalOffset() const;
    // The signal values as exact units: taken once for every trial, and again only where they changed.
    const ExactUnits& SignalUnits() const;

  private:
    mutable std::vector<double> signalUnitsOf_;  // the values SignalUnits last took
    mutable ExactUnits signalUnits_;
};

struct DynamicSetupCheck {
    bool ok = false;
    std::string message;  // why the analysis cannot run, when it cannot
    DynamicSetup setup;
};
// Whether the record's dynamic set-up and results can be analysed, and the set-up when they can: at least
// one trial, an equation 1 to 3, every count at least 1 and every signal value entered, results per trial
// equal to signal levels x noise levels x repetitions, signal values that give the line a slope, enough
// samples for one error degree of freedom, and for equation 2 a reference that is one of the signal values.
DynamicSetupCheck CheckDynamicSetup(const ExperimentRecord& r);

// A trial whose samples lie exactly on its line (Se of exactly 0) is perfect: its error variance and sigma
// are 0, and the S/N ratios that divide by them would be infinite, above every other trial (Beta^k / sigma
// with Beta above 0, (Beta / sigma)^2 with Beta not 0) or, for 10 log10(Ve), whose smaller values are
// better, below every other trial. Such a value is taken by the floors of the S/N analysis (SNFloors): 70 dB
// beyond the values of the trials that have one of their own, on its side, so that the trial ranks first.
// Beta, sigma and 10 log10(Sb) do not divide by the error: they stay finite on an exact line (sigma is then
// exactly 0, the best a sigma can be) and are never floored.
bool DCValueFlooredAtTheBottom(int definition);

// One trial. The value of the chosen definition may be undefined (ValueDefined false, Value 0): a log of
// 0 when Beta or Sb is 0, or Beta^k of a Beta of 0 or below. Eta is undefined when Ve is 0 (EtaDefined
// false): on an exact line it would be infinite.
struct DCTrialResult {
    double Beta = 0, St = 0, Sb = 0, Se = 0;
    double Ve = 0;     // Se / fe: exactly 0 on an exact line
    double Sigma = 0;  // sqrt(Ve)
    double Eta = 0;    // (Sb - Ve) / (R Ve), kDCEtaFloor when below 0
    bool EtaDefined = true;
    double Value = 0;
    bool ValueDefined = true;
    // The value is a floor: the trial is perfect and its S/N by the chosen definition would be infinite.
    bool ValueFloored = false;
    // The value far beyond a double (Value is its double), with a bound on its distance from the exact
    // value of its definition on the decimals of the samples and signal values (0 with the value where that
    // is undefined).
    BoundedNumber Held;
    double MeanResponse = 0;    // ybar, over every sample of the trial
    double SignalOffset = 0;    // M0
    double ResponseOffset = 0;  // the fitted response at M0: 0, yref or ybar
};
// The fitted line of a trial at signal value m.
double FittedResponse(const DCTrialResult& t, double m);

// `samples` holds the trial's n samples in their stored order (signal level by signal level, within it
// noise level by noise level, repetitions last). A definition outside 1 to 6 counts as 6. A perfect trial
// takes the floors given; alone, a trial has no other to be measured from (70 or -70 dB).
DCTrialResult ComputeDCTrial(const DynamicSetup& setup, const std::vector<double>& samples, int definition,
                             const SNFloors& floors = SNFloors());
// The same of samples read with their units (ReadTrialSamples), as the analysis reads them: each once.
struct TrialSampleValues {
    std::vector<double> values;
    ExactUnits units;  // of the values, as the decimals they are
};
DCTrialResult ComputeDCTrial(const DynamicSetup& setup, const TrialSampleValues& trial, int definition,
                             const SNFloors& floors = SNFloors());
// Samples 1..n of trial t of the record, in double; with their units.
std::vector<double> TrialSamples(const ExperimentRecord& r, const DynamicSetup& setup, int trial);
TrialSampleValues ReadTrialSamples(const ExperimentRecord& r, const DynamicSetup& setup, int trial);
TrialSampleValues ReadTrialSamples(std::span<const float> singles);  // the same of a trial's singles

// The dynamic working state: the per-trial table and the line of trial 1 that the ANOVA screen shows.
// A trial's samples as an analysis last read them, beside the singles they were read from: asked again for
// the same singles, bit for bit (the analysis run again, another definition chosen), it gives what it read;
// for others it reads them anew.
class TrialSamplesRead {
  public:
    const TrialSampleValues& Of(const ExperimentRecord& r, const DynamicSetup& setup, int trial);

  private:
    bool read_ = false;
    std::vector<float> singles_, now_;
    TrialSampleValues samples_;
};

struct DynamicState {
    int16_t SNOption = kDCSNBetaOverSigma;    // the definition chosen on the screen, computed or not
    int16_t ComputedDefinition = 0;           // the definition DCAnovaTable holds; 0 before any run
    std::vector<DCTrialResult> DCAnovaTable;  // trial t at t - 1
    double DCSignalOffset = 0;
    double DCResponseOffset = 0;  // trial 1: yref for equation 2, else ybar
    double DCBetaTrial1 = 0;
    std::vector<TrialSamplesRead> SamplesRead;  // trial t at t - 1: each trial's samples read once
};

// The perfect trials of a computation whose values the floors set, for the notice that says what was taken
// and why.
struct FlooredDC {
    int definition = 0;
    std::vector<int16_t> trials;
    SNFloors floors;
    bool Empty() const { return trials.empty(); }
};

struct DynamicAnalysis {
    bool ok = false;
    std::string message;               // a refusal, or the trials whose value is undefined
    std::vector<int> undefinedTrials;  // trials whose chosen value could not be formed
    FlooredDC floored;                 // trials whose value a floor set
};
// Computes every trial with `definition`: on success DCAnovaTable, the offsets, the computed definition,
// sample 0 of every trial (0 where the value is undefined) and DCDataType (0 for an S/N ratio, 1 Beta,
// 2 sigma) are written. A refused set-up changes nothing. `ok` is true when the computation ran; the
// undefined trials are then listed in undefinedTrials and named in message, the floored ones in floored.
DynamicAnalysis SetUpDCAnova(ExperimentRecord& r, DynamicState& s, int definition);

// The one message naming the trials whose chosen value is undefined; empty for none.
std::string UndefinedTrialsText(const std::vector<int>& trials);
// The notice for values the floors set: which trials, why, the value taken and what it is measured from;
// empty for none.
std::string FlooredDCMessage(const FlooredDC& floored);
// DCDataType of a definition: which value the later analysis screens name and which way they search it.
int16_t DCDataTypeOf(int definition);

struct AnalysisState;
struct DynamicHandOn {
    bool ok = false;
    std::string message;  // why nothing was handed on
};
// Hands the computed values of every trial on to the standard analysis: TrialValue and sample 0 take the
// table's values uncut, TrialValueMean their mean, and the record is marked as holding dynamic analysis
// values (DataType 3) whose quality characteristic is the direction the value improves in. Refused, with
// nothing changed, before any computation or while a trial's value is undefined.
DynamicHandOn HandDynamicValuesOn(ExperimentRecord& r, AnalysisState& a, const DynamicState& s);

}  // namespace kv
