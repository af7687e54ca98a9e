#include "support/qt_messages.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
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
// Qt's own handler and filter, found when the check is installed; and those a test installed in their place,
// which the check's handler and filter call on (see the definitions of qInstallMessageHandler and
// QLoggingCategory::installFilter below).
QtMessageHandler g_previous = nullptr;
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;
std::atomic<QtMessageHandler> g_next = nullptr;
std::atomic<QLoggingCategory::CategoryFilter> g_nextFilter = nullptr;

// Qt's functions themselves, past the definitions of this file that stand in for them in the test programs.
template <typename Function>
Function QtFunction(const char* symbol) {
    void* found = dlsym(RTLD_NEXT, symbol);
    if (found == nullptr) {
        std::fprintf(stderr, "The check of Qt's warnings cannot find Qt's %s: %s\n", symbol, dlerror());
        std::abort();
    }
    return reinterpret_cast<Function>(found);
}
QtMessageHandler InstallQtHandler(QtMessageHandler handler) {
    static const auto install = QtFunction<QtMessageHandler (*)(QtMessageHandler)>(
        "_Z22qInstallMessageHandlerPFv9QtMsgTypeRK18QMessageLogContextRK7QStringE");
    return install(handler);
}
QLoggingCategory::CategoryFilter InstallQtFilter(QLoggingCategory::CategoryFilter filter) {
    static const auto install =
        QtFunction<QLoggingCategory::CategoryFilter (*)(QLoggingCategory::CategoryFilter)>(
            "_ZN16QLoggingCategory13installFilterEPFvPS_E");
    return install(filter);
}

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
    if (const QtMessageHandler next = g_next) next(type, context, text);
}

// The logging rules apply first (a debug category a developer turns on stays on), and a test's filter, then
// warnings and critical messages are turned back on wherever a rule or the filter turned them off.
void KeepWarningsOn(QLoggingCategory* category) {
    if (const QLoggingCategory::CategoryFilter next = g_nextFilter) next(category);
    category->setEnabled(QtWarningMsg, true);
    category->setEnabled(QtCriticalMsg, true);
}

// Follows where the program is between tests, and takes away a handler or a filter a test left installed.
class WhereListener : public ::testing::EmptyTestEventListener {
    void OnTestSuiteStart(const ::testing::TestSuite& suite) override {
        SetWhere(std::string("in the set-up of test suite ") + suite.name());
    }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (InstallQtHandler(Handle) != Handle || g_next != g_previous)
            ADD_FAILURE() << "The test left a Qt message handler of its own installed: it is taken away for "
                             "the tests after it";
        g_next = g_previous;
        // Installing the filter again also turns warnings back on in a category the test turned them off in.
        if (InstallQtFilter(KeepWarningsOn) != KeepWarningsOn || g_nextFilter != g_previousFilter)
            ADD_FAILURE()
                << "The test left a Qt logging filter of its own installed: it is taken away for the "
                   "tests after it";
        g_nextFilter = g_previousFilter;
        InstallQtFilter(KeepWarningsOn);
        SetWhere(std::string("in the tear-down of test suite ") + test.test_suite_name());
    }
    void OnTestSuiteEnd(const ::testing::TestSuite& suite) override {
        SetWhere(std::string("after test suite ") + suite.name());
    }
    void OnEnvironmentsTearDownStart(const ::testing::UnitTest&) override { SetWhere("after the last test"); }
};

}  // namespace

void FailTestsOnQtWarnings() {
    g_previous = InstallQtHandler(Handle);
    g_next = g_previous;
    g_previousFilter = InstallQtFilter(KeepWarningsOn);
    g_nextFilter = g_previousFilter;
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

// The test programs' own calls to install a message handler or a logging filter come here rather than to Qt
// (a definition in the program stands before the library's): the check stays Qt's handler and filter, and the
// test's handler or filter gets the messages and the categories after the check has seen them. A fixture that
// installs a handler in its set-up and puts the old one back in its tear-down thus still has its test fail on
// a warning, and a filter that turns warnings off turns them off for no test. Before the check is installed
// they go to Qt as they are.
QtMessageHandler qInstallMessageHandler(QtMessageHandler handler) {
    using namespace kv::test;
    if (g_previous == nullptr) return InstallQtHandler(handler);
    const QtMessageHandler old = g_next;
    g_next = handler ? handler : g_previous;
    return old;
}

QLoggingCategory::CategoryFilter QLoggingCategory::installFilter(CategoryFilter filter) {
    using namespace kv::test;
    if (g_previousFilter == nullptr) return InstallQtFilter(filter);
    const CategoryFilter old = g_nextFilter;
    g_nextFilter = filter ? filter : g_previousFilter;
    // Qt applies a filter to every category when it is installed: the check's filter again, with the test's.
    InstallQtFilter(KeepWarningsOn);
    return old;
}
