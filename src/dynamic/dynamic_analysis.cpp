#include "dynamic/dynamic_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include "analysis/analysis_state.h"
#include "analysis/exact_decimals.h"
#include "analysis/level_averages.h"
#include "analysis/quality_characteristic.h"
#include "analysis/trial_values.h"
#include "platform/basic/bounded_number.h"
#include "platform/basic/conversions.h"
#include "platform/basic/exact_number.h"

namespace kv {

namespace {

constexpr double kSignalNotEntered = -999999.0;
constexpr double kMaxSignalMagnitude = std::numeric_limits<float>::max();
// A stored reference is the single-precision copy of one signal value: it matches that value within the
// absolute tolerance the reference list has always allowed, or within single precision for large or tiny
// signal values.
constexpr double kReferenceTolerance = 0.01;
constexpr double kReferenceRelativeTolerance = 1e-6;

const char* EquationName(uint8_t equation) {
    switch (equation) {
        case 1:
            return "zero point proportional";
        case 2:
            return "reference point proportional";
        default:
            return "linear";
    }
}

// The signal level the reference value stands for: the nearest level (the later one of two as near), when
// it matches; 0 when no level does.
int ReferenceLevel(const std::vector<double>& signal, double reference) {
    int best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (size_t h = 0; h < signal.size(); ++h) {
        const double d = std::fabs(reference - signal[h]);
        if (d <= bestDistance) {
            best = static_cast<int>(h) + 1;
            bestDistance = d;
        }
    }
    if (best == 0) return 0;
    const double m = signal[static_cast<size_t>(best - 1)];
    const bool matches =
        bestDistance < kReferenceTolerance || bestDistance <= kReferenceRelativeTolerance * std::fabs(m);
    return matches ? best : 0;
}

double SlopeDivider(const DynamicSetup& s) {
    const double m0 = s.SignalOffset();
    double sum = 0;
    for (double m : s.signal) sum += (m - m0) * (m - m0);
    return s.PerSignalLevel() * sum;
}

DynamicSetupCheck Refuse(std::string message) {
    DynamicSetupCheck c;
    c.message = std::move(message);
    return c;
}

}  // namespace

double DynamicSetup::SignalOffset() const {
    switch (equation) {
        case 2:
            return referenceLevel >= 1 ? signal.at(static_cast<size_t>(referenceLevel - 1)) : 0.0;
        case 3: {
            if (signal.empty()) return 0.0;
            double sum = 0;
            for (double m : signal) sum += m;
            return sum / static_cast<double>(signal.size());
        }
        default:
            return 0.0;
    }
}

const ExactUnits& DynamicSetup::SignalUnits() const {
    if (signalUnitsOf_ != signal || signalUnits_.Size() != signal.size()) {
        signalUnits_ = ExactUnits(signal);
        signalUnitsOf_ = signal;
    }
    return signalUnits_;
}

DynamicSetupCheck CheckDynamicSetup(const ExperimentRecord& r) {
    if (r.NumTrials < 1)
        return Refuse("There are no trials to analyse. Design the experiment and enter its results first.");
    if (r.NumTrials > kMaxTrials)
        return Refuse("The experiment has " + std::to_string(r.NumTrials) + " trials, more than the " +
                      std::to_string(kMaxTrials) + " an experiment can hold.");
    if (r.DCEquationType < 1 || r.DCEquationType > 3)
        return Refuse(
            "No response equation is chosen. Choose zero point proportional, reference point proportional or "
            "linear before the dynamic analysis.");
    if (r.NumSignalLevels < 1 || r.NumNoiseLevels < 1 || r.NumResultsPerCell < 1)
        return Refuse(
            "The numbers of signal levels, noise levels and repetitions per cell must each be at least 1 "
            "before the dynamic analysis.");
    DynamicSetup s;
    s.signalLevels = r.NumSignalLevels;
    s.noiseLevels = r.NumNoiseLevels;
    s.perCell = r.NumResultsPerCell;
    s.equation = r.DCEquationType;
    for (int h = 1; h <= s.signalLevels; ++h) {
        const double m = r.SignalValue.InBounds(h) ? r.SignalValue(h) : kSignalNotEntered;
        if (m == kSignalNotEntered || !std::isfinite(m))
            return Refuse("Signal level " + std::to_string(h) +
                          " has no value. Enter every signal value before the dynamic analysis.");
        // Beyond single precision the squares of the signal deviations overflow the sums of squares.
        if (std::fabs(m) > kMaxSignalMagnitude)
            return Refuse("Signal level " + std::to_string(h) + " has the value " + TrimVar(m) +
                          ", too large for the dynamic analysis. Signal values must lie between -" +
                          TrimVar(kMaxSignalMagnitude) + " and " + TrimVar(kMaxSignalMagnitude) +
                          ". Enter the signal values again.");
        s.signal.push_back(m);
    }
    const int n = DynamicSampleCount(r);
    const std::string counts = std::to_string(s.signalLevels) + " signal levels x " +
                               std::to_string(s.noiseLevels) + " noise levels x " +
                               std::to_string(s.perCell) + " repetitions = " + std::to_string(n);
    if (n > kMaxSamples)
        return Refuse("The dynamic characteristic needs " + counts + " results per trial, more than the " +
                      std::to_string(kMaxSamples) + " a trial can hold. Reduce the levels or repetitions.");
    if (r.NumResultsPerTrial != n)
        return Refuse("Each trial has " + std::to_string(r.NumResultsPerTrial) +
                      " results, but the dynamic characteristic needs " + counts +
                      ". Correct the results or the signal and noise levels before the dynamic analysis.");
    if (s.equation == 2) {
        s.referenceLevel = ReferenceLevel(s.signal, DecimalOfSingle(r.DCReference));
        if (s.referenceLevel == 0)
            return Refuse("The reference signal value " + TrimVarSingle(r.DCReference) +
                          " is not one of the signal values. Choose the reference again with the response "
                          "equation.");
    }
    if (!(SlopeDivider(s) > 0)) {
        switch (s.equation) {
            case 1:
                return Refuse(
                    "Every signal value is 0: a line through the origin has no slope to estimate. Enter the "
                    "signal values again.");
            case 2:
                return Refuse(
                    "Every signal value equals the reference value: the line has no slope to estimate. Enter "
                    "the signal values again.");
            default:
                return Refuse(
                    "Every signal value is the same: the line has no slope to estimate. Enter the signal "
                    "values again.");
        }
    }
    if (s.ErrorDOF() < 1)
        return Refuse("A trial of " + std::to_string(n) +
                      " samples leaves no error degree of freedom for the " + EquationName(s.equation) +
                      " equation: it needs at least " + std::to_string(s.equation == 3 ? 3 : 2) +
                      " samples per trial.");
    DynamicSetupCheck c;
    c.ok = true;
    c.setup = std::move(s);
    return c;
}

double FittedResponse(const DCTrialResult& t, double m) {
    return t.ResponseOffset + t.Beta * (m - t.SignalOffset);
}

namespace {

// The sums of a trial's line, Beta, St, Sb and Se, exactly on the decimals of the samples and the signal
// values, and whether Se is 0 exactly.
struct LineSums {
    BoundedNumber beta, st, sb, se, divider;  // divider: R = r x sum of (M - M0)^2
    bool seZero = false;
};

// The sums taken exactly on the decimals of the samples and the signal values, as whole units y of 1 / Dy
// and M of 1 / Dm. With the centre c = C / a and the offset M0 = m0 / b in those units (a = 1, r or n; b = 1
// or Nls), every deviation a y - C and b M - m0 is whole, so are L' = sum (b M - m0) x block sum of (a y -
// C), K = r x sum (b M - m0)^2 and T = sum (a y - C)^2, and Se = (T K - L'^2) / (a^2 Dy^2 K) is 0 exactly
// when the samples lie on the line. False where a value is not finite or the signal values give no slope.
bool ExactLineSums(const DynamicSetup& setup, const std::vector<double>& samples, const ExactUnits& yu,
                   LineSums& out) {
    for (const double v : samples)
        if (!std::isfinite(v)) return false;
    for (const double v : setup.signal)
        if (!std::isfinite(v)) return false;
    if (yu.Size() != samples.size()) return false;
    const ExactUnits& mu = setup.SignalUnits();
    const int r = setup.PerSignalLevel(), n = setup.Samples();
    BigInt a(1), b(1), c, m0;
    if (setup.equation == 2) {
        a = BigInt(r);
        for (int s = (setup.referenceLevel - 1) * r; s < setup.referenceLevel * r; ++s)
            c += yu.Unit(static_cast<size_t>(s));
        m0 = mu.Unit(static_cast<size_t>(setup.referenceLevel - 1));
    } else if (setup.equation == 3) {
        a = BigInt(n);
        if (yu.Narrow()) {
            Int128 sum = 0;  // at most 120 units within 2^53
            for (int s = 0; s < n; ++s) sum += yu.NarrowUnit(static_cast<size_t>(s));
            c = BigInt::FromInt128(sum);
        } else {
            for (int s = 0; s < n; ++s) c += yu.Unit(static_cast<size_t>(s));
        }
        b = BigInt(setup.signalLevels);
        for (size_t h = 0; h < mu.Size(); ++h) m0 += mu.Unit(h);
    }
    // Samples of 53-bit units (the usual case): with a below 2^8 and C below 2^61, each deviation a y - C
    // stays below 2^62 and a block's sum below 2^69, so they are summed in 128 bits, their squares until the
    // sum would pass.
    const bool narrow = yu.Narrow() && a.FitsInt64() && a.ToInt64() < 256 && c.FitsInt64() &&
                        c.Abs() < BigInt(int64_t{1} << 61);
    __extension__ typedef unsigned __int128 Unsigned128;
    const int64_t narrowA = narrow ? a.ToInt64() : 0, narrowC = narrow ? c.ToInt64() : 0;
    BigInt lSum, squaresOfSignal, total;
    // On narrow signal values each deviation b M - m0 is within 2^62 and L' and the squares are summed in 128
    // bits while they fit, the rest as whole numbers of any size.
    const bool narrowSignal = narrow && mu.Narrow() && b.FitsInt64() && m0.FitsInt64();
    Int128 narrowL = 0, narrowSignalSquares = 0;
    const auto addProduct = [](Int128& into, BigInt& beyond, Int128 x, Int128 y) {
        Int128 product = 0, next = 0;
        if (!__builtin_mul_overflow(x, y, &product) && !__builtin_add_overflow(into, product, &next))
            into = next;
        else
            beyond += BigInt::FromInt128(x) * BigInt::FromInt128(y);
    };
    Unsigned128 squares = 0;
    constexpr Unsigned128 kFlush = static_cast<Unsigned128>(1) << 126;
    for (int h = 0; h < setup.signalLevels; ++h) {
        BigInt block;
        Int128 narrowBlock = 0;
        if (narrow) {
            for (int s = h * r; s < (h + 1) * r; ++s) {
                const int64_t d = narrowA * yu.NarrowUnit(static_cast<size_t>(s)) - narrowC;
                narrowBlock += d;
                squares += static_cast<Unsigned128>(static_cast<Int128>(d) * d);
                if (squares >= kFlush) {
                    total += BigInt::FromInt128(static_cast<Int128>(squares));
                    squares = 0;
                }
            }
            block = BigInt::FromInt128(narrowBlock);
        } else {
            for (int s = h * r; s < (h + 1) * r; ++s) {
                const BigInt d = a * yu.Unit(static_cast<size_t>(s)) - c;
                block += d;
                total += d * d;
            }
        }
        if (narrowSignal) {
            const Int128 dm =
                static_cast<Int128>(b.ToInt64()) * mu.NarrowUnit(static_cast<size_t>(h)) - m0.ToInt64();
            addProduct(narrowL, lSum, dm, narrowBlock);
            addProduct(narrowSignalSquares, squaresOfSignal, dm, dm);
        } else {
            const BigInt dm = b * mu.Unit(static_cast<size_t>(h)) - m0;
            lSum += dm * block;
            squaresOfSignal += dm * dm;
        }
    }
    lSum += BigInt::FromInt128(narrowL);
    squaresOfSignal += BigInt::FromInt128(narrowSignalSquares);
    total += BigInt::FromInt128(static_cast<Int128>(squares));
    const BigInt k = BigInt(r) * squaresOfSignal;
    if (k.IsZero()) return false;
    const BigInt& dy = yu.Denominator();
    const BigInt& dmDen = mu.Denominator();
    const BigInt lSquared = lSum * lSum;
    const BigInt residual = total * k - lSquared;
    const BigInt perY2 = a * a * dy * dy;
    out.seZero = residual.IsZero();
    out.divider = {ExactNumber(k, b * b * dmDen * dmDen), 0};
    out.beta = {ExactNumber(lSum * b * dmDen, a * dy * k), 0};
    out.sb = {ExactNumber(lSquared, perY2 * k), 0};
    out.st = {ExactNumber(total, perY2), 0};
    out.se = {ExactNumber(residual, perY2 * k), 0};
    return true;
}

}  // namespace

bool DCValueFlooredAtTheBottom(int definition) { return definition == kDCSNVe; }

DCTrialResult ComputeDCTrial(const DynamicSetup& setup, const std::vector<double>& samples, int definition,
                             const SNFloors& floors) {
    return ComputeDCTrial(setup, TrialSampleValues{samples, ExactUnits(samples)}, definition, floors);
}

DCTrialResult ComputeDCTrial(const DynamicSetup& setup, const TrialSampleValues& trial, int definition,
                             const SNFloors& floors) {
    const std::vector<double>& samples = trial.values;
    DCTrialResult t;
    const int r = setup.PerSignalLevel();
    const int n = setup.Samples();
    const auto at = [&](int s) { return samples.at(static_cast<size_t>(s)); };  // 0-based

    double sum = 0;
    for (int s = 0; s < n; ++s) sum += at(s);
    t.MeanResponse = sum / n;

    // The line's centre: the response it passes through at M0.
    double centre = 0;
    if (setup.equation == 2) {
        double block = 0;
        for (int s = (setup.referenceLevel - 1) * r; s < setup.referenceLevel * r; ++s) block += at(s);
        centre = block / r;
    } else if (setup.equation == 3) {
        centre = t.MeanResponse;
    }
    t.SignalOffset = setup.SignalOffset();
    t.ResponseOffset = centre;

    // Beta, St, Sb and Se exactly on the decimals, so that samples on an exact line have an Se of exactly 0
    // whatever their size or offset. Samples that are no numbers have none.
    LineSums line;
    if (!ExactLineSums(setup, samples, trial.units, line)) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        t.Beta = t.Sb = t.St = t.Se = t.Ve = t.Sigma = none;
        t.EtaDefined = t.ValueDefined = false;
        return t;
    }
    t.Beta = line.beta.ToDouble();
    t.Sb = line.sb.ToDouble();
    t.St = line.st.ToDouble();
    t.Se = line.se.ToDouble();
    const BoundedNumber ve = Over(line.se, setup.ErrorDOF());
    const BoundedNumber sigma = Sqrt(ve);
    t.Sigma = sigma.ToDouble();
    t.Ve = ve.ToDouble();
    if (t.Ve > 0) {
        t.Eta = (t.Sb - t.Ve) / (line.divider.ToDouble() * t.Ve);
        if (t.Eta < 0) t.Eta = kDCEtaFloor;
    } else {
        t.EtaDefined = false;
    }
    // A divider too small for double leaves Eta beyond it: undefined rather than shown as infinite.
    if (!std::isfinite(t.Eta)) {
        t.Eta = 0;
        t.EtaDefined = false;
    }

