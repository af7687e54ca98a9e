// The dynamic analysis of a trial: the worked cases, the published formulas of dynamic S/N computed here
// separately on data with noise, the same data in other units or shifted, the trials whose value cannot be
// formed and the set-ups that cannot be analysed.
#include "dynamic/dynamic_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "analysis/analysis_fixture.h"
#include "analysis/optimum.h"
#include "dynamic/dynamic_anova_report.h"
#include "dynamic/response_plot.h"
#include "dynamic_fixture.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

using testing::DynamicRecord;
using testing::SetTrials;

void ExpectRel(double expected, double actual, double rel, const std::string& what) {
    EXPECT_NEAR(actual, expected, rel * std::max(1.0, std::fabs(expected))) << what;
}

// Signal 1, 2, 3, one noise level, two repetitions; the samples of an exact line through the origin.
const std::vector<double> kSignal123 = {1, 2, 3};
const std::vector<double> kExactLine = {2, 2, 4, 4, 6, 6};

TEST(DynamicAnalysis, WorkedCasesOfTheThreeEquations) {
    struct Case {
        uint8_t equation;
        double beta, sb, st, signalOffset, responseOffset;
    } cases[] = {{1, 2, 112, 112, 0, 4}, {2, 2, 16, 16, 2, 4}, {3, 2, 16, 16, 2, 4}};
    for (const Case& c : cases) {
        auto r = DynamicRecord(kSignal123, 1, 2, c.equation, 2.0f);
        SetTrials(*r, {kExactLine});
        DynamicState s;
        const DynamicAnalysis a = SetUpDCAnova(*r, s, kDCSNBetaOverSigma);
        ASSERT_TRUE(a.ok) << a.message;
        const DCTrialResult& t = s.DCAnovaTable.at(0);
        const std::string eq = "equation " + std::to_string(c.equation);
        EXPECT_DOUBLE_EQ(t.Beta, c.beta) << eq;
        EXPECT_DOUBLE_EQ(t.Sb, c.sb) << eq;
        EXPECT_DOUBLE_EQ(t.St, c.st) << eq;
        EXPECT_EQ(t.Se, 0) << eq;
        EXPECT_EQ(t.Sigma, 0) << eq;
        EXPECT_DOUBLE_EQ(s.DCSignalOffset, c.signalOffset) << eq;
        EXPECT_DOUBLE_EQ(s.DCResponseOffset, c.responseOffset) << eq;
        EXPECT_DOUBLE_EQ(s.DCBetaTrial1, 2) << eq;
        EXPECT_DOUBLE_EQ(FittedResponse(t, 3), 6) << eq;
    }
}

// Hand-worked values of the first equation on 2.1, 1.9, 4.2, 3.8, 6.3, 5.7.
TEST(DynamicAnalysis, HandWorkedValuesWithNoise) {
    auto r = DynamicRecord(kSignal123, 1, 2, 1);
    SetTrials(*r, {{2.1, 1.9, 4.2, 3.8, 6.3, 5.7}});
    const struct {
        int definition;
        double value;
    } cases[] = {{1, 7.089903}, {2, 20.49218}, {3, -12.51812}, {4, 2}, {5, 0.2366432}, {6, 18.53872}};
    for (const auto& c : cases) {
        DynamicState s;
        ASSERT_TRUE(SetUpDCAnova(*r, s, c.definition).ok);
        ExpectRel(c.value, s.DCAnovaTable.at(0).Value, 1e-6, "definition " + std::to_string(c.definition));
        ExpectRel(71.39286, s.DCAnovaTable.at(0).Eta, 1e-6, "Eta");
        EXPECT_FLOAT_EQ(r->ResultData(0, 1), static_cast<float>(s.DCAnovaTable.at(0).Value));
    }
}

// The published formulas, sample by sample: x = M - M0 and d = y - c for every sample, beta = sum(x d) /
// sum(x x), S_beta = sum(x d)^2 / sum(x x), S_e = S_T - S_beta with S_T = sum(d d), V_e = S_e / f_e.
struct Reference {
    double beta, st, sb, se, ve, eta, value[7];
};

