#include "analysis/back_transform.h"

#include <cmath>

#include "analysis/shown_values.h"
#include "core/experiment_record.h"
#include "core/sn_ratio.h"
#include "platform/basic/conversions.h"

namespace kv {

namespace {
// A single as the decimal it shows; beyond the range a single shows as a number, its own value.
double Shown(float v) { return std::isfinite(v) ? DecimalOfSingle(v) : v; }
}  // namespace

TransformTarget TargetOfSingle(float targetValue) { return {Shown(targetValue), TrimVarSingle(targetValue)}; }

TransformTarget TransformTargetOf(const ExperimentRecord& r, const AnalysisState& a) {
    const double target = DecimalOfSingle(r.TargetValue);
    // The grand average stands in the target's place while TargetValue is the one the optimum's load put
    // there.
    if (a.NominalSNTypeShown > 1 && target == DecimalOfSingle(a.ResultGrandMean)) {
        // As the all-results line shows it: one figure, one cut.
        const CutNumber mean = CutBoundedKeepingDigits(ShownResultsFigures(a).mean);
        if (std::isfinite(mean.value)) return {mean.value, TrimStr(mean.text)};
    }
    return {target, TrimVar(target)};
}

BackTransform ComputeBackTransform(float snValue, uint8_t qcType, float targetValue) {
    // The S/N as it shows: an S/N of 20.1 is 20.1, not the single's 20.1000004.
    BackTransform bt = ComputeBackTransformOf(Shown(snValue), qcType, targetValue);
    bt.SNValue = snValue;
    return bt;
}

BackTransform ComputeBackTransformOf(double sn, uint8_t qcType, float targetValue) {
    return ComputeBackTransformOf(sn, qcType, TargetOfSingle(targetValue));
}

BackTransform ComputeBackTransformOf(double sn, uint8_t qcType, const TransformTarget& target) {
    BackTransform bt;
    bt.SN = sn;
    bt.SNValue = SaturatedSingle(sn);
    bt.QCType = qcType;
    bt.Nominal = qcType != 2 && qcType != 3;
    bt.Target = target;

    bt.MSDValue = static_cast<float>(MSDOfSNRatio(sn));
    // The result rests on the MSD as shown: the single held for .01 is .009999999776, whose root is not .1.
    const double msd = Shown(bt.MSDValue);
    // 10^x is never 0: an MSD of 0 is one too small for a single, from which no expected value follows.
    if (!std::isfinite(msd) || msd == 0) {
        bt.Valid = false;
        bt.Message = "The S/N value " + (std::isfinite(sn) ? CStr(sn) + " " : std::string()) +
                     "lies too far out to be transformed into units of the quality characteristic.";
        return bt;
    }
    bt.Yexp = qcType == 3 ? std::sqrt(1 / msd) : std::sqrt(msd);
    if (bt.Nominal) {
        bt.Low = target.Value - bt.Yexp;
        bt.High = target.Value + bt.Yexp;
    }
    return bt;
}

BackTransform RunBackTransform(AnalysisState& a, double sn, uint8_t qcType, float targetValue) {
    return RunBackTransform(a, sn, qcType, TargetOfSingle(targetValue));
}

BackTransform RunBackTransform(AnalysisState& a, double sn, uint8_t qcType, const TransformTarget& target) {
    BackTransform bt = ComputeBackTransformOf(sn, qcType, target);
    a.SNValue = bt.SNValue;
    a.MSDValue = bt.MSDValue;
    return bt;
}

void CarrySNValue(AnalysisState& a, double sn) {
    a.SNValueCarried = sn;
    a.SNValue = SaturatedSingle(sn);
}

double CarriedSNValue(const AnalysisState& a) {
    const float single = a.SNValue;
    return SaturatedSingle(a.SNValueCarried) == single ? a.SNValueCarried : Shown(single);
}

BackTransformTexts BackTransformLines(const BackTransform& bt) {
    BackTransformTexts t;
    const std::string b7(7, ' '), b16(16, ' ');
    t.Heading = "Estimate of expected results from S/N ratio ";
    if (bt.Nominal) {
        t.TargetCaption = "Target Value : Yo = ";
        t.TargetText = bt.Target.Text;
    }
    const bool snShown = std::isfinite(bt.SN);
    t.SNLine = b7 + "S/N   =  -10 Log (MSD)" + (snShown ? "   = " + Format(bt.SN, "###0.0###") : "");
    t.MSDLine = " or   MSD = 10^[ -(S/N)/10 ]";
    // An MSD no single holds is written as the power of ten it is, never as Inf or 0.
    if (bt.Valid)
        t.MSDLine += "  = " + FormatSingleKeepingDigits(bt.MSDValue, "#0.0#####");
    else if (snShown)
        t.MSDLine += "  = 10^" + CStr(-bt.SN / 10);
    t.WhereLine = " where ";
    switch (bt.QCType) {
        case 2:
            t.DefinitionLine = b7 + "MSD = [(y1)^2 + (y2)^2 + ... + (yn)^2] / n";
            t.AverageLine = b16 + "= [ Avg. (yi)^2 ] = Yexp^2";
            t.FormulaLine = " or   Yexp = SQR(MSD) ";
            break;
        case 3:
            t.DefinitionLine = b7 + "MSD = [(1/y1)^2 + (1/y2)^2 + ... + (1/yn)^2] / n";
            t.AverageLine = b16 + "= [ Avg. (1/yi)^2 ] = 1/Yexp^2";
            t.FormulaLine = " or   Yexp =  SQR(1/MSD) ";
            break;
        default:
            t.DefinitionLine = b7 + "MSD = [(y1-y0)^2 + (y2-y0)^2 + ...] / n";
            t.AverageLine = b16 + "= [ Avg. (yi-y0)^2 ] = Dy^2";
            t.FormulaLine = " or   Yexp = Y0 +/- SQR(MSD) ";
            break;
    }
    t.UnitsLine1 = "Expected performance in QC units";
    t.UnitsLine2 = "(or overall evaluation criteria) is:";
    t.PairIndent = b7 + "Yexp = ";
    if (!bt.Valid) {
        t.ResultLine = b7 + bt.Message;
    } else if (bt.Nominal) {
        const double target = bt.Target.Value;
        t.ResultLine = t.PairIndent + FormatKeepingDigits(target, "#####0.0##") + " +/- " +
                       FormatKeepingDigits(bt.Yexp, "#####0.0##") + " units of QC";
        t.PairLine = "(" + FormatKeepingDigits(bt.Low, "#####0.0##", target) + ", " +
                     FormatKeepingDigits(bt.High, "#####0.0##", target) + ")";
    } else {
        t.ResultLine = t.PairIndent + FormatKeepingDigits(bt.Yexp, "#####0.0##") + " QC units";
    }
    if (snShown) t.BasedOnLine = b7 + "(Based on S/N = " + Format(bt.SN, "####0.0##") + " at optimum)";
    return t;
}

}  // namespace kv
