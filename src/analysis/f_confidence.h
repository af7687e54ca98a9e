#pragma once
// Confidence level of an F-ratio: 100 * P(F(f1, f2) <= F), cut to hundredths, from the Peizer-Pratt normal
// approximation of the F distribution and a 13-term series for the normal tail. No table is stored.
//
// Beyond the plain approximation: f1 = f2 = 1 uses the exact 2/pi * atan(sqrt(F)); a deviate beyond the range
// the series follows (|z| above 9.6) gives the limit 99.99 or 0.00; F <= 0, a DOF below 1 or anything not
// finite gives 0.00. The level is always a fresh value.
#include "analysis/analysis_state.h"

namespace kv {

// The level in percent for numerator DOF f1, denominator DOF f2 and F-ratio F (single precision).
float FConfidenceLevel(float f1, float f2, float fRatio);

// The shared-variable form: reads ConfDOF1, ConfDOF2, ConfFRatio and always writes ConfResult.
void FConfidenceLevel(AnalysisState& a);

}  // namespace kv
