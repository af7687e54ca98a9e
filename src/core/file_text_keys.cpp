/*
 * Judges one key at a time for boxes whose text goes into the experiment file. The tests run in
 * order and the first one that fails supplies the reason; acceptance is an empty reason, so the
 * decision and the note shown cannot disagree.
 */
#include "core/file_text_keys.h"

#include "platform/basic/text_file.h"

namespace kv {

std::string FileTextKeyRefusal(const TextAroundKey& text, int key, const FileTextKeys& keys) {
    if (key == 8 || key == 127) return {};
    if (key < 32) return "a text takes no control key";
    // Negative codes have already been refused as control keys, so the cast cannot wrap one into a
    // huge character; Delete, 127, has passed before this test.
    if (key > 126 && (keys.asciiOnly || !HasCp1252Form(static_cast<char32_t>(key))))
        return keys.asciiOnly ? "this text takes unaccented letters, digits and signs only"
                              : "the experiment file cannot hold this character";
    if (key == '"') return "the experiment file cannot hold the double quote in a text";
    if (key == ',' && !keys.commaKept) return "the experiment file ends a text at a comma";
    if (key == ' ' && text.BlankBefore())
        return "the experiment file drops the blanks at the start of a text";
    // The file keeps the text without the blanks around it.
    if (keys.width != 0 && text.CharactersKeptWith(key) > keys.width)
        return "this text takes at most " + std::to_string(keys.width) + " characters";
    return {};
}

std::string FileKeptText(const std::string& text) { return TrimBlanksAndTabs(text); }

bool FileTextKeyAccepted(const TextAroundKey& text, int key, const FileTextKeys& keys) {
    return key >= 0 && FileTextKeyRefusal(text, key, keys).empty();
}

}  // namespace kv
