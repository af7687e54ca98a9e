#pragma once
// The variation and capability record: what the variation input and the loss and capability screens compute
// and their diagrams, reports and the normal-distribution diagram read. It lives from start-up to the end of
// the program and is never saved. Screens pass the one instance `Var` (core/screens/shared_state.h).
#include <cstdint>
#include <string>

namespace kv {

// The quality characteristic as the record names it, each with its leading blank. A routine that depends on
// the characteristic compares exactly; any other text is "no characteristic".
inline constexpr const char* kVarNominalText = " Nominal is the Best";
inline constexpr const char* kVarSmallerText = " Smaller is Better";
inline constexpr const char* kVarBiggerText = " Bigger is Better";

// Where the variation screen took its values from.
enum VariationSource : int16_t {
    kVarFromExperiment = 0,
    kVarNominalExample = 1,
    kVarSmallerExample = 2,
    kVarBiggerExample = 3
};

struct VariationRecord {
    double VarAvgCurrent = 0;   // average performance at the current condition
    double VarAvgImproved = 0;  // ... at the improved condition
    double VarTarget = 0;       // nominal value; centre of the +/-3-sigma limits
    double VarSNCurrent = 0;    // S/N ratio (dB) at the current condition
    double VarSNImproved = 0;   // ... at the improved condition
    double VarMSDCurrent = 0;   // MSD of VarSNCurrent
    double VarMSDImproved = 0;  // MSD of VarSNImproved
    double VarStDevCurrent = 0;
    double VarStDevImproved = 0;
    std::string VarQCText;  // one of the three texts above, or whatever a screen left there
    double VarLSL = 0;      // lower limit (LSL), of the tolerance or of control
    double VarUSL = 0;      // upper limit (USL), of the tolerance or of control
    double VarCpCurrent = 0, VarCpImproved = 0;
    double VarCpkCurrent = 0, VarCpkImproved = 0;
    // The conversions of the loss and capability screen, printed by its report.
    double VarSNInput = 0, VarMSDInput = 0, VarSNCalc = 0, VarMSDCalc = 0;
    double VarSNPairCurrent = 0, VarSNPairImproved = 0;
    // Savings from two S/N ratios: ten times the percentage, uncut, as PercentReductionFromSN leaves it; the
    // screens replace it by the percentage with one decimal.
    double VarSavingsPct = 0;
    int16_t VarFlag = kVarFromExperiment;
    // The current deviation an example brings, used in place of the experiment's while VarFlag names the
    // example; 0: none.
    double VarStDevGiven = 0;
};

}  // namespace kv
