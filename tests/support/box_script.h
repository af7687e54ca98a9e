#pragma once
// A script of the message and input boxes a test expects, in order, with the answer to give to each. While a
// script is installed no real box appears: a box that the script does not expect (or whose text differs)
// fails the current test and is answered as if closed (Cancel, No or OK). Expectations left over when the
// script is verified fail the test too.
#include <string>
#include <vector>

#include "platform/basic/msgbox.h"

namespace kv::test {

class BoxScript {
  public:
    struct Box {
        bool input = false;
        std::string text;
        std::string caption;
        int style = 0;
    };

    // Installs the script as the handler of MsgBox and InputBox; the destructor restores the previous
    // handlers.
    BoxScript();
    ~BoxScript();
    BoxScript(const BoxScript&) = delete;
    BoxScript& operator=(const BoxScript&) = delete;

    // A message box whose text equals `text` or contains it; an empty caption matches any caption.
    BoxScript& Expect(const std::string& text, const std::string& caption, int answer);
    // An input box whose prompt equals or contains `prompt`; the answer is the typed text ("" = Cancel).
    BoxScript& ExpectInput(const std::string& prompt, const std::string& caption, const std::string& answer);

    // Fails the current test for every expectation not yet met, then forgets them.
    void Verify();
    // Forgets the remaining expectations and the boxes seen.
    void Clear();
    bool Done() const { return next_ >= expected_.size(); }
    // Every box shown since the script was installed or cleared, expected or not.
    const std::vector<Box>& Shown() const { return shown_; }

  private:
    struct Expectation {
        bool input = false;
        std::string text, caption;
        int answer = 0;
        std::string inputAnswer;
    };
    int OnMsgBox(const std::string& text, int style, const std::string& caption);
    std::string OnInputBox(const std::string& prompt, const std::string& caption, const std::string& def);
    const Expectation* Match(bool input, const std::string& text, const std::string& caption);

    std::vector<Expectation> expected_;
    size_t next_ = 0;
    std::vector<Box> shown_;
    MsgBoxHandler oldMsg_;
    InputBoxHandler oldInput_;
};

}  // namespace kv::test
