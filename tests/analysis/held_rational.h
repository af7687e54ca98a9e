#pragma once
// A figure the program holds exactly, read as the reference's rational, so that a test compares the held
// value itself, not its double.
#include "exact_decimal_reference.h"
#include "platform/basic/exact_number.h"

namespace kv::testing {

inline Rational RationalOf(const kv::ExactNumber& v) {
    const auto whole = [](const kv::BigInt& b) {
        const BigInt m(b.DigitsOfMagnitude());
        return b.Negative() ? BigInt(-m) : m;
    };
    return Rational(whole(v.Numerator()), whole(v.Denominator()));
}

}  // namespace kv::testing
