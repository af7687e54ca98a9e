#pragma once
// The F distribution, computed by our own code so that the confidence interval uses the exact quantile for
// any confidence level and any degrees of freedom (whole or not).
//
// Arguments out of range (degrees of freedom not above 0, x outside [0, 1], a probability outside (0, 1))
// raise run-time error 5 "Invalid procedure call"; every result is finite.

namespace kv {

// ln Γ(x) for x > 0.
double LogGamma(double x);

// The regularised incomplete beta function I_x(a, b), a > 0, b > 0, 0 <= x <= 1.
double IncompleteBeta(double a, double b, double x);

// P(F <= f) and P(F > f) for F with df1 and df2 degrees of freedom; f <= 0 gives 0 and 1. The upper tail is
// computed directly, not as 1 - P(F <= f), so it keeps its relative accuracy far out in the tail.
double FDistributionCDF(double df1, double df2, double f);
double FDistributionUpper(double df1, double df2, double f);

// The f with P(F <= f) = p, 0 < p < 1.
double FDistributionQuantile(double df1, double df2, double p);

// The density of F at f (0 for f <= 0).
double FDistributionDensity(double df1, double df2, double f);

}  // namespace kv
