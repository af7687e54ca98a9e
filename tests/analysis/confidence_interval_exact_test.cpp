// The confidence interval's figures, on the screen and on the printed page, against an exact computation that
// takes nothing from the program: F(1, n) at the level typed to fifty digits (Student's T in closed form
// solved by Newton's steps in fifty digits, itself checked against Boost.Math's quantile), Ve, Ne and the
// expected result as fractions of the decimals typed, the root to forty-five digits, and every figure rounded
// at its pattern's places, half away from zero, or cut toward minus infinity to four significant digits
// where those places keep fewer than three. L8 and L4 designs of averages with results in millionths, in
// the hundred thousands and in the hundreds of billions, near zero and shifted far from it, with columns
// pooled; and a seeded sweep of intervals from millionths to trillions, on one to 250 error DOF.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/constants/constants.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "analysis/anova.h"
#include "analysis/confidence_interval.h"
#include "analysis/expected_sn.h"
#include "analysis/optimum.h"
#include "analysis/optimum_fixture.h"
#include "analysis/pooling.h"
#include "analysis/trial_values.h"
#include "analysis_fixture.h"
#include "core/sample_experiments.h"
#include "exact_decimal_reference.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

namespace ref = kv::testing;
using ref::Rational;
using ref::Real;

// ---- The reference ----

// P(F(1, n) <= c) = P(|T| <= sqrt c) for Student's T with n DOF, by its closed form in the angle
// a = atan(sqrt(c / n)), in fifty digits.
Real Probability(int n, const Real& c) {
    const Real cos2 = Real(n) / (n + c), sine = sqrt(c / (n + c));
    Real term = 1, sum = n % 2 == 0 || n > 1 ? 1 : 0;
    if (n % 2 == 0) {
        for (int k = 1; k < n / 2; ++k) {
            term *= cos2 * (2 * k - 1) / (2 * k);
            sum += term;
        }
        return sine * sum;
    }
    for (int k = 1; k < (n - 1) / 2; ++k) {
        term *= cos2 * (2 * k) / (2 * k + 1);
        sum += term;
    }
    return 2 / boost::math::constants::pi<Real>() * (atan(sqrt(c / n)) + sine * sqrt(cos2) * sum);
}
// F(1, n) at p, to about forty-eight digits (0 at p = 0), once for each DOF and level: Newton's steps from
// the double's quantile, the probability in fifty digits and its slope (the density) in double, each step
// gaining some fifteen digits.
Rational FQuantile(int n, const Rational& p) {
    static std::map<std::pair<int, Rational>, Rational> kept;
    const auto key = std::make_pair(n, p);
    if (auto it = kept.find(key); it != kept.end()) return it->second;
    Rational out = 0;
    if (p != 0) {
        const boost::math::fisher_f_distribution<double> f(1, n);
        Real c = boost::math::quantile(f, p.convert_to<double>());
        const Real level = ref::RealOf(p);
        for (int i = 0; i < 30; ++i) {
            const Real step = (Probability(n, c) - level) / boost::math::pdf(f, c.convert_to<double>());
            c -= step;
            if (abs(step) <= c * Real(1e-49)) break;
        }
        out = ref::RationalOf(c);
    }
    return kept.emplace(key, out).first->second;
}

// A figure as a pattern of `places` decimals shows it.
Rational Shown(const Rational& v, int places) {
    if (v == 0) return 0;
    const int e = ref::LeadingExponent(v);
    return places + e + 1 >= 3 ? ref::RoundPlaces(v, places) : ref::FloorTo(v, 3 - e);
}

// What an interval is computed from, exactly.
struct Truth {
    int n = 0;    // error DOF
    Rational p;   // the level over 100
    Rational ve;  // error variance
    Rational ne;  // effective replications
    Rational expected;
};

// ---- The comparison ----

// The number a figure's text shows; nothing for a text that is none (Inf, NaN, a bare point).
std::optional<Rational> NumberOf(const std::string& text) {
    std::string t;
    for (char ch : text)
        if (ch != ' ') t += ch;
    if (t.empty() || t.find_first_not_of("0123456789.-+E") != std::string::npos ||
        t.find_first_of("0123456789") == std::string::npos)
        return std::nullopt;
    return ref::DecimalOf(t);
}

