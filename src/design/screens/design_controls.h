#pragma once
// Control helpers of the design screens (the shared ones are in platform/qt/controls.h).
#include <QString>
#include <string>

#include "platform/qt/controls.h"
#include "platform/qt/typed_box.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace kv {

// Same as NewButton with a plain-text caption.
QPushButton* NewDesignButton(QWidget* parent, const char* objectName, const char* caption);

}  // namespace kv
