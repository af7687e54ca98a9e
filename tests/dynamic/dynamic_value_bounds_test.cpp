// Each dynamic trial's value beside the bound on its own computation's error, for every definition and
// response line, against a fifty-digit computation on the decimals of the samples and signal values: the
// exact value lies within the bound, and the bound is a few units in the value's last place. Samples on an
// exact line have an Se of exactly 0, in any units and at any offset: their trial is perfect, and an S/N that
// divides by its error stands 70 dB beyond the exact values of the other trials, ranked first.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_state.h"
#include "analysis/exact_decimal_reference.h"
#include "analysis/exact_moments.h"
#include "analysis/held_rational.h"
#include "dynamic/dynamic_analysis.h"
#include "dynamic_fixture.h"

namespace kv::testing {
namespace {

struct DynamicCase {
    const char* name;
    uint8_t equation;
    const char* reference;            // equation 2: the reference signal value
    std::vector<const char*> signal;  // typed signal values
    int perSignalLevel;               // one noise level, this many repetitions
    // Typed samples, trial by trial, each signal level by signal level.
    std::vector<std::vector<const char*>> trials;
};

// The decimal a single shows, as the analysis reads the samples.
Rational Shown(const char* typed) {
    return AsSingleShows(
        ExactOf(static_cast<double>(static_cast<float>(DecimalOf(typed).convert_to<double>()))));
}

struct ExactTrial {
    Rational beta, sb, st, se, ve, sigma;
};

ExactTrial Exact(const DynamicCase& c, const std::vector<const char*>& samples) {
    const int nls = static_cast<int>(c.signal.size()), r = c.perSignalLevel, n = nls * r;
    std::vector<Rational> m, y;
    for (const char* s : c.signal) m.push_back(DecimalOf(s));
    for (const char* s : samples) y.push_back(Shown(s));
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
    t.ve = t.se / (n - (c.equation == 3 ? 2 : 1));
    t.sigma = SquareRoot(t.ve);
    return t;
}

// A trial's value by its definition: its own, none (the trial is perfect: its S/N divides by an error
// variance of exactly 0 and would be infinite), or no value at all (a log of 0, a power of a slope not above
// 0).
struct Want {
    enum { Own, Perfect, Undefined } kind = Own;
    Rational value;
};

Want ValueOf(const ExactTrial& t, int definition) {
    const bool perfect = t.ve == 0;
    switch (definition) {
        case kDCSNBetaPowerK:
            if (t.beta <= 0) return {Want::Undefined, 0};
            if (perfect) return {Want::Perfect, 0};
            return {Want::Own, Rational(DecimalOf(".276") * Decibels(t.beta) - Decibels(t.ve) / 2)};
        case kDCSNSb:
            if (t.sb == 0) return {Want::Undefined, 0};
            return {Want::Own, Decibels(t.sb)};
        case kDCSNVe:
            if (perfect) return {Want::Perfect, 0};
            return {Want::Own, Decibels(t.ve)};
        case kDCBeta:
            return {Want::Own, t.beta};
        case kDCSigma:
            return {Want::Own, t.sigma};
        default:
            if (t.beta == 0) return {Want::Undefined, 0};
            if (perfect) return {Want::Perfect, 0};
            return {Want::Own, Decibels(t.beta * t.beta / t.ve)};
    }
}

double Ulp(double v) {
    const double a = std::fabs(v);
    return std::nextafter(a, std::numeric_limits<double>::infinity()) - a;
}

const DynamicCase kCases[] = {
    {"zero_point", 1, "", {"1", "2", "3"}, 2, {{"2.1", "1.9", "4.2", "3.8", "6.3", "5.7"}}},
    {"zero_point_exact_line", 1, "", {"1", "2", "3"}, 2, {{"2", "2", "4", "4", "6", "6"}}},
    {"reference_point", 2, "2", {"1", "2", "3"}, 2, {{"1.1", ".9", "2.05", "1.95", "3.2", "2.7"}}},
    {"linear_shifted",
     3,
     "",
     {"10", "20", "30"},
     2,
     {{"1000.1", "1000.3", "1002.2", "1002.1", "1004.05", "1004.5"}}},
    {"linear_exact_line_shifted",
     3,
     "",
     {".1", ".2", ".3"},
     2,
     {{"1000.1", "1000.1", "1000.2", "1000.2", "1000.3", "1000.3"}}},
    {"zero_point_millionths",
     1,
     "",
     {".001", ".002", ".003"},
     2,
     {{"2.1E-06", "1.9E-06", "4.2E-06", "3.8E-06", "6.3E-06", "5.7E-06"}}},
    {"linear_in_millions", 3, "", {"1", "2", "4", "8"}, 1, {{"1000000", "2000003", "3999990", "8000020"}}},
    // Perfect trials in units and in millions beside a near-perfect one (one unit in two million off its
    // line: an S/N near 128 dB, a Ve of .17) and an ordinary one: the perfect trials rank first by every S/N
    // that divides by the error.
    {"zero_point_perfect_beside_near_perfect",
     1,
     "",
     {"1", "2", "3"},
     2,
     {{"1000000", "1000000", "2000000", "2000001", "3000000", "3000000"},
      {"2", "2", "4", "4", "6", "6"},
      {"2.1", "1.9", "4.2", "3.8", "6.3", "5.7"},
      {"1000000", "1000000", "2000000", "2000000", "3000000", "3000000"}}},
    // Two perfect trials, one falling (no Beta^k), one flat (no slope: only 10 log Ve, Beta and sigma have a
    // value), beside lines with an error in thousandths, shifted.
    {"linear_perfect_falling_and_flat_shifted",
     3,
     "",
     {".5", "1.5", "2.5"},
     2,
     {{"500.1", "500.102", "500.3", "500.297", "500.5", "500.5"},
      {"500.5", "500.5", "500.3", "500.3", "500.1", "500.1"},
      {"500.3", "500.3", "500.3", "500.3", "500.3", "500.3"},
      {"500.1", "500.12", "500.31", "500.28", "500.5", "500.49"}}},
    {"reference_point_perfect_in_millionths",
     2,
     "2",
     {"1", "2", "3"},
     2,
     {{"1.5E-06", "1.5E-06", "3E-06", "3E-06", "4.5E-06", "4.5E-06"},
      {"1.4E-06", "1.6E-06", "3.1E-06", "2.9E-06", "4.5E-06", "4.4E-06"}}},
    // Halves beside 5E+15: whole units of a tenth pass 2^53, and an exact line is still told exactly.
    {"zero_point_halves_beside_quadrillions",
     1,
     "",
     {"1", "2", "1E+16"},
     2,
     {{".5", ".5", "1", "1", "5E+15", "5E+15"}, {".5", ".6", "1", "1.1", "5E+15", "5000000000000100"}}},
};

TEST(DynamicValueBounds, HoldTheExactValueWithinAFewUlps) {
    for (const DynamicCase& c : kCases) {
        std::vector<double> signal;
        for (const char* s : c.signal) signal.push_back(DecimalOf(s).convert_to<double>());
        const float reference =
            c.reference[0] ? static_cast<float>(DecimalOf(c.reference).convert_to<double>()) : 0;
        auto r = DynamicRecord(signal, 1, c.perSignalLevel, c.equation, reference);
        std::vector<std::vector<double>> rows;
        std::vector<ExactTrial> exact;
        for (const auto& trial : c.trials) {
            rows.emplace_back();
            for (const char* s : trial) rows.back().push_back(DecimalOf(s).convert_to<double>());
            exact.push_back(Exact(c, trial));
        }
        SetTrials(*r, rows);
        const int trials = static_cast<int>(c.trials.size());
        for (int definition = kDCSNBetaPowerK; definition <= kDCSNBetaOverSigma; ++definition) {
            SCOPED_TRACE(std::string(c.name) + ", definition " + std::to_string(definition));
            // A perfect trial stands 70 dB beyond the others' exact values, on the side its S/N would lie
            // (below them for 10 log Ve, above for the others); 70 or -70 where no trial has a value of its
            // own.
            std::vector<Want> want;
            std::optional<Rational> highest, lowest;
            for (const ExactTrial& t : exact) {
                want.push_back(ValueOf(t, definition));
                if (want.back().kind != Want::Own) continue;
                const Rational& v = want.back().value;
                if (!highest || v > *highest) highest = v;
                if (!lowest || v < *lowest) lowest = v;
            }
            const bool bottom = definition == kDCSNVe;
            const Rational floor = bottom ? (lowest ? Rational(*lowest - 70) : Rational(-70))
                                          : (highest ? Rational(*highest + 70) : Rational(70));
            DynamicState s;
            const DynamicAnalysis a = SetUpDCAnova(*r, s, definition);
            ASSERT_TRUE(a.ok) << a.message;
            std::vector<int16_t> perfect;
            for (int k = 0; k < trials; ++k) {
                SCOPED_TRACE("trial " + std::to_string(k + 1));
                const DCTrialResult& t = s.DCAnovaTable.at(static_cast<size_t>(k));
                const Want& w = want[static_cast<size_t>(k)];
                EXPECT_EQ(t.Se == 0, exact[static_cast<size_t>(k)].se == 0)
                    << "an exact line, and only one, has no error";
                ASSERT_EQ(t.ValueDefined, w.kind != Want::Undefined);
                if (w.kind == Want::Undefined) continue;
                EXPECT_EQ(t.ValueFloored, w.kind == Want::Perfect);
                if (w.kind == Want::Perfect) perfect.push_back(static_cast<int16_t>(k + 1));
                ASSERT_TRUE(std::isfinite(t.Held.error) && t.Held.error >= 0) << t.Held.error;
                const Rational v = w.kind == Want::Perfect ? floor : w.value;
                EXPECT_LE(Abs(RationalOf(t.Held.held) - v), ExactOf(t.Held.error))
                    << t.Value << " beside " << v.convert_to<double>() << ", bound " << t.Held.error;
                // A chain of a dozen roundings (the slope and its square, Ve, their quotient) and a
                // logarithm: the bound stays within 48 units in the last place of the value (of 1 dB for a
                // ratio below it); a floor adds one rounding to the bound of the value it is measured from.
                const bool logarithm = definition != kDCBeta && definition != kDCSigma;
                EXPECT_LE(t.Held.error, 48 * Ulp(logarithm ? std::max(std::fabs(t.Value), 1.0) : t.Value))
                    << t.Value << ", bound " << t.Held.error;
                // A perfect trial ranks first: above every value of its own, or below for 10 log Ve.
                if (!t.ValueFloored) continue;
                for (const DCTrialResult& other : s.DCAnovaTable) {
                    if (other.ValueFloored || !other.ValueDefined) continue;
                    if (bottom)
                        EXPECT_LT(t.Value, other.Value);
                    else
                        EXPECT_GT(t.Value, other.Value);
                }
            }
            EXPECT_EQ(a.floored.trials, perfect);
            if (!a.undefinedTrials.empty()) continue;
            // The values and their bounds reach the analysis.
            AnalysisState as;
            ASSERT_TRUE(HandDynamicValuesOn(*r, as, s).ok);
            for (int k = 1; k <= trials; ++k) {
                EXPECT_EQ(as.TrialValueHeld(k).held, s.DCAnovaTable.at(static_cast<size_t>(k - 1)).Held.held);
                EXPECT_EQ(as.TrialValueHeld(k).error,
                          s.DCAnovaTable.at(static_cast<size_t>(k - 1)).Held.error);
            }
        }
    }
}

}  // namespace
}  // namespace kv::testing
