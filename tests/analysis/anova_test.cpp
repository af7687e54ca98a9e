// The ANOVA against the textbook formulas S = sum over levels of T_l^2 / n_l - CF (computed here in double
// from the same values) and against cases worked by hand, with the shown texts cut to three decimals.
#include "analysis/anova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/confidence_interval.h"
#include "analysis/contribution_graphs.h"
#include "analysis/pooling.h"
#include "analysis/trial_values.h"
#include "analysis_fixture.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

using testing::Experiment;
using testing::RunAnova;

// Textbook sum of squares of column c from all analysed values y[t][j], j < r. The values are taken relative
// to the first one (S does not change under a shift), so that T^2 / n - CF keeps its digits for large data.
double TextbookS(const Experiment& e, const std::vector<std::vector<double>>& y, int c) {
    const double base = y[0][0];
    double total = 0, count = 0, s = 0;
    for (const auto& row : y)
        for (double v : row) total += v - base, ++count;
    for (int l = 1; l <= 4; ++l) {
        double tl = 0, nl = 0;
        for (int t = 1; t <= e.r.NumTrials; ++t)
            if (e.Level(c, t) == l)
                for (double v : y[t - 1]) tl += v - base, ++nl;
        if (nl > 0) s += tl * tl / nl;
    }
    return s - total * total / count;
}

// The per-trial values as the decimals they show, as the ANOVA takes them.
std::vector<std::vector<double>> PerTrial(const Experiment& e) {
    std::vector<std::vector<double>> y;
    for (int t = 1; t <= e.r.NumTrials; ++t) y.push_back({DecimalOfSingle(e.r.ResultData(0, t))});
    return y;
}

TEST(Anova, WorkedL8OfSNDataWithUnusedColumns) {
    auto e = testing::WorkedL8();
    e->r.NumResultsPerTrial = 4;
    RunAnova(*e);
    const ExperimentRecord& r = e->r;
    const AnalysisState& a = e->a;

    EXPECT_EQ(a.ResultsPerTrial, 1);
    EXPECT_EQ(r.NumResultsPerTrial, 4);  // the experiment's size is never rewritten
    EXPECT_NEAR(a.TotSumValue, 147.3046875, 1e-9);
    const double expectedS[] = {0, 46.3203125, 18.7578125, 0, 41.6328125, 0, 0, 4.8828125};
    for (int c = 1; c <= 7; ++c) EXPECT_NEAR(r.ColumnSumSq(c), expectedS[c], 1e-9) << c;
    // Unused columns give their variation and DOF to the error.
    EXPECT_EQ(r.ErrorDOF, 3);
    EXPECT_NEAR(a.ErrSumValue, 35.7109375, 1e-9);
    EXPECT_NEAR(a.ErrorVariance, 35.7109375 / 3, 1e-9);
    EXPECT_EQ(a.TotFreeValue, 7);

    ASSERT_EQ(a.AnovaRowCount, 4);
    // Row of column 1: S 46.3203125, F = 46.3203125 / 11.9036458 = 3.89127, S' = 34.41667, P = 23.36427.
    const char* row1[] = {" 1 F1", "1", "46.32 ", "46.32 ", "3.891 ", "34.416 ", "23.364 "};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(a.AnovaTable(1).Text[i], row1[i]) << i;
    // Column 7: F = 0.41019, S' = S - Ve < 0 -> 0.
    EXPECT_EQ(a.AnovaTable(4).Text[kCellFRatio], ".41 ");
    EXPECT_EQ(a.AnovaTable(4).Text[kCellPure], "0 ");
    EXPECT_EQ(a.AnovaTable(4).Text[kCellPercent], "0 ");
    // Error: 100 - (23.364 + 4.653 + 20.182 + 0) = 51.801.
    const char* error[] = {"Other/Error", "3 ", "35.71 ", "11.903 ", "", "", "51.801 "};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(a.ErrorText[i], error[i]) << i;
    EXPECT_FLOAT_EQ(a.ErrorPercent, 51.801f);
    EXPECT_EQ(a.TotFreeText, " 7 ");
    EXPECT_EQ(a.TotSumText, " 147.304 ");
    EXPECT_EQ(a.TotPercText, " 100.00% ");
}

TEST(Anova, AveragesOfThreeResultsPerTrial) {
    Experiment e(testing::kL8);
    std::vector<std::vector<float>> rows = {{10, 11, 12}, {14, 13, 15}, {9, 9.5f, 10}, {16, 18, 17},
                                            {20, 21, 19}, {25, 24, 26}, {13, 12, 15},  {17, 18, 16.5f}};
    e.Results(rows);
    for (int c : {3, 5, 6, 7}) e.MarkUnused(c);
    e.r.StandardAnalysis = -1;
    ASSERT_TRUE(ComputeTrialValues(e.r, e.a, kQCBigger).ok);
    RunAnova(e);

    std::vector<std::vector<double>> y;
    for (const auto& row : rows) y.push_back(std::vector<double>(row.begin(), row.end()));
    double total = 0, sq = 0;
    for (const auto& row : y)
        for (double v : row) total += v, sq += v * v;
    EXPECT_EQ(e.a.ResultsPerTrial, 3);
    EXPECT_NEAR(e.a.TotSumValue, sq - total * total / 24, 1e-6);
    EXPECT_EQ(e.a.TotFreeValue, 23);
    EXPECT_EQ(e.r.ErrorDOF, 20);
    double explained = 0;
    for (int c : {1, 2, 4}) {
        EXPECT_NEAR(e.r.ColumnSumSq(c), TextbookS(e, y, c), 1e-9) << c;
        explained += TextbookS(e, y, c);
    }
    EXPECT_NEAR(e.a.ErrorVariance, (sq - total * total / 24 - explained) / 20, 1e-7);
}

