#pragma once
// Every figure an analysis shows, as the program shows it and as an exact computation on the decimals the
// results were typed as cuts it: per-trial values (as the grid's single and as the results screen writes
// them), level averages and their differences, severity indices, the ANOVA table before and after pooling
// the factor of the smallest sum of squares, the optimum's grand average, contributions, total and expected
// result, the confidence interval and the back-transformation of an expected S/N. Nothing of the reference
// is taken from the program: each per-trial value (average, deviation, S/N) is the exact one of its trial's
// decimals, carried whole; level averages, sums of squares and every figure after them are exact, and each
// is cut toward minus infinity at the places it is shown to.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/distributions/fisher_f.hpp>
#include <cmath>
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
#include "analysis/shown_values.h"
#include "analysis/trial_values.h"
#include "analysis_fixture.h"
#include "core/app_state.h"
#include "exact_decimal_reference.h"
#include "exact_moments.h"
#include "platform/basic/conversions.h"

namespace kv::testing::exact_analysis {

// ---- The cases ----

struct Design {
    std::string name;
    std::vector<std::vector<uint8_t>> array;
    std::vector<int> factors;  // the columns that carry factors; the others are marked unused
};

enum class Kind { Averages, Deviations, SN };

// One experiment: a design, the analysis and the typed results.
struct Case {
    const Design* design = nullptr;
    Kind kind = Kind::Averages;
    uint8_t qc = kQCSmaller;
    int variant =
        0;  // nominal S/N: 1 about the target, 2 variance, 3 mean and variance, 4 mean and deviation
    // The typed target: of nominal S/N variant 1, or of a standard nominal analysis of averages, whose
    // values are the results less the target as its box keeps it (the decimal its single shows).
    std::string target;
    std::string what;                             // how the data were made
    std::vector<std::vector<std::string>> typed;  // trials x results
};

inline std::string Describe(const Case& c) {
    static const char* const kinds[] = {"averages", "deviations", "S/N"};
    std::string s = c.design->name + " " + kinds[static_cast<int>(c.kind)] +
                    (c.qc == kQCSmaller  ? " smaller"
                     : c.qc == kQCBigger ? " bigger"
                                         : " nominal");
    if (c.variant) s += " variant " + std::to_string(c.variant);
    return s + ", " + std::to_string(c.typed.front().size()) + " results " + c.what;
}

// ---- The reference ----

using Figures = std::map<std::string, std::string>;

inline std::string Col(int c) { return " c" + std::to_string(c); }

// A figure as a grid screen writes it: a zero before the point of a value between -1 and 1.
inline std::string OnAGrid(const std::string& text) {
    if (text.rfind(".", 0) == 0) return "0" + text;
    if (text.rfind("-.", 0) == 0) return "-0" + text.substr(1);
    return text;
}

// The per-trial value of a trial's typed results: their average, their standard deviation, or their S/N
// ratio; nothing where the S/N has no value of its own (an MSD of exactly 0, or bigger is better with a
// result of 0: the floors take those).
inline std::optional<Rational> TrialValue(const Case& c, const std::vector<Rational>& y) {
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
        if (c.qc == kQCBigger && std::find(y.begin(), y.end(), Rational(0)) != y.end()) return std::nullopt;
        for (const Rational& v : y)
            msd += c.qc == kQCSmaller  ? Rational(v * v)
                   : c.qc == kQCBigger ? Rational(1 / (v * v))
                                       : Rational((v - target) * (v - target));
        msd /= n;
    }
    if (msd == 0) return std::nullopt;
    return Rational(-Decibels(msd));
}

// A value the reference holds within `error` of its exact value (0: exactly): a sum that is exactly 0
// (deviations of a trial's S/N that cancel, 10 log 25 + 10 log 4 beside 20) is 0 within that bound, and a
// figure on a boundary is cut at the top of its interval, as the program cuts its own.
// The bound is a double, doubled on each step far beyond the rounding of that step.
struct Held {
    Rational value;
    double error = 0;
};
inline Rational Settled(const Held& h) {
    return h.error > 0 && Abs(h.value) <= ExactOf(h.error) ? Rational(0) : h.value;
}
inline Rational TopOf(const Held& h) {
    const Rational v = Settled(h);
    return v == 0 || h.error == 0 ? v : Rational(v + ExactOf(h.error));
}
inline std::string ShownHeld(const Held& h) { return ShownFigure(TopOf(h)); }

