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

namespace kv {

void KeepInsertionsToKeyRule(QLineEdit* box, std::function<bool(const QString& text, int key)> accept);

}  // namespace kv