TEST(Anova, SaturatedDesignHasNoErrorVariance) {
    Experiment e(testing::kL4);
    e.TrialValues({10, 14, 17, 25});
    RunAnova(e);
    // S1 = (24 - 42)^2 / 4 = 81, S2 = (27 - 39)^2 / 4 = 36, S3 = (35 - 31)^2 / 4 = 4; ST = 121.
    EXPECT_EQ(e.r.ErrorDOF, 0);
    EXPECT_EQ(e.a.ErrSumValue, 0);
    EXPECT_EQ(e.a.ErrorVariance, 0);
    const double s[] = {0, 81, 36, 4};
    for (int c = 1; c <= 3; ++c) {
        EXPECT_NEAR(e.a.PureValue(c), s[c], 1e-9);
        EXPECT_NEAR(e.r.ColumnPercent(c), 100 * s[c] / 121, 1e-3);
        EXPECT_EQ(e.a.AnovaTable(c).Text[kCellFRatio], "-----");
    }
    EXPECT_EQ(e.a.ErrorText[kCellDOF], "0 ");
    for (int i : {kCellSumSq, kCellVariance, kCellPercent}) EXPECT_EQ(e.a.ErrorText[i], "");
    EXPECT_EQ(e.a.ErrorPercent, 0);

    StoreAnovaForPrinting(e.r, e.a);
    EXPECT_EQ(e.r.AnovaPrintRows(2).Text[kCellFRatio], "-----");
    EXPECT_EQ(e.a.AnovaErrorSumSqText, "");
    EXPECT_EQ(e.r.AnovaDone, -1);
}

TEST(Anova, DataExplainedExactlyHaveAnErrorOfZeroAndNoF) {
    Experiment e(testing::kL8);
    std::vector<double> y;
    for (int t = 1; t <= 8; ++t)
        y.push_back(20 + (e.Level(1, t) == 1 ? -3 : 3) + (e.Level(4, t) == 1 ? -1 : 1));
    e.TrialValues(y);
    for (int c : {2, 3, 5, 6, 7}) e.MarkUnused(c);
    RunAnova(e);
    // S1 = 8 * 9 = 72, S4 = 8; the error is 0 on 5 DOF, so there is no F and S' = S.
    EXPECT_EQ(e.r.ColumnSumSq(1), 72);
    EXPECT_EQ(e.r.ColumnSumSq(4), 8);
    EXPECT_EQ(e.a.ErrSumValue, 0);
    EXPECT_EQ(e.a.TotSumValue, 80);
    EXPECT_EQ(e.r.ErrorDOF, 5);
    EXPECT_EQ(e.a.ErrorVariance, 0);
    EXPECT_FALSE(HasErrorVariance(e.r, e.a));
    const char* row1[] = {" 1 F1", "1", "72 ", "72 ", "-----", "72 ", "90 "};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(e.a.AnovaTable(1).Text[i], row1[i]) << i;
    const char* error[] = {"Other/Error", "5 ", "0 ", "0 ", "", "", "0 "};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(e.a.ErrorText[i], error[i]) << i;
    EXPECT_EQ(e.a.AnovaNote, kExactFitNote);
    for (int c = 1; c <= 7; ++c)
        EXPECT_TRUE(std::isfinite(e.a.FRatioValue(c)) && e.a.FRatioValue(c) == 0) << c;
}

TEST(Anova, ConstantDataGiveNoRowsAndKeepEveryFactorsDOF) {
    Experiment e(testing::kL8);
    e.TrialValues(std::vector<double>(8, 5.5));
    RunAnova(e);
    EXPECT_EQ(e.a.AnovaRowCount, 0);
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(e.r.ColumnSumSq(c), 0);
        EXPECT_EQ(e.r.ColumnPercent(c), 0);
        EXPECT_FALSE(ColumnHasRow(e.r, c));
    }
    EXPECT_EQ(e.r.ErrorDOF, 0);  // every column carries a factor, with its DOF, though none moves the data
    EXPECT_EQ(e.a.ErrorPercent, 0);
    EXPECT_TRUE(std::isfinite(e.a.ErrorVariance));
    EXPECT_EQ(e.a.TotSumText, " 0 ");
    EXPECT_TRUE(AnovaGraphItems(e.r).empty());
}

TEST(Anova, LargeValuesWithSmallEffectsKeepTheirTrueSums) {
    // Around 1000 with effects of 0.1 and 0.03: single-precision sums of squares minus CF lose them.
    Experiment e(testing::kL8);
    const double noise[] = {0.02, -0.01, 0, 0.01, -0.02, 0, 0.01, -0.01};
    std::vector<double> y;
    for (int t = 1; t <= 8; ++t)
        y.push_back(1000 + (e.Level(1, t) == 1 ? -0.1 : 0.1) + (e.Level(2, t) == 1 ? -0.03 : 0.03) +
                    noise[t - 1]);
    e.TrialValues(y);
    for (int c : {3, 4, 5, 6, 7}) e.MarkUnused(c);
    RunAnova(e);
    const auto values = PerTrial(e);
    for (int c : {1, 2})
        EXPECT_NEAR(e.r.ColumnSumSq(c), TextbookS(e, values, c), 1e-9 * TextbookS(e, values, c));
    EXPECT_GT(e.r.ColumnSumSq(1), 5 * e.r.ColumnSumSq(2));
    EXPECT_GT(e.r.ColumnPercent(1), 50);
}

TEST(Anova, ZeroLevelAverageIsAnalysed) {
    Experiment e(testing::kL4);
    e.TrialValues({-1, 1, 3, 5});
    e.MarkUnused(3);
    RunAnova(e);
    // Column 1 averages 0 and 4: S = (0 - 8)^2 / 4 = 16.
    EXPECT_NEAR(e.r.ColumnSumSq(1), 16, 1e-9);
    EXPECT_EQ(e.a.AnovaTable(1).Column, 1);
}