struct Model {
    const Case* c = nullptr;
    int n = 0, r = 1;
    std::vector<std::vector<Rational>> y;  // per trial: the values the ANOVA's sums of squares are taken of
    std::vector<Rational> value;           // per trial: the per-trial value
    // The bound of every per-trial value, and so of every mean of them: 0 where each is exact (averages),
    // else that of the forty-five digits a root or a logarithm is taken to.
    double error = 0;
    // The factor columns with a sum of squares: one whose sum is 0 (exactly, or within its bound) has no
    // row, no place in the optimum or the interval's DOF, and its DOF stay out of the error all the same.
    std::vector<int> rows;
    std::map<int, Held> ss;
    std::map<int, int> dof;
    Held st, se;
    Rational grand;
    int fe = 0;
    std::map<int, std::vector<Rational>> levelMean;  // per column, levels 1..L (index 0 unused)
};

// The bound of a sum of squares of deviations x from means, each within 2e of its exact value (a value and
// a mean each within e): (x + 2e)^2 - x^2 is at most 4 |x| e + 4 e^2.
inline double SquareError(const Rational& x, double e) {
    return e == 0 ? 0 : 2 * (4 * std::fabs(x.convert_to<double>()) * e + 4 * e * e);
}

// A bound of forty-five significant digits of each of `values`.
inline double DigitsError(const std::vector<Rational>& values) {
    double most = 0;
    for (const Rational& v : values) most = std::max(most, std::fabs(v.convert_to<double>()));
    return 2 * most * 1e-43;
}

inline int Levels(const Design& d, int col) {
    int l = 0;
    for (const auto& row : d.array) l = std::max<int>(l, row[static_cast<size_t>(col - 1)]);
    return l;
}

// The model of the per-trial values `value`, with `y` the values of each trial the total sum of squares is
// taken of (the results themselves in an analysis of averages, else the per-trial value).
inline Model Build(const Case& c, std::vector<std::vector<Rational>> y, std::vector<Rational> value,
                   double error = 0) {
    Model m;
    m.c = &c;
    m.n = static_cast<int>(value.size());
    m.r = static_cast<int>(y.front().size());
    m.y = std::move(y);
    m.value = std::move(value);
    m.error = error;
    Rational sum = 0;
    for (const auto& row : m.y)
        for (const auto& v : row) sum += v;
    m.grand = sum / (m.n * m.r);
    Rational st = 0;
    for (const auto& row : m.y)
        for (const auto& v : row) {
            st += (v - m.grand) * (v - m.grand);
            m.st.error += SquareError(v - m.grand, error);
        }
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
        Held s;
        for (int l = 1; l <= levels; ++l) {
            const Rational x = lm[static_cast<size_t>(l)] /= count[static_cast<size_t>(l)];
            s.value += count[static_cast<size_t>(l)] * m.r * (x - m.grand) * (x - m.grand);
            s.error += count[static_cast<size_t>(l)] * m.r * SquareError(x - m.grand, error);
        }
        m.levelMean[col] = lm;
        explained += s.value;
        m.se.error += s.error;
        m.ss[col] = {Settled(s), s.error};
        m.dof[col] = levels - 1;
        factorDof += levels - 1;
    }
    for (const auto& [col, s] : m.ss)
        if (s.value != 0) m.rows.push_back(col);  // in column order
    m.se.error += m.st.error;
    m.se.value = Settled({st - explained, m.se.error});
    m.st.value = Settled({st, m.st.error});
    m.fe = m.n * m.r - 1 - factorDof;
    return m;
}

// The deviations of two results a trial, |a - b| / sqrt 2: every sum of squares is exactly half that of the
// differences |a - b|, so the ANOVA's figures are exact rationals; the means are the differences' means
// times sqrt(1/2), to forty-five digits. A trial of equal results has a deviation of exactly 0.
inline std::optional<Model> DeviationsOfTwo(const Case& c, const std::vector<std::vector<Rational>>& exact) {
    if (c.kind != Kind::Deviations || exact.front().size() != 2) return std::nullopt;
    std::vector<std::vector<Rational>> y;
    std::vector<Rational> d;
    for (const auto& trial : exact) {
        d.push_back(Abs(trial[0] - trial[1]));
        y.push_back({d.back()});
    }
    Model m = Build(c, y, d);
    const Rational half(1, 2), k = SquareRoot(half);
    m.st.value *= half;
    m.se.value *= half;
    for (auto& [col, s] : m.ss) s.value *= half;
    m.grand *= k;
    for (Rational& v : m.value) v *= k;
    m.error = DigitsError(m.value);
    for (auto& row : m.y)
        for (Rational& v : row) v *= k;
    for (auto& [col, means] : m.levelMean)
        for (Rational& v : means) v *= k;
    return m;
}

