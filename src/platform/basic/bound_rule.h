#pragma once
// The one rule by which a bound on a figure's error is computed, wherever it is computed (the bounded
// figures' arithmetic, the precise root and logarithm's own error budgets): bounds are non-negative doubles,
// and each step's result is rounded up to the next double, so that it still bounds. A bound of 0 is a figure
// exact as held, and stays 0 through sums and products. An unknown bound (infinite: an error that could not
// be decided) stays unknown.
#include <limits>

namespace kv {

inline constexpr double kUnknownBound = std::numeric_limits<double>::infinity();
inline bool BoundKnown(double bound) { return bound < kUnknownBound; }  // false for NaN too
// The next double above v (as nextafter towards infinity); unknown for NaN and infinity.
double BoundUp(double v);
// The next double below v: the low end of an interval, taken down as its bound is taken up.
double NextDown(double v);
// A sum or product of bounds of 0 is exact; any other is rounded up, also where it underflows to 0.
inline double BoundSum(double a, double b) { return a == 0 && b == 0 ? 0.0 : BoundUp(a + b); }
inline double BoundProduct(double a, double b) { return a == 0 || b == 0 ? 0.0 : BoundUp(a * b); }
double BoundQuotient(double a, double b);  // unknown where b is not above 0
double BoundRoot(double a);

}  // namespace kv