Reference Published(const std::vector<double>& m, int nln, int nrc, int equation, double mref,
                    const std::vector<double>& y) {
    const int n = static_cast<int>(y.size());
    std::vector<double> mOf(y.size());
    for (size_t h = 0; h < m.size(); ++h)
        for (int j = 1; j <= nln; ++j)
            for (int q = 1; q <= nrc; ++q)
                mOf[static_cast<size_t>((static_cast<int>(h) * nln + (j - 1)) * nrc + q - 1)] = m[h];
    double m0 = 0, c = 0, mbar = 0, ybar = 0, yref = 0;
    int nref = 0;
    for (int i = 0; i < n; ++i) {
        mbar += mOf[i] / n;
        ybar += y[i] / n;
        if (mOf[i] == mref) yref += y[i], ++nref;
    }
    if (equation == 2) m0 = mref, c = yref / nref;
    if (equation == 3) m0 = mbar, c = ybar;
    double sxx = 0, sxd = 0, sdd = 0;
    for (int i = 0; i < n; ++i) {
        const double x = mOf[i] - m0, d = y[i] - c;
        sxx += x * x, sxd += x * d, sdd += d * d;
    }
    Reference ref{};
    ref.beta = sxd / sxx;
    ref.sb = sxd * sxd / sxx;
    ref.st = sdd;
    ref.se = sdd - ref.sb;
    ref.ve = ref.se / (equation == 3 ? n - 2 : n - 1);
    ref.eta = (ref.sb - ref.ve) / (sxx * ref.ve);
    const double sigma = std::sqrt(ref.ve);
    ref.value[1] = 10 * std::log10(std::pow(ref.beta, 0.276) / sigma);
    ref.value[2] = 10 * std::log10(ref.sb);
    ref.value[3] = 10 * std::log10(ref.ve);
    ref.value[4] = ref.beta;
    ref.value[5] = sigma;
    ref.value[6] = 20 * std::log10(ref.beta / sigma);
    return ref;
}

// Four trials of 3 signal levels x 2 noise levels x 2 repetitions: rising lines with a noise offset and
// scatter, each trial of its own slope.
std::vector<std::vector<double>> NoisyTrials(const std::vector<double>& m, double intercept) {
    std::vector<std::vector<double>> rows;
    uint32_t seed = 2024;
    for (int t = 0; t < 4; ++t) {
        std::vector<double> row;
        for (double mh : m)
            for (int j = 0; j < 2; ++j)
                for (int q = 0; q < 2; ++q) {
                    seed = seed * 1103515245u + 12345u;
                    const double scatter = static_cast<int>((seed >> 16) % 41 - 20) / 64.0;
                    row.push_back(intercept + (1.5 + 0.25 * t) * mh + (j == 0 ? 0.375 : -0.375) + scatter);
                }
        rows.push_back(row);
    }
    return rows;
}

TEST(DynamicAnalysis, EveryEquationAndDefinitionFollowsThePublishedFormulas) {
    const std::vector<double> m = {0.5, 1.25, 3};
    for (uint8_t equation = 1; equation <= 3; ++equation) {
        auto r = DynamicRecord(m, 2, 2, equation, 1.25f);
        const auto rows = NoisyTrials(m, equation == 1 ? 0 : 7.5);
        SetTrials(*r, rows);
        for (int definition = 1; definition <= 6; ++definition) {
            DynamicState s;
            const DynamicAnalysis a = SetUpDCAnova(*r, s, definition);
            ASSERT_TRUE(a.ok && a.undefinedTrials.empty()) << a.message;
            for (int t = 1; t <= 4; ++t) {
                std::vector<double> y;
                // The samples as the results grid shows them (10.015625 is 10.01563 as a single).
                for (int k = 1; k <= 12; ++k) y.push_back(DecimalOfSingle(r->ResultData(k, t)));
                const Reference ref = Published(m, 2, 2, equation, 1.25, y);
                const DCTrialResult& got = s.DCAnovaTable.at(static_cast<size_t>(t - 1));
                const std::string where = "equation " + std::to_string(equation) + ", definition " +
                                          std::to_string(definition) + ", trial " + std::to_string(t);
                ExpectRel(ref.beta, got.Beta, 1e-6, where + " Beta");
                ExpectRel(ref.st, got.St, 1e-6, where + " St");
                ExpectRel(ref.sb, got.Sb, 1e-6, where + " Sb");
                ExpectRel(ref.se, got.Se, 1e-6, where + " Se");
                ExpectRel(ref.ve, got.Ve, 1e-6, where + " Ve");
                ExpectRel(ref.eta, got.Eta, 1e-6, where + " Eta");
                ExpectRel(ref.value[definition], got.Value, 1e-6, where + " value");
            }
            EXPECT_EQ(r->DCDataType, DCDataTypeOf(definition));
        }
    }
}

