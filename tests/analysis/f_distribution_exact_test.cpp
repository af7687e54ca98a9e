// The whole square root (of whole numbers, and of ratios in whole numbers of 2^-bits, down and up) and F(1,
// n) decided exactly, against Boost: Boost.Multiprecision's root of whole numbers on operands of runs of ones
// and zeros about the limbs' edges, and Boost.Math's F quantile at fifty digits, with the brackets proved
// about it and the comparisons a hair either side of it, on levels from 1E-07 to .9999999 and one to a
// thousand and one degrees of freedom; the rational quantiles (one DOF at 50%, two DOF at any level, four
// at 68.75%) compare as equal.
#include "analysis/f_distribution_exact.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <string>
#include <vector>

namespace kv {
namespace {

using Whole = boost::multiprecision::cpp_int;
using Real = boost::multiprecision::cpp_bin_float_50;

BigInt BigOf(const Whole& v) {
    BigInt out;
    for (char ch : v.str()) out = out * BigInt(10) + BigInt(ch - '0');
    return out;
}
Whole WholeOf(const BigInt& v) { return Whole(v.DigitsOfMagnitude()) * (v.Negative() ? -1 : 1); }
Real RealOf(const ExactNumber& v) { return Real(WholeOf(v.Numerator())) / Real(WholeOf(v.Denominator())); }
// A positive real to 160 bits, as an exact fraction.
ExactNumber ExactOf(const Real& v) {
    int e = 0;
    boost::multiprecision::frexp(v, &e);
    const int bits = 160 - e;
    const Whole whole(boost::multiprecision::round(boost::multiprecision::ldexp(v, bits)));
    if (bits >= 0) return {BigOf(whole), BigInt::PowerOfTwo(bits)};
    return {BigOf(whole) * BigInt::PowerOfTwo(-bits), BigInt(1)};
}

TEST(WholeSquareRoots, MatchMultiprecisionOnHostileOperands) {
    std::vector<Whole> operands;
    for (int bits : {1,   2,   31,  32,  33,  52,  53,  54,  63,  64,  65,  95,  96,  97,
                     100, 101, 127, 128, 129, 191, 192, 193, 200, 255, 256, 257, 500, 1023}) {
        const Whole p = Whole(1) << bits;
        const Whole below = p - 1, square = p * p;
        for (const Whole& v : std::vector<Whole>{p, below, p + 1, square, square - 1, square + 1,
                                                 below * below, below * below - 1, below * (p + 1)})
            operands.push_back(v);
        // Runs of ones and zeros: 0xFFFF0000FFFF... and 0xAAAA...
        Whole runs = 0, alternate = 0;
        for (int i = 0; i < bits; ++i) {
            runs = (runs << 1) | ((i / 16) % 2);
            alternate = (alternate << 1) | (i % 2);
        }
        operands.push_back(runs);
        operands.push_back(alternate);
    }
    for (int v = 0; v <= 1000; ++v) operands.push_back(v);
    for (const Whole& v : operands) {
        const Whole root = boost::multiprecision::sqrt(v);
        ASSERT_EQ(WholeOf(BigInt::FloorSquareRoot(BigOf(v))), root) << v;
        // The root of v / den in whole numbers of 2^-bits, taken down and up: the whole numbers d and u with
        // d^2 den <= v 4^bits < (d + 1)^2 den and (u - 1)^2 den < v 4^bits <= u^2 den.
        for (const Whole& den : {Whole(1), Whole(3), (Whole(1) << 32) + 1, (Whole(1) << 97) - 1})
            for (int bits : {0, 7, 64}) {
                const Whole x = v << (2 * bits);
                const Whole down = WholeOf(RootOfRatio(BigOf(v), BigOf(den), bits, false));
                const Whole up = WholeOf(RootOfRatio(BigOf(v), BigOf(den), bits, true));
                ASSERT_TRUE(down * down * den <= x && (down + 1) * (down + 1) * den > x)
                    << v << " / " << den << " at " << bits << " bits: " << down;
                ASSERT_TRUE(up * up * den >= x && (up == 0 || (up - 1) * (up - 1) * den < x))
                    << v << " / " << den << " at " << bits << " bits: " << up;
            }
    }
    EXPECT_TRUE(BigInt::FloorSquareRoot(BigInt(-4)).IsZero());
}

struct QuantileCase {
    int n;
    const char* level;  // p, as typed
    const char* exact;  // the quantile where it is rational ("" where not)
};

const QuantileCase kQuantiles[] = {
    {1, "0.5", "1"}, {1, "0.9", ""},  {1, "0.9999999", ""}, {1, "0.0000001", ""}, {2, "0.6", "1.125"},
    {2, "0.95", ""}, {3, "0.9", ""},  {4, "0.6875", ""},    {4, "0.95", ""},      {5, "0.99", ""},
    {7, "0.5", ""},  {30, "0.9", ""}, {31, "0.999", ""},    {120, "0.9", ""},     {1001, "0.95", ""},
};

ExactNumber Fraction(const std::string& decimal) {
    const size_t point = decimal.find('.');
    const std::string digits =
        point == std::string::npos ? decimal : decimal.substr(0, point) + decimal.substr(point + 1);
    BigInt units;
    for (char ch : digits) units = units * BigInt(10) + BigInt(ch - '0');
    const int places = point == std::string::npos ? 0 : static_cast<int>(decimal.size() - point - 1);
    return ExactNumber::OfUnits(units, places);
}

TEST(FOneQuantile, BracketsBoostsQuantileAndComparesAHairEitherSide) {
    for (const QuantileCase& k : kQuantiles) {
        SCOPED_TRACE(std::to_string(k.n) + " DOF at " + k.level);
        const ExactNumber p = Fraction(k.level);
        const Real reference =
            boost::math::quantile(boost::math::fisher_f_distribution<Real>(1, k.n), Real(k.level));
        const FOneQuantile q = QuantileOfFOne(k.n, p, 100);
        EXPECT_LE(RealOf(q.Low), reference * (1 + Real(1e-45)));
        EXPECT_GE(RealOf(q.High), reference * (1 - Real(1e-45)));
        EXPECT_LE(RealOf(q.High - q.Low), reference * Real(1e-30));
        EXPECT_LT(q.Low, q.High);
        // A relative 1E-40 either side: the probability there falls short of p, and exceeds it.
        EXPECT_EQ(CompareFOneProbability(k.n, ExactOf(reference * (1 - Real(1e-40))), p), -1);
        EXPECT_EQ(CompareFOneProbability(k.n, ExactOf(reference * (1 + Real(1e-40))), p), 1);
        if (*k.exact != 0) {
            const ExactNumber f = Fraction(k.exact);
            EXPECT_EQ(CompareFOneProbability(k.n, f, p), 0);
            const ExactNumber hair = ExactNumber(1) / ExactNumber(BigInt::PowerOfTwo(300), 1);
            EXPECT_EQ(CompareFOneProbability(k.n, f - hair, p), -1);
            EXPECT_EQ(CompareFOneProbability(k.n, f + hair, p), 1);
        }
    }
}

// The rational quantiles of even DOF: two DOF give 2 p^2 / (1 - p^2) at every level; four give 4/3 at
// 68.75% (sin a = 1/2 and sin a (1 + cos^2 a / 2) = 11/16). Equal, and a hair from either side not.
TEST(FOneQuantile, RationalQuantilesCompareEqual) {
    struct Tie {
        int n;
        const char* level;
        ExactNumber f;
    };
    const ExactNumber p = Fraction("0.123457");
    const Tie ties[] = {
        {2, "0.123457", ExactNumber(2) * p * p / (ExactNumber(1) - p * p)},
        {4, "0.6875", ExactNumber(4) / ExactNumber(3)},
        {1, "0.5", ExactNumber(1)},
    };
    for (const Tie& t : ties) {
        SCOPED_TRACE(std::to_string(t.n) + " DOF at " + t.level);
        EXPECT_EQ(CompareFOneProbability(t.n, t.f, Fraction(t.level)), 0);
        const ExactNumber hair = ExactNumber(1) / ExactNumber(BigInt::PowerOfTwo(2000), 1);
        EXPECT_EQ(CompareFOneProbability(t.n, t.f - hair, Fraction(t.level)), -1);
        EXPECT_EQ(CompareFOneProbability(t.n, t.f + hair, Fraction(t.level)), 1);
        const FOneQuantile q = QuantileOfFOne(t.n, Fraction(t.level), 64);
        EXPECT_LE(q.Low, t.f);
        EXPECT_GE(q.High, t.f);
    }
    // No probability at or below 0; a level of 0 is met at once.
    EXPECT_EQ(CompareFOneProbability(3, ExactNumber(), Fraction("0.9")), -1);
    EXPECT_EQ(CompareFOneProbability(3, ExactNumber(), ExactNumber()), 0);
    EXPECT_EQ(CompareFOneProbability(3, ExactNumber(1), ExactNumber()), 1);
    const FOneQuantile none = QuantileOfFOne(5, ExactNumber(), 64);
    EXPECT_TRUE(none.Low.IsZero() && none.High.IsZero());
}

}  // namespace
}  // namespace kv
