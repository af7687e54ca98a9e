#include "platform/basic/conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/basic/vb_error.h"

namespace kv {

namespace {

// A number as decimal digits: value = 0.digits x 10^point. `digits` has no leading or trailing zeros;
// an empty `digits` is zero. Working in decimal keeps the shown digits free of binary noise and
// independent of the C locale (Qt sets LC_NUMERIC from the environment).
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

// Rounds to `significant` digits (correctly, from the exact binary value); 0 significant digits gives the
// fewest digits that read back as v (0.1 + 0.2 is 0.30000000000000004, a typed 0.3 is 0.3).
template <typename F>
Decimal ToDecimal(F v, int significant) {
    Decimal d;
    char buf[64];
    auto res = significant > 0
                   ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, significant - 1)
                   : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string s(buf, res.ptr);
    size_t i = 0;
    if (i < s.size() && s[i] == '-') {
        d.negative = true;
        ++i;
    }
    size_t e = s.find('e', i);
    for (size_t k = i; k < e; ++k)
        if (s[k] != '.') d.digits += s[k];
    int exp = std::atoi(s.c_str() + e + 1);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) {
        d.negative = false;
        return d;
    }
    d.point = exp + 1;
    return d;
}

// Rounds half away from zero to `places` digits after the point.
void RoundToPlaces(Decimal& d, int places) {
    if (d.digits.empty()) return;
    long keep = static_cast<long>(d.point) + places;
    if (keep >= static_cast<long>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        long k = keep - 1;
        while (k >= 0 && d.digits[static_cast<size_t>(k)] == '9') {
            d.digits[static_cast<size_t>(k)] = '0';
            --k;
        }
        if (k >= 0) {
            ++d.digits[static_cast<size_t>(k)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Digit at position `i` counted from the first digit (0 beyond the stored digits).
char DigitAt(const Decimal& d, long i) {
    return (i >= 0 && i < static_cast<long>(d.digits.size())) ? d.digits[static_cast<size_t>(i)] : '0';
}

// The general number text without sign: fixed form while it fits in `significant` digits, else the
// exponent form ("1.5E+20", "1E-05", "3.33333333333333E-04").
std::string GeneralBody(const Decimal& d, int significant) {
    if (d.digits.empty()) return "0";
    const int n = static_cast<int>(d.digits.size());
    const int e = d.point - 1;
    const bool fixed = e < significant && (e >= 0 || (e >= -4 && -d.point + n <= significant));
    std::string out;
    if (fixed) {
        if (d.point <= 0) {
            out = "." + std::string(static_cast<size_t>(-d.point), '0') + d.digits;
        } else if (d.point >= n) {
            out = d.digits + std::string(static_cast<size_t>(d.point - n), '0');
        } else {
            out = d.digits.substr(0, static_cast<size_t>(d.point)) + "." +
                  d.digits.substr(static_cast<size_t>(d.point));
        }
        return out;
    }
    out += d.digits[0];
    if (n > 1) out += "." + d.digits.substr(1);
    out += e < 0 ? "E-" : "E+";
    std::string ex = std::to_string(std::abs(e));
    if (ex.size() < 2) ex = "0" + ex;
    return out + ex;
}

std::string NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Inf" : "Inf";
}

template <typename F>
std::string General(F v, int significant, bool leadingBlank) {
    if (!std::isfinite(v)) return NonFinite(static_cast<double>(v));
    Decimal d = ToDecimal(v, significant);
    std::string sign = d.negative ? "-" : (leadingBlank ? " " : "");
    return sign + GeneralBody(d, significant);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One pattern section of Format, taken apart.
struct Pattern {
    std::string prefix, suffix;  // literal text before and after the digits
    int minInt = 0;              // integer digits always shown ('0' placeholders from the first '0')
    bool hasPoint = false;
    bool thousands = false;
    bool percent = false;
    int places = 0;     // placeholders after the point
    int minPlaces = 0;  // up to and including the last '0' after the point
    bool hasDigits = false;
};

Pattern ParsePattern(const std::string& p) {
    Pattern pat;
    bool seenFirst = false;  // a placeholder or the point seen
    bool zeroSeen = false;
    std::string pendingLiteral;
    auto literal = [&](const std::string& text) {
        if (!seenFirst)
            pat.prefix += text;
        else
            pendingLiteral += text;
    };
    for (size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (c == '0' || c == '#') {
            pat.suffix += pendingLiteral;  // text between digit positions is kept in order after them
            pendingLiteral.clear();
            seenFirst = true;
            pat.hasDigits = true;
            if (!pat.hasPoint) {
                if (c == '0') zeroSeen = true;
                if (zeroSeen) ++pat.minInt;
            } else {
                ++pat.places;
                if (c == '0') pat.minPlaces = pat.places;
            }
        } else if (c == '.' && !pat.hasPoint) {
            pat.hasPoint = true;
            seenFirst = true;
        } else if (c == ',') {
            if (seenFirst && !pat.hasPoint)
                pat.thousands = true;
            else if (!seenFirst)
                literal(",");
        } else if (c == '%') {
            pat.percent = true;
            literal("%");
        } else if (c == '"') {
            size_t close = p.find('"', i + 1);
            if (close == std::string::npos) close = p.size();
            literal(p.substr(i + 1, close - i - 1));
            i = close;
        } else if (c == '\\' && i + 1 < p.size()) {
            literal(std::string(1, p[++i]));
        } else {
            literal(std::string(1, c));
        }
    }
    pat.suffix += pendingLiteral;
    return pat;
}

std::vector<std::string> SplitSections(const std::string& p) {
    std::vector<std::string> out(1);
    bool quoted = false;
    for (size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (c == '"') quoted = !quoted;
        if (c == ';' && !quoted) {
            out.emplace_back();
            continue;
        }
        out.back() += c;
        if (c == '\\' && i + 1 < p.size()) out.back() += p[++i];
    }
    return out;
}

std::string Group(const std::string& digits) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string LayOut(const Decimal& rounded, const Pattern& pat) {
    std::string intDigits;
    for (long i = 0; i < rounded.point; ++i) intDigits += DigitAt(rounded, i);
    if (static_cast<int>(intDigits.size()) < pat.minInt)
        intDigits.insert(0, static_cast<size_t>(pat.minInt) - intDigits.size(), '0');
    if (pat.thousands) intDigits = Group(intDigits);
    std::string out = intDigits;
    if (pat.hasPoint) {
        std::string frac;
        for (int k = 0; k < pat.places; ++k) frac += DigitAt(rounded, rounded.point + k);
        while (static_cast<int>(frac.size()) > pat.minPlaces && frac.back() == '0') frac.pop_back();
        out += "." + frac;
    }
    return out;
}

}  // namespace

// Scans a number at the start of `s` (no blanks inside): sign, digits, point, digits, exponent with E or D,
// or a radix prefix &H / &O. Returns the characters used (0 when no number starts there); `out` gets the
// value. A magnitude beyond the double range raises error 6.
size_t ScanNumber(const std::string& s, double& out) {
    bool beyondRange = false;
    const size_t used = ScanNumber(s, out, beyondRange);
    if (beyondRange) RaiseError(kErrOverflow);
    return used;
}

size_t ScanNumber(const std::string& s, double& out, bool& beyondRange) {
    out = 0;
    beyondRange = false;
    size_t i = 0;
    const size_t n = s.size();
    if (n >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const bool hex = s[1] == 'H' || s[1] == 'h';
        uint64_t acc = 0;
        size_t j = 2;
        for (; j < n; ++j) {
            char c = s[j];
            int d;
            if (IsDigit(c) && (hex || c < '8'))
                d = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                break;
            // Past 32 bits the digits are still read, for the extent of the number.
            if (!beyondRange) acc = acc * (hex ? 16 : 8) + static_cast<uint64_t>(d);
            beyondRange = beyondRange || acc > 0xFFFFFFFFull;
        }
        if (j == 2) return 0;
        if (beyondRange) return j;
        // Up to four hex digits make a 16-bit number, more a 32-bit one, both with the sign in the top bit.
        out = acc <= 0xFFFF ? static_cast<double>(static_cast<int16_t>(acc))
                            : static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(acc)));
        return j;
    }
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::string text;
    size_t digits = 0;
    while (i < n && IsDigit(s[i])) text += s[i++], ++digits;
    if (i < n && s[i] == '.') {
        text += s[i++];
        while (i < n && IsDigit(s[i])) text += s[i++], ++digits;
    }
    if (digits == 0) return 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < n && IsDigit(s[j])) {
            text += 'e';
            text += s.substr(i + 1, j - i - 1);
            i = j;
            while (i < n && IsDigit(s[i])) text += s[i++];
        }
    }
    double v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Huge magnitudes overflow; tiny ones keep their sign at the smallest double, since a text that is
        // not 0 must never read as 0 for whoever judges the value ("1e-400" as a result is refused as too
        // small, not kept as 0). Decide from the decimal exponent of the leading digit.
        const size_t ePos = std::min(text.find('e'), text.size());
        const std::string mant = text.substr(0, ePos);
        long ex = ePos < text.size() ? std::strtol(text.c_str() + ePos + 1, nullptr, 10) : 0;
        ex = std::clamp(ex, -1000000L, 1000000L);
        const size_t point = std::min(mant.find('.'), mant.size());
        const size_t first = mant.find_first_of("123456789");
        if (first != std::string::npos) {
            const long mag =
                first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point - 1);
            if (mag + ex > 0) {
                beyondRange = true;
                return i;
            }
        }
        v = first != std::string::npos ? std::numeric_limits<double>::denorm_min() : 0;
    }
    out = negative ? -v : v;
    return i;
}