// Results in other units: Beta and sigma scale with them, Beta / sigma does not, the S/N ratios move by
// the constant their formula gives; a constant added to the results changes nothing of lines 2 and 3.
TEST(DynamicAnalysis, ResultsScaledOrShifted) {
    const std::vector<double> m = {0.5, 1.25, 3};
    for (uint8_t equation = 1; equation <= 3; ++equation) {
        auto r = DynamicRecord(m, 2, 2, equation, 1.25f);
        const DynamicSetup setup = CheckDynamicSetup(*r).setup;
        const std::vector<double> y = NoisyTrials(m, 2)[1];
        for (double scale : {1e-3, 1e3, 1e-6, 1e6}) {
            std::vector<double> scaled;
            for (double v : y) scaled.push_back(v * scale);
            const double dB = 10 * std::log10(scale);
            const double shift[7] = {0, (kDCExponentK - 1) * dB, 2 * dB, 2 * dB, 0, 0, 0};
            for (int d = 1; d <= 6; ++d) {
                const double base = ComputeDCTrial(setup, y, d).Value;
                const double got = ComputeDCTrial(setup, scaled, d).Value;
                const std::string where = "equation " + std::to_string(equation) + ", definition " +
                                          std::to_string(d) + ", scale " + std::to_string(scale);
                if (d == kDCBeta || d == kDCSigma)
                    ExpectRel(base * scale, got, 1e-9 * scale, where);
                else
                    EXPECT_NEAR(got, base + shift[d], 1e-9) << where;
            }
        }
        if (equation == 1) continue;
        std::vector<double> shifted;
        for (double v : y) shifted.push_back(v + 1e6);
        for (int d = 1; d <= 6; ++d)
            EXPECT_NEAR(ComputeDCTrial(setup, shifted, d).Value, ComputeDCTrial(setup, y, d).Value, 1e-6)
                << "equation " << int(equation) << ", definition " << d;
    }
}

// An analysis run again on the same state reads a trial's samples anew wherever they changed: after an edit
// of one sample, a sample turned to the same decimal by other bits (-0 for 0), a trial that is dropped and
// taken back, and another count of repetitions, each run gives what a first analysis of a new state gives.
TEST(DynamicAnalysis, RunAgainItReadsWhatChanged) {
    const std::vector<double> m = {0.5, 1.25, 3};
    auto r = DynamicRecord(m, 2, 2, 3);
    SetTrials(*r, NoisyTrials(m, 7.5));
    DynamicState kept;
    const auto same = [&](const std::string& where) {
        DynamicState fresh;
        ASSERT_TRUE(SetUpDCAnova(*r, kept, kDCSNBetaOverSigma).ok) << where;
        ASSERT_TRUE(SetUpDCAnova(*r, fresh, kDCSNBetaOverSigma).ok) << where;
        ASSERT_EQ(kept.DCAnovaTable.size(), fresh.DCAnovaTable.size()) << where;
        for (size_t t = 0; t < kept.DCAnovaTable.size(); ++t) {
            const DCTrialResult &a = kept.DCAnovaTable[t], &b = fresh.DCAnovaTable[t];
            EXPECT_EQ(a.Value, b.Value) << where << ", trial " << t + 1;
            EXPECT_EQ(a.Beta, b.Beta) << where << ", trial " << t + 1;
            EXPECT_EQ(a.Se, b.Se) << where << ", trial " << t + 1;
            EXPECT_EQ(a.MeanResponse, b.MeanResponse) << where << ", trial " << t + 1;
        }
    };
    same("first");
    const double before = kept.DCAnovaTable[1].Value;
    r->ResultData(3, 2) += 0.25f;
    same("one sample edited");
    EXPECT_NE(kept.DCAnovaTable[1].Value, before);
    r->ResultData(1, 1) = 0.0f;
    same("a sample of 0");
    r->ResultData(1, 1) = -0.0f;
    same("the same sample as -0");
    const int16_t trials = r->NumTrials;
    r->NumTrials = 1;
    same("one trial");
    r->ResultData(2, 2) += 1.0f;
    r->NumTrials = trials;
    same("the trials taken back, one edited meanwhile");
    r->NumResultsPerCell = 1;
    r->NumResultsPerTrial = static_cast<int16_t>(DynamicSampleCount(*r));
    same("one repetition");
}

// Samples exactly on the line, alone: Ve and sigma are exactly 0 and Eta has no value; the S/N ratios that
// divide by the error take the floor, 70 dB (-70 for 10 log Ve, whose smaller values are better) as no other
// trial has a value to measure from, in any unit; Sb, Beta and sigma are their own.
TEST(DynamicAnalysis, AnExactLineAloneTakesTheFloor) {
    auto r = DynamicRecord(kSignal123, 1, 2, 1);
    const DynamicSetup setup = CheckDynamicSetup(*r).setup;
    for (double scale : {1.0, 1e-6, 1e6}) {
        SCOPED_TRACE(scale);
        std::vector<double> y;
        for (double v : kExactLine) y.push_back(v * scale);
        const struct {
            int definition;
            double value;
            bool floored;
        } cases[] = {{kDCSNBetaPowerK, 70, true},    {kDCSNVe, -70, true},
                     {kDCSNBetaOverSigma, 70, true}, {kDCSNSb, 10 * std::log10(112 * scale * scale), false},
                     {kDCBeta, 2 * scale, false},    {kDCSigma, 0, false}};
        for (const auto& c : cases) {
            const DCTrialResult t = ComputeDCTrial(setup, y, c.definition);
            EXPECT_EQ(t.Se, 0);
            EXPECT_EQ(t.Ve, 0);
            EXPECT_EQ(t.Sigma, 0);
            EXPECT_FALSE(t.EtaDefined);
            ASSERT_TRUE(t.ValueDefined) << c.definition;
            EXPECT_EQ(t.ValueFloored, c.floored) << c.definition;
            if (c.floored)
                EXPECT_EQ(t.Value, c.value) << c.definition;
            else
                EXPECT_NEAR(t.Value, c.value, 1e-9 * std::max(1.0, std::fabs(c.value))) << c.definition;
        }
    }
    // Noise larger than the slope: Eta below 0 is shown as its floor.
    const DynamicSetup linear = CheckDynamicSetup(*DynamicRecord(kSignal123, 1, 2, 3)).setup;
    const DCTrialResult flat = ComputeDCTrial(linear, {1, 3, 3, 1, 1.5, 2.5}, kDCBeta);
    EXPECT_LT(flat.Sb, flat.Ve);
    EXPECT_EQ(flat.Eta, kDCEtaFloor);
}