struct Tally {
    std::map<std::string, int> compared, wrong;
    std::vector<std::string> examples;
    void Check(const std::string& kind, const std::string& text, const Rational& exact, int places,
               const std::string& what) {
        ++compared[kind];
        const Rational expected = Shown(exact, places);
        const std::optional<Rational> shown = NumberOf(text);
        if (shown && *shown == expected) return;
        ++wrong[kind];
        if (examples.size() < 12)
            examples.push_back(what + " " + kind + ": \"" + text + "\", exactly " +
                               ref::GeneralText(expected, 60) + " (" + ref::GeneralText(exact, 60) + ")");
    }
    // A decimal the interval takes as shown elsewhere (the expected result as its label shows it): all of its
    // digits.
    void CheckTaken(const std::string& kind, const std::string& text, const Rational& decimal,
                    const std::string& what) {
        ++compared[kind];
        const std::optional<Rational> shown = NumberOf(text);
        if (shown && *shown == decimal) return;
        ++wrong[kind];
        if (examples.size() < 12)
            examples.push_back(what + " " + kind + ": \"" + text + "\", taken as " +
                               ref::GeneralText(decimal, 60));
    }
    int Wrong() const {
        int n = 0;
        for (const auto& [kind, k] : wrong) n += k;
        return n;
    }
    std::string Summary() const {
        std::string s;
        for (const auto& [kind, n] : compared) {
            const auto it = wrong.find(kind);
            s += "  " + kind + ": " + std::to_string(it == wrong.end() ? 0 : it->second) + " wrong of " +
                 std::to_string(n) + "\n";
        }
        for (const std::string& e : examples) s += "    " + e + "\n";
        return s;
    }
};

// Every figure of the interval's screen and printed page against the exact one.
void CompareFigures(const ConfidenceInterval& ci, const Truth& t, const std::string& what, Tally& tally) {
    ASSERT_TRUE(ci.Computed) << what << ": " << ci.Refusal.Text;
    const Rational f = FQuantile(t.n, t.p);
    const Rational half = ref::SquareRoot(f * t.ve / t.ne);
    const Rational low = t.expected - half, high = t.expected + half;
    const std::vector<DrawnLine> screen = ConfidenceIntervalScreenLines(ci);
    const std::vector<std::string> print = ConfidenceIntervalPrintLines(ci);
    const std::string bounds = ConfidenceIntervalPrintBounds(ci);
    tally.Check("F (screen)", ref::TextBetween(screen[1].Text, "=  ", "  (Computed"), f, 3, what);
    tally.Check("Ve (screen)", ref::TextBetween(screen[3].Text, "Variance  = ", ""), t.ve, 5, what);
    tally.Check("Ne (screen)", ref::TextBetween(screen[4].Text, "Replications = ", ""), t.ne, 2, what);
    tally.Check("C.I. (screen)", ref::TextBetween(screen[7].Text, "+/-  ", ""), half, 3, what);
    tally.CheckTaken("expected (screen)", ref::TextBetween(screen[8].Text, "Optimum  =  ", "   +/-"),
                     t.expected, what);
    tally.Check("C.I. beside it (screen)", ref::TextBetween(screen[8].Text, "+/-   ", ""), half, 3, what);
    tally.Check("low (screen)", ref::TextBetween(screen[9].Text, "Low Value = ", ","), low, 3, what);
    tally.Check("high (screen)", ref::TextBetween(screen[9].Text, "High Value = ", " )"), high, 3, what);
    tally.Check("F (page)", ref::TextBetween(print[1], "Value of F = ", ""), f, 3, what);
    tally.Check("Ve (page)", ref::TextBetween(print[3], "Variance = ", ""), t.ve, 8, what);
    tally.Check("Ne (page)", ref::TextBetween(print[4], "Replications = ", ""), t.ne, 5, what);
    tally.Check("C.I. (page)", ref::TextBetween(print[6], "+/-  ", ""), half, 5, what);
    tally.CheckTaken("expected (page)", ref::TextBetween(print[7], "Optimum  =  ", "  +/-"), t.expected,
                     what);
    tally.Check("C.I. beside it (page)", ref::TextBetween(print[7], "+/-  ", ""), half, 5, what);
    tally.Check("low (page)", ref::TextBetween(bounds, "(", ", "), low, 4, what);
    tally.Check("high (page)", ref::TextBetween(bounds, ", ", ")"), high, 4, what);
}

