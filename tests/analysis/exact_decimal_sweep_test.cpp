// The analysis chain against an exact computation on the decimals the results were typed as
// (exact_analysis_figures.h): every figure the screens show is compared as text with the exact figure cut as
// shown.
//
// Two sweeps: one of designs (L4 to L27) with 1 to 4 results per trial typed in 1 to 3 decimals near 1, 100
// and 10000, as averages and as S/N ratios of every kind; and one of the ranges where figures have gone
// wrong before: averages of many results near 2048-16384 and near a million, L32 and L64 two-level columns,
// trials of equal results (one trial of them in deviations of two and of three results a trial), S/N ratios
// of exactly 0 dB, averages of one result a trial with results of 0, smaller-is-better ratios of 60 to 120
// dB, data the columns explain exactly, a factor whose sum of squares is exactly 0, figures of 1E+10 and
// more, deviations of two results a trial (whose sums of squares are exact: half those of the differences),
// deviations of results from 1E+9 to 1E+15 with spreads of 1E+5 and more, S/N near -120 and +120 dB with a
// small spread, means of 1E+12 to 1E+15 and means of more than a thousand results, bigger is better with
// results of 0 in four units. A deviation or an S/N is
// held within the bound of its own computation, and every figure taken from it is shown at the top of the
// interval those bounds allow. A per-trial value of exactly 0 is 0 on both sides. Slices of data in
// eighths, whose binary values are their decimals, check the reference itself, as do figures worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/trial_values.h"
#include "analysis_fixture.h"
#include "core/sample_experiments.h"
#include "exact_analysis_figures.h"
#include "exact_decimal_reference.h"
#include "exact_moments.h"
#include "platform/basic/conversions.h"