TEST(DynamicAnalysis, TrialsWhoseValueCannotBeFormedAreNamed) {
    const std::vector<double> rising = {1, 1.5, 2, 2.5, 3, 3.5};
    const std::vector<double> falling = {3.5, 3, 2.5, 2, 1.5, 1};
    const std::vector<double> flat = {5, 5, 5, 5, 5, 5};
    const struct {
        uint8_t equation;
        int definition;
        std::vector<int> undefined;
    } cases[] = {
        {3, kDCSNBetaOverSigma, {3}},  // no slope
        {3, kDCSNSb, {3}},             // no linear variation
        {3, kDCSNVe, {}},              // no variation at all: perfect, its floor ranks it first
        {3, kDCSNBetaPowerK, {2, 3}},  // a falling line has no Beta^k
        {3, kDCBeta, {}},
        {3, kDCSigma, {}},
        {1, kDCSNBetaOverSigma, {}},  // through the origin, the flat trial has a slope
    };
    for (const auto& c : cases) {
        auto r = DynamicRecord(kSignal123, 1, 2, c.equation);
        SetTrials(*r, {rising, falling, flat});
        r->ResultData(0, 3) = 99;
        DynamicState s;
        const DynamicAnalysis a = SetUpDCAnova(*r, s, c.definition);
        const std::string where =
            "equation " + std::to_string(c.equation) + ", definition " + std::to_string(c.definition);
        ASSERT_TRUE(a.ok) << where;
        EXPECT_EQ(a.undefinedTrials, c.undefined) << where;
        EXPECT_EQ(a.message, UndefinedTrialsText(c.undefined)) << where;
        for (int t : c.undefined) {
            EXPECT_FALSE(s.DCAnovaTable.at(static_cast<size_t>(t - 1)).ValueDefined) << where;
            EXPECT_EQ(r->ResultData(0, t), 0) << where;
        }
    }
    EXPECT_EQ(UndefinedTrialsText({2, 3}).rfind("Trials 2, 3: ", 0), 0u);
    EXPECT_TRUE(UndefinedTrialsText({}).empty());
}

TEST(DynamicAnalysis, SetUpsThatCannotBeAnalysedChangeNothing) {
    const struct {
        const char* what;
        void (*spoil)(ExperimentRecord&);
        const char* says;
    } cases[] = {
        {"fewer results", [](ExperimentRecord& r) { r.NumResultsPerTrial = 5; }, "needs 3 signal levels"},
        {"more results", [](ExperimentRecord& r) { r.NumResultsPerTrial = 7; }, "Each trial has 7 results"},
        {"no equation", [](ExperimentRecord& r) { r.DCEquationType = 0; }, "No response equation"},
        {"signal not entered", [](ExperimentRecord& r) { r.SignalValue(2) = -999999; }, "Signal level 2"},
        {"no signal levels", [](ExperimentRecord& r) { r.NumSignalLevels = 0; }, "at least 1"},
        {"all signals 0", [](ExperimentRecord& r) { r.SignalValue.Fill(0); }, "Every signal value is 0"},
        {"equal signals",
         [](ExperimentRecord& r) {
             r.DCEquationType = 3;
             r.SignalValue.Fill(2);
         },
         "Every signal value is the same"},
        {"reference not a level",
         [](ExperimentRecord& r) {
             r.DCEquationType = 2;
             r.DCReference = 2.5f;
         },
         "reference signal value 2.5 is not one"},
        {"no error freedom",
         [](ExperimentRecord& r) {
             r.DCEquationType = 3;
             r.NumSignalLevels = 2;
             r.NumResultsPerCell = 1;
             r.NumResultsPerTrial = 2;
         },
         "no error degree of freedom"},
        {"no trials", [](ExperimentRecord& r) { r.NumTrials = 0; }, "no trials"},
        // Squares of a signal value beyond single precision overflow every sum of squares.
        {"huge signal", [](ExperimentRecord& r) { r.SignalValue(3) = 1e308; },
         "Signal level 3 has the value 1"},
        {"huge negative signal", [](ExperimentRecord& r) { r.SignalValue(1) = -1e39; }, "too large"},
        {"sample not a number",
         [](ExperimentRecord& r) { r.ResultData(4, 1) = std::numeric_limits<float>::infinity(); },
         "Trial 1, sample 4"},
    };
    for (const auto& c : cases) {
        auto r = DynamicRecord(kSignal123, 1, 2, 1);
        SetTrials(*r, {kExactLine});
        r->ResultData(0, 1) = 42;
        r->DCDataType = 1;
        c.spoil(*r);
        DynamicState s;
        s.ComputedDefinition = 4;
        const DynamicAnalysis a = SetUpDCAnova(*r, s, kDCSNBetaOverSigma);
        EXPECT_FALSE(a.ok) << c.what;
        EXPECT_NE(a.message.find(c.says), std::string::npos) << c.what << ": " << a.message;
        EXPECT_EQ(r->ResultData(0, 1), 42) << c.what;
        EXPECT_EQ(r->DCDataType, 1) << c.what;
        EXPECT_EQ(s.ComputedDefinition, 4) << c.what;
        EXPECT_TRUE(s.DCAnovaTable.empty()) << c.what;
    }
}

