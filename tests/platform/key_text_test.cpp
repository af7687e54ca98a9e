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

// A paste a text box took without some characters names them, each once, a few at most, and what the box
// holds; the box's note for the first follows.
TEST(KeyText, APasteTakenWithoutSomeCharactersNamesThemAndWhatTheBoxHolds) {
    const std::string note = "The key \",\" was refused.";
    EXPECT_EQ(
        PasteCutText({",", "(", ")"}, "Len 15e3 mm", note),
        "Pasted without \",\", \"(\" and \")\", which the box would not take typed: it holds \"Len 15e3 "
        "mm\". The key \",\" was refused.");
    EXPECT_EQ(PasteCutText({"\xC3\xA9"}, "caf", note).rfind("Pasted without \"\xC3\xA9\", which", 0), 0u);
    EXPECT_EQ(
        PasteCutText({"\t", " ", "\n"}, "ab", note).rfind("Pasted without control keys and the blank,", 0),
        0u);
    EXPECT_EQ(PasteCutText({"a", "b", "c", "d", "e", "f", "g", "h"}, "", note)
                  .rfind("Pasted without \"a\", \"b\", \"c\", \"d\", \"e\", \"f\" and 2 more, which", 0),
              0u);
}

// A message quotes a text whole up to 40 characters, a longer one by its first 32 and its length, counted in
// characters; tabs and line ends are named.
TEST(KeyText, AMessageQuotesALongTextByItsStartAndItsLength) {
    auto accents = [](int n) {  // n times é, two bytes each
        std::string s;
        for (int i = 0; i < n; ++i) s += "\xC3\xA9";
        return s;
    };
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"", ""},
        {"12kg", "12kg"},
        {std::string(40, '7'), std::string(40, '7')},
        {std::string(41, '7'), std::string(32, '7') + "...[41 characters]"},
        {accents(40), accents(40)},
        {accents(41), accents(32) + "...[41 characters]"},
        {"1\t2\r\n3\n4\r", "1[tab]2[line end]3[line end]4[line end]"},
        {std::string(1u << 20, '9'), std::string(32, '9') + "...[1048576 characters]"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextInMessage(c.text), c.shown) << c.text.substr(0, 50);
    // A typed number is quoted as typed, blanks around it aside, never as the number read back.
    EXPECT_EQ(TypedInMessage(" 1e308 "), "1e308");
    EXPECT_EQ(QuotedTyped("-4000.0 "), "\"-4000.0\"");
}

}  // namespace
}  // namespace kv