// The reference's own F against Boost.Math's quantile, at fifty digits, where the sweep uses it.
TEST(ConfidenceIntervalReference, FMatchesBoostsQuantile) {
    for (const auto& [n, level] : std::vector<std::pair<int, const char*>>{
             {1, "0.9"}, {2, "0.95"}, {3, "0.99"}, {6, "0.6875"}, {19, "0.9"}, {120, "0.999"}}) {
        const Real boostF =
            boost::math::quantile(boost::math::fisher_f_distribution<Real>(1, n), Real(level));
        const Real ours = ref::RealOf(FQuantile(n, ref::DecimalOf(level)));
        EXPECT_LT(abs(ours / boostF - 1), Real(1e-44)) << n << " " << level;
    }
}

// ---- Designs analysed from typed results ----

// A design of averages: results m x 10^exponent typed (m whole, six digits at most), trials by rows.
struct Design {
    const char* name;
    const std::vector<std::vector<uint8_t>>* array;
    std::vector<int> unused;
    std::vector<std::vector<int64_t>> m;  // per trial, its results' whole numbers
};

std::string TypedText(int64_t m, int exponent) {
    std::string s = std::to_string(m < 0 ? -m : m);
    if (exponent >= 0) {
        s += std::string(static_cast<size_t>(exponent), '0');
    } else {
        const size_t places = static_cast<size_t>(-exponent);
        if (s.size() <= places) s = std::string(places - s.size() + 1, '0') + s;
        s.insert(s.size() - places, ".");
    }
    return (m < 0 ? "-" : "") + s;
}

// The ANOVA of all results, the pooled columns in the error, and the expected result of bigger is better
// (or smaller), exactly: Ve = (ST - the unpooled factors' S) / fe, E = the grand average plus each unpooled
// factor's best level average less it.
Truth DesignTruth(const Design& d, int exponent, const std::vector<int>& pooled, bool smaller = false) {
    const std::vector<std::vector<uint8_t>>& array = *d.array;
    const int trials = static_cast<int>(array.size()), r = static_cast<int>(d.m.front().size());
    std::vector<Rational> sums(static_cast<size_t>(trials));
    Rational all = 0, squares = 0;
    for (int t = 0; t < trials; ++t)
        for (int64_t m : d.m[static_cast<size_t>(t)]) {
            const Rational y = ref::DecimalOf(TypedText(m, exponent));
            sums[static_cast<size_t>(t)] += y;
            all += y;
            squares += y * y;
        }
    const Rational count = trials * r, grand = all / count;
    Rational error = squares - all * all / count, expected = grand;
    int fe = trials * r - 1, factorDof = 0;
    for (int c = 1; c <= static_cast<int>(array.front().size()); ++c) {
        if (std::find(d.unused.begin(), d.unused.end(), c) != d.unused.end()) continue;
        if (std::find(pooled.begin(), pooled.end(), c) != pooled.end()) continue;
        std::map<int, std::pair<Rational, int>> level;  // sum and trials at each level
        for (int t = 0; t < trials; ++t) {
            auto& l = level[array[static_cast<size_t>(t)][static_cast<size_t>(c - 1)]];
            l.first += sums[static_cast<size_t>(t)];
            ++l.second;
        }
        Rational s = -all * all / count, best;
        bool first = true;
        for (const auto& [l, v] : level) {
            s += v.first * v.first / (v.second * r);
            const Rational mean = v.first / (v.second * r);
            if (first || (smaller ? mean < best : mean > best)) best = mean;
            first = false;
        }
        error -= s;
        expected += best - grand;
        fe -= static_cast<int>(level.size()) - 1;
        factorDof += static_cast<int>(level.size()) - 1;
    }
    Truth t;
    t.n = fe;
    t.ve = error / fe;
    t.ne = Rational(trials * r, 1 + factorDof);
    t.expected = expected;
    return t;
}

