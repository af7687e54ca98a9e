// The whole numbers and fractions against Boost.Multiprecision's, on hostile operands: runs of ones and
// zeros (which reach the long division's rare corrections), the limb boundaries 2^32k - 1, 2^32k and
// 2^32k + 1, and six and seven limbs, where the limbs kept in place end. The rounding to a double is held to
// one rounding of the exact fraction across the doubles' whole range (subnormals, the largest, midpoints and
// their neighbours), and the cuts' texts to the analysis tests' reference formatting of the exact rational.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "analysis/exact_decimal_reference.h"
#include "platform/basic/bounded_number.h"
#include "platform/basic/conversions.h"
#include "platform/basic/exact_number.h"
#include "platform/basic/typed_numbers.h"

namespace kv {
namespace {

using Big = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;
using Rng = std::mt19937_64;
constexpr double kLargest = std::numeric_limits<double>::max();

Big Magnitude(const Big& v) { return v < 0 ? Big(-v) : v; }
int Msb(const Big& v) { return static_cast<int>(boost::multiprecision::msb(Magnitude(v))); }

// A magnitude of `bits` bits (the top one set) of runs of ones and zeros, short or long.
Big Runs(Rng& rng, int bits) {
    const int longest = rng() % 2 == 0 ? 6 : 90;
    Big v = 0;
    for (bool one = true; bits > 0; one = !one) {
        const int run = std::min(bits, 1 + static_cast<int>(rng() % static_cast<uint64_t>(longest)));
        v <<= run;
        if (one) v |= (Big(1) << run) - 1;
        bits -= run;
    }
    return v;
}

// A hostile whole number of 1 to `limbs` limbs, of either sign; never 0.
Big Hostile(Rng& rng, int limbs = 12) {
    const uint64_t kind = rng() % 8;
    // The boundaries weigh six and seven limbs (where the limbs kept in place end) as much as all others.
    const int k = rng() % 2 == 0 ? 6 + static_cast<int>(rng() % 2) : 1 + static_cast<int>(rng() % 12);
    const int n = 1 + static_cast<int>(rng() % static_cast<uint64_t>(limbs));
    Big v;
    if (kind == 0)
        v = (Big(1) << (32 * std::min(k, limbs))) + (static_cast<int>(rng() % 3) - 1);
    else if (kind == 1)  // a boundary less a run: 2^32k - 2^j, 2^32k - (ones), ...
        v = (Big(1) << (32 * std::min(k, limbs))) - Runs(rng, 1 + static_cast<int>(rng() % 31));
    else if (kind == 2) {  // uniformly random bits
        for (int i = 0; i < n; ++i) v = (v << 32) | static_cast<uint32_t>(rng());
        if (v == 0) v = 1;
    } else
        v = Runs(rng, 32 * (n - 1) + 1 + static_cast<int>(rng() % 32));
    return rng() % 2 == 0 ? Big(-v) : v;
}

// Ours of theirs: the 96-bit pieces of its magnitude, shifted into place and summed, halves at a time (the
// building itself is checked: Theirs(Ours(v)) == v).
BigInt OursOfMagnitude(const Big& m, int pieces) {
    if (pieces == 1) {
        BigInt::Int128 piece = 0;
        for (int i = 2; i >= 0; --i)
            piece = (piece << 32) | Big((m >> (32 * i)) & 0xffffffffu).convert_to<uint32_t>();
        return BigInt::FromInt128(piece);
    }
    const int low = pieces / 2;
    return OursOfMagnitude(m >> (96 * low), pieces - low).Shifted(96 * low) +
           OursOfMagnitude(m & ((Big(1) << (96 * low)) - 1), low);
}
BigInt Ours(const Big& v) {
    const BigInt m = OursOfMagnitude(Magnitude(v), v == 0 ? 1 : Msb(v) / 96 + 1);
    return v < 0 ? -m : m;
}
Big Theirs(const BigInt& v) {
    const Big m(v.DigitsOfMagnitude());
    return v.Negative() ? Big(-m) : m;
}
ExactNumber Ours(const Rational& r) {
    return {Ours(Big(boost::multiprecision::numerator(r))), Ours(Big(boost::multiprecision::denominator(r)))};
}
Rational Theirs(const ExactNumber& v) { return {Theirs(v.Numerator()), Theirs(v.Denominator())}; }

Rational Power2(int k) { return k >= 0 ? Rational(Big(1) << k) : Rational(Big(1), Big(1) << -k); }

// A double's bits as text, so that a failure shows them all.
std::string Hex(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%a", v);
    return buf;
}

// The double nearest r, a tie to even, by this file's own integer rounding: |r| / 2^place rounded half to
// even at the place of the last bit a double keeps there (2^-1074 for a subnormal); beyond the largest
// double, the largest of its sign.
double NearestDouble(const Rational& r) {
    if (r == 0) return 0;
    const Big n = Magnitude(Big(boost::multiprecision::numerator(r))),
              d = Big(boost::multiprecision::denominator(r));
    int e = Msb(n) - Msb(d);  // 2^e <= |r| < 2^(e + 1), corrected below
    const auto atLeast = [&](int k) { return k >= 0 ? n >= (d << k) : (n << -k) >= d; };
    while (!atLeast(e)) --e;
    while (atLeast(e + 1)) ++e;
    const double largest = r < 0 ? -kLargest : kLargest;
    if (e > 1023) return largest;
    const int place = std::max(e - 52, -1074);
    const Big num = place >= 0 ? n : Big(n << -place), den = place >= 0 ? Big(d << place) : d;
    Big m = num / den;
    const Big twice = 2 * (num % den);
    if (twice > den || (twice == den && boost::multiprecision::bit_test(m, 0))) ++m;
    if (m == 0) return 0;
    const double v = std::ldexp(m.convert_to<double>(), place);  // m has at most 53 bits: exact
    if (std::isinf(v)) return largest;
    return r < 0 ? -v : v;
}

// The decimal exponent of the leading digit of r (not 0).
int LeadingExponent(const Rational& r) {
    const Rational a = r < 0 ? Rational(-r) : r;
    int e = static_cast<int>(std::floor(
        (Msb(Big(boost::multiprecision::numerator(a))) - Msb(Big(boost::multiprecision::denominator(a)))) *
        0.30103));
    while (testing::Pow10(e) > a) --e;
    while (testing::Pow10(e + 1) <= a) ++e;
    return e;
}

// The quotient towards minus infinity.
Big FloorOf(const Big& n, const Big& d) {
    Big q = n / d;
    if (q * d != n && (n < 0) != (d < 0)) --q;
    return q;
}

// The decimal x reads as: the fewest digits that read back as it, of those the nearest. Each count of digits
// is tried: the nearest decimal of that count, or the one beside it where the nearest does not read back.
Rational FewestDigits(double x) {
    char buf[64];
    for (int digits = 1;; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::fabs(x));
        const std::string text = buf;
        std::string mantissa;
        for (size_t i = 0; i < text.find('e'); ++i)
            if (text[i] != '.') mantissa += text[i];
        const int exponent = std::stoi(text.substr(text.find('e') + 1)) - (digits - 1);
        const Big nearest(mantissa);
        for (const Big& m : {nearest, Big(nearest - 1), Big(nearest + 1)}) {
            const std::string candidate = m.str() + "e" + std::to_string(exponent);
            if (std::strtod(candidate.c_str(), nullptr) == std::fabs(x)) {
                const Rational v = Rational(m) * testing::Pow10(exponent);
                return x < 0 ? Rational(-v) : v;
            }
        }
    }
}

// Every operation of two whole numbers.
void ExpectWholeNumbers(const Big& a, const Big& b, Rng& rng) {
    const BigInt x = Ours(a), y = Ours(b);
    ASSERT_EQ(Theirs(x), a);
    ASSERT_EQ(Theirs(y), b);
    SCOPED_TRACE(a.str() + " and " + b.str());
    EXPECT_EQ(Theirs(x + y), a + b);
    EXPECT_EQ(Theirs(x - y), a - b);
    EXPECT_EQ(Theirs(y - x), b - a);
    EXPECT_EQ(Theirs(x * y), a * b);
    EXPECT_EQ(x < y, a < b);
    EXPECT_EQ(x > y, a > b);
    EXPECT_EQ(x == y, a == b);
    EXPECT_TRUE(x == Ours(a) && (x <=> Ours(a)) == 0);
    EXPECT_EQ(x < -x, a < 0);
    if (b != 0) {
        BigInt rest;
        EXPECT_EQ(Theirs(BigInt::Divide(x, y, rest)), a / b);  // towards zero
        EXPECT_EQ(Theirs(rest), a % b);                        // the dividend's sign
        EXPECT_EQ(Theirs(BigInt::FloorDivide(x, y)), FloorOf(a, b));
        // A long quotient: a x b + c over b, with |c| below |b|.
        const Big c = Big(Magnitude(Hostile(rng)) % Magnitude(b)) * (rng() % 2 == 0 ? 1 : -1);
        const Big n = a * b + c;
        EXPECT_EQ(Theirs(BigInt::Divide(Ours(n), y, rest)), n / b);
        EXPECT_EQ(Theirs(rest), n % b);
        EXPECT_EQ(Theirs(BigInt::FloorDivide(Ours(n), y)), FloorOf(n, b));
    }
    EXPECT_EQ(Theirs(BigInt::Gcd(x, y)), boost::multiprecision::gcd(Magnitude(a), Magnitude(b)));
    const int bits = static_cast<int>(rng() % 100);
    EXPECT_EQ(Theirs(x.Shifted(bits)), a * (Big(1) << bits));
    EXPECT_EQ(x.BitLength(), a == 0 ? 0 : Msb(a) + 1);
    const bool fits64 = a >= std::numeric_limits<int64_t>::min() && a <= std::numeric_limits<int64_t>::max();
    EXPECT_EQ(x.FitsInt64(), fits64);
    if (fits64) {
        EXPECT_EQ(x.ToInt64(), a.convert_to<int64_t>());
    }
    EXPECT_EQ(x.DigitsOfMagnitude(), Magnitude(a).str());
    BigInt::UInt128 m128 = 0;
    const bool fits128 = a == 0 || Msb(a) < 128;
    EXPECT_EQ(x.MagnitudeFits128(m128), fits128);
    if (fits128) {
        Big back = 0;
        for (int i = 3; i >= 0; --i) back = (back << 32) | static_cast<uint32_t>(m128 >> (32 * i));
        EXPECT_EQ(back, Magnitude(a));
        if (a == 0 || Msb(a) < 127) {
            const auto v = static_cast<BigInt::Int128>(m128);
            EXPECT_EQ(Theirs(BigInt::FromInt128(a < 0 ? -v : v)), a);
        }
    }
    // Beyond the doubles (from 2^1024 less half the largest double's last place) a whole number is infinite.
    const double whole = Magnitude(a) >= (Big(1) << 1024) - (Big(1) << 970) ? (a < 0 ? -1 : 1) * HUGE_VAL
                                                                            : NearestDouble(Rational(a));
    EXPECT_EQ(Hex(x.ToDouble()), Hex(whole));
}

// The fractions' arithmetic, order, rounding and cuts on n / d.
void ExpectFractions(const Rational& r, const Rational& s, Rng& rng) {
    const ExactNumber x = Ours(r), y = Ours(s);
    ASSERT_EQ(Theirs(x), r);
    SCOPED_TRACE(r.str() + " and " + s.str());
    EXPECT_GT(x.Denominator(), BigInt(0));
    EXPECT_EQ(Theirs(x + y), r + s);
    EXPECT_EQ(Theirs(x - y), r - s);
    EXPECT_EQ(Theirs(x * y), r * s);
    if (s != 0) {
        EXPECT_EQ(Theirs(x / y), r / s);
    }
    EXPECT_EQ(x < y, r < s);
    EXPECT_EQ(x == y, r == s);
    EXPECT_EQ(x > y, r > s);
    // The same value written otherwise: equal, and rounded alike.
    const BigInt k = Ours(Hostile(rng, 3));
    const ExactNumber z(x.Numerator() * k, x.Denominator() * k);
    EXPECT_TRUE(z == x && (z <=> x) == 0);
    EXPECT_EQ(Theirs(x.Reduced()), r);
    EXPECT_EQ(Hex(x.ToDouble()), Hex(NearestDouble(r)));
    EXPECT_EQ(Hex(z.ToDouble()), Hex(NearestDouble(r)));
    if (r == 0) return;
    const int e = LeadingExponent(r);
    EXPECT_EQ(x.LeadingExponent(), e);
    // The cuts at a few places around the value's own, their digits, texts and doubles.
    for (int places : {static_cast<int>(rng() % 24) - 4, 14 - e, 3 - e}) {
        SCOPED_TRACE(places);
        const Rational cut = testing::FloorTo(r, places);
        EXPECT_EQ(Theirs(x.FloorToPlaces(places)), cut);
        const Rational scaled = (r < 0 ? Rational(-r) : r) * testing::Pow10(places);
        const Big whole =
            Big(boost::multiprecision::numerator(scaled)) / Big(boost::multiprecision::denominator(scaled));
        const ExactDigits d = x.DigitsTo(places);
        EXPECT_EQ(d.negative, r < 0);
        EXPECT_EQ(d.rest, Rational(whole) != scaled);
        std::string digits = whole == 0 ? "" : whole.str();
        const int point = static_cast<int>(digits.size()) - places;
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        EXPECT_EQ(d.digits, digits);
        EXPECT_EQ(d.point, point);
        const CutNumber c = CutExact(x, places);
        EXPECT_EQ(c.text, testing::GeneralText(cut));
        EXPECT_EQ(Hex(c.value), Hex(NearestDouble(cut)));
        EXPECT_EQ(Theirs(c.exact), cut);
    }
    const Rational shown = testing::FloorTo(r, e >= -1 ? 3 : 3 - e);
    const CutNumber c = CutExactKeepingDigits(x);
    EXPECT_EQ(c.text, testing::GeneralText(shown));
    EXPECT_EQ(Hex(c.value), Hex(NearestDouble(shown)));
}

// The long loops in slices, so that the shards of a run spread them; each slice has its own seed.
constexpr int kSlices = 8;
class Slice : public ::testing::TestWithParam<int> {
  protected:
    Rng rng{20260000u + static_cast<uint64_t>(GetParam())};
};

class WholeNumbersAgainstBoost : public Slice {};
TEST_P(WholeNumbersAgainstBoost, EveryOperationOnHostileOperands) {
    for (int i = 0; i < 200 && !HasFatalFailure(); ++i) {
        Big a = Hostile(rng), b = Hostile(rng);
        if (i % 50 == 0) a = 0;
        if (i % 25 == 1) b = a;
        if (i % 25 == 2) b = -a;
        ExpectWholeNumbers(a, b, rng);
    }
}
INSTANTIATE_TEST_SUITE_P(Slices, WholeNumbersAgainstBoost, ::testing::Range(0, kSlices));

// The whole square root of hostile operands, of squares and of their neighbours.
TEST_P(WholeNumbersAgainstBoost, FloorSquareRoots) {
    for (int i = 0; i < 100 && !HasFatalFailure(); ++i) {
        const Big a = Magnitude(Hostile(rng)), r = Magnitude(Hostile(rng, 6));
        for (const Big& v : {a, Big(r * r), Big(r * r - 1), Big(r * r + 1)}) {
            if (v < 0) continue;
            ASSERT_EQ(Theirs(BigInt::FloorSquareRoot(Ours(v))), boost::multiprecision::sqrt(v)) << v;
        }
    }
    EXPECT_TRUE(BigInt::FloorSquareRoot(BigInt(-4)).IsZero());
}

TEST(WholeNumberPowersAgainstBoost, TenAndTwo) {
    // Those of ten are kept as they are made, up to 10^699; beyond, made again by squarings of 10^700.
    for (int k : {0, 1, 9, 10, 19, 20, 38, 39, 96, 699, 700, 701, 750, 1399, 1400, 2100, 2801, 5000}) {
        EXPECT_EQ(Theirs(BigInt::PowerOfTen(k)),
                  boost::multiprecision::pow(Big(10), static_cast<unsigned>(k)))
            << k;
        EXPECT_EQ(Theirs(BigInt::PowerOfTwo(k)), Big(1) << k) << k;
    }
}

class FractionsAgainstBoost : public Slice {};
TEST_P(FractionsAgainstBoost, ArithmeticOrderRoundingAndCuts) {
    const auto fraction = [&] {
        // Parts of unlike sizes, and of one or two limbs as often as longer ones (the quick roads of 53 and
        // 128 bits).
        const auto limbs = [&] { return 1 + static_cast<int>(rng() % 2 == 0 ? rng() % 2 : rng() % 12); };
        const int top = limbs(), bottom = limbs();
        const Big n = Hostile(rng, top);
        return Rational(n, Magnitude(Hostile(rng, bottom)));  // Boost's takes no negative denominator
    };
    for (int i = 0; i < 40 && !HasFatalFailure(); ++i) {
        const Rational r = i % 20 == 0 ? Rational(0) : fraction();
        ExpectFractions(r, i % 15 == 1 ? r : fraction(), rng);
    }
}
INSTANTIATE_TEST_SUITE_P(Slices, FractionsAgainstBoost, ::testing::Range(0, kSlices));

// One rounding across the doubles' range: parts far apart (beyond 1020 bits), results near the subnormals
// and the largest double, and each written as n / d and as 1000n / 1000d.
class RoundingToDoubles : public Slice {};
TEST_P(RoundingToDoubles, FarApartPartsRoundOnce) {
    for (int i = 0; i < 150; ++i) {
        Big n = Hostile(rng), d = Magnitude(Hostile(rng));
        // Where the quotient lands: anywhere, at the subnormals, near the largest (on either side of 2^1024),
        // far beyond either end.
        const int lands[] = {static_cast<int>(rng() % 2200) - 1100, -1074 + static_cast<int>(rng() % 70) - 20,
                             1026 - static_cast<int>(rng() % 8), (rng() % 2 == 0 ? -1 : 1) * 1100};
        const int shift = lands[rng() % 4] - (Msb(n) - Msb(d));
        if (shift >= 0)
            n <<= shift;
        else
            d <<= -shift;
        const Rational r(n, d);
        const double expected = NearestDouble(r);
        EXPECT_EQ(Hex(ExactNumber(Ours(n), Ours(d)).ToDouble()), Hex(expected)) << n << " / " << d;
        EXPECT_EQ(Hex(ExactNumber(Ours(n) * BigInt(1000), Ours(d) * BigInt(1000)).ToDouble()), Hex(expected))
            << n << " / " << d;
    }
}

// Midpoints between neighbouring doubles m x 2^place and (m + 1) x 2^place, and a hair above and below
// them, with a denominator of any size: the tie goes to the even m, the hair decides.
TEST_P(RoundingToDoubles, MidpointsAndTheirNeighbours) {
    for (int i = 0; i < 120; ++i) {
        const int kind = static_cast<int>(rng() % 5);
        // A subnormal's bits, or a normal double's 53 bits near the largest, near the smallest, anywhere, or
        // near 1 over a denominator of one limb (where the parts fit 128 bits).
        const int place = kind == 0   ? -1074
                          : kind == 1 ? 971 - static_cast<int>(rng() % 4)
                          : kind == 2 ? -1074 + static_cast<int>(rng() % 8)
                          : kind == 3 ? static_cast<int>(rng() % 2044) - 1074
                                      : static_cast<int>(rng() % 70) - 30;
        const Big m = kind == 0 ? Big(Runs(rng, 1 + static_cast<int>(rng() % 52))) : Big(Runs(rng, 53));
        const int hair = static_cast<int>(rng() % 3) - 1;
        const Big d = Magnitude(Hostile(rng, kind == 4 ? 1 : 6));
        // ((2m + 1) d + hair) / (2d) x 2^place
        Big num = (2 * m + 1) * d + hair, den = 2 * d;
        if (place >= 0)
            num <<= place;
        else
            den <<= -place;
        if (rng() % 2 == 0) num = -num;
        const Rational r(num, den);
        const Big nearest = hair > 0 || (hair == 0 && boost::multiprecision::bit_test(m, 0)) ? Big(m + 1) : m;
        double expected = std::ldexp(nearest.convert_to<double>(), place);
        if (std::isinf(expected)) expected = kLargest;
        if (num < 0) expected = -expected;
        ASSERT_EQ(Hex(NearestDouble(r)), Hex(expected)) << r;
        EXPECT_EQ(Hex(ExactNumber(Ours(num), Ours(den)).ToDouble()), Hex(expected)) << r;
        EXPECT_EQ(Hex(ExactNumber(Ours(num) * BigInt(1000), Ours(den) * BigInt(1000)).ToDouble()),
                  Hex(expected))
            << r;
    }
}
INSTANTIATE_TEST_SUITE_P(Slices, RoundingToDoubles, ::testing::Range(0, kSlices));

TEST(RoundingToDoublesAtTheirEdges, OneRoundingWhereverTheValueLies) {
    const Big one = 1;
    struct Case {
        Rational value;
        double expected;
    };
    const Case cases[] = {
        // Above a midpoint beyond 1020 bits: the next double up.
        {Power2(1020) + 3 * Power2(967), 0x1.0000000000002p+1020},
        {Power2(1020) + Power2(967), 0x1p+1020},
        {Power2(1020) + Power2(967) + Power2(900), 0x1.0000000000001p+1020},
        // Half the smallest subnormal is a tie to 0; a hair above it is the smallest; 1.5 of it is 2.
        {Power2(-1075), 0},
        {Power2(-1075) + Power2(-1134), 0x1p-1074},
        {Power2(-1075) - Power2(-1134), 0},
        {3 * Power2(-1075), 0x1p-1073},
        {Power2(-2000), 0},
        // Below the smallest normal: the largest subnormal, or a tie rounded up onto the smallest normal.
        {Power2(-1022) - Power2(-1074), 0x0.fffffffffffffp-1022},
        {Power2(-1022) - Power2(-1075), 0x1p-1022},
        {Power2(-1022) - Power2(-1075) - Power2(-1200), 0x0.fffffffffffffp-1022},
        // The largest double, and beyond it the largest still.
        {Rational((Big(1) << 53) - 1) * Power2(971), kLargest},
        {Power2(1024) - Power2(970), kLargest},
        {Power2(1024), kLargest},
        {Power2(5000), kLargest},
        {-Power2(5000), -kLargest},
        // A subnormal from parts of thousands of bits.
        {Rational((one << 3000) + 1, one << 4050), 0x1p-1050},
        {Rational(Big(7) << 2000, (one << 3074) * 3), 2 * DBL_TRUE_MIN},
        {Rational(Big(8) << 2000, (one << 3074) * 3), 3 * DBL_TRUE_MIN},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Hex(NearestDouble(c.value)), Hex(c.expected)) << c.value;
        const Big n = boost::multiprecision::numerator(c.value),
                  d = boost::multiprecision::denominator(c.value);
        EXPECT_EQ(Hex(ExactNumber(Ours(n), Ours(d)).ToDouble()), Hex(c.expected)) << c.value;
        EXPECT_EQ(Hex(ExactNumber(Ours(n) * BigInt(1000), Ours(d) * BigInt(1000)).ToDouble()),
                  Hex(c.expected))
            << c.value;
    }
    // A whole number: infinite from 2^1024 less half the largest double's last place.
    EXPECT_EQ(Hex(Ours(Big((one << 1024) - (one << 970) - 1)).ToDouble()), Hex(kLargest));
    EXPECT_EQ(Ours(Big((one << 1024) - (one << 970))).ToDouble(), HUGE_VAL);
    EXPECT_EQ(Ours(Big(-(one << 1100))).ToDouble(), -HUGE_VAL);
}