    // Only a trial on an exact line meets a floor: a real error variance, however small beside the samples
    // (results near 10000 scattered by .01), gives the trial its own S/N.
    const BoundedNumber ten{ExactNumber(10), 0};
    const BoundedNumber& beta = line.beta;
    const bool exactLine = line.seZero;
    std::optional<BoundedNumber> v;
    bool perfect = false;
    switch (definition) {
        case kDCSNBetaPowerK:
            if (t.Beta > 0 && exactLine)
                perfect = true;
            else if (t.Beta > 0)
                v = ten * Log10(Power(beta, kDCExponentK, kDCExponentKError) / sigma);
            break;
        case kDCSNSb:
            if (t.Sb > 0) v = ten * Log10(line.sb);
            break;
        case kDCSNVe:
            if (exactLine)
                perfect = true;
            else
                v = ten * Log10(ve);
            break;
        case kDCBeta:
            v = beta;
            break;
        case kDCSigma:
            v = sigma;
            break;
        default:
            if (t.Beta != 0 && exactLine)
                perfect = true;
            else if (t.Beta != 0)
                v = ten * Log10(beta * beta / ve);
            break;
    }
    if (perfect) {
        t.ValueFloored = true;
        v = DCValueFlooredAtTheBottom(definition) ? floors.bottom : floors.top;
    }
    // A value beyond single precision could not be kept as the trial's analysis value.
    const double value = v ? v->ToDouble() : 0;
    t.ValueDefined = v && std::fabs(value) <= std::numeric_limits<float>::max();
    if (t.ValueDefined) t.Held = *v;
    t.Value = t.ValueDefined ? value : 0.0;
    return t;
}

