#include "analysis/f_confidence.h"

#include <algorithm>
#include <cmath>

#include "analysis/f_distribution.h"
#include "platform/basic/conversions.h"

namespace kv {

float FConfidenceLevel(float f1in, float f2in, float fin) {
    const double f1 = f1in, f2 = f2in, F = fin;
    if (!(f1 >= 1) || !(f2 >= 1) || !(F > 0) || !std::isfinite(f1 * f2 * F)) return 0.0f;
    const double p = FDistributionCDF(f1, f2, F);
    // Cut to hundredths; a level computed a hair below a hundredth is on it.
    const double level = CutToDecimals(100 * p, 2);
    return static_cast<float>(std::clamp(level, 0.0, 99.99));
}

void FConfidenceLevel(AnalysisState& a) {
    a.ConfResult = FConfidenceLevel(a.ConfDOF1, a.ConfDOF2, a.ConfFRatio);
}

}  // namespace kv
