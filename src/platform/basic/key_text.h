#pragma once
// How a note names a refused key, and how a message quotes a text, so that every box says them alike.
#include <cstddef>
#include <string>
#include <vector>

namespace kv {

// 'The key "x"', "The blank", "A control key"; `key` is a character code (8 backspace, 127 delete).
std::string KeyNameText(int key);
// 'The key "x" was refused: why.' (the full stop added when `why` has none); 'The key "x" was refused.'
// without a reason.
std::string KeyRefusedText(int key, const std::string& why);

// The note of a paste (or a drop) that a number box refused whole, named as its reading names it: 'Smallest
// value: nothing was pasted, the box would not take "1e3" typed. The key "e" was refused.' `text` is what the
// box would have held with the paste, `keyNote` the box's note for the first key refused.
std::string PasteRefusedText(const std::string& box, const std::string& text, const std::string& keyNote);
// The note of a paste (or a drop) that a text box took without the characters it would not take typed:
// 'Pasted without ",", "(" and ")", which the box would not take typed: it holds "Len 15e3 mm". The key ","
// was refused: ...' `left` holds the characters left out (UTF-8, each once, in the order met), `text` what
// the box holds, `keyNote` the box's note for the first character left out.
std::string PasteCutText(const std::vector<std::string>& left, const std::string& text,
                         const std::string& keyNote);

// The longest text a box takes, in the characters a line edit counts (UTF-16 units): a line edit lays out
// its whole text at every key and repaint, which a longer text would keep the window busy for. An edit
// that would make a box's text longer is refused whole, never cut.
inline constexpr size_t kLongestBoxText = 32767;
// The note of such an edit: 'Smallest value: nothing was pasted, the box would hold 1000005 characters and
// holds at most 32767.' `box` names the box ("Nothing was pasted: ..." without a name), `length` what its
// text would have grown to.
std::string TooLongPasteText(const std::string& box, size_t length);
// The reason given for a typed key refused so (KeyRefusedText's `why`).
std::string TooLongKeyReason();

// A text (a typed entry, a cell, a value read from a file) as a message quotes it: whole up to 40
// characters, a longer one by its first 32 and its length ("1000000000000000000000000000000...[1000001
// characters]"), so that no message grows with what it quotes. A tab or a line end in it is named ("[tab]",
// "[line end]"). The caller puts the quotes or brackets around it that its message uses.
std::string TextInMessage(const std::string& text);
// A typed text as a message quotes it: blanks around it aside, cut as TextInMessage cuts it. A refusal
// quotes what was typed ("1e308", "-4000.0"), never the number read back from it (1E+308, -4000).
std::string TypedInMessage(const std::string& text);
// The same in double quotes.
std::string QuotedTyped(const std::string& text);

}  // namespace kv