// Samples typed as decimals on an exact line whose slope and sums of squares lie on a cut boundary: every
// figure is that of the decimals the results grid shows (.3, not the .2999992 of the singles' binary values),
// near 1, 100 and 10000, in thousandths, and through the origin and the reference point.
TEST(DynamicAnalysis, TypedDecimalsOnABoundaryShowOnIt) {
    const struct {
        uint8_t equation;
        std::vector<double> levels;  // the samples of signal levels 1, 2, 3 (two repetitions each)
        double beta, sb;
    } cases[] = {
        {3, {1.01, 1.02, 1.03}, .01, .0004},
        {3, {100.3, 100.6, 100.9}, .3, .36},
        {3, {10000.2, 10000.4, 10000.6}, .2, .16},
        {3, {.0101, .0102, .0103}, .0001, .00000004},
        {1, {1.1, 2.2, 3.3}, 1.1, 33.88},
        {2, {100.3, 100.6, 100.9}, .3, .36},
        {3, {-10000.6, -10000.4, -10000.2}, .2, .16},
    };
    for (const auto& c : cases) {
        const std::string where = "equation " + std::to_string(c.equation) + " from " + Str(c.levels[0]);
        auto r = DynamicRecord(kSignal123, 1, 2, c.equation, 2.0f);
        std::vector<double> samples;
        for (double y : c.levels) samples.insert(samples.end(), {y, y});
        SetTrials(*r, {samples});
        DynamicState s;
        ASSERT_TRUE(SetUpDCAnova(*r, s, kDCBeta).ok) << where;
        const DCTrialResult& t = s.DCAnovaTable.at(0);
        EXPECT_EQ(DCCellText(t.Beta, true), DCCellText(c.beta, true)) << where;
        EXPECT_EQ(DCCellText(t.Sb, true), DCCellText(c.sb, true)) << where;
        EXPECT_EQ(DCCellText(t.St, true), DCCellText(c.sb, true)) << where;
        // On an exact line the residuals are rounding: no error, whatever the size of the samples.
        EXPECT_EQ(t.Se, 0) << where;
        EXPECT_EQ(t.Sigma, 0) << where;
        EXPECT_EQ(r->ResultData(0, 1), static_cast<float>(c.beta)) << where;
        EXPECT_EQ(CellAverage(*r, 1, 2, 1), c.levels[1]) << where;  // the response plot's point
    }
}

// Results near 10000 scattered by hundredths through the origin: an error variance far below the samples'
// mean square is the trial's own, not floored to a share of it (which made Ve .00047 for .00003).
TEST(DynamicAnalysis, ASmallRealErrorIsKept) {
    const std::vector<double> y = {10000, 10000.01, 20000, 20000.01, 30000.02, 30000};
    auto r = DynamicRecord(kSignal123, 1, 2, 1);
    SetTrials(*r, {y});
    // Worked exactly: Beta = 280000.09 / 28, Se = 87 / 280000, Ve = Se / 5.
    const double beta = 280000.09 / 28, ve = 87.0 / 280000 / 5;
    const struct {
        int definition;
        double value;
    } cases[] = {{kDCSNVe, 10 * std::log10(ve)}, {kDCSNBetaOverSigma, 10 * std::log10(beta * beta / ve)}};
    for (const auto& c : cases) {
        DynamicState s;
        ASSERT_TRUE(SetUpDCAnova(*r, s, c.definition).ok);
        const DCTrialResult& t = s.DCAnovaTable.at(0);
        EXPECT_NEAR(t.Beta, beta, 1e-9);
        EXPECT_NEAR(t.Se, ve * 5, 1e-12);
        EXPECT_NEAR(t.Ve, ve, 1e-12);
        EXPECT_NEAR(t.Value, c.value, 1e-6) << c.definition;
    }
}

