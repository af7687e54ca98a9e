#pragma once
// The moments of a trial's results, exactly, for the references of the tests: their mean, the sum of their
// squared deviations from it and their sample variance, on the rationals of the decimals typed.
#include <vector>

#include "exact_decimal_reference.h"

namespace kv::testing {

inline Rational Abs(const Rational& v) { return v < 0 ? Rational(-v) : v; }

inline Rational Mean(const std::vector<Rational>& y) {
    Rational s = 0;
    for (const Rational& v : y) s += v;
    return s / static_cast<int>(y.size());
}

// The sum of squared deviations from the mean.
inline Rational Squares(const std::vector<Rational>& y) {
    const Rational m = Mean(y);
    Rational s = 0;
    for (const Rational& v : y) s += (v - m) * (v - m);
    return s;
}

// With n - 1 degrees of freedom.
inline Rational Variance(const std::vector<Rational>& y) {
    return Squares(y) / static_cast<int>(y.size() - 1);
}

}  // namespace kv::testing
