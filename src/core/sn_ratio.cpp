#include "core/sn_ratio.h"

#include <cmath>

namespace kv {

double SNRatioOfMSD(double msd) { return -10.0 * std::log10(msd); }

BoundedNumber SNRatioOfMSD(const BoundedNumber& msd) {
    return BoundedNumber{ExactNumber(-10), 0} * Log10(msd);
}

double MSDOfSNRatio(double sn) { return std::pow(10.0, -sn / 10.0); }

}  // namespace kv