// The stored reference is a single-precision copy of one signal value: it finds that level whatever the
// unit, and a reference within 0.01 of a level finds the nearest one.
TEST(DynamicAnalysis, ReferenceFindsItsSignalLevel) {
    const struct {
        std::vector<double> signal;
        double reference;
        int level;
    } cases[] = {
        {{0.1, 0.2, 0.3}, 0.2, 2}, {{1e-6, 2e-6, 3e-6}, 2e-6, 2},     {{1e7 + 1, 2e7 + 3, 3e7}, 2e7 + 3, 2},
        {{1, 2, 3}, 2.005, 2},     {{.25, .5, .515625}, .5078125, 3},
    };
    for (const auto& c : cases) {
        auto r = DynamicRecord(c.signal, 1, 1, 2, static_cast<float>(c.reference));
        const DynamicSetupCheck check = CheckDynamicSetup(*r);
        ASSERT_TRUE(check.ok) << check.message;
        EXPECT_EQ(check.setup.referenceLevel, c.level) << c.reference;
        EXPECT_EQ(check.setup.SignalOffset(), c.signal[static_cast<size_t>(c.level - 1)]);
    }
}

// An L8 of four factors (columns 3, 5 and 6 unused) as a dynamic experiment through the origin at the signal
// values m, with nln noise levels and nrc repetitions.
void MakeDynamicL8(testing::Experiment& e, const std::vector<double>& m, int nln, int nrc) {
    for (int c : {3, 5, 6}) e.MarkUnused(c);
    auto dyn = DynamicRecord(m, nln, nrc, 1);
    e.r.NumSignalLevels = dyn->NumSignalLevels;
    e.r.NumNoiseLevels = dyn->NumNoiseLevels;
    e.r.NumResultsPerCell = dyn->NumResultsPerCell;
    e.r.SignalValue = dyn->SignalValue;
    e.r.DCEquationType = 1;
    e.r.NumResultsPerTrial = dyn->NumResultsPerTrial;
}

// The F-ratio and percent of every column after the ANOVA of the L8's values, to compare with those of the
// same design in other units.
struct ColumnFigures {
    std::vector<double> f, p;
};
ColumnFigures AnovaFigures(testing::Experiment& e) {
    testing::RunAnova(e);
    ColumnFigures x;
    for (int c = 1; c <= 7; ++c) {
        x.f.push_back(e.a.FRatioValue(c));
        x.p.push_back(e.r.ColumnPercent(c));
    }
    return x;
}
void ExpectSameFigures(const ColumnFigures& got, const ColumnFigures& base, double within,
                       const std::string& where) {
    for (size_t c = 0; c < got.f.size(); ++c) {
        EXPECT_NEAR(got.f[c], base.f[c], within * std::max(1.0, base.f[c])) << where << ", column " << c + 1;
        EXPECT_NEAR(got.p[c], base.p[c], within) << where << ", column " << c + 1;
    }
}

// The ANOVA of dynamic S/N values or slopes does not depend on the unit of the results.
TEST(DynamicAnalysis, AnovaOfScaledResultsIsUnchanged) {
    const std::vector<double> m = {1, 2, 3};
    for (int definition : {int(kDCSNBetaOverSigma), int(kDCSNSb), int(kDCBeta)}) {
        ColumnFigures base;
        for (double scale : {1.0, 1e-3, 1e3}) {
            testing::Experiment e(testing::kL8);
            MakeDynamicL8(e, m, 2, 2);
            uint32_t seed = 7;
            for (int t = 1; t <= 8; ++t) {
                const double slope = 1 + 0.5 * e.Level(1, t) + 0.25 * e.Level(2, t) + 0.125 * e.Level(4, t);
                for (int s = 1; s <= 12; ++s) {
                    seed = seed * 1103515245u + 12345u;
                    const double noise = (static_cast<int>((seed >> 16) % 33) - 16) / 64.0 * e.Level(7, t);
                    e.r.ResultData(s, t) = static_cast<float>((slope * m[(s - 1) / 4] + noise) * scale);
                }
            }
            DynamicState s;
            ASSERT_TRUE(SetUpDCAnova(e.r, s, definition).ok);
            e.r.StandardAnalysis = 0;
            e.r.DataType = 3;
            const ColumnFigures x = AnovaFigures(e);
            if (scale == 1.0)
                base = x;
            else
                ExpectSameFigures(x, base, 1e-4, std::to_string(definition) + " scale " + Str(scale));
        }
    }
}

