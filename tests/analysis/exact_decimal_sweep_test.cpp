// The analysis chain against an exact computation on the decimals the results were typed as: a sweep of
// designs (L4, L8, L9, L16, L18, L27) with 1 to 4 results per trial, typed in 1 to 3 decimals near 1, 100
// and 10000, analysed as averages (smaller and bigger is better) and as S/N ratios (smaller, bigger, nominal
// about a target), one slice per design, kind and size of data; and the samples' data. Every figure the
// screens show is compared as text with the exact figure cut as shown: per-trial values, level averages and
// their differences, severity indices, the ANOVA table before and after pooling the smallest factor, the
// optimum's grand average, contributions, total and expected result, the confidence interval and the
// back-transformation of an expected S/N. Slices of data in eighths, whose binary values are their decimals,
// check the reference itself, as do figures worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <boost/math/distributions/fisher_f.hpp>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>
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
    const char* name;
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
    };
    return designs;
}

enum class Kind { Averages, SN, Eighths };

// One experiment of the sweep.
struct Case {
    const Design* design = nullptr;
    Kind kind = Kind::Averages;
    uint8_t qc = kQCSmaller;
    int results = 1;                              // per trial
    int decimals = 1;                             // typed
    int magnitude = 1;                            // 1, 100 or 10000 (eighths: 1000)
    bool eighths = false;                         // results in eighths: binary and decimal coincide
    bool sample = false;                          // a sample's results
    std::string target;                           // nominal S/N: the typed target
    std::vector<std::vector<std::string>> typed;  // trials x results
};

std::string Describe(const Case& c) {
    std::string s = std::string(c.design->name) + (c.kind == Kind::SN ? " S/N" : " averages") +
                    (c.qc == kQCSmaller  ? " smaller"
                     : c.qc == kQCBigger ? " bigger"
                                         : " nominal") +
                    ", " + std::to_string(c.results) + " results";
    if (c.sample) return s + " of the sample";
    if (c.eighths) return s + " in eighths near " + std::to_string(c.magnitude);
    return s + " in " + std::to_string(c.decimals) + " decimals near " + std::to_string(c.magnitude);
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
    const Rational v = Rational(BigInt(units)) * Pow10(-decimals);
    return GeneralText(v);
}

// Results of the case: a base, effects of the factors' levels and noise, in units of the last decimal
// typed. For averages each trial's last result is moved so that the trial's average has no more digits than
// a single shows, so that the per-trial value the main effects read is the exact average.
void TypeResults(Case& c, uint64_t seed) {
    Random rnd(seed);
    const int64_t unit = c.eighths ? 8 : static_cast<int64_t>(Pow10(c.decimals).convert_to<double>());
    const int64_t base = c.magnitude * unit;
    const int64_t effect = std::clamp<int64_t>(base / 20, 3, 500);
    const int64_t noise = std::max<int64_t>(2, effect / 3);
    std::map<int, int64_t> step;
    for (int col : c.design->factors) step[col] = rnd.Next(-effect, effect);
    c.typed.clear();
    for (const auto& row : c.design->array) {
        int64_t mean = base;
        for (int col : c.design->factors) mean += step[col] * (row[static_cast<size_t>(col - 1)] - 1);
        std::vector<int64_t> units;
        for (int s = 0; s < c.results; ++s)
            units.push_back(std::max<int64_t>(1, mean + rnd.Next(-noise, noise)));
        if (c.kind == Kind::Averages) {
            for (;;) {
                int64_t sum = 0;
                for (int64_t u : units) sum += u;
                const Rational avg = Rational(BigInt(sum), BigInt(c.results * unit));
                const Rational scaled = avg * Pow10(6 - LeadingExponent(avg));
                if (Rational(Floor(scaled)) == scaled) break;
                ++units.back();
            }
        }
        std::vector<std::string> texts;
        for (int64_t u : units) {
            if (c.eighths) {
                texts.push_back(GeneralText(Rational(BigInt(u), BigInt(8))));
            } else {
                texts.push_back(UnitsText(u, c.decimals));
            }
        }
        c.typed.push_back(texts);
    }
}

// ---- The reference ----

constexpr int kSingleDigits = 7;  // a single's general text

using Figures = std::map<std::string, std::optional<std::string>>;

std::string Col(int c) { return " c" + std::to_string(c); }

