#pragma once
// Small helpers of the design screens: the platform's default sound for refused keys, the character code a
// key press delivers to a key filter, and their push buttons.
class QKeyEvent;
class QPushButton;
class QWidget;

namespace kv {

// A push button with its object name and caption that never answers Enter by itself.
QPushButton* NewDesignButton(QWidget* parent, const char* objectName, const char* caption);

void ScreenBeep();
// Beeps since the program started (tests compare before and after).
int ScreenBeepCount();

// The character code of a key press as a key filter sees it: 8 Backspace, 13 Enter, 27 Escape, 127 Delete,
// else the first character of the text typed; 0 for keys that type nothing (arrows, Tab, function keys),
// which a filter leaves to the control.
int KeyAsciiOf(const QKeyEvent* e);

}  // namespace kv
