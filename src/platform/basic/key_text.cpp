#include "platform/basic/key_text.h"

#include "platform/basic/text_file.h"

namespace kv {

std::string KeyNameText(int key) {
    if (key == 32) return "The blank";
    if (key < 32 || key == 127) return "A control key";
    // Half of a character beyond the basic plane cannot be shown alone.
    if ((key >= 0xD800 && key <= 0xDFFF) || key > 0x10FFFF) return "The key";
    std::string text = "The key \"";
    AppendUtf8(text, static_cast<char32_t>(key));
    return text + "\"";
}

std::string KeyRefusedText(int key, const std::string& why) {
    std::string text = KeyNameText(key) + " was refused";
    if (why.empty()) return text + ".";
    text += ": " + why;
    if (text.back() != '.') text += '.';
    return text;
}

}  // namespace kv
