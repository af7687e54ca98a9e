#include "platform/basic/typed_numbers.h"

#include <cmath>
#include <limits>

#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"

namespace kv {

bool BelowFullPrecision(double v) { return v != 0 && std::fabs(v) < std::numeric_limits<double>::min(); }

std::string SmallestTakenAdvice(const SmallestTaken& takes) {
    const std::string least = takes.Least > 0 ? CStr(takes.Least) : kSmallestFullPrecisionText;
    return std::string(takes.Zero ? "Enter 0, or a number of " : "Enter a number of ") +
           (takes.Negative ? "at least " + least + " in size." : least + " or more.");
}

std::optional<double> WholeNumber(const std::string& text) {
    const std::string t = TrimStr(text);
    double v = 0;
    bool beyondRange = false;
    if (t.empty() || ScanNumber(t, v, beyondRange) != t.size() || beyondRange || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<ExactNumber> WholeDecimal(const std::string& text) {
    const std::optional<double> number = WholeNumber(text);
    if (!number) return std::nullopt;
    const std::string t = TrimStr(text);
    // A hexadecimal or octal number is a whole number, which its double holds.
    if (t.front() == '&') return ExactNumber::OfBinary(*number);
    // The grammar is WholeNumber's: a sign, digits with at most one point, an exponent after E or D.
    size_t i = 0;
    const bool negative = t[i] == '-';
    if (t[i] == '-' || t[i] == '+') ++i;
    BigInt units;
    size_t significant = 0;
    int places = 0;
    bool afterPoint = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        if (afterPoint) ++places;
        if (significant == 0 && c == '0') continue;
        if (++significant > kMostDecimalDigits) return std::nullopt;
        units = units * BigInt(10) + BigInt(c - '0');
    }
    long exponent = 0;
    if (i < t.size()) {
        // The exponent is within the doubles' range, as WholeNumber found; its digits are few.
        size_t j = i + 1;
        const bool down = t[j] == '-';
        if (t[j] == '-' || t[j] == '+') ++j;
        for (; j < t.size() && exponent < 100000; ++j) exponent = exponent * 10 + (t[j] - '0');
        if (down) exponent = -exponent;
    }
    // Beyond the doubles' range at either end is no figure shown; WholeNumber keeps the tiny ones.
    const long scale = exponent - places;
    if (units.IsZero()) return ExactNumber();
    if (scale < -400 || scale > 400) return std::nullopt;
    return ExactNumber::OfUnits(negative ? -units : units, static_cast<int>(-scale));
}

Figure TypedNumber(const std::string& caption, const std::string& text, const SmallestTaken& takes) {
    Figure f;
    const std::string t = TrimStr(text);
    const std::string box = TrimStr(caption);
    const std::string quoted = QuotedTyped(t);
    // The whole text is judged first: a number beyond the range that letters follow ("1e400x") is no number,
    // and only a whole one is too large.
    bool beyondRange = false;
    const size_t used = t.empty() ? 0 : ScanNumber(t, f.value, beyondRange);
    if (t.empty() || used != t.size() || beyondRange || !std::isfinite(f.value)) {
        f.refused = true;
        f.value = 0;
        if (t.empty())
            f.message = box + ": the box is empty. Enter a number.";
        else if (used != t.size())
            f.message = box + ": " + quoted + " is not a number. Enter a number.";
        else
            f.message = box + ": " + quoted + " is too large. Enter a smaller number.";
    } else if (BelowFullPrecision(f.value)) {
        // Such a value keeps only a few of its digits, and every figure from it is off by as much.
        f.refused = true;
        f.value = 0;
        f.message = box + ": " + quoted +
                    " is too small: below about 2.2E-308 in size a number loses its digits. " +
                    SmallestTakenAdvice(takes);
    }
    return f;
}

std::string ReadTypedBoxes(std::initializer_list<TypedBox> boxes) {
    for (const TypedBox& b : boxes) {
        const Figure f = TypedNumber(b.Caption, b.Text, b.Takes);
        if (f.refused) return f.message;
        b.Value = f.value;
    }
    return "";
}

}  // namespace kv
