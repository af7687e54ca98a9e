#pragma once
// The normal density, shared by every curve the program draws of a normal distribution. The value taken
// for pi is a parameter: the teaching plots and the title curves were laid out with their own rounded pi,
// and their drawn areas and heights follow from it.
#include <numbers>

namespace kv {

// e^(-((x - mean) / sd)^2 / 2) / (sd * sqrt(2 * pi)); sd must not be 0. Every caller names its pi, so a call
// with three arguments does not compile.
double NormalDensity(double x, double mean, double sd, double pi);

// The rounded pi of the teaching plots of normal distributions.
inline constexpr double kTeachingPi = 22.0 / 7.0;
// The pi of the variation and normal-distribution diagrams, laid out with 6.2832 for 2 pi.
inline constexpr double kDiagramPi = 3.1416;

}  // namespace kv
