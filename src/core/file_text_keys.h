#pragma once
// The one key rule of the boxes whose text goes into the experiment file: a key is taken only when the text
// it leaves comes back from the file as typed. The boxes of each screen may narrow it (their own characters
// and lengths); none widens it.
#include <cstddef>
#include <string>

#include "platform/basic/text_around_key.h"

namespace kv {

struct FileTextKeys {
    size_t width = 0;        // the most characters the text keeps, blanks around it aside; 0 for no limit
    bool commaKept = false;  // the file quotes a text with a comma (a line of its own), so the comma passes
    bool asciiOnly = false;  // the printable codes 32..126 only
};

// `text` is the box's text around the place the key goes, the selected text it replaces taken out; `key` is
// the character code (8 Backspace and 127 Delete always pass). Refused:
// a control code, a character the Windows-1252 file has no form for, the double quote (the file turns it into
// an apostrophe), a comma where the file ends an item at it, a blank at the start of the text (the file drops
// it), and a key that makes the text longer than the width.
bool FileTextKeyAccepted(const TextAroundKey& text, int key, const FileTextKeys& keys);
// Why that rule refuses the key (empty when it takes it), for the note that shows the refusal.
std::string FileTextKeyRefusal(const TextAroundKey& text, int key, const FileTextKeys& keys);

// A text as the experiment file gives it back: without the blanks around it. The keys above keep a typed text
// from starting with a blank, but deleting a word or the end of a text can leave blanks at either end; a box
// shows its text so when it is left, and the record takes it so, so that what is saved is what was shown.
std::string FileKeptText(const std::string& text);

}  // namespace kv