namespace {

// Samples 1..n of a trial as the singles the record keeps.
void TrialSingles(const ExperimentRecord& r, int trial, size_t n, std::vector<float>& out) {
    out.resize(n);
    for (int s = 1; s <= static_cast<int>(n); ++s) {
        const float y = r.ResultData(s, trial);
        out[static_cast<size_t>(s - 1)] = y;
    }
}

}  // namespace

TrialSampleValues ReadTrialSamples(const ExperimentRecord& r, const DynamicSetup& setup, int trial) {
    const size_t n = static_cast<size_t>(std::max(setup.Samples(), 0));
    std::vector<float> singles;
    TrialSingles(r, trial, n, singles);
    return ReadTrialSamples(singles);
}

TrialSampleValues ReadTrialSamples(std::span<const float> singles) {
    TrialSampleValues x;
    x.values.resize(singles.size());
    std::vector<ScaledWhole> digits(singles.size());
    // Each sample as the decimal the results grid shows: a slope of exactly .3 is .3, not .2999992. A
    // sample that is no finite number stays none, for the analysis to refuse.
    ReadSingles(singles, x.values, digits);
    for (size_t s = 0; s < singles.size(); ++s)
        if (!std::isfinite(singles[s])) {
            x.values[s] = std::numeric_limits<double>::quiet_NaN();
            digits[s] = {};
        }
    x.units = ExactUnits(digits);
    return x;
}

