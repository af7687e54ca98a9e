#pragma once
// Message and input boxes as the engine sees them. The engine never shows a window itself: it asks
// through these functions, and the screens library installs the handler that shows a real box
// (tests install a script of expected boxes and answers instead).
#include <functional>
#include <string>

#include "platform/basic/vb_error.h"

namespace kv {

// Buttons (low bits), icon and default-button flags, as the customary constants.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// Answers.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

using MsgBoxHandler = std::function<int(const std::string& text, int style, const std::string& caption)>;
// InputBox answers the typed text, or an empty text for Cancel (as the customary function does).
using InputBoxHandler = std::function<std::string(const std::string& prompt, const std::string& caption,
                                                  const std::string& defaultText)>;

// The answer a box gives when closed without a button: Cancel when it has a Cancel button, No for Yes/No,
// Abort for Abort/Retry/Ignore and OK otherwise (also what a test script answers to a box it does not
// expect).
int CloseAnswer(int style);

// Installs a handler; returns the previous one so that a caller can restore it.
MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler h);
InputBoxHandler SetInputBoxHandler(InputBoxHandler h);

int MsgBox(const std::string& text, int style = vbOKOnly, const std::string& caption = {});
std::string InputBox(const std::string& prompt, const std::string& caption = {},
                     const std::string& defaultText = {});

// The program's title, used in captions ("Kestrava-4-MiscellaneousSubroutines").
inline constexpr const char* kProgramTitle = "Kestrava-4";

// The standard text of a trapped failure:
//   Unexpected Error in Routine :"<routine>".<LF><CR>Error Code : <n>, <description>
std::string UnexpectedErrorText(const std::string& routine, int number, const std::string& description);

// Shows the standard message for a trapped failure with the critical icon and the caption
// "<program title>-<module>".
void ReportUnexpectedError(const std::string& routine, const std::string& module, int number,
                           const std::string& description);

// Runs `body`; a run-time error (or any other exception) inside it is reported with the standard message and
// swallowed. Returns false when it failed.
bool Trapped(const std::string& routine, const std::string& module, const std::function<void()>& body);

}  // namespace kv
