#pragma once
// A square root and a base-10 logarithm of an exact number, held far beyond a double: a deviation or an S/N
// taken from exact sums keeps every digit a figure built from it shows, beside a bound that is proved, not
// estimated (every cut, every constant's own error and the series' remainder are counted in it).
#include "platform/basic/exact_number.h"

namespace kv {

// A value derived from an exact number, held to far more places than a double, beside a bound on its distance
// from the exact value of the function: |value - exact| <= bound. The value is a dyadic fraction (its
// denominator a power of two) but for the exact rational roots below. bound is 0 only where value is the
// exact value. The bound is a double rounded up: where the true bound lies beyond the doubles it is the
// infinity (nothing decided; only roots beyond about 2^1150, of numbers beyond 2^2300, come there), and where
// it lies below the smallest double it is that smallest double.
struct PreciseValue {
    ExactNumber value;
    double bound = 0;
};

// The square root of x >= 0 (a negative x is taken as 0): bound <= 2^-124 x the root. Exact (bound 0)
// wherever the root is rational (x = p^2/q^2, dyadic roots among them): value is then that fraction in lowest
// terms.
PreciseValue PreciseSqrt(const ExactNumber& x);

// log10(x) of x > 0: bound <= 2^-122 x max(1, |log10 x|). Exact (bound 0) where x is a power of ten 10^k (any
// whole k, negative too): value k. Within 1/512 of 1 the logarithm is taken from x - 1 exactly, so that a
// tiny logarithm keeps its relative precision: there the bound is relative, at most 2^-122 x |log10 x|. For
// x <= 0: value 0 and an infinite bound (nothing decided).
PreciseValue PreciseLog10(const ExactNumber& x);

// The constants PreciseLog10 is built on, each the nearest multiple of 2^-128: log10(1 + j/64) for j = 0..64
// (j = 64 is log10 2) and, for j = 65, log10 e. Shown for their check against an independent computation.
ExactNumber PreciseLog10Constant(int j);

// The two inner steps of 128 bits the root and the logarithm stand on, shown for their checks against an
// independent computation. Each checks on entry what its proof takes for granted and throws std::logic_error
// naming itself where that does not hold, so that a fault of a caller stops there, by name.
// The quotient of hi x 2^128 + lo by d (d > 0, hi < d: the quotient lies below 2^128) and its remainder.
BigInt::UInt128 PreciseDivide256(BigInt::UInt128 hi, BigInt::UInt128 lo, BigInt::UInt128 d,
                                 BigInt::UInt128& rest);
// 2 atanh(z) log10 e for z = Z x 2^-shift, Z in [2^126, 2^127) and z at most 2^-8: T with the value
// T x 2^(1 - shift), within (1 + 11 x 2^-128 x T) x 2^(1 - shift) of it.
BigInt::UInt128 PreciseTwiceAtanhLog10e(BigInt::UInt128 z, int shift);

}  // namespace kv
