#pragma once
// An independent reference for the analysis's figures: every quantity is computed exactly, in rationals, from
// the decimals the results were typed as, and cut to what a screen shows by this file's own rules, never by
// the program's cut. Irrational figures (S/N ratios, square roots) are taken to fifty digits and kept to
// forty-five significant ones, far beyond any place a screen shows; a logarithm of a power of ten is exact.
#include <algorithm>
#include <boost/multiprecision/cpp_dec_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv::testing {

using Rational = boost::multiprecision::cpp_rational;
using BigInt = boost::multiprecision::cpp_int;
using Real = boost::multiprecision::cpp_dec_float_50;
inline constexpr int kPowers = 80;

inline Rational Pow10(int k) {
    static const std::vector<Rational> powers = [] {
        std::vector<Rational> p;
        BigInt v = 1;
        for (int i = 0; i <= kPowers; ++i, v *= 10) p.push_back(Rational(v));
        for (int i = 0; i <= kPowers; ++i) p.push_back(1 / p[static_cast<size_t>(i)]);
        return p;
    }();
    if (k >= 0 && k <= kPowers) return powers[static_cast<size_t>(k)];
    if (k < 0 && k >= -kPowers) return powers[static_cast<size_t>(kPowers + 1 - k)];
    BigInt p = 1;
    for (int i = 0; i < (k < 0 ? -k : k); ++i) p *= 10;
    return k >= 0 ? Rational(p) : Rational(BigInt(1), p);
}

// The whole number not above v (toward minus infinity).
inline BigInt Floor(const Rational& v) {
    BigInt q = boost::multiprecision::numerator(v) / boost::multiprecision::denominator(v);  // toward zero
    if (v < 0 && Rational(q) != v) q -= 1;
    return q;
}