double Val(const std::string& s) {
    std::string compact;
    compact.reserve(s.size());
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') compact += c;
    double v = 0;
    ScanNumber(compact, v);
    return v;
}

double ValSaturated(const std::string& s) {
    try {
        return Val(s);
    } catch (const VbError&) {
        const size_t first = s.find_first_not_of(" \t\n\r");
        const double most = std::numeric_limits<double>::max();
        return first != std::string::npos && s[first] == '-' ? -most : most;
    }
}

std::string Str(double v) { return General(v, 15, true); }
std::string CStr(double v) { return General(v, 15, false); }
std::string StrRoundTrip(double v) {
    if (!std::isfinite(v)) return NonFinite(v);
    const Decimal d = ToDecimal(v, 0);
    constexpr int kRoundTripDigits = 17;  // enough for any double
    return (d.negative ? "-" : " ") + GeneralBody(d, kRoundTripDigits);
}
namespace {
void AddUnitAtLastDigit(Decimal& d);
}  // namespace
std::string DecimalText(bool negative, const std::string& digits, int point) {
    Decimal d{negative, digits, point};
    const size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) return "0";
    d.digits.erase(0, first);
    d.point -= static_cast<int>(first);
    while (d.digits.back() == '0') d.digits.pop_back();
    constexpr int kFixedDigits = 15;  // as CStr: the exponent form from 10^15 and below .0001
    const int e = d.point - 1;
    const bool fixed = e < kFixedDigits &&
                       (e >= 0 || (e >= -4 && -d.point + static_cast<int>(d.digits.size()) <= kFixedDigits));
    if (!fixed && d.digits.size() > static_cast<size_t>(kFixedDigits)) {
        // The exponent form keeps fifteen digits, cut as the figure is (towards minus infinity), never
        // rounded up onto a boundary the figure does not reach: 4.07999999999999E+76, not 4.08E+76.
        d.digits.resize(kFixedDigits);
        if (negative) AddUnitAtLastDigit(d);
        while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    }
    return (negative ? "-" : "") + GeneralBody(d, kFixedDigits);
}
std::string StrSingle(float v) { return General(v, 7, true); }
std::string CStrSingle(float v) { return General(v, 7, false); }

