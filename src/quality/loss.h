#pragma once
// The quality loss of the nominal and the general case by the quadratic loss function: the loss record the
// loss screens, their diagrams and the nominal report share, the key rule of the loss input boxes, and the
// two estimates.
#include <optional>
#include <string>

namespace kv {

// Kept from start-up to the end of the program, never saved. Single precision, as the screens show it.
struct LossRecord {
    float LossTarget = 0;               // target value m
    float LossCurrentPerUnitGiven = 0;  // general case: loss per unit of the current production ($)
    float LossTolerance = 0;            // customer tolerance
    float LossRejectionCost = 0;        // cost of rejecting one unit ($)
    float LossUnitsPerMonth = 0;
    float LossCurrentSN = 0;  // dB
    float LossNewSN = 0;      // dB
    float LossPerUnitBefore = 0;
    float LossPerUnitAfter = 0;
    float LossConstantK = 0;
    float LossPctOutBefore = 0;  // the losses as percentages of the rejection cost (nominal case)
    float LossPctOutAfter = 0;
    float LossMonthlySavings = 0;  // nominal case
    float LossCentsPerDollar = 0;  // nominal case: savings per dollar of the loss before
};
// With the record goes its refill flag LossInputKeep (core/screens/shared_state.h): -1, an input screen that
// loads refills its boxes from the record; 0, it shows its defaults.

// The key rule of the loss input boxes for a typed character code on the box's current text: at most 7
// characters (Backspace and Delete always pass), only digits, "-", ".", blank, Backspace and Delete, and one
// "." at most.
bool LossKeyAccepted(const std::string& text, int key);
// Why that rule refuses a key, for the note that shows the refusal.
std::string LossKeyRefusal(const std::string& text, int key);

// A loss box read by its leading number (blanks ignored, "" and "-" give 0, "1-2" gives 1), as a single;
// nothing when the number lies beyond what a single holds.
std::optional<float> LossBoxValue(const std::string& text);

// The nominal estimate: K, the losses before and after, the percentages of the rejection cost, the monthly
// savings and the cents per dollar, written into the record (a tolerance below 0.000001 becomes 0.0000001
// there). A rejection cost of 0 leaves the percentages undefined, a loss before of 0 the cents: they stay 0
// in the record and the flags say so.
struct NominalEstimate {
    bool PercentsDefined = true;
    bool CentsDefined = true;
};
NominalEstimate EstimateNominalLoss(LossRecord& r);

// The general estimate: K from the current loss and the current MSD, the losses before and after, written
// into the record; the monthly savings, which the record does not keep, is returned.
float EstimateGeneralLoss(LossRecord& r);

// Whether every figure the estimate leaves in the record is a number a single holds (an S/N of -999 dB
// makes the MSD overflow).
bool LossFiguresFinite(const LossRecord& r, float generalSavings = 0);

// The texts of the nominal estimate screen (and of its report where they agree).
struct NominalEstimateTexts {
    std::string PctBefore;  // "29.34 % OUT OF TOLERANCE"
    std::string PctAfter;
    std::string Monthly;  // "Monthly Savings is calculated based on 20000 Units/Month at improved condition"
    std::string Savings;  // "Savings = ( $13.205 - $8.105 ) x 20000 = $102012.1 per month"
    std::string CostSavings;  // "     (Savings =  38.6 Cents for every dollar of Loss Before Experiment)"
};
NominalEstimateTexts NominalTexts(const LossRecord& r, const NominalEstimate& e);

struct GeneralEstimateTexts {
    std::string Monthly;  // "Monthly Savings: (Based on 20000 Units/Month at improved condition)"
    std::string Savings;  // "Savings = ( $4.999 - $3.068 ) x 20000 = $38617.55 per month"
};
GeneralEstimateTexts GeneralTexts(const LossRecord& r, float savings);

// What stands for a percentage or the cents when they cannot be computed.
inline constexpr const char* kNotCalculated = "Not Calculated";
inline constexpr const char* kZeroCostNotice =
    "The cost of rejection is 0, so the losses cannot be shown as percentages of it.";
inline constexpr const char* kZeroLossNotice =
    "The loss before the experiment is 0, so the savings cannot be shown in cents per dollar of it.";

}  // namespace kv
