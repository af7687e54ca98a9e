#pragma once
// The loss and capability calculator: capability of a typed average, target, S/N and limits (the MSD, the
// standard deviation, Cp and Cpk), the MSD of an S/N and back, and the savings of an S/N gain. Each block
// writes its figures into the variation and capability record, where the report finds them.
#include <string>
#include <vector>

#include "quality/all_calculations.h"
#include "quality/number_texts.h"
#include "quality/variation_reduction.h"

namespace kv {

// The plain text of a figure cut to three decimals ("0.5", "-25.11", "1999999.999"); a figure the cut would
// lose (results in millionths) keeps four significant digits.
std::string CutText(double v);

// The record text of a characteristic as the list or the record names it (" Nominal is the Best" or
// "Nominal is the Best!", ...); any other text unchanged, which counts as no characteristic.
std::string VarTextOfChoice(const std::string& choice);

// Block 1 as typed.
struct CapabilityInput {
    std::string qcChoice;
    double average = 0, target = 0, snCurrent = 0, lsl = 0, usl = 0;
};
// Checks the input (an S/N whose MSD the doubles hold, the S/N consistent with the average and target for
// the characteristic, the average inside the limits), then computes from the typed values alone the MSD, the
// standard deviation they imply (SigmaOfMSD), Cp and Cpk into the record. A refusal leaves the record as it
// was, inputs and figures alike; its one message is the first check that failed followed by the bad-data
// sentence, quoting `snText`, the text the S/N was typed as (empty: as CStr writes it). Accepted, a standard
// deviation or a Cp the values cannot give is told once: the record holds 0 for it and `sigmaShown` /
// `cpShown` say so.
struct CapabilityOutcome {
    bool ok = true;
    std::vector<ScreenMessage> messages;
    bool sigmaShown = true, cpShown = true;
};
CapabilityOutcome CalculateCapability(VariationRecord& v, const CapabilityInput& in,
                                      const std::string& snText = "");

// Block 2: the MSD of an S/N (MSDOfTypedSN). Block 3: the S/N of an MSD above 0. A refusal leaves the
// record as it was and quotes `typed`, the text the value was typed as (empty: as CStr writes it).
Figure MSDOfGivenSN(VariationRecord& v, double sn, const std::string& typed = "");
Figure SNOfGivenMSD(VariationRecord& v, double msd, const std::string& typed = "");
// Block 4: the savings percentage (one decimal) from the current to the improved S/N, kept in the record;
// refused, with the record as it was, naming the box, for an S/N beyond the range blocks 2 and 3 take and
// where the MSD ratio is beyond the doubles (a current S/N thousands of dB above the improved one).
// The texts the two S/N were typed as are quoted, as in blocks 2 and 3.
Figure SavingsOfSNPair(VariationRecord& v, double snCurrent, double snImproved,
                       const std::string& currentText = "", const std::string& improvedText = "");
std::string CapabilitySavingsText(double savingsPct);  // "<Str> Cents/$Loss"

inline constexpr const char* kLossCapabilityTitle = "Loss and Capability Statistics";

// The captions of block 1, 2, 3, 4 and 5's boxes, by which a refusal names them.
inline constexpr const char* kCapAverageCaption = "Average Performance";
inline constexpr const char* kCapTargetCaption = "Nominal / Target";
inline constexpr const char* kCapSNCaption = "S/N Ratio (SN1)";
inline constexpr const char* kCapLSLCaption = "LSL";
inline constexpr const char* kCapUSLCaption = "USL";
inline constexpr const char* kCapSNGivenCaption = "S/N Ratio";
inline constexpr const char* kCapMSDGivenCaption = "MSD";
inline constexpr const char* kCapSNCurrentCaption = "Current S/N";
inline constexpr const char* kCapSNImprovedCaption = "Improved S/N";

// The calculator's starting values.
struct LossCapabilityDefaults {
    double average = 65, target = 75, snCurrent = -25.11, lsl = 15, usl = 135;
    double snGiven = -25.11, msdGiven = 0.025, snPairCurrent = -25.11, snPairImproved = -20.5;
    double plotAverage = 80, plotStDev = 10, plotTarget = 85;
};

}  // namespace kv
