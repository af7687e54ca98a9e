#include "quality/explorers/limits_statistics.h"

#include <algorithm>
#include <cmath>

#include "platform/basic/conversions.h"
#include "platform/basic/msgbox.h"
#include "quality/all_calculations.h"
#include "quality/explorers/explorer_canvas.h"
#include "quality/number_texts.h"

namespace kv {

namespace {

constexpr const char* kCheckCaption = "Variation Reduction (input data check)";
constexpr const char* kBadData =
    "Bad data. Variation statistics cannot be calculated. Check input data and try again.";

// An MSD as the calculator shows it: cut to 3 decimals unless that loses it (an MSD in millionths).
double ShownMSD(double msd) { return CutKeepingFigures(msd, 3); }

}  // namespace

LimitsOutcome LimitsCapability(const LimitsInput& in) {
    LimitsOutcome out;
    const bool nominal = in.QC == kChoiceNominalText || in.QC == kChoiceNominalListText;
    const bool sideways = in.QC == kChoiceSmallerText || in.QC == kChoiceBiggerText;
    const double avg = ValSaturated(in.Average), s = ValSaturated(in.StDev);
    const double lsl = ValSaturated(in.LSL), usl = ValSaturated(in.USL);
    double target = ValSaturated(in.Target);
    auto fail = [&](const char* text, int style, const char* caption) {
        out.Messages.push_back({text, style, caption});
    };
    if (s < 0)
        fail("Incorrect input: Standard Deviation cannot be less than zero. ", vbCritical,
             "Variation Reduction (input data check) SN1=");
    if (nominal && s > usl - lsl)
        fail("Incorrect input: Value of Standard Deviation too high.", vbOKOnly, "");
    // Smaller and bigger are judged about their own average.
    if (sideways) target = avg;
    if (usl < target || usl < avg)
        fail("Incorrect input: USL is less than average value or bad nominal value.", vbCritical,
             kCheckCaption);
    if (lsl > avg)
        fail("Incorrect input: LSL limit is greater than average value.", vbCritical, kCheckCaption);
    if (!out.Messages.empty()) {
        fail(kBadData, vbCritical, kCheckCaption);
        return out;
    }
    if (SigmaNearZero(s, std::max(std::fabs(usl), std::fabs(lsl)))) {
        fail(
            "The standard deviation is 0 (or too small beside the limits): Cp and Cpk have no finite value. "
            "Enter a standard deviation above 0.",
            vbExclamation, "Invalid");
        return out;
    }
    const double msd = ShownMSD((avg - target) * (avg - target) + s * s);
    const Figure sn = SNFromMSD(msd);
    if (sn.refused || !std::isfinite(msd)) {
        fail("The MSD of these values is 0: the S/N ratio cannot be computed.", vbExclamation, "Invalid");
        return out;
    }
    const double cpk = CapabilityCpk(avg, usl, lsl, s).value;
    const double cp = CapabilityCp(usl, lsl, s).value;
    out.Ok = true;
    out.MSD = Str(msd);
    out.SN = Str(CutDecimals(sn.value, 2));
    out.Cp = Str(CutDecimals(cp, 2));
    out.Cpk = Str(CutDecimals(cpk, 2));
    return out;
}

CalculatorResult MSDOfSN(const std::string& sn) {
    const double v = std::clamp(ValSaturated(sn), -70.0, 70.0);
    return ResultOf(ShownMSD(MSDFromSN(v)));
}

CalculatorResult SNOfMSD(const std::string& msd) {
    double m = ValSaturated(msd);
    if (!(m > 0)) m = 1e-07;
    return ResultOf(CutDecimals(SNFromMSD(m).value, 2));
}

CalculatorResult SavingsOfSN(const std::string& snCurrent, const std::string& snImproved) {
    const double sn1 = ValSaturated(snCurrent), sn2 = ValSaturated(snImproved);
    return ResultOf(CutDecimals(100 * (1 - std::pow(10.0, (sn1 - sn2) / 10)), 2), " Cents/$Loss");
}

CalculatorResult MSDOfSpread(const std::string& average, const std::string& sd, const std::string& target) {
    const double avg = ValSaturated(average), s = ValSaturated(sd), t = ValSaturated(target);
    return ResultOf(ShownMSD((avg - t) * (avg - t) + s * s));
}

}  // namespace kv
