// The analysis chain against an exact computation on the decimals the results were typed as. Every figure the
// screens show is compared as text with the exact figure cut as shown: per-trial values, level averages and
// their differences, severity indices, the ANOVA table before and after pooling the factor of the smallest
// sum of squares, the optimum's grand average, contributions, total and expected result, the confidence
// interval and the back-transformation of an expected S/N. Nothing of the reference is taken from the
// program: each per-trial value (average, deviation, S/N) is the exact one of its trial's decimals, carried
// whole; level averages, sums of squares and every figure after them are exact, and each is cut toward minus
// infinity at the places it is shown to.
//
// Two sweeps: one of designs (L4 to L27) with 1 to 4 results per trial typed in 1 to 3 decimals near 1, 100
// and 10000, as averages and as S/N ratios of every kind; and one of the ranges where figures have gone
// wrong before: averages of many results near 2048-16384 and near a million, L32 and L64 two-level columns,
// trials of equal results, smaller-is-better ratios of 60 to 120 dB, data the columns explain exactly, a
// factor whose sum of squares is exactly 0, figures of 1E+10 and more, deviations of two results a trial
// (whose sums of squares are exact: half those of the differences), S/N near -120 dB with a small spread,
// means of 1E+12 to 1E+15 and means of more than a thousand results. A deviation or an S/N is held within
// the bound of its own computation, and every figure taken from it is shown at the top of the interval
// those bounds allow. Slices of data in eighths, whose
// binary values are their decimals, check the reference itself, as do figures worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <boost/math/distributions/fisher_f.hpp>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/anova.h"
#include "analysis/back_transform.h"
#include "analysis/confidence_interval.h"
#include "analysis/expected_sn.h"
#include "analysis/interaction_severity.h"
#include "analysis/level_averages.h"
#include "analysis/optimum.h"
#include "analysis/pooling.h"
#include "analysis/trial_values.h"
#include "analysis_fixture.h"
#include "core/app_state.h"
#include "core/sample_experiments.h"
#include "exact_decimal_reference.h"
#include "exact_moments.h"
#include "platform/basic/conversions.h"

