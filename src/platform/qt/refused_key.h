#pragma once
// A refused key is heard and seen. Many desktops never sound the beep, so a box that refuses a key also
// flashes and a note names the key and why it was refused ("The key "x" was refused: ..."). Every key
// filter that refuses keys shows its refusals this way.
//
// The note stands in the screen's own line for it when the screen gives one (SetRefusedKeyLine), where it
// stays until the next refusal; else it floats just below the box (above it at the foot of the window)
// until the box loses the focus or is hidden, or a few seconds pass. A click on the floating note goes
// through to what lies under it.
#include <QString>
#include <string>

class QLabel;
class QWidget;

namespace kv {

// Beeps, flashes `box` and shows `note`.
void ShowRefusedKey(QWidget* box, const QString& note);
// The same with the note made from the key and the reason (KeyRefusedText).
void ShowRefusedKey(QWidget* box, int key, const std::string& why);

// The screen's own line for the notes (the screen keeps it placed and shown).
void SetRefusedKeyLine(QWidget* screen, QLabel* line);

// The note a box's refusals show in (the screen's line or the floating note); nullptr before any refusal.
// Tests read it.
QLabel* RefusedKeyNote(const QWidget* box);
// Whether the box is flashing for a refusal just now.
bool RefusedKeyFlashing(const QWidget* box);

}  // namespace kv
