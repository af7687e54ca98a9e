#pragma once
// Qt's warnings in the screen tests: a warning, critical or fatal message of Qt fails the test that is
// running, with the message, so that a misuse Qt only mentions on the console does not pass unseen. One that
// comes outside a test (before the first, in a suite's set-up or tear-down, after the last, at exit) fails
// the program, naming where it came from. Logging rules (QT_LOGGING_RULES, a qtlogging.ini) cannot turn them
// off. A message handler or a logging filter a test installs comes after the check (a warning under it still
// fails the test), and a test that leaves one installed fails, its successors keeping the check.
#include <mutex>
#include <string>
#include <vector>

namespace kv::test {

// Installs the message handler and the listener that follows where the program is (the Qt test main calls it
// first, before the QApplication is built and before GoogleTest is set up). Messages of other kinds go on to
// the handler that was installed before.
void FailTestsOnQtWarnings();

// What the Qt test main returns once the tests ran and the QApplication is gone: `result`, or a failure when
// a warning came outside a test (each is named on stderr with where it came from). From then on a warning (a
// static destructor's) ends the program at once with a failure.
int ResultWithQtWarningsOutsideTests(int result);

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
