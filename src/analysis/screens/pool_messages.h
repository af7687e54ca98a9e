#pragma once
// The questions and notices of pooling, on the shared message form. Each starts from the form's initial
// state, shows it modally and unloads it afterwards. A form closed by its close box answers No (or Cancel).
#include <string>

namespace kv {

struct PoolMessage;

// A question with Yes and No; true for Yes.
bool AskPoolQuestion(const PoolMessage& m);
// A notice with OK only.
void ShowPoolNotice(const PoolMessage& m);
// The minimum confidence level of automatic pooling: the prompt with its text box holding `defaultText` and
// the buttons "&Ok" and "&Cancel". True for Ok, with the typed text in `text`.
bool AskMinimumConfidence(const PoolMessage& prompt, const std::string& defaultText, std::string& text);

}  // namespace kv
