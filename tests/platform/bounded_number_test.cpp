// Bounded figures: the one rule by which bounds round up, an unknown bound that decides nothing, the bounds
// the arithmetic and the derived figures carry, and the cut that shows only the places an interval decides.
#include "platform/basic/bounded_number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <limits>
#include <string>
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

// The root, the logarithm and the power carry their input's bound: each result's interval holds the exact
// image of the whole interval of its input, taken at the interval's ends by a reference of 320 bits that
// takes nothing from the code, and is no wider than a few times the image's reach from the value held. The
// inputs' errors are near their values (or, for the logarithm, the interval is narrow beside its slope), so
// that a bound taken on the wrong side of the interval or from a wrong constant (ln 10 as 2.31) falls short
// of the image.
using Float = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<
    320, boost::multiprecision::digit_base_2, void, int32_t, -100000, 100000>>;

Float FloatOf(const ExactNumber& x) {
    using Whole = boost::multiprecision::cpp_int;
    const Float magnitude =
        Float(Whole(x.Numerator().DigitsOfMagnitude())) / Float(Whole(x.Denominator().DigitsOfMagnitude()));
    return x.Sign() < 0 ? Float(-magnitude) : magnitude;
}
ExactNumber Decimal(int64_t digits, int exponent) {
    return exponent >= 0 ? ExactNumber(BigInt(digits) * BigInt::PowerOfTen(exponent), BigInt(1))
                         : ExactNumber(BigInt(digits), BigInt::PowerOfTen(-exponent));
}

enum class Derived { Root, Logarithm, Power };
struct DerivedCase {
    std::string name;
    Derived f;
    BoundedNumber input;
    double k = 0, kError = 0;  // the power's exponent and its own error
    bool known = true;         // false where the result must decide nothing
};

TEST(BoundedNumbers, DerivedFiguresHoldTheImageOfTheirWholeInterval) {
    const std::vector<DerivedCase> cases{
        {"root of 4 +- 3.9", Derived::Root, {ExactNumber(4), 3.9}},
        {"root of 1E-20 +- 9E-21", Derived::Root, {Decimal(1, -20), 9e-21}},
        {"root of 2/3 +- .6", Derived::Root, {Fraction(2, 3), .6}},
        {"root of 1E+30 +- 9.99E+29", Derived::Root, {Decimal(1, 30), 9.99e29}},
        // The interval reaches below 0: the image is the root of its part from 0.
        {"root of 4 +- 5", Derived::Root, {ExactNumber(4), 5}},
        {"log of 1.001 +- .001", Derived::Logarithm, {Decimal(1001, -3), .001}},
        {"log of 10 +- .001", Derived::Logarithm, {ExactNumber(10), .001}},
        {"log of 1E-20 +- 9E-21", Derived::Logarithm, {Decimal(1, -20), 9e-21}},
        {"log of 1E+200 +- 9E+199", Derived::Logarithm, {Decimal(1, 200), 9e199}},
        {"log of 5 +- 5", Derived::Logarithm, {ExactNumber(5), 5}, 0, 0, false},
        {"log of 5 +- 7", Derived::Logarithm, {ExactNumber(5), 7}, 0, 0, false},
        {"power .5 of 4 +- 3.9", Derived::Power, {ExactNumber(4), 3.9}, .5},
        {"power .25 of 1E-20 +- 9E-21", Derived::Power, {Decimal(1, -20), 9e-21}, .25},
        {"power 1 of 1/3 +- .3", Derived::Power, {Fraction(1, 3), .3}, 1},
        {"power .276 of 1E+20 +- 9E+19", Derived::Power, {Decimal(1, 20), 9e19}, .276, 0x1p-55},
        // The exponent's own error beside the input's, and alone where it moves the power many times over.
        {"power .7 +- .001 of 7 +- .001", Derived::Power, {ExactNumber(7), .001}, .7, .001},
        {"power .5 +- .1 of 1E-20", Derived::Power, {Decimal(1, -20), 0}, .5, .1},
        {"power .5 of 5 +- 5", Derived::Power, {ExactNumber(5), 5}, .5, 0, false},
        // The bound holds for exponents up to 1 (the slope steepest at the interval's low end) only.
        {"power 2 of 4 +- 3.9", Derived::Power, {ExactNumber(4), 3.9}, 2, 0, false},
        {"power -1 of 4 +- 3.9", Derived::Power, {ExactNumber(4), 3.9}, -1, 0, false},
    };
    for (const DerivedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BoundedNumber r = c.f == Derived::Root        ? Sqrt(c.input)
                                : c.f == Derived::Logarithm ? Log10(c.input)
                                                            : Power(c.input, c.k, c.kError);
        if (!c.known) {
            EXPECT_FALSE(r.Known());
            continue;
        }
        ASSERT_TRUE(r.Known());
        // The function is monotone in its input (and the power in its exponent): the image's ends are its
        // values at the ends of the intervals.
        const Float low = FloatOf(c.input.Bottom()), high = FloatOf(c.input.Top());
        std::vector<Float> ends;
        if (c.f == Derived::Root) ends = {sqrt(std::max(low, Float(0))), sqrt(high)};
        if (c.f == Derived::Logarithm) ends = {log10(low), log10(high)};
        if (c.f == Derived::Power)
            for (const Float& x : {low, high})
                for (const Float& k : {Float(c.k) - Float(c.kError), Float(c.k) + Float(c.kError)})
                    ends.push_back(pow(x, k));
        const Float held = FloatOf(r.held), bottom = FloatOf(r.Bottom()), top = FloatOf(r.Top());
        Float reach = 0;
        for (const Float& e : ends) {
            const Float share = abs(e) * ldexp(Float(1), -300);  // the reference's own error
            EXPECT_LE(bottom, e + share) << "below the interval: " << e.str(20);
            EXPECT_GE(top, e - share) << "above the interval: " << e.str(20);
            reach = std::max(reach, Float(abs(e - held)));
        }
        EXPECT_LE(Float(r.error), 8 * reach) << "reach " << reach.str(10);
    }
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
