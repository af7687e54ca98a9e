#pragma once
// The S/N a back-transformation starts from when it turns the result expected at a condition back into units.
#include "analysis/optimum.h"

namespace kv {

// The expected result of an optimum or estimate table as the table computed it (not as its label shows it,
// cut to three decimals), as the back-transformation takes it (the analysis keeps its single). 0 when the
// table has no value that single precision holds, as a label without a number read.
double ExpectedSN(const OptimumTable& t);

}  // namespace kv