TEST(Anova, MixedLevelsAndReorderedRowsAgree) {
    const std::vector<double> y = {41.2, 44.8, 39.5, 47.1, 50.3, 42.6, 45.5, 48.9, 43.0,
                                   46.2, 40.7, 49.4, 44.1, 51.6, 43.8, 47.7, 42.2, 45.9};
    Experiment e(testing::kL18);
    e.TrialValues(y);
    for (int c : {7, 8}) e.MarkUnused(c);
    RunAnova(e);

    const auto values = PerTrial(e);
    for (int c = 1; c <= 6; ++c) EXPECT_NEAR(e.r.ColumnSumSq(c), TextbookS(e, values, c), 1e-9) << c;
    EXPECT_EQ(e.a.ColumnDOF(1), 1);
    EXPECT_EQ(e.a.ColumnDOF(2), 2);
    EXPECT_EQ(e.r.ErrorDOF, 17 - 1 - 5 * 2);

    // The same experiment with its trials in reverse order.
    std::vector<std::vector<uint8_t>> reversed(testing::kL18.rbegin(), testing::kL18.rend());
    Experiment f(reversed);
    f.TrialValues(std::vector<double>(y.rbegin(), y.rend()));
    for (int c : {7, 8}) f.MarkUnused(c);
    RunAnova(f);
    for (int c = 1; c <= 8; ++c) {
        EXPECT_NEAR(f.r.ColumnSumSq(c), e.r.ColumnSumSq(c), 1e-9) << c;
        EXPECT_NEAR(f.a.FRatioValue(c), e.a.FRatioValue(c), 1e-9) << c;
        EXPECT_NEAR(f.r.ColumnPercent(c), e.r.ColumnPercent(c), 1e-9) << c;
    }
    EXPECT_NEAR(f.a.ErrorVariance, e.a.ErrorVariance, 1e-12);
}

// Against an exact computation. Results are whole numbers of units of 10^-places, so that a rational
// computation of the textbook formulas gives every figure exactly, and each shown text is that figure cut as
// the table cuts it (three decimals, or four significant digits below .1).
using Exact = boost::multiprecision::cpp_rational;
using Units = std::vector<std::vector<int64_t>>;  // trial by result

Exact Pow10(int k) {
    Exact p = 1;
    for (int i = 0; i < k; ++i) p *= 10;
    return p;
}

// The exact figure cut as the table cuts it, written as the table writes it: to three decimals, or where
// those lose it to four significant digits (".0024", "3.025E-05") unless `threePlaces`; from 10^15 in the
// exponent form with fifteen digits, cut ("2.68937499999999E+18").
std::string ExactCutText(Exact q, bool threePlaces = false) {
    if (q == 0) return "0";
    Exact m = q < 0 ? Exact(-q) : q;
    int e = 0;  // decimal exponent of the leading digit
    while (m >= Pow10(e + 1)) ++e;
    while (e > -400 && m < (e >= 0 ? Pow10(e) : 1 / Pow10(-e))) --e;
    if (threePlaces) e = std::max(e, -1);
    // From 10^15 the exponent form keeps fifteen digits, cut as the figure is.
    const int places = e >= 15 ? 14 - e : e >= -1 ? 3 : 3 - e;
    // Exactly: a figure on a boundary shows it, one below it never reaches it.
    const Exact scaled = places >= 0 ? Exact(q * Pow10(places)) : Exact(q / Pow10(-places));
    boost::multiprecision::cpp_int whole = numerator(scaled) / denominator(scaled);
    if (whole * denominator(scaled) > numerator(scaled)) --whole;  // towards minus infinity
    std::string digits = (whole < 0 ? boost::multiprecision::cpp_int(-whole) : whole).str();
    const std::string sign = whole < 0 ? "-" : "";
    auto trimmed = [](std::string t) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
        return t;
    };
    if (e < -4 || e >= 15) {  // the general text's exponent form, every digit kept
        const std::string exponent = std::to_string(std::abs(e));
        return sign + trimmed(digits.substr(0, 1) + "." + digits.substr(1)) + (e < 0 ? "E-" : "E+") +
               (exponent.size() < 2 ? "0" : "") + exponent;
    }
    if (digits.size() <= static_cast<size_t>(places)) digits.insert(0, places - digits.size() + 1, '0');
    std::string text =
        trimmed(digits.substr(0, digits.size() - places) + "." + digits.substr(digits.size() - places));
    if (text.front() == '0' && text.size() > 1) text.erase(0, 1);
    return sign + text;
}

// A shown figure against the exact one cut, every digit of it.
void ExpectFigure(const std::string& shown, const Exact& exact, const std::string& what,
                  bool threePlaces = false) {
    EXPECT_EQ(TrimStr(shown), ExactCutText(exact, threePlaces)) << what;
}

struct ExactAnova {
    Exact st, se, ve;
    std::map<int, Exact> s;
    int fe = 0;
    Exact F(int c, int f = 1) const { return s.at(c) / f / ve; }
    Exact Pure(int c, int f = 1) const { return s.at(c) - f * ve; }
};

