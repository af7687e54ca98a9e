#pragma once
// What the user is told of a number kept as a single other than as it was typed or read. A single holds
// about seven significant digits: a decimal with more (123456701, .12345678), and some of seven that a single
// cannot hold (9090709000 is kept as 9.09071E+09), are kept as the nearest figure it holds. Every road that
// keeps such a number tells it in these words, under one caption: results typed, pasted, imported or read
// with an experiment, and the boxes whose value is kept as a single (the target, the confidence level, the
// criteria's values).
#include <string>

namespace kv {

inline constexpr const char* kDigitsNotKeptCaption = "Seven Significant Digits";

// Whether the single `kept` holds `given` as the decimal it shows (DecimalOfSingle), which is the figure
// every computation takes of it.
bool SingleKeeps(double given, float kept);
// The significant digits of a number's text: those of its mantissa from the first digit other than 0 to the
// last (blanks, signs and the point aside; the exponent, after an E or a D, not counted).
int SignificantDigitsOf(const std::string& text);
// Whether the single `kept` holds the decimal `text` (read as the double `given`) as typed or read: the
// double alone cannot tell a decimal of more than its digits from the one it is read as.
bool KeptAsGiven(double given, float kept, const std::string& text);

// A result is kept as a single, and results that differ only beyond their seventh digit are kept as equal.
// Counts the results a reading kept other than as read, and names the first of them.
struct DigitsNotKept {
    int count = 0;
    int checked = 0;            // the results looked at
    int trial = 0, sample = 0;  // of the first, counted from 1
    std::string text;           // the first as it was read
    float kept = 0;             // and as it is kept
    // A result read as the decimal `read` (its text `text`) and kept as `kept`. `textIsRead`: `read` is the
    // text's own value (not a cut of it, as Math Rounding makes), so the text's digits are judged too.
    void Check(double read, float kept, const std::string& text, int trial, int sample,
               bool textIsRead = true);
};
// What the user is told once such results are stored: how many of the `total` stored cannot be kept as
// `given` ("typed", "written"), the first as read and as kept, and how to keep their differences.
std::string DigitsNotKeptText(const DigitsNotKept& d, int total, const std::string& given = "typed");
// Why a value is kept other than as read, and how to keep results apart: the sentences of DigitsNotKeptText
// around its first value, for a message that tells more. `holder` begins the sentence of why ("a result",
// "it", "each").
std::string DigitsNotKeptReason(const std::string& holder = "a result");
std::string DigitsNotKeptAdvice();

// Values other than results kept as singles (a target, a confidence level, a criterion's Worst Value):
// how many a reading or a box kept other than as given, and the first of them.
struct ValuesNotKept {
    int count = 0;
    std::string name;  // the first, as a message names it within a sentence ("the target", "Criteria #2 ...")
    std::string text;  // as typed or read
    float kept = 0;
    // The value named `name`, given as the decimal `given` (its text `text`) and kept as `kept`.
    void Check(const std::string& name, double given, float kept, const std::string& text);
};
// Such values in the same words: "The target cannot be kept as typed: it holds about seven significant
// digits, ... It reads "12345678901" and is kept as 1.234568E+10." For several, their count and `values`
// ("criteria values") with the first named. Nothing when every value is kept as given.
std::string ValuesNotKeptText(const ValuesNotKept& v, const std::string& values, const std::string& given);
// The notice of one box whose number, typed as the decimal `typed` (its text `text`), is kept as the single
// `kept`: ValuesNotKeptText of the box named `name` ("the target"), then `then`, what the program does with
// the figure kept. Empty when the single keeps the decimal typed.
std::string TypedValueNotKeptText(const std::string& name, const std::string& text, double typed, float kept,
                                  const std::string& then);

}  // namespace kv
