#include "quality/loss.h"

#include <cmath>
#include <limits>

#include "platform/basic/conversions.h"
#include "platform/basic/vb_error.h"
#include "quality/all_calculations.h"
#include "quality/number_texts.h"

namespace kv {
namespace {

constexpr int kBackspace = 8;
constexpr int kDelete = 127;
constexpr size_t kMaxBoxLength = 7;

// The current MSD of an S/N above 60 dB is taken as 0.0000001, so that what divides by it stays defined.
double FlooredCurrentMSD(float sn) {
    const double msd = MSDFromSN(sn);
    return msd < 0.000001 ? 0.0000001 : msd;
}

float Cut(double v, int decimals) { return static_cast<float>(CutDecimals(v, decimals)); }

bool FitsSingle(float v) { return std::isfinite(v); }

}  // namespace

bool LossKeyAccepted(const std::string& text, int key) {
    if (key == kBackspace || key == kDelete) return true;
    if (text.size() >= kMaxBoxLength) return false;
    const bool allowed = (key >= '0' && key <= '9') || key == '-' || key == '.' || key == ' ';
    if (!allowed) return false;
    return !(key == '.' && text.find('.') != std::string::npos);
}

std::string LossKeyRefusal(const std::string& text, int key) {
    if (text.size() >= kMaxBoxLength)
        return "a value here takes at most " + std::to_string(kMaxBoxLength) + " characters";
    if (key == '.') return "a number has one decimal point";
    return "a value here is typed with digits, the minus sign and one decimal point";
}

std::optional<float> LossBoxValue(const std::string& text) {
    double v = 0;
    try {
        v = Val(text);
    } catch (const VbError&) {
        return std::nullopt;
    }
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(v);
}

NominalEstimate EstimateNominalLoss(LossRecord& r) {
    NominalEstimate e;
    const double msdCurrent = FlooredCurrentMSD(r.LossCurrentSN);
    const double msdNew = MSDFromSN(r.LossNewSN);
    if (r.LossTolerance < 0.000001F) r.LossTolerance = 0.0000001F;
    const double tolerance = r.LossTolerance;
    const float k = static_cast<float>(static_cast<double>(r.LossRejectionCost) / (tolerance * tolerance));
    r.LossConstantK = Cut(k, 4);
    r.LossPerUnitBefore = static_cast<float>(r.LossConstantK * msdCurrent);
    r.LossPerUnitAfter = static_cast<float>(r.LossConstantK * msdNew);
    const float monthly = (r.LossPerUnitBefore - r.LossPerUnitAfter) * r.LossUnitsPerMonth;
    r.LossPerUnitBefore = Cut(r.LossPerUnitBefore, 3);
    r.LossPerUnitAfter = Cut(r.LossPerUnitAfter, 3);
    r.LossMonthlySavings = Cut(monthly, 2);

    e.PercentsDefined = r.LossRejectionCost != 0;
    r.LossPctOutBefore = r.LossPctOutAfter = 0;
    if (e.PercentsDefined) {
        r.LossPctOutBefore = Cut(r.LossPerUnitBefore * 100.0 / r.LossRejectionCost, 2);
        r.LossPctOutAfter = Cut(r.LossPerUnitAfter * 100.0 / r.LossRejectionCost, 2);
    }
    e.CentsDefined = r.LossPerUnitBefore != 0;
    r.LossCentsPerDollar = 0;
    if (e.CentsDefined) {
        const double share =
            (static_cast<double>(r.LossPerUnitBefore) - r.LossPerUnitAfter) / r.LossPerUnitBefore;
        r.LossCentsPerDollar = static_cast<float>(std::floor(share * 1000.0) / 10.0);
    }
    return e;
}

float EstimateGeneralLoss(LossRecord& r) {
    const double msdCurrent = FlooredCurrentMSD(r.LossCurrentSN);
    const double msdNew = MSDFromSN(r.LossNewSN);
    r.LossConstantK = Cut(r.LossCurrentPerUnitGiven / msdCurrent, 5);
    r.LossPerUnitBefore = static_cast<float>(r.LossConstantK * msdCurrent);
    r.LossPerUnitAfter = static_cast<float>(r.LossConstantK * msdNew);
    const float savings = (r.LossPerUnitBefore - r.LossPerUnitAfter) * r.LossUnitsPerMonth;
    r.LossPerUnitBefore = Cut(r.LossPerUnitBefore, 3);
    r.LossPerUnitAfter = Cut(r.LossPerUnitAfter, 3);
    return Cut(savings, 2);
}

bool LossFiguresFinite(const LossRecord& r, float generalSavings) {
    for (float v : {r.LossConstantK, r.LossPerUnitBefore, r.LossPerUnitAfter, r.LossMonthlySavings,
                    r.LossPctOutBefore, r.LossPctOutAfter, r.LossCentsPerDollar, generalSavings})
        if (!FitsSingle(v)) return false;
    return true;
}

NominalEstimateTexts NominalTexts(const LossRecord& r, const NominalEstimate& e) {
    NominalEstimateTexts t;
    const std::string units = TrimmedStrSingle(r.LossUnitsPerMonth);
    t.PctBefore = (e.PercentsDefined ? TrimmedStrSingle(r.LossPctOutBefore) : kNotCalculated) +
                  std::string(" % OUT OF TOLERANCE");
    t.PctAfter = (e.PercentsDefined ? TrimmedStrSingle(r.LossPctOutAfter) : kNotCalculated) +
                 std::string(" % OUT OF TOLERANCE");
    t.Monthly = "Monthly Savings is calculated based on " + units + " Units/Month at improved condition";
    t.Savings = "Savings = ( $" + TrimmedStrSingle(r.LossPerUnitBefore) + " - $" +
                TrimmedStrSingle(r.LossPerUnitAfter) + " )" + " x " + units + " = $" +
                TrimmedStrSingle(r.LossMonthlySavings) + " per month";
    t.CostSavings = "     (Savings = " +
                    (e.CentsDefined ? StrSingle(r.LossCentsPerDollar) : " " + std::string(kNotCalculated)) +
                    " Cents for every dollar of Loss Before Experiment)";
    return t;
}

GeneralEstimateTexts GeneralTexts(const LossRecord& r, float savings) {
    const std::string units = TrimmedStrSingle(r.LossUnitsPerMonth);
    return {"Monthly Savings: (Based on " + units + " Units/Month at improved condition)",
            "Savings = ( $" + TrimmedStrSingle(r.LossPerUnitBefore) + " - $" +
                TrimmedStrSingle(r.LossPerUnitAfter) + " )" + " x " + units + " = $" +
                TrimmedStrSingle(savings) + " per month"};
}

}  // namespace kv