const TrialSampleValues& TrialSamplesRead::Of(const ExperimentRecord& r, const DynamicSetup& setup,
                                              int trial) {
    const size_t n = static_cast<size_t>(std::max(setup.Samples(), 0));
    TrialSingles(r, trial, n, now_);
    const bool same = read_ && singles_.size() == n &&
                      (n == 0 || std::memcmp(singles_.data(), now_.data(), n * sizeof(float)) == 0);
    if (!same) {
        samples_ = ReadTrialSamples(now_);
        singles_.swap(now_);  // now_ is filled anew on the next call
        read_ = true;
    }
    return samples_;
}

std::vector<double> TrialSamples(const ExperimentRecord& r, const DynamicSetup& setup, int trial) {
    return ReadTrialSamples(r, setup, trial).values;
}

int16_t DCDataTypeOf(int definition) {
    switch (definition) {
        case kDCSNBetaPowerK:
            return kDCTypeSNBetaK;
        case kDCSNSb:
            return kDCTypeSNSb;
        case kDCSNVe:
            return kDCTypeSNVe;
        case kDCBeta:
            return kDCTypeBeta;
        case kDCSigma:
            return kDCTypeSigma;
        default:
            return kDCTypeSN;
    }
}

DynamicHandOn HandDynamicValuesOn(ExperimentRecord& r, AnalysisState& a, const DynamicState& s) {
    DynamicHandOn h;
    const int trials = r.NumTrials;
    if (s.ComputedDefinition == 0 || trials < 1 || static_cast<int>(s.DCAnovaTable.size()) != trials) {
        h.message =
            "There are no dynamic analysis values to hand on. Correct the set-up and compute them first.";
        return h;
    }
    std::vector<int> undefined;
    for (int t = 1; t <= trials; ++t)
        if (!s.DCAnovaTable[static_cast<size_t>(t - 1)].ValueDefined) undefined.push_back(t);
    if (!undefined.empty()) {
        h.message = UndefinedTrialsText(undefined);
        return h;
    }
    BeginTrialValues(r, a);
    for (int t = 1; t <= trials; ++t) {
        // The record keeps a single for the file and the grid; the analysis reads the value itself.
        const DCTrialResult& x = s.DCAnovaTable[static_cast<size_t>(t - 1)];
        const float v = SaturatedSingle(x.Value);
        r.TrialValue(t) = v;
        r.ResultData(0, t) = v;
        a.TrialValueHeld(t) = x.Held;
    }
    r.DataType = 3;
    r.DCDataType = DCDataTypeOf(s.ComputedDefinition);
    r.QCType = ReportedQCType(AnalysedQuantityOf(r.DataType, r.DCDataType), r.QCType);
    r.StandardAnalysis = 0;
    r.StdDevAnalysis = 0;
    // Their mean as the optimum takes its grand average from them, one value a trial.
    SetTrialValueMean(r, a, trials);
    r.AnalysisReady = -1;
    KeepValuesSource(r, a);
    h.ok = true;
    return h;
}

