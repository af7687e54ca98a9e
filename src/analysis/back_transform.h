#pragma once
// Turns an S/N value in dB back into a magnitude of the quality characteristic by undoing the standard
// definition S/N = -10 log10(MSD): MSD = 10^(-S/N / 10); smaller is better y = sqrt(MSD), bigger is better
// y = sqrt(1 / MSD), nominal is best target +/- sqrt(MSD) (of variant II, whose MSD is Ve', the deviation
// expected about the trial's mean).
#include <cstdint>
#include <string>

#include "analysis/analysis_state.h"
#include "platform/basic/exact_number.h"

namespace kv {

struct ExperimentRecord;

// The target Y0 a nominal S/N is turned back about: the decimal it shows, and its text.
struct TransformTarget {
    ExactNumber Value;
    std::string Text;
};
// A target kept as a single (the target typed for variant I): the decimal the single shows, and the single's
// general text (5.902961E+09).
TransformTarget TargetOfSingle(float targetValue);
// The target of the analysis: the target typed (variant I); for variant II, which takes none, the grand
// average of all results that the optimum's load puts in TargetValue's place, as the results screen's
// all-results line shows it (cut, never through the single's seven digits), so that the pair is the band of
// one expected deviation about it.
TransformTarget TransformTargetOf(const ExperimentRecord& r, const AnalysisState& a);

// The S/N turned back: MSD = 10^(-S/N / 10) and the expected value from it, each decided on its exact value
// from the S/N's decimal (no single between), every digit shown decided. The record's singles SNValue and
// MSDValue are kept beside them; no figure is taken from them.
struct BackTransform {
    // False when the MSD leaves the single-precision range the record keeps it in (or is so small that
    // bigger-is-better would divide by a 0 there); Message then says so, naming the S/N as shown, and no
    // result is given.
    bool Valid = true;
    std::string Message;

    bool HasSN = true;  // false for an S/N beyond every range (a single that is no number)
    ExactNumber SN;     // the S/N transformed: the decimal it shows where it was taken from
    float SNValue = 0;
    float MSDValue = 0;  // 10^(-S/N / 10) as the record's single
    uint8_t QCType = 0;  // 2 smaller, 3 bigger, any other nominal is best
    bool Nominal = false;
    TransformTarget Target;  // nominal is best: the target the pair is centred on
    // Near values in double for a reader that computes on (no figure shown is taken from them): the expected
    // value (for nominal is best the deviation from the target), and the pair about the target.
    double Yexp = 0;
    double Low = 0;
    double High = 0;
};

// Of an S/N kept as a single, as the decimal it shows.
BackTransform ComputeBackTransform(float snValue, uint8_t qcType, float targetValue);
// Of an S/N as a screen shows it (an expected result as its label shows it, a bound of its interval as the
// interval's screen shows it), so that the S/N shows one figure on every screen.
BackTransform ComputeBackTransformOf(const ExactNumber& sn, uint8_t qcType, float targetValue);
BackTransform ComputeBackTransformOf(const ExactNumber& sn, uint8_t qcType, const TransformTarget& target);

// As above, and records SNValue and MSDValue in the analysis state as every drawing and printing does.
BackTransform RunBackTransform(AnalysisState& a, const ExactNumber& sn, uint8_t qcType,
                               const TransformTarget& target);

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

// An S/N handed to a transformation (a bound of the interval as its screen shows it): SNValue keeps its
// single, and the figure as carried is read back while SNValue is still its single (else the decimal
// SNValue shows).
void CarrySNValue(AnalysisState& a, const ExactNumber& sn);
ExactNumber CarriedSNValue(const AnalysisState& a);

}  // namespace kv