namespace {

// The powers of ten a double holds exactly: 10^22 is the last (5^22 < 2^53).
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;

// The decimal a single prints as (its seven significant digits, correctly rounded from its binary value, a
// tie to the even digit), read back as the nearest double, without the text. The single is m * 2^e exactly;
// scaled by 10^scale into [10^6, 10^7) it is a whole number and a remainder, both exact in 128 bits, which
// round it to the seven digits M; M times or over the same power of ten is then one correctly rounded
// operation, as reading the text back is. False where the power is beyond the exact ones (magnitudes below
// about 1E-16 or above 1E+28), for a subnormal, an infinity or NaN: the text road answers there.
using Wide = unsigned __int128;
constexpr auto kWidePowersOfTen = [] {
    std::array<Wide, kLargestExactPower + 1> powers{};
    powers[0] = 1;
    for (size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 10;
    return powers;
}();

// A single's decimal as seven digits: |v| reads as whole x 10^-scale.
struct SevenDigits {
    double whole = 0;  // a whole number below 10^7 + 1: exact
    int scale = 0;
};

[[gnu::noinline]] bool DecimalOfSingleExactly(float v, SevenDigits& out) {
    constexpr uint64_t kLowest = 1000000, kBeyond = 10000000;  // the seven-digit whole numbers
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    const int biased = static_cast<int>((bits >> 23) & 0xffu);
    if (biased == 0 || biased == 0xff) return false;
    const uint64_t mantissa = (bits & 0x7fffffu) | 0x800000u;
    const int exponent = biased - 150;  // |v| = mantissa * 2^exponent
    // The decimal exponent of the leading digit, from the binary one (floor of log10 2^k is k * 78913 >> 18),
    // give or take one: corrected below.
    int leading = ((exponent + 23) * 78913) >> 18;
    for (int tries = 0; tries < 3; ++tries) {
        const int scale = 6 - leading;  // |v| * 10^scale has seven digits before the point
        if (scale > kLargestExactPower || scale < -kLargestExactPower) return false;
        Wide whole = 0;
        bool up = false;  // the remainder is above half a unit, or exactly half with an odd whole
        if (scale >= 0) {
            const Wide product = static_cast<Wide>(mantissa) * kWidePowersOfTen[static_cast<size_t>(scale)];
            if (exponent >= 0) {
                whole = product << exponent;
            } else {
                const int shift = -exponent;
                whole = product >> shift;
                const Wide rest = product - (whole << shift), half = static_cast<Wide>(1) << (shift - 1);
                up = rest > half || (rest == half && (whole & 1) != 0);
            }
        } else {
            const Wide power = kWidePowersOfTen[static_cast<size_t>(-scale)];
            const Wide value = static_cast<Wide>(mantissa) << exponent;
            whole = value / power;
            const Wide twiceRest = 2 * (value - whole * power);
            up = twiceRest > power || (twiceRest == power && (whole & 1) != 0);
        }
        if (whole < kLowest) {
            --leading;
            continue;
        }
        if (whole >= kBeyond) {
            ++leading;
            continue;
        }
        out = {static_cast<double>(static_cast<uint64_t>(whole) + (up ? 1 : 0)), scale};
        return true;
    }
    return false;
}

// The same, first in doubles: |v| times (or over) an exact power of ten is the double nearest the exact
// product, less than a 2^-30 from it below 10^7, so its rounding to a whole number is the exact one unless it
// lies that close to a half; such a near tie, and a product on 10^6 or 10^7 that could belong to the next
// power, go to the exact road.
[[gnu::always_inline]] inline bool DecimalOfSingleByPowers(float v, SevenDigits& out) {
    constexpr double kLowest = 1e6, kBeyond = 1e7;
    constexpr double kNearTie = 0.5 - 0x1p-28;
    constexpr double kRoundingShift = 0x1p52;  // adding and taking it off rounds to a whole, the tie to even
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    const int biased = static_cast<int>((bits >> 23) & 0xffu);
    if (biased == 0 || biased == 0xff) return false;
    const double x = std::fabs(static_cast<double>(v));
    int leading = ((biased - 127) * 78913) >> 18;  // floor of log10 of 2^(exponent), give or take one
    for (int tries = 0; tries < 3; ++tries) {
        const int scale = 6 - leading;
        if (scale > kLargestExactPower || scale < -kLargestExactPower) return false;
        const double power = kExactPowersOfTen[scale >= 0 ? scale : -scale];
        const double scaled = scale >= 0 ? x * power : x / power;
        if (scaled < kLowest) {
            --leading;
            continue;
        }
        if (scaled > kBeyond) {
            ++leading;
            continue;
        }
        const double whole = (scaled + kRoundingShift) - kRoundingShift;
        if (scaled == kLowest || scaled == kBeyond || std::fabs(scaled - whole) >= kNearTie)
            return DecimalOfSingleExactly(v, out);
        out = {whole, scale};
        return true;
    }
    return false;
}

}  // namespace

namespace {

// Taken into the loops that read a run of singles (every result of an analysis passes here), the quick road
// with it; the exact road, seldom taken, stays out of them.
[[gnu::always_inline]] inline SingleDecimal ReadOneSingle(float v) {
    SingleDecimal d;
    if (v == 0) return d;
    SevenDigits seven;
    if (std::isfinite(v) && DecimalOfSingleByPowers(v, seven)) {
        // The nearest double: one rounding of two exact doubles (a whole number of seven digits, a power of
        // ten a double holds), as reading the text back gives.
        const double whole = seven.whole;
        const double power = kExactPowersOfTen[seven.scale >= 0 ? seven.scale : -seven.scale];
        d.value = seven.scale >= 0 ? whole / power : whole * power;
        // The seven digits as they are (their trailing zeros are taken off where the units ask).
        auto m = static_cast<int64_t>(seven.whole);
        const int x = -seven.scale;
        if (v < 0) {
            d.value = -d.value;
            m = -m;
        }
        d.digits = {m, x};
        return d;
    }
    d.value = Val(CStrSingle(v));
    d.digits = DecimalDigitsOf(d.value);
    return d;
}

}  // namespace

SingleDecimal ReadSingle(float v) { return ReadOneSingle(v); }

void ReadSingles(std::span<const float> singles, std::span<double> values, std::span<ScaledWhole> digits) {
    const size_t n = std::min({singles.size(), values.size(), digits.size()});
    for (size_t i = 0; i < n; ++i) {
        const SingleDecimal d = ReadOneSingle(singles[i]);
        values[i] = d.value;
        digits[i] = d.digits;
    }
}

double DecimalOfSingle(float v) { return ReadSingle(v).value; }

std::vector<double> DecimalsOfSingles(std::span<const float> values) {
    std::vector<double> out;
    out.reserve(values.size());
    for (float v : values) out.push_back(DecimalOfSingle(v));
    return out;
}

const std::vector<double>& SinglesAsDecimals::Of(std::span<const float> singles, float less) {
    const bool same =
        singles.size() == singles_.size() && std::memcmp(&less, &less_, sizeof less) == 0 &&
        (singles.empty() || std::memcmp(singles.data(), singles_.data(), singles.size_bytes()) == 0);
    if (same) return decimals_;
    ++reads_;
    singles_.assign(singles.begin(), singles.end());
    less_ = less;
    decimals_.resize(singles.size());
    digits_.resize(singles.size());
    ReadSingles(singles, decimals_, digits_);
    unitsRead_ = false;
    const SingleDecimal centre = ReadSingle(less);
    if (centre.digits.mantissa == 0) return decimals_;
    // Each difference exactly in units; its double one rounding of it: a division of two doubles that hold
    // their whole numbers exactly where the units are narrow and the power of ten is a double's, else the
    // exact fraction's own rounding.
    units_ = ExactUnits(digits_, centre.digits);
    unitsRead_ = true;
    const BigInt& denominator = units_.Denominator();
    const bool quick = units_.Narrow() && denominator <= BigInt::PowerOfTen(22);
    const double scale = quick ? denominator.ToDouble() : 1;
    for (size_t i = 0; i < decimals_.size(); ++i)
        decimals_[i] = quick ? static_cast<double>(units_.NarrowUnit(i)) / scale : units_.Value(i).ToDouble();
    return decimals_;
}

const ExactUnits& SinglesAsDecimals::Units() {
    if (!unitsRead_) {
        units_ = ExactUnits(digits_);
        unitsRead_ = true;
    }
    return units_;
}

namespace {

std::string FormatDecimal(Decimal d, bool isNegative, const std::string& pattern, int significant) {
    if (pattern.empty()) {
        std::string body = GeneralBody(d, significant);
        return (isNegative && body != "0" ? "-" : "") + body;
    }
    std::vector<std::string> sections = SplitSections(pattern);
    const std::string* section = &sections[0];
    bool ownSign = false;  // the negative section carries its own sign text
    if (isNegative && sections.size() >= 2 && !sections[1].empty()) {
        section = &sections[1];
        ownSign = true;
    } else if (d.digits.empty() && sections.size() >= 3 && !sections[2].empty()) {
        section = &sections[2];
    }
    Pattern pat = ParsePattern(*section);
    if (!pat.hasDigits && !pat.hasPoint) return pat.prefix + pat.suffix;
    if (pat.percent && !d.digits.empty()) d.point += 2;
    RoundToPlaces(d, pat.places);
    std::string body = LayOut(d, pat);
    // A value that rounds to nothing shown gets no minus sign.
    const bool minus = isNegative && !ownSign && !d.digits.empty();
    return (minus ? "-" : "") + pat.prefix + body + pat.suffix;
}

}  // namespace

std::string Format(double v, const std::string& pattern) {
    if (!std::isfinite(v)) return NonFinite(v);
    Decimal d = ToDecimal(std::fabs(v), 15);
    return FormatDecimal(d, v < 0, pattern, 15);
}

namespace {
int PatternDecimals(const std::string& pattern, size_t& last);
}  // namespace

std::string Format(const ExactNumber& v, const std::string& pattern) {
    size_t last = 0;
    // The digits to three places beyond the pattern's (a percent pattern moves the point two), enough for
    // its rounding half away from zero.
    const ExactDigits e = v.Abs().DigitsTo(PatternDecimals(pattern, last) + 3);
    const Decimal d{false, e.digits, e.point};
    return FormatDecimal(d, v.Sign() < 0, pattern, 15);
}

int PatternPlaces(const std::string& pattern) {
    size_t last = 0;
    return PatternDecimals(pattern, last);
}

std::string FormatSingle(float v, const std::string& pattern) {
    if (!std::isfinite(v)) return NonFinite(v);
    Decimal d = ToDecimal(std::fabs(v), 7);
    return FormatDecimal(d, v < 0, pattern, 7);
}

float SaturatedSingle(double v) {
    const double most = static_cast<double>(std::numeric_limits<float>::max());
    return static_cast<float>(std::clamp(v, -most, most));
}

double Int(double v) { return std::floor(v); }
double Fix(double v) { return std::trunc(v); }

namespace {
// Rounds half to even (the default rounding mode) and checks the range of the target type.
template <typename I>
I RoundToWhole(double v) {
    if (!std::isfinite(v)) RaiseError(kErrOverflow);
    const double r = std::nearbyint(v);
    if (r < static_cast<double>(std::numeric_limits<I>::min()) ||
        r > static_cast<double>(std::numeric_limits<I>::max()))
        RaiseError(kErrOverflow);
    return static_cast<I>(r);
}
}  // namespace

int16_t CInt(double v) { return RoundToWhole<int16_t>(v); }
int32_t CLng(double v) { return RoundToWhole<int32_t>(v); }

namespace {
// A computed figure a hair below a boundary (0.7 * 3 / 3 is 0.6999999999999998, and the last bits of a long
// sum) counts as on it. The hair is relative to the figure, and never more than a thousandth of the last
// place kept, so that a figure in the billions is cut, not rounded up (10^8.5 = 316227766.0168 cuts to .016),
// and a real shortfall cuts (236.9999999 is 236.999).
constexpr double kCutTolerance = 1e-11;
constexpr double kLargestHair = 1e-3;
// From 10^8 units of the last place kept, the share of the figure reaches the largest hair.
constexpr int kLargestHairFrom = 8;
// The noise of the data a figure was computed from (DataNoise) counts a figure below a boundary as on it
// up to a tenth of the last place kept: where the data's last binary places reach further, the double
// holds too few digits of the figure to tell that place at all, and a larger allowance would round.
constexpr double kLargestDataHair = 0.1;

// The number a decimal stands for, read back correctly rounded; false beyond the range of F.
template <typename F>
bool FromDecimal(const Decimal& d, F& out) {
    if (d.digits.empty()) {
        out = F(0);
        return true;
    }
    const std::string text = (d.negative ? "-0." : "0.") + d.digits + "e" + std::to_string(d.point);
    F v{};
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc{}) return false;
    out = v;
    return true;
}

// 0.digits as a double.
double Fraction(const std::string& digits) {
    const std::string text = "0." + digits;
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// Adds one unit at the last of d's digits, carrying leftwards.
void AddUnitAtLastDigit(Decimal& d) {
    size_t k = d.digits.size();
    while (k > 0 && d.digits[k - 1] == '9') d.digits[--k] = '0';
    if (k > 0) {
        ++d.digits[k - 1];
    } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.point;
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// The cut of the decimal a value reads as (a double: the fewest digits that read back as it; a single: its
// seven digits). The digits beyond the last place kept are dropped, and the kept ones take one unit more
// towards minus infinity where any are dropped, except that a figure within a hair of the boundary above it
// counts as on it. `noise` is the noise of the data the figure was computed from (DataNoise): a figure
// within it below a boundary is on it too (up to kLargestDataHair).
template <typename F>
F CutToPlaces(F v, int places, double noise = 0) {
    if (!std::isfinite(v) || v == 0) return v;
    const Decimal d = ToDecimal(v, std::is_same_v<F, float> ? 7 : 0);
    const long keep = static_cast<long>(d.point) + places;  // digits at or above the last place kept
    // The decimal ends at or above that place: it is the figure, with nothing to cut.
    if (keep >= static_cast<long>(d.digits.size())) return v;
    Decimal cut = d;
    std::string dropped;  // the dropped digits, as a share of the last place kept: 0.dropped
    if (keep > 0) {
        cut.digits.resize(static_cast<size_t>(keep));
        dropped = d.digits.substr(static_cast<size_t>(keep));
    } else {
        cut.digits.clear();
        dropped = std::string(static_cast<size_t>(-keep), '0') + d.digits;
    }
    while (!cut.digits.empty() && cut.digits.back() == '0') cut.digits.pop_back();
    const double share = Fraction(dropped);
    // The size of the figure in units of the last place kept, as far as it decides the hair.
    const double units = keep > kLargestHairFrom
                             ? std::pow(10.0, kLargestHairFrom)
                             : Fraction(d.digits) * std::pow(10.0, static_cast<double>(keep));
    // A figure from data of a size of its own carries that data's noise too (`noise`, in the figure's units).
    const double noiseUnits = noise > 0 ? noise * std::pow(10.0, static_cast<double>(places)) : 0;
    const double hair = std::max(std::min(kCutTolerance * std::max(1.0, units), kLargestHair),
                                 std::min(noiseUnits, kLargestDataHair));
    const bool unitMore = d.negative ? share > hair : 1 - share <= hair;
    const Decimal towardZero = cut;
    if (unitMore) {
        if (cut.digits.empty()) {
            cut.digits = "1";
            cut.point = 1 - places;
        } else {
            cut.digits.resize(static_cast<size_t>(keep), '0');
            AddUnitAtLastDigit(cut);
        }
    }
    F out = v;
    // A cut away from zero past the largest value of F (-1.7976931348623157E+308 to four digits) keeps the
    // digits below instead: the figure has no value beyond the range to show.
    if (!FromDecimal(cut, out)) FromDecimal(towardZero, out);
    return out;
}
}  // namespace

namespace {

double BinarySum(std::span<const WeightedDecimal> terms) {
    double sum = 0;
    for (const WeightedDecimal& t : terms) sum += static_cast<double>(t.weight) * t.value;
    return sum;
}

}  // namespace

double SumOfDecimals(std::span<const WeightedDecimal> terms) {
    ExactNumber sum;
    // Beyond the doubles' range, or of a value that is not finite, the binary sum says so.
    if (!ExactSumOfDecimals(terms, sum) ||
        sum.Abs() > ExactNumber::OfBinary(std::numeric_limits<double>::max()))
        return BinarySum(terms);
    return sum.ToDouble();
}

double SumOfDecimals(std::initializer_list<WeightedDecimal> terms) {
    return SumOfDecimals(std::span<const WeightedDecimal>(terms.begin(), terms.size()));
}

int SignOfDecimalSum(std::span<const WeightedDecimal> terms) {
    ExactNumber sum;
    if (!ExactSumOfDecimals(terms, sum)) {
        const double binary = BinarySum(terms);
        return binary > 0 ? 1 : binary < 0 ? -1 : 0;
    }
    return sum.Sign();
}

int SignOfDecimalSum(std::initializer_list<WeightedDecimal> terms) {
    return SignOfDecimalSum(std::span<const WeightedDecimal>(terms.begin(), terms.size()));
}

double DifferenceOfDecimals(double a, double b) { return SumOfDecimals({{a, 1}, {b, -1}}); }

double MeanOfDecimals(const std::vector<double>& values) {
    if (values.empty()) return 0;
    std::vector<WeightedDecimal> terms;
    terms.reserve(values.size());
    for (double v : values) terms.push_back({v, 1});
    ExactNumber sum;
    if (!ExactSumOfDecimals(terms, sum)) return BinarySum(terms) / static_cast<double>(values.size());
    const ExactNumber mean = sum / ExactNumber(static_cast<int64_t>(values.size()));
    if (mean.Abs() > ExactNumber::OfBinary(std::numeric_limits<double>::max()))
        return BinarySum(terms) / static_cast<double>(values.size());
    return mean.ToDouble();
}

double DataNoise(double dataSize) {
    const double size = std::fabs(dataSize);
    if (!std::isfinite(size) || size == 0) return 0;
    // The last place of a double of that size: 2^(exponent - 52), the subnormals' step below the normals.
    constexpr int kLowestExponent = std::numeric_limits<double>::min_exponent - 1;
    constexpr int kFractionBits = std::numeric_limits<double>::digits - 1;
    return kDataNoiseUlps * std::ldexp(1.0, std::max(std::ilogb(size), kLowestExponent) - kFractionBits);
}

double Round3(double v) { return CutToPlaces(v, 3); }
float Round3(float v) { return CutToPlaces(v, 3); }
double CutToDecimals(double v, int places, double dataSize) {
    return CutToPlaces(v, places, DataNoise(dataSize));
}

double CutToSignificant(double v, int figures, double dataSize) {
    if (!std::isfinite(v) || v == 0) return v;
    // The places after the point that keep `figures` digits of the decimal the value reads as: its first
    // digit stands at 10^(point - 1).
    return CutToPlaces(v, figures - ToDecimal(v, 0).point, DataNoise(dataSize));
}

namespace {
constexpr int kFewestDigits = 3;  // fewer significant digits than this lose the figure
constexpr int kKeptDigits = 4;    // what a figure that would be lost shows instead

// Decimal exponent of the leading digit: 0.0125 -> -2.
int LeadingExponent(double v) { return static_cast<int>(std::floor(std::log10(std::fabs(v)))); }

// What the noise of data of size `dataSize` leaves of a zero: a figure within it shows as 0.
bool NoiseOfAZero(double v, double dataSize) { return std::fabs(v) <= DataNoise(dataSize); }
}  // namespace

bool KeepsSignificantDigits(double v, int decimals, int digits) {
    if (v == 0 || !std::isfinite(v)) return true;
    return decimals + LeadingExponent(v) + 1 >= digits;
}

bool ShowsEnoughDigits(double v, int decimals, double dataSize) {
    if (NoiseOfAZero(v, dataSize)) return true;
    return KeepsSignificantDigits(v, decimals, kFewestDigits);
}

namespace {
// v times 10^places. A power of ten beyond the double range (a subnormal needs 10^323) is applied in steps,
// so that neither the power nor the product overflows on the way.
double ScaleByPowerOfTen(double v, int places) {
    constexpr int kStep = 300;
    for (; places > kStep; places -= kStep) v *= 1e300;
    for (; places < -kStep; places += kStep) v /= 1e300;
    return places >= 0 ? v * std::pow(10.0, places) : v / std::pow(10.0, -places);
}
}  // namespace

double SingleDigits(double v) {
    constexpr int kSingleFigures = 7;
    if (v == 0 || !std::isfinite(v)) return v;
    const int places = kSingleFigures - 1 - LeadingExponent(v);
    double whole = std::round(ScaleByPowerOfTen(v, places));
    double rounded = ScaleByPowerOfTen(whole, -places);
    // The largest doubles round up beyond the range: they keep the digits below instead.
    if (!std::isfinite(rounded)) {
        whole -= std::copysign(1.0, whole);
        rounded = ScaleByPowerOfTen(whole, -places);
    }
    return rounded;
}

namespace {
// Round3KeepingDigits with the figure's noise itself.
double KeptWithin(double v, double noise) {
    if (std::fabs(v) <= noise) return 0;
    if (!std::isfinite(v) || KeepsSignificantDigits(v, 3, kFewestDigits)) return CutToPlaces(v, 3, noise);
    return CutToPlaces(v, kKeptDigits - ToDecimal(v, 0).point, noise);
}
}  // namespace

double Round3KeepingDigits(double v, double dataSize) { return KeptWithin(v, DataNoise(dataSize)); }

float Round3KeepingDigits(float v) {
    if (ShowsEnoughDigits(v, 3)) return Round3(v);
    return SaturatedSingle(CutToSignificant(DecimalOfSingle(v), kKeptDigits));
}

std::string CutKeepingDigits(double v, double dataSize) {
    return CutKeepingDigitsWithin(v, DataNoise(dataSize));
}

double CutToDecimalsWithin(double v, int places, double noise) { return CutToPlaces(v, places, noise); }

std::string CutKeepingDigitsWithin(double v, double noise) {
    const double kept = KeptWithin(v, noise);
    // Fifteen digits would round a cut figure of more (1000000000000.006 is not 1000000000000.01): in the
    // fixed form, below 10^15, it is written with every digit of the cut.
    constexpr double kFixedFormBelow = 1e15;
    if (std::fabs(kept) >= std::numeric_limits<double>::min() && std::fabs(kept) < kFixedFormBelow &&
        Val(CStr(kept)) != kept)
        return TrimStr(StrRoundTrip(kept));
    // From 10^15 the exponent form keeps fifteen digits of the decimal the figure reads as, cut as every
    // figure is, never rounded onto a boundary it does not reach (4.07999999999999E+76, not 4.08E+76).
    if (std::isfinite(kept) && std::fabs(kept) >= kFixedFormBelow) {
        const Decimal d = ToDecimal(kept, 0);
        return DecimalText(d.negative, d.digits, d.point);
    }
    if (kept == 0 || std::fabs(kept) >= std::numeric_limits<double>::min()) return CStr(kept);
    // A subnormal holds fewer digits than the general form prints: its four are written out instead of the
    // fifteen of its binary neighbour (1E-320, not 9.99988671826831E-321).
    char buf[32];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, kept, std::chars_format::scientific, kKeptDigits - 1);
    const std::string text(buf, res.ptr);
    const size_t e = text.find('e');
    return CStr(Val(text.substr(0, e))) + "E-" + text.substr(e + 2);
}

namespace {
int PatternDecimals(const std::string& pattern, size_t& last) {
    last = std::string::npos;
    int decimals = 0;
    const size_t point = pattern.find('.');
    if (point != std::string::npos)
        for (size_t i = point + 1; i < pattern.size() && (pattern[i] == '0' || pattern[i] == '#');
             ++i, ++decimals)
            last = i;
    return decimals;
}
}  // namespace

namespace {
// A pattern with `wanted` decimal places of its own kind ('0' fixed, '#' where significant) in place of its
// own.
std::string WidenedPattern(const std::string& pattern, int wanted) {
    const size_t point = pattern.find('.');
    size_t last = std::string::npos;  // the pattern's last decimal place
    const int decimals = PatternDecimals(pattern, last);
    std::string wider = pattern;
    if (last == std::string::npos)
        wider.insert(point == std::string::npos ? wider.find_last_of("0#") + 1 : point + 1,
                     std::string(point == std::string::npos ? "." : "") +
                         std::string(static_cast<size_t>(wanted), '0'));
    else
        wider.insert(last + 1, static_cast<size_t>(wanted - decimals), pattern[last]);
    return wider;
}
// The exponent form of kept digits, the mantissa with three decimals: "4.123E-05".
std::string KeptExponentForm(bool negative, std::string digits, int exponent) {
    digits.resize(static_cast<size_t>(kKeptDigits), '0');
    std::string ex = std::to_string(exponent < 0 ? -exponent : exponent);
    if (ex.size() < 2) ex = "0" + ex;
    return std::string(negative ? "-" : "") + digits.substr(0, 1) + "." + digits.substr(1) +
           (exponent < 0 ? "E-" : "E+") + ex;
}
}  // namespace

std::string FormatKeepingDigits(double v, const std::string& pattern, double dataSize) {
    size_t last = std::string::npos;
    const int decimals = PatternDecimals(pattern, last);
    // What the data's noise leaves of a zero is the zero the pattern shows.
    if (NoiseOfAZero(v, dataSize)) return Format(0, pattern);
    if (ShowsEnoughDigits(v, decimals)) return Format(v, pattern);
    // The four digits kept are those of the cut; the pattern only lays them out (a figure a hair below a
    // power of ten may be cut onto it: its leading digit is the cut's).
    const double kept = CutToSignificant(v, kKeptDigits, dataSize);
    const int e = LeadingExponent(kept);
    if (e >= -4) return Format(kept, WidenedPattern(pattern, kKeptDigits - 1 - e));
    // Exponent form: the kept digits written out.
    char buf[32];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, kept, std::chars_format::scientific, kKeptDigits - 1);
    const std::string text(buf, res.ptr);
    const size_t at = text.find('e');
    std::string digits;
    for (size_t i = 0; i < at; ++i)
        if (text[i] >= '0' && text[i] <= '9') digits += text[i];
    return KeptExponentForm(kept < 0, digits, std::stoi(text.substr(at + 1)));
}

