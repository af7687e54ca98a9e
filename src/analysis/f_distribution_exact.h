#pragma once
// The F distribution with 1 and n degrees of freedom (n whole) taken as far as any figure shown needs, and
// decided exactly where a figure turns on it: the confidence interval's F, its half-width and its bounds are
// shown from here, to every digit a pattern asks for, in the trillions as in millionths.
//
// P(F(1, n) <= c) is P(|T| <= sqrt c) for Student's T with n degrees of freedom, which has a closed form in
// the angle a = atan(sqrt(c / n)): for even n, sin a (1 + 1/2 cos^2 a + 1.3/(2.4) cos^4 a + ...), n / 2
// terms; for odd n, 2 / pi (a + sin a cos a (1 + 2/3 cos^2 a + 2.4/(3.5) cos^4 a + ...)), (n - 1) / 2 terms.
// It is evaluated in whole numbers of 2^-bits, each step rounded outwards, so that the exact value lies
// within the interval computed; where that interval does not decide, at twice the bits.
#include "platform/basic/exact_number.h"

namespace kv {

// The sign of P(F(1, n) <= c) - p for a rational c and 0 <= p < 1, n >= 1: -1 where F(1, n)'s quantile at
// p lies above c, 0 where it is c, 1 where it lies below. Exact: the quantile is c only where both are the
// same number (a level of 50 on one DOF gives 1; on even DOF the quantile is algebraic and may be rational).
int CompareFOneProbability(int n, const ExactNumber& c, const ExactNumber& p);

// F(1, n)'s quantile at p (0 <= p < 1) as a bracket proved by CompareFOneProbability, Low <= F <= High,
// within a relative 2^-bits of each other, and Near, a value between them; all 0 for p = 0.
struct FOneQuantile {
    ExactNumber Low, Near, High;
};
FOneQuantile QuantileOfFOne(int n, const ExactNumber& p, int bits);

// The square root of num / den (at least 0, den above 0) in whole numbers of 2^-bits: the largest not above
// it, or (`up`) the smallest not below it.
BigInt RootOfRatio(const BigInt& num, const BigInt& den, int bits, bool up);

}  // namespace kv
