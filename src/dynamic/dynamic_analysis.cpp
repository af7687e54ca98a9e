#include "dynamic/dynamic_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "analysis/analysis_state.h"
#include "analysis/level_averages.h"
#include "analysis/quality_characteristic.h"
#include "analysis/trial_values.h"
#include "platform/basic/conversions.h"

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

double Log10(double x) { return std::log10(x); }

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

DCTrialResult ComputeDCTrial(const DynamicSetup& setup, const std::vector<double>& samples, int definition) {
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
    const double m0 = setup.SignalOffset();
    t.SignalOffset = m0;
    t.ResponseOffset = centre;

    // Block sums about the centre; subtracting it for the linear line too keeps L free of cancellation when
    // the results sit far from 0.
    double l = 0, rDivider = 0;
    for (int h = 0; h < setup.signalLevels; ++h) {
        double y = 0;
        for (int s = h * r; s < (h + 1) * r; ++s) y += at(s) - centre;
        const double dm = setup.signal.at(static_cast<size_t>(h)) - m0;
        l += dm * y;
        rDivider += dm * dm;
    }
    rDivider *= r;
    t.Beta = l / rDivider;
    t.Sb = l * l / rDivider;

    double size = 0;  // the largest sample: the residuals carry its rounding
    for (int h = 0; h < setup.signalLevels; ++h) {
        const double dm = setup.signal.at(static_cast<size_t>(h)) - m0;
        for (int s = h * r; s < (h + 1) * r; ++s) {
            const double d = at(s) - centre;
            const double e = d - t.Beta * dm;
            t.St += d * d;
            t.Se += e * e;
            size = std::max(size, std::fabs(at(s)));
        }
    }
    // Samples on an exact line leave residuals of the rounding of the samples, their centre and the fitted
    // line (a few units in the last place of n times the largest sample), not an error: Se is 0.
    const double residualNoise = DataNoise(2.0 * n * size);
    if (t.Se <= n * residualNoise * residualNoise) t.Se = 0;
    const int fe = setup.ErrorDOF();
    const double ve = t.Se / fe;
    t.Sigma = std::sqrt(ve);
    // Only a trial without error takes the floor: a real error variance, however small beside the samples
    // (results near 10000 scattered by .01), is the trial's own.
    t.Ve = t.Se > 0 ? ve : kDCVeFloorShare * t.St / n;
    if (t.Ve > 0) {
        t.Eta = (t.Sb - t.Ve) / (rDivider * t.Ve);
        if (t.Eta < 0) t.Eta = kDCEtaFloor;
    } else {
        t.EtaDefined = false;
    }
    // A divider too small for double leaves Eta beyond it: undefined rather than shown as infinite.
    if (!std::isfinite(t.Eta)) {
        t.Eta = 0;
        t.EtaDefined = false;
    }

    // The S/N ratios take sigma from the floored Ve, so a trial on an exact line is not a division by 0.
    double v = std::numeric_limits<double>::quiet_NaN();
    switch (definition) {
        case kDCSNBetaPowerK:
            if (t.Beta > 0 && t.Ve > 0) v = 10.0 * Log10(std::pow(t.Beta, kDCExponentK) / std::sqrt(t.Ve));
            break;
        case kDCSNSb:
            if (t.Sb > 0) v = 10.0 * Log10(t.Sb);
            break;
        case kDCSNVe:
            if (t.Ve > 0) v = 10.0 * Log10(t.Ve);
            break;
        case kDCBeta:
            v = t.Beta;
            break;
        case kDCSigma:
            v = t.Sigma;
            break;
        default:
            if (t.Beta != 0 && t.Ve > 0) v = 10.0 * Log10(t.Beta * t.Beta / t.Ve);
            break;
    }
    // A value beyond single precision could not be kept as the trial's analysis value.
    t.ValueDefined = std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
    t.Value = t.ValueDefined ? v : 0.0;
    return t;
}

std::vector<double> TrialSamples(const ExperimentRecord& r, const DynamicSetup& setup, int trial) {
    std::vector<double> y(static_cast<size_t>(setup.Samples()));
    // Each sample as the decimal the results grid shows: a slope of exactly .3 is .3, not .2999992. A
    // sample that is no finite number stays none, for the analysis to refuse.
    for (int s = 1; s <= setup.Samples(); ++s) {
        const float v = r.ResultData(s, trial);
        y[static_cast<size_t>(s - 1)] =
            std::isfinite(v) ? DecimalOfSingle(v) : std::numeric_limits<double>::quiet_NaN();
    }
    return y;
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
        const double value = s.DCAnovaTable[static_cast<size_t>(t - 1)].Value;
        const float v = SaturatedSingle(value);
        r.TrialValue(t) = v;
        r.ResultData(0, t) = v;
        a.TrialValueExact(t) = value;
    }
    r.DataType = 3;
    r.DCDataType = DCDataTypeOf(s.ComputedDefinition);
    r.QCType = ReportedQCType(AnalysedQuantityOf(r.DataType, r.DCDataType), r.QCType);
    r.StandardAnalysis = 0;
    r.StdDevAnalysis = 0;
    // Their mean as the optimum takes its grand average from them, one value a trial.
    a.TrialValueMeanExact = ReadAnalysedTrials(r, a, trials).blocks.Mean();
    a.TrialValueMean = SaturatedSingle(a.TrialValueMeanExact);
    r.AnalysisReady = -1;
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

DynamicAnalysis SetUpDCAnova(ExperimentRecord& r, DynamicState& s, int definition) {
    DynamicAnalysis a;
    const DynamicSetupCheck check = CheckDynamicSetup(r);
    if (!check.ok) {
        a.message = check.message;
        return a;
    }
    if (definition < kDCSNBetaPowerK || definition > kDCSNBetaOverSigma) definition = kDCSNBetaOverSigma;
    std::vector<DCTrialResult> table;
    table.reserve(static_cast<size_t>(r.NumTrials));
    for (int t = 1; t <= r.NumTrials; ++t) {
        const std::vector<double> y = TrialSamples(r, check.setup, t);
        for (size_t k = 0; k < y.size(); ++k) {
            if (!std::isfinite(y[k])) {
                a.message = "Trial " + std::to_string(t) + ", sample " + std::to_string(k + 1) +
                            " holds no finite number. Correct the results before the dynamic analysis.";
                return a;
            }
        }
        table.push_back(ComputeDCTrial(check.setup, y, definition));
        if (!table.back().ValueDefined) a.undefinedTrials.push_back(t);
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
