#pragma once
// Qt's warnings in the screen tests: a warning, critical or fatal message of Qt fails the test that is
// running, with the message, so that a misuse Qt only mentions on the console does not pass unseen.
#include <mutex>
#include <string>
#include <vector>

namespace kv::test {

// Installs the message handler (the Qt test main calls it once, after the QApplication is built). Messages
// of other kinds, and those that come outside a test, go on to the handler that was installed before.
void FailTestsOnQtWarnings();

// While it lives, the Qt warnings whose text contains `part` fail no test: they are kept for the test to look
// at. For a test that provokes a warning on purpose.
class ExpectedQtWarnings {
  public:
    explicit ExpectedQtWarnings(std::string part);
    ~ExpectedQtWarnings();
    ExpectedQtWarnings(const ExpectedQtWarnings&) = delete;
    ExpectedQtWarnings& operator=(const ExpectedQtWarnings&) = delete;

    // The matching warnings seen so far.
    std::vector<std::string> Seen() const;

    // Takes a message when it matches; true when it did.
    bool Take(const std::string& message);

  private:
    std::string part_;
    mutable std::mutex mutex_;
    std::vector<std::string> seen_;
};

}  // namespace kv::test
