/*
 * At x = mean the exponent is 0, leaving the peak 1 / (sd * sqrt(2 * pi)).
 */
#include "core/normal_density.h"

#include <cmath>

namespace kv {

double NormalDensity(double x, double mean, double sd, double pi) {
    const double z = (x - mean) / sd;
    return std::exp(-(z * z) / 2) / (sd * std::sqrt(2 * pi));
}

}  // namespace kv
