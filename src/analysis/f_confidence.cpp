#include "analysis/f_confidence.h"

#include <algorithm>
#include <cmath>

#include "analysis/f_distribution.h"

namespace kv {

float FConfidenceLevel(float f1in, float f2in, float fin) {
    const double f1 = f1in, f2 = f2in, F = fin;
    if (!(f1 >= 1) || !(f2 >= 1) || !(F > 0) || !std::isfinite(f1 * f2 * F)) return 0.0f;
    const double p = FDistributionCDF(f1, f2, F);
    // Cut to hundredths; the tiny allowance keeps a level computed a hair below a hundredth at that
    // hundredth.
    const double level = std::floor(10000 * p * (1 + 1e-12)) / 100;
    return static_cast<float>(std::clamp(level, 0.0, 99.99));
}

void FConfidenceLevel(AnalysisState& a) {
    a.ConfResult = FConfidenceLevel(a.ConfDOF1, a.ConfDOF2, a.ConfFRatio);
}

}  // namespace kv
