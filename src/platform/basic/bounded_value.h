#pragma once
// A figure computed in double beside a bound on how far it lies from the exact value of its formula. Each
// operation computes its value as plain double arithmetic does (the same double, digit for digit) and adds to
// the errors its operands carry the rounding it makes itself, so that a figure the program derives (a
// logarithm, a root, a quotient) can be told on a boundary or decidably below it by those who take it
// further.
namespace kv {

struct Bounded {
    double value = 0;
    double error = 0;  // |value - exact value| <= error
};

// A value that is its exact value (a count, a whole constant, a sum known to be exact).
Bounded ExactValue(double v);
// One rounding of its exact value (to the nearest double): half a unit in its last place.
Bounded RoundedValue(double v);

Bounded operator+(const Bounded& a, const Bounded& b);
Bounded operator-(const Bounded& a, const Bounded& b);
Bounded operator-(const Bounded& a);
Bounded operator*(const Bounded& a, const Bounded& b);
// The error is infinite where the divisor's bound reaches 0: the exact quotient may not exist.
Bounded operator/(const Bounded& a, const Bounded& b);
// Of a value whose exact value is not negative.
Bounded Sqrt(const Bounded& a);
// The error is infinite where the value's bound reaches 0.
Bounded Log10(const Bounded& a);
// a^k of a positive a, for an exponent 0 < k <= 1 held as `k`, whose own exact value lies within kError of
// it.
Bounded Power(const Bounded& a, double k, double kError);

}  // namespace kv
