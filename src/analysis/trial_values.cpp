#include "analysis/trial_values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "analysis/exact_decimals.h"
#include "analysis/level_averages.h"
#include "analysis/quality_characteristic.h"
#include "analysis/shown_values.h"
#include "core/sn_ratio.h"
#include "platform/basic/conversions.h"

namespace kv {

namespace {

// A trial's results already in units where the analysis read them (the trial's first value at `first`), so
// that each result's decimal is read once an analysis.
struct TrialUnits {
    const ExactUnits* units = nullptr;
    size_t first = 0;
};

// The trial's results in units: those the analysis read, or, without them, the trial's own.
class UnitsInHand {
  public:
    UnitsInHand(std::span<const double> y, const TrialUnits& given)
        : own_(given.units != nullptr ? ExactUnits() : ExactUnits(std::vector<double>(y.begin(), y.end()))),
          units_(given.units != nullptr ? *given.units : own_),
          first_(given.units != nullptr ? given.first : 0),
          end_(first_ + y.size()) {}
    UnitsInHand(const UnitsInHand&) = delete;
    UnitsInHand& operator=(const UnitsInHand&) = delete;
    const ExactUnits& Units() const { return units_; }
    // The trial's results are units [First(), End()).
    size_t First() const { return first_; }
    size_t End() const { return end_; }

