// Reading a typed target value and the key filter of the target box.
#include "analysis/quality_characteristic.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(TargetText, NumbersAreReadAndAnythingElseIsRefused) {
    struct Case {
        const char* text;
        TargetTextKind kind;
        float value;
    } cases[] = {
        {"10", TargetTextKind::Number, 10.0f},    {" 12.5 ", TargetTextKind::Number, 12.5f},
        {"1 2.5", TargetTextKind::Number, 12.5f},  // blanks are ignored, as everywhere a number is typed
        {"-.25", TargetTextKind::Number, -0.25f}, {"0", TargetTextKind::Number, 0.0f},
        {"1e3", TargetTextKind::Number, 1000.0f},  // a pasted exponent is still a number
        {"", TargetTextKind::Empty, 0},           {"   ", TargetTextKind::Empty, 0},
        {"-", TargetTextKind::NotANumber, 0},     {".", TargetTextKind::NotANumber, 0},
        {"1-2", TargetTextKind::NotANumber, 0},   // would read as 1
        {"3..5", TargetTextKind::NotANumber, 0},  // would read as 3
        {"abc", TargetTextKind::NotANumber, 0},   // would read as 0
        {"1e39", TargetTextKind::NotANumber, 0},  // beyond a single
        {"1e999", TargetTextKind::NotANumber, 0},
    };
    for (const Case& c : cases) {
        float v = -99;
        EXPECT_EQ(ReadTargetText(c.text, v), c.kind) << '"' << c.text << '"';
        if (c.kind == TargetTextKind::Number)
            EXPECT_FLOAT_EQ(v, c.value) << c.text;
        else
            EXPECT_EQ(v, -99) << "a refused text leaves the value alone: " << c.text;
    }
}

// However many: a key dropped for the length would leave another target (1234500000 as 123450000).
TEST(TargetText, KeyFilterTakesNumberCharactersHoweverMany) {
    struct Case {
        const char* text;
        int key;
        bool accepted;
    } cases[] = {
        {"", '7', true},          {"", '-', true},        {"", '.', true},          {"", ' ', true},
        {"", 'a', false},         {"", 'e', false},       {"", '+', false},         {"12345678", '9', true},
        {"123456789", '0', true}, {"123456789", 8, true}, {"123456789", 127, true}, {"", 8, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TargetKeyAccepted(c.text, c.key), c.accepted) << '"' << c.text << "\" + " << c.key;
}

}  // namespace
}  // namespace kv
