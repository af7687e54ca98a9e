// Whether a value kept as a single holds the decimal it was given, judged on the decimal's own digits: a
// double cannot tell a decimal of more digits than its own from the one it reads as.
#include "core/kept_digits.h"

#include <gtest/gtest.h>

#include "platform/basic/typed_numbers.h"

namespace kv {
namespace {

TEST(KeptDigits, ADecimalIsKeptOnlyWhereTheSingleShowsItsEveryDigit) {
    struct Case {
        const char* text;
        int significant;
        bool kept;
    } cases[] = {
        {"1.25", 3, true},
        {" -0.000125 ", 3, true},
        {"1.5e-3", 2, true},
        {"100000000000000000000", 1, true},  // 1E+20 is a single's own decimal
        {"1.0000000000", 1, true},
        {"0", 0, true},
        {"1.234567", 7, true},
        {"1.2345678", 8, false},
        {"9090709000", 7, false},
        {"1.00000000000000000001", 21, false},  // the double 1
        {"1.0000000000000001", 17, false},
        {"123456789012345678901234567890", 29, false},
        {"1 000.5", 5, true},
        // The exponent's digits, after an E or a D, are no digits of the figure.
        {"2.46D+0000001", 3, true},
        {"2.46d1", 3, true},
        {"2.46E+0000001", 3, true},
        {"246D-1", 3, true},
        {"-2.4600D+0000001", 3, true},
        {"1D5", 1, true},
        {"1.2345678D+01", 8, false},
        {"9.090709D+09", 7, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SignificantDigitsOf(c.text), c.significant) << c.text;
        std::string joined;
        for (const char ch : std::string(c.text))
            if (ch != ' ') joined += ch;
        const double given = WholeNumber(joined).value_or(0);
        EXPECT_EQ(KeptAsGiven(given, static_cast<float>(given), c.text), c.kept) << c.text;
    }
}

TEST(KeptDigits, EveryNoticeTellsADecimalTheDoubleCannotHold) {
    DigitsNotKept results;
    results.Check(1.0, 1.0f, "1.00000000000000000001", 2, 3);
    EXPECT_EQ(results.count, 1);
    EXPECT_EQ(results.trial, 2);
    EXPECT_EQ(results.sample, 3);
    // Math Rounding's cut of a long text is judged as the cut, not as the text.
    DigitsNotKept cut;
    cut.Check(1.234, 1.234f, "1.2345678901234", 1, 1, false);
    EXPECT_EQ(cut.count, 0);
    ValuesNotKept values;
    values.Check("the target", 1.0, 1.0f, "1.00000000000000000001");
    EXPECT_EQ(values.count, 1);
    EXPECT_NE(
        ValuesNotKeptText(values, "values", "typed").find("\"1.00000000000000000001\" and is kept as 1."),
        std::string::npos);
}

}  // namespace
}  // namespace kv