std::string FormatKeepingDigits(const ExactNumber& v, const std::string& pattern) {
    size_t last = std::string::npos;
    const int decimals = PatternDecimals(pattern, last);
    if (v.IsZero() || decimals + v.LeadingExponent() + 1 >= kFewestDigits) return Format(v, pattern);
    const ExactNumber kept = v.FloorToPlaces(kKeptDigits - 1 - v.LeadingExponent());
    const int e = kept.LeadingExponent();
    if (e >= -4) return Format(kept, WidenedPattern(pattern, kKeptDigits - 1 - e));
    const ExactDigits d = kept.DigitsTo(kKeptDigits - 1 - e);
    return KeptExponentForm(d.negative, d.digits, e);
}

std::string TrimStr(const std::string& s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

std::string TrimVar(double v) { return TrimStr(Str(v)); }
std::string TrimVarSingle(float v) { return TrimStr(StrSingle(v)); }

std::string FormatSingleKeepingDigits(float v, const std::string& pattern, double dataSize) {
    size_t last = 0;
    if (!NoiseOfAZero(v, dataSize) && ShowsEnoughDigits(v, PatternDecimals(pattern, last)))
        return FormatSingle(v, pattern);
    return FormatKeepingDigits(DecimalOfSingle(v), pattern, dataSize);
}

std::string SheetColumnHeading(int col) {
    std::string s;
    for (int n = col + 1; n > 0; n = (n - 1) / 26) s.insert(s.begin(), static_cast<char>('A' + (n - 1) % 26));
    return s;
}

}  // namespace kv
