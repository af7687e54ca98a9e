#pragma once
// The typed-only text box: a text box held to the rule its key filter applies to typed keys, whichever way
// text comes in besides: pasted, dropped, composed by an input method or brought back by undo. Every
// character the user's edit inserts is put to `accept` (the box's text so far without what the edit replaced,
// the character's code; an emoji comes as its first half) in turn; refused ones are dropped with one beep.
// Texts set by code are not judged.
//
// A screen whose typed keys are filtered in its KeyPress handler (with the beep there) calls this with the
// same rule, so that nothing reaches the box by another road.
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace kv {

using KeyRule = std::function<bool(const QString& text, int key)>;

void KeepInsertionsToKeyRule(QLineEdit* box, KeyRule accept);

// The edit box that floats over a grid's current cell ("Text1"), frameless and hidden until the screen places
// it: a typed-only box whose keys and focus changes go first to the screen (its event filter), with `accept`
// as the rule for what comes in besides typing (control characters never do).
QLineEdit* NewGridEditBox(QWidget* screen, KeyRule accept);

}  // namespace kv
