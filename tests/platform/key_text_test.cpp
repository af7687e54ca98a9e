// How a refused key is named in the note that shows the refusal.
#include "platform/basic/key_text.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(KeyText, NamesEveryKindOfKeyAndEndsTheReasonWithAFullStop) {
    const struct {
        int key;
        const char* name;
    } cases[] = {
        {'x', "The key \"x\""},
        {'"', "The key \"\"\""},
        {0xE9, "The key \"\xC3\xA9\""},             // é, two bytes
        {0x20AC, "The key \"\xE2\x82\xAC\""},       // €, three bytes
        {0x1F600, "The key \"\xF0\x9F\x98\x80\""},  // beyond the basic plane, four bytes
        {' ', "The blank"},
        {8, "A control key"},
        {127, "A control key"},
        {0xD83D, "The key"},  // half of a pair
        {0x110000, "The key"},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyNameText(c.key), c.name) << c.key;
    EXPECT_EQ(KeyRefusedText('a', ""), "The key \"a\" was refused.");
    EXPECT_EQ(KeyRefusedText('a', "digits only"), "The key \"a\" was refused: digits only.");
    EXPECT_EQ(KeyRefusedText('a', "digits only."), "The key \"a\" was refused: digits only.");
}

}  // namespace
}  // namespace kv
