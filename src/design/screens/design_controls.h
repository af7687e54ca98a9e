#pragma once
// Control helpers of the design screens (the shared ones are in platform/qt/controls.h).
#include <QString>
#include <functional>

#include "platform/qt/controls.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace kv {

// Same as NewButton with a plain-text caption.
QPushButton* NewDesignButton(QWidget* parent, const char* objectName, const char* caption);

// Holds a text box to the rule that its key filter applies to typed keys, whichever way text comes in
// besides: pasted, dropped, composed by an input method or brought back by undo. Every character the user's
// edit inserts is put to `accept` (the box's text so far, the character's code; an emoji comes as its first
// half) in turn; refused ones are dropped with one beep. Texts set by code are not judged.
void KeepInsertionsToKeyRule(QLineEdit* box, std::function<bool(const QString& text, int key)> accept);

}  // namespace kv