// Doubles taken exactly (their binary value) and as the decimal they read as, at the edges of their range.
TEST(DoublesAsExactNumbers, BinaryAndDecimalValuesOfHostileDoubles) {
    std::vector<double> values{DBL_TRUE_MIN,
                               2 * DBL_TRUE_MIN,
                               0x0.fffffffffffffp-1022,
                               DBL_MIN,
                               DBL_MAX,
                               1e-320,
                               1e308,
                               0.1,
                               1.0 / 3,
                               2.675,
                               1e23,
                               0x1.fffffffffffffp+52};
    for (int k = -1074; k <= 1023; k += 71) values.push_back(std::ldexp(1.0, k));
    for (int k = -323; k <= 308; k += 29)
        values.push_back(std::strtod(("1e" + std::to_string(k)).c_str(), nullptr));
    for (size_t i = 0, n = values.size(); i < n; ++i) {
        values.push_back(std::nextafter(values[i], 0.0));
        values.push_back(std::nextafter(values[i], HUGE_VAL));
    }
    for (const double v : values)
        for (const double x : {v, -v}) {
            if (!std::isfinite(x) || x == 0) continue;
            SCOPED_TRACE(x);
            const Rational binary = testing::ExactOf(x);
            EXPECT_EQ(Theirs(ExactNumber::OfBinary(x)), binary);
            EXPECT_EQ(Hex(ExactNumber::OfBinary(x).ToDouble()), Hex(x));
            const Rational decimal = FewestDigits(x);
            EXPECT_EQ(Theirs(ExactNumber::OfDecimal(x)), decimal);
            EXPECT_EQ(Hex(ExactNumber::OfDecimal(x).ToDouble()), Hex(x));
            EXPECT_EQ(Hex(NearestDouble(decimal)), Hex(x));
            EXPECT_EQ(ExactNumber::OfDecimal(x).LeadingExponent(), LeadingExponent(decimal));
        }
    for (const double x : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        EXPECT_TRUE(ExactNumber::OfDecimal(x).IsZero());
        EXPECT_TRUE(ExactNumber::OfBinary(x).IsZero());
    }
}