// The text of a line the program wrote between two others ("" for `after`: to its end), where a figure
// stands; "(missing)" where `before` is not there.
inline std::string TextBetween(const std::string& line, const std::string& before, const std::string& after) {
    const size_t from = line.find(before);
    if (from == std::string::npos) return "(missing)";
    const size_t start = from + before.size();
    const size_t end = after.empty() ? std::string::npos : line.find(after, start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// A typed decimal text ("-12.345", "1.23E-06") as its exact value.
inline Rational DecimalOf(const std::string& text) {
    std::string digits;
    int places = 0;
    bool point = false, negative = false;
    size_t i = 0;
    for (; i < text.size() && text[i] != 'E' && text[i] != 'e'; ++i) {
        const char ch = text[i];
        if (ch == '-')
            negative = true;
        else if (ch == '.')
            point = true;
        else {
            digits += ch;
            places += point;
        }
    }
    if (i < text.size()) places -= std::stoi(text.substr(i + 1));
    const size_t first = digits.find_first_not_of('0');  // a leading 0 would be read as octal
    Rational v(first == std::string::npos ? BigInt(0) : BigInt(digits.substr(first)), 1);
    v *= Pow10(-places);
    return negative ? Rational(-v) : v;
}

// A double's exact binary value.
inline Rational ExactOf(double v) {
    int e = 0;
    const double m = std::frexp(v, &e);
    const auto whole = static_cast<int64_t>(std::ldexp(m, 53));
    Rational r(BigInt(whole), 1);
    const int shift = e - 53;
    const BigInt p = BigInt(1) << (shift < 0 ? -shift : shift);
    return shift >= 0 ? Rational(r * p) : Rational(r / p);
}

// Forty-five significant digits of v (of the fifty it is taken to) as a decimal fraction: beyond any place a
// figure is cut at, even after the cancellation of a sum of squares of values near -120 dB a thousandth
// apart.
inline Rational RationalOf(const Real& v) {
    if (v == 0) return 0;
    const int e = static_cast<int>(
        boost::multiprecision::floor(boost::multiprecision::log10(boost::multiprecision::abs(v)))
            .convert_to<double>());
    const int places = 44 - e;
    Real scaled = v * boost::multiprecision::pow(Real(10), places);
    BigInt whole(boost::multiprecision::round(scaled).convert_to<BigInt>());
    return Rational(whole) * Pow10(-places);
}
inline Real RealOf(const Rational& v) {
    return Real(boost::multiprecision::numerator(v)) / Real(boost::multiprecision::denominator(v));
}

// The decimal exponent of the leading digit: 10^e <= |v| < 10^(e + 1). v must not be 0.
inline int LeadingExponent(const Rational& v) {
    const Rational a = v < 0 ? Rational(-v) : v;
    int e = static_cast<int>(std::floor(std::log10(a.convert_to<double>())));
    while (Pow10(e) > a) --e;
    while (Pow10(e + 1) <= a) ++e;
    return e;
}

// The largest multiple of 10^-places not above v.
inline Rational FloorTo(const Rational& v, int places) {
    return Rational(Floor(v * Pow10(places))) * Pow10(-places);
}

// The places a figure is shown to: three decimals where they keep three significant digits (|v| >= .1),
// else four significant digits.
inline int ShownPlaces(const Rational& v) {
    return v == 0 || (v < 0 ? -v : v) >= Rational(1, 10) ? 3 : 3 - LeadingExponent(v);
}

// v rounded to `figures` significant digits, half away from zero.
inline Rational RoundSignificant(const Rational& v, int figures) {
    if (v == 0) return 0;
    const int places = figures - 1 - LeadingExponent(v);
    const Rational scaled = (v < 0 ? Rational(-v) : v) * Pow10(places);
    const BigInt low = Floor(scaled);
    const BigInt whole = scaled - Rational(low) >= Rational(1, 2) ? BigInt(low + 1) : low;
    const Rational r = Rational(whole) * Pow10(-places);
    return v < 0 ? Rational(-r) : r;
}
// v rounded to `places` decimals, half away from zero, as Format's patterns round.
inline Rational RoundPlaces(const Rational& v, int places) {
    const Rational scaled = (v < 0 ? Rational(-v) : v) * Pow10(places);
    const BigInt low = Floor(scaled);
    const BigInt whole = scaled - Rational(low) >= Rational(1, 2) ? BigInt(low + 1) : low;
    const Rational r = Rational(whole) * Pow10(-places);
    return v < 0 ? Rational(-r) : r;
}

// The general number text of a finite decimal: no leading zero before the point, no trailing zeros, "0" for
// zero, a minus sign for negatives, the exponent form "4.2E-05" below .0001 or where the fixed form would
// need more than `significant` places (fifteen for a double; seven for a single: "-1.302903E-03"), its
// digits cut to `significant`.
inline std::string GeneralText(const Rational& v, int significant = 15) {
    if (v == 0) return "0";
    const bool negative = v < 0;
    const Rational a = negative ? Rational(-v) : v;
    // The places of a finite decimal: the larger power of 2 or 5 in its denominator.
    BigInt den = boost::multiprecision::denominator(a);
    int twos = 0, fives = 0;
    for (; den % 2 == 0; den /= 2) ++twos;
    for (; den % 5 == 0; den /= 5) ++fives;
    const int places = std::max(twos, fives);
    std::string digits = Floor(a * Pow10(places)).str();
    int point = static_cast<int>(digits.size()) - places;  // digits before the point
    while (!digits.empty() && digits.back() == '0' && static_cast<int>(digits.size()) > point)
        digits.pop_back();
    size_t lead = 0;
    while (lead + 1 < digits.size() && digits[lead] == '0') ++lead;
    digits = digits.substr(lead);
    point -= static_cast<int>(lead);
    const int n = static_cast<int>(digits.size());
    const int e = point - 1;
    std::string out;
    if (e < significant && (e >= 0 || (e >= -4 && -point + n <= significant))) {
        if (point <= 0)
            out = "." + std::string(static_cast<size_t>(-point), '0') + digits;
        else if (point >= n)
            out = digits + std::string(static_cast<size_t>(point - n), '0');
        else
            out = digits.substr(0, static_cast<size_t>(point)) + "." +
                  digits.substr(static_cast<size_t>(point));
    } else {
        // The exponent form keeps `significant` digits, cut towards minus infinity as every figure is.
        digits.erase(digits.find_last_not_of('0') + 1);
        const int kept = static_cast<int>(digits.size());
        if (kept > significant) return GeneralText(FloorTo(v, significant - 1 - e), significant);
        out = digits.substr(0, 1) + (kept > 1 ? "." + digits.substr(1) : "") + (e < 0 ? "E-" : "E+");
        std::string ex = std::to_string(e < 0 ? -e : e);
        out += ex.size() < 2 ? "0" + ex : ex;
    }
    return negative ? "-" + out : out;
}

// A figure as the analysis tables show it: cut toward minus infinity to three decimals, or to four
// significant digits where three decimals would lose it.
inline std::string ShownFigure(const Rational& v) { return GeneralText(FloorTo(v, ShownPlaces(v))); }
// The same cut to a fixed number of decimals (F-ratios and percents: three; the severity index: two).
inline std::string CutFigure(const Rational& v, int places) { return GeneralText(FloorTo(v, places)); }

// The decimal a single shows of the single nearest to v: its seven significant digits, a tie to the even
// digit, as a single's text is written.
inline Rational AsSingleShows(const Rational& v) {
    if (v == 0) return 0;
    const Rational single = ExactOf(static_cast<float>(v.convert_to<double>()));
    const int places = 6 - LeadingExponent(single);
    const Rational scaled = (single < 0 ? Rational(-single) : single) * Pow10(places);
    BigInt whole = Floor(scaled);
    const Rational rest = scaled - Rational(whole);
    if (rest > Rational(1, 2) || (rest == Rational(1, 2) && whole % 2 != 0)) whole += 1;
    const Rational r = Rational(whole) * Pow10(-places);
    return single < 0 ? Rational(-r) : r;
}

// 10 log10(q) of a positive rational: exact where q is a power of ten, else to forty-five digits.
inline Rational Decibels(const Rational& q) {
    const BigInt num = boost::multiprecision::numerator(q), den = boost::multiprecision::denominator(q);
    const auto powerOfTen = [](BigInt v, int& k) {
        for (k = 0; v % 10 == 0; v /= 10) ++k;
        return v == 1;
    };
    int kn = 0, kd = 0;
    if (powerOfTen(num, kn) && powerOfTen(den, kd)) return Rational(10 * (kn - kd));
    return RationalOf(10 * boost::multiprecision::log10(RealOf(q)));
}

// The square root of a non-negative rational: exact where it is a ratio of whole squares, else to
// forty-five digits.
inline Rational SquareRoot(const Rational& q) {
    const BigInt num = boost::multiprecision::numerator(q), den = boost::multiprecision::denominator(q);
    const BigInt rn = boost::multiprecision::sqrt(num), rd = boost::multiprecision::sqrt(den);
    if (rn * rn == num && rd * rd == den) return Rational(rn, rd);
    return RationalOf(boost::multiprecision::sqrt(RealOf(q)));
}

}  // namespace kv::testing
