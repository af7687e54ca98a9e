#pragma once
// A box the program writes a figure or a text into, shown from its first character.
class QLineEdit;

namespace kv {

// Makes a read-only box show each text it is given from its first character. Setting a text leaves the
// cursor at its end (also when it is the text the box holds already, which changes nothing else), and the box
// scrolls to show the cursor: a figure longer than the box showed only its end (".82683E-320" of
// 9.99988867182683E-320), never its first digits and so its size. The user's own moves of the cursor (a
// click or a drag in the box, keys while it has the focus) are left alone, to select and copy; a press holds
// the box only while its left button is down, never past a release that went elsewhere (a context menu's). A
// box made read-only only at times (limits the program computes while a tick box is set) is held while it is
// read-only.
void ShowsFromFirstDigit(QLineEdit* box);

}  // namespace kv
