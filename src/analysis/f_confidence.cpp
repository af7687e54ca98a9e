#include "analysis/f_confidence.h"

#include <algorithm>
#include <cmath>

#include "analysis/f_distribution.h"
#include "platform/basic/conversions.h"

namespace kv {

float FConfidenceLevel(double f1, double f2, double F) {
    if (!(f1 >= 1) || !(f2 >= 1) || !(F > 0) || !std::isfinite(f1 * f2 * F)) return 0.0f;
    const double p = FDistributionCDF(f1, f2, F);
    // Cut to hundredths; a level computed a hair below a hundredth is on it.
    const double level = CutToDecimals(100 * p, 2);
    return static_cast<float>(std::clamp(level, 0.0, 99.99));
}

float FConfidenceLevel(AnalysisState& a) {
    const float level = FConfidenceLevel(DecimalOfSingle(a.ConfDOF1), DecimalOfSingle(a.ConfDOF2),
                                         DecimalOfSingle(a.ConfFRatio));
    a.ConfResult = level;
    return level;
}

}  // namespace kv
