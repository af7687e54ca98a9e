#include "analysis/f_distribution_exact.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "analysis/f_distribution.h"

namespace kv {

namespace {

BigInt FloorDiv(const BigInt& a, const BigInt& b) { return BigInt::FloorDivide(a, b); }
BigInt CeilDiv(const BigInt& a, const BigInt& b) { return -BigInt::FloorDivide(-a, b); }

BigInt CeilSquareRoot(const BigInt& v) {
    BigInt r = BigInt::FloorSquareRoot(v);
    if (r * r < v) r += BigInt(1);
    return r;
}

// An interval of whole numbers of 2^-bits, [lo, hi], that holds an exact value.
struct Span {
    BigInt lo, hi;
};

// The arithmetic of such intervals at one scale, each result rounded outwards so that it holds the exact
// result of the exact values its operands hold. Every value is 0 or more but a Difference.
class Fixed {
  public:
    explicit Fixed(int bits) : bits_(bits), one_(BigInt::PowerOfTwo(bits)) {}
    int Bits() const { return bits_; }
    Span One() const { return {one_, one_}; }
    // num / den, den > 0.
    Span Ratio(const BigInt& num, const BigInt& den) const {
        const BigInt scaled = num * one_;
        return {FloorDiv(scaled, den), CeilDiv(scaled, den)};
    }
    // The square root of num / den.
    Span RootOfRatio(const BigInt& num, const BigInt& den) const {
        return {kv::RootOfRatio(num, den, bits_, false), kv::RootOfRatio(num, den, bits_, true)};
    }
    Span Root(const Span& a) const {
        return {BigInt::FloorSquareRoot(a.lo * one_), CeilSquareRoot(a.hi * one_)};
    }
    Span Times(const Span& a, const Span& b) const {
        return {FloorDiv(a.lo * b.lo, one_), CeilDiv(a.hi * b.hi, one_)};
    }
    // a / b, b above 0.
    Span Over(const Span& a, const Span& b) const {
        return {FloorDiv(a.lo * one_, b.hi), CeilDiv(a.hi * one_, b.lo)};
    }
    static Span Scaled(const Span& a, int64_t num, int64_t den) {
        return {FloorDiv(a.lo * BigInt(num), BigInt(den)), CeilDiv(a.hi * BigInt(num), BigInt(den))};
    }
    static Span Sum(const Span& a, const Span& b) { return {a.lo + b.lo, a.hi + b.hi}; }
    static Span Difference(const Span& a, const Span& b) { return {a.lo - b.hi, a.hi - b.lo}; }