// An L8 through the origin whose trial 3 lies exactly on its line, beside trial 5 one unit in two million off
// its line (an S/N near 126 dB, far above the others) and ordinary trials. By every S/N that divides by the
// error the perfect trial ranks first, 70 dB beyond the best value of its own (below it for 10 log Ve, whose
// smaller values are better), and in results a thousand times larger or smaller every value and floor moves
// by the same constant: F and percents are the same.
TEST(DynamicAnalysis, APerfectTrialRanksFirstInAnyUnit) {
    const std::vector<std::vector<double>> trials = {
        {2.1, 1.9, 4.2, 3.8, 6.3, 5.7}, {1.1, .9, 2.1, 1.9, 3.1, 2.9},      {2, 2, 4, 4, 6, 6},
        {3.2, 2.8, 6.1, 5.9, 9.3, 8.7}, {1e6, 1e6, 2e6, 2000001, 3e6, 3e6}, {1.5, 1.4, 3.1, 2.9, 4.4, 4.6},
        {2.5, 2.4, 5.2, 4.8, 7.4, 7.6}, {.9, 1.2, 2.2, 1.8, 3.3, 2.7}};
    for (int definition : {int(kDCSNBetaPowerK), int(kDCSNVe), int(kDCSNBetaOverSigma)}) {
        ColumnFigures base;
        for (double scale : {1.0, 1e3, 1e-3}) {
            SCOPED_TRACE("definition " + std::to_string(definition) + ", scale " + Str(scale));
            testing::Experiment e(testing::kL8);
            MakeDynamicL8(e, kSignal123, 1, 2);
            for (int t = 1; t <= 8; ++t)
                for (int s = 1; s <= 6; ++s)
                    e.r.ResultData(s, t) = static_cast<float>(trials[t - 1][s - 1] * scale);
            DynamicState s;
            const DynamicAnalysis a = SetUpDCAnova(e.r, s, definition);
            ASSERT_TRUE(a.ok && a.undefinedTrials.empty()) << a.message;
            ASSERT_EQ(a.floored.trials, std::vector<int16_t>{3});
            const bool bottom = definition == kDCSNVe;
            const ExactNumber* best = nullptr;
            for (int t = 1; t <= 8; ++t) {
                if (t == 3) continue;
                const ExactNumber& v = s.DCAnovaTable[t - 1].Held.held;
                if (best == nullptr || (bottom ? v < *best : v > *best)) best = &v;
            }
            ASSERT_NE(best, nullptr);
            EXPECT_EQ(s.DCAnovaTable[2].Held.held,
                      bottom ? *best - ExactNumber(70) : *best + ExactNumber(70));
            if (!bottom) {
                EXPECT_EQ(a.floored.floors.topFrom, 5) << "the near-perfect trial";
            }
            ASSERT_TRUE(HandDynamicValuesOn(e.r, e.a, s).ok);
            const ColumnFigures x = AnovaFigures(e);
            if (scale == 1.0)
                base = x;
            else
                ExpectSameFigures(x, base, 1e-6, "");
        }
    }
}

// The notice says which trials were perfect, what their values were taken as and from which trial. Trial 2's
// samples lie .2 off the line of slope 2: Ve = .048, 10 log(4 / .048) = 19.2081875 dB and 10 log .048 =
// -13.1875876 dB.
TEST(DynamicAnalysis, TheNoticeSaysWhatTheFloorTookAndWhy) {
    const std::vector<double> perfect = {2, 2, 4, 4, 6, 6}, perfectToo = {1, 1, 2, 2, 3, 3};
    const std::vector<double> offTheLine = {2.2, 1.8, 4.2, 3.8, 6.2, 5.8};
    const struct {
        int definition;
        std::vector<std::vector<double>> trials;
        const char* notice;
    } cases[] = {
        {kDCSNBetaOverSigma,
         {perfect, offTheLine},
         "The samples of trial 1 lie exactly on its response line: its error variance is 0, and its S/N "
         "ratio "
         "would be infinite. For this analysis it is taken as 89.208 dB, 70 dB above the highest S/N ratio "
         "of "
         "the other trials (19.208 dB, trial 2), so that it ranks above every other trial."},
        {kDCSNVe,
         {perfect, offTheLine, perfectToo},
         "The samples of trials 1, 3 lie, trial by trial, exactly on their response lines: their error "
         "variances are 0, and their S/N ratios (10 log Ve) would be minus infinity. For this analysis they "
         "are "
         "taken as -83.188 dB, 70 dB below the lowest S/N ratio of the other trials (-13.188 dB, trial 2), "
         "so "
         "that they rank first: the smaller this S/N ratio, the better."},
        {kDCSNBetaPowerK,
         {perfect},
         "The samples of trial 1 lie exactly on its response line: its error variance is 0, and its S/N "
         "ratio "
         "would be infinite. For this analysis it is taken as 70 dB, as no trial has an S/N ratio of its own "
         "to measure from."},
        {kDCSNSb, {perfect, offTheLine}, ""},
        {kDCSigma, {perfect, offTheLine}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition);
        auto r = DynamicRecord(kSignal123, 1, 2, 1);
        SetTrials(*r, c.trials);
        DynamicState s;
        const DynamicAnalysis a = SetUpDCAnova(*r, s, c.definition);
        ASSERT_TRUE(a.ok && a.undefinedTrials.empty()) << a.message;
        EXPECT_EQ(FlooredDCMessage(a.floored), c.notice);
    }
}

