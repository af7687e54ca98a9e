// Means and deviations of decimals taken exactly: checked against the exact fraction of the decimals typed,
// held in whole numbers here, over averages of 2 to 16 values near 2048-16384 with two and three decimals and
// near a million, and over equal values.
#include "analysis/exact_decimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace kv {
namespace {

// Whether d is the double nearest to num / den (den > 0): |d - num / den| is at most half of d's last place.
// With d = m 2^e, that is |2 m den 2^-e - 2 num| <= den for e < 0.
bool NearestTo(double d, Int128 num, Int128 den) {
    int e = 0;
    const double f = std::frexp(d, &e);
    const auto m = static_cast<Int128>(std::ldexp(f, 53));
    e -= 53;
    if (e >= 0 || e < -72) return false;  // not met by the ranges tested here
    const Int128 lhs = 2 * m * den - 2 * num * (static_cast<Int128>(1) << -e);
    return (lhs < 0 ? -lhs : lhs) <= den;
}

TEST(ExactDecimals, MeansAreTheNearestDoubleToTheExactFraction) {
    std::mt19937 random(20261214);
    struct Range {
        double low;
        int64_t span;  // in units
        int places;
    } ranges[] = {{2048, 14336000, 3}, {2048, 1433600, 2}, {1000000, 100000, 2}, {-16384, 14336000, 3}};
    for (const Range& range : ranges)
        for (int n = 2; n <= 16; ++n)
            for (int k = 0; k < 40; ++k) {
                const auto scale = static_cast<int64_t>(std::llround(std::pow(10.0, range.places)));
                const int64_t low = std::llround(range.low * static_cast<double>(scale));
                std::vector<double> values;
                Int128 sum = 0;
                for (int i = 0; i < n; ++i) {
                    const int64_t units =
                        low + static_cast<int64_t>(random() % static_cast<uint64_t>(range.span));
                    sum += units;
                    // The double nearest the decimal typed.
                    values.push_back(static_cast<double>(units) / static_cast<double>(scale));
                }
                const DecimalMoments m = MomentsOfDecimals(values);
                EXPECT_TRUE(NearestTo(m.mean, sum, static_cast<Int128>(n) * scale))
                    << "n " << n << " mean " << m.mean;
            }
}

TEST(ExactDecimals, EqualValuesDeviateByExactlyZero) {
    for (double v : {1.4, 0.001, 5000.568, 1000000.01, -73.25, 0.0})
        for (size_t n : {2u, 3u, 10u, 120u}) {
            const DecimalMoments m = MomentsOfDecimals(std::vector<double>(n, v));
            EXPECT_EQ(m.mean, v);
            EXPECT_EQ(m.squaredDeviations, 0);
            EXPECT_EQ(MeanSquareAbout(std::vector<double>(n, v), v), 0);
        }
    // About 1.4: squares 0, 0, .01, .01 over 4.
    EXPECT_EQ(MeanSquareAbout(std::vector<double>{1.4, 1.4, 1.5, 1.3}, 1.4), 0.005);
    const DecimalMoments spread = MomentsOfDecimals(std::vector<double>{1000000.1, 1000000.2, 1000000.3});
    EXPECT_EQ(spread.mean, 1000000.2);
    EXPECT_EQ(spread.Variance(), 0.01);
}

// Tenths in the tens of billions beside millionths need more than 53 bits of units: the mean is still the
// double nearest the exact 6172839450.6500005 (the binary sum gives 6172839450.65).
TEST(ExactDecimals, BeyondWholeUnitsTheMeanIsStillExact) {
    const std::vector<double> values{12345678901.3, 12345678901.3, .000001, .000001};
    EXPECT_EQ(MomentsOfDecimals(values).mean, 6172839450.650001);
    EXPECT_EQ(MomentsOfDecimals(values, false).mean, 6172839450.650001);
}

// A pasted column of a hundred thousand values (the population screens take that many), half 0 and half a
// whole number whose deviations from the mean lie just within the quick road's bound: the squared
// deviations, 10^5 (D/2)^2, are exact, where a 128-bit sum of their n^2-fold squares would overflow.
TEST(ExactDecimals, AHundredThousandValuesKeepTheirSquaredDeviationsExact) {
    const int64_t half = 720575940379;  // D / 2, with 50000 D just below 2^56
    std::vector<double> values(100000, 0);
    for (size_t i = 0; i < values.size(); i += 2) values[i] = static_cast<double>(2 * half);
    const DecimalMoments m = MomentsOfDecimals(values);
    EXPECT_EQ(m.mean, static_cast<double>(half));
    const Int128 squares = static_cast<Int128>(100000) * half * half;
    EXPECT_EQ(m.squaredDeviations, static_cast<double>(squares));
    EXPECT_EQ(m.squaredDeviationsExact.ToDouble(), static_cast<double>(squares));
}

TEST(ExactDecimals, GroupMeansOfBlocksAreMeansOfEveryValue) {
    // Three blocks of two: 1000.001, 1000.002 | 1000.002, 1000.001 | 1000.002, 1000.002; blocks 1 and 3 in
    // group 1: (4000.007) / 4 = 1000.00175; block 2 alone in group 2.
    const std::vector<double> values = {1000.001, 1000.002, 1000.002, 1000.001, 1000.002, 1000.002};
    const ValueBlocks blocks(values, 2);
    ASSERT_EQ(blocks.Blocks(), 3);
    const std::vector<double> mean = blocks.GroupMeans(std::vector<int>{1, 2, 1}, 3);
    EXPECT_EQ(mean[1], 1000.00175);
    EXPECT_EQ(mean[2], 1000.0015);
    EXPECT_EQ(mean[3], 0);
    EXPECT_TRUE(NearestTo(blocks.Mean(), 6000010, 6000));
}

}  // namespace
}  // namespace kv
