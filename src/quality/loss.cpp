#include "quality/loss.h"

#include <cmath>
#include <initializer_list>

#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "quality/all_calculations.h"
#include "quality/number_texts.h"

namespace kv {
namespace {

constexpr int kBackspace = 8;
constexpr int kDelete = 127;

std::string Named(const char* caption) { return TrimStr(caption) + ": "; }

std::string NotNegative(const char* caption, double v) {
    return v < 0 ? Named(caption) + "enter a number of 0 or more." : "";
}

// An S/N whose MSD the doubles do not hold: so far below 0 that the loss is beyond any number, or so far
// above that the loss would show as 0.
std::string MSDProblem(const char* caption, double sn, const std::string& typed) {
    const Figure msd = MSDOfTypedSN(sn, TypedTextOf(sn, typed));
    return msd.refused ? Named(caption) + msd.message : "";
}

constexpr const char* kBeyondNumbers =
    "these values give losses too large to compute. Check the tolerance and the S/N ratios.";
constexpr const char* kBelowNumbers =
    "these values give losses too small to compute: they would show as 0 or lose their digits. Check the "
    "tolerance and the S/N ratios.";

// A refusal of the figures of several boxes together, naming each.
std::string NamedAll(std::initializer_list<const char*> captions, const char* why) {
    std::string names;
    size_t i = 0;
    for (const char* c : captions)
        names += (i++ == 0 ? "" : i == captions.size() ? " and " : ", ") + TrimStr(c);
    return names + ": " + why;
}
std::string NominalFigures(const char* why) {
    return NamedAll({kLossToleranceCaption, kLossCostCaption, kLossUnitsCaption, kLossCurrentSNCaption,
                     kLossNewSNCaption},
                    why);
}
std::string GeneralFigures(const char* why) {
    return NamedAll(
        {kLossCurrentLossCaption, kLossGeneralUnitsCaption, kLossCurrentSNCaption, kLossNewSNCaption}, why);
}

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

bool NotBelowFullPrecision(std::initializer_list<double> values) {
    for (double v : values)
        if (BelowFullPrecision(v)) return false;
    return true;
}

// A figure that is no number (a record the checks never saw) is not shown as one.
std::string CutText(double v, int decimals) {
    return std::isfinite(v) ? CStr(CutKeepingFigures(v, decimals)) : kNotCalculated;
}

}  // namespace

bool FullFigure(double v) { return v > 0 && !BelowFullPrecision(v); }

double LossConstant(double cost, double tolerance) { return cost / tolerance / tolerance; }

std::string LossConstantRefusal(double cost, double tolerance, const LossConstantBoxes& boxes) {
    if (!(cost > 0)) return "";
    const double k = LossConstant(cost, tolerance);
    const bool beyond = !std::isfinite(k);
    if (!beyond && FullFigure(k)) return "";
    // log10 K = log10 cost - 2 log10 tolerance: the box whose term is the larger in size is the one to
    // change.
    const bool ofTolerance = std::fabs(2 * std::log10(tolerance)) >= std::fabs(std::log10(cost));
    const std::string costText = "a cost of " + TypedInMessage(TypedTextOf(cost, boxes.CostTyped));
    const std::string toleranceText =
        "a tolerance of " + TypedInMessage(TypedTextOf(tolerance, boxes.ToleranceTyped));
    const std::string why = beyond
                                ? ": K = cost / tolerance ^ 2 would be beyond any number. "
                                : ": K = cost / tolerance ^ 2 would be below the smallest number the program "
                                  "holds, so every loss would show as 0. ";
    if (ofTolerance)
        return boxes.ToleranceCaption + ": " + toleranceText +
               (beyond ? " is too small for " : " is too large for ") + costText + why +
               (beyond ? "Enter a larger tolerance." : "Enter a smaller tolerance.");
    return boxes.CostCaption + ": " + costText + (beyond ? " is too large for " : " is too small for ") +
           toleranceText + why + (beyond ? "Enter a smaller cost." : "Enter a larger cost.");
}

bool LossKeyAccepted(const TextAroundKey& text, int key) {
    if (key == kBackspace || key == kDelete) return true;
    const bool allowed = (key >= '0' && key <= '9') || key == '-' || key == '.' || key == ' ';
    if (!allowed) return false;
    return !(key == '.' && text.Holds('.'));
}

std::string LossKeyRefusal(const TextAroundKey&, int key) {
    if (key == '.') return "a number has one decimal point";
    return "a value here is typed with digits, the minus sign and one decimal point";
}

std::string NominalInputProblem(const LossRecord& r, const LossSNTexts& typed, const LossKTexts& typedK) {
    if (!(r.LossTolerance > 0))
        return Named(kLossToleranceCaption) +
               "enter a number greater than 0 (the loss constant K divides by its square).";
    for (const std::string& p : {NotNegative(kLossCostCaption, r.LossRejectionCost),
                                 NotNegative(kLossUnitsCaption, r.LossUnitsPerMonth),
                                 MSDProblem(kLossCurrentSNCaption, r.LossCurrentSN, typed.Current),
                                 MSDProblem(kLossNewSNCaption, r.LossNewSN, typed.New)})
        if (!p.empty()) return p;
    const std::string k = LossConstantRefusal(
        r.LossRejectionCost, r.LossTolerance,
        {TrimStr(kLossCostCaption), typedK.Cost, TrimStr(kLossToleranceCaption), typedK.Tolerance});
    if (!k.empty()) return k;
    LossRecord trial = r;
    EstimateNominalLoss(trial);
    if (!AllFinite({trial.LossPerUnitBefore, trial.LossPerUnitAfter, trial.LossMonthlySavings,
                    trial.LossPctOutBefore, trial.LossPctOutAfter, trial.LossCentsPerDollar}))
        return NominalFigures(kBeyondNumbers);
    if (trial.LossConstantK > 0 &&
        !(FullFigure(trial.LossPerUnitBefore) && FullFigure(trial.LossPerUnitAfter) &&
          NotBelowFullPrecision({trial.LossMonthlySavings, trial.LossPctOutBefore, trial.LossPctOutAfter,
                                 trial.LossCentsPerDollar})))
        return NominalFigures(kBelowNumbers);
    return "";
}

std::string GeneralInputProblem(const LossRecord& r, const LossSNTexts& typed) {
    for (const std::string& p : {NotNegative(kLossCurrentLossCaption, r.LossCurrentPerUnitGiven),
                                 NotNegative(kLossGeneralUnitsCaption, r.LossUnitsPerMonth),
                                 MSDProblem(kLossCurrentSNCaption, r.LossCurrentSN, typed.Current),
                                 MSDProblem(kLossNewSNCaption, r.LossNewSN, typed.New)})
        if (!p.empty()) return p;
    LossRecord trial = r;
    const double savings = EstimateGeneralLoss(trial);
    if (!AllFinite({trial.LossConstantK, trial.LossPerUnitAfter, savings}))
        return GeneralFigures(kBeyondNumbers);
    if (trial.LossPerUnitBefore > 0 &&
        !(FullFigure(trial.LossConstantK) && FullFigure(trial.LossPerUnitAfter) &&
          NotBelowFullPrecision({savings})))
        return GeneralFigures(kBelowNumbers);
    return "";
}

NominalEstimate EstimateNominalLoss(LossRecord& r) {
    NominalEstimate e;
    const double k = LossConstant(r.LossRejectionCost, r.LossTolerance);
    r.LossConstantK = k;
    r.LossPerUnitBefore = k * MSDFromSN(r.LossCurrentSN);
    r.LossPerUnitAfter = k * MSDFromSN(r.LossNewSN);
    r.LossMonthlySavings = (r.LossPerUnitBefore - r.LossPerUnitAfter) * r.LossUnitsPerMonth;

    e.PercentsDefined = r.LossRejectionCost != 0;
    r.LossPctOutBefore = e.PercentsDefined ? r.LossPerUnitBefore * 100 / r.LossRejectionCost : 0;
    r.LossPctOutAfter = e.PercentsDefined ? r.LossPerUnitAfter * 100 / r.LossRejectionCost : 0;
    e.CentsDefined = r.LossPerUnitBefore != 0;
    r.LossCentsPerDollar =
        e.CentsDefined ? (r.LossPerUnitBefore - r.LossPerUnitAfter) / r.LossPerUnitBefore * 100 : 0;
    return e;
}

double EstimateGeneralLoss(LossRecord& r) {
    const double msdCurrent = MSDFromSN(r.LossCurrentSN);
    r.LossConstantK = r.LossCurrentPerUnitGiven / msdCurrent;
    // The loss before is the one given; the one after scales it by the MSD ratio.
    r.LossPerUnitBefore = r.LossCurrentPerUnitGiven;
    r.LossPerUnitAfter = r.LossCurrentPerUnitGiven * (MSDFromSN(r.LossNewSN) / msdCurrent);
    return (r.LossPerUnitBefore - r.LossPerUnitAfter) * r.LossUnitsPerMonth;
}

std::string LossInputText(double v) { return PlainText(v); }

std::string LossFigureText(double v, int decimals) {
    return std::isfinite(v) ? PlainText(CutKeepingFigures(v, decimals)) : kNotCalculated;
}

NominalEstimateTexts NominalTexts(const LossRecord& r) {
    NominalEstimateTexts t;
    const bool percents = r.LossRejectionCost != 0, cents = r.LossPerUnitBefore != 0;
    t.K = LossFigureText(r.LossConstantK, kLossKDecimals);
    t.LossBefore = LossFigureText(r.LossPerUnitBefore, kLossDecimals);
    t.LossAfter = LossFigureText(r.LossPerUnitAfter, kLossDecimals);
    t.PctBefore = (percents ? CutText(r.LossPctOutBefore, kLossMoneyDecimals) : kNotCalculated) +
                  std::string(" % OUT OF TOLERANCE");
    t.PctAfter = (percents ? CutText(r.LossPctOutAfter, kLossMoneyDecimals) : kNotCalculated) +
                 std::string(" % OUT OF TOLERANCE");
    const std::string units = CStr(r.LossUnitsPerMonth);
    t.SavingsFigure = CutText(r.LossMonthlySavings, kLossMoneyDecimals);
    t.Monthly = "Monthly Savings is calculated based on " + units + " Units/Month at improved condition";
    t.SavingsSum = "( $" + CutText(r.LossPerUnitBefore, kLossDecimals) + " - $" +
                   CutText(r.LossPerUnitAfter, kLossDecimals) + " )" + " x " + units;
    t.Savings = "Savings = " + t.SavingsSum + " = $" + t.SavingsFigure + " per month";
    t.CentsFigure = cents && std::isfinite(r.LossCentsPerDollar)
                        ? Str(CutKeepingFigures(r.LossCentsPerDollar, kLossCentsDecimals))
                        : " " + std::string(kNotCalculated);
    t.CostSavings = "     (Savings = " + t.CentsFigure + " Cents for every dollar of Loss Before Experiment)";
    return t;
}

GeneralEstimateTexts GeneralTexts(const LossRecord& r, double savings) {
    GeneralEstimateTexts t;
    t.K = LossFigureText(r.LossConstantK, kLossKDecimals + 1);
    t.LossBefore = LossInputText(r.LossPerUnitBefore);
    t.LossAfter = LossFigureText(r.LossPerUnitAfter, kLossDecimals);
    const std::string units = CStr(r.LossUnitsPerMonth);
    t.Monthly = "Monthly Savings: (Based on " + units + " Units/Month at improved condition)";
    t.Savings = "Savings = ( $" + CStr(r.LossPerUnitBefore) + " - $" +
                CutText(r.LossPerUnitAfter, kLossDecimals) + " )" + " x " + units + " = $" +
                CutText(savings, kLossMoneyDecimals) + " per month";
    return t;
}

}  // namespace kv