std::string UndefinedTrialsText(const std::vector<int>& trials) {
    if (trials.empty()) return {};
    std::string list;
    for (size_t i = 0; i < trials.size(); ++i) {
        if (i > 0) list += ", ";
        list += std::to_string(trials[i]);
    }
    return std::string(trials.size() == 1 ? "Trial " : "Trials ") + list +
           ": the chosen value cannot be formed (a slope or variation of 0, or a negative slope raised to "
           "the power k). Choose another S/N, Beta or Sigma, or check the results of " +
           (trials.size() == 1 ? "this trial." : "these trials.");
}

std::string FlooredDCMessage(const FlooredDC& f) {
    if (f.Empty()) return {};
    const bool many = f.trials.size() > 1;
    const bool bottom = DCValueFlooredAtTheBottom(f.definition);
    return "The samples of " + TrialList(f.trials) +
           (many ? " lie, trial by trial, exactly on their response lines: their error variances are"
                 : " lie exactly on its response line: its error variance is") +
           " 0, and " + (many ? "their S/N ratios" : "its S/N ratio") +
           (bottom ? " (10 log Ve) would be minus infinity." : " would be infinite.") +
           FloorTakenText(f.floors, bottom ? FloorTaken::Bottom : FloorTaken::Top, many, true);
}

