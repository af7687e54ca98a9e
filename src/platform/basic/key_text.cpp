/*
 * Builds the wording of notes about refused keys and pastes, and keeps no state between calls. A
 * refusal starts at KeyNameText, and KeyRefusedText adds the reason. The paste notes append a
 * ready-made key note as it stands. Texts a box holds or would hold pass through TextInMessage,
 * which bounds how much of them is quoted.
 */
#include "platform/basic/key_text.h"

#include <utility>

#include "platform/basic/conversions.h"
#include "platform/basic/text_file.h"

namespace kv {

std::string KeyNameText(int key) {
    if (key == 32) return "The blank";
    // Negative codes end here too, so the cast to char32_t below never sees one.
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
    // A reason that ends in its own full stop is left alone, so the note never closes with two.
    if (text.back() != '.') text += '.';
    return text;
}

std::string PasteRefusedText(const std::string& box, const std::string& text, const std::string& keyNote) {
    return box + ": nothing was pasted, the box would not take \"" + TextInMessage(text) + "\" typed. " +
           keyNote;
}

std::string PasteCutText(const std::vector<std::string>& left, const std::string& text,
                         const std::string& keyNote) {
    // A few characters named, so that the note stays a line or two whatever was pasted.
    constexpr size_t kNamed = 6;
    std::vector<std::string> names;
    size_t more = 0;
    bool control = false;
    for (const std::string& c : left) {
        const bool isControl = c.size() == 1 && (static_cast<unsigned char>(c[0]) < 32 || c[0] == 127);
        // The exchange returns the old flag while setting it, so the first control character goes
        // on to be named and later ones are skipped. The flag is touched only for control
        // characters: tab, "a", LF gives control keys and "a".
        if (isControl && std::exchange(control, true)) continue;  // named once for all
        const std::string name = c == " " ? "the blank" : isControl ? "control keys" : "\"" + c + "\"";
        if (names.size() < kNamed)
            names.push_back(name);
        else
            ++more;
    }
    std::string named;
    for (size_t i = 0; i < names.size(); ++i)
        named += (i == 0 ? "" : i + 1 == names.size() && more == 0 ? " and " : ", ") + names[i];
    if (more > 0) named += " and " + std::to_string(more) + " more";
    return "Pasted without " + named + ", which the box would not take typed: it holds \"" +
           TextInMessage(text) + "\". " + keyNote;
}

std::string TooLongPasteText(const std::string& box, size_t length) {
    return (box.empty() ? "Nothing was pasted:" : box + ": nothing was pasted,") + " the box would hold " +
           std::to_string(length) + " characters and holds at most " + std::to_string(kLongestBoxText) + ".";
}

std::string TooLongKeyReason() {
    return "the box holds at most " + std::to_string(kLongestBoxText) + " characters";
}

std::string TextInMessage(const std::string& text) {
    constexpr size_t kWhole = 40;  // characters quoted whole
    constexpr size_t kHead = 32;   // characters quoted of a longer text
    const size_t length = Utf8Length(text);
    const std::string quoted = length > kWhole ? Utf8Left(text, kHead) : text;
    std::string shown;
    // A CR directly before an LF is passed over, so the pair reads as one line end. A CR that
    // comes last in the quoted part, even because the cut fell after it, is named itself.
    for (size_t i = 0; i < quoted.size(); ++i) {
        const char ch = quoted[i];
        if (ch == '\t')
            shown += "[tab]";
        else if (ch == '\r' && i + 1 < quoted.size() && quoted[i + 1] == '\n')
            continue;  // one line end, named at its LF
        else if (ch == '\r' || ch == '\n')
            shown += "[line end]";
        else
            shown += ch;
    }
    if (length > kWhole) shown += "...[" + std::to_string(length) + " characters]";
    return shown;
}

// Trimming comes first, so surrounding blanks count neither towards the 40 characters nor in the
// length shown.
std::string TypedInMessage(const std::string& text) { return TextInMessage(TrimStr(text)); }

std::string QuotedTyped(const std::string& text) { return "\"" + TypedInMessage(text) + "\""; }

}  // namespace kv