Rational Abs(const Rational& v) { return v < 0 ? Rational(-v) : v; }

// The decimal a single shows of the single nearest to v (its seven significant digits).
Rational AsSingleShows(const Rational& v) {
    if (v == 0) return 0;
    const auto single = static_cast<float>(v.convert_to<double>());
    return RoundSignificant(ExactOf(single), kSingleDigits);
}

// An average as the effect tables show it: the decimal of its single where that lies within one step of the
// single and half a thousandth of the average (the averages of single-precision data), else the average.
Rational AverageAsShown(const Rational& v) {
    const auto single = static_cast<float>(v.convert_to<double>());
    if (single == 0) return v;
    const Rational decimal = RoundSignificant(ExactOf(single), kSingleDigits);
    const Rational step = Abs(ExactOf(std::nextafter(single, 0.0f)) - ExactOf(single));
    const Rational moved = Abs(decimal - v);
    return moved <= step && moved < Rational(1, 2000) ? decimal : v;
}

// The one text of two readings of a figure; nothing when they differ.
std::optional<std::string> Agreed(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    return a == b ? a : std::nullopt;
}

// A shown figure of an average (three decimals, or four digits in small units), whether the table takes the
// single's decimal of an average that lies within a step of it or the average itself.
std::optional<std::string> AverageText(const Rational& v) {
    return Agreed(ShownFigure(AverageAsShown(v)), ShownFigure(v));
}

// The difference of two averages as the main-effects table shows it, read either way.
std::optional<std::string> DifferenceOfShown(const Rational& va, const Rational& vb) {
    if (Abs(va) < Rational(1, 10) || Abs(vb) < Rational(1, 10)) return ShownFigure(va - vb);
    if (JustBelowABoundary(va, 3) || JustBelowABoundary(vb, 3)) return std::nullopt;
    return GeneralText(FloorTo(va, 3) - FloorTo(vb, 3));
}
std::optional<std::string> DifferenceText(const Rational& a, const Rational& b) {
    return Agreed(DifferenceOfShown(AverageAsShown(a), AverageAsShown(b)), DifferenceOfShown(a, b));
}

struct Model {
    const Case* c = nullptr;
    int n = 0, r = 1;
    std::vector<std::vector<Rational>> y;  // per trial: the values the ANOVA's sums of squares are taken of
    std::vector<Rational> value;           // per trial: the value the main effects read
    std::vector<int> rows;                 // columns with a sum of squares
    std::map<int, Rational> ss;
    std::map<int, int> dof;
    Rational st, se;
    int fe = 0;
    // The rounding a double computation may carry: a few units in the last place of the sum of squares of
    // the values themselves (the ANOVA's), and of the grand average (the optimum's).
    Rational noise, averageNoise;
    Rational grand;
    std::map<int, std::vector<Rational>> levelMean;  // per column, levels 1..L (index 0 unused)
    // The same of the trials' means of their results, which the optimum takes (they differ from the above
    // where a per-trial value shows fewer digits than its trial's exact average).
    std::map<int, std::vector<Rational>> resultLevelMean;
};

int Levels(const Design& d, int col) {
    int l = 0;
    for (const auto& row : d.array) l = std::max<int>(l, row[static_cast<size_t>(col - 1)]);
    return l;
}

