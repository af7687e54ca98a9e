#pragma once
// The real message and input boxes behind kv::MsgBox and kv::InputBox, shown as Qt dialogs.
#include <string>

namespace kv {

// What a message box's title bar takes beside its caption (icon, close button, margins), in pixels: a box is
// at least as wide as its caption and this.
inline constexpr int kTitleBarAllowance = 120;

// Installs the Qt boxes as the handlers of MsgBox and InputBox (the program does this once at start-up).
void InstallQtMessageBoxes();

// Shows one message box and answers vbOK, vbCancel, vbYes ... Closing the box by its close button answers
// Cancel when it has a Cancel button, No for Yes/No, Abort for Abort/Retry/Ignore and OK otherwise.
int ShowQtMessageBox(const std::string& text, int style, const std::string& caption);
std::string ShowQtInputBox(const std::string& prompt, const std::string& caption,
                           const std::string& defaultText);

}  // namespace kv
