#pragma once
// Small input helpers of the design screens: the platform's default sound for refused keys, and the
// character code a key press delivers to a key filter.
class QKeyEvent;

namespace kv {

void ScreenBeep();
// Beeps since the program started (tests compare before and after).
int ScreenBeepCount();

// The character code of a key press as a key filter sees it: 8 Backspace, 13 Enter, 27 Escape, 127 Delete,
// else the first character of the text typed; 0 for keys that type nothing (arrows, Tab, function keys),
// which a filter leaves to the control.
int KeyAsciiOf(const QKeyEvent* e);

}  // namespace kv