  private:
    ExactUnits own_;
    const ExactUnits& units_;
    size_t first_, end_;
};

DecimalMoments MomentsOf(std::span<const double> y, const TrialUnits& u, bool deviations = true) {
    return u.units != nullptr ? MomentsOfUnits(*u.units, u.first, y.size(), deviations)
                              : MomentsOfDecimals(y, deviations);
}

// The mean square of a trial's results about a centre (0, or the target), exactly on their decimals.
ExactNumber MeanSquareOf(std::span<const double> y, double centre, const TrialUnits& u) {
    return u.units != nullptr && centre == 0 ? MeanSquareOfUnitsExact(*u.units, u.first, y.size(), BigInt())
                                             : MeanSquareAboutExact(y, centre);
}

// The mean of 1 / y^2 over the results, none of them 0: in units u of 1 / D each term is D^2 / u^2, taken
// down to a binary place at which the largest keeps some 130 bits, so that the mean lies within one unit of
// that place of its exact value (exactly on it where no division leaves a rest).
BoundedNumber MeanInverseSquare(std::span<const double> y, const TrialUnits& given) {
    const UnitsInHand in(y, given);
    const ExactUnits& units = in.Units();
    int fewest = 0;
    for (size_t i = in.First(); i < in.End(); ++i) {
        const int bits = units.Unit(i).BitLength();
        fewest = i == in.First() ? bits : std::min(fewest, bits);
    }
    const BigInt d2 = units.Denominator() * units.Denominator();
    const int k = 130 - d2.BitLength() + 2 * fewest;
    const BigInt numerator = k >= 0 ? d2.Shifted(k) : d2;
    BigInt sum;
    bool exact = true;
    for (size_t i = in.First(); i < in.End(); ++i) {
        const BigInt u = units.Unit(i);
        BigInt rest;
        sum += BigInt::Divide(numerator, k >= 0 ? u * u : (u * u).Shifted(-k), rest);
        exact = exact && rest.IsZero();
    }
    const BigInt n(static_cast<int64_t>(y.size()));
    const ExactNumber mean = k >= 0 ? ExactNumber(sum, n.Shifted(k)) : ExactNumber(sum.Shifted(-k), n);
    return {mean, exact ? 0.0 : std::max(std::ldexp(1.0, -k), std::numeric_limits<double>::denorm_min())};
}

// NB2 = (SSm - Ve) / (n Ve) of nominal III. On the sums S of the results and P of their squares it is
// (S^2 - P) / (n P - S^2): taken on the decimals' units it is one quotient of exact whole numbers, so that a
// variance of 0 (n P = S^2) and a ratio of 0 or below (S^2 <= P) are decided exactly.
struct NB2Figure {
    ExactNumber nb2;
    bool noVariance = false;
    bool noRatio = false;
};
NB2Figure NominalIIIRatio(std::span<const double> y, const TrialUnits& given) {
    NB2Figure f;
    // The ratio is the same in any units.
    const UnitsInHand in(y, given);
    BigInt sum, squares;
    for (size_t i = in.First(); i < in.End(); ++i) {
        const BigInt u = in.Units().Unit(i);
        sum += u;
        squares += u * u;
    }
    const BigInt numerator = sum * sum - squares;
    const BigInt denominator = BigInt(static_cast<int64_t>(y.size())) * squares - sum * sum;
    f.noVariance = denominator.IsZero();
    f.noRatio = f.noVariance ? sum.IsZero() : numerator.Sign() <= 0;
    if (!f.noVariance && !f.noRatio) f.nb2 = ExactNumber(numerator, denominator);
    return f;
}

void SetSN(TrialSN& out, const BoundedNumber& sn) {
    out.value = sn;
    out.sn = sn.ToDouble();
}

// A trial without an S/N of its own takes the floor of its kind: its S/N, the MSD that S/N stands for and
// the MSD sum, set here alone once the floors are known.
void TakeFloor(TrialSN& t, const SNFloors& floors, int16_t nominalType, size_t n) {
    SetSN(t, t.kind == SNKind::Perfect   ? floors.top
             : t.kind == SNKind::NoRatio ? floors.noRatio
                                         : floors.bottom);
    t.msd = nominalType == 3 ? MSDOfSNRatio(-t.sn) : MSDOfSNRatio(t.sn);
    // Nominal II and III sum the squared deviations about the mean, which are the trial's own.
    t.sumAccumulator =
        nominalType == 2 || nominalType == 3 ? t.squaredDeviations : t.msd * static_cast<double>(n);
}

}  // namespace

void SetTrialValueMean(const ExperimentRecord& r, AnalysisState& a, int trials) {
    a.TrialValueMeanBounded = ReadAnalysedTrials(r, a, trials).blocks.MeanExact();
    a.TrialValueMeanExact = a.TrialValueMeanBounded.held.ToDouble();
    a.TrialValueMean = SaturatedSingle(a.TrialValueMeanExact);
}

namespace {

// A trial's own S/N; a trial without one is only marked by its kind, for TakeFloor.
TrialSN TrialSNOf(std::span<const double> y, const TrialUnits& u, uint8_t qc, int16_t nominalType,
                  double target);

// Every trial's S/N, and the floors measured from those whose S/N is their own. `units`, where given, are
// the decimals' units.
std::vector<TrialSN> ExperimentSN(const std::vector<double>& decimals, int nt, int nr, uint8_t qc,
                                  int16_t variant, double target, SNFloors& floors,
                                  const ExactUnits* units = nullptr) {
    std::vector<TrialSN> sn;
    for (int t = 1; t <= nt; ++t) {
        const size_t first = static_cast<size_t>(t - 1) * nr;
        sn.push_back(TrialSNOf(std::span<const double>(&decimals[first], static_cast<size_t>(nr)),
                               {units, first}, qc, variant, target));
    }
    std::vector<std::optional<BoundedNumber>> own;
    for (const TrialSN& t : sn)
        own.push_back(t.kind == SNKind::Own && t.defined ? std::optional<BoundedNumber>(t.value)
                                                         : std::nullopt);
    floors = FloorsOf(own);
    for (TrialSN& t : sn)
        if (t.Floored()) TakeFloor(t, floors, variant, static_cast<size_t>(nr));
    return sn;
}

}  // namespace

double TrialMean(std::span<const double> y) { return MomentsOfDecimals(y, false).mean; }

double TrialStdDev(std::span<const double> y) { return TrialStdDevBounded(y).ToDouble(); }

BoundedNumber TrialMeanBounded(std::span<const double> y) {
    return {MomentsOfDecimals(y, false).meanExact, 0};
}

BoundedNumber TrialStdDevBounded(std::span<const double> y) {
    return Sqrt(BoundedNumber{MomentsOfDecimals(y).VarianceExact(), 0});
}

TrialSN ComputeTrialSN(std::span<const double> y, uint8_t qc, int16_t nominalType, double target,
                       const SNFloors& floors) {
    TrialSN t = TrialSNOf(y, {}, qc, nominalType, target);
    if (t.Floored()) TakeFloor(t, floors, nominalType, y.size());
    return t;
}

namespace {

TrialSN TrialSNOf(std::span<const double> y, const TrialUnits& u, uint8_t qc, int16_t nominalType,
                  double target) {
    TrialSN out;
    const double n = static_cast<double>(y.size());
    // A result that is no number has no decimal to take the sums on.
    if (y.empty() || !std::all_of(y.begin(), y.end(), [](double v) { return std::isfinite(v); }) ||
        !std::isfinite(target)) {
        out.defined = false;
        return out;
    }
    // Every sum is taken on the decimals exactly, so that equal results deviate by exactly 0 and only an
    // MSD that is 0 meets a floor; any other gives its own S/N, however far from the other trials'. The
    // logarithm is taken far beyond a double (exactly where the ratio is a power of ten).
    // The moments serve the nominal variants II to IV alone.
    const DecimalMoments moments = nominalType >= 2 ? MomentsOf(y, u) : DecimalMoments();
    out.squaredDeviations = moments.squaredDeviations;

    if (nominalType == 4) {
        // Mean against standard deviation about the mean; no floor, so a trial whose results are all equal
        // or whose mean is 0 has no value. (mean / s)^2 is the exact ratio of the mean squared to the
        // variance.
        out.sumAccumulator = out.squaredDeviations;
        const ExactNumber variance = moments.VarianceExact();
        if (variance.IsZero() || moments.meanExact.IsZero()) {
            out.defined = false;
            return out;
        }
        SetSN(out, BoundedNumber{ExactNumber(10), 0} *
                       Log10(BoundedNumber{moments.meanExact * moments.meanExact / variance, 0}));
        return out;
    }

    BoundedNumber msd;
    bool perfect = false, noRatio = false, zeroResult = false;
    if (nominalType == 3) {
        const NB2Figure f = NominalIIIRatio(y, u);
        perfect = f.noVariance && !f.noRatio;
        noRatio = f.noRatio;
        msd = {f.nb2, 0};
    } else if (nominalType == 2) {
        msd = {moments.VarianceExact(), 0};  // Ve', not floored
        perfect = msd.held.IsZero();
    } else if (qc == kQCBigger) {
        // 1 / 0 squared is infinite: the trial is worse than every trial without a 0, whatever its other
        // results, and it ranks below them by the floor.
        zeroResult = std::any_of(y.begin(), y.end(), [](double v) { return v == 0; });
        if (!zeroResult) msd = MeanInverseSquare(y, u);
    } else {
        msd = {MeanSquareOf(y, qc == kQCSmaller ? 0.0 : target, u), 0};
        perfect = msd.held.IsZero();
    }
    if (perfect || noRatio || zeroResult) {
        out.kind = perfect ? SNKind::Perfect : noRatio ? SNKind::NoRatio : SNKind::ZeroResult;
        return out;
    }
    out.sumAccumulator = nominalType == 2 || nominalType == 3 ? out.squaredDeviations : msd.ToDouble() * n;
    out.msd = msd.ToDouble();
    SetSN(out, nominalType == 3 ? -SNRatioOfMSD(msd) : SNRatioOfMSD(msd));
    return out;
}

}  // namespace

namespace {

// The kind of analysis the record names and the size of its results.
AnalysisState::ValuesKind KindOf(const ExperimentRecord& r) {
    return {r.DataType,
            r.StandardAnalysis,
            r.StdDevAnalysis,
            r.DCDataType,
            std::clamp<int>(r.NumTrials, 0, kMaxTrials),
            std::clamp<int>(r.NumResultsPerTrial, 0, kMaxSamples)};
}

}  // namespace

void KeepValuesSource(const ExperimentRecord& r, AnalysisState& a) {
    a.ValuesComputedAs = KindOf(r);
    a.ValuesComputedFrom = r.ResultData;
}

bool ValuesStandForResults(const ExperimentRecord& r, const AnalysisState& a) {
    // Equal kinds name the same number of trials and results: the copy was taken of that many (a kind never
    // kept names none).
    const AnalysisState::ValuesKind now = KindOf(r);
    if (!(a.ValuesComputedAs == now)) return false;
    for (int t = 1; t <= now.trials; ++t)
        for (int k = 1; k <= now.samples; ++k)
            if (DecimalOfSingle(a.ValuesComputedFrom(k, t)) != DecimalOfSingle(r.ResultData(k, t)))
                return false;
    return true;
}

void BeginTrialValues(ExperimentRecord& r, AnalysisState& a) {
    const int nt = r.NumTrials, nr = r.NumResultsPerTrial;
    std::vector<double> results;
    results.reserve(static_cast<size_t>(std::max(nt, 0)) * static_cast<size_t>(std::max(nr, 0)));
    for (int t = 1; t <= nt; ++t)
        for (int s = 1; s <= nr; ++s) results.push_back(DecimalOfSingle(r.ResultData(s, t)));
    // Both on the one road of these figures, which every screen and page shows them from; the singles the
    // record's readers take are their cuts.
    const ResultsFigures all = ResultsFiguresOf(results);
    a.ResultGrandMeanHeld = all.mean;
    a.ResultStdDevHeld = all.deviation;
    a.ResultGrandMean = SaturatedSingle(CutBoundedKeepingDigits(all.mean).value);
    a.ResultStdDev = SaturatedSingle(CutBoundedKeepingDigits(all.deviation).value);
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

    // The analysis's copy of the results, prepared before anything shared is written. A result of 0 is kept
    // as typed: it is data wherever its square enters an MSD or a variance, and a bigger-is-better trial that
    // holds one ranks below the others by the floor (ExperimentSN).
    std::vector<float> data(static_cast<size_t>(nt) * nr);
    auto cell = [&](int s, int t) -> float& { return data[static_cast<size_t>(t - 1) * nr + (s - 1)]; };
    for (int t = 1; t <= nt; ++t)
        for (int s = 1; s <= nr; ++s) {
            const float y = r.ResultData(s, t);
            cell(s, t) = y;
        }
    // A standard nominal analysis takes each result less the target as the box keeps it: 23.8 less 20 is
    // 3.8, and 1.0019 less 3000 is -2998.9981, exactly on their decimals (a single's difference would be
    // -2998.998 and move every figure taken from it).
    const float shift = (standard && qc == kQCNominal) ? target : 0.0f;
    // Every figure is computed on the decimals the copy shows less the target, read once.
    const std::vector<double>& decimals = a.AnalysisDecimals.Of(data, shift);
    const ExactUnits& units = a.AnalysisDecimals.Units();
    const double targetDecimal = DecimalOfSingle(target);

    std::vector<BoundedNumber> values(static_cast<size_t>(nt) + 1);
    std::vector<float> runSums(static_cast<size_t>(nt) + 1);
    const int16_t variant = (!standard && qc == kQCNominal) ? a.NominalSNType : 0;
    std::vector<TrialSN> sn;
    if (standard) {
        for (int t = 1; t <= nt; ++t) {
            const std::span<const double> y(&decimals[static_cast<size_t>(t - 1) * nr],
                                            static_cast<size_t>(nr));
            const DecimalMoments m =
                MomentsOf(y, {&units, static_cast<size_t>(t - 1) * nr}, r.StdDevAnalysis == 1);
            // The standard deviation of results near the edge of the single range can lie beyond it.
            runSums[t] = SaturatedSingle(m.mean * nr);
            values[t] = r.StdDevAnalysis == 1 ? Sqrt(BoundedNumber{m.VarianceExact(), 0})
                                              : BoundedNumber{m.meanExact, 0};
        }
    } else {
        // The floors are measured from the experiment's own trials.
        outcome.floored.floors = SNFloors();
        sn = ExperimentSN(decimals, nt, nr, qc, variant, targetDecimal, outcome.floored.floors, &units);
        for (int t = 1; t <= nt; ++t) {
            const TrialSN& x = sn[static_cast<size_t>(t - 1)];
            if (!x.defined) outcome.undefinedTrials.push_back(static_cast<int16_t>(t));
            if (x.Floored()) outcome.flooredTrials.push_back(static_cast<int16_t>(t));
            if (x.kind == SNKind::Perfect) outcome.floored.perfect.push_back(static_cast<int16_t>(t));
            if (x.kind == SNKind::NoRatio) outcome.floored.noRatio.push_back(static_cast<int16_t>(t));
            if (x.kind == SNKind::ZeroResult) outcome.floored.zeroResult.push_back(static_cast<int16_t>(t));
            values[t] = x.value;
        }
        outcome.floored.qc = qc;
        outcome.floored.variant = variant;
        // Trials of a 0 rank below the others: with no other trial there is nothing to rank them below.
        outcome.noTrialWithoutZero = !outcome.floored.zeroResult.empty() &&
                                     outcome.floored.zeroResult.size() == static_cast<size_t>(nt);
    }
    if (!outcome.undefinedTrials.empty() || outcome.noTrialWithoutZero) {
        outcome.flooredTrials.clear();
        outcome.floored = FlooredSN();
        return outcome;
    }

    // Commit.
    a.SelectedQC = qc;
    if (qc == kQCNominal) {
        r.TargetValue = target;
        if (standard) a.StdAnalysisTarget = target;
    }
    a.AnalysisSamples = static_cast<int16_t>(nr);
    a.AnalysisTrials = static_cast<int16_t>(nt);
    a.AnalysisTarget = shift;
    // The record keeps each per-trial value as a single, for the file and the grid; the analysis reads the
    // value itself (TrialAnalysisValues).
    for (int t = 1; t <= nt; ++t) {
        for (int s = 1; s <= nr; ++s) {
            a.AnalysisResults(s, t) = cell(s, t);
            // Whoever copies the backup into the results after a standard nominal analysis copies the
            // entered results onto themselves.
            if (standard && qc == kQCNominal) r.ResultBackup(s, t) = r.ResultData(s, t);
        }
        if (standard) a.OuterRunSum(t) = runSums[t];
        const float value = SaturatedSingle(values[t].ToDouble());
        r.TrialValue(t) = value;
        r.ResultData(0, t) = value;
        a.TrialValueHeld(t) = values[t];
    }
    SetTrialValueMean(r, a, nt);
    if (!standard) {
        const TrialSN& last = sn.back();
        a.MSDValue = SaturatedSingle(last.msd);
        a.SNValue = static_cast<float>(last.sn);
        a.SumAccumulator = last.sumAccumulator;
    }
    // Static S/N ratios now stand where a dynamic analysis's values were: the labels follow them.
    if (!standard) r.DataType = StaticDataType(r.DataType);
    r.AnalysisReady = -1;
    r.EditMode = "EDIT";
    KeepValuesSource(r, a);
    outcome.ok = true;
    return outcome;
}

std::string NoTrialWithoutZeroMessage() {
    return "Every trial holds a result of 0. Bigger is better takes 1/Y^2 of each result, which a 0 makes "
           "infinite: a trial with a 0 ranks below every trial without one, and no trial is left without a 0 "
           "to rank it against. Correct the results, or select another QC for this analysis.";
}

std::string UndefinedSNMessage(const std::vector<int16_t>& trials) {
    return "The S/N ratio based on mean and standard deviation cannot be computed for " + TrialList(trials) +
           ": the standard deviation or the average of the results is zero. Select another S/N option.";
}

std::string FlooredSNMessage(const FlooredSN& f) {
    std::string text;
    if (!f.perfect.empty()) {
        const bool many = f.perfect.size() > 1;
        const bool variance = f.variant == 2 || f.variant == 3;
        const char* what = variance ? "equal" : f.qc == kQCSmaller ? "0" : "on the target";
        text = "The results of " + TrialList(f.perfect) +
               (many ? " are, trial by trial, all " : " are all ") + what + ": " +
               (many ? "their " : "its ") + (variance ? "variance" : "mean squared deviation") +
               (many ? "s are" : " is") + " 0, and " + (many ? "their S/N ratios" : "its S/N ratio") +
               " would be infinite." + FloorTakenText(f.floors, FloorTaken::Top, many, true);
    }
    if (!f.noRatio.empty()) {
        const bool many = f.noRatio.size() > 1;
        if (!text.empty()) text += " ";
        text += "The results of " + TrialList(f.noRatio) + " give no ratio of mean to variance (" +
                (many ? "in each, the mean is too small beside the variance, or the results are all 0), so "
                        "their S/N ratios have no value."
                      : "their mean is too small beside their variance, or they are all 0), so its S/N ratio "
                        "has no value.") +
                FloorTakenText(f.floors, FloorTaken::NoRatio, many, false);
    }
    if (!f.zeroResult.empty()) {
        const bool many = f.zeroResult.size() > 1;
        if (!text.empty()) text += " ";
        text += "The results of " + TrialList(f.zeroResult) + (many ? " each hold" : " hold") +
                " a 0: 1/Y^2 of a 0 is infinite, so " +
                (many ? "their mean squared deviations are infinite and their S/N ratios would be"
                      : "its mean squared deviation is infinite and its S/N ratio would be") +
                " minus infinity." + FloorTakenText(f.floors, FloorTaken::Bottom, many, false);
    }
    return text;
}

}  // namespace kv
