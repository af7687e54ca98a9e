// Bounded figures: the one rule by which bounds round up, an unknown bound that decides nothing, the bounds
// the arithmetic carries, and the cut that shows only the places an interval decides.
#include "platform/basic/bounded_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace kv {
namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

ExactNumber Fraction(int64_t n, int64_t d) { return ExactNumber(BigInt(n), BigInt(d)); }

// A bound is rounded up to the next double (as nextafter towards infinity gives it) on every step but one of
// exact zeros, across the kinds of doubles: subnormal, normal, the largest, infinite, either sign.
TEST(BoundedNumbers, BoundsRoundUpByOneDouble) {
    const auto up = [&](double v) { return std::nextafter(v, kInf); };
    const std::vector<double> values{
        std::numeric_limits<double>::denorm_min(), 1e-310, 0x1p-1022, .1, 1, 3e200,
        std::numeric_limits<double>::max(),        kInf};
    for (const double a : values)
        for (const double b : {0.0, 1e-300, 2.5}) {
            EXPECT_EQ(BoundSum(a, b), up(a + b)) << a << " + " << b;
            EXPECT_EQ(BoundSum(-a, -b), up(-a - b)) << -a << " + " << -b;
            if (b != 0) {
                EXPECT_EQ(BoundProduct(a, b), up(a * b)) << a << " x " << b;
                EXPECT_EQ(BoundQuotient(a, b), up(a / b)) << a << " / " << b;
            }
        }
    EXPECT_EQ(BoundSum(0, 0), 0);
    EXPECT_EQ(BoundProduct(0, 5), 0);
    EXPECT_EQ(BoundQuotient(0, 5), 0);
    EXPECT_EQ(BoundRoot(0), 0);
    EXPECT_EQ(BoundRoot(4), up(2));
    EXPECT_EQ(BoundSum(-1e-300, 1e-300), std::numeric_limits<double>::denorm_min());
    // A product that underflows still bounds.
    EXPECT_EQ(BoundProduct(1e-200, 1e-200), std::numeric_limits<double>::denorm_min());
    // The magnitude of an exact number from above and below, however the double rounds it.
    for (const ExactNumber& x : {Fraction(1, 3), Fraction(-2, 3), Fraction(1, 1), ExactNumber()}) {
        EXPECT_LE(x.Abs(), ExactNumber::OfBinary(MagnitudeUp(x)));
        EXPECT_GE(x.Abs(), ExactNumber::OfBinary(MagnitudeDown(x)));
    }
}

// An unknown bound (infinite or NaN: an error that could not be decided) decides nothing: its interval holds
// 0 and every other value, no figure is decidably above or below it, and every figure taken from it keeps the
// bound unknown; the figure shown is the value held.
TEST(BoundedNumbers, AnUnknownBoundDecidesNothing) {
    for (const double lost : {kInf, kNaN}) {
        SCOPED_TRACE(lost);
        const BoundedNumber u{ExactNumber(5), lost};
        const BoundedNumber exact{ExactNumber(1), 0};
        EXPECT_FALSE(u.Known());
        EXPECT_TRUE(u.HoldsZero());
        EXPECT_FALSE(DecidablyAbove(u, exact));
        EXPECT_FALSE(DecidablyAbove(exact, u));
        EXPECT_FALSE(DecidablyAbove(u, BoundedNumber{ExactNumber(-1000000), 0}));
        for (const BoundedNumber& v :
             {u + exact, u - exact, -u, u * exact, exact * u, u / exact, Over(u, 3), Sqrt(u), Log10(u)}) {
            EXPECT_FALSE(v.Known());
            EXPECT_TRUE(v.HoldsZero());
        }
        EXPECT_FALSE((exact / BoundedNumber{ExactNumber(2), lost}).Known());
        EXPECT_EQ(CutBounded(u, 3).text, "5");
        EXPECT_EQ(CutBoundedKeepingDigits(u).text, "5");
        EXPECT_FALSE(BoundKnown(BoundSum(1, lost)));
        EXPECT_FALSE(BoundKnown(BoundProduct(1, lost)));
        EXPECT_FALSE(BoundKnown(BoundQuotient(1, 0)));
    }
    // A known bound stays known; an exact figure stays exact.
    const BoundedNumber a{Fraction(1, 3), 1e-20}, b{Fraction(2, 7), 0};
    EXPECT_TRUE((a * b).Known());
    EXPECT_EQ((b * b).error, 0);
    EXPECT_EQ((b / b).error, 0);
    EXPECT_TRUE(DecidablyAbove(a, b));
    EXPECT_FALSE(DecidablyAbove(a, BoundedNumber{Fraction(1, 3) + ExactNumber::OfBinary(1e-20), 0}));
}

