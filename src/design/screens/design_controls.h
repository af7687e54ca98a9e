#pragma once
// Control helpers of the design screens (the shared ones are in platform/qt/controls.h).
#include <QString>

#include "platform/qt/controls.h"

class QPushButton;
class QWidget;

namespace kv {

// Same as NewButton with a plain-text caption.
QPushButton* NewDesignButton(QWidget* parent, const char* objectName, const char* caption);

}  // namespace kv
