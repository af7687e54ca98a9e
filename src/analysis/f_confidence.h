#pragma once
// Confidence level of an F-ratio: 100 * P(F(f1, f2) <= F) from the exact F distribution, cut to hundredths
// and held below 100 (99.99 at most), so that a computed level always reads as a level short of certainty.
// F <= 0, a DOF below 1 or anything not finite gives 0.00. The level is always a fresh value.
#include "analysis/analysis_state.h"

namespace kv {

// The level in percent for numerator DOF f1, denominator DOF f2 and F-ratio F.
float FConfidenceLevel(double f1, double f2, double fRatio);

// The shared-variable form: reads ConfDOF1, ConfDOF2, ConfFRatio as the decimals they show and always writes
// ConfResult, which it returns.
float FConfidenceLevel(AnalysisState& a);

}  // namespace kv
