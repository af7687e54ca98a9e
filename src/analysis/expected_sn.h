#pragma once
// The S/N a back-transformation starts from when it turns the result expected at a condition back into units.
#include "analysis/optimum.h"

namespace kv {

// The expected result of an optimum or estimate table as the table computed it (not as its label shows it,
// cut to three decimals), held in single precision as the back-transformation takes it. 0 when the table has
// no value that single precision holds, as a label without a number read.
float ExpectedSN(const OptimumTable& t);

}  // namespace kv