// A decimal text read whole (WholeDecimal) against Boost's value of its digits: up to sixty significant
// digits (runs of nines and zeros, and the digits of 2^32k - 1, 2^32k and 2^32k + 1, at the limb
// boundaries), leading and trailing zeros, a point anywhere or none, an exponent after E or D; texts that
// are no number whole, sixty-one significant digits and exponents beyond the doubles give nothing.
TEST(DecimalTextsAgainstBoost, ReadWholeToTheirLastDigit) {
    Rng rng(1655);
    for (int k = 0; k < 3000; ++k) {
        std::string digits;
        switch (rng() % 4) {
            case 0: {
                const Big b = (Big(1) << (32 * (1 + static_cast<int>(rng() % 6)))) +
                              Big(static_cast<int>(rng() % 3)) - 1;
                digits = b.str();
                break;
            }
            case 1:
                digits = std::string(1 + rng() % 60, rng() % 2 == 0 ? '9' : '0');
                digits.front() = '9';
                break;
            default:
                for (size_t n = 1 + rng() % 60; n > 0; --n) digits += static_cast<char>('0' + rng() % 10);
        }
        if (digits.size() > 58) digits.resize(58);
        // Up to two zeros either side, which are no significant digits before the first and are after it.
        const std::string body = std::string(rng() % 3, '0') + digits + std::string(rng() % 3, '0');
        const size_t point = rng() % (body.size() + 1);
        const int exponent = rng() % 3 == 0 ? static_cast<int>(rng() % 120) - 60 : 0;
        std::string text = body.substr(0, point) + "." + body.substr(point);
        if (exponent != 0) text += (rng() % 2 == 0 ? "E" : "d") + std::to_string(exponent);
        const bool negative = rng() % 2 == 0;
        if (negative) text.insert(0, "-");
        text = std::string(rng() % 2, ' ') + text + std::string(rng() % 2, ' ');
        // Boost reads a leading 0 as octal: the digits from the first that is not 0.
        const size_t first = body.find_first_not_of('0');
        const Big units(first == std::string::npos ? std::string("0") : body.substr(first));
        const int scale = exponent - static_cast<int>(body.size() - point);
        Rational want =
            scale >= 0 ? Rational(units * boost::multiprecision::pow(Big(10), static_cast<unsigned>(scale)))
                       : Rational(units, boost::multiprecision::pow(Big(10), static_cast<unsigned>(-scale)));
        if (negative) want = -want;
        const std::optional<ExactNumber> read = WholeDecimal(text);
        ASSERT_TRUE(read.has_value()) << '"' << text << '"';
        EXPECT_EQ(Theirs(*read), want) << '"' << text << '"';
    }
    const struct {
        const char* text;
        const char* value;  // "" for nothing
    } edges[] = {
        {"&H1F", "31"},
        {"+.5", "1/2"},
        {"5.", "5"},
        {"-0", "0"},
        {"0.000", "0"},
        {"1D-3", "1/1000"},
        {"1-37", ""},
        {"", ""},
        {".", ""},
        {"1e", ""},
        {"1e400", ""},
        {"12.091 dB", ""},
        {"--1", ""},
        {"123456789012345678901234567890123456789012345678901234567890",
         "123456789012345678901234567890123456789012345678901234567890"},
        {"1234567890123456789012345678901234567890123456789012345678901", ""},
        {"0.0000000000000000000000000000000000000000001", "1/10000000000000000000000000000000000000000000"}};
    for (const auto& e : edges) {
        const std::optional<ExactNumber> read = WholeDecimal(e.text);
        if (*e.value == 0) {
            EXPECT_FALSE(read.has_value()) << e.text;
        } else {
            ASSERT_TRUE(read.has_value()) << e.text;
            EXPECT_EQ(Theirs(*read), Rational(e.value)) << e.text;
        }
    }
}

