#pragma once
// How the note of a refused key names the key, so that every box that refuses keys says it alike.
#include <string>

namespace kv {

// 'The key "x"', "The blank", "A control key"; `key` is a character code (8 backspace, 127 delete).
std::string KeyNameText(int key);
// 'The key "x" was refused: why.' (the full stop added when `why` has none); 'The key "x" was refused.'
// without a reason.
std::string KeyRefusedText(int key, const std::string& why);

}  // namespace kv
