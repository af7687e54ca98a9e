/*
 * Reduces a text to a character count, the lengths of its outer runs of blanks and a 128-bit set
 * of the ASCII codes in it, and answers questions from these alone. Two such summaries merge
 * without the texts, which is how a key is judged between what precedes and follows it.
 */
#include "platform/basic/text_around_key.h"

#include "platform/basic/text_file.h"

namespace kv {

TextStretch::TextStretch(const std::string& utf8) : characters_(Utf8Length(utf8)) {
    for (const char ch : utf8)
        if (static_cast<unsigned char>(ch) < 128) ascii_[ch >> 6] |= uint64_t{1} << (ch & 63);
    // A blank is one byte and one character: no other character's bytes hold its code.
    const size_t first = utf8.find_first_not_of(' ');
    if (first == std::string::npos) {
        // Both runs equal the whole count, 0 for an empty text; AllBlank relies on this.
        leadingBlanks_ = trailingBlanks_ = characters_;
    } else {
        leadingBlanks_ = first;
        trailingBlanks_ = utf8.size() - 1 - utf8.find_last_not_of(' ');
    }
}

TextStretch TextStretch::Then(const TextStretch& next) const {
    TextStretch both;
    both.characters_ = characters_ + next.characters_;
    // A run of blanks crosses the seam only where one side is all blank: two blanks followed by "
    // a" give 2 + 1 = 3 leading ones.
    both.leadingBlanks_ = AllBlank() ? characters_ + next.leadingBlanks_ : leadingBlanks_;
    both.trailingBlanks_ = next.AllBlank() ? next.characters_ + trailingBlanks_ : next.trailingBlanks_;
    both.ascii_[0] = ascii_[0] | next.ascii_[0];
    both.ascii_[1] = ascii_[1] | next.ascii_[1];
    return both;
}

void TextStretch::Add(char32_t c) {
    // Must be read before the count grows, or a blank stretch would no longer compare as one.
    const bool allBlank = AllBlank();
    ++characters_;
    if (c < 128) ascii_[c >> 6] |= uint64_t{1} << (c & 63);
    if (c != ' ') {
        trailingBlanks_ = 0;
        return;
    }
    if (allBlank) ++leadingBlanks_;
    ++trailingBlanks_;
}

bool TextStretch::Holds(char ascii) const {
    const auto c = static_cast<unsigned char>(ascii);
    return c < 128 && (ascii_[c >> 6] >> (c & 63) & 1) != 0;
}

size_t TextStretch::CharactersKept() const {
    // In an all-blank stretch both runs cover the same characters, so subtracting both would wrap
    // below zero.
    return AllBlank() ? 0 : characters_ - leadingBlanks_ - trailingBlanks_;
}

bool TextAroundKey::HoldsAnyOf(std::string_view ascii) const {
    for (const char c : ascii)
        if (Holds(c)) return true;
    return false;
}

size_t TextAroundKey::CharactersKeptWith(int key) const {
    std::string typed;
    AppendUtf8(typed, static_cast<char32_t>(key));
    return before_.Then(TextStretch(typed)).Then(after_).CharactersKept();
}

}  // namespace kv
