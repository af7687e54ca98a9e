#include "platform/basic/bounded_number.h"

#include <algorithm>
#include <cmath>

#include "platform/basic/conversions.h"
#include "platform/basic/precise_functions.h"

namespace kv {

// ---- Bounds

// From the leading 64 bits of each part, with no division of whole numbers: |x| lies within
// [Ln / (Ld + 1), (Ln + 1) / Ld] x 2^(below n - below d), the ones only where bits follow the leading ones.
namespace {

struct LeadingParts {
    double n = 0, d = 0;  // the leading bits, each as the double nearest it
    bool restN = false, restD = false;
    int below = 0;
};
LeadingParts LeadingPartsOf(const ExactNumber& x) {
    LeadingParts p;
    int belowN = 0, belowD = 0;
    p.n = static_cast<double>(x.Numerator().LeadingBits(belowN, p.restN));
    p.d = static_cast<double>(x.Denominator().LeadingBits(belowD, p.restD));
    p.below = belowN - belowD;
    return p;
}

}  // namespace

double MagnitudeUp(const ExactNumber& x) {
    if (x.IsZero()) return 0;
    const LeadingParts p = LeadingPartsOf(x);
    const double top = p.restN ? BoundUp(BoundUp(p.n) + 1) : BoundUp(p.n);
    const double v = std::ldexp(BoundUp(top / NextDown(p.d)), p.below);
    return v == 0 ? std::numeric_limits<double>::denorm_min() : BoundUp(v);
}
double MagnitudeDown(const ExactNumber& x) {
    if (x.IsZero()) return 0;
    const LeadingParts p = LeadingPartsOf(x);
    const double bottom = p.restD ? BoundUp(BoundUp(p.d) + 1) : BoundUp(p.d);
    return std::max(NextDown(std::ldexp(NextDown(NextDown(p.n) / bottom), p.below)), 0.0);
}

// ---- Bounded figures

bool BoundedNumber::HoldsZero() const {
    if (held.IsZero() || !Known()) return true;
    return error > 0 && held.Abs() <= ExactNumber::OfBinary(error);
}
ExactNumber BoundedNumber::Top() const {
    return error > 0 && Known() ? held + ExactNumber::OfBinary(error) : held;
}
ExactNumber BoundedNumber::Bottom() const {
    return error > 0 && Known() ? held - ExactNumber::OfBinary(error) : held;
}

BoundedNumber operator+(const BoundedNumber& a, const BoundedNumber& b) {
    return {a.held + b.held, BoundSum(a.error, b.error)};
}
BoundedNumber operator-(const BoundedNumber& a, const BoundedNumber& b) {
    return {a.held - b.held, BoundSum(a.error, b.error)};
}
BoundedNumber operator-(const BoundedNumber& a) { return {-a.held, a.error}; }

BoundedNumber operator*(const BoundedNumber& a, const BoundedNumber& b) {
    // |AB - ab| <= |a| |B - b| + |b| |A - a| + |A - a| |B - b|.
    const double error = BoundSum(
        BoundSum(BoundProduct(MagnitudeUp(a.held), b.error), BoundProduct(MagnitudeUp(b.held), a.error)),
        BoundProduct(a.error, b.error));
    return {a.held * b.held, error};
}

BoundedNumber operator/(const BoundedNumber& a, const BoundedNumber& b) {
    if (b.HoldsZero()) return BoundedNumber::Unknown(b.held.IsZero() ? ExactNumber() : a.held / b.held);
    const ExactNumber q = a.held / b.held;
    if (a.error == 0 && b.error == 0) return {q, 0};
    // |A/B - a/b| <= (|A - a| + |a/b| |B - b|) / |B|, and |B| >= |b| - |B - b|.
    const double low = NextDown(MagnitudeDown(b.held) - b.error);
    return {q, BoundQuotient(BoundSum(a.error, BoundProduct(MagnitudeUp(q), b.error)), low)};
}

BoundedNumber Over(const BoundedNumber& a, int64_t count) {
    return {a.held / ExactNumber(count), BoundQuotient(a.error, static_cast<double>(count))};
}

bool DecidablyAbove(const BoundedNumber& a, const BoundedNumber& b) {
    return a.Known() && b.Known() && a.Bottom() > b.Top();
}

namespace {

BoundedNumber OfPrecise(const PreciseValue& p, double carried) {
    return {p.value, BoundSum(p.bound, carried)};
}

// A positive value's interval above 0, as a double not above its low end; 0 where it reaches 0.
double LowEnd(const BoundedNumber& a) {
    if (a.held.Sign() <= 0 || !a.Known()) return 0;
    const double low = NextDown(MagnitudeDown(a.held) - a.error);
    return low > 0 ? low : 0;
}

}  // namespace

BoundedNumber Sqrt(const BoundedNumber& a) {
    const ExactNumber x = a.held.Sign() > 0 ? a.held : ExactNumber();
    const PreciseValue root = PreciseSqrt(x);
    if (!a.Known()) return BoundedNumber::Unknown(root.value);
    if (a.error == 0) return {root.value, root.bound};
    // |sqrt X - sqrt x| <= |X - x| / sqrt x, and never more than sqrt |X - x|.
    const double byRoot = BoundRoot(a.error);
    const double rootLow = NextDown(MagnitudeDown(root.value) - root.bound);
    const double carried = rootLow > 0 ? std::min(BoundQuotient(a.error, rootLow), byRoot) : byRoot;
    return OfPrecise(root, carried);
}

BoundedNumber Log10(const BoundedNumber& a) {
    if (a.held.Sign() <= 0) return BoundedNumber::Unknown(ExactNumber());
    const PreciseValue log = PreciseLog10(a.held);
    if (a.error == 0) return {log.value, log.bound};
    // The slope of log10 is 1 / (x ln 10), largest at the low end of the interval; ln 10 is above 2.3025.
    const double low = LowEnd(a);
    if (!(low > 0)) return BoundedNumber::Unknown(log.value);
    return OfPrecise(log, BoundQuotient(a.error, NextDown(low * 2.3025)));
}

BoundedNumber Power(const BoundedNumber& a, double k, double kError) {
    const double x = a.held.ToDouble();
    const double z = std::pow(x, k);
    const ExactNumber held = ExactNumber::OfBinary(z);
    // The held value as the double the library is given: its own distance from it joins the error.
    const double error = BoundSum(a.error, MagnitudeUp(a.held - ExactNumber::OfBinary(x)));
    const double low = NextDown(x - error), high = BoundUp(x + error);
    if (!BoundKnown(error) || !(low > 0) || !(k > 0 && k <= 1) || !std::isfinite(z))
        return BoundedNumber::Unknown(held);
    // x^k with 0 < k <= 1 has its steepest slope, k x^(k - 1), at the low end of the interval.
    const double byValue =
        BoundProduct(BoundQuotient(BoundProduct(k, error), low), BoundUp(std::pow(low, k)));
    // The exponent's own error moves X^k by the share e^s - 1 of s = |dk ln X|, at most s e^s: e^s is below
    // 1 + 2s while s is 1 or less, and beyond it is taken from the library's exponential with the allowance
    // of its power below (an exponent whose error moves the power many times over is still bounded).
    const double shift =
        BoundProduct(kError, BoundUp(std::max(std::fabs(std::log(low)), std::fabs(std::log(high)))));
    const double growth = shift <= 1 ? BoundSum(1, BoundProduct(2, shift))
                                     : BoundProduct(BoundUp(std::exp(shift)), BoundSum(1, 0x1p-50));
    const double byExponent = BoundProduct(BoundProduct(BoundUp(std::pow(high, k)), shift), growth);
    // The library's power lies within two units in the last place of its exact value; twice that is allowed.
    const double library =
        BoundSum(BoundProduct(0x1p-50, std::fabs(z)), std::numeric_limits<double>::denorm_min());
    return {held, BoundSum(BoundSum(byValue, byExponent), library)};
}

// ---- The cut

namespace {

CutNumber CutAtPlaces(const ExactNumber& v, int places) {
    if (v.IsZero()) return {"0", 0, {}};
    const ExactNumber cut = v.FloorToPlaces(places);
    if (cut.IsZero()) return {"0", 0, {}};
    ExactDigits d = cut.DigitsTo(places);
    return {DecimalText(d.negative, d.digits, d.point), cut.ToDouble(), cut};
}

// Three decimals keep three significant digits from .1 up; below, four significant digits.
int PlacesKeepingDigits(const ExactNumber& v) {
    const int e = v.LeadingExponent();
    return e >= -1 ? 3 : 3 - e;
}

// The finest place, up to `places`, whose unit is wider than the interval: the places the interval decides
// (at most one boundary of that place lies inside it, and a figure on it shows it).
int DecidedPlaces(double error, int places) {
    const double width = 2 * error;
    // 10^-p within a rounding of the library's power: the margin keeps a place only where its unit is
    // clearly wider.
    while (places > -400 && !(std::pow(10.0, -places) > width * (1 + 0x1p-40))) --places;
    return places;
}

CutNumber CutBoundedAt(const BoundedNumber& v, int places) {
    if (!v.Known()) return CutAtPlaces(v.held, places);
    if (v.HoldsZero()) return {"0", 0, {}};
    if (v.error == 0) return CutAtPlaces(v.held, places);
    return CutAtPlaces(v.Top(), DecidedPlaces(v.error, places));
}

}  // namespace

CutNumber CutExact(const ExactNumber& v, int places) { return CutAtPlaces(v, places); }

CutNumber CutExactKeepingDigits(const ExactNumber& v) {
    if (v.IsZero()) return {"0", 0, {}};
    return CutAtPlaces(v, PlacesKeepingDigits(v));
}

CutNumber CutBounded(const BoundedNumber& v, int places) { return CutBoundedAt(v, places); }

CutNumber CutBoundedKeepingDigits(const BoundedNumber& v) {
    if (!v.Known()) return CutExactKeepingDigits(v.held);
    if (v.HoldsZero()) return {"0", 0, {}};
    return CutBoundedAt(v, PlacesKeepingDigits(v.Top()));
}

}  // namespace kv