// Decimals less one decimal (results less a target), in units: each unit the exact difference at the finest
// place of all of them, against Boost's rationals, on the 64-bit road exactly where every difference lies
// below 2^53 and in 128 bits where it lies within 2^100. Mantissas at the boundaries of those roads (2^53 - 1
// at any power of ten, a difference that crosses 2^53 or 2^100 by one unit), exponents of one size and of
// sizes far apart (10^-45 less 3E+38), values equal to the one taken off.
TEST(DecimalsLessADecimal, UnitsAreTheExactDifferences) {
    Rng rng(85);
    constexpr int64_t kNarrow = int64_t{1} << 53;
    const auto value = [](const ScaledWhole& x) { return Rational(x.mantissa) * testing::Pow10(x.exponent); };
    const auto hostile = [&](int exponent) -> ScaledWhole {
        switch (rng() % 6) {
            case 0:
                return {static_cast<int64_t>(rng() % 10000000) * (rng() % 2 ? 1 : -1), exponent};
            case 1:
                return {(kNarrow - 1 - static_cast<int64_t>(rng() % 3)) * (rng() % 2 ? 1 : -1), exponent};
            case 2:
                return {1000000 * (rng() % 2 ? 1 : -1), exponent};  // trailing zeros kept, as a single's
            case 3:
                return {0, 0};
            default:
                return {static_cast<int64_t>(rng() % kNarrow) * (rng() % 2 ? 1 : -1), exponent};
        }
    };
    for (int run = 0; run < 3000; ++run) {
        // Exponents of one size, near each other, or anywhere a single's decimal lies.
        const int kind = static_cast<int>(rng() % 3);
        const int base = -45 + static_cast<int>(rng() % 84);
        const auto exponent = [&] {
            return kind == 0   ? base
                   : kind == 1 ? base + static_cast<int>(rng() % 5)
                               : -51 + static_cast<int>(rng() % 90);
        };
        std::vector<ScaledWhole> values(1 + rng() % 6);
        for (ScaledWhole& v : values) v = hostile(exponent());
        ScaledWhole less = hostile(exponent());
        if (rng() % 5 == 0) less = values[rng() % values.size()];  // a difference of exactly 0
        // A difference across a road's end by one unit: the value one unit beyond the other's mantissa.
        if (rng() % 5 == 0 && less.mantissa != 0)
            values[0] = {less.mantissa > 0 ? less.mantissa - kNarrow : less.mantissa + kNarrow,
                         less.exponent};
        const ExactUnits units(values, less);
        ASSERT_EQ(units.Size(), values.size());
        // The quick road is taken where every difference and every decimal it is taken of lie below 2^53 in
        // units, and never where a difference does not.
        const Big den = Theirs(units.Denominator());
        const auto below = [&](const Rational& v) {
            const Rational u = v * Rational(den);
            return (u < 0 ? Rational(-u) : u) < Rational(Big(kNarrow));
        };
        bool narrow = true, medium = true, operandsNarrow = below(value(less));
        for (size_t i = 0; i < values.size(); ++i) {
            operandsNarrow = operandsNarrow && below(value(values[i]));
            const Rational exact = value(values[i]) - value(less);
            ASSERT_EQ(Theirs(units.Value(i)), exact)
                << run << ": " << values[i].mantissa << "E" << values[i].exponent << " less " << less.mantissa
                << "E" << less.exponent;
            const Big u = Theirs(units.Unit(i));
            narrow = narrow && Magnitude(u) < Big(kNarrow);
            medium = medium && (u == 0 || Msb(u) < ExactUnits::kMediumBits);
        }
        // Units at the finest place of the decimals: the denominator a power of ten, no finer than the
        // finest digit asks.
        int places = 0;
        for (const ScaledWhole& x : values)
            if (x.mantissa != 0) places = std::max(places, -x.exponent);
        if (less.mantissa != 0) places = std::max(places, -less.exponent);
        ASSERT_EQ(Rational(den) * testing::Pow10(-places) <= 1, true) << run;
        if (units.Narrow()) {
            EXPECT_TRUE(narrow) << run;
        }
        if (narrow && operandsNarrow) {
            EXPECT_TRUE(units.Narrow()) << run;
        }
        if (!units.Narrow()) {
            EXPECT_EQ(units.Medium(), medium) << run;
        }
        for (size_t i = 0; i < values.size(); ++i) {
            if (units.Narrow()) {
                EXPECT_EQ(Big(units.NarrowUnit(i)), Theirs(units.Unit(i)));
            } else if (units.Medium()) {
                EXPECT_EQ(Big(units.MediumUnit(i)), Theirs(units.Unit(i)));
            }
        }
    }
}