Model Build(const Case& c, std::vector<std::vector<Rational>> y, std::vector<Rational> value) {
    Model m;
    m.c = &c;
    m.n = static_cast<int>(value.size());
    m.r = static_cast<int>(y.front().size());
    m.y = std::move(y);
    m.value = std::move(value);
    Rational sum = 0;
    std::vector<Rational> mean;
    for (const auto& row : m.y) {
        Rational s = 0;
        for (const auto& v : row) s += v;
        mean.push_back(s / m.r);
        sum += s;
    }
    m.grand = sum / (m.n * m.r);
    const Rational ulps(1, 500000000000000);  // 2E-15, a few units in a double's last place
    for (const auto& row : m.y)
        for (const auto& v : row) {
            m.st += (v - m.grand) * (v - m.grand);
            m.noise += v * v * ulps;
        }
    m.averageNoise = Abs(m.grand) * ulps;
    const Design& d = *c.design;
    int factorDof = 0;
    Rational explained = 0;
    for (int col : d.factors) {
        const int levels = Levels(d, col);
        std::vector<Rational> lsum(static_cast<size_t>(levels) + 1), vsum(static_cast<size_t>(levels) + 1);
        std::vector<int> count(static_cast<size_t>(levels) + 1);
        for (int t = 0; t < m.n; ++t) {
            const int l = d.array[static_cast<size_t>(t)][static_cast<size_t>(col - 1)];
            lsum[static_cast<size_t>(l)] += mean[static_cast<size_t>(t)];
            vsum[static_cast<size_t>(l)] += m.value[static_cast<size_t>(t)];
            ++count[static_cast<size_t>(l)];
        }
        Rational s = 0;
        std::vector<Rational> lm(static_cast<size_t>(levels) + 1), rm(static_cast<size_t>(levels) + 1);
        for (int l = 1; l <= levels; ++l) {
            const Rational avg = lsum[static_cast<size_t>(l)] / count[static_cast<size_t>(l)];
            rm[static_cast<size_t>(l)] = avg;
            s += count[static_cast<size_t>(l)] * (avg - m.grand) * (avg - m.grand);
            lm[static_cast<size_t>(l)] = vsum[static_cast<size_t>(l)] / count[static_cast<size_t>(l)];
        }
        m.levelMean[col] = lm;
        m.resultLevelMean[col] = rm;
        s *= m.r;
        if (s == 0) continue;
        m.rows.push_back(col);
        m.ss[col] = s;
        m.dof[col] = levels - 1;
        explained += s;
        factorDof += levels - 1;
    }
    m.se = m.st - explained;
    m.fe = m.n * m.r - 1 - factorDof;
    return m;
}

// The figures of the main effects and the interactions (read from the per-trial values).
void MainEffectFigures(const Model& m, Figures& f) {
    const Design& d = *m.c->design;
    for (int t = 0; t < m.n; ++t)
        f["trial value t" + std::to_string(t + 1)] =
            GeneralText(AsSingleShows(m.value[static_cast<size_t>(t)]), kSingleDigits);
    for (int col : d.factors) {
        const auto& lm = m.levelMean.at(col);
        for (size_t l = 1; l < lm.size(); ++l)
            f["level average" + Col(col) + " L" + std::to_string(l)] = AverageText(lm[l]);
        f["main effect L2-L1" + Col(col)] = DifferenceText(lm[2], lm[1]);
    }
    for (size_t i = 0; i < d.factors.size(); ++i)
        for (size_t j = i + 1; j < d.factors.size(); ++j) {
            const int c1 = d.factors[i], c2 = d.factors[j];
            const int l1 = Levels(d, c1), l2 = Levels(d, c2);
            std::vector<std::vector<Rational>> sum(5, std::vector<Rational>(5));
            std::vector<std::vector<int>> count(5, std::vector<int>(5));
            for (int t = 0; t < m.n; ++t) {
                const auto& row = d.array[static_cast<size_t>(t)];
                sum[row[static_cast<size_t>(c1 - 1)]][row[static_cast<size_t>(c2 - 1)]] +=
                    m.value[static_cast<size_t>(t)];
                ++count[row[static_cast<size_t>(c1 - 1)]][row[static_cast<size_t>(c2 - 1)]];
            }
            Rational cell[5][5];
            Rational hi, lo;
            for (int a = 1; a <= l1; ++a)
                for (int b = 1; b <= l2; ++b) {
                    cell[a][b] = sum[static_cast<size_t>(a)][static_cast<size_t>(b)] /
                                 count[static_cast<size_t>(a)][static_cast<size_t>(b)];
                    if ((a == 1 && b == 1) || cell[a][b] > hi) hi = cell[a][b];
                    if ((a == 1 && b == 1) || cell[a][b] < lo) lo = cell[a][b];
                }
            const Rational dd = Abs((cell[2][1] - cell[1][1]) - (cell[2][2] - cell[1][2]));
            const Rational range = hi == lo ? Rational(1, 10000) : Rational(hi - lo);
            f["severity index" + Col(c1) + Col(c2)] = CutFigure(dd * 50 / range, 2);
        }
}