DynamicAnalysis SetUpDCAnova(ExperimentRecord& r, DynamicState& s, int definition) {
    DynamicAnalysis a;
    const DynamicSetupCheck check = CheckDynamicSetup(r);
    if (!check.ok) {
        a.message = check.message;
        return a;
    }
    if (definition < kDCSNBetaPowerK || definition > kDCSNBetaOverSigma) definition = kDCSNBetaOverSigma;
    std::vector<DCTrialResult> table;
    std::vector<const TrialSampleValues*> samples;
    table.reserve(static_cast<size_t>(r.NumTrials));
    s.SamplesRead.resize(static_cast<size_t>(std::max<int>(r.NumTrials, 0)));
    for (int t = 1; t <= r.NumTrials; ++t) {
        samples.push_back(&s.SamplesRead[static_cast<size_t>(t - 1)].Of(r, check.setup, t));
        const std::vector<double>& y = samples.back()->values;
        for (size_t k = 0; k < y.size(); ++k) {
            if (!std::isfinite(y[k])) {
                a.message = "Trial " + std::to_string(t) + ", sample " + std::to_string(k + 1) +
                            " holds no finite number. Correct the results before the dynamic analysis.";
                return a;
            }
        }
        table.push_back(ComputeDCTrial(check.setup, *samples.back(), definition));
    }
    // The perfect trials take the floors measured from the trials whose value is their own.
    std::vector<std::optional<BoundedNumber>> own;
    for (const DCTrialResult& t : table)
        own.push_back(t.ValueDefined && !t.ValueFloored ? std::optional<BoundedNumber>(t.Held)
                                                        : std::nullopt);
    a.floored.definition = definition;
    a.floored.floors = FloorsOf(own);
    for (int t = 1; t <= r.NumTrials; ++t) {
        DCTrialResult& x = table[static_cast<size_t>(t - 1)];
        if (x.ValueFloored) {
            x = ComputeDCTrial(check.setup, *samples[static_cast<size_t>(t - 1)], definition,
                               a.floored.floors);
            a.floored.trials.push_back(static_cast<int16_t>(t));
        }
        if (!x.ValueDefined) a.undefinedTrials.push_back(t);
    }
    for (int t = 1; t <= r.NumTrials; ++t)
        r.ResultData(0, t) = static_cast<float>(table[static_cast<size_t>(t - 1)].Value);
    r.DCDataType = DCDataTypeOf(definition);
    const DCTrialResult& first = table.front();
    s.DCSignalOffset = first.SignalOffset;
    s.DCResponseOffset = check.setup.equation == 2 ? first.ResponseOffset : first.MeanResponse;
    s.DCBetaTrial1 = first.Beta;
    s.DCAnovaTable = std::move(table);
    s.ComputedDefinition = static_cast<int16_t>(definition);
    a.ok = true;
    a.message = UndefinedTrialsText(a.undefinedTrials);
    return a;
}

}  // namespace kv