// The textbook ANOVA of two-level or three-level columns `factors` (every other column's variation and DOF
// left to the error), with the columns in `pooled` moved to the error.
ExactAnova ComputeExactOf(const Experiment& e, const std::vector<std::vector<Exact>>& y,
                          const std::vector<int>& factors, const std::vector<int>& pooled = {}) {
    Exact total = 0;
    int count = 0;
    for (const auto& row : y)
        for (const Exact& v : row) total += v, ++count;
    const Exact mean = total / count;
    ExactAnova x;
    for (const auto& row : y)
        for (const Exact& v : row) x.st += (v - mean) * (v - mean);
    x.se = x.st;
    x.fe = count - 1;
    for (int c : factors) {
        Exact s = 0;
        int levels = 0;
        for (int l = 1; l <= 4; ++l) {
            Exact tl = 0;
            int nl = 0;
            for (int t = 1; t <= e.r.NumTrials; ++t)
                if (e.Level(c, t) == l)
                    for (const Exact& v : y[t - 1]) tl += v, ++nl;
            if (nl > 0) s += (tl - nl * mean) * (tl - nl * mean) / nl, ++levels;
        }
        x.s[c] = s;
        if (std::find(pooled.begin(), pooled.end(), c) == pooled.end()) {
            x.se -= s;
            x.fe -= levels - 1;
        }
    }
    x.ve = x.se / x.fe;
    return x;
}

// The same of results y in units of 10^-places.
ExactAnova ComputeExact(const Experiment& e, const Units& y, int places, const std::vector<int>& factors,
                        const std::vector<int>& pooled = {}) {
    std::vector<std::vector<Exact>> values;
    for (const auto& row : y) {
        values.emplace_back();
        for (int64_t v : row) values.back().push_back(v / Pow10(places));
    }
    return ComputeExactOf(e, values, factors, pooled);
}

// The experiment with results y (units of 10^-places) analysed by their averages, only `factors` carrying
// factors.
std::unique_ptr<Experiment> AveragesExperiment(const std::vector<std::vector<uint8_t>>& array, const Units& y,
                                               int places, const std::vector<int>& factors) {
    auto e = std::make_unique<Experiment>(array);
    std::vector<std::vector<float>> rows;
    const double unit = std::pow(10.0, -places);
    for (const auto& row : y) {
        rows.emplace_back();
        for (int64_t v : row) rows.back().push_back(static_cast<float>(static_cast<double>(v) * unit));
    }
    e->Results(rows);
    for (int c = 1; c <= e->r.NumColumns; ++c)
        if (std::find(factors.begin(), factors.end(), c) == factors.end()) e->MarkUnused(c);
    e->r.StandardAnalysis = -1;
    e->r.DataType = 1;
    BeginTrialValues(e->r, e->a);
    EXPECT_TRUE(ComputeTrialValues(e->r, e->a, kQCBigger).ok);
    RunAnova(*e);
    return e;
}

std::string Shown(const std::string& text) { return TrimStr(text); }

const AnovaTableRow* RowOf(const AnalysisState& a, int c) {
    for (int k = 1; k <= a.AnovaRowCount; ++k)
        if (a.AnovaTable(k).Column == c) return &a.AnovaTable(k);
    return nullptr;
}

// A cell of column c's row as shown; "" where the column has no row.
std::string CellOf(const AnalysisState& a, int c, AnovaCell cell) {
    const AnovaTableRow* row = RowOf(a, c);
    return row ? TrimStr(row->Text[cell]) : std::string();
}

// Every figure of the table as the exact computation cuts it: sums of squares, variances, F, pure sums and
// percents of the rows, the error's sum and variance, the total; the error terms handed on to the interval.
void ExpectTableExact(const Experiment& e, const ExactAnova& x, const std::vector<int>& pooled = {}) {
    const AnalysisState& a = e.a;
    EXPECT_EQ(e.r.ErrorDOF, x.fe);
    EXPECT_NEAR(a.ErrorVariance, static_cast<double>(x.ve), 1e-12 * static_cast<double>(x.ve));
    ExpectFigure(a.ErrorText[kCellSumSq], x.se, "error S");
    ExpectFigure(a.ErrorText[kCellVariance], x.ve, "error V");
    ExpectFigure(a.TotSumText, x.st, "total");
    for (const auto& [c, s] : x.s) {
        SCOPED_TRACE("column " + std::to_string(c));
        const AnovaTableRow* row = RowOf(a, c);
        if (s == 0) {  // a factor of no effect has no row
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        const int f = a.ColumnDOF(c);
        if (std::find(pooled.begin(), pooled.end(), c) != pooled.end()) {
            EXPECT_EQ(Shown(row->Text[kCellSumSq]), "(" + ExactCutText(s) + ")");
            continue;
        }
        ExpectFigure(row->Text[kCellSumSq], s, "S");
        ExpectFigure(row->Text[kCellVariance], s / f, "V");
        ExpectFigure(row->Text[kCellFRatio], x.F(c, f), "F", true);
        const Exact pure = x.Pure(c, f) > 0 ? x.Pure(c, f) : Exact(0);
        ExpectFigure(row->Text[kCellPure], pure, "S'");
        ExpectFigure(row->Text[kCellPercent], 100 * pure / x.st, "P", true);
    }
}

// The L8 of the issue: a factor moving the result by 500,000 over noise of about 100. A share of the total
// taken for the error's floor raised the error from 115990.5 to 499977.159 and cut F of column 1 to a
// quarter.
TEST(AnovaExact, LargeEffectOverSmallNoiseKeepsItsError) {
    const Units y = {{1000012}, {1000195}, {999893}, {1000310}, {1500047}, {1499921}, {1500230}, {1500166}};
    auto e = AveragesExperiment(testing::kL8, y, 0, {1, 2, 4});
    const ExactAnova x = ComputeExact(*e, y, 0, {1, 2, 4});
    ExpectTableExact(*e, x);
    EXPECT_EQ(Shown(e->a.ErrorText[kCellSumSq]), "115990.5");
    EXPECT_EQ(CellOf(e->a, 1, kCellFRatio), "17241998.276");
}

// An L9 with 16 results a trial: column 1 moves the results by 8,000,000, column 2 by a few units. Its sum of
// squares of 43.625 is real and keeps its row; so does the error within the trials.
TEST(AnovaExact, SmallRealEffectBesideAHugeOneKeepsItsRow) {
    Experiment shape(testing::kL9);
    Units y;
    const int tweak[] = {0, -11, -20, 40};  // level sums of column 2 apart by 9 and 60
    bool first[] = {true, true, true, true};
    for (int t = 1; t <= 9; ++t) {
        std::vector<int64_t> row(16, 1000 + 4000000 * (shape.Level(1, t) - 1));
        // The level's tweak spread over its three trials, one unit on each of the first results.
        const int l2 = shape.Level(2, t);
        const int share = tweak[l2] / 3 + (first[l2] ? tweak[l2] % 3 : 0);
        first[l2] = false;
        for (int j = 0; j < std::abs(share); ++j) row[static_cast<size_t>(j)] += share > 0 ? 1 : -1;
        y.push_back(row);
    }
    auto e = AveragesExperiment(testing::kL9, y, 0, {1, 2});
    const ExactAnova x = ComputeExact(*e, y, 0, {1, 2});
    EXPECT_EQ(x.s.at(2), Exact(349, 8));
    ExpectTableExact(*e, x);
    EXPECT_EQ(CellOf(e->a, 2, kCellSumSq), "43.625");
}

// One dominant factor, its effect 10^2 to 10^7 times the noise, on results in units and in thousandths: every
// figure of the table, and again after pooling the weakest factor, as the exact computation cuts it.
class DominantFactorSweep : public ::testing::TestWithParam<int> {};

TEST_P(DominantFactorSweep, EveryFigureIsTheExactOneCut) {
    const int k = GetParam();
    int64_t effect = 5;
    for (int i = 1; i < k; ++i) effect *= 10;  // noise of 0 or 1 unit: a standard deviation near .5
    const int noise[8][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}, {1, 0}, {0, 1}, {0, 0}, {1, 1}};
    Experiment shape(testing::kL8);
    Units y;
    for (int t = 1; t <= 8; ++t) {
        y.emplace_back();
        for (int j = 0; j < 2; ++j)
            y.back().push_back(1000 + effect * (shape.Level(1, t) - 1) + 3 * (shape.Level(2, t) - 1) +
                               (shape.Level(4, t) - 1) + noise[t - 1][j]);
    }
    for (int places : {0, 3}) {
        SCOPED_TRACE("effect " + std::to_string(effect) + " units of 10^-" + std::to_string(places));
        auto e = AveragesExperiment(testing::kL8, y, places, {1, 2, 4});
        ExpectTableExact(*e, ComputeExact(*e, y, places, {1, 2, 4}));
        PoolColumn(e->r, e->a, 4);
        ExpectTableExact(*e, ComputeExact(*e, y, places, {1, 2, 4}, {4}), {4});
    }
}

