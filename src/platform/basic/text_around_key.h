#pragma once
// The text of a box around the place a key goes, as the key rules read it: what characters it holds, how
// many, and where its blanks are. A rule asks nothing else of the text, and each of its questions is answered
// in a time that does not grow with the text: a box keeps what its rules ask as the characters of an edit
// go in one by one (Take), so that judging a paste of a million characters costs no more than its length.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// A stretch of text (UTF-8), as far as the key rules ask of it. Characters are counted as Utf8Length
// counts them.
class TextStretch {
  public:
    TextStretch() = default;
    explicit TextStretch(const std::string& utf8);

    // The stretch followed by `next`.
    TextStretch Then(const TextStretch& next) const;
    // One character more at its end (a code point).
    void Add(char32_t c);

    size_t Characters() const { return characters_; }
    // Whether it holds the character `ascii` (one of the codes 0..127).
    bool Holds(char ascii) const;
    // Whether it holds nothing but blanks (or nothing).
    bool AllBlank() const { return leadingBlanks_ == characters_; }
    // Its characters without the blanks around it, as the experiment file keeps a text.
    size_t CharactersKept() const;

    bool operator==(const TextStretch&) const = default;

  private:
    size_t characters_ = 0;
    size_t leadingBlanks_ = 0;   // all of them when the stretch is all blank
    size_t trailingBlanks_ = 0;  // likewise
    uint64_t ascii_[2] = {0, 0};
};

// The text of a box around the place a key goes: in front of it and behind it, the selected text the key
// replaces taken out. A rule told nothing of the place judges the key at the end of the whole text (Joined).
class TextAroundKey {
  public:
    TextAroundKey() = default;
    // A text (UTF-8), the key at its end: a rule's whole text, as a typed key's own rule reads it.
    TextAroundKey(const std::string& text) : before_(text) {}  // NOLINT(google-explicit-constructor)
    TextAroundKey(const char* text) : before_(text) {}         // NOLINT(google-explicit-constructor)
    // The text in front of the key and behind it (UTF-8).
    TextAroundKey(const std::string& before, const std::string& after) : before_(before), after_(after) {}
    TextAroundKey(const TextStretch& before, const TextStretch& after) : before_(before), after_(after) {}

    // The whole text in front of the key.
    TextAroundKey Joined() const { return {before_.Then(after_), TextStretch()}; }
    // The key taken: the text in front of the place grows by it (a code point).
    void Take(char32_t c) { before_.Add(c); }

    // Whether the text, in front of the key or behind it, holds `ascii`, or any of `ascii`.
    bool Holds(char ascii) const { return before_.Holds(ascii) || after_.Holds(ascii); }
    bool HoldsAnyOf(std::string_view ascii) const;
    // The characters of the text, in front of the key and behind it.
    size_t Characters() const { return before_.Characters() + after_.Characters(); }
    // Whether nothing but blanks (or nothing) stands in front of the key.
    bool BlankBefore() const { return before_.AllBlank(); }
    // The characters of the text `key` leaves (a character code), without the blanks around it.
    size_t CharactersKeptWith(int key) const;

    const TextStretch& Before() const { return before_; }
    const TextStretch& After() const { return after_; }
    bool operator==(const TextAroundKey&) const = default;

  private:
    TextStretch before_, after_;
};

}  // namespace kv
