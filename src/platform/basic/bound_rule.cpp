#include "platform/basic/bound_rule.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace kv {

namespace {

// The next double up by the bits: bounds are summed and multiplied on every step of an analysis.
double NextUp(double v) {
    if (v == 0) return std::numeric_limits<double>::denorm_min();
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    bits = v > 0 ? bits + 1 : bits - 1;
    std::memcpy(&v, &bits, sizeof bits);
    return v;
}

}  // namespace

double BoundUp(double v) {
    if (std::isnan(v) || v == kUnknownBound) return kUnknownBound;
    return NextUp(v);
}
double NextDown(double v) { return -NextUp(-v); }
double BoundQuotient(double a, double b) {
    if (!(b > 0)) return kUnknownBound;
    return a == 0 ? 0.0 : BoundUp(a / b);
}
double BoundRoot(double a) { return a == 0 ? 0.0 : BoundUp(std::sqrt(a)); }

}  // namespace kv
