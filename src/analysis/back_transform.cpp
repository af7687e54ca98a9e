#include "analysis/back_transform.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "analysis/decided_figure.h"
#include "analysis/shown_values.h"
#include "core/experiment_record.h"
#include "core/sn_ratio.h"
#include "platform/basic/conversions.h"
#include "platform/basic/typed_numbers.h"

namespace kv {

namespace {
// A single as the decimal it shows; beyond the range a single shows as a number, its own value.
double Shown(float v) { return std::isfinite(v) ? DecimalOfSingle(v) : v; }

// A figure of the back-transformation, exactly: base + sign x 10^exponent. The MSD is 10^(-S/N / 10), the
// expected value 10^(-/+S/N / 20), the pair the target -/+ 10^(-S/N / 20).
struct PowerFigure {
    ExactNumber base;
    int sign = 1;
    ExactNumber exponent;
};

// The figure in a pattern, every digit decided on its exact value: 10^y held between fractions taken to
// more bits until they decide it.
std::string PowerFigureText(const PowerFigure& f, const std::string& pattern) {
    return DecidedFigure(
        [&f](int bits) {
            const Bracket p = PowerOfTen(f.exponent, bits);
            return f.sign > 0 ? Bracket{f.base + p.low, f.base + p.high}
                              : Bracket{f.base - p.high, f.base - p.low};
        },
        pattern);
}

// The S/N as its lines show it: the decimal it was taken as, with its own digits.
std::string SNText(const BackTransform& bt, const std::string& pattern) {
    return DecimalFigure(bt.SN, pattern);
}
constexpr const char* kSNPattern = "###0.0###";
constexpr const char* kBasedOnPattern = "####0.0##";

// The exponent of the MSD: -S/N / 10.
ExactNumber MSDExponent(const BackTransform& bt) { return -bt.SN / ExactNumber(10); }

}  // namespace

TransformTarget TargetOfSingle(float targetValue) {
    return {ExactNumber::OfDecimal(Shown(targetValue)), TrimVarSingle(targetValue)};
}

TransformTarget TransformTargetOf(const ExperimentRecord& r, const AnalysisState& a) {
    const double target = DecimalOfSingle(r.TargetValue);
    // The grand average stands in the target's place while TargetValue is the one the optimum's load put
    // there.
    if (a.NominalSNTypeShown > 1 && target == DecimalOfSingle(a.ResultGrandMean)) {
        // As the all-results line shows it: one figure, one cut.
        const CutNumber mean = CutBoundedKeepingDigits(ShownResultsFigures(a).mean);
        const std::optional<ExactNumber> shown = WholeDecimal(mean.text);
        if (std::isfinite(mean.value) && shown) return {*shown, TrimStr(mean.text)};
    }
    // The target typed, as its single's general text gives it.
    return {ExactNumber::OfDecimal(target), TrimVarSingle(r.TargetValue)};
}

BackTransform ComputeBackTransform(float snValue, uint8_t qcType, float targetValue) {
    if (!std::isfinite(snValue)) {
        BackTransform bt;
        bt.HasSN = false;
        bt.Valid = false;
        bt.SNValue = snValue;
        bt.QCType = qcType;
        bt.Nominal = qcType != 2 && qcType != 3;
        bt.Target = TargetOfSingle(targetValue);
        bt.Message =
            "The S/N value lies too far out to be transformed into units of the quality characteristic.";
        return bt;
    }
    // The S/N as it shows: an S/N of 20.1 is 20.1, not the single's 20.1000004.
    BackTransform bt = ComputeBackTransformOf(ExactNumber::OfDecimal(Shown(snValue)), qcType, targetValue);
    bt.SNValue = snValue;
    return bt;
}

BackTransform ComputeBackTransformOf(const ExactNumber& sn, uint8_t qcType, float targetValue) {
    return ComputeBackTransformOf(sn, qcType, TargetOfSingle(targetValue));
}

BackTransform ComputeBackTransformOf(const ExactNumber& sn, uint8_t qcType, const TransformTarget& target) {
    BackTransform bt;
    bt.SN = sn;
    const double near = sn.ToDouble();
    bt.SNValue = SaturatedSingle(near);
    bt.QCType = qcType;
    bt.Nominal = qcType != 2 && qcType != 3;
    bt.Target = target;

    // The record's single of the MSD; the figures shown are decided on the exact MSD (BackTransformLines).
    const double msd = MSDOfSNRatio(near);
    bt.MSDValue = msd <= FLT_MAX ? static_cast<float>(msd) : std::numeric_limits<float>::infinity();
    // 10^x is never 0: an MSD of 0 is one too small for a single, from which no expected value follows.
    if (!std::isfinite(bt.MSDValue) || bt.MSDValue == 0) {
        bt.Valid = false;
        bt.Message = "The S/N value " + SNText(bt, kSNPattern) +
                     " lies too far out to be transformed into units of the quality characteristic.";
        return bt;
    }
    bt.Yexp = std::sqrt(qcType == 3 ? 1 / msd : msd);
    if (bt.Nominal) {
        bt.Low = target.Value.ToDouble() - bt.Yexp;
        bt.High = target.Value.ToDouble() + bt.Yexp;
    }
    return bt;
}

BackTransform RunBackTransform(AnalysisState& a, const ExactNumber& sn, uint8_t qcType,
                               const TransformTarget& target) {
    BackTransform bt = ComputeBackTransformOf(sn, qcType, target);
    a.SNValue = bt.SNValue;
    a.MSDValue = bt.MSDValue;
    return bt;
}

void CarrySNValue(AnalysisState& a, const ExactNumber& sn) {
    a.SNValueCarried = sn;
    a.SNValue = SaturatedSingle(sn.ToDouble());
}

ExactNumber CarriedSNValue(const AnalysisState& a) {
    const float single = a.SNValue;
    return SaturatedSingle(a.SNValueCarried.ToDouble()) == single ? a.SNValueCarried
                                                                  : ExactNumber::OfDecimal(Shown(single));
}

BackTransformTexts BackTransformLines(const BackTransform& bt) {
    BackTransformTexts t;
    const std::string b7(7, ' '), b16(16, ' ');
    t.Heading = "Estimate of expected results from S/N ratio ";
    if (bt.Nominal) {
        t.TargetCaption = "Target Value : Yo = ";
        t.TargetText = bt.Target.Text;
    }
    t.SNLine = b7 + "S/N   =  -10 Log (MSD)" + (bt.HasSN ? "   = " + SNText(bt, kSNPattern) : "");
    t.MSDLine = " or   MSD = 10^[ -(S/N)/10 ]";
    // The MSD rounded once from its exact value; one no single holds is written as the power of ten it is,
    // never as Inf or 0.
    const ExactNumber x = MSDExponent(bt);
    if (bt.Valid)
        t.MSDLine += "  = " + PowerFigureText({ExactNumber(), 1, x}, "#0.0#####");
    else if (bt.HasSN)
        t.MSDLine += "  = 10^" + DecimalFigure(x, "0.#");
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
        // The deviation 10^(-S/N / 20) and the pair about the target, each from the exact MSD.
        const ExactNumber& target = bt.Target.Value;
        const ExactNumber half = x / ExactNumber(2);
        const char* pattern = "#####0.0##";
        t.ResultLine = t.PairIndent + PatternFigure(target, pattern) + " +/- " +
                       PowerFigureText({ExactNumber(), 1, half}, pattern) + " units of QC";
        t.PairLine = "(" + PowerFigureText({target, -1, half}, pattern) + ", " +
                     PowerFigureText({target, 1, half}, pattern) + ")";
    } else {
        // sqrt(MSD) = 10^(-S/N / 20); bigger is better sqrt(1 / MSD) = 10^(S/N / 20).
        const ExactNumber half = (bt.QCType == 3 ? -x : x) / ExactNumber(2);
        t.ResultLine = t.PairIndent + PowerFigureText({ExactNumber(), 1, half}, "#####0.0##") + " QC units";
    }
    if (bt.HasSN) t.BasedOnLine = b7 + "(Based on S/N = " + SNText(bt, kBasedOnPattern) + " at optimum)";
    return t;
}

}  // namespace kv
