#pragma once
// Turns an S/N value in dB back into a magnitude of the quality characteristic by undoing the standard
// definition S/N = -10 log10(MSD): MSD = 10^(-S/N / 10); smaller is better y = sqrt(MSD), bigger is better
// y = sqrt(1 / MSD), nominal is best target +/- sqrt(MSD) (of variant II, whose MSD is Ve', the deviation
// expected about the trial's mean).
#include <cstdint>
#include <string>

#include "analysis/analysis_state.h"

namespace kv {

struct ExperimentRecord;

// The target Y0 a nominal S/N is turned back about: its value, the decimal it shows, and its text.
struct TransformTarget {
    double Value = 0;
    std::string Text;
};
// A target kept as a single (the target typed for variant I): the decimal the single shows.
TransformTarget TargetOfSingle(float targetValue);
// The target of the analysis: the target typed (variant I); for variant II, which takes none, the grand
// average of all results that the optimum's load puts in TargetValue's place, as the results screen's
// all-results line shows it (cut, never through the single's seven digits), so that the pair is the band of
// one expected deviation about it.
TransformTarget TransformTargetOf(const ExperimentRecord& r, const AnalysisState& a);

struct BackTransform {
    // False when the MSD leaves the single-precision range (or is 0 where bigger-is-better divides by it);
    // Message then says so and no result is given.
    bool Valid = true;
    std::string Message;

    double SN = 0;  // the S/N transformed, as it was handed on (SNValue keeps it as a single)
    float SNValue = 0;
    float MSDValue = 0;  // 10^(-S/N / 10) in single precision
    uint8_t QCType = 0;  // 2 smaller, 3 bigger, any other nominal is best
    bool Nominal = false;
    TransformTarget Target;  // nominal is best: the target the pair is centred on
    double Yexp = 0;         // expected value; for nominal is best the deviation from the target
    double Low = 0;          // nominal is best: the target - Yexp
    double High = 0;         // nominal is best: the target + Yexp
};

// Of an S/N kept as a single, as the decimal it shows.
BackTransform ComputeBackTransform(float snValue, uint8_t qcType, float targetValue);
// Of an S/N carried in double (an expected result, a bound of its interval, as the analysis took it), so that
// the S/N a screen shows is the figure its table and its interval show.
BackTransform ComputeBackTransformOf(double sn, uint8_t qcType, float targetValue);
BackTransform ComputeBackTransformOf(double sn, uint8_t qcType, const TransformTarget& target);

// As above, and records SNValue and MSDValue in the analysis state as every drawing and printing does.
BackTransform RunBackTransform(AnalysisState& a, double sn, uint8_t qcType, float targetValue);
BackTransform RunBackTransform(AnalysisState& a, double sn, uint8_t qcType, const TransformTarget& target);

// The texts of the derivation, shared by the screens and the printout (their layouts differ).
struct BackTransformTexts {
    std::string Heading;        // "Estimate of expected results from S/N ratio "
    std::string TargetCaption;  // nominal is best only: "Target Value : Yo = "
    std::string TargetText;     // nominal is best only: the target as plain text
    std::string SNLine;
    std::string MSDLine;
    std::string WhereLine;
    std::string DefinitionLine;  // MSD by its definition
    std::string AverageLine;     // MSD as an average
    std::string FormulaLine;     // the expected value from MSD
    std::string UnitsLine1;      // "Expected performance in QC units"
    std::string UnitsLine2;      // "(or overall evaluation criteria) is:"
    std::string ResultLine;
    std::string PairIndent;  // the pair starts at the width of this text
    std::string PairLine;    // nominal is best only: "(low, high)"
    std::string BasedOnLine;
};

BackTransformTexts BackTransformLines(const BackTransform& bt);

// An S/N handed to a transformation (a bound of the interval): SNValue keeps its single, and the figure as
// carried is read back while SNValue is still its single.
void CarrySNValue(AnalysisState& a, double sn);
double CarriedSNValue(const AnalysisState& a);

}  // namespace kv
