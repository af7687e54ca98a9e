#pragma once
// Control helpers of the design screens (the shared ones are in platform/qt/controls.h).
#include <QString>
#include <string>

#include "platform/qt/controls.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace kv {

// Same as NewButton with a plain-text caption.
QPushButton* NewDesignButton(QWidget* parent, const char* objectName, const char* caption);

// A box's text in front of and behind the place a typed key goes, the selected text it replaces taken out:
// what the key rules of the design screens judge a key by.
struct TextAroundKey {
    std::string before, after;
};
TextAroundKey TextAroundTypedKey(const QLineEdit* box);

}  // namespace kv
