// The precise root and logarithm against Boost.Multiprecision on the exact fractions themselves: a reference
// of 320 bits (96 digits) that takes nothing from the code, over operands chosen to break them (next to 1,
// at and between the logarithm's table points, powers of two and ten and their neighbours, magnitudes far
// beyond the doubles, fractions of many limbs, squares of fractions, the figures an analysis makes).
#include "platform/basic/precise_functions.h"

#include <gtest/gtest.h>

#include <boost/math/special_functions/log1p.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace kv {
namespace {

using Int = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;
using Float = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<
    320, boost::multiprecision::digit_base_2, void, int32_t, -1000000, 1000000>>;

// The reference's own error, a share of its value well below the bounds checked (2^-128 and more).
const Float kReferenceShare = ldexp(Float(1), -300);

Int Power(int base, int k) { return boost::multiprecision::pow(Int(base), static_cast<unsigned>(k)); }
Rational TwoTo(int k) { return k >= 0 ? Rational(Power(2, k)) : Rational(Int(1), Power(2, -k)); }
Rational TenTo(int k) { return k >= 0 ? Rational(Power(10, k)) : Rational(Int(1), Power(10, -k)); }

// The whole numbers cross over by their 32-bit limbs, the values back by their decimal digits.
BigInt WholeOf(const Int& v) {
    BigInt out;
    Int m = abs(v);
    std::vector<uint32_t> limbs;
    for (; m != 0; m >>= 32) limbs.push_back(static_cast<uint32_t>(m & 0xffffffffu));
    for (auto it = limbs.rbegin(); it != limbs.rend(); ++it) out = out.Shifted(32) + BigInt(int64_t{*it});
    return v < 0 ? -out : out;
}
ExactNumber ExactOf(const Rational& x) { return {WholeOf(numerator(x)), WholeOf(denominator(x))}; }
Int IntOf(const BigInt& v) {
    const Int m(v.DigitsOfMagnitude());
    return v.Negative() ? Int(-m) : m;
}
Rational RationalOf(const ExactNumber& x) { return Rational(IntOf(x.Numerator()), IntOf(x.Denominator())); }
Float FloatOf(const Rational& x) { return Float(numerator(x)) / Float(denominator(x)); }

// A random whole number of exactly `bits` bits.
Int RandomWhole(std::mt19937_64& random, int bits) {
    Int v = 0;
    for (int b = 0; b < bits; b += 64) v = (v << 64) | Int(random());
    v >>= (bits + 63) / 64 * 64 - bits;
    return v | (Int(1) << (bits - 1));
}

bool IsPowerOfTwo(const Int& v) { return v > 0 && (v & (v - 1)) == 0; }
bool NormalDouble(double v) { return std::isfinite(v) && v >= std::numeric_limits<double>::min(); }

// The reference logarithm: from x - 1 exactly where x is so near 1 that x itself, cut to the reference's
// precision, would not keep the logarithm's relative precision to kReferenceShare.
Float ReferenceLog10(const Rational& x) {
    static const Float ln10 = log(Float(10));
    const Int t = numerator(x) - denominator(x);  // x - 1 = t / denominator
    const Float ln = abs(t) << 16 < denominator(x) ? boost::math::log1p(Float(t) / Float(denominator(x)))
                                                   : log(FloatOf(x));
    return ln / ln10;
}

std::string Text(const Rational& x) {
    const std::string s = x.str();
    return s.size() <= 120 ? s : s.substr(0, 60) + "..." + s.substr(s.size() - 40);
}

void ExpectRoot(const Rational& x) {
    const PreciseValue got = PreciseSqrt(ExactOf(x));
    const Rational value = RationalOf(got.value);
    const Float ref = sqrt(FloatOf(x));
    const Float error = abs(FloatOf(value) - ref), allowance = ref * kReferenceShare;
    EXPECT_LE(error, Float(got.bound) + allowance) << "sqrt of " << Text(x);
    // The promised share, even where the double bound cannot hold it.
    EXPECT_LE(error, ldexp(ref, -124) + allowance) << "sqrt of " << Text(x);
    if (NormalDouble(got.bound)) {
        EXPECT_LE(Float(got.bound), ldexp(ref, -124)) << "sqrt of " << Text(x);
    }
    if (got.bound != 0) {
        EXPECT_TRUE(IsPowerOfTwo(denominator(value))) << "sqrt of " << Text(x);
    }
    if (got.bound == 0) {
        EXPECT_EQ(value * value, x) << "sqrt of " << Text(x);
    }
}

void ExpectLog(const Rational& x) {
    const PreciseValue got = PreciseLog10(ExactOf(x));
    const Rational value = RationalOf(got.value);
    const Float ref = ReferenceLog10(x);
    const Float error = abs(FloatOf(value) - ref), allowance = abs(ref) * kReferenceShare;
    EXPECT_LE(error, Float(got.bound) + allowance) << "log10 of " << Text(x);
    const Float limit = ldexp(abs(ref) > 1 ? abs(ref) : Float(1), -122);
    EXPECT_LE(error, limit + allowance) << "log10 of " << Text(x);
    if (NormalDouble(got.bound)) {
        EXPECT_LE(Float(got.bound), limit) << "log10 of " << Text(x);
    }
    // Within 1/512 of 1 the value keeps its relative precision, and the bound is a share of the logarithm.
    if (abs(numerator(x) - denominator(x)) * 512 <= denominator(x)) {
        EXPECT_LE(error, ldexp(abs(ref), -122) + allowance) << "log10 of " << Text(x);
        if (NormalDouble(got.bound)) {
            EXPECT_LE(Float(got.bound), ldexp(abs(ref), -122)) << "log10 of " << Text(x);
        }
    }
    if (got.bound != 0) {
        EXPECT_TRUE(IsPowerOfTwo(denominator(value))) << "log10 of " << Text(x);
    }
}

// The operands that break a root or a logarithm, each a positive exact fraction.
std::vector<Rational> HostileOperands() {
    std::vector<Rational> xs;
    std::mt19937_64 random(20240611);
    const auto wholeOfBits = [&](int bits) { return RandomWhole(random, bits); };
    // Next to 1 on both sides, by powers of two and of ten.
    for (int k : {1, 2, 7, 8, 9, 10, 16, 17, 30, 52, 53, 64, 100, 126, 127, 128, 129, 200, 300, 1000})
        for (int sign : {-1, 1}) xs.push_back(1 + sign * TwoTo(-k));
    for (int k : {1, 3, 6, 15, 16, 17, 30, 38, 39, 40, 50, 100, 300})
        for (int sign : {-1, 1}) xs.push_back(1 + sign * TenTo(-k));
    // At each table point of the logarithm, just either side of it, and at the edges between two points
    // (where the nearest point changes and the series' argument is largest), at 1 and at one other power of
    // two.
    for (int j = 0; j <= 64; ++j)
        for (int e : {0, j % 4 * 2 - 3}) {
            const Rational a = Rational(64 + j, 64) * TwoTo(e),
                           edge = Rational(128 + 2 * j + 1, 128) * TwoTo(e);
            for (int k : {60, 127, 130}) {
                xs.push_back(a + TwoTo(e - k));
                xs.push_back(a - TwoTo(e - k));
            }
            if (j < 64) {
                xs.push_back(edge);
                xs.push_back(edge * (1 - TwoTo(-127)));
                xs.push_back(edge * (1 + TwoTo(-127)));
            }
        }
    // m just below 2, and a random point between each two table points.
    for (int k : {8, 9, 20, 126, 127, 128, 129}) xs.push_back(2 - TwoTo(-k));
    for (int j = 0; j < 64; ++j)
        xs.push_back(Rational(64 * 1024 + 1024 * j + static_cast<int>(random() % 1024), 65536));
    // Powers of two and ten, their neighbours by the last place of a fraction, and far magnitudes.
    for (int k : {-5000, -3000, -1074, -1022, -300, -129, -128, -127, -64,  -2,   -1,
                  1,     2,     63,    64,    127,  128,  129,  1023, 1024, 3000, 5000}) {
        xs.push_back(TwoTo(k));
        xs.push_back(TwoTo(k) * (1 + TwoTo(-150)));
        xs.push_back(TwoTo(k) * (1 - TwoTo(-150)));
    }
    for (int k : {-5000, -300, -39, -1, 1, 2, 15, 38, 39, 300, 5000}) {
        const Rational p = TenTo(k);
        xs.push_back(p + Rational(1, denominator(p) * Power(10, 40)));
        xs.push_back(p - Rational(1, denominator(p) * Power(10, 40)));
        xs.push_back(p * Rational(Power(10, 50) + 1, Power(10, 50)));
    }
    for (int k : {-5000, -300, 300, 5000})
        xs.push_back(TenTo(k) * Rational(wholeOfBits(200), wholeOfBits(190)));
    // Fractions of many limbs: runs of ones and zeros, limb boundaries.
    for (int a : {31, 32, 33, 64, 96, 127, 128, 129, 160, 192, 256, 512, 1024})
        for (int b : {1, 32, 64, 128, 257}) {
            const Int ones = Power(2, a) - 1;
            xs.push_back(Rational(ones, Power(2, b) + 1));
            xs.push_back(Rational(Power(2, a) + 1, Power(2, b) - 1));
            xs.push_back(Rational((ones << b) + 1, ones));
            xs.push_back(Rational(Power(2, b), (ones << 7) | 1));
        }
    for (int k = 1; k <= 12; ++k) {
        const Int limbs = Power(2, 32 * k);
        xs.push_back(Rational(limbs - 1, limbs + 1));
        xs.push_back(Rational(limbs + 1, limbs - 1));
        xs.push_back(Rational(limbs - 1, 3));
    }
    // Random fractions of every size up to thousands of bits.
    for (int i = 0; i < 300; ++i) {
        const int nb = 1 + static_cast<int>(random() % (i < 200 ? 300 : 3000));
        const int db = 1 + static_cast<int>(random() % (i < 200 ? 300 : 3000));
        xs.push_back(Rational(wholeOfBits(nb), wholeOfBits(db)));
    }
    return xs;
}

// Mean squares and variances of 7-digit decimals (three places) as an analysis takes them: the exact sums
// over n, for n = 2..120.
std::vector<Rational> FiguresOfAnAnalysis() {
    std::vector<Rational> xs;
    std::mt19937_64 random(7);
    for (int n = 2; n <= 120; ++n) {
        Int sum = 0, squares = 0;
        const int64_t centre = static_cast<int64_t>(random() % 9000000) + 1000000;
        for (int i = 0; i < n; ++i) {
            const Int units =
                centre + static_cast<int64_t>(random() % 2001) - 1000 - (i % 3 == 0 ? 5000000 : 0);
            sum += units;
            squares += units * units;
        }
        const Rational scale(1, 1000000);
        xs.push_back(Rational(squares, n) * scale);                                       // the mean square
        xs.push_back(Rational(n * squares - sum * sum, Int(n) * (n - 1)) * scale);        // the variance
        xs.push_back(Rational(Int(n) * (n - 1), n * squares - sum * sum) / scale);        // its reciprocal
        xs.push_back(Rational(sum * sum, Int(n) * (n * squares - sum * sum)) * (n - 1));  // a nominal ratio
    }
    return xs;
}

TEST(PreciseFunctions, WithinTheirBounds) {
    for (const auto& operands : {HostileOperands(), FiguresOfAnAnalysis()})
        for (const Rational& x : operands) {
            ExpectRoot(x);
            ExpectLog(x);
        }
}

// The root of a negative number is taken as 0's, exactly; the logarithm of one is not decided.
TEST(PreciseFunctions, NumbersNotAbove0) {
    for (const Rational& x : {Rational(0), Rational(-4), Rational(-1, 3)}) {
        const PreciseValue root = PreciseSqrt(ExactOf(x)), log = PreciseLog10(ExactOf(x));
        EXPECT_TRUE(root.value.IsZero());
        EXPECT_EQ(root.bound, 0);
        EXPECT_TRUE(log.value.IsZero());
        EXPECT_EQ(log.bound, std::numeric_limits<double>::infinity());
    }
}

TEST(PreciseFunctions, RationalRootsAreExact) {
    std::mt19937_64 random(99);
    std::vector<Rational> roots = {Rational(1),
                                   Rational(3),
                                   Rational(1, 2),
                                   Rational(3, 1024),
                                   Rational(7, 3),
                                   Rational(Power(2, 64) - 1, Power(2, 32) + 1),
                                   Rational(Power(10, 40) + 7, 9)};
    for (int bits : {10, 40, 64, 65, 100, 128, 129, 200, 600}) {
        const Int p = RandomWhole(random, bits), q = RandomWhole(random, bits / 2 + 1);
        roots.push_back(Rational(p, q));
        roots.push_back(Rational(p, Power(2, bits)));  // a dyadic root
    }
    for (const Rational& r : roots) {
        const Rational x = r * r;
        // Neither the fraction nor its terms need be in lowest terms: 12/3 is 4.
        for (const Int& common : {Int(1), Int(3), Power(2, 40), Power(10, 30) + 1}) {
            const ExactNumber operand(WholeOf(numerator(x) * common), WholeOf(denominator(x) * common));
            const PreciseValue got = PreciseSqrt(operand);
            EXPECT_EQ(got.bound, 0) << "sqrt of " << Text(x);
            EXPECT_EQ(RationalOf(got.value), r) << "sqrt of " << Text(x);
        }
        // Its neighbours are no squares: taken within their bounds.
        for (const Rational& near :
             {x + Rational(1, denominator(x) * 4 + 1), x * Rational(Power(2, 200) - 1, Power(2, 200))})
            ExpectRoot(near);
    }
}

TEST(PreciseFunctions, PowersOfTenAreExact) {
    for (int k : {-5000, -700, -300, -39, -20, -2, -1, 0, 1, 2, 3, 19, 20, 38, 39, 300, 701, 5000}) {
        const Rational p = TenTo(k);
        // In lowest terms and not: 2000/2 is 10^3.
        for (const Int& common : {Int(1), Int(2), Power(7, 30)}) {
            const PreciseValue got =
                PreciseLog10(ExactNumber(WholeOf(numerator(p) * common), WholeOf(denominator(p) * common)));
            EXPECT_EQ(got.bound, 0) << "log10 of 10^" << k;
            EXPECT_EQ(RationalOf(got.value), Rational(k)) << "log10 of 10^" << k;
        }
        // The neighbours are not exact, however close.
        ExpectLog(p * Rational(Power(10, 60) + 1, Power(10, 60)));
        EXPECT_GT(PreciseLog10(ExactOf(p * Rational(Power(10, 60) - 1, Power(10, 60)))).bound, 0);
    }
}

TEST(PreciseFunctions, LogConstantsToTheirLastBit) {
    const Float ln10 = log(Float(10));
    for (int j = 0; j <= 65; ++j) {
        const Float exact = j == 65 ? 1 / ln10 : log(Float(64 + j) / 64) / ln10;
        const Float scaled = ldexp(exact, 128);
        const Float nearest = floor(scaled + Float(0.5));
        // Far enough from a tie for the reference to decide the rounding.
        ASSERT_GT(Float(0.5) - abs(scaled - nearest), Float(1e-20)) << j;
        EXPECT_EQ(RationalOf(PreciseLog10Constant(j)), Rational(nearest.convert_to<Int>(), Power(2, 128)))
            << j;
    }
}

// The two inner steps at their own layer, against Boost on the whole numbers themselves.
using U128 = BigInt::UInt128;
Int IntOf(U128 v) { return (Int(static_cast<uint64_t>(v >> 64)) << 64) | Int(static_cast<uint64_t>(v)); }
U128 U128Of(const Int& v) {
    return (U128{static_cast<uint64_t>(v >> 64)} << 64) | static_cast<uint64_t>(v & 0xffffffffffffffffu);
}

// The long division of 256 bits by 128, at the limbs' edges: divisors of one and two 64-bit digits, with and
// without their top bit, high halves from 0 to the largest below the divisor, low halves of every pattern.
TEST(PreciseFunctions, DivisionOf256BitsByBoost) {
    std::mt19937_64 random(31);
    const U128 top = ~U128{0};
    const auto randomBelow = [&](U128 d) { return U128Of((Int(random()) << 64 | Int(random())) % IntOf(d)); };
    std::vector<U128> divisors = {1,
                                  2,
                                  3,
                                  U128{1} << 63,
                                  ~uint64_t{0},
                                  U128{1} << 64,
                                  (U128{1} << 64) + 1,
                                  (U128{1} << 127) - 1,
                                  U128{1} << 127,
                                  (U128{1} << 127) + 1,
                                  top - 1,
                                  top};
    for (int bits : {33, 65, 100, 127, 128}) divisors.push_back(U128Of(RandomWhole(random, bits)));
    for (const U128 d : divisors)
        for (const U128 hi : {U128{0}, U128{1}, d / 2, d - 1, randomBelow(d)}) {
            if (hi >= d) continue;
            for (const U128 lo : {U128{0}, U128{1}, U128{~uint64_t{0}}, U128{1} << 64, top,
                                  U128Of(RandomWhole(random, 128))}) {
                U128 rest = 0;
                const U128 q = PreciseDivide256(hi, lo, d, rest);
                const Int n = (IntOf(hi) << 128) | IntOf(lo);
                EXPECT_EQ(IntOf(q), n / IntOf(d)) << n << " / " << IntOf(d);
                EXPECT_EQ(IntOf(rest), n % IntOf(d)) << n << " / " << IntOf(d);
            }
        }
}

// 2 atanh(z) log10 e within its stated error, from z at its largest (2^-8) to far below a double's reach.
TEST(PreciseFunctions, SeriesStepByBoost) {
    std::mt19937_64 random(57);
    static const Float ln10 = log(Float(10));
    const U128 least = U128{1} << 126, most = (U128{1} << 127) - 1;
    std::vector<std::pair<U128, int>> cases = {{least, 134}};
    for (int shift : {135, 136, 140, 150, 191, 192, 193, 255, 256, 257, 300, 1000, 5000})
        for (const U128 z : {least, least + 1, most, U128Of(RandomWhole(random, 127))})
            cases.push_back({z, shift});
    for (const auto& [z, shift] : cases) {
        const U128 t = PreciseTwiceAtanhLog10e(z, shift);
        const Float x = ldexp(Float(IntOf(z)), -shift);
        const Float reference =
            boost::math::log1p(2 * x / (1 - x)) / ln10;  // 2 atanh x = log((1 + x) / (1 - x))
        // In units of 2^(1 - shift).
        const Float units = ldexp(reference, shift - 1), got = Float(IntOf(t));
        const Float allowed = 1 + got * ldexp(Float(11), -128) + units * kReferenceShare;
        EXPECT_LE(abs(got - units), allowed) << "z = " << IntOf(z) << " x 2^-" << shift;
    }
}

// Each step refuses, by its name, what its proof does not cover: a caller's fault fails there rather than as
// a shift or an index beyond its words.
TEST(PreciseFunctions, InnerStepsRefuseByName) {
    const U128 least = U128{1} << 126, top = ~U128{0};
    const auto refused = [](const std::string& step, const std::function<void()>& call,
                            const std::string& what) {
        try {
            call();
            ADD_FAILURE() << step << " took " << what;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(step + ": ", 0), 0u) << e.what();
        }
    };
    const std::vector<std::tuple<U128, U128, U128>> divisions = {
        {0, 5, 0}, {0, 0, 0}, {1, 0, 1}, {7, top, 7}, {U128{1} << 127, 0, 3}, {top, top, top}};
    for (const auto& [hi, lo, d] : divisions) {
        U128 rest = 0;
        refused(
            "Divide256", [&] { PreciseDivide256(hi, lo, d, rest); },
            "hi " + IntOf(hi).str() + ", d " + IntOf(d).str());
    }
    const std::vector<std::pair<U128, int>> series = {
        {least - 1, 140}, {U128{1} << 127, 140}, {0, 140},   {top, 200},
        {least, 133},     {least + 1, 134},      {least, 0}, {least, -7}};
    for (const auto& [z, shift] : series)
        refused(
            "TwiceAtanhLog10e", [&] { PreciseTwiceAtanhLog10e(z, shift); },
            "z " + IntOf(z).str() + " x 2^-" + std::to_string(shift));
}

}  // namespace
}  // namespace kv
