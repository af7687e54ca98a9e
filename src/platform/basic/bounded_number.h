#pragma once
// A figure beside a bound on how far its own exact value may lie from what is held, and the cut that shows
// it. The analysis holds every figure exactly (a fraction of whole numbers); a figure taken from values the
// program derived (a deviation, an S/N, a dynamic figure: a root or a logarithm is not a fraction) carries
// the bound of those values' own computation through every step. This is the one kind of bounded figure; its
// bounds follow the one rule of bound_rule.h: each step's bound, a double, is rounded up to the next double,
// so that it still bounds.
//
// A bound of 0 is a figure exact as held, and stays 0 through sums and products: a figure exact by
// construction gets no allowance. An unknown bound (infinite: an error that could not be decided) decides
// nothing: the interval holds every value, 0 and every tie included, and stays unknown through every step.
#include "platform/basic/bound_rule.h"
#include "platform/basic/exact_number.h"

namespace kv {

// ---- Bounds of exact numbers

// A double not below |x|, and one not above it.
double MagnitudeUp(const ExactNumber& x);
double MagnitudeDown(const ExactNumber& x);

// ---- Bounded figures

// The figure lies within [held - error, held + error].
struct BoundedNumber {
    ExactNumber held;
    double error = 0;

    static BoundedNumber Unknown(ExactNumber held) { return {std::move(held), kUnknownBound}; }
    bool Known() const { return BoundKnown(error); }
    bool Exact() const { return error == 0; }
    // The interval holds 0 (always where the bound is unknown).
    bool HoldsZero() const;
    // The ends of the interval. An unknown bound has none: the held value, the figure the analysis took,
    // stands for both, for a figure shown from it; decisions ask Known() or HoldsZero() first.
    ExactNumber Top() const;
    ExactNumber Bottom() const;
    double ToDouble() const { return held.ToDouble(); }
};

BoundedNumber operator+(const BoundedNumber& a, const BoundedNumber& b);
BoundedNumber operator-(const BoundedNumber& a, const BoundedNumber& b);
BoundedNumber operator-(const BoundedNumber& a);
BoundedNumber operator*(const BoundedNumber& a, const BoundedNumber& b);
// Unknown where the divisor's interval holds 0: the exact quotient may not exist.
BoundedNumber operator/(const BoundedNumber& a, const BoundedNumber& b);
// The mean of a sum over a count (count > 0).
BoundedNumber Over(const BoundedNumber& a, int64_t count);

// Whether a lies above b beyond both bounds (false wherever either is unknown).
bool DecidablyAbove(const BoundedNumber& a, const BoundedNumber& b);

// Derived figures, far beyond a double: the root and the logarithm of the held value to some 110 bits (the
// rational root exactly, the logarithm of a power of ten exactly), beside their own bound and the input's
// carried. The root takes a negative held value as 0; the logarithm is unknown where the interval reaches 0.
BoundedNumber Sqrt(const BoundedNumber& a);
BoundedNumber Log10(const BoundedNumber& a);
// a^k of a positive a in double (the library's power), for an exponent 0 < k <= 1 held as `k` whose own
// exact value lies within kError of it; unknown where the interval reaches 0.
BoundedNumber Power(const BoundedNumber& a, double k, double kError);

// ---- The cut of a figure for display

// A figure cut for display: the text with every digit of the cut (a double does not hold the three decimals
// of a figure in the trillions) and the double nearest it.
struct CutNumber {
    std::string text;
    double value = 0;
    ExactNumber exact;  // the cut itself
};
// The one cut of an exact figure: the largest multiple of 10^-places not above it, written in the general
// form (a figure of 10^15 and more in the exponent form, its fifteen digits cut too).
CutNumber CutExact(const ExactNumber& v, int places);
// Three decimals, or four significant digits where three decimals keep fewer than three (below .1).
CutNumber CutExactKeepingDigits(const ExactNumber& v);
// The same of a bounded figure: 0 where its interval holds 0, else the cut of the top of its interval, so
// that it never shows above what it could be, one whose value is on a boundary shows it, and one decidably
// below stays below. Where the interval is wider than the last place asked for, the figure shows only the
// places its interval decides. A figure whose bound is unknown shows the value held.
CutNumber CutBounded(const BoundedNumber& v, int places);
CutNumber CutBoundedKeepingDigits(const BoundedNumber& v);

}  // namespace kv
