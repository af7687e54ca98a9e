#pragma once
// The S/N ratio of a mean squared deviation and the MSD of an S/N ratio, shared by the analysis, the loss
// and variation calculators and the explorers.

#include "platform/basic/bounded_number.h"

namespace kv {

// -10 log10(msd). The MSD must be above 0: the caller refuses an MSD of 0 or below.
double SNRatioOfMSD(double msd);
// The same of an MSD held exactly or within a bound, far beyond a double, with its bound.
BoundedNumber SNRatioOfMSD(const BoundedNumber& msd);
// 10^(-sn / 10).
double MSDOfSNRatio(double sn);

}  // namespace kv
