#pragma once
// The design screens' push-button helper. The beep and key-code helpers live in platform/qt/controls.h; they
// are declared here as well while some screens that include this header still build their own labels and
// buttons under the shared names.
class QKeyEvent;
class QPushButton;
class QWidget;

namespace kv {

// A push button with its object name and caption that never answers Enter by itself.
QPushButton* NewDesignButton(QWidget* parent, const char* objectName, const char* caption);

void ScreenBeep();
int ScreenBeepCount();
int KeyAsciiOf(const QKeyEvent* e);

}  // namespace kv
