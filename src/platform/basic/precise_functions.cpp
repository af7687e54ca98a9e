#include "platform/basic/precise_functions.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/basic/bound_rule.h"

namespace kv {

namespace {

// The work is done on numbers of 128 bits: the exact number is brought to a fixed-point number of 126 to 128
// significant bits by one division, and everything after it is whole-number arithmetic of 128 and 256 bits
// whose every cut is counted in the bound.
using U128 = BigInt::UInt128;
using Int128 = BigInt::Int128;

// A step given what its proof does not cover is a fault of the code, not of the data: it stops by its name
// (the program's trap reports the text) rather than return a figure beside a bound that no longer holds, or
// shift and index beyond its words, which only a sanitizer would catch, and without saying where.
[[noreturn, gnu::cold, gnu::noinline]] void Unproved(const char* step, const std::string& what) {
    throw std::logic_error(std::string(step) + ": " + what);
}

constexpr U128 Bit(int k) { return U128{1} << k; }
uint64_t High(U128 v) { return static_cast<uint64_t>(v >> 64); }
uint64_t Low(U128 v) { return static_cast<uint64_t>(v); }

int BitLength(U128 v) {
    if (v == 0) return 0;
    return High(v) != 0 ? 128 - __builtin_clzll(High(v)) : 64 - __builtin_clzll(Low(v));
}
int BitLength(const BigInt& v) { return v.BitLength(); }

BigInt WholeOf(U128 v) {
    if (v >> 127 == 0) return BigInt::FromInt128(static_cast<Int128>(v));
    return BigInt::FromInt128(static_cast<Int128>(v >> 1)).Shifted(1) + BigInt(static_cast<int64_t>(v & 1));
}

// hi:lo = a x b
void Multiply(U128 a, U128 b, U128& hi, U128& lo) {
    const U128 p00 = U128{Low(a)} * Low(b), p01 = U128{Low(a)} * High(b);
    const U128 p10 = U128{High(a)} * Low(b), p11 = U128{High(a)} * High(b);
    const U128 middle = (p00 >> 64) + Low(p01) + Low(p10);  // below 3 x 2^64
    lo = (middle << 64) | Low(p00);
    hi = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
}

// floor(a x b / 2^128): of two fractions of 2^128, their product cut to one.
U128 MultiplyHigh(U128 a, U128 b) {
    U128 hi = 0, lo = 0;
    Multiply(a, b, hi, lo);
    return hi;
}

// One digit (of 64 bits) of a long division by d, whose top bit is set: floor((r x 2^64 + u) / d) for r < d;
// r becomes the remainder. The digit is estimated from d's top half and corrected with its lower half, which
// makes it exact (a divisor of two digits has nothing further to correct).
uint64_t DivideStep(U128& r, uint64_t u, U128 d) {
    const uint64_t top = High(d), bottom = Low(d);
    uint64_t digit = High(r) >= top ? ~uint64_t{0} : static_cast<uint64_t>(r / top);
    U128 rest = r - U128{digit} * top;
    while (High(rest) == 0 && U128{digit} * bottom > ((rest << 64) | u)) {
        --digit;
        rest += top;
    }
    // Below d, so that its computation modulo 2^128 is the remainder itself.
    r = ((rest << 64) | u) - U128{digit} * bottom;
    return digit;
}

// The quotient of hi x 2^128 + lo by d, for hi < d (the quotient is then below 2^128), and the remainder.
U128 Divide256(U128 hi, U128 lo, U128 d, U128& rest) {
    if (d == 0) Unproved("Divide256", "a divisor of 0");
    if (hi >= d)
        Unproved("Divide256", "a quotient of 2^128 or more (the high half is not below the divisor)");
    const int shift = 128 - BitLength(d);
    if (shift != 0) {
        d <<= shift;
        hi = (hi << shift) | (lo >> (128 - shift));
        lo <<= shift;
    }
    // Each step's digit is exact only for a divisor whose top bit is set, and a remainder below it.
    if (d >> 127 == 0 || hi >= d) Unproved("Divide256", "the divisor was not normalised");
    const uint64_t upper = DivideStep(hi, High(lo), d);
    const uint64_t lower = DivideStep(hi, Low(lo), d);
    rest = hi >> shift;
    return (U128{upper} << 64) | lower;
}

// floor(sqrt(hi x 2^128 + lo)). Newton's steps from above: a double's root, taken wider than its error, lies
// within a share 2^-47 above the root; a step takes a share d to at most d^2 / 2 (2^-95, then 2^-191: less
// than 1 of a root below 2^128), and the floors of whole numbers never take a step below the floor of the
// root. After two steps the result is that floor or one above it.
U128 SquareRootFloor(U128 hi, U128 lo) {
    if (hi == 0 && lo == 0) return 0;
    const double root = std::sqrt(static_cast<double>(hi) * 0x1p128 + static_cast<double>(lo));
    const double above = root * (1 + 0x1p-47);
    U128 s = above >= 0x1p128 ? ~U128{0} : static_cast<U128>(above) + 1;
    for (int step = 0; step < 2; ++step) {
        // A quotient of 2^128 or more: s is below the root, so that it is its floor already.
        if (hi >= s) break;
        U128 rest = 0;
        const U128 q = Divide256(hi, lo, s, rest);
        s = (s >> 1) + (q >> 1) + (s & q & 1);  // floor((s + q) / 2) without the carry out of 128 bits
    }
    U128 squareHi = 0, squareLo = 0;
    Multiply(s, s, squareHi, squareLo);
    if (squareHi > hi || (squareHi == hi && squareLo > lo)) --s;
    return s;
}

// floor(a x 2^scale / b) of a, b > 0, where the caller's scale keeps it in [2^125, 2^128); `exact` says
// whether it is a x 2^scale / b itself.
U128 FloorScaled(U128 a, U128 b, int scale, bool& exact) {
    U128 hi = 0, lo = a;
    if (scale >= 128) {
        hi = a << (scale - 128);
        lo = 0;
    } else if (scale > 0) {
        hi = a >> (128 - scale);
        lo = a << scale;
    } else if (scale < 0) {
        b <<= -scale;  // below a / 2^125, so below 2^3
    }
    U128 rest = 0;
    const U128 q = Divide256(hi, lo, b, rest);
    exact = rest == 0;
    return q;
}

U128 FloorScaled(const BigInt& a, const BigInt& b, int scale, bool& exact) {
    U128 a128 = 0, b128 = 0;
    if (a.MagnitudeFits128(a128) && b.MagnitudeFits128(b128)) return FloorScaled(a128, b128, scale, exact);
    BigInt rest;
    const BigInt q =
        scale >= 0 ? BigInt::Divide(a.Shifted(scale), b, rest) : BigInt::Divide(a, b.Shifted(-scale), rest);
    exact = rest.IsZero();
    U128 q128 = 0;
    q.MagnitudeFits128(q128);
    return q128;
}

// A quotient a / b of a, b > 0 as (q + f) x 2^-scale, q in [2^126, 2^127), 0 <= f < 1 (f = 0 where exact).
struct Leading {
    U128 q = 0;
    int scale = 0;
    bool exact = false;
};

template <class Whole>
Leading LeadingOf(const Whole& a, const Whole& b) {
    // a / b lies in (2^(d - 1), 2^(d + 1)) for d the difference of their bit lengths.
    Leading l;
    l.scale = 127 - (BitLength(a) - BitLength(b));
    l.q = FloorScaled(a, b, l.scale, l.exact);
    if (l.q >> 127 != 0) {
        l.exact = l.exact && (l.q & 1) == 0;
        l.q >>= 1;
        --l.scale;
    }
    return l;
}

// The value q x 2^-k.
ExactNumber Dyadic(const BigInt& q, int k) {
    if (k >= 0) return {q, BigInt::PowerOfTwo(k)};
    return {q.Shifted(-k), BigInt(1)};
}

// A double not below m x 2^k (m > 0): below the normal doubles the scaling rounds, so that the next double up
// is taken.
double ScaledUp(double m, int k) {
    const double v = std::ldexp(m, k);
    if (v < std::numeric_limits<double>::min()) return BoundUp(v);
    return v;
}

// ---- The square root ----

// Whether a whole number may be a square, from its residue modulo 64 x 63 x 65 x 11 (coprime moduli): about
// one number in 120 passes that is not a square.
constexpr uint64_t kSquareModuli = 64 * 63 * 65 * 11;

template <uint64_t M>
constexpr std::array<bool, M> SquaresModulo() {
    std::array<bool, M> squares{};
    for (uint64_t i = 0; i < M; ++i) squares[i * i % M] = true;
    return squares;
}

constexpr auto kSquares64 = SquaresModulo<64>();
constexpr auto kSquares63 = SquaresModulo<63>();
constexpr auto kSquares65 = SquaresModulo<65>();
constexpr auto kSquares11 = SquaresModulo<11>();

bool MaybeSquare(uint64_t residue) {
    return kSquares64[residue % 64] && kSquares63[residue % 63] && kSquares65[residue % 65] &&
           kSquares11[residue % 11];
}

// num / den is the square of a fraction exactly where num x den is a whole square t^2: the root is t / den.
std::optional<ExactNumber> RationalRoot(const BigInt& num, const BigInt& den) {
    U128 n = 0, d = 0;
    if (num.MagnitudeFits128(n) && den.MagnitudeFits128(d)) {
        U128 hi = 0, lo = 0;
        Multiply(n, d, hi, lo);
        if (!kSquares64[Low(lo) % 64]) return std::nullopt;                          // the quick sieve first
        constexpr U128 kTopModulo = (~U128{0} % kSquareModuli + 1) % kSquareModuli;  // 2^128 mod the moduli
        const U128 residue = (hi % kSquareModuli * kTopModulo + lo % kSquareModuli) % kSquareModuli;
        if (!MaybeSquare(static_cast<uint64_t>(residue))) return std::nullopt;
        const U128 t = SquareRootFloor(hi, lo);
        U128 squareHi = 0, squareLo = 0;
        Multiply(t, t, squareHi, squareLo);
        if (squareHi != hi || squareLo != lo) return std::nullopt;
        return ExactNumber(WholeOf(t), den).Reduced();
    }
    // The residue of the product from those of its factors: the product is made only where it may be a
    // square.
    const BigInt moduli(static_cast<int64_t>(kSquareModuli));
    BigInt numRest, denRest;
    BigInt::Divide(num, moduli, numRest);
    BigInt::Divide(den, moduli, denRest);
    if (!MaybeSquare(static_cast<uint64_t>(numRest.ToInt64()) * static_cast<uint64_t>(denRest.ToInt64()) %
                     kSquareModuli))
        return std::nullopt;
    const BigInt p = num * den;
    const BigInt t = BigInt::FloorSquareRoot(p);
    if (t * t != p) return std::nullopt;
    return ExactNumber(t, den).Reduced();
}

// ---- The logarithm ----

// The constants, each the nearest multiple of 2^-128 (an error of at most 2^-129): log10(1 + j/64) for
// j = 0..64 and log10 e. Made once with Boost.Multiprecision: log((64 + j) / 64) / log(10) and 1 / log(10) in
// cpp_bin_float of 320 bits, times 2^128, rounded to the nearest whole number and written in hexadecimal
// (none lies within 0.01 of a tie; the nearest, j = 7, 0.014 from one). The tests check each to its last bit.
constexpr uint64_t kTable[65][2] = {
    {0x0000000000000000, 0x0000000000000000}, {0x01b9476a4fcd10ed, 0x89b5a41710b153c9},
    {0x036bd211d626f201, 0xf2e9fe367a510e87}, {0x0517d3d6b2e2f81d, 0xda7897a55eb4e54e},
    {0x06bd7e4ac03983e9, 0xb7829b69e7cca329}, {0x085d00d40b800015, 0xf1d45244f4368a32},
    {0x09f688ccd2f21281, 0xba93eba3e387ee72}, {0x0b8a41a13e954c67, 0x0f0880300e27510f},
    {0x0d1854eb04f7f4e1, 0x40cc16befbd73493}, {0x0ea0ea8b27d659d0, 0x0c475908080947b4},
    {0x102428c1f08015ea, 0x6bc2bc8c2bb5dafb}, {0x11a23445501815c0, 0xcde7a7f05896c183},
    {0x131b3055c4711801, 0xb420b9b202edd200}, {0x148f3ed1df48fb5e, 0x08483b67f4076141},
    {0x15fe80488af4fca9, 0x254c0c63a2b6eca5}, {0x1769140a2526fc94, 0xecf23d470f8c20f8},
    {0x18cf183886480c9b, 0x28b1f97deec525cc}, {0x1a30a9d609efe9c2, 0x81982d7df7ae6926},
    {0x1b8de4d3ab3d97f5, 0xdc97fa3eb295d879}, {0x1ce6e41e463da4f4, 0x87cfe37b2f3fa1a6},
    {0x1e3bc1ab0e19fe3d, 0x562a53f0758d874d}, {0x1f8c968346819084, 0xe03494e7d691c8f5},
    {0x20d97acf4d876ca8, 0xb18a1fb003081af4}, {0x222285e10226adc8, 0xe761c9eed6c9e9e0},
    {0x2367ce3d929ef577, 0x76664941ff44989c}, {0x24a969a6bcfa783a, 0xf2b1ffdce557dc16},
    {0x25e76d238b40017c, 0x697e103cea9c5a5f}, {0x2721ed0894170605, 0x3aaa49951c6d3f5f},
    {0x2858fcffc7f8038b, 0x75509d50792a1447}, {0x298cb00fd2667043, 0x2c57a72ed49039cb},
    {0x2abd18a31621f0b3, 0x7e06ea08d2270c3c}, {0x2bea488e4ab9249c, 0xdcd2b32ff1b2f7cc},
    {0x2d145116c16ff856, 0xc44861ca80cabea7}, {0x2e3b42f856fcffd4, 0x9c0f3fcff5c08ac2},
    {0x2f5f2e6b173c0799, 0x6b889121ef43da08}, {0x308023289796ea58, 0xb7326000fb1bcd2e},
    {0x319e30710c901936, 0x5163f2fbdd8a4b98}, {0x32b965101e8b74dd, 0x5b66a90a073767a7},
    {0x33d1cf6181a97c40, 0x7bcafd34689761d0}, {0x34e77d555445e71c, 0x0946f44396fed007},
    {0x35fa7c74476d001e, 0xa8c8576f27aa76ba}, {0x370ad9e394620ad8, 0x7edc4d6e6452ad19},
    {0x3818a268c21c4cf7, 0xf5011f08e40d3986}, {0x3923e26d3d6f935b, 0x15efb6747454edab},
    {0x3a2ca601c667ed38, 0x051478897ca1f33a}, {0x3b32f8e1b5368d0a, 0xf8c1a11c7ebe94b9},
    {0x3c36e67618e70212, 0x9f1842bfee09be67}, {0x3d3879d8b1f00e41, 0x300b1e56ac8099a2},
    {0x3e37bdd6ca9201b2, 0xd9a69efbfa811162}, {0x3f34bcf3eed58922, 0xe9176c8028df810a},
    {0x402f816c85e11058, 0x78691b7c83b890a8}, {0x412815384e401026, 0x9e0296ce67ef3a13},
    {0x421e820cbe9eb13e, 0x6ade14fa5bbd73f4}, {0x4312d15f4c64f4ff, 0xe9946e2e2381ab4c},
    {0x44050c679986f21f, 0xdba31ff780598e7d}, {0x44f53c218acb859c, 0x91293a65e24db48b},
    {0x45e3694f47b804f1, 0xecfa5b486f8fe473}, {0x46cf9c7b253deaee, 0xeccc9283fe893137},
    {0x47b9ddf97c370d49, 0xa38f00e0d53809e2}, {0x48a235ea6cad904c, 0xa0e05c0933609720},
    {0x4988ac3b8ede73b8, 0xafd3f23a5983c3e0}, {0x4a6d48a992d825d1, 0x7a15ec79cc4f7163},
    {0x4b5012c1cf89f694, 0x1a72b5baf65845f5}, {0x4c3111e3c20d7db3, 0xdc5efd9cb5ddea0c},
    {0x4d104d427de7fbcc, 0x47c4acd605be48bc},
};
constexpr uint64_t kLog10E[2] = {0x6f2dec549b9438ca, 0x9aadd557d699ee19};

constexpr U128 Constant(const uint64_t (&c)[2]) { return (U128{c[0]} << 64) | c[1]; }

// 1 / (2n + 1) cut to a multiple of 2^-128 (an error below 2^-128), for the series' terms.
constexpr int kMostTerms = 12;
constexpr auto kOddReciprocals = [] {
    std::array<U128, kMostTerms + 1> r{};
    for (int n = 1; n <= kMostTerms; ++n) r[n] = ~U128{0} / (2 * n + 1);
    return r;
}();

// 2 atanh(z) log10 e for z = Z x 2^-shift, Z in [2^126, 2^127), z below 2^-8 (shift at least 134): returned
// as T with the value T x 2^(1 - shift), within 1 + kSeriesShare x T of it (in the same units).
//   atanh z = z (1 + w/3 + w^2/5 + ...), w = z^2 <= 2^-16, taken to the first power of w whose remainder is
// below 2^-128 / 3.
// The shares of the error, in units of 2^-128: Z's own cut, 4; the series' sum, 1.7 (w cut to 2^-128, 0.34;
// the reciprocals and the products cut in Horner's rule, 1; the remainder, 0.34); z times it cut, 4; log10
// e's own error, 1.16. 10.9 in all, taken as 11; and the cut of the product by log10 e, one unit of T.
constexpr double kSeriesShare = 11 * 0x1p-128;

U128 TwiceAtanhLog10e(U128 z, int shift) {
    // The shares below are counted for Z in [2^126, 2^127) (Z's own cut; p kept within 128 bits) and for z at
    // most 2^-8 (w at most 2^-16: no more terms than the reciprocals hold, and w's cut a shift of 12 or
    // more).
    if (z >> 126 != 1 || shift < 134 || (shift == 134 && z != Bit(126)))
        Unproved("TwiceAtanhLog10e", "z = Z x 2^-" + std::to_string(shift) + " with Z of " +
                                         std::to_string(BitLength(z)) +
                                         " bits, where Z must lie in [2^126, 2^127) and z at most 2^-8");
    U128 hi = 0, lo = 0;
    Multiply(z, z, hi, lo);
    // w = z^2 in units of 2^-128: z^2 x 2^(128 - 2 shift), a cut of the product's top half.
    const int drop = 2 * shift - 256;
    const U128 w = drop >= 128 ? 0 : hi >> drop;
    // w < 2^-b, so that w^(n + 1) < 2^-128 from n + 1 >= 128 / b on.
    const int b = 128 - BitLength(w);
    const int terms = (128 + b - 1) / b - 1;
    U128 sum = 0;  // w/3 + w^2/5 + ... in units of 2^-128
    if (terms > 0) {
        U128 h = kOddReciprocals[terms];
        for (int n = terms - 1; n >= 1; --n) h = kOddReciprocals[n] + MultiplyHigh(w, h);
        sum = MultiplyHigh(w, h);
    }
    const U128 p = z + MultiplyHigh(z, sum);  // z (1 + sum), below 2^127 (1 + 2^-16)
    return MultiplyHigh(p, Constant(kLog10E));
}

// Where 10^k lies within a millionth of the value: whether x is 10^k exactly.
bool IsPowerOfTen(const BigInt& num, const BigInt& den, double value, int64_t& k) {
    const double nearest = std::nearbyint(value);
    if (!(std::fabs(value - nearest) <= 1e-6)) return false;
    k = static_cast<int64_t>(nearest);
    // 10^|k| has more than 3|k| + 1 bits: the bit lengths rule out the far powers before they are made.
    const int64_t bits = num.BitLength() - den.BitLength();
    if ((k >= 0 ? bits : -bits) + 1 < 3 * (k >= 0 ? k : -k)) return false;
    const BigInt power = BigInt::PowerOfTen(static_cast<int>(k >= 0 ? k : -k));
    return k >= 0 ? den * power == num : num * power == den;
}

// log10 x of x in [1 - 1/256, 1 + 1/128): 2 atanh(z) log10 e for z = (x - 1) / (x + 1) = (num - den) / (num +
// den), taken from the exact difference so that every bit of z is its own.
PreciseValue LogNearOne(const BigInt& num, const BigInt& den) {
    const BigInt difference = num - den;
    if (difference.IsZero()) return {};  // x = 1 = 10^0
    const Leading z = LeadingOf(difference.Abs(), num + den);
    const U128 t = TwiceAtanhLog10e(z.q, z.scale);
    const BigInt whole = WholeOf(t);
    const int places = z.scale - 1;
    return {Dyadic(difference.Negative() ? -whole : whole, places),
            ScaledUp(BoundSum(BoundProduct(BoundUp(static_cast<double>(t)), kSeriesShare), 1), -places)};
}

}  // namespace

PreciseValue PreciseSqrt(const ExactNumber& x) {
    if (x.Sign() <= 0) return {};
    const BigInt& num = x.Numerator();
    const BigInt& den = x.Denominator();
    if (auto root = RationalRoot(num, den)) return {std::move(*root), 0};
    // x 2^scale in [2^125, 2^128) for an even scale: its floor m, and s the floor of the root of m x 2^128,
    // in [2^126, 2^128). The root of x is then s x 2^-places, places = 64 + scale / 2.
    const int difference = num.BitLength() - den.BitLength();
    int scale = 127 - difference;
    if (scale % 2 != 0) --scale;
    bool exact = false;
    const U128 m = FloorScaled(num, den, scale, exact);
    const U128 s = SquareRootFloor(m, 0);
    const int places = 64 + scale / 2;
    // In units of 2^-places the root lies in [sqrt(m 2^128), sqrt((m + 1) 2^128)): from s, below 1 for the
    // floor of the root and at most 2^128 / (2 sqrt(m 2^128)) <= 2^127 / s for the cut of x 2^scale.
    const double units = exact ? 1 : BoundSum(1, BoundQuotient(0x1p127, NextDown(static_cast<double>(s))));
    return {Dyadic(WholeOf(s), places), ScaledUp(units, -places)};
}

PreciseValue PreciseLog10(const ExactNumber& x) {
    if (x.Sign() <= 0) return {ExactNumber(), kUnknownBound};
    const BigInt& num = x.Numerator();
    const BigInt& den = x.Denominator();
    // x = m 2^e, m = q / 2^126 in [1, 2) (cut below 2^-126), and a_j = 1 + j/64 the nearest point of the
    // table (j = 64 is a = 2).
    const Leading m = LeadingOf(num, den);
    const int e = 126 - m.scale;
    const auto j = static_cast<int>((m.q - Bit(126) + Bit(119)) >> 120);
    if ((e == 0 && j == 0) || (e == -1 && j == 64)) return LogNearOne(num, den);
    // log10 x = e log10 2 + log10 a_j + 2 atanh(z) log10 e, z = (m - a_j) / (m + a_j), |z| <= 1/256.
    const U128 a = U128(64 + j) << 120;
    const bool below = m.q < a;
    const U128 difference = below ? a - m.q : m.q - a;
    U128 fraction = 0;  // |2 atanh(z) log10 e| cut to a multiple of 2^-128
    if (difference != 0) {
        const Leading z = LeadingOf(difference, m.q + a);
        fraction = TwiceAtanhLog10e(z.q, z.scale) >> (z.scale - 129);
    }
    static const BigInt kLog10Two = WholeOf(Constant(kTable[64]));
    static const BigInt kUnit = BigInt::PowerOfTwo(128);
    const auto tablePoint = static_cast<Int128>(Constant(kTable[j]));
    const auto term = static_cast<Int128>(fraction);
    const BigInt units =
        BigInt(e) * kLog10Two + BigInt::FromInt128(below ? tablePoint - term : tablePoint + term);
    const double value = units.ToDouble() * 0x1p-128;
    int64_t k = 0;
    if (IsPowerOfTen(num, den, value, k)) return {ExactNumber(k), 0};
    // In units of 2^-128: log10 2 and log10 a_j, half a unit each (log10 2 e times); the cut of m, log10(1 +
    // 2^-126) <= 1.7372 units; the cut of the series' term to units, 1, and its own error, a share
    // kSeriesShare of it and one unit of T (below 2^-5 units).
    const double table = BoundSum(BoundSum(0.5 * std::fabs(e), 0.5), m.exact ? 0 : 1.7372);
    const double series = BoundSum(
        BoundSum(1, BoundProduct(BoundSum(BoundUp(static_cast<double>(fraction)), 1), kSeriesShare)), 0x1p-5);
    return {ExactNumber(units, kUnit), ScaledUp(BoundSum(table, series), -128)};
}

BigInt::UInt128 PreciseDivide256(BigInt::UInt128 hi, BigInt::UInt128 lo, BigInt::UInt128 d,
                                 BigInt::UInt128& rest) {
    return Divide256(hi, lo, d, rest);
}

BigInt::UInt128 PreciseTwiceAtanhLog10e(BigInt::UInt128 z, int shift) { return TwiceAtanhLog10e(z, shift); }

ExactNumber PreciseLog10Constant(int j) {
    if (j < 0 || j > 65) return {};
    return {WholeOf(Constant(j == 65 ? kLog10E : kTable[j])), BigInt::PowerOfTwo(128)};
}

}  // namespace kv