// The optimum (listed columns' best levels, contributions, grand average, total and expected result) of
// the columns listed, and the exact expected result.
Rational OptimumFigures(const Model& m, const std::vector<int>& listed, const std::string& stage,
                        Figures& f) {
    const bool largest = m.c->kind == Kind::SN || m.c->qc == kQCBigger;
    Rational total = 0;
    for (int col : listed) {
        const auto& lm = m.resultLevelMean.at(col);
        size_t best = 1;
        bool tie = false;
        for (size_t l = 2; l < lm.size(); ++l) {
            if (lm[l] == lm[best]) tie = true;
            if (largest ? lm[l] > lm[best] : lm[l] < lm[best]) {
                best = l;
                tie = false;
            }
        }
        if (tie)
            f[stage + "optimum level" + Col(col)] = std::nullopt;
        else
            f[stage + "optimum level" + Col(col)] = std::to_string(best);
        const Rational contribution = lm[best] - m.grand;
        f[stage + "contribution" + Col(col)] = ShownFigure(contribution, m.averageNoise);
        total += contribution;
    }
    f[stage + "grand average"] = ShownFigure(m.grand, m.averageNoise);
    f[stage + "total contribution"] = ShownFigure(total, m.averageNoise);
    f[stage + "expected result"] = ShownFigure(m.grand + total, m.averageNoise);
    return m.grand + total;
}

// The confidence interval's half-width as the screen shows it: the single of sqrt(F Ve / Ne), to three
// decimals rounded (four digits cut where three decimals would lose it).
std::optional<std::string> IntervalText(const Rational& ve, int fe, int factorDof, int n, int r) {
    const double fTable = boost::math::quantile(boost::math::fisher_f_distribution<double>(1, fe), 0.9);
    const Rational ne = Rational(n * r, 1 + factorDof);
    const Real half = boost::multiprecision::sqrt(Real(fTable) * RealOf(ve) / RealOf(ne));
    const Rational shown = AsSingleShows(RationalOf(half));
    bool near = false;
    const Rational v =
        Abs(shown) >= Rational(1, 10) ? RoundPlaces(shown, 3, &near) : FloorTo(shown, ShownPlaces(shown));
    if (near) return std::nullopt;
    return GeneralText(v);
}

// The ANOVA table (before pooling, or after pooling `pooled`), the optimum and the interval.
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
            const auto text = ShownFigure(s, m.noise);
            f[stage + "sum of squares" + Col(col)] =
                text ? std::optional<std::string>("(" + *text + ")") : std::nullopt;
            continue;
        }
        listed.push_back(col);
        listedDof += dof;
        f[stage + "sum of squares" + Col(col)] = ShownFigure(s, m.noise);
        f[stage + "variance" + Col(col)] = ShownFigure(s / dof, m.noise);
        // An error of exactly 0 has no F: what stands in for it is the floor's, not this sweep's. A ratio
        // carries the noise of both its terms.
        if (fe >= 1 && ve != 0) {
            const Rational ratio = s / dof / ve;
            f[stage + "F" + Col(col)] = CutFigure(ratio, 3, ratio * (m.noise * dof / s + m.noise / ve));
        } else if (fe >= 1) {
            f[stage + "F" + Col(col)] = std::nullopt;
        }
        Rational pure = s - dof * ve;
        if (pure < 0) pure = 0;
        // Where the columns explain the data exactly, the error's floor stands in for it (a finite F) and
        // takes its share of each pure sum: the floor's figure, not this sweep's.
        f[stage + "pure sum" + Col(col)] = m.se == 0 ? std::nullopt : ShownFigure(pure, m.noise);
        const Rational percent = 100 * pure / m.st;
        const Rational percentNoise =
            pure == 0 ? Rational(0) : Rational(percent * (m.noise / pure + m.noise / m.st));
        f[stage + "percent" + Col(col)] = se == 0 ? std::nullopt : CutFigure(percent, 3, percentNoise);
        if (JustBelowABoundary(percent, 3, percentNoise))
            shownPercents = -1000;  // the error's share is then undecided
        else
            shownPercents += FloorTo(percent, 3);
    }
    f[stage + "rows"] = rows;
    f[stage + "error DOF"] = std::to_string(fe);
    if (fe > 0) {
        f[stage + "error sum of squares"] = ShownFigure(se, m.noise);
        f[stage + "error variance"] = ShownFigure(ve, m.noise);
        f[stage + "error percent"] =
            shownPercents < 0 ? std::nullopt
                              : std::optional<std::string>(GeneralText(100 - shownPercents, kSingleDigits));
        f[stage + "interval"] = ve == 0 ? std::nullopt : IntervalText(ve, fe, listedDof, m.n, m.r);
        if (ve == 0)
            f[stage + "error sum of squares"] = f[stage + "error variance"] = f[stage + "error percent"] =
                std::nullopt;
    }
    f[stage + "total sum of squares"] = se == 0 ? std::nullopt : ShownFigure(m.st, m.noise);
    return OptimumFigures(m, listed, stage, f);
}