INSTANTIATE_TEST_SUITE_P(Anova, DominantFactorSweep, ::testing::Range(2, 8));

// Results near 100000 over an L16 with 64 results a trial, a total of 1.4E+11: column 2's sum of squares is
// 385^2 / 1024 = 144.7509765625 exactly and shows 144.75, not rounded up by an allowance for the total's
// size.
TEST(AnovaExact, FiguresOfLargeDataCutExactly) {
    std::vector<std::vector<uint8_t>> l16;
    for (int t = 0; t < 16; ++t) {
        l16.emplace_back();
        for (int c = 1; c <= 15; ++c) l16.back().push_back(static_cast<uint8_t>(1 + __builtin_parity(t & c)));
    }
    Experiment shape(l16);
    Units y;
    int extra = 385;  // one unit more on 385 results at level 1 of column 2
    for (int t = 1; t <= 16; ++t) {
        std::vector<int64_t> row(64, 100000 + 23400 * (shape.Level(1, t) - 1));
        if (shape.Level(2, t) == 1)
            for (int j = 0; j < 64 && extra > 0 && j < 49; ++j, --extra) row[static_cast<size_t>(j)] += 1;
        y.push_back(row);
    }
    auto e = AveragesExperiment(l16, y, 0, {1, 2});
    const ExactAnova x = ComputeExact(*e, y, 0, {1, 2});
    EXPECT_EQ(x.s.at(2), Exact(148225, 1024));
    EXPECT_GT(x.st, Exact(140000000000LL));
    ExpectTableExact(*e, x);
    EXPECT_EQ(CellOf(e->a, 2, kCellSumSq), "144.75");
}

// The results 5.505 to 5.605 in hundredths, three a trial, averaged: the sums of squares .015, .0024
// and .0006 over an error variance of .00008 are exact decimals and show as such, F 187.5, 30 and 7.5.
TEST(AnovaExact, DecimalResultsShowTheirExactFigures) {
    const int start[] = {0, 1, 2, 3, 5, 6, 7, 8};
    Units y;
    for (int s : start) y.push_back({5505 + 10 * s, 5515 + 10 * s, 5525 + 10 * s});
    auto e = AveragesExperiment(testing::kL8, y, 3, {1, 2, 4});
    ExpectTableExact(*e, ComputeExact(*e, y, 3, {1, 2, 4}));
    const char* sums[] = {".015", ".0024", ".0006"};
    const char* f[] = {"187.5", "30", "7.5"};
    for (int i = 0; i < 3; ++i) {
        const AnovaTableRow& row = e->a.AnovaTable(i + 1);
        EXPECT_EQ(Shown(row.Text[kCellSumSq]), sums[i]);
        EXPECT_EQ(Shown(row.Text[kCellFRatio]), f[i]);
    }
}

