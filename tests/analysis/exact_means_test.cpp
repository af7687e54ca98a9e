// Means of the decimals typed, carried as the exact fractions they are and cut from them: level averages,
// contributions and the expected result of results in the trillions, a grand average of more than a
// thousand results just under a boundary, and sums of squares whatever the level counts' common multiple.
// The reference is exact (fractions on the decimals typed) and takes nothing from the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/anova.h"
#include "analysis/level_averages.h"
#include "analysis/optimum.h"
#include "analysis_fixture.h"
#include "exact_decimal_reference.h"
#include "platform/basic/conversions.h"

namespace kv::testing {
namespace {

// Decimals carry no allowance: an averages analysis's sums of squares are exact, each with a bound of 0.
TEST(ExactMeans, DecimalsCarryNoAllowance) {
    Experiment e(kL4);
    ASSERT_TRUE(
        AnalyseAverages(e, {{10.1f, 10.2f}, {10.3f, 10.4f}, {10.2f, 10.2f}, {10.6f, 10.5f}}, kQCSmaller));
    EXPECT_EQ(e.a.AnovaExact.ValueError, 0);
    EXPECT_EQ(e.a.AnovaExact.Total.error, 0);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(e.a.AnovaExact.Column[c].error, 0) << c;
}

// L9 x 1, results of seven digits times 1E+6 (a level average of 5926330666666.666..., not .667): every level
// average, contribution, the total and the expected result as the exact fraction cut.
TEST(ExactMeans, MeansInTheTrillionsKeepEveryDigit) {
    const int64_t digits[9] = {5926331, 5926330, 5926331, 9119598, 1234567,
                               7654321, 3141592, 2718281, 1414213};
    Experiment e(kL9);
    std::vector<std::vector<float>> rows;
    std::vector<Rational> y;
    for (int64_t d : digits) {
        rows.push_back({static_cast<float>(static_cast<double>(d) * 1e6)});
        y.push_back(Rational(BigInt(d) * BigInt(1000000)));
    }
    ASSERT_TRUE(AnalyseAverages(e, rows, kQCBigger));
    Rational grand = 0;
    for (const Rational& v : y) grand += v;
    grand /= 9;
    OptimumState o;
    const OptimumTable t = LoadOptimum(e.r, e.a, o);
    Rational total = 0;
    for (int c = 1; c <= 4; ++c) {
        Rational mean[4];
        for (int l = 1; l <= 3; ++l) {
            for (int tr = 1; tr <= 9; ++tr)
                if (e.Level(c, tr) == l) mean[l] += y[static_cast<size_t>(tr - 1)];
            mean[l] /= 3;
            EXPECT_EQ(LevelValueText(e.r, e.a, c, l), ShownFigure(mean[l])) << c << " " << l;
        }
        int best = 1;
        for (int l = 2; l <= 3; ++l)
            if (mean[l] > mean[best]) best = l;
        EXPECT_EQ(t.OptimumLevel(c), best) << c;
        for (const OptimumRow& row : t.Rows)
            if (row.Column == c) {
                EXPECT_EQ(TrimStr(row.ContributionText), ShownFigure(mean[best] - grand)) << c;
                total += mean[best] - grand;
            }
    }
    EXPECT_EQ(t.GrndAvgLabel, ShownFigure(grand));
    EXPECT_EQ(t.TotContrLabel, ShownFigure(total));
    EXPECT_EQ(t.ExpResLabel, ShownFigure(grand + total));
}

// L9 x 120: 1061 results of 100000.1 and 19 of .001. The grand average is 98240.83899907..., shown .838:
// an exact mean a millionth under a boundary is never lifted onto it.
TEST(ExactMeans, AMeanOfAThousandResultsJustUnderABoundaryStaysUnder) {
    Experiment e(kL9);
    std::vector<std::vector<float>> rows(9, std::vector<float>(120, 100000.1f));
    for (int k = 0; k < 19; ++k) rows[static_cast<size_t>(k % 9)][static_cast<size_t>(k / 9)] = .001f;
    ASSERT_TRUE(AnalyseAverages(e, rows, kQCBigger));
    const Rational grand = (1061 * DecimalOf("100000.1") + 19 * DecimalOf(".001")) / 1080;
    EXPECT_EQ(ShownFigure(grand), "98240.838");
    OptimumState o;
    EXPECT_EQ(LoadOptimum(e.r, e.a, o).GrndAvgLabel, "98240.838");
}

// An array edited by hand whose columns split 81 trials unevenly (41 and 40, 37 and 44, 43 and 38, 29 and
// 52, 31 and 50, 23 and 58): the common multiple of the level counts passes 2^40, and every column's sum of
// squares and variance is still its exact value cut.
TEST(ExactMeans, SumsOfSquaresAreExactWhateverTheLevelCounts) {
    const int first[6] = {41, 37, 43, 29, 31, 23}, spread[6] = {2, 5, 7, 11, 13, 17};
    std::vector<std::vector<uint8_t>> array(81, std::vector<uint8_t>(6));
    for (int c = 0; c < 6; ++c)
        for (int t = 0; t < 81; ++t)
            array[static_cast<size_t>((t * spread[c]) % 81)][static_cast<size_t>(c)] = t < first[c] ? 1 : 2;
    Experiment e(array);
    std::vector<std::vector<float>> rows;
    std::vector<std::vector<Rational>> y;
    for (int t = 0; t < 81; ++t) {
        const int64_t u1 = 1000 + (t * 37) % 101, u2 = 1000 + (t * 53) % 97;
        rows.push_back({static_cast<float>(static_cast<double>(u1) / 100),
                        static_cast<float>(static_cast<double>(u2) / 100)});
        y.push_back({Rational(BigInt(u1), BigInt(100)), Rational(BigInt(u2), BigInt(100))});
    }
    ASSERT_TRUE(AnalyseAverages(e, rows, kQCBigger));
    Rational sum = 0;
    for (const auto& trial : y)
        for (const Rational& v : trial) sum += v;
    const Rational mean = sum / 162;
    for (int c = 1; c <= 6; ++c) {
        Rational s = 0;
        for (int l = 1; l <= 2; ++l) {
            Rational tl = 0;
            int nl = 0;
            for (int t = 1; t <= 81; ++t)
                if (e.Level(c, t) == l)
                    for (const Rational& v : y[static_cast<size_t>(t - 1)]) tl += v, ++nl;
            s += (tl - nl * mean) * (tl - nl * mean) / nl;
        }
        bool found = false;
        for (int k = 1; k <= e.a.AnovaRowCount; ++k)
            if (e.a.AnovaTable(k).Column == c) {
                found = true;
                EXPECT_EQ(TrimStr(e.a.AnovaTable(k).Text[kCellSumSq]), ShownFigure(s)) << c;
                EXPECT_EQ(TrimStr(e.a.AnovaTable(k).Text[kCellVariance]), ShownFigure(s)) << c;
            }
        EXPECT_TRUE(found) << c;
    }
}

}  // namespace
}  // namespace kv::testing
