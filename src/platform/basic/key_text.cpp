#include "platform/basic/key_text.h"

namespace kv {
namespace {

std::string Utf8OfCodePoint(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

}  // namespace

std::string KeyNameText(int key) {
    if (key == 32) return "The blank";
    if (key < 32 || key == 127) return "A control key";
    // Half of a character beyond the basic plane cannot be shown alone.
    if ((key >= 0xD800 && key <= 0xDFFF) || key > 0x10FFFF) return "The key";
    return "The key \"" + Utf8OfCodePoint(static_cast<char32_t>(key)) + "\"";
}

std::string KeyRefusedText(int key, const std::string& why) {
    std::string text = KeyNameText(key) + " was refused";
    if (why.empty()) return text + ".";
    text += ": " + why;
    if (text.back() != '.') text += '.';
    return text;
}

}  // namespace kv
