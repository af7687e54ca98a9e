#pragma once
// The quality loss of the nominal and the general case by the quadratic loss function: the loss record the
// loss screens, their diagrams and the nominal report share, the key rule of the loss input boxes, the checks
// of what was typed, the two estimates and the texts that show them.
#include <string>

#include "platform/basic/text_around_key.h"
#include "quality/all_calculations.h"

namespace kv {

// Kept from start-up to the end of the program, never saved. The inputs hold what was typed; the figures are
// computed in double and cut only where they are shown.
struct LossRecord {
    double LossTarget = 0;               // target value m
    double LossCurrentPerUnitGiven = 0;  // general case: loss per unit of the current production ($)
    double LossTolerance = 0;            // customer tolerance
    double LossRejectionCost = 0;        // cost of rejecting one unit ($)
    double LossUnitsPerMonth = 0;
    double LossCurrentSN = 0;  // dB
    double LossNewSN = 0;      // dB
    double LossPerUnitBefore = 0;
    double LossPerUnitAfter = 0;
    double LossConstantK = 0;
    double LossPctOutBefore = 0;  // the losses as percentages of the rejection cost (nominal case)
    double LossPctOutAfter = 0;
    double LossMonthlySavings = 0;  // nominal case
    double LossCentsPerDollar = 0;  // nominal case: savings per dollar of the loss before
};
// With the record goes its refill flag LossInputKeep (core/screens/shared_state.h): -1, an input screen that
// loads refills its boxes from the record; 0, it shows its defaults.

// The captions of the input boxes; a refusal names its box by them.
inline constexpr const char* kLossTargetCaption = "Target Value of quality characteristic, Yo ";
inline constexpr const char* kLossToleranceCaption = "Tolerance of quality characteristic ";
inline constexpr const char* kLossCostCaption = "Cost of rejection at production(Per Unit) ($) ";
inline constexpr const char* kLossUnitsCaption = "Units of production per month (Total) ";
inline constexpr const char* kLossGeneralUnitsCaption = "Units of production per month ";
inline constexpr const char* kLossCurrentSNCaption = "S/N of current design/part ";
inline constexpr const char* kLossNewSNCaption = "S/N of new design/part ";
inline constexpr const char* kLossCurrentLossCaption = "Loss associated with current production ($) ";
// What each box takes at the small end, in the order the screens show them: the nominal screen's target,
// tolerance (above 0), cost and units (0 or more) and two S/N; the general screen's loss and units (0 or
// more) and two S/N.
inline constexpr SmallestTaken kNominalLossBoxesTake[] = {
    {}, kTakesAboveZero, kTakesZeroOrMore, kTakesZeroOrMore, {}, {}};
inline constexpr SmallestTaken kGeneralLossBoxesTake[] = {kTakesZeroOrMore, kTakesZeroOrMore, {}, {}};

// The key rule of the loss input boxes for a typed character code on the box's current text: only digits,
// "-", ".", blank, Backspace and Delete, and one "." at most, however many are typed. A key dropped for the
// length would leave another number ("12345670" as 1234567), so OK reads each box's whole text.
bool LossKeyAccepted(const TextAroundKey& text, int key);
// Why that rule refuses a key, for the note that shows the refusal.
std::string LossKeyRefusal(const TextAroundKey& text, int key);

// Why an estimate cannot take the inputs of the record, naming the box: a tolerance that is not above 0, a
// cost, a volume or a current loss below 0, an S/N whose MSD or losses lie beyond the doubles. Empty when it
// can. A refused S/N, tolerance or cost is quoted as `typed` holds its text (an empty text: as CStr writes
// the value).
struct LossSNTexts {
    std::string Current, New;
};
// The nominal case's tolerance and cost as typed, which a refusal of its K quotes.
struct LossKTexts {
    std::string Tolerance, Cost;
};
std::string NominalInputProblem(const LossRecord& r, const LossSNTexts& typed = {},
                                const LossKTexts& typedK = {});
std::string GeneralInputProblem(const LossRecord& r, const LossSNTexts& typed = {});

// A figure above 0 at full precision: a loss, K or savings of a cost above 0 that is not (0, or below
// BelowFullPrecision) has fallen below the doubles, and would show as 0 or lose its digits.
bool FullFigure(double v);

// The loss constant K = cost / tolerance^2 of every loss screen and explorer: the cost divided by the
// tolerance twice, so that a tolerance whose square is beyond the doubles still gives the K it has.
double LossConstant(double cost, double tolerance);
// Why the K of a cost above 0 cannot serve, or empty when it can (and for a cost of 0: no cost, no loss):
// beyond any number, or below the smallest number held at full precision, where every loss of it would show
// as 0 or lose its digits. The refusal names the box to change: of the cost and the tolerance, the one that
// takes K the further from 1 (a tolerance of 2 does not make the K of a cost of 2.2E-308 too small; the cost
// does). Both are quoted as typed (TypedTextOf: as CStr writes them where no text was kept).
struct LossConstantBoxes {
    std::string CostCaption, CostTyped, ToleranceCaption, ToleranceTyped;
};
std::string LossConstantRefusal(double cost, double tolerance, const LossConstantBoxes& boxes);

// The nominal estimate: K = cost / tolerance^2, the losses before and after, the percentages of the rejection
// cost, the monthly savings and the cents per dollar, written into the record. A rejection cost of 0 leaves
// the percentages undefined, a loss before of 0 the cents: they stay 0 in the record and the flags say so.
// The inputs are those NominalInputProblem accepts.
struct NominalEstimate {
    bool PercentsDefined = true;
    bool CentsDefined = true;
};
NominalEstimate EstimateNominalLoss(LossRecord& r);

// The general estimate: K from the current loss and the current MSD; the loss before is the given one, the
// loss after follows from the MSD ratio. Written into the record; the monthly savings, which the record does
// not keep, is returned.
double EstimateGeneralLoss(LossRecord& r);

// How the loss figures are shown, on the screens and on paper alike: a typed value as typed; K to four
// decimals, a loss to three, money and percentages to two, the cents to one, each cut, and with four
// significant digits where the cut would lose the figure (a loss of 0.0001002 a unit).
std::string LossInputText(double v);                 // plain: "20000", "-20.7", "0.5"
std::string LossFigureText(double v, int decimals);  // plain: "0.1125", "13.217", "0.0001002"
inline constexpr int kLossKDecimals = 4;
inline constexpr int kLossDecimals = 3;
inline constexpr int kLossMoneyDecimals = 2;
inline constexpr int kLossCentsDecimals = 1;

// The texts of the nominal estimate screen, which its report prints too.
struct NominalEstimateTexts {
    std::string K, LossBefore, LossAfter;
    std::string PctBefore;  // "29.37 % OUT OF TOLERANCE"
    std::string PctAfter;
    std::string Monthly;  // "Monthly Savings is calculated based on 20000 Units/Month at improved condition"
    std::string Savings;  // "Savings = ( $13.217 - $8.112 ) x 20000 = $102102.76 per month"
    std::string SavingsSum;   // "( $13.217 - $8.112 ) x 20000"
    std::string CostSavings;  // "     (Savings =  38.6 Cents for every dollar of Loss Before Experiment)"
    std::string SavingsFigure, CentsFigure;  // "102102.76", " 38.6" or " Not Calculated"
};
// The percentages stand as "Not Calculated" for a cost of 0, the cents for a loss before of 0.
NominalEstimateTexts NominalTexts(const LossRecord& r);

struct GeneralEstimateTexts {
    std::string K, LossBefore, LossAfter;
    std::string Monthly;  // "Monthly Savings: (Based on 20000 Units/Month at improved condition)"
    std::string Savings;  // "Savings = ( $5 - $3.068 ) x 20000 = $38623.2 per month"
};
GeneralEstimateTexts GeneralTexts(const LossRecord& r, double savings);

// What stands for a percentage or the cents when they cannot be computed.
inline constexpr const char* kNotCalculated = "Not Calculated";
inline constexpr const char* kZeroCostNotice =
    "The cost of rejection is 0, so the losses cannot be shown as percentages of it.";
inline constexpr const char* kZeroLossNotice =
    "The loss before the experiment is 0, so the savings cannot be shown in cents per dollar of it.";

}  // namespace kv