// The figures of the main effects and the interactions (read from the per-trial values).
inline void MainEffectFigures(const Model& m, Figures& f) {
    const Design& d = *m.c->design;
    // The grid shows the single the record keeps of each per-trial value; the results screen the value
    // itself, cut as every figure is, with a zero before the point.
    for (int t = 0; t < m.n; ++t) {
        const Rational& v = m.value[static_cast<size_t>(t)];
        f["trial value t" + std::to_string(t + 1)] = GeneralText(AsSingleShows(v), 7);
        f["results screen t" + std::to_string(t + 1)] = OnAGrid(ShownHeld({v, m.error}));
    }
    for (int col : d.factors) {
        const auto& lm = m.levelMean.at(col);
        for (size_t l = 1; l < lm.size(); ++l)
            f["level average" + Col(col) + " L" + std::to_string(l)] = ShownHeld({lm[l], m.error});
        // Averages shown to thousandths differ by the difference of the thousandths shown; in small units by
        // the difference itself, cut.
        const Rational a = TopOf({lm[2], m.error}), b = TopOf({lm[1], m.error});
        f["main effect L2-L1" + Col(col)] = Abs(a) < Rational(1, 10) || Abs(b) < Rational(1, 10)
                                                ? ShownHeld({lm[2] - lm[1], 2 * m.error})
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
            const Rational dd =
                Settled({Abs((cell[2][1] - cell[1][1]) - (cell[2][2] - cell[1][2])), 4 * m.error});
            const Rational spread = Settled({hi - lo, 2 * m.error});
            const Rational range = spread == 0 ? Rational(1, 10000) : spread;
            f["severity index" + Col(c1) + Col(c2)] = CutFigure(dd * 50 / range, 2);
        }
}

// The optimum (the listed columns' best levels, contributions, grand average, total and expected result),
// and the exact expected result. The total is the exact sum of the exact contributions.
inline Rational OptimumFigures(const Model& m, const std::vector<int>& listed, const std::string& stage,
                               Figures& f) {
    const bool largest = m.c->kind == Kind::SN || m.c->qc == kQCBigger;
    const Rational apart = ExactOf(2 * m.error);  // a level better beyond both bounds
    // Nominal averages are deviations from the target: the levels are chosen together, so that the expected
    // result comes closest to 0. The cases leave one combination closest.
    std::map<int, size_t> nominal;
    if (m.c->kind == Kind::Averages && m.c->qc == kQCNominal && !listed.empty()) {
        std::vector<size_t> at(listed.size(), 1);
        Rational closest;
        bool tied = false;
        while (true) {
            Rational expected = m.grand;
            for (size_t i = 0; i < listed.size(); ++i) expected += m.levelMean.at(listed[i])[at[i]] - m.grand;
            if (nominal.empty() || Abs(expected) <= closest) {
                tied = !nominal.empty() && Abs(expected) == closest;
                closest = Abs(expected);
                for (size_t i = 0; i < listed.size(); ++i) nominal[listed[i]] = at[i];
            }
            size_t i = 0;
            while (i < at.size() && ++at[i] == m.levelMean.at(listed[i]).size()) at[i++] = 1;
            if (i == at.size()) break;
        }
        if (tied) ADD_FAILURE() << Describe(*m.c) << ": two nominal optimums lie equally close to the target";
    }
    Held total;
    for (int col : listed) {
        const auto& lm = m.levelMean.at(col);
        size_t best = 1;  // a tie keeps the lower level
        for (size_t l = 2; l < lm.size(); ++l)
            if (largest ? lm[l] > lm[best] + apart : lm[l] < lm[best] - apart) best = l;
        if (!nominal.empty()) best = nominal.at(col);
        f[stage + "optimum level" + Col(col)] = std::to_string(best);
        const Held contribution{lm[best] - m.grand, 2 * m.error};
        f[stage + "contribution" + Col(col)] = ShownHeld(contribution);
        total.value += contribution.value;
        total.error += contribution.error;
    }
    f[stage + "grand average"] = ShownHeld({m.grand, m.error});
    f[stage + "total contribution"] = ShownHeld(total);
    const Held expected{m.grand + total.value, m.error + total.error};
    f[stage + "expected result"] = ShownHeld(expected);
    return Settled(expected);
}

