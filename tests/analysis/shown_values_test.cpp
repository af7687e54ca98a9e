// The per-trial values, their grand average and the figures of all results as every screen and printed page
// shows them: the analysis's own figures, never the seven digits of the singles the record keeps.
#include "analysis/shown_values.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "analysis_fixture.h"
#include "exact_decimal_reference.h"
#include "exact_moments.h"
#include "platform/basic/conversions.h"

namespace kv {
namespace {

using testing::Experiment;
using testing::GeneralText;
using testing::kL4;
using testing::kL8;
using testing::Pow10;
using testing::Rational;
using testing::ShownFigure;
using testing::SquareRoot;

// A whole number of halves as a decimal text, worked on integers: 2000003 halves is "1000001.5".
std::string Halves(long long halves) { return std::to_string(halves / 2) + (halves % 2 != 0 ? ".5" : ""); }

// Two results a trial, 1000000 + {1,2 | 4,3 | 6,9 | 8,7 | 2,3 | 9,8 | 5,6 | 3,4}, shifted to three millions
// and scaled to billions: each trial's average, the grand average and the average of all results are whole
// numbers of halves, exact; the singles the record keeps of them read 1000002, 1000004, 1000008, 1000008 ...
// and trials of 1000007.5 and 1000008.5 alike. Math Rounding on and off show the same exact figures.
TEST(ShownValues, TrialAveragesInMillionsAndBillionsShowEveryDigit) {
    const int y[8][2] = {{1, 2}, {4, 3}, {6, 9}, {8, 7}, {2, 3}, {9, 8}, {5, 6}, {3, 4}};
    const struct {
        long long base, unit;
    } scales[] = {{1000000, 1}, {3000000, 1}, {1234567000, 1000}, {-1234567000, 1000}};
    for (const auto& sc : scales) {
        Experiment e(kL8);
        std::vector<std::vector<float>> rows;
        std::vector<std::string> expected;
        long long all = 0;
        for (const auto& pair : y) {
            const long long a = sc.base + pair[0] * sc.unit, b = sc.base + pair[1] * sc.unit;
            rows.push_back({static_cast<float>(a), static_cast<float>(b)});
            expected.push_back(Halves(a + b));
            all += a + b;
        }
        e.Results(rows);
        e.r.StandardAnalysis = -1;
        e.r.DataType = 1;
        BeginTrialValues(e.r, e.a);
        ASSERT_TRUE(ComputeTrialValues(e.r, e.a, 2, 0).ok);
        for (bool cut : {true, false}) {
            EXPECT_EQ(ShownTrialValueTexts(e.r, e.a, 8, cut), expected)
                << sc.base << (cut ? " cut" : " uncut");
            // The grand average of the trials' averages and the average of all results: 16 results.
            EXPECT_EQ(ShownGrandAverageText(e.a, cut), Halves(all / 8)) << sc.base;
        }
        EXPECT_EQ(ShownResultsMean(e.a), static_cast<double>(all) / 16) << sc.base;
        EXPECT_NE(ShownTrialValueTexts(e.r, e.a, 8, true)[3], ShownTrialValueTexts(e.r, e.a, 8, true)[5]);
    }
}

// A grand average of 3000002.5 (3000001 to 3000004, one result a trial) and results averaging 12345.675 with
// Math Rounding off: the analysis's value with the digits it has, where the singles read 3000002 and
// 12345.67; a mean of thirds shows fifteen digits, cut; a derived value keeps its own.
TEST(ShownValues, WithoutMathRoundingTheFiguresKeepTheirDigits) {
    Experiment e(kL4);
    e.Results({{3000001}, {3000002}, {3000003}, {3000004}});
    e.r.StandardAnalysis = -1;
    e.r.DataType = 1;
    BeginTrialValues(e.r, e.a);
    ASSERT_TRUE(ComputeTrialValues(e.r, e.a, 2, 0).ok);
    EXPECT_EQ(ShownGrandAverageText(e.a, false), "3000002.5");
    EXPECT_EQ(ShownGrandAverageText(e.a, true), "3000002.5");
    EXPECT_EQ(ShownResultsMean(e.a), 3000002.5);

    Experiment f(kL4);
    f.Results(
        {{12345.67f, 12345.68f}, {12345.67f, 12345.68f}, {12345.67f, 12345.68f}, {12345.67f, 12345.68f}});
    f.r.StandardAnalysis = -1;
    f.r.DataType = 1;
    BeginTrialValues(f.r, f.a);
    EXPECT_EQ(ShownResultsMean(f.a), 12345.675);

    const struct {
        double v;
        const char *cut, *uncut;
    } figures[] = {{1000001.5, "1000001.5", "1000001.5"},
                   {-73.98287390, "-73.983", "-73.9828739"},
                   {.0125312, "0.01253", "0.0125312"},
                   {10.0 / 3, "3.333", "3.33333333333333"},
                   {-2.0 / 3, "-0.667", "-0.666666666666667"} /* cut downwards */,
                   {1234567.891, "1234567.891", "1234567.891"}};
    for (const auto& c : figures) {
        EXPECT_EQ(AnalysisFigureText(c.v, true), c.cut) << c.v;
        EXPECT_EQ(AnalysisFigureText(c.v, false), c.uncut) << c.v;
    }
    EXPECT_EQ(AnalysisFigureStr(0.5, false), ".5");
    EXPECT_EQ(AnalysisFigureStr(13271.6195, true), "13271.619");
}

// A grand average a hair below a boundary its double rounds onto: 4938268, -4E-16, 0 and 0 average
// 1234566.9999999999999999, whose double is 1234567. Both forms cut it from the exact mean.
TEST(ShownValues, TheGrandAverageIsCutFromItsExactMean) {
    Experiment e(kL4);
    e.Results({{4938268}, {-4e-16f}, {0}, {0}});
    e.r.StandardAnalysis = -1;
    e.r.DataType = 1;
    BeginTrialValues(e.r, e.a);
    ASSERT_TRUE(ComputeTrialValues(e.r, e.a, 2, 0).ok);
    for (const auto& [cut, text] : {std::pair{true, "1234566.999"}, std::pair{false, "1234566.99999999"}}) {
        EXPECT_EQ(ShownGrandAverageText(e.a, cut), text);
        EXPECT_EQ(ShownGrandAverageText(e.r, e.a, 4, cut), text);
    }
}

// The figures of all results on their one road, against fractions and a fifty-digit root of the decimals:
// deviations a hair below a boundary (694.7209999947..., 647.2949999978...) stay below it, equal results
// deviate by exactly 0 and a root on a boundary shows it, and random decimals of seven digits, shifted far
// from 0 or scaled to the ends of a single's range, show the exact figures cut.
TEST(ShownValues, FiguresOfAllResultsAreTheExactOnesCut) {
    const struct {
        std::vector<double> y;
        const char *mean, *deviation;
    } cases[] = {{{0, 584.006, 866.505, 1670.851}, "780.34", "694.72"},
                 {{0, 674.982, 189.172, 1451.097}, "578.812", "647.294"},
                 {{-1.2345, -1.2345, -1.2345}, "-1.235", "0"},
                 {{-1.1, 0, 1.1}, "0", "1.1"} /* a variance of 1.21, whose double lies below it */,
                 {{3e38, 3e38}, "3E+38", "0"},
                 {{1.5e-37, 1.5e-37, 1.5e-37, 1.6e-37}, "1.525E-37", "5E-39"}};
    for (const auto& c : cases) {
        const ResultsFigures f = ResultsFiguresOf(c.y);
        EXPECT_EQ(CutBoundedKeepingDigits(f.mean).text, c.mean) << c.mean;
        EXPECT_EQ(CutBoundedKeepingDigits(f.deviation).text, c.deviation) << c.deviation;
    }
    std::mt19937_64 gen(4);
    for (int k = 0; k < 300; ++k) {
        const int64_t base = k % 3 == 0 ? 0 : 5000000, spread = k % 3 == 2 ? 40 : 4999999;
        const int exponent = static_cast<int>(gen() % 80) - 43;  // 1E-43 to 1E+36 a unit
        const size_t n = 2 + gen() % 40;
        std::vector<double> y;
        std::vector<Rational> exact;
        for (size_t i = 0; i < n; ++i) {
            const int64_t u =
                base - spread + static_cast<int64_t>(gen() % static_cast<uint64_t>(2 * spread + 1));
            const std::string text = GeneralText(Rational(testing::BigInt(u)) * Pow10(exponent));
            y.push_back(Val(text));
            exact.push_back(testing::DecimalOf(text));
        }
        const ResultsFigures f = ResultsFiguresOf(y);
        EXPECT_EQ(CutBoundedKeepingDigits(f.mean).text, ShownFigure(testing::Mean(exact))) << k;
        EXPECT_EQ(CutBoundedKeepingDigits(f.deviation).text,
                  ShownFigure(SquareRoot(testing::Variance(exact))))
            << k;
    }
}

// The figures of all results are the analysis's while its singles are theirs; a single set by hand (an
// older road, a test) is read as the decimal it shows; a deviation put in place of the analysis's is every
// reader's.
TEST(ShownValues, AllResultsFiguresAreTheAnalysissOwnOrTheSinglesSetInTheirPlace) {
    AnalysisState a;
    a.ResultGrandMeanHeld = {ExactNumber::OfDecimal(1234567.5), 0};
    a.ResultGrandMean = SaturatedSingle(Round3KeepingDigits(1234567.5));
    EXPECT_EQ(ShownResultsMean(a), 1234567.5);
    a.ResultGrandMean = 70;
    EXPECT_EQ(ShownResultsMean(a), 70);
    a.ResultStdDev = 1.2f;
    EXPECT_EQ(ShownResultsDeviation(a), 1.2);
    SetShownResultsDeviation(a, 246913.5);
    EXPECT_EQ(ShownResultsDeviation(a), 246913.5);
    EXPECT_EQ(a.ResultStdDev, 246913.5f);
}

}  // namespace
}  // namespace kv
