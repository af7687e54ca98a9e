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
