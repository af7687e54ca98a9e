/*
 * Builds push buttons for the design screens, reading the caption's bytes as UTF-8.
 */
#include "design/screens/design_controls.h"

#include <QPushButton>

#include "platform/qt/controls.h"

namespace kv {

QPushButton* NewDesignButton(QWidget* parent, const char* objectName, const char* caption) {
    return NewButton(parent, objectName, QString::fromUtf8(caption));
}

}  // namespace kv
