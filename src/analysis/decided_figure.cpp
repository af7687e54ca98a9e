#include "analysis/decided_figure.h"

#include <algorithm>

#include "platform/basic/conversions.h"

namespace kv {

namespace {

// BigInt::FloorDivide of an exact number: the whole number not above it.
BigInt Floor(const ExactNumber& v) { return BigInt::FloorDivide(v.Numerator(), v.Denominator()); }

// A figure in a pattern, without the point a whole number would keep.
std::string WithoutTrailingPoint(std::string text) {
    const size_t last = text.find_last_of("0123456789.");
    if (last != std::string::npos && text[last] == '.') text.erase(last, 1);
    return text;
}

// The decimal places of a decimal (the fewest that write it whole); -1 for a fraction no decimal writes.
int OwnPlaces(const ExactNumber& v) {
    BigInt d = v.Reduced().Denominator();
    const int twos = d.TrailingZeroBits();
    d = d.ShiftedRight(twos);
    int fives = 0;
    for (BigInt rest;; ++fives) {
        const BigInt q = BigInt::Divide(d, BigInt(5), rest);
        if (!rest.IsZero()) break;
        d = q;
    }
    return d == BigInt(1) ? std::max(twos, fives) : -1;
}

// The most bits a bracket is taken to.
constexpr int kMostBits = 1 << 13;

}  // namespace

ExactNumber DecidingSpacing(const ExactNumber& nearest, int places) {
    const int grid = std::max(places, 3 - nearest.LeadingExponent()) + 2;
    return ExactNumber(1) / (ExactNumber(2) * ExactNumber(BigInt::PowerOfTen(grid), 1));
}

ExactNumber Representative(const Bracket& b, const ExactNumber& spacing, const FigureComparison& compare) {
    BigInt first = -Floor(-b.low / spacing), last = Floor(b.high / spacing);
    if (first > last) return (b.low + b.high) / ExactNumber(2);
    while (first <= last) {
        const BigInt middle = BigInt::FloorDivide(first + last, BigInt(2));
        const ExactNumber point = ExactNumber(middle, 1) * spacing;
        const int side = compare(point);
        if (side == 0) return point;
        if (side > 0)
            first = middle + BigInt(1);
        else
            last = middle - BigInt(1);
    }
    return (ExactNumber(last, 1) + ExactNumber(1) / ExactNumber(2)) * spacing;
}

std::string PatternFigure(const ExactNumber& v, const std::string& pattern) {
    return WithoutTrailingPoint(FormatKeepingDigits(v, pattern));
}

namespace {

// The whole number nearest above a fraction, for its upper bound.
BigInt Ceiling(const ExactNumber& v) { return -Floor(-v); }

// atanh(1/k) = 1/k + 1/(3 k^3) + 1/(5 k^5) + ... in whole numbers of 2^-bits, down (`above` false) or up:
// each term cut down or raised, and the terms past 2^-bits (less than 9/8 of a unit in all) added up as 2.
BigInt AtanhOfInverse(int k, int bits, bool above) {
    const BigInt one = BigInt::PowerOfTwo(bits), kk(k * k);
    BigInt sum, rest;
    BigInt odd(1);
    for (BigInt power(k); power <= one; power *= kk, odd += BigInt(2)) {
        sum += BigInt::Divide(one, odd * power, rest);
        if (above && !rest.IsZero()) sum += BigInt(1);
    }
    return above ? sum + BigInt(2) : sum;
}

// ln 10 = 3 ln 2 + ln 1.25 = 6 atanh(1/3) + 2 atanh(1/9), in whole numbers of 2^-bits, down or up.
BigInt LnTen(int bits, bool above) {
    return BigInt(6) * AtanhOfInverse(3, bits, above) + BigInt(2) * AtanhOfInverse(9, bits, above);
}

// e^x of 0 <= x < 3 given in whole numbers of 2^-bits, in the same, down or up: 1 + x + x^2/2 + ..., each
// term taken from the one before, cut down or raised, until it is a unit or less; from the sixth on each term
// is at most half the one before, so the rest is at most the last term (added twice, up).
BigInt ExpOfSmall(const BigInt& x, int bits, bool above) {
    const BigInt one = BigInt::PowerOfTwo(bits);
    BigInt term = one, sum = one, rest;
    for (int k = 1;; ++k) {
        term = BigInt::Divide(term * x, one * BigInt(k), rest);
        if (above && !rest.IsZero()) term += BigInt(1);
        sum += term;
        if (k >= 6 && term <= BigInt(1)) break;
    }
    return above ? sum + BigInt(2) * term : sum;
}

// A bracket decides a figure shown to `places` where no point of the grid they need lies within it.
bool Decides(const Bracket& b, int places) {
    if (b.low.Sign() <= 0 && b.high.Sign() >= 0) return false;
    const ExactNumber spacing = DecidingSpacing(b.low.Sign() > 0 ? b.low : -b.high, places);
    return Ceiling(b.low / spacing) > Floor(b.high / spacing);
}

}  // namespace

Bracket PowerOfTen(const ExactNumber& y, int bits) {
    // 10^y = 10^m 10^f, m the whole number not above y and 0 <= f < 1: 10^f = e^(f ln 10), f ln 10 < 2.31.
    const BigInt m = Floor(y);
    const ExactNumber f = y - ExactNumber(m, 1);
    const int whole = static_cast<int>(m.ToInt64());
    const ExactNumber scale =
        whole >= 0 ? ExactNumber(BigInt::PowerOfTen(whole), 1) : ExactNumber(1, BigInt::PowerOfTen(-whole));
    if (f.IsZero()) return {scale, scale};
    const BigInt down = Floor(f * ExactNumber(LnTen(bits, false), 1));
    const BigInt up = Ceiling(f * ExactNumber(LnTen(bits, true), 1));
    const BigInt unit = BigInt::PowerOfTwo(bits);
    return {scale * ExactNumber(ExpOfSmall(down, bits, false), unit),
            scale * ExactNumber(ExpOfSmall(up, bits, true), unit)};
}

std::string DecidedFigure(const std::function<Bracket(int bits)>& bracketAt, const std::string& pattern) {
    const int places = PatternPlaces(pattern);
    // A figure that lies within 2^-kMostBits of its size of a point of the grid is shown by the middle of its
    // last bracket; no power of ten of a decimal comes so near one.
    for (int bits = 96;; bits *= 2) {
        const Bracket b = bracketAt(bits);
        if (b.low == b.high) return PatternFigure(b.low, pattern);
        if (Decides(b, places) || bits >= kMostBits)
            return PatternFigure((b.low + b.high) / ExactNumber(2), pattern);
    }
}

std::string DecimalFigure(const ExactNumber& decimal, const std::string& pattern) {
    const int places = PatternPlaces(pattern), own = OwnPlaces(decimal);
    if (own < 0) return PatternFigure(decimal, pattern);
    std::string widened = pattern;
    if (own > places) {
        if (widened.find('.') == std::string::npos) widened += '.';
        widened += std::string(static_cast<size_t>(own - places), '#');
    }
    const std::string text = WithoutTrailingPoint(Format(decimal, widened));
    return text.empty() || text == "-" ? "0" : text;
}

}  // namespace kv