// The largest signal value the analysis takes gives finite figures everywhere.
TEST(DynamicAnalysis, LargestSignalValuesGiveFiniteFigures) {
    const double big = std::numeric_limits<float>::max();
    for (uint8_t equation = 1; equation <= 3; ++equation) {
        auto r = DynamicRecord({-big, 0, big}, 1, 2, equation, 0);
        SetTrials(*r, {{-3e38, -2e38, 1, 2, 3e38, 2e38}, {1, 2, 3, 4, 5, 6}});
        for (int definition = 1; definition <= 6; ++definition) {
            DynamicState s;
            ASSERT_TRUE(SetUpDCAnova(*r, s, definition).ok) << int(equation);
            for (const DCTrialResult& t : s.DCAnovaTable)
                for (double v : {t.Beta, t.St, t.Sb, t.Se, t.Ve, t.Sigma, t.Eta, t.Value})
                    EXPECT_TRUE(std::isfinite(v)) << int(equation) << "/" << definition;
        }
    }
}

// An L8 whose column 4 sets the noise: level 1 spreads the samples about the line, level 2 barely. Every
// value that measures the noise, handed on to the standard analysis, finds level 2 best, searched the way
// the value improves; the screens name the value and that way.
TEST(DynamicAnalysis, HandedOnValuesAreSearchedTheWayTheyImprove) {
    const struct {
        int definition;
        const char* data;
        const char* qc;
    } cases[] = {{kDCSNVe, " S/N (10 log Ve) - DC", " Smaller is Better"},
                 {kDCSigma, " Sigma - DC", " Smaller is Better"},
                 {kDCSNBetaOverSigma, " S/N Ratio - DC", " Bigger is Better"},
                 {kDCSNBetaPowerK, " S/N (Beta^k/Sigma) - DC", " Bigger is Better"}};
    for (const auto& c : cases) {
        for (double scale : {1.0, 1e-4}) {
            testing::Experiment e(testing::kL8);
            for (int col : {3, 5, 6}) e.MarkUnused(col);
            e.r.NumSignalLevels = 3;
            e.r.NumNoiseLevels = 2;
            e.r.NumResultsPerCell = 2;
            e.r.SignalValue.ReDim(1, 3);
            for (int h = 1; h <= 3; ++h) e.r.SignalValue(h) = h;
            e.r.DCEquationType = 1;
            e.r.NumResultsPerTrial = 12;
            e.r.QCType = 1;
            for (int t = 1; t <= 8; ++t) {
                const double spread = e.Level(4, t) == 1 ? 0.6 : 0.05;
                for (int k = 1; k <= 12; ++k) {
                    const double noise = ((k % 4) - 1.5) * spread * (1 + 0.1 * e.Level(1, t));
                    e.r.ResultData(k, t) = static_cast<float>((2 * ((k - 1) / 4 + 1) + noise) * scale);
                }
            }
            DynamicState s;
            ASSERT_TRUE(SetUpDCAnova(e.r, s, c.definition).ok);
            const DynamicHandOn h = HandDynamicValuesOn(e.r, e.a, s);
            ASSERT_TRUE(h.ok) << h.message;
            EXPECT_EQ(e.r.DataType, 3);
            for (int t = 1; t <= 8; ++t) {
                EXPECT_EQ(e.r.TrialValue(t), static_cast<float>(s.DCAnovaTable[t - 1].Value));
                EXPECT_EQ(e.r.ResultData(0, t), e.r.TrialValue(t));
            }
            testing::RunAnova(e);
            OptimumState o;
            const OptimumTable opt = LoadOptimum(e.r, e.a, o);
            EXPECT_EQ(opt.OptimumLevel(4), 2) << c.definition << " scale " << scale;
            EXPECT_EQ(opt.DataLabel, c.data);
            EXPECT_EQ(opt.QCLabel, c.qc);
        }
    }
}

TEST(DynamicAnalysis, NothingIsHandedOnBeforeAComputationOrWithAnUndefinedTrial) {
    auto r = DynamicRecord(kSignal123, 1, 2, 3);
    SetTrials(*r, {{1, 1.5, 2, 2.5, 3, 3.5}, {5, 5, 5, 5, 5, 5}});
    r->DataType = 2;
    auto a = std::make_unique<AnalysisState>();
    DynamicState s;
    EXPECT_FALSE(HandDynamicValuesOn(*r, *a, s).ok);
    ASSERT_TRUE(SetUpDCAnova(*r, s, kDCSNBetaOverSigma).ok);
    const DynamicHandOn h = HandDynamicValuesOn(*r, *a, s);
    EXPECT_FALSE(h.ok);
    EXPECT_EQ(h.message, UndefinedTrialsText({2}));
    EXPECT_EQ(r->DataType, 2);
}

}  // namespace
}  // namespace kv
