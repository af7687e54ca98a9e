#include "analysis/f_confidence.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {

namespace {

// Correction function of the approximation; near u = 1 its closed form cancels, so the first five terms of
// its expansion about 1 are used there.
double G(double u) {
    if (u == 0) return 1;
    if (std::fabs(1 - u) > 0.1) {
        u = std::fabs(u);
        return (1 - u * u + 2 * u * std::log(u)) / ((1 - u) * (1 - u));
    }
    double g = 0, p = 1;
    for (int j = 1; j <= 5; ++j) {
        p *= 1 - u;
        g += 2 * p / ((j + 1) * (j + 2));
    }
    return g;
}

// Upper tail of the standard normal distribution by its trigonometric series. The series is periodic in z
// and follows the normal tail only up to about |z| = 9.6; beyond, the level is held at its limit.
double UpperNormalTail(double z) {
    const double w = z * std::sqrt(2.0) / 3;
    double sum = 0;
    for (int k = 0; k <= 12; ++k) {
        double h = k + 0.5;
        sum += std::exp(-h * h / 9) * std::sin(h * w) / h;
    }
    return 0.5 - sum / 3.141593;
}

float CutToHundredths(double level) { return static_cast<float>(std::floor(level * 100) / 100); }

}  // namespace

float FConfidenceLevel(float f1in, float f2in, float fin) {
    const double f1 = f1in, f2 = f2in, F = fin;
    if (!(f1 >= 1) || !(f2 >= 1) || !(F > 0) || !std::isfinite(f1 * f2 * F)) return 0.0f;
    if (f1 + f2 <= 2) return CutToHundredths(100 * 2 / std::numbers::pi * std::atan(std::sqrt(F)));

    const double x = f2 / (f2 + f1 * F), q = 1 - x;
    if (!(q > 0) || !(x > 0)) return x > 0 ? 0.0f : 99.99f;  // F too small or too large for the double range
    const double n = (f1 + f2 - 2) / 2, S = (f2 - 1) / 2, T = (f1 - 1) / 2;
    const double d = S + 1.0 / 6 - (n + 1.0 / 3) * x + 0.04 * (q / f2 - x / f1 + (q - 0.5) / (f1 + f2));
    const double z = d * std::sqrt((1 + q * G(S / n / x) + x * G(T / n / q)) / ((n + 1.0 / 6) * x * q));
    if (!std::isfinite(z)) return 0.0f;
    if (z > 9.6) return 99.99f;
    if (z < -9.6) return 0.0f;
    const double level = std::floor(10000 * (1 - UpperNormalTail(z))) / 100;
    return static_cast<float>(std::clamp(level, 0.0, 99.99));
}

void FConfidenceLevel(AnalysisState& a) {
    a.ConfResult = FConfidenceLevel(a.ConfDOF1, a.ConfDOF2, a.ConfFRatio);
}

}  // namespace kv
