#pragma once
// STAND-IN until the precise kernel lands: the API of the precise root and logarithm.
#include "platform/basic/exact_number.h"

namespace kv {

struct PreciseValue {
    ExactNumber value;
    double bound = 0;
};
PreciseValue PreciseSqrt(const ExactNumber& x);
PreciseValue PreciseLog10(const ExactNumber& x);

}  // namespace kv