namespace kv::testing {
namespace {

using namespace exact_analysis;

// Two-level arrays of 2^k trials: column j holds the parity of the basic factors its bits name, in the
// standard order (1 = A, 2 = B, 3 = AB, 4 = C ...), so that the L8 built here is kL8.
std::vector<std::vector<uint8_t>> TwoLevelArray(int bits) {
    const int trials = 1 << bits;
    std::vector<std::vector<uint8_t>> rows;
    for (int t = 0; t < trials; ++t) {
        int reversed = 0;
        for (int b = 0; b < bits; ++b)
            if (t & (1 << b)) reversed |= 1 << (bits - 1 - b);
        std::vector<uint8_t> row;
        for (int j = 1; j < trials; ++j)
            row.push_back(static_cast<uint8_t>(1 + (std::popcount(static_cast<unsigned>(j & reversed)) & 1)));
        rows.push_back(row);
    }
    return rows;
}

// A three-level array of 27 trials and 13 columns: each column a linear form of three basic factors mod 3,
// one form for each direction, so that every two columns are orthogonal.
std::vector<std::vector<uint8_t>> L27() {
    const int forms[13][3] = {{1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 2},
                              {0, 1, 1}, {1, 1, 1}, {1, 2, 2}, {0, 1, 2}, {1, 2, 1}, {1, 1, 2}};
    std::vector<std::vector<uint8_t>> rows;
    for (int t = 0; t < 27; ++t) {
        const int a = t / 9, b = (t / 3) % 3, c = t % 3;
        std::vector<uint8_t> row;
        for (const auto& f : forms)
            row.push_back(static_cast<uint8_t>(1 + (f[0] * a + f[1] * b + f[2] * c) % 3));
        rows.push_back(row);
    }
    return rows;
}

const std::vector<Design>& Designs() {
    static const std::vector<Design> designs = {
        {"L4", kL4, {1, 2}},
        {"L8", kL8, {1, 2, 4, 7}},
        {"L9", kL9, {1, 2, 3}},
        {"L16", TwoLevelArray(4), {1, 2, 4, 7, 8, 11, 13}},
        {"L18", kL18, {1, 2, 3, 4, 5, 6}},
        {"L27", L27(), {1, 2, 5, 9, 10, 12}},
        {"L32", TwoLevelArray(5), {1, 2, 4, 8, 16, 31, 7, 11}},
        {"L64", TwoLevelArray(6), {1, 2, 4, 8, 16, 32, 63, 7, 11, 13}},
    };
    return designs;
}

const Design& DesignNamed(const std::string& name) {
    for (const Design& d : Designs())
        if (name == d.name) return d;
    ADD_FAILURE() << "no design " << name;
    return Designs().front();
}

// A seeded generator of its own, the same on every platform.
struct Random {
    uint64_t state;
    explicit Random(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    int64_t Next(int64_t low, int64_t high) {  // low..high
        state += 0x9E3779B97F4A7C15ULL;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return low + static_cast<int64_t>(z % static_cast<uint64_t>(high - low + 1));
    }
};

std::string UnitsText(int64_t units, int decimals) {
    return GeneralText(Rational(BigInt(units)) * Pow10(-decimals));
}

// Results in units of 10^-decimals (of 1/8 with `eighths`) as typed texts.
using Units = std::vector<std::vector<int64_t>>;
std::vector<std::vector<std::string>> Typed(const Units& units, int decimals, bool eighths = false) {
    std::vector<std::vector<std::string>> typed;
    for (const auto& trial : units) {
        std::vector<std::string> texts;
        for (int64_t u : trial)
            texts.push_back(GeneralText(eighths ? Rational(BigInt(u), BigInt(8))
                                                : Rational(Rational(BigInt(u)) * Pow10(-decimals))));
        typed.push_back(texts);
    }
    return typed;
}

// Results of a design: a base, an effect of each factor's level and noise, in units; none below `least`.
Units DrawUnits(const Design& d, Random& rnd, int results, int64_t base, int64_t effect, int64_t noise,
                int64_t least = 1) {
    std::map<int, int64_t> step;
    for (int col : d.factors) step[col] = rnd.Next(-effect, effect);
    Units units;
    for (const auto& row : d.array) {
        int64_t mean = base;
        for (int col : d.factors) mean += step[col] * (row[static_cast<size_t>(col - 1)] - 1);
        std::vector<int64_t> trial;
        for (int s = 0; s < results; ++s)
            trial.push_back(std::max<int64_t>(least, mean + rnd.Next(-noise, noise)));
        units.push_back(trial);
    }
    return units;
}

// The single a result is entered as shows at most seven digits: the units of a trial whose average would show
// more are moved until it does not, so that the singles of eighths hold every average exactly.
void AveragesInSevenDigits(Units& units, int64_t unit) {
    for (auto& trial : units)
        for (;;) {
            int64_t sum = 0;
            for (int64_t u : trial) sum += u;
            const Rational avg = Rational(BigInt(sum), BigInt(static_cast<int64_t>(trial.size()) * unit));
            const Rational scaled = avg * Pow10(6 - LeadingExponent(avg));
            if (Rational(Floor(scaled)) == scaled) break;
            ++trial.back();
        }
}

// ---- The sweep of designs ----

enum class Data { Decimals, Eighths };

struct Slice {
    const char* design;
    Kind kind;
    Data data;
    int magnitude;
};

std::string SliceName(const Slice& slice) {
    return std::string(slice.design) + (slice.kind == Kind::SN ? "SN" : "Averages") +
           (slice.data == Data::Eighths ? "InEighths" : "") + "Near" + std::to_string(slice.magnitude);
}

class ExactDecimalSweep : public ::testing::TestWithParam<Slice> {};

// Every figure of every case of one design, kind of analysis and size of data. Results in eighths, whose
// binary values are their decimals, and whose averages a single holds, check the reference itself: every
// figure must agree with the program's binary arithmetic as well.
TEST_P(ExactDecimalSweep, EveryFigureShownIsTheExactDecimalFigureCut) {
    const Slice& slice = GetParam();
    const Design& d = DesignNamed(slice.design);
    const bool eighths = slice.data == Data::Eighths;
    Tally tally;
    uint64_t seed = static_cast<uint64_t>(slice.magnitude) * 7 + static_cast<uint64_t>(slice.kind) * 3 +
                    static_cast<uint64_t>(slice.data);
    for (const char* ch = slice.design; *ch; ++ch) seed = seed * 131 + static_cast<uint64_t>(*ch);
    int nominal = 0;
    for (int results = slice.kind == Kind::SN ? 2 : 1; results <= 4; ++results)
        for (int decimals = 1; decimals <= (eighths ? 1 : 3); ++decimals) {
            // A single shows seven digits: results near 10000 keep two decimals.
            if (slice.magnitude == 10000 && decimals == 3) continue;
            Case c;
            c.design = &d;
            c.kind = slice.kind;
            const int pick = results + decimals;
            if (c.kind == Kind::Averages) {
                c.qc = pick % 2 ? kQCSmaller : kQCBigger;
            } else {
                c.qc = pick % 3 == 0 ? kQCSmaller : pick % 3 == 1 ? kQCBigger : kQCNominal;
                // Eighths keep to the target's MSD, whose binary arithmetic is exact.
                if (c.qc == kQCNominal) c.variant = eighths ? 1 : 1 + nominal++ % 4;
                if (c.variant == 1) c.target = std::to_string(slice.magnitude);
            }
            Random rnd(++seed);
            const int64_t unit = eighths ? 8 : static_cast<int64_t>(Pow10(decimals).convert_to<double>());
            const int64_t base = slice.magnitude * unit;
            const int64_t effect = std::clamp<int64_t>(base / 20, 3, 500);
            Units units = DrawUnits(d, rnd, results, base, effect, std::max<int64_t>(2, effect / 3));
            if (eighths) AveragesInSevenDigits(units, unit);
            // The nominal variants without a target need results that differ: equal ones are the floor's.
            if (c.variant >= 2)
                for (auto& trial : units)
                    if (std::all_of(trial.begin(), trial.end(),
                                    [&](int64_t u) { return u == trial.front(); }))
                        ++trial.back();
            c.typed = Typed(units, decimals, eighths);
            c.what = eighths ? "in eighths near " + std::to_string(slice.magnitude)
                             : "in " + std::to_string(decimals) + " decimals near " +
                                   std::to_string(slice.magnitude);
            RunCase(c, tally);
        }
    Report(SliceName(slice), tally);
}

std::vector<Slice> Slices() {
    std::vector<Slice> slices;
    for (Data data : {Data::Decimals, Data::Eighths})
        for (Kind kind : {Kind::Averages, Kind::SN}) {
            // Eighths check the reference where binary arithmetic is exact: averages, not logarithms.
            if (data == Data::Eighths && kind == Kind::SN) continue;
            for (const char* d : {"L4", "L8", "L9", "L16", "L18", "L27"})
                // A single shows seven digits: eighths (three decimals) near 10000 would show rounded, so the
                // slices that check the reference against the binary arithmetic stay near 1000.
                for (int magnitude : {1, 100, data == Data::Eighths ? 1000 : 10000})
                    slices.push_back({d, kind, data, magnitude});
        }
    return slices;
}

INSTANTIATE_TEST_SUITE_P(Designs, ExactDecimalSweep, ::testing::ValuesIn(Slices()),
                         [](const ::testing::TestParamInfo<Slice>& slice) { return SliceName(slice.param); });

// ---- The ranges where figures have gone wrong ----

int64_t Unit(int decimals) { return static_cast<int64_t>(Pow10(decimals).convert_to<double>()); }

std::string Near(int64_t units, int decimals) {
    return "in " + std::to_string(decimals) + " decimals near " + std::to_string(units / Unit(decimals));
}

// Averages of 2 to 16 results near 2048-16384 in hundredths and thousandths (a single's seven digits), a few
// units apart (the per-trial averages that were read back through a single's digits) or hundreds; and the
// worked trials: 1000.001, 1000.002, 1000.002; four trials of 5000.567, 5000.568, 5000.568, 5000.568 at one
// level.
std::vector<Case> AveragesOfManyResults() {
    std::vector<Case> cases;
    Random rnd(2048);
    const char* const designs[] = {"L8", "L9", "L4", "L16"};
    int k = 0;
    for (int results : {2, 3, 5, 7, 10, 16})
        for (int decimals : {2, 3}) {
            const Design& d = DesignNamed(designs[k % 4]);
            const int64_t unit = Unit(decimals);
            const int64_t base = rnd.Next(2048, decimals == 3 ? 8000 : 16000) * unit + rnd.Next(0, unit - 1);
            const bool close = k % 3 != 2;
            const Units units = DrawUnits(d, rnd, results, base, close ? 3 : 400, close ? 1 + k % 3 : 300);
            cases.push_back(Make(d, Kind::Averages, k % 2 ? kQCSmaller : kQCBigger, Typed(units, decimals),
                                 Near(base, decimals)));
            ++k;
        }
    cases.push_back(Make(DesignNamed("L4"), Kind::Averages, kQCSmaller,
                         {{"1000.001", "1000.002", "1000.002"},
                          {"1000.002", "1000.002", "1000.003"},
                          {"1000.001", "1000.001", "1000.002"},
                          {"1000.003", "1000.002", "1000.002"}},
                         "1000.001 to 1000.003"));
    cases.push_back(Make(DesignNamed("L8"), Kind::Averages, kQCBigger,
                         {{"5000.567"},
                          {"5000.568"},
                          {"5000.568"},
                          {"5000.568"},
                          {"5000.571"},
                          {"5000.569"},
                          {"5000.572"},
                          {"5000.57"}},
                         "5000.567 to 5000.572"));
    return cases;
}

// Two results near a million, whole units: the worked L8 (factors in columns 1 and 2) and drawn ones.
std::vector<Case> AveragesNearAMillion() {
    const int64_t worked[8][2] = {{1, 2}, {4, 3}, {6, 9}, {8, 7}, {2, 3}, {9, 8}, {5, 6}, {3, 4}};
    Units units;
    for (const auto& trial : worked) units.push_back({1000000 + trial[0], 1000000 + trial[1]});
    std::vector<Case> cases = {Make(DesignOf("L8", kL8, {1, 2}), Kind::Averages, kQCBigger, Typed(units, 0),
                                    "1000000 + 1 to 9 (the worked case)")};
    Random rnd(1000000);
    int k = 0;
    for (const char* name : {"L8", "L9", "L16", "L18"}) {
        const Design& d = DesignNamed(name);
        const int64_t base = rnd.Next(1000000, 8000000);
        const Units drawn = DrawUnits(d, rnd, 2, base, k % 2 ? 20 : 5000, k % 2 ? 5 : 900);
        cases.push_back(Make(d, k % 3 ? Kind::Averages : Kind::SN, k % 2 ? kQCSmaller : kQCBigger,
                             Typed(drawn, 0), Near(base, 0)));
        ++k;
    }
    return cases;
}

// Cases drawn about a base of `magnitude` in `decimals` with the effects of the design sweep; with
// `equal`, every trial's results (1), every other trial's (2) or one drawn trial's (3) are made equal. A
// nominal S/N is taken about the base.
struct Drawn {
    const char* design;
    Kind kind;
    uint8_t qc;
    int results, decimals, magnitude;
    int equal = 0;
};
std::vector<Case> DrawnCases(uint64_t seed, const std::vector<Drawn>& drawn) {
    std::vector<Case> cases;
    Random rnd(seed);
    for (const Drawn& x : drawn) {
        const Design& d = DesignNamed(x.design);
        const int64_t base = x.magnitude * Unit(x.decimals);
        const int64_t effect = std::clamp<int64_t>(base / 20, 3, 500);
        Units units = DrawUnits(d, rnd, x.results, base, effect, std::max<int64_t>(2, effect / 3));
        const size_t one = x.equal == 3 ? static_cast<size_t>(rnd.Next(0, std::ssize(units) - 1)) : 0;
        for (size_t t = 0; t < units.size(); ++t)
            if (x.equal == 1 || (x.equal == 2 && t % 2 == 0) || (x.equal == 3 && t == one))
                std::fill(units[t].begin(), units[t].end(), units[t].front());
        Case c =
            Make(d, x.kind, x.qc, Typed(units, x.decimals),
                 Near(base, x.decimals) + (x.equal == 1   ? ", every trial's equal"
                                           : x.equal == 2 ? ", every other trial's equal"
                                           : x.equal == 3 ? ", trial " + std::to_string(one + 1) + "'s equal"
                                                          : ""));
        if (x.qc == kQCNominal) {
            c.variant = 1;
            c.target = std::to_string(x.magnitude);
        }
        cases.push_back(c);
    }
    return cases;
}

// L32 and L64: two-level columns of many trials, as averages, deviations and S/N ratios.
std::vector<Case> TwoLevelColumns() {
    return DrawnCases(3264, {{"L32", Kind::Averages, kQCBigger, 2, 2, 100},
                             {"L32", Kind::SN, kQCBigger, 3, 1, 10},
                             {"L64", Kind::Averages, kQCSmaller, 1, 1, 10000},
                             {"L64", Kind::SN, kQCSmaller, 2, 2, 1},
                             {"L32", Kind::Deviations, kQCSmaller, 3, 3, 5}});
}

// Trials whose results are all equal (1.4, 1.4, 1.4): their average is the result, their deviation exactly
// 0, their S/N that of one result. The MSD of a nominal S/N without a target is then 0, which the floor
// takes: those trials are left to the floor's own tests.
std::vector<Case> EqualResults() {
    return DrawnCases(14, {{"L8", Kind::Averages, kQCSmaller, 3, 1, 1, 1},
                           {"L9", Kind::Averages, kQCBigger, 10, 2, 10, 2},
                           {"L8", Kind::Deviations, kQCSmaller, 4, 2, 10, 2},
                           {"L9", Kind::Deviations, kQCSmaller, 3, 1, 100, 2},
                           {"L16", Kind::Deviations, kQCSmaller, 2, 3, 1, 2},
                           {"L8", Kind::SN, kQCSmaller, 10, 2, 1, 2},
                           {"L9", Kind::SN, kQCBigger, 3, 1, 100, 1},
                           {"L8", Kind::SN, kQCNominal, 4, 2, 10, 1}});
}

// Smaller is better with results from a millionth to a thousandth (120 to 60 dB), each trial at its own
// size; and a good trial far below the others: seven near 5000 and one of .4, .4, .4; .123 three times
// beside trials near 1234 and 98765.
std::vector<Case> SmallerIsBetterDecibels() {
    std::vector<Case> cases;
    Random rnd(60120);
    int k = 0;
    for (const char* name : {"L8", "L9", "L16", "L4"}) {
        const Design& d = DesignNamed(name);
        const int results = 2 + k % 3;
        std::vector<std::vector<std::string>> typed;
        for (size_t t = 0; t < d.array.size(); ++t) {
            const int power = static_cast<int>(rnd.Next(-8, -5));  // hundreds of 10^power: 1E-06 .. 9.99E-03
            const int64_t mantissa = rnd.Next(100, 999);
            std::vector<std::string> trial;
            for (int s = 0; s < results; ++s)
                trial.push_back(GeneralText(
                    Rational(BigInt(std::max<int64_t>(100, mantissa + rnd.Next(-30, 30)))) * Pow10(power)));
            typed.push_back(trial);
        }
        cases.push_back(Make(d, Kind::SN, kQCSmaller, typed, "from 1E-06 to 1E-03"));
        ++k;
    }
    std::vector<std::vector<std::string>> ppm, mixed;
    const Design& l8 = DesignNamed("L8");
    for (size_t t = 0; t < l8.array.size(); ++t) {
        std::vector<std::string> a, b;
        for (int s = 0; s < 3; ++s) {
            a.push_back(t == 5 ? "0.4" : std::to_string(rnd.Next(4900, 5100)));
            b.push_back(t == 2  ? ".123"
                        : t < 5 ? UnitsText(rnd.Next(1234000, 1235000), 3)
                                : UnitsText(rnd.Next(987600, 987700), 1));
        }
        ppm.push_back(a);
        mixed.push_back(b);
    }
    cases.push_back(Make(l8, Kind::SN, kQCSmaller, ppm, "near 5000, one trial of .4"));
    cases.push_back(Make(l8, Kind::SN, kQCSmaller, mixed, "near 1234 and 98765, one trial of .123"));
    return cases;
}

// Results the factors' levels explain exactly (each level adds its own effect, every result of a trial
// equal), so that the error is exactly 0: the worked L8 in ten-thousandths (sums of squares .0064, .0016,
// .0004, .0001) and drawn ones, before and after the smallest factor is pooled. Where one factor has no
// effect, its sum of squares is 0 too: it has no row, and the smallest factor with one is pooled.
std::vector<Case> ExactFits() {
    std::vector<Case> cases;
    Units worked;
    for (const auto& row : kL8) {
        const int64_t y =
            51234 + 400 * (row[0] - 1) + 200 * (row[1] - 1) + 100 * (row[3] - 1) + 50 * (row[6] - 1);
        worked.push_back({y, y});
    }
    cases.push_back(Make(DesignNamed("L8"), Kind::Averages, kQCBigger, Typed(worked, 4),
                         "in 4 decimals (the worked case)"));
    Random rnd(7);
    const struct {
        const char* design;
        int results, decimals, magnitude, flat;  // flat: the column without effect (0: none)
    } drawn[] = {{"L8", 1, 2, 100, 0}, {"L9", 1, 3, 1, 0},    {"L16", 2, 1, 10000, 0}, {"L18", 3, 2, 10, 0},
                 {"L4", 2, 3, 5, 0},   {"L8", 2, 3, 1000, 4}, {"L9", 2, 2, 50, 2}};
    for (const auto& x : drawn) {
        const Design& d = DesignNamed(x.design);
        const int64_t base = x.magnitude * Unit(x.decimals);
        std::map<int, std::vector<int64_t>> effect;
        for (int col : d.factors) {
            effect[col] = {0, 0, rnd.Next(-base / 10, base / 10), rnd.Next(-base / 10, base / 10)};
            if (col == x.flat) effect[col] = {0, 0, 0, 0};
        }
        Units units;
        for (const auto& row : d.array) {
            int64_t y = base;
            for (int col : d.factors) y += effect[col][row[static_cast<size_t>(col - 1)]];
            units.push_back(std::vector<int64_t>(static_cast<size_t>(x.results), y));
        }
        cases.push_back(Make(d, Kind::Averages, kQCSmaller, Typed(units, x.decimals),
                             Near(base, x.decimals) + ", explained exactly" +
                                 (x.flat ? ", column " + std::to_string(x.flat) + " without effect" : "")));
    }
    return cases;
}

// A factor whose levels' results sum alike, so that its sum of squares is exactly 0: it has no row, no
// contribution and no DOF in the interval, and its DOF stay out of the error.
std::vector<Case> ZeroSumOfSquares() {
    std::vector<Case> cases;
    Random rnd(0);
    const struct {
        const char* design;
        int results, decimals, magnitude, column;
        Kind kind;
    } drawn[] = {{"L8", 1, 2, 100, 4, Kind::Averages},
                 {"L8", 2, 1, 1000, 7, Kind::Averages},
                 {"L9", 1, 3, 10, 3, Kind::Averages},
                 {"L16", 3, 2, 50, 8, Kind::Averages},
                 {"L18", 2, 1, 500, 5, Kind::Averages}};
    for (const auto& x : drawn) {
        const Design& d = DesignNamed(x.design);
        const int64_t base = x.magnitude * Unit(x.decimals);
        Units units = DrawUnits(d, rnd, x.results, base, base / 50, base / 100);
        // Each level's sum made that of level 1 by moving one result of one of its trials.
        const auto level = [&](size_t t) { return d.array[t][static_cast<size_t>(x.column - 1)]; };
        std::map<int, int64_t> sum;
        for (size_t t = 0; t < units.size(); ++t)
            for (int64_t u : units[t]) sum[level(t)] += u;
        for (size_t t = 0; t < units.size(); ++t)
            if (level(t) > 1 && sum[level(t)] != sum[1]) {
                units[t].front() += sum[1] - sum[level(t)];
                sum[level(t)] = sum[1];
            }
        cases.push_back(
            Make(d, x.kind, kQCBigger, Typed(units, x.decimals),
                 Near(base, x.decimals) + ", column " + std::to_string(x.column) + " without effect"));
    }
    // Four results a trial whose means the factors of columns 1, 2 and 4 make (2 and 4 left to the error):
    // the levels of columns 3, 5, 6 and 7 average exactly alike. As typed, in thousandths and shifted.
    const Design& additive = DesignOf("L8", kL8, {1, 3, 5, 6, 7});
    for (const auto& [decimals, shift] : {std::pair<int, int64_t>{1, 0}, {4, 0}, {1, 80000}}) {
        Units units;
        for (const auto& row : kL8) {
            const auto step = [&](size_t col, int64_t v) { return row[col - 1] == 1 ? -v : v; };
            const int64_t mean = 12345 + shift + step(1, 125) + step(2, 75) + step(4, 100);
            units.push_back({mean + 25, mean - 25, mean + 25, mean - 25});
        }
        cases.push_back(Make(additive, Kind::Averages, kQCBigger, Typed(units, decimals),
                             Near(12345 + shift, decimals) + " of additive means, columns 3, 5, 6 and 7 "
                                                             "without effect"));
    }
    // Smaller is better: the MSDs at the levels of column 7 multiply alike (10 x 42.5 x 20 x 9 and 22.5 x 17
    // x 10 x 20), so that its sum of squares is 0 though the S/N ratios it is taken of are held within a
    // bound.
    cases.push_back(
        Make(DesignNamed("L8"), Kind::SN, kQCSmaller,
             {{"2", "4"}, {"3", "6"}, {"3", "5"}, {"6", "7"}, {"2", "4"}, {"2", "6"}, {"3", "3"}, {"2", "6"}},
             "whose MSDs make column 7 without effect"));
    return cases;
}

// Sums of squares of 1E+10 and more: three results near 100000 and 200000 in tenths; results of 1E-05 to
// 3E-05 beside 1E+6 to 3E+6; four results near five million a million apart.
std::vector<Case> LargeFigures() {
    std::vector<Case> cases;
    Random rnd(10);
    const Design& l8 = DesignNamed("L8");
    std::vector<std::vector<std::string>> tenths, apart;
    for (const auto& row : l8.array) {
        std::vector<std::string> a, b;
        for (int s = 0; s < 3; ++s)
            a.push_back(UnitsText(1000000 * row[0] + 10 * row[1] + rnd.Next(0, 9), 1));
        for (int s = 0; s < 2; ++s)
            b.push_back(row[0] == 1 ? UnitsText(rnd.Next(100, 300), 7)
                                    : std::to_string(rnd.Next(1000000, 3000000)));
        tenths.push_back(a);
        apart.push_back(b);
    }
    cases.push_back(Make(l8, Kind::Averages, kQCBigger, tenths, "near 100000 and 200000 in tenths"));
    cases.push_back(Make(l8, Kind::Averages, kQCSmaller, apart, "of 1E-05 to 3E-05 beside 1E+6 to 3E+6"));
    const Design& l16 = DesignNamed("L16");
    cases.push_back(Make(l16, Kind::Averages, kQCBigger,
                         Typed(DrawUnits(l16, rnd, 4, 5000000, 1000000, 400), 0),
                         "near 5000000, a million apart"));
    return cases;
}

// Standard deviations of two results a trial, whose sums of squares are exact rationals: designs L4 to L27,
// results in one to three decimals near 1, 10 and 100. Short decimals put many a figure on its boundary.
std::vector<Case> DeviationsOfTwoResults() {
    std::vector<Case> cases;
    Random rnd(2);
    int k = 0;
    for (const char* name : {"L4", "L8", "L9", "L16", "L18", "L27"})
        for (int decimals = 1; decimals <= 3; ++decimals) {
            const Design& d = DesignNamed(name);
            const int magnitude = k % 3 == 0 ? 1 : k % 3 == 1 ? 10 : 100;
            const int64_t base = magnitude * Unit(decimals);
            const int64_t effect = std::clamp<int64_t>(base / 20, 3, 500);
            Units units = DrawUnits(d, rnd, 2, base, effect, std::max<int64_t>(2, effect / 3));
            for (auto& trial : units)
                if (trial[0] == trial[1]) ++trial[1];
            cases.push_back(Make(d, Kind::Deviations, k % 2 ? kQCSmaller : kQCBigger, Typed(units, decimals),
                                 Near(base, decimals)));
            ++k;
        }
    return cases;
}

// Averages of results of seven digits times 10^6 to 10^8: means of 1E+12 to 1E+15 with thirds and ninths.
std::vector<Case> MeansOfTrillions() {
    std::vector<Case> cases;
    Random rnd(1012);
    int k = 0;
    for (const char* name : {"L4", "L8", "L9", "L18"})
        for (int power : {6, 7, 8}) {
            const Design& d = DesignNamed(name);
            const int results = 1 + k % 3;
            const Units units = DrawUnits(d, rnd, results, 5000000, 400000, 300000);
            cases.push_back(Make(d, Kind::Averages, k % 2 ? kQCSmaller : kQCBigger, Typed(units, -power),
                                 "of seven digits times 1E+" + std::to_string(power)));
            ++k;
        }
    return cases;
}

// Averages of more than a thousand results: L9 x 120 and L18 x 60 in tenths and hundredths near 100 and
// 10000.
std::vector<Case> AveragesOfMoreThanAThousandResults() {
    std::vector<Case> cases;
    Random rnd(1080);
    for (const auto& [name, results] : {std::pair<const char*, int>{"L9", 120}, {"L18", 60}})
        for (int decimals : {1, 2}) {
            const Design& d = DesignNamed(name);
            const int64_t base = (decimals == 1 ? 10000 : 100) * Unit(decimals);
            const Units units = DrawUnits(d, rnd, results, base, base / 50, base / 20);
            cases.push_back(Make(d, Kind::Averages, decimals == 1 ? kQCBigger : kQCSmaller,
                                 Typed(units, decimals),
                                 std::to_string(results) + " a trial, " + Near(base, decimals)));
        }
    return cases;
}

// The same ranges scaled and shifted: deviations of two results a trial near a million and in millionths,
// and of negative results; an S/N of results in millionths; means of trillions below 0; more than a thousand
// results in millionths and below 0.
std::vector<Case> ScaledAndShifted() {
    constexpr int64_t kAny = std::numeric_limits<int64_t>::min();
    const struct {
        const char* design;
        Kind kind;
        uint8_t qc;
        int results;
        int64_t base, effect, noise;
        int decimals;  // negative: whole tens, hundreds ...
        int64_t least;
    } table[] = {
        {"L8", Kind::Deviations, kQCSmaller, 2, 1000000, 50, 20, 0, 1},
        {"L9", Kind::Deviations, kQCBigger, 2, 1500, 75, 25, 6, 1},
        {"L4", Kind::Deviations, kQCSmaller, 2, -1000050, 500, 200, 2, kAny},
        {"L8", Kind::SN, kQCBigger, 3, 1500, 75, 25, 6, 1},
        {"L9", Kind::Averages, kQCSmaller, 2, -5000000, 400000, 300000, -7, kAny},
        {"L9", Kind::Averages, kQCBigger, 120, 123456, 2000, 5000, 6, 1},
        {"L18", Kind::Averages, kQCSmaller, 60, -100000, 200, 500, 1, kAny},
    };
    std::vector<Case> cases;
    Random rnd(77);
    for (const auto& x : table) {
        const Design& d = DesignNamed(x.design);
        Units units = DrawUnits(d, rnd, x.results, x.base, x.effect, x.noise, x.least);
        if (x.kind == Kind::Deviations)
            for (auto& trial : units)
                if (trial[0] == trial[1]) ++trial[1];
        cases.push_back(Make(d, x.kind, x.qc, Typed(units, x.decimals),
                             std::to_string(x.results) + " a trial, " + UnitsText(x.base, x.decimals)));
    }
    return cases;
}

// One trial of equal results in standard deviations of two and of three results a trial: its deviation is
// exactly 0, and 0 is what enters every figure (designs L4 to L27 in one to three decimals near 1, 10 and
// 100; in ten-millionths, and below 0).
std::vector<Case> OneTrialOfEqualResults() {
    std::vector<Drawn> drawn;
    int k = 0;
    for (const char* name : {"L4", "L8", "L9", "L16", "L18", "L27"})
        for (int results : {2, 3}) {
            drawn.push_back({name, Kind::Deviations, k % 2 ? kQCSmaller : kQCBigger, results, 1 + k % 3,
                             k / 3 % 3 == 0   ? 1
                             : k / 3 % 3 == 1 ? 10
                                              : 100,
                             3});
            ++k;
        }
    std::vector<Case> cases = DrawnCases(1226, drawn);
    constexpr int64_t kAny = std::numeric_limits<int64_t>::min();
    Random rnd(1227);
    for (const auto& [name, results, base, decimals] :
         {std::tuple<const char*, int, int64_t, int>{"L8", 2, 40, 7}, {"L9", 3, -100000, 2}}) {
        const Design& d = DesignNamed(name);
        Units units = DrawUnits(d, rnd, results, base, base < 0 ? 500 : 10, base < 0 ? 200 : 5, kAny);
        auto& equal = units[static_cast<size_t>(rnd.Next(0, std::ssize(units) - 1))];
        std::fill(equal.begin(), equal.end(), equal.front());
        cases.push_back(Make(d, Kind::Deviations, kQCSmaller, Typed(units, decimals),
                             UnitsText(base, decimals) + ", one trial's equal"));
    }
    return cases;
}

// S/N ratios of exactly 0 dB beside others drawn: an MSD of exactly 1 (smaller is better 1, 1; 1.4, .2;
// .2, 1, 1.4; bigger is better 1, 1; nominal I 9, 11 about 10), a variance of 1 (nominal II 9, 10, 11), a
// ratio of 1 (nominal III 1, 1, 4; nominal IV -1, 10, 12). The trial's S/N is exactly 0 in every figure. And
// the exact fit of 1, 1 beside 10, 10 and 100, 100: 0, -20, -20 and -40 dB.
std::vector<Case> DecibelsOfExactlyZero() {
    const struct {
        const char* design;
        uint8_t qc;
        int variant;
        std::vector<const char*> zero;  // the results of the trial of 0 dB
        int decimals, magnitude;        // the other trials' results: drawn about the magnitude
    } table[] = {
        {"L4", kQCSmaller, 0, {"1", "1"}, 1, 5},          {"L8", kQCSmaller, 0, {"1.4", ".2"}, 2, 3},
        {"L9", kQCSmaller, 0, {".2", "1", "1.4"}, 1, 2},  {"L8", kQCBigger, 0, {"1", "1"}, 2, 4},
        {"L16", kQCBigger, 0, {"1", "1", "1"}, 1, 2},     {"L9", kQCNominal, 1, {"9", "11"}, 1, 10},
        {"L8", kQCNominal, 2, {"9", "10", "11"}, 2, 10},  {"L9", kQCNominal, 3, {"1", "1", "4"}, 1, 3},
        {"L18", kQCNominal, 4, {"-1", "10", "12"}, 2, 5},
    };
    std::vector<Case> cases;
    Random rnd(0);
    for (const auto& x : table) {
        const Design& d = DesignNamed(x.design);
        const int64_t base = x.magnitude * Unit(x.decimals);
        const int64_t effect = std::clamp<int64_t>(base / 20, 3, 500);
        Units units = DrawUnits(d, rnd, static_cast<int>(x.zero.size()), base, effect, effect / 2 + 2);
        // Equal results are the floor's where the MSD is taken about the mean.
        for (auto& trial : units)
            if (std::all_of(trial.begin(), trial.end(), [&](int64_t u) { return u == trial.front(); }))
                ++trial.back();
        std::vector<std::vector<std::string>> typed = Typed(units, x.decimals);
        const size_t zero = static_cast<size_t>(rnd.Next(0, std::ssize(typed) - 1));
        typed[zero].assign(x.zero.begin(), x.zero.end());
        Case c = Make(d, Kind::SN, x.qc, typed,
                      Near(base, x.decimals) + ", trial " + std::to_string(zero + 1) + " of 0 dB");
        c.variant = x.variant;
        if (x.variant == 1) c.target = std::to_string(x.magnitude);
        cases.push_back(c);
    }
    cases.push_back(Make(DesignNamed("L4"), Kind::SN, kQCSmaller,
                         {{"1", "1"}, {"10", "10"}, {"10", "10"}, {"100", "100"}},
                         "1, 10, 10, 100: an exact fit of 0, -20, -20, -40 dB"));
    return cases;
}

// Averages of one result a trial, some of them 0: a trial's value is its result, 0 included, in every
// figure: in units, hundredths, millionths and ten-millionths, and about 0 beside negative results.
std::vector<Case> OneResultWithZeros() {
    constexpr int64_t kAny = std::numeric_limits<int64_t>::min();
    const struct {
        const char* design;
        int64_t base, effect, noise;
        int decimals, zeros;
    } table[] = {
        {"L4", 5, 3, 2, 0, 1},     {"L8", 300, 100, 50, 2, 2}, {"L9", 5, 3, 2, 6, 1},
        {"L16", 40, 20, 10, 7, 3}, {"L18", 0, 300, 100, 1, 2}, {"L27", 1000, 400, 300, 3, 4},
    };
    std::vector<Case> cases;
    Random rnd(1);
    int k = 0;
    for (const auto& x : table) {
        const Design& d = DesignNamed(x.design);
        Units units = DrawUnits(d, rnd, 1, x.base, x.effect, x.noise, x.base > 0 ? 1 : kAny);
        for (int z = 0; z < x.zeros; ++z)
            units[static_cast<size_t>(rnd.Next(0, std::ssize(units) - 1))] = {0};
        cases.push_back(Make(d, Kind::Averages, k++ % 2 ? kQCSmaller : kQCBigger, Typed(units, x.decimals),
                             "with zeros, " + UnitsText(x.base, x.decimals)));
    }
    return cases;
}

// Standard deviations of results from 1E+9 to 1E+15 with spreads of 1E+5 and more: seven digits times 10^3
// to 10^9, two and three results a trial, so that the ANOVA's sums lie near 1E+10 to 1E+20 (shown in the
// exponent form from 1E+15).
std::vector<Case> DeviationsOfLargeResults(int lowest, int highest, uint64_t seed) {
    std::vector<Case> cases;
    Random rnd(seed);
    const char* const designs[] = {"L4", "L8", "L9", "L16", "L18"};
    int k = static_cast<int>(seed);
    for (int power = lowest; power <= highest; ++power)
        for (int results : {2, 3}) {
            const Design& d = DesignNamed(designs[k % 5]);
            const int64_t base = rnd.Next(1000000, 7000000);
            const Units units = DrawUnits(d, rnd, results, base, rnd.Next(100, 5000), rnd.Next(100, 1000));
            cases.push_back(Make(d, Kind::Deviations, k % 2 ? kQCSmaller : kQCBigger, Typed(units, -power),
                                 "of seven digits times 1E+" + std::to_string(power)));
            ++k;
        }
    return cases;
}
std::vector<Case> DeviationsOfBillions() { return DeviationsOfLargeResults(3, 5, 9); }
std::vector<Case> DeviationsOfTrillions() { return DeviationsOfLargeResults(6, 7, 12); }
std::vector<Case> DeviationsOfQuadrillions() { return DeviationsOfLargeResults(8, 9, 15); }

// S/N near -120 and +120 dB with a small spread (thousandths of a decibel), where the doubles of the S/N lie
// far nearer their exact values than a boundary does: smaller is better of results near a million and near
// a millionth, bigger is better near a million and near a millionth, some hundreds of units of the seventh
// digit apart. A single holds every seven digits from 1E-06 up to 1.9E-06, not below: the millionths lie
// about 1.02E-06 (119.83 dB).
std::vector<Case> DecibelsNear120(uint8_t qc, int decimals, uint64_t seed) {
    std::vector<Case> cases;
    Random rnd(seed);
    const int64_t base = decimals > 0 ? 1020000 : 1000000;
    int k = 0;
    for (const char* name : {"L8", "L9", "L16", "L18"})
        for (int results : {2, 3}) {
            const Design& d = DesignNamed(name);
            const Units units = DrawUnits(d, rnd, results, base, 400 + 100 * k, 60);
            cases.push_back(
                Make(d, Kind::SN, qc, Typed(units, decimals), "near " + UnitsText(base, decimals)));
            ++k;
        }
    return cases;
}
std::vector<Case> DecibelsNearMinus120() { return DecibelsNear120(kQCSmaller, 0, 120); }
std::vector<Case> SmallerNearPlus120() { return DecibelsNear120(kQCSmaller, 12, 121); }
std::vector<Case> BiggerNearPlus120() { return DecibelsNear120(kQCBigger, 0, 122); }
std::vector<Case> BiggerNearMinus120() { return DecibelsNear120(kQCBigger, 12, 123); }

// Bigger is better with results of 0: a trial holding one (a single 0, or a trial of zeros) ranks 70 dB below
// the lowest trial without one, whatever its number and the units. One to four such trials among drawn
// results, each data set typed as drawn, ten times, a thousand times and a billionth of it.
std::vector<Case> BiggerWithResultsOfZero() {
    const struct {
        const char* design;
        int results, zeros;
        int64_t base;
    } table[] = {{"L4", 2, 2, 50},  {"L8", 3, 1, 300},   {"L9", 2, 2, 1200},
                 {"L16", 3, 3, 45}, {"L18", 2, 1, 8000}, {"L27", 3, 4, 600}};
    std::vector<Case> cases;
    Random rnd(81);
    for (const auto& x : table) {
        const Design& d = DesignNamed(x.design);
        Units units = DrawUnits(d, rnd, x.results, x.base, x.base / 4, x.base / 8 + 1);
        for (int z = 0; z < x.zeros; ++z) {
            auto& trial = units[static_cast<size_t>(rnd.Next(0, std::ssize(units) - 1))];
            if (z % 2)
                std::fill(trial.begin(), trial.end(), 0);
            else
                trial[static_cast<size_t>(rnd.Next(0, std::ssize(trial) - 1))] = 0;
        }
        for (int decimals : {0, -1, -3, 9})
            cases.push_back(Make(d, Kind::SN, kQCBigger, Typed(units, decimals),
                                 "near " + std::to_string(x.base) + " times 1E" + std::to_string(-decimals) +
                                     ", " + std::to_string(x.zeros) + " zeros planted"));
    }
    return cases;
}

struct Range {
    const char* name;
    std::vector<Case> (*cases)();
};

class ExactDecimalRanges : public ::testing::TestWithParam<Range> {};

TEST_P(ExactDecimalRanges, EveryFigureShownIsTheExactDecimalFigureCut) {
    Tally tally;
    for (const Case& c : GetParam().cases()) RunCase(c, tally);
    Report(GetParam().name, tally);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ExactDecimalRanges,
    ::testing::Values(
        Range{"AveragesOfManyResults", AveragesOfManyResults},
        Range{"AveragesNearAMillion", AveragesNearAMillion}, Range{"TwoLevelColumns", TwoLevelColumns},
        Range{"EqualResults", EqualResults}, Range{"SmallerIsBetterDecibels", SmallerIsBetterDecibels},
        Range{"ExactFits", ExactFits}, Range{"ZeroSumOfSquares", ZeroSumOfSquares},
        Range{"LargeFigures", LargeFigures}, Range{"DeviationsOfTwoResults", DeviationsOfTwoResults},
        Range{"DecibelsNearMinus120", DecibelsNearMinus120}, Range{"MeansOfTrillions", MeansOfTrillions},
        Range{"AveragesOfMoreThanAThousandResults", AveragesOfMoreThanAThousandResults},
        Range{"ScaledAndShifted", ScaledAndShifted}, Range{"OneTrialOfEqualResults", OneTrialOfEqualResults},
        Range{"DecibelsOfExactlyZero", DecibelsOfExactlyZero},
        Range{"OneResultWithZeros", OneResultWithZeros}, Range{"DeviationsOfBillions", DeviationsOfBillions},
        Range{"DeviationsOfTrillions", DeviationsOfTrillions},
        Range{"DeviationsOfQuadrillions", DeviationsOfQuadrillions},
        Range{"SmallerNearPlus120", SmallerNearPlus120}, Range{"BiggerNearPlus120", BiggerNearPlus120},
        Range{"BiggerNearMinus120", BiggerNearMinus120},
        Range{"BiggerWithResultsOfZero", BiggerWithResultsOfZero}),
    [](const ::testing::TestParamInfo<Range>& range) { return std::string(range.param.name); });

// The samples' data, every figure of them as averages and as S/N ratios: the piston rings' wear in tenths of
// a micrometre (an L8 with an interaction column), the housings' shrinkage in hundredths of a percent over
// four noise conditions (an L9, nominal 1.3 is best).
TEST(ExactDecimalSweep, SampleDataShowEveryFigureExactly) {
    struct Sample {
        const char* name;
        void (*build)(ExperimentRecord&);
        std::vector<int> factors;
        const char* target;
    };
    static const Sample samples[] = {{"Piston", BuildPistonExperiment, {1, 2, 3, 4, 5, 6}, "20"},
                                     {"Molding", BuildMoldingExperiment, {1, 2, 3, 4}, "1.3"}};
    Tally tally;
    for (const Sample& sample : samples) {
        auto rec = std::make_unique<ExperimentRecord>();
        sample.build(*rec);
        const int columns = sample.factors.back();
        std::vector<std::vector<uint8_t>> array;
        std::vector<std::vector<std::string>> typed;
        for (int t = 1; t <= rec->NumTrials; ++t) {
            std::vector<uint8_t> row;
            for (int c = 1; c <= columns; ++c) row.push_back(rec->InnerArray(c, t));
            array.push_back(row);
            std::vector<std::string> results;
            for (int s = 1; s <= rec->NumResultsPerTrial; ++s)
                results.push_back(CStrSingle(rec->ResultData(s, t)));
            typed.push_back(results);
        }
        const Design& d = DesignOf(sample.name, array, sample.factors);
        for (Kind kind : {Kind::Averages, Kind::SN})
            for (uint8_t qc : {kQCSmaller, kQCBigger, kQCNominal}) {
                if (kind == Kind::Averages && qc == kQCNominal) continue;
                Case c = Make(d, kind, qc, typed, "of the sample");
                if (qc == kQCNominal) {
                    c.variant = 1;
                    c.target = sample.target;
                }
                RunCase(c, tally);
            }
    }
    Report("samples", tally);
}

// The arrays built here are the ones written out by hand, and orthogonal.
TEST(ExactDecimalSweep, BuiltArraysAreOrthogonal) {
    EXPECT_EQ(TwoLevelArray(3), kL8);
    for (const Design& d : Designs()) {
        const auto& a = d.array;
        const size_t cols = a.front().size();
        for (size_t i = 0; i < cols; ++i)
            for (size_t j = i + 1; j < cols; ++j) {
                std::map<std::pair<int, int>, int> count;
                for (const auto& row : a) ++count[{row[i], row[j]}];
                for (const auto& [pair, n] : count)
                    EXPECT_EQ(n * static_cast<int>(count.size()), static_cast<int>(a.size()))
                        << d.name << " " << i << " " << j;
            }
    }
}

// The reference's cut, text and per-trial values against figures worked by hand.
TEST(ExactDecimalSweep, ReferenceCutsAndWritesFiguresAsWorkedByHand) {
    EXPECT_EQ(ShownFigure(DecimalOf("12.3456")), "12.345");
    EXPECT_EQ(ShownFigure(DecimalOf("-1.2345")), "-1.235");
    EXPECT_EQ(ShownFigure(DecimalOf("0.0125678")), ".01256");
    EXPECT_EQ(ShownFigure(DecimalOf("-0.0015")), "-.0015");
    EXPECT_EQ(ShownFigure(DecimalOf("0.0000421")), "4.21E-05");
    EXPECT_EQ(ShownFigure(DecimalOf("30")), "30");
    EXPECT_EQ(ShownFigure(Rational(15, 1000)), ".015");
    EXPECT_EQ(ShownFigure(Rational(1, 3)), ".333");
    EXPECT_EQ(ShownFigure(Rational(-1, 3)), "-.334");
    EXPECT_EQ(ShownFigure(Rational(2999999999999, 100000000000)), "29.999");  // a hair below 30
    EXPECT_EQ(ShownFigure(DecimalOf("59999920001.885")), "59999920001.885");
    EXPECT_EQ(ShownFigure(DecimalOf("31999999999520")), "31999999999520");
    EXPECT_EQ(CutFigure(Rational(50, 3), 2), "16.66");
    EXPECT_EQ(GeneralText(DecimalOf("10000.05")), "10000.05");
    EXPECT_EQ(AsSingleShows(DecimalOf("5.505")), DecimalOf("5.505"));
    EXPECT_EQ(AsSingleShows(Rational(1, 3)), DecimalOf("0.3333333"));
    EXPECT_EQ(RoundPlaces(DecimalOf("2.67451"), 3), DecimalOf("2.675"));
    EXPECT_EQ(RoundPlaces(DecimalOf("2.6745"), 3), DecimalOf("2.675"));
    EXPECT_EQ(SquareRoot(Rational(9, 4)), Rational(3, 2));
    EXPECT_EQ(ExactOf(0.5), Rational(1, 2));

    // Per-trial values of the worked cases: smaller is better 2, 2: -6.0206; bigger 1, 2: 2.0412 (MSD .625);
    // nominal IV 9, 11: 10 log10(50) = 16.9897; an MSD of .01 is exactly 20 dB; equal results have a
    // deviation of exactly 0 and 1000000 + 1, 2 an average of exactly 1000001.5.
    const Design& l4 = DesignNamed("L4");
    Case smaller = Make(l4, Kind::SN, kQCSmaller, {}, "");
    Case bigger = Make(l4, Kind::SN, kQCBigger, {}, "");
    Case nominal = Make(l4, Kind::SN, kQCNominal, {}, "");
    nominal.variant = 4;
    const auto sn = [](const Case& c, std::vector<const char*> y) {
        std::vector<Rational> v;
        for (const char* s : y) v.push_back(DecimalOf(s));
        return CutFigure(*TrialValue(c, v), 4);
    };
    EXPECT_EQ(sn(smaller, {"2", "2"}), "-6.0206");
    EXPECT_EQ(sn(bigger, {"1", "2"}), "2.0411");
    EXPECT_EQ(sn(nominal, {"9", "11"}), "16.9897");
    EXPECT_EQ(sn(smaller, {".1", ".1"}), "20");
    EXPECT_EQ(
        *TrialValue(Make(l4, Kind::Deviations, kQCSmaller, {}, ""), {DecimalOf("1.4"), DecimalOf("1.4")}), 0);
    EXPECT_EQ(*TrialValue(Make(l4, Kind::Averages, kQCSmaller, {}, ""),
                          {DecimalOf("1000001"), DecimalOf("1000002")}),
              DecimalOf("1000001.5"));

    // The worked L8 of the ANOVA tests: S = (T1 - T2)^2 / 8 by hand.
    Case c = Make(DesignNamed("L8"), Kind::SN, kQCSmaller, {}, "");
    std::vector<std::vector<Rational>> y;
    std::vector<Rational> values;
    for (double v : kWorkedL8Values) {
        values.push_back(ExactOf(v));
        y.push_back({values.back()});
    }
    const Model m = Build(c, y, values);
    EXPECT_EQ(m.st.value, DecimalOf("147.3046875"));
    EXPECT_EQ(m.ss.at(1).value, DecimalOf("46.3203125"));
    EXPECT_EQ(m.ss.at(2).value, DecimalOf("18.7578125"));
    EXPECT_EQ(m.ss.at(4).value, DecimalOf("41.6328125"));
    EXPECT_EQ(m.ss.at(7).value, DecimalOf("4.8828125"));
    EXPECT_EQ(m.se.value, DecimalOf("35.7109375"));
    EXPECT_EQ(m.fe, 3);
    Figures f;
    AnalysisFigures(m, 0, f);
    EXPECT_EQ(f["sum of squares c1"], "46.32");
    EXPECT_EQ(f["error variance"], "11.903");  // 35.7109375 / 3 = 11.9036458...
    EXPECT_EQ(f["F c1"], "3.891");             // 46.3203125 / 11.9036458 = 3.89130...
    EXPECT_EQ(f["grand average"], "16.781");   // 134.25 / 8 = 16.78125

    // The worked exact fit: S .0064 / .0016 / .0004 / .0001, an error of 0 on 11 DOF, no F, S' = S, no
    // error share and no interval; after pooling column 7 the error is its .0001 on 12 DOF, and F exact.
    Units fit;
    for (const auto& row : kL8) {
        const int64_t v =
            51234 + 400 * (row[0] - 1) + 200 * (row[1] - 1) + 100 * (row[3] - 1) + 50 * (row[6] - 1);
        fit.push_back({v, v});
    }
    y.clear();
    values.clear();
    for (const auto& trial : Typed(fit, 4)) {
        y.push_back({DecimalOf(trial[0]), DecimalOf(trial[1])});
        values.push_back(Mean(y.back()));
    }
    Case fitCase = Make(DesignNamed("L8"), Kind::Averages, kQCBigger, {}, "");
    const Model exact = Build(fitCase, y, values);
    Figures before, after;
    AnalysisFigures(exact, 0, before);
    AnalysisFigures(exact, 7, after);
    EXPECT_EQ(before["sum of squares c1"], ".0064");
    EXPECT_EQ(before["pure sum c7"], ".0001");
    EXPECT_EQ(before["error sum of squares"], "0");
    EXPECT_EQ(before["error DOF"], "11");
    EXPECT_EQ(before["F c1"], "-----");
    EXPECT_EQ(before["note"], "Exact fit (error 0): pool for F");
    EXPECT_EQ(before["error percent"], "0");
    EXPECT_EQ(before["interval"], "(none)");
    EXPECT_EQ(after["pooled error DOF"], "12");
    EXPECT_EQ(after["pooled error variance"], "8.333E-06");
    EXPECT_EQ(after["pooled F c1"], "768");
    EXPECT_EQ(after["pooled F c4"], "48");
    EXPECT_EQ(after["pooled note"], "");
}

}  // namespace
}  // namespace kv::testing
