#include "analysis/trial_values.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/exact_decimals.h"
#include "analysis/level_averages.h"
#include "analysis/quality_characteristic.h"
#include "core/sn_ratio.h"
#include "platform/basic/conversions.h"

namespace kv {

namespace {

// A result less the target as the decimal numbers they were typed as: 23.8 less 20 is 3.8, where the
// difference of the two singles (3.7999992) would be cut to 3.799 wherever three decimals are shown.
// Near the edges of the single range the difference may lie beyond it; it then stays at the largest single.
float DeviationFromTarget(float y, float target) {
    return SaturatedSingle(DecimalOfSingle(y) - DecimalOfSingle(target));
}

constexpr double kShownSNPlace = 0.001;  // dB

// "trial 3" or "trials 2, 4, 7".
std::string TrialList(const std::vector<int16_t>& trials) {
    std::string list = trials.size() > 1 ? "trials " : "trial ";
    for (size_t i = 0; i < trials.size(); ++i) {
        if (i) list += ", ";
        list += std::to_string(trials[i]);
    }
    return list;
}

// Of the results of 0 an S/N analysis replaced, those of the trials whose S/N the replacement changes: the
// S/N computed from the zeros as entered (the floor measured on those trials alike) has no value, or lies a
// thousandth of a decibel or more (the last place an S/N is shown to) from the value `sn` holds. Bigger is
// better has none: 1 / 0 squared is no MSD. Beside results in units, a replaced 0 of a few ten-millionths
// changes no figure of the other characteristics; beside results in millionths it does. A trial that the
// floor sets both with the values in place of its zeros and with the zeros as entered (smaller is better, a
// trial of zeros) rests on the floor, not on those values: the floor's notice names it (`floored`, by trial).
std::vector<ReplacedZero> ZerosThatChangeTheSN(std::vector<ReplacedZero> zeros, std::vector<double> data,
                                               int nr, uint8_t qc, int16_t variant, double target,
                                               const std::vector<double>& sn,
                                               const std::vector<bool>& floored) {
    for (const ReplacedZero& z : zeros) data[static_cast<size_t>(z.trial - 1) * nr + (z.sample - 1)] = 0;
    const int nt = static_cast<int>(sn.size()) - 1;
    auto trial = [&](int t) {
        return std::span<const double>(&data[static_cast<size_t>(t - 1) * nr], static_cast<size_t>(nr));
    };
    std::vector<bool> changed(static_cast<size_t>(nt) + 1, qc == kQCBigger);
    if (qc != kQCBigger) {
        SNScale scale;
        std::vector<TrialSN> raw;
        for (int t = 1; t <= nt; ++t) raw.push_back(ComputeTrialSN(trial(t), qc, variant, target, &scale));
        scale = MsdScale(raw, variant);
        for (const ReplacedZero& z : zeros) {
            const TrialSN asEntered = ComputeTrialSN(trial(z.trial), qc, variant, target, &scale);
            const double moved = std::fabs(asEntered.sn - sn[static_cast<size_t>(z.trial)]);
            const bool setByTheFloor = floored[static_cast<size_t>(z.trial)] && asEntered.floored;
            changed[static_cast<size_t>(z.trial)] =
                !setByTheFloor && (!asEntered.defined || !(moved < kShownSNPlace));
        }
    }
    std::erase_if(zeros, [&](const ReplacedZero& z) { return !changed[static_cast<size_t>(z.trial)]; });
    return zeros;
}

}  // namespace

double TrialMean(std::span<const double> y) { return MomentsOfDecimals(y).mean; }

double TrialStdDev(std::span<const double> y) { return std::sqrt(MomentsOfDecimals(y).Variance()); }

TrialSN ComputeTrialSN(std::span<const double> y, uint8_t qc, int16_t nominalType, double target,
                       const SNScale* scale) {
    if (scale == nullptr) {
        const SNScale unit;
        const SNScale own = MsdScale({ComputeTrialSN(y, qc, nominalType, target, &unit)}, nominalType);
        return ComputeTrialSN(y, qc, nominalType, target, &own);
    }
    TrialSN out;
    const double n = static_cast<double>(y.size());
    if (y.empty()) {
        out.defined = false;
        return out;
    }
    // Every sum is taken on the decimals exactly, so that equal results deviate by exactly 0 and only an
    // MSD that is 0 meets the floor; any other gives its own S/N, however far from the other trials'.
    // The moments serve the nominal variants II to IV alone.
    const DecimalMoments moments = nominalType >= 2 ? MomentsOfDecimals(y) : DecimalMoments();
    const double mean = moments.mean;

    if (nominalType == 4) {
        // Mean against standard deviation about the mean; no floor, so a trial whose results are all equal
        // or whose mean is 0 has no value.
        out.sumAccumulator = moments.squaredDeviations;
        const double s = std::sqrt(moments.Variance());
        if (s == 0 || mean == 0) {
            out.defined = false;
            return out;
        }
        out.sn = 10.0 * std::log10((mean / s) * (mean / s));
        return out;
    }

    double msd = 0;
    if (qc == kQCBigger) {
        double acc = 0;
        for (const double d : y) acc += 1.0 / (d * d);
        msd = acc / n;
    } else {
        msd = MeanSquareAbout(y, qc == kQCSmaller ? 0.0 : target);
    }
    out.sumAccumulator = msd * n;
    double msdFloor = kMsdFloor * scale->msd;
    if (nominalType == 2 || nominalType == 3) {
        const double veRaw = moments.Variance();  // Ve', not floored
        if (nominalType == 2) {
            msd = veRaw;
        } else {
            double ve = veRaw;
            if (!(ve > 0)) {
                ve = kMsdFloor * scale->ve;
                out.floored = true;
            }
            msd = (n * mean * mean - ve) / (n * ve);  // NB2, a pure ratio
            msdFloor = kMsdFloor;
        }
        out.rawMsd = veRaw;
    } else {
        out.rawMsd = msd;
    }
    // An NB2 of 0 or below has no logarithm: it stands at the floor (-70 dB).
    if (!(msd > 0)) {
        msd = msdFloor;
        out.floored = true;
    }
    out.msd = msd;
    out.sn = nominalType == 3 ? -SNRatioOfMSD(msd) : SNRatioOfMSD(msd);
    return out;
}

SNScale MsdScale(const std::vector<TrialSN>& rawTrials, int16_t nominalType) {
    std::vector<double> positive;
    for (const TrialSN& t : rawTrials)
        if (t.rawMsd > 0 && std::isfinite(t.rawMsd)) positive.push_back(t.rawMsd);
    double median = 1;
    if (!positive.empty()) {
        std::sort(positive.begin(), positive.end());
        const size_t m = positive.size() / 2;
        median = positive.size() % 2 != 0 ? positive[m] : std::sqrt(positive[m - 1]) * std::sqrt(positive[m]);
    }
    SNScale scale;
    if (nominalType == 3)
        scale.ve = median;
    else
        scale.msd = median;
    return scale;
}

float ZeroResultReplacement(int t, int s, int numTrials) {
    return static_cast<float>((static_cast<double>(t) * numTrials + s) * 0.0000001);
}

void BeginTrialValues(ExperimentRecord& r, AnalysisState& a) {
    const int nt = r.NumTrials, nr = r.NumResultsPerTrial;
    std::vector<double> results;
    results.reserve(static_cast<size_t>(std::max(nt, 0)) * static_cast<size_t>(std::max(nr, 0)));
    for (int t = 1; t <= nt; ++t)
        for (int s = 1; s <= nr; ++s) results.push_back(DecimalOfSingle(r.ResultData(s, t)));
    double size = 0;
    for (double y : results) size = std::max(size, std::fabs(y));
    // Both taken exactly on the decimals; the singles the quality screens read are cut from them.
    const DecimalMoments all = MomentsOfDecimals(results);
    a.ResultGrandMeanUncut = all.mean;
    a.ResultStdDevUncut = std::sqrt(all.Variance());
    a.ResultGrandMean = SaturatedSingle(Round3KeepingDigits(all.mean, size));
    a.ResultStdDev = SaturatedSingle(Round3KeepingDigits(a.ResultStdDevUncut, size));
    for (int t = 1; t <= nt; ++t)
        for (int s = 1; s <= nr; ++s) r.ResultBackup(s, t) = 0;
    a.TargetEntered = 0;
}

TrialValuesOutcome ComputeTrialValues(ExperimentRecord& r, AnalysisState& a, uint8_t qc, float target) {
    TrialValuesOutcome outcome;
    const int nt = r.NumTrials, nr = r.NumResultsPerTrial;
    const bool standard = r.StandardAnalysis != 0;
    r.QCType = qc;
    if (nt < 1 || nr < 1) return outcome;

    // The analysis's copy of the results, prepared before anything shared is written.
    std::vector<float> data(static_cast<size_t>(nt) * nr);
    auto cell = [&](int s, int t) -> float& { return data[static_cast<size_t>(t - 1) * nr + (s - 1)]; };
    const float shift = (standard && qc == kQCNominal) ? target : 0.0f;
    std::vector<ReplacedZero> replaced;
    for (int t = 1; t <= nt; ++t) {
        // A trial of zeros has an MSD of 0 (smaller, nominal) that the floor takes, or a mean of 0 with no
        // S/N: small values in place of its zeros would give it an S/N of theirs instead. Bigger is better
        // has no S/N of a 0 at all, and takes them.
        bool allZero = qc != kQCBigger;
        for (int s = 1; s <= nr && allZero; ++s) allZero = DecimalOfSingle(r.ResultData(s, t)) == 0;
        for (int s = 1; s <= nr; ++s) {
            const float y = r.ResultData(s, t);
            if (standard) {
                cell(s, t) = shift != 0 ? DeviationFromTarget(y, shift) : y;
            } else if (y == 0 && !allZero) {
                cell(s, t) = ZeroResultReplacement(t, s, nt);
                replaced.push_back({static_cast<int16_t>(t), static_cast<int16_t>(s), cell(s, t)});
            } else {
                cell(s, t) = y;
            }
        }
    }
    // Every figure is computed on the decimals the copy shows, read once.
    const std::vector<double>& decimals = a.AnalysisDecimals.Of(data);
    const double targetDecimal = DecimalOfSingle(target);

    std::vector<double> values(static_cast<size_t>(nt) + 1);
    std::vector<float> runSums(static_cast<size_t>(nt) + 1);
    TrialSN last;
    const int16_t variant = (!standard && qc == kQCNominal) ? a.NominalSNType : 0;
    auto trial = [&](int t) {
        return std::span<const double>(&decimals[static_cast<size_t>(t - 1) * nr], static_cast<size_t>(nr));
    };
    // The floor is measured against the experiment's own trials.
    SNScale scale;  // first 1, to find the raw MSDs
    if (!standard) {
        std::vector<TrialSN> raw;
        for (int t = 1; t <= nt; ++t)
            raw.push_back(ComputeTrialSN(trial(t), qc, variant, targetDecimal, &scale));
        scale = MsdScale(raw, variant);
    }
    for (int t = 1; t <= nt; ++t) {
        const std::span<const double> y = trial(t);
        if (standard) {
            const DecimalMoments m = MomentsOfDecimals(y, r.StdDevAnalysis == 1);
            // The standard deviation of results near the edge of the single range can lie beyond it.
            runSums[t] = SaturatedSingle(m.mean * nr);
            values[t] = r.StdDevAnalysis == 1 ? std::sqrt(m.Variance()) : m.mean;
        } else {
            last = ComputeTrialSN(y, qc, variant, targetDecimal, &scale);
            if (!last.defined) outcome.undefinedTrials.push_back(static_cast<int16_t>(t));
            if (last.floored) outcome.flooredTrials.push_back(static_cast<int16_t>(t));
            values[t] = last.sn;
        }
    }
    if (!outcome.undefinedTrials.empty()) {
        outcome.flooredTrials.clear();
        return outcome;
    }
    if (!replaced.empty()) {
        std::vector<bool> floored(static_cast<size_t>(nt) + 1);
        for (int16_t t : outcome.flooredTrials) floored[static_cast<size_t>(t)] = true;
        outcome.replacedZeros = ZerosThatChangeTheSN(std::move(replaced), decimals, nr, qc, variant,
                                                     targetDecimal, values, floored);
    }

    // Commit.
    a.SelectedQC = qc;
    if (qc == kQCNominal) {
        r.TargetValue = target;
        if (standard) a.StdAnalysisTarget = target;
    }
    a.AnalysisSamples = static_cast<int16_t>(nr);
    a.AnalysisTrials = static_cast<int16_t>(nt);
    // The record keeps each per-trial value as a single, for the file and the grid; the analysis reads the
    // value itself (TrialAnalysisValues).
    for (int t = 1; t <= nt; ++t) {
        for (int s = 1; s <= nr; ++s) {
            a.AnalysisData(s, t) = cell(s, t);
            // Whoever copies the backup into the results after a standard nominal analysis copies the
            // entered results onto themselves.
            if (standard && qc == kQCNominal) r.ResultBackup(s, t) = r.ResultData(s, t);
        }
        if (standard) a.OuterRunSum(t) = runSums[t];
        const float value = SaturatedSingle(values[t]);
        r.TrialValue(t) = value;
        r.ResultData(0, t) = value;
        a.TrialValueExact(t) = values[t];
    }
    a.TrialValueMeanExact = ReadAnalysedTrials(r, a, nt).blocks.Mean();
    a.TrialValueMean = SaturatedSingle(a.TrialValueMeanExact);
    if (!standard) {
        a.MSDValue = static_cast<float>(last.msd);
        a.SNValue = static_cast<float>(last.sn);
        a.SumAccumulator = last.sumAccumulator;
    }
    // Static S/N ratios now stand where a dynamic analysis's values were: the labels follow them.
    if (!standard) r.DataType = StaticDataType(r.DataType);
    r.AnalysisReady = -1;
    r.EditMode = "EDIT";
    outcome.ok = true;
    return outcome;
}

std::string ReplacedZerosMessage(const std::vector<ReplacedZero>& zeros) {
    if (zeros.empty()) return "";
    // A long list of places would make a box higher than the screen: the first ones, then how many more.
    constexpr size_t kPlacesNamed = 10;
    std::vector<int16_t> trials;
    std::string places;
    for (size_t i = 0; i < zeros.size(); ++i) {
        const ReplacedZero& z = zeros[i];
        if (trials.empty() || trials.back() != z.trial) trials.push_back(z.trial);
        if (i >= kPlacesNamed) continue;
        if (!places.empty()) places += "; ";
        places += "trial " + std::to_string(z.trial) + ", sample " + std::to_string(z.sample) + ": " +
                  CStrSingle(z.value);
    }
    if (zeros.size() > kPlacesNamed)
        places += "; and " + std::to_string(zeros.size() - kPlacesNamed) + " more";
    const bool many = zeros.size() > 1;
    return std::string(
               many ? "Results of 0 have no S/N ratio of their own: for this analysis each was replaced "
                      "by a small value of its own ("
                    : "A result of 0 has no S/N ratio of its own: for this analysis it was replaced by "
                      "a small value (") +
           places + "). The S/N ratio" + (trials.size() > 1 ? "s of " : " of ") + TrialList(trials) +
           " rest" + (trials.size() > 1 ? "" : "s") + " on " + (many ? "those values." : "that value.");
}

std::string UndefinedSNMessage(const std::vector<int16_t>& trials) {
    return "The S/N ratio based on mean and standard deviation cannot be computed for " + TrialList(trials) +
           ": the standard deviation or the average of the results is zero. Select another S/N option.";
}

std::string FlooredSNMessage(const std::vector<int16_t>& trials, int16_t nominalType) {
    if (trials.empty()) return "";
    const bool many = trials.size() > 1;
    const std::string head = std::string(many ? "The S/N ratios of " : "The S/N ratio of ") +
                             TrialList(trials) + (many ? " are set by the floor" : " is set by the floor");
    const std::string their = many ? "their" : "its";
    if (nominalType == 3)
        return head + ": " + their + " variance is zero, taken as 70 dB below the median trial's, or " +
               their + " mean is too small beside it to give a ratio, taken as -70 dB. Check " + their +
               " results.";
    return head + ", 70 dB above the median trial's: " + their + " mean squared deviation" +
           (many ? "s are" : " is") + " zero. Check " + their + " results.";
}

}  // namespace kv
