/*
 * Sends message and input boxes through two replaceable handlers shared by the whole program.
 * MsgBox and InputBox fill in a missing caption and pass the call on, and the setters swap the
 * handler behind them. Trapped turns exceptions into message boxes by the same route, so an
 * installed handler also receives failure reports.
 */
#include "platform/basic/msgbox.h"

#include <exception>
#include <iostream>
#include <new>

namespace kv {
namespace {

// Without a handler (a command-line tool, a benchmark) a box is written to standard error and answered
// with its first button.
int DefaultMsgBox(const std::string& text, int style, const std::string& caption) {
    std::cerr << "[" << caption << "] " << text << "\n";
    // The button set sits in the low three bits, below the icon and default-button flags: vbYesNo
    // + vbQuestion is 36, and 36 & 7 gives 4, vbYesNo again.
    switch (style & 7) {
        case vbOKOnly:
        case vbOKCancel:
            return vbOK;
        case vbAbortRetryIgnore:
            return vbAbort;
        case vbYesNoCancel:
        case vbYesNo:
            return vbYes;
        case vbRetryCancel:
            return vbRetry;
    }
    return vbOK;
}

MsgBoxHandler& MsgHandler() {
    // Built on first use, so a handler can be installed even during static initialisation. The
    // reference returned lets the setter assign to it.
    static MsgBoxHandler h = DefaultMsgBox;
    return h;
}

InputBoxHandler& InputHandler() {
    static InputBoxHandler h = [](const std::string&, const std::string&, const std::string& def) {
        return def;
    };
    return h;
}

}  // namespace

int CloseAnswer(int style) {
    switch (style & 7) {
        case vbOKCancel:
        case vbYesNoCancel:
        case vbRetryCancel:
            return vbCancel;
        case vbYesNo:
            return vbNo;
        case vbAbortRetryIgnore:
            return vbAbort;
        default:
            return vbOK;
    }
}

MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler h) {
    MsgBoxHandler old = MsgHandler();
    // An empty handler brings the default back, because calling an empty std::function would
    // throw.
    MsgHandler() = h ? std::move(h) : MsgBoxHandler(DefaultMsgBox);
    return old;
}

InputBoxHandler SetInputBoxHandler(InputBoxHandler h) {
    InputBoxHandler old = InputHandler();
    // An empty handler leaves the installed one in place, so InputBox always has something to
    // call.
    if (h) InputHandler() = std::move(h);
    return old;
}

int MsgBox(const std::string& text, int style, const std::string& caption) {
    return MsgHandler()(text, style, caption.empty() ? std::string(kProgramTitle) : caption);
}

std::string InputBox(const std::string& prompt, const std::string& caption, const std::string& defaultText) {
    return InputHandler()(prompt, caption.empty() ? std::string(kProgramTitle) : caption, defaultText);
}

std::string UnexpectedErrorText(const std::string& routine, int number, const std::string& description) {
    return "Unexpected Error in Routine :\"" + routine + "\".\n\rError Code : " + std::to_string(number) +
           ", " + description;
}

void ReportUnexpectedError(const std::string& routine, const std::string& module, int number,
                           const std::string& description) {
    MsgBox(UnexpectedErrorText(routine, number, description), vbCritical,
           std::string(kProgramTitle) + "-" + module);
}

bool Trapped(const std::string& routine, const std::string& module, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const VbError& e) {
        ReportUnexpectedError(routine, module, e.Number(), e.Description());
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so it must be caught before it, or it would
        // be reported as error 5.
        ReportUnexpectedError(routine, module, 7, ErrorDescription(7));
    } catch (const std::exception& e) {
        ReportUnexpectedError(routine, module, 5, e.what());
    }
    // Reached only after a report, once the handler has returned.
    return false;
}

}  // namespace kv