// The design analysed with the pooled columns, and its interval at each level against the exact one.
void CompareDesign(const Design& d, int exponent, const std::vector<int>& pooled,
                   const std::vector<const char*>& levels, Tally& tally) {
    ref::Experiment e(*d.array);
    for (int c : d.unused) e.MarkUnused(c);
    std::vector<std::vector<float>> rows;
    for (const auto& trial : d.m) {
        rows.emplace_back();
        for (int64_t m : trial) rows.back().push_back(std::stof(TypedText(m, exponent)));
    }
    ASSERT_TRUE(ref::AnalyseAverages(e, rows, kQCBigger));
    for (int c : pooled) PoolColumn(e.r, e.a, c);
    OptimumState state;
    const OptimumTable table = LoadOptimum(e.r, e.a, state);
    Truth truth = DesignTruth(d, exponent, pooled);
    ASSERT_EQ(e.r.ErrorDOF, truth.n);
    // The interval is centred on the expected result as the label shows it: the exact one cut.
    truth.expected = ref::DecimalOf(ref::ShownFigure(truth.expected));
    for (const char* level : levels) {
        truth.p = ref::DecimalOf(level) / 100;
        const ConfidenceInterval ci =
            RunConfidenceInterval(e.r, e.a, state, std::stof(level), ExpectedResultShown(table.ExpResLabel));
        CompareFigures(ci, truth,
                       std::string(d.name) + " at 1E" + std::to_string(exponent) + ", " +
                           std::to_string(pooled.size()) + " pooled, " + level + "%",
                       tally);
    }
}

// Results of an L8 in three samples: effects in columns 1, 2, 4 and 7 (7 small enough to pool), columns 3,
// 5 and 6 unused, about a base; `unit` scales the effects and the noise against the base.
Design L8About(const char* name, int64_t base, int64_t unit) {
    Design d{name, &ref::kL8, {3, 5, 6}, {}};
    const int64_t noise[8][3] = {{3, -5, 1},  {0, 4, -2}, {-6, 2, 5}, {1, 0, -3},
                                 {-2, -4, 6}, {5, 1, -1}, {0, -3, 2}, {4, 2, -6}};
    for (int t = 0; t < 8; ++t) {
        const auto& row = ref::kL8[static_cast<size_t>(t)];
        const int64_t effect = 170 * (row[0] - 1) - 93 * (row[1] - 1) + 61 * (row[3] - 1) - 7 * (row[6] - 1);
        d.m.emplace_back();
        for (int s = 0; s < 3; ++s) d.m.back().push_back(base + unit * (effect + 11 * noise[t][s]));
    }
    return d;
}
// An L4 in two samples, every column a factor.
Design L4About(const char* name, int64_t base, int64_t unit) {
    Design d{name, &ref::kL4, {}, {}};
    const int64_t noise[4][2] = {{7, -4}, {-3, 5}, {2, -8}, {-6, 3}};
    for (int t = 0; t < 4; ++t) {
        const auto& row = ref::kL4[static_cast<size_t>(t)];
        const int64_t effect = 410 * (row[0] - 1) + 37 * (row[1] - 1) - 12 * (row[2] - 1);
        d.m.emplace_back();
        for (int s = 0; s < 2; ++s) d.m.back().push_back(base + unit * (effect + 9 * noise[t][s]));
    }
    return d;
}