// The confidence interval's half-width as the screen shows it: sqrt(F Ve / Ne), F(1, fe) at 90% to fifty
// digits and Ne = N r / (1 + factor DOF) exactly, to three decimals rounded (four digits cut where three
// decimals would lose it).
inline std::string IntervalText(const Rational& ve, int fe, int factorDof, int n, int r) {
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
inline Rational AnalysisFigures(const Model& m, int pooled, Figures& f) {
    const std::string stage = pooled ? "pooled " : "";
    Held se = m.se;
    int fe = m.fe;
    if (pooled) {
        se = {se.value + m.ss.at(pooled).value, se.error + m.ss.at(pooled).error};
        fe += m.dof.at(pooled);
    }
    const Held error{fe > 0 ? Rational(se.value / fe) : Rational(0), fe > 0 ? se.error / fe : 0.0};
    const Rational ve = Settled(error);
    Rational shownPercents = 0;
    std::vector<int> listed;
    int listedDof = 0;
    std::string rows;
    for (int col : m.rows) {
        rows += Col(col);
        const Held& held = m.ss.at(col);
        const Rational s = held.value;
        const int dof = m.dof.at(col);
        if (col == pooled) {
            f[stage + "sum of squares" + Col(col)] = "(" + ShownHeld(held) + ")";
            continue;
        }
        listed.push_back(col);
        listedDof += dof;
        f[stage + "sum of squares" + Col(col)] = ShownHeld(held);
        f[stage + "variance" + Col(col)] = ShownHeld({s / dof, held.error / dof});
        if (fe >= 1) f[stage + "F" + Col(col)] = ve != 0 ? CutFigure(s / dof / ve, 3) : "-----";
        Held pure{s - dof * ve, held.error + dof * error.error};
        if (pure.value < 0) pure.value = 0;
        f[stage + "pure sum" + Col(col)] = ShownHeld(pure);
        const Rational percent = 100 * Settled(pure) / m.st.value;
        f[stage + "percent" + Col(col)] = CutFigure(percent, 3);
        shownPercents += FloorTo(percent, 3);
    }
    f[stage + "rows"] = rows;
    f[stage + "error DOF"] = std::to_string(fe);
    f[stage + "note"] = fe > 0 && ve == 0 ? "Exact fit (error 0): pool for F" : "";
    if (fe > 0) {
        f[stage + "error sum of squares"] = ShownHeld(se);
        f[stage + "error variance"] = ShownHeld(error);
        // The shown percents add up to 100 with the error's share; an error of 0 has none.
        f[stage + "error percent"] = ve == 0 ? "0" : GeneralText(RoundSignificant(100 - shownPercents, 7), 7);
        f[stage + "interval"] = ve == 0 ? "(none)" : IntervalText(ve, fe, listedDof, m.n, m.r);
        // The interval's Ve line: five places rounded, or four significant digits cut where five places keep
        // fewer than three, of Ve as the ANOVA cuts it (the top of its interval).
        const Rational top = TopOf(error);
        if (ve != 0)
            f[stage + "interval error variance"] = GeneralText(
                LeadingExponent(top) >= -3 ? RoundPlaces(top, 5) : FloorTo(top, 3 - LeadingExponent(top)),
                60);
    }
    f[stage + "total sum of squares"] = ShownHeld(m.st);
    return OptimumFigures(m, listed, stage, f);
}

// The back-transformation of the expected S/N as its label shows it: the root of the MSD 10^(-S/N / 10)
// (bigger is better: of its reciprocal) taken at fifty digits, rounded to three decimals as shown.
inline std::string BackTransformText(const std::string& label, uint8_t qc) {
    const Rational sn = DecimalOf(label);
    const Real y = boost::multiprecision::pow(Real(10), (qc == kQCBigger ? RealOf(sn) : -RealOf(sn)) / 20);
    const Rational shown = RationalOf(y);
    return GeneralText(Abs(shown) >= Rational(1, 10) ? RoundPlaces(shown, 3)
                                                     : FloorTo(shown, ShownPlaces(shown)));
}

// ---- The program ----

inline std::string Strip(const std::string& s) {
    const size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

inline Figures ProgramFigures(Experiment& e, const Case& c, int pooled, bool mainEffects) {
    Figures f;
    const ExperimentRecord& r = e.r;
    AnalysisState& a = e.a;
    const std::string stage = pooled ? "pooled " : "";
    if (mainEffects) {
        const std::vector<std::string> screen = ShownTrialValueTexts(r, a, r.NumTrials, true);
        for (int t = 1; t <= r.NumTrials; ++t) {
            f["trial value t" + std::to_string(t)] = CStrSingle(r.TrialValue(t));
            f["results screen t" + std::to_string(t)] = screen[static_cast<size_t>(t - 1)];
        }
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
        const ConfidenceInterval ci =
            RunConfidenceInterval(e.r, a, state, 90, ExpectedResultShown(t.ExpResLabel));
        // A refused interval draws no lines: the screen shows the refusal's message instead.
        std::string shown = "(none)";
        if (ci.Computed)
            for (const DrawnLine& line : ConfidenceIntervalScreenLines(ci)) {
                if (line.Text.rfind("Confidence Interval", 0) == 0)
                    shown = GeneralText(DecimalOf(Strip(line.Text.substr(line.Text.find("+/-") + 3))), 60);
                if (line.Text.find("Error Variance") != std::string::npos)
                    f[stage + "interval error variance"] =
                        GeneralText(DecimalOf(Strip(line.Text.substr(line.Text.rfind('=') + 1))), 60);
            }
        f[stage + "interval"] = shown;
    }
    if (c.kind == Kind::SN && c.variant <= 2 && !pooled) {
        const BackTransform bt = ComputeBackTransformOf(ExpectedResultShown(t.ExpResLabel), c.qc,
                                                        static_cast<float>(Val(c.target)));
        // The expected value as its line shows it (nominal is best: the deviation after "+/- ").
        const std::string line = BackTransformLines(bt).ResultLine;
        const size_t at =
            line.find("+/- ") != std::string::npos ? line.find("+/- ") + 4 : line.find("= ") + 2;
        f["back-transformed result"] = bt.Valid ? CStr(Val(line.substr(at))) : "(invalid)";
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
inline std::string KindOf(const std::string& key) {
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
inline void Compare(const Figures& expected, const Figures& shown, const std::string& what, Tally& tally) {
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
inline Experiment& ExperimentOf(const Design& d) {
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
inline int SmallestFactor(const Model& m) {
    int smallest = 0;
    bool tie = false;
    for (int col : m.rows) {
        if (smallest && m.ss.at(col).value == m.ss.at(smallest).value) tie = true;
        if (!smallest || m.ss.at(col).value < m.ss.at(smallest).value) {
            smallest = col;
            tie = false;
        }
    }
    return tie ? 0 : smallest;
}

// The figures of one case as the program shows them and as the reference cuts them: before pooling, and
// after pooling the factor of the smallest sum of squares where one alone has it (`pooled`, else 0).
struct CaseFigures {
    std::string what;
    bool ran = false;  // false: the case could not be analysed (a failure is recorded)
    Figures want, shown;
    int pooled = 0;
    Figures wantPooled, shownPooled;
};

// Runs one case through the program and the reference. Each per-trial value is the program's own, held with
// the bound of its own computation; a value of exactly 0 (a deviation of equal results, an S/N of exactly 0
// dB, a result of 0) is 0 on both sides. A bigger-is-better trial holding a result of 0 has no S/N of its
// own: it is taken 70 dB below the lowest S/N of the trials without a 0.
inline CaseFigures AnalyseCase(const Case& c) {
    CaseFigures f;
    f.what = Describe(c);
    std::vector<std::vector<float>> rows;
    std::vector<std::vector<Rational>> exact;
    std::vector<std::optional<Rational>> own;
    // A standard nominal analysis takes each result less the target as its box keeps it: 3000000001.5 is
    // kept as 3E+09.
    const Rational less = c.kind == Kind::Averages && c.qc == kQCNominal && !c.target.empty()
                              ? AsSingleShows(DecimalOf(c.target))
                              : Rational(0);
    for (const auto& trial : c.typed) {
        std::vector<float> row;
        std::vector<Rational> ex;
        for (const std::string& s : trial) {
            row.push_back(std::strtof(s.c_str(), nullptr));
            ex.push_back(DecimalOf(s));
            // The record keeps a result as a single: data whose single shows another decimal (9.99983E-07
            // is held as 9.999829E-07) would compare the program on other results than the reference.
            if (AsSingleShows(ex.back()) != ex.back()) {
                ADD_FAILURE() << f.what << ": " << s << " is no single's decimal";
                return f;
            }
            ex.back() -= less;
        }
        rows.push_back(row);
        exact.push_back(ex);
        own.push_back(TrialValue(c, ex));
    }
    std::optional<Rational> lowest;
    for (const std::optional<Rational>& v : own)
        if (v && (!lowest || *v < *lowest)) lowest = *v;
    std::vector<Rational> values;
    for (const std::optional<Rational>& v : own) {
        const bool belowTheOthers = c.kind == Kind::SN && c.qc == kQCBigger && lowest;
        if (!v && !belowTheOthers) {
            ADD_FAILURE() << f.what << ": the sweep's data give every trial a value of its own";
            return f;
        }
        values.push_back(v ? *v : Rational(*lowest - 70));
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
    if (!out.ok) {
        ADD_FAILURE() << f.what << ": no per-trial values";
        return f;
    }
    ApplyEffectiveQC(e.r, e.a);
    RunAnova(e);

    std::vector<std::vector<Rational>> y;
    if (c.kind == Kind::Averages) {
        y = exact;
    } else {
        for (const Rational& v : values) y.push_back({v});
    }
    const Model model = DeviationsOfTwo(c, exact)
                            ? *DeviationsOfTwo(c, exact)
                            : Build(c, y, values, c.kind == Kind::Averages ? 0.0 : DigitsError(values));
    MainEffectFigures(model, f.want);
    AnalysisFigures(model, 0, f.want);
    if (sn && c.variant <= 2)
        f.want["back-transformed result"] = BackTransformText(f.want.at("expected result"), c.qc);
    f.shown = ProgramFigures(e, c, 0, true);

    f.pooled = model.rows.size() >= 2 ? SmallestFactor(model) : 0;
    if (f.pooled) {
        AnalysisFigures(model, f.pooled, f.wantPooled);
        PoolColumn(e.r, e.a, f.pooled);
        f.shownPooled = ProgramFigures(e, c, f.pooled, false);
    }
    f.ran = true;
    return f;
}

// Every figure of a case analysed, before and after pooling.
inline void CompareCase(const CaseFigures& f, Tally& tally) {
    Compare(f.want, f.shown, f.what, tally);
    if (f.pooled)
        Compare(f.wantPooled, f.shownPooled, f.what + ", column " + std::to_string(f.pooled) + " pooled",
                tally);
}

// Runs one case and compares every figure, before and after pooling.
inline void RunCase(const Case& c, Tally& tally) {
    const CaseFigures f = AnalyseCase(c);
    if (f.ran) CompareCase(f, tally);
}

inline void Report(const std::string& name, const Tally& tally) {
    ::testing::Test::RecordProperty("mismatches", tally.Mismatches());
    EXPECT_EQ(tally.Mismatches(), 0) << "figures shown differently from the exact decimal figure, by kind:\n"
                                     << tally.Summary();
    std::cout << name << ":\n" << tally.Summary();
}

// A design of its own (the factors of a worked case), kept for the experiments kept by design.
inline const Design& DesignOf(const std::string& name, const std::vector<std::vector<uint8_t>>& array,
                              const std::vector<int>& factors) {
    static std::deque<Design> designs;
    for (const Design& d : designs)
        if (d.name == name && d.factors == factors) return d;
    designs.push_back({name, array, factors});
    return designs.back();
}

// Typed results times 10^exponent, as typed.
inline std::vector<std::vector<std::string>> Times(const std::vector<std::vector<std::string>>& typed,
                                                   int exponent) {
    std::vector<std::vector<std::string>> scaled = typed;
    for (auto& trial : scaled)
        for (std::string& y : trial) y += "E" + std::to_string(exponent);
    return scaled;
}

inline Case Make(const Design& d, Kind kind, uint8_t qc, std::vector<std::vector<std::string>> typed,
                 std::string what) {
    Case c;
    c.design = &d;
    c.kind = kind;
    c.qc = qc;
    c.typed = std::move(typed);
    c.what = std::move(what);
    return c;
}

}  // namespace kv::testing::exact_analysis