// Results exactly additive in four decimals, two equal results a trial, factors in columns 1, 2, 4 and 7: the
// error is exactly 0 on 11 DOF, so S' = S, every F reads "-----" beside the note, the error row shows 0, and
// nothing tests against it (the significance test, Auto Pool and the interval say why). Pooling column 4
// makes the error its S alone: 12 DOF, .0004, 3.333E-05, and F exactly 192, 48 and 3. The same data shifted
// and scaled by 10^6.
TEST(AnovaExact, AnExactFitShowsAsOneBeforeAndAfterPooling) {
    struct Data {
        int64_t base, step;
        int places;
    };
    for (const Data& d : {Data{10000, 25, 4}, Data{1000000, 25, 4}, Data{500000, 25000, 0}}) {
        SCOPED_TRACE(std::to_string(d.base) + " + " + std::to_string(d.step) + " units of 10^-" +
                     std::to_string(d.places));
        Experiment shape(testing::kL8);
        const int weight[] = {0, 8, 4, 0, 2, 0, 0, 1};
        Units y;
        for (int t = 1; t <= 8; ++t) {
            int64_t v = d.base;
            for (int c : {1, 2, 4, 7}) v += weight[c] * d.step * (shape.Level(c, t) == 1 ? -1 : 1);
            y.push_back({v, v});
        }
        auto e = AveragesExperiment(testing::kL8, y, d.places, {1, 2, 4, 7});
        const ExactAnova x = ComputeExact(*e, y, d.places, {1, 2, 4, 7});
        ASSERT_EQ(x.se, 0);
        EXPECT_EQ(e->r.ErrorDOF, 11);
        const char* percent[] = {"75.294", "18.823", "4.705", "1.176"};
        int i = 0;
        for (int c : {1, 2, 4, 7}) {
            SCOPED_TRACE(c);
            ExpectFigure(CellOf(e->a, c, kCellSumSq), x.s.at(c), "S");
            EXPECT_EQ(CellOf(e->a, c, kCellPure), CellOf(e->a, c, kCellSumSq));
            EXPECT_EQ(CellOf(e->a, c, kCellFRatio), "-----");
            EXPECT_EQ(CellOf(e->a, c, kCellPercent), percent[i++]);
        }
        const char* error[] = {"Other/Error", "11 ", "0 ", "0 ", "", "", "0 "};
        for (int k = 0; k < 7; ++k) EXPECT_EQ(e->a.ErrorText[k], error[k]) << k;
        ExpectFigure(e->a.TotSumText, x.st, "total");
        EXPECT_EQ(e->a.AnovaNote, kExactFitNote);
        if (d.places == 4 && d.base == 10000) {
            EXPECT_EQ(CellOf(e->a, 1, kCellSumSq), ".0064");
            EXPECT_EQ(CellOf(e->a, 7, kCellSumSq), ".0001");
            EXPECT_EQ(Shown(e->a.TotSumText), ".0085");
        }
        // Nothing to test against, and no interval; the graph's shares are the columns' alone.
        const PoolQuestion q = TestColumnForPooling(e->r, e->a, 1);
        EXPECT_EQ(q.kind, PoolQuestionKind::NoTest);
        EXPECT_EQ(q.message.line[0], "Since error variance = 0, test for significance ");
        EXPECT_EQ(AutoPool(e->r, e->a, 90.0).status, AutoPoolStatus::NoErrorDOF);
        EXPECT_EQ(AutoPoolRefusalMessage(e->r).line[1], "Since error variance = 0, test for significance");
        const ConfidenceInterval ci = ComputeConfidenceInterval(e->r, e->a, 90, 1);
        EXPECT_FALSE(ci.Computed);
        EXPECT_NE(ci.Refusal.Text.find("error variance is 0"), std::string::npos);
        for (const AnovaGraphItem& item : AnovaGraphItems(e->r)) EXPECT_TRUE(std::isfinite(item.Value));
        EXPECT_EQ(e->a.ErrorPercent, 0);

        PoolColumn(e->r, e->a, 4);
        ExpectTableExact(*e, ComputeExact(*e, y, d.places, {1, 2, 4, 7}, {4}), {4});
        const char* f[] = {"192", "48", "3"};
        i = 0;
        for (int c : {1, 2, 7}) EXPECT_EQ(CellOf(e->a, c, kCellFRatio), f[i++]) << c;
        EXPECT_EQ(e->a.ErrorText[kCellDOF], "12 ");
        if (d.places == 4) {
            EXPECT_EQ(Shown(e->a.ErrorText[kCellSumSq]), ".0004");
            EXPECT_EQ(Shown(e->a.ErrorText[kCellVariance]), "3.333E-05");
        }
        EXPECT_EQ(e->a.AnovaNote, "");
        EXPECT_TRUE(HasErrorVariance(e->r, e->a));
    }
}

// Columns 4 and 5 carry factors whose effects are exactly nil: they have no row, but their DOF stay out of
// the error, so that the error has 2 DOF and F of column 1 is 4 (not 8 against 4 DOF); the interval counts
// only the DOF of the rows, and a column without a row is never pooled.
TEST(AnovaExact, AFactorWithoutEffectHasNoRowAndKeepsItsDOFOutOfTheError) {
    Experiment shape(testing::kL8);
    const int weight[] = {0, 2, 3, 5, 0, 0, 1, 1};  // columns 6 and 7 carry no factor: the error
    Units y;
    for (int t = 1; t <= 8; ++t) {
        int64_t v = 10;
        for (int c = 1; c <= 7; ++c) v += weight[c] * (shape.Level(c, t) == 1 ? -1 : 1);
        y.push_back({v});
    }
    const std::vector<int> factors = {1, 2, 3, 4, 5};
    auto e = AveragesExperiment(testing::kL8, y, 0, factors);
    EXPECT_EQ(e->a.AnovaRowCount, 3);
    EXPECT_EQ(e->r.ErrorDOF, 2);
    ExpectTableExact(*e, ComputeExact(*e, y, 0, factors));
    for (int c : {4, 5}) {
        EXPECT_EQ(RowOf(e->a, c), nullptr) << c;
        EXPECT_TRUE(ColumnCounted(e->r, c)) << c;
        EXPECT_FALSE(ColumnHasRow(e->r, c)) << c;
        EXPECT_EQ(e->r.ColumnSumSq(c), 0) << c;
    }
    EXPECT_EQ(CellOf(e->a, 1, kCellFRatio), "4");
    EXPECT_EQ(EstimateFactorDOF(e->r, e->a), 3);

    PoolColumn(e->r, e->a, 4);
    EXPECT_EQ(e->r.ColumnPooled(4), 0);
    EXPECT_EQ(e->r.ErrorDOF, 2);
    PoolColumn(e->r, e->a, 3);
    EXPECT_EQ(e->r.ErrorDOF, 3);
    ExpectTableExact(*e, ComputeExact(*e, y, 0, factors, {3}), {3});
    EXPECT_EQ(EstimateFactorDOF(e->r, e->a), 2);
    EXPECT_EQ(e->a.NumPooled, 1);
}

