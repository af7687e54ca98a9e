#include "quality/explorers/limits_statistics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "platform/basic/msgbox.h"
#include "quality/all_calculations.h"
#include "quality/explorers/explorer_canvas.h"
#include "quality/number_texts.h"

namespace kv {

namespace {

constexpr const char* kBadData =
    "Bad data. Variation statistics cannot be calculated. Check input data and try again.";
constexpr const char* kRefusalCaption = "Invalid";

// An MSD as the calculator shows it: cut to 3 decimals unless that loses it (an MSD in millionths).
double ShownMSD(double msd) { return CutKeepingFigures(msd, 3); }

// The characteristic as QCType numbers it, 0 for a text that names none.
int QCOfChoice(const std::string& qc) {
    if (qc == kChoiceNominalText || qc == kChoiceNominalListText) return 1;
    if (qc == kChoiceSmallerText) return 2;
    if (qc == kChoiceBiggerText) return 3;
    return 0;
}

CalculatorResult Refused(std::string why) {
    CalculatorResult r;
    r.Refusal = std::move(why);
    return r;
}

// A result, or the refusal of one beyond the doubles naming the boxes it came from.
CalculatorResult ResultFrom(const std::string& boxes, double v, const std::string& suffix = "") {
    CalculatorResult r = ResultOf(v, suffix);
    if (!r.Refusal.empty()) r.Refusal = boxes + ": " + r.Refusal;
    return r;
}

}  // namespace

LimitsOutcome LimitsCapability(const LimitsInput& in) {
    LimitsOutcome out;
    auto fail = [&](const std::string& text, int style, const char* caption) {
        out.Messages.push_back({text, style, caption});
    };
    double target = 0, s = 0, avg = 0, lsl = 0, usl = 0;
    const std::string unread = ReadTypedBoxes({{kLimitsTargetCaption, in.Target, target},
                                               {kLimitsStDevCaption, in.StDev, s, kTakesAboveZero},
                                               {kLimitsAverageCaption, in.Average, avg},
                                               {kLimitsLSLCaption, in.LSL, lsl},
                                               {kLimitsUSLCaption, in.USL, usl}});
    if (!unread.empty()) {
        fail(unread, vbExclamation, kRefusalCaption);
        return out;
    }
    const int qc = QCOfChoice(in.QC);
    if (qc == 0) {
        fail(std::string(kLimitsQCCaption) + ": " + QuotedTyped(in.QC) +
                 " is none of the three characteristics. Choose one from the list.",
             vbExclamation, kRefusalCaption);
        return out;
    }
    // One press, one message: the first check that fails names the box (or the boxes) of its cause, under
    // this screen's caption, and says that nothing was calculated. Limits the wrong way round come first,
    // since every other check measures against them.
    std::string box, text;
    int style = vbCritical;
    if (!(usl > lsl)) {
        box = std::string(kLimitsLSLCaption) + " and " + kLimitsUSLCaption;
        text = "Incorrect input: the USL (" + TypedInMessage(in.USL) + ") is not above the LSL (" +
               TypedInMessage(in.LSL) + "), so the limits leave no range.";
    } else if (s < 0) {
        box = kLimitsStDevCaption;
        text = "Incorrect input: Standard Deviation cannot be less than zero. ";
    } else if (qc == 1 && SignOfDecimalSum({{s, 1}, {usl, -1}, {lsl, 1}}) > 0) {  // s > usl - lsl, as typed
        box = kLimitsStDevCaption;
        text = "Incorrect input: Value of Standard Deviation too high.";
        style = vbOKOnly;
    } else if (usl < avg) {
        box = kLimitsUSLCaption;
        text = "Incorrect input: USL is less than average value.";
    } else if (lsl > avg) {
        box = kLimitsLSLCaption;
        text = "Incorrect input: LSL limit is greater than average value.";
    } else if (qc == 1 && (target < lsl || target > usl)) {
        box = kLimitsTargetCaption;
        text = "Incorrect input: the target " + TypedInMessage(in.Target) + " lies outside the limits (LSL " +
               TypedInMessage(in.LSL) + ", USL " + TypedInMessage(in.USL) + "). Enter a target between them.";
    }
    // Smaller and bigger are judged about their own average.
    if (qc != 1) target = avg;
    if (!box.empty()) {
        fail(box + ": " + TrimStr(text) + " " + kBadData, style, kLimitsScreenCaption);
        return out;
    }
    if (SigmaNearZero(s, std::max(std::fabs(usl), std::fabs(lsl)))) {
        fail(std::string(kLimitsStDevCaption) +
                 ": the standard deviation is 0 (or too small beside the limits), so Cp and Cpk have no "
                 "finite "
                 "value. Enter a standard deviation above 0.",
             vbExclamation, kRefusalCaption);
        return out;
    }
    const Figure exact = MSDByQC(qc, avg, s, target, {in.Average, in.StDev});
    if (exact.refused) {
        fail(std::string(kLimitsAverageCaption) + " and " + kLimitsStDevCaption + ": " + exact.message,
             vbExclamation, kRefusalCaption);
        return out;
    }
    // The S/N of the MSD itself, not of the MSD as its box shows it.
    const Figure sn = SNFromMSD(exact.value);
    if (sn.refused) {
        fail(std::string(kLimitsAverageCaption) + " and " + kLimitsStDevCaption + ": " + sn.message,
             vbExclamation, kRefusalCaption);
        return out;
    }
    const double cpk = CapabilityCpk(avg, usl, lsl, s).value;
    const double cp = CapabilityCp(usl, lsl, s).value;
    if (!std::isfinite(cp) || !std::isfinite(cpk)) {
        fail(std::string(kLimitsLSLCaption) + ", " + kLimitsUSLCaption + " and " + kLimitsStDevCaption +
                 ": the limits are too far apart for this standard deviation, so Cp and Cpk are beyond any "
                 "number.",
             vbExclamation, kRefusalCaption);
        return out;
    }
    out.Ok = true;
    out.MSD = Str(ShownMSD(exact.value));
    out.SN = Str(CutKeepingFigures(sn.value, 2));
    out.Cp = Str(CutIndex(cp, 2));
    out.Cpk = Str(CutIndex(cpk, 2));
    return out;
}

// The conversions are the loss and capability calculator's own, refusals and all.
CalculatorResult MSDOfSN(const std::string& sn) {
    const Figure v = TypedNumber(kLimitsSNGivenCaption, sn);
    if (v.refused) return Refused(v.message);
    const Figure m = MSDOfTypedSN(v.value, sn);
    if (m.refused) return Refused(std::string(kLimitsSNGivenCaption) + ": " + m.message);
    return ResultFrom(kLimitsSNGivenCaption, ShownMSD(m.value));
}

CalculatorResult SNOfMSD(const std::string& msd) {
    const Figure v = TypedNumber(kLimitsMSDGivenCaption, msd, kTakesAboveZero);
    if (v.refused) return Refused(v.message);
    const Figure sn = SNFromTypedMSD(v.value, msd);
    if (sn.refused) return Refused(std::string(kLimitsMSDGivenCaption) + ": " + sn.message);
    return ResultFrom(kLimitsMSDGivenCaption, CutKeepingFigures(sn.value, 2));
}

CalculatorResult SavingsOfSN(const std::string& snCurrent, const std::string& snImproved) {
    double sn1 = 0, sn2 = 0;
    const std::string unread = ReadTypedBoxes(
        {{kLimitsSNCurrentCaption, snCurrent, sn1}, {kLimitsSNImprovedCaption, snImproved, sn2}});
    if (!unread.empty()) return Refused(unread);
    // The savings of two S/N ratios as Loss and Capability Statistics computes them, cut to this screen's two
    // decimals.
    double tenfold = 0;
    PercentReductionFromSN(sn1, sn2, tenfold);
    return ResultFrom(std::string(kLimitsSNCurrentCaption) + " and " + kLimitsSNImprovedCaption,
                      CutKeepingFigures(tenfold / 10, 2), " Cents/$Loss");
}

CalculatorResult MSDOfSpread(const std::string& average, const std::string& sd, const std::string& target) {
    double avg = 0, s = 0, t = 0;
    const std::string unread = ReadTypedBoxes({{kLimitsSpreadAverageCaption, average, avg},
                                               {kLimitsSpreadStDevCaption, sd, s, kTakesZeroOrMore},
                                               {kLimitsSpreadTargetCaption, target, t}});
    if (!unread.empty()) return Refused(unread);
    if (s < 0)
        return Refused(std::string(kLimitsSpreadStDevCaption) +
                       ": a standard deviation cannot be less than zero. Enter 0 or more.");
    const Figure m = MSDByQC(1, avg, s, t);
    if (m.refused)
        return Refused(std::string(kLimitsSpreadAverageCaption) + ", " + kLimitsSpreadStDevCaption + " and " +
                       kLimitsSpreadTargetCaption + ": " + kBeyondComputation);
    return ResultOf(ShownMSD(m.value));
}

}  // namespace kv