TEST(ConfidenceIntervalExact, DesignsInMillionthsToHundredsOfBillions) {
    // Bases of six digits, the spread a few percent of them or a few thousandths (shifted far from 0);
    // typed at 10^-10 (millionths and below), 10^0 (hundred thousands) and 10^6 (hundreds of billions).
    const Design designs[] = {L8About("L8 wide", 194620, 100), L8About("L8 shifted", 149848, 1),
                              L4About("L4 wide", 500000, 200), L4About("L4 shifted", 999000, 1)};
    const std::vector<std::vector<int>> poolings[] = {
        {{}, {7}, {4, 7}}, {{}, {7}, {4, 7}}, {{}, {3}}, {{}, {3}, {2, 3}}};
    Tally tally;
    for (size_t i = 0; i < std::size(designs); ++i)
        for (int exponent : {-10, 0, 6})
            for (const std::vector<int>& pooled : poolings[i])
                CompareDesign(designs[i], exponent, pooled, {"90", "95", "99.5", "70.25"}, tally);
    EXPECT_EQ(tally.Wrong(), 0) << tally.Summary();
}

// The interval is centred on the expected result as the optimum's label shows it, on the screen and the page,
// and its bounds follow from that figure: the piston rings' wear as averages, smaller is better (12.0916...
// shows 12.091, which a rounding of the exact value would show as 12.092), and an L4 of averages 10, 12, 14
// and 17.9304 with column 3 pooled (17.4478 shows 17.447, not 17.448).
TEST(ConfidenceIntervalExact, CentredOnTheExpectedResultAsItsLabelShowsIt) {
    std::vector<std::vector<int64_t>> wear;
    {
        ExperimentRecord piston;
        BuildPistonExperiment(piston);
        for (int t = 1; t <= 8; ++t) {
            wear.emplace_back();
            for (int k = 1; k <= 3; ++k) {
                const Rational tenths = ref::DecimalOf(CStrSingle(piston.ResultData(k, t))) * 10;
                wear.back().push_back(numerator(tenths).convert_to<int64_t>());
            }
        }
    }
    const struct {
        Design design;
        int exponent;
        bool smaller;
        std::vector<int> pooled;
        const char* label;
    } cases[] = {
        {{"Piston", &ref::kL8, {7}, wear}, -1, true, {}, "12.091"},
        {{"L4 of averages", &ref::kL4, {}, {{100000}, {120000}, {140000}, {179304}}},
         -4,
         false,
         {3},
         "17.447"},
    };
    Tally tally;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.design.name);
        ref::Experiment e(*c.design.array);
        if (std::string(c.design.name) == "Piston") {
            BuildPistonExperiment(e.r);
            e.r.StandardAnalysis = -1;
            e.r.DataType = 1;
            BeginTrialValues(e.r, e.a);
            ASSERT_TRUE(ComputeTrialValues(e.r, e.a, kQCSmaller).ok);
            ref::RunAnova(e);
        } else {
            std::vector<std::vector<float>> rows;
            for (const auto& trial : c.design.m) rows.push_back({std::stof(TypedText(trial[0], c.exponent))});
            ASSERT_TRUE(ref::AnalyseAverages(e, rows, kQCBigger));
        }
        for (int col : c.pooled) PoolColumn(e.r, e.a, col);
        OptimumState state;
        const OptimumTable table = LoadOptimum(e.r, e.a, state);
        EXPECT_EQ(table.ExpResLabel, c.label);
        Truth truth = DesignTruth(c.design, c.exponent, c.pooled, c.smaller);
        ASSERT_EQ(e.r.ErrorDOF, truth.n);
        EXPECT_EQ(ref::ShownFigure(truth.expected), c.label) << "the label is the exact expected result cut";
        EXPECT_NE(Shown(truth.expected, 3), ref::DecimalOf(c.label))
            << "a rounding would show another figure";
        truth.expected = ref::DecimalOf(c.label);
        for (const char* level : {"90", "95", "99"}) {
            truth.p = ref::DecimalOf(level) / 100;
            const ConfidenceInterval ci = RunConfidenceInterval(e.r, e.a, state, std::stof(level),
                                                                ExpectedResultShown(table.ExpResLabel));
            CompareFigures(ci, truth, std::string(c.design.name) + " at " + level + "%", tally);
            EXPECT_EQ(ref::TextBetween(ConfidenceIntervalScreenLines(ci)[8].Text, "Optimum  =  ", "   +/-"),
                      c.label);
            EXPECT_EQ(ref::TextBetween(ConfidenceIntervalPrintLines(ci)[7], "Optimum  =  ", "  +/-"),
                      c.label);
        }
    }
    EXPECT_EQ(tally.Wrong(), 0) << tally.Summary();
}