// ---- The program ----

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
                f["level average" + Col(col) + " L" + std::to_string(l)] = LevelValueText(r, col, l);
            std::string diff = AverageDifferenceText(r.LevelAverage(col, 2), r.LevelAverage(col, 1));
            f["main effect L2-L1" + Col(col)] = diff.substr(0, diff.size() - 1);
            for (size_t j = i + 1; j < c.design->factors.size(); ++j) {
                InteractionState s;
                s.InterColumn1 = static_cast<int16_t>(col);
                s.InterColumn2 = static_cast<int16_t>(c.design->factors[j]);
                ComputeInteraction(r, app, a, s);
                f["severity index" + Col(col) + Col(c.design->factors[j])] = CStr(s.SeverityIndex(0));
            }
        }
    }
    auto strip = [](const std::string& s) {
        size_t b = s.find_first_not_of(' '), e2 = s.find_last_not_of(' ');
        return b == std::string::npos ? std::string() : s.substr(b, e2 - b + 1);
    };
    std::string rows;
    for (int k = 1; k <= a.AnovaRowCount; ++k) {
        const AnovaTableRow& row = a.AnovaTable(k);
        const int col = row.Column;
        rows += Col(col);
        f[stage + "sum of squares" + Col(col)] = strip(row.Text[kCellSumSq]);
        if (row.Pooled) continue;
        f[stage + "variance" + Col(col)] = strip(row.Text[kCellVariance]);
        if (r.ErrorDOF >= 1) f[stage + "F" + Col(col)] = strip(row.Text[kCellFRatio]);
        f[stage + "pure sum" + Col(col)] = strip(row.Text[kCellPure]);
        f[stage + "percent" + Col(col)] = strip(row.Text[kCellPercent]);
    }
    f[stage + "rows"] = rows;
    f[stage + "error DOF"] = strip(a.ErrorText[kCellDOF]);
    if (r.ErrorDOF > 0) {
        f[stage + "error sum of squares"] = strip(a.ErrorText[kCellSumSq]);
        f[stage + "error variance"] = strip(a.ErrorText[kCellVariance]);
        f[stage + "error percent"] = strip(a.ErrorText[kCellPercent]);
    }
    f[stage + "total sum of squares"] = strip(a.TotSumText);

    OptimumState state;
    const OptimumTable t = LoadOptimum(e.r, a, state);
    for (const OptimumRow& row : t.Rows) {
        f[stage + "optimum level" + Col(row.Column)] = std::to_string(row.Level);
        f[stage + "contribution" + Col(row.Column)] = strip(row.ContributionText);
    }
    f[stage + "grand average"] = strip(t.GrndAvgLabel);
    f[stage + "total contribution"] = strip(t.TotContrLabel);
    f[stage + "expected result"] = strip(t.ExpResLabel);
    if (r.ErrorDOF > 0) {
        const ConfidenceInterval ci = RunConfidenceInterval(e.r, a, state, 90, Val(t.ExpResLabel));
        std::string shown = "(none)";
        for (const DrawnLine& line : ConfidenceIntervalScreenLines(ci))
            if (line.Text.rfind("Confidence Interval", 0) == 0)
                shown = CStr(Val(line.Text.substr(line.Text.find("+/-") + 3)));
        f[stage + "interval"] = shown;
    }
    if (c.kind == Kind::SN && !pooled) {
        const BackTransform bt = ComputeBackTransform(ExpectedSN(t), c.qc, static_cast<float>(Val(c.target)));
        f["back-transformed result"] =
            bt.Valid ? CStr(Val(FormatKeepingDigits(bt.Yexp, "#####0.0##"))) : "(invalid)";
    }
    return f;
}