namespace kv::testing {
namespace {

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

struct Design {
    std::string name;
    std::vector<std::vector<uint8_t>> array;
    std::vector<int> factors;  // the columns that carry factors; the others are marked unused
};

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

enum class Kind { Averages, Deviations, SN };

// One experiment of the sweep.
struct Case {
    const Design* design = nullptr;
    Kind kind = Kind::Averages;
    uint8_t qc = kQCSmaller;
    int variant =
        0;  // nominal S/N: 1 about the target, 2 variance, 3 mean and variance, 4 mean and deviation
    std::string target;                           // nominal S/N variant 1: the typed target
    std::string what;                             // how the data were made
    std::vector<std::vector<std::string>> typed;  // trials x results
};

std::string Describe(const Case& c) {
    static const char* const kinds[] = {"averages", "deviations", "S/N"};
    std::string s = c.design->name + " " + kinds[static_cast<int>(c.kind)] +
                    (c.qc == kQCSmaller  ? " smaller"
                     : c.qc == kQCBigger ? " bigger"
                                         : " nominal");
    if (c.variant) s += " variant " + std::to_string(c.variant);
    return s + ", " + std::to_string(c.typed.front().size()) + " results " + c.what;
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

// ---- The reference ----

using Figures = std::map<std::string, std::string>;

std::string Col(int c) { return " c" + std::to_string(c); }

// The per-trial value of a trial's typed results: their average, their standard deviation, or their S/N
// ratio; nothing where the S/N has no value of its own (an MSD of exactly 0, which the floor takes).
std::optional<Rational> TrialValue(const Case& c, const std::vector<Rational>& y) {
    const int n = static_cast<int>(y.size());
    if (c.kind == Kind::Averages) return Mean(y);
    if (c.kind == Kind::Deviations) return SquareRoot(Squares(y) / (n - 1));
    Rational msd = 0;
    if (c.qc == kQCNominal && c.variant == 2) {
        msd = Squares(y) / (n - 1);
    } else if (c.qc == kQCNominal && c.variant == 3) {
        const Rational ve = Squares(y) / (n - 1), m = Mean(y);
        if (ve == 0) return std::nullopt;
        const Rational nb2 = (n * m * m - ve) / (n * ve);
        if (nb2 <= 0) return std::nullopt;
        return Decibels(nb2);
    } else if (c.qc == kQCNominal && c.variant == 4) {
        const Rational ve = Squares(y) / (n - 1), m = Mean(y);
        if (ve == 0 || m == 0) return std::nullopt;
        return Decibels(m * m / ve);
    } else {
        const Rational target = c.target.empty() ? Rational(0) : DecimalOf(c.target);
        for (const Rational& v : y)
            msd += c.qc == kQCSmaller  ? Rational(v * v)
                   : c.qc == kQCBigger ? Rational(1 / (v * v))
                                       : Rational((v - target) * (v - target));
        msd /= n;
    }
    if (msd == 0) return std::nullopt;
    return Rational(-Decibels(msd));
}

struct Model {
    const Case* c = nullptr;
    int n = 0, r = 1;
    std::vector<std::vector<Rational>> y;  // per trial: the values the ANOVA's sums of squares are taken of
    std::vector<Rational> value;           // per trial: the per-trial value
    std::vector<int> rows;                 // the factor columns: each keeps its row, whatever its sum
    std::map<int, Rational> ss;
    std::map<int, int> dof;
    Rational st, se, grand;
    int fe = 0;
    std::map<int, std::vector<Rational>> levelMean;  // per column, levels 1..L (index 0 unused)
};

int Levels(const Design& d, int col) {
    int l = 0;
    for (const auto& row : d.array) l = std::max<int>(l, row[static_cast<size_t>(col - 1)]);
    return l;
}

// The model of the per-trial values `value`, with `y` the values of each trial the total sum of squares is
// taken of (the results themselves in an analysis of averages, else the per-trial value).
Model Build(const Case& c, std::vector<std::vector<Rational>> y, std::vector<Rational> value) {
    Model m;
    m.c = &c;
    m.n = static_cast<int>(value.size());
    m.r = static_cast<int>(y.front().size());
    m.y = std::move(y);
    m.value = std::move(value);
    Rational sum = 0;
    for (const auto& row : m.y)
        for (const auto& v : row) sum += v;
    m.grand = sum / (m.n * m.r);
    for (const auto& row : m.y)
        for (const auto& v : row) m.st += (v - m.grand) * (v - m.grand);
    const Design& d = *c.design;
    int factorDof = 0;
    Rational explained = 0;
    for (int col : d.factors) {
        const int levels = Levels(d, col);
        std::vector<Rational> lm(static_cast<size_t>(levels) + 1);
        std::vector<int> count(static_cast<size_t>(levels) + 1);
        for (int t = 0; t < m.n; ++t) {
            const int l = d.array[static_cast<size_t>(t)][static_cast<size_t>(col - 1)];
            lm[static_cast<size_t>(l)] += m.value[static_cast<size_t>(t)];
            ++count[static_cast<size_t>(l)];
        }
        Rational s = 0;
        for (int l = 1; l <= levels; ++l) {
            lm[static_cast<size_t>(l)] /= count[static_cast<size_t>(l)];
            s += count[static_cast<size_t>(l)] * (lm[static_cast<size_t>(l)] - m.grand) *
                 (lm[static_cast<size_t>(l)] - m.grand);
        }
        m.levelMean[col] = lm;
        m.ss[col] = s * m.r;
        m.dof[col] = levels - 1;
        explained += m.ss[col];
        factorDof += levels - 1;
    }
    for (const auto& [col, s] : m.ss) m.rows.push_back(col);  // in column order
    m.se = m.st - explained;
    m.fe = m.n * m.r - 1 - factorDof;
    return m;
}

// The deviations of two results a trial, |a - b| / sqrt 2: every sum of squares is exactly half that of the
// differences |a - b|, so the ANOVA's figures are exact rationals; the means are the differences' means
// times sqrt(1/2), to forty-five digits. Nothing where a trial's results are equal (its value of 0 is
// replaced).
std::optional<Model> DeviationsOfTwo(const Case& c, const std::vector<std::vector<Rational>>& exact) {
    if (c.kind != Kind::Deviations || exact.front().size() != 2) return std::nullopt;
    std::vector<std::vector<Rational>> y;
    std::vector<Rational> d;
    for (const auto& trial : exact) {
        d.push_back(Abs(trial[0] - trial[1]));
        if (d.back() == 0) return std::nullopt;
        y.push_back({d.back()});
    }
    Model m = Build(c, y, d);
    const Rational half(1, 2), k = SquareRoot(half);
    m.st *= half;
    m.se *= half;
    for (auto& [col, s] : m.ss) s *= half;
    m.grand *= k;
    for (Rational& v : m.value) v *= k;
    for (auto& row : m.y)
        for (Rational& v : row) v *= k;
    for (auto& [col, means] : m.levelMean)
        for (Rational& v : means) v *= k;
    return m;
}

// The figures of the main effects and the interactions (read from the per-trial values).
void MainEffectFigures(const Model& m, Figures& f) {
    const Design& d = *m.c->design;
    // The grid shows the single the record keeps of each per-trial value.
    for (int t = 0; t < m.n; ++t)
        f["trial value t" + std::to_string(t + 1)] =
            GeneralText(AsSingleShows(m.value[static_cast<size_t>(t)]), 7);
    for (int col : d.factors) {
        const auto& lm = m.levelMean.at(col);
        for (size_t l = 1; l < lm.size(); ++l)
            f["level average" + Col(col) + " L" + std::to_string(l)] = ShownFigure(lm[l]);
        // Averages shown to thousandths differ by the difference of the thousandths shown; in small units by
        // the difference itself, cut.
        const Rational a = lm[2], b = lm[1];
        f["main effect L2-L1" + Col(col)] = Abs(a) < Rational(1, 10) || Abs(b) < Rational(1, 10)
                                                ? ShownFigure(a - b)
                                                : GeneralText(FloorTo(a, 3) - FloorTo(b, 3));
    }
    for (size_t i = 0; i < d.factors.size(); ++i)
        for (size_t j = i + 1; j < d.factors.size(); ++j) {
            const int c1 = d.factors[i], c2 = d.factors[j];
            const int l1 = Levels(d, c1), l2 = Levels(d, c2);
            Rational sum[5][5];
            int count[5][5] = {};
            for (int t = 0; t < m.n; ++t) {
                const auto& row = d.array[static_cast<size_t>(t)];
                sum[row[static_cast<size_t>(c1 - 1)]][row[static_cast<size_t>(c2 - 1)]] +=
                    m.value[static_cast<size_t>(t)];
                ++count[row[static_cast<size_t>(c1 - 1)]][row[static_cast<size_t>(c2 - 1)]];
            }
            Rational cell[5][5], hi, lo;
            for (int a = 1; a <= l1; ++a)
                for (int b = 1; b <= l2; ++b) {
                    cell[a][b] = sum[a][b] / count[a][b];
                    if ((a == 1 && b == 1) || cell[a][b] > hi) hi = cell[a][b];
                    if ((a == 1 && b == 1) || cell[a][b] < lo) lo = cell[a][b];
                }
            const Rational dd = Abs((cell[2][1] - cell[1][1]) - (cell[2][2] - cell[1][2]));
            const Rational range = hi == lo ? Rational(1, 10000) : Rational(hi - lo);
            f["severity index" + Col(c1) + Col(c2)] = CutFigure(dd * 50 / range, 2);
        }
}

// The optimum (the listed columns' best levels, contributions, grand average, total and expected result),
// and the exact expected result. The total is the exact sum of the exact contributions.
Rational OptimumFigures(const Model& m, const std::vector<int>& listed, const std::string& stage,
                        Figures& f) {
    const bool largest = m.c->kind == Kind::SN || m.c->qc == kQCBigger;
    Rational total = 0;
    for (int col : listed) {
        const auto& lm = m.levelMean.at(col);
        size_t best = 1;  // a tie keeps the lower level
        for (size_t l = 2; l < lm.size(); ++l)
            if (largest ? lm[l] > lm[best] : lm[l] < lm[best]) best = l;
        f[stage + "optimum level" + Col(col)] = std::to_string(best);
        const Rational contribution = lm[best] - m.grand;
        f[stage + "contribution" + Col(col)] = ShownFigure(contribution);
        total += contribution;
    }
    f[stage + "grand average"] = ShownFigure(m.grand);
    f[stage + "total contribution"] = ShownFigure(total);
    f[stage + "expected result"] = ShownFigure(m.grand + total);
    return m.grand + total;
}

// The confidence interval's half-width as the screen shows it: sqrt(F Ve / Ne), F(1, fe) at 90% to fifty
// digits and Ne = N r / (1 + factor DOF) exactly, to three decimals rounded (four digits cut where three
// decimals would lose it).
std::string IntervalText(const Rational& ve, int fe, int factorDof, int n, int r) {
    static std::map<int, Rational> quantiles;  // one a DOF: they take a while at fifty digits
    auto f = quantiles.find(fe);
    if (f == quantiles.end())
        f = quantiles
                .emplace(fe, RationalOf(boost::math::quantile(boost::math::fisher_f_distribution<Real>(1, fe),
                                                              Real(9) / 10)))
                .first;
    const Rational ne(n * r, 1 + factorDof);
    const Rational shown = SquareRoot(f->second * ve / ne);
    return GeneralText(Abs(shown) >= Rational(1, 10) ? RoundPlaces(shown, 3)
                                                     : FloorTo(shown, ShownPlaces(shown)));
}

// The ANOVA table (before pooling, or after pooling `pooled`), the optimum and the interval. An error of
// exactly 0 on DOF of its own (the columns explain the data) has no variance to test against: every F shows
// "-----" with a note under the table, each S' is its S, the error's share is 0 and there is no interval.
Rational AnalysisFigures(const Model& m, int pooled, Figures& f) {
    const std::string stage = pooled ? "pooled " : "";
    Rational se = m.se;
    int fe = m.fe;
    if (pooled) {
        se += m.ss.at(pooled);
        fe += m.dof.at(pooled);
    }
    const Rational ve = fe > 0 ? Rational(se / fe) : Rational(0);
    Rational shownPercents = 0;
    std::vector<int> listed;
    int listedDof = 0;
    std::string rows;
    for (int col : m.rows) {
        rows += Col(col);
        const Rational s = m.ss.at(col);
        const int dof = m.dof.at(col);
        if (col == pooled) {
            f[stage + "sum of squares" + Col(col)] = "(" + ShownFigure(s) + ")";
            continue;
        }
        listed.push_back(col);
        listedDof += dof;
        f[stage + "sum of squares" + Col(col)] = ShownFigure(s);
        f[stage + "variance" + Col(col)] = ShownFigure(s / dof);
        if (fe >= 1) f[stage + "F" + Col(col)] = ve != 0 ? CutFigure(s / dof / ve, 3) : "-----";
        Rational pure = s - dof * ve;
        if (pure < 0) pure = 0;
        f[stage + "pure sum" + Col(col)] = ShownFigure(pure);
        const Rational percent = 100 * pure / m.st;
        f[stage + "percent" + Col(col)] = CutFigure(percent, 3);
        shownPercents += FloorTo(percent, 3);
    }
    f[stage + "rows"] = rows;
    f[stage + "error DOF"] = std::to_string(fe);
    f[stage + "note"] = fe > 0 && ve == 0 ? "Exact fit (error 0): pool for F" : "";
    if (fe > 0) {
        f[stage + "error sum of squares"] = ShownFigure(se);
        f[stage + "error variance"] = ShownFigure(ve);
        // The shown percents add up to 100 with the error's share; an error of 0 has none.
        f[stage + "error percent"] = ve == 0 ? "0" : GeneralText(RoundSignificant(100 - shownPercents, 7), 7);
        f[stage + "interval"] = ve == 0 ? "(none)" : IntervalText(ve, fe, listedDof, m.n, m.r);
    }
    f[stage + "total sum of squares"] = ShownFigure(m.st);
    return OptimumFigures(m, listed, stage, f);
}

// The back-transformation of the expected S/N: the single it is held in, the MSD's single, its root (bigger
// is better: of the reciprocal), rounded to three decimals as shown.
std::string BackTransformText(const Rational& expected, uint8_t qc) {
    // The expected S/N as the table carries it; the MSD as its single shows.
    const Rational sn = expected;
    const Real msd = boost::multiprecision::pow(Real(10), -RealOf(sn) / 10);
    const Rational msdShown = AsSingleShows(RationalOf(msd));
    const Rational y = SquareRoot(qc == kQCBigger ? Rational(1 / msdShown) : msdShown);
    return GeneralText(Abs(y) >= Rational(1, 10) ? RoundPlaces(y, 3) : FloorTo(y, ShownPlaces(y)));
}

// ---- The program ----

std::string Strip(const std::string& s) {
    const size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

Figures ProgramFigures(Experiment& e, const Case& c, int pooled, bool mainEffects) {
    Figures f;
    const ExperimentRecord& r = e.r;
    AnalysisState& a = e.a;
    const std::string stage = pooled ? "pooled " : "";
    if (mainEffects) {
        for (int t = 1; t <= r.NumTrials; ++t)
            f["trial value t" + std::to_string(t)] = CStrSingle(r.TrialValue(t));
        static const AppState app;
        for (size_t i = 0; i < c.design->factors.size(); ++i) {
            const int col = c.design->factors[i];
            for (int l = 1; l <= Levels(*c.design, col); ++l)
                f["level average" + Col(col) + " L" + std::to_string(l)] = LevelValueText(r, a, col, l);
            f["main effect L2-L1" + Col(col)] = Strip(LevelDifferenceText(r, a, col, 2, 1));
            for (size_t j = i + 1; j < c.design->factors.size(); ++j) {
                InteractionState s;
                s.InterColumn1 = static_cast<int16_t>(col);
                s.InterColumn2 = static_cast<int16_t>(c.design->factors[j]);
                ComputeInteraction(r, app, a, s);
                f["severity index" + Col(col) + Col(c.design->factors[j])] = CStr(s.SeverityIndex(0));
            }
        }
    }
    std::string rows;
    for (int k = 1; k <= a.AnovaRowCount; ++k) {
        const AnovaTableRow& row = a.AnovaTable(k);
        const int col = row.Column;
        rows += Col(col);
        f[stage + "sum of squares" + Col(col)] = Strip(row.Text[kCellSumSq]);
        if (row.Pooled) continue;
        f[stage + "variance" + Col(col)] = Strip(row.Text[kCellVariance]);
        if (r.ErrorDOF >= 1) f[stage + "F" + Col(col)] = Strip(row.Text[kCellFRatio]);
        f[stage + "pure sum" + Col(col)] = Strip(row.Text[kCellPure]);
        f[stage + "percent" + Col(col)] = Strip(row.Text[kCellPercent]);
    }
    f[stage + "rows"] = rows;
    f[stage + "error DOF"] = Strip(a.ErrorText[kCellDOF]);
    f[stage + "note"] = a.AnovaNote;
    if (r.ErrorDOF > 0) {
        f[stage + "error sum of squares"] = Strip(a.ErrorText[kCellSumSq]);
        f[stage + "error variance"] = Strip(a.ErrorText[kCellVariance]);
        f[stage + "error percent"] = Strip(a.ErrorText[kCellPercent]);
    }
    f[stage + "total sum of squares"] = Strip(a.TotSumText);

    OptimumState state;
    const OptimumTable t = LoadOptimum(e.r, a, state);
    for (const OptimumRow& row : t.Rows) {
        f[stage + "optimum level" + Col(row.Column)] = std::to_string(row.Level);
        f[stage + "contribution" + Col(row.Column)] = Strip(row.ContributionText);
    }
    f[stage + "grand average"] = Strip(t.GrndAvgLabel);
    f[stage + "total contribution"] = Strip(t.TotContrLabel);
    f[stage + "expected result"] = Strip(t.ExpResLabel);
    if (r.ErrorDOF > 0) {
        const ConfidenceInterval ci = RunConfidenceInterval(e.r, a, state, 90, Val(t.ExpResLabel));
        // A refused interval draws no lines: the screen shows the refusal's message instead.
        std::string shown = "(none)";
        if (ci.Computed)
            for (const DrawnLine& line : ConfidenceIntervalScreenLines(ci))
                if (line.Text.rfind("Confidence Interval", 0) == 0)
                    shown = GeneralText(DecimalOf(Strip(line.Text.substr(line.Text.find("+/-") + 3))), 60);
        f[stage + "interval"] = shown;
    }
    if (c.kind == Kind::SN && c.variant <= 1 && !pooled) {
        const BackTransform bt =
            ComputeBackTransformOf(ExpectedSN(t), c.qc, static_cast<float>(Val(c.target)));
        f["back-transformed result"] =
            bt.Valid ? CStr(Val(FormatKeepingDigits(bt.Yexp, "#####0.0##"))) : "(invalid)";
    }
    return f;
}

// ---- The comparison ----

struct Tally {
    std::map<std::string, int> compared, mismatched;
    std::map<std::string, std::vector<std::string>> examples;  // a few of each kind
    int reported = 0;
    std::string Summary() const {
        std::string s;
        for (const auto& [kind, n] : compared) {
            auto it = mismatched.find(kind);
            s += "  " + kind + ": " + std::to_string(it == mismatched.end() ? 0 : it->second) + " of " +
                 std::to_string(n) + "\n";
        }
        for (const auto& [kind, list] : examples)
            for (const std::string& example : list) s += "    " + example + "\n";
        return s;
    }
    int Mismatches() const {
        int n = 0;
        for (const auto& [kind, k] : mismatched) n += k;
        return n;
    }
};

// The kind of a figure: its key without the column, level or trial it names ("pooled F c3" is "pooled F").
std::string KindOf(const std::string& key) {
    std::string kind, word;
    auto take = [&] {
        const bool names =
            word.size() >= 2 && (word[0] == 'c' || word[0] == 't' || word[0] == 'L') &&
            std::all_of(word.begin() + 1, word.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
        if (!word.empty() && !names) kind += (kind.empty() ? "" : " ") + word;
        word.clear();
    };
    for (char ch : key) {
        if (ch == ' ')
            take();
        else
            word += ch;
    }
    take();
    return kind;
}

// Every figure of `expected` against the program's; a figure the program does not show is a mismatch too.
void Compare(const Figures& expected, const Figures& shown, const std::string& what, Tally& tally) {
    for (const auto& [key, want] : expected) {
        const std::string kind = KindOf(key);
        ++tally.compared[kind];
        auto it = shown.find(key);
        const std::string got = it == shown.end() ? "(not shown)" : it->second;
        if (got == want) continue;
        ++tally.mismatched[kind];
        const std::string line = what + ": " + key + " shows " + got + ", exact " + want;
        if (tally.examples[kind].size() < 3) tally.examples[kind].push_back(line);
        if (++tally.reported <= 12) ADD_FAILURE() << line;
    }
}

// The experiment of a design, its unused columns marked. A record is large: the cases of a design share one,
// each starting from a fresh analysis state (the analysis clears and rewrites what it computes).
Experiment& ExperimentOf(const Design& d) {
    static std::map<const Design*, std::unique_ptr<Experiment>> experiments;
    auto& e = experiments[&d];
    if (!e) {
        e = std::make_unique<Experiment>(d.array);
        for (int col = 1; col <= e->r.NumColumns; ++col)
            if (std::find(d.factors.begin(), d.factors.end(), col) == d.factors.end()) e->MarkUnused(col);
    }
    *e->ana = AnalysisState();
    return *e;
}

// The factor column of the smallest sum of squares, when only one has it; else 0.
int SmallestFactor(const Model& m) {
    int smallest = 0;
    bool tie = false;
    for (int col : m.rows) {
        if (smallest && m.ss.at(col) == m.ss.at(smallest)) tie = true;
        if (!smallest || m.ss.at(col) < m.ss.at(smallest)) {
            smallest = col;
            tie = false;
        }
    }
    return tie ? 0 : smallest;
}

// Runs one case through the program and the reference and compares every figure, before and after pooling
// the factor of the smallest sum of squares.
void RunCase(const Case& c, Tally& tally) {
    const std::string what = Describe(c);
    std::vector<std::vector<float>> rows;
    std::vector<std::vector<Rational>> exact;
    std::vector<Rational> values;
    for (const auto& trial : c.typed) {
        std::vector<float> row;
        std::vector<Rational> ex;
        for (const std::string& s : trial) {
            row.push_back(std::strtof(s.c_str(), nullptr));
            ex.push_back(DecimalOf(s));
        }
        rows.push_back(row);
        exact.push_back(ex);
        const std::optional<Rational> v = TrialValue(c, ex);
        ASSERT_TRUE(v) << what << ": the sweep's data give every trial a value of its own";
        // A per-trial value of exactly 0 would stand for a level the column lacks: the record takes trial t's
        // as t millionths instead, and every figure after it does too.
        values.push_back(*v != 0 ? *v : Rational(static_cast<int>(values.size()) + 1, 1000000));
    }
    Experiment& e = ExperimentOf(*c.design);
    e.Results(rows);
    const bool sn = c.kind == Kind::SN;
    e.r.StandardAnalysis = sn ? 0 : -1;
    e.r.StdDevAnalysis = c.kind == Kind::Deviations ? 1 : 0;
    e.r.DataType = sn ? 2 : c.kind == Kind::Deviations ? 12 : 1;
    if (sn && c.qc == kQCNominal) e.a.NominalSNType = static_cast<int16_t>(c.variant);
    BeginTrialValues(e.r, e.a);
    const TrialValuesOutcome out =
        ComputeTrialValues(e.r, e.a, c.qc, c.target.empty() ? 0.0f : static_cast<float>(Val(c.target)));
    ASSERT_TRUE(out.ok) << what;
    // A deviation or an S/N is held within its computation's own error: where the per-trial step gives no
    // bound, four units in the value's last place and 1E-14 beside, more than a root or a logarithm of
    // exact sums costs.
    if (c.kind != Kind::Averages)
        for (int t = 1; t <= e.r.NumTrials; ++t)
            if (BoundedNumber& held = e.a.TrialValueHeld(t); held.error == 0) {
                const double v = std::fabs(held.ToDouble());
                held.error = 4 * (std::nextafter(v, 2 * v + 1) - v) + 1e-14;
            }
    ApplyEffectiveQC(e.r, e.a);
    RunAnova(e);

    std::vector<std::vector<Rational>> y;
    if (c.kind == Kind::Averages) {
        y = exact;
    } else {
        for (const Rational& v : values) y.push_back({v});
    }
    const Model model = DeviationsOfTwo(c, exact) ? *DeviationsOfTwo(c, exact) : Build(c, y, values);
    Figures want;
    MainEffectFigures(model, want);
    const Rational expected = AnalysisFigures(model, 0, want);
    if (sn && c.variant <= 1) want["back-transformed result"] = BackTransformText(expected, c.qc);
    Compare(want, ProgramFigures(e, c, 0, true), what, tally);

    if (const int pooled = model.rows.size() >= 2 ? SmallestFactor(model) : 0) {
        Figures after;
        AnalysisFigures(model, pooled, after);
        PoolColumn(e.r, e.a, pooled);
        Compare(after, ProgramFigures(e, c, pooled, false),
                what + ", column " + std::to_string(pooled) + " pooled", tally);
    }
}

void Report(const std::string& name, const Tally& tally) {
    ::testing::Test::RecordProperty("mismatches", tally.Mismatches());
    EXPECT_EQ(tally.Mismatches(), 0) << "figures shown differently from the exact decimal figure, by kind:\n"
                                     << tally.Summary();
    std::cout << name << ":\n" << tally.Summary();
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

// A design of its own (the factors of a worked case), kept for the experiments kept by design.
const Design& DesignOf(const std::string& name, const std::vector<std::vector<uint8_t>>& array,
                       const std::vector<int>& factors) {
    static std::deque<Design> designs;
    for (const Design& d : designs)
        if (d.name == name && d.factors == factors) return d;
    designs.push_back({name, array, factors});
    return designs.back();
}

Case Make(const Design& d, Kind kind, uint8_t qc, std::vector<std::vector<std::string>> typed,
          std::string what) {
    Case c;
    c.design = &d;
    c.kind = kind;
    c.qc = qc;
    c.typed = std::move(typed);
    c.what = std::move(what);
    return c;
}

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
// `equal`, every trial's results (1) or every other trial's (2) are made equal. A nominal S/N is taken about
// the base.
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
        for (size_t t = 0; t < units.size(); ++t)
            if (x.equal == 1 || (x.equal == 2 && t % 2 == 0))
                std::fill(units[t].begin(), units[t].end(), units[t].front());
        Case c = Make(d, x.kind, x.qc, Typed(units, x.decimals),
                      Near(base, x.decimals) + (x.equal == 1   ? ", every trial's equal"
                                                : x.equal == 2 ? ", every other trial's equal"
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
// effect, its sum of squares is 0 too and pooling it leaves the error 0.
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

// A factor whose levels' results sum alike, so that its sum of squares is exactly 0: it keeps its row and
// its DOF until it is pooled.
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

// Smaller is better with results near a million some hundreds apart: S/N near -120 dB with a small spread
// (thousandths of a decibel), where the doubles of the S/N lie far nearer their exact values than a
// boundary does.
std::vector<Case> DecibelsNearMinus120() {
    std::vector<Case> cases;
    Random rnd(120);
    int k = 0;
    for (const char* name : {"L8", "L9", "L16", "L18"})
        for (int results : {2, 3}) {
            const Design& d = DesignNamed(name);
            const Units units = DrawUnits(d, rnd, results, 1000000, 400 + 100 * k, 60);
            cases.push_back(Make(d, Kind::SN, kQCSmaller, Typed(units, 0), "near 1000000, hundreds apart"));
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
        Range{"ScaledAndShifted", ScaledAndShifted}),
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
    EXPECT_EQ(m.st, DecimalOf("147.3046875"));
    EXPECT_EQ(m.ss.at(1), DecimalOf("46.3203125"));
    EXPECT_EQ(m.ss.at(2), DecimalOf("18.7578125"));
    EXPECT_EQ(m.ss.at(4), DecimalOf("41.6328125"));
    EXPECT_EQ(m.ss.at(7), DecimalOf("4.8828125"));
    EXPECT_EQ(m.se, DecimalOf("35.7109375"));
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
