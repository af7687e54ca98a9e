#pragma once
// Kept for the screens that still include it: the shared control helpers are in platform/qt/controls.h.
#include "platform/qt/controls.h"

class QPushButton;
class QWidget;

namespace kv {

// Same as NewButton with a plain-text caption.
QPushButton* NewDesignButton(QWidget* parent, const char* objectName, const char* caption);

}  // namespace kv
