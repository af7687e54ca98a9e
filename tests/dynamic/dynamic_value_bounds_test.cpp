// Each dynamic trial's value beside the bound on its own computation's error, for every definition and
// response line, against a fifty-digit computation on the decimals of the samples and signal values: the
// exact value lies within the bound, and the bound is a few units in the value's last place. Samples on an
// exact line have an Se of exactly 0, in any units and at any offset.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/exact_decimal_reference.h"
#include "dynamic/dynamic_analysis.h"
#include "dynamic_fixture.h"

namespace kv::testing {
namespace {

struct DynamicCase {
    const char* name;
    uint8_t equation;
    const char* reference;             // equation 2: the reference signal value
    std::vector<const char*> signal;   // typed signal values
    int perSignalLevel;                // one noise level, this many repetitions
    std::vector<const char*> samples;  // typed samples of the one trial, signal level by signal level
};

Rational Abs(const Rational& v) { return v < 0 ? Rational(-v) : v; }

// The decimal a single shows, as the analysis reads the samples.
Rational Shown(const char* typed) {
    return AsSingleShows(
        ExactOf(static_cast<double>(static_cast<float>(DecimalOf(typed).convert_to<double>()))));
}

struct ExactTrial {
    Rational beta, sb, st, se, ve;  // ve after the floor
    Rational sigma;                 // the root of Ve before the floor
};

ExactTrial Exact(const DynamicCase& c) {
    const int nls = static_cast<int>(c.signal.size()), r = c.perSignalLevel, n = nls * r;
    std::vector<Rational> m, y;
    for (const char* s : c.signal) m.push_back(DecimalOf(s));
    for (const char* s : c.samples) y.push_back(Shown(s));
    Rational m0 = 0, centre = 0, y0 = 0;
    if (c.equation == 2) {
        m0 = DecimalOf(c.reference);
        for (int h = 0; h < nls; ++h)
            if (m[static_cast<size_t>(h)] == m0)
                for (int s = h * r; s < (h + 1) * r; ++s) centre += y[static_cast<size_t>(s)] / r;
        y0 = centre;
    } else if (c.equation == 3) {
        for (const Rational& v : m) m0 += v / nls;
        for (const Rational& v : y) centre += v / n;
    }
    ExactTrial t;
    Rational l = 0, divider = 0;
    for (int h = 0; h < nls; ++h) {
        Rational block = 0;
        for (int s = h * r; s < (h + 1) * r; ++s) block += y[static_cast<size_t>(s)] - y0;
        const Rational dm = m[static_cast<size_t>(h)] - m0;
        l += dm * block;
        divider += r * dm * dm;
    }
    t.beta = l / divider;
    t.sb = l * l / divider;
    for (const Rational& v : y) t.st += (v - centre) * (v - centre);
    t.se = t.st - t.sb;
    const int fe = n - (c.equation == 3 ? 2 : 1);
    t.sigma = SquareRoot(t.se / fe);
    t.ve = t.se == 0 ? Rational(t.st / n) * DecimalOf("1E-12") : Rational(t.se / fe);
    return t;
}

Rational ExactValue(const ExactTrial& t, int definition) {
    switch (definition) {
        case kDCSNBetaPowerK:
            return Rational(DecimalOf(".276") * Decibels(t.beta) - Decibels(t.ve) / 2);
        case kDCSNSb:
            return Decibels(t.sb);
        case kDCSNVe:
            return Decibels(t.ve);
        case kDCBeta:
            return t.beta;
        case kDCSigma:
            return t.sigma;
        default:
            return Decibels(t.beta * t.beta / t.ve);
    }
}

double Ulp(double v) {
    const double a = std::fabs(v);
    return std::nextafter(a, std::numeric_limits<double>::infinity()) - a;
}

const DynamicCase kCases[] = {
    {"zero_point", 1, "", {"1", "2", "3"}, 2, {"2.1", "1.9", "4.2", "3.8", "6.3", "5.7"}},
    {"zero_point_exact_line", 1, "", {"1", "2", "3"}, 2, {"2", "2", "4", "4", "6", "6"}},
    {"reference_point", 2, "2", {"1", "2", "3"}, 2, {"1.1", ".9", "2.05", "1.95", "3.2", "2.7"}},
    {"linear_shifted",
     3,
     "",
     {"10", "20", "30"},
     2,
     {"1000.1", "1000.3", "1002.2", "1002.1", "1004.05", "1004.5"}},
    {"linear_exact_line_shifted",
     3,
     "",
     {".1", ".2", ".3"},
     2,
     {"1000.1", "1000.1", "1000.2", "1000.2", "1000.3", "1000.3"}},
    {"zero_point_millionths",
     1,
     "",
     {".001", ".002", ".003"},
     2,
     {"2.1E-06", "1.9E-06", "4.2E-06", "3.8E-06", "6.3E-06", "5.7E-06"}},
    {"linear_in_millions", 3, "", {"1", "2", "4", "8"}, 1, {"1000000", "2000003", "3999990", "8000020"}},
};

TEST(DynamicValueBounds, HoldTheExactValueWithinAFewUlps) {
    for (const DynamicCase& c : kCases) {
        std::vector<double> signal;
        for (const char* s : c.signal) signal.push_back(DecimalOf(s).convert_to<double>());
        const float reference =
            c.reference[0] ? static_cast<float>(DecimalOf(c.reference).convert_to<double>()) : 0;
        auto r = DynamicRecord(signal, 1, c.perSignalLevel, c.equation, reference);
        std::vector<double> samples;
        for (const char* s : c.samples) samples.push_back(DecimalOf(s).convert_to<double>());
        SetTrials(*r, {samples});
        const ExactTrial exact = Exact(c);
        for (int definition = kDCSNBetaPowerK; definition <= kDCSNBetaOverSigma; ++definition) {
            SCOPED_TRACE(std::string(c.name) + ", definition " + std::to_string(definition));
            DynamicState s;
            const DynamicAnalysis a = SetUpDCAnova(*r, s, definition);
            ASSERT_TRUE(a.ok) << a.message;
            const DCTrialResult& t = s.DCAnovaTable.at(0);
            if (definition == kDCSNBetaPowerK && exact.beta <= 0) continue;
            ASSERT_TRUE(t.ValueDefined);
            ASSERT_TRUE(std::isfinite(t.ValueError) && t.ValueError >= 0) << t.ValueError;
            const Rational want = ExactValue(exact, definition);
            EXPECT_LE(Abs(ExactOf(t.Value) - want), ExactOf(t.ValueError))
                << t.Value << " beside " << want.convert_to<double>() << ", bound " << t.ValueError;
            // A chain of a dozen roundings (the slope and its square, Ve, their quotient) and a logarithm:
            // the bound stays within 48 units in the last place of the value (of 1 dB for a ratio below it).
            const bool logarithm = definition != kDCBeta && definition != kDCSigma;
            EXPECT_LE(t.ValueError, 48 * Ulp(logarithm ? std::max(std::fabs(t.Value), 1.0) : t.Value))
                << t.Value << ", bound " << t.ValueError;
            EXPECT_EQ(t.Se == 0, exact.se == 0) << "an exact line, and only one, has no error";
            // The bound reaches the analysis with the value.
            AnalysisState as;
            ASSERT_TRUE(HandDynamicValuesOn(*r, as, s).ok);
            EXPECT_EQ(as.TrialValueExact(1), t.Value);
            EXPECT_EQ(as.TrialValueError(1), t.ValueError);
        }
    }
}

}  // namespace
}  // namespace kv::testing
