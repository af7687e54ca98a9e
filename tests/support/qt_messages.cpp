#include "support/qt_messages.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace kv::test {

namespace {

// What the handler keeps, guarded by its mutex. Never destroyed: a static object's destructor may warn after
// this file's objects would be gone.
struct State {
    std::mutex mutex;
    std::vector<ExpectedQtWarnings*> expected;
    // Where the program is when no test runs, the warnings that came there, and whether the program is past
    // the point where its result can still be changed.
    std::string where = "before the first test";
    std::vector<std::string> outside;
    bool atExit = false;
};
State& The() {
    static State* const state = new State;
    return *state;
}
QtMessageHandler g_previous = nullptr;
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

// What the offscreen platform says of itself, not of the program: it cannot pass a window's size limits on.
bool PlatformOnly(const std::string& message) {
    return message == "This plugin does not support propagateSizeHints()";
}

const char* KindOf(QtMsgType type) {
    switch (type) {
        case QtWarningMsg:
            return "Qt warning";
        case QtCriticalMsg:
            return "Qt critical message";
        default:
            return "Qt fatal message";
    }
}

void SetWhere(std::string where) {
    const std::lock_guard<std::mutex> lock(The().mutex);
    The().where = std::move(where);
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool failing = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
    const std::string message = text.toStdString();
    if (failing && !PlatformOnly(message)) {
        const std::string found =
            std::string(KindOf(type)) + ": " + message +
            (context.file ? std::string(" (") + context.file + ":" + std::to_string(context.line) + ")"
                          : std::string());
        if (::testing::UnitTest::GetInstance()->current_test_info()) {
            {
                const std::lock_guard<std::mutex> lock(The().mutex);
                for (ExpectedQtWarnings* e : The().expected)
                    if (e->Take(message)) return;
            }
            ADD_FAILURE() << found;
            if (type != QtFatalMsg) return;
        } else {
            const std::lock_guard<std::mutex> lock(The().mutex);
            const std::string line = found + ", outside a test: " + The().where;
            std::fprintf(stderr, "%s\n", line.c_str());
            // At exit the result is already given: the program ends here, failed.
            if (The().atExit) {
                std::fflush(nullptr);
                std::_Exit(1);
            }
            The().outside.push_back(line);
        }
    }
    if (g_previous) g_previous(type, context, text);
}

// The logging rules apply first (a debug category a developer turns on stays on), then warnings and critical
// messages are turned back on wherever a rule turned them off.
void KeepWarningsOn(QLoggingCategory* category) {
    if (g_previousFilter) g_previousFilter(category);
    category->setEnabled(QtWarningMsg, true);
    category->setEnabled(QtCriticalMsg, true);
}

// Follows where the program is between tests, and puts the handler back after a test that left its own.
class WhereListener : public ::testing::EmptyTestEventListener {
    void OnTestSuiteStart(const ::testing::TestSuite& suite) override {
        SetWhere(std::string("in the set-up of test suite ") + suite.name());
    }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (qInstallMessageHandler(Handle) != Handle)
            ADD_FAILURE() << "The test left a Qt message handler of its own installed: it is replaced by the "
                             "one that fails a test on a Qt warning, for the tests after it";
        SetWhere(std::string("in the tear-down of test suite ") + test.test_suite_name());
    }
    void OnTestSuiteEnd(const ::testing::TestSuite& suite) override {
        SetWhere(std::string("after test suite ") + suite.name());
    }
    void OnEnvironmentsTearDownStart(const ::testing::UnitTest&) override { SetWhere("after the last test"); }
};

}  // namespace

void FailTestsOnQtWarnings() {
    g_previous = qInstallMessageHandler(Handle);
    g_previousFilter = QLoggingCategory::installFilter(KeepWarningsOn);
    ::testing::UnitTest::GetInstance()->listeners().Append(new WhereListener);
}

int ResultWithQtWarningsOutsideTests(int result) {
    const std::lock_guard<std::mutex> lock(The().mutex);
    The().where = "at exit (a static object's destructor)";
    The().atExit = true;
    if (The().outside.empty()) return result;
    std::fprintf(stderr, "%zu Qt warning(s) came outside a test, each named above; the program fails\n",
                 The().outside.size());
    return 1;
}

ExpectedQtWarnings::ExpectedQtWarnings(std::string part) : part_(std::move(part)) {
    const std::lock_guard<std::mutex> lock(The().mutex);
    The().expected.push_back(this);
}

ExpectedQtWarnings::~ExpectedQtWarnings() {
    const std::lock_guard<std::mutex> lock(The().mutex);
    auto& expected = The().expected;
    expected.erase(std::remove(expected.begin(), expected.end(), this), expected.end());
}

std::vector<std::string> ExpectedQtWarnings::Seen() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
}

bool ExpectedQtWarnings::Take(const std::string& message) {
    if (message.find(part_) == std::string::npos) return false;
    const std::lock_guard<std::mutex> lock(mutex_);
    seen_.push_back(message);
    return true;
}

}  // namespace kv::test