// Figures of 10^10 and more, and figures on or just beside a boundary, from L8 x 3 results 100000.x and
// 200000.x, L8 x 2 results of 1E-05..3E-05 beside 1E+6..3E+6, results of 0 or 1 beside 1000000, and
// ten-millionths beside 900000000: each figure is cut from its exact value, every digit of it, before and
// after pooling column 4.
TEST(AnovaExact, FiguresOfTenDigitsAndMoreAreCutFromTheirExactValues) {
    struct Case {
        const char* what;
        Units y;
        int places;
        std::vector<std::tuple<int, AnovaCell, const char*>> shown;  // column 0: the totals row
    };
    const Case cases[] = {
        {"a total on its boundary",
         {{1000022, 1000034, 1000034},
          {1000020, 1000034, 1000014},
          {1000007, 1000031, 1000023},
          {1000010, 1000006, 1000027},
          {2000033, 2000010, 2000027},
          {2000022, 2000034, 2000039},
          {2000008, 2000010, 2000024},
          {2000028, 2000029, 2000008}},
         1,
         {{0, kCellSumSq, "60000100025.785"}, {1, kCellPercent, "99.999"}}},
        {"an F on its boundary",
         {{1000019, 1000030, 1000017},
          {1000002, 1000039, 1000032},
          {1000002, 1000019, 1000015},
          {1000031, 1000004, 1000024},
          {2000007, 2000035, 2000024},
          {2000008, 2000007, 2000000},
          {2000026, 2000028, 2000010},
          {2000033, 2000028, 2000032}},
         1,
         {{1, kCellFRatio, "36000024000.004"}, {1, kCellPure, "60000039998.34"}}},
        {"millionths beside millions: a total just above a whole number",
         {{3, 1},
          {1, 1},
          {1, 1},
          {3, 1},
          {200000000000, 200000000000},
          {200000000000, 300000000000},
          {100000000000, 300000000000},
          {100000000000, 300000000000}},
         5,
         {{0, kCellSumSq, "22937499999745"}}},
        {"a percent and a pure sum just below a boundary",
         {{0, 1},
          {1, 1},
          {1, 0},
          {0, 0},
          {1000001, 1000000},
          {1000000, 1000001},
          {1000000, 1000000},
          {1000001, 1000001}},
         0,
         {{1, kCellPercent, "99.999"}, {1, kCellPure, "3999999999999.708"}}},
        {"ten-millionths beside 900 millions: deviations of 2^57 units, sums past 128 bits",
         {{1, 3},
          {2, 1},
          {3, 3},
          {1, 2},
          {9000000000000000, 8000000000000000},
          {7000000000000000, 9000000000000000},
          {8000000000000000, 8000000000000000},
          {9000000000000000, 7000000000000000}},
         7,
         {{0, kCellSumSq, "2.68937499999999E+18"}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto e = AveragesExperiment(testing::kL8, k.y, k.places, {1, 2, 4});
        ExpectTableExact(*e, ComputeExact(*e, k.y, k.places, {1, 2, 4}));
        for (const auto& [c, cell, text] : k.shown)
            EXPECT_EQ(c == 0 ? Shown(e->a.TotSumText) : CellOf(e->a, c, cell), text);
        PoolColumn(e->r, e->a, 4);
        ExpectTableExact(*e, ComputeExact(*e, k.y, k.places, {1, 2, 4}, {4}), {4});
    }
}

// Values whose decimals no 53-bit unit holds with the rest (1.25E-17 beside 8) are summed exactly all the
// same, in whole numbers of any size: 1.25E-17 where the columns fit 0 is a real error of its own, not 0,
// and a column with it is not nil; a real error of a millionth of the total (.001 on one trial) is kept.
TEST(Anova, ValuesOfNoCommonUnitAreStillExact) {
    for (double off : {0.0, 0.001}) {
        SCOPED_TRACE(off);
        Experiment e(testing::kL8);
        std::vector<double> y;
        for (int t = 1; t <= 8; ++t)
            y.push_back(5 * (e.Level(1, t) - 1) + 2 * (e.Level(2, t) - 1) + (e.Level(4, t) - 1));
        y[0] = 1.25e-17;  // where the fit is 0
        y[7] += off;
        e.TrialValues(y);
        for (int c : {3, 5, 6}) e.MarkUnused(c);
        RunAnova(e);
        // The decimals as typed: 1.25E-17, whole numbers, and 8.001 where the offset is.
        std::vector<std::vector<Exact>> exact;
        for (int t = 1; t <= 8; ++t)
            exact.push_back({Exact(5 * (e.Level(1, t) - 1) + 2 * (e.Level(2, t) - 1) + (e.Level(4, t) - 1))});
        exact[0][0] = Exact(125) / Pow10(19);
        exact[7][0] += Exact(static_cast<int64_t>(std::llround(off * 1000))) / 1000;
        EXPECT_EQ(e.r.ErrorDOF, 3);
        EXPECT_EQ(e.a.AnovaRowCount, 4);
        EXPECT_NE(e.r.ColumnSumSq(7), 0);
        EXPECT_TRUE(HasErrorVariance(e.r, e.a));
        ExpectTableExact(e, ComputeExactOf(e, exact, {1, 2, 4, 7}));
    }
}

// Values whose deviations pass 2^53 units of their finest place (1E+12 beside .0001) are summed exactly all
// the same, in whole numbers of any size: a column whose effects live in the ten-thousandths shows them
// (5E-09) beside a total of 1.6E+24, and every figure is the exact one cut, before and after pooling.
TEST(AnovaExact, ValuesBeyondWholeUnitsAreStillExact) {
    const Units y = {{1},
                     {3},
                     {2},
                     {4},
                     {10000000000000000},
                     {30000000000000000},
                     {20000000000000000},
                     {20000000000000000}};
    auto e = AveragesExperiment(testing::kL8, y, 4, {1, 2, 4});
    ExpectTableExact(*e, ComputeExact(*e, y, 4, {1, 2, 4}));
    EXPECT_EQ(CellOf(e->a, 2, kCellSumSq), "5E-09");
    PoolColumn(e->r, e->a, 4);
    ExpectTableExact(*e, ComputeExact(*e, y, 4, {1, 2, 4}, {4}), {4});
}

// Per-trial values the program computed, held as their doubles' own binary values (an S/N analysis's), over
// an L8 with factors in columns 1, 2 and 4: a mean plus each column's effect on its level's sign, the effects
// of 46 binary places so that every value is exact in binary (the exact figures are those of the doubles)
// while their squares are not. Where column 2's effect equals each error column's, its S equals Ve exactly
// and S' and P are 0, not the noise of S and Ve; a real S' of millionths keeps its digits. Every figure is
// the exact one cut, before and after pooling column 4.
TEST(AnovaExact, BinaryValuesGiveTheirExactFigures) {
    struct Case {
        const char* what;
        double mean;
        double effect[8];   // of columns 1..7
        const char* pure2;  // S' of column 2 as shown
    };
    const auto places46 = [](double v) { return std::ldexp(std::round(std::ldexp(v, 46)), -46); };
    const double k = places46(.1234567), h = places46(.0314159), d = 0x1p-20;
    const Case cases[] = {
        {"S = Ve near 17 dB", 16.989700043360187, {0, 2.5, k, k, 1.75, k, k, k}, "0"},
        {"S = Ve near -40 dB", -40.31659381809131, {0, places46(.7071), h, h, .5, h, h, h}, "0"},
        {"S = Ve near 3 dB", 3.010299956639812, {0, 3.25, 2 * k, 2 * k, h, 2 * k, 2 * k, 2 * k}, "0"},
        {"a real S' of millionths", 16.989700043360187, {0, 2.5, k + d, k, 1.75, k, k, k}, "1.883E-06"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Experiment e(testing::kL8);
        std::vector<double> y;
        std::vector<std::vector<Exact>> exact;
        for (int t = 1; t <= 8; ++t) {
            double v = c.mean;
            for (int col = 1; col <= 7; ++col) v += c.effect[col] * (e.Level(col, t) == 1 ? -1 : 1);
            y.push_back(v);
            exact.push_back({Exact(v)});
        }
        e.TrialValues(y);
        for (int t = 1; t <= 8; ++t)
            e.a.TrialValueHeld(t) = {ExactNumber::OfBinary(y[static_cast<size_t>(t - 1)]), 0};
        for (int col : {3, 5, 6, 7}) e.MarkUnused(col);
        RunAnova(e);
        ExpectTableExact(e, ComputeExactOf(e, exact, {1, 2, 4}));
        EXPECT_EQ(CellOf(e.a, 2, kCellPure), c.pure2);
        if (std::string(c.pure2) == "0") {
            EXPECT_EQ(CellOf(e.a, 2, kCellPercent), "0");
            EXPECT_EQ(CellOf(e.a, 2, kCellFRatio), "1");
            EXPECT_EQ(e.a.PureValue(2), 0);
        }
        PoolColumn(e.r, e.a, 4);
        ExpectTableExact(e, ComputeExactOf(e, exact, {1, 2, 4}, {4}), {4});
    }
}

// The exact sums' whole numbers against Boost's: products, differences, comparisons and the quotient and
// remainder, on numbers of up to 220 bits of either sign.
TEST(AnovaExact, WholeNumbersOfAnySizeAreExact) {
    using Big = boost::multiprecision::cpp_int;
    const auto big = [](const BigInt& w) {
        return Big(w.Negative() ? "-" + w.DigitsOfMagnitude() : w.DigitsOfMagnitude());
    };
    uint64_t seed = 20261214;
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int64_t>(seed >> 11) * ((seed & 1) != 0 ? -1 : 1);
    };
    for (int i = 0; i < 200; ++i) {
        const BigInt a = BigInt(next()) * BigInt(next()) * BigInt(next()),
                     b = BigInt(next()) * BigInt(i % 3 + 1);
        const Big ba = big(a), bb = big(b);
        EXPECT_EQ(big(a * b), ba * bb) << i;
        EXPECT_EQ(big(a - b), ba - bb) << i;
        EXPECT_EQ(a < b, ba < bb) << i;
        BigInt rest;
        const BigInt q = BigInt::Divide(a, b, rest);
        EXPECT_EQ(big(q), ba / bb) << i;
        EXPECT_EQ(big(rest), ba % bb) << i;
        EXPECT_EQ(big(BigInt::Divide(a * a + b, a, rest)), (ba * ba + bb) / ba) << i;
        EXPECT_EQ(big(rest), (ba * ba + bb) % ba) << i;
    }
}

}  // namespace
}  // namespace kv
