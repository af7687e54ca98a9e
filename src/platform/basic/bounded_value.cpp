#include "platform/basic/bounded_value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kv {

namespace {

constexpr double kUnitRoundoff = 0x1p-53;  // a rounding to nearest moves a double by at most this share of it
constexpr double kInfinite = std::numeric_limits<double>::infinity();
constexpr double kSmallest = std::numeric_limits<double>::denorm_min();
// The library's logarithm and power lie within two units in the last place of their exact values; twice that
// is allowed. A unit in the last place of z is at most 2 kUnitRoundoff |z|.
constexpr double kLibraryUlps = 4;
// The bound itself is computed in double: a few roundings of its own, each a share kUnitRoundoff of it, are
// covered by taking it this much wider.
constexpr double kBoundWidening = 1 + 0x1p-46;

// The rounding that produced z: at most half a unit in its last place (the spacing of the doubles at z, or
// the subnormals' step).
double RoundingOf(double z) {
    if (!std::isfinite(z)) return kInfinite;
    if (z == 0) return kSmallest;
    return std::max(std::ldexp(1.0, std::ilogb(z) - std::numeric_limits<double>::digits), kSmallest);
}

double LibraryErrorOf(double z) { return kLibraryUlps * 2 * kUnitRoundoff * std::fabs(z) + kSmallest; }

Bounded Made(double value, double carried, double own) {
    const double error = (carried + own) * kBoundWidening;
    return {value, std::isnan(error) ? kInfinite : error};
}

}  // namespace

Bounded ExactValue(double v) { return {v, 0}; }

Bounded RoundedValue(double v) { return {v, RoundingOf(v)}; }

// A sum or difference of doubles that comes to 0 is exact: no rounding reaches 0 from a sum that is not.
Bounded operator+(const Bounded& a, const Bounded& b) {
    const double z = a.value + b.value;
    return Made(z, a.error + b.error, z == 0 ? 0 : RoundingOf(z));
}

Bounded operator-(const Bounded& a, const Bounded& b) {
    const double z = a.value - b.value;
    return Made(z, a.error + b.error, z == 0 ? 0 : RoundingOf(z));
}

Bounded operator-(const Bounded& a) { return {-a.value, a.error}; }

Bounded operator*(const Bounded& a, const Bounded& b) {
    const double z = a.value * b.value;
    const bool exact = a.value == 0 || b.value == 0;
    return Made(z, std::fabs(a.value) * b.error + std::fabs(b.value) * a.error + a.error * b.error,
                exact ? 0 : RoundingOf(z));
}

Bounded operator/(const Bounded& a, const Bounded& b) {
    const double z = a.value / b.value;
    const double divisorLow = std::fabs(b.value) - b.error;
    if (!(divisorLow > 0)) return {z, kInfinite};
    // |a/b - A/B| <= (|A - a| + |a/b| |B - b|) / |B|, and |a/b| lies within a rounding of |z|.
    const double quotient = std::fabs(z) * (1 + 2 * kUnitRoundoff);
    return Made(z, (a.error + quotient * b.error) / divisorLow, a.value == 0 ? 0 : RoundingOf(z));
}

Bounded Sqrt(const Bounded& a) {
    const double z = std::sqrt(a.value);
    // |sqrt x - sqrt X| <= |x - X| / sqrt x, and never more than sqrt |x - X|.
    const double byRoot = std::sqrt(a.error);
    const double carried = a.value > 0 ? std::min(a.error / z, byRoot) : byRoot;
    return Made(z, carried, z == 0 ? 0 : RoundingOf(z));
}

Bounded Log10(const Bounded& a) {
    const double z = std::log10(a.value);
    const double low = a.value - a.error;
    if (!(low > 0)) return {z, kInfinite};
    // The slope of log10 is 1 / (x ln 10), largest at the low end of the bound; ln 10 is above 2.3025.
    return Made(z, a.error / (low * 2.3025), LibraryErrorOf(z));
}

Bounded Power(const Bounded& a, double k, double kError) {
    const double z = std::pow(a.value, k);
    const double low = a.value - a.error, high = a.value + a.error;
    if (!(low > 0) || !(k > 0 && k <= 1)) return {z, kInfinite};
    // x^k with 0 < k <= 1 has its steepest slope, k x^(k - 1), at the low end of the bound.
    const double byValue = k * a.error / low * std::pow(low, k);
    // The exponent's own error moves X^k by the share |dk ln X| (times e^|dk ln X|, below 1 + 2 |dk ln X|).
    const double shift = kError * std::max(std::fabs(std::log(low)), std::fabs(std::log(high)));
    const double byExponent = std::pow(high, k) * shift * (1 + 2 * shift);
    return Made(z, byValue + byExponent, LibraryErrorOf(z));
}

}  // namespace kv
