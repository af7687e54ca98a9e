#include "analysis/f_distribution.h"

#include <cmath>
#include <limits>

#include "platform/basic/vb_error.h"

namespace kv {

namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();
constexpr double kTiny = 1e-300;

bool PositiveFinite(double v) { return std::isfinite(v) && v > 0; }

// Continued fraction of I_x(a, b) (modified Lentz), to be used where x < (a + 1) / (a + b + 2), where it
// converges quickly.
double BetaContinuedFraction(double a, double b, double x) {
    const double qab = a + b, qap = a + 1, qam = a - 1;
    double c = 1;
    double d = 1 - qab * x / qap;
    if (std::fabs(d) < kTiny) d = kTiny;
    d = 1 / d;
    double h = d;
    // The number of terms grows like the square root of the larger parameter; the bound is far above what
    // degrees of freedom up to millions need.
    for (int m = 1; m <= 100000; ++m) {
        const double m2 = 2.0 * m;
        double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
        d = 1 + aa * d;
        if (std::fabs(d) < kTiny) d = kTiny;
        c = 1 + aa / c;
        if (std::fabs(c) < kTiny) c = kTiny;
        d = 1 / d;
        h *= d * c;
        aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
        d = 1 + aa * d;
        if (std::fabs(d) < kTiny) d = kTiny;
        c = 1 + aa / c;
        if (std::fabs(c) < kTiny) c = kTiny;
        d = 1 / d;
        const double del = d * c;
        h *= del;
        if (std::fabs(del - 1) <= kEps) break;
    }
    return h;
}

double LogBeta(double a, double b) { return LogGamma(a) + LogGamma(b) - LogGamma(a + b); }

// I_x(a, b) with y = 1 - x given separately, so that callers who know y more precisely than 1 - x keep it.
double IncompleteBetaXY(double a, double b, double x, double y) {
    if (x <= 0) return 0;
    if (y <= 0) return 1;
    const double front = std::exp(a * std::log(x) + b * std::log(y) - LogBeta(a, b));
    if (x < (a + 1) / (a + b + 2)) return front * BetaContinuedFraction(a, b, x) / a;
    return 1 - front * BetaContinuedFraction(b, a, y) / b;
}

// Density of the beta distribution at x (with y = 1 - x).
double BetaDensity(double a, double b, double x, double y) {
    return std::exp((a - 1) * std::log(x) + (b - 1) * std::log(y) - LogBeta(a, b));
}

void CheckDOF(double df1, double df2) {
    if (!PositiveFinite(df1) || !PositiveFinite(df2)) RaiseError(kErrIllegalCall);
}

// x = df1 f / (df1 f + df2) and y = 1 - x, each computed without cancellation.
void FToBeta(double df1, double df2, double f, double& x, double& y) {
    const double s = df1 * f + df2;
    x = df1 * f / s;
    y = df2 / s;
}

double FDensity(double df1, double df2, double f) {
    double x, y;
    FToBeta(df1, df2, f, x, y);
    const double s = df1 * f + df2;
    return BetaDensity(df1 / 2, df2 / 2, x, y) * df1 * df2 / (s * s);
}

}  // namespace

double LogGamma(double x) {
    if (!PositiveFinite(x)) RaiseError(kErrIllegalCall);
    return std::lgamma(x);
}

double IncompleteBeta(double a, double b, double x) {
    if (!PositiveFinite(a) || !PositiveFinite(b) || !(x >= 0 && x <= 1)) RaiseError(kErrIllegalCall);
    return IncompleteBetaXY(a, b, x, 1 - x);
}

double FDistributionCDF(double df1, double df2, double f) {
    CheckDOF(df1, df2);
    if (std::isnan(f)) RaiseError(kErrIllegalCall);
    if (f <= 0) return 0;
    if (std::isinf(f)) return 1;
    double x, y;
    FToBeta(df1, df2, f, x, y);
    // Whichever side is the small one is computed directly.
    if (x < (df1 / 2 + 1) / ((df1 + df2) / 2 + 2)) return IncompleteBetaXY(df1 / 2, df2 / 2, x, y);
    return 1 - IncompleteBetaXY(df2 / 2, df1 / 2, y, x);
}

double FDistributionUpper(double df1, double df2, double f) {
    CheckDOF(df1, df2);
    if (std::isnan(f)) RaiseError(kErrIllegalCall);
    if (f <= 0) return 1;
    // P(F(n1, n2) > f) = P(F(n2, n1) < 1 / f).
    return FDistributionCDF(df2, df1, 1 / f);
}

double FDistributionDensity(double df1, double df2, double f) {
    CheckDOF(df1, df2);
    if (std::isnan(f)) RaiseError(kErrIllegalCall);
    return f > 0 && std::isfinite(f) ? FDensity(df1, df2, f) : 0;
}

double FDistributionQuantile(double df1, double df2, double p) {
    CheckDOF(df1, df2);
    if (!(p > 0 && p < 1)) RaiseError(kErrIllegalCall);

    // g(f) rises with f and is 0 at the quantile. Below the median the lower tail is compared with p, above
    // it the upper tail with 1 - p (exact for p >= 0.5), so that both ends keep their relative accuracy.
    const bool lower = p <= 0.5;
    const double q = 1 - p;
    auto g = [&](double f) {
        return lower ? FDistributionCDF(df1, df2, f) - p : q - FDistributionUpper(df1, df2, f);
    };

    // Bracket the root within a factor of two, starting at 1 (near the median for most degrees of freedom).
    double lo = 1, hi = 1;
    double glo, ghi;
    const double g1 = g(1);
    if (g1 < 0) {
        glo = g1;
        hi = 2;
        while ((ghi = g(hi)) < 0) {
            lo = hi;
            glo = ghi;
            hi *= 2;
            if (hi > 1e300) return hi;  // beyond anything a double can carry
        }
    } else {
        ghi = g1;
        lo = 0.5;
        while ((glo = g(lo)) > 0) {
            hi = lo;
            ghi = glo;
            lo /= 2;
            if (lo < 1e-300) return lo;
        }
    }
    if (glo == 0) return lo;
    if (ghi == 0) return hi;

    // Newton steps kept inside the bracket, bisection where a step would leave it.
    double f = (lo + hi) / 2;
    for (int it = 0; it < 400; ++it) {
        const double gf = g(f);
        if (gf == 0) return f;
        if (gf < 0)
            lo = f;
        else
            hi = f;
        const double dens = FDensity(df1, df2, f);
        double next = (dens > 0 && std::isfinite(dens)) ? f - gf / dens : (lo + hi) / 2;
        if (!(next > lo && next < hi)) next = (lo + hi) / 2;
        if (std::fabs(next - f) <= 4 * kEps * f || (hi - lo) <= 4 * kEps * hi) return next;
        f = next;
    }
    return f;
}

}  // namespace kv
