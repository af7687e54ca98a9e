#include "quality/all_calculations.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "analysis/exact_decimals.h"
#include "analysis/shown_values.h"
#include "core/experiment_record.h"
#include "core/sn_ratio.h"
#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"
#include "quality/number_texts.h"

namespace kv {

namespace {

constexpr double kNegativeSigma = 0.001;
// A deviation below kNearZeroSigma is near zero only where it is also this many times smaller than the
// limits: in units of millionths a deviation of 1E-06 is a real spread beside limits of 1E-04, not a zero.
constexpr double kVanishingShare = 1e-9;

// The counts the results table can hold, whatever the record claims.
int TrialsOf(const ExperimentRecord& r) { return std::clamp<int>(r.NumTrials, 0, kMaxTrials); }
int SamplesOf(const ExperimentRecord& r) { return std::clamp<int>(r.NumResultsPerTrial, 0, kMaxSamples); }
// A result as the decimal it was typed as and shows: ten results of 10.1 average 10.1, not 10.1000004.
double ResultOf(const ExperimentRecord& r, int s, int t) { return DecimalOfSingle(r.ResultData(s, t)); }

// The standard deviation the capability indices divide by, and whether it was near zero. Near zero is 0
// itself, a negative value below 0.00001 in size, or a positive one that vanishes beside the limits; a
// deviation in millionths of limits in hundredths is a real one.
double GuardedSigma(double s, double usl, double lsl, std::string& message) {
    if (SigmaNearZero(s, std::max(std::fabs(usl), std::fabs(lsl)))) {
        message = kSigmaNearZeroText;
        s = kNearZeroSigma;
    }
    if (s <= 0) s = kNegativeSigma;
    return s;
}

}  // namespace

bool SigmaNearZero(double s, double scale) {
    return std::fabs(s) < kNearZeroSigma && (s <= 0 || std::fabs(s) <= kVanishingShare * scale);
}

int QCOfVarText(const std::string& qc) {
    if (qc == kVarNominalText) return 1;
    if (qc == kVarSmallerText) return 2;
    if (qc == kVarBiggerText) return 3;
    return 0;
}

const char* VarTextOfQC(int qcType) {
    switch (qcType) {
        case 1:
            return kVarNominalText;
        case 2:
            return kVarSmallerText;
        case 3:
            return kVarBiggerText;
        default:
            return nullptr;
    }
}

double MSDFromSN(double sn) { return MSDOfSNRatio(sn); }

bool MSDInRange(double msd) {
    return msd >= std::numeric_limits<double>::min() && msd <= std::numeric_limits<double>::max();
}

Figure MSDOfTypedSN(double sn, const std::string& typed) {
    Figure f;
    f.value = MSDFromSN(sn);
    if (MSDInRange(f.value)) return f;
    f.refused = true;
    f.value = 0;
    f.message = TypedInMessage(typed) + " dB is too " + (sn > 0 ? "high" : "low") +
                ": its MSD, 10^(-S/N/10), is " +
                (sn > 0 ? "below the smallest number the program holds, so every figure from it would be 0."
                        : "beyond the largest number the program holds.");
    return f;
}

Figure SNFromMSD(double msd) { return SNFromTypedMSD(msd, CStr(msd)); }

Figure SNFromTypedMSD(double msd, const std::string& typed) {
    Figure f;
    if (!(msd > 0) || !std::isfinite(msd)) {
        f.refused = true;
        f.message = "The MSD must be greater than 0 to have an S/N ratio.";
        return f;
    }
    if (!MSDInRange(msd)) {
        f.refused = true;
        f.message = "An MSD of " + TypedInMessage(typed) +
                    " is below the smallest number the program holds at full precision: its S/N would be too "
                    "high to give an MSD back. " +
                    SmallestTakenAdvice(kTakesAboveZero);
        return f;
    }
    f.value = SNRatioOfMSD(msd);
    return f;
}

double PercentReductionFromSN(double sn1, double sn2, double& tenfold) {
    tenfold = (1.0 - std::pow(10.0, (sn1 - sn2) / 10.0)) * 1000.0;
    // Cut as the decimal it prints as: 1 - 10^-1 is 0.9 and saves 90.0, not 89.9.
    return CutToDecimals(tenfold / 10, 1);
}

double PercentReductionFromSN(double sn1, double sn2, VariationRecord& v) {
    return PercentReductionFromSN(sn1, sn2, v.VarSavingsPct);
}

Figure OverallAverage(const ExperimentRecord& r) {
    Figure f;
    const int nt = TrialsOf(r), nr = SamplesOf(r);
    if (nt == 0 || nr == 0) {
        f.message = " Bad Vlaues of Ne or Nr " + Str(r.NumTrials) + "  " + Str(r.NumResultsPerTrial);
        return f;
    }
    // On the decimals: results of 100000.1 and 100000.2 average 100000.15, not a unit below it. Cut on the
    // road of the line on all results, which shows it: a double's cut could lift an average a hair below a
    // boundary onto it.
    std::vector<double> results;
    results.reserve(static_cast<size_t>(nt) * static_cast<size_t>(nr));
    for (int t = 1; t <= nt; ++t)
        for (int s = 1; s <= nr; ++s) results.push_back(ResultOf(r, s, t));
    f.value = CutBoundedKeepingDigits(ResultsFiguresOf(results).mean).value;
    return f;
}

Figure SNOfAllResults(const ExperimentRecord& r, double target, const std::string& qc) {
    Figure f;
    const int kind = QCOfVarText(qc);
    const int nt = TrialsOf(r), nr = SamplesOf(r);
    // Nominal and smaller is better on the decimals: results of .1 have an MSD of exactly .01, 20 dB.
    std::vector<double> results;
    results.reserve(static_cast<size_t>(nt) * static_cast<size_t>(nr));
    double inverses = 0;
    for (int t = 1; t <= nt; ++t) {
        for (int s = 1; s <= nr; ++s) {
            const double y = ResultOf(r, s, t);
            results.push_back(y);
            if (kind != 3) continue;
            if (y == 0) {
                f.refused = true;
                f.message = "Trial " + CStr(t) +
                            " has a result of 0: the S/N ratio of all results cannot be "
                            "computed for a Bigger is Better characteristic.";
                return f;
            }
            inverses += 1.0 / (y * y);
        }
    }
    const double count = static_cast<double>(std::max(nt, 1)) * std::max(nr, 1);
    double msd = kind == 1   ? MeanSquareAbout(results, target)
                 : kind == 2 ? MeanSquareAbout(results, 0)
                 : kind == 3 ? inverses / count
                             : 0;
    // Only an exact zero is floored: results in millionths have MSDs far below any fixed floor, and their
    // S/N must come out as large as it is.
    const bool floored = msd == 0;
    if (floored) msd = 0.01 / count;
    f.value = SNRatioOfMSD(msd);
    // An MSD of 0 has no S/N: the figure is the floor's, and the user is told so.
    if (floored && kind != 0)
        f.message = std::string(nt == 0 || nr == 0 ? "There are no results"
                                : kind == 1        ? "Every result equals the target"
                                : kind == 2        ? "Every result is 0"
                                                   : "The squares of the results' inverses sum to 0") +
                    ", so the MSD of all results is 0 and has no S/N ratio. The S/N of all results is taken "
                    "for a sum of squares of 0.01 instead: " +
                    CStr(CutToDecimals(f.value, 3)) + " dB.";
    return f;
}

double CurrentSigmaByQC(const std::string& qc, const ResultSpread& spread) {
    return QCOfVarText(qc) != 0 ? spread.ResultStdDev : 0.0;
}

double ImprovedSigmaFromSN(const std::string& qc, VariationRecord& v, ExperimentRecord& r,
                           const ResultSpread& spread) {
    const int kind = QCOfVarText(qc);
    if (kind == 0) return 0;
    double sigma = std::pow(10.0, -(v.VarSNImproved - v.VarSNCurrent) / 20.0) * spread.ResultStdDev;
    if (v.VarFlag != kVarFromExperiment) return sigma;
    if (r.DataType == 1) {
        // Averages were analysed: no improved S/N, the spread stays and the mean moves to Yopt.
        sigma = spread.ResultStdDev;
        if (kind == 1)
            r.TargetValue = static_cast<float>(spread.ResultGrandMean + r.ExpectedResult);
        else
            v.VarTarget = r.ExpectedResult;
    } else if (r.DataType == 12) {
        // Standard deviations were analysed: the expected one at the optimum is the improved spread.
        sigma = r.ExpectedResult;
        if (kind == 2)
            v.VarTarget = spread.ResultGrandMean;
        else
            r.TargetValue = static_cast<float>(spread.ResultGrandMean);
    }
    return sigma;
}

double ImprovedAverageByQC(const std::string& qc, const VariationRecord& v) {
    switch (QCOfVarText(qc)) {
        case 1:
            return v.VarTarget;
        case 2:
        case 3:
            return v.VarAvgCurrent;
        default:
            return 0;
    }
}

// On the decimals: 5.5555 + 3 x 6.5 is 25.0555, the limit the target and the deviation give.
double ThreeSigmaLimit(int16_t side, double mean, double sigma) {
    if (side == kUpperLimitSide) return SumOfDecimals({{mean, 1}, {sigma, 3}});
    if (side == kLowerLimitSide) return SumOfDecimals({{mean, 1}, {sigma, -3}});
    return 0;
}

// The distances between limits and average, and the multiples of the deviation, are taken on the decimals
// as typed: limits a few ten-thousandths apart about 100 lose about 1E-11 of their difference in binary, and
// Cp 1 would show .999.
double CpOfSigma(double usl, double lsl, double s) {
    return DifferenceOfDecimals(usl, lsl) / SumOfDecimals({{s, 6}});
}

double CpkOfSigma(double avg, double usl, double lsl, double s) {
    const double threeSigma = SumOfDecimals({{s, 3}});
    const double a = DifferenceOfDecimals(avg, lsl) / threeSigma;
    const double b = DifferenceOfDecimals(usl, avg) / threeSigma;
    return a < b ? a : b;
}

Figure CapabilityCp(double usl, double lsl, double s) {
    Figure f;
    s = GuardedSigma(s, usl, lsl, f.message);
    f.value = CpOfSigma(usl, lsl, s);
    return f;
}

Figure CapabilityCpk(double avg, double usl, double lsl, double s) {
    Figure f;
    s = GuardedSigma(s, usl, lsl, f.message);
    f.value = CpkOfSigma(avg, usl, lsl, s);
    return f;
}

namespace {

// Of an MSD beside an average (and a target): the variance of the results it leaves, and the size that
// variance is the difference of (a rest within rounding of it is none). Bigger is better inverts the
// second-order mean of 1/y^2: the relative variance s^2/avg^2 is (MSD avg^2 - 1) / 3.
struct MSDSpread {
    int kind = 0;
    double variance = 0, whole = 0;
    double relative = 0;  // bigger is better: s^2 / avg^2
};
constexpr double kRoundingShare = 1e-12;
// Beyond a deviation of a third of the average, results reach 0 within three deviations and the
// second-order mean of 1/y^2 no longer stands for them.
constexpr double kLargestBiggerRelativeVariance = 1.0 / 9.0;

// The one verdict on a bigger-is-better spread, whether it comes from a typed deviation or from an MSD: a
// relative variance s^2/avg^2 beyond 1/9 has no MSD by the second-order mean.
bool BiggerSpreadTooWide(double relative) { return relative > kLargestBiggerRelativeVariance; }

MSDSpread SpreadOfMSD(const std::string& qc, double msd, double average, double target) {
    MSDSpread s;
    s.kind = QCOfVarText(qc);
    s.whole = msd;
    switch (s.kind) {
        case 1: {
            const double offset = DifferenceOfDecimals(average, target);
            s.variance = msd - offset * offset;
            break;
        }
        case 2:
            s.variance = msd - average * average;
            break;
        case 3: {
            const double product = msd * average * average;
            s.relative = (product - 1) / 3;
            s.variance = s.relative * average * average;
            s.whole = product / 3 * average * average;
            break;
        }
        default:
            break;
    }
    return s;
}

}  // namespace

std::string MSDContradiction(const std::string& qc, double msd, double average, double target) {
    const MSDSpread s = SpreadOfMSD(qc, msd, average, target);
    if (!(s.variance < -kRoundingShare * std::fabs(s.whole))) return {};
    switch (s.kind) {
        case 1:
            return "Incorrect input: Current Average, S/N or Nominal value are not correct or consistent.";
        case 2:
            return "Incorrect input: Either S/N or Avergae value is incorrect. MSD<Avg^2 ";
        case 3:
            return "Incorrect input: Either S/N or Avergae value is incorrect. MSD*Avg^2 < 1 ";
        default:
            return {};
    }
}

Figure SigmaOfMSD(const std::string& qc, double msd, double average, double target) {
    Figure f;
    const MSDSpread s = SpreadOfMSD(qc, msd, average, target);
    f.refused = true;
    if (s.kind == 0) {
        f.message = "The quality characteristic \"" + qc +
                    "\" is none of the three, so the S/N ratio gives no standard deviation. Choose one "
                    "from the list.";
        return f;
    }
    if (!MSDContradiction(qc, msd, average, target).empty()) {
        f.message =
            "The S/N ratio, the average and the target cannot come from one set of results: their MSD is "
            "below what the average alone gives. There is no standard deviation, Cp or Cpk; check the three "
            "values.";
        return f;
    }
    if (!std::isfinite(s.variance)) {
        f.message = "The standard deviation that these values imply is beyond any number. Check the input.";
        return f;
    }
    if (s.kind == 3 && BiggerSpreadTooWide(s.relative)) {
        f.message = "For Bigger is Better the S/N ratio is too low for the average: MSD*Avg^2 is " +
                    CStr(CutToSignificant(3 * s.relative + 1, 4)) +
                    ", above 4/3, so the results would reach 0 within three standard deviations of the "
                    "average, where MSD = (1 + 3 StDev^2/Avg^2)/Avg^2 does not hold. The standard deviation, "
                    "Cp and Cpk cannot be calculated.";
        return f;
    }
    f.refused = false;
    // What is left of the MSD once the offset is taken away; a rest within rounding of the MSD is none.
    if (!(s.variance > kRoundingShare * std::fabs(s.whole))) {
        f.message =
            "The S/N ratio, the average and the target leave no spread (the MSD is all offset): "
            "the standard deviation is 0.";
        return f;
    }
    f.value = std::sqrt(s.variance);
    return f;
}

Figure MSDByQC(int qcType, double average, double s, double target, const AverageAndDeviationTexts& typed) {
    Figure f;
    switch (qcType) {
        case 1: {
            const double offset = DifferenceOfDecimals(average, target);
            f.value = offset * offset + s * s;
            break;
        }
        case 2:
            f.value = average * average + s * s;
            break;
        case 3:
            if (average == 0) {
                f.refused = true;
                f.message =
                    "A bigger-is-better average of 0 has no MSD (the mean of 1/y^2). Check the average.";
                return f;
            }
            if (BiggerSpreadTooWide((s / average) * (s / average))) {
                f.refused = true;
                f.message =
                    "For Bigger is Better the standard deviation (" +
                    TypedInMessage(TypedTextOf(CutToSignificant(s, 4), typed.StDev)) +
                    ") is more than a third of the average (" +
                    TypedInMessage(TypedTextOf(CutToSignificant(average, 4), typed.Average)) +
                    "), so the results would reach 0 within three standard deviations of the average, "
                    "where MSD = (1 + 3 StDev^2/Avg^2)/Avg^2 does not hold. The MSD cannot be "
                    "calculated.";
                return f;
            }
            f.value = (1 + 3 * s * s / (average * average)) / (average * average);
            break;
        default:
            f.refused = true;
            f.message =
                "The quality characteristic is none of the three, so there is no MSD. Choose one from the "
                "list.";
            return f;
    }
    if (!std::isfinite(f.value)) {
        f.refused = true;
        f.message =
            "The MSD of these values is beyond any number. Check the average and the standard deviation.";
        f.value = 0;
    }
    return f;
}

}  // namespace kv