  private:
    int bits_;
    BigInt one_;
};

// The angle (0 to pi / 2) whose sine and cosine are held: halved three times (cos a/2 = sqrt((1 + cos a) /
// 2), sin a/2 = sin a / (2 cos a/2), both without cancellation), so that Euler's series
// a = sum over k of 2.4...2k / (3.5...(2k + 1)) sin a cos a sin^2k a gains more than four bits a term.
Span Angle(const Fixed& f, Span sine, Span cosine) {
    for (int i = 0; i < 3; ++i) {
        const Span half = f.Root(Fixed::Scaled(Fixed::Sum(f.One(), cosine), 1, 2));
        sine = f.Over(sine, Fixed::Scaled(half, 2, 1));
        cosine = half;
    }
    const Span square = f.Times(sine, sine);
    Span term = f.Times(sine, cosine);
    Span sum = term;
    // Each term is below a twentieth of the one before: once one is within a unit, all that follow are.
    for (int k = 1; term.hi > BigInt(1); ++k) {
        term = f.Times(Fixed::Scaled(term, 2 * k, 2 * k + 1), square);
        sum = Fixed::Sum(sum, term);
    }
    sum.hi += BigInt(1);
    return Fixed::Scaled(sum, 8, 1);
}

// pi / 2 at the scale asked for last, kept: every odd degree of freedom compares with it.
Span HalfPi(const Fixed& f) {
    thread_local int bits = -1;
    thread_local Span kept;
    if (bits != f.Bits()) {
        kept = Angle(f, f.One(), Span{});
        bits = f.Bits();
    }
    return kept;
}

// P(F(1, n) <= c) - p, times pi / 2 for odd n, as an interval at f's scale (c > 0, 0 <= p < 1). With
// cos^2 a = n / (n + c) and sin^2 a = c / (n + c), both exact fractions.
Span Excess(const Fixed& f, int n, const ExactNumber& c, const ExactNumber& p) {
    const BigInt scaledN = BigInt(n) * c.Denominator();
    const BigInt whole = scaledN + c.Numerator();
    const Span sine = f.RootOfRatio(c.Numerator(), whole);
    const Span cosineSquared = f.Ratio(scaledN, whole);
    const Span level = f.Ratio(p.Numerator(), p.Denominator());
    if (n % 2 == 0) {
        Span term = f.One(), sum = term;
        for (int k = 1; k < n / 2; ++k) {
            term = f.Times(Fixed::Scaled(term, 2 * k - 1, 2 * k), cosineSquared);
            sum = Fixed::Sum(sum, term);
        }
        return Fixed::Difference(f.Times(sine, sum), level);
    }
    const Span cosine = f.RootOfRatio(scaledN, whole);
    Span angle = Angle(f, sine, cosine);
    if (n > 1) {
        Span term = f.One(), sum = term;
        for (int k = 1; k < (n - 1) / 2; ++k) {
            term = f.Times(Fixed::Scaled(term, 2 * k, 2 * k + 1), cosineSquared);
            sum = Fixed::Sum(sum, term);
        }
        angle = Fixed::Sum(angle, f.Times(f.Times(sine, cosine), sum));
    }
    return Fixed::Difference(angle, f.Times(level, HalfPi(f)));
}

// For even n the probability sin a S(cos^2 a) is the root of a rational, so its comparison with p is one
// of rationals: sin^2 a S^2 against p^2, in whole numbers. With u = cos^2 a = N / W (N = n x den c,
// W = N + num c) and q = 4 W, S x q^(m - 1) = sum over k < m of C(2k, k) N^k q^(m - 1 - k).
int ExactSignEven(int n, const ExactNumber& c, const ExactNumber& p) {
    const BigInt scaledN = BigInt(n) * c.Denominator();
    const BigInt whole = scaledN + c.Numerator();
    const BigInt q = BigInt(4) * whole;
    BigInt central = 1, power = 1, sum = 1, qPower = 1;
    for (int k = 1; k < n / 2; ++k) {
        BigInt rest;
        central = BigInt::Divide(central * BigInt(2 * (2 * k - 1)), BigInt(k), rest);
        power *= scaledN;
        sum = sum * q + central * power;
        qPower *= q;
    }
    const BigInt left = c.Numerator() * sum * sum * p.Denominator() * p.Denominator();
    const BigInt right = p.Numerator() * p.Numerator() * whole * qPower * qPower;
    return left < right ? -1 : left > right ? 1 : 0;
}

// Past so many terms the exact comparison of even degrees of freedom grows too long; more bits decide.
constexpr int kExactTermsAtMost = 512;
// Bits at which a comparison still undecided is taken as a tie: no quantile other than a rational one comes
// that near a rational.
constexpr int kMostBits = 1 << 14;

int BinaryExponent(double v) { return v > 0 && std::isfinite(v) ? std::ilogb(v) : 0; }

int CompareFrom(int n, const ExactNumber& c, const ExactNumber& p, int bits) {
    if (c.Sign() <= 0) return p.Sign() > 0 ? -1 : 0;  // no probability at or below 0
    if (p.Sign() == 0) return 1;
    // One DOF: 2 / pi atan(sqrt c), which is 1 / 2 at c = 1 exactly.
    if (n == 1 && ExactNumber(2) * p == ExactNumber(1))
        return c < ExactNumber(1) ? -1 : c > ExactNumber(1) ? 1 : 0;
    const int first = bits;
    for (;;) {
        const Span e = Excess(Fixed(bits), n, c, p);
        if (e.lo.Sign() > 0) return 1;
        if (e.hi.Sign() < 0) return -1;
        if (n % 2 == 0 && n / 2 <= kExactTermsAtMost && bits >= 4 * first) return ExactSignEven(n, c, p);
        if (bits >= kMostBits) return 0;
        bits *= 2;
    }
}

// Bits that decide a comparison of a c a relative 2^-64 or more from the quantile: the probability's slope
// there (c x density) is at least about min(p, 1 / sqrt c) / 4, and the sums of many terms lose bits.
int StartingBits(int n, const ExactNumber& c, const ExactNumber& p) {
    const int spread = std::abs(BinaryExponent(c.ToDouble())) / 2;
    return 96 + 2 * std::bit_width(static_cast<unsigned>(n)) + std::max(0, -BinaryExponent(p.ToDouble())) +
           spread;
}

int Compare(int n, const ExactNumber& c, const ExactNumber& p) {
    return CompareFrom(n, c, p, StartingBits(n, c, p));
}

// 2^e exactly.
ExactNumber PowerOfTwo(int e) {
    return e >= 0 ? ExactNumber(BigInt::PowerOfTwo(e), 1) : ExactNumber(1, BigInt::PowerOfTwo(-e));
}

// The quantile by halving a bracket, where Newton's steps from the double's quantile do not find it: the
// powers of two about it first, then whole numbers of a unit 2^-(bits + 1) of the upper one.
FOneQuantile Bisected(int n, const ExactNumber& p, int bits) {
    int e = 0;
    while (Compare(n, PowerOfTwo(e), p) < 0) ++e;
    while (Compare(n, PowerOfTwo(e - 1), p) >= 0) --e;
    const ExactNumber unit = PowerOfTwo(e - bits - 1);
    BigInt low = BigInt::PowerOfTwo(bits), high = BigInt::PowerOfTwo(bits + 1);
    while (high - low > BigInt(1)) {
        const BigInt middle = FloorDiv(low + high, BigInt(2));
        (Compare(n, ExactNumber(middle, 1) * unit, p) <= 0 ? low : high) = middle;
    }
    return {ExactNumber(low, 1) * unit, ExactNumber(high, 1) * unit, ExactNumber(high, 1) * unit};
}

}  // namespace

BigInt RootOfRatio(const BigInt& num, const BigInt& den, int bits, bool up) {
    const BigInt scaled = num.Shifted(2 * bits);
    return up ? CeilSquareRoot(CeilDiv(scaled, den)) : BigInt::FloorSquareRoot(FloorDiv(scaled, den));
}

int CompareFOneProbability(int n, const ExactNumber& c, const ExactNumber& p) { return Compare(n, c, p); }

FOneQuantile QuantileOfFOne(int n, const ExactNumber& p, int bits) {
    if (p.Sign() <= 0) return {};
    bits = std::max(bits, 16);
    const double level = std::min(p.ToDouble(), std::nextafter(1.0, 0.0));
    const double start = FDistributionQuantile(1, n, level);
    const double slope = start * FDistributionDensity(1, n, start);
    if (!(start > 0 && std::isfinite(start) && slope > 0 && std::isfinite(slope)))
        return Bisected(n, p, bits);

    // Newton's steps from the double's quantile, each taking the probability to `bits` and more beyond the
    // quantile's own (the slope's bits, the sums' losses) and the density in double: each gains some forty
    // bits. The quantile is held as a whole number of 2^-scale, a relative 2^-(bits + 8) or finer.
    const int scale = std::max(0, bits + 8 - BinaryExponent(start));
    const BigInt unit = BigInt::PowerOfTwo(scale);
    const auto units = [&](double v) {
        const ExactNumber e = ExactNumber::OfBinary(v) * ExactNumber(unit, 1);
        return BigInt::FloorDivide(e.Numerator(), e.Denominator());
    };
    const Fixed f(bits + 16 + 2 * std::bit_width(static_cast<unsigned>(n)) +
                  std::max(0, -BinaryExponent(slope)));
    const double halfPi = std::acos(0.0);
    BigInt held = units(start);
    for (int step = 0; step < 40 && held.Sign() > 0; ++step) {
        const ExactNumber c(held, unit);
        const Span e = Excess(f, n, c, p);
        double excess = ExactNumber(e.lo + e.hi, BigInt::PowerOfTwo(f.Bits() + 1)).ToDouble();
        if (n % 2 == 1) excess /= halfPi;
        const double density = FDistributionDensity(1, n, c.ToDouble());
        if (!(density > 0) || !std::isfinite(density)) break;
        const BigInt move = units(excess / density);
        if (move.IsZero()) break;
        BigInt next = held - move;
        if (next.Sign() <= 0) next = FloorDiv(held, BigInt(2));
        held = std::move(next);
        if (move.Abs().Shifted(bits + 2) <= held) break;
    }
    // The bracket a relative 2^-bits wide about the value found, proved.
    const BigInt margin = FloorDiv(held, BigInt::PowerOfTwo(bits + 1)) + BigInt(1);
    const ExactNumber low(held - margin, unit), high(held + margin, unit);
    const int check = f.Bits();
    if (held.Sign() > 0 && CompareFrom(n, low, p, check) <= 0 && CompareFrom(n, high, p, check) >= 0)
        return {low, ExactNumber(held, unit), high};
    return Bisected(n, p, bits);
}

}  // namespace kv
