#include "platform/basic/precise_functions.h"

#include <cmath>
#include <limits>

namespace kv {

// STAND-IN: in double, with a generous bound.
PreciseValue PreciseSqrt(const ExactNumber& x) {
    if (x.Sign() <= 0) return {};
    const double r = std::sqrt(x.ToDouble());
    return {ExactNumber::OfBinary(r), std::fabs(r) * 0x1p-50};  // the input and the root each within 2^-53
}
PreciseValue PreciseLog10(const ExactNumber& x) {
    if (x.Sign() <= 0) return {{}, std::numeric_limits<double>::infinity()};
    const double r = std::log10(x.ToDouble());
    return {ExactNumber::OfBinary(r), std::fabs(r) * 0x1p-49 + 0x1p-50};
}

}  // namespace kv
