#include "analysis/expected_sn.h"

#include <cfloat>
#include <cmath>

namespace kv {

double ExpectedSN(const OptimumTable& t) {
    const double v = t.ExpectedResult;
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return 0;
    return v;
}

}  // namespace kv
