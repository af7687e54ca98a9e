#pragma once
// How a box's text (a text box, an input box's answer, a grid cell typed on a screen) is read as a number:
// the whole text, never its leading number ("1-37" is no number, not 1), so that every screen refuses such a
// text alike, naming the box.
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/basic/exact_number.h"

namespace kv {

// A computed figure and what the caller must tell the user about it. A message with `refused` false is a
// notice and the value stands (the near-zero standard deviation goes on with 0.00001); a refusal has no value
// and the caller keeps what it had.
struct Figure {
    double value = 0;
    bool refused = false;
    std::string message;
};

// A value that is not 0 but smaller in size than the smallest number the doubles hold at full precision
// (about 2.2E-308): it keeps only some of its digits, so a figure of it, or a typed value, is no number to
// show or compute with.
bool BelowFullPrecision(double v);
// That smallest number as a box takes it typed: these digits read back as the number itself, where fifteen
// (2.2250738585072E-308) would read as one below it.
inline constexpr const char* kSmallestFullPrecisionText = "2.2250738585072014E-308";
// What a box takes at the small end, which the refusal of a value too small to keep its digits advises:
// whether it takes 0 and negative numbers, and the smallest size of a number it takes (0: the smallest number
// held at full precision; a count's 1).
struct SmallestTaken {
    bool Zero = true;
    bool Negative = true;
    double Least = 0;
};
inline constexpr SmallestTaken kTakesAboveZero{false, false};
inline constexpr SmallestTaken kTakesZeroOrMore{true, false};
inline constexpr SmallestTaken kTakesCount{false, false, 1};
// The advice of that refusal, naming the least size the box takes: "Enter 0, or a number of at least
// 2.2250738585072014E-308 in size.", "Enter a number of 1 or more." ...
std::string SmallestTakenAdvice(const SmallestTaken& takes);

// A number typed into the box called `caption`: the whole text, blanks around it aside, must be one number
// within the double range ("65", "-25.11", "1e-3"). An empty box, text that is no number ("abc", "-", "1-2"),
// a magnitude beyond the doubles and one not 0 but below full precision (BelowFullPrecision: "1e-320",
// "1e-400") are refused with a message that names the box and quotes the text as typed; its advice says what
// the box takes at the small end (`takes`).
Figure TypedNumber(const std::string& caption, const std::string& text, const SmallestTaken& takes = {});

// The number a whole text holds, blanks around it aside, whatever its size within the doubles; nothing for
// an empty text, text that is no number and a magnitude beyond the doubles. For readers with checks of
// their own on the size of a value (the population column).
std::optional<double> WholeNumber(const std::string& text);

// The same number as the decimal its digits write, exactly, however many a double would not keep: for a
// figure the program shows and another screen takes as shown ("98240838.123456789" is that, not the double
// nearest it). Nothing where WholeNumber gives nothing, and for more than kMostDecimalDigits significant
// digits, more than any figure shown holds.
inline constexpr size_t kMostDecimalDigits = 60;
std::optional<ExactNumber> WholeDecimal(const std::string& text);

// Several boxes read in turn as TypedNumber reads one, each into its value: the message of the first box
// that holds no number (the values after it untouched), or empty when every box holds one.
struct TypedBox {
    const char* Caption;
    const std::string& Text;
    double& Value;
    SmallestTaken Takes = {};
};
std::string ReadTypedBoxes(std::initializer_list<TypedBox> boxes);

}  // namespace kv