// What the arithmetic carries bounds the exact result of every value within its operands' intervals: the
// ends of the intervals taken in turn.
TEST(BoundedNumbers, ArithmeticBoundsEveryValueOfItsOperands) {
    const BoundedNumber cases[] = {{Fraction(1, 3), 1e-3},
                                   {Fraction(-22, 7), 1e-10},
                                   {Fraction(5, 1), 0},
                                   {Fraction(1, 1000000), 1e-12}};
    const auto ends = [](const BoundedNumber& v) { return std::vector<ExactNumber>{v.Bottom(), v.Top()}; };
    const auto within = [](const BoundedNumber& r, const ExactNumber& x) {
        return (x - r.held).Abs() <= ExactNumber::OfBinary(r.error);
    };
    for (const BoundedNumber& a : cases)
        for (const BoundedNumber& b : cases) {
            const BoundedNumber sum = a + b, difference = a - b, product = a * b, quotient = a / b;
            for (const ExactNumber& x : ends(a))
                for (const ExactNumber& y : ends(b)) {
                    EXPECT_TRUE(within(sum, x + y));
                    EXPECT_TRUE(within(difference, x - y));
                    EXPECT_TRUE(within(product, x * y));
                    EXPECT_TRUE(within(quotient, x / y));
                }
        }
    // A divisor whose interval holds 0 leaves the quotient unknown.
    EXPECT_FALSE((cases[0] / BoundedNumber{Fraction(1, 10000), 1e-3}).Known());
}

// The cut of a bounded figure: 0 where its interval holds 0; the top's cut where the interval is narrower
// than the last place (a figure on a boundary shows it, one decidably below stays below); where it is wider,
// only the places it decides.
TEST(BoundedNumbers, TheCutShowsThePlacesTheIntervalDecides) {
    EXPECT_EQ(CutBounded({ExactNumber::OfBinary(0.1) / ExactNumber(1000000), 1e-6}, 3).text, "0");
    EXPECT_EQ(CutBounded({ExactNumber::OfBinary(11.999999999999998), 4e-15}, 3).text, "12");
    EXPECT_EQ(CutBounded({ExactNumber::OfBinary(11.9999999), 4e-15}, 3).text, "11.999");
    // A whole sum of squares whose bound is a few units: its tens are decided, its decimals are not.
    const BoundedNumber whole{ExactNumber(324000000000000), 5.1};
    EXPECT_EQ(CutBounded(whole, 3).text, "324000000000000");
    EXPECT_EQ(CutBounded({ExactNumber(324000000000000), 1e-6}, 3).text, "324000000000000");
    EXPECT_EQ(CutBounded({Fraction(1000001, 1000), 4e-3}, 3).text, "1000");
    EXPECT_EQ(CutBounded({Fraction(1000001, 1000), 4e-4}, 3).text, "1000.001");
    // Four significant digits of a tiny figure only where its interval decides them.
    EXPECT_EQ(CutBoundedKeepingDigits({ExactNumber(BigInt(5304), BigInt::PowerOfTen(25)), 1e-30}).text,
              "5.304E-22");
    EXPECT_EQ(CutBoundedKeepingDigits({ExactNumber(BigInt(5304), BigInt::PowerOfTen(25)), 1e-25}).text,
              "5.3E-22");
}

}  // namespace
}  // namespace kv
