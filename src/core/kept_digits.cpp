#include "core/kept_digits.h"

#include <cctype>

#include "platform/basic/conversions.h"
#include "platform/basic/key_text.h"

namespace kv {

namespace {

// The first as it was given, and as it is kept.
std::string ReadsAndKeptAs(const std::string& text, float kept) {
    return "reads " + QuotedTyped(text) + " and is kept as " + CStrSingle(kept) + ".";
}

std::string SentenceStart(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

bool SingleKeeps(double given, float kept) { return DecimalOfSingle(kept) == given; }

int SignificantDigitsOf(const std::string& text) {
    int digits = 0, zerosAfter = 0;
    bool started = false;
    for (const char c : text) {
        if (c == 'e' || c == 'E' || c == 'd' || c == 'D') break;  // the exponent, written with E or D
        if (c < '0' || c > '9') continue;
        if (c == '0') {
            if (started) ++zerosAfter;
            continue;
        }
        // Zeros between digits count; those at the end do not.
        digits += started ? zerosAfter + 1 : 1;
        zerosAfter = 0;
        started = true;
    }
    return digits;
}

bool KeptAsGiven(double given, float kept, const std::string& text) {
    // A decimal of more significant digits than the shortest that reads back as a single (nine at most) is
    // never the decimal the single shows, though the double it reads as may be: "1.00000000000000000001" is
    // the double 1.
    return SingleKeeps(given, kept) && SignificantDigitsOf(text) <= 9;
}

void DigitsNotKept::Check(double read, float keptAs, const std::string& readText, int trialNo, int sampleNo,
                          bool textIsRead) {
    ++checked;
    if (textIsRead ? KeptAsGiven(read, keptAs, readText) : SingleKeeps(read, keptAs)) return;
    if (count++ > 0) return;
    trial = trialNo;
    sample = sampleNo;
    text = readText;
    kept = keptAs;
}

std::string DigitsNotKeptReason(const std::string& holder) {
    return holder + " holds about seven significant digits, and is kept as the nearest figure it can hold.";
}

std::string DigitsNotKeptAdvice() {
    return "Results that differ only beyond their seventh significant digit are kept, and analysed, as "
           "equal: "
           "to keep their differences, enter each in other units or less a value common to all.";
}

std::string DigitsNotKeptText(const DigitsNotKept& d, int total, const std::string& given) {
    // "Seven digits" alone would be untrue of a figure of seven that a single cannot hold (9090709000).
    return std::to_string(d.count) + " of the " + std::to_string(total) + " results cannot be kept as " +
           given + ": " + DigitsNotKeptReason() + " The first, in trial " + std::to_string(d.trial) +
           ", sample " + std::to_string(d.sample) + ", " + ReadsAndKeptAs(d.text, d.kept) + " " +
           DigitsNotKeptAdvice();
}

void ValuesNotKept::Check(const std::string& valueName, double given, float keptAs,
                          const std::string& givenText) {
    if (KeptAsGiven(given, keptAs, givenText)) return;
    if (count++ > 0) return;
    name = valueName;
    text = givenText;
    kept = keptAs;
}

std::string ValuesNotKeptText(const ValuesNotKept& v, const std::string& values, const std::string& given) {
    if (v.count == 0) return {};
    if (v.count == 1)
        return SentenceStart(v.name) + " cannot be kept as " + given + ": " + DigitsNotKeptReason("it") +
               " It " + ReadsAndKeptAs(v.text, v.kept);
    return std::to_string(v.count) + " " + values + " cannot be kept as " + given + ": " +
           DigitsNotKeptReason("each") + " The first, " + v.name + ", " + ReadsAndKeptAs(v.text, v.kept);
}

std::string TypedValueNotKeptText(const std::string& name, const std::string& text, double typed, float kept,
                                  const std::string& then) {
    ValuesNotKept v;
    v.Check(name, typed, kept, text);
    return v.count == 0 ? std::string() : ValuesNotKeptText(v, name, "typed") + " " + then;
}

}  // namespace kv