// The back-transformation of the expected S/N: the single it is held in, the MSD's single, its root (bigger
// is better: of the reciprocal), rounded to three decimals as shown.
std::optional<std::string> BackTransformText(const Rational& expected, uint8_t qc) {
    const Rational sn = AsSingleShows(expected);
    const Real msd = boost::multiprecision::pow(Real(10), -RealOf(sn) / 10);
    const Rational msdShown = AsSingleShows(RationalOf(msd));
    const Real y = qc == kQCBigger ? boost::multiprecision::sqrt(1 / RealOf(msdShown))
                                   : boost::multiprecision::sqrt(RealOf(msdShown));
    const Rational yr = RationalOf(y);
    bool near = false;
    const Rational v = Abs(yr) >= Rational(1, 10) ? RoundPlaces(yr, 3, &near) : FloorTo(yr, ShownPlaces(yr));
    if (near) return std::nullopt;
    return GeneralText(v);
}

// The S/N of a trial's typed results, exactly but for the logarithm; nothing for an MSD of 0.
std::optional<Rational> ExactSN(const Case& c, const std::vector<Rational>& y) {
    Rational msd = 0;
    const Rational target = c.target.empty() ? Rational(0) : DecimalOf(c.target);
    for (const Rational& v : y)
        msd += c.qc == kQCSmaller  ? Rational(v * v)
               : c.qc == kQCBigger ? Rational(1 / (v * v))
                                   : Rational((v - target) * (v - target));
    msd /= static_cast<int>(y.size());
    if (msd == 0) return std::nullopt;
    return RationalOf(-10 * boost::multiprecision::log10(RealOf(msd)));
}

// Merges the figures of two readings of the per-trial values: a figure on which they differ is undecided.
void Merge(Figures& into, const Figures& other) {
    for (auto& [key, text] : into) {
        auto it = other.find(key);
        if (it == other.end() || it->second != text) text = std::nullopt;
    }
}