// ---- A sweep of intervals ----

// A decimal of `digits` significant digits at most, as a whole number and its exponent: runs of nines and of
// zeros as often as random digits.
struct Decimal {
    int64_t m = 0;
    int exponent = 0;
    Rational Exact() const { return ref::DecimalOf(TypedText(m, exponent)); }
    double Double() const { return std::stod(std::to_string(m) + "E" + std::to_string(exponent)); }
    ExactNumber Held() const { return ExactNumber::OfUnits(BigInt(m), -exponent); }
};
Decimal RandomDecimal(std::mt19937_64& rng, int digits, int lowest, int highest) {
    int64_t top = 1;
    for (int i = 0; i < digits; ++i) top *= 10;
    int64_t m = 0;
    switch (rng() % 4) {
        case 0:
            m = top - 1 - static_cast<int64_t>(rng() % 3);  // 999...97 to 999...99
            break;
        case 1:
            m = top / 10 + static_cast<int64_t>(rng() % 3);  // 100...00 to 100...02
            break;
        default:
            m = 1 + static_cast<int64_t>(rng() % static_cast<uint64_t>(top - 1));
    }
    return {m, lowest + static_cast<int>(rng() % static_cast<uint64_t>(highest - lowest + 1))};
}

TEST(ConfidenceIntervalExact, SweepFromMillionthsToTrillionsScaledAndShifted) {
    std::mt19937_64 rng(20240611);
    const char* levels[] = {"90", "95",    "99", "99.9", "99.99", "50",
                            "60", "68.75", "70", "80",   "97.5",  "0.01"};
    Tally tally;
    testing::OptimumFixture f;  // one record for all: each case sets what the interval reads
    for (int k = 0; k < 300; ++k) {
        int unpooled = 0;
        for (int c = 1; c <= 4; ++c) {
            const bool pooled = rng() % 3 == 0;
            f.Column(c, {1, 2, 3}, pooled);
            unpooled += !pooled;
        }
        Truth t;
        const uint64_t pick = rng() % 10;
        t.n = pick < 6   ? 1 + static_cast<int>(rng() % 12)
              : pick < 9 ? 13 + static_cast<int>(rng() % 28)
                         : std::vector<int>{60, 121, 250}[rng() % 3];
        f.r.ErrorDOF = static_cast<int16_t>(t.n);
        const int r = 1 + static_cast<int>(rng() % 5);
        f.a.ResultsPerTrial = static_cast<int16_t>(r);
        t.ne = Rational(9 * r, 1 + 2 * unpooled);
        // Ve of results in millionths to trillions: 1E-28 to 1E+27, as the ANOVA holds it (a double).
        const Decimal ve = RandomDecimal(rng, 1 + static_cast<int>(rng() % 15), -28, 12);
        f.a.ErrorVariance = ve.Double();
        t.ve = ve.Exact();
        // The expected result near 0, or shifted far from it (a trillion and some thousandths).
        Decimal e = RandomDecimal(rng, 1 + static_cast<int>(rng() % 15), -20, 0);
        if (rng() % 2 == 0) e = {1000000000000000 + static_cast<int64_t>(rng() % 1000000), -3};
        if (rng() % 4 == 0) e.m = -e.m;
        t.expected = e.Exact();
        const char* level = levels[rng() % std::size(levels)];
        t.p = ref::DecimalOf(level) / 100;
        const ConfidenceInterval ci = ComputeConfidenceInterval(f.r, f.a, std::stof(level), e.Held());
        CompareFigures(
            ci, t, "case " + std::to_string(k) + " (" + std::to_string(t.n) + " DOF, " + level + "%)", tally);
    }
    EXPECT_EQ(tally.Wrong(), 0) << tally.Summary();
}

}  // namespace
}  // namespace kv
