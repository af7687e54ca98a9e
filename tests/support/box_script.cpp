/*
 * Answers message and input boxes from a list of expectations walked by one index. Each installed
 * handler records the box, then lets Match compare it with the entry at the index. A match
 * advances the index by one; a mismatch fails the test and leaves it in place, so the same entry
 * is held against the next box too.
 */
#include "support/box_script.h"

#include <gtest/gtest.h>

namespace kv::test {

namespace {
// An empty expectation matches only an empty text: find("") succeeds at 0 in every string, so
// without the emptiness test it would accept any box.
bool TextMatches(const std::string& expected, const std::string& actual) {
    return actual == expected || (!expected.empty() && actual.find(expected) != std::string::npos);
}
std::string Describe(bool input, const std::string& text, const std::string& caption) {
    return std::string(input ? "input box" : "message box") + " [" + caption + "] \"" + text + "\"";
}
}  // namespace

// The handlers capture this, so nested scripts must be destroyed in reverse order, each putting
// back the handlers it found.
BoxScript::BoxScript() {
    oldMsg_ = SetMsgBoxHandler(
        [this](const std::string& t, int s, const std::string& c) { return OnMsgBox(t, s, c); });
    oldInput_ = SetInputBoxHandler([this](const std::string& p, const std::string& c, const std::string& d) {
        return OnInputBox(p, c, d);
    });
}

BoxScript::~BoxScript() {
    SetMsgBoxHandler(oldMsg_);
    SetInputBoxHandler(oldInput_);
}

BoxScript& BoxScript::Expect(const std::string& text, const std::string& caption, int answer) {
    expected_.push_back({false, text, caption, answer, {}});
    return *this;
}

BoxScript& BoxScript::ExpectInput(const std::string& prompt, const std::string& caption,
                                  const std::string& answer) {
    expected_.push_back({true, prompt, caption, 0, answer});
    return *this;
}

// The returned pointer points into expected_, and a later Expect or Verify may invalidate it; the
// handlers copy the answer out at once.
const BoxScript::Expectation* BoxScript::Match(bool input, const std::string& text,
                                               const std::string& caption) {
    if (next_ >= expected_.size()) {
        ADD_FAILURE() << "unexpected " << Describe(input, text, caption);
        return nullptr;
    }
    const Expectation& e = expected_[next_];
    if (e.input != input || !TextMatches(e.text, text) || (!e.caption.empty() && e.caption != caption)) {
        ADD_FAILURE() << "expected " << Describe(e.input, e.text, e.caption) << "\n  but got "
                      << Describe(input, text, caption);
        return nullptr;
    }
    ++next_;
    return &e;
}

int BoxScript::OnMsgBox(const std::string& text, int style, const std::string& caption) {
    shown_.push_back({false, text, caption, style});
    const Expectation* e = Match(false, text, caption);
    return e ? e->answer : CloseAnswer(style);
}

std::string BoxScript::OnInputBox(const std::string& prompt, const std::string& caption, const std::string&) {
    shown_.push_back({true, prompt, caption, 0});
    const Expectation* e = Match(true, prompt, caption);
    return e ? e->inputAnswer : std::string();
}

// With three expectations and one met, next_ is 1 and entries 1 and 2 each add a failure. shown_
// is kept, unlike in Clear.
void BoxScript::Verify() {
    for (size_t i = next_; i < expected_.size(); ++i)
        ADD_FAILURE() << "expected " << Describe(expected_[i].input, expected_[i].text, expected_[i].caption)
                      << " was never shown";
    expected_.clear();
    next_ = 0;
}

void BoxScript::Clear() {
    expected_.clear();
    next_ = 0;
    shown_.clear();
}

}  // namespace kv::test