struct Tally {
    std::map<std::string, int> compared, mismatched;
    int undecided = 0, reported = 0;
    std::string Summary() const {
        std::string s;
        for (const auto& [kind, n] : compared) {
            auto it = mismatched.find(kind);
            s += "  " + kind + ": " + std::to_string(it == mismatched.end() ? 0 : it->second) + " of " +
                 std::to_string(n) + "\n";
        }
        return s + "  undecided (not compared): " + std::to_string(undecided) + "\n";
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

void Compare(const Figures& expected, const Figures& shown, const std::string& what, Tally& tally) {
    for (const auto& [key, want] : expected) {
        if (!want) {
            ++tally.undecided;
            continue;
        }
        const std::string kind = KindOf(key);
        ++tally.compared[kind];
        auto it = shown.find(key);
        const std::string got = it == shown.end() || !it->second ? "(not shown)" : *it->second;
        if (got == *want) continue;
        ++tally.mismatched[kind];
        if (++tally.reported <= 25)
            ADD_FAILURE() << what << ": " << key << " shows " << got << ", exact " << *want;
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

// Runs one case through the program and the reference and compares every figure.
void RunCase(Case& c, Tally& tally) {
    Experiment& e = ExperimentOf(*c.design);
    std::vector<std::vector<float>> rows;
    std::vector<std::vector<Rational>> exact;
    for (const auto& trial : c.typed) {
        std::vector<float> row;
        std::vector<Rational> ex;
        for (const std::string& s : trial) {
            row.push_back(std::strtof(s.c_str(), nullptr));
            ex.push_back(DecimalOf(s));
        }
        rows.push_back(row);
        exact.push_back(ex);
    }
    e.Results(rows);
    const bool sn = c.kind == Kind::SN;
    e.r.StandardAnalysis = sn ? 0 : -1;
    e.r.StdDevAnalysis = 0;
    e.r.DataType = sn ? 2 : 1;
    if (sn && c.qc == kQCNominal) e.a.NominalSNType = 1;
    BeginTrialValues(e.r, e.a);
    const TrialValuesOutcome out = ComputeTrialValues(
        e.r, e.a, c.qc, sn && c.qc == kQCNominal ? static_cast<float>(Val(c.target)) : 0.0f);
    ASSERT_TRUE(out.ok) << Describe(c);
    ApplyEffectiveQC(e.r, e.a);
    RunAnova(e);

    // The reference on the per-trial values as their singles show them, and for S/N also on the exact
    // ratios: a figure the two readings disagree on is not the sweep's to judge.
    Figures want;
    int pooled = 0;
    std::optional<Model> model, other;  // other: the S/N reference on the exact ratios
    if (!sn) {
        std::vector<Rational> means;
        for (const auto& row : exact) {
            Rational s = 0;
            for (const auto& v : row) s += v;
            // The per-trial value the main effects read is the average's single, as it shows.
            means.push_back(AsSingleShows(s / static_cast<int>(row.size())));
        }
        model = Build(c, exact, means);
        MainEffectFigures(*model, want);
        AnalysisFigures(*model, 0, want);
    } else {
        std::vector<Rational> full, shown;
        for (const auto& row : exact) {
            const std::optional<Rational> v = ExactSN(c, row);
            if (!v) return;  // an MSD of 0: the floor's, not this sweep's
            full.push_back(*v);
            shown.push_back(AsSingleShows(*v));
            // A per-trial value of exactly 0 would stand for a level the column lacks: the level averages
            // take trial t's as t millionths instead, and every figure after them does too.
            if (shown.back() == 0)
                full.back() = shown.back() = Rational(static_cast<int>(shown.size()), 1000000);
        }
        std::vector<std::vector<Rational>> yFull, yShown;
        for (size_t t = 0; t < full.size(); ++t) {
            yFull.push_back({full[t]});
            yShown.push_back({shown[t]});
        }
        model = Build(c, yShown, shown);
        other = Build(c, yFull, full);
        Figures a, b;
        MainEffectFigures(*model, a);
        const Rational expA = AnalysisFigures(*model, 0, a);
        const Rational expB = AnalysisFigures(*other, 0, b);
        MainEffectFigures(*other, b);
        // The per-trial values are the singles either way.
        for (int t = 1; t <= model->n; ++t)
            b["trial value t" + std::to_string(t)] = a["trial value t" + std::to_string(t)];
        a["back-transformed result"] = BackTransformText(expA, c.qc);
        b["back-transformed result"] = BackTransformText(expB, c.qc);
        Merge(a, b);
        want = a;
    }
    // Pool the factor with the smallest sum of squares, when it is the only one.
    if (model->rows.size() >= 2) {
        int smallest = model->rows.front();
        bool tie = false;
        for (int col : model->rows) {
            if (col != smallest && model->ss.at(col) == model->ss.at(smallest)) tie = true;
            if (model->ss.at(col) < model->ss.at(smallest)) {
                smallest = col;
                tie = false;
            }
        }
        if (!tie) pooled = smallest;
    }

    const std::string what = Describe(c);
    Compare(want, ProgramFigures(e, c, 0, true), what, tally);
    // Pooled into an error of exactly 0, a column meets the floor that stood in for it.
    if (pooled && model->se != 0) {
        Figures after;
        AnalysisFigures(*model, pooled, after);
        if (other) {
            Figures b;
            if (std::find(other->rows.begin(), other->rows.end(), pooled) != other->rows.end()) {
                AnalysisFigures(*other, pooled, b);
                Merge(after, b);
            } else {
                for (auto& [k, v] : after) v = std::nullopt;
            }
        }
        PoolColumn(e.r, e.a, pooled);
        Compare(after, ProgramFigures(e, c, pooled, false),
                what + ", column " + std::to_string(pooled) + " pooled", tally);
    }
}

struct Slice {
    const char* design;
    Kind kind;
    int magnitude;
};

std::string SliceName(const Slice& slice) {
    return std::string(slice.design) +
           (slice.kind == Kind::SN        ? "SN"
            : slice.kind == Kind::Eighths ? "Eighths"
                                          : "Averages") +
           "Near" + std::to_string(slice.magnitude);
}

class ExactDecimalSweep : public ::testing::TestWithParam<Slice> {};

const Design& DesignNamed(const std::string& name) {
    for (const Design& d : Designs())
        if (name == d.name) return d;
    return Designs().front();
}

// Every figure of every case of one design, kind of analysis and size of data. Results in eighths, whose
// binary values are their decimals, check the reference itself: every figure must agree on today's
// arithmetic as well.
TEST_P(ExactDecimalSweep, EveryFigureShownIsTheExactDecimalFigureCut) {
    const Slice& slice = GetParam();
    const Design& d = DesignNamed(slice.design);
    Tally tally;
    uint64_t seed = static_cast<uint64_t>(slice.magnitude) * 7 + static_cast<uint64_t>(slice.kind);
    for (const char* ch = slice.design; *ch; ++ch) seed = seed * 131 + static_cast<uint64_t>(*ch);
    for (int results = slice.kind == Kind::SN ? 2 : 1; results <= 4; ++results)
        for (int decimals = 1; decimals <= (slice.kind == Kind::Eighths ? 1 : 3); ++decimals) {
            // A single shows seven digits: results near 10000 keep two decimals.
            if (slice.magnitude == 10000 && decimals == 3) continue;
            Case c;
            c.design = &d;
            c.kind = slice.kind == Kind::SN ? Kind::SN : Kind::Averages;
            c.eighths = slice.kind == Kind::Eighths;
            c.results = results;
            c.decimals = decimals;
            c.magnitude = slice.magnitude;
            const int pick = results + decimals;
            if (c.kind == Kind::Averages) {
                c.qc = pick % 2 ? kQCSmaller : kQCBigger;
            } else {
                c.qc = pick % 3 == 0 ? kQCSmaller : pick % 3 == 1 ? kQCBigger : kQCNominal;
                if (c.qc == kQCNominal) c.target = std::to_string(slice.magnitude);
            }
            TypeResults(c, ++seed);
            RunCase(c, tally);
        }
    RecordProperty("mismatches", tally.Mismatches());
    EXPECT_EQ(tally.Mismatches(), 0) << "figures shown differently from the exact decimal figure, by kind:\n"
                                     << tally.Summary();
    std::cout << SliceName(slice) << ":\n" << tally.Summary();
}

std::vector<Slice> Slices() {
    std::vector<Slice> slices;
    for (Kind kind : {Kind::Averages, Kind::SN, Kind::Eighths})
        for (const Design& d : Designs())
            // A single shows seven digits: eighths (three decimals) near 10000 would show rounded, so the
            // slices that check the reference against the binary arithmetic stay near 1000.
            for (int magnitude : {1, 100, kind == Kind::Eighths ? 1000 : 10000})
                slices.push_back({d.name, kind, magnitude});
    return slices;
}

INSTANTIATE_TEST_SUITE_P(Designs, ExactDecimalSweep, ::testing::ValuesIn(Slices()),
                         [](const ::testing::TestParamInfo<Slice>& slice) { return SliceName(slice.param); });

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
    static std::deque<Design> designs;  // each keeps its place: the experiments are kept by design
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
        designs.push_back({sample.name, array, sample.factors});
        const Design& d = designs.back();
        for (Kind kind : {Kind::Averages, Kind::SN})
            for (uint8_t qc : {kQCSmaller, kQCBigger, kQCNominal}) {
                if (kind == Kind::Averages && qc == kQCNominal) continue;
                Case c;
                c.design = &d;
                c.kind = kind;
                c.qc = qc;
                c.results = rec->NumResultsPerTrial;
                c.typed = typed;
                c.sample = true;
                if (qc == kQCNominal) c.target = sample.target;
                RunCase(c, tally);
            }
    }
    EXPECT_EQ(tally.Mismatches(), 0) << "figures shown differently from the exact decimal figure, by kind:\n"
                                     << tally.Summary();
    std::cout << "samples:\n" << tally.Summary();
}

// The arrays built here are the ones written out by hand.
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

// The reference's cut and text against figures worked by hand.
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
    EXPECT_EQ(CutFigure(Rational(50, 3), 2), "16.66");
    EXPECT_EQ(ShownFigure(Rational(2999999999999, 100000000000)), std::nullopt);  // a hair below 30
    EXPECT_EQ(GeneralText(DecimalOf("10000.05")), "10000.05");
    EXPECT_EQ(AsSingleShows(DecimalOf("5.505")), DecimalOf("5.505"));
    EXPECT_EQ(AsSingleShows(Rational(1, 3)), DecimalOf("0.3333333"));
    bool near = false;
    EXPECT_EQ(RoundPlaces(DecimalOf("2.67451"), 3, &near), DecimalOf("2.675"));
    EXPECT_FALSE(near);
    EXPECT_EQ(RoundPlaces(DecimalOf("2.6745"), 3, &near), DecimalOf("2.675"));
    EXPECT_TRUE(near);
    EXPECT_EQ(DecimalOf("-12.5") * 2, Rational(-25));

    // The worked L8 of the ANOVA tests: S = (T1 - T2)^2 / 8 by hand.
    Design l8{"L8", kL8, {1, 2, 4, 7}};
    Case c;
    c.design = &l8;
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
    EXPECT_EQ(ExactOf(0.5), Rational(1, 2));
}

}  // namespace
}  // namespace kv::testing
