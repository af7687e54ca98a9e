#include "quality/all_calculations.h"

#include <algorithm>
#include <cmath>

#include "core/experiment_record.h"
#include "core/sn_ratio.h"
#include "platform/basic/conversions.h"

namespace kv {

namespace {

constexpr double kNegativeSigma = 0.001;
// A deviation this many times smaller than the limits is rounding noise of a zero, whatever the units.
constexpr double kVanishingShare = 1e-9;
// The divisor that turns a natural logarithm into tenths of a bel in the S/N of all results.
constexpr double kLn10 = 2.3025851;

// The counts the results table can hold, whatever the record claims.
int TrialsOf(const ExperimentRecord& r) { return std::clamp<int>(r.NumTrials, 0, kMaxTrials); }
int SamplesOf(const ExperimentRecord& r) { return std::clamp<int>(r.NumResultsPerTrial, 0, kMaxSamples); }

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

double CutDecimals(double v, int decimals) {
    if (!std::isfinite(v)) return v;
    const double p = std::pow(10.0, decimals);
    double y = v * p;
    if (!std::isfinite(y)) return v;  // near the top of the doubles there are no decimals left to cut
    const double nearest = std::round(y);
    if (std::fabs(y - nearest) <= 1e-9 * std::max(1.0, std::fabs(y))) y = nearest;
    return std::floor(y) / p;
}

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

Figure SNFromMSD(double msd) {
    Figure f;
    if (!(msd > 0) || !std::isfinite(msd)) {
        f.refused = true;
        f.message = "The MSD must be greater than 0 to have an S/N ratio.";
        return f;
    }
    f.value = SNRatioOfMSD(msd);
    return f;
}

double PercentReductionFromSN(double sn1, double sn2, double& tenfold) {
    tenfold = (1.0 - std::pow(10.0, (sn1 - sn2) / 10.0)) * 1000.0;
    // Cut as the decimal it prints as: 1 - 10^-1 is 0.9 and saves 90.0, not 89.9.
    const double nearest = std::round(tenfold);
    const double y =
        std::fabs(tenfold - nearest) <= 1e-9 * std::max(1.0, std::fabs(tenfold)) ? nearest : tenfold;
    return std::floor(y) / 10.0;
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
    double sum = 0;
    for (int t = 1; t <= nt; ++t)
        for (int s = 1; s <= nr; ++s) sum += r.ResultData(s, t);
    f.value = sum / (static_cast<double>(nt) * nr);
    return f;
}

Figure SNOfAllResults(const ExperimentRecord& r, double target, const std::string& qc) {
    Figure f;
    const int kind = QCOfVarText(qc);
    const int nt = TrialsOf(r), nr = SamplesOf(r);
    double sum = 0;
    for (int t = 1; t <= nt; ++t) {
        for (int s = 1; s <= nr; ++s) {
            const double y = r.ResultData(s, t);
            if (kind == 1) {
                sum += (y - target) * (y - target);
            } else if (kind == 2) {
                sum += y * y;
            } else if (kind == 3) {
                if (y == 0) {
                    f.refused = true;
                    f.message = "Trial " + CStr(t) +
                                " has a result of 0: the S/N ratio of all results cannot be "
                                "computed for a Bigger is Better characteristic.";
                    return f;
                }
                sum += 1.0 / (y * y);
            }
        }
    }
    // Only an exact zero is floored: results in millionths have sums far below any fixed floor, and their
    // S/N must come out as large as it is.
    if (sum == 0) sum = 0.01;
    const double msd = sum / (static_cast<double>(std::max(nt, 1)) * std::max(nr, 1));
    f.value = std::log(msd) * -10.0 / kLn10;
    return f;
}

double CurrentSigmaByQC(const std::string& qc, const ResultSpread& spread) {
    return QCOfVarText(qc) != 0 ? static_cast<double>(spread.ResultStdDev) : 0.0;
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
            r.TargetValue = spread.ResultGrandMean;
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

double ThreeSigmaLimit(int16_t side, double mean, double sigma) {
    if (side == kUpperLimitSide) return mean + 3 * sigma;
    if (side == kLowerLimitSide) return mean - 3 * sigma;
    return 0;
}

Figure CapabilityCp(double usl, double lsl, double s) {
    Figure f;
    s = GuardedSigma(s, usl, lsl, f.message);
    f.value = (usl - lsl) / (6 * s);
    return f;
}

Figure CapabilityCpk(double avg, double usl, double lsl, double s) {
    Figure f;
    s = GuardedSigma(s, usl, lsl, f.message);
    const double a = (avg - lsl) / (3 * s);
    const double b = (usl - avg) / (3 * s);
    f.value = a < b ? a : b;
    return f;
}

Figure SigmaOfMSD(const std::string& qc, double msd, double average, double target) {
    Figure f;
    double variance = 0, whole = msd;  // `whole`: the size of what the variance is the difference of
    switch (QCOfVarText(qc)) {
        case 1:
            variance = msd - (average - target) * (average - target);
            break;
        case 2:
            variance = msd - average * average;
            break;
        case 3:
            whole = msd * average * average;
            variance = (whole - 1) * average * average / 3;
            whole *= average * average;
            break;
        default:
            f.refused = true;
            f.message = "The quality characteristic \"" + qc +
                        "\" is none of the three, so the S/N ratio gives no standard deviation. Choose one "
                        "from the list.";
            return f;
    }
    if (!std::isfinite(variance)) {
        f.refused = true;
        f.message = "The standard deviation that these values imply is beyond any number. Check the input.";
        return f;
    }
    // What is left of the MSD once the offset is taken away; a rest within rounding of the MSD is none.
    if (!(variance > 1e-12 * std::fabs(whole))) {
        f.message =
            "The S/N ratio, the average and the target leave no spread (the MSD is all offset): "
            "the standard deviation is 0.";
        return f;
    }
    f.value = std::sqrt(variance);
    return f;
}

Figure MSDByQC(int qcType, double average, double s, double target) {
    Figure f;
    switch (qcType) {
        case 1:
            f.value = (average - target) * (average - target) + s * s;
            break;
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
