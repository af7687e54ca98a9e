#pragma once
// The message boxes an engine test expects, in order, with the answer to give to each: the engine programs'
// counterpart of the screens' box script, which needs the Qt message boxes. While a script is installed no
// box is shown: a box that the script does not expect (or whose text differs) fails the current test and is
// answered as if closed (Cancel, No or OK). Expectations left over when the script is verified fail the test
// too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/basic/msgbox.h"

namespace kv::test {

class ScriptedBoxes {
  public:
    struct Box {
        std::string text;
        std::string caption;
        int style = 0;
    };

    ScriptedBoxes() {
        old_ = SetMsgBoxHandler(
            [this](const std::string& t, int s, const std::string& c) { return OnMsgBox(t, s, c); });
    }
    ~ScriptedBoxes() { SetMsgBoxHandler(old_); }
    ScriptedBoxes(const ScriptedBoxes&) = delete;
    ScriptedBoxes& operator=(const ScriptedBoxes&) = delete;

    // A box whose text equals `text` or contains it; an empty caption matches any caption.
    ScriptedBoxes& Expect(const std::string& text, const std::string& caption, int answer) {
        expected_.push_back({text, caption, answer});
        return *this;
    }
    // Fails the current test for every expectation not yet met, then forgets them.
    void Verify() {
        for (size_t i = next_; i < expected_.size(); ++i)
            ADD_FAILURE() << "expected [" << expected_[i].caption << "] \"" << expected_[i].text
                          << "\" was never shown";
        expected_.clear();
        next_ = 0;
    }
    // Forgets the remaining expectations and the boxes seen.
    void Clear() {
        expected_.clear();
        next_ = 0;
        shown_.clear();
    }
    bool Done() const { return next_ >= expected_.size(); }
    // Every box shown since the script was installed or cleared, expected or not.
    const std::vector<Box>& Shown() const { return shown_; }

  private:
    struct Expectation {
        std::string text, caption;
        int answer = 0;
    };

    // The answer of a box closed without a button: Cancel where there is one, else No, else OK.
    static int CloseAnswer(int style) {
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

    int OnMsgBox(const std::string& text, int style, const std::string& caption) {
        shown_.push_back({text, caption, style});
        if (next_ >= expected_.size()) {
            ADD_FAILURE() << "unexpected box [" << caption << "] \"" << text << "\"";
            return CloseAnswer(style);
        }
        const Expectation& e = expected_[next_];
        const bool textMatches =
            text == e.text || (!e.text.empty() && text.find(e.text) != std::string::npos);
        if (!textMatches || (!e.caption.empty() && e.caption != caption)) {
            ADD_FAILURE() << "expected box [" << e.caption << "] \"" << e.text << "\"\n  but got [" << caption
                          << "] \"" << text << "\"";
            return CloseAnswer(style);
        }
        ++next_;
        return e.answer;
    }

    std::vector<Expectation> expected_;
    size_t next_ = 0;
    std::vector<Box> shown_;
    MsgBoxHandler old_;
};

}  // namespace kv::test
