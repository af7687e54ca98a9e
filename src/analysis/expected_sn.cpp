#include "analysis/expected_sn.h"

#include <cfloat>
#include <cmath>

namespace kv {

float ExpectedSN(const OptimumTable& t) {
    const double v = t.ExpectedResult;
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return 0;
    return static_cast<float>(v);
}

}  // namespace kv
