// What a key rule asks of the text around a key, answered from the facts a box keeps as the text grows,
// held to the same questions asked of the text itself: every text of up to four characters of a small
// alphabet (digits, point, signs, an exponent, blanks, letters, characters of two, three and four bytes),
// split at every place, with keys of each kind.
#include "platform/basic/text_around_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/basic/text_file.h"

namespace kv {
namespace {

// The alphabet, one character a string (UTF-8), with the code point of each.
const std::vector<std::pair<std::string, char32_t>> kLetters = {
    {"1", '1'},
    {".", '.'},
    {"-", '-'},
    {"e", 'e'},
    {" ", ' '},
    {"a", 'a'},
    {"\xC3\xA9", 0xE9},
    {"\xE2\x9C\x93", 0x2713},
    {"\xF0\x9F\x98\x80", 0x1F600},
};

// Every text of up to `most` characters of the alphabet, with its code points.
struct Text {
    std::string utf8;
    std::vector<char32_t> codes;
};
std::vector<Text> Texts(size_t most) {
    std::vector<Text> all = {{}};
    for (size_t from = 0, length = 0; length < most; ++length) {
        const size_t to = all.size();
        for (size_t i = from; i < to; ++i)
            for (const auto& [letter, code] : kLetters) {
                Text t = all[i];
                t.utf8 += letter;
                t.codes.push_back(code);
                all.push_back(t);
            }
        from = to;
    }
    return all;
}

// The questions asked of the text itself.
size_t KeptLength(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    return Utf8Length(text);
}

TEST(TextAroundKey, AStretchGrownOrJoinedAnswersAsItsText) {
    const std::vector<Text> texts = Texts(4);
    for (const Text& t : texts) {
        SCOPED_TRACE("\"" + t.utf8 + "\"");
        const TextStretch whole(t.utf8);
        EXPECT_EQ(whole.Characters(), Utf8Length(t.utf8));
        EXPECT_EQ(whole.AllBlank(), t.utf8.find_first_not_of(' ') == std::string::npos);
        EXPECT_EQ(whole.CharactersKept(), KeptLength(t.utf8));
        for (const char c : std::string("1.-eEa +0"))
            EXPECT_EQ(whole.Holds(c), t.utf8.find(c) != std::string::npos) << c;

        TextStretch grown;
        for (const char32_t c : t.codes) grown.Add(c);
        EXPECT_EQ(grown, whole) << "grown a character at a time";
        for (size_t cut = 0; cut <= t.codes.size(); ++cut) {
            std::string front;
            for (size_t i = 0; i < cut; ++i) AppendUtf8(front, t.codes[i]);
            EXPECT_EQ(TextStretch(front).Then(TextStretch(t.utf8.substr(front.size()))), whole)
                << "cut at " << cut;
        }
    }
}

TEST(TextAroundKey, TheTextAroundAKeyAnswersAsTheTextItLeaves) {
    // Keys of each kind: digits and signs, a blank, a letter, accented and beyond the basic plane, the first
    // half of an emoji (as a box gives it), Backspace and a control key.
    const int keys[] = {'1', '.', '-', 'e', 'E', ' ', 'a', 0xE9, 0x2713, 0x1F600, 0xD83D, 8, 9};
    const std::vector<Text> texts = Texts(3);
    for (const Text& t : texts)
        for (size_t cut = 0; cut <= t.codes.size(); ++cut) {
            std::string before;
            for (size_t i = 0; i < cut; ++i) AppendUtf8(before, t.codes[i]);
            const std::string after = t.utf8.substr(before.size());
            SCOPED_TRACE("\"" + before + "\" | \"" + after + "\"");
            const TextAroundKey around(before, after);
            EXPECT_EQ(around.Characters(), Utf8Length(before) + Utf8Length(after));
            EXPECT_EQ(around.BlankBefore(), before.find_first_not_of(' ') == std::string::npos);
            EXPECT_EQ(around.HoldsAnyOf("0123456789"),
                      t.utf8.find_first_of("0123456789") != std::string::npos);
            EXPECT_EQ(around.HoldsAnyOf("eE"), t.utf8.find_first_of("eE") != std::string::npos);
            EXPECT_EQ(around.Holds('.'), t.utf8.find('.') != std::string::npos);
            EXPECT_EQ(around.Joined(), TextAroundKey(t.utf8)) << "the whole text, the key at its end";
            for (const int key : keys) {
                std::string left = before;
                AppendUtf8(left, static_cast<char32_t>(key));
                EXPECT_EQ(around.CharactersKeptWith(key), KeptLength(left + after)) << "key " << key;
            }
            // A key taken goes in front of the place, as the text it leaves reads.
            for (const auto& [letter, code] : kLetters) {
                TextAroundKey taken = around;
                taken.Take(code);
                EXPECT_EQ(taken, TextAroundKey(before + letter, after)) << "took \"" << letter << "\"";
            }
        }
}

}  // namespace
}  // namespace kv