// Singles less a single, read as the decimals they show: the units exact, each double the nearest to the
// exact difference (one rounding), on random singles of every size and on results near 1 less far targets.
TEST(DecimalsLessADecimal, SinglesLessATargetReadAsTheirExactDifferences) {
    Rng rng(3000);
    const auto single = [&]() -> float {
        for (;;) {
            uint32_t bits = static_cast<uint32_t>(rng());
            float v;
            std::memcpy(&v, &bits, sizeof v);
            if (std::isfinite(v)) return v;
        }
    };
    const auto shown = [](float v) {
        const ScaledWhole d = ReadSingle(v).digits;
        return Rational(d.mantissa) * testing::Pow10(d.exponent);
    };
    SinglesAsDecimals kept;
    for (int run = 0; run < 400; ++run) {
        std::vector<float> results(1 + rng() % 40);
        const bool near = run % 2 == 0;
        for (float& y : results) y = near ? 1.0f + static_cast<float>(rng() % 100000) * 1e-5f : single();
        const float target = run % 7 == 0 ? results[0]
                             : near ? static_cast<float>(std::ldexp(3.0, static_cast<int>(rng() % 120) - 20))
                                    : single();
        const std::vector<double>& decimals = kept.Of(results, target);
        const ExactUnits& units = kept.Units();
        for (size_t i = 0; i < results.size(); ++i) {
            const Rational exact = shown(results[i]) - shown(target);
            ASSERT_EQ(Theirs(units.Value(i)), exact) << run << " " << i;
            ASSERT_EQ(Hex(decimals[i]), Hex(NearestDouble(exact))) << run << " " << i;
        }
    }
    // Read again for the same run and target, for another target, and without one.
    std::vector<float> run = {1.0019f, 1.0021f};
    const uint64_t before = kept.Reads();
    EXPECT_EQ(kept.Of(run, 3000.0f), (std::vector<double>{-2998.9981, -2998.9979}));
    EXPECT_EQ(kept.Reads(), before + 1);
    kept.Of(run, 3000.0f);
    EXPECT_EQ(kept.Reads(), before + 1) << "the same run is read once";
    EXPECT_EQ(kept.Of(run, 3e9f), (std::vector<double>{-2999999998.9981, -2999999998.9979}));
    EXPECT_EQ(Theirs(kept.Units().Value(0)), testing::DecimalOf("-2999999998.9981"));
    EXPECT_EQ(kept.Of(run), (std::vector<double>{1.0019, 1.0021}));
    EXPECT_EQ(Theirs(kept.Units().Value(1)), testing::DecimalOf("1.0021"));
    EXPECT_EQ(kept.Reads(), before + 3);
}

}  // namespace
}  // namespace kv
